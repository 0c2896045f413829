#pragma once

#include <string_view>

// Reads dash options from the argument vector, one for each call, beginning after the program's path
// and the "/CMD:" word.
class COptionParser {
public:
    static constexpr signed char kEnd = ';';
    static constexpr signed char kNotAnOption = -1;

    // The next option's letter. In `options`, a letter followed by ':' takes an argument, attached or
    // as the next word. kEnd and kNotAnOption leave the parser where it is.
    signed char GetOption(int argc, char** argv, std::string_view options);

    // Null for an option that takes no argument, or that is the last word and lacks it.
    const char* Argument() const { return m_pszArgument; }

private:
    const char* m_pszArgument = nullptr;
    int m_nIndex = 2;
};
