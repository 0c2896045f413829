#include "win/scanner.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "win/text.h"

namespace win {
namespace {

constexpr unsigned long long kBeyond32Bits = 1ULL << 32;

}  // namespace

std::optional<int> Scanner::Decimal() {
    const auto number = Number(10);
    if (!number)
        return std::nullopt;
    return *number > UINT_MAX ? INT_MAX : static_cast<int>(std::max<long long>(*number, INT_MIN));
}

std::optional<DWORD> Scanner::Hexadecimal() {
    const auto number = Number(16);
    if (!number)
        return std::nullopt;
    return static_cast<DWORD>(std::clamp<long long>(*number, INT_MIN, UINT_MAX));
}

std::optional<std::string> Scanner::Word(size_t maxLength) {
    m_rest = TrimLeft(m_rest);
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of(kWhiteSpace));
    if (word.empty() || word.size() > maxLength)
        return Fail();
    m_rest.remove_prefix(word.size());
    return std::string(word);
}

std::optional<long long> Scanner::Number(int base) {
    m_rest = TrimLeft(m_rest);
    const bool negative = m_rest.starts_with('-');
    if (negative || m_rest.starts_with('+'))
        m_rest.remove_prefix(1);
    if (base == 16 && (m_rest.starts_with("0x") || m_rest.starts_with("0X")))
        m_rest.remove_prefix(2);

    unsigned long long digits = kBeyond32Bits;  // from_chars leaves this when even 64 bits are too few
    const char* end = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), digits, base).ptr;
    if (end == m_rest.data())
        return Fail();
    m_rest.remove_prefix(end - m_rest.data());

    const auto magnitude = static_cast<long long>(std::min(digits, kBeyond32Bits));
    return negative ? -magnitude : magnitude;
}

std::nullopt_t Scanner::Fail() {
    m_rest = {};
    return std::nullopt;
}

}  // namespace win
