// Stands in for a program that is only started: the rights tool, a browser.
#include "machine/journal.h"

int main() {
    sandbox::Record("started: " + sandbox::Utf8(GetCommandLineW()));
}
