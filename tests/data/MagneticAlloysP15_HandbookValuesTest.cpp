// The silicon core irons and the 430F solenoid stainless steel of
// zDefineMagneticAlloysP15 against well-established values of 1 %, 2.5 %
// and 4 % silicon iron and of 17 % chromium ferritic stainless steel, the
// room temperature densities that are the source's own, and every curve of
// the class sampled for sign and trend.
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

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(15); }

// Silicon iron: 2.5 % Si 7.65 g/cm3 and 0.40 uohm-m, 4 % Si 7.60 g/cm3 and
// 0.58 uohm-m, 1 % Si 0.25 uohm-m; mean expansion near 11.5e-6 1/K from 20
// to 100 C, rising to about 13e-6 to 400 C; soft annealed bar near 1.7 T
// at 8 kA/m (a little less with 4 % Si or the free-machining additions).
// 17 % Cr ferritic stainless steel (430, 430F): 0.60 uohm-m, 0.24-0.26
// W/cm-K, 0.46 J/g-K, 10.4e-6 1/K from 0 to 100 C, dynamic modulus near
// 215 GPa, saturation near 1.5 T (about 1.3 T at 8 kA/m in bar).
const std::vector<Case> AGREE = {
    {3113, "Silicon core iron B", RHO, 0, -1, 293, 7.65, 0.01},
    {3113, "Silicon core iron B", RES, 0, -1, 293.15, 4.0e-7, 0.1},
    {3113, "Silicon core iron B", MTE, 0, -1, 373.15, 11.5e-6, 0.1},
    {3113, "Silicon core iron B", CTE, 0, -1, 673.15, 15.5e-6, 0.1},
    {3113, "Silicon core iron B", BH, 1, 0, 8000, 1.75, 0.04},
    {1651, "Silicon core iron C", RHO, 0, -1, 293, 7.60, 0.01},
    {1651, "Silicon core iron C", RES, 0, -1, 293.15, 5.8e-7, 0.1},
    {1651, "Silicon core iron C", MTE, 0, -1, 373.15, 11.5e-6, 0.1},
    {1651, "Silicon core iron C", MTE, 0, -1, 873.15, 13.5e-6, 0.1},
    {1651, "Silicon core iron C", BH, 1, 0, 7958, 1.68, 0.04},
    {3112, "Silicon core iron A-FM", RES, 0, -1, 293.15, 2.5e-7, 0.15},
    {3112, "Silicon core iron A-FM", MTE, 0, -1, 373.15, 11.7e-6, 0.1},
    {3112, "Silicon core iron A-FM", BH, 3, 0, 3775, 1.67, 0.04},
    {3114, "Silicon core iron B-FM", RES, 0, -1, 293.15, 4.0e-7, 0.1},
    {3114, "Silicon core iron B-FM", BH, 3, 0, 7958, 1.72, 0.04},
    {1652, "Carpenter Stainless Type 430F solenoid quality", RES, 0, -1, 293.15, 6.0e-7, 0.05},
    {1652, "Carpenter Stainless Type 430F solenoid quality", K, 0, 0, 373.15, 0.25, 0.06},
    {1652, "Carpenter Stainless Type 430F solenoid quality", CP, 0, -1, 293.15, 0.46 / 4.184, 0.03},
    {1652, "Carpenter Stainless Type 430F solenoid quality", MTE, 0, -1, 373.15, 10.4e-6, 0.05},
    {1652, "Carpenter Stainless Type 430F solenoid quality", E, 0, -1, 293.15, 215, 0.03},
    {1652, "Carpenter Stainless Type 430F solenoid quality", E, 0, -1, 873.15, 170, 0.06},
    {1652, "Carpenter Stainless Type 430F solenoid quality", NU, 0, -1, 293.15, 0.29, 0.03},
    {1652, "Carpenter Stainless Type 430F solenoid quality", BH, 0, 1, 8000, 1.3, 0.04},
};

TEST(MagneticAlloysP15_HandbookValues, SiliconIronAndFerriticStainlessValuesAgree) {
  EXPECT_EQ(23, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// The source gives densities below silicon iron's (7.80 g/cm3 with 1 % Si,
// 7.65 with 2.5 %) for the free-machining irons and above 430F's 7.70 for the
// stainless steel; the stored curves keep the source's values at 293 K.
TEST(MagneticAlloysP15_HandbookValues, TheSourcesOwnDensitiesDeviate) {
  const struct {
    long uid;
    double stated, handbook;
  } rows[] = {{3112, 7.10, 7.80}, {3114, 7.35, 7.65}, {1652, 7.965, 7.70}};
  const FXArray<Material>& m = alloys().materials();
  for (const auto& r : rows) {
    const BlockOfData* d = nullptr;
    for (long i = 0; i < alloys().size(); ++i)
      if (m[(FXint)i].getUniqueID() == r.uid) d = DataTest::dataSet(m[(FXint)i], RHO, 0, -1);
    ASSERT_NE(nullptr, d) << r.uid;
    const double v = DataTest::curveValue(*d, 293);
    EXPECT_NEAR(r.stated, v, 1e-4) << r.uid;
    EXPECT_GT(std::fabs(v - r.handbook) / r.handbook, 0.03) << r.uid << ": now agrees; drop the deviation";
  }
}

// Every curve is sampled: the magnetisation curves, their H-B curves, the
// expansion, the melt emissivity and Poisson's ratio rise; density and the
// moduli fall; specific heat, conductivity and diffusivity turn at the
// Curie point and the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP15_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {
      {BH, 1}, {HB, 1}, {MU, 0},  {MUR, 0}, {DLL, 1}, {CTE, 1}, {MTE, 1}, {RHO, -1}, {P::NORMAL_TOTAL_EMISSIVITY, 1},
      {CP, 0}, {K, 0},  {DIF, 0}, {E, -1},  {G, -1},  {NU, 1},  {B, -1}};
  EXPECT_EQ(96, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
