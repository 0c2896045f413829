// The application object. It only declares the command handlers: each family defines its own in
// commands/, profiles/ or crypto/, and dispatcher.cpp says which number runs which.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

#include "framework/application.h"
#include "framework/string.h"
#include "suite/engine_records.h"
#include "suite/profile_manager.h"

// A handler's lpszCmdText is all that follows "/CMD:" on the command line, its own number included.
class CSorvanceApp : public CWinApp {
public:
    // Runs the command whose number the text begins with; any other text runs nothing.
    void RunCommand(const char* lpszCmdText);

    // Tells the user of a failed repair, or the suite of a successful one.
    void ReportRepairResult(bool bSuccess);

    // commands/adapter_requests.cpp
    void SendAdapterTextRequest(const char* lpszCmdText);
    void SendSsidRequest(const char* lpszCmdText);
    void SendAdapterValueRequest(const char* lpszCmdText);
    void SendRequestToAllAdapters();
    void SendCheckedAdapterRequest(const char* lpszCmdText);
    void SendAdapterFlagRequest(const char* lpszCmdText, int flag);
    void SetAntennaDiversity(const char* lpszCmdText);
    // False, and all bytes zero, unless the text begins with two hexadecimal digits for each byte.
    static bool HexTextToBytes(std::string_view text, std::span<BYTE> bytes);
    // The first adapter with that address; kNoAdapter when there is none.
    static DWORD FindAdapterByMac(const MacAddress& mac);
    // 0, or -1 unless every word after the command's is one of its options.
    int ReadSsidOptions(int argc, char** argv);

    // commands/adapter_states.cpp
    void SaveXpAdapterStates();
    void RestoreXpAdapterStates();

    // commands/radio.cpp
    void SoftApCommand();
    void ResetAdapterSwitching();
    // The first adapter that takes part in switching. False leaves the outputs untouched.
    static bool GetFirstAdapterInfo(DWORD* hAdapter, CString* keyText, GUID* interfaceGuid);

    // commands/broadcasts.cpp
    void BroadcastDot1XMessage(const char* lpszCmdText);
    void BroadcastAppsSettingsChangedMessage(const char* lpszCmdText);

    // commands/openers.cpp
    bool OpenPageInBrowser(const char* lpszCmdText);
    void RunConfiguredProgram();
    // A Windows error code. A missing, empty or over-long default is an error and leaves `value` alone.
    static LONG GetKeyDefaultValue(HKEY root, const CString& subKey, CString& value);

    // commands/supported_adapters.cpp
    // Whether the suite lists the driver's CLSGUID; `enabled` is always written.
    static bool IsSupportedAdapter(const char* clsGuid, bool* enabled);
    // Empty when it cannot be read.
    static CString GetConnectionPnpId(const CString& connectionGuid);
    // Appends to both arrays in step. panIndex becomes the kPAN adapter's position, or -1.
    static void EnumSupportedAdapters(CStringArray& pnpIds, CStringArray& driverKeys, int* panIndex);

    // commands/ihv_extensions.cpp
    void InstallIhvExtensions(const char* lpszCmdText);
    void RemoveIhvExtensions(const char* lpszCmdText);
    static bool DeleteIhvExtensionKey(const CString& driverKey);

    // commands/driver_settings.cpp
    void SetAllowedAntennas(const char* lpszCmdText);
    void SetBtCoexistence(const char* lpszCmdText);

    // commands/services.cpp
    // True when the program started and, if waited for, ended in time.
    static bool LaunchAppandWait(const char* applicationName, const char* commandLine, bool wait);
    static void StopSCMService(const char* serviceName);
    // Both run the keeper's executable from the current folder.
    static void InstallPelmoraService();
    static void RemovePelmoraService();

    // commands/single_sign_on.cpp
    void SSOInstall(const char* lpszCmdText);
    void SSORemove();

    // commands/provider_order.cpp
    void ConfigureCredentialProvider(const char* lpszCmdText);

    // commands/folder_access.cpp
    void SetAllUsersAccess();
    void SetAutoImportFolderAccess();
    // True when the rights tool was started; it is not waited for.
    static bool GrantUsersChange(CString folder);

    // commands/checksum.cpp
    void WriteFileChecksum(const char* lpszCmdText);
    // Nothing when the file cannot be read to its end.
    static std::optional<int> GetFileByteSum(const char* path);

    // crypto/marker.cpp
    bool StoreFrameworkMarker();
    // `capacity` becomes the length of the ciphertext. A null output only tries the encryption.
    static bool EncryptWithMachineKey(const CString& text, BYTE* output, DWORD* capacity);
    static CString GetSystemVolumeSerialText();

    // profiles/import_commands.cpp
    void AutoImportProfile(const char* lpszCmdText);
    void ImportProfileFile(const CString& path);
    void ImportProfilesInteractive();
    static bool IsSsoFile(const CString& path);

    // profiles/sync_prompt.cpp
    void ShowQL9Prompt(const char* lpszCmdText);

    // The localised help file; empty when its path cannot be had.
    void LoadHelpFilePath();
    CString GetHelpPath() const { return m_strHelpPath; }

protected:
    BOOL InitInstance() override;
    const MessageMap& GetMessageMap() const override;

private:
    CString m_strHelpPath;

    // The options of command 4.
    char m_szAdapterMac[15] = {};
    char m_szSsid[32] = {};
    int m_nOptB = 0;
    int m_nOptR = 0;
    char m_szBssid[15] = {};

    REQUEST_HEADER m_profileHeader{kRequestVersion, sizeof(PROFILE_RECORD)};
};

extern const CString kIhvLockName;
extern CSorvanceApp theApp;

// A box with the troubleshooter's caption, which is the same in every language.
void ShowRepairFailure(const char* text);
inline constexpr char kOperationFailed[] = "Operation failed!";
