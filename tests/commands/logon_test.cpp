// Single sign-on and the credential provider.
#include "support/harness.h"

namespace {

const Key kRemembered = kProduct / "hrtSSO";
const Key kRegistration = kProduct / "Settings\\QrSSO";
const Lines kEntering = {"CA_win - SSORegInstall entering"};
const Lines kLaunch = {"LaunchAppandWait entering", "LaunchAppandWait calling CreateProcess ",
                       "LaunchAppandWait leaving"};

}  // namespace

MACHINE_TEST("command 27 registers single sign-on with its service, and takes both away again") {
    const std::string keeper = "started: " + kBinFolder + "Pelmoxe.exe";

    const Result installed = Run("/CMD:27");
    CHECK(installed.calls ==
          Lines{"ZunirApiOrdinal130(415, 0)", "ZunirApiOrdinal130(416, 1)", keeper + " -i"});
    CHECK(installed.debuggerTexts ==
          kEntering + Lines{"InstallPelmoraService entering"} + kLaunch + Lines{"SSOInstall leaving"});
    CHECK(kRemembered.Text("OrgGinaDLL") == "samplegina.dll");
    CHECK(kRegistration.Number("Installed") == 1U);
    CHECK(kFeatures.Number("FeatureSet2") == 0x01U);
    CHECK(kWinlogon.Text("Background"));
    CHECK(kKeeperService.Exists());

    (kProduct / "Transcript\\Old").Create();
    const Result removed = Run("/CMD:27 1");
    CHECK(removed.calls == Lines{"ZunirApiOrdinal130(415, 0)", "ZunirApiOrdinal130(416, 0)",
                                 "the service PELMORA stops", keeper + " -u"});
    CHECK(removed.debuggerTexts == kEntering +
                                       Lines{"RemovePelmoraService entering", "StopSCMService entering",
                                             "StopSCMService - stopped", "StopSCMService leaving"} +
                                       kLaunch + Lines{"RemovePelmoraService leaving"});
    for (const Key& key : {kRemembered, kRegistration, kProduct / "Transcript", kKeeperService})
        CHECK(!key.Exists());
    CHECK(kFeatures.Number("FeatureSet2") == 0x11U);
    CHECK(kWinlogon.Text("GinaDLL") == "samplegina.dll");
}

MACHINE_TEST("what command 27 remembers") {
    const Missing noKeeper(kBinFolder + "Pelmoxe.exe");

    SUBCASE("a name kept under the product key moves, and a second run does not replace it") {
        kProduct.Set("szGinaOrg", "first.dll").Set("szGinaSav", "saved.dll");
        Run("/CMD:27");
        CHECK(!kProduct.Bytes("szGinaOrg"));
        CHECK(!kProduct.Bytes("szGinaSav"));
        Run("/CMD:27");
        CHECK(kRemembered.Text("OrgGinaDLL") == "first.dll");
    }
    SUBCASE("a leftover from no registration is replaced") {
        kRemembered.Set("OrgGinaDLL", "stale.dll");
        Run("/CMD:27");
        CHECK(kRemembered.Text("OrgGinaDLL") == "samplegina.dll");
    }
    SUBCASE("nothing without a name, and no feature flags are invented") {
        kWinlogon.Remove("GinaDLL");
        kFeatures.Remove("FeatureSet2");
        Run("/CMD:27");
        CHECK(!kRemembered.Exists());
        CHECK(!kWinlogon.Bytes("Background"));
        CHECK(!kFeatures.Bytes("FeatureSet2"));
        CHECK(kRegistration.Number("Installed") == 1U);
    }
}

MACHINE_TEST("unregistering needs a registration that is 1 or unreadable") {
    const Lines refused = kEntering + Lines{"SSORemove - the GINA is not installed at"};
    CHECK(Run("/CMD:27 1").debuggerTexts == refused);
    kRegistration.Set("Installed", 2);
    CHECK(Run("/CMD:27 1").debuggerTexts == refused);
    CHECK(kRegistration.Exists());

    kRegistration.Remove("Installed");
    CHECK(Only(Run("/CMD:27 1").calls, "Pelmoxe.exe -u").size() == 1);
    CHECK(!kRegistration.Exists());
}

MACHINE_TEST("the keeper is never started from the caller's current folder") {
    WriteFile(kFiles + "Pelmoxe.exe", ReadFile(kBinFolder + "Pelmoxe.exe").value());
    for (const char* binFolder : {"C:\\Nowhere\\", ".\\", "C:", "", static_cast<const char*>(nullptr)}) {
        binFolder ? kProduct.Set("QuorinBinDir", binFolder) : kProduct.Remove("QuorinBinDir");
        kRegistration.Create();
        CHECK(Only(Run("/CMD:27 1").calls, "started") == Lines{"started: " + kBinFolder + "Pelmoxe.exe -u"});
    }

    kProduct.Set("QuorinBinDir", kFiles);
    kRegistration.Create();
    CHECK(Only(Run("/CMD:27 1").calls, "started") == Lines{"started: " + kFiles + "Pelmoxe.exe -u"});
}

MACHINE_TEST("command 28 registers the provider, and unregistering undoes all of it") {
    const Snapshot before = RegistrySnapshot();
    Run("/CMD:28");
    CHECK(kProviderOrder.Text("ProviderOrder") == "RDPNP,LanmanWorkstation,WebClient,VordaCredLinkProv");
    CHECK(kProviderService.Text("Group") == "NetworkProvider");
    const Key provider = kProviderService / "NetworkProvider";
    CHECK(provider.Text("Name") == "VordaCredLinkProv");
    CHECK(provider.Number("Class") == 3U);
    CHECK(provider.Text("ProviderPath") == "C:\\windows\\system32\\CredLinkProv.dll");
    CHECK(kFeatures.Number("FeatureSet2") == 0x200011U);

    Run("/CMD:28 1");
    CHECK(Differences(before, RegistrySnapshot()) == Lines{});
}

MACHINE_TEST("command 28 keeps every other provider's name, and never stores a cut order") {
    const std::string ours = "VordaCredLinkProv";
    const std::string justFits(259 - 18, 'x');
    const std::string cases[][3] = {
        {"28", "A," + ours + ",B", "A,B," + ours},
        {"28", "", ours},
        {"28", ",,A,vordacredlinkprov, " + ours, "A,vordacredlinkprov, " + ours + "," + ours},
        {"28", justFits, justFits + "," + ours},
        {"28", justFits + "x", justFits + "x"},
        {"28 -1", ours + ",A," + ours, "A"},
        {"28 4294967296", ours, ""},
        {"28 1", justFits + "x," + ours, justFits + "x," + ours},
    };
    for (const auto& [command, before, after] : cases) {
        kProviderOrder.Set("ProviderOrder", before);
        Run("/CMD:" + command);
        CHECK(kProviderOrder.Text("ProviderOrder") == after);
        CHECK(kProviderService.Exists() == (command == "28"));
    }
}
