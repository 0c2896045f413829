// The blocks that are exchanged with the connection engine.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>

using MacAddress = std::array<BYTE, 6>;

inline constexpr DWORD kNoAdapter = 0xFFFFFFFF;
inline constexpr int kMaxAdapters = 20;

struct ADAPTER_ENTRY {
    DWORD hAdapter;  // stays valid after the list is released
    MacAddress abMac;
    char szAdapterName[192];
    char szAdapterKey[1030];  // below HKEY_LOCAL_MACHINE
    DWORD dwAdapterKind;
    DWORD dwReserved;
    GUID guidInterface;
};
static_assert(sizeof(ADAPTER_ENTRY) == 1256);
static_assert(offsetof(ADAPTER_ENTRY, szAdapterName) == 10);
static_assert(offsetof(ADAPTER_ENTRY, szAdapterKey) == 202);
static_assert(offsetof(ADAPTER_ENTRY, dwAdapterKind) == 1232);
static_assert(offsetof(ADAPTER_ENTRY, guidInterface) == 1240);

struct ADAPTER_LIST {
    LONG dwCount;
    ADAPTER_ENTRY entries[kMaxAdapters];
};
static_assert(sizeof(ADAPTER_LIST) == 25124);

struct SSID_REQUEST {
    char szSsid[32];
    DWORD dwReserved;
    DWORD dwMode;
    MacAddress abBssid;
    WORD wReserved;
    DWORD dwOptionR;
};
static_assert(sizeof(SSID_REQUEST) == 52);
static_assert(offsetof(SSID_REQUEST, dwMode) == 36);
static_assert(offsetof(SSID_REQUEST, abBssid) == 40);
static_assert(offsetof(SSID_REQUEST, dwOptionR) == 48);

struct DIVERSITY_REQUEST {
    struct {
        DWORD dwDiversity;
        DWORD dwReserved;
    } settings[3];
    DWORD dwTrailer;  // always 2
};
static_assert(sizeof(DIVERSITY_REQUEST) == 28);
