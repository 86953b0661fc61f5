// The shock-resisting steels S4, S5 and S7 and, after a separator, the
// tungsten high-speed steels T1, T4, T5, T15 and T42 of
// zDefineToolSteelsP12: their records and sets, the stated values with
// resistivities stored for both electrical properties, S4's shared steel
// curves and quoted lot conductivity, the expansion groups in the sources'
// segments, T15's diffusivity, the compressive yields of T1 and T5, and
// segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& s4ToT42() {
  static const ToolSteels s(12, 12, 40, 9);
  return s;
}

constexpr long S4 = 2982, S5 = 11669, S7 = 2884, T1 = 2885, T4 = 11646, T5 = 2886, T15 = 2887, T42 = 11648;

}  // namespace

TEST(ToolSteelsP12, ThreeShockResistingAndFiveTungstenSteels) {
  const ToolSteels& r = s4ToT42();
  expectRecordsInARow(r, {S4, S5, S7, -1, T1, T4, T5, T15, T42});
  EXPECT_EQ(Material::BREAK_STRING, r.record(3).getFullName());
  EXPECT_EQ(0, DataTest::countDataSets(r.record(3)));
  expectSetsByProperty(r.byId(S4), {{P::DENSITY, 0, 1}, {P::BULK_MODULUS, 1, 0}}, 8, {}, "");
  expectSetsByProperty(r.byId(S5), {{P::THERMAL_CONDUCTIVITY, 0, 1}, {P::DL_L, 1, 0}}, 4, {}, "");
  expectSetsByProperty(r.byId(S7), {{P::ELASTIC_MODULUS, 1, 0}}, 6, {}, "");
  expectSetsByProperty(r.byId(T1), {{P::ELECTRICAL_CONDUCTIVITY, 0, 1}, {P::COMP_YIELD_STRENGTH, 2, 0}}, 12, {}, "");
  expectSetsByProperty(r.byId(T4), {{P::THERMAL_CONDUCTIVITY, 0, 1}, {P::DENSITY, 1, 0}}, 10, {}, "");
  expectSetsByProperty(r.byId(T5), {{P::COMP_YIELD_STRENGTH, 2, 0}}, 6, {}, "");
  expectSetsByProperty(r.byId(T15), {{P::SPECIFIC_HEAT, 1, 0}, {P::ELECTRICAL_RESISTIVITY, 0, 1}}, 10, {}, "");
  expectSetsByProperty(r.byId(T42), {{P::THERMAL_DIFFUSIVITY, 0, 1}, {P::CTE, 1, 0}}, 10, {}, "");
  EXPECT_TRUE(str(r.byId(S5).getMaterialStandard(MaterialStandardsEnums::AISI)).empty());
}

// Each stated resistivity is stored for both electrical properties, the
// conductivity reading as its reciprocal; S4's conductivity was measured on
// a lot of its own composition, its specific heat and elastic constants
// are the shared steel curves.
TEST(ToolSteelsP12, StatedValuesAndS4) {
  const ToolSteels& r = s4ToT42();
  const std::pair<long, double> stated[] = {{T1, 5e-7}, {T4, 6.5e-7}, {T15, 6.5e-7}, {T42, 8e-7}};
  for (const auto& s : stated) {
    const BlockOfData& cond = r.at(s.first, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectTwin(r.at(s.first, P::ELECTRICAL_RESISTIVITY, 0), cond, "");
    EXPECT_NEAR(1 / s.second, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3 / s.second) << s.first;
  }
  const BlockOfData& k = r.at(S4, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.byId(S4).getComposition()), str(k.getComposition()));
  EXPECT_EQ(8, r.at(S4, P::SPECIFIC_HEAT, 0).getNumOfEqu());
  EXPECT_EQ(1.0, r.at(S4, P::SPECIFIC_HEAT, 0).getTemperature(0));
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ(4.0, r.at(S4, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(1500.0, r.at(S4, p, 0).getTemperature(3)) << p;
  }
}

// The expansion groups hold together; in the sources' segments (S5's three,
// T1's with the coefficient breaking at 410 K and the density at 393 K,
// T4's two) the pieces meet and follow one linear expansion; T15's
// diffusivity is k / (rho cp).
TEST(ToolSteelsP12, ExpansionGroupsAndDiffusivity) {
  const ToolSteels& r = s4ToT42();
  const std::pair<long, double> groups[] = {{S7, 973.16}, {T5, 1088.71}, {T15, 1088.71}, {T42, 1073.16}};
  for (const auto& g : groups) expectExpansionGroup(r, g.first, g.second, 323, 0.002);
  for (long uid : {S5, T1, T4}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), r.find(uid, P::CTE, 0), 0.002);
    for (double T = 333; T <= 973; T += 40)
      EXPECT_NEAR(valueAt(r.at(uid, P::MTE, 0), P::MTE, T) * (T - 293), valueAt(dll, P::DL_L, T), 1e-7) << T;
  }
  EXPECT_EQ(3, r.at(S5, P::DL_L, 0).getNumOfEqu());
  EXPECT_EQ(410.0, r.at(T1, P::CTE, 0).getTemperature(1));
  EXPECT_EQ(393.0, r.at(T1, P::DENSITY, 0).getTemperature(1));
  EXPECT_EQ(1, r.at(T4, P::CTE, 0).getNumOfEqu());
  expectDiffusivityFollows(r.at(T15, P::THERMAL_DIFFUSIVITY, 0), r.at(T15, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(T15, P::DENSITY, 0), r.at(T15, P::SPECIFIC_HEAT, 0), 873.16, 0.002);
}

// The compressive yields of T1 and T5 sit under a phase named by the
// hardness from 477 K, the 0.2 % offset above the 0.1 % one, both falling,
// each note opening with its orientation's offset.
TEST(ToolSteelsP12, CompressiveYields) {
  const ToolSteels& r = s4ToT42();
  const int CYS = P::COMP_YIELD_STRENGTH;
  for (long uid : {T1, T5}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(0u, r.phaseLabel(uid, CYS, 0).find("heat treated to hardness HRC "));
    for (int o : {0, 1}) {
      EXPECT_EQ(477.0, r.at(uid, CYS, 0, o).getTemperature(0));
      EXPECT_EQ(0u, str(r.at(uid, CYS, 0, o).note).find(r.orientationLabel(uid, CYS, 0, o) + ", ingots forged"));
    }
    for (double T = 477; T <= 811; T += 16.7) {
      EXPECT_LT(valueAt(r.at(uid, CYS, 0, 0), CYS, T), valueAt(r.at(uid, CYS, 0, 1), CYS, T)) << T;
      if (T > 477) {
        EXPECT_LT(valueAt(r.at(uid, CYS, 0, 1), CYS, T), valueAt(r.at(uid, CYS, 0, 1), CYS, T - 16.7)) << T;
      }
    }
  }
}

TEST(ToolSteelsP12, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = s4ToT42();
  for (int i = 0; i < 9; ++i) expectSegmentsMeet(r.record(i), 2e-3, {{P::SPECIFIC_HEAT, 0, -1}});
}
