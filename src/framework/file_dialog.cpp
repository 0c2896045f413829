#include "framework/file_dialog.h"

#include <cstring>

#include "win/binding.h"
#include "win/path.h"
#include "win/text.h"

namespace {

constinit win::LateLibrary commonDialogs("comdlg32.dll");

}  // namespace

CFileDialog::CFileDialog(bool open, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(0, parent), m_open(open) {
    for (const CString& part : win::Split(filter ? filter : "", '|'))
        m_filter += part + '\0';
    win::CopyTruncated(m_fileName, fileName ? fileName : "");

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrFile = m_fileName;
    m_ofn.nMaxFile = sizeof m_fileName;
    m_ofn.lpstrDefExt = defaultExtension;
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLEHOOK;
    if (flags & OFN_ENABLETEMPLATE)
        m_ofn.Flags &= ~OFN_ENABLESIZING;
    m_ofn.lpfnHook = Hook;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = Owner();
    const char* function = m_open ? "GetOpenFileNameA" : "GetSaveFileNameA";
    return commonDialogs.CallOr<decltype(GetOpenFileNameA)>(FALSE, function, &m_ofn) ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::Hook(HWND window, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return 0;
    auto* dialog = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
    dialog->SubclassWindow(window);
    return dialog->OnInitDialog();
}

// One file comes as its path; several come as their folder and their names, each terminated.
bool CFileDialog::HasSeveralFiles() const {
    return (m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_ofn.nFileOffset > std::strlen(m_ofn.lpstrFile);
}

CFileDialog::Position CFileDialog::GetStartPosition() const {
    return m_ofn.lpstrFile + (HasSeveralFiles() ? m_ofn.nFileOffset : 0);
}

CString CFileDialog::GetNextPathName(Position& position) const {
    CString name = position;
    const char* next = position + name.size() + 1;
    position = HasSeveralFiles() && *next ? next : nullptr;

    // The target of a shortcut comes as a full path among the names.
    if (HasSeveralFiles() && !win::IsFullPath(name))
        return win::JoinPath(m_ofn.lpstrFile, name);
    return name;
}
