// The two ways to the profile importer: one file named on the command line, or any number chosen in
// the file dialog.
#include <algorithm>
#include <vector>

#include "host/app.h"
#include "host/arguments.h"
#include "host/language.h"
#include "host/os_version.h"
#include "host/resource_ids.h"
#include "profiles/import_file_dialog.h"
#include "profiles/importer.h"
#include "suite/engine.h"
#include "win/path.h"
#include "win/text.h"

namespace {

constexpr DWORD kStartFolderSize = 127;
constexpr DWORD kSelectionSize = 8192;
constexpr DWORD kNoAutoImportBeforeNt6 = 209;

bool EngineForbidsAutoImport() {
    DWORD forbidden = 0;
    if (ZunirGetDwordSetting(EngineSetting::NoAutoImport, &forbidden) == 0 && forbidden)
        return true;

    forbidden = 0;
    if (!COsVersion().IsOsVersion(kOsNt6OrLater))
        ZunirApiOrdinal51(kNoAutoImportBeforeNt6, &forbidden);
    return forbidden != 0;
}

// What follows the last backslash, slash or drive colon.
CString LastComponent(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':')
        path.remove_prefix(2);
    return win::FileNamePart(win::ReplaceAll(path, "/", "\\"));
}

// The files in the order in which the dialog hands them out; none when it is cancelled.
CStringArray ChooseProfileFiles() {
    const CString filter =
        LoadResourceString(IDS_PROFILE_FILES) + " (*.p10; *.p50; *.profile; )|*.p10;*.p50;*.profile||";
    const CString startFolder = ReadEngineText(EngineText::ImportFolder, kStartFolderSize).text;
    const CString title = LoadResourceString(IDS_IMPORT_TITLE);
    std::vector<char> selection(kSelectionSize);

    CZunirFileDlg dialog(true, "p10", "*.p50; *.profile",
                         OFN_FILEMUSTEXIST | OFN_EXTENSIONDIFFERENT | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY,
                         filter.c_str(), nullptr);
    dialog.SetOkCaption(LoadResourceString(IDS_IMPORT_BUTTON));
    dialog.SetCancelCaption(LoadResourceString(IDS_CANCEL));
    dialog.SetLookInCaption(LoadResourceString(IDS_LOOK_IN));
    dialog.SetFileNameCaption(LoadResourceString(IDS_FILE_NAME));
    dialog.SetFileTypeCaption(LoadResourceString(IDS_FILE_TYPE));

    OPENFILENAMEA& settings = dialog.GetOFN();
    settings.lpstrFile = selection.data();
    settings.nMaxFile = selection.size();
    settings.lpstrTitle = title.c_str();
    settings.lpstrInitialDir = startFolder.c_str();

    CStringArray files;
    if (dialog.DoModal() == IDOK) {
        for (auto position = dialog.GetStartPosition(); position;)
            files.push_back(dialog.GetNextPathName(position));
    }
    return files;
}

// True when something was imported and nothing failed.
bool ImportBatch(CStringArray files, REQUEST_HEADER* header) {
    const CWaitCursor wait;
    ProfileImporter importer(ProfileImporter::Mode::Batch, header);

    // The profile manager is used to this: the first file goes last, and the last two are both final.
    std::rotate(files.begin(), files.begin() + 1, files.end());
    bool imported = false;
    bool failed = false;
    for (size_t i = 0; i < files.size(); ++i) {
        const ProfileImporter::Outcome outcome = importer.Import(files[i], i + 2 >= files.size());
        imported |= outcome == ProfileImporter::Outcome::Imported;
        failed |= outcome == ProfileImporter::Outcome::Failed;
    }
    return imported && !failed;
}

}  // namespace

bool CSorvanceApp::IsSsoFile(const CString& path) {
    const size_t dot = win::FindLast(path, '.');
    return dot != win::kNotFound && win::ToLower(path.substr(dot + 1)) == "sso";
}

// "7 <path>". Quotes would be part of the path.
void CSorvanceApp::AutoImportProfile(const char* lpszCmdText) {
    if (std::string_view(lpszCmdText).size() < 2 || EngineForbidsAutoImport())
        return;

    const std::string_view fileText = TextAfterNumber(lpszCmdText, 1);
    const CString destination = win::JoinPath(GetAutoImportFolder(), LastComponent(fileText));
    if (!win::FitsPath(fileText))
        return;

    const CString source(win::Trim(fileText));
    if (IsSsoFile(source)) {
        if (!destination.empty() && win::FitsPath(destination))
            CopyFileA(source.c_str(), destination.c_str(), TRUE);
    } else if (GetFileAttributesA(source.c_str()) != INVALID_FILE_ATTRIBUTES) {
        ImportProfileFile(source);
    }
}

void CSorvanceApp::ImportProfileFile(const CString& path) {
    const CWaitCursor wait;
    const LanguageScope language(kProfileTextsLibrary);
    ProfileImporter(ProfileImporter::Mode::Single, &m_profileHeader).Import(path, true);
}

void CSorvanceApp::ImportProfilesInteractive() {
    const LanguageScope language(kProfileTextsLibrary);
    const CStringArray files = ChooseProfileFiles();
    if (files.empty())
        return;

    if (ImportBatch(files, &m_profileHeader))
        RtlMessageBox(nullptr, IDS_IMPORT_SUCCEEDED, IDS_PRODUCT_CAPTION, MB_OK);
    if (!files.front().empty())
        ZunirSetStringSetting(EngineText::ImportFolder, win::FolderPart(files.front()).c_str());
}
