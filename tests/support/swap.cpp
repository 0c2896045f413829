#include "support/swap.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace {

std::map<std::string, void*> realFunctions;
std::map<std::string, void*> replacedExports;

void** FindImportSlot(HMODULE module, const std::string& name) {
    auto* base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name;
         ++library) {
        auto** slot = reinterpret_cast<void**>(base + library->FirstThunk);
        for (auto* entry = reinterpret_cast<DWORD*>(base + library->OriginalFirstThunk); *entry;
             ++entry, ++slot) {
            if (!IMAGE_SNAP_BY_ORDINAL(*entry) &&
                name == base + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name))
                return slot;
        }
    }
    return nullptr;
}

void* ExchangeImport(const std::string& name, void* replacement) {
    void* previous = nullptr;
    for (HMODULE module : {GetModuleHandleA(nullptr), GetModuleHandleA("RaDezUra.dll")}) {
        if (void** slot = module ? FindImportSlot(module, name) : nullptr) {
            DWORD protection = 0;
            VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection);
            previous = std::exchange(*slot, replacement);
        }
    }
    if (!previous)
        throw std::logic_error(name + " is not imported");
    realFunctions.emplace(name, previous);
    return previous;
}

void* WINAPI LookUpExport(HMODULE module, const char* name) {
    const std::string key =
        IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<UINT_PTR>(name)) : name;
    const auto replaced = replacedExports.find(key);
    return replaced != replacedExports.end() ? replaced->second
                                             : reinterpret_cast<void*>(REAL(GetProcAddress)(module, name));
}

}  // namespace

// An export's name may be an ordinal, written "#13".
Patch::Patch(const char* name, void* replacement, bool import) : m_name(name), m_import(import) {
    if (import) {
        m_previous = ExchangeImport(name, replacement);
    } else {
        replacedExports[name] = replacement;
        m_previous = ExchangeImport("GetProcAddress", reinterpret_cast<void*>(LookUpExport));
    }
}

Patch::~Patch() {  // NOLINT(bugprone-exception-escape): see the declaration
    if (!m_import)
        replacedExports.erase(m_name);
    ExchangeImport(m_import ? m_name : "GetProcAddress", m_previous);
}

void* Patch::Real(const char* name) {
    return realFunctions.at(name);
}
