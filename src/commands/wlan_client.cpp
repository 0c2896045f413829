// The WLAN functions are looked up at run time; this only brings in their declarations.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600  // NOLINT(bugprone-reserved-identifier)

#include "commands/wlan_client.h"

#include <wlanapi.h>

#include "win/binding.h"

namespace {

constexpr DWORD kClientVersion = 1;
constexpr DWORD kRetryPauseMs = 1000;

}  // namespace

WlanClient::WlanClient(int retries) : m_library(LoadLibraryA("wlanapi.dll")) {
    auto* open = win::FindExport<decltype(WlanOpenHandle)>(m_library.Get(), "WlanOpenHandle");
    if (!open)
        return;

    DWORD negotiatedVersion = 0;
    while (open(kClientVersion, nullptr, &negotiatedVersion, &m_client) != ERROR_SUCCESS) {
        if (retries-- == 0)
            return;
        Sleep(kRetryPauseMs);
    }
    m_open = true;
}

WlanClient::~WlanClient() {
    auto* close = win::FindExport<decltype(WlanCloseHandle)>(m_library.Get(), "WlanCloseHandle");
    if (m_open && m_client && close)
        close(m_client, nullptr);
}

bool WlanClient::EnableAutoConfiguration(const GUID& interfaceGuid) const {
    auto* set = win::FindExport<decltype(WlanSetInterface)>(m_library.Get(), "WlanSetInterface");
    BOOL enabled = TRUE;
    return m_open && set &&
           set(m_client, &interfaceGuid, wlan_intf_opcode_autoconf_enabled, sizeof enabled, &enabled,
               nullptr) == ERROR_SUCCESS;
}

bool WlanClient::AskDriver(const GUID& interfaceGuid, void* block, DWORD size) const {
    auto* control = win::FindExport<decltype(WlanIhvControl)>(m_library.Get(), "WlanIhvControl");
    DWORD returned = 0;
    return m_open && control &&
           control(m_client, &interfaceGuid, wlan_ihv_control_type_driver, size, block, size, block,
                   &returned) == ERROR_SUCCESS;
}
