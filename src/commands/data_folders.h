#pragma once

#include <span>

#include "framework/string.h"

// Where the suite keeps its data, for all users and for one. When a folder cannot be had, it and every
// path below it are empty.
class CDataFolders {
public:
    // Each is a text, the id of a string resource, or null. No name means the current user.
    explicit CDataFolders(const char* userName = nullptr, const char* userDomain = nullptr);

    CString GetAllUsersFolder();
    CString GetAllUsersProfilesFolder();
    CString GetAllUsersSettingsFolder();
    CString GetAllUsersITProfilPath();
    CString GetAllUsersProfilesPath();
    CString GetAllUsersSharedBackupPath();
    CString GetAllUsersItSttngsPath();
    CString GetAllUsersITToolPath();

    // For the current user this also creates the folder and registers it under the account's name,
    // which is how other accounts find it later.
    CString GetUserFolder();
    CString GetUserProfilesFolder();
    CString GetUserSettingsFolder();
    CString GetUserProfilesPath();
    CString GetUserSettingsPath();

    // Guesses the named user's folder from the current user's. The buffer is untouched when the folder
    // cannot be had or does not fit.
    void GetNamedUserFolder(std::span<char> buffer) const;

    static bool CreateFolderPath(const CString& path);

    // A text kept with the named user's registration, which must exist.
    bool WriteInfo(const CString& text) const;
    bool ReadInfo(CString& text) const;

    // The first "MachineInfo" of any registered domain.
    static bool FindMachineInfo(CString& text);

private:
    bool HasAccount() const;
    CString RegistrationKey() const;
    bool ReadRegisteredFolder();
    bool SetUpCurrentUserFolder();

    CString m_strUserName;
    CString m_strUserDomain;
    CString m_strUserBase;
    CString m_strAllUsersBase;
};
