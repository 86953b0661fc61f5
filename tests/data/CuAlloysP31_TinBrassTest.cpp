// The leaded brass C38500 and the tin brasses C40800, C41100, C41300 and
// C41500 (zDefineCuAlloysP31): the eight records with their three
// separators, the tables of counts, the sheet tempers in ksi, the
// resistivity pairs with C41100's and C41300's values a tenth of their own, the moduli
// annealed and hard, the chains and C38500's strength over temperature.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C38500 = 9703, C40800 = 9704, C41100 = 9750, C41300 = 9705, C41500 = 9706;
const long MATERIALS[] = {C38500, C40800, C41100, C41300, C41500};
const long RECORDS[] = {-1, C38500, -1, C40800, -1, C41100, C41300, C41500};
const Coppers run(31, 31);

}  // namespace

TEST(CuAlloysP31, AppendsFiveAlloysInThreeGroups) {
  expectAppends({31, 8, 3, -1}, 153);
  ASSERT_EQ(8, run.end());
  for (int i = 0; i < 8; ++i) {
    const Material& r = run.record(i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
    if (RECORDS[i] < 0) {
      EXPECT_EQ(str(Material::BREAK_STRING), str(r.getFullName())) << i;
      EXPECT_EQ(0, DataTest::countDataSets(r)) << i;
    }
  }
  expectIdentity(run.byId(C38500), C38500, "UNS C38500", "architectural bronze A393 free machining brass",
                 "bal. Cu, (38-42) Zn, (2.5-3.5) Pb, 0.35 Fe max (wt %)");
  expectDesignations(run.byId(C38500), {{0, "C38500"}, {1, "2.0401"}, {2, "CuZn39Pb3 / CW614N"}, {8, "UZ39 / CuZn40Pb3"}});
  expectIdentity(run.byId(C41100), C41100, "UNS C41100", "", "bal. Cu, (7-10) Zn, (0.3-0.7) Sn, 0.1 Pb max, 0.05 Fe max (wt %)");
  expectDesignations(run.byId(C41500), {{0, "C41500"}});
  expectMelting(run, {{C38500, 1148.15, 1163.15},
                      {C40800, 1311.15, 1327.15},
                      {C41100, 1293.15, 1313.15},
                      {C41300, 1283.15, 1311.15},
                      {C41500, 1283.15, 1305.15}});
}

TEST(CuAlloysP31, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, tensile, yield, elongation;
  } rows[] = {{C38500, 13, 8, 3, 2, 3}, {C40800, 5, 36, 10, 10, 10}, {C41100, 5, 36, 10, 10, 10},
              {C41300, 5, 47, 13, 13, 13}, {C41500, 5, 31, 9, 8, 8}};
  int all = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    const std::map<int, int> n = perProperty(run.byId(r.uid));
    EXPECT_EQ(r.tensile, n.at(DP::ULTIMATE_TENSILE_STRENGTH));
    EXPECT_EQ(r.yield, n.at(DP::YIELD_STRENGTH));
    EXPECT_EQ(r.elongation, n.at(DP::PERCENT_ELONGATION));
    int v978 = 0;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) {
      if (str(d.getAddEditHistoryVersionStr()) == "978") ++v978;
    });
    EXPECT_EQ(r.uid == C38500 ? 8 : r.tensile + r.yield + r.elongation, v978);
    all += r.curves + r.singles;
  }
  EXPECT_EQ(191, all);
}

// The sheet tempers in ksi: grain sizes in the annealed orientations, the
// rolled tempers at orientation 0; the extra spring tensile strength of
// C40800, C41100 and C41500 a minimum value equal to the spring one;
// C41500's 3/4 hard sheet with its tensile strength alone.
TEST(CuAlloysP31, SheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : {C40800, C41100, C41300, C41500}) {
    SCOPED_TRACE(uid);
    const std::string spring = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, 6, 0).note);
    const std::string extra = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, 7, 0).note);
    const bool isMinimum = uid != C41300;
    EXPECT_EQ(isMinimum, extra.size() > minimum.size() && extra.compare(extra.size() - minimum.size(), minimum.size(), minimum) == 0);
    if (isMinimum) {
      EXPECT_EQ(run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, 6, 0), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, 7, 0));
    }
    for (int q = 1; q <= 7; ++q) {
      const std::string stem = run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q) + ", hardness Rockwell ";
      EXPECT_EQ(0u, str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note).find(stem)) << q;
      EXPECT_EQ("LL(0.04 inch)LL sheet", run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0)) << q;
      if (run.find(uid, DP::YIELD_STRENGTH, q, 0)) {
        EXPECT_EQ(0u, str(run.at(uid, DP::YIELD_STRENGTH, q, 0).note).find(stem)) << q;
        EXPECT_NE(std::string::npos, str(run.at(uid, DP::YIELD_STRENGTH, q, 0).note).find("0.5% extension under load")) << q;
      }
    }
    EXPECT_EQ(spring.substr(spring.find(", LL(")), ", LL(0.04 inch)LL sheet");
  }
  EXPECT_DOUBLE_EQ(42 * 6.895, run.rt(C40800, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run.find(C40800, DP::ULTIMATE_TENSILE_STRENGTH, 0, 3));
  EXPECT_NE(nullptr, run.find(C41300, DP::ULTIMATE_TENSILE_STRENGTH, 0, 5));
  EXPECT_DOUBLE_EQ(63 * 6.895, run.rt(C41500, DP::ULTIMATE_TENSILE_STRENGTH, 3, 0));
  EXPECT_EQ(nullptr, run.find(C41500, DP::YIELD_STRENGTH, 3, 0));
  EXPECT_EQ(nullptr, run.find(C41500, DP::PERCENT_ELONGATION, 3, 0));
  EXPECT_NE(nullptr, run.find(C41500, DP::YIELD_STRENGTH, 4, 0));
}

