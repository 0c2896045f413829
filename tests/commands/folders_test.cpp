// The data folders, and the rights on them.
#include <shlobj.h>

#include "commands/data_folders.h"
#include "host/app.h"
#include "host/resource_ids.h"
#include "support/harness.h"
#include "win/path.h"
#include "win/process.h"
#include "win/text.h"

namespace {

const Key kRegistrations = kProduct / "Folders";

std::string Grant(const std::string& folder) {
    return R"(started: C:\windows\system32\cacls.exe ")" + folder + R"(" /E /T /G "Users":C)";
}

Lines Grants() {
    Lines started = Only(Run("/CMD:23").calls, "started");
    std::ranges::sort(started);  // the tools run side by side
    return started;
}

std::string OwnFolder() {
    return win::ShellFolder(CSIDL_APPDATA) + "\\Vorda\\Revuvazu\\";
}

}  // namespace

MACHINE_TEST("command 23 opens the all-users folder, and on XP the engine's import folder too") {
    const std::string allUsers = AllUsersVendorFolder() + "\\Revuvazu";
    CHECK(Grants() == Lines{Grant(allUsers)});
    CHECK(Exists(allUsers));

    SetWindowsVersion("winxp");
    CHECK(Grants() == Lines{Grant(allUsers), Grant(kFiles + "Data\\AutoImport")});
    kEngine.Set("Text0", kFiles + "Music\\");
    CHECK(Grants() == Lines{Grant(allUsers)});

    MakeFolder(kFiles + "AutoImport");  // in the current folder
    kEngine.Set("Text0", "");
    CHECK(Grants() == Lines{Grant(allUsers)});
}

TEST_CASE("the rights tool is named by its full path, and never started for a doubtful folder") {
    Lines programs;
    SWAP(CreateProcessA, [&](const char* program, char*, auto, auto, BOOL inherit, DWORD flags, auto...) {
        programs.emplace_back(program ? program : "");
        CHECK(!inherit);
        CHECK(flags == CREATE_NO_WINDOW);
        return FALSE;
    });
    for (const std::string& folder : Lines{"", "\\", "C:\\" + std::string(257, 'x'), R"(C:\a" /P "x)",
                                           R"(C:\a\\)", "C:\\", "C:a", "a\\b", "\\a"})
        CHECK(!CSorvanceApp::GrantUsersChange(folder));
    CHECK(programs == Lines{});

    SWAP(LookupAccountSidA,
         [](auto system, auto sid, auto name, auto nameSize, auto domain, DWORD* domainSize, auto use) {
             const bool roomForLongDomain = *domainSize > 40;
             return roomForLongDomain &&
                    REAL(LookupAccountSidA)(system, sid, name, nameSize, domain, domainSize, use);
         });
    CSorvanceApp::GrantUsersChange("C:\\" + std::string(256, 'x'));
    CHECK(programs == Lines{R"(C:\windows\system32\cacls.exe)"});
}

MACHINE_TEST("the all-users paths") {
    CDataFolders folders;
    const auto paths = [&] {
        return Lines{folders.GetAllUsersITProfilPath(), folders.GetAllUsersProfilesPath(),
                     folders.GetAllUsersSharedBackupPath(), folders.GetAllUsersItSttngsPath(),
                     folders.GetAllUsersITToolPath()};
    };
    const std::string base = AllUsersVendorFolder() + "\\Revuvazu\\";
    CHECK(paths() == Lines{base + "WLANProfiles\\ITProfil.enc", base + "WLANProfiles\\Profiles.enc",
                           base + "WLANProfiles\\ProfilesSharedBk.enc", base + "Settings\\ItSttngs.ini",
                           base + "Settings\\ITTool.ini"});

    SWAP(SHGetFolderPathA, [](auto...) { return E_FAIL; });
    CHECK(paths() == Lines(5, ""));
}

MACHINE_TEST("the per-user folder") {
    RemovePath(win::ShellFolder(CSIDL_APPDATA) + "\\Vorda");

    SUBCASE("of the current user is created, and registered for others to find") {
        CHECK(CDataFolders().GetUserSettingsPath() == OwnFolder() + "Settings\\Settings.ini");
        CHECK(Exists(OwnFolder()));
        const std::string domain = kRegistrations.Subkeys().at(0);
        CHECK((kRegistrations / domain / win::UserName().value()).Text("Path") == OwnFolder());
    }
    SUBCASE("is the system folder when it cannot be created, unless there is no program folder") {
        SWAP(CreateDirectoryA, [](auto...) { return FALSE; });
        CHECK(CDataFolders().GetUserFolder() == "C:\\windows\\System32");
        kProduct.Remove("QuorinBinDir");
        CHECK(CDataFolders().GetUserFolder() == OwnFolder());
    }
    SUBCASE("of another user comes from the registration") {
        CHECK(CDataFolders("ann", "HOME").GetUserFolder() == OwnFolder());
        (kRegistrations / "HOME\\ann").Set("Path", "D:\\ann");
        CHECK(CDataFolders("ann", "HOME").GetUserProfilesPath() == "D:\\ann\\WLANProfiles\\Profiles.enc");
        CHECK(CDataFolders("ann").GetUserProfilesPath() == "");
    }
    SUBCASE("is the program folder when the feature flags say so") {
        kFeatures.Set("FeatureSet1", 0x8000);
        CHECK(CDataFolders("ann", "HOME").GetUserFolder() == kBinFolder + "\\");
    }
    SUBCASE("of a named user can be guessed, if it fits") {
        const std::string expected = win::ReplaceAll(OwnFolder(), win::UserName().value(), "Cancel");
        const CDataFolders named(MAKEINTRESOURCEA(IDS_CANCEL));
        char buffer[MAX_PATH] = "untouched";
        named.GetNamedUserFolder({buffer, expected.size()});
        CHECK(buffer == std::string("untouched"));
        named.GetNamedUserFolder(buffer);
        CHECK(buffer == expected);
    }
}

MACHINE_TEST("texts kept with the registrations") {
    const CDataFolders ann("ann", "HOME");
    std::string text;
    CHECK(!ann.WriteInfo("note"));
    CHECK(!CDataFolders::FindMachineInfo(text));

    (kRegistrations / "HOME\\ann").Create();
    (kRegistrations / "WORK").Set("MachineInfo", "desk 4");
    CHECK(!ann.ReadInfo(text));
    CHECK(ann.WriteInfo("note"));
    CHECK(!ann.WriteInfo(""));
    CHECK((ann.ReadInfo(text) && text == "note"));
    CHECK((CDataFolders::FindMachineInfo(text) && text == "desk 4"));
}
