#include <shlobj.h>

#include "host/feature_set.h"
#include "host/option_parser.h"
#include "host/os_version.h"
#include "host/startup.h"
#include "host/trace.h"
#include "support/harness.h"
#include "win/path.h"

TEST_CASE("each version passes exactly its own tests") {
    constexpr DWORD k9x = VER_PLATFORM_WIN32_WINDOWS;
    constexpr DWORD kNt = VER_PLATFORM_WIN32_NT;
    const struct {
        DWORD platform, major, minor, build;
        WORD processor;
        int passed;
    } systems[] = {
        {k9x, 4, 0, 950, 0, 0x401},    {k9x, 4, 10, 0x040A07CE, 0, 0x402}, {k9x, 4, 10, 2222, 0, 0x408},
        {k9x, 4, 90, 3000, 0, 0x404},  {kNt, 4, 0, 1381, 0, 0x280},        {kNt, 5, 0, 2195, 0, 0x340},
        {kNt, 5, 1, 2600, 0, 0x220},   {kNt, 5, 2, 3790, 9, 0xA20},        {kNt, 6, 0, 6002, 0, 0x5200},
        {kNt, 6, 0, 6002, 9, 0xF200},  {kNt, 6, 1, 6900, 0, 0x5200},       {kNt, 6, 1, 7600, 6, 0x5D200},
        {kNt, 6, 2, 9200, 0, 0x45200}, {kNt, 10, 0, 19041, 0, 0x4200},     {0, 0, 0, 0, 9, 0},
    };
    for (const auto& system : systems) {
        SWAP(GetVersionExA, [&](OSVERSIONINFOA* info) {
            *info = {sizeof *info, system.major, system.minor, system.build, system.platform, {}};
            return TRUE;
        });
        SWAP_EXPORT(GetNativeSystemInfo,
                    [&](SYSTEM_INFO* info) { info->wProcessorArchitecture = system.processor; });

        int passed = 0;
        for (int bit = 0; bit < 31; ++bit)
            passed |= COsVersion().IsOsVersion(1 << bit) << bit;
        CHECK(passed == system.passed);
        CHECK(!COsVersion().IsOsVersion(0x220));
        CHECK(IsNtVersion6() == (system.major == 6));
    }
}

TEST_CASE("options are read up to the first word that is none") {
    const auto scan = [](Lines words) {
        std::vector<char*> argv{nullptr, nullptr};
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        std::string found;
        for (COptionParser parser;;) {
            const signed char option =
                parser.GetOption(static_cast<int>(argv.size()) - 1, argv.data(), "s:vr:");
            if (option == -1 || option == ';')
                return found + (option == -1 ? "stop" : "end");
            found += std::string(1, option) + "=" + (parser.Argument() ? parser.Argument() : "null") + " ";
        }
    };
    CHECK(scan({}) == "end");
    CHECK(scan({"-s", "-v", "-r5", "-v"}) == "s=-v r=5 v=null end");
    CHECK(scan({"-v", "-s"}) == "v=null s=null end");
    for (const char* other : {"-x", "-", "", "s"})
        CHECK(scan({"-v", other, "-v"}) == "v=null stop");
}

TEST_CASE("the flags choose which libraries are loaded, and a cut path never is") {
    Lines loaded;
    SWAP(LoadLibraryA, [&](const char* path) {
        loaded.emplace_back(path);
        return nullptr;
    });
    const auto preload = [&](BYTE flags) {
        loaded.clear();
        PreloadSiblingLibraries(flags);
        return loaded;
    };
    CHECK(preload(7) == Lines{kCommonFolder + "Libeay32.dll", kCommonFolder + "RaDezUra.dll",
                              kCommonFolder + "LumbrApi.dll"});
    CHECK(preload(4) == Lines{kCommonFolder + "RaDezUra.dll", kCommonFolder + "LumbrApi.dll"});
    CHECK(preload(8) == Lines{kCommonFolder + "Marvadel.dll"});

    SWAP(SHGetSpecialFolderPathA, [](HWND, char* path, int, BOOL) {
        ("C:\\" + std::string(230, 'x')).copy(path, MAX_PATH);
        return TRUE;
    });
    CHECK(preload(7) == Lines{});
}

MACHINE_TEST("without a usable program folder, the current folder is still taken off the search path") {
    Lines folders;
    SWAP(SetDllDirectoryA, [&](const char* path) { return folders.emplace_back(path), TRUE; });
    for (const size_t length : {258, 259}) {
        kProduct.Set("QuorinBinDir", std::string(length, 'x'));
        SetDllDirectoryFromRegistry();
    }
    kProduct.RemoveTree();
    SetDllDirectoryFromRegistry();
    CHECK(folders == Lines{std::string(258, 'x'), "", ""});
}

TEST_CASE("the counterparts of the start-up steps") {
    PreloadSiblingLibraries(kSkinLibrary);
    REQUIRE(GetModuleHandleA("Marvadel.dll"));
    FreeSiblingLibraries(kSkinLibrary);
    CHECK(!GetModuleHandleA("Marvadel.dll"));
    CHECK(GetModuleHandleA("RaDezUra.dll"));

    std::string folder;
    SWAP(SetDllDirectoryA, [&](const char* path) { return !(folder = path).empty(); });
    CHECK(SetDllDirectoryToCommonFolder());
    CHECK(folder + "\\" == kCommonFolder);
}

TEST_CASE("tracing is off only for exactly 0 in the module's variable") {
    SWAP(GetModuleFileNameA,
         [](HMODULE, char* path, DWORD size) { return std::string("C:\\x.y\\a.b.exe").copy(path, size); });
    for (const char* value : {"0", "00", " 0", "1", "", static_cast<const char*>(nullptr)}) {
        SetEnvironmentVariableA("ZUNIR_TRACE_A.B", value);
        CHECK(CTraceSwitch().IsEnabled() == (!value || std::string(value) != "0"));
    }
}

MACHINE_TEST("feature flags are read once, and missing ones are zero") {
    kFeatures.Set("FeatureSet1", 0x8001).Set("FeatureSet2", 0x210);
    const CFeatureSet first;
    kFeatures.Set("FeatureSet2", 0x200010);
    CHECK(first.IsSetInWord1<15>());
    CHECK(!first.IsSetInWord1<1>());
    CHECK(first.IsBit0Or1SetInWord1());
    CHECK(first.IsSetInWord2<9>());
    CHECK(!first.IsClearInWord2<4>());
    CHECK(!first.HasLogonIntegration());
    CHECK(CFeatureSet().HasLogonIntegration());

    kFeatures.RemoveTree();
    CHECK(!CFeatureSet().IsBit0Or1SetInWord1());
    CHECK(CFeatureSet().IsClearInWord2<4>());
}
