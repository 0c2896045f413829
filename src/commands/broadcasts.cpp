// Registered messages with two hexadecimal parameters, posted to every top-level window.
#include "host/app.h"
#include "host/arguments.h"

namespace {

void Broadcast(const char* messageName, const char* commandText) {
    win::Scanner arguments = ScanArguments(commandText);
    const DWORD wParam = arguments.Hexadecimal().value_or(0);
    const DWORD lParam = arguments.Hexadecimal().value_or(0);
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(messageName), wParam, static_cast<LPARAM>(lParam));
}

}  // namespace

void CSorvanceApp::BroadcastDot1XMessage(const char* lpszCmdText) {
    Broadcast("Dot1X_Message", lpszCmdText);
}

void CSorvanceApp::BroadcastAppsSettingsChangedMessage(const char* lpszCmdText) {
    Broadcast("VORDA_MARLOX_APP_SETTINGS_CHANGE_MSG", lpszCmdText);
}
