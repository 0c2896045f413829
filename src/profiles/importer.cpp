#include "profiles/importer.h"

#include "host/language.h"
#include "host/resource_ids.h"
#include "profiles/name_dialog.h"
#include "profiles/password_dialog.h"
#include "win/path.h"
#include "win/text.h"

namespace {

constexpr char kDatabaseInUse[] = "Profile database is in use\n";

CString ImportFallbackText(DWORD result) {
    switch (result) {
        case TALVO_E_IMPORT_FAILED:
            return "Failed to import the profile\n";
        case TALVO_E_NOT_FOUND:
            return "Profile file not found\n";
        case TALVO_E_DB_IN_USE:
            return kDatabaseInUse;
        default:
            return {};
    }
}

CString StoreFallbackText(DWORD result, const char* name) {
    if (result == TALVO_E_IMPORT_FAILED)
        return win::Format("Failed to import the profile %s\n", name);
    return result == TALVO_E_DB_IN_USE ? kDatabaseInUse : "";
}

// The fallback text is seen only with a language library that lacks the usual one.
ProfileImporter::Outcome ShowFailure(const CString& fallbackText, const CString& path) {
    const CString text = LoadResourceString(IDS_IMPORT_FAILED);
    RtlMessageBox(nullptr, (text.empty() ? fallbackText : text) + path,
                  LoadResourceString(IDS_PRODUCT_CAPTION), MB_OK);
    return ProfileImporter::Outcome::Failed;
}

}  // namespace

ProfileImporter::Session::Session(bool active) : m_active(active) {
    if (m_active)
        TalvoOpen();
}

ProfileImporter::Session::~Session() {
    if (m_active)
        TalvoClose();
}

ProfileImporter::ProfileImporter(Mode mode, REQUEST_HEADER* header)
    : m_mode(mode), m_header(header), m_wholeSession(mode == Mode::Single) {}

ProfileImporter::Outcome ProfileImporter::Import(const CString& path, bool isFinal) {
    const auto password = AskPassword(path);
    if (!password)
        return Outcome::Skipped;

    const DWORD imported = ImportFile(path, *password, isFinal);
    if (imported != TALVO_E_NAME_EXISTS) {
        // A batch ends by announcing success, so it accepts no answer that it does not know.
        const bool failed = m_mode == Mode::Batch ? imported != TALVO_S_OK : TalvoFailed(imported);
        return failed ? ShowFailure(ImportFallbackText(imported), path) : Outcome::Imported;
    }

    const auto stored = StoreUnderAnotherName();
    if (!stored)
        return Outcome::Skipped;
    return TalvoFailed(*stored) ? ShowFailure(StoreFallbackText(*stored, m_record.szProfileName), path)
                                : Outcome::Imported;
}

std::optional<CString> ProfileImporter::AskPassword(const CString& path) const {
    int needsPassword = 0;
    {
        const Session session = OpenForCalls();
        TalvoFileNeedsPassword(path.c_str(), &needsPassword);
    }
    if (!needsPassword)
        return "";

    CPasswordDlg dialog(CPasswordDlg::Mode::Import, win::FileNamePart(path));
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    if (m_mode == Mode::Single)  // the answer is not needed, but the manager may count on the call
        TalvoFileNeedsPassword(path.c_str(), &needsPassword);
    return dialog.GetPassword();
}

DWORD ProfileImporter::ImportFile(const CString& path, const CString& password, bool isFinal) {
    const Session session = OpenForCalls();
    return TalvoImportProfileFile(path.c_str(), password.c_str(), m_header, &m_record, isFinal);
}

std::optional<DWORD> ProfileImporter::StoreUnderAnotherName() {
    CProfileNameDlg dialog;
    dialog.m_strNewName = win::FieldText(m_record.szProfileName);
    while (dialog.DoModal() == IDOK) {
        const CString& name = dialog.m_strNewName;
        int isProtected = 0;
        {
            const Session session = OpenForCalls();
            if (TalvoFindProfile(name.c_str()) == TALVO_E_NOT_FOUND)
                return Store(name, false);
            TalvoIsProfileProtected(name.c_str(), &isProtected);
        }

        if (isProtected) {
            RtlMessageBox(nullptr, IDS_NAME_PROTECTED, IDS_PRODUCT_CAPTION, MB_OK);
        } else if (RtlMessageBox(nullptr, IDS_REPLACE_PROFILE, IDS_PRODUCT_CAPTION,
                                 MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
            const Session session = OpenForCalls();
            return Store(name, true);
        }
    }
    return std::nullopt;
}

// The manager offers no other way to replace a profile than deleting it first.
DWORD ProfileImporter::Store(const CString& name, bool replace) {
    win::CopyTruncated(m_record.szProfileName, name);
    if (replace)
        TalvoDeleteProfile(m_record.szProfileName);
    return TalvoStoreProfile(m_header, &m_record);
}
