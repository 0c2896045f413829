// Seals an INI file with the sum of its bytes, taken while the entry that holds the sum is empty.
#include "host/app.h"
#include "host/arguments.h"
#include "win/file.h"
#include "win/path.h"

namespace {

bool WriteEntry(const CString& path, const CString& value) {
    return WritePrivateProfileStringA("ChkSum", "Chksum", value.c_str(), path.c_str()) != FALSE;
}

}  // namespace

void CSorvanceApp::WriteFileChecksum(const char* lpszCmdText) {
    const CString name(TextAfterNumber(lpszCmdText, 1));
    if (name.empty() || !win::FitsPath(name))
        return;

    // Given a bare name, the INI functions would look in the Windows folder, and the sum elsewhere.
    const CString path = win::FullPath(name);
    if (path.empty() || !WriteEntry(path, ""))
        return;
    if (const auto sum = GetFileByteSum(path.c_str()))
        WriteEntry(path, std::to_string(*sum));
}

std::optional<int> CSorvanceApp::GetFileByteSum(const char* path) {
    unsigned sum = 0;  // wraps round, while each byte counts as signed
    const bool complete = win::ReadFileBlocks(path, FILE_SHARE_READ, [&](std::span<const BYTE> block) {
        for (const BYTE byte : block)
            sum += static_cast<signed char>(byte);
    });
    return complete ? std::optional(static_cast<int>(sum)) : std::nullopt;
}
