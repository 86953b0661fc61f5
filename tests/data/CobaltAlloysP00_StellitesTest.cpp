// The Stellite alloys (zDefineCobaltAlloysP00): the eight records, their
// expansion sets read back from one another, the resistivity and
// conductivity twins, the 6K sheet's mean expansion and specific heat, the
// cast Stellite 21's rupture curves on their master curve and its fatigue
// curves by R ratio, and the one citation of the 1947 article.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CobaltAlloysTestSupport.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

// One load serves every test here: the static is built on the first call and handed out by const
// reference, so no test can change what the next one reads.
const Alloys& stellites() {
  static const Alloys run(0, 0, 40, 8);
  return run;
}

// Records are looked up by unique ID, so most checks do not depend on their position in the class.
const long S3 = 14907, S6 = 14908, S6K = 14911, S21 = 465, S23 = 466, S27 = 467, S30 = 468, S31 = 469;

// The last two numbers of the rows add up to 61 + 7 = 68, the data set count of this class in the
// family table; a set added to an alloy has to be entered in both places.
TEST(CobaltAlloysP00_Stellites, AppendsEightAlloysAtTheIndex) {
  // clang-format off
  expectRecords(stellites(), {
      {S3,  "Stellite 3",  "Co",    {{0, "R30001 / R30103"}}, "", 1486.15, 1558.15, 6, 0},
      {S6,  "Stellite 6",  "Co",    {{0, "R30006 / R30106"}}, "", 1528.15, 1563.15, 7, 0},
      {S6K, "Stellite 6K", "Co",    {},                       "", 0, 0,             6, 2},
      {S21, "Stellite 21", "Co",    {{0, "R30021"}}, "Vitallium", 1459.15, 1656.15, 14, 0},
      {S23, "Stellite 23", "Co",    {{0, "R30023"}},          "", 0, 0,             6, 0},
      {S27, "Stellite 27", "Co Ni", {{0, "R30027"}},          "", 0, 0,             6, 0},
      {S30, "Stellite 30", "Co",    {{0, "R30030"}},          "", 0, 0,             5, 0},
      {S31, "Stellite 31", "Co",    {{0, "R30031"}, {4, "A732"}, {7, "5382"}}, "X25", 1613.15, 1673.15, 11, 5},
  });
  // clang-format on
}

TEST(CobaltAlloysP00_Stellites, ExpansionDensityAndCoefficientsHangTogether) {
  // The tolerance is relative. These five agree within 0.2 %, while Stellite 3 and 21 below need 1
  // %.
  for (long uid : {S6, S23, S27, S30, S31}) expectExpansionSetsAgree(stellites(), uid, 0.002);
  for (long uid : {S3, S21}) expectExpansionSetsAgree(stellites(), uid, 0.01, false);
  // The 6K sheet's two quoted curves differ by up to 0.35 % of the mean
  // coefficient near 950 K: the source's own.
  expectExpansionSetsAgree(stellites(), S6K, 0.004, false);
}

TEST(CobaltAlloysP00_Stellites, ExpansionCurvesMeetAtTheirInnerBreakpoints) {
  // Expansion is counted from 293 K, so the curve must be zero there, negative at 20 K and
  // positive at 450 K. The tight 1e-12 at 293 K catches a shifted zero point that the 1e-5 of its
  // neighbours could hide.
  const BlockOfData& s3 = stellites().at(S3, P::DL_L, 0);
  EXPECT_NEAR(-0.00206, valueAt(s3, P::DL_L, 20), 1e-5);
  EXPECT_NEAR(0.0, valueAt(s3, P::DL_L, 293), 1e-12);
  EXPECT_NEAR(0.00201, valueAt(s3, P::DL_L, 450), 1e-5);
  // The 6K sheet's mean coefficient is a constant up to 773 K, and its
  // expansion follows from it.
  const BlockOfData& mte = stellites().at(S6K, P::MTE, 0);
  // With a constant mean coefficient the expansion is that coefficient times the distance from 293
  // K: 1.38e-05 x (773 - 293) = 0.006624.
  const BlockOfData& dll = stellites().at(S6K, P::DL_L, 0);
  for (double T : {300.0, 500.0, 770.0}) EXPECT_DOUBLE_EQ(1.379999999e-05, valueAt(mte, P::MTE, T)) << T;
  EXPECT_NEAR(0.006624, valueAt(dll, P::DL_L, 773), 1e-9);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
}

