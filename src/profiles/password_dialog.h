#pragma once

#include "controls/hyperlink.h"
#include "profiles/white_dialog.h"

// Asks for the password of a protected profile.
class CPasswordDlg : public CWhiteDlg {
public:
    enum class Mode { Import = 0, Delete = 1 };

    // The file's name, if any, is added to the caption.
    CPasswordDlg(Mode mode, CString fileName, CWnd* parent = nullptr);

    // What the field held when DoModal ended with IDOK.
    CString GetPassword() const { return m_strPassword; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    BOOL OnHelpInfo();
    HBRUSH OnCtlColor(CtlColorRequest request);

    Mode m_nMode;
    CString m_strFileName;
    CStatic m_stcPrompt;
    CHyperlink m_lnkHelp{LINK_HTMLHELP};
    CString m_strPassword;
};
