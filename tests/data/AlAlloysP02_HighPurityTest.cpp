// High-purity aluminium 1145 and 1199: the records they append, the data
// sets 1199 shares with 1145, the element texts both carry, the thermal
// conductivity orientations, the resistivity and conductivity pairs and the
// version histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

// The tests share this one read-only reference to the loaded grades and look sets up by unique ID,
// property, phase and orientation. They go from the outside in: first the two records, then the
// number of sets, then what the sets hold. Contents are checked as a chain, 1145 against the
// element record and 1199 against 1145, so a change to a shared curve must be made in each place
// that carries it. What 1199 has alone, its solid conductivities and its viscosity, is checked by
// labels, ratios and equation type.
const Grades& grades = highPurityGrades();

constexpr long AL1145 = 24, AL1199 = 25;

constexpr int VIS = DefinePropNames::VISCOSITY;

// An orientation of -1 addresses the set held by the phase itself; 0 and up address one
// orientation inside that phase.
struct Slot {
  int property, phase, orientation;
};

// The sets 1199 takes over from 1145 unchanged, in every field.
const Slot SAME_IN_BOTH[] = {{DLL, 0, -1}, {CTE, 0, -1}, {MTE, 0, -1}, {RHO, 0, -1}, {RHO, 1, -1}, {DLL, 1, -1},
                             {CTE, 1, -1}, {MTE, 1, -1}, {VP, 0, -1},  {CP, 0, -1},  {CP, 1, -1},  {CP, 2, -1},
                             {G, 0, -1},   {NU, 0, -1},  {B, 0, -1},   {RES, 0, -1}, {RES, 1, -1}, {SIG, 0, -1},
                             {SIG, 1, -1}, {EMI, 0, -1}};

// Counts over all phases and orientations, each match adding 1. For 1199 and K that gives 4: three
// orientations in the solid and one set in the liquid.
int setsOf(long uid, int property) {
  int n = 0;
  DataTest::forEachDataSet(grades.byId(uid), [&](int p, int, int, const BlockOfData&) { n += p == property; });
  return n;
}

}  // namespace

TEST(AlAlloysP02, AppendsTwoRecordsWithoutASeparator) {
  EXPECT_EQ(grades.start() + 2, grades.end());
  EXPECT_EQ(AL1145, grades.record(0).getUniqueID());
  EXPECT_EQ(AL1199, grades.record(1).getUniqueID());
  // The slot just past the last record must still have the ID -1. A separator has that ID too, so
  // the check on end() above is needed to rule one out.
  EXPECT_EQ(-1, grades.materials()[(FXint)grades.end()].getUniqueID());
  const RecordRow rows[] = {
      {AL1145, "1145", {{0, "A91145"}}, "", "99.45 Al min (wt %)", 919.15, 930.15, 24},
      {AL1199, "1199", {{0, "A91199"}}, "", "99.99 Al min (wt %)", 0, 0, 27},
  };
  for (int i = 0; i < 2; ++i) expectRecord(grades.record(i), rows[i]);
}

TEST(AlAlloysP02, SetsPerProperty) {
  // The columns add up to 24 and 27, the last numbers of the record rows above, so a new set has
  // to be entered in both places. The surplus of 1199 is two more solid conductivities and the
  // viscosity.
  const struct {
    int property, in1145, in1199;
  } rows[] = {{DLL, 2, 2}, {K, 2, 4},   {RES, 2, 2}, {E, 1, 1},  {MTE, 2, 2}, {CP, 3, 3},
              {SIG, 2, 2}, {G, 1, 1},   {CTE, 2, 2}, {VP, 1, 1}, {NU, 1, 1},  {EMI, 1, 1},
              {RHO, 2, 2}, {DIF, 1, 1}, {VIS, 0, 1}, {B, 1, 1}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.in1145, setsOf(AL1145, r.property)) << "1145, property " << r.property;
    EXPECT_EQ(r.in1199, setsOf(AL1199, r.property)) << "1199, property " << r.property;
  }
}

TEST(AlAlloysP02, The1199SetsTakenFrom1145AreIdentical) {
  for (const Slot& s : SAME_IN_BOTH) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    const BlockOfData& a = grades.at(AL1145, s.property, s.phase, s.orientation);
    const BlockOfData& b = grades.at(AL1199, s.property, s.phase, s.orientation);
    expectSameCurve(a, b);
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
    EXPECT_EQ(grades.phaseLabel(AL1145, s.property, s.phase), grades.phaseLabel(AL1199, s.property, s.phase));
  }
  // the same curves under other notes or references
  const BlockOfData &k1145 = grades.at(AL1145, K, 1), &k1199 = grades.at(AL1199, K, 1);
  // Liquid conductivity, diffusivity and elastic modulus are absent from SAME_IN_BOTH because a
  // note or reference differs. Only their segments are compared, and the EXPECT_NE lines keep the
  // differing texts from being merged by mistake.
  FeAlloysTest::expectSameSegments(k1145, k1199);
  EXPECT_NE(str(k1145.getReference()), str(k1199.getReference()));
  FeAlloysTest::expectSameSegments(grades.at(AL1145, DIF, 0), grades.at(AL1199, DIF, 0));
  EXPECT_NE(str(grades.at(AL1145, DIF, 0).note), str(grades.at(AL1199, DIF, 0).note));
  FeAlloysTest::expectSameSegments(grades.at(AL1145, E, 0), grades.at(AL1199, E, 0));
  EXPECT_NE(str(grades.at(AL1145, E, 0).getReference()), str(grades.at(AL1199, E, 0).getReference()));
}

