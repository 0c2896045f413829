#include "host/file_system.h"

#include <windows.h>

#include <new>

#include "win/handle.h"
#include "win/path.h"
#include "win/text.h"

namespace {

// Leaves room for the search pattern.
constexpr size_t kMaxFolderLength = 255;

bool MayDeleteIn(const CString& folder) {
    return !folder.empty() && folder.size() <= kMaxFolderLength;
}

win::Search FindFirst(const CString& pattern, WIN32_FIND_DATAA* entry) {
    return win::Search(win::NullIfInvalid(FindFirstFileA(pattern.c_str(), entry)));
}

size_t FindBackslash(std::string_view path, size_t from) {
    const size_t found = win::Find(path.substr(from), "\\");
    return found == win::kNotFound ? found : from + found;
}

bool EnsureFolder(const CString& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_FILE_EXISTS;
}

}  // namespace

bool PathExists(const CString& path, bool anyKind) {
    WIN32_FIND_DATAA entry{};
    return FindFirst(path, &entry) && (anyKind || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY));
}

bool CreateFolderIfMissing(const CString& path) {
    return PathExists(path, true) || CreateDirectoryA(path.c_str(), nullptr);
}

void DeleteFolderContents(const CString& folder) {
    // Attributes that cannot be read have every bit set, so they end the work here too.
    if (!MayDeleteIn(folder) || (GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT))
        return;

    WIN32_FIND_DATAA entry{};
    const win::Search search = FindFirst(win::JoinPath(folder, "*.*"), &entry);
    if (!search)
        return;
    do {
        const std::string_view name = entry.cFileName;
        // The code page may have turned a look-alike into a separator, which would lead out of the tree.
        if (name == "." || name == ".." || win::FileNamePart(name) != name ||
            name.find('/') != win::kNotFound)
            continue;
        const CString child = win::JoinPath(folder, name);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            DeleteFolderContents(child);
            RemoveDirectoryA(child.c_str());
        } else {
            DeleteFileA(child.c_str());
        }
    } while (FindNextFileA(search.Get(), &entry));
}

void DeleteFolderTree(const CString& folder, bool keepRoot) noexcept {
    try {
        DeleteFolderContents(folder);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (!keepRoot && MayDeleteIn(folder))
        RemoveDirectoryA(folder.c_str());
}

bool MakeFolderPath(const CString& path) {
    // Neither a server's name nor the nothing before a leading backslash is a folder to make.
    size_t at = FindBackslash(path, path.starts_with("\\\\") ? 2 : 0);
    if (path.starts_with('\\') && at != win::kNotFound)
        at = FindBackslash(path, at + 1);

    for (; at != win::kNotFound; at = FindBackslash(path, at + 1)) {
        if (!EnsureFolder(path.substr(0, at)))
            return false;
    }
    return true;
}
