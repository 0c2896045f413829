// Modal dialogs, and the exchange of data between their members and their controls.
#pragma once

#include <windows.h>

#include "framework/window.h"

// One pass over a dialog's controls: filling them, or reading and checking them.
class CDataExchange {
public:
    enum class Direction { ToControls, FromControls };

    CDataExchange(HWND dialog, Direction direction) : m_dialog(dialog), m_direction(direction) {}

    // Attaches the object to the control unless it is attached already.
    void Control(int id, CWnd& object) const;

    // The text of an edit field, which is limited to maxLength. A longer text is refused with a message.
    void Text(int id, CString& text, size_t maxLength);

    bool Succeeded() const { return m_succeeded; }

private:
    HWND m_dialog;
    Direction m_direction;
    bool m_succeeded = true;
};

class CDialog : public CWnd {
public:
    // The template comes from the module that is the source of resources when the dialog is shown.
    CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

    // The id that ended the dialog; -1 when it could not be created. May be called again.
    virtual INT_PTR DoModal();

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

    virtual void DoDataExchange(CDataExchange& /*exchange*/) {}

    // TRUE lets the system put the focus on the first control.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    void OnCancel();

    bool UpdateData(CDataExchange::Direction direction);
    void EndDialog(INT_PTR result);

    HWND Owner() const { return m_parent ? m_parent->Handle() : nullptr; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    CWnd* m_parent;
    std::optional<INT_PTR> m_result;
};
