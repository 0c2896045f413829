#include "build_settings.h"
#include "host/app.h"
#include "support/bytes.h"
#include "win/binding.h"

namespace {

const Key kSettings = kCommon / "AppFramework\\Settings";

// Worked out with Wine's SHA-256 and Wine's RC4.
std::string ExpectedMarker(DWORD serial) {
    struct Buffer {
        DWORD length;
        DWORD capacity;
        void* data;
    };
    SecureBytes keyBytes = IndependentSha256(std::to_string(serial), 5);
    std::string marker = kMarkerText;
    Buffer key{5, 5, keyBytes.data()};
    Buffer text{23, 23, marker.data()};
    win::FindExport<LONG WINAPI(Buffer*, Buffer*)>(GetModuleHandleA("advapi32.dll"), "SystemFunction032")(
        &text, &key);
    return sandbox::Hex(marker);
}

std::string StoredMarker() {
    return sandbox::Hex(kSettings.Bytes("QWFramework").value_or(""));
}

}  // namespace

MACHINE_TEST("command 6 stores the marker under the system volume's key") {
    DWORD serial = 0;
    REQUIRE(GetVolumeInformationA("C:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
    const Result result = Run("/CMD:6");
    CHECK(StoredMarker() == ExpectedMarker(serial));
    CHECK(result.windows + result.signals == Lines{});

    for (const bool readable : {true, false}) {
        SWAP(GetVolumeInformationA,
             [&](auto, auto, auto, DWORD* number, auto...) { return *number = 0xF0000001, readable; });
        RunHere("6");
        CHECK(StoredMarker() == ExpectedMarker(readable ? 0xF0000001 : kFallbackSerial));
    }
}

MACHINE_TEST("command 6 does not create the key") {
    kSettings.RemoveTree();
    Run("/CMD:6");
    CHECK(!kSettings.Exists());
}

TEST_CASE("an output buffer that is too small fails and is left alone") {
    BYTE buffer[23] = {};
    DWORD capacity = 22;
    CHECK(!CSorvanceApp::EncryptWithMachineKey(kMarkerText, buffer, &capacity));
    CHECK(capacity == 22);
    CHECK(Hex(buffer) == std::string(46, '0'));
    CHECK(CSorvanceApp::EncryptWithMachineKey(kMarkerText, nullptr, &capacity));
    CHECK(!CSorvanceApp::EncryptWithMachineKey("", buffer, &capacity));
}
