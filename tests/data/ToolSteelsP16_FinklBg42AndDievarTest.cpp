// The Finkl grades MD, MD Xtra, MLQ Xtra, PX (PRESS-X), ShelleX and
// WF-XTRA, then after a separator BG42 and DIEVAR, of zDefineToolSteelsP16:
// their records and sets, the stated values in calories, the plate
// strengths by hardness, the sets MLQ Xtra shares with MD Xtra, the
// expansion groups (BG42's from 200 K), the elastic constants, the
// strengths by temper and by condition, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p16() {
  static const ToolSteels s(16, 16, 40, 9);
  return s;
}

constexpr long MD = 12304, MDX = 12306, MLQ = 12307, PX = 12308, SHELLEX = 12309, WF = 12305, BG42 = 2898,
               DIEVAR = 2899;
const std::string SHEET_2018 = "Finkl Steel, Chicago, IL, Product Datasheet (2018)",
                  SHEET_2021 = "Finkl Steel, Chicago, IL, Product Datasheet (2021)";

}  // namespace

TEST(ToolSteelsP16, EightSteelsAroundOneSeparator) {
  const ToolSteels& r = p16();
  expectRecordsInARow(r, {MD, MDX, MLQ, PX, SHELLEX, WF, -1, BG42, DIEVAR});
  EXPECT_EQ(0, DataTest::countDataSets(r.record(6)));
  expectSetsByProperty(r.byId(MD), {{P::THERMAL_CONDUCTIVITY, 0, 1}, {P::ULTIMATE_TENSILE_STRENGTH, 0, 2}}, 13, {}, "");
  expectSetsByProperty(r.byId(MDX), {{P::DL_L, 1, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 0, 3}}, 16, {}, "");
  expectSetsByProperty(r.byId(MLQ), {{P::DENSITY, 1, 0}, {P::PERCENT_ELONGATION, 0, 1}}, 10, {}, "");
  expectSetsByProperty(r.byId(PX), {{P::DENSITY, 0, 1}, {P::ULTIMATE_TENSILE_STRENGTH, 1, 0}}, 3, {}, "");
  expectSetsByProperty(r.byId(SHELLEX), {{P::DENSITY, 0, 1}, {P::YIELD_STRENGTH, 1, 0}}, 2, {}, "");
  expectSetsByProperty(r.byId(WF), {{P::ULTIMATE_TENSILE_STRENGTH, 3, 0}, {P::POISSONS_RATIO, 1, 0}}, 20, {}, "");
  expectSetsByProperty(r.byId(BG42), {{P::POISSONS_RATIO, 1, 0}}, 8, {}, "");
  expectSetsByProperty(r.byId(DIEVAR), {{P::PERCENT_ELONGATION, 1, 0}}, 9, {}, "");
}

// The P20 grades' specific heats are the sheets' J/(g K) in calories; MD
// Xtra and MLQ Xtra state the same values and share their expansion curves,
// designations and composition; their diffusivity cites the 2018 sheet.
TEST(ToolSteelsP16, StatedValuesAndSharedSetsOfTheP20Grades) {
  const ToolSteels& r = p16();
  const std::pair<long, double> joules[] = {{MD, 0.384}, {MDX, 0.62}, {MLQ, 0.62}};
  for (const auto& j : joules) {
    const BlockOfData& cp = r.at(j.first, P::SPECIFIC_HEAT, 0);
    EXPECT_TRUE(cp.isSinglePointData()) << j.first;
    EXPECT_NEAR(j.second / 4.184, valueAt(cp, P::SPECIFIC_HEAT, 293.15), 1e-6) << j.first;
  }
  for (int p :
       {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    ElementTest::expectSameCurve(r.at(MDX, p, 0), r.at(MLQ, p, 0));
    EXPECT_EQ(str(r.at(MDX, p, 0).note), str(r.at(MLQ, p, 0).note)) << p;
  }
  for (int s = 0; s < 13; ++s)
    EXPECT_EQ(str(r.byId(MDX).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)),
              str(r.byId(MLQ).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)))
        << s;
  EXPECT_EQ(str(r.byId(MDX).getComposition()), str(r.byId(MLQ).getComposition()));
  for (long uid : {MDX, MLQ, WF}) {
    DataTest::forEachDataSet(r.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(p == P::THERMAL_DIFFUSIVITY ? SHEET_2018 : SHEET_2021, str(d.getReference())) << uid << ": " << p;
    });
  }
}

