// The leaded brasses C32000 to C34200 (zDefineCuAlloysP28): the ten
// records with their three separators, the tables of counts, the
// handbook's tempers in ksi by product form, the grades that share their
// data, the resistivity pairs, the derived constants and the expansion
// chains.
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

const long C32000 = 9686, C33000 = 9687, C33100 = 9688, C33200 = 9689, C33500 = 9690, C34000 = 9691, C34200 = 9692;
const long MATERIALS[] = {C32000, C33000, C33100, C33200, C33500, C34000, C34200};
const long RECORDS[] = {-1, C32000, -1, C33000, C33100, C33200, C33500, -1, C34000, C34200};
const Coppers run(28, 28);

// Expects two records to hold the same sets at the same places, but for
// the places of `skip` (-1: none).
void expectSameData(long a, long b, int skip = -1) {
  SCOPED_TRACE(testing::Message() << a << " and " << b);
  for (const Place& p : places(run.byId(a))) {
    const int prop = std::get<0>(p), q = std::get<1>(p), o = std::get<2>(p);
    if (prop == skip) continue;
    SCOPED_TRACE(testing::Message() << prop << "|" << q << "|" << o);
    expectSameSet(run.at(a, prop, q, o), run.at(b, prop, q, o), prop);
    EXPECT_EQ(run.phaseLabel(a, prop, q), run.phaseLabel(b, prop, q));
    if (o >= 0) {
      EXPECT_EQ(run.orientationLabel(a, prop, q, o), run.orientationLabel(b, prop, q, o));
    }
  }
}

}  // namespace

TEST(CuAlloysP28, AppendsSevenBrassesInThreeGroups) {
  expectAppends({28, 10, 3, -1}, 128);
  ASSERT_EQ(10, run.end());
  for (int i = 0; i < 10; ++i) {
    const Material& r = run.record(i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
    if (RECORDS[i] < 0) {
      EXPECT_EQ(str(Material::BREAK_STRING), str(r.getFullName())) << i;
      EXPECT_EQ("", str(r.getComposition())) << i;
      EXPECT_EQ(0, DataTest::countDataSets(r)) << i;
    }
  }
  expectIdentity(run.byId(C32000), C32000, "UNS C32000", "leaded red brass",
                 "bal. Cu, (12-15) Zn, (1.5-2.2) Pb, 0.25 Ni max, 0.1 Fe max (wt %)");
  expectDesignations(run.byId(C32000), {{0, "C32000"}});
  expectDesignations(run.byId(C33000), {{0, "C33000"}, {2, "CW705R"}});
  expectDesignations(run.byId(C33100), {{0, "C33100"}});
  expectDesignations(run.byId(C33500), {{0, "C33500"}, {2, "CW713R"}});
  expectDesignations(run.byId(C34000), {{0, "C34000"}, {2, "CW601N / CuZn35Pb2"}, {8, "CuZn35Pb2"}});
  expectIdentity(run.byId(C34200), C34200, "UNS C34200", "high leaded brass",
                 "bal. Cu, (33-36) Zn, (1.5-2.5) Pb, 0.1 Fe max (wt %)");
  expectDesignations(run.byId(C34200), {{0, "C34200"}, {1, "2.0332"}, {2, "CW600N / CuZn37Pb0.5"}});
  expectMelting(run, {{C32000, 1268.15, 1298.15},
                      {C33000, 1213.15, 1213.15},
                      {C33100, 1213.15, 1213.15},
                      {C33200, 1173.15, 1203.15},
                      {C33500, 1173.15, 1198.15},
                      {C34000, 1158.15, 1198.15},
                      {C34200, 1158.15, 1183.15}});
}

// Each record: its tempers' three values per row in version 978, then the
// 13 common sets (8 single values, 5 curves) of the handbook.
TEST(CuAlloysP28, TableOfCounts) {
  const struct {
    long uid;
    int rows;
  } rows[] = {{C32000, 3}, {C33000, 3}, {C33100, 3}, {C33200, 3}, {C33500, 7}, {C34000, 6}, {C34200, 5}};
  int all = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const SetCounts n = countSets(run.byId(r.uid));
    EXPECT_EQ(5, n.curves);
    EXPECT_EQ(3 * r.rows + 8, n.singles);
    const std::map<int, int> per = perProperty(run.byId(r.uid));
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) EXPECT_EQ(r.rows, per.at(p)) << p;
    int v978 = 0;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int, int o, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      EXPECT_EQ(o >= 0 ? "978" : "948", v) << p;
      if (v == "978") ++v978;
      EXPECT_NE(std::string::npos, str(d.reference).find("Standards Handbook")) << p;
      EXPECT_EQ(std::string::npos, str(d.reference).find("|||")) << p;
    });
    EXPECT_EQ(3 * r.rows, v978);
    all += n.all();
  }
  EXPECT_EQ(181, all);
  EXPECT_NE(nullptr, run.find(C34200, DP::ULTIMATE_TENSILE_STRENGTH, 4, 0));
  for (long uid : {C32000, C33000, C33500, C34000}) EXPECT_EQ(nullptr, run.find(uid, DP::ULTIMATE_TENSILE_STRENGTH, 4, 0)) << uid;
}

