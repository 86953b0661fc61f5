// The Boehler plastic-mould steels M303 to M390 and, after a separator, the
// high-speed steels S290 to S690 of zDefineToolSteelsP19: their records and
// sets, the expansion groups (M333's of an annealed lot, S600's of the
// melt), the diffusivities, the resistivity pairs (M315's from 1313 K into
// the melt), the texts grades share, and the references of M340's values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p19() {
  static const ToolSteels s(19, 19, 40, 12);
  return s;
}

constexpr long M303 = 2912, M315 = 2913, M333 = 2914, M340 = 2915, M368 = 2916, M390 = 2917, S290 = 2918, S390 = 2919,
               S590 = 2920, S600 = 2921, S690 = 2922;
constexpr double CAL_TO_J = 4.184;

// The version of a set: M315's electrical data (2017) and S600's melt
// (2015) came later, M333's annealed expansion earlier.
std::string versionOf(long uid, int p, int q, int o) {
  if (uid == M315 && (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY)) return "988";
  if (uid == S600 && q == 1) return "988";
  if (uid == M333 && o == 0) return "970";
  return "948";
}

}  // namespace

// Each grade's sets by property: no modulus for M333 or M390, no specific
// heat or diffusivity for M390; M315's electrical sets and S600's melt in
// phase 1; every set at its version, every curve but M303's diffusivity in
// one segment.
TEST(ToolSteelsP19, ElevenSteelsInTwoGroups) {
  const ToolSteels& r = p19();
  expectRecordsInARow(r, {M303, M315, M333, M340, M368, M390, -1, S290, S390, S590, S600, S690});
  EXPECT_EQ(0, DataTest::countDataSets(r.record(6)));
  expectRecordSets(
      r,
      {
          {M303, {{P::THERMAL_DIFFUSIVITY, 1, 0}, {P::ELECTRICAL_RESISTIVITY, 0, 0}}, 8},
          {M315,
           {{P::ELECTRICAL_RESISTIVITY, 2, 0}, {P::ELECTRICAL_CONDUCTIVITY, 2, 0}, {P::ELASTIC_MODULUS, 0, 0}},
           11},
          {M333, {{P::THERMAL_DIFFUSIVITY, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELASTIC_MODULUS, 0, 0}}, 7},
          {M340, {{P::THERMAL_CONDUCTIVITY, 0, 1}, {P::ELECTRICAL_CONDUCTIVITY, 0, 1}, {P::ELASTIC_MODULUS, 1, 0}}, 10},
          {M368, {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELECTRICAL_RESISTIVITY, 0, 0}}, 8},
          {M390, {{P::SPECIFIC_HEAT, 0, 0}, {P::THERMAL_DIFFUSIVITY, 0, 0}, {P::ELASTIC_MODULUS, 0, 0}}, 5},
          {S290, {{P::ELASTIC_MODULUS, 0, 1}, {P::ELECTRICAL_CONDUCTIVITY, 0, 1}}, 10},
          {S600, {{P::DENSITY, 2, 0}, {P::SPECIFIC_HEAT, 1, 1}, {P::ELECTRICAL_CONDUCTIVITY, 1, 1}}, 19},
      });
  expectVersionsAndPhases(r, 0, 12, versionOf, [](long uid, int p, const BlockOfData& d) {
    if (!d.isSinglePointData()) {
      EXPECT_EQ(uid == M303 && p == P::THERMAL_DIFFUSIVITY ? 2 : 1, d.getNumOfEqu());
    }
  });
  expectSegmentsMeet(r.byId(M303), 1e-3);
}

// The solid groups hold together, the mean coefficients parting from the
// linear expansion near 20 C by the sheets' own spread (up to 5.2 % for the
// S600 and S690 texts, 3.3 % for S390's and S590's, under 2 % for the
// others); M333's annealed lot holds its group at orientation level; S600's
// melt refers its expansion to 1688 K and its density to the melt's own.
TEST(ToolSteelsP19, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p19();
  const std::vector<ExpansionGroup> groups = {{M303, 873.16, 0.0025}, {M315, 773.16, 0.013}, {M340, 773.16, 0.02},
                                              {M368, 773.16, 0.007},  {M390, 773.16, 0.014}, {S290, 973.16, 0.003},
                                              {S390, 973.16, 0.033},  {S590, 973.16, 0.033}, {S600, 973.16, 0.052},
                                              {S690, 973.16, 0.052}};
  expectExpansionGroups(r, groups, 2e-4);
  const BlockOfData& annealed = r.at(M333, P::DL_L, 0, 0);
  EXPECT_EQ("annealed", r.orientationLabel(M333, P::DL_L, 0, 0));
  expectFollowsLinearExpansion(annealed, r.at(M333, P::DENSITY, 0, 0), &r.at(M333, P::CTE, 0, 0), 1e-5);
  expectCoefficientsFollowLinearExpansion(annealed, r.at(M333, P::CTE, 0, 0), r.at(M333, P::MTE, 0, 0), 323, 1e-5);
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    EXPECT_EQ(nullptr, r.find(M333, p, 0)) << p;
    EXPECT_FALSE(r.at(M333, p, 0, 0).getComposition().empty()) << p;
  }
  const BlockOfData &melt = r.at(S600, P::DL_L, 1), &rho = r.at(S600, P::DENSITY, 1);
  EXPECT_EQ(1688.0, melt.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(melt, P::DL_L, 1688), 1e-10);
  expectCoefficientsFollowLinearExpansion(melt, r.at(S600, P::CTE, 1), r.at(S600, P::MTE, 1), 1700, 1e-4);
  for (double T = 1688; T <= 2100; T += 41.2) {
    const double expected = valueAt(rho, P::DENSITY, 1688) / std::pow(1 + valueAt(melt, P::DL_L, T), 3);
    EXPECT_NEAR(expected, valueAt(rho, P::DENSITY, T), 1e-4 * expected) << T;
  }
}

