#include "machine/sample_machine.h"

#include <lm.h>
#include <sddl.h>
#include <shlobj.h>
#include <shlwapi.h>

#include "win/path.h"
#include "win/process.h"
#include "win/text.h"

namespace sandbox {
namespace {

constexpr DWORD kFirstInterface = 0xADA00000;

void AddSuiteSettings() {
    kProduct.Set("QuorinBinDir", kBinFolder).Set("InstallDir", "C:\\Program Files\\Vorda\\Revuvazu\\");
    kFeatures.Set("FeatureSet1", 0).Set("FeatureSet2", 0x11);
    kCommon.Set("CommonDir", kCommonFolder).Set("InstalledLangShortString", "ENU");
    (kCommon / "AppFramework\\Settings").Create();

    kEngine.Set("Text0", kFiles + "Data")
        .Set("Text2", kFiles + "Profiles")
        .Set("Text5", '"' + kBinFolder + "Viewer.exe\" /welcome")
        .Set("Text6", "Your administrator manages the wireless settings of this computer.")
        .Set("Setting429", 1);
    (kProfiles / "Office").Set("Protected", 0);
    (kProfiles / "Vault").Set("Protected", 1);
}

void AddAdapters() {
    (kProduct / "SupportedAdapters\\Sample").Set("CLSGUID", kSupportedClsGuid).Set("QuorinEnabled", 1);
    for (int number = 0; number < 3; ++number)
        AddDriver(number);
    (kDrivers / "0000").Set("CLSGUID", "{0C61F8A2-77B4-4D05-9A3C-1E8F2B7D5460}");
    (kDrivers / "0001\\Application").Set("AdapterSwitchingState", 1);
    kDevices.Set("PanInterface", kFirstInterface + 2);

    SetAdapters(SampleAdapters());
    kEngine.Set("Enabled101", 1).Set("Enabled102", 0).Set("Enabled103", 1);
}

void AddShares() {
    (kShares / "C$")
        .Set("Type", STYPE_DISKTREE | STYPE_SPECIAL)
        .Set("Path", "C:\\")
        .Set("Remark", "Default share");
    (kShares / "Music").Set("Type", STYPE_DISKTREE).Set("Path", kFiles + "Music").Set("Remark", "");
    (kShares / "Payroll")
        .Set("Type", STYPE_DISKTREE)
        .Set("Path", kFiles + "Payroll")
        .Set("Remark", "Accounts only");
    (kShares / "Payroll").Set("MaxUses", 5);

    win::Unique<void*, LocalFree> administratorsOnly;
    ULONG size = 0;
    ConvertStringSecurityDescriptorToSecurityDescriptorA("O:BAD:(A;;FA;;;BA)", SDDL_REVISION_1,
                                                         administratorsOnly.Put(), &size);
    (kShares / "Payroll").SetBytes("Security", {static_cast<const char*>(administratorsOnly.Get()), size});
}

void AddWindowsSettings() {
    kProviderOrder.Set("ProviderOrder", "RDPNP,LanmanWorkstation,WebClient");
    kWinlogon.Set("GinaDLL", "samplegina.dll").Set("Background", "0 0 0");

    // Pages go to a stand-in, never to a browser of the machine that Wine runs on.
    (kClasses / ".htm").Set("", "SandboxPage");
    for (const char* name : {"SandboxPage", "http", "https"}) {
        (kClasses / name / "shell").RemoveTree();
        (kClasses / name / "shell\\open\\command").Set("", '"' + kBinFolder + R"(Viewer.exe" "%1" /window)");
    }
}

void AddFiles() {
    for (const char* folder : {"Music", "Payroll", "Data\\AutoImport"})
        MakeFolder(kFiles + folder);
    MakeFolder(AllUsersVendorFolder());

    WriteFile(kFiles + "Profiles\\plain.p10", "[Profile]\r\nName=Home\r\n");
    WriteFile(kFiles + "Profiles\\protected.p50", "[Profile]\r\nName=Campus\r\nPassword=sesame\r\n");
    WriteFile(kFiles + "Profiles\\conflict.profile", "[Profile]\r\nName=Office\r\n");
    WriteFile(kFiles + "Profiles\\broken.p10", "This is no profile.\r\n");
    WriteFile(kFiles + "Profiles\\logon.sso", "[SignOn]\r\nDomain=example\r\n");
    WriteFile(kFiles + "Settings.ini", "[Radio]\r\nChannel=6\r\n");
    WriteFile(kFiles + "expiry.htm", "<p>Your certificate expires soon.</p>\r\n");
}

void RemoveKeeperService() {
    if (!kKeeperService.Exists())
        return;
    const win::Handle remover = win::StartProcess((kBinFolder + "Pelmoxe.exe").c_str(), " -u", {});
    WaitForSingleObject(remover.Get(), 30000);
}

}  // namespace

std::string AllUsersVendorFolder() {
    return win::ShellFolder(CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE) + "\\Vorda";
}

void ResetMachine() {
    RemoveKeeperService();
    for (const Key& key :
         {Key("SOFTWARE\\Vorda"), Key("SOFTWARE\\Sandbox"), kDrivers, kConnections, kProviderService})
        key.RemoveTree();
    RemovePath(win::FolderPart(kFiles));
    RemovePath(AllUsersVendorFolder());

    AddSuiteSettings();
    AddAdapters();
    AddShares();
    AddWindowsSettings();
    AddFiles();
    SetWindowsVersion("win7");
    TakeJournal();
}

ADAPTER_LIST SampleAdapters() {
    constexpr struct {
        const char* name;
        BYTE macEnd;
        DWORD kind;
    } kAdapters[] = {{"Wired", 0xE1, 11}, {"Wireless", 0xA1, 3}, {"Personal", 0xB2, 7}};

    ADAPTER_LIST list{};
    for (const auto& adapter : kAdapters) {
        const LONG number = list.dwCount++;
        ADAPTER_ENTRY& entry = list.entries[number];
        entry.hAdapter = 101 + number;
        entry.abMac = {0x02, 0xA0, 0, 0, 0, adapter.macEnd};
        win::CopyTruncated(entry.szAdapterName, adapter.name);
        win::CopyTruncated(entry.szAdapterKey, (kDrivers / win::Format("%04ld", number)).Path());
        entry.dwAdapterKind = adapter.kind;
        entry.guidInterface.Data1 = kFirstInterface + number;
    }
    return list;
}

void SetAdapters(const ADAPTER_LIST& list) {
    kEngine.SetBytes("Adapters", RawBytes(list));
}

Key AddDriver(int number) {
    const std::string connectionGuid =
        win::Format("{%08lX-0000-0000-0000-000000000000}", kFirstInterface + number);
    const std::string instanceId = win::Format("PCI\\SAMPLE\\%d", number);
    (kDrivers / win::Format("%04d", number))
        .Set("CLSGUID", kSupportedClsGuid)
        .Set("NetCfgInstanceId", connectionGuid);
    kDevices.Set(instanceId, number);
    return (kConnections / connectionGuid / "Connection").Set("PnPInstanceID", instanceId);
}

void SetWindowsVersion(const std::string& version) {
    SHSetValueA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\Sorvance.exe", "Version", REG_SZ,
                version.c_str(), version.size() + 1);
}

Snapshot RegistrySnapshot() {
    Snapshot snapshot;
    for (const Key& key : {Key("SOFTWARE\\Vorda"), kEngine, kProfiles, kShares, kDrivers, kProviderOrder,
                           kProviderService, kKeeperService, kWinlogon})
        key.AddTo(snapshot);
    return snapshot;
}

Snapshot FileSnapshot() {
    Snapshot snapshot;
    AddFolderTo(snapshot, win::FolderPart(kFiles));
    AddFolderTo(snapshot, AllUsersVendorFolder());
    return snapshot;
}

}  // namespace sandbox
