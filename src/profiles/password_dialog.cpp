#include "profiles/password_dialog.h"

#include <utility>

#include "framework/resources.h"
#include "host/app.h"
#include "host/resource_ids.h"

namespace {

constexpr size_t kMaxPasswordLength = 10;

CString LoadStringOr(UINT id, const CString& otherwise) {
    const CString text = LoadResourceString(id);
    return text.empty() ? otherwise : text;
}

}  // namespace

CPasswordDlg::CPasswordDlg(Mode mode, CString fileName, CWnd* parent)
    : CWhiteDlg(IDD_PASSWORD, parent), m_nMode(mode), m_strFileName(std::move(fileName)) {}

const MessageMap& CPasswordDlg::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        On<&CPasswordDlg::OnHelpInfo>(WM_HELP),
        On<&CPasswordDlg::OnCtlColor>(kCtlColor),
    };
    static const MessageMap map{kEntries, &CWhiteDlg::GetMessageMap()};
    return map;
}

void CPasswordDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Control(IDC_PROMPT, m_stcPrompt);
    CWhiteDlg::DoDataExchange(exchange);
    exchange.Control(IDC_HELP_LINK, m_lnkHelp);
    exchange.Text(IDC_PASSWORD, m_strPassword, kMaxPasswordLength);
}

BOOL CPasswordDlg::OnInitDialog() {
    CWhiteDlg::OnInitDialog();
    const bool deleting = m_nMode == Mode::Delete;

    theApp.LoadHelpFilePath();
    m_lnkHelp.SetLinkTarget(theApp.GetHelpPath() + (deleting ? "::/main_win.htm" : "::/profbase.htm#export"));
    m_lnkHelp.SetToolTipText(LoadResourceString(IDS_PASSWORD_HELP));

    const CString prompt = LoadStringOr(IDS_PASSWORD_TO_IMPORT, m_lnkHelp.GetToolTipText());
    m_stcPrompt.SetText(deleting ? LoadStringOr(IDS_PASSWORD_TO_DELETE, prompt) : prompt);
    if (!m_strFileName.empty())
        SetText(GetText() + " - " + m_strFileName);
    return TRUE;
}

// Enter on the link becomes a command that nobody handles, so it neither confirms nor opens the help.
void CPasswordDlg::OnOK() {
    HWND focus = GetFocus();
    if (dynamic_cast<CHyperlink*>(FromHandle(focus)))
        PostMessageA(GetParent(focus), WM_COMMAND, GetDlgCtrlID(focus), reinterpret_cast<LPARAM>(focus));
    else
        CWhiteDlg::OnOK();
}

BOOL CPasswordDlg::OnHelpInfo() {
    m_lnkHelp.FollowLink();
    return CWhiteDlg::OnHelpInfo();
}

HBRUSH CPasswordDlg::OnCtlColor(CtlColorRequest request) {
    HBRUSH white = CWhiteDlg::OnCtlColor(request);
    if (request.control == m_lnkHelp.Handle())
        SetTextColor(request.dc, RGB(0, 0, 255));
    return white;
}
