// zDefine2SaltMixP069: its table of counts (two separators), what each melt
// holds, notes, sources and versions (the 2013 national-laboratory report
// beside the 1988 correlations for FLiBe), values worked from the texts,
// ranges of their own, the densities interpolated between the measured
// lines and the expansion computed from them; the beryllium chloride -
// sodium chloride group that runs on from zDefine2SaltMixP068 ends here.
#include <cmath>

#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p069() {
  static const Mixtures m(69, 69, 91);
  return m;
}

// The beryllium fluoride - lithium fluoride melts whose density the
// compilation estimated from its neighbours.
const std::set<long> ESTIMATED_DENSITY = {8612, 7010, 7011, 8613};

}  // namespace

TEST(SaltMix2P069, AppendsItsRecordsInOrder) {
  expectClassCounts(69, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 1, -1, 1, 1, 9, 8, 8, 8, 8});
  expectIds(p069(), {7000, 7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009,
                     -1,   8611, -1,   6190, 6191, 3997, 8612, 7010, 7011, 8613});
  expectHoldsAll(p069(), {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "-", "V", "-", "S", "S",
                          "DKPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
}

// FLiBe (3997) takes its thermal conductivity and viscosity from the 2013
// report; every other set is the 1988 correlations'.
TEST(SaltMix2P069, NotesSourcesAndVersions) {
  expectNotedSets(p069(), RHO, ESTIMATED_DENSITY);
  expectNotedSets(p069(), RES, {8612, 8613});
  expectNotedSets(p069(), VIS, {7010, 7011});
  expectNotedSets(p069(), ST, {3997, 8612, 7010, 7011, 8613});
  expectNotedSets(p069(), TC, {});
  expectMeasuredOn(p069(), {});
  expectVersionsAndSources(p069(), {{"878", 62}, {"952", 2}}, {{"1988", 62}, {"2013 report", 2}});
  for (int p : {TC, VIS}) {
    const BlockOfData& d = p069().at(3997, p, LIQUID);
    EXPECT_EQ("952", str(d.getAddEditHistoryVersionStr())) << p;
  }
  expectExpansionFromDensity(p069(), {3997, 8612, 7010, 7011, 8613});
}

// FLiBe's thermal conductivity (a line in T) and viscosity (Arrhenius), and
// a conductance, worked by hand.
TEST(SaltMix2P069, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p069(), {{3997, TC, LIQUID, 500, 8.79697e-3, 1e-9},
                              {3997, TC, LIQUID, 873, 1.066197e-2, 1e-9},
                              {3997, VIS, LIQUID, 873, 8.560e-3, 1e-3},
                              {3997, VIS, LIQUID, 1073, 3.840e-3, 1e-3},
                              {3997, RHO, LIQUID, 800, 2.0226, 1e-9},
                              {7000, RES, LIQUID, 770, 7.047872e-3, 1e-6}});
  for (long uid : {3997L, 8612L, 7010L, 7011L, 8613L}) {
    const BlockOfData& d = p069().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(d, DLL, low(d)), 2e-10) << uid;
  }
}

// Slope and constant of each estimated line lie on the straight line in
// mol % BeF2 from FLiBe's measured line (34 mol %) to the measured
// "-4.240000E-04x + 2.349000E+00" at 50.2 mol % that zDefine2SaltMixP070
// appends, on the overlap 930-1080 K of the two ranges (800-1080 and
// 930-1130).
TEST(SaltMix2P069, EstimatedDensitiesAreInterpolated) {
  const std::map<int, double> below = powerTerms(p069().at(3997, RHO, LIQUID).getEquation(0));
  const std::map<int, double> above = {{1, -4.24e-4}, {0, 2.349}};
  for (long uid : ESTIMATED_DENSITY) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = p069().at(uid, RHO, LIQUID);
    EXPECT_EQ(930, low(d));
    EXPECT_EQ(1080, high(d));
    const double x = saltsOf(str(p069().byId(uid).getFullName())).at(0).molPercent;
    const double f = (x - 34) / (50.2 - 34);
    const std::map<int, double> own = powerTerms(d.getEquation(0));
    for (int power : {0, 1})
      EXPECT_NEAR(below.at(power) + f * (above.at(power) - below.at(power)), own.at(power),
                  5e-7 * std::fabs(own.at(power)))
          << "power " << power;
  }
}

TEST(SaltMix2P069, GroupsKeepTheirOwnRanges) {
  expectRanges(p069(), {{7000, RES, 580, 770},  {7009, SIGMA, 680, 750}, {8611, VIS, 873, 1073},
                        {6190, ST, 1057, 1216}, {3997, RHO, 800, 1080},  {3997, MTE, 800, 1080},
                        {3997, TC, 500, 873},   {3997, VIS, 873, 1073},  {3997, ST, 776, 1073},
                        {3997, RES, 750, 920},  {8612, CTE, 930, 1080},  {8612, SIGMA, 745, 860},
                        {7010, VIS, 731, 852},  {8613, RES, 712, 794}});
}

// Every dL/L a cubic differentiated term by term, its mean coefficient
// printed to 8 decimals beside a measured density and to 6 beside an
// estimated one.
TEST(SaltMix2P069, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p069());
  for (long uid : {3997L, 8612L, 7010L, 7011L, 8613L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(3, powerTerms(p069().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first);
    const std::string text = str(p069().at(uid, MTE, LIQUID).getEquation(0));
    const size_t point = text.find('.'), e = text.find('E');
    EXPECT_EQ(ESTIMATED_DENSITY.count(uid) ? 6u : 8u, e - point - 1) << text;
  }
}

// The second separator's text is the compilation's own: it names BeCl2
// beside the fluorides and leaves out KF.  The beryllium chloride - sodium
// chloride group holds fifteen melts, from zDefine2SaltMixP068's last
// separator.
TEST(SaltMix2P069, SeparatorsAndTheGroupThatEnds) {
  expectSeparatorsBetweenGroups(p069(), {12});
  const std::string second = str(p069().record(12).getElementFamily());
  EXPECT_NE(std::string::npos, second.find(" BeCl2 "));
  EXPECT_EQ(std::string::npos, second.find(" KF"));
  const Mixtures seam(68, 69, 6);
  const long first = Mixtures(68, 68, 6).count();
  expectSeparatorsBetweenGroups(seam, {first + 12});
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(15, first + 10 - start);
  EXPECT_TRUE(isSeparator(seam.record(first + 10)));
}

// 50 BeF2 - 50 KF: the family text names K before F while the composition
// lists F before K.
TEST(SaltMix2P069, FamilyTextAndCompositionOrder) {
  const Material& m = p069().byId(8611);
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Be K F", str(m.getElementFamily()));
  const std::string composition = str(m.getComposition());
  const size_t atoms = composition.find(" Be, ");
  ASSERT_NE(std::string::npos, atoms);
  EXPECT_LT(composition.find(" F, ", atoms), composition.find(" K ", atoms)) << composition;
}
