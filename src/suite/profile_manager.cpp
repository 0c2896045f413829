#include "suite/profile_manager.h"

namespace {

enum Ordinal : WORD {
    kFindProfile = 3,
    kIsProfileProtected = 4,
    kDeleteProfile = 6,
    kStoreProfile = 13,
    kFileNeedsPassword = 23,
    kImportProfileFile = 24,
    kOpen = 50,
    kClose = 52,
};

constinit win::LateLibrary manager("TalvoApi.dll");

bool IsBoundWhole() {
    for (const Ordinal ordinal : {kFindProfile, kIsProfileProtected, kDeleteProfile, kStoreProfile,
                                  kFileNeedsPassword, kImportProfileFile, kOpen, kClose}) {
        if (!manager.Find<void()>(MAKEINTRESOURCEA(ordinal)))
            return false;
    }
    return true;
}

template <typename... Args>
DWORD Call(Ordinal ordinal, Args... args) {
    return IsBoundWhole() ? CallOrdinal(manager, ordinal, args...) : kNotBound;
}

}  // namespace

DWORD TalvoOpen() {
    return Call(kOpen, 0, 0, 0, 1, 0);
}

DWORD TalvoClose() {
    return Call(kClose);
}

DWORD TalvoFileNeedsPassword(const char* path, int* needsPassword) {
    return Call(kFileNeedsPassword, path, needsPassword);
}

DWORD TalvoImportProfileFile(const char* path, const char* password, REQUEST_HEADER* header,
                             PROFILE_RECORD* record, BOOL isFinal) {
    return Call(kImportProfileFile, path, password, header, record, 0, isFinal);
}

DWORD TalvoFindProfile(const char* name) {
    return Call(kFindProfile, name, 1);
}

DWORD TalvoIsProfileProtected(const char* name, int* isProtected) {
    return Call(kIsProfileProtected, name, isProtected, 1);
}

DWORD TalvoDeleteProfile(const char* name) {
    return Call(kDeleteProfile, name, 1, 1);
}

DWORD TalvoStoreProfile(REQUEST_HEADER* header, PROFILE_RECORD* record) {
    return Call(kStoreProfile, header, record, 1, 1);
}
