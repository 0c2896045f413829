/*
 * Lets an owner-drawn button act as a dialog's default button. PreSubclassWindow saves the type
 * and the default state before owner-draw overwrites them in the style. From then on OnGetDlgCode
 * reports the saved state to the dialog, and OnSetStyle updates it when the default moves.
 * AllowDefault and SetDefaultButton change looks by sending BM_SETSTYLE, so ordinary push buttons
 * in the same dialog can take part too.
 */
#include "controls/odd_button.h"

namespace {

UINT DialogCode(HWND control) {
    return control ? SendMessageA(control, WM_GETDLGCODE, 0, 0) : 0;
}

bool IsButtonWith(UINT dialogCode, UINT anyOf) {
    return (dialogCode & DLGC_BUTTON) && (dialogCode & anyOf);
}

void SetLook(HWND button, WPARAM type) {
    SendMessageA(button, BM_SETSTYLE, type, TRUE);
}

std::optional<UINT> DefaultId(HWND dialog) {
    // The high word tells whether there is a default and the low word holds its id. Without one,
    // SetDefaultButton goes on with id 0, which Control turns into a null window and DialogCode
    // into 0.
    const LRESULT answer = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(answer) == DC_HASDEFID ? std::optional<UINT>(LOWORD(answer)) : std::nullopt;
}

HWND Control(HWND dialog, UINT id) {
    return id ? GetDlgItem(dialog, static_cast<int>(id)) : nullptr;
}

}  // namespace

const MessageMap& COddButton::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {
        On<&COddButton::OnGetDlgCode>(WM_GETDLGCODE),
        On<&COddButton::OnSetStyle>(BM_SETSTYLE),
    };
    static const MessageMap map{kEntries, &CButton::GetMessageMap()};
    return map;
}

void COddButton::PreSubclassWindow() {
    // Button types are numbers in the low four bits, not separate flags, so they are masked and
    // compared. This has to happen before SetStyle below replaces them.
    const UINT type = GetStyle() & BS_TYPEMASK;
    m_bIsDefault = type == BS_DEFPUSHBUTTON;
    m_nButtonType = m_bIsDefault ? BS_PUSHBUTTON : type;
    m_bDefaultCapable = m_nButtonType == BS_PUSHBUTTON;

    SetStyle((GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW);
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CButton::PreSubclassWindow();
}

UINT COddButton::OnGetDlgCode() {
    UINT code = Default();
    if (m_nButtonType == BS_RADIOBUTTON || m_nButtonType == BS_AUTORADIOBUTTON)
        code |= DLGC_RADIOBUTTON;
    else if (m_nButtonType == BS_GROUPBOX)
        code = DLGC_STATIC;

    if (m_bIsDefault)
        code |= DLGC_DEFPUSHBUTTON;
    else if (m_bDefaultCapable)
        code |= DLGC_UNDEFPUSHBUTTON;
    return code;
}

LRESULT COddButton::OnSetStyle(WPARAM style, LPARAM redraw) {
    const UINT type = style & BS_TYPEMASK;
    // Other types, such as owner-draw itself, leave the default state as it was.
    if (type == BS_DEFPUSHBUTTON || type == BS_PUSHBUTTON)
        m_bIsDefault = type == BS_DEFPUSHBUTTON;
    return DefaultWith((style & ~BS_TYPEMASK) | BS_OWNERDRAW, redraw);
}

void COddButton::AllowDefault(bool allow) {
    m_bDefaultCapable = allow;
    if (allow || !m_bIsDefault)
        return;

    // With the type bits cleared the value reads as BS_PUSHBUTTON, which is 0, so OnSetStyle
    // resets m_bIsDefault.
    SetLook(Handle(), GetStyle() & ~BS_TYPEMASK);
    HWND dialog = GetParent(Handle());
    if (const auto id = dialog ? DefaultId(dialog) : std::nullopt)
        SendMessageA(dialog, DM_SETDEFID, *id, 0);
}

void COddButton::SetDefaultButton(const CWnd* dialog, UINT id) {
    if (!dialog || !IsWindow(dialog->Handle()))
        return;

    // Must be looked up before DM_SETDEFID, which makes the dialog forget the old id.
    HWND oldDefault = Control(dialog->Handle(), DefaultId(dialog->Handle()).value_or(0));
    dialog->Send(DM_SETDEFID, id);
    if (IsButtonWith(DialogCode(oldDefault), DLGC_DEFPUSHBUTTON))
        SetLook(oldDefault, BS_PUSHBUTTON);

    HWND newDefault = Control(dialog->Handle(), id);
    const UINT newCode = DialogCode(newDefault);
    if (!(newCode & DLGC_BUTTON))
        return;

    HWND focus = GetFocus();
    const UINT focusCode = DialogCode(focus);
    // While a push button has the focus, it shows the default look and the new default gives it
    // up. Only when the focus is elsewhere, say in an edit field, does the new default get the
    // look itself.
    if (IsButtonWith(focusCode, DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        if ((newCode & DLGC_DEFPUSHBUTTON) && newDefault != focus)
            SetLook(newDefault, BS_PUSHBUTTON);
        if (focusCode & DLGC_UNDEFPUSHBUTTON)
            SetLook(focus, BS_DEFPUSHBUTTON);
    } else if (newCode & DLGC_UNDEFPUSHBUTTON) {
        SetLook(newDefault, BS_DEFPUSHBUTTON);
    }
}
