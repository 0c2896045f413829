#pragma once

#include <windows.h>

#include <lm.h>

#include <string>
#include <vector>

// A share as it is kept in the registry. Its password is not kept.
struct ShareRecord {
    std::wstring name;
    DWORD type = 0;
    std::wstring remark;
    DWORD permissions = 0;
    DWORD maxUses = 0;
    DWORD currentUses = 0;
    std::wstring path;
    std::vector<BYTE> security;  // a self-relative descriptor; empty for the default rights
};

// Takes the computer's plain disk shares away and gives them back. In between they exist only as
// records in the registry, so a share goes only once its record is whole, and a record only once its
// share is back.
class CSharedFolders {
public:
    enum class Outcome {
        Done,  // also when there was nothing to do
        Failed,
        RefusalShown,  // a removal was refused, and the user has been told
    };

    [[nodiscard]] Outcome SaveAndRemoveShares();

    // True when no record is left.
    [[nodiscard]] bool RestoreShares();

    bool HasDiskShare();

    // Both stop at the first value that fails. A damaged security descriptor fails the read.
    [[nodiscard]] static bool WriteShareRecord(HKEY key, const SHARE_INFO_502* share);
    [[nodiscard]] static bool ReadShareRecord(HKEY key, ShareRecord* record);
};
