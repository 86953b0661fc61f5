// Commercially pure aluminium 1050, 1060 and 1085: the records they append,
// the element data they share, the resistivity and conductivity pairs, the
// temperatures converted when the data are loaded and the metadata of the
// fatigue and stress-strain curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

const Grades& grades = pureGrades();

constexpr long AL1050 = 21, AL1060 = 22, AL1085 = 10306;

constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
              YS = DefinePropNames::YIELD_STRENGTH;

/// A slot of the element data: property, phase, orientation.
struct Slot {
  int property, phase, orientation;
};

/// The element data every grade carries (the rows the three share).
const Slot SHARED_BY_ALL[] = {{DLL, 0, -1}, {CTE, 0, -1}, {MTE, 0, -1}, {RHO, 0, -1}, {RHO, 1, -1}, {DLL, 1, -1},
                              {CTE, 1, -1}, {MTE, 1, -1}, {CP, 0, -1},  {CP, 1, -1},  {K, 0, 0},   {K, 1, -1},
                              {DIF, 0, -1}, {E, 0, -1},   {G, 0, -1},   {NU, 0, -1},  {B, 0, -1},  {EMI, 0, -1}};

}  // namespace

TEST(AlAlloysP00, AppendsThreeRecordsAndNothingPast) {
  EXPECT_EQ(grades.start() + 3, grades.end());
  EXPECT_EQ(AL1050, grades.record(0).getUniqueID());
  EXPECT_EQ(AL1060, grades.record(1).getUniqueID());
  EXPECT_EQ(AL1085, grades.record(2).getUniqueID());
  EXPECT_EQ(-1, grades.materials()[(FXint)grades.end()].getUniqueID());
  EXPECT_EQ(-1, grades.materials()[(FXint)(grades.start() - 1)].getUniqueID());
}

TEST(AlAlloysP00, RecordsCarryTheirIdentityAndCounts) {
  const RecordRow rows[] = {
      {AL1050, "1050",
       {{0, "A91050"}, {2, "Al99.5"}, {8, "A5"}, {1, "3.0255"}, {3, "A1050 / A199.5"}, {9, "T3880-2018"}},
       "995 1B", "99.5 Al min, 0.05 Cu max, 0.4 Fe max, 0.05 Mg max, 0.05 Mn max, 0.25 Si max, 0.05 V max (wt %)",
       919.15, 930.15, 28},
      {AL1060, "1060", {{0, "A91060"}, {2, "Al99.6"}, {3, "A1060PB / A1060SB / A1060SBC"}}, "",
       "99.6 Al min, 0.05 Cu max, 0.35 Fe max, 0.03 Mg max, 0.03 Mn max, 0.25 Si max, 0.03 Ti max, 0.05 V max, "
       "0.05 Zn max (wt %)",
       918.15, 928.15, 29},
      {AL1085, "1085", {{0, "A91085"}, {2, "Al99.85"}, {3, "A1085P / 1085H"}}, "",
       "99.85 Al min, 0.1 Si max, 0.12 Fe max, 0.03 Cu max, 0.03 Zn max, 0.02 Mn max (wt %)", 0, 0, 21},
  };
  for (int i = 0; i < 3; ++i) expectRecord(grades.record(i), rows[i]);
}

// Sets per property of each grade: what each row of the element block, the
// loops and the grade's own curves add up to.
TEST(AlAlloysP00, SetsPerPropertyOfEachGrade) {
  const struct {
    long uid;
    int property, sets;
  } rows[] = {
      {AL1050, DLL, 2}, {AL1050, CTE, 2}, {AL1050, MTE, 2}, {AL1050, RHO, 2}, {AL1050, VP, 1}, {AL1050, CP, 2},
      {AL1050, K, 2},   {AL1050, DIF, 1}, {AL1050, E, 1},   {AL1050, G, 1},   {AL1050, NU, 1}, {AL1050, B, 1},
      {AL1050, RES, 2}, {AL1050, SIG, 2}, {AL1050, EMI, 1}, {AL1050, FSN, 5}, {AL1050, SSC, 0},
      {AL1060, CP, 3},  {AL1060, VP, 1},  {AL1060, RES, 2}, {AL1060, SIG, 2}, {AL1060, UTS, 1}, {AL1060, YS, 1},
      {AL1060, SSC, 3}, {AL1060, FSN, 0},
      {AL1085, CP, 3},  {AL1085, VP, 0},  {AL1085, RES, 0}, {AL1085, SIG, 0}, {AL1085, SSC, 2}, {AL1085, FSN, 0},
  };
  for (const auto& r : rows) {
    int n = 0;
    DataTest::forEachDataSet(grades.byId(r.uid), [&](int p, int, int, const BlockOfData&) { n += p == r.property; });
    EXPECT_EQ(r.sets, n) << r.uid << " property " << r.property;
  }
}

