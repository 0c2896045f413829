#include "host/os_version.h"

#include "win/binding.h"

namespace {

constexpr DWORD kFirstNt61Build = 7000;

}  // namespace

COsVersion::COsVersion() {
    m_info.dwOSVersionInfoSize = sizeof m_info;
    GetVersionExA(&m_info);
}

bool COsVersion::IsOsVersion(int flag) const {
    const bool is9x = m_info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    const bool isNt = m_info.dwPlatformId == VER_PLATFORM_WIN32_NT;
    const DWORD major = m_info.dwMajorVersion;
    const DWORD minor = m_info.dwMinorVersion;
    const DWORD build = m_info.dwBuildNumber;

    // clang-format off
    switch (flag) {
        case kOsWin95:             return is9x && (major < 4 || (major == 4 && minor == 0));
        case kOsWin98:             return is9x && major >= 4 && minor == 10 && LOWORD(build) == 1998;
        case kOsWin98Se:           return is9x && major >= 4 && minor == 10 && LOWORD(build) == 2222;
        case kOsWinMe:             return is9x && (major > 4 || (major == 4 && minor > 89));
        case kOsAny9x:             return is9x;
        case kOsAnyNt:             return isNt;
        case kOsNt4OrEarlier:      return isNt && major <= 4;
        case kOsNt50:
        case kOsWin2000:           return isNt && major == 5 && minor == 0;
        case kOsNt51Or52:          return isNt && major == 5 && (minor == 1 || minor == 2);
        case kOsNt52:              return isNt && major == 5 && minor == 2;
        case kOsNt6:               return isNt && major == 6;
        case kOsNt60On64Bit:       return isNt && major == 6 && minor == 0 && IsNative64Bit();
        case kOsNt6OrLater:        return isNt && major >= 6;
        case kOsNt6OrLaterOn64Bit: return isNt && major >= 6 && IsNative64Bit();
        case kOsNt61:              return major == 6 && minor == 1 && build >= kFirstNt61Build;
        case kOsNt61OrLater:       return major >= 6 && minor >= 1 && build >= kFirstNt61Build;
        default:                   return false;
    }
    // clang-format on
}

bool IsNtVersion6() {
    return COsVersion().IsOsVersion(kOsNt6);
}

bool IsNative64Bit() {
    auto* query =
        win::FindExport<decltype(GetSystemInfo)>(GetModuleHandleA("kernel32.dll"), "GetNativeSystemInfo");
    SYSTEM_INFO system{};
    (query ? query : GetSystemInfo)(&system);
    return system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
           system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}
