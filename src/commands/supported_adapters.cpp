#include "commands/supported_adapters.h"

#include <rpc.h>

#include <cstddef>

#include "commands/wlan_client.h"
#include "host/app.h"
#include "host/trace.h"
#include "win/binding.h"
#include "win/registry.h"
#include "win/text.h"

namespace {

constexpr char kSupportedAdaptersKey[] = "SOFTWARE\\VORDA\\Revuvazu\\SupportedAdapters";
constexpr char kConnectionsKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\";

constexpr size_t kListedGuidCapacity = 64;
constexpr size_t kDriverGuidCapacity = 128;
constexpr size_t kPnpIdCapacity = 200;
constexpr int kEnumeratedDriverKeys = 75;
constexpr int kPnpIdAttempts = 25;
constexpr DWORD kPnpIdPauseMs = 1000;
constexpr int kWlanRetries = 15;

struct PanQuery {
    DWORD code = 0xFF10020A;
    WORD version = 1;
    WORD reserved1 = 0;
    DWORD size = 24;
    WORD count = 1;
    WORD flags = 0;
    DWORD reserved2 = 0;
    DWORD reply = 0;
};
static_assert(sizeof(PanQuery) == 24 && offsetof(PanQuery, count) == 12 && offsetof(PanQuery, reply) == 20);

constinit win::LateLibrary rpcRuntime("rpcrt4.dll");

std::optional<GUID> ParseGuid(const CString& text) {
    CString bare = win::ReplaceAll(win::ReplaceAll(text, "{", ""), "}", "");
    GUID guid{};
    const RPC_STATUS status = rpcRuntime.CallOr<decltype(UuidFromStringA)>(
        RPC_S_INVALID_STRING_UUID, "UuidFromStringA", reinterpret_cast<RPC_CSTR>(bare.data()), &guid);
    return status == RPC_S_OK ? std::optional(guid) : std::nullopt;
}

// Just after a driver is installed, Windows may not have written its connection key yet.
CString WaitForPnpId(const CString& connectionGuid) {
    for (int attempt = 0; attempt < kPnpIdAttempts; ++attempt) {
        if (CString id = CSorvanceApp::GetConnectionPnpId(connectionGuid); !id.empty())
            return id;
        Sleep(kPnpIdPauseMs);
    }
    DebugTrace(nullptr, "No PnP instance id for %s", connectionGuid.c_str());
    return {};
}

}  // namespace

CStringArray NumberedDriverKeys(int count) {
    CStringArray names(count);
    for (int number = 0; number < count; ++number)
        names[number] = win::Format("%04d", number);
    return names;
}

void ForEachSupportedDriver(const CStringArray& names, REGSAM access,
                            const std::function<void(HKEY key, const CString& path)>& visit) {
    for (const CString& name : names) {
        const CString path = kAdapterClassKey + ("\\" + name);
        const win::Key key = win::OpenKey(HKEY_LOCAL_MACHINE, path, access);
        const auto clsGuid = key ? win::ReadText(key.Get(), "CLSGUID", kDriverGuidCapacity) : std::nullopt;
        bool enabled = false;
        if (clsGuid && CSorvanceApp::IsSupportedAdapter(clsGuid->c_str(), &enabled) && enabled)
            visit(key.Get(), path);
    }
}

bool IsPANAdapter(const GUID* interfaceGuid) {
    PanQuery query;
    return WlanClient(kWlanRetries).AskDriver(*interfaceGuid, &query, sizeof query) && query.reply == 1;
}

bool CSorvanceApp::IsSupportedAdapter(const char* clsGuid, bool* enabled) {
    *enabled = false;
    const win::Key list = win::OpenKey(HKEY_LOCAL_MACHINE, kSupportedAdaptersKey, KEY_READ);
    for (const CString& name : win::SubkeyNames(list.Get(), kSubkeyNameCapacity)) {
        const win::Key entry = win::OpenKey(list.Get(), name, KEY_READ);
        if (win::ReadText(entry.Get(), "CLSGUID", kListedGuidCapacity) == clsGuid) {
            *enabled = win::ReadDword(entry.Get(), "QuorinEnabled").value_or(0) != 0;
            return true;
        }
    }
    return false;
}

CString CSorvanceApp::GetConnectionPnpId(const CString& connectionGuid) {
    const win::Key key =
        win::OpenKey(HKEY_LOCAL_MACHINE, kConnectionsKey + connectionGuid + "\\Connection", KEY_READ);
    return CString(win::Trim(win::ReadText(key.Get(), "PnPInstanceID", kPnpIdCapacity).value_or("")));
}

void CSorvanceApp::EnumSupportedAdapters(CStringArray& pnpIds, CStringArray& driverKeys, int* panIndex) {
    *panIndex = -1;
    ForEachSupportedDriver(
        NumberedDriverKeys(kEnumeratedDriverKeys), KEY_READ, [&](HKEY key, const CString& path) {
            const auto connectionGuid = win::ReadText(key, "NetCfgInstanceId", kDriverGuidCapacity);
            if (!connectionGuid)
                return;
            pnpIds.push_back(WaitForPnpId(*connectionGuid));
            driverKeys.push_back(path);

            const auto interfaceGuid = ParseGuid(*connectionGuid);
            if (interfaceGuid && IsPANAdapter(&*interfaceGuid))
                *panIndex = static_cast<int>(driverKeys.size()) - 1;
        });
}