// The source gives C41100 and C41300 a tenth of their resistivity, and
// their pairs keep it: ten times the stored value agrees with the
// conductivity through the Wiedemann-Franz ratio, as the neighbours' stored
// values do.
TEST(CuAlloysP31, ResistivityPairsAgreeWithConductivity) {
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    const double tenth = uid == C41100 || uid == C41300 ? 10 : 1;
    const double rho = tenth * run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0);
    const double kElectronic = 2.44e-8 * 293 / rho / 100;  // W/(cm-K)
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
    EXPECT_NEAR(k, kElectronic, 0.12 * k);
  }
  EXPECT_EQ(5.33e-9, run.rt(C41100, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(5.7e-9, run.rt(C41300, DP::ELECTRICAL_RESISTIVITY, 0));
}

// Moduli annealed and hard (with their labels as notes) for three tin
// brasses, E and G with v and K for C38500 and C41300; the diffusivities;
// the chains, C41100's to 373.16 K.
TEST(CuAlloysP31, ModuliDiffusivitiesAndChains) {
  for (long uid : {C40800, C41100, C41500}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("annealed", run.phaseLabel(uid, DP::ELASTIC_MODULUS, 0));
    EXPECT_EQ("annealed", str(run.at(uid, DP::ELASTIC_MODULUS, 0).note));
    EXPECT_EQ("hard", str(run.at(uid, DP::ELASTIC_MODULUS, 1).note));
    EXPECT_GT(run.rt(uid, DP::ELASTIC_MODULUS, 0), run.rt(uid, DP::ELASTIC_MODULUS, 1));
    EXPECT_EQ(0, countSets(run.byId(uid), DP::SHEAR_MODULUS).all());
  }
  for (long uid : {C38500, C41300}) {
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), G = run.rt(uid, DP::SHEAR_MODULUS, 0);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0), 1e-4) << uid;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6) << uid;
  }
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    const double rho = run.value(uid, DP::DENSITY, 0, -1, 293), k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
    expectExpansionChain(run, uid, 293, uid == C41100 ? 373.16 : 573.16, rho, 2e-4);
  }
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) expectSameSegments(run.at(C41300, p, 0), run.at(C41500, p, 0));
}

// C38500: annealed rod of a tested lot from 77 K (its yield from 293 K),
// extruded rod in two segments softening above 600 K, cold-worked
// material without a yield curve.
TEST(CuAlloysP31, ArchitecturalBronzeOverTemperature) {
  EXPECT_EQ(77, run.at(C38500, DP::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(0));
  EXPECT_EQ(293, run.at(C38500, DP::YIELD_STRENGTH, 0).getTemperature(0));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    EXPECT_NE("", str(run.at(C38500, p, 0).getComposition())) << p;
    EXPECT_EQ("", str(run.at(C38500, p, 1).getComposition())) << p;
    EXPECT_EQ(2, run.at(C38500, p, 1).getNumOfEqu()) << p;
  }
  EXPECT_EQ(nullptr, run.find(C38500, DP::YIELD_STRENGTH, 2));
  EXPECT_GT(run.value(C38500, DP::ULTIMATE_TENSILE_STRENGTH, 1, -1, 400), run.value(C38500, DP::ULTIMATE_TENSILE_STRENGTH, 1, -1, 750));
  EXPECT_GT(run.value(C38500, DP::ULTIMATE_TENSILE_STRENGTH, 2, -1, 293), run.value(C38500, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_LT(run.value(C38500, DP::YIELD_STRENGTH, 0, -1, 293.15), run.value(C38500, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
}
