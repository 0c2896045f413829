#include "commands/data_folders.h"

#define SECURITY_WIN32
#include <windows.h>

#include <secext.h>
#include <shlobj.h>

#include "framework/resources.h"
#include "host/feature_set.h"
#include "host/file_system.h"
#include "host/os_version.h"
#include "suite/locations.h"
#include "suite/registry_access.h"
#include "win/binding.h"
#include "win/path.h"
#include "win/process.h"
#include "win/text.h"

namespace {

constexpr char kRegistrationsKey[] = "Software\\Vorda\\Revuvazu\\Folders\\";
constexpr char kProfilesFolder[] = "WLANProfiles";
constexpr char kSettingsFolder[] = "Settings";
constexpr size_t kTextCapacity = 1024;
constexpr int kDataInProgramFolderBit = 15;

constinit win::LateLibrary securitySupport("secur32.dll");

CString TextOrResource(const char* text) {
    if (!text)
        return {};
    return IS_INTRESOURCE(text) ? LoadResourceString(LOWORD(reinterpret_cast<UINT_PTR>(text))) : text;
}

CString SuiteFolder(int csidl, HANDLE token = nullptr) {
    return win::JoinPath(win::ShellFolder(csidl, token), "Vorda\\Revuvazu\\");
}

// The impersonated user's, if there is one.
win::Handle OpenCurrentToken() {
    win::Handle token;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Put()))
        OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put());
    return token;
}

// As domain\user; empty when it cannot be had.
CString AccountName() {
    auto* query = securitySupport.Find<decltype(GetUserNameExA)>("GetUserNameExA");
    ULONG size = 0;
    if (!query || query(NameSamCompatible, nullptr, &size) || GetLastError() != ERROR_MORE_DATA)
        return {};
    std::vector<char> name(size);
    return query(NameSamCompatible, name.data(), &size) ? win::FieldText(name) : "";
}

}  // namespace

CDataFolders::CDataFolders(const char* userName, const char* userDomain)
    : m_strUserName(TextOrResource(userName)), m_strUserDomain(TextOrResource(userDomain)) {}

CString CDataFolders::GetAllUsersFolder() {
    m_strAllUsersBase = SuiteFolder(CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE);
    return m_strAllUsersBase;
}

CString CDataFolders::GetAllUsersProfilesFolder() {
    return win::JoinPath(GetAllUsersFolder(), kProfilesFolder);
}

CString CDataFolders::GetAllUsersSettingsFolder() {
    return win::JoinPath(GetAllUsersFolder(), kSettingsFolder);
}

CString CDataFolders::GetAllUsersITProfilPath() {
    return win::JoinPath(GetAllUsersProfilesFolder(), "ITProfil.enc");
}

CString CDataFolders::GetAllUsersProfilesPath() {
    return win::JoinPath(GetAllUsersProfilesFolder(), "Profiles.enc");
}

CString CDataFolders::GetAllUsersSharedBackupPath() {
    return win::JoinPath(GetAllUsersProfilesFolder(), "ProfilesSharedBk.enc");
}

CString CDataFolders::GetAllUsersItSttngsPath() {
    return win::JoinPath(GetAllUsersSettingsFolder(), "ItSttngs.ini");
}

CString CDataFolders::GetAllUsersITToolPath() {
    return win::JoinPath(GetAllUsersSettingsFolder(), "ITTool.ini");
}

CString CDataFolders::GetUserFolder() {
    m_strUserBase.clear();
    const auto programFolder = ReadProgramFolder();

    bool found = true;
    if (programFolder && CFeatureSet().IsSetInWord1<kDataInProgramFolderBit>())
        m_strUserBase = *programFolder + "\\";
    else if (!m_strUserName.empty())
        found = !HasAccount() || ReadRegisteredFolder();
    else if (COsVersion().IsOsVersion(kOsAnyNt))
        found = SetUpCurrentUserFolder();

    if (!found || !programFolder) {
        if (CString ownFolder = SuiteFolder(CSIDL_APPDATA); !ownFolder.empty())
            m_strUserBase = std::move(ownFolder);
    }
    return m_strUserBase;
}

