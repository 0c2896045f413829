// Stands in for HTML Help: every topic counts as shown unless scripted otherwise.
#include "machine/journal.h"

extern "C" DWORD WINAPI HtmlHelpA(HWND /*caller*/, const char* file, DWORD command, DWORD_PTR /*data*/) {
    return sandbox::Called(__func__, file, command).value_or(1);
}
