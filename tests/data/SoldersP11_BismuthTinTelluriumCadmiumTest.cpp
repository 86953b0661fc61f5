// The bismuth-tin, bismuth-tellurium and cadmium-lead alloys
// (zDefineSoldersEtcP11): three groups with the sets each holds, the melt
// expansion that goes with each melt density, the resistivity and
// conductivity twins, and the fatigue curves Bi - 41 Sn shares with the
// eutectic Bi - 43 Sn of the class before.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  static const Solders run(11, 11, 340, 22);
  return run;
}

constexpr int CD = 47, TE = 51, BI = 82;
constexpr long MELTS[] = {9630,  16360, 9629,  16361, 16421, 16422, 16423, 16424,
                          16425, 16426, 16427, 16428, 16429, 16450, 16451, 16452, 16458};

TEST(SoldersP11_BismuthTinTelluriumCadmium, AppendsTwentyAlloysInThreeGroups) {
  EXPECT_EQ(s().start() + 22, s().end());
  std::vector<RecordRow> rows = {
      {2757, "Bi - 41 Sn (wt %)", "Bi Sn", byWeight({{BI, 0}, {SN, 40.8}}), nullptr, 412.15, 419.15, 7, 0},
      {9630, "Bi - 30 Sn (wt %)", "Bi Sn", byWeight({{BI, 0}, {SN, 30}}), nullptr, 412.15, 451.15, 9, 0},
      // Named by weight, built from atom per cent.
      {16360, "Bi - 27.5 Sn (wt %)", "Sn Bi", byAtoms({{SN, 0}, {BI, 60}}), nullptr, 412.15, 459.15, 5, 0},
      {2756, "Bi - 19 Sn (wt %)", "Bi Sn", byWeight({{BI, 0}, {SN, 19.4}}), nullptr, 412.15, 485.15, 2, 0},
      {9629, "Bi - 17 Sn (wt %)", "Bi Sn", byWeight({{BI, 0}, {SN, 17}}), nullptr, 412.15, 492.15, 9, 0},
      {16361, "Bi - 12.4 Sn (wt %)", "Sn Bi", byAtoms({{SN, 0}, {BI, 80}}), nullptr, 412.15, 505.15, 5, 0},
      {2755, "Bi - 11 Sn (wt %)", "Sn Bi", byWeight({{BI, 0}, {SN, 10.82}}), nullptr, 412.15, 510.15, 2, 0},
      {-1, "", "", "", nullptr, 0, 0, 0, 0},
  };
  // Bi - 10 Te to Bi - 90 Te; from 50 % on they start melting at the
  // eutectic's 686.15 K, below the 813.15 K of Bi - 40 Te.
  static const char* const TE_NAMES[] = {"Bi - 10 Te (wt %)", "Bi - 20 Te (wt %)", "Bi - 30 Te (wt %)",
                                         "Bi - 40 Te (wt %)", "Bi - 50 Te (wt %)", "Bi - 60 Te (wt %)",
                                         "Bi - 70 Te (wt %)", "Bi - 80 Te (wt %)", "Bi - 90 Te (wt %)"};
  const double te[][2] = {{539.15, 648.15}, {585.15, 738.15}, {693.15, 798.15}, {813.15, 846.15}, {686.15, 858.15},
                          {686.15, 830.15}, {686.15, 779.15}, {686.15, 718.15}, {686.15, 700.15}};
  for (int k = 0; k < 9; ++k)
    rows.push_back({16421 + k, TE_NAMES[k], "Bi Te", byWeight({{BI, 0}, {TE, 10.0 * (k + 1)}}), nullptr, te[k][0],
                    te[k][1], 4, 0});
  rows.push_back({-1, "", "", "", nullptr, 0, 0, 0, 0});
  rows.push_back({16450, "Cd - 2.8 Pb (at %)", "Cd", byAtoms({{CD, 0}, {PB, 2.8}}), nullptr, 521.15, 585.15, 5, 0});
  rows.push_back({16451, "Cd - 10 Pb (at %)", "Cd", byAtoms({{CD, 0}, {PB, 10}}), nullptr, 521.15, 572.15, 5, 0});
  rows.push_back({16452, "Cd - 25 Pb (at %)", "Cd Pb", byAtoms({{CD, 0}, {PB, 25}}), nullptr, 521.15, 557.15, 5, 0});
  rows.push_back({16458, "Cd - 35.2 Pb (at %)", "Cd Pb", byAtoms({{CD, 0}, {PB, 35.2}}), nullptr, 521.15, 553.15, 5, 0});
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(95, t.curves);
  EXPECT_EQ(0, t.singles);
  EXPECT_EQ(2, t.separators);
  // The weight percentages of Cd - 10 Pb print whole.
  EXPECT_EQ("83 Cd, 17 Pb (wt %) or 90 Cd, 10 Pb (at %)", str(s().byId(16451).getComposition()));
}

