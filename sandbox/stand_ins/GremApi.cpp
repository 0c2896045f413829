// Stands in for the soft access point, which is running unless scripted otherwise.
#include "machine/journal.h"
#include "win/text.h"

using namespace sandbox;

namespace {

std::string DescribeBlock(const void* block, size_t size) {
    const bool zero =
        std::string_view(static_cast<const char*>(block), size).find_first_not_of('\0') == win::kNotFound;
    return win::Format("%zu %s", size, zero ? "zeros" : "bytes of litter");
}

}  // namespace

extern "C" {

DWORD WINAPI GremApiOrdinal53(REQUEST_HEADER* header, DWORD* reply) {
    const DWORD answer = Called(__func__, header, DescribeBlock(reply, 1256)).value_or(0);
    Deliver(__func__, reply, 55);
    return answer;
}

DWORD WINAPI GremApiOrdinal103(DWORD handle, BYTE* /*firstFlag*/, BYTE* secondFlag) {
    Deliver(__func__, secondFlag, 1);
    return Called(__func__, handle).value_or(0);
}

DWORD WINAPI GremApiOrdinal104(DWORD handle, const void* block) {
    return Called(__func__, handle, DescribeBlock(block, 68)).value_or(0);
}

DWORD WINAPI GremApiOrdinal105(DWORD handle, const void* block) {
    return Called(__func__, handle, DescribeBlock(block, 1220)).value_or(0);
}

}  // extern "C"
