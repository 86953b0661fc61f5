// zDefine2SaltMixP190: the last potassium chloride - rubidium bromide
// melts, closing the group the class before opens, a separator, the
// potassium chloride - rubidium chloride melts with the elastic constants
// of their solid solutions, a separator, the potassium chloride -
// scandium(III) chloride melts, a separator and the first potassium
// chloride - tin(II) chloride melts; its table of counts, the group that
// runs on from the class before, the separators, notes and sources, the
// composition, values worked from the sources' texts, ranges, the
// expansion and the digits of the texts, the solid solutions' elastic
// constants, the lines fitted here along each group, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p190() {
  static const Mixtures m(190, 190, 29);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> RBBR = {6434, 6435, 6436};
const std::vector<long> RBCL = {4763, 4764, 4765};
const std::vector<long> SCCL3 = {7821, 7822, 7823, 7824, 7825, 7826, 7827};
const std::vector<long> SNCL2 = {7828, 7829, 7830, 7831, 7832, 7833, 7834, 7835, 7836};

constexpr int E_MODULUS = DefinePropNames::ELASTIC_MODULUS;
constexpr int G_MODULUS = DefinePropNames::SHEAR_MODULUS;
constexpr int POISSON = DefinePropNames::POISSONS_RATIO;
constexpr int K_MODULUS = DefinePropNames::BULK_MODULUS;

/// The solid-phase sets of a record, by property, in the order stored.
std::vector<int> solidSets(const Material& m) {
  std::vector<int> properties;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData&) {
    if (q == SOLID) properties.push_back(p);
  });
  return properties;
}

}  // namespace

TEST(SaltMix2P190, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(190, {3, 3, 3, -1,
                          11, 11, 11, -1,
                          2, 2, 2, 2, 2, 2, 2, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2});
  expectIds(p190(), joined({RBBR, {-1}, RBCL, {-1}, SCCL3, {-1}, SNCL2}));
  expectHoldsAll(p190(), {"PS", "PS", "PS", "-",
                          "DPV", "DPV", "DPV", "-",
                          "P", "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P"});
  // clang-format on
  // The separator after the rubidium bromide melts keeps its own text.
  expectSeparatorsBetweenGroups(p190(), {3});
  expectSeparatorBetween(p190().record(7), {"KCl", "RbCl"}, {"KCl", "ScCl3"});
  expectSeparatorBetween(p190().record(15), {"KCl", "ScCl3"}, {"KCl", "SnCl2"});
  for (const std::vector<long>& group : {RBBR, RBCL, SCCL3, SNCL2}) expectRisingFirstSalt(p190(), group);
  // The rubidium melts' names carry no markup, the others' around the pair.
  expectNamesMarkedUp(p190());
  // The separator before the rubidium chloride melts names Pr and not Br,
  // as the compilation prints it: Br, of the group before, is left out.
  const std::string family = str(p190().record(3).getElementFamily());
  EXPECT_NE(std::string::npos, family.find(" Pr ")) << family;
  EXPECT_EQ(std::string::npos, family.find(" Br ")) << family;
  EXPECT_NE(std::string::npos, family.find(" RbCl")) << family;
}

// The group goes on from the class before without a separator between the
// classes, KCl raising the conductance from melt to melt; the tin group
// goes on in the class after.
TEST(SaltMix2P190, TheGroupsRunOnBetweenTheClasses) {
  // The separator after the rubidium bromide melts, the 19th record of the
  // two classes, keeps its own text.
  expectGroupRunsOnFrom(190, 7820, {18});
  const Mixtures both(189, 190);
  expectRunsAlong(both, {7820, 6434, 6435, 6436}, SIGMA, 1100, 1);
  expectRunsAlong(both, {7820, 6434, 6435, 6436}, ST, 1100, 1);
  expectGroupRunsOnFrom(191, 7836, {3});
}