// The handbook's tempers in ksi, by product form: rod, tube and sheet;
// annealed material by grain size in the orientations of phase 0, finer
// grains stronger.
TEST(CuAlloysP28, TempersByProductForm) {
  const KsiTemper rod[] = {{0, 40, 16, 45}, {1, 56, 46, 16}, {2, 70, 60, 10}};
  for (const KsiTemper& t : rod) expectKsiTemper(run, C32000, t, "LL(1 inch)LL rod", ", 0.5% extension under load");
  EXPECT_DOUBLE_EQ(40 * 6.895, run.rt(C32000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  // hard-drawn tube, the temper's note naming the reduction
  EXPECT_DOUBLE_EQ(75 * 6.895, run.rt(C33000, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  EXPECT_DOUBLE_EQ(60 * 6.895, run.rt(C33000, DP::YIELD_STRENGTH, 1, 0));
  EXPECT_EQ(0u, str(run.at(C33000, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0).note).find(run.phaseLabel(C33000, DP::ULTIMATE_TENSILE_STRENGTH, 1) + " 35%, "));
  const KsiTemper sheet[] = {{1, 54, 40, 43}, {2, 61, 50, 23}, {3, 74, 60, 8}};
  for (const KsiTemper& t : sheet) expectKsiTemper(run, C33500, t, "LL(0.04 inch)LL sheet", ", 0.5% extension under load");
  expectKsiTemper(run, C34200, {4, 85, 62, 5}, "LL(0.04 inch)LL sheet", ", 0.5% extension under load");
  const struct {
    long uid;
    int grains;
  } annealed[] = {{C33000, 2}, {C33500, 4}, {C34000, 3}, {C34200, 1}};
  for (const auto& a : annealed) {
    EXPECT_EQ(nullptr, run.find(a.uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, a.grains)) << a.uid;
    for (int o = 0; o < a.grains; ++o) {
      SCOPED_TRACE(testing::Message() << a.uid << "|" << o);
      EXPECT_EQ("annealed", run.phaseLabel(a.uid, DP::YIELD_STRENGTH, 0));
      const std::string form = run.orientationLabel(a.uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, o);
      EXPECT_NE(std::string::npos, form.find(" micron grain size"));
      EXPECT_NE(std::string::npos, str(run.at(a.uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).note).find(form.substr(form.rfind(", ") + 2)));
      const std::string stem = str(run.at(a.uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).note);
      EXPECT_EQ(stem + ", 0.5% extension under load", str(run.at(a.uid, DP::YIELD_STRENGTH, 0, o).note));
      EXPECT_EQ(stem + ", in LL(2 inch)LL", str(run.at(a.uid, DP::PERCENT_ELONGATION, 0, o).note));
      if (o > 0) {
        EXPECT_GT(run.rt(a.uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, o), run.rt(a.uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, o - 1));
      }
    }
  }
}

// C33100 holds C33000's data argument for argument, C33200 their tempers;
// the three sheet brasses one set of the handbook's data.
TEST(CuAlloysP28, GradesThatShareTheirData) {
  ASSERT_EQ(places(run.byId(C33000)), places(run.byId(C33100)));
  expectSameData(C33000, C33100);
  const int tempers[][2] = {{0, 0}, {0, 1}, {1, 0}};
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
    for (const auto& t : tempers) expectSameSet(run.at(C33000, p, t[0], t[1]), run.at(C33200, p, t[0], t[1]), p);
  EXPECT_NE(str(run.at(C33000, DP::DENSITY, 0).getEquation(0)), str(run.at(C33200, DP::DENSITY, 0).getEquation(0)));
  for (long uid : {C34000, C34200}) {
    for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY, DP::SPECIFIC_HEAT, DP::THERMAL_DIFFUSIVITY, DP::ELASTIC_MODULUS,
                  DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS, DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY,
                  DP::THERMAL_CONDUCTIVITY})
      expectSameSet(run.at(C33500, p, 0), run.at(uid, p, 0), p);
  }
  // C33200 expands as the sheet brasses but is denser
  expectSameSet(run.at(C33200, DP::MTE, 0), run.at(C33500, DP::MTE, 0), DP::MTE);
  EXPECT_GT(run.value(C33200, DP::DENSITY, 0, -1, 293), run.value(C33500, DP::DENSITY, 0, -1, 293));
}

// Each record's pair holds the annealed resistivity twice; its elastic
// constants follow from E and G, its diffusivity from conductivity,
// specific heat and density at 293 K (C32000's mended: its source gives the
// tube brasses' value); its chain from 293 K.
TEST(CuAlloysP28, PairsConstantsAndChains) {
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ("annealed", run.phaseLabel(uid, DP::ELECTRICAL_CONDUCTIVITY, 0));
    EXPECT_EQ("solid", run.phaseLabel(uid, DP::SPECIFIC_HEAT, 0));
    EXPECT_EQ(uid == C32000 ? 4.79e-8 : 6.63e-8, run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0));
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), G = run.rt(uid, DP::SHEAR_MODULUS, 0);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0), 1e-4);
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6);
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
    expectExpansionChain(run, uid, 293, 573.16, rho, 2e-4);
    EXPECT_EQ(373.16, run.at(uid, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  }
  EXPECT_NEAR(1 / 4.79e-8, run.rt(C32000, DP::ELECTRICAL_CONDUCTIVITY, 0), 1);
}
