// The Ryton grades of zDefinePolyphenyleneSulfideP20, the 40 % glass
// fibre R-4XT, R-4-02XT, R-4-200BL and R-4-200NA: records and counts,
// sources and versions, values by test standard, resistivity, expansion
// and density through the glass transition, dielectric values, R-4-02XT's
// fatigue and creep and R-4-200BL's curves over temperature, stress-strain
// curves, fatigue and creep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long XT = 12315, XT02 = 12316, BL = 12320, NA = 12321;
using namespace Ryton::Short;

const Run& run() { return classRun(20, 4); }

// clang-format off
const Record RECORDS[] = {
    {XT,   "Ryton R-4XT",     361.15, 553.15, 40, 9,  12},
    {XT02, "Ryton R-4-02XT",  361.15, 553.15, 40, 14, 12},
    {BL,   "Ryton R-4-200BL", 361.15, 553.15, 40, 25, 12},
    {NA,   "Ryton R-4-200NA", 361.15, 553.15, 40, 9,  16},
};
// clang-format on

TEST(PolyphenyleneSulfideP20_RytonR4XTToR4_200NA, AppendsFourGlassFibreGrades) {
  expectRecords(run(), RECORDS);
  const char* thickness[] = {"1.6", "1.6", "1.6", "1.5"};
  for (int i = 0; i < 4; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(i);
    EXPECT_EQ("PPS Polyphenylene sulfide", str(m.getOtherNames()));
    EXPECT_EQ("40% glass fiber reinforced PPS", str(m.getComposition()));
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", thickness[i])) + ", breakdown strength = DS(22 kV/mm)DS",
              str(m.getMaterialNote()));
  }
}

TEST(PolyphenyleneSulfideP20_RytonR4XTToR4_200NA, SourcesAndVersions) { Ryton::expectSources(run()); }

// The values by test standard: ASTM in phase 0 and ISO in phase 1, but
// R-4-200BL's one elongation to ASTM D638 in phase 1 beside its curve to
// ISO 527 in phase 0 and R-4-200NA's conditioned modulus; the shear and
// bulk moduli from E and v.
TEST(PolyphenyleneSulfideP20_RytonR4XTToR4_200NA, ValuesByTestStandard) {
  const char* solid = "solid";
  // clang-format off
  const Value xt[] = {{UTS, 0, -1, "ASTM D638", 200}, {UTS, 1, -1, "ISO 527-2", 195}, {EL, 0, 0, "ASTM D638", 1.6},
                      {EL, 1, 0, "ISO 527-2", 1.6},   {FM, 0, -1, "ASTM D790", 14.5}, {FM, 1, -1, "ISO 178", 14},
                      {FS, 0, -1, "ASTM D790", 276},  {FS, 1, -1, "ISO 178", 280},    {P::POISSONS_RATIO, 0, -1, solid, 0.39},
                      {P::THERMAL_CONDUCTIVITY, 0, -1, solid, 0.003}};
  const Value xt02[] = {{UTS, 0, -1, "ASTM D638", 179}, {UTS, 1, -1, "ISO 527-2", 180}, {EL, 0, 0, "ASTM D638", 1.5},
                        {EL, 1, 0, "ISO 527-2", 1.4},   {FS, 0, -1, "ASTM D790", 255},  {FS, 1, -1, "ISO 178", 260}};
  const Value bl[] = {{EL, 1, 0, "ASTM D638", 1.5},  {FS, 0, -1, "ASTM D790", 255},          {FS, 1, -1, "ISO 178", 260},
                      {P::POISSONS_RATIO, 0, -1, solid, 0.4}, {P::THERMAL_CONDUCTIVITY, 0, -1, solid, 0.0033}};
  const Value na[] = {{E, 0, 0, "conditioned to $$23C$$ and 50% relative humidity", 15.6},
                      {UTS, 0, -1, "ASTM D638", 193}, {UTS, 1, -1, "ISO 527-2", 200}, {EL, 0, 0, "ASTM D638", 1.6},
                      {EL, 1, 0, "ISO 527-2", 1.7},   {FS, 0, -1, "ASTM D790", 285},  {FS, 1, -1, "ISO 178", 269}};
  // clang-format on
  Ryton::expectValues(run(), XT, xt);
  Ryton::expectValues(run(), XT02, xt02);
  Ryton::expectValues(run(), BL, bl);
  Ryton::expectValues(run(), NA, na);
  for (long uid : {XT, XT02, BL, NA}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(14.5, run().value(uid, FM, 0, -1, 293.15));
    EXPECT_EQ(14.0, run().value(uid, FM, 1, -1, 293.15));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, EL, uid == BL ? 1 : 0, 0));
    EXPECT_EQ("", str(run().at(uid, P::POISSONS_RATIO, 0).note));
  }
  EXPECT_EQ("ISO(527-2)ISO", str(run().at(XT, UTS, 1).note));
  EXPECT_EQ("", str(run().at(NA, UTS, 1).note));
  EXPECT_EQ("ISO 527-2", run().orientationLabel(NA, E, 0, 0));
  EXPECT_EQ(nullptr, run().find(XT, P::SHEAR_MODULUS, 0));
  // R-4-200NA's E = 15.6 GPa and v = 0.4 give its G and B; R-4-200BL's
  // match E = 14.09 GPa.
  for (long uid : {BL, NA}) {
    SCOPED_TRACE(uid);
    const double v = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15),
                 g = run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15),
                 b = run().value(uid, P::BULK_MODULUS, 0, -1, 293.15);
    EXPECT_NEAR(2 * g * (1 + v), 3 * b * (1 - 2 * v), 0.01 * b);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(uid, P::BULK_MODULUS, 0).note));
  }
  EXPECT_NEAR(run().value(NA, E, 0, 0, 293.15), 2 * run().value(NA, P::SHEAR_MODULUS, 0, -1, 293.15) * 1.4, 1e-8);
  EXPECT_EQ(26.0, run().value(NA, P::BULK_MODULUS, 0, -1, 293.15));
}

