// The soft access point, and handing the radio back to automatic switching.
#include "commands/wlan_client.h"
#include "host/app.h"
#include "host/os_version.h"
#include "suite/engine.h"
#include "suite/soft_ap.h"
#include "win/registry.h"
#include "win/text.h"

namespace {

constexpr DWORD kKindNotSwitched = 11;
constexpr size_t kMaxAdapterKeyLength = 511;

// Answers whether the radio is switched by hand.
bool ClearSwitchingState(const CString& adapterKey) {
    const CString path = adapterKey + "\\Application";
    if (path.size() > kMaxAdapterKeyLength)
        return false;
    const win::Key key = win::OpenKey(HKEY_LOCAL_MACHINE, path, KEY_WRITE | KEY_QUERY_VALUE);
    if (!key)
        return false;

    const bool manual = win::ReadDword(key.Get(), "RadioSwitchManual").value_or(0) != 0;
    win::WriteDword(key.Get(), "AdapterSwitchingState", 0);
    return manual;
}

}  // namespace

void CSorvanceApp::SoftApCommand() {
    if (!COsVersion().IsOsVersion(kOsNt61))
        return;

    ADAPTER_ENTRY reply{};
    REQUEST_HEADER header{kRequestVersion, sizeof reply};
    if (GremApiOrdinal53(&header, &reply) != 0 || reply.hAdapter == kNoAdapter)
        return;

    BYTE firstFlag = 0;
    BYTE secondFlag = 0;
    if (GremApiOrdinal103(reply.hAdapter, &firstFlag, &secondFlag) != 0 || !secondFlag)
        return;

    SoftApLargeBlock largeBlock{};
    SoftApSmallBlock smallBlock{};
    if (GremApiOrdinal105(reply.hAdapter, &largeBlock) == 0)
        GremApiOrdinal104(reply.hAdapter, &smallBlock);
}

bool CSorvanceApp::GetFirstAdapterInfo(DWORD* hAdapter, CString* keyText, GUID* interfaceGuid) {
    for (const ADAPTER_ENTRY& adapter : AdapterList()) {
        if (adapter.dwAdapterKind != kKindNotSwitched) {
            *hAdapter = adapter.hAdapter;
            *keyText = win::Truncate(win::FieldText(adapter.szAdapterKey), kMaxAdapterKeyLength);
            *interfaceGuid = adapter.guidInterface;
            return true;
        }
    }
    return false;
}

void CSorvanceApp::ResetAdapterSwitching() {
    DWORD adapter = kNoAdapter;
    CString adapterKey;
    GUID interfaceGuid{};
    if (!GetFirstAdapterInfo(&adapter, &adapterKey, &interfaceGuid))
        return;

    const bool switchedByHand = ClearSwitchingState(adapterKey);
    if (COsVersion().IsOsVersion(kOsNt6OrLater))
        WlanClient().EnableAutoConfiguration(interfaceGuid);
    if (!switchedByHand)
        ZunirApiOrdinal148(adapter, 1);
}
