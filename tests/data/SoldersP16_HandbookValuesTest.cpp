// The alloys of zDefineSoldersEtcP16 against well-established values of the
// liquid elements and of nickel and copper brazes, the sources' own
// deviations recorded, and every curve of the class sampled for sign and
// trend.
#include <map>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int ETA = DefinePropNames::VISCOSITY;
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(16, 16), 50, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Melt resistivities between those of the liquid elements (indium 0.33
// uohm-m at 440 K, 0.36 at 550 K; lead 0.95; tin 0.53 at 800 K): the
// indium-rich amalgam 0.335 at 440 K, In - 50 Pb 0.65 at 550 K, Sn - 2 Zr
// 0.54 at 800 K.  Liquid zinc weighs 6.57 g/cm3 and has a viscosity of 3.8
// mPa s at 700 K.  The nickel-palladium-chromium brazes expand about 13.5e-6
// /K at room temperature; from its elements' volumes the first weighs 9.21
// g/cm3 (the source's weighted average of densities 3.5 % more) and the
// Cu-Au-Ni foil 11.0.
const Case AGREE[] = {
    {9564, "Hg - 90.7 In (at %)", RES, 1, -1, 440, 3.35e-7, 0.06},
    {9578, "In - 50 Pb (at %)", RES, 1, -1, 550, 6.5e-7, 0.08},
    {9525, "Sn - 2 Zr (wt %)", RES, 1, -1, 800, 5.4e-7, 0.08},
    {16446, "Zn - 0.16 Pb (at %)", RHO, 1, -1, 700, 6.57, 0.01},
    {16446, "Zn - 0.16 Pb (at %)", ETA, 1, -1, 700, 3.8e-3, 0.10},
    {9028, "45 Ni - 33 Pd - 22 Cr (wt %)", CTE, 0, -1, 293, 13.5e-6, 0.10},
    {9028, "45 Ni - 33 Pd - 22 Cr (wt %)", RHO, 0, -1, 293, 9.21, 0.04},
    {2766, "62 Cu - 35 Au - 3 Ni (wt %) (Nicoro brazing foil)", RHO, 0, -1, 293.15, 11.0, 0.02},
};

// The solid tin-zinc eutectic's resistivity is near tin's, 0.12 uohm-m at
// room temperature; the 2016 measurement of the 1 % gallium solder reads
// 0.66.  An indium-lead alloy conducts heat less than either element (the
// 70 In - 30 Pb solder about 0.38 W/cm-K); the 1936 measurement of In - 36 Pb
// reads 0.80 at 288 K.
const Case OWN[] = {
    {2764, "Sn - 9 Zn - 1 Ga (wt %)", RES, 0, -1, 293, 1.2e-7, 0.15, Q},
    {16327, "In - 36 Pb (at %)", K, 0, 0, 288, 0.38, 0.15, Q},
};

TEST(SoldersP16_HandbookValues, MeltAndSolidValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(8, checked);
  for (const Case& c : OWN) alloys().expectSourcesOwn(c);
}

// Every set of the class is the sources' own, so every one is sampled: melts
// and solids thin out and expand with temperature, resistivity rises and
// viscosity falls, the foil hardens with strain.
TEST(SoldersP16_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1},  {MTE, 1}, {CTE, 1},  {RES, 1},
                                        {COND, 1}, {ETA, -1}, {K, 1},   {TSS, 1}};
  EXPECT_EQ(94, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
