// The Kanthal Nifethal K70, Nikrothal N20 to N80 and LX and Cuprothal 5
// (zDefineResistanceAlloysP04): identity, the resistivity and conductivity
// twins, the expansion read back from the mean coefficient, N80's melt and
// specific heat with their versions, the wire sizes of the strengths, and
// N20's diffusivity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ResistanceAlloysTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ResistanceAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(4, 4, 70, 10);
  return run;
}

const long K70 = 2420, N20 = 2421, N40 = 2422, N60 = 2423, N70 = 2424, N80 = 2425, LX = 11905, CUPROTHAL_5 = 2431;
const std::vector<long> ALL = {K70, N20, N40, N60, N70, N80, LX, CUPROTHAL_5};

double rtValue(long uid, int p) { return valueAt(alloys().at(uid, p, 0), p, 293.15); }

TEST(ResistanceAlloysP04_Nikrothal, AppendsTenRecordsAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {K70,         "Kanthal Nifethal K70",  "Ni Fe", {}, "", 0, 0, 0, 6, 6, true},
      {-1,          "-----",                 "Fe Cr Ni"},
      {N20,         "Kanthal Nikrothal N20", "Fe",    {}, "", 0, 0, 0, 6, 6},
      {N40,         "Kanthal Nikrothal N40", "Fe Ni", {}, "", 0, 0, 0, 6, 6},
      {N60,         "Kanthal Nikrothal N60", "Ni Fe", {}, "", 0, 0, 0, 6, 6},
      {N70,         "Kanthal Nikrothal N70", "Ni",    {{0, "N06008"}, {1, "2.4658"}, {2, "NiCr7030"}}, "", 0, 0, 0, 6, 6},
      {N80,         "Kanthal Nikrothal N80", "Ni",    {}, "", 0, 0, 0, 11, 5},
      {LX,          "Kanthal Nikrothal LX",  "Ni",    {}, "", 0, 0, 0, 4, 6},
      {-1,          "-----",                 "Cu"},
      {CUPROTHAL_5, "Kanthal Cuprothal 5",   "Cu",    {}, "", 0, 0, 0, 6, 6},
  });
  // clang-format on
  EXPECT_EQ(str(ConstantsForDiscontinuities::CURIE) + " point near $$610C$$",
            str(alloys().byId(K70).getMaterialNote()));
  EXPECT_EQ("bal. Cu 2 Ni (wt %)", str(alloys().byId(CUPROTHAL_5).getComposition()));
}

// LX's resistivity and conductivity are single values, the others curves.
TEST(ResistanceAlloysP04_Nikrothal, EveryResistivityHasItsConductivityTwin) {
  for (long uid : ALL) EXPECT_EQ(1, expectConductivityTwins(alloys(), uid));
  EXPECT_TRUE(alloys().at(LX, P::ELECTRICAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_NEAR(1.33e-6, rtValue(LX, P::ELECTRICAL_RESISTIVITY), 1e-12);
}

// The solid expansion of every grade follows its linear expansion; N20 and
// N40, N60 and N70 share theirs, not their densities or resistivities.
TEST(ResistanceAlloysP04_Nikrothal, ExpansionFollowsTheMeanCoefficient) {
  for (long uid : ALL) expectExpansionFromDlL(alloys(), uid, 0.005);
  for (const auto& pair : {std::make_pair(N20, N40), std::make_pair(N60, N70)}) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_TRUE(sameCurve(alloys().at(pair.first, p, 0), alloys().at(pair.second, p, 0))) << pair.first;
    }
    for (int p : {P::DENSITY, P::ELECTRICAL_RESISTIVITY}) {
      EXPECT_FALSE(sameCurve(alloys().at(pair.first, p, 0), alloys().at(pair.second, p, 0))) << pair.first;
    }
  }
  // K70's expansion ends at 100 C and its resistivity at 600 C, short of
  // its Curie point at 610 C.
  EXPECT_EQ(373.16, alloys().at(K70, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(873.16, alloys().at(K70, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
  EXPECT_EQ("", str(alloys().at(K70, P::MTE, 0).getNote()));
  EXPECT_EQ("", str(alloys().at(CUPROTHAL_5, P::MTE, 0).getNote()));
  EXPECT_EQ(std::string::npos, str(alloys().at(CUPROTHAL_5, P::DL_L, 0).getNote()).find("$$250C$$"));
  EXPECT_NE(std::string::npos, str(alloys().at(LX, P::DL_L, 0).getNote()).find("$$250C$$"));
}

// N80's melt (phase 1) from the density study: the linear expansion is the
// cube root of the density ratio to 1703 K, less one; the coefficient its
// slope and the mean coefficient over x - 1703 the same expansion.
TEST(ResistanceAlloysP04_Nikrothal, N80MeltFollowsItsDensity) {
  const BlockOfData& rho = alloys().at(N80, P::DENSITY, 1);
  const BlockOfData& dll = alloys().at(N80, P::DL_L, 1);
  const BlockOfData& cte = alloys().at(N80, P::CTE, 1);
  const BlockOfData& mte = alloys().at(N80, P::MTE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), alloys().phaseLabel(N80, P::DENSITY, 1));
  EXPECT_EQ(1703, rho.getTemperature(0));
  EXPECT_EQ(1833.16, rho.getTemperature(1));
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 1703), 1e-6);
  for (double T = 1713; T <= 1833; T += 20) {
    const double e = std::cbrt(valueAt(rho, P::DENSITY, 1703) / valueAt(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(e, valueAt(dll, P::DL_L, T), 0.01 * e) << T;
    const double slope = (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5));
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-4 * slope) << T;
    EXPECT_NEAR(valueAt(dll, P::DL_L, T), valueAt(mte, P::MTE, T) * (T - 1703), 0.01 * e) << T;
  }
  EXPECT_LT(valueAt(rho, P::DENSITY, 1703), valueAt(alloys().at(N80, P::DENSITY, 0), P::DENSITY, 1273));
}

// N80's specific heat is the 1955 curve of release 970, its diffusivity of
// releases 948 and 970; every other set is of the default release.
TEST(ResistanceAlloysP04_Nikrothal, VersionsAreTheReleases) {
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const BlockOfData& cp = alloys().at(N80, P::SPECIFIC_HEAT, 0);
  EXPECT_FALSE(cp.isSinglePointData());
  ASSERT_EQ(2, cp.getNumOfEqu());
  EXPECT_EQ(273, cp.getTemperature(0));
  EXPECT_EQ(790, cp.getTemperature(1));
  EXPECT_EQ(1173.16, cp.getTemperature(2));
  for (long uid : ALL) {
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int phase, int, const BlockOfData& d) {
      std::string want = base;
      if (uid == N80 && p == P::SPECIFIC_HEAT) want = "970";
      if (uid == N80 && p == P::THERMAL_DIFFUSIVITY) want = base + " 970";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p << " phase " << phase;
    });
  }
}

