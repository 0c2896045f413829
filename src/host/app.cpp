#include "host/app.h"

#include "host/language.h"
#include "host/startup.h"
#include "host/trace.h"
#include "suite/tracing.h"
#include "win/handle.h"
#include "win/text.h"

// The program's static objects, in the order in which they are built.
const CString kIhvLockName = "SORVANCE_IHV_LOCK";
CSorvanceApp theApp;
const CTraceSwitch traceSwitches[3];

namespace {

constexpr std::string_view kCommandMarker = "/CMD:";
constexpr DWORD kRepairTraceNumber = 0x46A59;

void PulseRepairSuccess() {
    // No access list at all: the suite's listeners run under any account.
    SECURITY_DESCRIPTOR descriptor;
    if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE))
        return;

    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, TRUE};
    const win::Handle event(CreateEventA(&attributes, TRUE, FALSE, "Global\\ZUNIR_QRT_REPAIR_SUCCESS"));
    if (event)
        PulseEvent(event.Get());
}

}  // namespace

BOOL CSorvanceApp::InitInstance() {
    PreloadSiblingLibraries(kCryptoLibrary | kRegistryLibrary | kTracingLibrary);
    SetDllDirectoryFromRegistry();

    const CString commandLine = GetCommandLineA();
    const size_t marker = win::Find(commandLine, kCommandMarker);
    if (marker != win::kNotFound)
        RunCommand(commandLine.c_str() + marker + kCommandMarker.size());
    return FALSE;
}

const MessageMap& CSorvanceApp::GetMessageMap() const {
    static constexpr MessageEntry kEntries[] = {OnCommand<&CWinApp::OnHelp>(ID_HELP)};
    static const MessageMap map{kEntries, nullptr};
    return map;
}

void CSorvanceApp::ReportRepairResult(bool bSuccess) {
    if (!bSuccess) {
        ShowRepairFailure(kOperationFailed);
        return;
    }

    const char name[768] = "Sorvance";  // the tracing library expects a block of this size
    DWORD trace = 0;
    RegisterLxTrace(&trace, name);
    LxTraceStart(trace, kRepairTraceNumber, "Start trace");
    PulseRepairSuccess();
    UnRegisterLxTrace(trace);
}

void CSorvanceApp::LoadHelpFilePath() {
    char path[MAX_PATH] = {};
    CLoadResourceDLL::GetHelpFilePath(path);
    m_strHelpPath = path;
}

void ShowRepairFailure(const char* text) {
    MessageBoxA(nullptr, text, "Vorda Revuvazu Troubleshooter", MB_OK | MB_ICONERROR);
}
