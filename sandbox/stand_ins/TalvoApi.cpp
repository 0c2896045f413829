// Stands in for the profile manager. A profile is a subkey of kProfiles, and a profile file is an INI
// file whose section [Profile] has a Name and perhaps a Password.
#include "machine/journal.h"
#include "win/path.h"
#include "win/text.h"

using namespace sandbox;

namespace {

constexpr DWORD kOk = 0x00043297;
constexpr DWORD kImportFailed = 0x80043298;
constexpr DWORD kNotFound = 0x80043299;
constexpr DWORD kNameExists = 0x80043AA0;

struct Profile {
    DWORD isProtected;
    char name[64];
    char sourceFile[3592];
};

std::string Entry(const char* path, const char* name) {
    char text[MAX_PATH] = {};
    GetPrivateProfileStringA("Profile", name, "", text, sizeof text, win::FullPath(path).c_str());
    return text;
}

Key KeyOf(const char* name) {
    return kProfiles / Utf8(Wide(name, CP_ACP));
}

bool IsStored(const char* name) {
    return *name && KeyOf(name).Exists();
}

DWORD Store(const Profile& profile) {
    if (!*profile.name || IsStored(profile.name))
        return kImportFailed;
    KeyOf(profile.name)
        .Set("Protected", profile.isProtected)
        .Set("From", Utf8(Wide(profile.sourceFile, CP_ACP)));
    return kOk;
}

}  // namespace

extern "C" {

DWORD WINAPI TalvoOpen(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e) {
    return Called(__func__, a, b, c, d, e).value_or(kOk);
}

DWORD WINAPI TalvoClose() {
    return Called(__func__).value_or(kOk);
}

DWORD WINAPI TalvoFileNeedsPassword(const char* path, int* needsPassword) {
    Deliver(__func__, needsPassword, !Entry(path, "Password").empty());
    return Called(__func__, path).value_or(kOk);
}

DWORD WINAPI TalvoImportProfileFile(const char* path, const char* password, REQUEST_HEADER* header,
                                    Profile* profile, DWORD zero, DWORD isFinal) {
    if (const auto scripted = Called(__func__, path, password, header, zero, isFinal))
        return *scripted;
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return kNotFound;
    if (Entry(path, "Password") != password)
        return kImportFailed;

    profile->isProtected = *password != '\0';
    win::CopyTruncated(profile->name, Entry(path, "Name"));
    win::CopyTruncated(profile->sourceFile, win::FileNamePart(path));
    return IsStored(profile->name) ? kNameExists : Store(*profile);
}

DWORD WINAPI TalvoFindProfile(const char* name, DWORD one) {
    return Called(__func__, name, one).value_or(IsStored(name) ? kOk : kNotFound);
}

DWORD WINAPI TalvoIsProfileProtected(const char* name, int* isProtected, DWORD one) {
    Deliver(__func__, isProtected, KeyOf(name).Number("Protected"));
    return Called(__func__, name, one).value_or(kOk);
}

DWORD WINAPI TalvoDeleteProfile(const char* name, DWORD first, DWORD second) {
    if (const auto scripted = Called(__func__, name, first, second))
        return *scripted;
    if (!IsStored(name))
        return kNotFound;
    KeyOf(name).RemoveTree();
    return kOk;
}

DWORD WINAPI TalvoStoreProfile(REQUEST_HEADER* header, Profile* profile, DWORD first, DWORD second) {
    const auto scripted = Called(__func__, header, profile->name, first, second);
    return scripted ? *scripted : Store(*profile);
}

}  // extern "C"
