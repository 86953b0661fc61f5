// The thiols, sulfides and thiophenes (zDefineOrganicsHydrocarbonsP089)
// against well-established values: ethanethiol's saturated liquid,
// viscosity, surface tension and ideal gas at room temperature and its
// vapour pressure at the boiling point, thiophene's conductivity and
// surface tension, the liquids' room-temperature densities, one atmosphere
// at each boiling point; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP089_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p089::handbook;
namespace p089 = OrganicsHydrocarbonsTest::p089;

constexpr const char *ETHANETHIOL = "CC(C2H6S)CC (ethanethiol)";
constexpr const char *THIOPHENE = "CC(C4H4S)CC (thiophene)";

const Case CASES[] = {
    // Ethanethiol: the surface tension 23.4 mN/m at 20 C; the liquid's
    // heat capacity 117.9 J/(mol-K) at 25 C, the ideal gas's 72.7; the
    // conductivity 0.15 W/(m-K) at 20 C; one atmosphere at 35 C.
    {p089::ETHANETHIOL, ETHANETHIOL, ST, 1, -1, 293.15, 0.0234, 0.02},
    {p089::ETHANETHIOL, ETHANETHIOL, HC, 1, -1, 298.15, 117.9 / 4.184, 0.02},
    {p089::ETHANETHIOL, ETHANETHIOL, HC, 2, -1, 298.15, 72.7 / 4.184, 0.03},
    {p089::ETHANETHIOL, ETHANETHIOL, K, 1, -1, 293.15, 0.00150, 0.08},
    {p089::ETHANETHIOL, ETHANETHIOL, VP, 2, -1, 308.15, 760, 0.03},
    // Thiophene: 31.4 mN/m at 20 C and 26.0 at 60 C, 1.065 g/cm^3; it
    // boils at 84.1 C.
    {p089::THIOPHENE, THIOPHENE, ST, 1, -1, 293.15, 0.0314, 0.02},
    {p089::THIOPHENE, THIOPHENE, ST, 1, -1, 333.15, 0.0260, 0.03},
    {p089::THIOPHENE, THIOPHENE, RHO, 1, -1, 293.15, 1.065, 0.005},
    {p089::THIOPHENE, THIOPHENE, VP, 1, -1, 357.3, 760, 0.02},
    // Thiirane 1.01 g/cm^3, boiling at 56 C; tetrahydrothiophene 1.00,
    // boiling at 121 C; thiane boiling at 142 C.
    {p089::THIIRANE, "CC(C2H4S)CC (thiacyclopropane)", RHO, 1, -1, 293.15, 1.01,
     0.01},
    {p089::THIIRANE, "CC(C2H4S)CC (thiacyclopropane)", VP, 1, -1, 329.15, 760,
     0.08},
    {p089::THIOLANE, "CC(C4H8S)CC (tetrahydrothiophene)", RHO, 1, -1, 293.15,
     1.00, 0.01},
    {p089::THIOLANE, "CC(C4H8S)CC (tetrahydrothiophene)", VP, 1, -1, 394.15,
     760, 0.05},
    {p089::THIANE, "CC(C5H10S)CC (thiacyclohexane)", VP, 1, -1, 415.15, 760,
     0.05},
    // Dimethyl sulfide 0.846 g/cm^3, boiling at 37.3 C, its liquid 118.1
    // J/(mol-K) at 25 C; diethyl sulfide 0.837, boiling at 92.1 C.
    {p089::DIMETHYL_SULFIDE, "CC(C2H6S)CC (dimethyl sulfide)", RHO, 1, -1,
     293.15, 0.846, 0.01},
    {p089::DIMETHYL_SULFIDE, "CC(C2H6S)CC (dimethyl sulfide)", VP, 1, -1,
     310.45, 760, 0.03},
    {p089::DIMETHYL_SULFIDE, "CC(C2H6S)CC (dimethyl sulfide)", HC, 1, -1,
     298.15, 118.1 / 4.184, 0.02},
    {p089::DIETHYL_SULFIDE, "CC(C4H10S)CC (ethylsulfanylethane)", RHO, 1, -1,
     293.15, 0.837, 0.01},
    {p089::DIETHYL_SULFIDE, "CC(C4H10S)CC (ethylsulfanylethane)", VP, 1, -1,
     365.25, 760, 0.02},
    // The database's own: its saturated liquid 0.827 g/cm^3 at 20 C
    // against the handbook's 0.839, and its viscosity 0.223 mPa-s at 20 C,
    // a quarter under the handbook's 0.293.
    {p089::ETHANETHIOL, ETHANETHIOL, RHO, 1, -1, 293.15, 0.839, 0.01,
     Source::QUOTED},
    {p089::ETHANETHIOL, ETHANETHIOL, VIS, 1, -1, 293.15, 0.000293, 0.1,
     Source::QUOTED},
};

} // namespace

TEST(OrganicsHydrocarbonsP089_HandbookValues,
     RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP089_HandbookValues, TheSourcesOwnDeviations) {
  handbook().expectSourcesOwnOf(CASES);
}

// Liquid densities and surface tensions fall as they warm, the expansion,
// vapour pressures and heat capacities rise, the conductivities fall.
TEST(OrganicsHydrocarbonsP089_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only =
      OrganicsHydrocarbonsTest::p050::uidsOf(p089::run());
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
}
