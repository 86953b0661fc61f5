// The generic acetal copolymer and the Celcon grades of zDefineAcetalsP00
// against well-established handbook values of POM and of glass-fibre and
// conductive POM: room temperature and 60 to 80 C, the supplied curves
// sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

// Acetal copolymer (plastics handbooks): 1.41 g/cm3; specific heat about
// 0.35 cal/(g K) at room temperature, about 0.42 at 80 C; thermal
// conductivity 0.0030 to 0.0036 W/(cm K); dielectric constant 3.7 to 3.9
// and dissipation factor about 0.005 at 1 MHz, 3.7 to 3.8 at 1 kHz.  25 %
// glass-fibre POM: 1.58 g/cm3, 8 to 9 GPa, about 130 MPa at room
// temperature and 80 MPa at 80 C, 2 to 4e-5 1/K along the flow.  Carbon-
// filled conductive POM: 1.45 to 1.5 g/cm3, about 3 GPa, yield about 62
// MPa at room temperature and 38 MPa at 80 C, expansion across the flow
// as that of the copolymer, 100 to 120e-6 1/K.
const Case CASES[] = {
    {1804, "Acetal copolymer", RHO, 0, -1, 293.15, 1.41, 0.01},
    {1804, "Acetal copolymer", CP, 0, 0, 300, 0.35, 0.05},
    {1804, "Acetal copolymer", CP, 0, 0, 353, 0.42, 0.06},
    {1804, "Acetal copolymer", DK, 0, 0, 1000, 3.75, 0.03},
    {1804, "Acetal copolymer", DF, 0, 0, 1e6, 0.005, 0.1},
    {13224, "Celcon CE66FC GV1/25", RHO, 0, -1, 293.15, 1.58, 0.02},
    {13224, "Celcon CE66FC GV1/25", E, 0, -1, 293.15, 8.5, 0.08},
    {13224, "Celcon CE66FC GV1/25", UTS, 0, 0, 293.15, 130, 0.1},
    {13224, "Celcon CE66FC GV1/25", UTS, 0, 0, 353.15, 80, 0.12},
    {13224, "Celcon CE66FC GV1/25", MTE, 0, 0, 300, 3e-5, 0.15},
    {13225, "Celcon CF802", RHO, 0, -1, 293.15, 1.47, 0.03},
    {13225, "Celcon CF802", E, 0, -1, 293.15, 2.9, 0.1},
    {13225, "Celcon CF802", YS, 0, 0, 293.15, 62, 0.1},
    {13225, "Celcon CF802", YS, 0, 0, 353.15, 38, 0.15},
    {13225, "Celcon CF802", CTE, 0, 1, 300, 1.1e-4, 0.1},
    // The Delrin article's conductivity (70 % crystalline homopolymer) runs
    // above the copolymer's, its dielectric constant of the dry sheet rises
    // above 3.9 towards 1 MHz: the sources' own.
    {1804, "Acetal copolymer", K, 0, 0, 300, 0.0034, 0.15, Source::QUOTED},
    {1804, "Acetal copolymer", DK, 0, 0, 1e6, 3.8, 0.06, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP00_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

TEST(AcetalsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, DIF, CP, E, UTS, YS, EL, SS, MTE, CTE, DK, DF});
}

// The class's curves: the density and the strengths fall with temperature
// staying positive, dL/L and the specific heat rise, and the stress rises
// with strain but for the curves that yield (the copolymer's after
// exposure, CF802 at 80 and 120 C): 3 densities, 9 dL/L, 1 specific heat,
// 3 strengths and 10 of the 20 stress-strain curves.
TEST(AcetalsP00_HandbookValues, CurvesRunTheRightWay) {
  std::vector<PolymerGradesTest::TrendExemption> yielding;
  for (int o = 0; o < 6; ++o) yielding.push_back({1804, SS, 0, o});
  for (long uid : {13225L, 13226L}) {
    yielding.push_back({uid, SS, 0, 2});
    yielding.push_back({uid, SS, 0, 3});
  }
  EXPECT_EQ(3 + 9 + 1 + 3 + 10, AcetalsTest::expectClassCurveTrends(0,
                                                                    {{RHO, true, true},
                                                                     {DLL, false, false},
                                                                     {CP, false, true},
                                                                     {UTS, true, true},
                                                                     {YS, true, true},
                                                                     {SS, false, false}},
                                                                    yielding));
}
