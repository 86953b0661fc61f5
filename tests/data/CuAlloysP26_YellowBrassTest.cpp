// The brasses C26200, C26800 and C27000 (yellow brass) (zDefineCuAlloysP26):
// the four records with the separator before C27000, the tables of
// counts, C26200's data shared with C26130, the resistivity pairs, the data
// sheet's tempers and their kinds of value, C26800's curves annealed and
// cold worked, the derived constants and the expansion chains.
#include <gtest/gtest.h>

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

const long C26130 = 9755, C26200 = 9756, C26800 = 9682, C27000 = 9683;
const long MATERIALS[] = {C26200, C26800, C27000};
const Coppers run(25, 26);  // the 70/30 brasses and the class's records (from index 4)
const long FIRST = 4;

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP26, AppendsThreeBrassesAndASeparator) {
  expectAppends({26, 4, 1, C26200}, 116);
  ASSERT_EQ(FIRST + 4, run.end());
  EXPECT_EQ(C26200, run.record(FIRST).getUniqueID());
  EXPECT_EQ(C26800, run.record(FIRST + 1).getUniqueID());
  EXPECT_EQ(C27000, run.record(FIRST + 3).getUniqueID());
  const Material& s = run.record(FIRST + 2);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("Cu", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
  expectIdentity(run.byId(C26200), C26200, "UNS C26200", "brass", "bal. Cu, (30-33) Zn, 0.07 Pb max, 0.06 Fe max (wt %)");
  expectDesignations(run.byId(C26200), {{0, "C26200"}, {1, "2.0280"}});
  expectIdentity(run.byId(C26800), C26800, "UNS C26800", "yellow brass M33 CW506L",
                 "bal. Cu, (32-36) Zn, 0.05 Fe max, 0.15 Pb max (wt %)");
  expectDesignations(run.byId(C26800), {{0, "C26800"}, {2, "CuZn33"}});
  expectIdentity(run.byId(C27000), C27000, "UNS C27000", "yellow brass M36 CW507L",
                 "bal. Cu, (33-36) Zn, 0.05 Fe max, 0.15 Pb max (wt %)");
  expectDesignations(run.byId(C27000), {{0, "C27000"}, {2, "CuZn36 / CW507L"}});
  expectMelting(run, {{C26200, 1188.15, 1228.15}, {C26800, 1178.15, 1203.15}, {C27000, 1178.15, 1203.15}});
}

TEST(CuAlloysP26, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v948978;
    std::map<int, int> perProperty;
  } rows[] = {
      {C26200, 5, 44, 36, 0, {{DP::ULTIMATE_TENSILE_STRENGTH, 12}, {DP::CTE, 1}}},
      {C26800, 13, 36, 4, 5,
       {{DP::ULTIMATE_TENSILE_STRENGTH, 13}, {DP::YIELD_STRENGTH, 11}, {DP::PERCENT_ELONGATION, 12},
        {DP::ELECTRICAL_RESISTIVITY, 1}, {DP::ELECTRICAL_CONDUCTIVITY, 1}}},
      {C27000, 5, 24, 0, 0, {{DP::ULTIMATE_TENSILE_STRENGTH, 6}, {DP::YIELD_STRENGTH, 6}, {DP::PERCENT_ELONGATION, 4}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    const std::map<int, int> n = perProperty(run.byId(r.uid));
    for (const auto& p : r.perProperty) EXPECT_EQ(p.second, n.count(p.first) ? n.at(p.first) : 0) << p.first;
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int, int, const BlockOfData& d) {
      ++versions[versionOf(d)];
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType()) << p;
      EXPECT_EQ("", str(d.getComposition())) << p;
    });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v948978, versions["948 978"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + r.v948978);
  }
}

