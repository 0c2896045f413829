#include "support/bytes.h"

#include <wincrypt.h>

SecureBytes IndependentSha256(const std::string& text, size_t length) {
    constexpr ALG_ID kSha256 = 0x800C;
    HCRYPTPROV provider = 0;
    HCRYPTHASH hash = 0;
    const win::ScopeExit release([&] {
        CryptDestroyHash(hash);
        CryptReleaseContext(provider, 0);
    });

    SecureBytes digest(32);
    DWORD size = digest.size();
    REQUIRE((CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT) &&
             CryptCreateHash(provider, kSha256, 0, 0, &hash) &&
             CryptHashData(hash, BytesOf(text).data(), text.size(), 0) &&
             CryptGetHashParam(hash, HP_HASHVAL, digest.data(), &size, 0)));
    digest.resize(length);
    return digest;
}
