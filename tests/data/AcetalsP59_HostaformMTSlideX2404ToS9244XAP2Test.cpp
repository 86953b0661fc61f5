// The Hostaform grades MT SlideX 2404 and its ECO-B grade, behind a
// separator S 9243 XAP 2, S 9243 XAP 2 LS and S 9244 XAP 2
// (zDefineAcetalsP59): records and counts, sources and versions, the
// repeated grades, values to ISO, tensile curves over temperature,
// resistivities and dielectric lines, expansion and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long SLIDEX_2404 = 13578, SLIDEX_2404_ECO_B = 13579, S9243 = 13580, S9243_LS = 13581, S9244 = 13582;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;
const std::string DATA_FOR = "data for Hostaform MT SlideX 2404, ";

const Run& run() { return classRun(59, 6); }

// clang-format off
const Record RECORDS[] = {
    {SLIDEX_2404,       "Hostaform MT SlideX 2404",       0, 439.15, 0, 16, 5},
    {SLIDEX_2404_ECO_B, "Hostaform MT SlideX 2404 ECO-B", 0, 439.15, 0, 16, 5},
    {-1,                "-----",                          0, 0,      0, 0,  0},
    {S9243,             "Hostaform S 9243 XAP 2",         0, 439.15, 0, 7,  8},
    {S9243_LS,          "Hostaform S 9243 XAP 2 LS",      0, 439.15, 0, 6,  8},
    {S9244,             "Hostaform S 9244 XAP 2",         0, 439.15, 0, 7,  8},
};
// clang-format on

TEST(AcetalsP59_HostaformMTSlideX2404ToS9244XAP2, AppendsFiveGradesInTwoGroups) {
  expectRecords(run(), RECORDS);
  const char* const rows[][3] = {
      {"13578", "POM polyoxymethylene acetal copolymer", "unfilled, acetal resin, POM"},
      {"13580", "POM polyoxymethylene acetal copolymer", "unfilled, acetal resin, POM"},
      {"13581", "UV-stabilized POM polyoxymethylene acetal copolymer", "UV-stabilized unfilled, acetal resin, POM"},
      {"13582", "impact modified POM polyoxymethylene acetal copolymer",
       "impact modified unfilled, acetal resin, POM"}};
  for (const auto& r : rows) {
    EXPECT_EQ(r[1], str(run().byId(std::stol(r[0])).getOtherNames())) << r[0];
    EXPECT_EQ(r[2], str(run().byId(std::stol(r[0])).getComposition())) << r[0];
  }
}

TEST(AcetalsP59_HostaformMTSlideX2404ToS9244XAP2, SourcesAndVersions) { expectHostaformSources(run()); }

// The ECO-B grade holds MT SlideX 2404's sets, the notes of its curves
// naming that grade; S 9243 XAP 2 LS holds S 9243 XAP 2's sets but its
// stress-strain curve.
TEST(AcetalsP59_HostaformMTSlideX2404ToS9244XAP2, RepeatedGrades) {
  int curves = 0;
  DataTest::forEachDataSet(run().byId(SLIDEX_2404), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& c = run().at(SLIDEX_2404_ECO_B, p, q, r);
    const bool named = p == P::YIELD_STRENGTH || p == EL || p == SS;
    EXPECT_EQ((named ? DATA_FOR : "") + str(d.note), str(c.note));
    ASSERT_EQ(d.getNumOfEqu(), c.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(d.getEquation(k)), str(c.getEquation(k))) << k;
      EXPECT_EQ(d.getTemperature(k + 1), c.getTemperature(k + 1)) << k;
    }
    if (named) ++curves;
  });
  EXPECT_EQ(3 + 3, curves);
  expectSameSets(run(), S9243_LS, run(), S9243, false);
  EXPECT_EQ(nullptr, run().find(S9243_LS, SS, 0, 0));
}

