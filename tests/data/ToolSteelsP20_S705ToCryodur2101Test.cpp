// The Boehler high-speed steels S705 and S790, the hot-work and
// hot-stamping steels W350 to W620, Corroplast and Cryodur 2101 of
// zDefineToolSteelsP20: their records and sets, the expansion groups (W360's
// of the melt referred to its liquidus), the diffusivities (W400's of its
// hardened and tempered condition), the resistivity pairs, the texts
// grades share within the class and with S600 and S690 before it, and
// Cryodur 2101's shared steel curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

// P19 and P20 in load order: S600 and S690 stand at positions 9 and 10.
const ToolSteels& p19To20() {
  static const ToolSteels s(19, 20, 40, 26);
  return s;
}

constexpr long S705 = 2923, S790 = 2924, W350 = 2925, W360 = 2926, W400 = 2927, W403 = 2928, W460 = 2929, W600 = 2930,
               W620 = 2931, CORROPLAST = 2994, CRYODUR = 2974, S600 = 2921, S690 = 2922;
constexpr int FIRST = 12;  // P20's first record in the run

}  // namespace

// The records in their four groups; W360's solidus and liquidus; the sets
// by property, W400's conductivity, specific heat and diffusivity at its
// condition only, W600 and W620 an estimated density and one curve each;
// only W360's melt of a later version.
TEST(ToolSteelsP20, ElevenSteelsInFourGroups) {
  const ToolSteels& r = p19To20();
  const long ids[] = {S705, S790, -1, W350, W360, W400, W403, W460, W600, W620, -1, CORROPLAST, -1, CRYODUR};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ids[i], r.record(FIRST + i).getUniqueID()) << i;
  EXPECT_EQ(r.start() + 26, r.end());
  for (int i : {2, 10, 12}) EXPECT_EQ(0, DataTest::countDataSets(r.record(FIRST + i)));
  EXPECT_EQ(1659.15, r.byId(W360).getTsol());
  EXPECT_EQ(1749.15, r.byId(W360).getTliq());
  expectRecordSets(
      r, {
             {S705, {{P::ELASTIC_MODULUS, 0, 1}, {P::ELECTRICAL_CONDUCTIVITY, 0, 1}}, 10},
             {W350, {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELECTRICAL_RESISTIVITY, 0, 0}}, 8},
             {W360, {{P::DENSITY, 2, 0}, {P::SURFACE_TENSION, 1, 0}, {P::ELASTIC_MODULUS, 0, 0}}, 12},
             {W400, {{P::ELECTRICAL_RESISTIVITY, 1, 0}, {P::ELASTIC_MODULUS, 1, 0}}, 10},
             {W403, {{P::SPECIFIC_HEAT, 1, 0}, {P::ELECTRICAL_CONDUCTIVITY, 1, 0}}, 10},
             {W460, {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 5},
             {W600, {{P::DENSITY, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 2},
             {W620, {{P::DENSITY, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 2},
             {CORROPLAST, {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 5},
             {CRYODUR, {{P::SPECIFIC_HEAT, 1, 0}, {P::BULK_MODULUS, 1, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 11},
         });
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, r.find(W400, p, 0)) << p;
    EXPECT_EQ("hardened & tempered", r.orientationLabel(W400, p, 0, 0)) << p;
  }
  for (long uid : {W600, W620}) EXPECT_TRUE(r.at(uid, P::DENSITY, 0).getReference().empty()) << uid;
  expectVersionsAndPhases(
      r, FIRST, 14, [](long uid, int, int q, int) -> std::string { return uid == W360 && q == 1 ? "988" : "948"; });
}

// The solid groups hold together, the mean coefficients parting from the
// linear expansion near 20 C by the sheets' own spread (5.2 % for the text
// S705 and S790 share with S600 and S690, 1.9 % for W350, 1.5 % for
// Corroplast, 1.2 % for W403, under 1 % for the others).  W360's melt
// refers its expansion to the liquidus 1749 K, where its linear expansion
// is 0 (about -3.2e-4 at 1734 K), and follows its density.
TEST(ToolSteelsP20, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p19To20();
  const std::vector<ExpansionGroup> groups = {
      {S705, 973.16, 0.052}, {S790, 973.16, 0.052},   {W350, 873.16, 0.019},
      {W360, 973.16, 0.001}, {W400, 973.16, 0.006},   {W403, 873.16, 0.012},
      {W460, 973.16, 0.001}, {CRYODUR, 473.16, 1e-4}, {CORROPLAST, 773.16, 0.016}};
  expectExpansionGroups(r, groups);
  const BlockOfData &melt = r.at(W360, P::DL_L, 1), &rho = r.at(W360, P::DENSITY, 1);
  EXPECT_EQ(1749.0, melt.getRefTemperatureK());
  EXPECT_EQ(1749.0, r.at(W360, P::MTE, 1).getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(melt, P::DL_L, 1749), 1e-10);
  EXPECT_NEAR(-3.2e-4, valueAt(melt, P::DL_L, 1734), 1e-5);
  expectCoefficientsFollowLinearExpansion(melt, r.at(W360, P::CTE, 1), r.at(W360, P::MTE, 1), 1760, 1e-4);
  for (double T = 1734; T <= 1978; T += 24.4) {
    const double expected = valueAt(rho, P::DENSITY, 1749) / std::pow(1 + valueAt(melt, P::DL_L, T), 3);
    EXPECT_NEAR(expected, valueAt(rho, P::DENSITY, T), 1e-4 * expected) << T;
  }
  EXPECT_LT(r.at(W360, P::DL_L, 0).getTemperature(1), r.at(W360, P::SURFACE_TENSION, 1).getTemperature(0));
}

// Each diffusivity is k / (rho cp): the stated ones at 20 C within 0.05 %,
// W400's at its condition (with the phase's density) and W403's over their
// ranges within 0.1 %, Cryodur 2101's with the shared steel specific heat
// within 1 %.
TEST(ToolSteelsP20, DiffusivitiesFollowConductivityDensityAndSpecificHeat) {
  const ToolSteels& r = p19To20();
  for (long uid : {S705, S790, W350}) expectRoomTemperatureDiffusivity(r, uid, r.at(uid, P::DENSITY, 0), 5e-4);
  expectDiffusivityFollows(r.at(W400, P::THERMAL_DIFFUSIVITY, 0, 0), r.at(W400, P::THERMAL_CONDUCTIVITY, 0, 0),
                           r.at(W400, P::DENSITY, 0), r.at(W400, P::SPECIFIC_HEAT, 0, 0), 873.16, 1e-3);
  expectDiffusivityFollows(r.at(W403, P::THERMAL_DIFFUSIVITY, 0), r.at(W403, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(W403, P::DENSITY, 0), r.at(W403, P::SPECIFIC_HEAT, 0), 873.16, 1e-3);
  expectDiffusivityFollows(r.at(CRYODUR, P::THERMAL_DIFFUSIVITY, 0), r.at(CRYODUR, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(CRYODUR, P::DENSITY, 0), r.at(CRYODUR, P::SPECIFIC_HEAT, 0), 473.16, 0.01);
}

// The electrical pairs: stated values of S705, S790 and W360, curves of
// W400 (under its sheet's condition) and W403.
TEST(ToolSteelsP20, ConductivitiesAreTheReciprocalResistivities) {
  const ToolSteels& r = p19To20();
  for (long uid : {S705, S790, W360, W400, W403})
    expectReciprocalPair(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0), r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("hardened and tempered", str(r.at(W400, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_TRUE(r.at(W403, P::ELECTRICAL_RESISTIVITY, 0).note.empty());
}

// S705 and S790 take the expansion texts of S600 and S690 from one block,
// each with its own density; W360 and W460 share theirs; W400 and W403
// share the mean coefficient on different ranges, the specific heat and
// the modulus.  Cryodur 2101 carries the shared steel curves, the specific
// heat in 8 segments on 9 breakpoints and the moduli in 3.
TEST(ToolSteelsP20, SharedTexts) {
  const ToolSteels& r = p19To20();
  for (long uid : {S705, S790, S690})
    for (int p : {P::DL_L, P::CTE, P::MTE}) ElementTest::expectSameSegments(r.at(S600, p, 0), r.at(uid, p, 0));
  ElementTest::expectSameSegments(r.at(S690, P::DENSITY, 0), r.at(S705, P::DENSITY, 0));
  EXPECT_NE(firstValue(r.at(S705, P::DENSITY, 0), P::DENSITY), firstValue(r.at(S790, P::DENSITY, 0), P::DENSITY));
  for (int p : {P::DL_L, P::CTE, P::MTE}) ElementTest::expectSameSegments(r.at(W360, p, 0), r.at(W460, p, 0));
  EXPECT_NE(firstValue(r.at(W360, P::DENSITY, 0), P::DENSITY), firstValue(r.at(W460, P::DENSITY, 0), P::DENSITY));
  const BlockOfData &mean400 = r.at(W400, P::MTE, 0), &mean403 = r.at(W403, P::MTE, 0);
  EXPECT_EQ(str(mean400.getEquation(0)), str(mean403.getEquation(0)));
  EXPECT_GT(mean400.getTemperature(1), mean403.getTemperature(1));
  ElementTest::expectSameSegments(r.at(W400, P::SPECIFIC_HEAT, 0, 0), r.at(W403, P::SPECIFIC_HEAT, 0));
  ElementTest::expectSameSegments(r.at(W400, P::ELASTIC_MODULUS, 0), r.at(W403, P::ELASTIC_MODULUS, 0));
  const BlockOfData& cp = r.at(CRYODUR, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(8, cp.getNumOfEqu());
  EXPECT_EQ(1.0, cp.getTemperature(0));
  EXPECT_EQ(1809.0, cp.getTemperature(8));
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(3, r.at(CRYODUR, p, 0).getNumOfEqu()) << p;
}
