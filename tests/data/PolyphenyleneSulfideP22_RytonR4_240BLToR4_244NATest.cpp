// The Ryton grades of zDefinePolyphenyleneSulfideP22, the 40 % glass
// fibre R-4-240BL, R-4-240NA, R-4-244BL and R-4-244NA: records and
// counts, the 244 grades' breakdown strength converted from V/mil, sources
// and versions, values by test standard, resistivity, expansion and
// density, dielectric values, and R-4-240BL's curves over temperature
// with its stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long BL240 = 12326, NA240 = 12327, BL244 = 12328, NA244 = 12329;
using namespace Ryton::Short;

const Run& run() { return classRun(22, 4); }

// clang-format off
const Record RECORDS[] = {
    {BL240, "Ryton R-4-240BL", 361.15, 553.15, 40, 19, 11},
    {NA240, "Ryton R-4-240NA", 361.15, 553.15, 40, 9,  13},
    {BL244, "Ryton R-4-244BL", 361.15, 553.15, 40, 9,  12},
    {NA244, "Ryton R-4-244NA", 361.15, 553.15, 40, 9,  12},
};
// clang-format on

// The breakdown strength in kV/mm that a material note gives.
double breakdownKvPerMm(const std::string& note) {
  const std::string head = "breakdown strength = DS(";
  const std::size_t at = note.find(head);
  EXPECT_NE(std::string::npos, at) << note;
  EXPECT_NE(std::string::npos, note.find(" kV/mm)DS", at)) << note;
  return at == std::string::npos ? 0 : std::atof(note.c_str() + at + head.size());
}

// The 240 grades' notes open with the flammability rating; the 244
// grades' hold the breakdown strength alone, which their data sheets give
// as 440 and 470 V/mil (the original notes: "440 kV/mm" and "470 kV/mm"),
// stored as 17.3 and 18.5 kV/mm, within the 15 to 25 kV/mm of glass
// filled PPS like the 240 grades' 22.
TEST(PolyphenyleneSulfideP22_RytonR4_240BLToR4_244NA, AppendsFourGradesTheirBreakdownStrengthInKvPerMm) {
  expectRecords(run(), RECORDS);
  for (long uid : {BL240, NA240}) {
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.6")) + ", breakdown strength = DS(22 kV/mm)DS",
              str(run().byId(uid).getMaterialNote()));
  }
  const double volts[] = {440, 470};
  for (int i = 0; i < 2; ++i) {
    const std::string note = str(run().byId(i == 0 ? BL244 : NA244).getMaterialNote());
    SCOPED_TRACE(note);
    EXPECT_EQ(0u, note.find("breakdown strength = "));
    EXPECT_NEAR(volts[i] / 25.4, breakdownKvPerMm(note), 0.05);
    EXPECT_GT(breakdownKvPerMm(note), 15.0);
    EXPECT_LT(breakdownKvPerMm(note), 25.0);
  }
  EXPECT_EQ(22.0, breakdownKvPerMm(str(run().byId(BL240).getMaterialNote())));
}

TEST(PolyphenyleneSulfideP22_RytonR4_240BLToR4_244NA, SourcesAndVersions) { Ryton::expectSources(run()); }

// The 240 grades by ASTM in phase 0 and ISO in phase 1, R-4-240NA's ISO
// strength without a note; the 244 grades to ISO alone in phase 0, their
// conductivity to ASTM E1530; the shear and bulk moduli from E and v (no
// tensile modulus given for R-4-240BL but its curve's 13 GPa).
TEST(PolyphenyleneSulfideP22_RytonR4_240BLToR4_244NA, ValuesByTestStandard) {
  // clang-format off
  const Value bl240[] = {{FM, 0, -1, "ASTM D790", 13.8}, {FM, 1, -1, "ISO 178", 14}, {FS, 0, -1, "ASTM D790", 248},
                         {FS, 1, -1, "ISO 178", 255}, {P::POISSONS_RATIO, 0, -1, "solid", 0.39},
                         {P::THERMAL_CONDUCTIVITY, 0, -1, "solid", 0.0031}};
  const Value na240[] = {{UTS, 0, -1, "ASTM D638", 172}, {UTS, 1, -1, "ISO 527-2", 185}, {EL, 0, 0, "ASTM D638", 1.9},
                         {EL, 1, 0, "ISO 527-2", 2}, {FM, 0, -1, "ASTM D790", 13.8}, {FS, 0, -1, "ASTM D790", 262},
                         {FS, 1, -1, "ISO 178", 275}};
  const Value bl244[] = {{E, 0, -1, "ISO 527-1", 15.6}, {UTS, 0, -1, "ISO 527-2", 197}, {EL, 0, 0, "ISO 527-2", 1.8},
                         {FM, 0, -1, "ISO 178", 14.9}, {FS, 0, -1, "ISO 178", 273}, {P::POISSONS_RATIO, 0, -1, "ISO 527", 0.4},
                         {P::BULK_MODULUS, 0, -1, "solid", 26}, {P::THERMAL_CONDUCTIVITY, 0, -1, "ASTM E1530", 0.0028}};
  const Value na244[] = {{E, 0, -1, "ISO 527-1", 15.9}, {UTS, 0, -1, "ISO 527-2", 212}, {EL, 0, 0, "ISO 527-2", 1.8},
                         {FM, 0, -1, "ISO 178", 15.1}, {FS, 0, -1, "ISO 178", 292}, {P::BULK_MODULUS, 0, -1, "solid", 26.5},
                         {P::THERMAL_CONDUCTIVITY, 0, -1, "ASTM E1530", 0.0029}};
  // clang-format on
  Ryton::expectValues(run(), BL240, bl240);
  Ryton::expectValues(run(), NA240, na240);
  Ryton::expectValues(run(), BL244, bl244);
  Ryton::expectValues(run(), NA244, na244);
  EXPECT_EQ("", str(run().at(NA240, UTS, 1).note));
  EXPECT_EQ(nullptr, run().find(NA240, P::SHEAR_MODULUS, 0));
  for (long uid : {BL244, NA244}) {
    SCOPED_TRACE(uid);
    for (int p : {FM, FS, UTS}) EXPECT_EQ(nullptr, run().find(uid, p, 1)) << p;
    const double e = run().value(uid, E, 0, -1, 293.15), v = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(e / (2 * (1 + v)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  }
  const double e = run().value(BL240, E, 0, -1, 296), v = 0.39;
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(BL240, P::SHEAR_MODULUS, 0, -1, 293.15), 0.01);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(BL240, P::BULK_MODULUS, 0, -1, 293.15), 0.05);
}

