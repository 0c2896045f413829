#include "suite/registry_access.h"

#include <vector>

#include "suite/locations.h"

bool OpenMachineKey(CRegApi& key, const std::string& path, REGSAM access) {
    return key.OpenKey(HKEY_LOCAL_MACHINE, path.c_str(), access) == ERROR_SUCCESS;
}

bool CreateMachineKey(CRegApi& key, const std::string& path) {
    DWORD disposition = 0;
    return key.CreateKey(HKEY_LOCAL_MACHINE, path.c_str(), REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                         &disposition) == ERROR_SUCCESS;
}

std::optional<DWORD> ReadDword(CRegApi& key, const char* name) {
    DWORD value = 0;
    return key.QueryValue(name, &value) == ERROR_SUCCESS ? std::optional(value) : std::nullopt;
}

std::optional<std::string> ReadText(CRegApi& key, const char* name, DWORD capacity) {
    std::vector<char> text(capacity);
    if (key.QueryValue(name, text.data(), &capacity) != ERROR_SUCCESS)
        return std::nullopt;
    return text.data();
}

std::optional<std::string> ReadProgramFolder() {
    CRegApi key;
    return OpenMachineKey(key, kProductKey) ? ReadText(key, kBinDirValue, MAX_PATH) : std::nullopt;
}
