// The leaded brasses C35000, C35300 and C35600 and the free-cutting brasses
// C36000 and C36200 (zDefineCuAlloysP29): the seven records with their two
// separators, the tables of counts, the handbook's and the maker's
// tempers, the resistivity pairs, the derived constants and chains, and
// free-cutting brass's melt, measured conductivity, specific heat through
// its phase change, mushy-zone data and stress-strain curve.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C35000 = 9694, C35300 = 9693, C35600 = 9695, C36000 = 776, C36200 = 9696;
const long MATERIALS[] = {C35000, C35300, C35600, C36000, C36200};
const long RECORDS[] = {-1, C35000, C35300, C35600, -1, C36000, C36200};
const Coppers run(29, 29);

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP29, AppendsFiveBrassesInTwoGroups) {
  expectAppends({29, 7, 2, -1}, 138);
  ASSERT_EQ(7, run.end());
  for (int i = 0; i < 7; ++i) {
    const Material& r = run.record(i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
    if (RECORDS[i] < 0) {
      EXPECT_EQ(str(Material::BREAK_STRING), str(r.getFullName())) << i;
      EXPECT_EQ(0, DataTest::countDataSets(r)) << i;
    }
  }
  expectIdentity(run.byId(C35300), C35300, "UNS C35300", "high leaded brass architectural bronze",
                 "bal. Cu, (35-38) Zn, (1.5-2.5) Pb, 0.1 Fe max (wt %)");
  EXPECT_EQ(str(run.byId(C35000).getComposition()), str(run.byId(C35300).getComposition()));
  expectDesignations(run.byId(C35300), {{0, "C35300"}, {2, "CW602N / CuZn44Pb2 / CuZn43Pb2"}, {4, "B121"}});
  expectDesignations(run.byId(C35600), {{0, "C35600"}, {2, "CW603N / CuZn36Pb3"}, {8, "CuZn36Pb3"}});
  expectIdentity(run.byId(C36000), C36000, "UNS C36000", "Free Cutting Brass",
                 "bal. Cu, (34-37) Zn, (2.5-3.7) Pb, 0.35 Fe max (wt %)");
  expectDesignations(run.byId(C36000), {{0, "C36000"}, {2, "CuZn36Pb3 / CW603N"}, {3, "C3601 / C3602"}, {4, "B16"}});
  expectDesignations(run.byId(C36200), {{0, "C36200"}, {2, "CW609N"}});
  expectMelting(run, {{C35000, 1168.15, 1188.15},
                      {C35300, 1158.15, 1183.15},
                      {C35600, 1158.15, 1178.15},
                      {C36000, 1158.15, 1173.15},
                      {C36200, 1158.15, 1173.15}});
}

TEST(CuAlloysP29, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v948978;
  } rows[] = {{C35000, 5, 35, 27, 0}, {C35300, 5, 29, 0, 0}, {C35600, 5, 35, 27, 0}, {C36000, 17, 16, 12, 1}, {C36200, 5, 20, 12, 0}};
  int all = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v948978, versions["948 978"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + r.v948978);
    all += r.curves + r.singles;
  }
  EXPECT_EQ(172, all);
  // free-cutting brass's data by phase: tempers, then the mushy zone
  EXPECT_EQ("liquid + solid", run.phaseLabel(C36000, DP::ULTIMATE_TENSILE_STRENGTH, 2));
  EXPECT_EQ("liquid + solid", run.phaseLabel(C36000, DP::ELASTIC_MODULUS, 1));
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) EXPECT_EQ("liquid", run.phaseLabel(C36000, p, 1)) << p;
  EXPECT_EQ(nullptr, run.find(C36000, DP::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ(nullptr, run.find(C36000, DP::ELECTRICAL_RESISTIVITY, 0));
}

// The handbook's tempers in ksi: C35000's and C35600's sheet with the yield
// at 0.2% offset (C35600's 15 micron notes give two hardnesses, as the
// source does), the free-cutting brasses' one rod table; C35300's maker's
// values at phase level in MPa.
TEST(CuAlloysP29, Tempers) {
  const KsiTemper c35000[] = {{1, 54, 34, 43}, {2, 60, 45, 29}, {3, 67, 55, 17}, {4, 73, 60, 10}, {5, 84, 69, 5}};
  for (const KsiTemper& t : c35000) expectKsiTemper(run, C35000, t, "LL(0.04 inch)LL sheet", ", 0.2% offset");
  EXPECT_EQ("3/4 hard", run.phaseLabel(C35000, DP::ULTIMATE_TENSILE_STRENGTH, 3));
  EXPECT_EQ("hard", run.phaseLabel(C35600, DP::ULTIMATE_TENSILE_STRENGTH, 3));
  const std::string uts15 = str(run.at(C35600, DP::ULTIMATE_TENSILE_STRENGTH, 0, 2).note);
  const std::string ys15 = str(run.at(C35600, DP::YIELD_STRENGTH, 0, 2).note);
  EXPECT_NE(uts15 + ", 0.2% offset", ys15);
  EXPECT_EQ(uts15.substr(0, uts15.size() - 4), ys15.substr(0, uts15.size() - 4));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    for (const Place& pl : places(run.byId(C36000))) {
      if (std::get<0>(pl) != p || std::get<1>(pl) > 1) continue;
      expectSameSet(run.at(C36000, p, std::get<1>(pl), std::get<2>(pl)), run.at(C36200, p, std::get<1>(pl), std::get<2>(pl)), p);
    }
    EXPECT_EQ(0u, str(run.at(C36000, p, 0, 0).note).find("annealed, ")) << p;
  }
  EXPECT_EQ("soft anneal", run.phaseLabel(C36200, DP::YIELD_STRENGTH, 0));
  EXPECT_DOUBLE_EQ(68 * 6.895, run.rt(C36200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& uts = run.at(C35300, DP::ULTIMATE_TENSILE_STRENGTH, q);
    EXPECT_TRUE(uts.isSinglePointData());
    EXPECT_EQ(nullptr, run.find(C35300, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    const std::string temper = run.phaseLabel(C35300, DP::ULTIMATE_TENSILE_STRENGTH, q);
    EXPECT_EQ(temper + (q == 0 ? ", +/- 15%" : ", +/- 10%"), str(uts.note));
    EXPECT_EQ(temper + ", 0.2% offset", str(run.at(C35300, DP::YIELD_STRENGTH, q).note));
    EXPECT_EQ("948", versionOf(uts));
    if (q > 0) {
      EXPECT_GT(run.rt(C35300, DP::YIELD_STRENGTH, q), run.rt(C35300, DP::YIELD_STRENGTH, q - 1));
    }
  }
}

// The annealed pairs of four grades as single values; free-cutting brass's
// measured lot as one curve twice, its conductivity about 1.38e7 S/m at
// 293 K.
TEST(CuAlloysP29, ResistivityPairs) {
  for (long uid : {C35000, C35300, C35600, C36200}) {
    expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(6.63e-8, run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  const BlockOfData& rho = run.at(C36000, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C36000, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  EXPECT_EQ(str(run.at(C36000, DP::THERMAL_CONDUCTIVITY, 0, 0).note), str(rho.note));
  EXPECT_EQ(str(run.at(C36000, DP::THERMAL_CONDUCTIVITY, 0, 0).getComposition()), str(rho.getComposition()));
  EXPECT_NEAR(1.382e7, run.value(C36000, DP::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 0.001e7);
}

// v and K from E and G, the diffusivities from conductivity, specific heat
// and density at 293 K, and free-cutting brass's diffusivity curve from its
// conductivity and specific-heat curves; the chains from 293 K.
TEST(CuAlloysP29, DerivedConstantsAndChains) {
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), G = run.rt(uid, DP::SHEAR_MODULUS, 0);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0), 1e-4);
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6);
    const double rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    expectExpansionChain(run, uid, 293, 573.16, rho, 2e-4);
    if (uid == C36000) continue;
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
  }
  for (double T = 293; T <= 473; T += 30) {
    const double k = run.value(C36000, DP::THERMAL_CONDUCTIVITY, 0, 0, T), rho = run.value(C36000, DP::DENSITY, 0, -1, T);
    const double a = run.value(C36000, DP::THERMAL_DIFFUSIVITY, 0, 0, T);
    EXPECT_NEAR(k / (4.184 * rho * run.value(C36000, DP::SPECIFIC_HEAT, 0, -1, T)), a, 0.012 * a) << T;
  }
  EXPECT_NEAR(8.44, run.value(C35000, DP::DENSITY, 0, -1, 293), 1e-3);
  EXPECT_NEAR(8.47, run.value(C35300, DP::DENSITY, 0, -1, 293), 1e-3);
}

// Free-cutting brass: the melt's dL/L zero at 1173 K with its coefficients,
// the specific heat rising to the phase change near 736 K in four
// segments, the viscosity's version, and the plate's stress-strain curve.
TEST(CuAlloysP29, FreeCuttingBrass) {
  const int L = 1;
  EXPECT_NEAR(0, run.value(C36000, DP::DL_L, L, -1, 1173), 1e-6);
  for (double T = 1200; T < 1520; T += 50) {
    const double e = run.value(C36000, DP::DL_L, L, -1, T);
    EXPECT_NEAR(run.value(C36000, DP::MTE, L, -1, T) * (T - 1173), e, 1e-6) << T;
    EXPECT_NEAR(run.value(C36000, DP::CTE, L, -1, T), run.value(C36000, DP::DL_L, L, -1, T + 0.5) - run.value(C36000, DP::DL_L, L, -1, T - 0.5), 1e-8) << T;
  }
  const BlockOfData& cp = run.at(C36000, DP::SPECIFIC_HEAT, 0);
  EXPECT_EQ(4, cp.getNumOfEqu());
  EXPECT_EQ(736, cp.getTemperature(2));
  EXPECT_GT(run.value(C36000, DP::SPECIFIC_HEAT, 0, -1, 670), run.value(C36000, DP::SPECIFIC_HEAT, 0, -1, 300));
  EXPECT_EQ("948 978", versionOf(run.at(C36000, DP::VISCOSITY, L)));
  EXPECT_GT(run.value(C36000, DP::VISCOSITY, L, -1, 1180), run.value(C36000, DP::VISCOSITY, L, -1, 1330));
  const BlockOfData& ss = run.at(C36000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  expectExtras(ss, 0.0166, 1e10, 1.0);
  EXPECT_EQ(20 + 273.15, ss.getRefTemperatureK());
  EXPECT_EQ(2, ss.getNumOfEqu());
  EXPECT_NE("", str(ss.getComposition()));
  // the yield strength of 0 is left out of the note's strengths
  EXPECT_NE(std::string::npos, str(ss.note).find("UTS = "));
  EXPECT_EQ(std::string::npos, str(ss.note).find("YS = "));
  EXPECT_EQ(str(run.at(C36000, DP::ELASTIC_MODULUS, 1).getComposition()), str(run.at(C36000, DP::ULTIMATE_TENSILE_STRENGTH, 2).getComposition()));
}
