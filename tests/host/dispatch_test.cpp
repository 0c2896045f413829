#include "host/app.h"
#include "support/dialogs.h"
#include "win/path.h"

MACHINE_TEST("commands 15 to 17 report the engine's answer") {
    const char* const requests[][2] = {{"/CMD:15", "ZunirApiOrdinal130(449, 0)"},
                                       {"/CMD:16", "ZunirApiOrdinal130(448, 0)"},
                                       {"/CMD:17", "ZunirApiOrdinal132(447, 2)"}};
    for (const auto& [command, request] : requests) {
        ResetMachine();
        const Result done = Run(command);
        CHECK(done.calls == Lines{request} + kTracedSuccess);
        CHECK(done.signals == kSuccessPulse);
        CHECK(done.windows == Lines{});
        CHECK(done.exitCode == 0);

        Script("ZunirApiOrdinal130", {1});
        Script("ZunirApiOrdinal132", {0x80004005});
        const Result failed = Run(command);
        CHECK(failed.calls == Lines{request});
        CHECK(failed.signals == Lines{});
        CHECK(failed.windows == kFailureBox);
    }
}

MACHINE_TEST("the first marker and the number after it choose the command") {
    for (const char* line : {"/CMD:  16", "/x /CMD:+16x", "/CMD:16 /CMD:15"})
        CHECK(Only(Run(line).calls, "Zunir") == Lines{"ZunirApiOrdinal130(448, 0)"});

    const Snapshot before = RegistrySnapshot();
    for (const char* line : {"", "/cmd:15", "/CMD:", "/CMD:x15", "/CMD:0", "/CMD:12", "/CMD:33", "/CMD:37",
                             "/CMD:39", "/CMD:-1", "/CMD:4294967311", "/CMD:-4294967281"}) {
        INFO(std::string(line));
        const Result result = Run(line);
        CHECK(result.calls + result.signals + result.windows == Lines{});
    }
    CHECK(Differences(before, RegistrySnapshot()) == Lines{});
}

MACHINE_TEST("a program folder with a number in its name is no command") {
    WriteFile("C:\\a10\\Sorvance.exe", ReadFile(kBinFolder + "Sorvance.exe").value());
    ProgramRun run("", kFiles, "C:\\a10\\Sorvance.exe");
    CHECK(Finish(run).calls == Lines{});
    RemovePath("C:\\a10");
}

MACHINE_TEST("the engine is found through the folder that the registry names") {
    const std::string program = kFiles + "Elsewhere\\Sorvance.exe";
    WriteFile(program, ReadFile(kBinFolder + "Sorvance.exe").value());
    const auto reports = [&] {
        ProgramRun run("/CMD:15", kFiles, program);
        const Result result = Finish(run);
        return result.signals + result.windows;
    };
    CHECK(reports() == kSuccessPulse);
    kProduct.Remove("QuorinBinDir");
    CHECK(reports() == kFailureBox);
}

// Wine shows no such box in any mode, so the mode itself is looked at.
MACHINE_TEST("the system's boxes for a damaged library are off before the first library is loaded") {
    UINT mode = SEM_NOGPFAULTERRORBOX;  // inherited from the caller, and to be kept
    std::optional<UINT> atFirstLoad;
    SWAP(SetErrorMode, [&](UINT next) { return std::exchange(mode, next); });
    SWAP(LoadLibraryA, [&](const char* name) {
        atFirstLoad = atFirstLoad.value_or(mode);
        return REAL(LoadLibraryA)(name);
    });
    theApp.Run();
    CHECK(atFirstLoad == UINT{SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX});
}

MACHINE_TEST("the success event is open to every account") {
    bool nullDacl = false;
    SWAP(CreateEventA, [&](SECURITY_ATTRIBUTES* attributes, BOOL manualReset, BOOL, const char*) {
        const auto* descriptor =
            static_cast<SECURITY_DESCRIPTOR*>(attributes ? attributes->lpSecurityDescriptor : nullptr);
        nullDacl = manualReset && descriptor && (descriptor->Control & SE_DACL_PRESENT) && !descriptor->Dacl;
        return nullptr;
    });
    const Result result = RunHere("15");
    CHECK(nullDacl);
    CHECK(result.signals + result.windows == Lines{});
    CHECK(Only(result.calls, "LxTrace") == kTracedSuccess);
}

MACHINE_TEST("only one import dialog runs at a time") {
    SUBCASE("the second instance ends quietly, and the next one after that imports") {
        {
            Conversation first("/CMD:21");
            first.Next();
            CHECK(RunHere("21").calls == Lines{});
            first.Finish();
        }
        CHECK(Run("/CMD:21").windows.size() == 1);
    }
    SUBCASE("also when the other one came between the look and the creation") {
        const win::Handle other(CreateMutexA(nullptr, FALSE, "Global\\EXPORT_RUNNING_MUTEX_OBJECT"));
        SWAP(OpenMutexA, [](DWORD, BOOL, const char*) { return nullptr; });
        const Patch noDialog = HideExport("GetOpenFileNameA");
        CHECK(RunHere("21").calls == Lines{});
    }
}
