// Security descriptors as bytes that can be stored.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

namespace win {

// Takes either form. Empty for a descriptor that is not valid.
std::vector<BYTE> ToSelfRelative(PSECURITY_DESCRIPTOR descriptor);

// Whether the bytes are a valid self-relative descriptor all of whose parts lie within them. The
// system's own test is told no length, and follows the offsets wherever they lead.
[[nodiscard]] bool IsWholeDescriptor(std::span<const BYTE> bytes);

}  // namespace win
