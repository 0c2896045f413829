#pragma once

#include "crypto/encrypter.h"
#include "support/harness.h"

inline std::string Hex(ByteView bytes) {
    return sandbox::Hex({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

inline SecureBytes FromHex(const std::string& digits) {
    SecureBytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

inline std::string TextOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

// Wine's own SHA-256, which has nothing in common with OpenSSL's.
SecureBytes IndependentSha256(const std::string& text, size_t length);
