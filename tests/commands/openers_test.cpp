// The commands that pass something on to other programs.
#include <windows.h>

#include <malloc.h>
#include <shellapi.h>

#include "support/harness.h"

namespace {

const std::string kViewer = '"' + kBinFolder + "Viewer.exe\"";

}  // namespace

MACHINE_TEST("commands 25 and 32 broadcast two hexadecimal numbers") {
    CHECK(Run("/CMD:25 1A 0x2b").signals == Lines{"Dot1X_Message(0x1A, 0x2B)"});
    CHECK(Run("/CMD:25 zz 5").signals == Lines{"Dot1X_Message(0x0, 0x0)"});
    CHECK(Run("/CMD:32 ffffffff").signals == Lines{"VORDA_MARLOX_APP_SETTINGS_CHANGE_MSG(0xFFFFFFFF, 0x0)"});
}

MACHINE_TEST("command 24 opens a page through the shell") {
    CHECK(Run("/CMD:24 C:\\Sandbox\\expiry.htm ignored").calls ==
          Lines{"started: " + kViewer + R"( "C:\Sandbox\expiry.htm" /window)"});
}

MACHINE_TEST("command 24 falls back on the program for .htm pages") {
    const Key command = kClasses / "SandboxPage\\shell\\open\\command";
    const std::string started = "started: " + kViewer;

    SUBCASE("whose command line is cut at the placeholder") {
        const char* const cases[][2] = {
            {R"( -a %1 "%1" -b)", " -a %1  no.page"}, {" -url=%1 -b", " -url= no.page"}, {"", " no.page"}};
        for (const auto& [rest, expected] : cases) {
            command.Set("", kViewer + rest);
            CHECK(Run("/CMD:24 no.page").calls == Lines{started + expected});
        }
        command.Set("", R"("%SystemDrive%)" + kViewer.substr(3), REG_EXPAND_SZ);
        CHECK(Run("/CMD:24 no.page").calls == Lines{started + " no.page"});
    }
    SUBCASE("and may be as long as it comes") {
        const std::string switches = " " + std::string(200, 's');
        const std::string page(511, 'p');
        command.Set("", kViewer + switches);
        SWAP(ShellExecuteA, [](auto...) { return nullptr; });
        std::string line;
        SWAP(WinExec, [&](const char* text, UINT) { return (line = text).size(); });
        RunHere("24 " + page);
        CHECK(line == kViewer + switches + " " + page);
    }
    SUBCASE("but starts nothing without a readable command") {
        // With an empty template, the page itself would be run.
        const std::string page = "no.page";
        SWAP(ShellExecuteA, [](auto...) { return nullptr; });
        SWAP(WinExec, [](const char* text, UINT) {
            FAIL_CHECK("started ", std::string(text));
            return 0;
        });
        for (const std::string& text : {std::string(), kViewer + std::string(260, ' ')}) {
            command.Set("", text);
            RunHere("24 " + page);
        }
        SetEnvironmentVariableA("SWITCHES", std::string(260, 's').c_str());
        command.Set("", kViewer + " %SWITCHES%", REG_EXPAND_SZ);
        RunHere("24 " + page);
        command.Remove("");
        RunHere("24 " + page);
        command.Set("", kViewer);
        (kClasses / ".htm").Remove("");
        RunHere("24 " + page);
    }
}

MACHINE_TEST("command 20 shows the engine's message, or else starts its program") {
    const Lines settings = {"ZunirGetDwordSetting(429)", "ZunirGetDwordSetting(428)"};
    const Lines readMessage = {"ZunirGetStringSetting(6, 512)"};
    const Lines start = {"ZunirGetStringSetting(5, 512)", "started: " + kViewer + " /welcome"};

    CHECK(Run("/CMD:20").calls == settings + start);

    kEngine.Set("Setting429", 0).Set("Text6", "100% %s");
    const Result shown = Run("/CMD:20");
    CHECK(shown.windows == Lines{"[Vorda Quorin/Revuvazu ZoDu] 100% %s | OK"});
    CHECK(shown.calls == settings + readMessage);

    kEngine.Remove("Text6");
    CHECK(Run("/CMD:20").calls == settings + readMessage + start);

    kEngine.Set("Setting429", 1).Set("Setting428", 1);
    CHECK(Run("/CMD:20").calls == settings);
}

MACHINE_TEST("command 20 leaves the engine room for a terminator, and takes no text from that byte") {
    const auto fillBuffer = [](DWORD /*id*/, char* buffer, DWORD size) {
        const size_t room = _msize(buffer);
        CHECK(size == 512);
        CHECK(room == 513);
        CHECK(std::all_of(buffer, buffer + room, [](char byte) { return byte == 0; }));
        std::fill_n(buffer, room, 'A');
        return 0;
    };
    const Patch engine = Patch::Export("#90", MakeThunk<DWORD(WINAPI*)(DWORD, char*, DWORD)>(fillBuffer));
    kEngine.Set("Setting429", 0);
    CHECK(RunHere("20").windows == Lines{"[Vorda Quorin/Revuvazu ZoDu] " + std::string(512, 'A') + " | OK"});
}
