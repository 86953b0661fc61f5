// The ester, carbonate, ether and cresol class (zDefineOrganicsHydrocarbonsP061)
// against well-established values, the butanoates to the fatty-acid esters
// so far: the liquid densities and conductivities at room temperature and
// the conductivity at 100 C, ethyl stearate's liquid heat capacity above
// its melting point and at 95 C, dimethyl carbonate's compressed liquid at
// 20 C and 80 C, its vapour pressure at 25 C and at its boiling point,
// acetic anhydride's density and surface tension; the source's own
// deviation (butyl oleate's density); and every supplied set of sound
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP060_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p060::handbook;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr const char* HEXYL = "CC(C10H20O2)CC (hexyl butanoate)";
constexpr const char* HEPTYL = "CC(C11H22O2)CC (heptyl butanoate)";
constexpr const char* OCTYL = "CC(C12H24O2)CC (octyl butanoate)";
constexpr const char* STEARATE = "CC(C20H40O2)CC (ethyl stearate)";
constexpr const char* PALMITATE = "CC(C20H40O2)CC (butyl palmitate)";
constexpr const char* OLEATE = "CC(C22H42O2)CC (butyl oleate)";
constexpr const char* BUTYL_STEARATE = "CC(C22H44O2)CC (butyl stearate)";
constexpr const char* DMC = "CC(C3H6O3)CC (dimethyl carbonate)";
constexpr const char* ANHYDRIDE = "CC(C4H6O3)CC (acetic anhydride)";

const Case CASES[] = {
    // Hexyl butanoate: 0.865 g/cm^3 at 20 C, 0.137 W/(m-K) at 25 C and
    // 0.120 at 100 C.
    {17698, HEXYL, RHO, 1, -1, 293.15, 0.865, 0.003},
    {17698, HEXYL, K, 1, -1, 298.15, 1.37e-3, 0.03},
    {17698, HEXYL, K, 1, -1, 373.15, 1.20e-3, 0.04},
    // Heptyl and octyl butanoate: 0.135 and 0.134 W/(m-K) at 25 C.
    {17667, HEPTYL, K, 1, -1, 298.15, 1.35e-3, 0.03},
    {17740, OCTYL, K, 1, -1, 298.15, 1.34e-3, 0.03},
    // Ethyl stearate: the liquid holds about 2.1 J/(g-K), 655 J/(mol-K), at
    // 45 C and 690 J/(mol-K) at 95 C.
    {17647, STEARATE, HC, 1, -1, 318.15, 655.0 / 4.184, 0.04},
    {17647, STEARATE, HC, 1, -1, 368.15, 690.0 / 4.184, 0.04},
    // Butyl palmitate 0.855 g/cm^3 at 25 C, butyl stearate 0.861 at 20 C;
    // the fatty-acid esters conduct about 0.15 W/(m-K) at 25 C.
    {17565, PALMITATE, RHO, 1, -1, 298.15, 0.855, 0.01},
    {17567, BUTYL_STEARATE, RHO, 1, -1, 293.15, 0.861, 0.005},
    {17565, PALMITATE, K, 1, -1, 298.15, 1.50e-3, 0.05},
    {17564, OLEATE, K, 1, -1, 298.15, 1.50e-3, 0.05},
    {17567, BUTYL_STEARATE, K, 1, -1, 298.15, 1.50e-3, 0.05},
    {17567, BUTYL_STEARATE, K, 1, -1, 373.15, 1.35e-3, 0.05},
    // Dimethyl carbonate: 1.0697 g/cm^3 at 20 C and 0.9929 at 80 C at one
    // atmosphere, 0.1 % more at 1 MPa; 55.4 mm Hg at 25 C and one
    // atmosphere at 90.3 C; 28.5 mN/m at 25 C.
    {17842, DMC, RHO, 1, 0, 293.15, 1.0707, 0.002},
    {17842, DMC, RHO, 1, 0, 353.15, 0.9938, 0.003},
    {17842, DMC, VP, 1, -1, 298.15, 55.4, 0.03},
    {17842, DMC, VP, 1, -1, 363.45, 760, 0.02},
    {17842, DMC, ST, 1, -1, 298.15, 0.0285, 0.04},
    // Acetic anhydride: 1.082 g/cm^3 and 32.65 mN/m at 20 C.
    {1731, ANHYDRIDE, RHO, 1, -1, 293.15, 1.082, 0.003},
    {1731, ANHYDRIDE, ST, 1, -1, 293.15, 0.03265, 0.03},
    // The source's own: butyl oleate's density 0.885 g/cm^3, 1.7 % over
    // the handbook's 0.8704 at 15 C.
    {17564, OLEATE, RHO, 1, -1, 288.15, 0.8704, 0.01, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP061_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP061_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP061_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p060::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p060::p061Run()));
}
