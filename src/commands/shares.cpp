#include "commands/shares.h"

#include <shlwapi.h>

#include <span>

#include "host/app.h"
#include "win/binding.h"
#include "win/registry.h"

namespace {

constexpr char kRecordsKey[] = "SOFTWARE\\Vorda\\Revuvazu\\SharedFolders";
constexpr DWORD kShareLevel = 502;

// The share functions, loaded for one command.
class NetApi {
public:
    NetApi() = default;
    ~NetApi() {
        auto* release = Find<decltype(NetApiBufferFree)>("NetApiBufferFree");
        for (BYTE* buffer : m_buffers) {
            if (release && buffer)
                release(buffer);
        }
    }

    bool IsLoaded() const { return static_cast<bool>(m_library); }

    template <typename Function>
    Function* Find(const char* name) const {
        return win::FindExport<Function>(m_library.Get(), name);
    }

    // Every plain disk share, valid for the life of this object; administrative, printer and IPC
    // shares have other types. The list is complete before the caller removes anything, which would
    // shift the place at which the enumeration resumes.
    std::optional<std::vector<const SHARE_INFO_502*>> ListDiskShares() {
        auto* enumerate = Find<decltype(NetShareEnum)>("NetShareEnum");
        if (!enumerate)
            return std::nullopt;

        std::vector<const SHARE_INFO_502*> shares;
        DWORD resume = 0;
        for (;;) {
            BYTE*& buffer = m_buffers.emplace_back();
            DWORD count = 0;
            DWORD total = 0;
            const DWORD status =
                enumerate(nullptr, kShareLevel, &buffer, MAX_PREFERRED_LENGTH, &count, &total, &resume);
            if (status != NERR_Success && (status != ERROR_MORE_DATA || count == 0))
                return std::nullopt;

            for (const SHARE_INFO_502& share : std::span(reinterpret_cast<SHARE_INFO_502*>(buffer), count)) {
                if (share.shi502_type == STYPE_DISKTREE)
                    shares.push_back(&share);
            }
            if (status == NERR_Success)
                return shares;
        }
    }

private:
    win::Module m_library{LoadLibraryA("netapi32.dll")};
    std::vector<BYTE*> m_buffers;
};

// A record's key is named in Unicode, so that names which look alike in the ANSI code page stay apart.
bool SaveShare(HKEY records, const SHARE_INFO_502& share) {
    const wchar_t* name = share.shi502_netname;
    win::Key key;
    if (!name || !*name ||
        RegCreateKeyExW(records, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                        key.Put(), nullptr) != ERROR_SUCCESS)
        return false;
    if (CSharedFolders::WriteShareRecord(key.Get(), &share))
        return true;

    key.Reset();
    SHDeleteKeyW(records, name);
    return false;
}

std::vector<std::wstring> RecordNames(HKEY records) {
    std::vector<std::wstring> names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        if (RegEnumKeyW(records, index, name, std::size(name)) != ERROR_SUCCESS)
            return names;
        names.emplace_back(name);
    }
}

// True when a share of the record's name exists afterwards.
bool RestoreShare(const NetApi& netApi, HKEY records, const std::wstring& recordName) {
    auto* add = netApi.Find<decltype(NetShareAdd)>("NetShareAdd");
    win::Key key;
    ShareRecord record;
    if (!add || RegOpenKeyExW(records, recordName.c_str(), 0, KEY_ALL_ACCESS, key.Put()) != ERROR_SUCCESS ||
        !CSharedFolders::ReadShareRecord(key.Get(), &record))
        return false;

    SHARE_INFO_502 share{
        .shi502_netname = record.name.data(),
        .shi502_type = record.type,
        .shi502_remark = record.remark.data(),
        .shi502_permissions = record.permissions,
        .shi502_max_uses = record.maxUses,
        .shi502_current_uses = record.currentUses,
        .shi502_path = record.path.data(),
        .shi502_passwd = nullptr,
        .shi502_reserved = 0,
        .shi502_security_descriptor = record.security.empty() ? nullptr : record.security.data(),
    };
    DWORD badParameter = 0;
    const DWORD status = add(nullptr, kShareLevel, reinterpret_cast<BYTE*>(&share), &badParameter);
    return status == NERR_Success || status == NERR_DuplicateShare;
}

}  // namespace

CSharedFolders::Outcome CSharedFolders::SaveAndRemoveShares() {
    NetApi netApi;
    const auto shares = netApi.ListDiskShares();
    if (!shares)
        return Outcome::Failed;

    auto* remove = netApi.Find<decltype(NetShareDel)>("NetShareDel");
    win::Key records;
    if (!remove || RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRecordsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                   KEY_READ, nullptr, records.Put(), nullptr) != ERROR_SUCCESS)
        return shares->empty() ? Outcome::Done : Outcome::Failed;

    bool allSaved = true;
    DWORD lastRefusal = NERR_Success;
    for (const SHARE_INFO_502* share : *shares) {
        if (!SaveShare(records.Get(), *share))
            allSaved = false;
        else if (const DWORD status = remove(nullptr, share->shi502_netname, 0))
            lastRefusal = status;
    }

    if (lastRefusal != NERR_Success) {
        ShowRepairFailure(lastRefusal == ERROR_ACCESS_DENIED ? "Operation failed. Access denied"
                                                             : kOperationFailed);
        return Outcome::RefusalShown;
    }
    return allSaved ? Outcome::Done : Outcome::Failed;
}

bool CSharedFolders::RestoreShares() {
    const NetApi netApi;
    if (!netApi.IsLoaded())
        return false;

    win::Key records;
    const LONG opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRecordsKey, 0, KEY_READ, records.Put());
    if (opened != ERROR_SUCCESS)
        return opened == ERROR_FILE_NOT_FOUND;

    for (const std::wstring& name : RecordNames(records.Get())) {
        if (RestoreShare(netApi, records.Get(), name))
            SHDeleteKeyW(records.Get(), name.c_str());
    }

    // This call, unlike the one above, refuses a key that still has a record below it.
    records.Reset();
    return RegDeleteKeyA(HKEY_LOCAL_MACHINE, kRecordsKey) == ERROR_SUCCESS;
}

bool CSharedFolders::HasDiskShare() {
    NetApi netApi;
    const auto shares = netApi.ListDiskShares();
    return shares && !shares->empty();
}
