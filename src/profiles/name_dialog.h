#pragma once

#include "host/resource_ids.h"
#include "profiles/white_dialog.h"

// Asks for another name for a profile whose own is taken.
class CProfileNameDlg : public CWhiteDlg {
public:
    explicit CProfileNameDlg(CWnd* parent = nullptr) : CWhiteDlg(IDD_PROFILE_NAME, parent) {}

    // The name that the field opens with, and after IDOK the one that was entered.
    CString m_strNewName;

protected:
    void DoDataExchange(CDataExchange& exchange) override {
        CWhiteDlg::DoDataExchange(exchange);
        exchange.Text(IDC_NEW_NAME, m_strNewName, kMaxNameLength);
    }

private:
    static constexpr size_t kMaxNameLength = 32;
};
