// The separator and the glass fibre and mineral filled Ryton grades of
// zDefinePolyphenyleneSulfideP24, R-7-120BL, R-7-120NA and R-7-121BL:
// records and counts, sources and versions, values dry as moulded and
// conditioned, resistivity, expansion and density, dielectric values, and
// R-7-120BL's curves over temperature, stress-strain curves, fatigue and
// creep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long BL120 = 12332, NA120 = 12333, BL121 = 12334;
using namespace Ryton::Short;

const Run& run() { return classRun(24, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",           0,      0,      0,  0,  0},
    {BL120, "Ryton R-7-120BL", 361.15, 553.15, -1, 25, 12},
    {NA120, "Ryton R-7-120NA", 361.15, 553.15, -1, 10, 18},
    {BL121, "Ryton R-7-121BL", 361.15, 553.15, -1, 10, 18},
};
// clang-format on

// The separator first; the grades' loading not given.
TEST(PolyphenyleneSulfideP24_RytonR7_120BLToR7_121BL, AppendsASeparatorAndThreeFilledGrades) {
  expectRecords(run(), RECORDS);
  const char* thickness[] = {"0.8-1.6", "0.8", "0.8"};
  const char* breakdown[] = {"16", "16", "18"};
  for (int i = 0; i < 3; ++i) {
    const Material& m = run().record(i + 1);
    SCOPED_TRACE(i);
    EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, m.getFillerContentWtPct());
    EXPECT_EQ("glass fiber and mineral filled PPS", str(m.getComposition()));
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", thickness[i])) + ", breakdown strength = DS(" + breakdown[i] +
                  " kV/mm)DS",
              str(m.getMaterialNote()));
  }
  EXPECT_EQ(-1, run().record(0).getUniqueID());
}

TEST(PolyphenyleneSulfideP24_RytonR7_120BLToR7_121BL, SourcesAndVersions) { Ryton::expectSources(run()); }

