// The paths of the process and service helpers that a healthy keeper never takes.
#include "commands/services.h"

#include "host/app.h"
#include "support/harness.h"
#include "win/handle.h"

MACHINE_TEST("launching") {
    const std::string viewer = kBinFolder + "Viewer.exe";
    const auto launch = [](const char* program, bool wait, bool expected) {
        return RunHere([&] { CHECK(CSorvanceApp::LaunchAppandWait(program, nullptr, wait) == expected); })
            .debuggerTexts;
    };
    CHECK(launch(nullptr, true, false) == Lines{"LaunchAppandWait entering"});
    CHECK(launch("C:\\missing.exe", true, false) ==
          Lines{"LaunchAppandWait entering", "LaunchAppandWait calling CreateProcess ",
                "LaunchAppandWait - Error - CreateProcess failed", "LaunchAppandWait leaving"});

    int waits = 0;
    SWAP(WaitForSingleObject, [&](HANDLE process, DWORD ms) {
        ++waits;
        CHECK(ms == 10000);
        REAL(WaitForSingleObject)(process, INFINITE);
        return WAIT_TIMEOUT;
    });
    CHECK(launch(viewer.c_str(), true, false).back() == "LaunchAppandWait leaving");

    for (const char* command : {"27", "27 1"}) {
        INFO("command ", std::string(command), " waits for the keeper");
        waits = 0;
        RunHere(command);
        CHECK(waits == 1);
    }
}

MACHINE_TEST("stopping and starting the real service") {
    const auto stop = [] { return RunHere([] { CSorvanceApp::StopSCMService("PELMORA"); }); };
    const auto start = [] { return RunHere([] { StartSCMService("PELMORA"); }); };
    const auto around = [](const Lines& texts) {
        return Lines{"StopSCMService entering"} + texts + Lines{"StopSCMService leaving"};
    };
    const std::string state = "StartSCMService QueryServiceStatus ";

    CHECK(stop().debuggerTexts == around({}));
    CHECK(start().debuggerTexts == Lines{"StartSCMService", "StartSCMService OpenService failed"});

    Run("/CMD:27");
    {
        DWORD reported = SERVICE_STOP_PENDING;
        SWAP(ControlService,
             [&](SC_HANDLE, DWORD, SERVICE_STATUS* status) { return status->dwCurrentState = reported; });
        const Result stubborn = stop();
        CHECK(stubborn.debuggerTexts == around({"StopSCMService Error Timeout"}));
        CHECK(stubborn.sleptMs == 40000);
        reported = SERVICE_STOPPED;
        CHECK(stop().debuggerTexts == around({}));
    }

    CSorvanceApp::StopSCMService("PELMORA");
    CHECK(stop().debuggerTexts == around({"StopSCMService - Error ControlService"}));
    {
        SWAP(StartServiceA, [](auto...) { return FALSE; });
        const Result refused = start();
        CHECK(Only(refused.debuggerTexts, "STOPPED") == Lines(5, state + "SERVICE_STOPPED"));
        CHECK(refused.debuggerTexts.back() == "StartSCMService StartService failed");
        CHECK(refused.sleptMs == 2500);
    }
    StartSCMService("PELMORA");
    CHECK(Eventually([&] {
        return start().debuggerTexts ==
               Lines{"StartSCMService", state + "SERVICE_RUNNING", "StartSCMService Service is running"};
    }));
}
