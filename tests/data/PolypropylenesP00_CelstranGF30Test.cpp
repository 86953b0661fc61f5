// zDefinePolypropylenesP01: its records (the PP-GF20-0553 Black, a
// separator and nine Celstran PP-GF30 grades of 30 % long glass fibre),
// their values and lines to ISO 527, 178 and 1183, the elastic constants
// and tensile lines of the 0453 P10/10, and the tensile curves at 5
// mm/min.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp00;

constexpr long GF20 = 13397, AD3002 = 13398, AD3019 = 13399, AF3001 = 13400, HS3002 = 13401, P7 = 13402, P10 = 13403,
               P1010 = 13404, UV1010 = 13405, P0453 = 13407;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(1, 11); }

// clang-format off
const Record RECORDS[] = {
    {GF20,   "Celstran PP-GF20-0553 Black",  0, 0,                                20, 15, 4},
    {-1,     "-----",                        0, 0,                                 0, 0,  0},
    {AD3002, "Celstran PP-GF30-02 AD 3002",  0, 0,                                30, 1,  6},
    {AD3019, "Celstran PP-GF30-02 AD 3019",  0, 0,                                30, 1,  6},
    {AF3001, "Celstran PP-GF30-02 AF 3001",  0, 0,                                30, 1,  6},
    {HS3002, "Celstran PP-GF30-03-AD3002",   0, 0,                                30, 2,  4},
    {P7,     "Celstran PP-GF30-0304 P7",     0, TempConversion::convertCtoK(165), 30, 3,  4},
    {P10,    "Celstran PP-GF30-0403 P10",    0, TempConversion::convertCtoK(166), 30, 3,  4},
    {P1010,  "Celstran PP-GF30-0403 P10/10", 0, TempConversion::convertCtoK(166), 30, 3,  4},
    {UV1010, "Celstran PP-GF30-0405 P10/10", 0, TempConversion::convertCtoK(166), 30, 3,  4},
    {P0453,  "Celstran PP-GF30-0453 P10/10", 0, TempConversion::convertCtoK(166), 30, 7,  5},
};
// clang-format on

// Eleven records, the separator second; no 13406 among them.  Five grades
// carry their UL rating as their note; every grade a long-glass PP whose
// other names say so; the melting points of the heat resistant grades
// read back in kelvin.
TEST(PolypropylenesP00_CelstranGF30, AppendsTenGradesAndOneSeparator) {
  expectLineRecords(run(), RECORDS);
  pp04::expectRecords(run(), RECORDS);
  for (int i = 0; i < 11; ++i) EXPECT_NE(13406, run().record(i).getUniqueID()) << i;
  const struct {
    long uid;
    const char* thickness;
  } rated[] = {{GF20, "1"}, {AD3002, "1"}, {AF3001, "1.5"}, {HS3002, "1"}, {P1010, "2"}};
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    std::string note;
    for (const auto& x : rated)
      if (x.uid == r.uid) note = str(UserLabels::getULFlammability("HB", x.thickness));
    EXPECT_EQ(note, str(run().byId(r.uid).getMaterialNote())) << r.uid;
    EXPECT_EQ(
        0u,
        str(run().byId(r.uid).getOtherNames()).find(r.uid == GF20 ? "20% long glass fiber" : "30% long glass fiber"))
        << r.uid;
  }
  expectCelaneseSources(run());
  EXPECT_EQ(438.15, run().byId(P7).getTmp());
  EXPECT_EQ(439.15, run().byId(P0453).getTmp());
}

// The values: the tensile modulus at phase level, the strength at 5
// mm/min, the elongation at break, the density; the first three 30 %
// grades with flexural values, the others with flexural lines through 23
// and 80 C.
TEST(PolypropylenesP00_CelstranGF30, ValuesAndFlexuralLines) {
  for (long uid : {AD3002, AD3019, AF3001, HS3002, P7, P10, P1010, UV1010, P0453}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ("ISO(1183)ISO, " + rt(), str(run().at(uid, P::DENSITY, 0).getNote()));
    EXPECT_EQ(1.12, run().value(uid, P::DENSITY, 0, -1, 293.15));
    const bool values = uid == AD3002 || uid == AD3019 || uid == AF3001;
    for (int p : {FM, FS}) {
      EXPECT_EQ(values, run().at(uid, p, 0).isSinglePointData()) << p;
      EXPECT_EQ("ISO 178", run().phaseLabel(uid, p, 0)) << p;
    }
    if (values) { EXPECT_EQ("ISO(178)ISO, " + rt(), str(run().at(uid, FM, 0).getNote())); }
  }
  expectLine23To80(run(), HS3002, FM, 0, -1, 6.2, 4.6);
  expectLine23To80(run(), HS3002, FS, 0, -1, 165, 100);
  for (long uid : {P7, P10, UV1010}) {
    expectLine23To80(run(), uid, FM, 0, -1, 6.5, 4.8);
    expectLine23To80(run(), uid, FS, 0, -1, 175, 105);
  }
  for (long uid : {P1010, P0453}) {
    expectLine23To80(run(), uid, FM, 0, -1, 6.6, 4.9);
    expectLine23To80(run(), uid, FS, 0, -1, 180, 110);
  }
}

