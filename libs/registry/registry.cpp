#include "win/registry.h"

#include <shlwapi.h>

#include <cstring>
#include <utility>

#include "suite/registry_helper.h"

LONG CRegApi::OpenKey(HKEY root, const char* path, REGSAM access) {
    CloseKey();
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExA(root, path, 0, access, &key);
    if (result == ERROR_SUCCESS)
        m_hKey = key;
    return result;
}

LONG CRegApi::CreateKey(HKEY root, const char* path, DWORD options, REGSAM access, DWORD* disposition) {
    CloseKey();
    HKEY key = nullptr;
    const LONG result = RegCreateKeyExA(root, path, 0, nullptr, options, access, nullptr, &key, disposition);
    if (result == ERROR_SUCCESS)
        m_hKey = key;
    return result;
}

LONG CRegApi::CloseKey() {
    return m_hKey ? RegCloseKey(std::exchange(m_hKey, nullptr)) : ERROR_SUCCESS;
}

LONG CRegApi::QueryValue(const char* name, DWORD* value) {
    DWORD type = REG_NONE;
    DWORD data = 0;
    if (const LONG error = win::QueryDword(m_hKey, name, &data, &type))
        return error;
    if (type != REG_DWORD)
        return ERROR_DATATYPE_MISMATCH;
    *value = data;
    return ERROR_SUCCESS;
}

LONG CRegApi::QueryValue(const char* name, char* text, DWORD* size) {
    LONG result = QueryValue(name, REG_SZ, text, *size);
    if (result == ERROR_DATATYPE_MISMATCH)
        result = QueryValue(name, REG_EXPAND_SZ, text, *size);
    if (result == ERROR_SUCCESS)
        *size = std::strlen(text) + 1;
    return result;
}

LONG CRegApi::QueryValue(const char* name, DWORD type, char* text, DWORD size) {
    DWORD storedType = REG_NONE;
    const LONG result = win::QueryText(m_hKey, name, {text, size}, &storedType);
    if (result != ERROR_SUCCESS || storedType == type)
        return result;
    text[0] = '\0';
    return ERROR_DATATYPE_MISMATCH;
}

LONG CRegApi::SetValue(const char* name, DWORD value) {
    return win::WriteDword(m_hKey, name, value);
}

LONG CRegApi::SetValue(const char* name, DWORD type, const char* text) {
    return RegSetValueExA(m_hKey, name, 0, type, reinterpret_cast<const BYTE*>(text), std::strlen(text) + 1);
}

LONG CRegApi::SetValue(const char* name, const BYTE* bytes, DWORD length) {
    return win::WriteBinary(m_hKey, name, bytes, length);
}

LONG CRegApi::DeleteValue(const char* name) {
    return RegDeleteValueA(m_hKey, name);
}

LONG CRegApi::DeleteKey(const char* name) {
    if (!name || name[std::strspn(name, "\\")] == '\0')
        return ERROR_INVALID_PARAMETER;
    return m_hKey ? static_cast<LONG>(SHDeleteKeyA(m_hKey, name)) : ERROR_INVALID_HANDLE;
}

LONG CRegApi::EnumKey(DWORD index, char* name, DWORD size) {
    return RegEnumKeyExA(m_hKey, index, name, &size, nullptr, nullptr, nullptr, nullptr);
}

LONG CRegistryEx::OpenOnly(HKEY root, const char* path, REGSAM access) {
    return m_key.OpenKey(root, path, access);
}

DWORD CRegistryEx::GetDWord(const char* name, DWORD defaultValue) {
    DWORD value = 0;
    return m_key.QueryValue(name, &value) == ERROR_SUCCESS ? value : defaultValue;
}

void CRegistryEx::Close() {
    m_key.CloseKey();
}