TEST(CobaltAlloysP00_Stellites, ResistivityAndConductivityAreOneValue) {
  IntermetallicsTest::expectPair(stellites().byId(S31), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1,
                                 "");
  // Only the resistivity is a stated value, with an empty note; the conductivity is its
  // reciprocal, about 1.03e6 for 9.7e-07, and its note has to say so.
  const BlockOfData& rho = stellites().at(S31, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = stellites().at(S31, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(9.7e-07, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
}

TEST(CobaltAlloysP00_Stellites, SpecificHeatsAreConvertedFromJoules) {
  // 0.423 J/g-K, not 0.423 cal/g-K.
  EXPECT_NEAR(0.423 * ConstantsForSinglePointData::JOULES_TO_CALS,
              valueAt(stellites().at(S6K, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  // The melt's specific heat is one constant; the solid's and the mushy
  // zone's meet it from below.
  const BlockOfData& melt = stellites().at(S31, P::SPECIFIC_HEAT, 2);
  // Three temperatures with one result show that the fit has no slope. The value is in cal/g-K and
  // equals about 0.747 J/g-K.
  for (double T : {1440.0, 1500.0, 1610.0}) EXPECT_NEAR(0.178449, valueAt(melt, P::SPECIFIC_HEAT, T), 1e-6) << T;
  // The two curves are read at different temperatures, 1343 K and 1440 K, and may differ by 1 % of
  // the mushy value, about 0.0018 cal/g-K.
  const double mushy = valueAt(stellites().at(S31, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, 1343);
  EXPECT_NEAR(valueAt(melt, P::SPECIFIC_HEAT, 1440), mushy, 0.01 * mushy);
  // The factor 1.05 lets the solid's curve lie up to 5 % above the mushy one at 1210 K, so this
  // limits the step between them and does not demand a strictly lower value.
  EXPECT_LT(valueAt(stellites().at(S31, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 1210),
            valueAt(stellites().at(S31, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, 1210) * 1.05);
}

TEST(CobaltAlloysP00_Stellites, RuptureCurvesFollowTheirMasterCurve) {
  const Alloys& run = stellites();
  // Orientations 0 and 1 are the curves at the two test temperatures; 2 is the master curve that
  // both are measured against.
  const BlockOfData& master = run.at(S21, P::STRESS_RUPTURE, 0, 2);
  RefractoryAlloysTest::expectMasterCurve(master, 13, 1005, 1089, 10);
  // The master curve's argument is the Larson-Miller parameter T (13 + log10 t) / 1000, with T in
  // kelvin and t in hours, not a time. 1350 F and 15 h give 1005.4 x 14.176 / 1000 = 14.25, so
  // this point lies beside the 15 h point of the 1350 F curve below.
  EXPECT_NEAR(304, valueAt(master, P::STRESS_RUPTURE, 14.275), 1);
  EXPECT_NEAR(85, valueAt(master, P::STRESS_RUPTURE, 17.329), 1);
  const BlockOfData& at1350 = run.at(S21, P::STRESS_RUPTURE, 0, 0);
  EXPECT_NEAR(316, valueAt(at1350, P::STRESS_RUPTURE, 15), 1);
  EXPECT_NEAR(152, valueAt(at1350, P::STRESS_RUPTURE, 605), 1);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run.at(S21, P::STRESS_RUPTURE, 0, o);
    int F = 0;
    // The temperature is taken from the label itself, so label and stored value cannot drift
    // apart. The assertion stops the test before an unread F of 0 is used.
    ASSERT_EQ(1, std::sscanf(run.orientationLabel(S21, P::STRESS_RUPTURE, 0, o).c_str(), "tested at $$%dF$$", &F));
    // The comparison is exact: a rounded 1005 K in place of the converted 1350 F would fail.
    EXPECT_EQ(TempConversion::convertFtoK(F), d.getRefTemperatureK());
    LarsonMillerCheck::expectOnMaster(d, P::STRESS_RUPTURE, master, d.getRefTemperatureK(), 13,
                                      LarsonMillerCheck::logTimes(d, 4), 0.05);
  }
  // A null result for orientation 3 closes the list at two temperatures and one master curve.
  EXPECT_EQ(nullptr, run.find(S21, P::STRESS_RUPTURE, 0, 3));
}

TEST(CobaltAlloysP00_Stellites, FatigueCurvesFallWithTemperatureAndLowerRRatios) {
  const Alloys& run = stellites();
  struct Curve {
    int o, F;
    double R;
  };
  const Curve CURVES[] = {{0, 1350, 0.6}, {1, 1350, 0.2}, {2, 1500, 0.6}, {3, 1500, 0.2}};
  // The first curve's note is the yardstick: all four curves must carry the same text.
  const std::string note = str(run.at(S21, P::FATIGUE_S_N_CURVE, 0, 0).getNote());
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(c.o);
    const BlockOfData& d = run.at(S21, P::FATIGUE_S_N_CURVE, 0, c.o);
    char label[80];
    // The label is rebuilt from the row, and %g drops trailing zeros, which gives "R = 0.6" and
    // not "R = 0.600000".
    std::snprintf(label, sizeof label, "tested at $$%dF$$, R = %g, axial, maximum stress", c.F, c.R);
    EXPECT_EQ(label, run.orientationLabel(S21, P::FATIGUE_S_N_CURVE, 0, c.o));
    EXPECT_EQ(TempConversion::convertFtoK(c.F), d.getRefTemperatureK());
    // One field serves several kinds of quantity, as its getter's name tells; for these fatigue
    // curves it holds the R ratio.
    EXPECT_EQ(c.R, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(note, str(d.getNote()));
  }
  auto at = [&](int o, double n) { return valueAt(run.at(S21, P::FATIGUE_S_N_CURVE, 0, o), P::FATIGUE_S_N_CURVE, n); };
  EXPECT_NEAR(373, at(0, 2.6e6), 1);
  // All curves are compared at one life, 3e6 cycles, because stresses at different lives would mix
  // the effect of R or temperature with that of the cycles.
  EXPECT_GT(at(0, 3e6), at(1, 3e6));  // R = 0.2 below R = 0.6
  EXPECT_GT(at(0, 3e6), at(2, 3e6));  // 1500 F below 1350 F
  EXPECT_GT(at(2, 3e6), at(3, 3e6));
  // The tempered Stellite 31 in rotating bending at room temperature.
  const BlockOfData& s31 = run.at(S31, P::FATIGUE_S_N_CURVE, 0, 0);
  // Rotating bending reverses the stress fully in each turn, hence R = -1.
  EXPECT_EQ(-1.0, s31.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(293.15, s31.getRefTemperatureK());
  EXPECT_NEAR(406, valueAt(s31, P::FATIGUE_S_N_CURVE, 1.5e5), 1);
  EXPECT_NEAR(292, valueAt(s31, P::FATIGUE_S_N_CURVE, 2e7), 1);
}

// The 1947 article is one text wherever it is cited, alone or with another
// citation; a reference of two citations has one separator.
TEST(CobaltAlloysP00_Stellites, TheArticleOf1947IsOneCitation) {
  // Stays empty until the first citing data set fills it; every later citation is held against
  // that text.
  std::string article;
  int citing = 0;
  for (int i = 0; i < 8; ++i) {
    DataTest::forEachDataSet(stellites().record(i), [&](int, int, int, const BlockOfData& d) {
      const std::string ref = str(d.getReference());
      const size_t at = ref.find("Transactions of the ASME");
      const size_t sep = ref.find("|||");
      if (sep != std::string::npos) {
        EXPECT_EQ(std::string::npos, ref.find("|||", sep + 3)) << ref;
      }
      // This return leaves the lambda only, so the walk goes on with the next data set.
      if (at == std::string::npos) return;
      ++citing;
      // The citation starts after the last separator before the title, or at 0 if there is none.
      // In "A|||B" with the title inside B, rfind gives 1 and the start is 4.
      const size_t from = ref.rfind("|||", at) == std::string::npos ? 0 : ref.rfind("|||", at) + 3;
      // With no later separator find returns npos; the length is then huge and substr cuts it at
      // the end of the string.
      const std::string one = ref.substr(from, ref.find("|||", at) - from);
      if (article.empty()) article = one;
      EXPECT_EQ(article, one);
    });
  }
  // Without this count the test would pass even if no reference matched the title.
  EXPECT_EQ(22, citing);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(stellites().at(S21, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()));
}

TEST(CobaltAlloysP00_Stellites, VersionCodes) {
  struct Case {
    long uid;
    int property, phase, orientation;
    const char* version;
  };
  // The whole string is compared, so a set that gains a further version code fails until its row
  // is updated.
  const Case CASES[] = {
      {S3, P::DL_L, 0, -1, "948 962"},
      {S3, P::THERMAL_CONDUCTIVITY, 0, -1, "948"},
      {S21, P::SPECIFIC_HEAT, 0, -1, "948 970"},
      {S27, P::DL_L, 0, -1, "962"},
      {S27, P::DENSITY, 0, -1, "948 962"},
      {S31, P::THERMAL_CONDUCTIVITY, 0, -1, "948 992"},
      {S31, P::CTE, 0, -1, "962"},
      {S31, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "962"},
  };
  // The streamed ID and property tell which row failed, as all rows share one assertion.
  for (const Case& c : CASES)
    EXPECT_EQ(c.version, str(stellites().at(c.uid, c.property, c.phase, c.orientation).getAddEditHistoryVersionStr()))
        << c.uid << " " << c.property;
}

}  // namespace
