#include "host/wizard_dialogs.h"

#include "framework/gdi.h"
#include "framework/resources.h"
#include "host/resource_ids.h"

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(IDD_ABOUT, parent) {}

CSorvanceDlg::CSorvanceDlg(CWnd* parent)
    : CDialog(IDD_SORVANCE, parent),
      m_hIcon(LoadIconA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME))) {}

const MessageMap& CSorvanceDlg::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        On<&CSorvanceDlg::OnSysCommand>(WM_SYSCOMMAND),
        On<&CSorvanceDlg::OnPaint>(WM_PAINT),
        On<&CSorvanceDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
    };
    static const MessageMap map{kEntries, &CDialog::GetMessageMap()};
    return map;
}

BOOL CSorvanceDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    HMENU systemMenu = GetSystemMenu(Handle(), FALSE);
    const CString about = LoadResourceString(IDS_ABOUT);
    if (systemMenu && !about.empty()) {
        AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(systemMenu, MF_STRING, IDM_ABOUT, about.c_str());
    }

    Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    return TRUE;
}

void CSorvanceDlg::OnSysCommand(UINT id) {
    if ((id & 0xFFF0) == IDM_ABOUT)  // the low four bits are the system's
        CAboutDlg(this).DoModal();
    else
        Default();
}

void CSorvanceDlg::OnPaint() {
    if (!IsIconic(Handle())) {
        Default();
        return;
    }

    const CPaintDC dc(Handle());
    Send(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)));
    const RECT client = GetClientArea();
    DrawIcon(dc, (Width(client) - GetSystemMetrics(SM_CXICON) + 1) / 2,
             (Height(client) - GetSystemMetrics(SM_CYICON) + 1) / 2, m_hIcon);
}

HCURSOR CSorvanceDlg::OnQueryDragIcon() {
    return m_hIcon;
}