TEST(PolyphenyleneSulfideP20_RytonR4XTToR4_200NA, Resistivity) {
  Ryton::expectResistivity(run(), XT, 1e14, 0);
  Ryton::expectResistivity(run(), XT02, 1e14, 0);
  Ryton::expectResistivity(run(), BL, 1e14, 1e16);
  Ryton::expectResistivity(run(), NA, 1e14, 1e16);
}

// The expansion group and density, and the dielectric values: R-4XT and
// R-4-02XT share theirs from one place, R-4-200BL and R-4-200NA theirs;
// the two pairs' texts differ but for the transverse group's first
// segments.
TEST(PolyphenyleneSulfideP20_RytonR4XTToR4_200NA, ExpansionDensityAndDielectricValues) {
  Ryton::expectExpansion(run(), XT, 1.69);
  Ryton::expectExpansion(run(), BL, 1.68);
  Ryton::expectSameTexts(run(), XT, XT02, Ryton::expansionAndDielectricKeys());
  Ryton::expectSameTexts(run(), BL, NA, Ryton::expansionAndDielectricKeys());
  for (const Ryton::Key& k : Ryton::expansionAndDielectricKeys()) {
    SCOPED_TRACE(testing::Message() << k.property << "|" << k.orientation);
    const BlockOfData &a = run().at(XT, k.property, k.phase, k.orientation),
                      &b = run().at(BL, k.property, k.phase, k.orientation);
    EXPECT_EQ(k.orientation == 1, str(a.getEquation(0)) == str(b.getEquation(0)));
    EXPECT_NE(str(a.getEquation(a.getNumOfEqu() - 1)), str(b.getEquation(b.getNumOfEqu() - 1)));
  }
  Ryton::expectDielectric(run(), XT, {3.8, 3.9}, {0.002, 0.003});
  Ryton::expectDielectric(run(), BL, {3.9, 3.8}, {0.002, 0.002});
  EXPECT_NEAR(2e-5, run().value(XT, P::MTE, 0, 0, 361), 1e-12);
  EXPECT_NEAR(1.5e-5, run().value(BL, P::MTE, 0, 0, 361), 1e-12);
}

// R-4-02XT: fatigue at 23 C and creep moduli at 23 and 120 C under 5 and
// 10 ksi, the 120 C, 10 ksi one ending at 300 h.
TEST(PolyphenyleneSulfideP20_RytonR4XTToR4_200NA, R4_02XTFatigueAndCreep) {
  Ryton::expectFatigue(run(), XT02, {23});
  EXPECT_EQ(1.0, run().at(XT02, P::FATIGUE_S_N_CURVE, 0, 0).getTemperature(0));
  Ryton::expectCreepModuli(run(), XT02, 0, 23, 2);
  Ryton::expectCreepModuli(run(), XT02, 1, 120, 2);
  const int CM = P::CREEP_MODULUS_PLASTICS;
  EXPECT_EQ(300.0, run().at(XT02, CM, 1, 1).getTemperature(1));
  for (int q : {0, 1}) {
    EXPECT_EQ(1000.0, run().at(XT02, CM, q, 0).getTemperature(1));
  }
  EXPECT_NEAR(34.475, run().at(XT02, CM, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
  EXPECT_LT(run().value(XT02, CM, 1, 0, 100), run().value(XT02, CM, 0, 0, 100));
}

// R-4-200BL: modulus, strength and elongation over temperature to ISO 527
// (segments meeting, the modulus 14 GPa from 296 to 348 K), the
// stress-strain curves from -40 to 200 C each ending at the strength and
// the elongation at break of its temperature, fatigue at 23, 80 and 120 C
// (the hotter from 4000 and 400 cycles) and creep at 23 and 120 C.
TEST(PolyphenyleneSulfideP20_RytonR4XTToR4_200NA, R4_200BLCurves) {
  for (int p : {E, UTS}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("ISO 527", run().phaseLabel(BL, p, 0));
    EXPECT_EQ(nullptr, run().find(BL, p, 1));
  }
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(BL, EL, 0));
  Ryton::expectCurvesOverTemperature(run(), BL);
  for (double t : {296.0, 320.0, 348.0}) {
    EXPECT_NEAR(14.0, run().value(BL, E, 0, -1, t), 1e-4) << t;
  }
  const auto strength = [](int, double k) { return run().value(BL, UTS, 0, -1, std::min(473.16, k)); };
  expectStressStrainByTemperature(run(), BL, {-40, 23, 50, 75, 100, 150, 200}, strength);
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run().at(BL, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double atBreak = run().value(BL, EL, 0, 0, std::min(473.16, d.getRefTemperatureK()));
    EXPECT_NEAR(atBreak / 100, d.getTemperature(d.getNumOfEqu()), 0.15 * atBreak / 100) << o;
  }
  Ryton::expectFatigue(run(), BL, {23, 80, 120});
  const double starts[] = {1, 4000, 400};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(starts[o], run().at(BL, P::FATIGUE_S_N_CURVE, 0, o).getTemperature(0)) << o;
  }
  Ryton::expectCreepModuli(run(), BL, 0, 23, 2);
  Ryton::expectCreepModuli(run(), BL, 1, 120, 1);
}

}  // namespace
