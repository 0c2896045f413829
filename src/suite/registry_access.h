// Shorthands for the registry helper, which the commands always use on HKEY_LOCAL_MACHINE.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "suite/registry_helper.h"

[[nodiscard]] bool OpenMachineKey(CRegApi& key, const std::string& path, REGSAM access = KEY_ALL_ACCESS);
[[nodiscard]] bool CreateMachineKey(CRegApi& key, const std::string& path);

std::optional<DWORD> ReadDword(CRegApi& key, const char* name);

// A text that fits in `capacity` bytes with its terminator.
std::optional<std::string> ReadText(CRegApi& key, const char* name, DWORD capacity);

// The suite's program folder, for a caller with full access to the product key.
std::optional<std::string> ReadProgramFolder();
