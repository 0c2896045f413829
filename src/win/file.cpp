#include "win/file.h"

#include <vector>

#include "win/handle.h"
#include "win/text.h"

namespace win {
namespace {

// As a security descriptor; empty when there is no such file.
std::vector<BYTE> AccessListOf(const std::string& path) {
    DWORD size = 0;
    GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<BYTE> descriptor(size);
    if (!GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        descriptor.clear();
    return descriptor;
}

}  // namespace

bool ReadFileBlocks(const char* path, DWORD shareMode,
                    const std::function<void(std::span<const BYTE>)>& take) {
    const Handle file(NullIfInvalid(
        CreateFileA(path, GENERIC_READ, shareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    BYTE block[1024];
    DWORD size = 0;
    while (file && ReadFile(file.Get(), block, sizeof block, &size, nullptr)) {
        if (size == 0)
            return true;
        take({block, size});
    }
    return false;
}

bool ReplaceFileContents(const std::string& path, std::span<const BYTE> bytes) {
    const std::string draft = Format("%s.%lx.tmp", path.c_str(), GetCurrentProcessId());
    std::vector<BYTE> rights = AccessListOf(path);
    SECURITY_ATTRIBUTES sameRights{sizeof sameRights, rights.empty() ? nullptr : rights.data(), FALSE};
    Handle file(
        NullIfInvalid(CreateFileA(draft.c_str(), GENERIC_WRITE, 0, &sameRights, CREATE_NEW, 0, nullptr)));
    if (!file)
        return false;

    DWORD written = 0;
    const bool complete = WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr) &&
                          written == bytes.size() && FlushFileBuffers(file.Get());
    file.Reset();
    if (complete && MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFileA(draft.c_str());
    return false;
}

}  // namespace win
