// Plain access to the registry (below HKEY_LOCAL_MACHINE) and to files, independent of the program's own.
// Every text is UTF-8, so that nothing here depends on the code page that a test runs in.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

using Lines = std::vector<std::string>;

// Descriptions of values or files, by their paths.
using Snapshot = std::map<std::string, std::string>;

std::wstring Wide(std::string_view text, UINT codePage = CP_UTF8);
std::string Utf8(std::wstring_view text);
std::string Hex(std::string_view bytes);

template <typename T>
std::string_view RawBytes(const T& object) {
    return {reinterpret_cast<const char*>(&object), sizeof object};
}

// A key by its path. Writing creates it.
class Key {
public:
    Key(std::string path) : m_path(std::move(path)) {}
    Key(const char* path) : m_path(path) {}

    Key operator/(const std::string& subkey) const { return m_path + "\\" + subkey; }
    const std::string& Path() const { return m_path; }

    const Key& Create() const;
    const Key& Set(const std::string& name, DWORD number) const;
    const Key& Set(const std::string& name, const std::string& text, DWORD type = REG_SZ) const;
    const Key& SetBytes(const std::string& name, std::string_view bytes, DWORD type = REG_BINARY) const;
    const Key& Remove(const std::string& name) const;
    void RemoveTree() const;

    bool Exists() const;
    Lines Subkeys() const;
    std::optional<std::string> Bytes(const std::string& name) const;

    // Nothing unless the value has exactly the type REG_DWORD or REG_SZ.
    std::optional<DWORD> Number(const std::string& name) const;
    std::optional<std::string> Text(const std::string& name) const;

    // This key and all below it.
    void AddTo(Snapshot& snapshot) const;

private:
    std::optional<std::string> Read(const std::string& name, DWORD& type) const;

    std::string m_path;
};

// Creates the folders on the way.
void WriteFile(const std::string& path, std::string_view contents);
void AppendToFile(const std::string& path, std::string_view contents);
void MakeFolder(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
bool Exists(const std::string& path);
void RemovePath(const std::string& path);
void AddFolderTo(Snapshot& snapshot, const std::string& folder);

// Lines that begin with "+ ", "- " or "~ ".
Lines Differences(const Snapshot& before, const Snapshot& after);

}  // namespace sandbox