CString CDataFolders::GetUserProfilesFolder() {
    return win::JoinPath(GetUserFolder(), kProfilesFolder);
}

CString CDataFolders::GetUserSettingsFolder() {
    return win::JoinPath(GetUserFolder(), kSettingsFolder);
}

CString CDataFolders::GetUserProfilesPath() {
    return win::JoinPath(GetUserProfilesFolder(), "Profiles.enc");
}

CString CDataFolders::GetUserSettingsPath() {
    return win::JoinPath(GetUserSettingsFolder(), "Settings.ini");
}

void CDataFolders::GetNamedUserFolder(std::span<char> buffer) const {
    if (buffer.empty())
        return;
    const CString ownFolder = SuiteFolder(CSIDL_APPDATA | CSIDL_FLAG_CREATE);
    const auto ownName = win::UserName();
    if (!ownFolder.empty() && ownName)
        static_cast<void>(win::CopyWhole(buffer, win::ReplaceAll(ownFolder, *ownName, m_strUserName)));
}

bool CDataFolders::CreateFolderPath(const CString& path) {
    if (PathExists(path, true) || CreateDirectoryA(path.c_str(), nullptr))
        return true;

    const CStringArray pieces = win::Split(path, '\\');
    if (pieces.empty() || !win::FitsPath(path))
        return false;
    CString folder = pieces.front();  // the drive
    for (const CString& piece : std::span(pieces).subspan(1)) {
        folder += "\\" + piece;
        if (!CreateFolderIfMissing(folder))
            return false;
    }
    return true;
}

bool CDataFolders::WriteInfo(const CString& text) const {
    CRegApi key;
    return !text.empty() && HasAccount() && OpenMachineKey(key, RegistrationKey()) &&
           key.SetValue("Info", REG_SZ, text.c_str()) == ERROR_SUCCESS;
}

bool CDataFolders::ReadInfo(CString& text) const {
    CRegApi key;
    char info[kTextCapacity];
    if (!HasAccount() || !OpenMachineKey(key, RegistrationKey(), KEY_QUERY_VALUE) ||
        key.QueryValue("Info", REG_SZ, info, sizeof info) != ERROR_SUCCESS)
        return false;
    text = info;
    return true;
}

bool CDataFolders::FindMachineInfo(CString& text) {
    CRegApi registrations;
    if (!OpenMachineKey(registrations, kRegistrationsKey, KEY_READ))
        return false;

    char domain[MAX_PATH];
    for (DWORD index = 0; registrations.EnumKey(index, domain, sizeof domain) == ERROR_SUCCESS; ++index) {
        CRegApi key;
        if (!OpenMachineKey(key, CString(kRegistrationsKey) + domain, KEY_READ))
            continue;
        if (const auto info = ReadText(key, "MachineInfo", kTextCapacity)) {
            text = *info;
            return true;
        }
    }
    return false;
}

bool CDataFolders::HasAccount() const {
    return !m_strUserName.empty() && !m_strUserDomain.empty();
}

CString CDataFolders::RegistrationKey() const {
    return kRegistrationsKey + m_strUserDomain + "\\" + m_strUserName;
}

bool CDataFolders::ReadRegisteredFolder() {
    CRegApi key;
    if (!OpenMachineKey(key, RegistrationKey()))
        return false;
    m_strUserBase = ReadText(key, "Path", kTextCapacity).value_or("");
    return true;
}

bool CDataFolders::SetUpCurrentUserFolder() {
    if (const win::Handle token = OpenCurrentToken())
        m_strUserBase = SuiteFolder(CSIDL_APPDATA | CSIDL_FLAG_CREATE, token.Get());
    if (m_strUserBase.empty())
        return false;

    if (!CreateFolderPath(m_strUserBase)) {
        m_strUserBase = win::JoinPath(win::WindowsFolder(), "System32");
        return true;
    }

    const CString account = AccountName();
    CRegApi key;
    if (CreateMachineKey(key, kRegistrationsKey) && !account.empty() &&
        CreateMachineKey(key, kRegistrationsKey + account))
        key.SetValue("Path", REG_SZ, m_strUserBase.c_str());
    return true;
}
