#include "machine/storage.h"

#include <shlwapi.h>

#include <cstring>

#include "win/handle.h"
#include "win/text.h"

namespace sandbox {
namespace {

constexpr size_t kLongestDescription = 160;

win::Key Open(const std::string& path) {
    win::Key key;
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(path).c_str(), 0, KEY_ALL_ACCESS, key.Put());
    return key;
}

win::Handle OpenFile(const std::string& path, DWORD access, DWORD disposition) {
    return win::Handle(win::NullIfInvalid(CreateFileW(Wide(path).c_str(), access,
                                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                      nullptr, disposition, 0, nullptr)));
}

std::string TextOf(std::string_view utf16) {
    const std::wstring text(reinterpret_cast<const wchar_t*>(utf16.data()), utf16.size() / sizeof(wchar_t));
    return Utf8(text.substr(0, text.find(L'\0')));
}

Lines FolderEntries(const std::string& folder) {
    Lines paths;
    WIN32_FIND_DATAW entry{};
    const win::Search search(win::NullIfInvalid(FindFirstFileW(Wide(folder + "\\*").c_str(), &entry)));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &entry)) {
        if (const std::string name = Utf8(entry.cFileName); name != "." && name != "..")
            paths.push_back(win::Format("%s\\%s", folder.c_str(), name.c_str()));
    }
    return paths;
}

std::string Line(char sign, const std::string& path, const std::string& description) {
    return win::Format("%c %s%s%.*s%s", sign, path.c_str(), description.empty() ? "" : " = ",
                       static_cast<int>(kLongestDescription), description.c_str(),
                       description.size() > kLongestDescription ? "..." : "");
}

}  // namespace

std::wstring Wide(std::string_view text, UINT codePage) {
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string Utf8(std::wstring_view text) {
    std::string narrow(3 * text.size(), '\0');
    narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                      static_cast<int>(narrow.size()), nullptr, nullptr));
    return narrow;
}

std::string Hex(std::string_view bytes) {
    std::string digits;
    for (const BYTE byte : bytes)
        digits += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 0xF]};
    return digits;
}

const Key& Key::Create() const {
    win::Key key;
    RegCreateKeyW(HKEY_LOCAL_MACHINE, Wide(m_path).c_str(), key.Put());
    return *this;
}

const Key& Key::Set(const std::string& name, DWORD number) const {
    return SetBytes(name, RawBytes(number), REG_DWORD);
}

const Key& Key::Set(const std::string& name, const std::string& text, DWORD type) const {
    const std::wstring wide = Wide(text);
    return SetBytes(name, {reinterpret_cast<const char*>(wide.c_str()), (wide.size() + 1) * sizeof(wchar_t)},
                    type);
}

const Key& Key::SetBytes(const std::string& name, std::string_view bytes, DWORD type) const {
    win::Key key;
    RegCreateKeyW(HKEY_LOCAL_MACHINE, Wide(m_path).c_str(), key.Put());
    RegSetValueExW(key.Get(), Wide(name).c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                   bytes.size());
    return *this;
}

const Key& Key::Remove(const std::string& name) const {
    RegDeleteValueW(Open(m_path).Get(), Wide(name).c_str());
    return *this;
}

void Key::RemoveTree() const {
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, Wide(m_path).c_str());
}

bool Key::Exists() const {
    return static_cast<bool>(Open(m_path));
}

Lines Key::Subkeys() const {
    Lines names;
    const win::Key key = Open(m_path);
    wchar_t name[256];
    while (RegEnumKeyW(key.Get(), names.size(), name, std::size(name)) == ERROR_SUCCESS)
        names.push_back(Utf8(name));
    return names;
}

std::optional<std::string> Key::Read(const std::string& name, DWORD& type) const {
    const win::Key key = Open(m_path);
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), Wide(name).c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string bytes(size, '\0');
    RegQueryValueExW(key.Get(), Wide(name).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(bytes.data()),
                     &size);
    return bytes;
}

