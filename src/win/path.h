// Paths as texts, and the folders that Windows knows. A folder that cannot be had whole is empty.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win {

constexpr bool FitsPath(std::string_view path) {
    return path.size() < MAX_PATH;
}

// Whether the path means the same whatever the current folder and drive are.
constexpr bool IsFullPath(std::string_view path) {
    return path.starts_with("\\\\") ||
           (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/'));
}

// The name inside the folder, with a backslash between them unless the folder ends in one. An empty
// folder gives an empty path, never one relative to wherever the process happens to be.
std::string JoinPath(std::string_view folder, std::string_view name);

// What follows the last backslash; all of the path when it has none.
std::string FileNamePart(std::string_view path);

// What precedes the last backslash; empty when the path has none.
std::string FolderPart(std::string_view path);

std::string FullPath(const std::string& path);
std::string ModulePath(HMODULE module = nullptr);
std::string SystemFolder();
std::string WindowsFolder();

// A folder by its CSIDL, which may carry CSIDL_FLAG_CREATE.
std::string ShellFolder(int csidl, HANDLE token = nullptr);

}  // namespace win
