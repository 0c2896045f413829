#include "profiles/white_dialog.h"

const MessageMap& CWhiteDlg::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {On<&CWhiteDlg::OnCtlColor>(kCtlColor)};
    static const MessageMap map{kEntries, &CDialog::GetMessageMap()};
    return map;
}

void CWhiteDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Control(IDOK, m_btnOK);
    exchange.Control(IDCANCEL, m_btnCancel);
}

BOOL CWhiteDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    COddButton::SetDefaultButton(this, IDOK);
    return TRUE;
}

HBRUSH CWhiteDlg::OnCtlColor(CtlColorRequest request) {
    CDialog::OnCtlColor(request);
    if (request.dc && request.kind != WM_CTLCOLORDLG && request.kind != WM_CTLCOLORMSGBOX) {
        SetTextColor(request.dc, RGB(0, 0, 0));
        SetBkColor(request.dc, kWhite);
    }
    return m_brWhite.Get();
}