// The expansion, density, vapour pressure and liquid conductivity the grades
// say are the element's carry the element record's texts and citations.
TEST(AlAlloysP02, ElementSetsCarryTheElementsTextsAndCitations) {
  const Material* al = &elementalAluminium();
  ASSERT_EQ("Aluminum", str(al->getFullName()));
  const Slot fromElement[] = {{DLL, 0, -1}, {CTE, 0, -1}, {MTE, 0, -1}, {RHO, 0, -1}, {RHO, 1, -1},
                              {DLL, 1, -1}, {CTE, 1, -1}, {MTE, 1, -1}, {VP, 0, -1}};
  for (const Slot& s : fromElement) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    const BlockOfData* e = DataTest::dataSet(*al, s.property, s.phase, s.orientation);
    // The pointer is dereferenced next, so a missing element set ends the whole test here and the
    // remaining slots go unchecked.
    ASSERT_NE(nullptr, e);
    // Comparing 1145 is enough: all nine slots are also in SAME_IN_BOTH, which ties 1199 to the
    // same curves.
    expectSameCurve(*e, grades.at(AL1145, s.property, s.phase, s.orientation));
  }
}

TEST(AlAlloysP02, ThermalConductivityOrientations) {
  EXPECT_EQ("annealed", str(DataTest::orientationLabel(grades.byId(AL1145), K, 0, 0)));
  EXPECT_EQ(nullptr, grades.find(AL1145, K, 0, 1));
  EXPECT_EQ("bulk", str(DataTest::orientationLabel(grades.byId(AL1199), K, 0, 0)));
  EXPECT_EQ("105 nm thin film", str(DataTest::orientationLabel(grades.byId(AL1199), K, 0, 1)));
  EXPECT_EQ("82 nm thin film", str(DataTest::orientationLabel(grades.byId(AL1199), K, 0, 2)));
  // the bulk curve runs from 0 K, where it is zero, through the peak near 40 K
  const BlockOfData& bulk = grades.at(AL1199, K, 0, 0);
  EXPECT_EQ(0, bulk.getTemperature(0));
  EXPECT_NEAR(0, DataTest::curveValue(bulk, 0), 1e-12);
  // A ratio tests the shape of the curve: losing the low-temperature peak fails here even if the
  // value at 293 K stays right.
  EXPECT_GT(DataTest::curveValue(bulk, 40), 5 * DataTest::curveValue(bulk, 293));
  // the thinner film conducts less
  EXPECT_LT(DataTest::curveValue(grades.at(AL1199, K, 0, 2), 400),
            DataTest::curveValue(grades.at(AL1199, K, 0, 1), 400));
}

TEST(AlAlloysP02, ResistivityAndConductivityComeInPairs) {
  for (long uid : {AL1145, AL1199})
    for (int phase : {0, 1}) {
      SCOPED_TRACE(testing::Message() << uid << ", phase " << phase);
      const BlockOfData& rho = grades.at(uid, RES, phase);
      const BlockOfData& sigma = grades.at(uid, SIG, phase);
      expectTwin(rho, sigma, str(rho.note));
      EXPECT_EQ(str(rho.getComposition()), str(sigma.getComposition()));
      // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the conductivity has to be
      // the exact reciprocal of the resistivity curve; a separate fit, however close, would fail.
      EXPECT_DOUBLE_EQ(1 / valueAt(rho, RES, 400), valueAt(sigma, SIG, 400));
    }
  EXPECT_EQ(5, grades.at(AL1145, RES, 0).getNumOfEqu());
}

TEST(AlAlloysP02, VersionHistories) {
  int n948 = 0, n970 = 0, n988 = 0;
  grades.forEachSet([&](const Material& m, int p, int ph, int, const BlockOfData& d) {
    const std::string v = str(d.getAddEditHistoryVersionStr());
    if (v == "948") {
      ++n948;
    } else if (v == "948 970") {
      ++n970;
      EXPECT_EQ(1, ph);
      EXPECT_TRUE(p == DLL || p == CTE || p == MTE || p == RHO);
    } else if (v == "988") {
      ++n988;
      EXPECT_EQ(AL1199, m.getUniqueID());
      EXPECT_EQ(VIS, p);
    } else {
      // Any other version string is reported without stopping the walk, so one run lists every set
      // that departs from the three known histories.
      ADD_FAILURE() << "version " << v << " of property " << p;
    }
  });
  // Four properties in the liquid, for two grades, make 8. With the one viscosity set that leaves
  // 51 - 9 = 42 of the 24 + 27 sets for version 948.
  EXPECT_EQ(8, n970);
  EXPECT_EQ(1, n988);
  EXPECT_EQ(51 - 9, n948);
  EXPECT_EQ(9, grades.at(AL1199, VIS, 1).getEquationType());
}
