// The values of a saved share. Its texts are UTF-16 without a terminator, stored as REG_BINARY.
#include <cstring>
#include <string_view>

#include "commands/shares.h"
#include "win/registry.h"
#include "win/security.h"

namespace {

constexpr char kSecurityValue[] = "Security";

// A text that the share lacks is stored empty: a record without it could never be read back.
bool WriteText(HKEY key, const char* name, const wchar_t* text) {
    const std::wstring_view characters = text ? text : L"";
    return win::WriteBinary(key, name, characters.data(), characters.size() * sizeof(wchar_t)) ==
           ERROR_SUCCESS;
}

bool WriteNumber(HKEY key, const char* name, DWORD value) {
    return win::WriteDword(key, name, value) == ERROR_SUCCESS;
}

bool WriteSecurity(HKEY key, PSECURITY_DESCRIPTOR descriptor) {
    if (!descriptor) {
        // An earlier share of this name may have left its rights here.
        const LONG result = RegDeleteValueA(key, kSecurityValue);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    const std::vector<BYTE> bytes = win::ToSelfRelative(descriptor);
    return win::IsWholeDescriptor(bytes) &&
           win::WriteBinary(key, kSecurityValue, bytes.data(), bytes.size()) == ERROR_SUCCESS;
}

bool ReadText(HKEY key, const char* name, std::wstring& text) {
    std::vector<BYTE> bytes;
    if (win::QueryBytes(key, name, bytes) != ERROR_SUCCESS)
        return false;
    text.assign(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    return true;
}

bool ReadNumber(HKEY key, const char* name, DWORD& number) {
    const auto value = win::ReadDword(key, name);
    number = value.value_or(0);
    return value.has_value();
}

bool ReadSecurity(HKEY key, std::vector<BYTE>& descriptor) {
    const LONG result = win::QueryBytes(key, kSecurityValue, descriptor);
    return result == ERROR_FILE_NOT_FOUND || (result == ERROR_SUCCESS && win::IsWholeDescriptor(descriptor));
}

}  // namespace

bool CSharedFolders::WriteShareRecord(HKEY key, const SHARE_INFO_502* share) {
    return share && WriteText(key, "Name", share->shi502_netname) &&
           WriteNumber(key, "Type", share->shi502_type) && WriteText(key, "Remark", share->shi502_remark) &&
           WriteNumber(key, "Permissions", share->shi502_permissions) &&
           WriteNumber(key, "Maxuses", share->shi502_max_uses) &&
           WriteNumber(key, "Curuses", share->shi502_current_uses) &&
           WriteText(key, "Path", share->shi502_path) &&
           WriteSecurity(key, share->shi502_security_descriptor);
}

bool CSharedFolders::ReadShareRecord(HKEY key, ShareRecord* record) {
    record->currentUses = win::ReadDword(key, "Curuses").value_or(0);
    return ReadText(key, "Name", record->name) && ReadNumber(key, "Type", record->type) &&
           ReadText(key, "Remark", record->remark) && ReadNumber(key, "Permissions", record->permissions) &&
           ReadNumber(key, "Maxuses", record->maxUses) && ReadText(key, "Path", record->path) &&
           ReadSecurity(key, record->security);
}
