#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>

namespace win {

// Hands the file's contents over block by block. False when it could not be read to its end.
[[nodiscard]] bool ReadFileBlocks(const char* path, DWORD shareMode,
                                  const std::function<void(std::span<const BYTE>)>& take);

// Makes the bytes the file's contents, keeping its access rights. A failure leaves an existing file as it
// was, and no other behind.
[[nodiscard]] bool ReplaceFileContents(const std::string& path, std::span<const BYTE> bytes);

}  // namespace win
