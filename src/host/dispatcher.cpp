// Which number runs which command. This file alone in host/ knows the folders below it.
#include "commands/shares.h"
#include "host/app.h"
#include "host/os_version.h"
#include "suite/engine.h"
#include "win/handle.h"
#include "win/scanner.h"

namespace {

constexpr char kImportMutexName[] = "Global\\EXPORT_RUNNING_MUTEX_OBJECT";

template <auto Handler>
void WithText(const char* text) {
    (theApp.*Handler)(text);
}

template <auto Handler>
void WithoutText(const char* /*text*/) {
    (theApp.*Handler)();
}

// Success is reported first, whatever becomes of the request: the suite's listeners may rely on that.
void ReportAndSendText(const char* text) {
    theApp.ReportRepairResult(true);
    theApp.SendAdapterTextRequest(text);
}

void RequestAllAdaptersUnlessNt6(const char* /*text*/) {
    if (!IsNtVersion6())
        theApp.SendRequestToAllAdapters();
}

void RemoveShares(const char* /*text*/) {
    const CSharedFolders::Outcome outcome = CSharedFolders().SaveAndRemoveShares();
    if (outcome != CSharedFolders::Outcome::RefusalShown)
        theApp.ReportRepairResult(outcome == CSharedFolders::Outcome::Done);
}

void RestoreShares(const char* /*text*/) {
    theApp.ReportRepairResult(CSharedFolders().RestoreShares());
}

template <auto Request, DWORD Id, DWORD Value>
void RepairThroughEngine(const char* /*text*/) {
    theApp.ReportRepairResult(Request(Id, Value) == 0);
}

// The mutex is never owned: its name exists for as long as an import holds a handle.
void ImportUnlessRunning(const char* /*text*/) {
    if (win::Handle(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, kImportMutexName)))
        return;
    const win::Handle mutex(CreateMutexA(nullptr, FALSE, kImportMutexName));
    const bool lostTheRace = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
    if (!lostTheRace)
        theApp.ImportProfilesInteractive();
}

void OpenDataFolders(const char* /*text*/) {
    theApp.SetAllUsersAccess();
    if (COsVersion().IsOsVersion(kOsNt51Or52))
        theApp.SetAutoImportFolderAccess();
}

struct Command {
    int number;
    void (*run)(const char* text);
};

using App = CSorvanceApp;

// The numbers 12 and 33 to 37 are not in use.
constexpr Command kCommands[] = {
    {1, ReportAndSendText},
    {2, WithoutText<&App::SaveXpAdapterStates>},
    {3, WithoutText<&App::RestoreXpAdapterStates>},
    {4, WithText<&App::SendSsidRequest>},
    {5, WithText<&App::WriteFileChecksum>},
    {6, WithoutText<&App::StoreFrameworkMarker>},
    {7, WithText<&App::AutoImportProfile>},
    {8, WithText<&App::SendAdapterValueRequest>},
    {9, RequestAllAdaptersUnlessNt6},
    {10, RemoveShares},
    {11, RestoreShares},
    {13, WithText<&App::SendCheckedAdapterRequest>},
    {14, [](const char* text) { theApp.SendAdapterFlagRequest(text, 0); }},
    {15, RepairThroughEngine<ZunirApiOrdinal130, 449, 0>},
    {16, RepairThroughEngine<ZunirApiOrdinal130, 448, 0>},
    {17, RepairThroughEngine<ZunirApiOrdinal132, 447, 2>},
    {18, WithText<&App::InstallIhvExtensions>},
    {19, WithText<&App::RemoveIhvExtensions>},
    {20, WithoutText<&App::RunConfiguredProgram>},
    {21, ImportUnlessRunning},
    {22, WithText<&App::SetAntennaDiversity>},
    {23, OpenDataFolders},
    {24, WithText<&App::OpenPageInBrowser>},
    {25, WithText<&App::BroadcastDot1XMessage>},
    {26, WithText<&App::SetAllowedAntennas>},
    {27, WithText<&App::SSOInstall>},
    {28, WithText<&App::ConfigureCredentialProvider>},
    {29, WithText<&App::ShowQL9Prompt>},
    {30, WithoutText<&App::SoftApCommand>},
    {31, WithoutText<&App::ResetAdapterSwitching>},
    {32, WithText<&App::BroadcastAppsSettingsChangedMessage>},
    {38, WithText<&App::SetBtCoexistence>},
};

}  // namespace

void CSorvanceApp::RunCommand(const char* lpszCmdText) {
    const std::optional<int> number = win::Scanner(lpszCmdText).Decimal();
    for (const Command& command : kCommands) {
        if (command.number == number)
            command.run(lpszCmdText);
    }
}
