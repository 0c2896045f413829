#include "commands/shares.h"

#include "support/harness.h"

namespace {

const Key kRecords = kProduct / "SharedFolders";

void CheckSuccess(const Result& result) {
    CHECK(result.signals == kSuccessPulse);
    CHECK(result.windows == Lines{});
}

void CheckFailure(const Result& result, const Lines& box = kFailureBox) {
    CHECK(result.signals == Lines{});
    CHECK(result.windows == box);
}

}  // namespace

MACHINE_TEST("shares are taken away and come back as they were") {
    // Two names that are the same in the ANSI code page, and an enumeration that comes in portions.
    for (const char* name : {"共有", "写真", "Hidden$"})
        (kShares / name)
            .Set("Type", 0)
            .Set("Path", kFiles + "Music")
            .Set("Remark", name)
            .Set("Permissions", 3);
    (kShares / "Printer").Set("Type", STYPE_PRINTQ);
    Script("NetShareEnum.out", {2});
    const Snapshot before = RegistrySnapshot();

    const Result removed = Run("/CMD:10");
    CheckSuccess(removed);
    CHECK(Only(removed.calls, "NetApiBufferFree").size() == 4);
    CHECK(kShares.Subkeys() == Lines{"C$", "Printer"});
    CHECK(!CSharedFolders().HasDiskShare());

    CheckSuccess(Run("/CMD:11"));
    CHECK(Differences(before, RegistrySnapshot()) == Lines{});
    CHECK(CSharedFolders().HasDiskShare());
}

MACHINE_TEST("a record has the values that older ones have, the rights, and no password") {
    (kShares / "Payroll").Set("Password", "secret").Set("Path", "C:\\");
    (kShares / "Music").Remove("Remark");
    (kRecords / "Music").SetBytes("Security", "of an earlier share");
    const std::string rights = (kShares / "Payroll").Bytes("Security").value();
    Run("/CMD:10");

    Snapshot record;
    (kRecords / "Payroll").AddTo(record);
    const std::string at = (kRecords / "Payroll").Path();
    CHECK(
        Differences(record, {{at, ""},
                             {at + " : Name", "bytes 50006100790072006f006c006c00"},
                             {at + " : Type", "0x0"},
                             {at + " : Remark", "bytes 4100630063006f0075006e007400730020006f006e006c007900"},
                             {at + " : Permissions", "0x0"},
                             {at + " : Maxuses", "0x5"},
                             {at + " : Curuses", "0x0"},
                             {at + " : Path", "bytes 43003a005c00"},
                             {at + " : Security", "bytes " + Hex(rights)}}) == Lines{});
    CHECK((kRecords / "Music").Bytes("Remark") == "");
    CHECK(!(kRecords / "Music").Bytes("Security"));
}

MACHINE_TEST("rights that come in absolute form are stored self-relative") {
    ACL nobody{};
    SECURITY_DESCRIPTOR absolute{};
    InitializeAcl(&nobody, sizeof nobody, ACL_REVISION);
    InitializeSecurityDescriptor(&absolute, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&absolute, TRUE, &nobody, FALSE);
    SHARE_INFO_502 share{};
    share.shi502_security_descriptor = &absolute;

    win::Key key;
    RegCreateKeyA(HKEY_LOCAL_MACHINE, kRecords.Path().c_str(), key.Put());
    CHECK(CSharedFolders::WriteShareRecord(key.Get(), &share));
    CHECK(Hex(kRecords.Bytes("Security").value()) ==
          "01000480000000000000000000000000140000000200080000000000");
}

MACHINE_TEST("having nothing to do is success") {
    (kShares / "Music").RemoveTree();
    (kShares / "Payroll").RemoveTree();
    for (const char* command : {"/CMD:11", "/CMD:10", "/CMD:11"})
        CheckSuccess(Run(command));
    CHECK(!kRecords.Exists());
}

MACHINE_TEST("a refused removal is shown once, and its record is tidied away later") {
    Script("NetShareDel", {ERROR_ACCESS_DENIED, 0});
    CheckFailure(Run("/CMD:10"), {"[Vorda Revuvazu Troubleshooter] Operation failed. Access denied | OK"});
    CHECK(kShares.Subkeys() == Lines{"C$", "Music"});

    CheckSuccess(Run("/CMD:11"));
    CHECK(kShares.Subkeys() == Lines{"C$", "Music", "Payroll"});
    CHECK(!kRecords.Exists());

    Script("NetShareDel", {ERROR_ACCESS_DENIED, ERROR_BUSY});
    CheckFailure(Run("/CMD:10"));
}

MACHINE_TEST("a share that cannot come back now keeps its record for a later run") {
    Run("/CMD:10");
    RemovePath(kFiles + "Music");
    CheckFailure(Run("/CMD:11"));
    CHECK(kRecords.Subkeys() == Lines{"Music"});

    MakeFolder(kFiles + "Music");
    (kRecords / "Music").Remove("Curuses");
    CheckSuccess(Run("/CMD:11"));
    CHECK(kShares.Subkeys() == Lines{"C$", "Music", "Payroll"});
}

MACHINE_TEST("a record with damaged rights is not restored, and stays") {
    const std::string sound = (kShares / "Payroll").Bytes("Security").value();
    const auto with = [&](size_t offset, char byte) {
        return std::string(sound).replace(offset, 1, 1, byte);
    };
    constexpr size_t kAcl = 36;
    RunHere("10");

    for (const std::string& damaged : {std::string(), sound.substr(0, 19), sound.substr(0, sound.size() - 1),
                                       with(0, 9), with(3, 0), with(7, 0x7F), with(19, 0x7F), with(21, 15),
                                       with(kAcl + 4, 2), with(kAcl + 10, 0), with(kAcl + 17, 9)}) {
        INFO(Hex(damaged));
        (kRecords / "Payroll").SetBytes("Security", damaged);
        CheckFailure(RunHere("11"));
        CHECK(kRecords.Subkeys() == Lines{"Payroll"});
        CHECK(!(kShares / "Payroll").Exists());
    }
}
