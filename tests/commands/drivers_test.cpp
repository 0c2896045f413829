// The commands that work on the drivers' registry keys.
#include "build_settings.h"
#include "host/app.h"
#include "support/harness.h"

namespace {

const Key kListEntry = kProduct / "SupportedAdapters\\Sample";

Key Extensions(const char* driver) {
    return kDrivers / driver / "Ndi\\IHVExtensions";
}

std::string Restart(int device, const char* change = "properties changed") {
    return "SetupDiCallClassInstaller(\"PCI\\SAMPLE\\" + std::to_string(device) + "\", " + change + ")";
}

Lines Restarts(const char* arguments) {
    return Only(Run(arguments).calls, "SetupDi");
}

Lines DriversWith(const char* value, DWORD number) {
    Lines drivers = kDrivers.Subkeys();
    std::erase_if(drivers,
                  [&](const std::string& name) { return (kDrivers / name).Number(value) != number; });
    return drivers;
}

}  // namespace

MACHINE_TEST("command 18 registers the extension, with its own class id for the kPAN adapter") {
    const Result result = Run("/CMD:18 1");
    CHECK(Only(result.calls, "WlanIhvControl").back() ==
          "WlanIhvControl(9, {ADA00002-...}, 1, 0a0210ff0100000018000000010000000000000000000000, 24)");
    CHECK(Only(result.calls, "WlanCloseHandle").size() == 2);
    CHECK(Only(result.calls, "SetupDi") == Lines{Restart(1), Restart(2)});

    CHECK(!Extensions("0000").Exists());
    CHECK(Extensions("0001").Text("GroupName") == "Vorda IHV Service");
    CHECK(Extensions("0001").Text("ExtensibilityDLL") == "%SystemRoot%\\System32\\TobrinSvc.dll");
    CHECK(Extensions("0001").Number("AdapterOUI") == kAdapterVendorId);
    CHECK(Extensions("0001").Text("UIExtensibilityCLSID") == std::string(kUiClassId));
    CHECK(Extensions("0002").Text("UIExtensibilityCLSID") == std::string(kPanUiClassId));
}

MACHINE_TEST("command 18 leaves a registration as it is, and restarts its driver only for 0") {
    Extensions("0001").Set("GroupName", "Another");
    CHECK(Restarts("/CMD:18 -1") == Lines{Restart(2)});
    CHECK(Restarts("/CMD:18") == Lines{Restart(1), Restart(2)});
    CHECK(Extensions("0001").Text("GroupName") == "Another");
}

MACHINE_TEST("command 19 removes the registration and restarts every driver") {
    Extensions("0000").Create();
    Extensions("0001").Create();
    CHECK(Restarts("/CMD:19 1") == Lines{Restart(1), Restart(2)});
    CHECK(Extensions("0000").Exists());
    CHECK(!Extensions("0001").Exists());
    CHECK(Restarts("/CMD:19") ==
          Lines{Restart(1, "stop"), Restart(1, "start"), Restart(2, "stop"), Restart(2, "start")});
}

MACHINE_TEST("command 18 and its lock") {
    const win::Handle lock(CreateMutexA(nullptr, FALSE, "SORVANCE_IHV_LOCK"));

    SUBCASE("it waits for the holder") {
        WaitForSingleObject(lock.Get(), INFINITE);
        ProgramRun run("/CMD:18");
        Sleep(2000);
        CHECK(!run.HasEnded());
        CHECK(!Extensions("0001").Exists());
        ReleaseMutex(lock.Get());
        Finish(run);
        CHECK(Extensions("0001").Exists());
    }
    SUBCASE("an abandoned lock skips that one run") {
        const auto takeAndEnd = [](void* mutex) WINAPI { return WaitForSingleObject(mutex, INFINITE); };
        const win::Handle holder(CreateThread(nullptr, 0, takeAndEnd, lock.Get(), 0, nullptr));
        WaitForSingleObject(holder.Get(), INFINITE);
        CHECK(Run("/CMD:18").calls == Lines{});
        CHECK(Restarts("/CMD:18").size() == 2);
    }
}

