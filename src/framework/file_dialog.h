#pragma once

#include <windows.h>

#include <commdlg.h>

#include "framework/dialog.h"

// The system's Explorer-style file dialog. This object's window is a child of the frame that holds
// the standard controls.
class CFileDialog : public CDialog {
public:
    // Where the walk through the chosen files stands; null after the last.
    using Position = const char*;

    // The filter's parts are separated by bars: "Texts|*.txt||". Every text may be null.
    CFileDialog(bool open, const char* defaultExtension, const char* fileName, DWORD flags,
                const char* filter, CWnd* parent);

    // May be changed before DoModal. Texts that are put in must outlive the dialog.
    OPENFILENAMEA& GetOFN() { return m_ofn; }

    // IDOK, or IDCANCEL for every other end.
    INT_PTR DoModal() override;

    Position GetStartPosition() const;
    CString GetNextPathName(Position& position) const;

private:
    static UINT_PTR CALLBACK Hook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool HasSeveralFiles() const;

    bool m_open;
    CString m_filter;
    char m_fileName[MAX_PATH] = {};
    OPENFILENAMEA m_ofn{};
};
