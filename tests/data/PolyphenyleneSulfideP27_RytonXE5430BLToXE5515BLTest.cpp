// The Ryton grades of zDefinePolyphenyleneSulfideP27, XE5430BL and
// XE5430NA (30 % glass fibre), XE5500BL (unfilled) and XE5515BL (15 %
// glass fibre): records and counts, sources and versions, values by test
// standard and state, resistivity, expansion and density, dielectric
// values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long BL5430 = 12341, NA5430 = 12342, BL5500 = 12343, BL5515 = 12344;
using namespace Ryton::Short;

const Run& run() { return classRun(27, 4); }

// clang-format off
const Record RECORDS[] = {
    {BL5430, "Ryton XE5430BL", 361.15, 553.15, 30, 9, 7},
    {NA5430, "Ryton XE5430NA", 361.15, 553.15, 30, 9, 10},
    {BL5500, "Ryton XE5500BL", 361.15, 553.15, 0,  5, 10},
    {BL5515, "Ryton XE5515BL", 361.15, 553.15, 15, 9, 17},
};
// clang-format on

TEST(PolyphenyleneSulfideP27_RytonXE5430BLToXE5515BL, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  const std::string rated = str(UserLabels::getULFlammability("V-0", "1.6"));
  for (long uid : {BL5430, NA5430}) {
    EXPECT_EQ(rated + ", breakdown strength = DS(20 kV/mm)DS", str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ("breakdown strength = DS(24 kV/mm)DS", str(run().byId(BL5500).getMaterialNote()));
  EXPECT_EQ(rated + ", breakdown strength = DS(24 kV/mm)DS", str(run().byId(BL5515).getMaterialNote()));
  EXPECT_EQ("unfilled PPS", str(run().byId(BL5500).getComposition()));
  EXPECT_EQ("15% glass fiber reinforced PPS", str(run().byId(BL5515).getComposition()));
}

TEST(PolyphenyleneSulfideP27_RytonXE5430BLToXE5515BL, SourcesAndVersions) { Ryton::expectSources(run()); }

// The values: XE5430NA's strength and elongation and XE5500BL's modulus
// and yield dry as moulded in phase 0 and conditioned in phase 1;
// XE5515BL's by ASTM in phase 0 and ISO in phase 1, its ISO modulus
// labelled ISO 527-1 but noted ISO 527-2 and XE5430BL's and XE5500BL's
// elongation labelled ISO 527 but noted ASTM D638 (the data sheets' own);
// XE5515BL's shear and bulk moduli from E = 6 GPa and v.
TEST(PolyphenyleneSulfideP27_RytonXE5430BLToXE5515BL, ValuesByTestStandardAndState) {
  // clang-format off
  const Value bl5430[] = {{UTS, 0, -1, "ISO 527", 150}, {FM, 0, -1, "ISO 178", 9}, {FS, 0, -1, "ISO 178", 220},
                          {K, 0, -1, "ASTM E1530", 0.0027}};
  const Value na5430[] = {{E, 0, -1, "ISO 527-1", 10.5}, {UTS, 0, 0, "DAM", 170}, {UTS, 1, 0, CONDITIONED, 171},
                          {EL, 0, 0, "DAM", 2.4}, {EL, 1, 0, CONDITIONED, 2.3}, {FM, 0, -1, "ISO 178", 9.5},
                          {FS, 0, -1, "ISO 178", 250}, {K, 0, -1, "ASTM E1530", 0.0027}};
  const Value bl5500[] = {{E, 0, 0, "DAM", 2.6}, {E, 1, 0, CONDITIONED, 2.66}, {YS, 0, 0, "DAM", 59},
                          {YS, 1, 0, CONDITIONED, 66}, {FM, 0, -1, "ISO 178", 2.5}, {FS, 0, -1, "ISO 178", 100},
                          {K, 0, -1, "solid", 0.002}};
  const Value bl5515[] = {{E, 0, -1, "ASTM D638", 6.21}, {UTS, 0, -1, "ASTM D638", 103}, {UTS, 1, -1, "ISO 527-2", 110},
                          {EL, 0, 0, "ASTM D638", 2.9}, {EL, 1, 0, "ISO 527-2", 2.9}, {FM, 0, -1, "ASTM D790", 5.52},
                          {FM, 1, -1, "ISO 178", 5.5}, {FS, 0, -1, "ASTM D790", 159}, {FS, 1, -1, "ISO 178", 170},
                          {P::POISSONS_RATIO, 0, -1, "solid", 0.41}, {K, 0, -1, "solid", 0.0023}};
  // clang-format on
  Ryton::expectValues(run(), BL5430, bl5430);
  Ryton::expectValues(run(), NA5430, na5430);
  Ryton::expectValues(run(), BL5500, bl5500);
  Ryton::expectValues(run(), BL5515, bl5515);
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK), conditioned = CONDITIONED;
  EXPECT_EQ("ISO 527-2, " + atBreak, run().orientationLabel(NA5430, EL, 1, 0));
  EXPECT_EQ(conditioned + ", ISO(527-2)ISO, " + atBreak, str(run().at(NA5430, EL, 1, 0).note));
  EXPECT_EQ("dry as molded (DAM), ISO(527-2)ISO", str(run().at(BL5500, YS, 0, 0).note));
  for (long uid : {BL5430, BL5500}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, EL, 0)) << uid;
    EXPECT_EQ("ASTM(D638)ASTM, " + atBreak, str(run().at(uid, EL, 0, 0).note)) << uid;
  }
  EXPECT_EQ(15.0, run().value(BL5500, EL, 0, 0, 293.15));
  EXPECT_EQ("ISO 527-1", run().phaseLabel(BL5515, E, 1));
  EXPECT_EQ("ISO(527-2)ISO", str(run().at(BL5515, E, 1).note));
  EXPECT_EQ(5.8, run().value(BL5515, E, 1, -1, 293.15));
  const double e = 6.0, v = 0.41;
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(BL5515, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(BL5515, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  Ryton::expectResistivity(run(), BL5430, 1e14, 0);
  Ryton::expectResistivity(run(), NA5430, 1e14, 0);
  Ryton::expectResistivity(run(), BL5500, 1e13, 0);
  Ryton::expectResistivity(run(), BL5515, 1e13, 1e16);
}

// The expansion: the filled grades by flow direction, the XE5430 grades
// sharing theirs but for the density from one place and XE5515BL its
// transverse dL/L; XE5500BL of the solid at phase level, its density from
// that dL/L; the densities 1.51, 1.52, 1.30 and 1.42 g/cm3; the dielectric
// values.
TEST(PolyphenyleneSulfideP27_RytonXE5430BLToXE5515BL, ExpansionDensityAndDielectricValues) {
  Ryton::expectExpansion(run(), BL5430, 1.51);
  Ryton::expectExpansion(run(), NA5430, 1.52);
  Ryton::expectExpansion(run(), BL5515, 1.42);
  std::vector<Ryton::Key> keys = Ryton::expansionAndDielectricKeys();
  keys.erase(keys.begin() + 6);
  Ryton::expectSameTexts(run(), BL5430, NA5430, keys);
  EXPECT_NE(str(run().at(BL5430, P::DENSITY, 0).getEquation(0)), str(run().at(NA5430, P::DENSITY, 0).getEquation(0)));
  Ryton::expectSameTexts(run(), BL5430, BL5515, {{P::DL_L, 0, 1}});
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(str(run().at(BL5430, P::MTE, 0, 1).getEquation(s)), str(run().at(BL5515, P::MTE, 0, 1).getEquation(s)));
  }
  EXPECT_NE(str(run().at(BL5430, P::MTE, 0, 1).note), str(run().at(BL5515, P::MTE, 0, 1).note));
  EXPECT_EQ(nullptr, run().find(BL5500, P::DL_L, 0, 0));
  EXPECT_NEAR(0.0, run().value(BL5500, P::DL_L, 0, -1, 293), 1e-10);
  for (double t : {223.0, 330.0, 361.0, 400.0, 473.16}) {
    const double a = run().value(BL5500, P::MTE, 0, -1, t), dll = run().value(BL5500, P::DL_L, 0, -1, t);
    EXPECT_NEAR(a * (t - 293), dll, 1e-3 * std::fabs(a * (t - 293)) + 1e-9) << t;
    EXPECT_NEAR(1.30, run().value(BL5500, P::DENSITY, 0, -1, t) * std::pow(1 + dll, 3), 3e-3) << t;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) + ", " +
                str(ConstantsForPlasticsData::TG_WARNING),
            str(run().at(BL5500, P::DENSITY, 0).note));
  Ryton::expectDielectric(run(), BL5430, {3.7, 3.7}, {0.002, 0.002});
  Ryton::expectDielectric(run(), BL5500, {3.6, 3.5}, {0.003, 0.009});
  Ryton::expectDielectric(run(), BL5515, {3.6, 3.5}, {0.002, 0.005});
}

}  // namespace
