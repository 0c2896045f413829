
#include <list>

#include "crypto/libcrypto.h"
#include "support/bytes.h"
#include "win/process.h"

namespace {

using Encrypter = CSSLEncrypter;

const std::string kData = "twenty-three characters";
const std::string kFilledData = kData + std::string(9, '\0');
const SecureBytes kKey(16, 0x42);

// Wine lists no logon sessions, so these take their place.
struct Logons {
    void Add(ULONG type, const std::string& user, DWORD id) {
        std::wstring& name = names.emplace_back(Wide(user, CP_ACP) + L"#");  // no terminator after the name
        SECURITY_LOGON_SESSION_DATA& session = sessions[id];
        session.LogonId.LowPart = id;
        session.LogonTime.QuadPart = 0x1F0000000;
        session.LogonType = type;
        session.UserName = {static_cast<USHORT>(2 * name.size() - 2), 0,
                            user.empty() ? nullptr : name.data()};
        session.Sid = &system;
        ids.push_back({id, 0});
    }

    SID system{SID_REVISION, 1, {SECURITY_NT_AUTHORITY}, {SECURITY_LOCAL_SYSTEM_RID}};
    std::list<std::wstring> names;
    std::vector<LUID> ids{{1, 0}};  // the first cannot be read
    std::map<DWORD, SECURITY_LOGON_SESSION_DATA> sessions;
    int unreleased = 0;

    SWAP_EXPORT(LsaEnumerateLogonSessions, [this](ULONG* count, LUID** list) {
        *count = ids.size();
        *list = ids.data();
        ++unreleased;
        return 0;
    });
    SWAP_EXPORT(LsaGetLogonSessionData, [this](LUID* id, SECURITY_LOGON_SESSION_DATA** data) {
        if (!sessions.contains(id->LowPart))
            return -1;
        *data = &sessions[id->LowPart];
        ++unreleased;
        return 0;
    });
    SWAP_EXPORT(LsaFreeReturnBuffer, [this](void*) { return --unreleased, 0; });
};

std::string MachineKey(int source, size_t length = 16) {
    SecureBytes key;
    return Encrypter::DeriveMachineKey(key, length, source) ? Hex(key) : "failed";
}

std::string KeyOf(const std::string& text, size_t length = 16) {
    return Hex(IndependentSha256(text, length));
}

}  // namespace

TEST_CASE("a blob is the ciphertext, followed by its IV when that is random") {
    Encrypter encrypter;
    ByteView blob;
    ByteView plain;
    REQUIRE(encrypter.EncryptBlob(kKey, BytesOf(kData), blob, nullptr, 0));
    REQUIRE(encrypter.Decrypt(1, kKey, blob, plain, nullptr, 1));
    CHECK(TextOf(plain) == kFilledData);

    encrypter.SetRandomIV(true);
    REQUIRE(encrypter.EncryptBlob(kKey, BytesOf(kData), blob, nullptr, 0));
    REQUIRE(blob.size() == 48);
    SecureBytes iv(blob.begin() + 32, blob.end());
    CHECK(iv != SecureBytes(16));
    REQUIRE(encrypter.Decrypt(1, kKey, blob.first(32), plain, iv.data(), 1));
    CHECK(TextOf(plain) == kFilledData);

    CHECK(!encrypter.DecryptBlob(kKey, blob.first(16), plain, nullptr, 1));
    REQUIRE(encrypter.DecryptBlob(kKey, blob, plain, nullptr, 0));  // into the slot that holds the blob
    CHECK(TextOf(plain) == kFilledData);

    SWAP_EXPORT(RAND_bytes, [](BYTE*, int) { return -1; });
    CHECK(!encrypter.EncryptBlob(kKey, BytesOf(kData), blob, nullptr, 0));
}

TEST_CASE("a blob's digest is checked, within the bounds of the plaintext") {
    Encrypter encrypter;
    ByteView blob;
    ByteView plain;
    SecureBytes digest;
    REQUIRE(encrypter.EncryptBlob(kKey, BytesOf(kData), blob, &digest, 1));
    CHECK(Hex(digest) == KeyOf(kData));

    const auto passes = [&](const SecureBytes& expected, size_t length) {
        const Encrypter::DigestCheck check{expected, length};
        return encrypter.DecryptBlob(kKey, blob, plain, &check, 0);
    };
    CHECK(passes(digest, 23));
    CHECK(passes(IndependentSha256(kData, 4), 23));
    CHECK(!passes(IndependentSha256(kData, 17), 23));
    CHECK(!passes(digest, 33));
    CHECK(!passes(digest, 0));
    digest.back() ^= 1;
    CHECK(!passes(digest, 23));
    CHECK(plain.empty());
}