// MT SlideX 2404 gives its tensile values from -5 to 40 C with Poisson's
// ratio 0.4; the S grades single values, S 9244 XAP 2's elongation at
// break a minimum value.
TEST(AcetalsP59_HostaformMTSlideX2404ToS9244XAP2, TensileValues) {
  for (long uid : {SLIDEX_2404, S9243, S9244}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  for (long uid : {SLIDEX_2404, S9243}) {
    expectIso527At50(run(), uid, EL, 0, true);
  }
  for (long uid : {SLIDEX_2404, SLIDEX_2404_ECO_B}) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = run().at(uid, EL, 0, o);
      EXPECT_EQ(268.0, d.getTemperature(0)) << uid;
      EXPECT_EQ(313.16, d.getTemperature(1)) << uid;
    }
  }
  expectIso527At50(run(), SLIDEX_2404_ECO_B, P::YIELD_STRENGTH, 0, false, DATA_FOR);
  expectIso527At50(run(), SLIDEX_2404_ECO_B, EL, 0, true, DATA_FOR);
  expectIso527At50(run(), SLIDEX_2404_ECO_B, EL, 1, false, DATA_FOR);
  EXPECT_EQ(0.4, run().value(SLIDEX_2404, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_NEAR(2.55 / 2.8, run().value(SLIDEX_2404, P::SHEAR_MODULUS, 0, -1, 293.15), 5e-8);
  EXPECT_NEAR(4.25, run().value(SLIDEX_2404, P::BULK_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) +
                ", ISO(527)ISO, " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE),
            str(run().at(S9244, EL, 0, 0).note));
  EXPECT_EQ(50.0, run().value(S9244, EL, 0, 0, 293.15));
}

// The S grades: surface resistivity 1e13 ohm, volume resistivity 1e11
// ohm-m, flat permittivities and dissipation factors rising in ln f.
TEST(AcetalsP59_HostaformMTSlideX2404ToS9244XAP2, ElectricalData) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const double rows[][6] = {{S9243, 3.8, 0.003, 0.006}, {S9243_LS, 3.8, 0.003, 0.006}, {S9244, 3.6, 0.004, 0.006}};
  for (const auto& r : rows) {
    const long uid = (long)r[0];
    SCOPED_TRACE(uid);
    EXPECT_EQ(1e13, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectVolumeResistivity(run(), uid, 1e11);
    EXPECT_NEAR(1e-11, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-23);
    for (int p : {DK, DF}) {
      EXPECT_EQ("IEC 60250", run().phaseLabel(uid, p, 0));
      EXPECT_EQ(str(UserLabels::limitedData("100 Hz and 1 MHz")) + ", IEC(60250)IEC", str(run().at(uid, p, 0, 0).note));
      EXPECT_EQ(296.15, run().at(uid, p, 0, 0).getRefTemperatureK());
    }
    EXPECT_NEAR(r[1], run().value(uid, DK, 0, 0, 100), 1e-9);
    EXPECT_NEAR(r[1], run().value(uid, DK, 0, 0, 1e6), 1e-9);
    EXPECT_NEAR(r[2], run().value(uid, DF, 0, 0, 100), 1e-8);
    EXPECT_NEAR(r[3], run().value(uid, DF, 0, 0, 1e6), 1e-8);
  }
  EXPECT_EQ(nullptr, run().find(SLIDEX_2404, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// MT SlideX 2404 alike in every direction; the S grades parallel to the
// flow alone.
TEST(AcetalsP59_HostaformMTSlideX2404ToS9244XAP2, Expansion) {
  for (long uid : {SLIDEX_2404, SLIDEX_2404_ECO_B}) {
    expectFlowExpansion(run(), uid, 1.4e-4, 1.4e-4, 1.40016);
    expectExchangedRemark(run(), uid, false, false);
  }
  for (long uid : {S9243, S9243_LS}) {
    expectParallelExpansion(run(), uid, 1.2e-4, 1.33011);
  }
  expectParallelExpansion(run(), S9244, 1.3e-4, 1.26012);
}

// Every curve to fracture; S 9244 XAP 2's in four segments to strain 1.
TEST(AcetalsP59_HostaformMTSlideX2404ToS9244XAP2, StressStrainCurves) {
  const std::vector<TensileCurve> slidex = {{-5, {0, 0.0244, 0.0733, 0.282}, End::BREAK, NAN},
                                            {23, {0, 0.026, 0.081, 0.524}, End::BREAK, NAN},
                                            {40, {0, 0.0329, 0.081, 0.53}, End::BREAK, NAN}};
  expectTensileCurves(run(), SLIDEX_2404, slidex);
  expectTensileCurves(run(), SLIDEX_2404_ECO_B, slidex, false, DATA_FOR);
  expectTensileCurves(run(), S9243, {{23, {0, 0.03, 0.09, 0.775}, End::BREAK, NAN}});
  expectTensileCurves(run(), S9244, {{23, {0, 0.014, 0.0478, 0.107, 1}, End::BREAK, NAN}});
  for (int o = 1; o < 3; ++o) {
    EXPECT_LT(run().value(SLIDEX_2404, SS, 0, o, 0.02), run().value(SLIDEX_2404, SS, 0, o - 1, 0.02)) << o;
  }
}

}  // namespace
