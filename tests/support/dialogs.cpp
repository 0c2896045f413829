#include "support/dialogs.h"

#include <dlgs.h>

GUITHREADINFO Dialog::InputState() const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(m_window, nullptr), &thread);
    return thread;
}

std::optional<std::string> Dialog::LiteralText(int id) const {
    return (GetWindowLongA(Item(id), GWL_STYLE) & SS_NOPREFIX) ? std::optional(Text(id)) : std::nullopt;
}

const Dialog& Dialog::Press(BYTE key) const {
    REQUIRE(Eventually([&] { return GetForegroundWindow() == m_window && IsChild(m_window, Focus()); }));
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    return *this;
}

// Lower-case letters and digits, which need no shift key.
const Dialog& Dialog::Type(const std::string& text) const {
    for (const char character : text)
        Press(static_cast<BYTE>(std::toupper(character)));
    return *this;
}

const Dialog& Dialog::TabTo(int id) const {
    for (int i = 0; i < 6 && Focus() != Item(id); ++i) {
        HWND before = Focus();
        Press(VK_TAB);
        REQUIRE(Eventually([&] { return Focus() != before; }));
    }
    REQUIRE(Focus() == Item(id));
    return *this;
}

const Dialog& Dialog::Click(int id) const {
    RECT area{};
    REQUIRE(GetWindowRect(Item(id), &area));
    const int x = MulDiv(area.left + 9, 0x10000, GetSystemMetrics(SM_CXSCREEN));
    const int y = MulDiv((area.top + area.bottom) / 2, 0x10000, GetSystemMetrics(SM_CYSCREEN));

    // Each event names its place, since a late report from the display may put the pointer back.
    for (const DWORD button : {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
        mouse_event(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | button, x, y, 0, 0);
    return *this;
}

const Dialog& Dialog::SetText(int id, const std::string& text) const {
    SendMessageW(Item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    return *this;
}

void Dialog::Choose(const std::string& names) const {
    SetText(cmb13, names);
    PostMessageA(m_window, WM_COMMAND, IDOK, 0);
}

Conversation::Conversation(const std::string& arguments) : m_run(arguments) {
    SetCursorPos(0, 0);
}

Dialog Conversation::Next() {
    HWND found = nullptr;
    Eventually([&] {
        for (HWND window : m_run.Windows())
            found = m_seen.contains(window) ? found : window;
        return found || m_run.HasEnded();
    });
    REQUIRE_MESSAGE(found, "no further dialog appeared");
    m_seen.insert(found);

    // A control is ready for the mouse only once it has been painted.
    RedrawWindow(found, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return Dialog(found);
}

Result Conversation::FinishAfter(const Dialog& dialog) {
    REQUIRE_MESSAGE(Eventually([&] { return !IsWindow(dialog.Handle()); }), "the dialog stayed open");
    return Finish();
}
