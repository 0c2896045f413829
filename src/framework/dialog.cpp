#include "framework/dialog.h"

#include <cstring>
#include <vector>

#include "framework/application.h"
#include "framework/gdi.h"
#include "framework/resources.h"
#include "win/text.h"

namespace {

// Windows exempts dialogs from the process's default layout, so a right-to-left one goes into the template.
std::vector<DWORD> LoadTemplate(UINT id) {
    const std::span<const BYTE> bytes = ResourceBytes(
        GetResourceHandle(), FindResourceA(GetResourceHandle(), MAKEINTRESOURCEA(id), RT_DIALOG));
    if (bytes.size() < sizeof(DLGTEMPLATE))
        return {};
    std::vector<DWORD> words(bytes.size() / sizeof(DWORD) + 1);
    std::memcpy(words.data(), bytes.data(), bytes.size());

    const bool extendedForm = HIWORD(words[0]) == 0xFFFF;
    DWORD& extendedStyle = words[extendedForm ? 2 : 1];
    if (DWORD layout = 0; GetProcessDefaultLayout(&layout) && (layout & LAYOUT_RTL))
        extendedStyle |= WS_EX_LAYOUTRTL;
    return words;
}

// Not through ShowWindow, whose first call obeys a caller that started this program hidden.
void ShowCentred(HWND dialog, HWND owner) {
    RECT area{};
    if (!GetWindowRect(owner, &area))
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT frame{};
    GetWindowRect(dialog, &frame);
    SetWindowPos(dialog, HWND_TOP, area.left + (Width(area) - Width(frame)) / 2,
                 area.top + (Height(area) - Height(frame)) / 2, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

}  // namespace

void CDataExchange::Control(int id, CWnd& object) const {
    object.SubclassWindow(GetDlgItem(m_dialog, id));
}

void CDataExchange::Text(int id, CString& text, size_t maxLength) {
    HWND field = GetDlgItem(m_dialog, id);
    if (m_direction == Direction::ToControls) {
        SetWindowTextA(field, text.c_str());
        SendMessageA(field, EM_LIMITTEXT, maxLength, 0);
        return;
    }

    text = WindowText(field);
    if (text.size() > maxLength) {
        m_succeeded = false;
        MessageBoxA(m_dialog, win::Format("Enter no more than %zu characters.", maxLength).c_str(),
                    WindowText(m_dialog).c_str(), MB_OK | MB_ICONEXCLAMATION);
        SendMessageA(m_dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
    }
}

// The system's own modal loop would give the controls no look at messages before they are delivered.
INT_PTR CDialog::DoModal() {
    m_result.reset();
    const std::vector<DWORD> dialogTemplate = LoadTemplate(m_templateId);
    if (dialogTemplate.empty())
        return -1;
    HWND window = CreateDialogIndirectParamA(GetResourceHandle(),
                                             reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
                                             Owner(), DialogProc, reinterpret_cast<LPARAM>(this));
    if (!window)
        return -1;

    const bool ownerWasEnabled = Owner() && !EnableWindow(Owner(), FALSE);
    ShowCentred(window, Owner());
    while (!m_result && Handle()) {
        if (!CWinApp::Instance().PumpMessage()) {
            PostQuitMessage(0);  // for the loop outside this one
            break;
        }
    }

    if (ownerWasEnabled)
        EnableWindow(Owner(), TRUE);
    DestroyWindow(Handle());
    return m_result.value_or(IDCANCEL);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    dialog->SubclassWindow(window);
    return dialog->OnInitDialog();
}

const MessageMap& CDialog::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        OnCommand<&CDialog::OnOK>(IDOK),
        OnCommand<&CDialog::OnCancel>(IDCANCEL),
    };
    static const MessageMap map{kEntries, &CWnd::GetMessageMap()};
    return map;
}

bool CDialog::PreTranslateMessage(MSG& message) {
    return IsDialogMessageA(Handle(), &message) != FALSE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(CDataExchange::Direction::ToControls);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(CDataExchange::Direction::FromControls))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::UpdateData(CDataExchange::Direction direction) {
    CDataExchange exchange(Handle(), direction);
    DoDataExchange(exchange);
    return exchange.Succeeded();
}

void CDialog::EndDialog(INT_PTR result) {
    m_result = result;
    // An open menu and a drag run message loops of their own, which DoModal would have to wait for.
    Send(WM_CANCELMODE);
    // Under Wine only a released button ends a drag. The message also wakes GetMessage, which would go on
    // waiting after it has handled one sent by another thread.
    PostMessageA(Handle(), WM_LBUTTONUP, 0, 0);
}
