#include "win/text.h"

#include <mbstring.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace win {
namespace {

size_t NextCharacter(std::string_view text, size_t at) {
    return at + (IsDBCSLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1);
}

}  // namespace

size_t Find(std::string_view text, std::string_view wanted) {
    for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
        if (text.substr(at).starts_with(wanted))
            return at;
    }
    return kNotFound;
}

size_t FindLast(std::string_view text, char wanted) {
    size_t found = kNotFound;
    for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
        if (text[at] == wanted)
            found = at;
    }
    return found;
}

std::string_view Truncate(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size() && NextCharacter(text, end) <= maxBytes)
        end = NextCharacter(text, end);
    return text.substr(0, end);
}

std::string_view TrimLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string_view Trim(std::string_view text) {
    return TrimLeft(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t length = std::min(Find(text, {&separator, 1}), text.size());
        if (length > 0)
            pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = 0; !from.empty() && (at = Find(text, from)) != kNotFound;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string text) {
    _mbsupr(reinterpret_cast<unsigned char*>(text.data()));
    return text;
}

std::string ToLower(std::string text) {
    _mbslwr(reinterpret_cast<unsigned char*>(text.data()));
    return text;
}

std::string ToAnsi(std::wstring_view text) {
    const auto convert = [&](char* out, size_t size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out,
                                   static_cast<int>(size), nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}

std::string FieldText(std::span<const char> field) {
    return {field.begin(), std::find(field.begin(), field.end(), '\0')};
}

void CopyTruncated(std::span<char> field, std::string_view text) {
    if (!field.empty())
        field[Truncate(text, field.size() - 1).copy(field.data(), field.size() - 1)] = '\0';
}

bool CopyWhole(std::span<char> field, std::string_view text) {
    if (text.size() >= field.size())
        return false;
    CopyTruncated(field, text);
    return true;
}

std::string Format(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, values), 0), '\0');
    va_end(values);

    va_start(values, format);
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    va_end(values);
    return text;
}

}  // namespace win
