// RaDezUra.dll, through the program's bindings.
#include "suite/registry_access.h"
#include "support/harness.h"

MACHINE_TEST("values are written and read with their types") {
    CRegApi key;
    REQUIRE(CreateMachineKey(key, "SOFTWARE\\Vorda\\New\\Deep"));
    const BYTE bytes[] = {1, 0, 2, 0};
    CHECK(key.SetValue("Number", 5) == 0);
    CHECK(key.SetValue("Text", REG_SZ, "abc") == 0);
    CHECK(key.SetValue("Bytes", bytes, 4) == 0);

    const Key stored = "SOFTWARE\\Vorda\\New\\Deep";
    CHECK(stored.Number("Number") == 5U);
    CHECK(stored.Text("Text") == "abc");
    CHECK(Hex(stored.Bytes("Bytes").value()) == "01000200");

    stored.Set("Expandable", "%x%", REG_EXPAND_SZ).Set("List", "a", REG_MULTI_SZ);
    CHECK(ReadText(key, "Expandable", 4) == "%x%");
    CHECK(ReadDword(key, "Number") == 5U);
    for (const char* wrongType : {"Number", "Bytes", "List"})
        CHECK(!ReadText(key, wrongType, 20));
    CHECK(!ReadDword(key, "Bytes"));

    char text[3] = "xx";
    CHECK(key.QueryValue("Text", REG_SZ, text, sizeof text) == ERROR_MORE_DATA);
    CHECK(text[0] == '\0');
    CHECK(key.DeleteValue("Text") == 0);
    CHECK(!stored.Bytes("Text"));
}

MACHINE_TEST("after a failed open nothing reaches the key that was held before") {
    CRegApi key;
    REQUIRE(OpenMachineKey(key, kProduct.Path()));
    REQUIRE(!OpenMachineKey(key, "SOFTWARE\\Nowhere"));
    const Snapshot before = RegistrySnapshot();
    CHECK(key.SetValue("Stray", 1) != 0);
    CHECK(key.DeleteKey("GUIConfiguration") != 0);
    CHECK(Differences(before, RegistrySnapshot()) == Lines{});
}

MACHINE_TEST("DeleteKey takes a whole subtree, but never the held key itself") {
    CRegApi key;
    REQUIRE(OpenMachineKey(key, kProduct.Path()));
    for (const char* empty : {"", "\\", static_cast<const char*>(nullptr)})
        CHECK(key.DeleteKey(empty) == ERROR_INVALID_PARAMETER);
    CHECK(key.DeleteKey("SupportedAdapters") == 0);

    char name[32];
    CHECK(key.EnumKey(0, name, sizeof name) == 0);
    CHECK(std::string(name) == "GUIConfiguration");
    CHECK(key.EnumKey(1, name, sizeof name) == ERROR_NO_MORE_ITEMS);
}

MACHINE_TEST("RestartDriver touches only a device that it finds, and never leaves it stopped") {
    CRegApi helper;
    CHECK(helper.RestartDriver("", RestartMode::AfterInstall) != 0);
    CHECK(helper.RestartDriver("PCI\\UNKNOWN\\1", RestartMode::AfterInstall) != 0);
    CHECK(helper.RestartDriver("PCI\\SAMPLE\\1", static_cast<RestartMode>(3)) != 0);
    CHECK(TakeJournal() == Lines{});

    Script("SetupDiCallClassInstaller", {ERROR_ACCESS_DENIED, 0});
    CHECK(helper.RestartDriver("PCI\\SAMPLE\\1", RestartMode::StopAndStart) == ERROR_ACCESS_DENIED);
    CHECK(TakeJournal() == Lines{R"(SetupDiCallClassInstaller("PCI\SAMPLE\1", stop))",
                                 R"(SetupDiCallClassInstaller("PCI\SAMPLE\1", start))"});
    CHECK(helper.RestartDriver("PCI\\SAMPLE\\1", RestartMode::AfterRemoval) == 0);

    Script("SetupDiCallClassInstaller", {0, ERROR_NOT_READY});
    CHECK(helper.RestartDriver("PCI\\SAMPLE\\1", RestartMode::StopAndStart) == ERROR_NOT_READY);
}
