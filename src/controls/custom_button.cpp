/*
 * Paints a push button from skin images, then fits its window to the caption. DrawItem asks
 * GroupFor for the look that matches the item state and m_bHover, draws the pieces and the text,
 * and hands the measured caption to FitTo, which may move the window and so bring on another
 * paint. The mouse handlers keep m_bHover up to date. Changes of hover, focus or enabled state
 * also invalidate the parent's area, because the background has to be drawn again under the
 * pieces.
 */
#include "controls/custom_button.h"

namespace {

constexpr int kWideMargin = 24;
constexpr int kCaptionLift = 2;
constexpr int kCaptionOverhang = 3;
constexpr int kFocusInset = 3;
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

using Skin = CSkinResources;

}  // namespace

const MessageMap& CCustomButton::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        On<&CCustomButton::OnLookChanged>(WM_KILLFOCUS),  On<&CCustomButton::OnLookChanged>(WM_SETFOCUS),
        On<&CCustomButton::OnLookChanged>(WM_ENABLE),     On<&CCustomButton::OnHelpInfo>(WM_HELP),
        On<&CCustomButton::OnMouseMove>(WM_MOUSEMOVE),    On<&CCustomButton::OnMouseLeave>(WM_MOUSELEAVE),
        On<&CCustomButton::OnMouseHover>(WM_MOUSEHOVER),  On<&CCustomButton::OnSetStyle>(BM_SETSTYLE),
        On<&CCustomButton::CtlColor>(kReflectedCtlColor), On<&CCustomButton::OnClicked>(kReflectedClick),
    };
    static const MessageMap map{kEntries, &CButton::GetMessageMap()};
    return map;
}

