#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win {

// Reads fields from a text one after the other, as scanf does: white space before a field is
// skipped, and once a field cannot be read no later one is.
//
// A number keeps its 32 bits, signed or not. One that needs more becomes the nearest that fits; it
// never wraps round into a small one.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    std::optional<int> Decimal();

    // With or without "0x".
    std::optional<DWORD> Hexadecimal();

    // Up to the next white space. A longer word counts as not read.
    std::optional<std::string> Word(size_t maxLength);

private:
    std::optional<long long> Number(int base);
    std::nullopt_t Fail();

    std::string_view m_rest;
};

}  // namespace win
