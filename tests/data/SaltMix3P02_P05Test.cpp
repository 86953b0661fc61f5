// zDefine3SaltMixP05: the last calcium chloride - lanthanum chloride -
// sodium chloride melts, going on with the group the class before opens,
// two of them with lanthanum chloride at 0 mol %, and, after a separator,
// the first calcium chloride - magnesium chloride - sodium chloride melts,
// a group the class after goes on with.  Its table of counts, its groups
// and separator, the atoms of each melt, the melts named with a salt at 0
// mol %, sources and versions, ranges kept as they stand, values worked
// from the quoted texts, the expansion of each density and the family
// checks.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p05Melts() {
  static const Mixtures m = alone(5);
  return m;
}

// In rising CaCl2 content.
const std::vector<long> LANTHANUM = {4073, 4074, 4075, 4076, 4077, 4078, 4079, 4080, 4081, 4082};
const std::vector<long> MAGNESIUM = {4098, 4099, 4100, 4101};

}  // namespace

TEST(SaltMix3P05, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(5, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 5, 5, 5, 5});
  expectIds(p05Melts(), joined({LANTHANUM, {-1}, MAGNESIUM}));
  expectHoldsAll(p05Melts(), {"D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "-", "DS", "DS", "DS", "DS"});
  expectNoSetsOf(p05Melts(), joined({LANTHANUM, MAGNESIUM}), {RES, SIGMA, VIS, TC, VP, HCAP, SPH});
}

// Each group is one system, the lanthanum chloride melts going on in rising
// CaCl2 content from the class before; the separator names no lanthanum.
TEST(SaltMix3P05, ItsGroupsAndSeparator) {
  expectGroupsOfOneSystem(p05Melts());
  double before = 0;
  for (long uid : LANTHANUM) {
    const double caCl2 = saltsOf(str(p05Melts().byId(uid).getFullName()))[0].molPercent;
    EXPECT_GT(caCl2, before) << uid;
    before = caCl2;
  }
  expectSeparatorNaming(p05Melts().record(10), {" Mg ", "MgCl2", "LaCl3"});
  expectSeparatorLeavingOut(p05Melts().record(10), {" La "});
  expectTernaryOpensWithTheGroupBefore(5);
  if (DataTest::isRegistered(ternaryClassName(4))) {
    const Mixtures both = ternaryRun(4, 5);
    EXPECT_GT(saltsOf(str(both.byId(4073).getFullName()))[0].molPercent,
              saltsOf(str(both.byId(4072).getFullName()))[0].molPercent);
  }
  expectTernaryEndsWithTheGroupAfter(5);
}

// Each atom amount is the salts' atoms added in the order of the name (Cl
// of 64.8 CaCl2 - 13.6 LaCl3 - 21.6 NaCl the double sum 191.99999999999997);
// the melts with lanthanum chloride at 0 mol % pass three atoms.
TEST(SaltMix3P05, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p05Melts(), {{4073, {{"Ca", 25.2}, {"Cl", 224.4}, {"La", 49.6}, {"Na", 25.2}}},
                                    {4075, {{"Ca", 33.19}, {"Cl", 244.69}, {"La", 55.75}, {"Na", 11.06}}},
                                    {4079, {{"Ca", 50}, {"Cl", 150}, {"Na", 50}}},
                                    {4081, {{"Ca", 64.8}, {"Cl", 192}, {"La", 13.6}, {"Na", 21.6}}},
                                    {4082, {{"Ca", 75}, {"Cl", 175}, {"Na", 25}}},
                                    {4098, {{"Ca", 20}, {"Cl", 180}, {"Mg", 60}, {"Na", 20}}}});
  expectAtomsInOrder(p05Melts(), {{4077, {"Ca", "Cl", "La", "Na"}},
                                  {4082, {"Ca", "Cl", "Na"}},
                                  {4101, {"Ca", "Cl", "Mg", "Na"}}});
  for (long uid : {4079, 4082}) {
    const Material& m = p05Melts().byId(uid);
    EXPECT_EQ("SALTS Ca Cl Na", str(m.getElementFamily())) << uid;
    EXPECT_EQ(std::string::npos, str(m.getComposition()).find("La")) << uid;
    EXPECT_EQ(3u, saltsOf(str(m.getFullName())).size()) << uid;
  }
  for (long i = 0; i < p05Melts().count(); ++i) {
    EXPECT_EQ(0.0, p05Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p05Melts().record(i).getMaterialNote())) << i;
  }
}

