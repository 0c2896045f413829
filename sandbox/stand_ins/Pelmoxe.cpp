// Stands in for the keeper. " -i" installs and starts a real service, " -u" removes it.
#include <string_view>

#include "machine/journal.h"
#include "win/handle.h"
#include "win/path.h"

namespace {

char serviceName[] = "PELMORA";
win::Handle stopRequested;

void WINAPI OnControl(DWORD control) {
    if (control == SERVICE_CONTROL_STOP)
        SetEvent(stopRequested.Get());
}

void WINAPI Serve(DWORD /*argc*/, char** /*argv*/) {
    stopRequested.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    SERVICE_STATUS_HANDLE manager = RegisterServiceCtrlHandlerA(serviceName, OnControl);
    SERVICE_STATUS status{SERVICE_WIN32_OWN_PROCESS, SERVICE_RUNNING, SERVICE_ACCEPT_STOP, 0, 0, 0, 0};
    SetServiceStatus(manager, &status);

    WaitForSingleObject(stopRequested.Get(), INFINITE);
    sandbox::Record("the service PELMORA stops");
    Sleep(200);  // long enough for the request to come back before the service has stopped
    status.dwCurrentState = SERVICE_STOPPED;
    SetServiceStatus(manager, &status);
}

void WaitWhile(const win::Service& service, bool running) {
    SERVICE_STATUS status{};
    for (int i = 0; i < 200 && QueryServiceStatus(service.Get(), &status); ++i) {
        if ((status.dwCurrentState == SERVICE_RUNNING) != running)
            return;
        Sleep(50);
    }
}

void Install(const win::Service& manager) {
    const win::Service service(
        CreateServiceA(manager.Get(), serviceName, "Keeper stand-in", SERVICE_ALL_ACCESS,
                       SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START, SERVICE_ERROR_IGNORE,
                       ('"' + win::ModulePath() + '"').c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
    if (StartServiceA(service.Get(), 0, nullptr))
        WaitWhile(service, false);
}

void Remove(const win::Service& manager) {
    const win::Service service(OpenServiceA(manager.Get(), serviceName, SERVICE_ALL_ACCESS));
    SERVICE_STATUS status{};
    if (ControlService(service.Get(), SERVICE_CONTROL_STOP, &status))
        WaitWhile(service, true);
    DeleteService(service.Get());
}

}  // namespace

int main() {
    const std::string_view commandLine = GetCommandLineA();
    if (commandLine != " -i" && commandLine != " -u") {
        const SERVICE_TABLE_ENTRYA services[] = {{serviceName, Serve}, {}};
        return StartServiceCtrlDispatcherA(services) ? 0 : 1;
    }

    sandbox::Record("started: " + win::ModulePath() + GetCommandLineA());
    const win::Service manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    (commandLine == " -i" ? Install : Remove)(manager);
}
