// Registry data is outside input: every read here checks the size, and every text is terminated.
// Reads do not look at a value's type unless they say so. A null key reads as a failure.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win/handle.h"

namespace win {

// Empty when the key cannot be opened with that access.
Key OpenKey(HKEY parent, const std::string& path, REGSAM access);

// Reads a text into the buffer, which is empty after any failure. A text that does not fit with its
// terminator is ERROR_MORE_DATA.
[[nodiscard]] LONG QueryText(HKEY key, const char* name, std::span<char> buffer, DWORD* type = nullptr);

// A text that fits in `capacity` bytes with its terminator.
std::optional<std::string> ReadText(HKEY key, const char* name, size_t capacity, DWORD* type = nullptr);

// A value of at most four bytes. A failure leaves `value` untouched.
[[nodiscard]] LONG QueryDword(HKEY key, const char* name, DWORD* value, DWORD* type = nullptr);
std::optional<DWORD> ReadDword(HKEY key, const char* name);

// All the bytes of a value, however many.
[[nodiscard]] LONG QueryBytes(HKEY key, const char* name, std::vector<BYTE>& bytes);

LONG WriteDword(HKEY key, const char* name, DWORD value);
LONG WriteBinary(HKEY key, const char* name, const void* data, size_t size);

// The subkeys in the system's order, up to the first whose name does not fit in `capacity` bytes.
std::vector<std::string> SubkeyNames(HKEY key, size_t capacity);

constexpr bool IsTextType(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

}  // namespace win
