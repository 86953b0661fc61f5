// zDefine2SaltMixP056: its table of counts (no separator), what each melt
// holds, notes, the eutectic and its melting point, the pair measured on a
// neighbouring melt, sources and versions, values worked from the texts,
// ranges of their own, the expansion computed from each density in two
// degrees; the sodium chloride group runs on from zDefine2SaltMixP055.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p056() {
  static const Mixtures m(56, 56, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P056, AppendsItsRecordsInOrder) {
  expectClassCounts(56, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p056(), {3929, 3930, 3931, 3932, 3933, 3934, 3935, 3936, 3937});
  expectHoldsAll(p056(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
}

// No density is estimated; 35.5 mol % (3933) has its pair from 35.4 mol %;
// the eutectic at 39 mol % (3934) melts at 654 C.
TEST(SaltMix2P056, NotesSourcesAndVersions) {
  expectNotedSets(p056(), RHO, {});
  expectNotedSets(p056(), ST, {3929, 3930, 3931, 3932, 3933, 3934, 3935, 3936, 3937});
  expectNotedSets(p056(), RES, {3929, 3930, 3931, 3932, 3934, 3935, 3936, 3937});
  expectNotedSets(p056(), VIS, {3930, 3931, 3933, 3934, 3936});
  expectMeasuredOn(p056(), {{3933, RES, 35.4, true}});
  expectEutectics(p056(), {{3934, 654}});
  expectVersionsAndSources(p056(), {{"878", 72}}, {{"1988", 72}});
  expectExpansionFromDensity(p056(), {3929, 3930, 3931, 3932, 3933, 3934, 3935, 3936, 3937});
}

TEST(SaltMix2P056, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p056(), {{3929, RHO, LIQUID, 1060, 2.187912, 1e-9},
                              {3929, RHO, LIQUID, 1110, 2.169422, 1e-9},
                              {3929, DLL, LIQUID, 1110, 2.832966e-3, 1e-6},
                              {3929, ST, LIQUID, 1076, 0.1262168, 1e-9},
                              {3929, RES, LIQUID, 1009, 4.354703e-3, 1e-6},
                              {3929, SIGMA, LIQUID, 1300, 307.4926, 1e-6},
                              {3929, VIS, LIQUID, 1000, 3.119947e-3, 1e-6},
                              {3929, VIS, LIQUID, 1140, 1.977533e-3, 1e-6},
                              {3933, RES, LIQUID, 960, 5.461943e-3, 1e-6},
                              {3933, SIGMA, LIQUID, 1300, 296.7662, 1e-6},
                              {3933, DLL, LIQUID, 1070, 8.683098e-3, 1e-6}});
  // The quadratic dL/L of 3933 and its linear mean coefficient over 70 K.
  EXPECT_NEAR(8.683098e-3, valueAt(p056().at(3933, MTE, LIQUID), MTE, 1070) * 70, 2e-7);
  EXPECT_NEAR(0.0, valueAt(p056().at(3929, DLL, LIQUID), DLL, 1060), 1e-9);
}

// 35.5 and 39 mol % (3933, 3934) hold a quadratic dL/L with linear mean
// coefficient and coefficient, the other melts cubics with quadratics.
TEST(SaltMix2P056, TheExpansionComesInTwoDegrees) {
  for (long i = 0; i < p056().count(); ++i) {
    const Material& m = p056().record(i);
    const bool quadratic = m.getUniqueID() == 3933 || m.getUniqueID() == 3934;
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(quadratic ? 2 : 3, powerTerms(DataTest::dataSet(m, DLL, LIQUID)->getEquation(0)).rbegin()->first);
    for (int p : {MTE, CTE})
      EXPECT_EQ(quadratic ? 1 : 2, powerTerms(p056().at(m.getUniqueID(), p, LIQUID).getEquation(0)).rbegin()->first) << p;
  }
}

// The viscosities all lie on 1000-1140 K and every pair ends at 1300 K.
TEST(SaltMix2P056, GroupsKeepTheirOwnRanges) {
  for (long i = 0; i < p056().count(); ++i) {
    const long uid = p056().record(i).getUniqueID();
    EXPECT_EQ(1000, low(p056().at(uid, VIS, LIQUID))) << uid;
    EXPECT_EQ(1140, high(p056().at(uid, VIS, LIQUID))) << uid;
    EXPECT_EQ(1300, high(p056().at(uid, SIGMA, LIQUID))) << uid;
  }
  expectRanges(p056(), {{3929, RHO, 1060, 1110}, {3929, ST, 1076, 1186}, {3929, RES, 1009, 1300},
                        {3930, ST, 1078, 1190},  {3931, RES, 978, 1300},  {3932, CTE, 990, 1110},
                        {3933, RES, 960, 1300},  {3934, MTE, 1000, 1070}, {3935, RHO, 990, 1100},
                        {3936, SIGMA, 994, 1300}, {3937, RHO, 1000, 1120}, {3937, RES, 1010, 1300}});
}

// The coefficients are their dL/L differentiated term by term.  The sodium
// chloride group runs on from the separator in zDefine2SaltMixP055.
TEST(SaltMix2P056, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p056());
  const Mixtures seam(55, 56, 6);
  expectSeparatorsBetweenGroups(seam);
  const long first = Mixtures(55, 55, 6).count();
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(15, seam.count() - start);
  for (long i = start; i < seam.count(); ++i) EXPECT_EQ("NaCl", secondSalt(seam.record(i))) << i;
}
