// Child processes and services. The debugger texts are the only report, and tools look for them.
#include "commands/services.h"

#include <iterator>

#include "host/app.h"
#include "win/handle.h"
#include "win/process.h"

namespace {

constexpr char kKeeperProgram[] = "Pelmoxe.exe";
constexpr char kKeeperService[] = "PELMORA";

constexpr DWORD kLaunchWaitMs = 10000;
constexpr int kStopPolls = 40;
constexpr DWORD kStopPauseMs = 1000;
constexpr int kStartAttempts = 5;
constexpr DWORD kStartPauseMs = 500;

win::Service OpenManager() {
    return win::Service(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
}

win::Service OpenNamedService(const win::Service& manager, const char* name) {
    return win::Service(OpenServiceA(manager.Get(), name, SERVICE_ALL_ACCESS));
}

bool WaitUntilStopped(const win::Service& service) {
    SERVICE_STATUS status{};
    for (int poll = 0; poll < kStopPolls && QueryServiceStatus(service.Get(), &status); ++poll) {
        Sleep(kStopPauseMs);  // also after the last look, which gives the service's process time to end
        if (status.dwCurrentState == SERVICE_STOPPED)
            return true;
    }
    return false;
}

const char* StateName(DWORD state) {
    static constexpr const char* kNames[] = {
        "Invalid service state", "SERVICE_STOPPED",          "SERVICE_START_PENDING", "SERVICE_STOP_PENDING",
        "SERVICE_RUNNING",       "SERVICE_CONTINUE_PENDING", "SERVICE_PAUSE_PENDING", "SERVICE_PAUSED",
    };
    return kNames[state < std::size(kNames) ? state : 0];
}

}  // namespace

bool CSorvanceApp::LaunchAppandWait(const char* applicationName, const char* commandLine, bool wait) {
    OutputDebugStringA("LaunchAppandWait entering");
    if (!applicationName && !commandLine)
        return false;

    const win::ScopeExit leave([] { OutputDebugStringA("LaunchAppandWait leaving"); });
    OutputDebugStringA("LaunchAppandWait calling CreateProcess ");
    const win::Handle process =
        win::StartProcess(applicationName, commandLine, {.inheritHandles = true, .inheritStartupInfo = true});
    if (!process) {
        OutputDebugStringA("LaunchAppandWait - Error - CreateProcess failed");
        return false;
    }
    return !wait || WaitForSingleObject(process.Get(), kLaunchWaitMs) == WAIT_OBJECT_0;
}

void CSorvanceApp::StopSCMService(const char* serviceName) {
    OutputDebugStringA("StopSCMService entering");
    const win::ScopeExit leave([] { OutputDebugStringA("StopSCMService leaving"); });

    const win::Service manager = OpenManager();
    if (!manager) {
        OutputDebugStringA("StopSCMService - Error failed to OpenSCManager");
        return;
    }
    const win::Service service = OpenNamedService(manager, serviceName);
    if (!service)
        return;

    SERVICE_STATUS status{};
    if (!ControlService(service.Get(), SERVICE_CONTROL_STOP, &status))
        OutputDebugStringA("StopSCMService - Error ControlService");
    else if (status.dwCurrentState != SERVICE_STOPPED)
        OutputDebugStringA(WaitUntilStopped(service) ? "StopSCMService - stopped"
                                                     : "StopSCMService Error Timeout");
}

void CSorvanceApp::InstallPelmoraService() {
    OutputDebugStringA("InstallPelmoraService entering");
    LaunchAppandWait(kKeeperProgram, " -i", true);
}

void CSorvanceApp::RemovePelmoraService() {
    OutputDebugStringA("RemovePelmoraService entering");
    StopSCMService(kKeeperService);
    LaunchAppandWait(kKeeperProgram, " -u", true);
    OutputDebugStringA("RemovePelmoraService leaving");
}

void StartSCMService(const char* serviceName) {
    OutputDebugStringA("StartSCMService");
    const win::Service manager = OpenManager();
    if (!manager) {
        OutputDebugStringA("StartSCMService OpenSCManager failed");
        return;
    }
    const win::Service service = OpenNamedService(manager, serviceName);
    if (!service) {
        OutputDebugStringA("StartSCMService OpenService failed");
        return;
    }

    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        SERVICE_STATUS_PROCESS status{};
        DWORD needed = 0;
        if (!QueryServiceStatusEx(service.Get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status),
                                  sizeof status, &needed)) {
            OutputDebugStringA("StartSCMService QueryServiceStatus failed");
            return;
        }
        const DWORD state = status.dwCurrentState;
        OutputDebugStringA((CString("StartSCMService QueryServiceStatus ") + StateName(state)).c_str());
        if (state == SERVICE_START_PENDING || state == SERVICE_RUNNING) {
            OutputDebugStringA("StartSCMService Service is running");
            return;
        }
        if (!StartServiceA(service.Get(), 0, nullptr))
            OutputDebugStringA("StartSCMService StartService failed");
        Sleep(kStartPauseMs);
    }
}
