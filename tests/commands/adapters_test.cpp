// The commands that talk to the engine about its adapters.
#include "support/harness.h"

namespace {

const Lines kGetList = {"ZunirGetAdapterList({120, 25124})"};
const Lines kFreeList = {"ZunirFreeAdapterList()"};

Lines Requests(const std::string& arguments) {
    return Only(Run(arguments).calls, "ZunirApiOrdinal");
}

}  // namespace

MACHINE_TEST("requests for one adapter") {
    const std::string ssid = "ZunirApiOrdinal305(102, {120, 52}, ssid ";
    const std::pair<std::string, Lines> cases[] = {
        {"1 02A0000000A1 hello world 5 -7", {R"(ZunirApiOrdinal111(102, "hello world", 5, -7))"}},
        {"1  02a0000000b2  two  5 6", {R"(ZunirApiOrdinal111(103, "two ", 5, 6))"}},
        {"1 02A0000000A1  5 6", {R"(ZunirApiOrdinal111(102, "", 5, 6))"}},
        {"1 02A0000000A1 " + std::string(100, 'x') + " 1 2",
         {"ZunirApiOrdinal111(102, \"" + std::string(63, 'x') + "\", 1, 2)"}},
        {"1 02A0000000A1 5 -7", {}},
        {"1 02A0000000A1 text 5 6 ", {}},
        {"1 02A0000000A1 text 5\t6", {}},

        {"4 -a 02A0000000A1 -s \"My Net\" -b 2 -z 0011223344fF -r -9",
         {ssid + R"("My Net", mode 2, bssid 0011223344ff, r -9))"}},
        {"4 -a02A0000000A1ignored -s x -s * -b x -z 00112233",
         {ssid + R"("*", mode 1, bssid 000000000000, r 0))"}},
        {"4 -a 02A0000000A1 -s " + std::string(40, 'n') + " -b 1 -r 1 -r2",
         {ssid + '"' + std::string(31, 'n') + R"(", mode 1, bssid 000000000000, r 2))"}},
        {"4 -a 02A0000000A1 -s Home -b 2 -r 1", {}},
        {"4 -a 02A0000000A1 -s Home -b 2 -r 1 -z", {}},
        {"4 -a 02A0000000A1 -s Home -b 2 -r 1 -x 1", {}},

        {"8 02A0000000A1 7", {"ZunirApiOrdinal18(102, 7)"}},
        {"8 02A0000000A1xy seven", {"ZunirApiOrdinal18(102, 32)"}},
        {"8 02A0000000A1xyz 7", {}},
        {"8 02A0000000FF 7", {}},
        {"8 02A0zz0000A1 7", {}},
        {"14 02A0000000B2", {"ZunirApiOrdinal148(103, 0)"}},
        {"14", {}},
    };
    for (const auto& row : cases) {
        INFO(row.first);
        CHECK(Requests("/CMD:" + row.first) == row.second);
    }
}

MACHINE_TEST("command 1 reports success before it knows") {
    const Result result = Run("/CMD:1 02A0000000FF text 1 2");
    CHECK(result.calls == kTracedSuccess + kGetList + kFreeList);
    CHECK(result.signals == kSuccessPulse);
}

MACHINE_TEST("the lookup takes the first match, and releases only a list that it got") {
    ADAPTER_LIST twins = SampleAdapters();
    twins.entries[2].abMac = twins.entries[1].abMac;
    SetAdapters(twins);
    CHECK(Run("/CMD:14 02A0000000A1").calls == kGetList + kFreeList + Lines{"ZunirApiOrdinal148(102, 0)"});

    Script("ZunirGetAdapterList", {1});
    CHECK(Run("/CMD:14 02A0000000A1").calls == kGetList);
}

MACHINE_TEST("command 13 makes all three tests, and its request only when they pass") {
    const Lines tests = {"ZunirApiOrdinal77(102)", "ZunirApiOrdinal29(102)", "ZunirApiOrdinal76(102)"};
    Script("ZunirApiOrdinal77", {5});
    CHECK(Requests("/CMD:13 02A0000000A1") == tests + Lines{"ZunirApiOrdinal224(102)"});
    {
        const Patch olderEngine = HideExport("#76");
        CHECK(Only(RunHere("13 02A0000000A1").calls, "224") == Lines{});
    }
    Script("ZunirApiOrdinal29.out", {0});
    CHECK(Requests("/CMD:13 02A0000000A1") == tests);
}

MACHINE_TEST("command 9 asks for every adapter, except on NT 6") {
    CHECK(Run("/CMD:9").calls == Lines{});
    SetWindowsVersion("winxp");
    CHECK(Run("/CMD:9").calls ==
          kGetList + Lines{"ZunirApiOrdinal224(101)", "ZunirApiOrdinal224(102)", "ZunirApiOrdinal224(103)"} +
              kFreeList);
}

MACHINE_TEST("command 22 swaps the diversity for adapters of kind 7") {
    const std::string one = ", {120, 25124}, 1, 0, 1, 0, 1, 0, 2)";
    const std::string three = ", {120, 25124}, 3, 0, 3, 0, 3, 0, 2)";
    const std::string call = "ZunirApiOrdinal316(";
    CHECK(Requests("/CMD:22 1") == Lines{call + "101" + one, call + "102" + one, call + "103" + three});
    CHECK(Requests("/CMD:22 2") == Lines{call + "101" + three, call + "102" + three, call + "103" + one});
    for (const char* line : {"/CMD:22", "/CMD:22 3"})
        CHECK(Run(line).calls == Lines{});
}

