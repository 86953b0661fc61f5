// zDefineFeAlloysP119: Nitronic 50.  The record and its sets, the specific
// heat converted from joules at load, the resistivity pair and the B-H trio
// stored from one text, one phase index naming other conditions under other
// properties, the flow-stress curves with their strain rates and shared
// notes, and the rupture curves with their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

// Checks the loaded data of one austenitic steel, from its record down to single curve pieces. The
// tests reach the steel through this accessor, read it only, and prepare nothing for one another.
// A set is addressed by material, property, phase and orientation, with orientation -1 for a set
// that hangs directly on its phase. The first test pins names, composition and set counts; the
// later ones follow quantities stored in several forms, compression curves with their metadata,
// and rupture curves with the master curves calculated from them.
const Steels& s() { return nitronic50(); }

}  // namespace

TEST(FeAlloysP119, AppendsItsRecord) {
  // The 65 and 22 that close the row add up to the 87 sets counted below, so adding or dropping a
  // set means changing the row and both totals together.
  expectRows(s(), 119,
             {{NITRONIC50, "Nitronic 50",
               {{0, "S20910"},
                {1, "1.3964"},
                {2, "X3CrNiMnMoNbN23-17-5-3 / X2CrNiMnMoN25-18-6-5"},
                {4, "A240 / A276 / A412 / A479 / X580 / F1314 / XM-19"},
                {7, "5764 / 5861"}},
               "austenitic ATI 50 ATI XM-19 25-13-5 15156-3 N-50 BioDur",
               "bal. Fe, (20.5-23.5) Cr, (11.5-13.5) Ni, (4-6) Mn, (1.5-3) Mo, 0.06 C max, 1 Si max, 0.04 P max, 0.03 S "
               "max, (0.1-0.3) Nb, (0.1-0.3) V, (0.2-0.4) N (wt %)",
               65, 22, 0, 0}});
  s().expectVersionCounts(87, {});
  EXPECT_EQ(87u, identifiers(s()).size());
  // single values at phase 3 and curves at phases 0 to 2 of one property
  for (int p : {5, 13, 29}) {
    // Phase 3 spreads its values over six orientations, while phases 0 to 2 keep one curve each at
    // orientation -1, so a lookup has to use the form that fits the phase.
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), orientations(s(), NITRONIC50, p, 3)) << p;
    for (int q = 0; q < 3; ++q) EXPECT_FALSE(s().at(NITRONIC50, p, q, -1).isSinglePointData()) << p << " " << q;
    EXPECT_TRUE(s().at(NITRONIC50, p, 3, 0).isSinglePointData()) << p;
  }
  EXPECT_EQ("annealed at $$2050F$$", s().phaseLabel(NITRONIC50, 5, 0));
  // Phase 0 means 2050F under property 5 but 1950F here, so a phase label is valid only together
  // with its property.
  EXPECT_EQ("annealed at $$1950F$$", s().phaseLabel(NITRONIC50, 22, 0));
  EXPECT_EQ("effect of cold work on room temperature value", s().phaseLabel(NITRONIC50, 29, 3));
  EXPECT_EQ(1613, valueAt(s().at(NITRONIC50, 13, 3, 5), 13, 293.15));
}

TEST(FeAlloysP119, ValuesAndSetsStoredFromOneText) {
  // 0.502 J/(g-K), converted at load and written with 8 decimals
  EXPECT_NEAR(0.502 * 0.2390057361376673, valueAt(s().at(NITRONIC50, 9, 0, -1), 9, 293.15), 1e-9);
  expectTwin(s().at(NITRONIC50, 2, 0, 0), s().at(NITRONIC50, 10, 0, 0), "annealed");
  // Property 10 is the reciprocal of property 2: 1 / 8.2e-7 is about 1219512, which is why a
  // tolerance of 1 is tight here.
  EXPECT_NEAR(1 / 8.2e-7, valueAt(s().at(NITRONIC50, 10, 0, 0), 10, 293.15), 1);
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& b = s().at(NITRONIC50, 23, q, 0);
    const std::string condition = s().phaseLabel(NITRONIC50, 23, q);
    EXPECT_EQ(condition, str(b.note));
    // getTemperature returns the bounds of a curve's variable whatever that variable is. Here they
    // are field strengths in A/m, so the 10,000 used further down lies inside the range 3980 to
    // 15900.
    EXPECT_EQ(3980, b.getTemperature(0));
    EXPECT_EQ(15900, b.getTemperature(1));
    // Both properties repeat the curve of property 23; the longer note is what marks them as
    // calculated.
    for (int p : {15, 7}) {
      expectSameCurve(b, s().at(NITRONIC50, p, q, 0));
      EXPECT_EQ(condition + ", calculated from the B v H curve", str(s().at(NITRONIC50, p, q, 0).note));
    }
    EXPECT_EQ(condition, str(s().at(NITRONIC50, 31, q, 0).note));
    // B at 10,000 A/m read back through the H-B curve
    EXPECT_NEAR(10000, valueAt(s().at(NITRONIC50, 31, q, 0), 31, valueAt(b, 23, 10000)), 20);
  }
  // only the wire cold-drawn 27% has a constant term
  EXPECT_EQ(str(s().at(NITRONIC50, 23, 0, 0).getEquation(0)), str(s().at(NITRONIC50, 23, 2, 0).getEquation(0)));
  EXPECT_NE(str(s().at(NITRONIC50, 23, 0, 0).getEquation(0)), str(s().at(NITRONIC50, 23, 1, 0).getEquation(0)));
  // Expansion and its mean coefficient mean something only relative to a base temperature, so
  // these carry 293 K, whereas the two properties on the next line must carry 0.
  for (int p : {0, 8}) s().expectReferenceTemperature({NITRONIC50, p, 0, -1, 293});
  for (int p : {16, 24}) s().expectReferenceTemperature({NITRONIC50, p, 0, -1, 0});
}