void CCustomButton::PreSubclassWindow() {
    if (!m_bKeepStyle)
        SetStyle(GetStyle() | BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CCustomButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const Pieces& pieces = PiecesOf(GroupFor(item.itemState));
    const auto& [left, middle, right, spare] = pieces;
    if (middle.IsEmpty()) {
        DrawPlain(item);
        return;
    }

    const Skin& skin = *Skin::GetInstance();
    const auto extent = skin.IsMirrored() ? CImage::Extent::WholeRectangle : CImage::Extent::ClipBox;
    const int width = GetClientArea().right;
    RECT centre{left.GetWidth(), 0, width - right.GetWidth(), middle.GetHeight()};
    left.Draw(item.hDC, extent, {0, 0, centre.left, left.GetHeight()});
    middle.Draw(item.hDC, extent, centre);
    right.Draw(item.hDC, extent, {centre.right, 0, width, right.GetHeight()});

    const CString caption = GetText();
    RECT measured{};
    {
        const Selection font(item.hDC, skin.m_font.Get());
        SetTextColor(item.hDC, m_crCaption);
        // DT_CALCRECT only measures and draws nothing. The skin font must already be selected, or
        // FitTo would get a width that belongs to another font.
        DrawTextA(item.hDC, caption.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        // The middle image is drawn by now, so its rectangle can be reused for the text. A centre
        // of 10 to 88 becomes 7 to 91, which lets the caption run slightly over the end pieces.
        OffsetRect(&centre, 0, -kCaptionLift);
        InflateRect(&centre, kCaptionOverhang, 0);
        DrawTextA(item.hDC, caption.c_str(), -1, &centre, kCaptionFormat);
    }
    FitTo(pieces, measured);
}

void CCustomButton::DrawPlain(const DRAWITEMSTRUCT& item) const {
    const bool disabled = item.itemState & ODS_DISABLED;
    RECT area = item.rcItem;
    DrawFrameControl(
        item.hDC, &area, DFC_BUTTON,
        DFCS_BUTTONPUSH | (item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
    SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextA(item.hDC, GetText().c_str(), -1, &area, kCaptionFormat);
    if (item.itemState & ODS_FOCUS) {
        InflateRect(&area, -kFocusInset, -kFocusInset);
        DrawFocusRect(item.hDC, &area);
    }
}

// A move that changes nothing causes no paint, so this comes to rest.
void CCustomButton::FitTo(const Pieces& pieces, RECT caption) const {
    const RECT client = GetClientArea();
    const int room = client.right - PiecesOf(Skin::kNormal)[Skin::kRight].GetWidth();
    const bool fits = static_cast<UINT>(room) > static_cast<UINT>(Width(caption));
    // With ends of 10 and 12 and a caption of 80 this gives 102, or 126 with the wide margin. At
    // the next paint the room is 102 - 12 = 90, more than 80, so the width stays at 102.
    const int fittedWidth = pieces[Skin::kLeft].GetWidth() + pieces[Skin::kRight].GetWidth() +
                            Width(caption) + (m_bWideMargin ? kWideMargin : 0);

    // PlaceByAnchor leaves this value alone for an anchor it does not know, and the window then
    // takes the caption's own width.
    RECT place = caption;
    PlaceByAnchor(fits && !m_bFitToCaption ? Width(client) : fittedWidth, client.left, client.top,
                  client.right, place);
    place.bottom = pieces[Skin::kMiddle].GetHeight();
    // MoveWindow expects a child's position in the parent's client coordinates. Mapping both
    // corners in one call lets Windows keep left and right in order when one of the windows is
    // mirrored.
    MapWindowPoints(Handle(), GetParent(Handle()), reinterpret_cast<POINT*>(&place), 2);
    MoveWindow(Handle(), place.left, place.top, Width(place), Height(place), TRUE);
}

// With the right anchor, a client from 0 to 90 and a width of 102 give -12 to 90, so the button
// grows to the left.
void CCustomButton::PlaceByAnchor(int width, int left, int y, int right, RECT& rect) const {
    if (m_nAnchor == kAnchorLeft)
        rect = {left, y, left + width, y};
    else if (m_nAnchor == kAnchorRight)
        rect = {right - width, y, right, y};
}

const CCustomButton::Pieces& CCustomButton::PiecesOf(Skin::Group group) const {
    // m_nImageSet keeps the number as it was given, and the range is enforced here, so the index
    // stays inside m_images.
    const int set = m_nImageSet == 1 || m_nImageSet == 2 ? m_nImageSet : 0;
    return Skin::GetInstance()->m_images[set][group];
}

// The order of the tests decides: disabled wins over the rest, and the pressed look needs hover
// and focus together. Holding the space bar while the mouse is elsewhere therefore shows kFocused.
Skin::Group CCustomButton::GroupFor(UINT itemState) const {
    const bool focused = itemState & ODS_FOCUS;
    if (itemState & ODS_DISABLED)
        return Skin::kDisabled;
    if (!m_bHover)
        return focused ? Skin::kFocused : Skin::kNormal;
    if (!focused)
        return Skin::kHovered;
    return itemState & ODS_SELECTED ? Skin::kPressed : Skin::kHoveredFocused;
}

void CCustomButton::SetImageSet(int set) {
    m_nImageSet = set;
    InvalidateParentArea();
}

void CCustomButton::SendUserMessage(WPARAM value) const {
    if (IsWindow(Handle()))
        Send(WM_USER + 1, value);
}

// The pieces are partly transparent, so each new look needs a fresh background.
void CCustomButton::OnLookChanged() {
    InvalidateParentArea();
    Default();
}

BOOL CCustomButton::OnClicked() {
    InvalidateParentArea();
    return FALSE;
}

// F1 on the button does not reach the dialog.
BOOL CCustomButton::OnHelpInfo() {
    return TRUE;
}

void CCustomButton::OnMouseMove() {
    // WM_MOUSELEAVE, which clears m_bHover, comes only when asked for. The flag is therefore set
    // only if the request succeeds; otherwise the next move tries again.
    if (!m_bHover && TrackMouse(TME_LEAVE)) {
        m_bHover = true;
        Invalidate();
        InvalidateParentArea();
    }
    Default();
}

void CCustomButton::OnMouseLeave() {
    if (!m_bHover)
        return;
    TrackMouse(TME_CANCEL | TME_LEAVE);
    m_bHover = false;
    Invalidate();
    InvalidateParentArea();
}

LRESULT CCustomButton::OnMouseHover() {
    return 1;
}

HBRUSH CCustomButton::CtlColor(CtlColorRequest request) {
    SetBkMode(request.dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

LRESULT CCustomButton::OnSetStyle(WPARAM style, LPARAM redraw) {
    // Dialogs send this message with BS_PUSHBUTTON (0) or BS_DEFPUSHBUTTON (1) as the default
    // moves. Combined with BS_OWNERDRAW (11) both give 11, so the button stays owner-drawn.
    return DefaultWith(style | BS_OWNERDRAW, redraw);
}
