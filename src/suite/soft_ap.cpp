#include "suite/soft_ap.h"

namespace {

constinit win::LateLibrary softAp("GremApi.dll");

}  // namespace

DWORD GremApiOrdinal53(REQUEST_HEADER* header, ADAPTER_ENTRY* reply) {
    return CallOrdinal(softAp, 53, header, reply);
}

DWORD GremApiOrdinal103(DWORD handle, BYTE* firstFlag, BYTE* secondFlag) {
    return CallOrdinal(softAp, 103, handle, firstFlag, secondFlag);
}

DWORD GremApiOrdinal104(DWORD handle, SoftApSmallBlock* block) {
    return CallOrdinal(softAp, 104, handle, block);
}

DWORD GremApiOrdinal105(DWORD handle, SoftApLargeBlock* block) {
    return CallOrdinal(softAp, 105, handle, block);
}
