// Runs in code page 932, where the second byte of 表 and of ソ is a backslash, and that of ポ a bar.
#include "crypto/encrypter.h"
#include "host/file_system.h"
#include "support/dialogs.h"
#include "win/path.h"
#include "win/text.h"

namespace {

std::string Ansi(const std::string& text) {
    return win::ToAnsi(Wide(text));
}

}  // namespace

MACHINE_TEST("second bytes are not taken for separators") {
    REQUIRE(GetACP() == 932);
    CHECK(win::JoinPath(Ansi("C:\\表"), "x") == Ansi("C:\\表\\x"));
    CHECK(win::Split(Ansi("ポ|表"), '|') == Lines{Ansi("ポ"), Ansi("表")});
    CHECK(win::ToLower(Ansi("アA")) == Ansi("アa"));
    CHECK(MakeFolderPath(Ansi("C:\\Sandbox\\表ソ\\")));
    CHECK(Exists("C:\\Sandbox\\表ソ"));
    CHECK(!Exists("C:\\Sandbox\\表"));
}

MACHINE_TEST("such names get through the import whole") {
    kEngine.Set("Text0", kFiles + "表");
    MakeFolder(kFiles + "表\\AutoImport");
    WriteFile(kFiles + "ソ表.sso", "sign-on");
    Run("/CMD:7 C:\\Sandbox\\ソ表.sso");
    CHECK(ReadFile(kFiles + "表\\AutoImport\\ソ表.sso") == "sign-on");

    WriteFile(kFiles + "表ソ.p50", "[Profile]\r\nName=x\r\nPassword=y");
    CHECK(Only(Run("/CMD:7 C:\\Sandbox\\表ソ.p50").windows, "[Enter Profile Password - 表ソ.p50]").size() ==
          1);
}

MACHINE_TEST("a text is cut between characters") {
    std::string kept;
    for (int i = 0; i < 31; ++i)
        kept += "表";
    CHECK(Only(Run("/CMD:1 02A0000000A1 " + kept + "表 1 2").calls, "111") ==
          Lines{"ZunirApiOrdinal111(102, \"" + kept + "\", 1, 2)"});
}

TEST_CASE("a double-byte user name matches its logon") {
    std::wstring name = Wide("山田太郎");
    LUID id{};
    SECURITY_LOGON_SESSION_DATA session{};
    session.LogonType = 2;
    session.UserName = {8, 8, name.data()};
    SWAP(GetUserNameA, [](char* buffer, DWORD* size) { return Ansi("山田太郎").copy(buffer, *size) > 0; });
    SWAP_EXPORT(LsaEnumerateLogonSessions,
                [&](ULONG* count, LUID** ids) { return *count = 1, *ids = &id, 0; });
    SWAP_EXPORT(LsaGetLogonSessionData,
                [&](LUID*, SECURITY_LOGON_SESSION_DATA** data) { return *data = &session, 0; });
    SWAP_EXPORT(LsaFreeReturnBuffer, [](void*) { return 0; });
    CHECK(CSSLEncrypter::FindUserLogonSession().Get() == &session);
}
