#pragma once

#include "framework/file_dialog.h"
#include "framework/gdi.h"

// The file dialog of the import: white, with captions of the caller's choice. One at a time.
class CZunirFileDlg : public CFileDialog {
public:
    // OFN_ENABLESIZING works the other way round: the dialog can be resized unless the flags have it.
    CZunirFileDlg(bool open, const char* defaultExtension, const char* fileName, DWORD flags,
                  const char* filter, CWnd* parent);

    // To be set before DoModal. An empty caption leaves the system's text.
    void SetOkCaption(const CString& caption) { m_strOkCaption = caption; }
    void SetCancelCaption(const CString& caption) { m_strCancelCaption = caption; }
    void SetFileNameCaption(const CString& caption) { m_strFileNameCaption = caption; }
    void SetFileTypeCaption(const CString& caption) { m_strFileTypeCaption = caption; }
    void SetLookInCaption(const CString& caption) { m_strLookInCaption = caption; }

protected:
    BOOL OnInitDialog() override;

private:
    static LRESULT CALLBACK ParentWndProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

    static CBrush s_brWhite;
    static WNDPROC s_pfnOldParentProc;

    CString m_strOkCaption;
    CString m_strCancelCaption;
    CString m_strFileNameCaption;
    CString m_strFileTypeCaption;
    CString m_strLookInCaption;
};
