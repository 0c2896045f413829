#pragma once

#include "framework/tool_tip.h"
#include "framework/window.h"

enum LinkKind : int {
    LINK_SHELLEXECUTE = 0,  // the target is anything that the shell opens
    LINK_HTMLHELP = 1,      // the target is a help file, "::/" and a topic
};

// A static text that opens its target on a click or the space bar.
class CHyperlink : public CStatic {
public:
    // Bits of the underline mode. Hover and focus repaint the link only when the mode is exactly the first.
    static constexpr int kUnderlineOnHover = 1;
    static constexpr int kUnderlineAlways = 2;

    explicit CHyperlink(LinkKind kind);

    // For a link that is not in a dialog's template.
    virtual bool Create(const CString& caption, const CWnd* parent, RECT rect, UINT id);

    void FollowLink();

    bool PreTranslateMessage(MSG& message) override;

    void SetToolTipText(const CString& text) { m_strToolTipText = text; }
    CString GetToolTipText() const { return m_strToolTipText; }
    void SetLinkTarget(const CString& target) { m_strLinkTarget = target; }
    CString GetLinkTarget() const { return m_strLinkTarget; }
    void SetUnderlineMode(int mode) { m_nUnderlineMode = mode; }
    int GetUnderlineMode() const { return m_nUnderlineMode; }
    void SetVisited(bool visited) { m_bVisited = visited; }
    bool IsVisited() const { return m_bVisited; }
    void SetLinkKind(LinkKind kind) { m_nLinkKind = kind; }
    LinkKind GetLinkKind() const { return m_nLinkKind; }

    // 0 is the normal colour, 1 that for hovering, 2 that of a visited link. Any other index does nothing.
    void SetLinkColor(int index, COLORREF colour);
    void GetLinkColor(int index, COLORREF* colour) const;

    int GetDpiX() const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    static constexpr COLORREF kBlue = RGB(0, 0, 255);

    static COLORREF CHyperlink::*ColorAt(int index);

    bool IsRightToLeft() const { return m_nUiCharset != DEFAULT_CHARSET; }
    void SetHoverByFocus(bool hover);
    void Repaint() const;

    void OnPaint();
    void OnMouseMove();
    void OnMouseLeave();
    BOOL OnSetCursor();
    void OnSetFocus();
    void OnKillFocus();
    void OnKeyDown(UINT key);
    void OnLButtonDown();
    void OnDestroy();

    CToolTipCtrl m_toolTip;
    CString m_strToolTipText;
    CString m_strLinkTarget;
    COLORREF m_clrNormal = kBlue;
    COLORREF m_clrHover = kBlue;
    COLORREF m_clrVisited = kBlue;
    LinkKind m_nLinkKind;
    int m_nUnderlineMode = kUnderlineOnHover;
    LOGFONTA m_logFont;
    bool m_bVisited = false;
    bool m_bHover = false;  // the mouse is over the link, or it has the focus
    bool m_bFontInit = false;
    int m_nUiCharset;
};
