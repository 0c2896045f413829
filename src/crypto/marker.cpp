// The framework marker: a fixed text under a key made from the system volume's serial number. Its
// 40-bit RC4 is the format that the marker's readers expect, and keeps nothing secret.
#include <algorithm>

#include "build_settings.h"
#include "crypto/encrypter.h"
#include "host/app.h"
#include "suite/locations.h"
#include "suite/registry_access.h"

namespace {

constexpr size_t kKeyMaterialSize = 40;

}  // namespace

CString CSorvanceApp::GetSystemVolumeSerialText() {
    return std::to_string(VolumeSerial("C:\\"));
}

bool CSorvanceApp::EncryptWithMachineKey(const CString& text, BYTE* output, DWORD* capacity) {
    CSSLEncrypter encrypter;
    BYTE iv[kKeyMaterialSize];  // RC4 ignores it, so every run on one machine gives the same bytes
    Wiped<BYTE[kKeyMaterialSize]> keyMaterial;
    std::span<BYTE> key(keyMaterial.value);
    ByteView ciphertext;
    if (!encrypter.GetRandomBytes(iv) ||
        !CSSLEncrypter::ComputeHash(CSSLEncrypter::kSha256, BytesOf(GetSystemVolumeSerialText()), key) ||
        !encrypter.Encrypt(CSSLEncrypter::kRc4With40Bits, key, BytesOf(text), ciphertext, iv, 0))
        return false;

    if (!output)
        return true;
    if (*capacity < ciphertext.size())
        return false;
    std::fill_n(output, *capacity, 0);
    std::ranges::copy(ciphertext, output);
    *capacity = ciphertext.size();
    return true;
}

bool CSorvanceApp::StoreFrameworkMarker() {
    BYTE marker[MAX_PATH];
    DWORD length = sizeof marker - 1;
    CRegApi key;
    return EncryptWithMachineKey(kMarkerText, marker, &length) &&
           OpenMachineKey(key, CString(kCommonKey) + "\\AppFramework\\Settings") &&
           key.SetValue("QWFramework", marker, length) == ERROR_SUCCESS;
}