std::optional<std::string> Key::Bytes(const std::string& name) const {
    DWORD type = 0;
    return Read(name, type);
}

std::optional<DWORD> Key::Number(const std::string& name) const {
    DWORD type = 0;
    DWORD number = 0;
    const auto bytes = Read(name, type);
    if (!bytes || type != REG_DWORD || bytes->size() != sizeof number)
        return std::nullopt;
    std::memcpy(&number, bytes->data(), sizeof number);
    return number;
}

std::optional<std::string> Key::Text(const std::string& name) const {
    DWORD type = 0;
    const auto bytes = Read(name, type);
    return bytes && type == REG_SZ ? std::optional(TextOf(*bytes)) : std::nullopt;
}

void Key::AddTo(Snapshot& snapshot) const {
    const win::Key key = Open(m_path);
    if (!key)
        return;
    snapshot[m_path] = "";

    for (DWORD index = 0;; ++index) {
        wchar_t wideName[256];
        DWORD size = std::size(wideName);
        if (RegEnumValueW(key.Get(), index, wideName, &size, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::string name = Utf8(wideName);
        std::string& description = snapshot[m_path + " : " + name];
        if (const auto number = Number(name))
            description = win::Format("0x%lX", *number);
        else if (const auto text = Text(name))
            description = '"' + *text + '"';
        else
            description = "bytes " + Hex(Bytes(name).value_or(""));
    }
    for (const std::string& subkey : Subkeys())
        (*this / subkey).AddTo(snapshot);
}

void MakeFolder(const std::string& path) {
    if (Exists(path) || path.find('\\') == std::string::npos)
        return;
    MakeFolder(path.substr(0, path.rfind('\\')));
    CreateDirectoryW(Wide(path).c_str(), nullptr);
}

void WriteFile(const std::string& path, std::string_view contents) {
    MakeFolder(path.substr(0, path.rfind('\\')));
    DeleteFileW(Wide(path).c_str());
    AppendToFile(path, contents);
}

void AppendToFile(const std::string& path, std::string_view contents) {
    DWORD written = 0;
    ::WriteFile(OpenFile(path, FILE_APPEND_DATA, OPEN_ALWAYS).Get(), contents.data(), contents.size(),
                &written, nullptr);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const win::Handle file = OpenFile(path, GENERIC_READ, OPEN_EXISTING);
    if (!file)
        return std::nullopt;
    std::string contents(GetFileSize(file.Get(), nullptr), '\0');
    DWORD size = 0;
    ::ReadFile(file.Get(), contents.data(), contents.size(), &size, nullptr);
    return contents;
}

bool Exists(const std::string& path) {
    return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemovePath(const std::string& path) {
    if (DeleteFileW(Wide(path).c_str()))
        return;
    for (const std::string& entry : FolderEntries(path))
        RemovePath(entry);
    RemoveDirectoryW(Wide(path).c_str());
}

void AddFolderTo(Snapshot& snapshot, const std::string& folder) {
    for (const std::string& entry : FolderEntries(folder)) {
        if (const auto contents = ReadFile(entry)) {
            snapshot[entry] = '"' + win::ReplaceAll(*contents, "\r\n", "\\n") + '"';
        } else {
            snapshot[entry + "\\"] = "";
            AddFolderTo(snapshot, entry);
        }
    }
}

Lines Differences(const Snapshot& before, const Snapshot& after) {
    Lines lines;
    for (const auto& [path, description] : before) {
        const std::string key = path.substr(0, path.find(" : "));
        const bool wentWithItsKey = key != path && !after.contains(key);
        if (!after.contains(path) && !wentWithItsKey)
            lines.push_back(Line('-', path, ""));
    }
    for (const auto& [path, description] : after) {
        if (!before.contains(path))
            lines.push_back(Line('+', path, description));
        else if (before.at(path) != description)
            lines.push_back(Line('~', path, description));
    }
    return lines;
}

}  // namespace sandbox
