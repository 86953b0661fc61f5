// The leaded muntz metals C36500 to C36800, the muntz metals C37000 and
// C37100 and the forging brass C37700 (zDefineCuAlloysP30): the eight
// records with the separator, the tables of counts, the data the grades
// share, the plate and tube tempers, the resistivity pairs, the derived
// constants and chains, and forging brass's tempers, melt, strength over
// temperature and stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C36500 = 9697, C36600 = 9698, C36700 = 9699, C36800 = 9700, C37000 = 9701, C37100 = 9702, C37700 = 777;
const long MATERIALS[] = {C36500, C36600, C36700, C36800, C37000, C37100, C37700};
const long RECORDS[] = {C36500, C36600, C36700, C36800, -1, C37000, C37100, C37700};
const Coppers run(30, 30);

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

// Expects the sets of `a` at the places of properties `props` to be `b`'s,
// the tempers' phase `qa` standing for `qb` in `b`.
void expectSameSets(long a, long b, const std::vector<int>& props, int qa = -1, int qb = -1) {
  SCOPED_TRACE(testing::Message() << a << " and " << b);
  for (const Place& p : places(run.byId(a))) {
    const int prop = std::get<0>(p), q = std::get<1>(p), o = std::get<2>(p);
    if (std::find(props.begin(), props.end(), prop) == props.end()) continue;
    if (qa >= 0 && q != qa) continue;
    const int q2 = qa >= 0 ? qb : q;
    SCOPED_TRACE(testing::Message() << prop << "|" << q << "|" << o);
    expectSameSet(run.at(a, prop, q, o), run.at(b, prop, q2, o), prop);
    EXPECT_EQ(run.phaseLabel(a, prop, q), run.phaseLabel(b, prop, q2));
  }
}

const std::vector<int> COMMON = {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY, DP::SPECIFIC_HEAT, DP::THERMAL_DIFFUSIVITY,
                                 DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS,
                                 DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY, DP::THERMAL_CONDUCTIVITY};
const std::vector<int> TEMPER = {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION};

}  // namespace

TEST(CuAlloysP30, AppendsSevenBrassesAndASeparator) {
  expectAppends({30, 8, 1, C36500}, 145);
  ASSERT_EQ(8, run.end());
  for (int i = 0; i < 8; ++i) {
    const Material& r = run.record(i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
  }
  EXPECT_EQ(str(Material::BREAK_STRING), str(run.record(4).getFullName()));
  EXPECT_EQ(0, DataTest::countDataSets(run.record(4)));
  expectIdentity(run.byId(C36600), C36600, "UNS C36600", "leaded muntz metal arsenical",
                 "bal. Cu, (38.5-41.5) Zn, (0.25-0.7) Pb, (0.02-0.1) As, 0.25 Sn max, 0.15 Fe max (wt %)");
  expectDesignations(run.byId(C36500), {{0, "C36500"}, {2, "CW610N / CuZn40Pb"}});
  expectDesignations(run.byId(C37000), {{0, "C37000"}, {1, "2.0372"}, {2, "CW607N / CW611N / CuZn39Pb0.5 / CuZn38Pb / CuZn38Pb1"}});
  expectIdentity(run.byId(C37700), C37700, "UNS C37700", "Forging Brass Z30 CW612N clock brass",
                 "(58-61) Cu, 38 Zn, (1.5-2.5) Pb, 0.3 Fe max (wt %)");
  expectDesignations(run.byId(C37700), {{0, "C37700"},
                                        {1, "2.0380"},
                                        {2, "CuZn38Pb2 / CuZn39Pb2 / CuZn40Pb2 / CW608N"},
                                        {3, "C3603 / C3771"},
                                        {4, "B124 / B283"},
                                        {6, "J461 / J463"}});
  for (long uid : MATERIALS) {
    EXPECT_EQ(uid == C37700 ? 1153.15 : 1158.15, run.byId(uid).getTsol()) << uid;
    EXPECT_EQ(uid == C37700 ? 1168.15 : 1173.15, run.byId(uid).getTliq()) << uid;
  }
}

TEST(CuAlloysP30, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978;
  } rows[] = {{C36500, 9, 11, 7}, {C36600, 5, 11, 3}, {C36700, 5, 11, 3}, {C36800, 5, 11, 3},
              {C37000, 9, 14, 10}, {C37100, 5, 14, 6}, {C37700, 18, 18, 4}};
  int all = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.uid == C37700 ? 1 : 0, versions["948 978"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + versions["948 978"]);
    all += r.curves + r.singles;
  }
  EXPECT_EQ(146, all);
}

// The four leaded muntz metals share the handbook's sets and plate values
// (C36500's plate at phase 2, after its curves' phases); the two muntz
// metals their tubes (C37000's at phase 2).
TEST(CuAlloysP30, SharedData) {
  for (long uid : {C36600, C36700, C36800}) {
    expectSameSets(C36500, uid, COMMON);
    expectSameSets(C36500, uid, TEMPER, 2, 0);
    EXPECT_EQ(countSets(run.byId(C36600)).all(), countSets(run.byId(uid)).all());
  }
  expectSameSets(C37000, C37100, COMMON);
  expectSameSets(C37000, C37100, TEMPER, 2, 0);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) expectSameSet(run.at(C36500, p, 0), run.at(C37000, p, 0), p);
  EXPECT_NE(str(run.at(C36500, DP::THERMAL_CONDUCTIVITY, 0).getEquation(0)), str(run.at(C37000, DP::THERMAL_CONDUCTIVITY, 0).getEquation(0)));
}

