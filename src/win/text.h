// ANSI text in the system code page. The second byte of a double-byte character may look like a
// backslash, a bar or a letter, so searching, cutting and changing case go through these functions.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace win {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
inline constexpr size_t kNotFound = std::string_view::npos;

size_t Find(std::string_view text, std::string_view wanted);
size_t FindLast(std::string_view text, char wanted);

// At most maxBytes from the start of the text; never half a character.
std::string_view Truncate(std::string_view text, size_t maxBytes);

std::string_view TrimLeft(std::string_view text);
std::string_view Trim(std::string_view text);

// The pieces between the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToUpper(std::string text);
std::string ToLower(std::string text);
std::string ToAnsi(std::wstring_view text);

// The text in a fixed-size field that somebody else filled and may not have terminated.
std::string FieldText(std::span<const char> field);

// Stores the text, cut to fit and terminated.
void CopyTruncated(std::span<char> field, std::string_view text);

// Stores the text when it fits whole with its terminator; otherwise leaves the field untouched.
[[nodiscard]] bool CopyWhole(std::span<char> field, std::string_view text);

std::string Format(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));

}  // namespace win
