#pragma once

#include <windows.h>

#include <span>

#include "win/handle.h"

// A session with the Windows WLAN service, whose library is loaded for the life of this object.
class WlanClient {
public:
    // Tries again once a second, `retries` times, for a service that is still starting.
    explicit WlanClient(int retries = 0);
    ~WlanClient();

    // Both are false without a session.
    bool EnableAutoConfiguration(const GUID& interfaceGuid) const;
    // Sends the block to the adapter's driver, whose reply replaces it.
    bool AskDriver(const GUID& interfaceGuid, void* block, DWORD size) const;

private:
    win::Module m_library;
    HANDLE m_client = nullptr;
    bool m_open = false;
};