// C26200 carries the handbook's data of the 70/30 brasses exactly as
// C26130 does, conductivity curve included.
TEST(CuAlloysP26, SameDataAsTheArsenicalBrass) {
  const std::vector<Place> a = places(run.byId(C26130));
  ASSERT_EQ(a, places(run.byId(C26200)));
  for (const Place& p : a) {
    const int prop = std::get<0>(p), q = std::get<1>(p), o = std::get<2>(p);
    SCOPED_TRACE(testing::Message() << prop << "|" << q << "|" << o);
    expectSameSet(run.at(C26130, prop, q, o), run.at(C26200, prop, q, o), prop);
    EXPECT_EQ(run.phaseLabel(C26130, prop, q), run.phaseLabel(C26200, prop, q));
    if (o >= 0) {
      EXPECT_EQ(run.orientationLabel(C26130, prop, q, o), run.orientationLabel(C26200, prop, q, o));
    }
  }
  EXPECT_DOUBLE_EQ(44 * 6.895, run.rt(C26200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  for (int q : {4, 5, 6}) EXPECT_DOUBLE_EQ(65 * 6.895, run.rt(C26200, DP::YIELD_STRENGTH, q, 0)) << q;
}

// Each pair holds the resistivity twice: C26200's and C27000's annealed
// single values, C26800's annealed curve from 77 K.
TEST(CuAlloysP26, ResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } singles[] = {{C26200, 6.16e-8}, {C27000, 6.39e-8}};
  for (const auto& r : singles) {
    expectTwin(run.at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(r.rho, run.rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0)) << r.uid;
    EXPECT_EQ("annealed", run.phaseLabel(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0));
  }
  const BlockOfData& rho = run.at(C26800, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C26800, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), "annealed");
  EXPECT_EQ("annealed", run.orientationLabel(C26800, DP::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("948 978", versionOf(rho));
  EXPECT_EQ(77, rho.getTemperature(0));
  EXPECT_EQ(473.16, rho.getTemperature(1));
}

// The data sheet's tempers, each value labelled by its kind: C26800's from
// phase 1 (its hardest three elongations maxima, the R tempers' yield and
// elongation minima, R500 with a minimum tensile strength without spread
// and no elongation); C27000's R tempers (R300's yield strength a maximum,
// the two hardest without elongation).
TEST(CuAlloysP26, DataSheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  const std::string maximum = "maximum value";
  expectDataSheetTempers(run, C26800,
                         {11,
                          {{10, minimum}},
                          {{8, minimum}, {9, minimum}, {10, minimum}},
                          {{5, maximum}, {6, maximum}, {7, maximum}, {8, minimum}, {9, minimum}},
                          {10},
                          {10},
                          1});
  expectDataSheetTempers(run, C27000,
                         {6,
                          {{5, minimum}},
                          {{0, maximum}, {1, minimum}, {2, minimum}, {3, minimum}, {4, minimum}, {5, minimum}},
                          {{0, minimum}, {1, minimum}, {2, minimum}, {3, minimum}},
                          {5},
                          {4, 5}});
}

// C26800 annealed: tensile strength and elongation curves from 90 K to 970
// K with the data sheet's typical yield strength between them; cold worked
// 40% and 50%, stronger at room temperature and softening as they warm.
TEST(CuAlloysP26, YellowBrassAnnealedAndColdWorked) {
  const BlockOfData& uts = run.at(C26800, DP::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_EQ(3, uts.getNumOfEqu());
  EXPECT_EQ(90, uts.getTemperature(0));
  EXPECT_EQ(970, uts.getTemperature(3));
  EXPECT_EQ(nullptr, run.find(C26800, DP::YIELD_STRENGTH, 0));
  EXPECT_TRUE(run.at(C26800, DP::YIELD_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::TYPICAL_VALUE), run.orientationLabel(C26800, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_LT(run.rt(C26800, DP::YIELD_STRENGTH, 0, 0), run.value(C26800, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(str(uts.note), str(run.at(C26800, DP::PERCENT_ELONGATION, 0).note));
  const struct {
    int q;
    const char* label;
    int segments, elongationSegments;
    double hot;
  } cold[] = {{11, "cold worked 40%", 3, 2, 670}, {12, "cold worked 50%", 3, 3, 1148.16}};
  for (const auto& c : cold) {
    SCOPED_TRACE(c.q);
    EXPECT_EQ(c.label, run.phaseLabel(C26800, DP::ULTIMATE_TENSILE_STRENGTH, c.q));
    EXPECT_EQ(c.segments, run.at(C26800, DP::ULTIMATE_TENSILE_STRENGTH, c.q).getNumOfEqu());
    EXPECT_EQ(c.elongationSegments, run.at(C26800, DP::PERCENT_ELONGATION, c.q).getNumOfEqu());
    EXPECT_EQ(c.hot, run.at(C26800, DP::PERCENT_ELONGATION, c.q).getTemperature(c.elongationSegments));
    EXPECT_EQ("978", versionOf(run.at(C26800, DP::ULTIMATE_TENSILE_STRENGTH, c.q)));
    const double rt = run.value(C26800, DP::ULTIMATE_TENSILE_STRENGTH, c.q, -1, 293);
    EXPECT_GT(rt, run.value(C26800, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
    EXPECT_GT(rt, run.value(C26800, DP::ULTIMATE_TENSILE_STRENGTH, c.q, -1, c.hot - 1));
  }
  EXPECT_EQ(nullptr, run.find(C26800, DP::YIELD_STRENGTH, 11));
}

// v and K from E and G; the diffusivities from conductivity, specific heat
// and density at 293 K (C26800's conductivity curve, from the data sheet,
// lies 2.4 % above the value its diffusivity was made from); the chains.
TEST(CuAlloysP26, DerivedConstantsAndExpansion) {
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), G = run.rt(uid, DP::SHEAR_MODULUS, 0);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0), 1e-4);
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6);
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    const double dif = run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), dif, (uid == C26800 ? 0.03 : 0.005) * dif);
    expectExpansionChain(run, uid, uid == C26200 ? 293 : 273, 573.16, rho, 2e-4);
    EXPECT_EQ(uid != C26200, str(run.at(uid, DP::DENSITY, 0).reference).find("|||") != std::string::npos);
  }
  EXPECT_EQ(73, run.at(C26800, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
  EXPECT_EQ("948 978", versionOf(run.at(C26800, DP::THERMAL_CONDUCTIVITY, 0)));
}
