// One number written into the driver key of every supported adapter. No driver is restarted.
#include "commands/supported_adapters.h"
#include "host/app.h"
#include "host/arguments.h"
#include "win/registry.h"
#include "win/text.h"

namespace {

constexpr size_t kMaxWordLength = 14;
constexpr int kAntennaDriverKeys = 50;
constexpr DWORD kAllAntennas = 0x707;
constexpr DWORD kLooseCoexistence = 0x1F;
constexpr DWORD kTightCoexistence = 0x20;

CString ReadWord(const char* commandText) {
    return ScanArguments(commandText).Word(kMaxWordLength).value_or("");
}

void WriteToDrivers(const CStringArray& names, REGSAM access, const char* valueName, DWORD value) {
    ForEachSupportedDriver(names, access,
                           [&](HKEY key, const CString&) { win::WriteDword(key, valueName, value); });
}

}  // namespace

void CSorvanceApp::SetAllowedAntennas(const char* lpszCmdText) {
    const CString word = ReadWord(lpszCmdText);
    const DWORD mask = win::Scanner(word).Hexadecimal().value_or(0);
    const bool valid = mask != 0 && (mask & ~kAllAntennas) == 0;
    WriteToDrivers(NumberedDriverKeys(kAntennaDriverKeys), KEY_ALL_ACCESS, "SystemAllowedAntennas",
                   valid ? mask : kAllAntennas);
}

void CSorvanceApp::SetBtCoexistence(const char* lpszCmdText) {
    if (!lpszCmdText || !*lpszCmdText)
        return;
    const bool loose = win::Find(win::ToLower(ReadWord(lpszCmdText)), "true") != win::kNotFound;
    const win::Key classKey = win::OpenKey(HKEY_LOCAL_MACHINE, kAdapterClassKey, KEY_READ);
    WriteToDrivers(win::SubkeyNames(classKey.Get(), kSubkeyNameCapacity), KEY_READ | KEY_WRITE,
                   "BTProfilesConfig", loose ? kLooseCoexistence : kTightCoexistence);
}
