// The impact modified Hostaform grades of zDefineAcetalsP60, S 9244 XAP 2
// LS to S 9363 XAP 2: records and counts, sources and versions, S 9244
// XAP 2 LS as S 9244 XAP 2 but its stress-strain curve, values to ISO,
// resistivities and dielectric lines, tensile curves over temperature,
// expansion and stress-strain curves, which yield where the grade's
// tensile lines say.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long S9244_LS = 13583, S9362 = 13584, S9362_XAP2 = 13585, S9363 = 13586, S9363_XAP2 = 13587, S9244 = 13582;
constexpr int EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(60, 5); }

// clang-format off
const Record RECORDS[] = {
    {S9244_LS, "Hostaform S 9244 XAP 2 LS", 0, 439.15, 0, 6,  8},
    {S9362,    "Hostaform S 9362",          0, 439.15, 0, 16, 2},
    {S9362_XAP2, "Hostaform S 9362 XAP 2",  0, 439.15, 0, 10, 4},
    {S9363,    "Hostaform S 9363",          0, 439.15, 0, 18, 2},
    {S9363_XAP2, "Hostaform S 9363 XAP 2",  0, 439.15, 0, 16, 2},
};
// clang-format on

TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, AppendsTheImpactModifiedGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("impact modified POM polyoxymethylene acetal copolymer", str(run().byId(S9244_LS).getOtherNames()));
  EXPECT_EQ("impact modified unfilled, acetal resin, POM", str(run().byId(S9244_LS).getComposition()));
  EXPECT_EQ("", str(run().byId(S9244_LS).getMaterialNote()));
  EXPECT_EQ("impact modified, unfilled, acetal resin, POM", str(run().byId(S9362).getComposition()));
  EXPECT_EQ("hardness Rockwell M 75", str(run().byId(S9362).getMaterialNote()));
  for (long uid : {S9363, S9363_XAP2}) {
    EXPECT_EQ("impact modified POM polyoxymethylene acetal copolymer", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ("impact modified, unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ("hardness Rockwell M 65", str(run().byId(uid).getMaterialNote())) << uid;
  }
}

TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, SourcesAndVersions) { expectHostaformSources(run()); }

// S 9244 XAP 2 LS holds the sets of the S 9244 XAP 2 of the class before
// but its stress-strain curve: the minimum elongation at break, the
// resistivities and the dielectric lines.
TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, S9244XAP2LSAsS9244XAP2) {
  expectSameSets(run(), S9244_LS, classRun(59, 6), S9244, false);
  EXPECT_EQ(nullptr, run().find(S9244_LS, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  expectIso527At50(run(), S9244_LS, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), S9244_LS, EL, 1, false);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) +
                ", ISO(527)ISO, " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE),
            str(run().at(S9244_LS, EL, 0, 0).note));
  EXPECT_EQ(1e13, run().value(S9244_LS, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), S9244_LS, 1e11);
  EXPECT_NEAR(0.004, run().value(S9244_LS, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-8);
  EXPECT_NEAR(0.006, run().value(S9244_LS, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-8);
  EXPECT_NEAR(3.6, run().value(S9244_LS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
  expectParallelExpansion(run(), S9244_LS, 1.3e-4, 1.26012);
}

// S 9362: the tensile values over -40 to 80 C, the expansion alike in
// every direction and the curves converted from true stress and strain,
// the supplied ones at 23 and 40 C peaking at the yield strength of its
// curve.
TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, S9362) {
  expectIso527At50(run(), S9362, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), S9362, EL, 0, true);
  expectIso527At50(run(), S9362, EL, 1, false);
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(233.0, run().at(S9362, EL, 0, o).getTemperature(0)) << o;
    EXPECT_EQ(353.16, run().at(S9362, EL, 0, o).getTemperature(1)) << o;
  }
  expectFlowExpansion(run(), S9362, 1.1e-4, 1.1e-4, 1.39009);
  expectExchangedRemark(run(), S9362, false, false);
  expectTensileCurves(run(), S9362,
                      {{-40, {0, 0.028, 0.114}, End::BREAK, NAN},
                       {23, {0, 0.034, 0.095, 0.35}, End::BREAK, NAN},
                       {40, {0, 0.031, 0.13, 0.67}, End::BREAK, NAN}},
                      true);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const double peaks[][3] = {{1, 0.095, 296.15}, {2, 0.13, 313.15}};
  for (const auto& p : peaks) {
    const int o = (int)p[0];
    const double top = run().value(S9362, SS, 0, o, p[1]);
    EXPECT_NEAR(run().value(S9362, P::YIELD_STRENGTH, 0, 0, p[2]), top, 0.01 * top) << o;
    const BlockOfData& d = run().at(S9362, SS, 0, o);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_LE(run().value(S9362, SS, 0, o, d.getTemperature(3) * k / 100), top * 1.005) << o << " " << k;
    }
    EXPECT_LT(run().value(S9362, SS, 0, o, d.getTemperature(3)), top) << o;
  }
  EXPECT_LT(run().value(S9362, SS, 0, 2, 0.01), run().value(S9362, SS, 0, 1, 0.01));
  EXPECT_LT(run().value(S9362, SS, 0, 1, 0.01), run().value(S9362, SS, 0, 0, 0.01));
}

