// Objects that stand for windows, and get their messages by subclassing them.
#pragma once

#include <windows.h>

#include "framework/message_map.h"
#include "framework/string.h"

class CWnd : public CCmdTarget {
public:
    // Destroys the window if it still exists.
    ~CWnd() override;

    // The object that is attached to the window, if any.
    static CWnd* FromHandle(HWND window);

    // Attaches this object until the window is destroyed; it can then be attached to another.
    void SubclassWindow(HWND window);

    // Sees queued messages for this window and its children first; true consumes the message.
    virtual bool PreTranslateMessage(MSG& message);

    HWND Handle() const { return m_hWnd; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CString GetText() const;
    void SetText(const CString& text) const;
    HFONT GetFont() const;
    DWORD GetStyle() const;
    void SetStyle(DWORD style) const;
    RECT GetClientArea() const;
    void Invalidate(bool erase = true) const;

    // For a control that paints no background of its own. Does nothing without a parent.
    void InvalidateParentArea() const;

protected:
    const MessageMap& GetMessageMap() const override;

    // Runs once the window is known and before the first message arrives.
    virtual void PreSubclassWindow() {}

    // Hands the message that is being handled to the window's own procedure.
    LRESULT Default();
    LRESULT DefaultWith(WPARAM wParam, LPARAM lParam);

    // Asks for the WM_MOUSELEAVE or WM_MOUSEHOVER that the TME_ flags name.
    bool TrackMouse(DWORD flags, DWORD hoverTime = 0) const;

    HBRUSH OnCtlColor(CtlColorRequest request);
    BOOL OnHelpInfo();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> Route(const Message& message);
    LRESULT OnDrawItem(const DRAWITEMSTRUCT& item);
    void Detach();

    HWND m_hWnd = nullptr;
    WNDPROC m_ownProc = nullptr;
    Message m_current{};
};

class CStatic : public CWnd {};

class CButton : public CWnd {
public:
    // Paints a button that has BS_OWNERDRAW.
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
};

// Answers with the procedure that the window had before.
WNDPROC ExchangeWindowProc(HWND window, WNDPROC procedure);

CString WindowText(HWND window);