// Each hardness range of thick plate is a phase with one orientation, its
// yield under its tensile strength and the minimum elongation of 15 %; MLQ
// Xtra's range is MD Xtra's hardest, with higher strengths.
TEST(ToolSteelsP16, PlateStrengthsByHardness) {
  const ToolSteels& r = p16();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::pair<long, int> ranges[] = {{MD, 2}, {MDX, 3}, {MLQ, 1}};
  for (const auto& g : ranges) {
    for (int q = 0; q < g.second; ++q) {
      SCOPED_TRACE(testing::Message() << g.first << " phase " << q);
      const std::string hardness = r.phaseLabel(g.first, UTS, q);
      EXPECT_EQ(0u, hardness.find("hardness "));
      for (int p : {UTS, YS, EL}) {
        EXPECT_TRUE(r.at(g.first, p, q, 0).isSinglePointData()) << p;
        EXPECT_EQ(hardness, r.phaseLabel(g.first, p, q)) << p;
        EXPECT_EQ("LL(4 inch)LL thick plate", r.orientationLabel(g.first, p, q, 0)) << p;
      }
      EXPECT_EQ("LL(4 inch)LL thick plate, " + hardness + ", 0.2% offset", str(r.at(g.first, YS, q, 0).note));
      EXPECT_EQ("minimum value, LL(4 inch)LL thick plate, " + hardness, str(r.at(g.first, EL, q, 0).note));
      EXPECT_EQ(15.0, valueAt(r.at(g.first, EL, q, 0), EL, 293.15));
      EXPECT_LT(valueAt(r.at(g.first, YS, q, 0), YS, 293.15), valueAt(r.at(g.first, UTS, q, 0), UTS, 293.15));
    }
    EXPECT_EQ(nullptr, r.find(g.first, UTS, g.second, 0));
  }
  EXPECT_EQ(r.phaseLabel(MDX, UTS, 2), r.phaseLabel(MLQ, UTS, 0));
  for (int p : {UTS, YS})
    EXPECT_GT(valueAt(r.at(MLQ, p, 0, 0), p, 293.15), valueAt(r.at(MDX, p, 2, 0), p, 293.15)) << p;
}

// Every expansion group holds together; BG42's runs from 200 K and is zero
// at its reference temperature of 293 K inside its range.
TEST(ToolSteelsP16, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p16();
  for (long uid : {MD, MDX, MLQ, WF}) expectExpansionGroup(r, uid, 673.16, 323, 0.002);
  expectExpansionGroup(r, DIEVAR, 873.16, 323, 0.002);
  const BlockOfData& dll = r.at(BG42, P::DL_L, 0);
  EXPECT_EQ(200.0, dll.getTemperature(0));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
  expectFollowsLinearExpansion(dll, r.at(BG42, P::DENSITY, 0), &r.at(BG42, P::CTE, 0), 0.002);
  expectCoefficientsFollowLinearExpansion(dll, r.at(BG42, P::CTE, 0), r.at(BG42, P::MTE, 0), 323, 0.002);
  for (int p : {P::DENSITY, P::MTE, P::CTE}) EXPECT_EQ(200.0, r.at(BG42, p, 0).getTemperature(0)) << p;
}

// WF-XTRA's and BG42's shear and bulk moduli follow E and v; WF-XTRA's
// diffusivity is k / (rho cp); WF-XTRA holds its strengths by temper.
TEST(ToolSteelsP16, ElasticConstantsDiffusivityAndTempers) {
  const ToolSteels& r = p16();
  expectModuliFollowEAndPoisson(r, WF, 673.16);
  expectModuliFollowEAndPoisson(r, BG42, 755.41);
  expectDiffusivityFollows(r.at(WF, P::THERMAL_DIFFUSIVITY, 0), r.at(WF, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(WF, P::DENSITY, 0), r.at(WF, P::SPECIFIC_HEAT, 0), 673.16, 0.002);
  expectStrengthsByTemper(r, WF, 3);
  EXPECT_EQ(866.51, r.at(WF, P::PERCENT_ELONGATION, 2, 0).getTemperature(2));
}

// PX, ShelleX and DIEVAR keep their strengths at phase level under a phase 0
// named after the condition, while DIEVAR's other sets sit in phase 0
// "solid"; ShelleX's yield is constant to 339 K.
TEST(ToolSteelsP16, StrengthsByCondition) {
  const ToolSteels& r = p16();
  EXPECT_EQ("hardness HRC 48", r.phaseLabel(PX, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("unknown condition", r.phaseLabel(SHELLEX, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("hardened & tempered to 44 HRC to 46 HRC", r.phaseLabel(DIEVAR, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("solid", r.phaseLabel(DIEVAR, P::DL_L, 0));
  const BlockOfData& ys = r.at(SHELLEX, P::YIELD_STRENGTH, 0);
  EXPECT_EQ(valueAt(ys, P::YIELD_STRENGTH, 293), valueAt(ys, P::YIELD_STRENGTH, 339));
  EXPECT_EQ(str(r.byId(PX).getOtherNames()), str(r.byId(SHELLEX).getOtherNames()));
}

TEST(ToolSteelsP16, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = p16();
  for (int i = 0; i < 9; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
