#include <windows.h>

#include <setupapi.h>

#include "suite/registry_helper.h"
#include "win/binding.h"
#include "win/handle.h"

namespace {

// Not imported: every command loads this library, and only two restart a driver.
constinit win::LateLibrary setupApi("setupapi.dll");

LONG LastError() {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? ERROR_GEN_FAILURE : static_cast<LONG>(error);
}

template <typename Function, typename... Args>
bool Call(const char* name, Args... args) {
    return setupApi.CallOr<Function>(FALSE, name, args...) != FALSE;
}

LONG ChangeState(HDEVINFO devices, SP_DEVINFO_DATA* device, DWORD change) {
    SP_PROPCHANGE_PARAMS request{
        {sizeof(SP_CLASSINSTALL_HEADER), DIF_PROPERTYCHANGE}, change, DICS_FLAG_CONFIGSPECIFIC, 0};
    const bool changed =
        Call<decltype(SetupDiSetClassInstallParamsA)>("SetupDiSetClassInstallParamsA", devices, device,
                                                      &request.ClassInstallHeader, sizeof request) &&
        Call<decltype(SetupDiCallClassInstaller)>("SetupDiCallClassInstaller", DIF_PROPERTYCHANGE, devices,
                                                  device);
    return changed ? ERROR_SUCCESS : LastError();
}

}  // namespace

LONG CRegApi::RestartDriver(const char* instanceId, RestartMode mode) {
    if (!instanceId || !*instanceId || mode < RestartMode::AfterInstall || mode > RestartMode::StopAndStart)
        return ERROR_INVALID_PARAMETER;

    HDEVINFO devices = setupApi.CallOr<decltype(SetupDiCreateDeviceInfoList)>(
        INVALID_HANDLE_VALUE, "SetupDiCreateDeviceInfoList", nullptr, nullptr);
    if (devices == INVALID_HANDLE_VALUE)
        return LastError();
    const win::ScopeExit destroy(
        [&] { Call<decltype(SetupDiDestroyDeviceInfoList)>("SetupDiDestroyDeviceInfoList", devices); });

    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    if (!Call<decltype(SetupDiOpenDeviceInfoA)>("SetupDiOpenDeviceInfoA", devices, instanceId, nullptr, 0,
                                                &device))
        return LastError();

    if (mode != RestartMode::StopAndStart)
        return ChangeState(devices, &device, DICS_PROPCHANGE);

    // Started whatever became of the stop, so that the adapter is never left down.
    const LONG stopped = ChangeState(devices, &device, DICS_STOP);
    const LONG started = ChangeState(devices, &device, DICS_START);
    return stopped != ERROR_SUCCESS ? stopped : started;
}
