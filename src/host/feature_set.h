// The suite's two words of feature flags.
#pragma once

#include <windows.h>

// The bits of "FeatureSet2" that this program writes.
inline constexpr DWORD kNoSingleSignOnFeature = 1 << 4;
inline constexpr DWORD kCredentialProviderFeature = 1 << 21;

// Sets or clears bits of "FeatureSet2". A missing value stays missing.
void ChangeFeatureSet2(DWORD bits, bool set);

// Both words as they were when the object was built; 0 for one that cannot be read.
//
// In the second word some features are turned on by a set bit and others by a clear one. Asking about
// a bit the wrong way round, or about one that is not assigned, does not compile.
class CFeatureSet {
public:
    CFeatureSet();

    template <int Bit>
    bool IsSetInWord1() const {
        static_assert(Bit >= 1 && Bit <= 24);
        return (m_dwFeatureSet1 >> Bit) & 1;
    }

    template <int Bit>
    bool IsSetInWord2() const {
        static_assert(Bit == 9 || (Bit >= 17 && Bit <= 22));
        return (m_dwFeatureSet2 >> Bit) & 1;
    }

    template <int Bit>
    bool IsClearInWord2() const {
        static_assert((Bit >= 0 && Bit <= 4) || Bit == 7 || Bit == 8 || Bit == 16);
        return !((m_dwFeatureSet2 >> Bit) & 1);
    }

    bool IsBit0Or1SetInWord1() const { return (m_dwFeatureSet1 & 0x3) != 0; }
    bool HasLogonIntegration() const { return IsClearInWord2<4>() || IsSetInWord2<21>(); }

    // For features that no longer depend on a flag.
    static constexpr bool IsNeverOn() { return false; }
    static constexpr bool IsAlwaysOn() { return true; }

    const CFeatureSet& Self() const { return *this; }

private:
    DWORD m_dwFeatureSet1;
    DWORD m_dwFeatureSet2;
};
