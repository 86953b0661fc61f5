// The Fe-Mn-Co-Cr alloys and their relatives
// (zDefineHighEntropyEquiatomicAlloysP04): the thirteen records and their
// data sets by number, the two separators, the aluminium series, the
// laser-fused alloy's six orientations and the sintered alloys'
// compressive strength.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace HighEntropyAlloysTest;
using P = DefinePropNames;

// The run is built on the first call and then shared by the tests here, which only read it. It
// loads class P04 alone, with its first record at index 120. Tests reach a record by position
// through record(i) or by unique ID through byId, and a data set by ID, property, phase and
// orientation. Where a set is expected to be absent they use find, which gives null.
const Alloys& a() { return ironManganese(); }

// Element indices are the atomic number less one, as Amount.element wants them: carbon, number 6,
// is 5 and iron, number 26, is 25.
constexpr int C = 5, Al = 12, Si = 13, Cr = 23, Mn = 24, Fe = 25, Co = 26, Ni = 27, Mo = 41;
constexpr long AL0 = 15105, FE50 = 15072, MEA = 15069, LPBF = 15076, SI5 = 15080, SPS1 = 15073, SPS3 = 15075;
const char* const HEA = "high entropy alloy HEA";

// Order in the class (separators at 0 and 5), with the sets each record
// holds.  15069's composition is its name, not a builder's text: its row
// gives no amounts and is checked on its own.
const std::vector<Row> ROWS = {
    {{-1, "-----", "Fe Mn Co Cr", {}, "", 0}, 0, 0},
    {{15105, "CC(Cr24Mn6Fe40Co24Ni6)CC", "Fe Mn Co Cr", {{Cr, 24}, {Mn, 6}, {Fe, 40}, {Co, 24}, {Ni, 6}}, HEA, 0}, 2, 1},
    {{15106, "CC(Cr24Mn6Fe40Co24Ni6)CC + 1 a/o Al", "Fe Mn Co Cr",
      {{Cr, 23.76}, {Mn, 5.94}, {Fe, 39.6}, {Co, 23.76}, {Ni, 5.94}, {Al, 1}}, HEA, 0},
     2, 1},
    {{15107, "CC(Cr24Mn6Fe40Co24Ni6)CC + 2.5 a/o Al", "Fe Mn Co Cr",
      {{Cr, 23.4}, {Mn, 5.85}, {Fe, 39}, {Co, 23.4}, {Ni, 5.85}, {Al, 2.5}}, HEA, 0},
     6, 1},
    {{15108, "CC(Cr24Mn6Fe40Co24Ni6)CC + 4 a/o Al", "Fe Mn Co Cr",
      {{Cr, 23.04}, {Mn, 5.76}, {Fe, 38.4}, {Co, 23.04}, {Ni, 5.76}, {Al, 4}}, HEA, 0},
     2, 1},
    {{-1, "-----", "Fe Mn Co Cr", {}, "", 0}, 0, 0},
    {{FE50, "CC(Fe50Mn30Co10Cr10)CC", "Fe Mn Co Cr", {{Fe, 50}, {Mn, 30}, {Co, 10}, {Cr, 10}}, HEA, 0}, 2, 4},
};
// Records 8 to 12, which follow the one checked by hand at position 7. The sintered alloys' names
// carry rounded amounts while the rows carry the finer ones (Ni25 is 25.21), and the composition
// text is built from the latter.
const std::vector<Row> AFTER_MEA = {
    {{LPBF, "CC(Fe49.5Mn30Co10Cr10C0.5)CC", "Fe Mn Co Cr", {{Fe, 49.5}, {Mn, 30}, {Co, 10}, {Cr, 10}, {C, 0.5}}, HEA, 0}, 6, 18},
    {{SI5, "CC(Fe42Mn28Co10Cr15Si5)CC", "Fe Mn Co Cr Si", {{Fe, 42}, {Mn, 28}, {Co, 10}, {Cr, 15}, {Si, 5}}, HEA, 0}, 2, 6},
    {{SPS1, "CC(Ni25Fe27Co26Cr21Mo2)CC", "Fe Ni Co Cr", {{Ni, 25.21}, {Fe, 26.92}, {Co, 25.56}, {Cr, 20.7}, {Mo, 1.61}}, HEA, 0},
     4, 6},
    {{15074, "CC(Ni21Fe25Co23Cr29Mo2)CC", "Fe Ni Co Cr", {{Ni, 21.01}, {Fe, 25.03}, {Co, 23.28}, {Cr, 28.56}, {Mo, 2.1}}, HEA, 0},
     4, 6},
    {{SPS3, "CC(Ni25Fe28Co29Cr17Mo)CC", "Fe Ni Co Cr", {{Ni, 24.45}, {Fe, 28.22}, {Co, 29.07}, {Cr, 17.2}, {Mo, 1.06}}, HEA, 0},
     4, 6},
};

