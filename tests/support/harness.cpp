#include "support/harness.h"

#include <set>

#include "host/app.h"
#include "win/text.h"

namespace {

constexpr DWORD kPatienceMs = 40000;

}  // namespace

FreshMachine::FreshMachine() {
    SetCurrentDirectoryA("C:\\");
    ResetMachine();
}

Result Run(const std::string& arguments) {
    ProgramRun run(arguments);
    return Finish(run);
}

Result Finish(ProgramRun& run) {
    Lines windows;
    std::set<HWND> closed;
    const DWORD start = GetTickCount();
    while (!run.HasEnded() && GetTickCount() - start < kPatienceMs) {
        for (HWND window : run.Windows()) {
            if (closed.insert(window).second) {
                windows.push_back(DescribeWindow(window));
                PostMessageA(window, WM_CLOSE, 0, 0);
            }
        }
        Sleep(10);
    }
    REQUIRE_MESSAGE(run.HasEnded(), "the program hangs");

    Result result{run.Collect(), windows};
    // A dialog leaves a message parameter as the exit code. A failed assertion leaves 3.
    CHECK_MESSAGE((result.exitCode < 0x80000000 && result.exitCode != 3),
                  "the program crashed: ", result.exitCode);
    return result;
}

Result RunHere(const std::string& commandText) {
    return RunHere([&] { theApp.RunCommand(commandText.c_str()); });
}

Result RunHere(const std::function<void()>& action) {
    Result result;
    SWAP(Sleep, [&](DWORD ms) { result.sleptMs += ms; });
    SWAP(OutputDebugStringA, [&](const char* text) { result.debuggerTexts.emplace_back(text); });
    SWAP(PulseEvent, [&](HANDLE) {
        result.signals.push_back(kSuccessPulse.front());
        return TRUE;
    });
    SWAP(MessageBoxA, [&](HWND, const char* text, const char* caption, UINT) {
        result.windows.push_back(win::Format("[%s] %s | OK", caption, text));
        return IDOK;
    });

    TakeJournal();
    action();
    result.calls = TakeJournal();
    return result;
}

void PumpMessages() {
    MSG message{};
    for (int i = 0; i < 100 && PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); ++i)
        theApp.PumpMessage();
}

bool Eventually(const std::function<bool()>& condition) {
    for (const DWORD start = GetTickCount(); !condition(); Sleep(10)) {
        if (GetTickCount() - start > kPatienceMs)
            return false;
        PumpMessages();
    }
    return true;
}

Lines Only(const Lines& lines, const std::string& text) {
    Lines chosen = lines;
    std::erase_if(chosen, [&](const std::string& line) { return line.find(text) == std::string::npos; });
    return chosen;
}

Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Missing::Missing(std::string path) : m_path(std::move(path)) {
    REQUIRE(MoveFileExA(m_path.c_str(), (m_path + ".away").c_str(), MOVEFILE_REPLACE_EXISTING));
}

Missing::~Missing() {
    MoveFileA((m_path + ".away").c_str(), m_path.c_str());
}

doctest::String doctest::StringMaker<Lines>::convert(const Lines& lines) {
    std::string text = "{";
    for (const std::string& line : lines)
        text += "\n      " + line.substr(0, 600);
    return (text + " }").c_str();
}
