#include "framework/application.h"

#include "framework/window.h"
#include "win/path.h"
#include "win/text.h"

namespace {

CWinApp* instance = nullptr;

// The window that the message is for gets the first look at it, then each window round that one.
bool PreTranslate(MSG& message) {
    for (HWND window = message.hwnd; window; window = GetParent(window)) {
        CWnd* object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message))
            return true;
    }
    return false;
}

}  // namespace

CWinApp::CWinApp() {
    instance = this;
}

CWinApp& CWinApp::Instance() {
    return *instance;
}

int CWinApp::Run() {
    // A missing or damaged library is a failed call, not a system box that nobody is there to close.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    InitInstance();
    return ExitInstance();
}

int CWinApp::ExitInstance() const {
    return static_cast<int>(m_lastMessage.wParam);
}

bool CWinApp::PumpMessage() {
    MSG message{};
    const bool received = GetMessageA(&message, nullptr, 0, 0) > 0;
    m_lastMessage = message;
    if (received && !PreTranslate(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return received;
}

void CWinApp::BeginWaitCursor() {
    m_cursorBeforeWait = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void CWinApp::EndWaitCursor() {
    SetCursor(m_cursorBeforeWait);
}

// Opens the help file that is named after the program. Without one there is nothing to complain of:
// the dialogs that have help open their own topics.
void CWinApp::OnHelp() {
    const CString program = win::ModulePath();
    const CString helpFile = program.substr(0, win::FindLast(program, '.')) + ".hlp";
    if (GetFileAttributesA(helpFile.c_str()) != INVALID_FILE_ATTRIBUTES)
        WinHelpA(GetActiveWindow(), helpFile.c_str(), HELP_FINDER, 0);
}