// The 0453 P10/10: Poisson's ratio of no note beyond the remark, the shear
// and bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)) written to nine
// decimals, noted so; its strength and elongation against temperature
// from 243 to 353.16 K, the strength falling, the elongation the sheet's
// two segments meeting at 296 K.
TEST(PolypropylenesP00_CelstranGF30, ElasticConstantsAndTensileLinesOf0453) {
  const double e = run().value(P0453, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(P0453, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(7.0, e);
  EXPECT_EQ(0.35, nu);
  EXPECT_EQ(rt(), str(run().at(P0453, P::POISSONS_RATIO, 0).getNote()));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(P0453, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(P0453, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V) + ", " + rt(), str(run().at(P0453, p, 0).getNote()))
        << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(P0453, p, 0)) << p;
  }
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(P0453, p, 0, 0);
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ(243.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.16, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_EQ(296.0, run().at(P0453, EL, 0, 0).getTemperature(1));
  expectContinuous(run(), P0453, EL, 0, 0, 1e-6);
  expectCourses(run(), P0453, {{UTS, 0, 0, true}, {EL, 0, 0, true}});
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO", str(run().at(P0453, UTS, 0, 0).note));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(P0453, EL, 0, 0).note));
}

// The tensile curves at 5 mm/min: one at 23 C for every 30 % grade but the
// heat stabilized 03-AD3002, the AD 3002's stopped before fracture; the
// 0453 P10/10's at -30, 23 and 80 C weakening with temperature, each
// ending at its strength and elongation at that temperature.
TEST(PolypropylenesP00_CelstranGF30, TensileCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(run(), AD3002, 5, rate, {{23, {0, 0.01, 0.0221}, false}});
  expectSheetStressStrain(run(), AD3019, 5, rate, {{23, {0, 0.01, 0.0221}}});
  expectSheetStressStrain(run(), AF3001, 5, rate, {{23, {0, 0.012, 0.0251}}});
  expectSheetStressStrain(run(), P7, 5, rate, {{23, {0, 0.012, 0.0242}}});
  expectSheetStressStrain(run(), P10, 5, rate, {{23, {0, 0.013, 0.0242}}});
  expectSheetStressStrain(run(), P1010, 5, rate, {{23, {0, 0.012, 0.0225}}});
  expectSheetStressStrain(run(), UV1010, 5, rate, {{23, {0, 0.011, 0.0222}}});
  expectSheetStressStrain(run(), P0453, 5, rate, {{-30, {0, 0.0234}}, {23, {0, 0.0232}}, {80, {0, 0.0214}}});
  EXPECT_EQ(nullptr, run().find(HS3002, SS, 0, 0));
  for (long uid : {AD3019, AF3001, P7, P10, P1010, UV1010}) {
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(run().value(uid, UTS, 0, 0, 293.15), run().value(uid, SS, 0, 0, end), 1.0) << uid;
    EXPECT_NEAR(100 * end, run().value(uid, EL, 0, 0, 293.15), 0.06) << uid;
  }
  EXPECT_LT(run().value(AD3002, SS, 0, 0, 0.0221), run().value(AD3002, UTS, 0, 0, 293.15));
  EXPECT_GT(run().value(AD3002, EL, 0, 0, 293.15), 2.21);
  const double t[] = {243.15, 296.15, 353.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(P0453, SS, 0, o);
    const double end = d.getTemperature(1), kelvin = t[o] - (o == 0 ? 0.15 : 0.0);
    EXPECT_NEAR(run().value(P0453, UTS, 0, 0, kelvin), run().value(P0453, SS, 0, o, end), 1.0) << o;
    EXPECT_NEAR(100 * end, run().value(P0453, EL, 0, 0, kelvin), 0.02) << o;
    if (o > 0) {
      for (double x : {0.005, 0.01, 0.015, 0.02})
        EXPECT_LT(run().value(P0453, SS, 0, o, x), run().value(P0453, SS, 0, o - 1, x));
    }
  }
}

}  // namespace
