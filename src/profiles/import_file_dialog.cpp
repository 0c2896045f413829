#include "profiles/import_file_dialog.h"

#include <dlgs.h>

#include "host/language.h"

constinit CBrush CZunirFileDlg::s_brWhite;
WNDPROC CZunirFileDlg::s_pfnOldParentProc = nullptr;

CZunirFileDlg::CZunirFileDlg(bool open, const char* defaultExtension, const char* fileName, DWORD flags,
                             const char* filter, CWnd* parent)
    : CFileDialog(open, defaultExtension, fileName, flags, filter, parent) {
    GetOFN().Flags ^= OFN_ENABLESIZING;
    s_brWhite.Reset(CreateSolidBrush(RGB(255, 255, 255)));
}

BOOL CZunirFileDlg::OnInitDialog() {
    if (HWND frame = GetParent(Handle())) {
        RedrawIfRtlLanguage(frame);

        const auto relabel = [frame](int id, const CString& caption) {
            if (!caption.empty())
                SetDlgItemTextA(frame, id, caption.c_str());
        };
        relabel(IDOK, m_strOkCaption);
        relabel(IDCANCEL, m_strCancelCaption);
        relabel(stc3, m_strFileNameCaption);
        relabel(stc2, m_strFileTypeCaption);
        relabel(stc4, m_strLookInCaption);

        s_pfnOldParentProc = ExchangeWindowProc(frame, ParentWndProc);
    }
    return CFileDialog::OnInitDialog();
}

LRESULT CALLBACK CZunirFileDlg::ParentWndProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORLISTBOX:
            return reinterpret_cast<LRESULT>(s_brWhite.Get());
        case WM_DESTROY:
            s_brWhite.Reset();
            break;
    }
    return CallWindowProcA(s_pfnOldParentProc, frame, message, wParam, lParam);
}
