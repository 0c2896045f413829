// The readers that all outside input goes through.
#include "machine/storage.h"
#include "support/harness.h"
#include "win/path.h"
#include "win/registry.h"
#include "win/scanner.h"

TEST_CASE("numbers keep their 32 bits and never wrap round") {
    const std::pair<const char*, std::optional<int>> decimals[] = {{" \t+12x", 12},
                                                                   {"-7", -7},
                                                                   {"4294967295", -1},
                                                                   {"4294967311", INT_MAX},
                                                                   {"-4294967295", INT_MIN},
                                                                   {"-", std::nullopt},
                                                                   {"x1", std::nullopt},
                                                                   {"- 1", std::nullopt},
                                                                   {"", std::nullopt},
                                                                   {"0x10", 0},
                                                                   {"18446744073709551631", INT_MAX}};
    for (const auto& [text, number] : decimals)
        CHECK(win::Scanner(text).Decimal() == number);

    const std::pair<const char*, std::optional<DWORD>> hexadecimals[] = {
        {"1A", 0x1A}, {" 0X2bz", 0x2B}, {"100000101", 0xFFFFFFFF}, {"-1", 0xFFFFFFFF}, {"zz", std::nullopt}};
    for (const auto& [text, number] : hexadecimals)
        CHECK(win::Scanner(text).Hexadecimal() == number);
}

TEST_CASE("scanning ends at the first field that cannot be read") {
    win::Scanner fields("8 abc abcd 5");
    CHECK(fields.Decimal() == 8);
    CHECK(fields.Word(3) == "abc");
    CHECK(!fields.Word(3));
    CHECK(!fields.Decimal());
}

MACHINE_TEST("a registry text is read only when it fits with its terminator") {
    const std::string_view unterminated = std::string_view("a\0b\0c\0d\0", 8).substr(0, 6);
    kProduct.Set("Terminated", "abc")
        .SetBytes("Unterminated", unterminated, REG_SZ)
        .SetBytes("Empty", "", REG_SZ);
    const win::Key key = win::OpenKey(HKEY_LOCAL_MACHINE, kProduct.Path(), KEY_READ);

    for (const char* name : {"Terminated", "Unterminated"}) {
        CHECK(win::ReadText(key.Get(), name, 4) == "abc");
        CHECK(!win::ReadText(key.Get(), name, 3));
    }
    CHECK(win::ReadText(key.Get(), "Empty", 1) == "");
    CHECK(!win::ReadText(nullptr, "Terminated", 4));
}

TEST_CASE("joining to an empty folder gives no path") {
    CHECK(win::JoinPath("", "x") == "");
    CHECK(win::JoinPath("C:\\a", "x") == "C:\\a\\x");
    CHECK(win::JoinPath("C:\\a\\", "x") == "C:\\a\\x");
}
