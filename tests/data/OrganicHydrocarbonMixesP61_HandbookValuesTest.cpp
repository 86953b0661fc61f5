// The 66.7/33.3 mol % HFC-1234yf/HFC-134a blend
// (zDefineOrganicHydrocarbonMixesP61) against well-established values: the
// compressed liquid's density, viscosity and conductivity near room
// temperature and its density at 60 C as the pure refrigerants' handbook
// values give them for the stated mole fractions, the vapour as a real gas
// of the blend's molar mass; every supplied set sampled over its range for
// sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(61); }

constexpr long UID = 17877;
constexpr const char* BLEND = "66.7 CC(C3H2F4)CC - 33.3 CC(C2H2F4)CC (mol %) (HFC-1234yf/HFC-134a)";

// HFC-1234yf 1.105 and 0.952 g/cm^3 saturated at 20 C and 60 C, HFC-134a
// 1.2255 and 1.053: 1.140 and 0.981 of the blend (110.04 g/mol); the
// compressed liquid about 0.45 % denser for 1 MPa at 20 C, 1.2 % at 60 C
// (the bubble point near 0.55 and 1.65 MPa).  The vapour at 0.2 MPa and
// 293 K with Z 0.96.  Conductivity 68 and 87 mW/(m-K) at 10 C
// (mass-weighted 73.9, 1 % more at 6 MPa).  Viscosity 0.160 and 0.207
// mPa-s at 20 C, 0.174 of the blend at 2 MPa: the report's own 2 MPa
// isobar lies 14 % above it (and the supplied isobars of higher pressure
// follow that isobar).
const Case CASES[] = {
    {UID, BLEND, RHO, 1, 0, 293.15, 1.143, 0.01},
    {UID, BLEND, RHO, 1, 2, 293.15, 1.166, 0.01},
    {UID, BLEND, RHO, 1, 1, 333.15, 1.009, 0.03},
    {UID, BLEND, RHO, 2, 22, 293.16, 9.40e-3, 0.03},
    {UID, BLEND, K, 1, 1, 283.15, 7.46e-4, 0.06},
    {UID, BLEND, VIS, 1, 0, 293.15, 1.745e-4, 0.1, HandbookCheck::Source::QUOTED},
};

TEST(OrganicHydrocarbonMixesP61_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP61_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicHydrocarbonMixesP61_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // All but the report's own eight texts (the four of the 1.5 MPa liquid,
  // the 0.1 and 0.35 MPa vapour, the 2 MPa viscosity and the 1 MPa
  // conductivity).
  EXPECT_EQ(64 - 8, expectSuppliedCurvesRunTheHandbookWay(handbook()));
}

}  // namespace