// Each diffusivity is k / (rho cp) within 0.05 % (M333's with the density
// of its annealed lot); the specific heats are 0.41-0.46 J/(g K), the
// high-speed steels' given in J/(g K) and converted at load; the melt's is
// k / (rho a) of its conductivity, density and diffusivity.
TEST(ToolSteelsP19, DiffusivitiesFollowConductivityDensityAndSpecificHeat) {
  const ToolSteels& r = p19();
  for (long uid : {M303, M315})
    expectDiffusivityFollows(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), r.at(uid, P::THERMAL_CONDUCTIVITY, 0),
                             r.at(uid, P::DENSITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0),
                             r.at(uid, P::DL_L, 0).getTemperature(1), 5e-4);
  expectRoomTemperatureDiffusivity(r, M333, r.at(M333, P::DENSITY, 0, 0), 5e-4);
  for (long uid : {M340, M368, S290, S390, S590, S600, S690}) {
    expectRoomTemperatureDiffusivity(r, uid, r.at(uid, P::DENSITY, 0), 5e-4);
    const double cp = firstValue(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT) * CAL_TO_J;
    EXPECT_GT(cp, 0.40) << uid;
    EXPECT_LT(cp, 0.47) << uid;
  }
  for (double T = 1688; T <= 2100; T += 41.2) {
    const double k = valueAt(r.at(S600, P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, T);
    const double rho = valueAt(r.at(S600, P::DENSITY, 1), P::DENSITY, T);
    const double a = valueAt(r.at(S600, P::THERMAL_DIFFUSIVITY, 1), P::THERMAL_DIFFUSIVITY, T);
    EXPECT_NEAR(k / (rho * a) / CAL_TO_J, valueAt(r.at(S600, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, T), 0.003) << T;
  }
}

// The electrical pairs: M315's from 1313 K to the solidus and from 1806 K in
// the melt, nothing in between; S600's stated solid value and its melt.
TEST(ToolSteelsP19, ConductivitiesAreTheReciprocalResistivities) {
  const ToolSteels& r = p19();
  for (long uid : {M315, S600})
    for (int q : {0, 1})
      expectReciprocalPair(r.at(uid, P::ELECTRICAL_RESISTIVITY, q), r.at(uid, P::ELECTRICAL_CONDUCTIVITY, q));
  for (long uid : {M340, S290, S390, S590, S690})
    expectReciprocalPair(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0), r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  const BlockOfData &solid = r.at(M315, P::ELECTRICAL_RESISTIVITY, 0),
                    &liquid = r.at(M315, P::ELECTRICAL_RESISTIVITY, 1);
  EXPECT_EQ(1313.0, solid.getTemperature(0));
  EXPECT_LT(solid.getTemperature(1), liquid.getTemperature(0));
  EXPECT_LT(valueAt(solid, P::ELECTRICAL_RESISTIVITY, solid.getTemperature(1)),
            valueAt(liquid, P::ELECTRICAL_RESISTIVITY, liquid.getTemperature(0)));
  EXPECT_TRUE(r.at(S600, P::ELECTRICAL_RESISTIVITY, 0).isSinglePointData());
}

// S600's melt sets carry the tested lot's composition, which differs from
// the record's; S390 and S590, and S600 and S690, share their expansion
// texts but not their densities; M340 and M368 share composition and
// modulus; M340's single values cite the M300 sheet, its curves its own.
TEST(ToolSteelsP19, SharedTextsAndReferences) {
  const ToolSteels& r = p19();
  const std::string lot = str(r.at(S600, P::DENSITY, 1).getComposition());
  EXPECT_FALSE(lot.empty());
  EXPECT_NE(str(r.byId(S600).getComposition()), lot);
  DataTest::forEachDataSet(r.byId(S600), [&](int p, int q, int, const BlockOfData& d) {
    EXPECT_EQ(q == 1 ? lot : "", str(d.getComposition())) << p << "|" << q;
  });
  for (const auto& pair : {std::make_pair(S390, S590), std::make_pair(S600, S690)}) {
    for (int p : {P::DL_L, P::CTE, P::MTE})
      ElementTest::expectSameSegments(r.at(pair.first, p, 0), r.at(pair.second, p, 0));
    EXPECT_NE(firstValue(r.at(pair.first, P::DENSITY, 0), P::DENSITY),
              firstValue(r.at(pair.second, P::DENSITY, 0), P::DENSITY));
  }
  EXPECT_EQ(str(r.byId(M340).getComposition()), str(r.byId(M368).getComposition()));
  ElementTest::expectSameSegments(r.at(M340, P::ELASTIC_MODULUS, 0), r.at(M368, P::ELASTIC_MODULUS, 0));
  const std::string own = str(r.at(M340, P::DL_L, 0).getReference());
  DataTest::forEachDataSet(r.byId(M340), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(!d.isSinglePointData(), own == str(d.getReference())) << p;
  });
  EXPECT_NE(std::string::npos, str(r.at(M340, P::SPECIFIC_HEAT, 0).getReference()).find("M300"));
}
