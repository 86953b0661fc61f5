// The cobalt irons and silicon irons of zDefineMagneticAlloysP14 against
// well-established values of 49 % cobalt, 2 % vanadium iron and of 1 % and
// 3 % silicon iron, and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;
using P = DefinePropNames;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(14); }

// 49 Co, 2 V iron: 8.12 g/cm3, 0.40-0.44 uohm-m, about 0.3 W/cm-K, 9.5e-6
// 1/K from 20 to 200 C, 2.2 T at 1.6 kA/m after the magnetic anneal, a
// little less in the high-strength grades.  3 % silicon iron: 7.65 g/cm3,
// near 1.45 T at 1.6 kA/m, compressive yield near 250 MPa at 500 C and 35
// MPa at 900 C.  1 % silicon iron: 7.80 g/cm3, 0.25 uohm-m, 11.7e-6 1/K
// near room temperature, about 1.75 T at 8 kA/m.
const std::vector<Case> AGREE = {
    {9375, "VACOFLUX 48", RHO, 0, -1, 293.15, 8.12, 0.01},
    {9375, "VACOFLUX 48", RES, 0, 0, 293.15, 4.2e-7, 0.06},
    {9375, "VACOFLUX 48", K, 0, 0, 293.15, 0.3, 0.15},
    {9375, "VACOFLUX 48", BH, 0, 0, 1600, 2.2, 0.03},
    {9376, "VACODUR 49", CTE, 0, -1, 373.15, 9.5e-6, 0.1},
    {9376, "VACODUR 49", BH, 0, 0, 1600, 2.2, 0.03},
    {9377, "VACODUR S Plus", RHO, 0, -1, 373.15, 8.1, 0.01},
    {9377, "VACODUR S Plus", BH, 0, 0, 1600, 2.05, 0.05},
    {1650, "Fe - 3 Si", RHO, 0, -1, 293.15, 7.65, 0.015},
    {1650, "Fe - 3 Si", BH, 0, 0, 1600, 1.45, 0.05},
    {1650, "Fe - 3 Si", P::COMP_YIELD_STRENGTH, 0, -1, 773.15, 250, 0.2},
    {1650, "Fe - 3 Si", P::COMP_YIELD_STRENGTH, 0, -1, 1173.15, 35, 0.25},
    {10289, "M330-35A electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {1649, "Silicon core iron A", RHO, 0, -1, 293.15, 7.8, 0.01},
    {1649, "Silicon core iron A", RES, 0, -1, 293.15, 2.5e-7, 0.1},
    {1649, "Silicon core iron A", CTE, 0, -1, 293.15, 11.7e-6, 0.1},
    {1649, "Silicon core iron A", BH, 3, 0, 8000, 1.75, 0.05},
};

TEST(MagneticAlloysP14_HandbookValues, CobaltAndSiliconIronValuesAgree) {
  EXPECT_EQ(17, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves, their H-B curves, the
// expansion and the flow curves rise; density, compressive yield and
// fatigue strength fall; the permeabilities, stored as their B-H curves,
// are sampled for their sign.
TEST(MagneticAlloysP14_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1},
                                        {HB, 1},
                                        {MU, 0},
                                        {MUR, 0},
                                        {DLL, 1},
                                        {CTE, 1},
                                        {MTE, 1},
                                        {RHO, -1},
                                        {FLOW, 1},
                                        {P::COMP_YIELD_STRENGTH, -1},
                                        {P::FATIGUE_S_N_CURVE, -1}};
  EXPECT_EQ(58, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
