// zDefineFeAlloysP124: V-57 (AISI 663) and W545 (AISI 665).  The records
// and their sets, the elastic constants against each other, the tensile
// conditions stored out of call order, creep strength with its strain and
// test temperatures, and the rupture curves the wheel forgings share with
// the sheet, with their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return v57AndW545(); }

}  // namespace

TEST(FeAlloysP124, AppendsItsRecords) {
  expectRows(s(), 124,
             {{V57, "V-57 (AISI 663)", {{5, "663"}}, "",
               "bal. Fe, 27 Ni, 14.8 Cr, 1.3 Mo, 0.3 Al, 3 Ti, 0.3 Mn, 0.7 Si, 0.08 C, 0.01 B (wt %)", 28, 0, 0, 0},
              {W545, "W545 (AISI 665)",
               {{0, "S66545"}, {5, "665"}, {4, "A453"}, {7, "5543 / 5741"}, {6, "J467"}}, "",
               "bal. Fe, 26 Ni, 13.5 Cr, 1.5 Mo, 2.85 Ti, 0.2 Al, 0.08 C max, 0.05 B max (wt %)", 26, 0, 0, 0}});
  s().expectVersionCounts(54, {});
  EXPECT_EQ(54u, identifiers(s()).size());
}

// W545's coefficient and density follow its expansion; the bulk modulus
// and W545's Poisson's ratio are calculated from E and G.  The mean
// coefficients part from the expansions, as the sources give them: V-57's
// expansion from 293 K to 373 K is a fifth above its mean coefficient
// (recorded in the handbook audit), W545's a tenth under.
TEST(FeAlloysP124, PhysicalAndElasticRelations) {
  const BlockOfData& dl = s().at(W545, 0, 0, -1);
  const double rho293 = valueAt(s().at(W545, 24, 0, -1), 24, 293);
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
  for (double t : {373.0, 700.0, 1030.0}) {
    EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(W545, 16, 0, -1), 16, t), 1e-10) << t;
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(s().at(W545, 24, 0, -1), 24, t), 2e-4 * rho293) << t;
  }
  EXPECT_LT(valueAt(dl, 0, 373) / 80, 0.92 * valueAt(s().at(W545, 8, 0, -1), 8, 373));
  const double dl373 = valueAt(s().at(V57, 0, 0, -1), 0, 373) / 80;
  EXPECT_GT(dl373, 1.15 * valueAt(s().at(V57, 8, 0, -1), 8, 373));
  for (long uid : {V57, W545}) {
    SCOPED_TRACE(uid);
    for (double t : {300.0, 600.0, 1000.0}) {
      const double e = valueAt(s().at(uid, 3, 0, -1), 3, t), g = valueAt(s().at(uid, 11, 0, -1), 11, t);
      EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(s().at(uid, 27, 0, -1), 27, t), 0.04 * e) << t;
    }
  }
  for (double t : {300.0, 600.0, 1000.0}) {
    const double e = valueAt(s().at(W545, 3, 0, -1), 3, t), g = valueAt(s().at(W545, 11, 0, -1), 11, t);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(s().at(W545, 19, 0, -1), 19, t), 0.005) << t;
  }
  for (int p : {19, 27}) EXPECT_FALSE(s().at(V57, p, 0, -1).isSinglePointData()) << p;
  // V-57's conductivity is of the aged bar, W545's the phase's own
  EXPECT_EQ((std::set<int>{0}), orientations(s(), V57, 1, 0));
  EXPECT_EQ(nullptr, s().find(V57, 1, 0, -1));
  EXPECT_TRUE(s().find(W545, 1, 0, -1));
  EXPECT_EQ(1144, s().at(V57, 3, 0, -1).getTemperature(1));
  EXPECT_EQ(1144, s().at(W545, 0, 0, -1).getTemperature(1));
}

TEST(FeAlloysP124, TensileConditionsAndCreepStrength) {
  for (int p : {5, 13, 29}) EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), W545, p, 0)) << p;
  const BlockOfData &low = s().at(W545, 5, 0, 0), &high = s().at(W545, 5, 0, 1);
  EXPECT_EQ(str(low.getEquation(low.getNumOfEqu() - 1)), str(high.getEquation(high.getNumOfEqu() - 1)));
  for (const BlockOfData* d : {&low, &high}) EXPECT_EQ(1366.51, d->getTemperature(d->getNumOfEqu()));
  // the high-titanium bar is the stronger at room temperature
  EXPECT_GT(valueAt(high, 5, 293), valueAt(low, 5, 293));
  EXPECT_GT(valueAt(s().at(W545, 13, 0, 1), 13, 293), valueAt(s().at(W545, 13, 0, 0), 13, 293));

  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), V57, 30, 0));
  const double refT[] = {fahrenheit(1100), fahrenheit(1200), 950.0, 0};
  for (int r = 0; r < 4; ++r) {
    s().expectReferenceTemperature({V57, 30, 0, r, refT[r]});
    EXPECT_EQ(0.2, s().at(V57, 30, 0, r).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << r;
  }
  EXPECT_EQ("0.2% plastic strain, heat treated at $$1800F$$", s().phaseLabel(V57, 30, 0));
  const BlockOfData& m = s().at(V57, 30, 0, 3);
  expectMasterCurve(&m, s().orientation(V57, 30, 0, 3), {21, 866, 951, 5}, m.getTemperature(0), m.getTemperature(1));
  EXPECT_EQ("calculated from the creep strength data", str(m.reference));
}

TEST(FeAlloysP124, RuptureCurvesAndMasterCurves) {
  const struct {
    long uid;
    int phase, master;
    ElementTest::Lmp lmp;
  } phases[] = {{V57, 0, 6, {25, 810, 1089, 10}},
                {V57, 1, 4, {20, 810, 978, 5}},
                {W545, 0, 5, {20, 810, 1034, 5}},
                {W545, 1, 4, {18, 810, 978, 5}}};
  for (const auto& ph : phases) {
    SCOPED_TRACE(testing::Message() << ph.uid << " phase " << ph.phase);
    std::set<int> expected;
    for (int r = 0; r <= ph.master; ++r) expected.insert(r);
    EXPECT_EQ(expected, orientations(s(), ph.uid, 22, ph.phase));
    for (int r = 0; r < ph.master; ++r) {
      s().expectReferenceTemperature({ph.uid, 22, ph.phase, r, fahrenheit(1000 + 100 * r)});
      EXPECT_EQ(1000, s().at(ph.uid, 22, ph.phase, r).getTemperature(1));
    }
    const BlockOfData& m = s().at(ph.uid, 22, ph.phase, ph.master);
    expectMasterCurve(&m, s().orientation(ph.uid, 22, ph.phase, ph.master), ph.lmp, m.getTemperature(0),
                      m.getTemperature(1));
    EXPECT_EQ("calculated from the stress-rupture data", str(m.reference));
  }
  // the wheel forgings take the sheet's curves to 1200 F, not at 1300 F
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const BlockOfData &sheet = s().at(V57, 22, 0, r), &forging = s().at(V57, 22, 1, r);
    expectSameSegments(sheet, forging);
    EXPECT_NE(str(sheet.note), str(forging.note));
    EXPECT_NE(str(sheet.reference), str(forging.reference));
  }
  EXPECT_FALSE(sameCurve(s().at(V57, 22, 0, 3), s().at(V57, 22, 1, 3)));
}