// S 9362 XAP 2: single values, its one elongation at break at orientation
// 0, the expansion and density of S 9362, no stress-strain curve.
TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, S9362XAP2) {
  EXPECT_EQ("hardness Rockwell M 75", str(run().byId(S9362_XAP2).getMaterialNote()));
  expectIso527At50(run(), S9362_XAP2, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), S9362_XAP2, EL, 0, true);
  EXPECT_EQ(nullptr, run().find(S9362_XAP2, EL, 0, 1));
  EXPECT_EQ(55.0, run().value(S9362_XAP2, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_TRUE(run().at(S9362_XAP2, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  expectFlowExpansion(run(), S9362_XAP2, 1.1e-4, 1.1e-4, 1.39009);
  EXPECT_EQ(str(run().at(S9362, P::DENSITY, 0).getEquation(0)),
            str(run().at(S9362_XAP2, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ(nullptr, run().find(S9362_XAP2, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// Expects each of `uid`'s stress-strain curves tested within the range of
// its yield-strength line to yield there: at the strain of its elongation
// at yield (orientation 1) the stress of the yield line at the test
// temperature, within 0.5 %, and nowhere more than 0.5 % above it; a curve
// ending short of that strain stays below it.  Returns the curves checked.
int expectCurvesYieldOnTheLines(long uid) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& yield = run().at(uid, P::YIELD_STRENGTH, 0, 0);
  int checked = 0;
  for (int o = 0; run().find(uid, SS, 0, o); ++o) {
    const BlockOfData& d = run().at(uid, SS, 0, o);
    const double t = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    if (t < yield.getTemperature(0) || t > yield.getTemperature(1)) continue;
    SCOPED_TRACE(testing::Message() << uid << " at " << t << " K");
    const double top = run().value(uid, P::YIELD_STRENGTH, 0, 0, t), at = run().value(uid, EL, 0, 1, t) / 100;
    double most = 0;
    for (int k = 1; k <= 400; ++k) most = std::max(most, run().value(uid, SS, 0, o, end * k / 400));
    if (at <= end) {
      EXPECT_NEAR(top, run().value(uid, SS, 0, o, at), 0.005 * top);
      EXPECT_LE(most, 1.005 * top);
    } else {
      EXPECT_LT(most, top);
    }
    ++checked;
  }
  return checked;
}

// S 9363: tensile lines over -40 to 80 C, the expansion alike in every
// direction and curves converted from true stress and strain from -40 to
// 80 C, each yielding on the tensile lines (the quoted 23 C one among
// them) but at -40 C, where the test breaks before; the elongation at break
// grows with the temperature as the tests' ends do.
TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, S9363) {
  expectIso527At50(run(), S9363, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), S9363, EL, 0, true);
  expectIso527At50(run(), S9363, EL, 1, false);
  for (int p : {(int)P::YIELD_STRENGTH, EL}) {
    EXPECT_EQ(233.0, run().at(S9363, p, 0, 0).getTemperature(0)) << p;
    EXPECT_EQ(353.16, run().at(S9363, p, 0, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(2.0, run().value(S9363, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(2.0, run().value(S9363, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  expectFlowExpansion(run(), S9363, 1.1e-4, 1.1e-4, 1.38003);
  expectExchangedRemark(run(), S9363, false, false);
  expectTensileCurves(run(), S9363,
                      {{-40, {0, 0.0165, 0.0626}, End::BREAK, NAN},
                       {0, {0, 0.036, 0.107, 0.31}, End::BREAK, NAN},
                       {23, {0, 0.032, 0.1, 0.42}, End::BREAK, 46.2707},
                       {40, {0, 0.0354, 0.0933, 0.72}, End::BREAK, NAN},
                       {80, {0, 0.02, 0.11, 0.69}, End::BREAK, NAN}},
                      true);
  EXPECT_EQ(5, expectCurvesYieldOnTheLines(S9363));
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (int o = 1; o < 5; ++o) {
    const double t = run().at(S9363, SS, 0, o).getRefTemperatureK(),
                 before = run().at(S9363, SS, 0, o - 1).getRefTemperatureK();
    EXPECT_GT(run().value(S9363, EL, 0, 0, t), run().value(S9363, EL, 0, 0, before)) << o;
    EXPECT_LT(run().value(S9363, SS, 0, o, 0.01), run().value(S9363, SS, 0, o - 1, 0.01)) << o;
  }
}

// S 9363 XAP 2: the data sheet's tensile lines over -40 to 23 C, the
// expansion and density of S 9363, and curves converted from true stress
// and strain at -40, 23 and 80 C (stopped before break), the two within
// the lines' range yielding on them and ending where the elongation at
// break line says.
TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, S9363XAP2) {
  expectIso527At50(run(), S9363_XAP2, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), S9363_XAP2, EL, 0, true);
  expectIso527At50(run(), S9363_XAP2, EL, 1, false);
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(233.0, run().at(S9363_XAP2, EL, 0, o).getTemperature(0)) << o;
    EXPECT_EQ(296.16, run().at(S9363_XAP2, EL, 0, o).getTemperature(1)) << o;
  }
  expectFlowExpansion(run(), S9363_XAP2, 1.1e-4, 1.1e-4, 1.38003);
  EXPECT_EQ(str(run().at(S9363, P::DENSITY, 0).getEquation(0)),
            str(run().at(S9363_XAP2, P::DENSITY, 0).getEquation(0)));
  expectTensileCurves(run(), S9363_XAP2,
                      {{-40, {0, 0.031, 0.057, 0.133}, End::BREAK, NAN},
                       {23, {0, 0.038, 0.117, 0.6}, End::BREAK, NAN},
                       {80, {0, 0.025, 0.068, 0.13}, End::STOPPED, 30.7256}},
                      true);
  EXPECT_EQ(2, expectCurvesYieldOnTheLines(S9363_XAP2));
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(S9363_XAP2, SS, 0, o);
    EXPECT_NEAR(run().value(S9363_XAP2, EL, 0, 0, d.getRefTemperatureK()) / 100, d.getTemperature(3), 0.005) << o;
  }
}

}  // namespace
