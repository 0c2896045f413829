#include "host/app.h"
#include "support/harness.h"

namespace {

const std::string kEntry = "[ChkSum]\r\nChksum=";
constexpr int kEntrySum = 1497;  // of that text and its line end

}  // namespace

MACHINE_TEST("command 5 stores the sum of the signed bytes, the same every time") {
    // Two whole blocks, mostly of bytes that count -1.
    const std::string head = "[A]\r\nk=" + std::string(2020, '\xFF') + "\r\n";
    constexpr int kHeadSum = 463 - 2020;
    WriteFile(kFiles + "my file.ini", head + kEntry + "7\r\n");
    for (int run = 0; run < 2; ++run) {
        Run("/CMD:5 C:\\Sandbox\\my file.ini");
        CHECK(ReadFile(kFiles + "my file.ini") ==
              head + kEntry + std::to_string(kHeadSum + kEntrySum) + "\r\n");
    }
}

MACHINE_TEST("a bare name lies in the current folder, and a missing file is created") {
    Run("/CMD:5 new.ini");
    CHECK(ReadFile(kFiles + "new.ini") == kEntry + std::to_string(kEntrySum) + "\r\n");
    CHECK(!Exists("C:\\windows\\new.ini"));
}

MACHINE_TEST("an empty or over-long name does nothing") {
    const Snapshot before = FileSnapshot();
    for (const std::string& name :
         Lines{"", " ", " " + std::string(250, 'x'), " C:\\Sandbox\\" + std::string(249, 'x')})
        Run("/CMD:5" + name);
    CHECK(Differences(before, FileSnapshot()) == Lines{});
}

MACHINE_TEST("no sum is stored for a file that cannot be read to its end") {
    WriteFile(kFiles + "long.ini", "[A]\r\nk=" + std::string(2000, 'x') + "\r\n");
    {
        int reads = 0;
        SWAP(ReadFile, [&](auto... args) { return reads++ == 0 && REAL(ReadFile)(args...); });
        theApp.RunCommand("5 C:\\Sandbox\\long.ini");
    }
    CHECK(ReadFile(kFiles + "long.ini").value().ends_with(kEntry + "\r\n"));
}

MACHINE_TEST("no sum is stored when the old one could not be taken out first") {
    WriteFile(kFiles + "busy.ini", kEntry + "7\r\n");
    int writes = 0;
    SWAP(WritePrivateProfileStringA,
         [&](auto... args) { return writes++ > 0 && REAL(WritePrivateProfileStringA)(args...); });
    theApp.RunCommand("5 C:\\Sandbox\\busy.ini");
    CHECK(ReadFile(kFiles + "busy.ini") == kEntry + "7\r\n");
}
