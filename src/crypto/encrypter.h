#pragma once

#include <windows.h>

#include <ntsecapi.h>

#include <optional>
#include <span>
#include <vector>

#include "crypto/secure_bytes.h"
#include "win/handle.h"

void FreeLogonData(void* data);
using LogonData = win::Unique<SECURITY_LOGON_SESSION_DATA*, FreeLogonData>;

// Digests, ciphers and machine-bound keys over OpenSSL. Failure is told by the result alone, and a missing
// crypto library is one. So is an empty input, except to AesCbc, Rc4 and EvpEncrypt. Do not use the outputs
// after a failure: a member that works in steps, such as DecryptHexPair, may have written some of them.
//
// A result that comes as a ByteView lies in one of the object's two output slots (0, or 1 for any other
// number), and is valid until the next output into that slot. It may be the input of that very operation.
class CSSLEncrypter {
public:
    enum Algorithm : int { kAes128 = 1, kAes192 = 2, kRc4With40Bits = 3, kRc4With128Bits = 4 };
    enum Hash : int { kSha256 = 1, kSha1 = 3 };
    enum KeySource : int { kLogonSession = 0, kHardwareProfile = 1, kUserAndVolume = 2 };

    struct AlgorithmParams {
        int keyBits;
        bool usesIv;
        bool pads;
    };

    // The start of a digest that the first `dataLength` bytes of a plaintext must have; 16 bytes at most.
    struct DigestCheck {
        ByteView expected;
        size_t dataLength;
    };

    // Upper-case digits and a terminator, which counts in the length.
    using HexText = std::vector<char>;

    static constexpr size_t kBlockSize = 16;
    static constexpr size_t kBlobKeySize = 16;

    // Primitives (encrypter.cpp)

    void FreeOutput(int slot);

    // Both shrink `output` to the leading bytes of the digest that it has room for. ComputeHash takes
    // only kSha256, and a failure shrinks its output to nothing.
    [[nodiscard]] static bool ComputeHash(int hash, ByteView data, std::span<BYTE>& output);
    [[nodiscard]] static bool ComputeHMAC(int hash, ByteView key, ByteView data, std::span<BYTE>& output);

    [[nodiscard]] bool GetRandomBytes(std::span<BYTE> output);

    static std::optional<AlgorithmParams> GetAlgorithmParams(int algorithm);

    // Whole blocks only. The IV ends up holding the last block of ciphertext.
    [[nodiscard]] static bool AesCbc(ByteView key, bool encrypt, ByteView input, BYTE* output, BYTE* iv);
    [[nodiscard]] static bool Rc4(ByteView key, ByteView input, BYTE* output);

    // AES fills the plaintext with zeros, which decrypting does not take off. Its IV is one block, or
    // null for zeros; RC4 ignores it. Key bytes beyond the algorithm's number are ignored.
    [[nodiscard]] bool Encrypt(int algorithm, ByteView key, ByteView input, ByteView& result, BYTE* iv,
                               int slot);
    [[nodiscard]] bool Decrypt(int algorithm, ByteView key, ByteView input, ByteView& result, BYTE* iv,
                               int slot);

    // The file holds the ciphertext alone. Both go through slot 0; a failed DecryptFromFile empties it
    // and the result.
    [[nodiscard]] bool EncryptToFile(const char* path, int algorithm, ByteView key, ByteView input, BYTE* iv);
    [[nodiscard]] bool DecryptFromFile(const char* path, int algorithm, ByteView key, ByteView& result,
                                       BYTE* iv);

    // AES-128-CBC with standard padding.
    [[nodiscard]] static bool EvpEncrypt(ByteView key, ByteView input, SecureBytes& result, const BYTE* iv);
    [[nodiscard]] static bool EvpDecrypt(ByteView key, ByteView input, SecureBytes& result, const BYTE* iv);

    // Keys from the machine and the user (machine_keys.cpp)

    // The current user's interactive logon; empty when there is none.
    static LogonData FindUserLogonSession();
    static DWORD GetCurrentVolumeSerial();
    [[nodiscard]] static bool DeriveMachineKey(SecureBytes& key, size_t keyLength, int source);

    // Blobs (blobs.cpp): AES-128-CBC ciphertext, followed by its IV when that is random.

    // Must be the same for decrypting as it was for encrypting; the blob does not record it.
    void SetRandomIV(bool random) { m_bRandomIV = random; }

    // `digest`, if given, receives the first 16 bytes of the data's digest. A plaintext that fails its
    // check is released, and the view emptied.
    [[nodiscard]] bool EncryptBlob(ByteView key, ByteView data, ByteView& blob, SecureBytes* digest,
                                   int slot);
    [[nodiscard]] bool DecryptBlob(ByteView key, ByteView blob, ByteView& plaintext, const DigestCheck* check,
                                   int slot);

    // These four use slot 0. A key text counts without regard to case; without one the key comes from the
    // hardware profile or else from the user and the volume.
    [[nodiscard]] bool EncryptBlobWithSessionKey(ByteView data, ByteView& blob, SecureBytes* digest);
    [[nodiscard]] bool DecryptBlobWithSessionKey(ByteView blob, ByteView& plaintext,
                                                 const DigestCheck* check);
    [[nodiscard]] bool EncryptBlobWithKeyText(ByteView data, ByteView& blob, SecureBytes* digest,
                                              bool useHardwareProfile, const char* keyText);
    [[nodiscard]] bool DecryptBlobWithKeyText(ByteView blob, ByteView& plaintext, const DigestCheck* check,
                                              bool useHardwareProfile, const char* keyText);

    static HexText BytesToHex(ByteView bytes);
    // One byte for every two characters, so a terminator adds a zero byte. What is no digit counts as 0.
    static SecureBytes HexToBytes(std::span<const char> text);

    // The two texts together carry their own key: this is a format, and keeps nothing secret. Decrypting
    // leaves the key text in slot 1 and the data in slot 0, each with its fill.
    [[nodiscard]] bool EncryptToHexPair(ByteView keyText, ByteView data, HexText& keyHex, HexText& dataHex);
    [[nodiscard]] bool DecryptHexPair(std::span<const char> keyHex, std::span<const char> dataHex,
                                      ByteView& keyText, ByteView& data, size_t keyTextLength);

private:
    ByteView StoreOutput(int slot, SecureBytes output);
    bool Transform(int algorithm, ByteView key, bool encrypt, ByteView input, ByteView& result, BYTE* iv,
                   int slot);

    // The first `length` bytes of the data's digest; empty on failure, which makes any use as a key fail.
    static SecureBytes DigestPrefix(ByteView data, size_t length = kBlobKeySize);
    static SecureBytes KeyFor(int source, const char* keyText);

    SecureBytes m_pOutput0;
    SecureBytes m_pOutput1;
    bool m_bRandSeeded = false;
    bool m_bRandomIV = false;
};

// The serial number of the volume with that root, or of the current folder's for null. A fixed number
// when the volume cannot be asked.
DWORD VolumeSerial(const char* root);
