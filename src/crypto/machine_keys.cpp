// Keys that are the digest of a text about this machine and its user.
#include <windows.h>

#include <mbstring.h>
#include <sddl.h>

#include <cstring>

#include "build_settings.h"
#include "crypto/encrypter.h"
#include "framework/string.h"
#include "win/binding.h"
#include "win/process.h"
#include "win/text.h"

namespace {

constexpr size_t kMaxKeyTextLength = 259;

// The values of SECURITY_LOGON_TYPE, which the headers have in full only from Windows Server 2003.
constexpr ULONG kInteractiveLogon = 2;
constexpr ULONG kCachedInteractiveLogon = 11;

constinit win::LateLibrary securitySupport("secur32.dll");

template <typename Function, typename... Args>
bool CallLsa(const char* name, Args... args) {
    return securitySupport.CallOr<Function>(NTSTATUS{-1}, name, args...) == 0;
}

bool IsInteractiveLogonOf(const SECURITY_LOGON_SESSION_DATA& logon, const CString& userName) {
    const LSA_UNICODE_STRING& name = logon.UserName;
    return (logon.LogonType == kInteractiveLogon || logon.LogonType == kCachedInteractiveLogon) &&
           name.Buffer && win::ToAnsi({name.Buffer, name.Length / sizeof(wchar_t)}) == userName;
}

CString LogonSessionText() {
    const LogonData logon = CSSLEncrypter::FindUserLogonSession();
    return logon ? win::Format("%lu%lu", logon.Get()->LogonId.LowPart, logon.Get()->LogonTime.LowPart) : "";
}

CString HardwareProfileText() {
    HW_PROFILE_INFOA profile{};
    return GetCurrentHwProfileA(&profile) ? win::FieldText(profile.szHwProfileGuid) : "";
}

CString UserAndVolumeText() {
    const LogonData logon = CSSLEncrypter::FindUserLogonSession();
    const auto userName = win::UserName();
    win::Unique<char*, LocalFree> sid;
    if (!logon || !userName || !ConvertSidToStringSidA(logon.Get()->Sid, sid.Put()))
        return {};
    // The serial is signed here, unlike the marker's; keys in use depend on it.
    return win::Format("%s%d%s", userName->c_str(), static_cast<int>(CSSLEncrypter::GetCurrentVolumeSerial()),
                       sid.Get());
}

// Empty when it cannot be had.
CString SourceText(int source) {
    switch (source) {
        case CSSLEncrypter::kLogonSession:
            return LogonSessionText();
        case CSSLEncrypter::kHardwareProfile:
            return HardwareProfileText();
        case CSSLEncrypter::kUserAndVolume:
            return UserAndVolumeText();
        default:
            return {};
    }
}

}  // namespace

void FreeLogonData(void* data) {
    CallLsa<decltype(LsaFreeReturnBuffer)>("LsaFreeReturnBuffer", data);
}

DWORD VolumeSerial(const char* root) {
    DWORD serial = 0;
    return GetVolumeInformationA(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0) ? serial
                                                                                          : kFallbackSerial;
}

DWORD CSSLEncrypter::GetCurrentVolumeSerial() {
    return VolumeSerial(nullptr);
}

LogonData CSSLEncrypter::FindUserLogonSession() {
    ULONG count = 0;
    win::Unique<LUID*, FreeLogonData> ids;
    const auto userName = win::UserName();
    if (!userName ||
        !CallLsa<decltype(LsaEnumerateLogonSessions)>("LsaEnumerateLogonSessions", &count, ids.Put()))
        return {};

    for (LUID& id : std::span(ids.Get(), count)) {
        LogonData logon;
        if (CallLsa<decltype(LsaGetLogonSessionData)>("LsaGetLogonSessionData", &id, logon.Put()) && logon &&
            IsInteractiveLogonOf(*logon.Get(), *userName))
            return logon;
    }
    return {};
}

bool CSSLEncrypter::DeriveMachineKey(SecureBytes& key, size_t keyLength, int source) {
    CString text = SourceText(source);
    const win::ScopeExit wipe([&] { SecureZeroMemory(text.data(), text.size()); });
    if (keyLength > kBlobKeySize || text.size() > kMaxKeyTextLength)
        return false;

    SecureBytes derived = DigestPrefix(BytesOf(text), keyLength);
    if (derived.empty())
        return false;
    key = std::move(derived);
    return true;
}

SecureBytes CSSLEncrypter::KeyFor(int source, const char* keyText) {
    if (!keyText) {
        SecureBytes key;
        return DeriveMachineKey(key, kBlobKeySize, source) ? key : SecureBytes();
    }

    const size_t length = std::strlen(keyText);
    if (length > kMaxKeyTextLength)
        return {};
    SecureBytes upperCase(keyText, keyText + length + 1);
    _mbsupr(upperCase.data());
    return DigestPrefix(ByteView(upperCase).first(length));
}
