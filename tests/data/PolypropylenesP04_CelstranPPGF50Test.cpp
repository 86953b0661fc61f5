// The Celstran PP-GF50 grades (zDefinePolypropylenesP05): records behind a
// separator and their notes, sources and versions, lines through the
// values at 23 and 80 C and the 0453's quadratics through -40, 23 and
// 80 C, the expansion by flow direction with the density along it, and
// the sheets' tensile stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp04;

constexpr long NATURAL = 13428, BLACK = 13429, HR0403 = 13430, UV0405 = 13431, HR0453 = 13432, UV0455 = 13433;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(5, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",                        0, 0,      0,  0,  0},
    {NATURAL, "Celstran PP-GF50-02 Natural",  0, 0,      50, 1,  6},
    {BLACK,   "Celstran PP-GF50-02 Black",    0, 0,      50, 3,  4},
    {HR0403,  "Celstran PP-GF50-0403 P10/10", 0, 438.15, 50, 16, 1},
    {UV0405,  "Celstran PP-GF50-0405 P10/10", 0, 438.15, 50, 16, 1},
    {HR0453,  "Celstran PP-GF50-0453 P10/10", 0, 439.15, 50, 7,  2},
    {UV0455,  "Celstran PP-GF50-0455 P10/10", 0, 438.15, 50, 16, 1},
};
// clang-format on

// A separator opens the group; the notes are UL ratings, the 0453's with
// its dielectric values at 10 MHz.
TEST(PolypropylenesP04_CelstranPPGF50, AppendsSixGradesBehindASeparator) {
  expectRecords(run(), RECORDS);
  const struct {
    long uid;
    std::string note;
  } notes[] = {
      {NATURAL, str(UserLabels::getULFlammability("HB", "1.5"))},
      {BLACK, ""},
      {HR0403, str(UserLabels::getULFlammability("HB", "2"))},
      {UV0405, ""},
      {HR0453, str(UserLabels::getULFlammability("HB", "1")) + ", " +
                   str(UserLabels::DC_DF_single_value("10 MHz", "2.87", "0.0037"))},
      {UV0455, str(UserLabels::getULFlammability("HB", "1"))},
  };
  for (const auto& n : notes) {
    EXPECT_EQ(n.note, str(run().byId(n.uid).getMaterialNote())) << n.uid;
    EXPECT_EQ(0u, str(run().byId(n.uid).getComposition()).find("50% long glass fiber filled, ")) << n.uid;
  }
  EXPECT_EQ(str(run().byId(UV0405).getOtherNames()), str(run().byId(UV0455).getOtherNames()));
  EXPECT_EQ(str(run().byId(HR0403).getComposition()), str(run().byId(HR0453).getComposition()));
}

TEST(PolypropylenesP04_CelstranPPGF50, SourcesAndVersions) { expectCelaneseSources(run()); }

// The lines give back the sheets' values at 296 and 353 K; equal values
// give equal texts from grade to grade.
TEST(PolypropylenesP04_CelstranPPGF50, LinesThroughTheValuesAt23And80C) {
  const struct {
    long uid;
    int p, o;
    double y23, y80;
  } lines[] = {
      {BLACK, FM, -1, 11.4, 8.0},          {BLACK, FS, -1, 215, 120},      {HR0403, UTS, 0, 140.15, 80},
      {HR0403, EL, 0, 1.843923, 2.382597}, {HR0403, FM, -1, 12.0, 8.5},    {UV0405, UTS, 0, 139.88, 79.601},
      {UV0405, EL, 0, 1.845821, 2.360231}, {HR0453, FM, -1, 12.0, 8.25},   {HR0453, FS, -1, 220, 125},
      {UV0455, UTS, 0, 140, 80.167},       {UV0455, EL, 0, 1.8, 2.384047}, {UV0455, FM, -1, 12.0, 8.25},
  };
  for (const auto& l : lines) expectLine23To80(run(), l.uid, l.p, 0, l.o, l.y23, l.y80);
  const std::string fs = str(run().at(HR0403, FS, 0).getEquation(0)), fm = str(run().at(UV0405, FM, 0).getEquation(0));
  for (long uid : {UV0405, HR0453, UV0455}) {
    EXPECT_EQ(fs, str(run().at(uid, FS, 0).getEquation(0))) << uid;
    EXPECT_EQ(fm, str(run().at(uid, FM, 0).getEquation(0))) << uid;
  }
  EXPECT_NE(fm, str(run().at(HR0403, FM, 0).getEquation(0)));
  EXPECT_LT(run().value(HR0403, EL, 0, 0, 296), run().value(HR0403, EL, 0, 0, 353));
  EXPECT_GT(run().value(HR0403, UTS, 0, 0, 296), run().value(HR0403, UTS, 0, 0, 353));
}

