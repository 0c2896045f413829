// Registering the suite's IHV extension with each supported adapter's driver, and removing it again.
#include "build_settings.h"
#include "host/app.h"
#include "host/arguments.h"
#include "host/trace.h"
#include "suite/registry_access.h"
#include "win/handle.h"

namespace {

constexpr char kExtensionsSubkey[] = "IHVExtensions";

struct SupportedAdapters {
    SupportedAdapters() { CSorvanceApp::EnumSupportedAdapters(pnpIds, driverKeys, &panIndex); }

    CStringArray pnpIds;
    CStringArray driverKeys;
    int panIndex = -1;
};

// True only for a new and complete registration. One that exists is left as it is, which is why a
// half-written one must not stay.
bool CreateIhvExtensionKey(const CString& driverKey, bool isPan) {
    const CString path = driverKey + "\\Ndi\\" + kExtensionsSubkey;
    CRegApi key;
    if (OpenMachineKey(key, path) || !CreateMachineKey(key, path))
        return false;

    // The library's path is a plain REG_SZ although it names an environment variable.
    const bool complete =
        key.SetValue("GroupName", REG_SZ, "Vorda IHV Service") == ERROR_SUCCESS &&
        key.SetValue("UIExtensibilityCLSID", REG_SZ, isPan ? kPanUiClassId : kUiClassId) == ERROR_SUCCESS &&
        key.SetValue("ExtensibilityDLL", REG_SZ, "%SystemRoot%\\System32\\TobrinSvc.dll") == ERROR_SUCCESS &&
        key.SetValue("AdapterOUI", kAdapterVendorId) == ERROR_SUCCESS;
    key.CloseKey();
    if (!complete)
        CSorvanceApp::DeleteIhvExtensionKey(driverKey);
    return complete;
}

void Restart(const CString& pnpId, RestartMode mode) {
    if (const LONG error = CRegApi().RestartDriver(pnpId.c_str(), mode))
        DebugTrace(nullptr, "Restarting %s failed with %ld", pnpId.c_str(), error);
}

}  // namespace

bool CSorvanceApp::DeleteIhvExtensionKey(const CString& driverKey) {
    CRegApi key;
    return OpenMachineKey(key, driverKey + "\\Ndi") && key.DeleteKey(kExtensionsSubkey) == ERROR_SUCCESS;
}

void CSorvanceApp::InstallIhvExtensions(const char* lpszCmdText) {
    const win::Handle lock(CreateMutexA(nullptr, FALSE, kIhvLockName.c_str()));
    if (!lock) {
        DebugTrace(nullptr, "Creating the IHV lock failed with %lu", GetLastError());
        return;
    }
    const DWORD wait = WaitForSingleObject(lock.Get(), INFINITE);
    const win::ScopeExit release([&] { ReleaseMutex(lock.Get()); });
    if (wait != WAIT_OBJECT_0)  // a lock that its holder abandoned skips this run too
        return;

    const bool restartOnlyNew = ScanArguments(lpszCmdText).Decimal().value_or(0) != 0;
    const SupportedAdapters adapters;
    for (int i = 0; i < std::ssize(adapters.pnpIds); ++i) {
        if (CreateIhvExtensionKey(adapters.driverKeys[i], i == adapters.panIndex) || !restartOnlyNew)
            Restart(adapters.pnpIds[i], RestartMode::AfterInstall);
    }
}

void CSorvanceApp::RemoveIhvExtensions(const char* lpszCmdText) {
    const RestartMode mode = ScanArguments(lpszCmdText).Decimal().value_or(0) != 0
                                 ? RestartMode::AfterRemoval
                                 : RestartMode::StopAndStart;
    const SupportedAdapters adapters;
    for (size_t i = 0; i < adapters.pnpIds.size(); ++i) {
        DeleteIhvExtensionKey(adapters.driverKeys[i]);
        Restart(adapters.pnpIds[i], mode);
    }
}
