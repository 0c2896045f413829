#include "framework/tool_tip.h"

#include <commctrl.h>

#include "win/binding.h"

namespace {

constinit win::LateLibrary commonControls("comctl32.dll");

}  // namespace

void CToolTipCtrl::Create(HWND tool, const CString& text) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    if (!commonControls.CallOr<decltype(InitCommonControlsEx)>(FALSE, "InitCommonControlsEx", &classes))
        return;
    SubclassWindow(CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, tool, nullptr, GetModuleHandleA(nullptr),
                                   nullptr));
    m_tool = tool;
    m_text = text;
    SendToolInfo(TTM_ADDTOOLA);
    Send(TTM_ACTIVATE, TRUE);
}

void CToolTipCtrl::UpdateTipText(const CString& text) {
    if (text == m_text)
        return;
    m_text = text;
    SendToolInfo(TTM_UPDATETIPTEXTA);
}

void CToolTipCtrl::RelayEvent(MSG& message) const {
    Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

void CToolTipCtrl::SendToolInfo(UINT message) {
    TTTOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V1_SIZE;  // version 5 of the controls refuses the full size
    info.uFlags = TTF_IDISHWND;
    info.hwnd = GetParent(m_tool);
    info.uId = reinterpret_cast<UINT_PTR>(m_tool);
    info.lpszText = m_text.data();
    Send(message, 0, reinterpret_cast<LPARAM>(&info));
}