// The element block: one curve and reference in every grade; the notes
// differ only where 1085 names the pure metal.
TEST(AlAlloysP00, ElementDataAreTheSameInEveryGrade) {
  const Slot notedFor1085[] = {{DLL, 0, -1}, {MTE, 0, -1}, {K, 0, 0}, {E, 0, -1}, {EMI, 0, -1}};
  for (const Slot& s : SHARED_BY_ALL) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    const BlockOfData& a = grades.at(AL1050, s.property, s.phase, s.orientation);
    const BlockOfData& b = grades.at(AL1060, s.property, s.phase, s.orientation);
    const BlockOfData& c = grades.at(AL1085, s.property, s.phase, s.orientation);
    expectSameCurve(a, b);
    expectSameCurve(a, c);
    EXPECT_EQ(str(a.note), str(b.note));
    bool noted = false;
    for (const Slot& n : notedFor1085)
      noted = noted || (n.property == s.property && n.phase == s.phase && n.orientation == s.orientation);
    if (noted) {
      EXPECT_NE(str(a.note), str(c.note));
      EXPECT_EQ(0u, str(c.note).find("data for "));
    } else {
      EXPECT_EQ(str(a.note), str(c.note));
    }
  }
  // the vapour pressure of 1050 and 1060: one curve, two notes
  expectSameCurve(grades.at(AL1050, VP, 0), grades.at(AL1060, VP, 0));
  EXPECT_NE(str(grades.at(AL1050, VP, 0).note), str(grades.at(AL1060, VP, 0).note));
  // the gas specific heat of 1060 and 1085; 1050 has none
  expectSameCurve(grades.at(AL1060, CP, 2), grades.at(AL1085, CP, 2));
  EXPECT_EQ(nullptr, grades.find(AL1050, CP, 2));
  // the liquid thermal conductivity has no note
  EXPECT_EQ("", str(grades.at(AL1050, K, 1).note));
}

// The element record of zDefineElementsP05 holds the texts the grades say
// they share with it.
TEST(AlAlloysP00, SharedTextsAreThoseOfTheElement) {
  const Material* al = &elementalAluminium();
  ASSERT_EQ("Aluminum", str(al->getFullName()));
  const Slot sameAsElement[] = {{DLL, 0, -1}, {CTE, 0, -1}, {MTE, 0, -1}, {RHO, 0, -1}, {RHO, 1, -1},
                                {CP, 0, -1},  {CP, 2, -1},  {K, 1, -1},   {VP, 0, -1}};
  for (const Slot& s : sameAsElement) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    const BlockOfData* e = DataTest::dataSet(*al, s.property, s.phase, s.orientation);
    ASSERT_NE(nullptr, e);
    const BlockOfData& g = grades.at(AL1060, s.property, s.phase, s.orientation);
    ASSERT_EQ(e->getNumOfEqu(), g.getNumOfEqu());
    for (int i = 0; i < g.getNumOfEqu(); ++i) EXPECT_EQ(str(e->getEquation(i)), str(g.getEquation(i)));
  }
  // 1060's solid resistivity runs on the element's breakpoints with its texts
  const BlockOfData* e = DataTest::dataSet(*al, RES, 0);
  ASSERT_NE(nullptr, e);
  FeAlloysTest::expectSameSegments(*e, grades.at(AL1060, RES, 0));
}

