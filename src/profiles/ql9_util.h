#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "framework/string.h"

// Utilities that go with the synchronisation prompt. The registry operations answer with a Windows
// error code; those that write create the key.
class QL9Utl {
public:
    using Part = char[64];

    static LONG SetDword(HKEY root, const char* subKey, const char* name, DWORD value);
    // The value is 0 after a failure.
    static LONG QueryDword(HKEY root, const char* subKey, const char* name, DWORD* value);

    // Stores no terminator; QueryString always delivers one.
    static LONG SetString(HKEY root, const char* subKey, const char* name, std::string_view text);
    static LONG QueryString(HKEY root, const char* subKey, const char* name, std::span<char> buffer);

    // Splits at the first ';', which becomes the end of `text`; a part that is too long is cut. Without
    // a ';' nothing is touched.
    static bool SplitPair(Part& first, Part& second, char* text);

    static DWORD GetLastErrorCode() { return GetLastError(); }

    // A reversible scrambling, as lower-case hexadecimal digits. It keeps nothing secret. When decoding,
    // a pair that is not hexadecimal counts as 00.
    static CString Encode(std::string_view text);
    static CString Decode(std::string_view digits);
};
