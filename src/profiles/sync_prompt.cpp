#include "profiles/sync_prompt.h"

#include "host/app.h"
#include "host/arguments.h"
#include "host/language.h"
#include "host/resource_ids.h"
#include "win/text.h"

namespace {

constexpr UINT_PTR kTimeOutTimer = 1;
constexpr UINT kTimeOutMs = 30000;

// In the order of QL9_RESULT.
constexpr const char* kAnswerEvents[] = {
    "Global\\QL9_DLG_ACCEPT_ALL",
    "Global\\QL9_DLG_REJECT_ALL",
    "Global\\QL9_DLG_ACCEPT_THIS_ONE",
    "Global\\QL9_DLG_REJECT_THIS_ONE",
};

}  // namespace

void CSorvanceApp::ShowQL9Prompt(const char* lpszCmdText) {
    CLoadResourceDLL().Load("V8021", false);  // stays until the process ends

    QL9_Dlg dialog;
    win::CopyTruncated(dialog.m_szText, TextAfterNumber(lpszCmdText, 2));
    dialog.DoModal();
    dialog.SignalAnswer();
}

QL9_Dlg::QL9_Dlg(CWnd* parent) : CDialog(IDD_QL9_PROMPT, parent) {}

const MessageMap& QL9_Dlg::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        OnCommand<&QL9_Dlg::OnYes>(IDOK),
        OnCommand<&QL9_Dlg::OnNo>(IDNO),
        OnCommand<&QL9_Dlg::OnDontAskClicked>(IDC_DONT_ASK),
        On<&QL9_Dlg::OnTimer>(WM_TIMER),
    };
    static const MessageMap map{kEntries, &CDialog::GetMessageMap()};
    return map;
}

void QL9_Dlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Control(IDC_QL9_TEXT, m_stcText);
    exchange.Control(IDC_DONT_ASK, m_chkDontAsk);
    exchange.Control(IDOK, m_btnYes);
    exchange.Control(IDNO, m_btnNo);
}

BOOL QL9_Dlg::OnInitDialog() {
    CDialog::OnInitDialog();

    m_boldFont = CreateBoldFont(m_stcText.GetFont());
    m_stcText.Send(WM_SETFONT, reinterpret_cast<WPARAM>(m_boldFont.Get()), FALSE);
    // An "&" in the name marks no shortcut key. Set here, since the template may be a language library's.
    m_stcText.SetStyle(m_stcText.GetStyle() | SS_NOPREFIX);
    m_stcText.SetText(m_szText);

    m_nAnswer = QL9_RESULT::RejectThisOne;
    m_chkDontAsk.Send(BM_SETCHECK, BST_UNCHECKED);
    StartTimeOut();
    return TRUE;
}

// To the dialog manager a skinned button is no push button, so Enter on No would answer Yes.
bool QL9_Dlg::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && message.hwnd == m_btnNo.Handle()) {
        OnNo();
        return true;
    }
    return CDialog::PreTranslateMessage(message);
}

bool QL9_Dlg::AppliesToAll() const {
    return m_chkDontAsk.Send(BM_GETCHECK) != BST_UNCHECKED;
}

void QL9_Dlg::StartTimeOut() const {
    SetTimer(Handle(), kTimeOutTimer, kTimeOutMs, nullptr);
}

void QL9_Dlg::OnYes() {
    m_nAnswer = AppliesToAll() ? QL9_RESULT::AcceptAll : QL9_RESULT::AcceptThisOne;
    OnOK();
}

void QL9_Dlg::OnNo() {
    m_nAnswer = AppliesToAll() ? QL9_RESULT::RejectAll : QL9_RESULT::RejectThisOne;
    OnOK();
}

void QL9_Dlg::OnDontAskClicked() {
    StartTimeOut();
}

void QL9_Dlg::OnTimer() {
    KillTimer(Handle(), kTimeOutTimer);
    OnOK();
}

// The handle stays open, so that the event lasts as long as this process even with no listener yet.
void QL9_Dlg::SignalAnswer() const {
    if (HANDLE event = CreateEventA(nullptr, TRUE, FALSE, kAnswerEvents[static_cast<int>(m_nAnswer) - 1]))
        SetEvent(event);
}