TEST(AlAlloysP00, ResistivityAndConductivityComeInPairs) {
  for (long uid : {AL1050, AL1060}) {
    SCOPED_TRACE(uid);
    for (int phase : {0, 1}) {
      const BlockOfData& rho = grades.at(uid, RES, phase);
      const BlockOfData& sigma = grades.at(uid, SIG, phase);
      expectTwin(rho, sigma, str(rho.note));
      EXPECT_EQ(str(rho.getComposition()), str(sigma.getComposition()));
    }
    const double r = valueAt(grades.at(uid, RES, 0), RES, 293);
    EXPECT_DOUBLE_EQ(1 / r, valueAt(grades.at(uid, SIG, 0), SIG, 293));
  }
  // each grade's own solid segments, one liquid curve
  EXPECT_EQ(4, grades.at(AL1050, RES, 0).getNumOfEqu());
  EXPECT_EQ(5, grades.at(AL1060, RES, 0).getNumOfEqu());
  expectSameCurve(grades.at(AL1050, RES, 1), grades.at(AL1060, RES, 1));
}

TEST(AlAlloysP00, TestTemperaturesAreConvertedAtLoad) {
  for (int o = 0; o < 5; ++o) EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), grades.at(AL1050, FSN, 0, o).getRefTemperatureK());
  for (int ph = 0; ph < 3; ++ph) EXPECT_DOUBLE_EQ(293.15, grades.at(AL1060, SSC, ph, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(296.15, grades.at(AL1085, SSC, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(77, grades.at(AL1085, SSC, 0, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, grades.at(AL1060, UTS, 0, 0).getRefTemperatureK());
}

TEST(AlAlloysP00, MetadataOfTheFatigueAndStressStrainCurves) {
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = grades.at(AL1050, FSN, 0, o);
    SCOPED_TRACE(o);
    expectExtras(d, 0.1, 1e10, 1.0);
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(300000, d.getTemperature(0));
    EXPECT_EQ(10000000, d.getTemperature(1));
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(grades.at(AL1050, FSN, 0, 0).getComposition()), str(d.getComposition()));
  }
  for (int ph = 0; ph < 3; ++ph) expectExtras(grades.at(AL1060, SSC, ph, 0), 1e10, 1e10, 1.0);
  for (int o = 0; o < 2; ++o) expectExtras(grades.at(AL1085, SSC, 0, o), 0.008, 1e10, 1.0);
  expectExtras(grades.at(AL1060, UTS, 0, 0), 1e10, 1e10, 1.0);
}

TEST(AlAlloysP00, VersionHistories) {
  int n948 = 0, n970 = 0, n958 = 0;
  grades.forEachSet([&](const Material&, int p, int ph, int, const BlockOfData& d) {
    const std::string v = str(d.getAddEditHistoryVersionStr());
    if (v == "948") ++n948;
    else if (v == "948 970") {
      ++n970;
      EXPECT_EQ(1, ph);  // the liquid expansion and density
      EXPECT_TRUE(p == DLL || p == CTE || p == MTE || p == RHO);
      EXPECT_EQ(970, d.getLastAddEditHistoryVersion());
    } else if (v == "958") ++n958;
    else ADD_FAILURE() << "version history " << v;
    EXPECT_FALSE(d.isSinglePointData());
  });
  EXPECT_EQ(12, n970);
  EXPECT_EQ(5, n958);
  EXPECT_EQ(78 - 12 - 5, n948);
}

// The fatigue curves of the coarser grains lie lower over the whole range.
TEST(AlAlloysP00, CoarserGrainsFatigueAtLowerStress) {
  for (double n : {3e5, 1e6, 1e7}) {
    for (int o = 1; o < 5; ++o)
      EXPECT_LT(valueAt(grades.at(AL1050, FSN, 0, o), FSN, n), valueAt(grades.at(AL1050, FSN, 0, o - 1), FSN, n) * 1.01)
          << o << " at " << n << " cycles";
  }
}

// Stress-strain curves start at the yield strength their note states and
// end above it; the yield after the hold stays below the tensile strength.
TEST(AlAlloysP00, StressStrainCurvesStartAtTheStatedYield) {
  const struct {
    long uid;
    int phase, orientation;
    double yield;
  } rows[] = {{AL1060, 0, 0, 21.0}, {AL1060, 1, 0, 57.0}, {AL1060, 2, 0, 108.0}, {AL1085, 0, 0, 16.0},
              {AL1085, 0, 1, 23.0}};
  for (const auto& r : rows) {
    const BlockOfData& d = grades.at(r.uid, SSC, r.phase, r.orientation);
    EXPECT_NEAR(r.yield, valueAt(d, SSC, 0), 1e-6);
    EXPECT_GT(valueAt(d, SSC, d.getTemperature(d.getNumOfEqu())), r.yield * 1.1);
  }
}
