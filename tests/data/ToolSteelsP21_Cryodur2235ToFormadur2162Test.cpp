// The Deutsche Edelstahlwerke grades Cryodur 2235 to 2990 and, after a
// separator, Formadur 320, 400 / 400 Superclean and 2162 of
// zDefineToolSteelsP21: their records and sets, the shared steel curves of
// the low-alloy grades, the expansion groups (the Formadur pair's in two
// segments), the diffusivities from k, rho and the shared specific heat,
// and the texts and references grades share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p21() {
  static const ToolSteels s(21, 21, 40, 10);
  return s;
}

constexpr long C2235 = 2976, C2243 = 2977, C2436 = 2973, C2550 = 2978, C2743 = 2980, C2990 = 2984, F320 = 2995,
               F400 = 2996, F2162 = 2965;
constexpr double CAL_TO_J = 4.184;

}  // namespace

// Nine grades in two groups; the low-alloy grades carry the five shared
// steel curves, Cryodur 2235 and 2243 an estimated density in place of an
// expansion group, Cryodur 2436 and 2990 only their sheets' five curves.
TEST(ToolSteelsP21, NineSteelsInTwoGroups) {
  const ToolSteels& r = p21();
  expectRecordsInARow(r, {C2235, C2243, C2436, C2550, C2743, C2990, -1, F320, F400, F2162});
  EXPECT_EQ(0, DataTest::countDataSets(r.record(6)));
  expectRecordSets(
      r, {
             {C2235, {{P::DENSITY, 0, 1}, {P::DL_L, 0, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 8},
             {C2243, {{P::DENSITY, 0, 1}, {P::SHEAR_MODULUS, 1, 0}}, 8},
             {C2436, {{P::SPECIFIC_HEAT, 0, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 5},
             {C2550, {{P::BULK_MODULUS, 1, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 11},
             {C2743, {{P::POISSONS_RATIO, 1, 0}}, 11},
             {C2990, {{P::SPECIFIC_HEAT, 0, 0}, {P::ELASTIC_MODULUS, 0, 0}, {P::THERMAL_DIFFUSIVITY, 0, 0}}, 5},
             {F320, {{P::MTE, 1, 0}}, 5},
             {F400, {{P::MTE, 1, 0}}, 5},
             {F2162, {{P::SPECIFIC_HEAT, 1, 0}}, 11},
         });
  expectVersionsAndPhases(r, 0, 10, [](long, int, int, int o) -> std::string { return o == -1 ? "948" : "?"; });
  for (long uid : {C2243, C2550, C2743, F2162}) {
    for (int p : {P::SPECIFIC_HEAT, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
      ElementTest::expectSameCurve(r.at(C2235, p, 0), r.at(uid, p, 0));
  }
  EXPECT_EQ(1.0, r.at(C2235, P::SPECIFIC_HEAT, 0).getTemperature(0));
  EXPECT_EQ(4.0, r.at(C2235, P::ELASTIC_MODULUS, 0).getTemperature(0));
}

// The groups hold together, the mean coefficients parting from the linear
// expansion near 20 C by the sheets' own spread (2.5 % for Cryodur 2436,
// under 0.5 % for the others).  Cryodur 2550's coefficient ends at
// 773.16 K, short of its group.  The Formadur pair's coefficient is the
// slope of its linear expansion (within 0.2 %: the upper segment's lower
// coefficients differ a little) except between 382 K, where it changes
// segment, and 473 K, where the expansion does.
TEST(ToolSteelsP21, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p21();
  const std::vector<ExpansionGroup> groups = {
      {C2436, 973.16, 0.025}, {C2743, 673.16, 1e-4}, {C2990, 773.16, 0.001}, {F2162, 923.16, 0.005}};
  expectExpansionGroups(r, groups);
  const BlockOfData& dll2550 = r.at(C2550, P::DL_L, 0);
  expectFollowsLinearExpansion(dll2550, r.at(C2550, P::DENSITY, 0), nullptr, 1e-4);
  expectCoefficientsFollowLinearExpansion(dll2550, r.at(C2550, P::CTE, 0), r.at(C2550, P::MTE, 0), 323, 1e-4);
  EXPECT_EQ(773.16, r.at(C2550, P::CTE, 0).getTemperature(1));
  for (long uid : {F320, F400}) {
    SCOPED_TRACE(uid);
    const BlockOfData &dll = r.at(uid, P::DL_L, 0), &cte = r.at(uid, P::CTE, 0);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), nullptr, 1e-4);
    EXPECT_EQ(382.0, cte.getTemperature(1));
    EXPECT_EQ(473.0, dll.getTemperature(1));
    for (double T = 294; T <= 972; T += 6) {
      if (T > 380 && T < 475) continue;
      const double slope = valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5);
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 2e-3 * slope) << T;
    }
    expectSegmentsMeet(r.byId(uid), 1e-4);
  }
}

// Each diffusivity is k / (rho cp) with the shared specific heat: Cryodur
// 2235's and 2243's with their constant estimated densities (so the two
// stand in the ratio of those densities), the others with their density
// curves, within the sheets' 1.5 %.
TEST(ToolSteelsP21, DiffusivitiesFollowConductivityDensityAndSpecificHeat) {
  const ToolSteels& r = p21();
  for (long uid : {C2235, C2243}) {
    const double rho = firstValue(r.at(uid, P::DENSITY, 0), P::DENSITY);
    for (double T = 293; T <= 973; T += 34) {
      const double k = valueAt(r.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
      const double cp = valueAt(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * CAL_TO_J;
      const double expected = k / (rho * cp);
      EXPECT_NEAR(expected, valueAt(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T), 0.003 * expected)
          << uid << " at " << T;
    }
  }
  const double densityRatio =
      firstValue(r.at(C2235, P::DENSITY, 0), P::DENSITY) / firstValue(r.at(C2243, P::DENSITY, 0), P::DENSITY);
  for (double T = 293; T <= 973; T += 68)
    EXPECT_NEAR(densityRatio,
                valueAt(r.at(C2243, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T) /
                    valueAt(r.at(C2235, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T),
                1e-5)
        << T;
  for (long uid : {C2550, C2743, F2162})
    expectDiffusivityFollows(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), r.at(uid, P::THERMAL_CONDUCTIVITY, 0),
                             r.at(uid, P::DENSITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0),
                             r.at(uid, P::THERMAL_DIFFUSIVITY, 0).getTemperature(2), 0.015);
}

// Cryodur 2243 carries Cryodur 2235's conductivity under 2235's sheet; the
// Formadur pair holds one data set, Formadur 400's coefficient citing the
// 320 sheet while its other sets cite its own.
TEST(ToolSteelsP21, SharedTextsAndReferences) {
  const ToolSteels& r = p21();
  ElementTest::expectSameCurve(r.at(C2235, P::THERMAL_CONDUCTIVITY, 0), r.at(C2243, P::THERMAL_CONDUCTIVITY, 0));
  const std::string sheet320 = str(r.at(F320, P::DL_L, 0).getReference());
  for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE, P::THERMAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    ElementTest::expectSameSegments(r.at(F320, p, 0), r.at(F400, p, 0));
    EXPECT_EQ(str(r.at(F320, p, 0).note), str(r.at(F400, p, 0).note));
    EXPECT_EQ(sheet320, str(r.at(F320, p, 0).getReference()));
    EXPECT_EQ(p == P::CTE, sheet320 == str(r.at(F400, p, 0).getReference()));
  }
  EXPECT_NE(std::string::npos, str(r.at(F400, P::DL_L, 0).getReference()).find("Formadur 400"));
}
