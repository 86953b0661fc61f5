// zDefine2SaltMixP051: its table of counts (one separator), what each melt
// holds, notes, sources and versions, values worked from the texts, ranges
// of their own and the expansion computed from each density; the caesium
// chloride group that runs on from zDefine2SaltMixP048 ends here and the
// potassium chloride group begins.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p051() {
  static const Mixtures m(51, 51, 91);
  return m;
}

/// A coefficient rounded to `digits` significant digits, as a text prints it.
double rounded(double c, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*E", digits - 1, c);
  return std::atof(text);
}

}  // namespace

TEST(SaltMix2P051, AppendsItsRecordsInOrder) {
  expectClassCounts(51, {8, 8, -1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  expectIds(p051(), {3897, 6113, -1, 6114, 3898, 3899, 3900, 3901, 3902, 3903, 3904, 3905, 3906});
  expectHoldsAll(p051(), {"DPVS", "DPVS", "-", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS"});
}

// 90 BaCl2 - 10 CsCl (6113) and 3.9 BaCl2 - 96.1 KCl (6114) have estimated
// densities, 33.45 mol % (3902) an averaged one; no set was measured on a
// neighbouring melt.
TEST(SaltMix2P051, NotesSourcesAndVersions) {
  expectNotedSets(p051(), RHO, {6113, 6114}, {3902});
  expectNotedSets(p051(), ST, {3897, 3899, 3901, 3902, 3903, 3904, 3905, 3906});
  expectNotedSets(p051(), RES, {3897});
  expectNotedSets(p051(), VIS, {6113});
  expectMeasuredOn(p051(), {});
  expectVersionsAndSources(p051(), {{"878", 66}}, {{"1988", 66}});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p051().at(6113, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p051().at(6113, SIGMA, LIQUID).getNote()));
  // The averaged density's note stays on the density alone.
  expectExpansionFromDensity(p051(), {3897, 6113, 6114, 3898, 3899, 3900, 3901, 3902, 3903, 3904, 3905, 3906});
}

// The averaged density falls from 2.216817 to 2.136546 g/cm3 while its dL/L
// reaches 0.012370; the 63.3 mol % surface tension on its half-kelvin
// breakpoints.
TEST(SaltMix2P051, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p051(), {{3902, RHO, LIQUID, 1070, 2.216817, 1e-9},
                              {3902, RHO, LIQUID, 1160, 2.136546, 1e-9},
                              {3902, DLL, LIQUID, 1160, 0.012370, 1e-4},
                              {3905, ST, LIQUID, 1132.5, 0.130126, 1e-5},
                              {3905, ST, LIQUID, 1231.5, 0.121824, 1e-5},
                              {3897, RHO, LIQUID, 980, 3.242284, 1e-9},
                              {3897, RHO, LIQUID, 1270, 2.977166, 1e-9},
                              {3897, DLL, LIQUID, 1270, 2.884351e-2, 1e-6},
                              {3897, ST, LIQUID, 1210, 0.1180591, 1e-6},
                              {3897, RES, LIQUID, 1144, 6.520646e-3, 1e-6},
                              {3897, SIGMA, LIQUID, 1280, 189.6345, 1e-6},
                              {3897, VIS, LIQUID, 1180, 3.589846e-3, 1e-6},
                              {3897, VIS, LIQUID, 1290, 2.373109e-3, 1e-6},
                              {6114, DLL, LIQUID, 1160, 1.238391e-2, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p051().at(3897, DLL, LIQUID), DLL, 980), 1e-9);
  EXPECT_NEAR(0.0, valueAt(p051().at(6114, DLL, LIQUID), DLL, 1070), 5e-10);
}

// Each group keeps its own range: the surface tension of 79.1 mol % runs
// 47 K past its density's, and 63.3 mol %'s ends on half kelvins.
TEST(SaltMix2P051, GroupsKeepTheirOwnRanges) {
  expectRanges(p051(), {{3897, RHO, 980, 1270},   {3897, ST, 1210, 1310},    {3897, RES, 1144, 1280},
                        {3897, VIS, 1180, 1290},  {6113, ST, 1220, 1320},    {6113, SIGMA, 1170, 1280},
                        {6113, VIS, 1201, 1290},  {6114, ST, 1100, 1170},    {3901, RHO, 1080, 1170},
                        {3901, ST, 1089, 1169},   {3904, MTE, 1060, 1150},   {3905, RHO, 1100, 1180},
                        {3905, ST, 1132.5, 1231.5}, {3906, CTE, 1160, 1210}, {3906, ST, 1175, 1257}});
}

// The 3.9 mol % melt's coefficient is its cubic dL/L differentiated term by
// term and rounded to 7 digits (3 x 1.20078661E-11 is written 3.602360E-11).
TEST(SaltMix2P051, TheCoefficientIsTheRoundedDerivative) {
  const std::map<int, double> dll = powerTerms(p051().at(6114, DLL, LIQUID).getEquation(0));
  const std::map<int, double> cte = powerTerms(p051().at(6114, CTE, LIQUID).getEquation(0));
  ASSERT_EQ(4u, dll.size());
  ASSERT_EQ(3u, cte.size());
  for (int power = 1; power <= 3; ++power) {
    ASSERT_EQ(1u, cte.count(power - 1)) << power;
    EXPECT_EQ(rounded(power * dll.at(power), 7), cte.at(power - 1)) << "power " << power;
  }
}

// The 90 mol % melt's coefficient is a quadratic fitted to its quartic
// dL/L's derivative.  The caesium chloride group runs on from the last
// separator of zDefine2SaltMixP048 to this class's second record, 22 melts;
// the separator after it opens the potassium chloride group.
TEST(SaltMix2P051, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p051(), {6113});
  const Mixtures seam(48, 51, 6);
  expectSeparatorsBetweenGroups(seam);
  const long start = Mixtures(48, 48, 6).count() - 2;
  ASSERT_TRUE(isSeparator(seam.record(start - 1)));
  long end = start;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(22, end - start);
  EXPECT_EQ(seam.count() - 11, end);
  for (long i = end + 1; i < seam.count(); ++i) {
    EXPECT_FALSE(isSeparator(seam.record(i))) << i;
    EXPECT_EQ("KCl", secondSalt(seam.record(i))) << i;
  }
}
