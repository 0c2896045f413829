// Registering the suite's credential network provider with Windows.
#include "host/app.h"
#include "host/arguments.h"
#include "host/feature_set.h"
#include "suite/registry_access.h"
#include "win/path.h"
#include "win/text.h"

namespace {

constexpr char kProviderName[] = "VordaCredLinkProv";
constexpr char kOrderKey[] = "SYSTEM\\CurrentControlSet\\Control\\NetworkProvider\\Order";
constexpr char kOrderValue[] = "ProviderOrder";
constexpr char kServicesKey[] = "SYSTEM\\CurrentControlSet\\Services";
constexpr size_t kOrderCapacity = 260;
constexpr DWORD kNetworkAndCredentialClass = 3;

// An order that cannot be read whole, or would not fit afterwards, is left as it is.
void RewriteProviderOrder(bool listed) {
    CRegApi key;
    const auto order =
        OpenMachineKey(key, kOrderKey) ? ReadText(key, kOrderValue, kOrderCapacity) : std::nullopt;
    if (!order)
        return;

    CStringArray names = win::Split(*order, ',');
    std::erase(names, kProviderName);
    if (listed)
        names.emplace_back(kProviderName);

    CString rewritten;
    for (const CString& name : names)
        rewritten += (rewritten.empty() ? "" : ",") + name;
    if (rewritten.size() < kOrderCapacity &&
        key.SetValue(kOrderValue, REG_SZ, rewritten.c_str()) != ERROR_SUCCESS)
        OutputDebugStringA("Failed to set Provider order");
}

void CreateProviderService() {
    const CString servicePath = win::JoinPath(kServicesKey, kProviderName);
    CRegApi key;
    if (!CreateMachineKey(key, servicePath))
        return;
    key.SetValue("Group", REG_SZ, "NetworkProvider");

    if (!CreateMachineKey(key, servicePath + "\\NetworkProvider"))
        return;
    key.SetValue("Name", REG_SZ, kProviderName);
    key.SetValue("Class", kNetworkAndCredentialClass);
    const CString library = win::JoinPath(win::SystemFolder(), "CredLinkProv.dll");
    if (!library.empty() && win::FitsPath(library))
        key.SetValue("ProviderPath", REG_SZ, library.c_str());
}

void DeleteProviderService() {
    if (CRegApi key; CreateMachineKey(key, kServicesKey))
        key.DeleteKey(kProviderName);
}

}  // namespace

void CSorvanceApp::ConfigureCredentialProvider(const char* lpszCmdText) {
    const bool remove = ScanArguments(lpszCmdText).Decimal().value_or(0) != 0;
    RewriteProviderOrder(!remove);
    if (remove)
        DeleteProviderService();
    else
        CreateProviderService();
    ChangeFeatureSet2(kCredentialProviderFeature, !remove);
}
