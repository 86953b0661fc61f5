// zDefineFeAlloysP122: Type 204-Cu, Pyrowear 53, Pyrowear 675 and Greek
// Ascoloy.  The records and their sets, the expansion families and the
// average of Pyrowear 675's two conditions, the resistivity passes, the
// strengths converted from ksi at load, the orientations stored out of call
// order, and the fatigue, rupture and creep-rate test conditions converted
// at load with their metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return type204CuToGreekAscoloy(); }

}  // namespace

TEST(FeAlloysP122, AppendsItsRecords) {
  expectRows(
      s(), 122,
      {{T204CU, "Type 204-Cu", {}, "",
        "bal. Fe, (15.5-17.5) Cr, (6.5-9) Mn, (1.5-3.5) Ni, (2-4) Cu, (0.05-0.25) N, 0.15 C max, 1 Si max, 0.06 P max, "
        "0.03 S max (wt %)",
        8, 0, 0, 0},
       {PYROWEAR53, "Pyrowear 53", {{0, "K71040"}, {7, "6308"}}, "Lesco 53",
        "bal. Fe, (3-3.5) Mo, (1.6-2.4) Ni, 2 Cu max, (0.6-1.2) Si, (0.75-1.25) Cr, (0.25-0.5) Mn, (0.05-0.15) V, "
        "(0.07-0.13) C (wt %)",
        12, 0, 0, 0},
       {PYROWEAR675, "Pyrowear 675", {{7, "5930"}}, "",
        "bal. Fe, 13 Cr, 5.4 Co, 2.6 Ni, 0.6 V, 0.07 C, 0.65 Mn, 0.4 Si, 1.8 Mo (wt %)", 12, 0, 0, 0},
       {GREEK_ASCOLOY, "Greek Ascoloy",
        {{0, "S41800"}, {5, "615"}, {4, "A565"}, {7, "5508 / 5616 / 5817"}, {6, "J467"}}, "martensitic ATI 418 SPL",
        "bal. Fe, (12-14) Cr, (1.8-2.2) Ni, (2.5-3.5) W, (0.15-0.2) C, 0.5 Si max, 0.5 Mn max, 0.04 P max, 0.03 S max "
        "(wt %)",
        45, 19, celsius(1425), celsius(1480)}});
  s().expectVersionCounts(96, {{"958", 4}, {"994", 3}});
  EXPECT_EQ(96u, identifiers(s()).size());
  for (int p : {2, 3, 10, 22, 51}) EXPECT_EQ(0, countSets(s().record(2), p).all()) << p;
}

// The expansion, its coefficients and the density of one record agree; the
// third Pyrowear 675 condition is the average of the other two.
TEST(FeAlloysP122, ExpansionFamiliesAndTheAverageCondition) {
  expectExpansionRelations(s(), T204CU, valueAt(s().at(T204CU, 24, 0, -1), 24, 293), {373, 600, 970}, 2e-4);
  expectExpansionRelations(s(), PYROWEAR53, valueAt(s().at(PYROWEAR53, 24, 0, -1), 24, 293), {373, 600, 1030}, 2e-4);
  expectExpansionRelations(s(), GREEK_ASCOLOY, valueAt(s().at(GREEK_ASCOLOY, 24, 0, -1), 24, 293), {373, 600, 865},
                           2e-4);
  for (int p : {0, 8, 16, 24}) EXPECT_EQ((std::set<int>{0, 1, 2}), orientations(s(), PYROWEAR675, p, 0)) << p;
  EXPECT_EQ(nullptr, s().find(PYROWEAR675, 0, 0, -1));
  // the source gives the annealed density for the hardened bar too
  expectSameCurve(s().at(PYROWEAR675, 24, 0, 0), s().at(PYROWEAR675, 24, 0, 1));
  EXPECT_FALSE(sameCurve(s().at(PYROWEAR675, 0, 0, 0), s().at(PYROWEAR675, 0, 0, 1)));
  for (int p : {0, 8, 16}) {
    for (double t : {300.0, 500.0, 700.0, 920.0}) {
      SCOPED_TRACE(testing::Message() << p << " at " << t);
      const double mean = (valueAt(s().at(PYROWEAR675, p, 0, 0), p, t) + valueAt(s().at(PYROWEAR675, p, 0, 1), p, t)) / 2;
      EXPECT_NEAR(mean, valueAt(s().at(PYROWEAR675, p, 0, 2), p, t), 1e-6 * std::fabs(mean) + 1e-11);
    }
  }
  for (long uid : {T204CU, PYROWEAR53, GREEK_ASCOLOY})
    for (int p : {0, 8}) s().expectReferenceTemperature({uid, p, 0, -1, 293});
  for (int r = 0; r < 3; ++r) s().expectReferenceTemperature({PYROWEAR675, 0, 0, r, 293});
  s().expectReferenceTemperature({T204CU, 24, 0, -1, 0});
  // Pyrowear 53's strength curves begin below room temperature
  for (int p : {5, 13, 29}) EXPECT_EQ(219, s().at(PYROWEAR53, p, 0, -1).getTemperature(0)) << p;
}