TEST(SoldersP11_BismuthTinTelluriumCadmium, MeltExpansionGoesWithTheDensity) {
  for (long uid : MELTS) {
    expectMeltExpansionFromDensity(s(), uid, s().at(uid, P::DENSITY, 1).getTemperature(0));
    EXPECT_EQ("", str(s().at(uid, P::DENSITY, 1).getNote())) << uid;
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ("calculated from the density", str(s().at(uid, p, 1).getNote())) << uid;
  }
  // Bi - 12.4 Sn's tension stops short of its density's range.
  EXPECT_EQ(1136.16, s().at(16361, P::SURFACE_TENSION, 1).getTemperature(1));
  EXPECT_EQ(1143.16, s().at(16361, P::DENSITY, 1).getTemperature(1));
}

TEST(SoldersP11_BismuthTinTelluriumCadmium, ResistivityTwinsShareOneCurve) {
  for (long uid : {2757L, 2756L, 2755L}) expectResistivityTwins(s(), uid, "1.5% error");
  for (long uid : {9630L, 9629L}) expectResistivityTwins(s(), uid, "");
  // Bi - 41 Sn's resistivity at 473 K read back as a conductivity.
  EXPECT_NEAR(1.2101e6, DataChecker::value(s().at(2757, P::ELECTRICAL_CONDUCTIVITY, 1), P::ELECTRICAL_CONDUCTIVITY, 473),
              1e2);
}

TEST(SoldersP11_BismuthTinTelluriumCadmium, ViscositiesAndTheirRanges) {
  // Bi - 30 Sn's is the class's one curve of two segments, meeting at 559.4 K.
  const BlockOfData& two = s().at(9630, P::VISCOSITY, 1);
  ASSERT_EQ(2, two.getNumOfEqu());
  EXPECT_EQ(559.4, two.getTemperature(1));
  EXPECT_EQ("910 952", str(two.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(DataTest::curveValue(two, 559.4 - 1e-9), DataTest::curveValue(two, 559.4 + 1e-9),
              2e-3 * DataTest::curveValue(two, 559.4));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(s().at(9630, P::DENSITY, 1).getAddEditHistoryVersionStr()));
  // Cd - 10 Pb's starts below its solidus, as its source gives it.
  const BlockOfData& cd = s().at(16451, P::VISCOSITY, 1);
  EXPECT_EQ(481, cd.getTemperature(0));
  EXPECT_EQ(608.16, cd.getTemperature(1));
  EXPECT_LT(cd.getTemperature(0), s().byId(16451).getTsol());
  for (long uid : {16450L, 16452L, 16458L})
    EXPECT_EQ(s().at(uid, P::DENSITY, 1).getTemperature(0), s().at(uid, P::VISCOSITY, 1).getTemperature(0)) << uid;
}

// Bi - 41 Sn and the eutectic Bi - 43 Sn carry the same 2019 fatigue curves
// of Sn - 58 Bi, each note naming the other alloy.
TEST(SoldersP11_BismuthTinTelluriumCadmium, FatigueCurvesAreTheEutecticsOwn) {
  static const Solders both(10, 11, 380, 33);
  for (int phase = 0; phase <= 1; ++phase) {
    EXPECT_EQ(both.phaseLabel(3224, P::FATIGUE_E_N_CURVE, phase), both.phaseLabel(2757, P::FATIGUE_E_N_CURVE, phase));
    for (int o = 0; o <= 1; ++o) {
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      const BlockOfData& a = both.at(2757, P::FATIGUE_E_N_CURVE, phase, o);
      const BlockOfData& b = both.at(3224, P::FATIGUE_E_N_CURVE, phase, o);
      EXPECT_EQ(a.getEquation(0), b.getEquation(0));
      EXPECT_EQ(a.getTemperature(0), b.getTemperature(0));
      EXPECT_EQ(a.getTemperature(1), b.getTemperature(1));
      EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
      EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
      EXPECT_EQ(str(a.getReference()), str(b.getReference()));
      std::string note = str(b.getNote());
      note.replace(note.find("Bi - 41 Sn"), 10, "Bi - 43 Sn");
      EXPECT_EQ(note, str(a.getNote()));
      EXPECT_EQ(both.orientationLabel(3224, P::FATIGUE_E_N_CURVE, phase, o),
                both.orientationLabel(2757, P::FATIGUE_E_N_CURVE, phase, o));
    }
  }
}

}  // namespace