TEST(PolyphenyleneSulfideP22_RytonR4_240BLToR4_244NA, Resistivity) {
  Ryton::expectResistivity(run(), BL240, 1e14, 1e16);
  Ryton::expectResistivity(run(), NA240, 1e14, 1e16);
  Ryton::expectResistivity(run(), BL244, 1.4e14, 5.2e15);
  Ryton::expectResistivity(run(), NA244, 1.4e14, 5.2e15);
}

// The expansion: the 240 grades from 223 K, sharing their group and
// dielectric values from one place and the flow and cross-flow texts of
// R-4XT (P20), their own density; the 244 grades from 293 K.  The
// dielectric values of R-4-244BL from 1 Hz.
TEST(PolyphenyleneSulfideP22_RytonR4_240BLToR4_244NA, ExpansionDensityAndDielectricValues) {
  Ryton::expectExpansion(run(), BL240, 1.66);
  Ryton::expectExpansion(run(), BL244, 1.67, 293);
  Ryton::expectExpansion(run(), NA244, 1.65, 293);
  Ryton::expectSameTexts(run(), BL240, NA240, Ryton::expansionAndDielectricKeys());
  EXPECT_NEAR(2e-5, run().value(BL240, P::MTE, 0, 0, 300), 1e-12);
  EXPECT_NEAR(1.6e-5, run().value(BL244, P::MTE, 0, 0, 300), 1e-12);
  EXPECT_NEAR(5.3e-5, run().value(NA244, P::MTE, 0, 1, 300), 1e-12);
  Ryton::expectDielectric(run(), BL240, {3.9, 4.0}, {0.002, 0.002});
  Ryton::expectDielectric(run(), NA244, {3.83, 3.8}, {1e-4, 1e-3});
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(BL244, p, 0, 0);
    EXPECT_EQ(1.0, d.getTemperature(0)) << p;
    EXPECT_EQ(str(UserLabels::limitedData("1 Hz and 1 MHz")) + ", ASTM(D150)ASTM", str(d.note)) << p;
  }
  EXPECT_NEAR(3.84, run().value(BL244, DK, 0, 0, 1), 1e-9);
  EXPECT_NEAR(3.95, run().value(BL244, DK, 0, 0, 1e6), 1e-4);
  EXPECT_NEAR(1e-4, run().value(BL244, DF, 0, 0, 1), 1e-12);
  EXPECT_NEAR(1e-3, run().value(BL244, DF, 0, 0, 1e6), 1e-6);
}

// R-4-240BL: modulus 13 GPa from 233 to 348 K and 5 GPa at 423 K, its
// strength and elongation to ISO 527, segments meeting; the stress-strain
// curves from -40 to 200 C, each ending at the strength and elongation
// at break of its temperature.
TEST(PolyphenyleneSulfideP22_RytonR4_240BLToR4_244NA, R4_240BLCurvesAndStressStrain) {
  Ryton::expectCurvesOverTemperature(run(), BL240);
  EXPECT_EQ(3, run().at(BL240, E, 0).getNumOfEqu());
  for (double t : {233.0, 296.0, 348.0}) {
    EXPECT_NEAR(13.0, run().value(BL240, E, 0, -1, t), 1e-5) << t;
  }
  EXPECT_NEAR(5.0, run().value(BL240, E, 0, -1, 423), 1e-3);
  Ryton::expectStressStrain(
      run(), BL240, {-40, 23, 50, 75, 100, 150, 200},
      [](double k) { return run().value(BL240, UTS, 0, -1, std::min(473.16, k)); },
      [](double k) { return run().value(BL240, EL, 0, 0, std::min(473.16, k)); }, 0.12);
  for (long uid : {NA240, BL244, NA244}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
  }
}

}  // namespace