// Every set is the correlations' own (878) with no note of its own.
TEST(SaltMix3P05, NotesSourcesAndVersions) {
  expectVersionsAndSources(p05Melts(), {{"878", 60}}, {{"1988", 60}});
  for (int p : {RHO, ST}) expectNotedSets(p05Melts(), p, {});
  expectLiquidIdentifiers(p05Melts());
  for (long i = 0; i < p05Melts().count(); ++i)
    DataTest::forEachDataSet(p05Melts().record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("", str(d.getComposition())) << p05Melts().record(i).getUniqueID() << ", property " << p;
    });
}

// The upper breakpoints stand as given, whole numbers among the n.16 ones;
// the surface tensions keep their own ranges.
TEST(SaltMix3P05, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p05Melts(), {4073}, p, 1053, 1223.16);
    expectOneRange(p05Melts(), {4080}, p, 1063, 1275);
    expectOneRange(p05Melts(), {4081}, p, 1038, 1272);
    expectOneRange(p05Melts(), {4101}, p, 1079, 1157);
    expectOneRange(p05Melts(), {4098}, p, 1073, 1173.16);
  }
  expectRanges(p05Melts(), {{4098, ST, 1103, 1198.16},
                            {4099, RHO, 1087, 1198.16},
                            {4099, ST, 1084, 1204},
                            {4100, ST, 1089, 1188.16},
                            {4101, ST, 1079, 1188.16}});
  EXPECT_EQ(1053.0, p05Melts().at(4073, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p05Melts().at(4073, CTE, LIQUID).getRefTemperatureK());
}

// 50 CaCl2 - 0 LaCl3 - 50 NaCl weighs 1.858 g/cm3 at 1100 K; 20 CaCl2 -
// 60 MgCl2 - 20 NaCl holds 0.0805 N/m at 1198.16 K.
TEST(SaltMix3P05, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p05Melts(), {{4079, RHO, LIQUID, 1100, 1.85826, 1e-7},
                                  {4101, RHO, LIQUID, 1157, 1.7914241, 1e-7},
                                  {4098, ST, LIQUID, 1198.16, 0.080542943, 1e-7}});
  EXPECT_NEAR(0.0, valueAt(p05Melts().at(4073, DLL, LIQUID), DLL, 1053), 1e-9);
  EXPECT_NEAR(0.0, valueAt(p05Melts().at(4074, DLL, LIQUID), DLL, 1033), 1e-9);
}

// The first two melts keep the correlations' own expansion (the second's
// mean coefficient fitted here to its dL/L); the others' is derived here,
// quadratics for 25.2 mol % CaCl2 and the magnesium chloride melts.
TEST(SaltMix3P05, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees;
  for (long uid : LANTHANUM) degrees[uid] = uid == 4073 ? 2 : 3;
  for (long uid : MAGNESIUM) degrees[uid] = 2;
  expectExpansionKeepsToItsDensity(p05Melts(), degrees);
  for (long uid : joined({LANTHANUM, MAGNESIUM})) {
    const BlockOfData& rho = p05Melts().at(uid, RHO, LIQUID);
    const BlockOfData& dll = p05Melts().at(uid, DLL, LIQUID);
    const double x0 = low(rho), rho0 = valueAt(rho, RHO, x0);
    for (int k = 1; k <= 50; ++k) {
      const double T = x0 + (high(rho) - x0) * k / 50;
      EXPECT_NEAR(std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1, valueAt(dll, DLL, T), 1e-6) << uid << " at " << T;
    }
  }
}

TEST(SaltMix3P05, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p05Melts()); }
