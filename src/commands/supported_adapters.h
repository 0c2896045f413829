// Which network drivers are the suite's, and where their settings are.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/string.h"

inline constexpr char kAdapterClassKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";

// The buffer for the name of a subkey. A longer name ends a walk.
inline constexpr size_t kSubkeyNameCapacity = 100;

// The names "0000", "0001" and so on.
CStringArray NumberedDriverKeys(int count);

// Visits those of the class key's named subkeys that open with that access and belong to a supported,
// enabled adapter.
void ForEachSupportedDriver(const CStringArray& names, REGSAM access,
                            const std::function<void(HKEY key, const CString& path)>& visit);

// Whether the adapter's driver says that it is the suite's virtual personal-area-network (kPAN)
// adapter. Waits up to 15 seconds for the WLAN service.
bool IsPANAdapter(const GUID* interfaceGuid);
