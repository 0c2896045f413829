#pragma once

#include "controls/skin.h"
#include "framework/window.h"

// A push button made of three pieces of the skin. Every paint gives it the height of the middle piece,
// and widens it when its caption does not fit. Without those images it is a plain push button of the
// size that its template gave it.
class CCustomButton : public CButton {
public:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

    // 1 and 2 choose those sets of the skin; every other value, set 0.
    void SetImageSet(int set);
    int GetImageSet() const { return m_nImageSet; }

    // Keeps the control from being made owner-drawn. Has no effect once it is attached.
    void SetKeepStyle(bool keep) { m_bKeepStyle = keep; }

    // Sends WM_USER + 1 to the button's own window, if it has one.
    void SendUserMessage(WPARAM value) const;

    // Makes `rect` a line of that width at y, from `left` or up to `right` as the anchor says. Any other
    // anchor leaves it untouched.
    void PlaceByAnchor(int width, int left, int y, int right, RECT& rect) const;

protected:
    static constexpr int kAnchorRight = 0;
    static constexpr int kAnchorLeft = 1;

    const MessageMap& GetMessageMap() const override;
    void PreSubclassWindow() override;

    bool m_bFitToCaption = false;  // also when the caption fits
    bool m_bWideMargin = false;
    int m_nAnchor = kAnchorLeft;  // the edge that stays in place

private:
    using Pieces = CImage[CSkinResources::kPieces];

    const Pieces& PiecesOf(CSkinResources::Group group) const;
    CSkinResources::Group GroupFor(UINT itemState) const;
    void DrawPlain(const DRAWITEMSTRUCT& item) const;
    void FitTo(const Pieces& pieces, RECT caption) const;

    void OnLookChanged();
    BOOL OnHelpInfo();
    void OnMouseMove();
    void OnMouseLeave();
    LRESULT OnMouseHover();
    HBRUSH CtlColor(CtlColorRequest request);
    LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
    BOOL OnClicked();

    bool m_bHover = false;
    bool m_bKeepStyle = false;
    CBrush m_brush{CreateSolidBrush(CSkinResources::GetInstance()->m_crBrush)};
    int m_nImageSet = 0;
    COLORREF m_crCaption = CSkinResources::GetInstance()->m_crText;
};