MACHINE_TEST("which adapters are enumerated") {
    Lines pnpIds;
    Lines driverKeys;
    int panIndex = 0;
    const auto enumerate = [&] {
        return RunHere([&] { CSorvanceApp::EnumSupportedAdapters(pnpIds, driverKeys, &panIndex); });
    };

    SUBCASE("those up to 74, with trimmed ids; the last that answers is the kPAN adapter") {
        AddDriver(74).Set("PnPInstanceID", " \tlast ");
        AddDriver(75);
        Script("WlanIhvControl.out", {1, 1, 2});
        enumerate();
        CHECK(pnpIds == Lines{"PCI\\SAMPLE\\1", "PCI\\SAMPLE\\2", "last"});
        CHECK(driverKeys.back() == (kDrivers / "0074").Path());
        CHECK(panIndex == 1);
    }
    SUBCASE("one without a PnP id or a proper GUID, after 25 seconds and without a query") {
        (kDrivers / "0002").Set("NetCfgInstanceId", "{no guid}");
        const Result result = enumerate();
        CHECK(pnpIds == Lines{"PCI\\SAMPLE\\1", ""});
        CHECK(result.sleptMs == 25000);
        CHECK(Only(result.calls, "WlanIhvControl").size() == 1);
        CHECK(panIndex == -1);
    }
    SUBCASE("none as kPAN adapter when the WLAN service stays away for 15 seconds") {
        (kDrivers / "0001").Remove("NetCfgInstanceId");
        Script("WlanOpenHandle", {ERROR_SERVICE_NOT_ACTIVE});
        const Result result = enumerate();
        CHECK(result.calls == Lines(16, "WlanOpenHandle(1)"));
        CHECK(result.sleptMs == 15000);
        CHECK(pnpIds.size() == 1);
        CHECK(panIndex == -1);
    }
}

MACHINE_TEST("an adapter counts only by the first list entry that matches it exactly, and is enabled") {
    const Key list = kProduct / "SupportedAdapters";
    const std::function<void()> changes[] = {
        [&] { list.RemoveTree(); },
        [&] { kListEntry.Set("QuorinEnabled", 0); },
        [&] { kListEntry.Remove("QuorinEnabled"); },
        [&] { kListEntry.Set("CLSGUID", "{7b3e51c4-0a9d-4f26-8e17-c5d2a40b6f93}"); },
        [&] { (list / "Earlier").Set("CLSGUID", kSupportedClsGuid); },
        [&] { (list / std::string(100, 'A')).Create(); },
    };
    for (const auto& change : changes) {
        ResetMachine();
        change();
        Run("/CMD:26");
        CHECK(DriversWith("SystemAllowedAntennas", 0x707) == Lines{});
    }
}

MACHINE_TEST("command 26 writes a valid mask, or else all antennas, to drivers 0 to 49") {
    AddDriver(49);
    AddDriver(50);
    const std::pair<std::string, DWORD> cases[] = {
        {"303", 0x303}, {"", 0x707},  {"0x101z", 0x101},         {"8", 0x707},
        {"1", 1},       {"0", 0x707}, {"000000000000001", 0x707}};
    for (const auto& [word, mask] : cases) {
        Run("/CMD:26 " + word);
        CHECK(DriversWith("SystemAllowedAntennas", mask) == Lines{"0001", "0002", "0049"});
    }
}

MACHINE_TEST("command 38 writes the coexistence to every driver key, whatever its name") {
    (kDrivers / "Other").Set("CLSGUID", kSupportedClsGuid);
    const std::pair<std::string, DWORD> cases[] = {
        {"isTRUE!", 0x1F}, {"", 0x20}, {"true", 0x1F}, {"true_but_too_long", 0x20}};
    for (const auto& [word, value] : cases) {
        Run("/CMD:38 " + word);
        CHECK(DriversWith("BTProfilesConfig", value) == Lines{"0001", "0002", "Other"});
    }

    int writes = 0;
    SWAP(RegSetValueExA,
         [&](auto... args) { return writes++ ? REAL(RegSetValueExA)(args...) : ERROR_ACCESS_DENIED; });
    RunHere("38 true");
    CHECK(DriversWith("BTProfilesConfig", 0x1F) == Lines{"0002", "Other"});
}
