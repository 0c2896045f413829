// sandbox.exe [--reset] [--unattended] [--windows <version>] [command line...]
//
// Runs Sorvance.exe on the sample machine, which keeps its state from run to run, and says what it did.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>

#include "machine/program_run.h"
#include "machine/sample_machine.h"
#include "win/scanner.h"

using namespace sandbox;

namespace {

struct Options {
    bool reset = false;
    bool unattended = false;
    std::string windows;
    std::string commandLine;
};

Options ReadOptions(int argc, wchar_t** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = Utf8(argv[i]);
        if (!options.commandLine.empty())
            options.commandLine += " " + word;
        else if (word == "--reset")
            options.reset = true;
        else if (word == "--unattended")
            options.unattended = true;
        else if (word == "--windows" && i + 1 < argc)
            options.windows = Utf8(argv[++i]);
        else
            options.commandLine = word;
    }
    return options;
}

// A version on which the command has something to do.
std::string UsualWindowsFor(const std::string& commandLine) {
    const int number =
        win::Scanner(std::string_view(commandLine).substr(commandLine.find(':') + 1)).Decimal().value_or(0);
    return number == 2 || number == 3 || number == 9 ? "winxp" : "win7";
}

Lines WaitForEnd(const ProgramRun& run, bool unattended) {
    Lines descriptions;
    for (std::set<HWND> seen; !run.HasEnded(); Sleep(20)) {
        for (HWND window : run.Windows()) {
            if (!seen.insert(window).second)
                continue;
            descriptions.push_back(DescribeWindow(window) +
                                   (unattended ? "  (closed: there is no display)" : ""));
            if (unattended)
                PostMessageA(window, WM_CLOSE, 0, 0);
        }
    }
    return descriptions;
}

void Run(const Options& options) {
    const std::string windows =
        options.windows.empty() ? UsualWindowsFor(options.commandLine) : options.windows;
    if (!std::set<std::string>{"winxp", "win2003", "vista", "win7", "win8"}.contains(windows))
        throw std::runtime_error("unknown Windows version " + windows);
    SetWindowsVersion(windows);
    std::printf("Sorvance.exe %s  (on %s)\n", options.commandLine.c_str(), windows.c_str());
    std::fflush(stdout);

    const Snapshot registry = RegistrySnapshot();
    const Snapshot files = FileSnapshot();
    ProgramRun run(options.commandLine);
    const Lines shown = WaitForEnd(run, options.unattended);
    const Observations seen = run.Collect();

    const std::pair<const char*, Lines> sections[] = {
        {"Calls that reached the stand-ins", seen.calls},
        {"Windows", shown},
        {"Events and messages", seen.signals},
        {"Debugger texts", seen.debuggerTexts},
        {"Files", Differences(files, FileSnapshot())},
    };
    const auto print = [](const char* title, const Lines& lines) {
        std::printf("\n%s:\n", title);
        for (const std::string& line : lines)
            std::printf("  %s\n", line.c_str());
    };
    for (const auto& [title, lines] : sections) {
        if (!lines.empty())
            print(title, lines);
    }
    const Lines changes = Differences(registry, RegistrySnapshot());
    print("Registry (HKEY_LOCAL_MACHINE)", changes.empty() ? Lines{"no change"} : changes);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        const Options options = ReadOptions(argc, argv);
        if (options.reset || !kEngine.Exists())
            ResetMachine();
        if (!options.commandLine.empty())
            Run(options);
        return 0;
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
        return 1;
    }
}
