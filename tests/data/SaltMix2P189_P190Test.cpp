// zDefine2SaltMixP190, its first five records: the last potassium
// chloride - rubidium bromide melts, closing the group the class before
// opens, the separator after them and the first potassium chloride -
// rubidium chloride melt with the elastic constants of its solid solution;
// its table of counts, the group that runs on from the class before, the
// separator, notes and sources, the composition, values worked from the
// sources' texts, ranges, the expansion and the digits of the texts, the
// solid solution's elastic constants, and the lines fitted here along the
// rubidium bromide group.
#include <gtest/gtest.h>

#include <map>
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
const std::vector<long> RBCL = {4763};

constexpr int E_MODULUS = DefinePropNames::ELASTIC_MODULUS;
constexpr int G_MODULUS = DefinePropNames::SHEAR_MODULUS;
constexpr int POISSON = DefinePropNames::POISSONS_RATIO;
constexpr int K_MODULUS = DefinePropNames::BULK_MODULUS;

/// The solid-phase sets of a record, by property.
std::vector<int> solidSets(const Material& m) {
  std::vector<int> properties;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData&) {
    if (q == SOLID) properties.push_back(p);
  });
  return properties;
}

}  // namespace

TEST(SaltMix2P190, AppendsItsRecordsInOrder) {
  expectClassCounts(190, {3, 3, 3, -1, 11});
  expectIds(p190(), joined({RBBR, {-1}, RBCL}));
  expectHoldsAll(p190(), {"PS", "PS", "PS", "-", "DPV"});
  // The separator after the rubidium bromide melts keeps its own text.
  expectSeparatorsBetweenGroups(p190(), {3});
  expectRisingFirstSalt(p190(), RBBR);
  // The rubidium melts' names carry no markup.
  expectNamesMarkedUp(p190());
  // The separator before the rubidium chloride melts names Pr and not Br,
  // as the compilation prints it: Br, of the group before, is left out.
  const std::string family = str(p190().record(3).getElementFamily());
  EXPECT_NE(std::string::npos, family.find(" Pr ")) << family;
  EXPECT_EQ(std::string::npos, family.find(" Br ")) << family;
  EXPECT_NE(std::string::npos, family.find(" RbCl")) << family;
}

// The group goes on from the class before without a separator between the
// classes, KCl raising the conductance from melt to melt.
TEST(SaltMix2P190, TheGroupsRunOnBetweenTheClasses) {
  // The separator after the rubidium bromide melts, the 19th record of the
  // two classes, keeps its own text.
  expectGroupRunsOnFrom(190, 7820, {18});
  const Mixtures both(189, 190);
  expectRunsAlong(both, {7820, 6434, 6435, 6436}, SIGMA, 1100, 1);
  expectRunsAlong(both, {7820, 6434, 6435, 6436}, ST, 1100, 1);
}

// 20 sets: a density with its expansion, four elastic constants of the
// solid solution, a viscosity, three surface tensions and four pairs.
TEST(SaltMix2P190, NotesSourcesAndVersions) {
  for (int p : {RHO, ST, RES, VIS}) expectNotedSets(p190(), p, {});
  expectExpansionFromDensity(p190(), {RBCL.begin(), RBCL.end()});
  expectMeasuredOn(p190(), {});
  expectEutectics(p190(), {});
  expectVersionsAndSources(p190(), {{"878", 16}, {"994", 4}}, {{"1988", 16}, {str(ReferencesSalts::SPJ_1970), 4}});
  expectPairFits(p190(), {});
}

// One chlorine atom to a RbCl: 25 KCl - 75 RbCl is 12.5 K, 50 Cl and
// 37.5 Rb in 100 atoms.
TEST(SaltMix2P190, TheCompositionCountsEveryAtom) {
  EXPECT_EQ((std::map<std::string, double>{{"K", 12.5}, {"Cl", 50}, {"Rb", 37.5}}),
            listBefore(str(p190().byId(4763).getComposition()), "(at %)"));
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
                              {4763, K_MODULUS, SOLID, 500, 14.5643429242, 1e-10}});
}

TEST(SaltMix2P190, EachSetKeepsItsOwnRange) {
  expectOneRange(p190(), RBBR, RES, 1043, 1123.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p190(), {4763}, p, 1030, 1150);
  expectRanges(p190(), {{6434, ST, 1080, 1220},
                        {6435, ST, 1070, 1230},
                        {6436, ST, 1060, 1250},
                        {4763, RES, 1060, 1140},
                        {4763, VIS, 1048, 1113.16}});
}

// dL/L of degree 4 for the 25 mol % KCl - RbCl melt, its coefficient a
// quadratic of its own.
TEST(SaltMix2P190, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p190());
  expectExpansionDegrees(p190(), {{4763, 4}});
  expectQuarticWithItsOwnCoefficient(p190(), {4763}, 1.5e-7, 1.5e-7, 2e-6);
  for (int p : {RHO, ST}) expectDecimals(p190(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p190(), p, 8);
}

// The KCl - RbCl melt alone holds solid sets: the elastic modulus, shear
// modulus, Poisson's ratio and bulk modulus of the solid solution; the
// moduli quadratics (the bulk modulus a line)
// and Poisson's ratio a cubic, each printed to thirteen digits.  The
// ratio is the elastic modulus over twice the shear modulus, less one, to
// the digits printed.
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
    for (double T : {293.0, 400.0, 500.0}) {
      const double E = valueAt(p190().at(uid, E_MODULUS, SOLID), E_MODULUS, T);
      const double G = valueAt(p190().at(uid, G_MODULUS, SOLID), G_MODULUS, T);
      const double nu = valueAt(p190().at(uid, POISSON, SOLID), POISSON, T);
      EXPECT_NEAR(E / (2 * G) - 1, nu, 2e-5 * nu) << T << " K";
    }
  }
}

// The 80 and 90 mol % KCl - RbBr melts' lines run straight with the mol %
// of KCl from the compilation's 70 mol % melt.
TEST(SaltMix2P190, TheFittedLinesRunAlongTheGroup) {
  for (int p : {ST, RES}) expectLinesAlongMolPercent(p190(), RBBR, p);
}
