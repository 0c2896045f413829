#include "crypto/encrypter.h"

#include <algorithm>
#include <utility>

#include "crypto/libcrypto.h"
#include "win/file.h"

namespace {

constexpr int kSeedSize = 21;

constexpr CSSLEncrypter::AlgorithmParams kAlgorithms[] = {
    {128, true, true},
    {192, true, true},
    {40, false, false},
    {128, false, false},
};

size_t RoundUp(size_t length, size_t unit) {
    return (length + unit - 1) / unit * unit;
}

void Deliver(ByteView digest, std::span<BYTE>& output) {
    output = output.first(std::min(output.size(), digest.size()));
    std::copy_n(digest.begin(), output.size(), output.begin());
}

bool RunEvpCipher(bool encrypt, ByteView key, ByteView input, SecureBytes& result, const BYTE* iv) {
    const LibCrypto lib;
    if (!lib || key.size() < CSSLEncrypter::kBlobKeySize)
        return false;

    const auto begin = encrypt ? lib.EVP_EncryptInit : lib.EVP_DecryptInit;
    const auto update = encrypt ? lib.EVP_EncryptUpdate : lib.EVP_DecryptUpdate;
    const auto finish = encrypt ? lib.EVP_EncryptFinal : lib.EVP_DecryptFinal;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(lib.EVP_CIPHER_CTX_new(),
                                                                             lib.EVP_CIPHER_CTX_free);
    SecureBytes output(input.size() + CSSLEncrypter::kBlockSize);
    int body = 0;
    int tail = 0;
    if (!context || begin(context.get(), lib.EVP_aes_128_cbc(), key.data(), iv) != 1 ||
        update(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
        finish(context.get(), output.data() + body, &tail) != 1)
        return false;

    // An empty plaintext comes back as zeros, as long as its ciphertext.
    output.resize(body + tail > 0 ? body + tail : input.size());
    result = std::move(output);
    return true;
}

}  // namespace

void CSSLEncrypter::FreeOutput(int slot) {
    StoreOutput(slot, {});
}

ByteView CSSLEncrypter::StoreOutput(int slot, SecureBytes output) {
    return (slot == 0 ? m_pOutput0 : m_pOutput1) = std::move(output);
}

bool CSSLEncrypter::ComputeHash(int hash, ByteView data, std::span<BYTE>& output) {
    const std::span<BYTE> room = std::exchange(output, {});
    const LibCrypto lib;
    if (!lib || hash != kSha256 || data.empty() || room.empty())
        return false;

    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(lib.EVP_MD_CTX_new(),
                                                                     lib.EVP_MD_CTX_free);
    Wiped<BYTE[EVP_MAX_MD_SIZE]> digest;
    unsigned length = 0;
    if (!context || !lib.EVP_DigestInit(context.get(), lib.EVP_sha256()) ||
        !lib.EVP_DigestUpdate(context.get(), data.data(), data.size()) ||
        !lib.EVP_DigestFinal(context.get(), digest.value, &length))
        return false;

    output = room;
    Deliver({digest.value, length}, output);
    return true;
}

bool CSSLEncrypter::ComputeHMAC(int hash, ByteView key, ByteView data, std::span<BYTE>& output) {
    const LibCrypto lib;
    if (!lib || (hash != kSha256 && hash != kSha1) || key.empty() || data.empty() || !output.data())
        return false;

    Wiped<BYTE[EVP_MAX_MD_SIZE]> mac;
    unsigned length = 0;
    if (!lib.HMAC(hash == kSha256 ? lib.EVP_sha256() : lib.EVP_sha1(), key.data(),
                  static_cast<int>(key.size()), data.data(), data.size(), mac.value, &length) ||
        length == 0)
        return false;
    Deliver({mac.value, length}, output);
    return true;
}

SecureBytes CSSLEncrypter::DigestPrefix(ByteView data, size_t length) {
    SecureBytes digest(length);
    std::span<BYTE> output(digest);
    digest.resize(ComputeHash(kSha256, data, output) ? output.size() : 0);
    return digest;
}

bool CSSLEncrypter::GetRandomBytes(std::span<BYTE> output) {
    std::ranges::fill(output, 0);
    const LibCrypto lib;
    if (!lib)
        return false;

    if (!std::exchange(m_bRandSeeded, true)) {
        Wiped<BYTE[kSeedSize]> seed;
        if (lib.RAND_bytes(seed.value, kSeedSize) == 1)
            lib.RAND_seed(seed.value, kSeedSize);
    }
    return lib.RAND_bytes(output.data(), static_cast<int>(output.size())) == 1;
}

std::optional<CSSLEncrypter::AlgorithmParams> CSSLEncrypter::GetAlgorithmParams(int algorithm) {
    if (algorithm < kAes128 || algorithm > kRc4With128Bits)
        return std::nullopt;
    return kAlgorithms[algorithm - kAes128];
}

bool CSSLEncrypter::AesCbc(ByteView key, bool encrypt, ByteView input, BYTE* output, BYTE* iv) {
    const LibCrypto lib;
    if (!lib || input.size() % kBlockSize != 0)
        return false;

    Wiped<AES_KEY> schedule;
    const auto setKey = encrypt ? lib.AES_set_encrypt_key : lib.AES_set_decrypt_key;
    if (setKey(key.data(), static_cast<int>(key.size() * 8), &schedule.value) != 0)
        return false;
    lib.AES_cbc_encrypt(input.data(), output, input.size(), &schedule.value, iv,
                        encrypt ? AES_ENCRYPT : AES_DECRYPT);
    return true;
}

bool CSSLEncrypter::Rc4(ByteView key, ByteView input, BYTE* output) {
    const LibCrypto lib;
    if (!lib || key.empty())
        return false;

    Wiped<RC4_KEY> state;
    lib.RC4_set_key(&state.value, static_cast<int>(key.size()), key.data());
    lib.RC4(&state.value, input.size(), input.data(), output);
    return true;
}

// Works on a copy, so the slot's old contents are there until the new ones are complete.
bool CSSLEncrypter::Transform(int algorithm, ByteView key, bool encrypt, ByteView input, ByteView& result,
                              BYTE* iv, int slot) {
    const auto params = GetAlgorithmParams(algorithm);
    const size_t keySize = params ? params->keyBits / 8 : 0;
    if (!params || key.size() < keySize || input.empty())
        return false;
    key = key.first(keySize);

    return UnlessOutOfMemory([&] {
        // Stored data is filled to whole key lengths; for a 24-byte key those need not be whole blocks.
        SecureBytes data(encrypt && params->pads ? RoundUp(RoundUp(input.size(), keySize), kBlockSize)
                                                 : input.size());
        std::ranges::copy(input, data.begin());

        BYTE zeroIv[kBlockSize] = {};
        if (!(params->usesIv ? AesCbc(key, encrypt, data, data.data(), iv ? iv : zeroIv)
                             : Rc4(key, data, data.data())))
            return false;
        result = StoreOutput(slot, std::move(data));
        return true;
    });
}

bool CSSLEncrypter::Encrypt(int algorithm, ByteView key, ByteView input, ByteView& result, BYTE* iv,
                            int slot) {
    return Transform(algorithm, key, true, input, result, iv, slot);
}

bool CSSLEncrypter::Decrypt(int algorithm, ByteView key, ByteView input, ByteView& result, BYTE* iv,
                            int slot) {
    return Transform(algorithm, key, false, input, result, iv, slot);
}

bool CSSLEncrypter::EncryptToFile(const char* path, int algorithm, ByteView key, ByteView input, BYTE* iv) {
    if (!path || !*path || key.empty() || input.empty())
        return false;
    ByteView ciphertext;
    const bool written =
        Encrypt(algorithm, key, input, ciphertext, iv, 0) && win::ReplaceFileContents(path, ciphertext);
    FreeOutput(0);
    return written;
}

bool CSSLEncrypter::DecryptFromFile(const char* path, int algorithm, ByteView key, ByteView& result,
                                    BYTE* iv) {
    std::vector<BYTE> ciphertext;
    const auto append = [&](ByteView block) {
        ciphertext.insert(ciphertext.end(), block.begin(), block.end());
    };
    if (path && UnlessOutOfMemory([&] { return win::ReadFileBlocks(path, 0, append); }) &&
        Decrypt(algorithm, key, ciphertext, result, iv, 0))
        return true;

    FreeOutput(0);
    result = {};
    return false;
}

bool CSSLEncrypter::EvpEncrypt(ByteView key, ByteView input, SecureBytes& result, const BYTE* iv) {
    return UnlessOutOfMemory([&] { return RunEvpCipher(true, key, input, result, iv); });
}

bool CSSLEncrypter::EvpDecrypt(ByteView key, ByteView input, SecureBytes& result, const BYTE* iv) {
    return UnlessOutOfMemory([&] { return RunEvpCipher(false, key, input, result, iv); });
}
