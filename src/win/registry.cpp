#include "win/registry.h"

#include <algorithm>

#include "win/text.h"

namespace win {

Key OpenKey(HKEY parent, const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    return Key(RegOpenKeyExA(parent, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

LONG QueryText(HKEY key, const char* name, std::span<char> buffer, DWORD* type) {
    if (buffer.empty())
        return ERROR_MORE_DATA;
    buffer[0] = '\0';

    std::vector<char> data(buffer.size());
    DWORD size = data.size();
    const LONG result =
        RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(data.data()), &size);
    if (result != ERROR_SUCCESS)
        return result;
    data.resize(std::min<size_t>(size, data.size()));
    return CopyWhole(buffer, FieldText(data)) ? ERROR_SUCCESS : ERROR_MORE_DATA;
}

std::optional<std::string> ReadText(HKEY key, const char* name, size_t capacity, DWORD* type) {
    std::vector<char> buffer(capacity);
    if (QueryText(key, name, buffer, type) != ERROR_SUCCESS)
        return std::nullopt;
    return buffer.data();
}

LONG QueryDword(HKEY key, const char* name, DWORD* value, DWORD* type) {
    DWORD data = 0;
    DWORD size = sizeof data;
    const LONG result = RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(&data), &size);
    if (result == ERROR_SUCCESS)
        *value = data;
    return result;
}

std::optional<DWORD> ReadDword(HKEY key, const char* name) {
    DWORD value = 0;
    return QueryDword(key, name, &value) == ERROR_SUCCESS ? std::optional(value) : std::nullopt;
}

LONG QueryBytes(HKEY key, const char* name, std::vector<BYTE>& bytes) {
    DWORD size = 0;
    LONG result = RegQueryValueExA(key, name, nullptr, nullptr, nullptr, &size);
    bytes.assign(result == ERROR_SUCCESS ? size : 0, 0);
    if (!bytes.empty()) {
        result = RegQueryValueExA(key, name, nullptr, nullptr, bytes.data(), &size);
        bytes.resize(result == ERROR_SUCCESS ? size : 0);
    }
    return result;
}

LONG WriteDword(HKEY key, const char* name, DWORD value) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG WriteBinary(HKEY key, const char* name, const void* data, size_t size) {
    return RegSetValueExA(key, name, 0, REG_BINARY, static_cast<const BYTE*>(data), size);
}

std::vector<std::string> SubkeyNames(HKEY key, size_t capacity) {
    std::vector<std::string> names;
    std::vector<char> name(capacity);
    for (DWORD index = 0;; ++index) {
        DWORD size = name.size();
        if (RegEnumKeyExA(key, index, name.data(), &size, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            return names;
        names.push_back(FieldText(name));
    }
}

}  // namespace win