TEST(FeAlloysP122, ResistivityPassesAndValuesConvertedFromKsi) {
  const BlockOfData& rho = s().at(GREEK_ASCOLOY, 2, 0, -1);
  expectTwin(rho, s().at(GREEK_ASCOLOY, 10, 0, -1), "");
  EXPECT_NEAR(7.91e-7, valueAt(rho, 2, 293), 0.01e-7);
  EXPECT_NEAR(1 / valueAt(rho, 2, 293), valueAt(s().at(GREEK_ASCOLOY, 10, 0, -1), 10, 293), 1);
  EXPECT_EQ(755.41, rho.getTemperature(1));
  for (long uid : {T204CU, PYROWEAR53, PYROWEAR675}) {
    EXPECT_EQ(nullptr, s().find(uid, 2, 0, -1)) << uid;
    EXPECT_EQ(nullptr, s().find(uid, 10, 0, -1)) << uid;
  }
  // the sheet's ksi times 6.895 MPa per ksi (a single value keeps seven
  // significant digits)
  EXPECT_NEAR(195.1 * 6.895, valueAt(s().at(GREEK_ASCOLOY, 13, 1, 0), 13, 293.15), 1e-3);
  EXPECT_NEAR(132.5 * 6.895, valueAt(s().at(GREEK_ASCOLOY, 5, 2, -1), 5, 293.15), 1e-3);
  EXPECT_EQ(0.11, valueAt(s().at(GREEK_ASCOLOY, 9, 0, -1), 9, 293.15));
  EXPECT_EQ("", str(s().at(GREEK_ASCOLOY, 9, 0, -1).note));
  EXPECT_TRUE(s().at(GREEK_ASCOLOY, 9, 0, -1).isSinglePointData());
}

// Greek Ascoloy's tensile sets: four conditions over temperature in phase 0,
// five tempering temperatures in phase 1, the annealed values in phase 2.
TEST(FeAlloysP122, TensileConditionsByOrientation) {
  for (int p : {5, 13, 29}) {
    SCOPED_TRACE(p);
    EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), GREEK_ASCOLOY, p, 0));
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), GREEK_ASCOLOY, p, 1));
    EXPECT_TRUE(s().at(GREEK_ASCOLOY, p, 2, -1).isSinglePointData());
    EXPECT_EQ("annealed", s().phaseLabel(GREEK_ASCOLOY, p, 2));
    EXPECT_EQ("effect of tempering temperature on room temperature value", s().phaseLabel(GREEK_ASCOLOY, p, 1));
    // stored 1, 2, 3, 0: the condition of orientation 0 is tested from 698 K
    // to 1033.16 K, the first two from room temperature
    EXPECT_EQ(698, s().at(GREEK_ASCOLOY, p, 0, 0).getTemperature(0));
    EXPECT_EQ(1033.16, s().at(GREEK_ASCOLOY, p, 0, 0).getTemperature(2));
    for (int r : {1, 2}) EXPECT_EQ(293, s().at(GREEK_ASCOLOY, p, 0, r).getTemperature(0)) << r;
    for (int q : {0, 1})
      for (int r = 0; r < (q ? 5 : 4); ++r) {
        EXPECT_EQ(s().orientationLabel(GREEK_ASCOLOY, 5, q, r), s().orientationLabel(GREEK_ASCOLOY, p, q, r));
        EXPECT_EQ(str(s().at(GREEK_ASCOLOY, 5, q, r).reference), str(s().at(GREEK_ASCOLOY, p, q, r).reference));
      }
  }
  // the tempering series falls from 900 F to 1300 F
  for (int p : {5, 13})
    for (int r = 1; r < 5; ++r)
      EXPECT_LT(valueAt(s().at(GREEK_ASCOLOY, p, 1, r), p, 293.15), valueAt(s().at(GREEK_ASCOLOY, p, 1, r - 1), p, 293.15));
}

