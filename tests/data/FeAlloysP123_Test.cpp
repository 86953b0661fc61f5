// zDefineFeAlloysP123: RR2450, S04, SAF 2707 HD and SAF 3207 HD, the
// separator, AISI 613, 16-25-6 (AISI 650) and 17-14 CuMo (AISI 653).  The
// records and their sets, the tested batches and strain rates, the
// resistivity passes, the duplex steels' physical sets against each other,
// the orientations stored out of call order, the constant segments, and the
// rupture test temperatures converted at load with their master curves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return rr2450ToAisi653(); }

}  // namespace

TEST(FeAlloysP123, AppendsItsRecords) {
  expectRows(
      s(), 123,
      {{RR2450, "RR2450", {}, "hard-facing",
        "bal. Fe, 21 Cr, 9 Ni, 8.5 Nb, 5.8 Si, 0.5 Ti, 1.8 C, 0.1 N max, 0.02 O max (wt %)", 1, 2, 0, 0},
       {S04, "S04", {}, "martensitic precipitation hardening",
        "bal. Fe, 0.02 C, 13.2 Cr, 8.1 Co, 6.2 Ni, 5.1 Mo, 0.3 Si, 0.3 Mn, 0.02 P, 0.005 S (wt %)", 3, 0, 0, 0},
       {SAF2707HD, "SAF 2707 HD", {{0, "S32707"}, {1, "1.4658"}, {4, "A789 / A790"}}, "duplex",
        "bal. Fe, 27 Cr, 6.5 Ni, 4.8 Mo, 1.5 Mn max, 1 Co, 0.4 N, 0.5 Si max, 0.03 C max, 0.035 P max, 0.01 S max (wt %)",
        10, 2, 0, 0},
       {SAF3207HD, "SAF 3207 HD", {{0, "S33207"}, {4, "A789 / A790"}}, "duplex",
        "bal. Fe, 32 Cr, 7 Ni, 3.5 Mo, 1.5 Mn max, 0.5 N, 0.8 Si max, 0.03 C max, 0.035 P max, 0.01 S max (wt %)", 10, 2,
        0, 0},
       SEPARATOR,
       {AISI613, "AISI 613", {}, "", "bal. Fe, 0.81 C max, 4 Cr, 0.3 Mn max, 4.25 Mo max, 0.2 Si max, 1 V (wt %)", 7, 0, 0,
        0},
       {AISI650, "16-25-6 (AISI 650)", {{5, "650"}, {7, "5727B"}}, "",
        "bal. Fe, 25 Ni, 16 Cr, 6 Mo, 0.6 C, 1.35 Mn, 0.7 Si, 0.15 N (wt %)", 25, 0, 0, 0},
       {AISI653, "17-14 CuMo (AISI 653)", {{5, "653"}}, "",
        "bal. Fe, 16 Cr, 14 Ni, 2.5 Mo, 3 Cu, 0.4 Nb, 0.3 C, 0.3 Ti, 0.12 C, 0.75 Mn, 0.5 Si (wt %)", 17, 0, 0, 0}});
  const Material& sep = s().record(4);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ(0, countSets(sep).all());
  s().expectVersionCounts(79, {{"956", 3}});
  for (const auto& id : identifiers(s())) {
    if (id.rfind("15113|", 0) == 0) {
      EXPECT_EQ("956", str(s().at(id).getAddEditHistoryVersionStr())) << id;
    }
  }
  EXPECT_EQ(79u, identifiers(s()).size());
}