// The specific heats are joules converted at load; the strengths are of
// 4 mm wire but for LX and Cuprothal 5 (1 mm), whose notes say the values
// are approximate; LX has no thermal values but its specific heat; the
// diffusivities follow from conductivity, specific heat and density.
TEST(ResistanceAlloysP04_Nikrothal, SingleValuesFollowTheDataSheet) {
  EXPECT_NEAR(0.52 * CAL_PER_J, rtValue(K70, P::SPECIFIC_HEAT), 1e-9);
  for (long uid : {N60, N70, LX}) EXPECT_NEAR(0.46 * CAL_PER_J, rtValue(uid, P::SPECIFIC_HEAT), 1e-9) << uid;
  EXPECT_NEAR(0.39 * CAL_PER_J, rtValue(CUPROTHAL_5, P::SPECIFIC_HEAT), 1e-9);
  EXPECT_EQ(nullptr, alloys().find(LX, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, alloys().find(LX, P::THERMAL_DIFFUSIVITY, 0));
  for (long uid : ALL) {
    const bool fine = uid == LX || uid == CUPROTHAL_5;
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ(fine ? "LL(1 mm)LL diameter samples" : "LL(4 mm)LL diameter samples", alloys().phaseLabel(uid, p, 0));
      EXPECT_EQ(uid == CUPROTHAL_5, str(alloys().at(uid, p, 0).getNote()).rfind("approximate value, ", 0) == 0) << uid;
    }
    EXPECT_LT(rtValue(uid, P::YIELD_STRENGTH), rtValue(uid, P::ULTIMATE_TENSILE_STRENGTH)) << uid;
    if (uid == LX) continue;
    const double rho = valueAt(alloys().at(uid, P::DENSITY, 0), P::DENSITY, 293);
    const double cp = valueAt(alloys().at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293);
    const double a = rtValue(uid, P::THERMAL_DIFFUSIVITY);
    EXPECT_NEAR(a, rtValue(uid, P::THERMAL_CONDUCTIVITY) / (4.184 * cp * rho), 0.002 * a) << uid;
  }
}

// N20's diffusivity is given as 0.035862 cm2/s, what 0.13 W/cm-K, 0.5 J/g-K
// and 7.25 g/cm3 give; an Fe-20Ni-24Cr alloy is 7.8 g/cm3, and the record
// holds the diffusivity of that density.
TEST(ResistanceAlloysP04_Nikrothal, N20HasItsOwnDensity) {
  const double given = 0.13 / (0.5 * 7.25);
  EXPECT_NEAR(0.035862, given, 1e-6);
  EXPECT_NEAR(7.8, valueAt(alloys().at(N20, P::DENSITY, 0), P::DENSITY, 293), 1e-3);
  EXPECT_NEAR(0.13 / (0.5 * 7.8), rtValue(N20, P::THERMAL_DIFFUSIVITY), 1e-6);
  EXPECT_LT(rtValue(N20, P::THERMAL_DIFFUSIVITY), 0.95 * given);
}

}  // namespace
