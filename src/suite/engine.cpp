#include "suite/engine.h"

#include <algorithm>
#include <vector>

#include "win/path.h"
#include "win/text.h"

namespace {

constinit win::LateLibrary engine("ZunirApi.dll");

DWORD TestAdapter(WORD ordinal, DWORD adapter, DWORD* passed) {
    const DWORD result = CallOrdinal(engine, ordinal, adapter, passed);
    if (result == kNotBound)
        *passed = FALSE;
    return result;
}

}  // namespace

DWORD ZunirGetAdapterList(REQUEST_HEADER* header, ADAPTER_LIST** list) {
    return CallOrdinal(engine, 273, header, list);
}

DWORD ZunirFreeAdapterList(ADAPTER_LIST* list) {
    return CallOrdinal(engine, 19, list);
}

DWORD ZunirGetAdapterEnabled(DWORD adapter, DWORD* state) {
    return CallOrdinal(engine, 107, adapter, state);
}

DWORD ZunirSetAdapterEnabled(DWORD adapter, DWORD state) {
    return CallOrdinal(engine, 16, adapter, state);
}

DWORD ZunirGetDwordSetting(EngineSetting id, DWORD* value) {
    return CallOrdinal(engine, 39, id, value);
}

DWORD ZunirGetStringSetting(EngineText id, char* buffer, DWORD size) {
    return CallOrdinal(engine, 90, id, buffer, size);
}

DWORD ZunirSetStringSetting(EngineText id, const char* text) {
    return CallOrdinal(engine, 153, id, text);
}

DWORD ZunirApiOrdinal18(DWORD adapter, int value) {
    return CallOrdinal(engine, 18, adapter, value);
}

DWORD ZunirApiOrdinal51(DWORD id, DWORD* value) {
    return CallOrdinal(engine, 51, id, value);
}

DWORD ZunirApiOrdinal111(DWORD adapter, const char* text, int intValue, long longValue) {
    return CallOrdinal(engine, 111, adapter, text, intValue, longValue);
}

DWORD ZunirApiOrdinal130(DWORD id, DWORD value) {
    return CallOrdinal(engine, 130, id, value);
}

DWORD ZunirApiOrdinal132(DWORD id, DWORD value) {
    return CallOrdinal(engine, 132, id, value);
}

DWORD ZunirApiOrdinal139(DWORD adapter, DWORD value) {
    return CallOrdinal(engine, 139, adapter, value);
}

DWORD ZunirApiOrdinal148(DWORD adapter, DWORD flag) {
    return CallOrdinal(engine, 148, adapter, flag);
}

DWORD ZunirApiOrdinal224(DWORD adapter) {
    return CallOrdinal(engine, 224, adapter);
}

DWORD ZunirApiOrdinal305(DWORD adapter, REQUEST_HEADER* header, SSID_REQUEST* request) {
    return CallOrdinal(engine, 305, adapter, header, request);
}

DWORD ZunirApiOrdinal316(DWORD adapter, REQUEST_HEADER* header, DIVERSITY_REQUEST* request) {
    return CallOrdinal(engine, 316, adapter, header, request);
}

DWORD ZunirApiOrdinal29(DWORD adapter, DWORD* passed) {
    return TestAdapter(29, adapter, passed);
}

DWORD ZunirApiOrdinal76(DWORD adapter, DWORD* passed) {
    return TestAdapter(76, adapter, passed);
}

DWORD ZunirApiOrdinal77(DWORD adapter, DWORD* passed) {
    return TestAdapter(77, adapter, passed);
}

EngineTextReply ReadEngineText(EngineText id, DWORD size) {
    std::vector<char> buffer(size + 1);
    const DWORD result = ZunirGetStringSetting(id, buffer.data(), size);
    return {result, win::FieldText({buffer.data(), size})};
}

std::string GetAutoImportFolder() {
    return win::JoinPath(ReadEngineText(EngineText::DataFolder, MAX_PATH).text, "AutoImport\\");
}

AdapterList::AdapterList() {
    if (ZunirGetAdapterList(&m_header, &m_list) != 0)
        m_list = nullptr;
}

AdapterList::~AdapterList() {
    if (m_list)
        ZunirFreeAdapterList(m_list);
}

const ADAPTER_ENTRY* AdapterList::begin() const {
    return m_list ? m_list->entries : nullptr;
}

const ADAPTER_ENTRY* AdapterList::end() const {
    return m_list ? m_list->entries + std::clamp<LONG>(m_list->dwCount, 0, kMaxAdapters) : nullptr;
}