TEST(FeAlloysP119, FlowStressInCompression) {
  // The second extra is 1e10 for all the flow-stress curves; the first, the strain rate, is the
  // one that changes with the phase.
  const double unknown = 1e10;
  const struct {
    int phase;
    double rate;
    std::set<int> orientations;
  } phases[] = {{0, 0.001, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {1, 0.1, {0}}, {2, 3500, {0, 1, 2, 3, 4, 5, 6}}};
  // Gathers the notes of 9 + 1 + 7 = 17 curves; as a set it drops repeats, so its size is the
  // number of different notes.
  std::set<std::string> notes;
  for (const auto& ph : phases) {
    EXPECT_EQ(ph.orientations, orientations(s(), NITRONIC50, 12, ph.phase)) << ph.phase;
    for (int r : ph.orientations) {
      SCOPED_TRACE(testing::Message() << ph.phase << " " << r);
      const BlockOfData& d = s().at(NITRONIC50, 12, ph.phase, r);
      s().expectExtras({NITRONIC50, 12, ph.phase, r, ph.rate, unknown, 1});
      // The variable is strain here, so this says that the curve starts at zero strain, not at 0
      // K.
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ("bal. Fe, 22 Cr, 12.5 Ni, 5 Mn, 2.25 Mo, 1 Si max, 0.3 N (wt %)", str(d.getComposition()));
      EXPECT_EQ(str(s().at(NITRONIC50, 12, 0, 0).reference), str(d.reference));
      notes.insert(str(d.note));
    }
  }
  // note A of the slow tests and note B of the others share their first piece
  ASSERT_EQ(2u, notes.size());
  // Orientation 3 exists in phases 0 and 2 but not in phase 1, which has orientation 0 alone.
  const std::string a = str(s().at(NITRONIC50, 12, 0, 3).note), b = str(s().at(NITRONIC50, 12, 2, 3).note);
  const std::string first = b.substr(0, b.find(", the value at 0"));
  // Position 0 requires note A to begin with the shared piece, not merely to contain it.
  EXPECT_EQ(0u, a.find(first + ", tested in air below $$800K$$"));
  s().expectReferenceTemperature({NITRONIC50, 12, 0, 0, 77});
  s().expectReferenceTemperature({NITRONIC50, 12, 0, 1, 293.15});
  s().expectReferenceTemperature({NITRONIC50, 12, 2, 6, 1000});
}

TEST(FeAlloysP119, RuptureAndMasterCurves) {
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), orientations(s(), NITRONIC50, 22, 0));
  EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5}), orientations(s(), NITRONIC50, 22, 1));
  EXPECT_EQ((std::set<int>{0, 1, 2}), orientations(s(), NITRONIC50, 22, 2));
  // Each master curve sits at the last orientation of its phase, hence 5, 5 and 2.
  const struct {
    int phase, orientation;
    ElementTest::Lmp lmp;
  } masters[] = {{0, 5, {18.5, 810, 1089, 18}}, {1, 5, {17.5, 866, 1089, 21}}, {2, 2, {20.5, 810, 867, 4}}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.phase);
    ElementTest::expectLmp(s().find(NITRONIC50, 22, m.phase, m.orientation),
                           s().orientation(NITRONIC50, 22, m.phase, m.orientation), m.lmp);
    const BlockOfData& d = s().at(NITRONIC50, 22, m.phase, m.orientation);
    EXPECT_EQ("Master curve (LMP)", s().orientationLabel(NITRONIC50, 22, m.phase, m.orientation));
    EXPECT_EQ("calculated from the stress-rupture data", str(d.reference));
    EXPECT_EQ(std::string::npos, str(d.note).find("10,000 h"));
    // Orientation 1 is the lowest one present in all three phases, since phase 1 has no
    // orientation 0. The remark about estimated values belongs to the measured curves and must not
    // reach the master curve.
    EXPECT_NE(std::string::npos, str(s().at(NITRONIC50, 22, m.phase, 1).note).find("10,000 h is reported as estimated"));
  }
  EXPECT_EQ(1, s().at(NITRONIC50, 22, 1, 1).getNumOfEqu());
  EXPECT_EQ(1, s().at(NITRONIC50, 22, 1, 2).getNumOfEqu());
  EXPECT_EQ(2, s().at(NITRONIC50, 22, 1, 3).getNumOfEqu());
  // A test temperature given in Fahrenheit is kept in kelvin: 1000F becomes (1000 + 459.67) / 1.8
  // = 810.93 K.
  s().expectReferenceTemperature({NITRONIC50, 22, 0, 0, fahrenheit(1000)});
  s().expectReferenceTemperature({NITRONIC50, 22, 1, 4, fahrenheit(1500)});
  // the test-temperature curves fall with time and meet at 1000 h
  const BlockOfData& r = s().at(NITRONIC50, 22, 0, 2);
  EXPECT_GT(valueAt(r, 22, 100), valueAt(r, 22, 9000));
  // Both pieces are evaluated directly at the same time, as a lookup by value would give one
  // result only. The polynomials take the natural logarithm of the hours, so 1000 h enters as
  // about 6.908.
  EXPECT_NEAR(DataTest::polynomialValue(r.getEquation(0), std::log(1000.0)),
              DataTest::polynomialValue(r.getEquation(1), std::log(1000.0)), 0.5);
}
