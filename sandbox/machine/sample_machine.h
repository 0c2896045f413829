// The machine that the stand-ins live on:
//
//   engine handle  name      MAC address   kind  driver key  the suite's?
//   101            Wired     02A0000000E1  11    0000        no
//   102            Wireless  02A0000000A1  3     0001        yes
//   103            Personal  02A0000000B2  7     0002        yes; it is the kPAN adapter
//
// It shares the folders "Music" and "Payroll" (restricted), holds the profiles "Office" and "Vault"
// (protected), and has sample files in C:\Sandbox.
#pragma once

#include <string>

#include "machine/journal.h"
#include "suite/engine_records.h"

namespace sandbox {

inline const std::string kBinFolder = "C:\\Program Files\\Vorda\\Revuvazu\\Bin\\";
inline const std::string kCommonFolder = "C:\\Program Files\\Common Files\\Vorda\\WirelessCommon\\";
inline const std::string kFiles = "C:\\Sandbox\\";

inline const Key kProduct = "SOFTWARE\\Vorda\\Revuvazu";
inline const Key kCommon = "SOFTWARE\\Vorda\\WirelessCommon";
inline const Key kFeatures = kProduct / "GUIConfiguration";
inline const Key kDrivers =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
inline const Key kConnections =
    "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
inline const Key kProviderOrder = "SYSTEM\\CurrentControlSet\\Control\\NetworkProvider\\Order";
inline const Key kProviderService = "SYSTEM\\CurrentControlSet\\Services\\VordaCredLinkProv";
inline const Key kKeeperService = "SYSTEM\\CurrentControlSet\\Services\\PELMORA";
inline const Key kWinlogon = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
inline const Key kClasses = "SOFTWARE\\Classes";

inline constexpr char kSupportedClsGuid[] = "{7B3E51C4-0A9D-4F26-8E17-C5D2A40B6F93}";

// The folder "Vorda" in the application data of all users.
std::string AllUsersVendorFolder();

// Undoes whatever the commands have done. The installed programs and libraries stay.
void ResetMachine();

ADAPTER_LIST SampleAdapters();
void SetAdapters(const ADAPTER_LIST& list);

// Adds the driver key, connection and device of a supported adapter; gives the connection's key.
Key AddDriver(int number);

// What Wine tells Sorvance.exe: "winxp", "win2003", "vista", "win7" or "win8".
void SetWindowsVersion(const std::string& version);

// Everything that a command may change.
Snapshot RegistrySnapshot();
Snapshot FileSnapshot();

}  // namespace sandbox
