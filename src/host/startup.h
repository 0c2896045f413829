// Making the suite's libraries findable before the first call binds them by their bare names.
#pragma once

#include <windows.h>

inline constexpr BYTE kCryptoLibrary = 0x1;
inline constexpr BYTE kRegistryLibrary = 0x2;
inline constexpr BYTE kTracingLibrary = 0x4;  // brings the registry helper with it
inline constexpr BYTE kSkinLibrary = 0x8;

// Loads the chosen libraries from the common folder, passing over those that cannot be loaded.
void PreloadSiblingLibraries(BYTE flags);
void FreeSiblingLibraries(BYTE flags);

// Puts the suite's program folder on the search path. Even when the registry names none, the current
// folder is taken off it.
bool SetDllDirectoryFromRegistry();
bool SetDllDirectoryToCommonFolder();
