#include "host/startup.h"

#include "framework/string.h"
#include "suite/locations.h"
#include "win/path.h"
#include "win/registry.h"

namespace {

struct SiblingLibrary {
    BYTE flags;
    const char* fileName;
};

constexpr SiblingLibrary kSiblings[] = {
    {kCryptoLibrary, "Libeay32.dll"},
    {kRegistryLibrary | kTracingLibrary, "RaDezUra.dll"},
    {kTracingLibrary, "LumbrApi.dll"},
    {kSkinLibrary, "Marvadel.dll"},
};

constexpr size_t kDllDirectoryCapacity = MAX_PATH - 1;

}  // namespace

void PreloadSiblingLibraries(BYTE flags) {
    const CString folder = GetCommonFolder();
    if (folder.empty())
        return;
    for (const SiblingLibrary& library : kSiblings) {
        const CString path = win::JoinPath(folder, library.fileName);
        if ((flags & library.flags) && win::FitsPath(path))
            LoadLibraryA(path.c_str());
    }
}

void FreeSiblingLibraries(BYTE flags) {
    for (const SiblingLibrary& library : kSiblings) {
        if (HMODULE module = (flags & library.flags) ? GetModuleHandleA(library.fileName) : nullptr)
            FreeLibrary(module);
    }
}

bool SetDllDirectoryFromRegistry() {
    const win::Key product = win::OpenKey(HKEY_LOCAL_MACHINE, kProductKey, KEY_READ);
    const CString folder = win::ReadText(product.Get(), kBinDirValue, kDllDirectoryCapacity).value_or("");
    return SetDllDirectoryA(folder.c_str()) != FALSE;
}

bool SetDllDirectoryToCommonFolder() {
    const CString folder = GetCommonFolder();
    return !folder.empty() && SetDllDirectoryA(folder.c_str());
}
