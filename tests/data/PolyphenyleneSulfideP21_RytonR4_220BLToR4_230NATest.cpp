// The Ryton grades of zDefinePolyphenyleneSulfideP21, the 40 % glass
// fibre R-4-220BL, R-4-220NA, R-4-230BL and R-4-230NA: records and
// counts, sources and versions, values by test standard, resistivity,
// expansion (linear in the flow) and density, dielectric values, and the
// BL grades' curves over temperature with their stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long BL220 = 12322, NA220 = 12323, BL230 = 12324, NA230 = 12325;
using namespace Ryton::Short;

const Run& run() { return classRun(21, 4); }

// clang-format off
const Record RECORDS[] = {
    {BL220, "Ryton R-4-220BL", 361.15, 553.15, 40, 20, 11},
    {NA220, "Ryton R-4-220NA", 361.15, 553.15, 40, 10, 13},
    {BL230, "Ryton R-4-230BL", 361.15, 553.15, 40, 20, 11},
    {NA230, "Ryton R-4-230NA", 361.15, 553.15, 40, 10, 13},
};
// clang-format on

TEST(PolyphenyleneSulfideP21_RytonR4_220BLToR4_230NA, AppendsFourGlassFibreGrades) {
  expectRecords(run(), RECORDS);
  const char* thickness[] = {"0.8", "1.6", "1.6", "0.39"};
  const char* breakdown[] = {"22", "22", "20", "20"};
  for (int i = 0; i < 4; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(i);
    EXPECT_EQ("40% glass fiber reinforced PPS", str(m.getComposition()));
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", thickness[i])) + ", breakdown strength = DS(" + breakdown[i] +
                  " kV/mm)DS",
              str(m.getMaterialNote()));
  }
}

TEST(PolyphenyleneSulfideP21_RytonR4_220BLToR4_230NA, SourcesAndVersions) { Ryton::expectSources(run()); }

// The values by test standard, ASTM in phase 0 and ISO in phase 1, the
// ISO tensile strengths without a note; the BL grades' shear and bulk
// moduli from E and v; the modulus, strength and elongation of the BL
// grades as curves, of the NA grades as single values.
TEST(PolyphenyleneSulfideP21_RytonR4_220BLToR4_230NA, ValuesByTestStandard) {
  // clang-format off
  const Value na220[] = {{UTS, 0, -1, "ASTM D638", 186}, {UTS, 1, -1, "ISO 527-2", 190}, {EL, 0, 0, "ASTM D638", 1.6},
                         {EL, 1, 0, "ISO 527-2", 1.6},   {FS, 0, -1, "ASTM D790", 269},  {FS, 1, -1, "ISO 178", 275}};
  const Value na230[] = {{UTS, 0, -1, "ASTM D638", 179}, {UTS, 1, -1, "ISO 527-2", 170}, {EL, 0, 0, "ASTM D638", 1.2},
                         {EL, 1, 0, "ISO 527-2", 1.3},   {FS, 0, -1, "ASTM D790", 228},  {FS, 1, -1, "ISO 178", 245}};
  const Value bl220[] = {{FS, 0, -1, "ASTM D790", 248}, {FS, 1, -1, "ISO 178", 250},
                         {P::POISSONS_RATIO, 0, -1, "solid", 0.37}, {P::SHEAR_MODULUS, 0, -1, "solid", 5.13},
                         {P::BULK_MODULUS, 0, -1, "solid", 18.01}};
  const Value bl230[] = {{FS, 0, -1, "ASTM D790", 221}, {FS, 1, -1, "ISO 178", 210},
                         {P::POISSONS_RATIO, 0, -1, "solid", 0.43}, {P::SHEAR_MODULUS, 0, -1, "solid", 4.93},
                         {P::BULK_MODULUS, 0, -1, "solid", 33.56}};
  // clang-format on
  Ryton::expectValues(run(), NA220, na220);
  Ryton::expectValues(run(), NA230, na230);
  Ryton::expectValues(run(), BL220, bl220);
  Ryton::expectValues(run(), BL230, bl230);
  for (long uid : {BL220, NA220, BL230, NA230}) {
    SCOPED_TRACE(uid);
    const bool bl = uid == BL220 || uid == BL230;
    EXPECT_EQ(14.5, run().value(uid, FM, 0, -1, 293.15));
    EXPECT_EQ(14.0, run().value(uid, FM, 1, -1, 293.15));
    EXPECT_EQ(0.0031, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
    EXPECT_EQ(bl, run().find(uid, E, 0) != nullptr);
    EXPECT_EQ(bl, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0) != nullptr);
    EXPECT_EQ(bl, run().find(uid, P::BULK_MODULUS, 0) != nullptr);
    EXPECT_EQ(!bl, run().at(uid, UTS, 0).isSinglePointData());
    EXPECT_EQ(!bl, run().find(uid, UTS, 1) != nullptr);
    EXPECT_EQ(bl ? "ISO 527" : "ASTM D638", run().phaseLabel(uid, UTS, 0));
    EXPECT_EQ(!bl, run().at(uid, EL, 0, 0).isSinglePointData());
    if (!bl) {
      EXPECT_EQ("", str(run().at(uid, UTS, 1).note));
    }
  }
  for (long uid : {BL220, BL230}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(uid, P::SHEAR_MODULUS, 0).note));
  }
}

