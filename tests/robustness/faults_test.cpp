// Each registry write and each share call of a command fails in turn, and nothing may be lost.
#include <shlwapi.h>

#include "support/harness.h"

namespace {

const Key kRecords = kProduct / "SharedFolders";

// Runs the command once for each write that it makes, with that write failing; returns how many those are.
int FailEachWrite(const char* command, const std::function<void()>& prepare,
                  const std::function<void(const Result&)>& verify) {
    for (int failing = 0;; ++failing) {
        INFO("write ", failing, " of command ", std::string(command), " fails");
        SetCurrentDirectoryA("C:\\");
        ResetMachine();
        prepare();

        int writes = 0;
        Result result;
        {
#define FAIL_IN_TURN(name) \
    SWAP(name, [&](auto... args) { return writes++ == failing ? ERROR_ACCESS_DENIED : REAL(name)(args...); })
            FAIL_IN_TURN(RegCreateKeyExA);
            FAIL_IN_TURN(RegCreateKeyExW);
            FAIL_IN_TURN(RegSetValueExA);
            FAIL_IN_TURN(RegDeleteValueA);
            FAIL_IN_TURN(RegDeleteKeyA);
            FAIL_IN_TURN(SHDeleteKeyA);
            FAIL_IN_TURN(SHDeleteKeyW);
#undef FAIL_IN_TURN
            SWAP(CreateProcessA, [](auto...) { return FALSE; });
            result = RunHere(command);
        }
        if (writes <= failing)
            return writes;
        verify(result);
    }
}

Snapshot Shares() {
    Snapshot shares;
    kShares.AddTo(shares);
    return shares;
}

// One box and no pulse; and a later, healthy command 11 brings back exactly what there was.
void CheckSharesSurvive(const Result& failed, const Snapshot& original) {
    CHECK(failed.signals == Lines{});
    CHECK(failed.windows.size() == 1);
    kAnswers.RemoveTree();
    CHECK(RunHere("11").signals == kSuccessPulse);
    CHECK(Differences(original, Shares()) == Lines{});
}

}  // namespace

MACHINE_TEST("commands 10 and 11 lose no share when a write fails") {
    const Snapshot original = Shares();
    const auto verify = [&](const Result& result) { CheckSharesSurvive(result, original); };
    CHECK(FailEachWrite(
              "10", [] {}, verify) == 19);
    CHECK(FailEachWrite(
              "11", [] { RunHere("10"); }, verify) == 3);
}

MACHINE_TEST("commands 10 and 11 lose no share when a share call fails or is missing") {
    const Snapshot original = Shares();
    for (const std::string call : {"NetShareEnum", "NetShareDel", "NetShareAdd"}) {
        const auto run = [&] {
            return call == "NetShareAdd" ? (RunHere("10"), RunHere("11")) : RunHere("10");
        };
        for (const std::vector<DWORD>& answers :
             {std::vector<DWORD>{ERROR_BUSY, 0}, {0, ERROR_BUSY, 0}, {ERROR_MORE_DATA}}) {
            INFO(call);
            Script("NetShareEnum.out", {2});
            Script(call, answers);
            CheckSharesSurvive(run(), original);
        }
        CheckSharesSurvive(
            [&] {
                const Patch hidden = HideExport(call.c_str());
                return run();
            }(),
            original);
    }
}

TEST_CASE("command 18 leaves no half-written registration") {
    const int writes = FailEachWrite(
        "18 1", [] {},
        [](const Result& result) {
            Snapshot drivers;
            kDrivers.AddTo(drivers);
            CHECK(Only(Differences({}, drivers), "IHVExtensions").size() ==
                  5);  // the other adapter's key and values
            CHECK(Only(result.calls, "SetupDi").size() == 1);
        });
    CHECK(writes == 10);
}

TEST_CASE("command 27 loses no remembered name") {
    const Key remembered = kProduct / "hrtSSO";
    const Key registration = kProduct / "Settings\\QrSSO";
    Lines texts;
    const auto keepName = [] { kProduct.Set("szGinaOrg", "first.dll").Set("szGinaSav", "saved.dll"); };
    FailEachWrite("27", keepName, [&](const Result& result) {
        texts = texts + Only(result.debuggerTexts, "Failed");
        if (remembered.Text("OrgGinaDLL") != "first.dll" || registration.Number("Installed") != 1U) {
            CHECK(kProduct.Text("szGinaOrg") == "first.dll");
            CHECK(kProduct.Text("szGinaSav") == "saved.dll");
        }

        SWAP(CreateProcessA, [](auto...) { return FALSE; });
        RunHere("27");
        CHECK(remembered.Text("OrgGinaDLL") == "first.dll");
        CHECK(!kProduct.Bytes("szGinaOrg"));
    });
    for (const char* command : {"27", "27 1"}) {
        FailEachWrite(
            command, [&] { registration.Create(); },
            [&](const Result& result) {
                texts = texts + Only(result.debuggerTexts, "Failed");
                CHECK(kWinlogon.Text("GinaDLL") == "samplegina.dll");
            });
    }
    CHECK(texts == Lines{"Failed to set the szGinaOrg", "Failed to set the REG_ORG_GINADLL_STR"});
}

TEST_CASE("command 28 loses no provider") {
    for (const char* command : {"28", "28 1"}) {
        Lines texts;
        FailEachWrite(
            command, [] { RunHere("28"); },
            [&](const Result& result) {
                texts = texts + result.debuggerTexts;
                CHECK(kProviderOrder.Text("ProviderOrder")
                          .value()
                          .starts_with("RDPNP,LanmanWorkstation,WebClient"));
            });
        CHECK(texts == Lines{"Failed to set Provider order"});
    }
}
