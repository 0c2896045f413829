#pragma once

#include <windows.h>

#include "framework/window.h"

// The tool tip of one window, shown anywhere over it.
class CToolTipCtrl : public CWnd {
public:
    // Leaves the object without a window when the common controls cannot be had.
    void Create(HWND tool, const CString& text);

    void UpdateTipText(const CString& text);
    void RelayEvent(MSG& message) const;

private:
    void SendToolInfo(UINT message);

    HWND m_tool = nullptr;
    CString m_text;
};
