// Playing the user of the real executable's dialogs, with real key presses and mouse moves.
#pragma once

#include <set>

#include "support/harness.h"

class Dialog {
public:
    explicit Dialog(HWND window) : m_window(window) {}

    HWND Handle() const { return m_window; }
    HWND Item(int id) const { return GetDlgItem(m_window, id); }
    std::string Caption() const { return TextOfWindow(m_window); }
    std::string Text(int id) const { return TextOfWindow(Item(id)); }
    std::string Description() const { return DescribeWindow(m_window); }
    GUITHREADINFO InputState() const;

    // The text of a label that draws every "&"; nothing for one that takes it to mark a shortcut key.
    std::optional<std::string> LiteralText(int id) const;

    const Dialog& Type(const std::string& text) const;
    const Dialog& Press(BYTE key) const;
    const Dialog& TabTo(int id) const;
    const Dialog& Click(int id) const;

    // Bypasses the keyboard, and with it a field's length limit.
    const Dialog& SetText(int id, const std::string& text) const;

    // In the file dialog: enters the names, and confirms.
    void Choose(const std::string& names) const;

private:
    HWND Focus() const { return InputState().hwndFocus; }

    HWND m_window;
};

// One run of the program, whose dialogs are taken in turn.
class Conversation {
public:
    explicit Conversation(const std::string& arguments);

    // Waits for a dialog that has not been handed out before.
    Dialog Next();

    Result Finish() { return ::Finish(m_run); }

    // For a dialog that is expected to end the run; gives it the time to close by itself.
    Result FinishAfter(const Dialog& dialog);

private:
    ProgramRun m_run;
    std::set<HWND> m_seen;
};
