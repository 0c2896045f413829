// The run-time half of -fstack-protector. The compiler's own (libssp) opens a cryptographic provider
// to get its four random bytes, which would load several libraries at the start of every command.
#include <windows.h>

#include <ntsecapi.h>

#include <cstdint>

// NOLINTBEGIN(bugprone-reserved-identifier): the compiler chose these names
extern "C" {

std::uintptr_t __stack_chk_guard = 0xFF0A0D00;  // should no random bytes be had: bytes that end a text

[[noreturn]] void __stack_chk_fail() {
    TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
    __builtin_trap();
}

}  // extern "C"

namespace {

__attribute__((constructor(101), no_stack_protector)) void RandomiseStackGuard() {
    RtlGenRandom(&__stack_chk_guard, sizeof __stack_chk_guard);
}

}  // namespace
// NOLINTEND(bugprone-reserved-identifier)
