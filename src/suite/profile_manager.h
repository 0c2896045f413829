// The profile manager, TalvoApi.dll. It is bound whole or not at all, so that a profile is never
// deleted by a library that then cannot store its replacement.
#pragma once

#include <windows.h>

#include <cstddef>

#include "suite/request.h"

struct PROFILE_RECORD {
    DWORD dwReserved;
    char szProfileName[64];
    BYTE abReserved[3592];
};
static_assert(sizeof(PROFILE_RECORD) == 3660);
static_assert(offsetof(PROFILE_RECORD, szProfileName) == 4);

inline constexpr DWORD TALVO_S_OK = 0x00043297;
inline constexpr DWORD TALVO_E_IMPORT_FAILED = 0x80043298;
inline constexpr DWORD TALVO_E_NOT_FOUND = 0x80043299;
inline constexpr DWORD TALVO_E_32C6 = 0x800432C6;
inline constexpr DWORD TALVO_E_32C9 = 0x800432C9;
inline constexpr DWORD TALVO_E_DB_IN_USE = 0x80043A9D;
inline constexpr DWORD TALVO_E_NAME_EXISTS = 0x80043AA0;  // the record holds the profile, not yet stored

constexpr bool TalvoFailed(DWORD result) {
    return (result & 0x80000000) != 0;
}

// The arguments that never vary are supplied by these functions.
DWORD TalvoOpen();
DWORD TalvoClose();
DWORD TalvoFileNeedsPassword(const char* path, int* needsPassword);
[[nodiscard]] DWORD TalvoImportProfileFile(const char* path, const char* password, REQUEST_HEADER* header,
                                           PROFILE_RECORD* record, BOOL isFinal);
[[nodiscard]] DWORD TalvoFindProfile(const char* name);
DWORD TalvoIsProfileProtected(const char* name, int* isProtected);
DWORD TalvoDeleteProfile(const char* name);
[[nodiscard]] DWORD TalvoStoreProfile(REQUEST_HEADER* header, PROFILE_RECORD* record);
