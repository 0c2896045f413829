#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include "host/startup.h"
#include "machine/sample_machine.h"
#include "win/handle.h"

int main(int argc, char** argv) {
    // While a window exists, Wine keeps its desktop process running instead of starting one for each run.
    const win::Unique<HWND, DestroyWindow> keepDesktop(
        CreateWindowA("Static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));

    // The program's code that is linked in here finds the suite's libraries as the program does.
    sandbox::ResetMachine();
    PreloadSiblingLibraries(kCryptoLibrary | kRegistryLibrary | kTracingLibrary);
    SetDllDirectoryFromRegistry();

    return doctest::Context(argc, argv).run();
}
