#include "host/option_parser.h"

signed char COptionParser::GetOption(int argc, char** argv, std::string_view options) {
    if (m_nIndex >= argc)
        return kEnd;

    const char* word = argv[m_nIndex];
    const size_t listed = word[0] == '-' ? options.find(word[1]) : std::string_view::npos;
    if (listed == std::string_view::npos)
        return kNotAnOption;

    ++m_nIndex;
    if (!options.substr(listed + 1).starts_with(':'))
        m_pszArgument = nullptr;
    else if (word[2] != '\0')
        m_pszArgument = word + 2;
    else
        m_pszArgument = argv[m_nIndex++];
    return static_cast<signed char>(word[1]);
}
