// The two ways in which a handler gets at the arguments in its command text.
#pragma once

#include <algorithm>
#include <string_view>

#include "win/scanner.h"

// The fields after the command's number.
inline win::Scanner ScanArguments(std::string_view commandText) {
    win::Scanner fields(commandText);
    fields.Decimal();
    return fields;
}

// All that follows a command number of that many digits and one blank; quotes and blanks stay.
inline std::string_view TextAfterNumber(std::string_view commandText, size_t digits) {
    return commandText.substr(std::min(digits + 1, commandText.size()));
}
