#include "win/process.h"

#include <lmcons.h>

#include "win/text.h"

namespace win {

Handle StartProcess(const char* applicationName, const char* commandLine, const ProcessOptions& options) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (options.inheritStartupInfo)
        GetStartupInfoA(&startup);

    std::string writableLine = commandLine ? commandLine : "";
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(applicationName, commandLine ? writableLine.data() : nullptr, nullptr, nullptr,
                        options.inheritHandles, options.creationFlags, nullptr, nullptr, &startup, &started))
        return {};
    const Handle thread(started.hThread);
    return Handle(started.hProcess);
}

std::optional<std::string> UserName() {
    char name[2 * UNLEN + 1] = {};  // every character may take two bytes
    DWORD size = sizeof name;
    if (!GetUserNameA(name, &size))
        return std::nullopt;
    return FieldText(name);
}

}  // namespace win
