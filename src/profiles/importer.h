#pragma once

#include <optional>

#include "framework/string.h"
#include "suite/profile_manager.h"

// Brings profile files into the profile manager, asking the user for passwords and new names and
// showing a box for each failure. Texts and dialogs come from the current source of resources.
class ProfileImporter {
public:
    enum class Mode {
        Single,  // the manager is open for the life of the importer
        Batch,   // the manager is closed whenever the user is being asked something
    };
    enum class Outcome { Imported, Skipped, Failed };

    ProfileImporter(Mode mode, REQUEST_HEADER* header);

    Outcome Import(const CString& path, bool isFinal);

private:
    // Keeps the manager open while it lives, if it is the one whose turn that is.
    class Session {
    public:
        explicit Session(bool active);
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session();

    private:
        bool m_active;
    };

    Session OpenForCalls() const { return Session(m_mode == Mode::Batch); }

    // Nothing when the user gives up.
    std::optional<CString> AskPassword(const CString& path) const;
    std::optional<DWORD> StoreUnderAnotherName();

    DWORD ImportFile(const CString& path, const CString& password, bool isFinal);
    DWORD Store(const CString& name, bool replace);

    Mode m_mode;
    REQUEST_HEADER* m_header;
    PROFILE_RECORD m_record{};
    Session m_wholeSession;
};
