#pragma once

#include <windows.h>

#include "framework/message_map.h"

// The command that a top-level window gives the application when F1 reaches it.
inline constexpr UINT ID_HELP = 0xE146;

// The one application object. It has no main window: only modal dialogs pump messages.
class CWinApp : public CCmdTarget {
public:
    CWinApp();

    static CWinApp& Instance();

    // The whole life of the process; the result is its exit code.
    int Run();

    // Waits for one message and delivers it; false for WM_QUIT.
    bool PumpMessage();

    void BeginWaitCursor();
    void EndWaitCursor();

    void OnHelp();

protected:
    // Does the program's work. With no main window there is nothing to go on with, so the result is
    // always FALSE.
    virtual BOOL InitInstance() = 0;

    // The wParam of the last message that was pumped; 0 when no dialog ran.
    int ExitInstance() const;

private:
    MSG m_lastMessage{};
    HCURSOR m_cursorBeforeWait = nullptr;
};

class CWaitCursor {
public:
    CWaitCursor() { CWinApp::Instance().BeginWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { CWinApp::Instance().EndWaitCursor(); }
};
