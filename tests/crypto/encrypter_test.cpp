#include <windows.h>

#include <sddl.h>

#include <cstdlib>

#include "crypto/libcrypto.h"
#include "support/bytes.h"

namespace {

using Encrypter = CSSLEncrypter;

// From NIST SP 800-38A, F.2.
const SecureBytes kAes128Key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const SecureBytes kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52ef";
const std::string kNistCipher =
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b273bed6b8e3c1743b7116e69e22229516";

std::string AccessListOf(const std::string& path) {
    BYTE descriptor[1024];
    DWORD size = 0;
    win::Unique<char*, LocalFree> text;
    REQUIRE(GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor, sizeof descriptor, &size));
    REQUIRE(ConvertSecurityDescriptorToStringSecurityDescriptorA(
        descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, text.Put(), nullptr));
    return text.Get();
}

void KeepForAdministrators(const std::string& path) {
    win::Unique<void*, LocalFree> descriptor;
    REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(A;;FA;;;BA)", SDDL_REVISION_1,
                                                                 descriptor.Put(), nullptr));
    REQUIRE(SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.Get()));
}

}  // namespace

TEST_CASE("digests match FIPS 180, RFC 4231 and RFC 2202, and are cut to the room") {
    BYTE buffer[40];
    const auto hash = [&](int id, std::string_view data, size_t room) {
        std::span<BYTE> output(buffer, room);
        return Encrypter::ComputeHash(id, BytesOf(data), output) ? Hex(output) : "failed" + Hex(output);
    };
    CHECK(hash(1, "abc", 40) == "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    CHECK(hash(1, "abc", 5) == "ba7816bf8f");
    CHECK(hash(3, "abc", 40) == "failed");
    CHECK(hash(1, "", 40) == "failed");
    CHECK(hash(1, "abc", 0) == "failed");

    const auto mac = [&](int id, size_t room) {
        std::span<BYTE> output(buffer, room);
        return Encrypter::ComputeHMAC(id, BytesOf("Jefe"), BytesOf("what do ya want for nothing?"), output)
                   ? Hex(output)
                   : "failed";
    };
    CHECK(mac(1, 40) == "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    CHECK(mac(3, 40) == "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    CHECK(mac(3, 2) == "effc");
    CHECK(mac(2, 40) == "failed");
}

TEST_CASE("the ciphers match NIST SP 800-38A and RFC 6229, both ways") {
    const std::string zeros(32, '0');
    const struct {
        int algorithm;
        std::string key, plain, cipher;
    } vectors[] = {
        {1, Hex(kAes128Key), kNistPlain, kNistCipher},
        {2, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", kNistPlain,
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a571b242012fb7ae07fa9baac3df102e0"},
        {3, "0102030405ffff", zeros, "b2396305f03dc027ccc3524a0a1118a8"},
        {4, "0102030405060708090a0b0c0d0e0f10", zeros, "9ac7cc9a609d1ef7b2932899cde41b97"},
    };
    for (const auto& [algorithm, key, plain, cipher] : vectors) {
        Encrypter encrypter;
        ByteView result;
        SecureBytes iv = kNistIv;
        REQUIRE(encrypter.Encrypt(algorithm, FromHex(key), FromHex(plain), result, iv.data(), 1));
        CHECK(Hex(result) == cipher);
        CHECK(Hex(iv) == (algorithm <= 2 ? cipher.substr(64) : Hex(kNistIv)));

        // From the slot into the same slot.
        iv = kNistIv;
        REQUIRE(encrypter.Decrypt(algorithm, FromHex(key), result, result, iv.data(), 1));
        CHECK(Hex(result) == plain);
    }
}

TEST_CASE("AES fills with zeros, and no IV is one of zeros") {
    const SecureBytes key(24, 7);
    const std::tuple<int, size_t, size_t> lengths[] = {{1, 16, 16}, {1, 23, 32}, {1, 33, 48}, {2, 1, 32},
                                                       {2, 24, 32}, {2, 25, 48}, {3, 23, 23}};
    for (const auto& [algorithm, length, filled] : lengths) {
        Encrypter encrypter;
        ByteView cipher;
        ByteView plain;
        BYTE zeroIv[16] = {};
        REQUIRE(encrypter.Encrypt(algorithm, key, SecureBytes(length, 'x'), cipher, nullptr, 0));
        REQUIRE(encrypter.Decrypt(algorithm, key, cipher, plain, zeroIv, 1));
        CHECK(cipher.size() == filled);
        CHECK(TextOf(plain) == std::string(length, 'x') + std::string(filled - length, '\0'));
    }
}

TEST_CASE("a refused operation leaves the result and the slot as they were") {
    Encrypter encrypter;
    ByteView result;
    REQUIRE(encrypter.Encrypt(1, kAes128Key, BytesOf("data"), result, nullptr, 0));
    const std::string before = Hex(result);

    CHECK(!encrypter.Encrypt(0, kAes128Key, BytesOf("data"), result, nullptr, 0));
    CHECK(!encrypter.Encrypt(5, kAes128Key, BytesOf("data"), result, nullptr, 0));
    CHECK(!encrypter.Encrypt(2, kAes128Key, BytesOf("data"), result, nullptr, 0));
    CHECK(!encrypter.Encrypt(1, kAes128Key, {}, result, nullptr, 0));
    CHECK(!encrypter.Decrypt(1, kAes128Key, SecureBytes(17), result, nullptr, 0));
    CHECK(Hex(result) == before);

    BYTE block[16] = {};
    BYTE iv[16] = {};
    CHECK(!Encrypter::AesCbc(SecureBytes(15), true, block, block, iv));
}

TEST_CASE("both slots are wiped over their whole length when they are let go") {
    std::map<const void*, size_t> watched;
    int wiped = 0;
    SWAP(free, [&](void* memory) {
        if (const auto found = watched.find(memory); found != watched.end() && found->second) {
            const ByteView bytes(static_cast<BYTE*>(memory), std::exchange(found->second, 0));
            wiped += std::ranges::count(bytes, 0) == std::ssize(bytes);
        }
        REAL(free)(memory);
    });
    {
        Encrypter encrypter;
        encrypter.SetRandomIV(true);
        for (const int slot : {0, 1}) {
            ByteView blob;
            REQUIRE(encrypter.EncryptBlob(kAes128Key, BytesOf("data"), blob, nullptr, slot));
            watched[blob.data()] = blob.size();
        }
    }
    CHECK(wiped == 2);
}

TEST_CASE("each encrypter seeds the generator once") {
    int seedings = 0;
    SWAP_EXPORT(RAND_seed, [&](const void*, int size) { seedings += size == 21; });
    Encrypter encrypter;
    BYTE first[16];
    BYTE second[16];
    CHECK((encrypter.GetRandomBytes(first) && encrypter.GetRandomBytes(second)));
    CHECK(Hex(first) != Hex(second));
    CHECK(seedings == 1);
    CHECK(Encrypter().GetRandomBytes(first));
    CHECK(seedings == 2);
}

TEST_CASE("the EVP pair pads in the standard way") {
    SecureBytes cipher;
    SecureBytes plain;
    REQUIRE(Encrypter::EvpEncrypt(kAes128Key, FromHex(kNistPlain), cipher, kNistIv.data()));
    CHECK(Hex(cipher).starts_with(kNistCipher));
    CHECK(cipher.size() == 64);

    REQUIRE(Encrypter::EvpEncrypt(kAes128Key, BytesOf("x"), cipher, kNistIv.data()));
    REQUIRE(Encrypter::EvpDecrypt(kAes128Key, cipher, plain, kNistIv.data()));
    CHECK(TextOf(plain) == "x");
    CHECK(!Encrypter::EvpDecrypt(kAes128Key, FromHex(kNistCipher), plain, kNistIv.data()));
}

MACHINE_TEST(
    "a file holds the ciphertext alone, survives a failed attempt to replace it, and keeps its rights") {
    const std::string path = kFiles + "secret.bin";
    Encrypter encrypter;
    SecureBytes iv = kNistIv;
    REQUIRE(encrypter.EncryptToFile(path.c_str(), 1, kAes128Key, FromHex(kNistPlain), iv.data()));
    CHECK(sandbox::Hex(sandbox::ReadFile(path).value()) == kNistCipher);

    const Snapshot before = FileSnapshot();
    CHECK(!encrypter.EncryptToFile(path.c_str(), 9, kAes128Key, BytesOf("other"), nullptr));
    {
        SWAP(WriteFile, [](auto...) { return FALSE; });
        CHECK(!encrypter.EncryptToFile(path.c_str(), 1, kAes128Key, BytesOf("other"), nullptr));
    }
    CHECK(Differences(before, FileSnapshot()) == Lines{});

    ByteView plain;
    iv = kNistIv;
    REQUIRE(encrypter.DecryptFromFile(path.c_str(), 1, kAes128Key, plain, iv.data()));
    CHECK(Hex(plain) == kNistPlain);
    CHECK(!encrypter.DecryptFromFile("C:\\missing.bin", 1, kAes128Key, plain, nullptr));
    CHECK(plain.empty());

    KeepForAdministrators(path);
    const std::string rights = AccessListOf(path);
    CHECK(encrypter.EncryptToFile(path.c_str(), 1, kAes128Key, BytesOf("other"), nullptr));
    CHECK(AccessListOf(path) == rights);
}