MACHINE_TEST("commands 2 and 3 carry the enabled states through the registry") {
    const Key states = kProduct / "XpStates";
    SetWindowsVersion("win2003");

    SUBCASE("and give an adapter without a stored state 1") {
        kEngine.Set("Enabled103", 4);
        Run("/CMD:2");
        CHECK((states / "Wireless").Number("Enabled") == 0U);
        (states / "Wired").RemoveTree();
        CHECK(Run("/CMD:3").calls == kGetList +
                                         Lines{"ZunirSetAdapterEnabled(101, 1)", "ZunirApiOrdinal139(101, 1)",
                                               "ZunirSetAdapterEnabled(102, 0)", "ZunirApiOrdinal139(102, 1)",
                                               "ZunirSetAdapterEnabled(103, 4)",
                                               "ZunirApiOrdinal139(103, 1)"} +
                                         kFreeList);
    }
    SUBCASE("whatever the engine answers, leaving a stored state alone only when it writes none") {
        for (const char* name : {"Wired", "Wireless", "Personal"})
            (states / name).Set("Enabled", 8);
        Script("ZunirGetAdapterEnabled", {1, 0});
        kEngine.Set("Enabled101", 0).Remove("Enabled102");
        Run("/CMD:2");
        CHECK((states / "Wired").Number("Enabled") == 0U);
        CHECK((states / "Wireless").Number("Enabled") == 8U);
        CHECK((states / "Personal").Number("Enabled") == 1U);
    }
    SUBCASE("or cannot be asked") {
        (states / "Wired").Set("Enabled", 8);
        SWAP(GetVersionExA, [](OSVERSIONINFOA* info) {
            *info = {sizeof *info, 5, 1, 2600, VER_PLATFORM_WIN32_NT, {}};
            return TRUE;
        });
        const Patch hidden = HideExport("#107");
        CHECK(RunHere("2").calls == kGetList + kFreeList);
        CHECK((states / "Wired").Number("Enabled") == 8U);
    }
    SUBCASE("but not on Vista") {
        SetWindowsVersion("vista");
        CHECK(Run("/CMD:2").calls + Run("/CMD:3").calls == Lines{});
        CHECK(!states.Exists());
    }
}

MACHINE_TEST("command 30 runs on NT 6.1 only, and stops at the first step that fails") {
    const Lines steps = {"GremApiOrdinal53({120, 1256}, 1256 zeros)", "GremApiOrdinal103(55)",
                         "GremApiOrdinal105(55, 1220 zeros)", "GremApiOrdinal104(55, 68 zeros)"};
    CHECK(Run("/CMD:30").calls == steps);

    const std::tuple<const char*, DWORD, int> failures[] = {{"GremApiOrdinal53", 1, 1},
                                                            {"GremApiOrdinal53.out", -1, 1},
                                                            {"GremApiOrdinal103", 1, 2},
                                                            {"GremApiOrdinal103.out", 0, 2},
                                                            {"GremApiOrdinal105", 1, 3}};
    for (const auto& [name, answer, reached] : failures) {
        kAnswers.RemoveTree();
        Script(name, {answer});
        CHECK(Run("/CMD:30").calls == Lines(steps.begin(), steps.begin() + reached));
    }
    for (const char* version : {"vista", "win8"}) {
        SetWindowsVersion(version);
        CHECK(Run("/CMD:30").calls == Lines{});
    }
}

MACHINE_TEST("command 31 hands the first switched adapter back to automatic switching") {
    const Key application = kDrivers / "0001\\Application";
    const Lines wlan = {"WlanOpenHandle(1)", "WlanSetInterface(9, {ADA00001-...}, 1, 4, 1)",
                        "WlanCloseHandle(9)"};
    const Lines request = {"ZunirApiOrdinal148(102, 1)"};

    SUBCASE("in three steps") {
        CHECK(Run("/CMD:31").calls == kGetList + kFreeList + wlan + request);
        CHECK(application.Number("AdapterSwitchingState") == 0U);
    }
    SUBCASE("without the request when the radio is switched by hand") {
        application.Set("RadioSwitchManual", 1);
        CHECK(Run("/CMD:31").calls == kGetList + kFreeList + wlan);
        CHECK(application.Number("AdapterSwitchingState") == 0U);
    }
    SUBCASE("without the WLAN step on XP, and without creating the key") {
        SetWindowsVersion("winxp");
        application.RemoveTree();
        CHECK(Run("/CMD:31").calls == kGetList + kFreeList + request);
        CHECK(!application.Exists());
    }
    SUBCASE("without waiting for the WLAN service") {
        Script("WlanOpenHandle", {ERROR_SERVICE_NOT_ACTIVE});
        CHECK(Run("/CMD:31").calls == kGetList + kFreeList + Lines{wlan.front()} + request);
    }
    SUBCASE("if there is one") {
        ADAPTER_LIST wiredOnly = SampleAdapters();
        wiredOnly.dwCount = 1;
        SetAdapters(wiredOnly);
        CHECK(Run("/CMD:31").calls == kGetList + kFreeList);
    }
}
