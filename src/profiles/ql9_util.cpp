#include "profiles/ql9_util.h"

#include <cstring>

#include "build_settings.h"
#include "win/registry.h"
#include "win/scanner.h"
#include "win/text.h"

namespace {

LONG OpenForQuery(HKEY root, const char* subKey, win::Key& key) {
    return RegOpenKeyExA(root, subKey, 0, KEY_READ | KEY_WRITE, key.Put());
}

LONG Store(HKEY root, const char* subKey, const char* name, DWORD type, const void* data, size_t size) {
    win::Key key;
    if (const LONG error = RegCreateKeyA(root, subKey, key.Put()))
        return error;
    return RegSetValueExA(key.Get(), name, 0, type, static_cast<const BYTE*>(data), size);
}

BYTE KeyAt(size_t position) {
    return (kScrambleStart + position * kScrambleStep) & 0x7F;
}

}  // namespace

LONG QL9Utl::SetDword(HKEY root, const char* subKey, const char* name, DWORD value) {
    return Store(root, subKey, name, REG_DWORD, &value, sizeof value);
}

LONG QL9Utl::QueryDword(HKEY root, const char* subKey, const char* name, DWORD* value) {
    *value = 0;
    win::Key key;
    if (const LONG error = OpenForQuery(root, subKey, key))
        return error;
    return win::QueryDword(key.Get(), name, value);
}

LONG QL9Utl::SetString(HKEY root, const char* subKey, const char* name, std::string_view text) {
    // Windows peeks at the byte after a text's data, so that byte must be there to be read.
    return Store(root, subKey, name, REG_SZ, CString(text).c_str(), text.size());
}

LONG QL9Utl::QueryString(HKEY root, const char* subKey, const char* name, std::span<char> buffer) {
    win::CopyTruncated(buffer, "");
    win::Key key;
    if (const LONG error = OpenForQuery(root, subKey, key))
        return error;
    return win::QueryText(key.Get(), name, buffer);
}

bool QL9Utl::SplitPair(Part& first, Part& second, char* text) {
    char* separator = std::strchr(text, ';');
    if (!separator)
        return false;
    *separator = '\0';
    win::CopyTruncated(first, text);
    win::CopyTruncated(second, separator + 1);
    return true;
}

CString QL9Utl::Encode(std::string_view text) {
    CString digits;
    for (size_t i = 0; i < text.size(); ++i)
        digits += win::Format("%02x", static_cast<BYTE>(text[i]) ^ KeyAt(i));
    return digits;
}

CString QL9Utl::Decode(std::string_view digits) {
    CString text(digits.size() / 2, '\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] =
            static_cast<char>(win::Scanner(digits.substr(2 * i, 2)).Hexadecimal().value_or(0) ^ KeyAt(i));
    return text;
}
