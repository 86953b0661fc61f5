// The tin brasses C42200, C42500, C43000 and C43400 (zDefineCuAlloysP32):
// the six records with their two separators, the tables of counts,
// C42200's mended composition, the maker's and the handbook's tempers, the
// resistivity pairs, the constants and the chains.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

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

const long C42200 = 12439, C42500 = 9707, C43000 = 9708, C43400 = 9709;
const long MATERIALS[] = {C42200, C42500, C43000, C43400};
const long RECORDS[] = {-1, C42200, C42500, -1, C43000, C43400};
const Coppers run(32, 32);

}  // namespace

TEST(CuAlloysP32, AppendsFourTinBrassesInTwoGroups) {
  expectAppends({32, 6, 2, -1}, 161);
  ASSERT_EQ(6, run.end());
  for (int i = 0; i < 6; ++i) {
    const Material& r = run.record(i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
    if (RECORDS[i] < 0) {
      EXPECT_EQ(0, DataTest::countDataSets(r)) << i;
    }
  }
  expectDesignations(run.byId(C42200), {{0, "C42200"}, {2, "CuZn12Sn1"}});
  expectIdentity(run.byId(C42500), C42500, "UNS C42500", "S12 CW454K",
                 "bal. Cu, (8-11) Zn, (1.5-3) Sn, 0.35 P max, 0.05 Pb max, 0.05 Fe max (wt %)");
  expectDesignations(run.byId(C43000), {{0, "C43000"}});
  expectMelting(
      run,
      {{C42200, 1293.15, 1313.15}, {C42500, 1283.15, 1303.15}, {C43000, 1273.15, 1298.15}, {C43400, 1263.15, 1293.15}});
}

TEST(CuAlloysP32, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978;
  } rows[] = {{C42200, 4, 33, 0}, {C42500, 5, 45, 0}, {C43000, 5, 30, 24}, {C43400, 5, 38, 30}};
  int all = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    int v978 = 0;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      if (v == "978") ++v978;
      EXPECT_TRUE(v == "978" || v == "948") << v;
    });
    EXPECT_EQ(r.v978, v978);
    all += r.curves + r.singles;
  }
  EXPECT_EQ(165, all);
  const std::map<int, int> n = perProperty(run.byId(C42500));
  EXPECT_EQ(14, n.at(DP::ULTIMATE_TENSILE_STRENGTH));
  EXPECT_EQ(14, n.at(DP::YIELD_STRENGTH));
  EXPECT_EQ(11, n.at(DP::PERCENT_ELONGATION));
}

// The source's composition gives C42200 1.5 % zinc against its designation
// CuZn12Sn1 and its brass density; stored with the grade's 11.5 %.
TEST(CuAlloysP32, TinBrassCompositionMatchesItsDesignation) {
  const std::string c = str(run.byId(C42200).getComposition());
  const double zinc = std::atof(c.substr(c.find(", ") + 2).c_str());
  EXPECT_NEAR(12, zinc, 1) << c;
  EXPECT_NE(std::string::npos, c.find(" Zn, 1 Sn"));
  EXPECT_NEAR(8.80, run.value(C42200, DP::DENSITY, 0, -1, 293), 0.01);
}

// The maker's tempers of C42200 and C42500, each value labelled by its
// kind (C42500's annealed strip to ASTM B888 between its R and H tempers);
// the handbook's sheet of C43000 and C43400 in ksi.
TEST(CuAlloysP32, Tempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  std::map<int, std::string> allMinimum;
  for (int q = 0; q < 14; ++q) allMinimum[q] = minimum;
  expectDataSheetTempers(run, C42200, {8, {{7, minimum}}, allMinimum, allMinimum, {7}, {}});
  std::map<int, std::string> ys42500 = allMinimum;
  ys42500[0] = "maximum value";
  expectDataSheetTempers(run, C42500, {14, {{13, minimum}}, ys42500, allMinimum, {13}, {13}, 7});
  EXPECT_EQ("annealed", run.phaseLabel(C42500, DP::ULTIMATE_TENSILE_STRENGTH, 6));
  EXPECT_EQ(0u, str(run.at(C42500, DP::YIELD_STRENGTH, 6, 0).note).find("annealed according to ASTM B888, "));
  EXPECT_EQ("maximum value", run.orientationLabel(C42500, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(minimum, run.orientationLabel(C42500, DP::ULTIMATE_TENSILE_STRENGTH, 5, 0));
  for (int q : {4, 5, 13}) EXPECT_EQ(nullptr, run.find(C42500, DP::PERCENT_ELONGATION, q, 0)) << q;
  EXPECT_EQ(312.5, run.rt(C42200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(46 * 6.895, run.rt(C43000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(75 * 6.895, run.rt(C43400, DP::YIELD_STRENGTH, 7, 0));
  EXPECT_NE(std::string::npos, str(run.at(C43000, DP::ULTIMATE_TENSILE_STRENGTH, 7, 0).note).find(minimum));
  EXPECT_EQ(std::string::npos, str(run.at(C43400, DP::ULTIMATE_TENSILE_STRENGTH, 7, 0).note).find(minimum));
  EXPECT_NE(std::string::npos, str(run.at(C43400, DP::PERCENT_ELONGATION, 7, 0).note).find("in LL(2 inch)LL, " + minimum));
  EXPECT_NE(nullptr, run.find(C43400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 2));
  EXPECT_EQ(nullptr, run.find(C43000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1));
}

// The annealed pairs, the moduli (C42500's and C43000's annealed and hard),
// the diffusivities from conductivity, specific heat and density at 293 K,
// and the chains: from 273 K with the maker's citation for C42200 and
// C42500, to 373.16 K for C43000.
TEST(CuAlloysP32, PairsConstantsAndChains) {
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    const double rho = run.value(uid, DP::DENSITY, 0, -1, 293), k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
    const bool dataSheet = uid == C42200 || uid == C42500;
    expectExpansionChain(run, uid, dataSheet ? 273 : 293, uid == C43000 ? 373.16 : 573.16, rho, 2e-4);
    EXPECT_EQ(dataSheet, str(run.at(uid, DP::DENSITY, 0).reference).find("|||") != std::string::npos);
  }
  EXPECT_TRUE(run.at(C42200, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  const double E = run.rt(C42200, DP::ELASTIC_MODULUS, 0), v = run.rt(C42200, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(E / (2 * (1 + v)), run.rt(C42200, DP::SHEAR_MODULUS, 0), 1e-6);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), run.rt(C42200, DP::BULK_MODULUS, 0), 1e-6);
  for (long uid : {C42500, C43000}) {
    EXPECT_EQ("hard", str(run.at(uid, DP::ELASTIC_MODULUS, 1).note)) << uid;
    EXPECT_GT(run.rt(uid, DP::ELASTIC_MODULUS, 0), run.rt(uid, DP::ELASTIC_MODULUS, 1)) << uid;
    EXPECT_EQ(0, countSets(run.byId(uid), DP::POISSONS_RATIO).all()) << uid;
  }
  const double e = run.rt(C43400, DP::ELASTIC_MODULUS, 0), g = run.rt(C43400, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(e / (2 * g) - 1, run.rt(C43400, DP::POISSONS_RATIO, 0), 1e-4);
  expectSameSegments(run.at(C42500, DP::THERMAL_CONDUCTIVITY, 0), run.at(C43000, DP::THERMAL_CONDUCTIVITY, 0));
}
