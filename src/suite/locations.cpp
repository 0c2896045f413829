#include "suite/locations.h"

#include <windows.h>

#include <shlobj.h>

#include "win/path.h"
#include "win/text.h"

std::string GetCommonFolder() {
    char commonFiles[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, commonFiles, CSIDL_PROGRAM_FILES_COMMON, FALSE))
        return {};
    const std::string folder = win::JoinPath(win::FieldText(commonFiles), "Vorda\\WirelessCommon");
    return win::FitsPath(folder) ? folder : "";
}

std::string GetCommonFilePath(std::string_view fileName) {
    const std::string path = win::JoinPath(GetCommonFolder(), fileName);
    return win::FitsPath(path) ? path : "";
}
