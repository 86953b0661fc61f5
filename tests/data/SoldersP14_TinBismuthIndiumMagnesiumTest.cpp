// The tin-bismuth-indium compacts, the tin-magnesium materials and the
// tin-silver-bismuth solder (zDefineSoldersEtcP14): five groups with the sets
// each holds, the resistivity and conductivity twins, and the solder's
// expansion, storage moduli, compressive yield strengths and true
// stress-strain curves.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  // Built once, on the first call, and then shared by the tests below, which can only read it. The
  // 24 slots are the 19 materials plus the 5 separators, so a material or separator added to the
  // class changes this number, the row list and the end() check together.
  static const Solders run(14, 14, 470, 24);
  return run;
}

// Element indices are the atomic number less one: magnesium is element 12, so MG is 11, and
// bismuth, 83, is 82.
constexpr int MG = 11, AG = 46, IN = 48, BI = 82;
constexpr long MG2SN = 9240, SOLDER = 14621;

// The expected rows are built in the order of the run, separators included, and handed over in one
// call, so a row pushed out of turn fails even when its contents are right.
TEST(SoldersP14_TinBismuthIndiumMagnesium, AppendsNineteenMaterialsInFiveGroups) {
  EXPECT_EQ(s().start() + 24, s().end());
  // The uid -1 marks a row without a material; the loop over the rows further down relies on it to
  // skip separators.
  const RecordRow SEPARATOR = {-1, "", "Sn", "", nullptr, 0, 0, 0, 0};
  // The three series of the compacts: tin, bismuth and indium by weight.
  const struct {
    long uid;
    const char* name;
    // The most plentiful element leads, and tin wins a tie with bismuth (45 Sn - 45 Bi). The rest
    // do not follow the amounts: 47 Sn - 23 Bi - 30 In is still Sn Bi In.
    const char* family;
    // Tin is not stored because it is the balance: 100 - 30 - 10 leaves 60 for the first compact.
    double bi, in;
  } compacts[] = {
      {14655, "60 Sn - 30 Bi - 10 In (wt %)", "Sn Bi In", 30, 10}, {14656, "47 Sn - 23 Bi - 30 In (wt %)", "Sn Bi In", 23, 30},
      {14657, "33 Sn - 17 Bi - 50 In (wt %)", "In Sn Bi", 17, 50}, {14658, "20 Sn - 10 Bi - 70 In (wt %)", "In Sn Bi", 10, 70},
      {14659, "7 Sn - 3 Bi - 90 In (wt %)", "In Sn Bi", 3, 90},    {14660, "45 Sn - 45 Bi - 10 In (wt %)", "Sn Bi In", 45, 10},
      {14661, "35 Sn - 35 Bi - 30 In (wt %)", "Sn Bi In", 35, 30}, {14662, "25 Sn - 25 Bi - 50 In (wt %)", "In Sn Bi", 25, 50},
      {14663, "15 Sn - 15 Bi - 70 In (wt %)", "In Sn Bi", 15, 70}, {14664, "5 Sn - 5 Bi - 90 In (wt %)", "In Sn Bi", 5, 90},
      {14665, "30 Sn - 60 Bi - 10 In (wt %)", "Bi Sn In", 60, 10}, {14666, "23 Sn - 47 Bi - 30 In (wt %)", "Bi Sn In", 47, 30},
      {14667, "17 Sn - 33 Bi - 50 In (wt %)", "In Sn Bi", 33, 50}, {14668, "10 Sn - 20 Bi - 70 In (wt %)", "In Sn Bi", 20, 70},
      {14669, "3 Sn - 7 Bi - 90 In (wt %)", "In Sn Bi", 7, 90}};
  std::vector<RecordRow> rows;
  for (const auto& c : compacts) {
    // The uids run on without a gap, five to a series, so a separator falls before 14655, 14660
    // and 14665.
    if ((c.uid - 14655) % 5 == 0) rows.push_back(SEPARATOR);
    rows.push_back({c.uid, c.name, c.family, byWeight({{SN, 0}, {BI, c.bi}, {IN, c.in}}), nullptr, 0, 0, 2, 0});
  }
  rows.push_back(SEPARATOR);
  // The compound's text is written out because it ends in a molecular weight, 118.71 + 2 x 24.305
  // = 167.3. It melts at a single temperature, so solidus and liquidus are equal.
  rows.push_back({MG2SN, "Sn - 29 Mg (wt %) (CC(Mg2Sn)CC)", "Sn Mg",
                  "70.94 Sn, 29.06 Mg (wt %) or 33.33 Sn, 66.67 Mg (at %), MW = 167.3 g/mol", nullptr, 1043.65, 1043.65,
                  2, 0});
  // The composition takes the exact 31.5, which the name rounds to 32; the next row does the same
  // with 37.6 and 38.
  rows.push_back({9239, "Sn - 32 Mg (wt %)", "Sn Mg", byWeight({{SN, 0}, {MG, 31.5}}), nullptr, 834.35, 1036.15, 2, 0});
  rows.push_back({9238, "Sn - 38 Mg (wt %)", "Sn Mg", byWeight({{SN, 0}, {MG, 37.6}}), nullptr, 834.35, 1000.15, 2, 0});
  rows.push_back(SEPARATOR);
  // Its liquidus alone: the solidus stays 0.
  rows.push_back({SOLDER, "Sn - 3.8 Ag - 4.8 Bi (wt %)", "Sn Bi Ag", byWeight({{SN, 0}, {BI, 4.83}, {AG, 3.33}}), nullptr,
                  0, 485.15, 44, 0});
  // The 80 curves are two for each of the 15 compacts and 3 magnesium materials, 36 together, plus
  // the solder's 44.
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(80, t.curves);
  EXPECT_EQ(5, t.separators);
  for (const RecordRow& r : rows) {
    if (r.uid < 0) continue;
    // Only the compound has a molecular weight and another name; the mixtures must keep 0 and an
    // empty text.
    EXPECT_NEAR(r.uid == MG2SN ? 167.3 : 0, s().byId(r.uid).getMolecularWeight(), 1e-9) << r.name;
    EXPECT_EQ(r.uid == MG2SN ? "SnMg2" : "", str(s().byId(r.uid).getOtherNames())) << r.name;
  }
  // One composition is spelled out in full as a check that does not go through byWeight. Tin's 60
  // wt % becomes 68.67 at % because its atoms are far lighter than bismuth's.
  EXPECT_EQ("60 Sn, 30 Bi, 10 In (wt %) or 68.67 Sn, 19.5 Bi, 11.83 In (at %)", str(s().byId(14655).getComposition()));
}