// RR2450 in compression and S04 at -180 C: the tested batch, the strain
// rate as the first extra value, the strength label inside the note.
TEST(FeAlloysP123, CompressionAndCryogenicTension) {
  const BlockOfData& ys = s().at(RR2450, 21, 0, -1);
  EXPECT_TRUE(ys.isSinglePointData());
  EXPECT_EQ(1e-4, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& e = s().at(RR2450, 3, 0, 0);
  EXPECT_TRUE(e.isSinglePointData());
  EXPECT_EQ("in compression", s().orientationLabel(RR2450, 3, 0, 0));
  EXPECT_EQ(1e10, e.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& curve = s().at(RR2450, 12, 0, 0);
  s().expectReferenceTemperature({RR2450, 12, 0, 0, celsius(20)});
  EXPECT_EQ(1e-4, curve.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // one tested batch, not the record's nominal composition
  for (const BlockOfData* d : {&ys, &e}) EXPECT_EQ(str(curve.getComposition()), str(d->getComposition()));
  EXPECT_NE(str(s().record(0).getComposition()), str(curve.getComposition()));
  EXPECT_FALSE(str(curve.getComposition()).empty());

  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ((std::set<int>{0}), orientations(s(), S04, 4, q));
    EXPECT_EQ(s().orientationLabel(S04, 4, 0, 0), s().orientationLabel(S04, 4, q, 0));
    s().expectReferenceTemperature({S04, 4, q, 0, celsius(-180)});
    s().expectExtras({S04, 4, q, 0, 0.00167, 1e10, 1});
    // the label's own temperature phrase follows the note's
    EXPECT_NE(std::string::npos, str(s().at(S04, 4, q, 0).note).find("at $$-180C$$: at $$-180C$$: UTS = SS("));
    EXPECT_EQ(0, s().at(S04, 4, q, 0).getTemperature(0));
  }
  EXPECT_NE(std::string::npos, str(s().at(S04, 4, 1, 0).note).find("9.5% elongation, E = SS(205 GPa)SS"));
  EXPECT_NE(std::string::npos, str(s().at(S04, 4, 2, 0).note).find("9% elongation, E = SS(207.5 GPa)SS"));
}

TEST(FeAlloysP123, DuplexPhysicalSetsAndResistivityPasses) {
  const struct {
    long uid;
    double resistivity;
  } duplex[] = {{SAF2707HD, 7.5e-7}, {SAF3207HD, 8.7e-7}};
  for (const auto& d : duplex) {
    SCOPED_TRACE(d.uid);
    expectTwin(s().at(d.uid, 2, 0, -1), s().at(d.uid, 10, 0, -1), "");
    EXPECT_TRUE(s().at(d.uid, 10, 0, -1).isSinglePointData());
    EXPECT_NEAR(1 / d.resistivity, valueAt(s().at(d.uid, 10, 0, -1), 10, 293.15), 1);
    expectExpansionRelations(s(), d.uid, valueAt(s().at(d.uid, 24, 0, -1), 24, 293), {373, 473, 670}, 1e-5);
    expectDiffusivityRelation(s(), d.uid, {293, 400, 473, 600, 673}, 1e-3);
  }
  // the fatigue curve of welded samples: R = -1, flat from 2e6 cycles
  s().expectExtras({SAF3207HD, 6, 0, 0, -1, 1e10, 1});
  s().expectReferenceTemperature({SAF3207HD, 6, 0, 0, celsius(20)});
  expectFlatSegment(s().at(SAF3207HD, 6, 0, 0), 6, 1);
  EXPECT_EQ(nullptr, s().find(SAF2707HD, 6, 0, 0));
}

TEST(FeAlloysP123, HighTemperatureGradesByOrientationAndRupture) {
  for (long uid : {AISI650, AISI653})
    for (int p : {5, 13, 29}) EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), uid, p, 0)) << uid << " " << p;
  // the second condition is tested from room temperature in both grades:
  // orientation 1 of 16-25-6 is the solution-quenched bar
  EXPECT_EQ("quenched from $$2150F$$", s().orientationLabel(AISI650, 13, 0, 1).substr(0, 23));
  // constant segments, plain numbers
  expectFlatSegment(s().at(AISI650, 13, 0, 1), 13, 1);
  expectFlatSegment(s().at(AISI650, 29, 0, 0), 29, 0);
  expectFlatSegment(s().at(AISI613, 29, 0, -1), 29, 1);
  // 16-25-6's expansion starts below its reference temperature
  for (int p : {0, 8, 16, 24}) EXPECT_EQ(257, s().at(AISI650, p, 0, -1).getTemperature(0)) << p;
  expectExpansionRelations(s(), AISI650, valueAt(s().at(AISI650, 24, 0, -1), 24, 293), {373, 800, 1600}, 2e-4);

  const struct {
    long uid;
    int phase;
    std::vector<double> fahrenheit;
    bool master;
    ElementTest::Lmp lmp;
  } rupture[] = {{AISI650, 0, {1000, 1100, 1200, 1300, 1400, 1500}, true, {18, 810, 1089, 20}},
                 {AISI650, 1, {1200, 1300, 1400}, true, {22, 922, 1034, 10}},
                 {AISI653, 0, {1200, 1350, 1500}, true, {23, 922, 1089, 10}},
                 {AISI653, 1, {1200}, false, {}}};
  for (const auto& r : rupture) {
    SCOPED_TRACE(testing::Message() << r.uid << " phase " << r.phase);
    const int n = (int)r.fahrenheit.size();
    std::set<int> expected;
    for (int o = 0; o < n + (r.master ? 1 : 0); ++o) expected.insert(o);
    EXPECT_EQ(expected, orientations(s(), r.uid, 22, r.phase));
    for (int o = 0; o < n; ++o) {
      s().expectReferenceTemperature({r.uid, 22, r.phase, o, fahrenheit(r.fahrenheit[o])});
      EXPECT_EQ("tested at $$" + std::to_string((int)r.fahrenheit[o]) + "F$$", s().orientationLabel(r.uid, 22, r.phase, o));
    }
    if (!r.master) continue;
    const BlockOfData& m = s().at(r.uid, 22, r.phase, n);
    expectMasterCurve(&m, s().orientation(r.uid, 22, r.phase, n), r.lmp, m.getTemperature(0), m.getTemperature(1));
    EXPECT_EQ("calculated from the stress-rupture data", str(m.reference));
  }
  s().expectReferenceTemperature({AISI653, 22, 0, 1, 1005.3722222222222});
}
