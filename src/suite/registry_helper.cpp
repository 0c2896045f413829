#include "suite/registry_helper.h"

#include "win/binding.h"

namespace {

constinit win::LateLibrary helper("RaDezUra.dll");

// Members are exported under their decorated names (objdump -p RaDezUra.dll lists them) and take
// their object in a register, as __thiscall says.
template <typename Result, typename Object, typename... Args>
Result CallOr(Result unavailable, const char* decoratedName, Object* object, Args... args) {
    using Member = Result __thiscall(Object*, Args...);
    return helper.CallOr<Member>(unavailable, decoratedName, object, args...);
}

template <typename... Args>
LONG Call(const char* decoratedName, Args... args) {
    return CallOr<LONG>(ERROR_PROC_NOT_FOUND, decoratedName, args...);
}

}  // namespace

LONG CRegApi::OpenKey(HKEY root, const char* path, REGSAM access) {
    return Call("_ZN7CRegApi7OpenKeyEP6HKEY__PKcm", this, root, path, access);
}

LONG CRegApi::CreateKey(HKEY root, const char* path, DWORD options, REGSAM access, DWORD* disposition) {
    return Call("_ZN7CRegApi9CreateKeyEP6HKEY__PKcmmPm", this, root, path, options, access, disposition);
}

LONG CRegApi::CloseKey() {
    return Call("_ZN7CRegApi8CloseKeyEv", this);
}

LONG CRegApi::QueryValue(const char* name, DWORD* value) {
    return Call("_ZN7CRegApi10QueryValueEPKcPm", this, name, value);
}

LONG CRegApi::QueryValue(const char* name, char* text, DWORD* size) {
    return Call("_ZN7CRegApi10QueryValueEPKcPcPm", this, name, text, size);
}

LONG CRegApi::QueryValue(const char* name, DWORD type, char* text, DWORD size) {
    return Call("_ZN7CRegApi10QueryValueEPKcmPcm", this, name, type, text, size);
}

LONG CRegApi::SetValue(const char* name, DWORD value) {
    return Call("_ZN7CRegApi8SetValueEPKcm", this, name, value);
}

LONG CRegApi::SetValue(const char* name, DWORD type, const char* text) {
    return Call("_ZN7CRegApi8SetValueEPKcmS1_", this, name, type, text);
}

LONG CRegApi::SetValue(const char* name, const BYTE* bytes, DWORD length) {
    return Call("_ZN7CRegApi8SetValueEPKcPKhm", this, name, bytes, length);
}

LONG CRegApi::DeleteValue(const char* name) {
    return Call("_ZN7CRegApi11DeleteValueEPKc", this, name);
}

LONG CRegApi::DeleteKey(const char* name) {
    return Call("_ZN7CRegApi9DeleteKeyEPKc", this, name);
}

LONG CRegApi::EnumKey(DWORD index, char* name, DWORD size) {
    return Call("_ZN7CRegApi7EnumKeyEmPcm", this, index, name, size);
}

LONG CRegApi::RestartDriver(const char* instanceId, RestartMode mode) {
    return Call("_ZN7CRegApi13RestartDriverEPKc11RestartMode", this, instanceId, mode);
}

LONG CRegistryEx::OpenOnly(HKEY root, const char* path, REGSAM access) {
    return Call("_ZN11CRegistryEx8OpenOnlyEP6HKEY__PKcm", this, root, path, access);
}

DWORD CRegistryEx::GetDWord(const char* name, DWORD defaultValue) {
    return CallOr(defaultValue, "_ZN11CRegistryEx8GetDWordEPKcm", this, name, defaultValue);
}

void CRegistryEx::Close() {
    if (auto* close = helper.Find<void __thiscall(CRegistryEx*)>("_ZN11CRegistryEx5CloseEv"))
        close(this);
}
