#include "win/file.h"

#include "win/handle.h"
#include "win/text.h"

namespace win {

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
    Handle file(NullIfInvalid(CreateFileA(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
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
