#include "machine/journal.h"

#include <cstring>

#include "win/text.h"

namespace sandbox {
namespace {

constexpr char kJournalFile[] = "C:\\sandbox-journal.txt";

}  // namespace

void Record(const std::string& line) {
    AppendToFile(kJournalFile, line + '\n');
}

Lines TakeJournal() {
    const std::string journal = ReadFile(kJournalFile).value_or("");
    RemovePath(kJournalFile);

    Lines lines;
    for (size_t start = 0, end = 0; (end = journal.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(journal.substr(start, end - start));
    return lines;
}

void Script(const std::string& name, const std::vector<DWORD>& answers) {
    kAnswers.SetBytes(name, {reinterpret_cast<const char*>(answers.data()), answers.size() * sizeof(DWORD)});
}

std::optional<DWORD> NextAnswer(const std::string& name) {
    const std::string answers = kAnswers.Bytes(name).value_or("");
    DWORD answer = 0;
    if (answers.size() < sizeof answer)
        return std::nullopt;
    std::memcpy(&answer, answers.data(), sizeof answer);
    if (answers.size() > sizeof answer)
        kAnswers.SetBytes(name, answers.substr(sizeof answer));
    return answer;
}

std::string Describe(DWORD number) {
    return std::to_string(number);
}

std::string Describe(int number) {
    return std::to_string(number);
}

std::string Describe(const char* ansiText) {
    return ansiText ? Describe(Wide(ansiText, CP_ACP).c_str()) : "null";
}

std::string Describe(const wchar_t* text) {
    return text ? '"' + Utf8(text) + '"' : "null";
}

std::string Describe(const REQUEST_HEADER* header) {
    return win::Format("{%lu, %lu}", header->dwVersion, header->dwSize);
}

// The sample adapters differ in the first field.
std::string Describe(const GUID* guid) {
    return win::Format("{%08lX-...}", guid->Data1);
}

}  // namespace sandbox
