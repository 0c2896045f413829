// The least that any command must do: find the common folder and load its three libraries. The
// benchmark measures Sorvance.exe against this.
#include <windows.h>

#include <shlobj.h>

#include <initializer_list>

int main() {
    char path[2 * MAX_PATH];
    if (!SHGetSpecialFolderPathA(nullptr, path, CSIDL_PROGRAM_FILES_COMMON, FALSE))
        return 1;
    lstrcatA(path, "\\Vorda\\WirelessCommon\\");
    char* fileName = path + lstrlenA(path);
    for (const char* library : {"Libeay32.dll", "RaDezUra.dll", "LumbrApi.dll"}) {
        lstrcpynA(fileName, library, MAX_PATH / 2);
        if (!LoadLibraryA(path))
            return 1;
    }
}
