// Stands in for the server service's shares, which are hollow in Wine. A share is a subkey of kShares.
// Scripting "NetShareEnum.out" limits how many come in one answer.
#include <windows.h>

#include <lm.h>

#include <list>
#include <map>

#include "machine/journal.h"

using namespace sandbox;

namespace {

// One answer of the enumeration, with all that its entries point to.
struct Listing {
    wchar_t* Keep(const std::optional<std::string>& text) {
        return text ? texts.emplace_back(Wide(*text)).data() : nullptr;
    }

    void Add(const std::string& name) {
        const Key share = kShares / name;
        SHARE_INFO_502& entry = entries.emplace_back();
        entry.shi502_netname = Keep(name);
        entry.shi502_type = share.Number("Type").value_or(STYPE_DISKTREE);
        entry.shi502_remark = Keep(share.Text("Remark"));
        entry.shi502_permissions = share.Number("Permissions").value_or(0);
        entry.shi502_max_uses = share.Number("MaxUses").value_or(SHI_USES_UNLIMITED);
        entry.shi502_path = Keep(share.Text("Path"));
        entry.shi502_passwd = Keep(share.Text("Password"));
        if (const auto security = share.Bytes("Security"))
            entry.shi502_security_descriptor = descriptors.emplace_back(*security).data();
    }

    std::vector<SHARE_INFO_502> entries;
    std::list<std::wstring> texts;
    std::list<std::string> descriptors;
};

std::map<void*, Listing> listings;

}  // namespace

NET_API_STATUS WINAPI NetShareEnum(LMSTR /*server*/, DWORD level, BYTE** buffer, DWORD /*preferredLength*/,
                                   DWORD* count, DWORD* total, DWORD* resume) {
    if (const DWORD error = Called(__func__, level, *resume).value_or(0))
        return error;

    const Lines names = kShares.Subkeys();
    size_t limit = names.size();
    Deliver(__func__, &limit);
    Listing listing;
    while (*resume < names.size() && listing.entries.size() < limit)
        listing.Add(names[(*resume)++]);

    *count = listing.entries.size();
    *total = names.size();
    *buffer = reinterpret_cast<BYTE*>(listing.entries.data());
    listings[*buffer] = std::move(listing);
    return *resume < names.size() ? ERROR_MORE_DATA : NERR_Success;
}

NET_API_STATUS WINAPI NetApiBufferFree(void* buffer) {
    Called(__func__);
    return listings.erase(buffer) ? NERR_Success : ERROR_INVALID_PARAMETER;
}

NET_API_STATUS WINAPI NetShareDel(LMSTR /*server*/, LMSTR name, DWORD /*reserved*/) {
    if (const DWORD error = Called(__func__, name).value_or(0))
        return error;
    (kShares / Utf8(name)).RemoveTree();
    return NERR_Success;
}

NET_API_STATUS WINAPI NetShareAdd(LMSTR /*server*/, DWORD level, BYTE* buffer, DWORD* /*badParameter*/) {
    const auto& entry = *reinterpret_cast<SHARE_INFO_502*>(buffer);
    if (const DWORD error = Called(__func__, level, entry.shi502_netname, entry.shi502_path).value_or(0))
        return error;

    const Key share = kShares / Utf8(entry.shi502_netname);
    if (!*entry.shi502_netname || lstrlenW(entry.shi502_netname) > NNLEN)
        return ERROR_INVALID_NAME;
    if (share.Exists())
        return NERR_DuplicateShare;
    if (!Exists(Utf8(entry.shi502_path)))
        return NERR_UnknownDevDir;

    share.Set("Type", entry.shi502_type)
        .Set("Path", Utf8(entry.shi502_path))
        .Set("Remark", Utf8(entry.shi502_remark));
    if (entry.shi502_permissions)
        share.Set("Permissions", entry.shi502_permissions);
    if (entry.shi502_max_uses != SHI_USES_UNLIMITED)
        share.Set("MaxUses", entry.shi502_max_uses);
    if (void* security = entry.shi502_security_descriptor)
        share.SetBytes("Security", {static_cast<char*>(security), GetSecurityDescriptorLength(security)});
    return NERR_Success;
}
