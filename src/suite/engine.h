// The connection engine, ZunirApi.dll. Every operation answers 0 for success. Those whose meaning
// the engine keeps to itself go by their ordinals.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "suite/engine_records.h"
#include "suite/request.h"

enum class EngineText : DWORD { DataFolder = 0, ImportFolder = 2, CommandLine = 5, Message = 6 };

// A non-zero value turns the feature off.
enum class EngineSetting : DWORD { NoProgram = 428, NoMessage = 429, NoAutoImport = 436 };

[[nodiscard]] DWORD ZunirGetAdapterList(REQUEST_HEADER* header, ADAPTER_LIST** list);
DWORD ZunirFreeAdapterList(ADAPTER_LIST* list);
DWORD ZunirGetAdapterEnabled(DWORD adapter, DWORD* state);
DWORD ZunirSetAdapterEnabled(DWORD adapter, DWORD state);
DWORD ZunirGetDwordSetting(EngineSetting id, DWORD* value);
DWORD ZunirGetStringSetting(EngineText id, char* buffer, DWORD size);
DWORD ZunirSetStringSetting(EngineText id, const char* text);

DWORD ZunirApiOrdinal18(DWORD adapter, int value);
DWORD ZunirApiOrdinal51(DWORD id, DWORD* value);
DWORD ZunirApiOrdinal111(DWORD adapter, const char* text, int intValue, long longValue);
DWORD ZunirApiOrdinal130(DWORD id, DWORD value);
DWORD ZunirApiOrdinal132(DWORD id, DWORD value);
DWORD ZunirApiOrdinal139(DWORD adapter, DWORD value);
DWORD ZunirApiOrdinal148(DWORD adapter, DWORD flag);
DWORD ZunirApiOrdinal224(DWORD adapter);
DWORD ZunirApiOrdinal305(DWORD adapter, REQUEST_HEADER* header, SSID_REQUEST* request);
DWORD ZunirApiOrdinal316(DWORD adapter, REQUEST_HEADER* header, DIVERSITY_REQUEST* request);

// Three tests of an adapter. One that cannot be bound has not been passed, and clears `passed`.
DWORD ZunirApiOrdinal29(DWORD adapter, DWORD* passed);
DWORD ZunirApiOrdinal76(DWORD adapter, DWORD* passed);
DWORD ZunirApiOrdinal77(DWORD adapter, DWORD* passed);

struct EngineTextReply {
    DWORD result;
    std::string text;  // whatever the engine wrote, also after a failure
};

// ZunirGetStringSetting into a zeroed buffer. The engine is told `size`, and the text is never longer; one
// more byte is there for an engine that does not count its terminator.
EngineTextReply ReadEngineText(EngineText id, DWORD size);

// Where the engine picks up files to import, with a closing backslash. Empty when the engine names
// no data folder.
std::string GetAutoImportFolder();

// The engine's adapters, released with this object. No entries when the engine gives no list.
class AdapterList {
public:
    AdapterList();
    AdapterList(const AdapterList&) = delete;
    AdapterList& operator=(const AdapterList&) = delete;
    ~AdapterList();

    const ADAPTER_ENTRY* begin() const;
    const ADAPTER_ENTRY* end() const;

    // The header that the list was asked for with.
    REQUEST_HEADER* Header() { return &m_header; }

private:
    REQUEST_HEADER m_header{kRequestVersion, sizeof(ADAPTER_LIST)};
    ADAPTER_LIST* m_list = nullptr;
};
