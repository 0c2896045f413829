#include "host/feature_set.h"

#include "suite/locations.h"
#include "suite/registry_access.h"

void ChangeFeatureSet2(DWORD bits, bool set) {
    CRegApi key;
    if (const auto features = OpenMachineKey(key, kFeatureKey) ? ReadDword(key, "FeatureSet2") : std::nullopt)
        key.SetValue("FeatureSet2", set ? *features | bits : *features & ~bits);
}

CFeatureSet::CFeatureSet() {
    CRegistryEx key;
    key.OpenOnly(HKEY_LOCAL_MACHINE, kFeatureKey, KEY_ALL_ACCESS);
    m_dwFeatureSet1 = key.GetDWord("FeatureSet1", 0);
    m_dwFeatureSet2 = key.GetDWord("FeatureSet2", 0);
    key.Close();
}
