/*
 * Paints a button in code: an outline, a gradient of bands, a coloured frame and a label. DrawItem
 * saves the item state in m_nItemState, where its helpers read it together with m_bHover and
 * m_bFlash. The mouse handlers and the flash worker only change those flags and invalidate the
 * window. The worker is a second thread that shares m_flash and the flags with the window's
 * thread, so StopFlash has to end it before m_flash is filled again or the object goes.
 */
#include "controls/xp_button.h"

#include <algorithm>

#include "controls/mem_dc.h"

namespace {

constexpr int kCornerSize = 5;
constexpr int kLastBand = 63;
constexpr int kIconSize = 32;
// Practically no delay: the hover look starts with WM_MOUSEHOVER, not with the first move.
constexpr DWORD kHoverTimeMs = 1;

// One colour part: it starts at `top` and drops by `step` every `bands` bands.
struct Fade {
    int top;
    int bands;
    double step = 1.5;

    // The division drops the remainder, which makes steps instead of a smooth slope: from 255 with
    // 4 bands a step, band 10 has dropped twice and gives 252. New values must keep the result
    // within 0 to 255, as RGB keeps only one byte of each part.
    int At(int band) const {
        const int drops = band / bands;
        return static_cast<int>(top - step * drops);
    }
};

struct Gradient {
    Fade red;
    Fade green;
    Fade blue;
};

// Without the focus, then with it.
constexpr Gradient kHoverFace[] = {{{255, 4}, {255, 4}, {255, 5, 1}}, {{255, 4}, {255, 4}, {255, 3}}};
constexpr Gradient kFlashFace[] = {{{250, 3}, {196, 3}, {88, 5}}, {{250, 3}, {196, 3}, {88, 4}}};
constexpr Gradient kPlainFace[] = {{{255, 3}, {255, 3}, {255, 5}}, {{255, 3}, {255, 3}, {255, 4}}};

void DrawLine(HDC dc, const CPen& pen, POINT from, POINT to) {
    const Selection selected(dc, pen.Get());
    const POINT ends[] = {from, to};
    Polyline(dc, ends, 2);
}

}  // namespace

CXPButton::~CXPButton() {
    // The worker uses this object through a plain pointer, so it must have ended before the
    // members are destroyed.
    StopFlash();
}

CPen CXPButton::MakePen(int width, COLORREF colour) {
    return CPen(CreatePen(PS_INSIDEFRAME, width, colour));
}

// A change of focus needs no handler: the control itself asks to be drawn again.
const MessageMap& CXPButton::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        On<&CXPButton::OnHelpInfo>(WM_HELP),         On<&CXPButton::OnMouseMove>(WM_MOUSEMOVE),
        On<&CXPButton::OnMouseLeave>(WM_MOUSELEAVE), On<&CXPButton::OnMouseHover>(WM_MOUSEHOVER),
        On<&CXPButton::OnSetStyle>(BM_SETSTYLE),
    };
    static const MessageMap map{kEntries, &COddButton::GetMessageMap()};
    return map;
}

// A dialog that is shown again brings a new window, and the last one may have gone under the mouse.
void CXPButton::PreSubclassWindow() {
    ResetState();
    COddButton::PreSubclassWindow();
}

void CXPButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const CDC target(item.hDC);
    // The drawing below goes to this context and reaches the button when it is destroyed. The font
    // selection is declared later and so ends before that.
    const CMemDC dc(&target);
    const Selection font(dc, GetStockObject(DEFAULT_GUI_FONT));
    m_nItemState = item.itemState;

    RECT area = item.rcItem;
    {
        const Selection brush(dc, (m_nItemState & ODS_DISABLED ? m_brushDisabled : m_brushFace).Get());
        const Selection pen(dc, m_penOutline.Get());
        RoundRect(dc, area.left, area.top, area.right, area.bottom, kCornerSize, kCornerSize);
    }
    InflateRect(&area, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));

    // A pressed or disabled button shows just the face brush, the outline and the label.
    if (!(m_nItemState & (ODS_SELECTED | ODS_DISABLED))) {
        const Selection brush(dc, (m_bHover ? m_brushHover : m_brushNormal).Get());
        DrawGradient(dc, area);
        if ((m_nItemState & (ODS_FOCUS | ODS_DEFAULT)) || m_bHover || IsDefault())
            DrawFrame(dc, area);
    }
    DrawLabel(dc, area);
}

// A row's band goes by its coordinate, not by its distance from the area's top, and the bottom row
// is included.
void CXPButton::DrawGradient(const CDC& dc, RECT area) const {
    const auto& faces = m_bHover ? kHoverFace : m_bFlash ? kFlashFace : kPlainFace;
    const Gradient& face = faces[(m_nItemState & ODS_FOCUS) != 0];
    for (int y = area.top; y <= area.bottom; ++y) {
        // With a bottom of 20, row 2 falls in band 63 * 2 / 21 = 6 and row 20 in band 60. Rows at
        // or above 0 take the first band.
        const int band = y > 0 ? kLastBand * y / (area.bottom + 1) : 0;
        const CBrush brush(CreateSolidBrush(RGB(face.red.At(band), face.green.At(band), face.blue.At(band))));
        const RECT row{area.left, y, area.right, y + 1};
        FillRect(dc, &row, brush.Get());
    }
}

