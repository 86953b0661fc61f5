// The first Celstran PP-GF40 grades (zDefinePolypropylenesP03): records
// behind a separator and their notes, sources and versions, values to
// ISO 527, 178 and 1183 with the 02 AD3019's elastic constants from E and
// v, the flexural lines through the values at 23 and 80 C, the 0405's
// tensile strength and elongation smoothed over -40 to 120 C, the 0414
// P10's expansion by flow direction with the density along it, and the
// tensile stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP02_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp02;

constexpr long AD3019 = 13414, BLACK02 = 13415, AD3004 = 13416, UV0405 = 13417, P7 = 13418, P10 = 13419;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return gf40Run(); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",                            0, 0,      0,  0,  0},
    {AD3019,  "Celstran PP-GF40-02 AD3019 Black", 0, 0,      40, 9,  9},
    {BLACK02, "Celstran PP-GF40-02 Black",        0, 0,      40, 3,  4},
    {AD3004,  "Celstran PP-GF40-20 AD3004 Black", 0, 0,      40, 3,  6},
    {UV0405,  "Celstran PP-GF40-0405 P10/10",     0, 438.15, 40, 12, 2},
    {P7,      "Celstran PP-GF40-0414 P7",         0, 438.15, 40, 3,  4},
    {P10,     "Celstran PP-GF40-0414 P10",        0, 439.15, 40, 13, 3},
};
// clang-format on

// A separator opens the 40 % grades; the notes are UL ratings.
TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, AppendsSixGradesBehindASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("C", str(run().record(0).getElementFamily()));
  const struct {
    long uid;
    std::string note;
  } notes[] = {
      {AD3019, ""}, {BLACK02, str(UserLabels::getULFlammability("HB", "3.2"))},
      {AD3004, ""}, {UV0405, str(UserLabels::getULFlammability("HB", "1.5"))},
      {P7, ""},     {P10, ""},
  };
  for (const auto& n : notes) {
    EXPECT_EQ(n.note, str(run().byId(n.uid).getMaterialNote())) << n.uid;
    EXPECT_EQ(0u, str(run().byId(n.uid).getComposition()).find("40% long glass fiber ")) << n.uid;
  }
  EXPECT_EQ(str(run().byId(P7).getOtherNames()), str(run().byId(P10).getOtherNames()));
  EXPECT_EQ(str(run().byId(P7).getComposition()), str(run().byId(P10).getComposition()));
}

TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, SourcesAndVersions) { expectCelaneseSources(run()); }

// The values of the sheets; the 0405 has its tensile values only as
// curves, the 0414 P10 its density only as a line.
TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, ValuesAndTheirLabels) {
  const SheetValues values[] = {
      {AD3019, 8.9, 123, 1.94, 1.22}, {BLACK02, 8.9, 125, 1.97, 1.22}, {AD3004, 8.2, 115, 2.04, 1.21},
      {P7, 9.2, 130, 2.3, 1.21},      {P10, 9.2, 130, 2.3, 0},
  };
  for (const SheetValues& v : values) expectSheetValues(run(), v);
  expectFlexuralValues(run(), AD3019, 8.5, 190);
  expectFlexuralValues(run(), AD3004, 7.8, 180);
  EXPECT_TRUE(run().at(UV0405, P::ELASTIC_MODULUS, 0).isSinglePointData());
  EXPECT_EQ(1.21, run().value(UV0405, P::DENSITY, 0, -1, 293.15));
}

