// The sulfides, thiophenes and organometallics of
// zDefineOrganicsHydrocarbonsP090, for their tests: the class loaded
// alone, its handbook run, the records' unique IDs and the molecular
// weights the specific heats are divided by; the checks of single sets and
// heat capacities are those of the class before it.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP089_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace p090 {

constexpr int RECORDS = 35;

/// The class loaded alone at index 40.
inline const Fluids &run() { return classRun(90, 40, RECORDS); }

/// The class loaded for the handbook audit (see lineHandbook).
inline const HandbookCheck::Family &handbook() { return lineHandbook(90, 90); }

constexpr long ETHYL_PROPYL_SULFIDE = 18413, ETHYL_ISOPROPYL_SULFIDE = 18414,
               SEC_BUTYL_METHYL_SULFIDE = 18415,
               ISOBUTYL_METHYL_SULFIDE = 18416,
               TERT_BUTYL_METHYL_SULFIDE = 18417, BENZENETHIOL = 17959,
               DIMETHYLTHIOPHENE = 18102, ETHYLTHIOPHENE = 18103,
               CYCLOHEXANETHIOL = 18104, CIS_DIMETHYLTHIOLANE = 18105,
               TRANS_DIMETHYLTHIOLANE = 18106, METHYLTHIANE_2 = 18107,
               METHYLTHIANE_3 = 18108, METHYLTHIANE_4 = 18109,
               METHYL_PENTYL_SULFIDE = 18418, BUTYL_ETHYL_SULFIDE = 18419,
               DIPROPYL_SULFIDE = 18420, ISOPROPYL_PROPYL_SULFIDE = 18421,
               SEC_BUTYL_ETHYL_SULFIDE = 18422,
               ISOBUTYL_ETHYL_SULFIDE = 18423, TERT_BUTYL_ETHYL_SULFIDE = 18424,
               DIISOPROPYL_SULFIDE = 18425, THIOCRESOL_2 = 18110,
               THIOCRESOL_3 = 18111, THIOCRESOL_4 = 18112, THIOANISOLE = 18113,
               NAPHTHALENETHIOL_1 = 18114, NAPHTHALENETHIOL_2 = 18115,
               DIBENZOTHIOPHENE = 18116, ALLYL_ISOTHIOCYANATE = 17958,
               COPPER_ACETYLACETONATE = 14617, TRIMETHYL_GALLIUM = 2141;

/// The unique IDs in append order, -1 for the separators.
const std::vector<long> UIDS = {
    ETHYL_PROPYL_SULFIDE,     ETHYL_ISOPROPYL_SULFIDE,
    SEC_BUTYL_METHYL_SULFIDE, ISOBUTYL_METHYL_SULFIDE,
    TERT_BUTYL_METHYL_SULFIDE, BENZENETHIOL,
    DIMETHYLTHIOPHENE,        ETHYLTHIOPHENE,
    CYCLOHEXANETHIOL,         CIS_DIMETHYLTHIOLANE,
    TRANS_DIMETHYLTHIOLANE,   METHYLTHIANE_2,
    METHYLTHIANE_3,           METHYLTHIANE_4,
    METHYL_PENTYL_SULFIDE,    BUTYL_ETHYL_SULFIDE,
    DIPROPYL_SULFIDE,         ISOPROPYL_PROPYL_SULFIDE,
    SEC_BUTYL_ETHYL_SULFIDE,  ISOBUTYL_ETHYL_SULFIDE,
    TERT_BUTYL_ETHYL_SULFIDE, DIISOPROPYL_SULFIDE,
    THIOCRESOL_2,             THIOCRESOL_3,
    THIOCRESOL_4,             THIOANISOLE,
    NAPHTHALENETHIOL_1,       NAPHTHALENETHIOL_2,
    DIBENZOTHIOPHENE,         -1,
    ALLYL_ISOTHIOCYANATE,     -1,
    COPPER_ACETYLACETONATE,   -1,
    TRIMETHYL_GALLIUM};

/// The phase slots the class writes.
constexpr int SOLID_SLOT = p089::SOLID_SLOT, LIQUID_SLOT = p089::LIQUID_SLOT,
              SLOT_2 = p089::SLOT_2;

/// The molecular weights of the atomic-weight array, g/mol, that each
/// specific heat is its heat capacity divided by.
constexpr double MW_C5H12S = p089::MW_C5H12S, MW_C6H14S = 118.2366;

/// The references the sulfur records' sets cite.
inline std::string trc() { return str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000); }
inline std::string vp1983() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_V12_P1033_1983); }
inline std::string cameo(const char *record) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) +
         "https://cameochemicals.noaa.gov/chemical/" + record;
}

} // namespace p090
} // namespace OrganicsHydrocarbonsTest
