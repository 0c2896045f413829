/*
 * Lets a static control paint its own text as a link and open a target through the shell or HTML
 * Help. The mouse and focus handlers set m_bHover, and FollowLink sets m_bVisited from the
 * outcome; OnPaint turns these flags into a colour and an underline. The font has two sources: a
 * control attached from a dialog gives its own at the first paint, while Create uses the built-in
 * one. m_bFontInit records that this choice has been made for the current window.
 */
#include "controls/hyperlink.h"

#include <htmlhelp.h>
#include <shellapi.h>

#include "framework/gdi.h"
#include "win/binding.h"

namespace {

// ShellExecute reports success with a value above 32, disguised as an instance handle.
constexpr UINT_PTR kShellErrorLimit = 32;

constexpr LOGFONTA kOwnFont{-11,
                            0,
                            0,
                            0,
                            FW_NORMAL,
                            FALSE,
                            FALSE,
                            FALSE,
                            DEFAULT_CHARSET,
                            OUT_STROKE_PRECIS,
                            CLIP_STROKE_PRECIS,
                            DRAFT_QUALITY,
                            VARIABLE_PITCH | FF_SWISS,
                            "Tahoma"};

constinit win::LateLibrary helpControl("hhctrl.ocx");

HWND CallHelp(const char* file, UINT command, DWORD_PTR data) {
    return helpControl.CallOr<decltype(HtmlHelpA)>(HWND{}, "HtmlHelpA", nullptr, file, command, data);
}

// Only a topic that shows at the first attempt counts as shown.
bool ShowTopic(const char* topic) {
    if (CallHelp(topic, HH_DISPLAY_TOPIC, 0))
        return true;

    // HH_INITIALIZE writes a cookie through this pointer and HH_UNINITIALIZE has to get the same
    // value back, so the second attempt sits between the two calls.
    DWORD cookie = 0;
    CallHelp(nullptr, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&cookie));
    CallHelp(topic, HH_DISPLAY_TOPIC, 0);
    CallHelp(nullptr, HH_UNINITIALIZE, cookie);
    return false;
}

// The result also decides the reading direction: IsRightToLeft takes any charset other than
// DEFAULT_CHARSET as right to left. A case added here for a left-to-right language with its own
// charset would mirror the link.
int UiCharset() {
    switch (GetUserDefaultUILanguage()) {
        case MAKELANGID(LANG_HEBREW, SUBLANG_DEFAULT):
            return HEBREW_CHARSET;
        case MAKELANGID(LANG_ARABIC, SUBLANG_ARABIC_SAUDI_ARABIA):
        case MAKELANGID(LANG_ARABIC, SUBLANG_NEUTRAL):
            return ARABIC_CHARSET;
        default:
            return DEFAULT_CHARSET;
    }
}

// OnPaint replaces the static control's own drawing, so the alignment styles must be translated
// for DrawTextA. DT_VCENTER works only together with DT_SINGLELINE, hence the pair.
UINT TextFormat(DWORD style) {
    return (style & SS_CENTER ? DT_CENTER : 0) | (style & SS_RIGHT ? DT_RIGHT : 0) |
           (style & SS_CENTERIMAGE ? DT_VCENTER | DT_SINGLELINE : 0);
}

}  // namespace

CHyperlink::CHyperlink(LinkKind kind) : m_nLinkKind(kind), m_logFont(kOwnFont), m_nUiCharset(UiCharset()) {}

const MessageMap& CHyperlink::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        On<&CHyperlink::OnPaint>(WM_PAINT),           On<&CHyperlink::OnMouseMove>(WM_MOUSEMOVE),
        On<&CHyperlink::OnMouseLeave>(WM_MOUSELEAVE), On<&CHyperlink::OnSetCursor>(WM_SETCURSOR),
        On<&CHyperlink::OnSetFocus>(WM_SETFOCUS),     On<&CHyperlink::OnKillFocus>(WM_KILLFOCUS),
        On<&CHyperlink::OnKeyDown>(WM_KEYDOWN),       On<&CHyperlink::OnLButtonDown>(WM_LBUTTONDOWN),
        On<&CHyperlink::OnDestroy>(WM_DESTROY),
    };
    static const MessageMap map{kEntries, &CStatic::GetMessageMap()};
    return map;
}

bool CHyperlink::Create(const CString& caption, const CWnd* parent, RECT rect, UINT id) {
    if (Handle() || !parent)
        return false;
    SubclassWindow(CreateWindowExA(IsRightToLeft() ? WS_EX_RIGHT | WS_EX_RTLREADING : 0, "Static",
                                   caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_NOTIFY, rect.left,
                                   rect.top, Width(rect), Height(rect), parent->Handle(),
                                   reinterpret_cast<HMENU>(id), GetModuleHandleA(nullptr), nullptr));
    if (!Handle())
        return false;

    // Must follow the creation of the window: without a handle GetDpiX returns kDefaultDpi, and
    // the height would stay as it is.
    m_logFont.lfHeight *= GetDpiX() / kDefaultDpi;
    // Keeps the first OnPaint from replacing the built-in font with the control's.
    m_bFontInit = true;
    Send(STM_SETIMAGE, IMAGE_CURSOR, reinterpret_cast<LPARAM>(LoadCursorA(nullptr, IDC_HAND)));
    return true;
}

