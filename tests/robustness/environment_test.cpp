// Damaged registry values, missing libraries and an engine that talks nonsense.
#include <cstring>

#include "support/harness.h"

MACHINE_TEST("over-long, unterminated and wrongly typed values") {
    const Key share = kProduct / "SharedFolders\\Payroll";
    const struct {
        Key key;
        const char* value;
        const char* command;
    } readers[] = {
        {kProduct, "QuorinBinDir", "27"},
        {kProduct, "QuorinBinDir", "7 Profiles\\protected.p50"},
        {kProduct, "InstallDir", "7 Profiles\\protected.p50"},
        {kProduct, "szGinaOrg", "27"},
        {kCommon, "InstalledLangShortString", "21"},
        {kWinlogon, "GinaDLL", "27"},
        {kProduct / "Settings\\QrSSO", "Installed", "27"},
        {kProduct / "XpStates\\Wired", "Enabled", "3"},
        {kProduct / "SupportedAdapters\\Sample", "CLSGUID", "26"},
        {kProduct / "SupportedAdapters\\Sample", "QuorinEnabled", "38"},
        {kFeatures, "FeatureSet2", "28"},
        {kProviderOrder, "ProviderOrder", "28"},
        {kDrivers / "0001", "CLSGUID", "18"},
        {kDrivers / "0001\\Application", "RadioSwitchManual", "31"},
        {kClasses / ".htm", "", "24 no.page"},
        {kClasses / "SandboxPage\\shell\\open\\command", "", "24 no.page"},
        {share, "Name", "11"},
        {share, "Maxuses", "11"},
        {share, "Path", "11"},
        {share, "Security", "11"},
    };
    const Missing noKeeper(kBinFolder + "Pelmoxe.exe");
    const std::string letters(200000, 'A');

    for (const auto& reader : readers) {
        // Too long; exactly a path buffer full of characters with no terminator; three bytes of a list.
        const std::wstring full(MAX_PATH + 1, L'A');
        const std::pair<std::string_view, DWORD> damages[] = {
            {std::string_view(letters).substr(0, 60000), REG_SZ},
            {{reinterpret_cast<const char*>(full.data()), 2 * MAX_PATH}, REG_SZ},
            {std::string_view(letters).substr(0, 3), REG_MULTI_SZ}};
        for (const auto& damage : damages) {
            INFO(std::string(reader.value), " of ", damage.first.size(), " bytes for ",
                 std::string(reader.command));
            ResetMachine();
            SetWindowsVersion("winxp");
            RunHere("10");
            reader.key.SetBytes(reader.value, damage.first, damage.second);
            const auto stored = reader.key.Bytes(reader.value);

            const Result result = Run(std::string("/CMD:") + reader.command);
            CHECK(Only(result.calls, "started") == Lines{});
            if (reader.key.Path() == share.Path() && !share.Exists())
                CHECK(kShares.Subkeys().size() == 3);
            else if (std::strcmp(reader.value, "Installed") != 0)
                CHECK(reader.key.Bytes(reader.value) == stored);
        }
    }
}

MACHINE_TEST("a driver whose ids are damaged is passed over or waited for, and never restarted") {
    for (const std::string& damaged : {std::string(127, 'A'), std::string(30000, 'A')}) {
        (kDrivers / "0001").Set("NetCfgInstanceId", damaged);
        AddDriver(2).Set("PnPInstanceID", damaged);
        CHECK(Only(RunHere("18").calls, "SetupDi") == Lines{});
    }
}

MACHINE_TEST("each library is missing in turn") {
    const std::string plain = "7 Profiles\\plain.p10";
    const Lines importFailed = {
        "[Vorda Quorin/Revuvazu ZoDu] Failed to Import the profile: Profiles\\plain.p10 | OK"};
    const struct {
        std::string library;
        Lines commands;
        Lines reports;
    } cases[] = {
        {kBinFolder + "ZunirApi.dll", {"15", "16", "17"}, kFailureBox},
        {kBinFolder + "ZunirApi.dll",
         {"3", "7 Profiles\\logon.sso", "8 02A0000000A1", "9", "13 02A0000000A1", "20", "22 1", "23", "31"},
         {}},
        {kBinFolder + "TalvoApi.dll", {plain}, importFailed},
        {kBinFolder + "GremApi.dll", {"30"}, {}},
        {kCommonFolder + "LumbrApi.dll", {"15"}, kSuccessPulse},
        {kCommonFolder + "Libeay32.dll", {"6"}, {}},
        {kCommonFolder + "RaDezUra.dll", {"2", "3", "6", "18", "19", "27 1", "28", "28 1"}, {}},
        {"C:\\windows\\system32\\netapi32.dll", {"10"}, kFailureBox},
        {kBinFolder + "setupapi.dll", {"19"}, {}},  // Wine's own then answers, and knows no such device
    };
    for (const auto& row : cases) {
        ResetMachine();
        const Missing missing(row.library);
        kProduct.Set("OSAppLangDiffer", 0);
        kEngine.Set("Enabled102", 1);
        const Snapshot before = RegistrySnapshot();
        for (const std::string& command : row.commands) {
            INFO(row.library, " for ", command);
            SetWindowsVersion(command == "30" ? "win7" : "winxp");
            const Result result = Run("/CMD:" + command);
            CHECK(result.windows + result.signals == row.reports);
        }
        CHECK(Differences(before, RegistrySnapshot()) == Lines{});
    }
}

MACHINE_TEST("an impossible adapter list") {
    SetWindowsVersion("winxp");
    ADAPTER_LIST list;
    std::memset(&list, 'A', sizeof list);
    for (const auto& [count, read] : {std::pair<LONG, size_t>{-1, 0}, {0, 0}, {21, 20}, {0x7FFFFFFF, 20}}) {
        list.dwCount = count;
        SetAdapters(list);
        const Result result = Run("/CMD:9");
        CHECK(Only(result.calls, "ZunirApiOrdinal224").size() == read);
        CHECK(result.calls.back() == "ZunirFreeAdapterList()");
    }

    // No text in it has a terminator.
    for (const char* command : {"/CMD:2", "/CMD:3", "/CMD:31", "/CMD:14 02A0000000A1"})
        Run(command);
    CHECK((kProduct / "XpStates").Subkeys() == Lines{std::string(192, 'A')});
}

MACHINE_TEST("engine texts that fill their buffers") {
    SetWindowsVersion("winxp");
    for (const char* text : {"Text0", "Text2", "Text5", "Text6"})
        kEngine.Set(text, std::string(600, 'A'));
    const Snapshot before = FileSnapshot();
    for (const char* command : {"/CMD:7 Profiles\\logon.sso", "/CMD:20", "/CMD:21"})
        Run(command);
    CHECK(Differences(before, FileSnapshot()) == Lines{});
    CHECK(Only(Run("/CMD:23").calls, "AAAA") == Lines{});

    kEngine.Set("Setting429", 0);
    CHECK(Run("/CMD:20").windows == Lines{"[Vorda Quorin/Revuvazu ZoDu] " + std::string(512, 'A') + " | OK"});
}
