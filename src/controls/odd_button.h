#pragma once

#include "framework/window.h"

// An owner-drawn button that still takes part in its dialog's default-button handling. Windows keeps
// both in the same style bits, so the default state is remembered here instead.
class COddButton : public CButton {
public:
    // The type that the template gave; a default push button counts as a push button.
    UINT GetButtonType() const { return m_nButtonType; }
    bool IsDefault() const { return m_bIsDefault; }

    void AllowDefault(bool allow);

    // Makes that control the dialog's default. A push button that has the focus keeps the default look.
    static void SetDefaultButton(const CWnd* dialog, UINT id);

protected:
    const MessageMap& GetMessageMap() const override;
    void PreSubclassWindow() override;

    UINT OnGetDlgCode();
    LRESULT OnSetStyle(WPARAM style, LPARAM redraw);

private:
    bool m_bDefaultCapable = false;
    bool m_bIsDefault = false;
    UINT m_nButtonType = BS_TYPEMASK;  // none yet
};
