// Where the suite keeps things. Registry keys are below HKEY_LOCAL_MACHINE.
#pragma once

#include <string>
#include <string_view>

inline constexpr char kProductKey[] = "SOFTWARE\\Vorda\\Revuvazu";
inline constexpr char kCommonKey[] = "SOFTWARE\\Vorda\\WirelessCommon";
inline constexpr char kFeatureKey[] = "SOFTWARE\\VORDA\\Revuvazu\\GUIConfiguration";

// The value of the product key that names the suite's program folder, with a closing backslash.
inline constexpr char kBinDirValue[] = "QuorinBinDir";

// The suite's common folder, without a closing backslash; empty when it cannot be had.
std::string GetCommonFolder();

// The path of a file in that folder; empty when it cannot be had whole.
std::string GetCommonFilePath(std::string_view fileName);
