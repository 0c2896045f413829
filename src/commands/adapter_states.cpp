// Carries the adapters' enabled states through the registry, on Windows NT 5.1 and 5.2 only.
#include "host/app.h"
#include "host/os_version.h"
#include "suite/engine.h"
#include "suite/locations.h"
#include "suite/registry_access.h"
#include "win/text.h"

namespace {

constexpr char kStateValue[] = "Enabled";
constexpr DWORD kEnabled = 1;
constexpr DWORD kNotDelivered = 0xDEADBEEF;

CString StatesKey() {
    return CString(kProductKey) + "\\XpStates";
}

CString StateKey(const ADAPTER_ENTRY& adapter) {
    return StatesKey() + "\\" + win::FieldText(adapter.szAdapterName);
}

DWORD StoredState(const ADAPTER_ENTRY& adapter) {
    CRegApi key;
    return OpenMachineKey(key, StateKey(adapter)) ? ReadDword(key, kStateValue).value_or(kEnabled) : kEnabled;
}

}  // namespace

void CSorvanceApp::SaveXpAdapterStates() {
    if (!COsVersion().IsOsVersion(kOsNt51Or52))
        return;
    CRegApi key;
    if (!CreateMachineKey(key, StatesKey()))
        return;

    for (const ADAPTER_ENTRY& adapter : AdapterList()) {
        if (!CreateMachineKey(key, StateKey(adapter)))
            continue;

        // Whatever the engine answers, a state that it wrote counts: without one, command 3 would enable.
        DWORD state = kNotDelivered;
        ZunirGetAdapterEnabled(adapter.hAdapter, &state);
        if (state != kNotDelivered)
            key.SetValue(kStateValue, state);
    }
}

void CSorvanceApp::RestoreXpAdapterStates() {
    if (!COsVersion().IsOsVersion(kOsNt51Or52))
        return;
    for (const ADAPTER_ENTRY& adapter : AdapterList()) {
        ZunirSetAdapterEnabled(adapter.hAdapter, StoredState(adapter));
        ZunirApiOrdinal139(adapter.hAdapter, 1);
    }
}
