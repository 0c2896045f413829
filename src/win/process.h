#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "win/handle.h"

namespace win {

struct ProcessOptions {
    bool inheritHandles = false;
    bool inheritStartupInfo = false;
    DWORD creationFlags = 0;
};

// Starts a program with this process's environment and current folder. Empty when it did not start.
Handle StartProcess(const char* applicationName, const char* commandLine, const ProcessOptions& options);

// The logon name of the account that this thread runs as.
std::optional<std::string> UserName();

}  // namespace win