TEST_CASE("keys come from the current user's first interactive logon") {
    const std::string user = win::UserName().value();
    Logons logons;
    logons.Add(3, user, 10);
    logons.Add(2, "", 11);
    logons.Add(2, user + "2", 12);
    CHECK(MachineKey(0) == "failed");
    CHECK(MachineKey(2) == "failed");

    logons.Add(11, user, 3000000000);
    logons.Add(2, user, 14);
    CHECK(MachineKey(0) == KeyOf("30000000004026531840"));
    SWAP(GetVolumeInformationA,
         [](const char* root, auto, auto, DWORD* serial, auto...) { return *serial = -5, !root; });
    CHECK(MachineKey(2) == KeyOf(user + "-5S-1-5-18"));
    CHECK(logons.unreleased == 0);

    Encrypter encrypter;
    ByteView blob;
    REQUIRE(encrypter.EncryptBlobWithSessionKey(BytesOf(kData), blob, nullptr));
    REQUIRE(encrypter.DecryptBlobWithSessionKey(blob, blob, nullptr));
    CHECK(TextOf(blob) == kFilledData);

    SUBCASE("not for a user name that is too long or cannot be read") {
        const std::string longName(250, 'u');
        logons.Add(2, longName, 15);
        bool readable = true;
        SWAP(GetUserNameA, [&](char* name, DWORD* size) { return longName.copy(name, *size) && readable; });
        CHECK(MachineKey(0) != "failed");
        CHECK(MachineKey(2) == "failed");
        readable = false;
        CHECK(MachineKey(0) == "failed");
    }
}

TEST_CASE("keys from the hardware profile or a key text") {
    HW_PROFILE_INFOA profile{};
    REQUIRE(GetCurrentHwProfileA(&profile));
    CHECK(MachineKey(1, 5) == KeyOf(profile.szHwProfileGuid, 5));
    CHECK(MachineKey(1, 17) == "failed");
    CHECK(MachineKey(3) == "failed");

    Encrypter encrypter;
    ByteView blob;
    ByteView plain;
    const std::pair<const char*, std::string> cases[] = {{nullptr, profile.szHwProfileGuid},
                                                         {"Sesame", "SESAME"}};
    for (const auto& [keyText, digested] : cases) {
        REQUIRE(encrypter.EncryptBlobWithKeyText(BytesOf(kData), blob, nullptr, true, keyText));
        REQUIRE(encrypter.DecryptBlob(IndependentSha256(digested, 16), blob, plain, nullptr, 1));
        CHECK(TextOf(plain) == kFilledData);
    }
    REQUIRE(encrypter.DecryptBlobWithKeyText(blob, plain, nullptr, false, "sESAME"));
    CHECK(TextOf(plain) == kFilledData);
    CHECK(
        encrypter.EncryptBlobWithKeyText(BytesOf(kData), blob, nullptr, true, std::string(259, 'k').c_str()));
    CHECK(!encrypter.EncryptBlobWithKeyText(BytesOf(kData), blob, nullptr, true,
                                            std::string(260, 'k').c_str()));
}

TEST_CASE("hexadecimal texts count their terminator") {
    const Encrypter::HexText text = Encrypter::BytesToHex(FromHex("0aff"));
    CHECK(std::string(text.begin(), text.end()) == std::string("0AFF") + '\0');
    CHECK(Hex(Encrypter::HexToBytes(text)) == "0aff00");
    CHECK(Hex(Encrypter::HexToBytes(std::string_view("zz7z1"))) == "000701");
}

TEST_CASE("a hexadecimal pair carries the data and its own key text") {
    Encrypter encrypter;
    Encrypter::HexText keyHex;
    Encrypter::HexText dataHex;
    REQUIRE(encrypter.EncryptToHexPair(BytesOf("key"), BytesOf(kData), keyHex, dataHex));

    // The layout, taken apart by hand.
    ByteView keyText;
    ByteView data;
    const SecureBytes dataBlob = FromHex(dataHex.data());
    REQUIRE(encrypter.DecryptBlob(IndependentSha256("key", 16), dataBlob, data, nullptr, 0));
    CHECK(TextOf(data) == kFilledData);
    REQUIRE(encrypter.DecryptBlob(IndependentSha256(TextOf(dataBlob), 16), FromHex(keyHex.data()), keyText,
                                  nullptr, 0));
    CHECK(TextOf(keyText) == "key" + std::string(13, '\0'));

    CHECK(!encrypter.DecryptHexPair(keyHex, dataHex, keyText, data, 17));
    REQUIRE(encrypter.DecryptHexPair(keyHex, dataHex, keyText, data, 3));
    CHECK(TextOf(data) == kFilledData);

    // Both inputs now lie in the slots that the operation writes.
    Encrypter::HexText keyHexAgain;
    Encrypter::HexText dataHexAgain;
    REQUIRE(encrypter.EncryptToHexPair(keyText.first(3), data, keyHexAgain, dataHexAgain));
    CHECK((keyHexAgain == keyHex && dataHexAgain == dataHex));
}
