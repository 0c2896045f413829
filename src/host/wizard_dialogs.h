// The program's main dialog and its About box. No command opens them.
#pragma once

#include "framework/dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* parent = nullptr);
};

class CSorvanceDlg : public CDialog {
public:
    explicit CSorvanceDlg(CWnd* parent = nullptr);

protected:
    const MessageMap& GetMessageMap() const override;
    BOOL OnInitDialog() override;

private:
    void OnSysCommand(UINT id);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    HICON m_hIcon;  // shared: the system keeps it
};
