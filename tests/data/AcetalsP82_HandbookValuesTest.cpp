// KEPITAL TS-25HN to TX-81DT of zDefineAcetalsP82 against well-established
// handbook values of lubricated POM copolymer: room temperature and 55 C,
// and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Lubricated POM copolymer (plastics handbooks): 1.39 to 1.41 g/cm3,
// tensile modulus 2.4 to 2.7 GPa, yield 55 to 65 MPa, flexural modulus
// 2.3 to 2.6 GPa, 110 to 130e-6 1/K, volume resistivity 1e12 ohm-m and
// more; at 55 C the density about 1.3 % lower.
const Case CASES[] = {
    {13378, "KEPITAL TS-25HN", RHO, 0, -1, 293.15, 1.39, 0.01},
    {13378, "KEPITAL TS-25HN", RHO, 0, -1, 328.15, 1.37, 0.01},
    {13378, "KEPITAL TS-25HN", YS, 0, 0, 293.15, 60, 0.08},
    {13378, "KEPITAL TS-25HN", FM, 0, -1, 293.15, 2.5, 0.1},
    {13379, "KEPITAL TX-11H LOF", E, 0, -1, 293.15, 2.6, 0.1},
    {13379, "KEPITAL TX-11H LOF", RHO, 0, -1, 293.15, 1.40, 0.01},
    {13379, "KEPITAL TX-11H LOF", MTE, 0, 0, 310, 1.2e-4, 0.15},
    {13380, "KEPITAL TX-21", E, 0, -1, 293.15, 2.5, 0.1},
    {13380, "KEPITAL TX-21", YS, 0, 0, 293.15, 58, 0.08},
    {13380, "KEPITAL TX-21", RES, 0, 0, 293.15, 1e12, 0.01},
    {13382, "KEPITAL TX-31", FM, 0, -1, 293.15, 2.4, 0.1},
    {13384, "KEPITAL TX-81DT", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13384, "KEPITAL TX-81DT", RHO, 0, -1, 328.15, 1.39, 0.01},
    {13384, "KEPITAL TX-81DT", YS, 0, 0, 293.15, 62, 0.08},
    {13384, "KEPITAL TX-81DT", CTE, 0, 0, 320, 1.2e-4, 0.15},
};

}  // namespace

TEST(AcetalsP82_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, AcetalsTest::classFamily(82).expectAgreeingUnsourced(CASES));
}

// The class's curves: seven densities fall staying positive, seven dL/L
// rise with temperature.
TEST(AcetalsP82_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 7, AcetalsTest::expectClassCurveTrends(82, AcetalsTest::kepitalLineTrends()));
}
