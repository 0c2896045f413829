// Running commands and looking at what they did.
#pragma once

#include <doctest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "machine/program_run.h"
#include "machine/sample_machine.h"
#include "support/swap.h"

using namespace sandbox;

// A test case that starts on a fresh sample machine, and so does each of its subcases.
struct FreshMachine {
    FreshMachine();
};
#define MACHINE_TEST(name) TEST_CASE_FIXTURE(FreshMachine, name)

struct Result : Observations {
    Lines windows;      // that nobody had asked for; each was closed
    DWORD sleptMs = 0;  // only for a run in this process
};

// Runs the real executable to its end. A crash or a hang fails the test.
Result Run(const std::string& arguments);
Result Finish(ProgramRun& run);

// Runs the same code in this process, where its system calls can be swapped. Sleeping takes no time,
// and a message box is noted as "[caption] text | OK" and not shown.
Result RunHere(const std::string& commandText);
Result RunHere(const std::function<void()>& action);

// Whether the condition comes true within a generous time. Messages for this thread are pumped meanwhile.
bool Eventually(const std::function<bool()>& condition);
void PumpMessages();

// The lines that contain the text.
Lines Only(const Lines& lines, const std::string& text);

Lines operator+(Lines first, const Lines& second);

inline const Lines kSuccessPulse = {"Global\\ZUNIR_QRT_REPAIR_SUCCESS"};
inline const Lines kFailureBox = {"[Vorda Revuvazu Troubleshooter] Operation failed! | OK"};
inline const Lines kTracedSuccess = {R"(RegisterLxTrace("Sorvance"))",
                                     R"(LxTraceStart(7, 289369, "Start trace"))", "UnRegisterLxTrace(7)"};

// Takes an installed file away for a scope.
class Missing {
public:
    explicit Missing(std::string path);
    Missing(const Missing&) = delete;
    Missing& operator=(const Missing&) = delete;
    ~Missing();

private:
    std::string m_path;
};

// Makes one library function look missing to the code in this process.
inline Patch HideExport(const char* name) {
    return Patch::Export(name, nullptr);
}

template <typename T>
struct doctest::StringMaker<std::optional<T>> {
    static String convert(const std::optional<T>& value) { return value ? toString(*value) : "nothing"; }
};

template <>
struct doctest::StringMaker<std::string> {
    static String convert(const std::string& text) { return text.substr(0, 600).c_str(); }
};

template <>
struct doctest::StringMaker<Lines> {
    static String convert(const Lines& lines);
};