TEST(FeAlloysP122, FatigueRuptureAndCreepRateConditions) {
  // gear fatigue: NASA curve at R = 0.1, the four journal curves at R = 0.05
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), PYROWEAR53, 6, 0));
  const double celsiusAt[] = {20, 20, 20, 130, 130};
  for (int r = 0; r < 5; ++r) {
    s().expectReferenceTemperature({PYROWEAR53, 6, 0, r, celsius(celsiusAt[r])});
    s().expectExtras({PYROWEAR53, 6, 0, r, r == 0 ? 0.1 : 0.05, 1e10, 1});
    EXPECT_EQ(r == 0 ? 7 : 3, (int)s().at(PYROWEAR53, 6, 0, r).getEquationType()) << r;
    EXPECT_EQ(r == 0 ? "948" : "958", str(s().at(PYROWEAR53, 6, 0, r).getAddEditHistoryVersionStr())) << r;
    const std::string label = s().orientationLabel(PYROWEAR53, 6, 0, r);
    EXPECT_EQ("maximum stress", label.substr(label.size() - 14)) << r;
  }
  EXPECT_EQ(1, s().at(PYROWEAR53, 6, 0, 4).getNumOfEqu());
  for (int r = 1; r < 4; ++r) EXPECT_EQ(1e7, s().at(PYROWEAR53, 6, 0, r).getTemperature(2)) << r;
  EXPECT_EQ(str(s().at(PYROWEAR53, 6, 0, 1).note), str(s().at(PYROWEAR53, 6, 0, 3).note));
  EXPECT_NE(str(s().at(PYROWEAR53, 6, 0, 1).note), str(s().at(PYROWEAR53, 6, 0, 2).note));

  // rupture: tested-at curves converted from Fahrenheit, one master curve a phase
  const struct {
    int phase;
    std::vector<double> fahrenheit;
    ElementTest::Lmp lmp;
  } rupture[] = {{0, {1000, 1100, 1200}, {20.5, 810, 923, 5}},
                 {1, {900, 1000, 1100, 1200}, {13, 755, 923, 10}},
                 {2, {1000, 1100, 1200}, {22, 810, 923, 10}},
                 {3, {900, 1000, 1100, 1200}, {25, 755, 923, 5}},
                 {4, {900, 1000, 1100, 1200}, {25, 755, 923, 10}}};
  for (const auto& ph : rupture) {
    SCOPED_TRACE(ph.phase);
    const int master = (int)ph.fahrenheit.size();
    std::set<int> expected;
    for (int r = 0; r <= master; ++r) expected.insert(r);
    EXPECT_EQ(expected, orientations(s(), GREEK_ASCOLOY, 22, ph.phase));
    for (int r = 0; r < master; ++r)
      s().expectReferenceTemperature({GREEK_ASCOLOY, 22, ph.phase, r, fahrenheit(ph.fahrenheit[r])});
    const BlockOfData& m = s().at(GREEK_ASCOLOY, 22, ph.phase, master);
    expectMasterCurve(&m, s().orientation(GREEK_ASCOLOY, 22, ph.phase, master), ph.lmp, m.getTemperature(0),
                      m.getTemperature(1));
    EXPECT_EQ("calculated from the stress-rupture data", str(m.reference));
    EXPECT_EQ(str(s().at(GREEK_ASCOLOY, 22, ph.phase, 0).note), str(m.note));
  }
  s().expectReferenceTemperature({GREEK_ASCOLOY, 22, 1, 0, 755.3722222222223});

  // creep rate: phase 1 holds orientation 1 only, each curve with its batch and points
  EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), GREEK_ASCOLOY, 51, 0));
  EXPECT_EQ((std::set<int>{1}), orientations(s(), GREEK_ASCOLOY, 51, 1));
  EXPECT_EQ(nullptr, s().find(GREEK_ASCOLOY, 51, 1, 0));
  const struct {
    int phase, orientation;
    double fahrenheit;
    int points;
  } creep[] = {{0, 0, 1000, 2}, {0, 1, 1100, 4}, {1, 1, 1100, 3}};
  for (const auto& c : creep) {
    SCOPED_TRACE(testing::Message() << c.phase << "/" << c.orientation);
    const BlockOfData& d = s().at(GREEK_ASCOLOY, 51, c.phase, c.orientation);
    s().expectReferenceTemperature({GREEK_ASCOLOY, 51, c.phase, c.orientation, fahrenheit(c.fahrenheit)});
    const Orientation* o = s().orientation(GREEK_ASCOLOY, 51, c.phase, c.orientation);
    ASSERT_TRUE(o);
    EXPECT_EQ(c.points, o->getRawData().getNumDataPoints());
    EXPECT_NE("", str(d.getComposition()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    const std::string note = str(d.note);
    EXPECT_EQ(", minimum creep rate", note.substr(note.size() - 20));
  }
  EXPECT_EQ(str(s().at(GREEK_ASCOLOY, 51, 0, 0).getComposition()),
            str(s().at(GREEK_ASCOLOY, 51, 0, 1).getComposition()));
  EXPECT_NE(str(s().at(GREEK_ASCOLOY, 51, 0, 0).getComposition()),
            str(s().at(GREEK_ASCOLOY, 51, 1, 1).getComposition()));
}
