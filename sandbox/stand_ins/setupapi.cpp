// Stands in for device installation, since Wine has no adapter to restart. A device is a value of kDevices.
// It lies beside Sorvance.exe and not in the system folder, because Wine itself needs the real one.
#define _SETUPAPI_  // NOLINT(bugprone-reserved-identifier): declares the functions as ours, not as imports
#include <windows.h>

#include <setupapi.h>

#include "machine/journal.h"

using namespace sandbox;

namespace {

struct DeviceSet {
    std::string instanceId;
    DWORD change = 0;
};

BOOL Result(DWORD error) {
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

}  // namespace

HDEVINFO WINAPI SetupDiCreateDeviceInfoList(const GUID* /*deviceClass*/, HWND /*parent*/) {
    return new DeviceSet;
}

BOOL WINAPI SetupDiDestroyDeviceInfoList(HDEVINFO set) {
    delete static_cast<DeviceSet*>(set);
    return TRUE;
}

BOOL WINAPI SetupDiOpenDeviceInfoA(HDEVINFO set, const char* instanceId, HWND /*parent*/, DWORD /*flags*/,
                                   SP_DEVINFO_DATA* device) {
    static_cast<DeviceSet*>(set)->instanceId = instanceId;
    if (device->cbSize != sizeof *device)
        return Result(ERROR_INVALID_USER_BUFFER);
    return Result(kDevices.Number(instanceId) ? ERROR_SUCCESS : ERROR_NO_SUCH_DEVINST);
}

BOOL WINAPI SetupDiSetClassInstallParamsA(HDEVINFO set, SP_DEVINFO_DATA* /*device*/,
                                          SP_CLASSINSTALL_HEADER* header, DWORD size) {
    if (size != sizeof(SP_PROPCHANGE_PARAMS) || header->InstallFunction != DIF_PROPERTYCHANGE)
        return Result(ERROR_INVALID_PARAMETER);
    static_cast<DeviceSet*>(set)->change = reinterpret_cast<SP_PROPCHANGE_PARAMS*>(header)->StateChange;
    return TRUE;
}

BOOL WINAPI SetupDiCallClassInstaller(DI_FUNCTION /*function*/, HDEVINFO set, SP_DEVINFO_DATA* /*device*/) {
    const std::string kChanges[] = {"nothing", "enable", "disable", "properties changed", "start", "stop"};
    const auto& [instanceId, change] = *static_cast<DeviceSet*>(set);
    return Result(Called(__func__, instanceId.c_str(), kChanges[change]).value_or(ERROR_SUCCESS));
}