// Plate and tube in ksi: the plate's yield at 0.5% extension under load,
// the tubes' three values under one note.
TEST(CuAlloysP30, PlateAndTubeTempers) {
  const BlockOfData& uts = run.at(C36600, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_DOUBLE_EQ(54 * 6.895, run.rt(C36600, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(20 * 6.895, run.rt(C36600, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(45, run.rt(C36600, DP::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(str(uts.note) + ", 0.5% extension under load", str(run.at(C36600, DP::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ(str(uts.note) + ", in LL(2 inch)LL", str(run.at(C36600, DP::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ("as hot-rolled", run.phaseLabel(C36600, DP::YIELD_STRENGTH, 0));
  const double tube[][3] = {{80, 60, 6}, {70, 45, 10}};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    EXPECT_DOUBLE_EQ(tube[o][0] * 6.895, run.rt(C37100, DP::ULTIMATE_TENSILE_STRENGTH, 0, o));
    EXPECT_DOUBLE_EQ(tube[o][1] * 6.895, run.rt(C37100, DP::YIELD_STRENGTH, 0, o));
    EXPECT_EQ(tube[o][2], run.rt(C37100, DP::PERCENT_ELONGATION, 0, o));
    const std::string note = str(run.at(C37100, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).note);
    EXPECT_EQ(note, str(run.at(C37100, DP::YIELD_STRENGTH, 0, o).note));
    EXPECT_EQ(note, str(run.at(C37100, DP::PERCENT_ELONGATION, 0, o).note));
    EXPECT_NE(std::string::npos, note.find("hard drawn"));
  }
}

// The annealed pairs, the elastic constants from E and G, the diffusivities
// from conductivity, specific heat and density at 293 K, and the chains.
TEST(CuAlloysP30, PairsConstantsAndChains) {
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(uid <= C36800 && uid >= C36500 ? 6.16e-8 : 6.39e-8, run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0));
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), G = run.rt(uid, DP::SHEAR_MODULUS, 0);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0), 1e-4);
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6);
    const double rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, uid == C37700 ? 0 : -1, 293);
    const double dif = run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), dif, 0.005 * dif);
    expectExpansionChain(run, uid, uid == C37700 ? 273 : 293, 573.16, rho, 2e-4);
  }
}

// Forging brass: the maker's R tempers, the melt's dL/L zero at 1168 K with
// its coefficients, the viscosity, annealed and cold-worked rod over
// temperature on the tested composition, and four stress-strain curves of
// sheet at 1.3e-3/s.
TEST(CuAlloysP30, ForgingBrass) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  expectDataSheetTempers(run, C37700,
                         {4, {{3, minimum}}, {{0, "maximum value"}, {1, minimum}, {2, minimum}, {3, minimum}}, {{0, minimum}, {1, minimum}}, {3}, {2, 3}});
  const int L = 1;
  EXPECT_NEAR(0, run.value(C37700, DP::DL_L, L, -1, 1168), 1e-6);
  for (double T = 1200; T < 1520; T += 50) {
    const double e = run.value(C37700, DP::DL_L, L, -1, T);
    EXPECT_NEAR(run.value(C37700, DP::MTE, L, -1, T) * (T - 1168), e, 2e-6) << T;
    EXPECT_NEAR(run.value(C37700, DP::CTE, L, -1, T), run.value(C37700, DP::DL_L, L, -1, T + 0.5) - run.value(C37700, DP::DL_L, L, -1, T - 0.5), 1e-8) << T;
    const double rho0 = run.value(C37700, DP::DENSITY, L, -1, 1168);
    EXPECT_NEAR(std::cbrt(rho0 / run.value(C37700, DP::DENSITY, L, -1, T)) - 1, e, 2e-5) << T;
  }
  EXPECT_EQ("948 978", versionOf(run.at(C37700, DP::VISCOSITY, L)));
  for (int q : {4, 5}) {
    SCOPED_TRACE(q);
    const BlockOfData& uts = run.at(C37700, DP::ULTIMATE_TENSILE_STRENGTH, q);
    EXPECT_FALSE(uts.isSinglePointData());
    EXPECT_EQ(str(uts.getComposition()), str(run.at(C37700, DP::PERCENT_ELONGATION, q).getComposition()));
    EXPECT_NE(str(run.byId(C37700).getComposition()), str(uts.getComposition()));
    EXPECT_GT(run.value(C37700, DP::ULTIMATE_TENSILE_STRENGTH, q, -1, 300), run.value(C37700, DP::ULTIMATE_TENSILE_STRENGTH, q, -1, 700));
  }
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& ss = run.at(C37700, DP::TRUE_STRESS_TRUE_STRAIN, 0, o);
    expectExtras(ss, 0.0013, 1e10, 1.0);
    EXPECT_EQ(20 + 273.15, ss.getRefTemperatureK());
    EXPECT_EQ(2, ss.getNumOfEqu());
    EXPECT_EQ(str(run.at(C37700, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0).reference), str(ss.reference));
    EXPECT_NE(std::string::npos, str(ss.note).find("YS = "));
  }
  EXPECT_EQ(nullptr, run.find(C37700, DP::TRUE_STRESS_TRUE_STRAIN, 0, 4));
}
