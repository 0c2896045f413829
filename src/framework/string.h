// ANSI text in the system code page; win/text.h has the operations that know double-byte characters.
#pragma once

#include <string>
#include <vector>

using CString = std::string;
using CStringArray = std::vector<CString>;