// 74 sets: three densities with their expansion, twelve elastic constants
// of the solid solutions, three viscosities, three surface tensions and
// 22 pairs.
TEST(SaltMix2P190, NotesSourcesAndVersions) {
  for (int p : {RHO, ST, RES, VIS}) expectNotedSets(p190(), p, {});
  expectExpansionFromDensity(p190(), {RBCL.begin(), RBCL.end()});
  expectMeasuredOn(p190(), {});
  expectEutectics(p190(), {});
  expectVersionsAndSources(p190(), {{"878", 62}, {"994", 12}}, {{"1988", 62}, {str(ReferencesSalts::SPJ_1970), 12}});
  expectPairFits(p190(), {});
}

// One chlorine atom to a RbCl, three to a ScCl3 and two to a SnCl2: 25 KCl
// - 75 RbCl is 12.5 K, 50 Cl and 37.5 Rb in 100 atoms, 30 KCl - 70 ScCl3
// passes 240 Cl in 340 atoms and 5 KCl - 95 SnCl2 195 Cl in 295.
TEST(SaltMix2P190, TheCompositionCountsEveryAtom) {
  EXPECT_EQ((std::map<std::string, double>{{"K", 12.5}, {"Cl", 50}, {"Rb", 37.5}}),
            listBefore(str(p190().byId(4763).getComposition()), "(at %)"));
  for (const auto& c : std::vector<std::pair<long, double>>{{7821, 240 / 340.0}, {7828, 195 / 295.0}})
    EXPECT_NEAR(100 * c.second, listBefore(str(p190().byId(c.first).getComposition()), "(at %)").at("Cl"), 0.006)
        << c.first;
}

TEST(SaltMix2P190, ValuesWorkedFromTheSourcesTexts) {
  expectWorkedValues(p190(), {{6434, ST, LIQUID, 1150, 0.08354, 1e-9},
                              {6434, RES, LIQUID, 1043, 5.54202282e-3, 1e-8},
                              {6434, SIGMA, LIQUID, 1123.16, 198.347852, 1e-8},
                              {4763, RHO, LIQUID, 1100, 1.99881, 1e-9},
                              {4763, RES, LIQUID, 1060, 5.70114913e-3, 1e-8},
                              {4763, SIGMA, LIQUID, 1140, 192.270113, 1e-8},
                              {4763, VIS, LIQUID, 1048, 1.1645832e-3, 1e-7},
                              {4763, E_MODULUS, SOLID, 293, 20.4151832385, 1e-10},
                              {4763, POISSON, SOLID, 400, 0.291940918253, 1e-10},
                              {4763, K_MODULUS, SOLID, 500, 14.5643429242, 1e-10},
                              {4765, G_MODULUS, SOLID, 500, 7.64021813436, 1e-10}});
}

TEST(SaltMix2P190, EachSetKeepsItsOwnRange) {
  expectOneRange(p190(), RBBR, RES, 1043, 1123.16);
  expectOneRange(p190(), SNCL2, RES, 573, 623.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p190(), {4763}, p, 1030, 1150);
    expectOneRange(p190(), {4764}, p, 1060, 1170);
    expectOneRange(p190(), {4765}, p, 1060, 1190);
  }
  expectRanges(p190(), {{6434, ST, 1080, 1220},
                        {6435, ST, 1070, 1230},
                        {6436, ST, 1060, 1250},
                        {4763, RES, 1060, 1140},
                        {4763, VIS, 1048, 1113.16},
                        {4764, RES, 1070, 1190},
                        {4764, VIS, 1043, 1130},
                        {4765, SIGMA, 1070, 1180},
                        {4765, VIS, 1048, 1118.16},
                        {7821, RES, 1153, 1233.16},
                        {7822, RES, 1133, 1233.16},
                        {7823, RES, 913, 1233.16},
                        {7824, RES, 1073, 1233.16},
                        {7825, RES, 1113, 1233.16},
                        {7826, SIGMA, 1073, 1233.16},
                        {7827, RES, 1033, 1233.16}});
}

// dL/L of degree 4 for the 25 and 75 mol % KCl - RbCl melts, of degree 3
// for the 50 mol % melt, whose coefficient is the cubic's derivative.
TEST(SaltMix2P190, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p190());
  expectExpansionDegrees(p190(), {{4763, 4}, {4764, 3}, {4765, 4}});
  expectQuarticWithItsOwnCoefficient(p190(), {4763, 4765}, 1.5e-7, 1.5e-7, 2e-6);
  for (int p : {RHO, ST}) expectDecimals(p190(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p190(), p, 8);
}

