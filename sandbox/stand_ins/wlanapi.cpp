// Stands in for the Windows WLAN service, which is hollow in Wine.
#include "machine/journal.h"

using namespace sandbox;

namespace {

constexpr DWORD kClient = 9;

}  // namespace

extern "C" {

DWORD WINAPI WlanOpenHandle(DWORD version, void* /*reserved*/, DWORD* negotiated, DWORD* client) {
    if (const DWORD error = Called(__func__, version).value_or(0))
        return error;
    *negotiated = version;
    *client = kClient;
    return 0;
}

DWORD WINAPI WlanCloseHandle(DWORD client, void* /*reserved*/) {
    return Called(__func__, client).value_or(0);
}

DWORD WINAPI WlanSetInterface(DWORD client, const GUID* adapter, DWORD opcode, DWORD size, const DWORD* data,
                              void* /*reserved*/) {
    return Called(__func__, client, adapter, opcode, size, *data).value_or(0);
}

DWORD WINAPI WlanIhvControl(DWORD client, const GUID* adapter, DWORD type, DWORD inSize, const char* in,
                            DWORD outSize, DWORD* out, DWORD* returned) {
    const DWORD answer = Called(__func__, client, adapter, type, Hex({in, inSize}), outSize).value_or(0);
    Deliver(__func__, &out[5], kDevices.Number("PanInterface") == adapter->Data1);
    *returned = outSize;
    return answer;
}

}  // extern "C"
