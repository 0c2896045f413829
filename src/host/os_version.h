#pragma once

#include <windows.h>

enum OsTest : int {
    kOsWin95 = 0x1,
    kOsWin98 = 0x2,
    kOsWinMe = 0x4,
    kOsWin98Se = 0x8,
    kOsNt51Or52 = 0x20,
    kOsNt50 = 0x40,
    kOsNt4OrEarlier = 0x80,
    kOsWin2000 = 0x100,
    kOsAnyNt = 0x200,
    kOsAny9x = 0x400,
    kOsNt52 = 0x800,
    kOsNt6 = 0x1000,
    kOsNt60On64Bit = 0x2000,
    kOsNt6OrLater = 0x4000,
    kOsNt6OrLaterOn64Bit = 0x8000,
    kOsNt61 = 0x10000,
    kOsNt61OrLater = 0x40000,  // but no later version whose minor number is 0
};

// The version of Windows as it was when the object was built.
class COsVersion {
public:
    COsVersion();

    // Exactly one OsTest; any other value, a combination included, answers false.
    bool IsOsVersion(int flag) const;

private:
    OSVERSIONINFOA m_info{};
};

bool IsNtVersion6();

// Whether the machine, not this process, is x64 or Itanium.
bool IsNative64Bit();