// The KCl - RbCl melts alone hold solid sets: the elastic, shear and bulk
// modulus and Poisson's ratio of the solid solution, in that order, right
// after the density group; the moduli quadratics (the bulk modulus a line)
// and Poisson's ratio a cubic, each printed to thirteen digits.  The
// ratio is the elastic modulus over twice the shear modulus, less one, to
// the digits printed for the 25 and 75 mol % solutions; the 50 mol %
// solution's ratio stands 1.5 % above that, as the study gives it.
TEST(SaltMix2P190, TheSolidSolutionsCarryTheirElasticConstants) {
  for (long i = 0; i < p190().count(); ++i) {
    const Material& m = p190().record(i);
    const bool solution = !isSeparator(m) && secondSalt(m) == "RbCl";
    EXPECT_EQ(solution ? std::vector<int>({E_MODULUS, G_MODULUS, POISSON, K_MODULUS}) : std::vector<int>(),
              solidSets(m))
        << i;
  }
  const std::map<int, int> degrees = {{E_MODULUS, 2}, {G_MODULUS, 2}, {POISSON, 3}, {K_MODULUS, 1}};
  for (long uid : RBCL) {
    SCOPED_TRACE(uid);
    for (const auto& d : degrees) {
      const BlockOfData& set = p190().at(uid, d.first, SOLID);
      EXPECT_EQ(d.second, degreeOf(set)) << d.first;
      EXPECT_EQ(12, decimalsOf(str(set.getEquation(0)))) << d.first;
    }
    const double tolerance = uid == 4764 ? 0.016 : 2e-5;
    for (double T : {293.0, 400.0, 500.0}) {
      const double E = valueAt(p190().at(uid, E_MODULUS, SOLID), E_MODULUS, T);
      const double G = valueAt(p190().at(uid, G_MODULUS, SOLID), G_MODULUS, T);
      const double nu = valueAt(p190().at(uid, POISSON, SOLID), POISSON, T);
      EXPECT_NEAR(E / (2 * G) - 1, nu, tolerance * nu) << T << " K";
      if (uid == 4764) {
        EXPECT_GT(nu, E / (2 * G) - 1) << T << " K";
      }
    }
  }
}

// The lines fitted here run straight with the mol % of KCl: the 80 and 90
// mol % KCl - RbBr melts' from the compilation's 70 mol % melt, the 50 mol
// % KCl - RbCl melt's between the compilation's 25 mol % melt and the 75
// mol % melt, the scandium and tin melts' along their groups.
TEST(SaltMix2P190, TheFittedLinesRunAlongEachGroup) {
  for (int p : {ST, RES}) expectLinesAlongMolPercent(p190(), RBBR, p);
  for (int p : {RES, VIS}) expectLinesAlongMolPercent(p190(), RBCL, p);
  expectLinesAlongMolPercent(p190(), SCCL3, RES);
  expectLinesAlongMolPercent(p190(), SNCL2, RES);
}

// KCl makes the rubidium chloride melts lighter, more conducting and less
// viscous and their solid solutions stiffer; it raises the scandium melts'
// conductance and lowers the tin melts'.
TEST(SaltMix2P190, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p190(), RBCL, RHO, 1100, -1);
  expectRunsAlong(p190(), RBCL, SIGMA, 1100, 1);
  expectRunsAlong(p190(), RBCL, VIS, 1080, -1);
  for (double T : {293.0, 500.0})
    for (int p : {E_MODULUS, G_MODULUS, K_MODULUS}) {
      EXPECT_LT(valueAt(p190().at(4763, p, SOLID), p, T), valueAt(p190().at(4764, p, SOLID), p, T)) << p;
      EXPECT_LT(valueAt(p190().at(4764, p, SOLID), p, T), valueAt(p190().at(4765, p, SOLID), p, T)) << p;
    }
  expectRunsAlong(p190(), SCCL3, SIGMA, 1200, 1);
  expectRunsAlong(p190(), SNCL2, SIGMA, 600, -1);
}
