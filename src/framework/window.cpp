#include "framework/window.h"

#include <map>
#include <utility>

#include "framework/application.h"

namespace {

std::map<HWND, CWnd*>& AttachedWindows() {
    static std::map<HWND, CWnd*> windows;
    return windows;
}

}  // namespace

CWnd::~CWnd() {
    if (HWND window = m_hWnd) {
        Detach();
        DestroyWindow(window);
    }
}

CWnd* CWnd::FromHandle(HWND window) {
    const auto found = AttachedWindows().find(window);
    return found == AttachedWindows().end() ? nullptr : found->second;
}

void CWnd::SubclassWindow(HWND window) {
    if (m_hWnd || !window || !AttachedWindows().emplace(window, this).second)
        return;
    m_hWnd = window;
    PreSubclassWindow();
    m_ownProc = ExchangeWindowProc(window, WindowProc);
}

void CWnd::Detach() {
    ExchangeWindowProc(m_hWnd, m_ownProc);
    AttachedWindows().erase(std::exchange(m_hWnd, nullptr));
}

LRESULT CALLBACK CWnd::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    CWnd* self = FromHandle(window);
    if (!self)
        return DefWindowProcA(window, id, wParam, lParam);
    if (id == WM_NCDESTROY) {
        self->Detach();
        return CallWindowProcA(self->m_ownProc, window, id, wParam, lParam);
    }

    const Message message{id, wParam, lParam};
    const Message outer = std::exchange(self->m_current, message);
    const std::optional<LRESULT> answer = self->Route(message);
    const LRESULT result = answer ? *answer : self->Default();
    self->m_current = outer;
    return result;
}

std::optional<LRESULT> CWnd::Route(const Message& message) {
    if (message.id >= WM_CTLCOLORMSGBOX && message.id <= WM_CTLCOLORSTATIC)
        return Dispatch(kCtlColor, message);
    if (message.id != WM_COMMAND)
        return Dispatch(message.id, message);

    if (HIWORD(message.wParam) != BN_CLICKED)
        return std::nullopt;
    CWnd* control = FromHandle(reinterpret_cast<HWND>(message.lParam));
    if (control && control->Dispatch(kReflectedClick, message).value_or(FALSE))
        return 0;
    return Dispatch(WM_COMMAND, message);
}

const MessageMap& CWnd::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        On<&CWnd::OnCtlColor>(kCtlColor),
        On<&CWnd::OnDrawItem>(WM_DRAWITEM),
        On<&CWnd::OnHelpInfo>(WM_HELP),
    };
    static const MessageMap map{kEntries, nullptr};
    return map;
}

HBRUSH CWnd::OnCtlColor(CtlColorRequest request) {
    CWnd* control = FromHandle(request.control);
    const auto answer = control ? control->Dispatch(kReflectedCtlColor, m_current) : std::nullopt;
    return reinterpret_cast<HBRUSH>(answer ? *answer : Default());
}

LRESULT CWnd::OnDrawItem(const DRAWITEMSTRUCT& item) {
    auto* button = dynamic_cast<CButton*>(FromHandle(item.hwndItem));
    if (!button)
        return Default();
    button->DrawItem(item);
    return TRUE;
}

BOOL CWnd::OnHelpInfo() {
    if (GetStyle() & WS_CHILD)
        return Default() != 0;
    CWinApp::Instance().Dispatch(WM_COMMAND, {WM_COMMAND, ID_HELP, 0});
    return TRUE;
}

bool CWnd::PreTranslateMessage(MSG& /*message*/) {
    return false;
}

LRESULT CWnd::Default() {
    return DefaultWith(m_current.wParam, m_current.lParam);
}

LRESULT CWnd::DefaultWith(WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(m_ownProc, m_hWnd, m_current.id, wParam, lParam);
}

bool CWnd::TrackMouse(DWORD flags, DWORD hoverTime) const {
    TRACKMOUSEEVENT request{sizeof request, flags, m_hWnd, hoverTime};
    return TrackMouseEvent(&request) != FALSE;
}

LRESULT CWnd::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(m_hWnd, message, wParam, lParam);
}

CString CWnd::GetText() const {
    return WindowText(m_hWnd);
}

void CWnd::SetText(const CString& text) const {
    SetWindowTextA(m_hWnd, text.c_str());
}

HFONT CWnd::GetFont() const {
    return reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

DWORD CWnd::GetStyle() const {
    return GetWindowLongA(m_hWnd, GWL_STYLE);
}

void CWnd::SetStyle(DWORD style) const {
    SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(style));
}

RECT CWnd::GetClientArea() const {
    RECT area{};
    GetClientRect(m_hWnd, &area);
    return area;
}

void CWnd::Invalidate(bool erase) const {
    if (m_hWnd)  // no window would mean every window
        InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateParentArea() const {
    HWND parent = GetParent(m_hWnd);
    if (!parent)
        return;
    RECT area{};
    GetWindowRect(m_hWnd, &area);
    // Mapping both corners in one call keeps left and right in order in a mirrored parent.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    InvalidateRect(parent, &area, TRUE);
}

WNDPROC ExchangeWindowProc(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

CString WindowText(HWND window) {
    CString text(GetWindowTextLengthA(window), '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}