TEST(SoldersP14_TinBismuthIndiumMagnesium, ResistivityTwinsShareOneCurve) {
  const std::string compact =
      "elemental powders were melted at $$800C$$, heated for 24 h and water quenched, measured by the standard 4-point "
      "probe technique, extrapolated from $$38C$$ to $$20C$$";
  for (long uid = 14655; uid <= 14669; ++uid) {
    expectResistivityTwins(s(), uid, compact, 0, 0);
    EXPECT_EQ("hot-pressed at $$300C$$, 91.5% dense", s().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    // Index 0 is the lower end of the first segment and index 1 its upper end.
    EXPECT_EQ(293, s().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getTemperature(0)) << uid;
  }
  EXPECT_EQ(346, s().at(14668, P::ELECTRICAL_RESISTIVITY, 0, 0).getTemperature(1));
  // The L suffixes are needed: MG2SN is a long, and a braced list of mixed int and long has no
  // single type to loop over.
  for (long uid : {MG2SN, 9239L, 9238L}) expectResistivityTwins(s(), uid, "", 0);
  EXPECT_EQ(351, s().at(MG2SN, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
}

// The expansion helper is named for melts, but its last argument, 0, selects the solid here, and
// -1 stands for a set without an orientation.
TEST(SoldersP14_TinBismuthIndiumMagnesium, TheSoldersExpansionAndStorageModuli) {
  // The expansion and density come from the mean coefficient, zero at 293 K.
  expectMeltExpansionFromDensity(s(), SOLDER, 293, -1, 0);
  EXPECT_EQ("average of all samples and all runs, +/- 10% spread in data", str(s().at(SOLDER, P::MTE, 0).getNote()));
  EXPECT_EQ("calculated from the mean coefficient of thermal expansion", str(s().at(SOLDER, P::CTE, 0).getNote()));
  // The averaged storage modulus is the mean of the three conditions'.
  for (double T : {223.0, 300.0, 400.0, 453.16}) {
    double sum = 0;
    // Phases 0 to 2 are the three conditions and phase 3 their average. The tolerance is so tight
    // that a change to one condition's curve also needs a new average curve.
    for (int phase = 0; phase < 3; ++phase) sum += DataTest::curveValue(s().at(SOLDER, P::ELASTIC_MODULUS, phase, 0), T);
    EXPECT_NEAR(sum / 3, DataTest::curveValue(s().at(SOLDER, P::ELASTIC_MODULUS, 3, 0), T), 1e-6) << T;
  }
  EXPECT_EQ("storage modulus", s().orientationLabel(SOLDER, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(473.16, s().at(SOLDER, P::ELASTIC_MODULUS, 0, 0).getTemperature(1));
  EXPECT_EQ("946", str(s().at(SOLDER, P::ELASTIC_MODULUS, 3, 0).getAddEditHistoryVersionStr()));
  // Phase labels belong to their property.
  EXPECT_EQ("solid", s().phaseLabel(SOLDER, P::DENSITY, 0));
  EXPECT_EQ("as-cast", s().phaseLabel(SOLDER, P::COMP_YIELD_STRENGTH, 0));
  // Here the phase label carries the strain rate, because the orientations are taken up by the
  // test temperatures; for the yield strength the rate is the orientation.
  EXPECT_EQ("as-cast, EE(4.2^-5)EE/s", s().phaseLabel(SOLDER, P::COMP_TRUE_STRESS_STRAIN, 0));
}

// The yield strength has 3 phases by 2 rates, the stress-strain curves 6 phases by 5 temperatures:
// 6 + 30 of the solder's 44 curves.
TEST(SoldersP14_TinBismuthIndiumMagnesium, TheSoldersCompressionTests) {
  const std::string reference = str(s().at(SOLDER, P::COMP_YIELD_STRENGTH, 0, 0).getReference());
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& y = s().at(SOLDER, P::COMP_YIELD_STRENGTH, phase, o);
      EXPECT_EQ(o == 0 ? 4.2e-5 : 8.3e-4, y.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(reference, str(y.getReference()));
    }
  EXPECT_EQ(398, s().at(SOLDER, P::COMP_YIELD_STRENGTH, 2, 0).getTemperature(1));
  // Indexed by orientation: -25, 25, 75, 125 and 160 C.
  const double kelvin[] = {248.15, 298.15, 348.15, 398.15, 433.15};
  for (int phase = 0; phase < 6; ++phase)
    for (int o = 0; o < 5; ++o) {
      // Names the phase and orientation in a failure message, as 2|3, since the same checks run
      // for 30 curves.
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      const BlockOfData& c = s().at(SOLDER, P::COMP_TRUE_STRESS_STRAIN, phase, o);
      EXPECT_NEAR(kelvin[o], c.getRefTemperatureK(), 1e-9);
      // The rate alternates with the phase: even phases are the slow tests, odd ones the fast.
      EXPECT_EQ(phase % 2 == 0 ? 4.2e-5 : 8.3e-4, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(reference, str(c.getReference()));
      EXPECT_EQ("946 954", str(c.getAddEditHistoryVersionStr()));
      // For these curves the temperature accessor returns strain, the curve's own variable, so
      // each starts at zero strain.
      EXPECT_EQ(0, c.getTemperature(0));
      // Two segments but for the aged material's two hottest tests, meeting
      // where the first hands over.
      const bool single = phase == 2 && o >= 3;
      // An assertion that stops the test, because the next step takes index 1 as an inner
      // boundary; with one segment it would be the end of the curve.
      ASSERT_EQ(single ? 1 : 2, c.getNumOfEqu());
      if (!single) {
        const double x = c.getTemperature(1);
        // The two points lie on either side of the boundary and so use different segments; a step
        // of up to 1 % of the stress is accepted.
        EXPECT_NEAR(DataTest::curveValue(c, x - 1e-9), DataTest::curveValue(c, x + 1e-9), 0.01 * DataTest::curveValue(c, x));
      }
    }
  // A strain again, not a temperature: the first segment of this 433.15 K test ends at 0.144 %.
  EXPECT_EQ(0.00144, s().at(SOLDER, P::COMP_TRUE_STRESS_STRAIN, 5, 4).getTemperature(1));
  EXPECT_NE(std::string::npos,
            str(s().at(SOLDER, P::COMP_TRUE_STRESS_STRAIN, 1, 3).getNote()).find("average of 2 tests, +/- 10% spread"));
}

}  // namespace