// The 0453's tensile strength and elongation: quadratics from 233 to
// 353.16 K through its values at -40, 23 and 80 C, under the values'
// notes; its flexural lines from 293 K.
TEST(PolypropylenesP04_CelstranPPGF50, QuadraticsOfThe0453) {
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(5));
  const struct {
    int p;
    double y[3];
    std::string note;
  } quadratics[] = {
      {UTS, {234.6, 140.47, 80.645}, speed + ", ISO(527)ISO"},
      {EL, {2.095436, 1.850622, 2.385892}, speed + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK)}};
  for (const auto& q : quadratics) {
    SCOPED_TRACE(q.p);
    const BlockOfData& d = run().at(HR0453, q.p, 0, 0);
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(353.16, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(q.note, str(d.note));
    const double t[] = {233, 296, 353};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(q.y[i], run().value(HR0453, q.p, 0, 0, t[i]), 1e-6 * q.y[i]) << t[i];
  }
  EXPECT_EQ(293.0, run().at(HR0453, FM, 0).getTemperature(0));
  EXPECT_EQ(1.34, run().value(HR0453, P::DENSITY, 0, -1, 293.15));
}

// The heat-resistant grades' expansion from 243 to 373.16 K by flow
// direction, the density only along it (1.340067, 1.340066 and 1.340077
// g/cm3 at 293 K, not the sheets' 1.34); the others have the sheets'
// density and no expansion.
TEST(PolypropylenesP04_CelstranPPGF50, FlowExpansionAndDensityLines) {
  expectFlowExpansion(run(), HR0403, 1.54e-5, 7.68e-5, 243, 373.16, 1.34, 1.340067);
  expectFlowExpansion(run(), UV0405, 1.65e-5, 7.59e-5, 243, 373.16, 1.34, 1.340066);
  expectFlowExpansion(run(), UV0455, 1.84e-5, 8.15e-5, 243, 373.16, 1.34, 1.340077);
  const std::string limited = "limited data, ";
  EXPECT_EQ(0u, str(run().at(HR0403, P::DL_L, 0, 1).note).find(limited));
  EXPECT_EQ(std::string::npos, str(run().at(HR0403, P::DL_L, 0, 2).note).find(limited));
  for (long uid : {NATURAL, BLACK, HR0453}) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
}

// One curve to fracture per test temperature, the 0453's from -40 C; the
// 02 Black's pulled at 50 mm/min while its values are at 5 mm/min.
TEST(PolypropylenesP04_CelstranPPGF50, StressStrainCurves) {
  const double slow = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
               fast = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), NATURAL, 5, slow, {{23, {0, 0.0201}}});
  expectSheetStressStrain(run(), BLACK, 50, fast, {{23, {0, 0.0165}}});
  expectSheetStressStrain(run(), HR0403, 5, slow, {{23, {0, 0.0184}}, {80, {0, 0.0238}}});
  expectSheetStressStrain(run(), UV0405, 5, slow, {{23, {0, 0.0184}}, {80, {0, 0.0236}}});
  expectSheetStressStrain(run(), HR0453, 5, slow, {{-40, {0, 0.0209}}, {23, {0, 0.0185}}, {80, {0, 0.0239}}});
  expectSheetStressStrain(run(), UV0455, 5, slow, {{23, {0, 0.018}}, {80, {0, 0.0238}}});
  EXPECT_NEAR(233.15, run().at(HR0453, SS, 0, 0).getRefTemperatureK(), 1e-9);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(BLACK, UTS, 0, 0));
  // Colder, stiffer and stronger at every strain.
  for (int o = 1; o < 3; ++o) {
    for (double x : {0.005, 0.01, 0.015}) {
      EXPECT_LT(run().value(HR0453, SS, 0, o, x), run().value(HR0453, SS, 0, o - 1, x)) << o << " " << x;
    }
  }
}

}  // namespace
