// Encrypted blobs and their hexadecimal form. Stored data depends on these layouts.
#include <algorithm>
#include <array>

#include "crypto/encrypter.h"
#include "win/scanner.h"

namespace {

constexpr size_t kBlobDigestSize = 16;

using Iv = std::array<BYTE, CSSLEncrypter::kBlockSize>;

int SourceFor(bool useHardwareProfile) {
    return useHardwareProfile ? CSSLEncrypter::kHardwareProfile : CSSLEncrypter::kUserAndVolume;
}

// Without the zero byte that the text's terminator becomes.
SecureBytes BlobFromHex(std::span<const char> text) {
    SecureBytes blob = CSSLEncrypter::HexToBytes(text);
    if (!blob.empty())
        blob.pop_back();
    return blob;
}

}  // namespace

bool CSSLEncrypter::EncryptBlob(ByteView key, ByteView data, ByteView& blob, SecureBytes* digest, int slot) {
    SecureBytes dataDigest = digest ? DigestPrefix(data, kBlobDigestSize) : SecureBytes();
    Iv iv{};
    if ((digest && dataDigest.empty()) || (m_bRandomIV && !GetRandomBytes(iv)))
        return false;

    Iv runningIv = iv;
    if (!Encrypt(kAes128, key, data, blob, runningIv.data(), slot))
        return false;
    const auto appendIv = [&] {
        SecureBytes withIv(blob.size() + iv.size());
        std::ranges::copy(iv, std::ranges::copy(blob, withIv.begin()).out);
        blob = StoreOutput(slot, std::move(withIv));
        return true;
    };
    if (m_bRandomIV && !UnlessOutOfMemory(appendIv))
        return false;
    if (digest)
        *digest = std::move(dataDigest);
    return true;
}

bool CSSLEncrypter::DecryptBlob(ByteView key, ByteView blob, ByteView& plaintext, const DigestCheck* check,
                                int slot) {
    Iv iv{};
    if (m_bRandomIV) {
        if (blob.size() <= iv.size())
            return false;
        std::ranges::copy(blob.last(iv.size()), iv.begin());
        blob = blob.first(blob.size() - iv.size());
    }
    if (!check)
        return Decrypt(kAes128, key, blob, plaintext, iv.data(), slot);

    // Copied, since it too may lie in the slot.
    const SecureBytes expected(check->expected.begin(), check->expected.end());
    if (expected.size() > kBlobDigestSize || check->dataLength > blob.size() ||
        !Decrypt(kAes128, key, blob, plaintext, iv.data(), slot))
        return false;

    const SecureBytes actual = DigestPrefix(plaintext.first(check->dataLength), expected.size());
    if (actual.empty())
        return false;
    if (actual != expected) {
        FreeOutput(slot);
        plaintext = {};
        return false;
    }
    return true;
}

bool CSSLEncrypter::EncryptBlobWithSessionKey(ByteView data, ByteView& blob, SecureBytes* digest) {
    return EncryptBlob(KeyFor(kLogonSession, nullptr), data, blob, digest, 0);
}

bool CSSLEncrypter::DecryptBlobWithSessionKey(ByteView blob, ByteView& plaintext, const DigestCheck* check) {
    return DecryptBlob(KeyFor(kLogonSession, nullptr), blob, plaintext, check, 0);
}

bool CSSLEncrypter::EncryptBlobWithKeyText(ByteView data, ByteView& blob, SecureBytes* digest,
                                           bool useHardwareProfile, const char* keyText) {
    return EncryptBlob(KeyFor(SourceFor(useHardwareProfile), keyText), data, blob, digest, 0);
}

bool CSSLEncrypter::DecryptBlobWithKeyText(ByteView blob, ByteView& plaintext, const DigestCheck* check,
                                           bool useHardwareProfile, const char* keyText) {
    return DecryptBlob(KeyFor(SourceFor(useHardwareProfile), keyText), blob, plaintext, check, 0);
}

CSSLEncrypter::HexText CSSLEncrypter::BytesToHex(ByteView bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    HexText text;
    for (const BYTE byte : bytes)
        text.insert(text.end(), {kDigits[byte >> 4], kDigits[byte & 0xF]});
    text.push_back('\0');
    return text;
}

SecureBytes CSSLEncrypter::HexToBytes(std::span<const char> text) {
    const std::string_view digits(text.data(), text.size());
    SecureBytes bytes((digits.size() + 1) / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = LOBYTE(win::Scanner(digits.substr(2 * i, 2)).Hexadecimal().value_or(0));
    return bytes;
}

bool CSSLEncrypter::EncryptToHexPair(ByteView keyText, ByteView data, HexText& keyHex, HexText& dataHex) {
    return UnlessOutOfMemory([&] {
        const SecureBytes ownKeyText(keyText.begin(), keyText.end());  // it may lie in slot 1
        ByteView dataBlob;
        ByteView keyBlob;
        if (!EncryptBlob(DigestPrefix(ownKeyText), data, dataBlob, nullptr, 1) ||
            !EncryptBlob(DigestPrefix(dataBlob), ownKeyText, keyBlob, nullptr, 0))
            return false;

        dataHex = BytesToHex(dataBlob);
        keyHex = BytesToHex(keyBlob);
        return true;
    });
}

bool CSSLEncrypter::DecryptHexPair(std::span<const char> keyHex, std::span<const char> dataHex,
                                   ByteView& keyText, ByteView& data, size_t keyTextLength) {
    return UnlessOutOfMemory([&] {
        const SecureBytes dataBlob = BlobFromHex(dataHex);
        return DecryptBlob(DigestPrefix(dataBlob), BlobFromHex(keyHex), keyText, nullptr, 1) &&
               keyTextLength <= keyText.size() &&
               DecryptBlob(DigestPrefix(keyText.first(keyTextLength)), dataBlob, data, nullptr, 0);
    });
}