TEST(HighEntropyAlloysP04_IronManganese, AppendsThirteenRecordsAtTheIndex) {
  EXPECT_EQ(a().start() + 13, a().end());
  // The slot after the last record must still have the ID -1, so a fourteenth record with an ID of
  // its own would show up here.
  EXPECT_EQ(-1, a().materials()[(FXint)a().end()].getUniqueID());
  int curves = 0, singles = 0;
  for (size_t i = 0; i < ROWS.size(); ++i) {
    const Material& m = a().record((int)i);
    if (ROWS[i].id.uid == -1) {
      expectSeparator(m, ROWS[i].id.family);
      // A separator has no composition or counts to compare; expectSeparator has already required
      // that it holds no data sets.
      continue;
    }
    expectIdentity(m, ROWS[i].id);
    EXPECT_EQ(ROWS[i].curves, countSets(m).curves) << i;
    EXPECT_EQ(ROWS[i].singles, countSets(m).singles) << i;
  }
  // Position 7 comes straight after the seven entries of ROWS. expectIdentity would compare the
  // composition with text built from amounts, which this record lacks, so its fields are checked
  // one by one, with a molecular weight of 0.
  const Material& mea = a().record(7);
  EXPECT_EQ(MEA, mea.getUniqueID());
  EXPECT_EQ(str(mea.getFullName()), str(mea.getComposition()));
  EXPECT_EQ("medium entropy alloy MEA", str(mea.getOtherNames()));
  EXPECT_EQ(0.0, mea.getMolecularWeight());
  EXPECT_EQ(1, countSets(mea).curves);
  EXPECT_EQ(3, countSets(mea).singles);
  for (size_t i = 0; i < AFTER_MEA.size(); ++i) {
    // The offset 8 is the seven entries of ROWS plus the record at position 7. A record added
    // before this point shifts it, and the 13 used above and below has to change too.
    const Material& m = a().record((int)i + 8);
    expectIdentity(m, AFTER_MEA[i].id);
    EXPECT_EQ(AFTER_MEA[i].curves, countSets(m).curves) << i;
    EXPECT_EQ(AFTER_MEA[i].singles, countSets(m).singles) << i;
  }
  for (int i = 0; i < 13; ++i) {
    // The totals are counted again from the records, not from the tables, so they include position
    // 7: 14 + 1 + 20 = 35 curves and 8 + 3 + 42 = 53 single values.
    curves += countSets(a().record(i)).curves;
    singles += countSets(a().record(i)).singles;
    DataTest::forEachDataSet(a().record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr())) << i << " " << p;
      // These curves run over strain, so the test temperature is not on their axis and has to be
      // stored as the reference temperature.
      if (p == P::TRUE_STRESS_TRUE_STRAIN) {
        EXPECT_EQ(293.15, d.getRefTemperatureK()) << i;
      }
    });
  }
  EXPECT_EQ(35, curves);
  EXPECT_EQ(53, singles);
  EXPECT_EQ("22.37 Cr, 5.91 Mn, 40.05 Fe, 25.36 Co, 6.31 Ni (wt %) or 24 Cr, 6 Mn, 40 Fe, 24 Co, 6 Ni (at %)",
            str(a().byId(AL0).getComposition()));
  // The builder scales the amounts to 100 %. This alloy's add up to 99.98, so 25.03 Fe becomes
  // 25.03 / 0.9998 = 25.035 and is written as 25.04.
  EXPECT_NE(std::string::npos, str(a().byId(15074).getComposition()).find("25.04 Fe"));
}

