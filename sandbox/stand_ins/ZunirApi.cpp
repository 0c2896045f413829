// Stands in for the connection engine. Its adapters and settings are values of kEngine.
#include <algorithm>
#include <cstring>

#include "machine/journal.h"
#include "suite/engine_records.h"
#include "win/text.h"

using namespace sandbox;

namespace {

DWORD ReadSetting(const char* operation, DWORD id, DWORD* value) {
    const DWORD answer = Called(operation, id).value_or(0);
    Deliver(operation, value, kEngine.Number("Setting" + Describe(id)));
    return answer;
}

DWORD TestAdapter(const char* operation, DWORD adapter, DWORD* passed) {
    Deliver(operation, passed);
    return Called(operation, adapter).value_or(0);
}

}  // namespace

extern "C" {

DWORD WINAPI ZunirGetAdapterList(REQUEST_HEADER* header, ADAPTER_LIST** list) {
    if (const DWORD error = Called(__func__, header).value_or(0))
        return error;
    *list = new ADAPTER_LIST{};
    kEngine.Bytes("Adapters").value_or("").copy(reinterpret_cast<char*>(*list), sizeof **list);
    return 0;
}

DWORD WINAPI ZunirFreeAdapterList(ADAPTER_LIST* list) {
    std::memset(list, 0xDD, sizeof *list);  // so that a late reader shows
    delete list;
    return Called(__func__).value_or(0);
}

DWORD WINAPI ZunirGetAdapterEnabled(DWORD adapter, DWORD* state) {
    Deliver(__func__, state, kEngine.Number("Enabled" + Describe(adapter)));
    return Called(__func__, adapter).value_or(0);
}

DWORD WINAPI ZunirSetAdapterEnabled(DWORD adapter, DWORD state) {
    kEngine.Set("Enabled" + Describe(adapter), state);
    return Called(__func__, adapter, state).value_or(0);
}

DWORD WINAPI ZunirGetDwordSetting(DWORD id, DWORD* value) {
    return ReadSetting(__func__, id, value);
}

DWORD WINAPI ZunirApiOrdinal51(DWORD id, DWORD* value) {
    return ReadSetting(__func__, id, value);
}

// A text that fills the buffer is left without a terminator, as a careless engine might leave it.
DWORD WINAPI ZunirGetStringSetting(DWORD id, char* buffer, DWORD size) {
    const auto scripted = Called(__func__, id, size);
    const auto text = kEngine.Text("Text" + Describe(id));
    if (text)
        std::strncpy(buffer, win::ToAnsi(Wide(*text)).c_str(), size);
    return scripted.value_or(text ? 0 : ERROR_NOT_FOUND);
}

DWORD WINAPI ZunirSetStringSetting(DWORD id, const char* text) {
    kEngine.Set("Text" + Describe(id), Utf8(Wide(text, CP_ACP)));
    return Called(__func__, id, text).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal18(DWORD adapter, int value) {
    return Called(__func__, adapter, value).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal29(DWORD adapter, DWORD* passed) {
    return TestAdapter(__func__, adapter, passed);
}

DWORD WINAPI ZunirApiOrdinal76(DWORD adapter, DWORD* passed) {
    return TestAdapter(__func__, adapter, passed);
}

DWORD WINAPI ZunirApiOrdinal77(DWORD adapter, DWORD* passed) {
    return TestAdapter(__func__, adapter, passed);
}

DWORD WINAPI ZunirApiOrdinal111(DWORD adapter, const char* text, int intValue, int longValue) {
    return Called(__func__, adapter, text, intValue, longValue).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal130(DWORD id, DWORD value) {
    return Called(__func__, id, value).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal132(DWORD id, DWORD value) {
    return Called(__func__, id, value).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal139(DWORD adapter, DWORD value) {
    return Called(__func__, adapter, value).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal148(DWORD adapter, DWORD flag) {
    return Called(__func__, adapter, flag).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal224(DWORD adapter) {
    return Called(__func__, adapter).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal305(DWORD adapter, REQUEST_HEADER* header, SSID_REQUEST* request) {
    const char* nameEnd = std::ranges::find(request->szSsid, '\0');
    const bool spareIsZero = !request->dwReserved && !request->wReserved &&
                             std::all_of(nameEnd, std::cend(request->szSsid), [](char c) { return c == 0; });
    const std::string block =
        win::Format("ssid %s, mode %lu, bssid %s, r %ld%s", Describe(request->szSsid).c_str(),
                    request->dwMode, Hex(RawBytes(request->abBssid)).c_str(), request->dwOptionR,
                    spareIsZero ? "" : ", litter in the spare bytes");
    return Called(__func__, adapter, header, block).value_or(0);
}

DWORD WINAPI ZunirApiOrdinal316(DWORD adapter, REQUEST_HEADER* header, const DWORD* words) {
    return Called(__func__, adapter, header, words[0], words[1], words[2], words[3], words[4], words[5],
                  words[6])
        .value_or(0);
}

}  // extern "C"
