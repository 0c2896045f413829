#include "machine/program_run.h"

#include <functional>
#include <stdexcept>

#include "machine/sample_machine.h"
#include "win/text.h"

namespace sandbox {
namespace {

constexpr UINT kAnswerTimeMs = 20000;
constexpr char kSuccessEvent[] = "Global\\ZUNIR_QRT_REPAIR_SUCCESS";
constexpr const char* kAnswerEvents[] = {"Global\\QL9_DLG_ACCEPT_ALL", "Global\\QL9_DLG_REJECT_ALL",
                                         "Global\\QL9_DLG_ACCEPT_THIS_ONE",
                                         "Global\\QL9_DLG_REJECT_THIS_ONE"};
constexpr const char* kBroadcasts[] = {"Dot1X_Message", "VORDA_MARLOX_APP_SETTINGS_CHANGE_MSG"};

win::Handle NamedEvent(const char* name, bool manualReset) {
    return win::Handle(CreateEventA(nullptr, manualReset, FALSE, name));
}

// Calls back from a thread of its own whenever the event fires.
class Watcher {
public:
    Watcher(win::Handle event, std::function<void()> onEvent)
        : m_event(std::move(event)), m_onEvent(std::move(onEvent)) {
        m_thread.Reset(CreateThread(nullptr, 0, Watch, this, 0, nullptr));
        WaitForSingleObject(m_started.Get(), INFINITE);
    }
    ~Watcher() { Stop(); }

    void Stop() {
        SetEvent(m_stop.Get());
        WaitForSingleObject(m_thread.Get(), INFINITE);
    }

private:
    static DWORD WINAPI Watch(void* watcher) {
        const auto& self = *static_cast<Watcher*>(watcher);
        const HANDLE events[] = {self.m_event.Get(), self.m_stop.Get()};
        SetEvent(self.m_started.Get());
        while (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0)
            self.m_onEvent();
        return 0;
    }

    win::Handle m_event;
    std::function<void()> m_onEvent;
    win::Handle m_started = NamedEvent(nullptr, true);
    win::Handle m_stop = NamedEvent(nullptr, true);
    win::Handle m_thread;
};

}  // namespace

// Plays the suite's listeners, and a viewer of debugger texts.
class Listeners {
public:
    Listeners() {
        for (const char* name : kAnswerEvents)
            m_answers.push_back(NamedEvent(name, true));
        SetEvent(m_bufferReady.Get());
    }

    void AddTo(Observations& seen) {
        m_textWatcher.Stop();
        m_pulseWatcher.Stop();
        seen.debuggerTexts = m_texts;
        seen.signals.assign(m_pulses, kSuccessEvent);
        for (size_t i = 0; i < m_answers.size(); ++i) {
            if (WaitForSingleObject(m_answers[i].Get(), 0) == WAIT_OBJECT_0)
                seen.signals.emplace_back(kAnswerEvents[i]);
        }
        for (const char* name : kBroadcasts) {
            const UINT id = RegisterWindowMessageA(name);
            for (MSG message{}; PeekMessageA(&message, m_window.Get(), id, id, PM_REMOVE);)
                seen.signals.push_back(win::Format("%s(0x%X, 0x%lX)", name, message.wParam, message.lParam));
        }
    }

private:
    // Where OutputDebugString puts its text when no debugger is attached.
    struct DebugBuffer {
        DWORD processId;
        char text[4092];
    };

    void TakeText() {
        m_texts.push_back(win::FieldText(static_cast<DebugBuffer*>(m_buffer.Get())->text));
        SetEvent(m_bufferReady.Get());
    }

    Lines m_texts;
    size_t m_pulses = 0;
    std::vector<win::Handle> m_answers;
    win::Unique<HWND, DestroyWindow> m_window{
        CreateWindowA("Static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
    win::Handle m_mapping{CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             sizeof(DebugBuffer), "DBWIN_BUFFER")};
    win::Unique<void*, UnmapViewOfFile> m_buffer{MapViewOfFile(m_mapping.Get(), FILE_MAP_READ, 0, 0, 0)};
    win::Handle m_bufferReady = NamedEvent("DBWIN_BUFFER_READY", false);
    Watcher m_textWatcher{NamedEvent("DBWIN_DATA_READY", false), [this] { TakeText(); }};
    Watcher m_pulseWatcher{NamedEvent(kSuccessEvent, true), [this] { ++m_pulses; }};
};

ProgramRun::ProgramRun(const std::string& arguments, const std::string& currentFolder,
                       const std::string& program)
    : m_listeners(std::make_unique<Listeners>()), m_job(CreateJobObjectA(nullptr, nullptr)) {
    TakeJournal();

    const std::string path = program.empty() ? kBinFolder + "Sorvance.exe" : program;
    std::wstring commandLine =
        Wide((path.find(' ') == std::string::npos ? path : '"' + path + '"') + " " + arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        Wide(currentFolder).c_str(), &startup, &started))
        throw std::runtime_error(win::Format("cannot start %s: error %lu", path.c_str(), GetLastError()));

    const win::Handle thread(started.hThread);
    m_process.Reset(started.hProcess);
    m_processId = started.dwProcessId;
    AssignProcessToJobObject(m_job.Get(), m_process.Get());
    ResumeThread(thread.Get());
}

ProgramRun::~ProgramRun() {
    TerminateJobObject(m_job.Get(), ERROR_TIMEOUT);
    WaitForSingleObject(m_process.Get(), kAnswerTimeMs);
}

bool ProgramRun::HasEnded() const {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION job{};
    QueryInformationJobObject(m_job.Get(), JobObjectBasicAccountingInformation, &job, sizeof job, nullptr);
    return WaitForSingleObject(m_process.Get(), 0) == WAIT_OBJECT_0 && job.ActiveProcesses == 0;
}

std::vector<HWND> ProgramRun::Windows() const {
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, WC_DIALOG, nullptr));) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == m_processId && IsWindowVisible(window))
            windows.push_back(window);
    }
    return windows;
}

Observations ProgramRun::Collect() {
    Observations seen;
    seen.calls = TakeJournal();
    m_listeners->AddTo(seen);
    GetExitCodeProcess(m_process.Get(), &seen.exitCode);
    return seen;
}

std::string TextOfWindow(HWND window) {
    wchar_t text[2048] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                        kAnswerTimeMs, nullptr);
    return Utf8(text);
}

std::string DescribeWindow(HWND window) {
    std::string texts;
    std::string buttons;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(child, name, sizeof name);
        const std::string_view windowClass = name;
        const bool isIcon =
            windowClass == "Static" && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (const std::string text = TextOfWindow(child); IsWindowVisible(child) && !isIcon && !text.empty())
            (windowClass == "Button" ? buttons : texts) += " | " + text;
    }
    return "[" + TextOfWindow(window) + "]" + (texts + buttons).erase(0, 2);
}

}  // namespace sandbox