// The source's curves of the Al-free alloy, and the tensile curves of the
// series from their yield to the true stress of their tensile strength.
TEST(HighEntropyAlloysP04_IronManganese, AluminiumSeriesConductivityAndTension) {
  const BlockOfData& k = a().at(AL0, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_NEAR(0.158879, DataTest::curveValue(k, 293), 1e-6);
  EXPECT_NEAR(0.219592, DataTest::curveValue(k, 573.16), 1e-6);
  EXPECT_EQ(293.0, k.getTemperature(0));
  const BlockOfData& s = a().at(AL0, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_NEAR(503.760298, segmentValue(s, 0, 0), 1e-6);
  // Strain 0.0262 is the breakpoint between segments 0 and 1. Reading it from both shows that the
  // two polynomials meet, which a single reading of the curve could not.
  EXPECT_NEAR(659.82, segmentValue(s, 0, 0.0262), 0.005);
  EXPECT_NEAR(659.82, segmentValue(s, 1, 0.0262), 0.005);
  EXPECT_NEAR(738.4265, segmentValue(s, 1, 0.05), 0.0001);
  // Compares the stored coefficient as text, so a change in its number of digits fails even when
  // the value stays the same.
  EXPECT_EQ("7.91000000E+00", str(a().at(AL0, P::DENSITY, 0).getEquation(0)));
  // Aluminium lightens the alloy and lowers its conductivity.
  for (long uid = 15105; uid < 15108; ++uid) {
    // Each alloy is compared with the next ID, which works because 15105 to 15108 are consecutive
    // and in order of rising aluminium. The loop stops at 15107, whose partner is 15108.
    EXPECT_GT(DataTest::curveValue(a().at(uid, P::DENSITY, 0), 293.15), DataTest::curveValue(a().at(uid + 1, P::DENSITY, 0), 293.15));
    EXPECT_GT(DataTest::curveValue(a().at(uid, P::THERMAL_CONDUCTIVITY, 0), 293), DataTest::curveValue(a().at(uid + 1, P::THERMAL_CONDUCTIVITY, 0), 293));
  }
  EXPECT_EQ("annealed & recrystallized", a().phaseLabel(15107, P::TRUE_STRESS_TRUE_STRAIN, 1));
  // Phase 1 of 15107 ends at orientation 3 and phase 0 has a single curve. With the conductivity
  // curve that makes the 4 + 1 + 1 = 6 curves of its row.
  EXPECT_EQ(nullptr, a().find(15107, P::TRUE_STRESS_TRUE_STRAIN, 1, 4));
  EXPECT_EQ(nullptr, a().find(15107, P::TRUE_STRESS_TRUE_STRAIN, 0, 1));
  const struct {
    long uid;
    int phase, orientation;
    double ys, uts;
  } tests[] = {{15106, 0, 0, 350, 717}, {15107, 0, 0, 337, 755}, {15108, 0, 0, 229, 690}, {15107, 1, 0, 459, 868},
               {15107, 1, 1, 337, 755}, {15107, 1, 2, 315, 711},  {15107, 1, 3, 293, 705}, {MEA, 0, 0, 216.1, 561.7},
               {SI5, 0, 0, 440, 790},   {SI5, 1, 0, 400, 615},    {SPS1, 0, 0, 322, 664}, {SPS1, 1, 0, 234, 648}};
  for (const auto& t : tests) {
    SCOPED_TRACE(testing::Message() << t.uid << " " << t.phase << " " << t.orientation);
    const BlockOfData& d = a().at(t.uid, P::TRUE_STRESS_TRUE_STRAIN, t.phase, t.orientation);
    // Breakpoint n of a set with n equations is the upper end of its last segment. On these curves
    // it is a strain, despite the accessor's name.
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(t.ys, DataTest::curveValue(d, 0), 0.01 * t.ys);
    // The table holds engineering strengths, and the true stress is that value times e^strain. For
    // a curve ending at strain 0.2, 717 would become 717 * 1.2214, about 876.
    EXPECT_NEAR(t.uts * std::exp(end), DataTest::curveValue(d, end), 0.01 * t.uts * std::exp(end));
    // Starts at 1 because breakpoint 0 is the start of the curve; a curve of one segment has no
    // inner joint and passes through without a check.
    for (int k = 1; k < d.getNumOfEqu(); ++k)
      EXPECT_NEAR(segmentValue(d, k - 1, d.getTemperature(k)), segmentValue(d, k, d.getTemperature(k)), 0.01);
  }
}

// The laser-fused alloy: one phase, six orientations of single values and
// curves, the curves' notes carrying their orientation's three values.
TEST(HighEntropyAlloysP04_IronManganese, LaserFusedAlloyHasSixOrientations) {
  const std::string phase = str(PhaseOrientationNames::LASER_POWDER_BED_FUSION);
  // The three arrays are indexed by orientation and belong together: entry o of each describes the
  // same test, and the curve's note is looked up with all three.
  const double uts[] = {975, 1095, 1039, 1085, 1087, 1049}, ys[] = {509, 502, 461, 497, 464, 481}, el[] = {33, 48, 37, 35, 36, 34};
  EXPECT_EQ(phase, a().phaseLabel(LPBF, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(nullptr, a().find(LPBF, P::ULTIMATE_TENSILE_STRENGTH, 0, 6));
  EXPECT_EQ("9.750000E+02", str(a().at(LPBF, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getEquation(0)));
  // The identifier joins record ID, property, phase and orientation. The last part is -1 for a set
  // without orientations, as the conductivity below shows.
  EXPECT_EQ("15076|5|0|5", str(a().at(LPBF, P::ULTIMATE_TENSILE_STRENGTH, 0, 5).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("15105|1|0|-1", str(a().at(AL0, P::THERMAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    EXPECT_DOUBLE_EQ(uts[o], DataTest::curveValue(a().at(LPBF, P::ULTIMATE_TENSILE_STRENGTH, 0, o), 293.15));
    EXPECT_DOUBLE_EQ(ys[o], DataTest::curveValue(a().at(LPBF, P::YIELD_STRENGTH, 0, o), 293.15));
    EXPECT_DOUBLE_EQ(el[o], DataTest::curveValue(a().at(LPBF, P::PERCENT_ELONGATION, 0, o), 293.15));
    const BlockOfData& d = a().at(LPBF, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_EQ(0.0003, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // The expected text comes from the label builder itself, so this checks that the right three
    // values went into the note, not how the label is worded.
    EXPECT_NE(std::string::npos, str(d.getNote()).find(str(UserLabels::UTS_et_al_MPa_at_RT(uts[o], ys[o], el[o]))));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(str(UserLabels::getLPDF(300, 700, 30, 120, 0, 33, 0))));
    // The curve's start is allowed 3 % off the yield strength here, against 1 % in the table of
    // the other alloys.
    EXPECT_NEAR(ys[o], DataTest::curveValue(d, 0), 0.03 * ys[o]);
  }
}

// The sintered alloys' compressive strength: the source's three-segment
// curve of 15073 at 1250 C meets itself at 873 K; every curve falls.
TEST(HighEntropyAlloysP04_IronManganese, SinteredAlloysCompressiveStrength) {
  const BlockOfData& u = a().at(SPS1, P::COMPRESSIVE_STRENGTH, 1);
  EXPECT_NEAR(892.81, segmentValue(u, 0, 873), 0.005);
  EXPECT_NEAR(892.81, segmentValue(u, 1, 873), 0.005);
  EXPECT_NEAR(855.1099, segmentValue(u, 1, 900), 0.0001);
  // segmentValue evaluates the polynomial it is given without looking at the segment's limits, so
  // the segment number has to be chosen to suit the temperature.
  EXPECT_NEAR(574.6614, segmentValue(u, 2, 1000), 0.0001);
  EXPECT_EQ("SPS sintered at $$1250C$$, annealed 24 h at $$1200C$$", a().phaseLabel(SPS1, P::COMPRESSIVE_STRENGTH, 1));
  EXPECT_EQ("SPS sintered at $$1100C$$, annealed 24 h at $$1200C$$", a().phaseLabel(SPS3, P::COMPRESSIVE_STRENGTH, 1));
  for (long uid : {15073L, 15074L, 15075L})
    for (int ph : {0, 1}) {
      const BlockOfData& c = a().at(uid, P::COMPRESSIVE_STRENGTH, ph);
      // The limits are compared exactly, and the checks below read the curve at both of them. The
      // fall is tested between 293, 873 and 1023.16 only, not at points in between.
      EXPECT_EQ(293.0, c.getTemperature(0));
      EXPECT_EQ(1023.16, c.getTemperature(c.getNumOfEqu()));
      EXPECT_GT(DataTest::curveValue(c, 293), DataTest::curveValue(c, 873)) << uid << " " << ph;
      EXPECT_GT(DataTest::curveValue(c, 873), DataTest::curveValue(c, 1023.16)) << uid << " " << ph;
    }
}

}  // namespace
