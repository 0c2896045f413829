// What the engine, the profile manager and the soft access point have in common.
#pragma once

#include <windows.h>

#include "win/binding.h"

inline constexpr DWORD kRequestVersion = 120;

// Goes before every block that is exchanged with these libraries.
struct REQUEST_HEADER {
    DWORD dwVersion;
    DWORD dwSize;
};
static_assert(sizeof(REQUEST_HEADER) == 8);

// The answer of an operation whose library or export is missing: a failure by each library's rule.
inline constexpr DWORD kNotBound = 0x80070000 | ERROR_PROC_NOT_FOUND;

// Every operation is exported by ordinal and takes 32-bit arguments in the standard convention.
template <typename... Args>
DWORD CallOrdinal(win::LateLibrary& library, WORD ordinal, Args... args) {
    static_assert(((sizeof(Args) == 4) && ...));  // NOLINT(bugprone-sizeof-expression)
    return library.CallOr<DWORD WINAPI(Args...)>(kNotBound, MAKEINTRESOURCEA(ordinal), args...);
}
