// The impact modified Hostaform grades of zDefineAcetalsP60, so far S 9244
// XAP 2 LS, S 9362 and S 9362 XAP 2: records and counts, sources and versions, S 9244
// XAP 2 LS as S 9244 XAP 2 but its stress-strain curve, values to ISO,
// resistivities and dielectric lines, tensile curves over temperature,
// expansion and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long S9244_LS = 13583, S9362 = 13584, S9362_XAP2 = 13585, S9244 = 13582;
constexpr int EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(60, 3); }

// clang-format off
const Record RECORDS[] = {
    {S9244_LS, "Hostaform S 9244 XAP 2 LS", 0, 439.15, 0, 6,  8},
    {S9362,    "Hostaform S 9362",          0, 439.15, 0, 16, 2},
    {S9362_XAP2, "Hostaform S 9362 XAP 2",  0, 439.15, 0, 10, 4},
};
// clang-format on

TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, AppendsTheImpactModifiedGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("impact modified POM polyoxymethylene acetal copolymer", str(run().byId(S9244_LS).getOtherNames()));
  EXPECT_EQ("impact modified unfilled, acetal resin, POM", str(run().byId(S9244_LS).getComposition()));
  EXPECT_EQ("", str(run().byId(S9244_LS).getMaterialNote()));
  EXPECT_EQ("impact modified, unfilled, acetal resin, POM", str(run().byId(S9362).getComposition()));
  EXPECT_EQ("hardness Rockwell M 75", str(run().byId(S9362).getMaterialNote()));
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

}  // namespace
