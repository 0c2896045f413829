// Every command with hostile arguments, in code page 932. Run() fails on a crash or a hang.
#include "support/harness.h"

MACHINE_TEST("no argument crashes a command, or makes it lose something") {
    const Missing noKeeper(kBinFolder + "Pelmoxe.exe");
    const std::string arguments[] = {
        std::string(30000, 'A'),
        "02A0000000A1 %s%s%s%n%n %x %1000000d -s %n -a %s -b %n",
        "C:\\表\\ソ表 表 -a 表表表表表表表表 -s 表表表表表表表表表表表表表表表表 -z ソ",
        "99999999999999999999 -99999999999999999999 FFFFFFFFFFFFFFFFFFFF",
    };
    for (const std::string& argument : arguments) {
        for (int command = 1; command <= 38; ++command) {
            if (command == 12 || (command >= 33 && command <= 37))
                continue;
            INFO(command, " ", argument.substr(0, 40));
            const Result result = Run("/CMD:" + std::to_string(command) + " " + argument);
            CHECK(result.windows.size() == (command == 21 || command == 29 ? 1 : 0));
            RemovePath(kFiles + argument);  // command 5 may have made it
        }
        CHECK(kShares.Subkeys() == Lines{"C$", "Music", "Payroll"});
        CHECK(kProviderOrder.Text("ProviderOrder").value().starts_with("RDPNP,LanmanWorkstation,WebClient"));
    }
}
