#include "win/security.h"

#include <cstddef>
#include <cstring>
#include <optional>

namespace win {
namespace {

using Bytes = std::span<const BYTE>;

template <typename Header>
std::optional<Header> HeaderAt(Bytes bytes, size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Header))
        return std::nullopt;
    Header header;
    std::memcpy(&header, bytes.data() + offset, sizeof header);
    return header;
}

bool HoldsSid(Bytes bytes, size_t offset) {
    struct SidHeader {
        BYTE revision;
        BYTE subAuthorityCount;
    };
    const auto sid = HeaderAt<SidHeader>(bytes, offset);
    return sid && sid->revision == SID_REVISION &&
           GetSidLengthRequired(sid->subAuthorityCount) <= bytes.size() - offset;
}

bool HoldsAcl(Bytes bytes, size_t offset) {
    const auto acl = HeaderAt<ACL>(bytes, offset);
    if (!acl || acl->AclSize < sizeof(ACL) || acl->AclSize > bytes.size() - offset)
        return false;

    Bytes entries = bytes.subspan(offset + sizeof(ACL), acl->AclSize - sizeof(ACL));
    for (WORD i = 0; i < acl->AceCount; ++i) {
        const auto ace = HeaderAt<ACE_HEADER>(entries, 0);
        if (!ace || ace->AceSize < sizeof(ACE_HEADER) || ace->AceSize > entries.size())
            return false;
        const bool hasPlainLayout = ace->AceType <= ACCESS_MAX_MS_V2_ACE_TYPE;
        if (hasPlainLayout && !HoldsSid(entries.first(ace->AceSize), offsetof(ACCESS_ALLOWED_ACE, SidStart)))
            return false;
        entries = entries.subspan(ace->AceSize);
    }
    return true;
}

}  // namespace

std::vector<BYTE> ToSelfRelative(PSECURITY_DESCRIPTOR descriptor) {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!IsValidSecurityDescriptor(descriptor) ||
        !GetSecurityDescriptorControl(descriptor, &control, &revision))
        return {};

    DWORD size = GetSecurityDescriptorLength(descriptor);
    std::vector<BYTE> bytes(size);
    if (control & SE_SELF_RELATIVE)
        std::memcpy(bytes.data(), descriptor, size);
    else if (!MakeSelfRelativeSD(descriptor, bytes.data(), &size))
        return {};
    return bytes;
}

bool IsWholeDescriptor(Bytes bytes) {
    const auto header = HeaderAt<SECURITY_DESCRIPTOR_RELATIVE>(bytes, 0);
    const auto absentOr = [&](auto holds, DWORD offset) {
        return offset == 0 || (offset >= sizeof(SECURITY_DESCRIPTOR_RELATIVE) && holds(bytes, offset));
    };
    return header && (header->Control & SE_SELF_RELATIVE) && absentOr(HoldsSid, header->Owner) &&
           absentOr(HoldsSid, header->Group) && absentOr(HoldsAcl, header->Sacl) &&
           absentOr(HoldsAcl, header->Dacl) && IsValidSecurityDescriptor(const_cast<BYTE*>(bytes.data()));
}

}  // namespace win