TEST(PolyphenyleneSulfideP21_RytonR4_220BLToR4_230NA, Resistivity) {
  for (long uid : {BL220, NA220, BL230, NA230}) Ryton::expectResistivity(run(), uid, 1e14, 1e16);
}

// The expansion: in the flow one straight segment of 15e-6 1/K in every
// grade, across it through the glass transition; the 220 grades share
// their group and dielectric values from one place, the 230 grades
// theirs, the two alike in the flow and in the first segments.
TEST(PolyphenyleneSulfideP21_RytonR4_220BLToR4_230NA, ExpansionDensityAndDielectricValues) {
  for (long uid : {BL220, BL230}) {
    Ryton::expectExpansion(run(), uid, 1.68);
    Ryton::expectLinearInTheFlow(run(), uid, 1.5e-5);
  }
  std::vector<Ryton::Key> keys = Ryton::expansionAndDielectricKeys();
  keys.push_back({P::CTE, 0, 0});
  Ryton::expectSameTexts(run(), BL220, NA220, keys);
  Ryton::expectSameTexts(run(), BL230, NA230, keys);
  for (const Ryton::Key& k : keys) {
    SCOPED_TRACE(testing::Message() << k.property << "|" << k.orientation);
    const BlockOfData &a = run().at(BL220, k.property, k.phase, k.orientation),
                      &b = run().at(BL230, k.property, k.phase, k.orientation);
    const bool inTheFlow = k.orientation == 0 && k.property != P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY &&
                           k.property != P::DISSIPATION_FACTOR;
    EXPECT_EQ(inTheFlow, str(a.getEquation(a.getNumOfEqu() - 1)) == str(b.getEquation(b.getNumOfEqu() - 1)));
    if (k.property != P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY && k.property != P::DISSIPATION_FACTOR) {
      EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
    }
  }
  Ryton::expectDielectric(run(), BL220, {3.8, 3.8}, {0.002, 0.003});
  Ryton::expectDielectric(run(), BL230, {3.9, 3.9}, {0.002, 0.002});
}

// The BL grades' modulus, strength and elongation to ISO 527 from 233 to
// 473.16 K, segments meeting, R-4-220BL's modulus 14 GPa from 296 to
// 348 K; the stress-strain curves from -40 to 200 C, each ending at the
// strength and the elongation at break of its temperature; R-4-220BL's
// at -40 C and R-4-230BL's at -40 and 23 C one segment to the strain
// 0.0158 and 0.01.
TEST(PolyphenyleneSulfideP21_RytonR4_220BLToR4_230NA, BLGradesCurvesAndStressStrain) {
  for (long uid : {BL220, BL230}) {
    SCOPED_TRACE(uid);
    Ryton::expectCurvesOverTemperature(run(), uid);
    Ryton::expectStressStrain(
        run(), uid, {-40, 23, 50, 75, 100, 150, 200},
        [uid](double k) { return run().value(uid, UTS, 0, -1, std::min(473.16, k)); },
        [uid](double k) { return run().value(uid, EL, 0, 0, std::min(473.16, k)); }, 0.12);
  }
  // R-4-220BL's own curves: its 23 C curve runs above its -40 C one at
  // 0.5 % strain, its 75 C one above its 50 C one, and its 200 C curve
  // ends 10 % above the strength curve at 200 C.
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_GT(run().value(BL220, SS, 0, 1, 0.005), run().value(BL220, SS, 0, 0, 0.005));
  EXPECT_GT(run().value(BL220, SS, 0, 3, 0.005), run().value(BL220, SS, 0, 2, 0.005));
  EXPECT_NEAR(55.0, run().value(BL220, SS, 0, 6, 0.0346), 0.05);
  EXPECT_NEAR(50.0, run().value(BL220, UTS, 0, -1, 473.15), 0.05);
  for (double t : {296.0, 320.0, 348.0}) {
    EXPECT_NEAR(14.0, run().value(BL220, E, 0, -1, t), 1e-6) << t;
  }
  EXPECT_EQ(4, run().at(BL220, E, 0).getNumOfEqu());
  EXPECT_EQ(323.0, run().at(BL230, EL, 0, 0).getTemperature(1));
  EXPECT_EQ(0.0158, run().at(BL220, SS, 0, 0).getTemperature(1));
  for (int o : {0, 1}) {
    EXPECT_EQ(1, run().at(BL230, SS, 0, o).getNumOfEqu()) << o;
    EXPECT_EQ(0.01, run().at(BL230, SS, 0, o).getTemperature(1)) << o;
  }
  EXPECT_EQ(473.15, run().at(BL220, SS, 0, 6).getRefTemperatureK());
}

}  // namespace
