// Opening the suite's shared data folders to ordinary users, through the system's rights tool.
#include <windows.h>

#include <shlwapi.h>

#include "commands/data_folders.h"
#include "host/app.h"
#include "suite/engine.h"
#include "win/path.h"
#include "win/process.h"
#include "win/text.h"

namespace {

// What a built-in group is called in the system's language.
std::optional<CString> GetAliasName(const char* systemName, DWORD relativeId) {
    SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
    win::Sid sid;
    if (!AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, relativeId, 0, 0, 0, 0, 0, 0,
                                  sid.Put()))
        return std::nullopt;

    char name[256] = {};
    char domain[256] = {};  // localised too, and then longer than a computer's name may be
    DWORD nameSize = sizeof name;
    DWORD domainSize = sizeof domain;
    SID_NAME_USE use{};
    if (!LookupAccountSidA(systemName, sid.Get(), name, &nameSize, domain, &domainSize, &use))
        return std::nullopt;
    return win::FieldText(name);
}

}  // namespace

void CSorvanceApp::SetAllUsersAccess() {
    const CString folder = CDataFolders().GetAllUsersFolder();
    if (!PathFileExistsA(folder.c_str()))
        CreateDirectoryA(folder.c_str(), nullptr);
    GrantUsersChange(folder);
}

void CSorvanceApp::SetAutoImportFolderAccess() {
    const CString folder = GetAutoImportFolder();
    if (PathFileExistsA(folder.c_str()))
        GrantUsersChange(folder);
}

bool CSorvanceApp::GrantUsersChange(CString folder) {
    // A quote in the path, or a backslash before the closing one, would change the tool's arguments.
    if (!win::FitsPath(folder) || folder.find('"') != win::kNotFound)
        return false;
    if (win::FileNamePart(folder).empty())
        folder = win::FolderPart(folder);
    if (!win::IsFullPath(folder))  // what is left of a drive's root names that drive's current folder
        return false;

    const CString tool = win::JoinPath(win::SystemFolder(), "cacls.exe");
    const auto users = GetAliasName(nullptr, DOMAIN_ALIAS_RID_USERS);
    if (win::FileNamePart(folder).empty() || tool.empty() || !users)
        return false;

    const CString commandLine =
        win::Format(R"(%s "%s" /E /T /G "%s":C)", tool.c_str(), folder.c_str(), users->c_str());
    return static_cast<bool>(win::StartProcess(
        tool.c_str(), commandLine.c_str(), {.inheritStartupInfo = true, .creationFlags = CREATE_NO_WINDOW}));
}
