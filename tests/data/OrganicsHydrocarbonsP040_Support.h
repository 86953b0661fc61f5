// The dimethylpentanes, adamantane and the decahydronaphthalenes of
// zDefineOrganicsHydrocarbonsP040 and P041, for their tests: each class
// loaded alone, the two loaded together for the handbook checks, and the
// pressures of trans-decahydronaphthalene's liquid isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsP036_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p040 {

/// zDefineOrganicsHydrocarbonsP040 loaded alone at index 40: four
/// dimethylpentanes, a separator, adamantane and cis-decahydronaphthalene.
constexpr int P040_RECORDS = 7;
inline const Fluids& run40() { return classRun(40, 40, P040_RECORDS); }

/// zDefineOrganicsHydrocarbonsP041 loaded alone at index 40:
/// trans-decahydronaphthalene.
inline const Fluids& run41() { return classRun(41, 40, 1); }

/// The two classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(40, 41); }

constexpr long CIS_DECALIN = 17030;
constexpr long TRANS_DECALIN = 17591;

/// The pressures of trans-decahydronaphthalene's isobars, lowest first: an
/// entry's position is its orientation in every isobar family.
constexpr const char* PRESSURES[] = {"0.1 MPa", "10 MPa",  "20 MPa",  "30 MPa",  "40 MPa",  "50 MPa",
                                     "60 MPa",  "70 MPa",  "80 MPa",  "90 MPa",  "100 MPa", "120 MPa",
                                     "140 MPa", "160 MPa", "180 MPa", "200 MPa"};
constexpr int ISOBARS = sizeof(PRESSURES) / sizeof(PRESSURES[0]);

/// The label of isobar o: one atmosphere's for the first, else "at " and
/// its pressure in the stress markup.
inline std::string label(int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o]));
}

/// Isobar o of a property of trans-decahydronaphthalene.
inline const BlockOfData& isobar(int property, int o) {
  return run41().at(TRANS_DECALIN, property, Liquids::LIQUID_PHASE, o);
}

}  // namespace p040
}  // namespace OrganicsHydrocarbonsTest
