#include "win/path.h"

#include <shlobj.h>

#include "win/text.h"

namespace win {
namespace {

// For the functions that answer with the length written, or with the size that they would need.
template <typename Query>
std::string QueryPath(Query query) {
    char path[MAX_PATH];
    const DWORD length = query(path, MAX_PATH);
    return {path, length < MAX_PATH ? length : 0};
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty())
        return path;
    if (FindLast(path, '\\') != path.size() - 1)
        path += '\\';
    return path.append(name);
}

std::string FileNamePart(std::string_view path) {
    const size_t backslash = FindLast(path, '\\');
    return std::string(backslash == kNotFound ? path : path.substr(backslash + 1));
}

std::string FolderPart(std::string_view path) {
    const size_t backslash = FindLast(path, '\\');
    return std::string(path.substr(0, backslash == kNotFound ? 0 : backslash));
}

std::string FullPath(const std::string& path) {
    return QueryPath(
        [&](char* out, DWORD size) { return GetFullPathNameA(path.c_str(), size, out, nullptr); });
}

std::string ModulePath(HMODULE module) {
    return QueryPath([&](char* out, DWORD size) { return GetModuleFileNameA(module, out, size); });
}

std::string SystemFolder() {
    return QueryPath(GetSystemDirectoryA);
}

std::string WindowsFolder() {
    return QueryPath(GetWindowsDirectoryA);
}

std::string ShellFolder(int csidl, HANDLE token) {
    char path[MAX_PATH] = {};
    return SHGetFolderPathA(nullptr, csidl, token, SHGFP_TYPE_CURRENT, path) == S_OK ? FieldText(path) : "";
}

}  // namespace win
