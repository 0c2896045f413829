#pragma once

#define OPENSSL_SUPPRESS_DEPRECATED  // the plain AES and RC4 functions need no provider module
#include <openssl/aes.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/rc4.h>

#include "win/binding.h"

// The OpenSSL functions that the encrypter uses, bound to Libeay32.dll; libs/crypto lists the same
// ones. Test the object before calling any.
class LibCrypto {
    static inline constinit win::LateLibrary s_library{"Libeay32.dll"};
    bool m_complete = true;  // first, because the members below report to it

    template <typename Function>
    Function* Bind(const char* name) {
        auto* function = s_library.Find<Function>(name);
        m_complete = m_complete && function;
        return function;
    }

public:
    explicit operator bool() const { return m_complete; }

#define BOUND(name) decltype(::name)* const name = Bind<decltype(::name)>(#name)
    BOUND(AES_cbc_encrypt);
    BOUND(AES_set_decrypt_key);
    BOUND(AES_set_encrypt_key);
    BOUND(EVP_CIPHER_CTX_free);
    BOUND(EVP_CIPHER_CTX_new);
    BOUND(EVP_DecryptFinal);
    BOUND(EVP_DecryptInit);
    BOUND(EVP_DecryptUpdate);
    BOUND(EVP_DigestFinal);
    BOUND(EVP_DigestInit);
    BOUND(EVP_DigestUpdate);
    BOUND(EVP_EncryptFinal);
    BOUND(EVP_EncryptInit);
    BOUND(EVP_EncryptUpdate);
    BOUND(EVP_MD_CTX_free);
    BOUND(EVP_MD_CTX_new);
    BOUND(EVP_aes_128_cbc);
    BOUND(EVP_sha1);
    BOUND(EVP_sha256);
    BOUND(HMAC);
    BOUND(RAND_bytes);
    BOUND(RAND_seed);
    BOUND(RC4);
    BOUND(RC4_set_key);
#undef BOUND
};
