#pragma once

#include "controls/xp_button.h"
#include "framework/dialog.h"

inline constexpr COLORREF kWhite = RGB(255, 255, 255);

// What the import's own dialogs share: black on white, with XP-style OK and Cancel buttons.
class CWhiteDlg : public CDialog {
public:
    using CDialog::CDialog;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;

    HBRUSH OnCtlColor(CtlColorRequest request);

private:
    CXPButton m_btnOK;
    CXPButton m_btnCancel;
    CBrush m_brWhite{CreateSolidBrush(kWhite)};
};
