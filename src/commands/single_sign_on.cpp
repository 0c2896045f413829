// Registering the suite's single sign-on. Winlogon's "GinaDLL" is never changed here: the name that
// it had is only remembered.
#include "host/app.h"
#include "host/arguments.h"
#include "host/feature_set.h"
#include "suite/engine.h"
#include "suite/locations.h"
#include "suite/registry_access.h"
#include "win/path.h"

namespace {

constexpr char kWinlogonKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
constexpr char kRememberedKey[] = "SOFTWARE\\Vorda\\Revuvazu\\hrtSSO";
constexpr char kSettingsKey[] = "SOFTWARE\\VORDA\\Revuvazu\\Settings";
constexpr char kRegistrationKey[] = "SOFTWARE\\VORDA\\Revuvazu\\Settings\\QrSSO";
constexpr char kRememberedValue[] = "OrgGinaDLL";
constexpr char kInstalledValue[] = "Installed";

// The keeper is started from the current folder, often with administrator rights, so that must never
// stay the one that the caller happened to be in.
void EnterKeeperFolder() {
    for (const CString& folder :
         {ReadProgramFolder().value_or(""), win::FolderPart(win::ModulePath()) + "\\", win::SystemFolder()}) {
        if (win::IsFullPath(folder) && SetCurrentDirectoryA(folder.c_str()))
            return;
    }
}

bool IsRegisteredWithRememberedGina() {
    CRegApi key;
    char name[MAX_PATH];
    return OpenMachineKey(key, kRegistrationKey) && ReadDword(key, kInstalledValue) == 1U &&
           OpenMachineKey(key, kRememberedKey) &&
           key.QueryValue(kRememberedValue, REG_SZ, name, sizeof name) != ERROR_FILE_NOT_FOUND;
}

bool RememberGina(const CString& name, const char* failureText) {
    CRegApi key;
    if (!CreateMachineKey(key, kRememberedKey))
        return false;
    if (key.SetValue(kRememberedValue, REG_SZ, name.c_str()) == ERROR_SUCCESS)
        return true;
    OutputDebugStringA(failureText);
    return false;
}

// True when the name now remembered is the one kept under the product key.
bool RememberFormerGina() {
    CRegApi key;
    if (!OpenMachineKey(key, kProductKey))
        return false;

    if (const auto kept = ReadText(key, "szGinaOrg", MAX_PATH))
        return RememberGina(*kept, "Failed to set the szGinaOrg");

    if (!OpenMachineKey(key, kWinlogonKey))
        return false;
    const auto configured = ReadText(key, "GinaDLL", MAX_PATH);
    if (!configured)
        key.DeleteValue("Background");
    else if (!IsRegisteredWithRememberedGina())  // by now Winlogon may name the suite's own library
        RememberGina(*configured, "Failed to set the REG_ORG_GINADLL_STR");
    return false;
}

bool MarkInstalled() {
    CRegApi key;
    return CreateMachineKey(key, kRegistrationKey) && key.SetValue(kInstalledValue, 1) == ERROR_SUCCESS;
}

void DeleteKeptGinaNames() {
    if (CRegApi key; OpenMachineKey(key, kProductKey)) {
        key.DeleteValue("szGinaOrg");
        key.DeleteValue("szGinaSav");
    }
}

void AnnounceSingleSignOn(bool registered) {
    ZunirApiOrdinal130(415, 0);
    ZunirApiOrdinal130(416, registered ? 1 : 0);
    ChangeFeatureSet2(kNoSingleSignOnFeature, !registered);
}

}  // namespace

void CSorvanceApp::SSOInstall(const char* lpszCmdText) {
    const bool remove = ScanArguments(lpszCmdText).Decimal().value_or(0) != 0;
    OutputDebugStringA("CA_win - SSORegInstall entering");
    EnterKeeperFolder();
    if (remove) {
        SSORemove();
        return;
    }

    // Until the mark is stored, only the kept name stops the next run from remembering Winlogon's instead.
    const bool keptNameCopied = RememberFormerGina();
    if (MarkInstalled() && keptNameCopied)
        DeleteKeptGinaNames();
    AnnounceSingleSignOn(true);
    InstallPelmoraService();
    OutputDebugStringA("SSOInstall leaving");
}

void CSorvanceApp::SSORemove() {
    CRegApi key;
    if (!OpenMachineKey(key, kRegistrationKey) || ReadDword(key, kInstalledValue).value_or(1) != 1) {
        OutputDebugStringA("SSORemove - the GINA is not installed at");
        return;
    }

    if (OpenMachineKey(key, kProductKey)) {
        key.DeleteKey("Transcript");
        key.DeleteKey("hrtSSO");
    }
    if (OpenMachineKey(key, kSettingsKey))
        key.DeleteKey("QrSSO");
    AnnounceSingleSignOn(false);
    RemovePelmoraService();
}