// The 02 AD3019: Poisson's ratio with an empty note, the shear and bulk
// moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)) of its own E and v, noted
// as calculated; none of the other grades has them.
TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, ElasticConstantsFromEAndV) {
  const double e = run().value(AD3019, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(AD3019, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.449, nu);
  EXPECT_EQ("", str(run().at(AD3019, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(AD3019, P::POISSONS_RATIO, 0));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(AD3019, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(AD3019, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_TRUE(run().at(AD3019, p, 0).isSinglePointData()) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(AD3019, p, 0).note)) << p;
    for (long uid : {BLACK02, AD3004, UV0405, P7, P10}) EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid;
  }
}

// The flexural lines give the sheets' values back at 296 and 353 K.
TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, FlexuralLinesThroughTheValuesAt23And80C) {
  const struct {
    long uid;
    int p;
    double y23, y80;
  } lines[] = {
      {BLACK02, FM, 8.7, 6.3}, {BLACK02, FS, 195, 115}, {UV0405, FM, 8.8, 6.5}, {UV0405, FS, 200, 125},
      {P7, FM, 8.9, 6.4},      {P7, FS, 200, 125},      {P10, FM, 8.9, 6.4},    {P10, FS, 200, 125},
  };
  for (const auto& l : lines) expectLine23To80(run(), l.uid, l.p, 0, -1, l.y23, l.y80);
}

// The 0405's tensile strength falls and its elongation rises over -40 to
// 120 C; at each test temperature the strength is where its curve to
// fracture ends.
TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, SmoothedTensileValuesOfThe0405) {
  expectSmoothedTensile(run(), UV0405);
  for (double t = 233; t < 393; t += 10) {
    EXPECT_GT(run().value(UV0405, UTS, 0, 0, t), run().value(UV0405, UTS, 0, 0, t + 10)) << t;
    EXPECT_LT(run().value(UV0405, EL, 0, 0, t), run().value(UV0405, EL, 0, 0, t + 10)) << t;
  }
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(UV0405, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()),
                 strength = run().value(UV0405, UTS, 0, 0, d.getRefTemperatureK());
    EXPECT_NEAR(strength, run().value(UV0405, SS, 0, o, end), 0.01 * strength) << o;
  }
}

// The 0414 P10's expansion from 243 to 373.15 K along and across the flow
// and their weighted average, and its density only as the line along it:
// 1.210084 g/cm3 at 293 K for the sheet's 1.21.
TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, FlowExpansionAndDensityLineOfThe0414P10) {
  expectFlowExpansion(run(), P10, 2.17e-5, 8.92e-5, 243, 373.15, 1.21, 1.210084);
  for (long uid : {AD3019, BLACK02, AD3004, UV0405, P7}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
}

// The tensile curves by test temperature at 5 mm/min, the 02 Black's
// alone at 50 mm/min; the 0414 P7 and P10 share their one curve.
TEST(PolypropylenesP02_CelstranPPGF40AD3019To0414, StressStrainCurves) {
  const double slow = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
               fast = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), AD3019, 5, slow,
                          {{-40, {0, 0.00868, 0.0182}, false},
                           {-20, {0, 0.02}, false},
                           {0, {0, 0.019}, false},
                           {23, {0, 0.0194}},
                           {40, {0, 0.0191}, false},
                           {60, {0, 0.0197}, false},
                           {80, {0, 0.02}, false},
                           {100, {0, 0.0211}, false},
                           {120, {0, 0.0226}}});
  expectSheetStressStrain(run(), BLACK02, 50, fast, {{23, {0, 0.0197}}});
  expectSheetStressStrain(run(), AD3004, 5, slow,
                          {{23, {0, 0.0204}}, {100, {0, 0.0239}, false}, {120, {0, 0.018, 0.027}, false}});
  expectSheetStressStrain(run(), UV0405, 5, slow,
                          {{-40, {0, 0.01, 0.0211}},
                           {0, {0, 0.0191}},
                           {23, {0, 0.0112, 0.0195, 0.0209}},
                           {40, {0, 0.0202}},
                           {60, {0, 0.0206}},
                           {80, {0, 0.015, 0.0247}},
                           {100, {0, 0.0209}},
                           {120, {0, 0.015, 0.025, 0.03}}});
  expectSheetStressStrain(run(), P7, 5, slow, {{23, {0, 0.0221}, false}});
  expectSheetStressStrain(run(), P10, 5, slow, {{23, {0, 0.0221}, false}});
  EXPECT_EQ(str(run().at(P7, SS, 0, 0).getEquation(0)), str(run().at(P10, SS, 0, 0).getEquation(0)));
  // The 02 AD3019 and the 0405 weaken with temperature at every strain up
  // to 1.8 %.
  for (long uid : {AD3019, UV0405}) {
    const int n = uid == AD3019 ? 9 : 8;
    for (int o = 1; o < n; ++o) {
      for (double x : {0.003, 0.008, 0.013, 0.018}) {
        EXPECT_LT(run().value(uid, SS, 0, o, x), run().value(uid, SS, 0, o - 1, x)) << uid << " " << o << " " << x;
      }
    }
  }
}

}  // namespace