void CXPButton::DrawFrame(const CDC& dc, RECT area) const {
    const bool marked = (m_nItemState & ODS_FOCUS) || IsDefault();
    // Hover wins over focus and default. The light pens are left for the case where only
    // ODS_DEFAULT brought DrawItem here.
    const FramePens& pens = m_bHover ? m_penHover : marked ? m_penFocus : m_penLight;
    const int shift = GetLayout(dc) == LAYOUT_RTL ? 1 : 0;

    DrawLine(dc, pens.left, {area.left - shift, area.bottom - 2}, {area.left - shift, area.top + 1});
    DrawLine(dc, pens.right, {area.right - shift, area.bottom - 2}, {area.right - shift, area.top + 1});
    DrawLine(dc, pens.top, {area.left + 1, area.top}, {area.right - 2, area.top});
    DrawLine(dc, pens.bottom, {area.left + 1, area.bottom}, {area.right - 2, area.bottom});
}

void CXPButton::DrawLabel(const CDC& dc, RECT area) const {
    const POINT centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    const UINT state = m_nItemState & ODS_DISABLED ? DSS_DISABLED : DSS_NORMAL;

    if (const CString caption = GetText(); !caption.empty()) {
        SIZE size{};
        GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        const int mode = SetBkMode(dc, TRANSPARENT);
        DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(caption.c_str()), 0, centre.x - size.cx / 2,
                   centre.y - size.cy / 2, size.cx, size.cy, DST_PREFIXTEXT | state);
        SetBkMode(dc, mode);
    } else if (const LRESULT icon = Send(BM_GETIMAGE, IMAGE_ICON)) {
        DrawStateA(dc, nullptr, nullptr, icon, 0, centre.x - kIconSize / 2, centre.y - kIconSize / 2,
                   kIconSize, 0, DST_ICON | state);
    }
}

void CXPButton::OnMouseMove() {
    // Holds whether the request succeeded, so a failed one is repeated at the next move. Once it
    // is set, further moves do not restart the hover timer; OnMouseLeave clears it for the next
    // visit.
    if (!m_bTracking)
        m_bTracking = TrackMouse(TME_HOVER | TME_LEAVE, kHoverTimeMs);
    Default();
}

LRESULT CXPButton::OnMouseHover() {
    m_bHover = true;
    Invalidate();
    return 1;
}

void CXPButton::OnMouseLeave() {
    m_bTracking = false;
    m_bHover = false;
    Invalidate(false);
}

// F1 on the button does not reach the dialog.
BOOL CXPButton::OnHelpInfo() {
    return TRUE;
}

void CXPButton::OnSetStyle(WPARAM style, LPARAM redraw) {
    COddButton::OnSetStyle(style, redraw);
}

void CXPButton::ResetState() {
    m_nItemState = 0;
    m_bFlash = false;
    m_bTracking = false;
    m_bHover = false;
}

void CXPButton::StartFlash(UINT delayMs, UINT count) {
    // An earlier worker may still be reading m_flash, so it has to end before the fields change.
    // They are all filled before CreateThread, as the new worker reads them at once.
    StopFlash();
    m_flash.window = Handle();
    m_flash.delayMs = delayMs;
    m_flash.count = count;
    // A manual-reset event stays set, so the stop is seen by whichever wait comes next, even when
    // the wait before it has already noticed it.
    m_flash.stop.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (m_flash.window && m_flash.stop)
        m_flash.thread.Reset(CreateThread(nullptr, 0, FlashWorker, this, 0, nullptr));
}

void CXPButton::StopFlash() {
    if (!m_flash.thread)
        return;
    SetEvent(m_flash.stop.Get());
    // Returns at once if the worker has already finished its count; otherwise the event cuts its
    // current delay short.
    WaitForSingleObject(m_flash.thread.Get(), INFINITE);
    m_flash.thread.Reset();
}

// Only invalidates, and leaves the painting to the window's own thread, which may be waiting in
// StopFlash for this one.
DWORD WINAPI CXPButton::FlashWorker(void* button) {
    auto& self = *static_cast<CXPButton*>(button);
    const auto showAndWait = [&](bool lit) {
        self.m_bFlash = lit;
        InvalidateRect(self.m_flash.window, nullptr, TRUE);
        return WaitForSingleObject(self.m_flash.stop.Get(), self.m_flash.delayMs) == WAIT_TIMEOUT;
    };

    // A count of 3 and a delay of 200 ms take about 3 * 2 * 200 = 1200 ms. Hovering ends the
    // flashing at the start of the next round.
    for (UINT i = 0; i < self.m_flash.count && !self.m_bHover; ++i) {
        // The result is ignored on purpose of the order: after a stop the unlit step still runs,
        // finds the event set and leaves the loop with m_bFlash false.
        showAndWait(true);
        if (!showAndWait(false))
            break;
    }
    return 0;
}