// R-7-120NA and R-7-121BL: the modulus conditioned in phase 0 and dry in
// phase 1, the strength and elongation dry in phase 0 (to ASTM D638 and
// ISO 527-2 as orientations) and conditioned in phase 1; R-7-121BL's
// conditioned values noted as such; R-7-120BL the conditioned elongation
// alone beside its curves.  The shear and bulk moduli of the mean of the
// dry and conditioned moduli and v = 0.36.
TEST(PolyphenyleneSulfideP24_RytonR7_120BLToR7_121BL, ValuesDryAsMouldedAndConditioned) {
  // clang-format off
  const Value na[] = {{E, 0, 0, CONDITIONED, 19.9}, {E, 1, 0, "DAM", 21}, {UTS, 0, 0, "DAM", 140}, {UTS, 0, 1, "DAM", 131},
                      {UTS, 1, 0, CONDITIONED, 129}, {EL, 0, 0, "DAM", 0.9}, {EL, 1, 0, CONDITIONED, 1.1},
                      {FM, 0, -1, "ASTM D790", 19.3}, {FM, 1, -1, "ISO 178", 19}, {FS, 0, -1, "ASTM D790", 207},
                      {FS, 1, -1, "ISO 178", 220}, {P::THERMAL_CONDUCTIVITY, 0, -1, "solid", 0.0059}};
  const Value bl121[] = {{E, 0, 0, CONDITIONED, 19.6}, {E, 1, 0, "DAM", 19.2}, {UTS, 0, 0, "DAM", 125},
                         {UTS, 0, 1, "DAM", 117}, {UTS, 1, 0, CONDITIONED, 128}, {EL, 0, 0, "DAM", 0.9},
                         {EL, 1, 0, CONDITIONED, 1.1}, {FM, 0, -1, "ASTM D790", 17.2}, {FM, 1, -1, "ISO 178", 18},
                         {FS, 0, -1, "ASTM D790", 200}, {FS, 1, -1, "ISO 178", 195},
                         {P::THERMAL_CONDUCTIVITY, 0, -1, "solid", 0.0058}};
  const Value bl120[] = {{EL, 1, 0, CONDITIONED, 1}, {FM, 0, -1, "ASTM D790", 19.3}, {FS, 1, -1, "ISO 178", 210},
                         {P::SHEAR_MODULUS, 0, -1, "solid", 7.02}, {P::BULK_MODULUS, 0, -1, "solid", 22.73}};
  // clang-format on
  Ryton::expectValues(run(), NA120, na);
  Ryton::expectValues(run(), BL121, bl121);
  Ryton::expectValues(run(), BL120, bl120);
  const std::string conditioned = CONDITIONED, atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {NA120, BL121}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527-2", run().orientationLabel(uid, E, 1, 0));
    EXPECT_EQ("dry as molded (DAM), ISO(527-2)ISO", str(run().at(uid, E, 1, 0).note));
    EXPECT_EQ(conditioned + ", ISO(527-2)ISO", str(run().at(uid, E, 0, 0).note));
    EXPECT_EQ("ASTM D638", run().orientationLabel(uid, UTS, 0, 0));
    EXPECT_EQ("ISO 527-2", run().orientationLabel(uid, UTS, 0, 1));
    EXPECT_EQ("ASTM D638, " + atBreak, run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ("ISO 527-2, " + atBreak, run().orientationLabel(uid, EL, 1, 0));
    const std::string head = uid == BL121 ? conditioned + ", " : "";
    EXPECT_EQ(head + "ISO(527-2)ISO", str(run().at(uid, UTS, 1, 0).note));
    EXPECT_EQ(head + "ISO(527-2)ISO, " + atBreak, str(run().at(uid, EL, 1, 0).note));
    const double e = (run().value(uid, E, 0, 0, 293.15) + run().value(uid, E, 1, 0, 293.15)) / 2, v = 0.36;
    EXPECT_NEAR(e / (2 * (1 + v)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  }
  EXPECT_EQ("ISO(527-2)ISO, " + atBreak, str(run().at(BL120, EL, 1, 0).note));
  EXPECT_EQ(nullptr, run().find(BL120, UTS, 1));
  for (long uid : {BL120, NA120, BL121}) {
    EXPECT_EQ(0.36, run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15)) << uid;
    Ryton::expectResistivity(run(), uid, 1e13, 1e16);
  }
}

// The expansion, one straight segment of 15e-6 1/K in the flow, shared by
// the three grades from one place, R-7-121BL with a density of its own;
// the dielectric values, R-7-121BL with a permittivity of its own.
TEST(PolyphenyleneSulfideP24_RytonR7_120BLToR7_121BL, ExpansionDensityAndDielectricValues) {
  Ryton::expectExpansion(run(), BL120, 1.99);
  Ryton::expectExpansion(run(), BL121, 1.95);
  Ryton::expectLinearInTheFlow(run(), BL120, 1.5e-5);
  Ryton::expectSameTexts(run(), BL120, NA120, Ryton::expansionAndDielectricKeys());
  std::vector<Ryton::Key> shared = Ryton::expansionAndDielectricKeys();
  shared.erase(std::remove_if(shared.begin(), shared.end(),
                              [](const Ryton::Key& k) {
                                return k.property == P::DENSITY ||
                                       k.property == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
                              }),
               shared.end());
  Ryton::expectSameTexts(run(), BL120, BL121, shared);
  Ryton::expectDielectric(run(), BL120, {4.9, 4.9}, {0.004, 0.002});
  Ryton::expectDielectric(run(), BL121, {4.8, 4.9}, {0.004, 0.002});
}

// R-7-120BL: modulus, strength and elongation to ISO 527 from 233 to
// 473.16 K, segments meeting; the stress-strain curves from -40 to 200 C
// ending at the elongation at break of their temperature but some 20 %
// below the strength curve there (the source's own); fatigue at 23, 80
// and 120 C from 1000, 500 and 1000 cycles; creep at 23 and 150 C under
// 5 ksi, the stress the product 5 x 6.895 MPa.
TEST(PolyphenyleneSulfideP24_RytonR7_120BLToR7_121BL, R7_120BLCurves) {
  Ryton::expectCurvesOverTemperature(run(), BL120);
  EXPECT_EQ("ISO 527", run().phaseLabel(BL120, E, 0));
  EXPECT_NEAR(120.0, run().value(BL120, UTS, 0, -1, 335), 1e-5);
  Ryton::expectStressStrain(
      run(), BL120, {-40, 23, 50, 75, 100, 150, 200},
      [](double k) { return 0.8 * run().value(BL120, UTS, 0, -1, std::min(473.16, k)); },
      [](double k) { return run().value(BL120, EL, 0, 0, std::min(473.16, k)); }, 0.06);
  Ryton::expectFatigue(run(), BL120, {23, 80, 120});
  const double starts[] = {1000, 500, 1000};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(starts[o], run().at(BL120, P::FATIGUE_S_N_CURVE, 0, o).getTemperature(0)) << o;
  }
  Ryton::expectCreepModuli(run(), BL120, 0, 23, 1);
  Ryton::expectCreepModuli(run(), BL120, 1, 150, 1);
  EXPECT_EQ(
      5 * 6.895,
      run().at(BL120, P::CREEP_MODULUS_PLASTICS, 1, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (long uid : {NA120, BL121}) {
    for (int p : {(int)P::ENG_STRESS_ENG_STRAIN, (int)P::FATIGUE_S_N_CURVE}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid << " " << p;
    }
  }
}

}  // namespace