void CHyperlink::FollowLink() {
    if (m_nLinkKind == LINK_HTMLHELP) {
        // A help link takes the latest result, so a failed attempt clears the mark. The shell
        // branch below only adds to it: once visited, the link stays visited.
        m_bVisited = ShowTopic(m_strLinkTarget.c_str());
    } else if (m_nLinkKind == LINK_SHELLEXECUTE) {
        HINSTANCE result = ShellExecuteA(nullptr, "open", m_strLinkTarget.c_str(), nullptr, nullptr, SW_SHOW);
        m_bVisited |= reinterpret_cast<UINT_PTR>(result) > kShellErrorLimit;
    }
}

bool CHyperlink::PreTranslateMessage(MSG& message) {
    if (message.message == WM_MOUSEMOVE) {
        if (!m_strToolTipText.empty() && Handle() && !m_toolTip.Handle())
            m_toolTip.Create(Handle(), m_strToolTipText);
        if (m_toolTip.Handle()) {
            // The text is passed on at each move, so a later SetToolTipText also reaches a tip
            // that already exists.
            m_toolTip.UpdateTipText(m_strToolTipText);
            m_toolTip.RelayEvent(message);
        }
    }
    return CStatic::PreTranslateMessage(message);
}

// Setter and getter share this table, so the index is checked in one place: 2 gives m_clrVisited,
// 3 gives null and the callers then do nothing. A new colour shows at the next paint, as
// SetLinkColor does not ask for one.
COLORREF CHyperlink::*CHyperlink::ColorAt(int index) {
    constexpr COLORREF CHyperlink::*kColors[] = {&CHyperlink::m_clrNormal, &CHyperlink::m_clrHover,
                                                 &CHyperlink::m_clrVisited};
    return index >= 0 && index < std::ssize(kColors) ? kColors[index] : nullptr;
}

void CHyperlink::SetLinkColor(int index, COLORREF colour) {
    if (const auto member = ColorAt(index))
        this->*member = colour;
}

void CHyperlink::GetLinkColor(int index, COLORREF* colour) const {
    if (const auto member = ColorAt(index))
        *colour = this->*member;
}

int CHyperlink::GetDpiX() const {
    return Handle() ? HorizontalDpi(Handle()) : kDefaultDpi;
}

void CHyperlink::OnPaint() {
    const CPaintDC dc(Handle());
    if (!m_bFontInit) {
        m_bFontInit = true;
        // A control that reports no font leaves m_logFont at the built-in description.
        if (HFONT font = GetFont())
            m_logFont = DescribeFont(font);
        SetStyle(GetStyle() | SS_NOTIFY);  // without it a static gets no mouse messages
    }
    if (IsRightToLeft())
        SetLayout(dc, LAYOUT_RTL);

    // Works on a copy, or the underline would stay in m_logFont after the hover ends.
    LOGFONTA description = m_logFont;
    if ((m_bHover && (m_nUnderlineMode & kUnderlineOnHover)) || (m_nUnderlineMode & kUnderlineAlways))
        description.lfUnderline = TRUE;
    const CFont font(CreateFontIndirectA(&description));
    if (!font)
        return;

    const Selection selected(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_bHover ? m_clrHover : m_bVisited ? m_clrVisited : m_clrNormal);
    RECT area = GetClientArea();
    DrawTextA(dc, GetText().c_str(), -1, &area, TextFormat(GetStyle()));
}

// The text is drawn without a background, so the parent paints first.
void CHyperlink::Repaint() const {
    InvalidateParentArea();
    // Posted messages leave the queue in the order of posting, so the parent's paint must be
    // posted before the link's own.
    if (HWND parent = GetParent(Handle()))
        PostMessageA(parent, WM_PAINT, 0, 0);
    Invalidate();
    PostMessageA(Handle(), WM_PAINT, 0, 0);
}

void CHyperlink::OnMouseMove() {
    // Only the first move asks for tracking and a repaint. A link that got the focus first is
    // already in the hover state, so the mouse changes nothing about its look.
    if (!m_bHover) {
        m_bHover = true;
        if (m_nUnderlineMode == kUnderlineOnHover && TrackMouse(TME_LEAVE))
            Repaint();
    }
    Default();
}

void CHyperlink::OnMouseLeave() {
    m_bHover = false;
    Repaint();
}

BOOL CHyperlink::OnSetCursor() {
    HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    return hand && SetCursor(hand);
}

void CHyperlink::SetHoverByFocus(bool hover) {
    m_bHover = hover;
    if (m_nUnderlineMode == kUnderlineOnHover)
        Repaint();
}

void CHyperlink::OnSetFocus() {
    SetHoverByFocus(true);
}

void CHyperlink::OnKillFocus() {
    SetHoverByFocus(false);
}

void CHyperlink::OnKeyDown(UINT key) {
    if (key == VK_SPACE)
        FollowLink();
    else
        Default();
}

void CHyperlink::OnLButtonDown() {
    FollowLink();
}

void CHyperlink::OnDestroy() {
    // A window attached later to the same object then has its own font read at its first paint.
    m_bFontInit = false;
    Default();
}
