// The brasses C22600 (jewelry bronze), C23000 (red brass) and C24000 (low
// brass) (zDefineCuAlloysP24): the four records with the separator before
// low brass, the tables of counts, the resistivity pairs, the data sheet's
// tempers and their kinds of value, the derived constants, the expansion
// chains, red brass's curves by cold work, its stress-strain slots and the
// metadata of its fatigue and creep-rate sets.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP01_Support.h"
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

const long C22000 = 770, C22600 = 9680, C23000 = 771, C24000 = 9681;
const Coppers run(23, 24);  // commercial bronze and the class's records (from index 5)
const long FIRST = 5;

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP24, AppendsThreeBrassesAndASeparator) {
  expectAppends({24, 4, 1, C22600}, 108);
  ASSERT_EQ(FIRST + 4, run.end());
  EXPECT_EQ(C22600, run.record(FIRST).getUniqueID());
  EXPECT_EQ(C23000, run.record(FIRST + 1).getUniqueID());
  EXPECT_EQ(C24000, run.record(FIRST + 3).getUniqueID());
  const Material& s = run.record(FIRST + 2);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("Cu", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0.0, s.getTliq());
  EXPECT_EQ(0, DataTest::countDataSets(s));
  expectIdentity(run.byId(C22600), C22600, "UNS C22600", "jewelry bronze M12",
                 "bal. Cu, (11-14) Zn, 0.05 Fe max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C22600), {{0, "C22600"}, {2, "CuZn12.5"}});
  expectIdentity(run.byId(C23000), C23000, "UNS C23000", "red brass CW502L M15 gilding metal",
                 "bal. Cu, (14-16) Zn, 0.05 Fe max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C23000), {{0, "C23000"},
                                        {1, "2.0240"},
                                        {2, "CuZn15"},
                                        {4, "B36 / B134 / B43 / B111 / B135 / B359 / B395"},
                                        {6, "J461 / J463"}});
  expectIdentity(run.byId(C24000), C24000, "UNS C24000", "low brass CW503L M20 Gilding metal",
                 "bal. Cu, (18.5-21.5) Zn, 0.05 Fe max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C24000), {{0, "C24000"}, {1, "2.0250"}, {2, "CuZn20"}});
  expectMelting(run, {{C22600, 1278.15, 1308.15}, {C23000, 1263.15, 1298.15}, {C24000, 1238.15, 1273.15}});
}

TEST(CuAlloysP24, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v948978, v994;
    std::map<int, int> perProperty;
  } rows[] = {
      {C22600, 5, 32, 0, 0, 0, {{DP::ULTIMATE_TENSILE_STRENGTH, 8}, {DP::PERCENT_ELONGATION, 8}}},
      {C23000, 25, 2, 5, 5, 1,
       {{DP::ULTIMATE_TENSILE_STRENGTH, 3}, {DP::YIELD_STRENGTH, 2}, {DP::PERCENT_ELONGATION, 3},
        {DP::ELECTRICAL_RESISTIVITY, 2}, {DP::ELECTRICAL_CONDUCTIVITY, 2}, {DP::TRUE_STRESS_TRUE_STRAIN, 5},
        {DP::FATIGUE_S_N_CURVE, 1}, {DP::CREEP_RATE, 1}}},
      {C24000, 9, 38, 2, 2, 0,
       {{DP::ULTIMATE_TENSILE_STRENGTH, 11}, {DP::YIELD_STRENGTH, 11}, {DP::PERCENT_ELONGATION, 10}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    const std::map<int, int> n = perProperty(run.byId(r.uid));
    for (const auto& p : r.perProperty) EXPECT_EQ(p.second, n.count(p.first) ? n.at(p.first) : 0) << p.first;
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v948978, versions["948 978"]);
    EXPECT_EQ(r.v994, versions["994"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + r.v948978 + r.v994);
  }
  // the red brass rod cold worked 37% has no yield strength
  EXPECT_EQ(nullptr, run.find(C23000, DP::YIELD_STRENGTH, 2));
  EXPECT_NE(nullptr, run.find(C23000, DP::PERCENT_ELONGATION, 2));
}

// Each pair holds the resistivity twice, the conductivity note adding the
// reciprocal remark: C22600's annealed single value, the two conditions
// of C23000 and C24000, cold work raising the resistivity.
TEST(CuAlloysP24, ResistivityPairs) {
  expectTwin(run.at(C22600, DP::ELECTRICAL_RESISTIVITY, 0), run.at(C22600, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(4.31e-08, run.rt(C22600, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_NEAR(1 / 4.31e-8, run.rt(C22600, DP::ELECTRICAL_CONDUCTIVITY, 0), 1);
  EXPECT_EQ("annealed", run.phaseLabel(C22600, DP::ELECTRICAL_CONDUCTIVITY, 0));
  const struct {
    long uid;
    const char* cold;
    const char* coldVersion;
  } pairs[] = {{C23000, "cold-drawn", "948"}, {C24000, "fully cold worked", "978"}};
  for (const auto& r : pairs) {
    for (int o : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.uid << "|" << o);
      const BlockOfData& rho = run.at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0, o);
      expectTwin(rho, run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0, o), str(rho.note));
      const std::string condition = run.orientationLabel(r.uid, DP::ELECTRICAL_RESISTIVITY, 0, o);
      EXPECT_EQ(o == 0 ? "annealed" : r.cold, condition);
      EXPECT_EQ(0u, str(rho.note).find(o == 0 ? "annealed" : condition));
      EXPECT_EQ(o == 0 ? "948 978" : r.coldVersion, versionOf(rho));
    }
    EXPECT_GT(run.value(r.uid, DP::ELECTRICAL_RESISTIVITY, 0, 1, 293), run.value(r.uid, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293));
  }
  // the cold-drawn red brass from 4 K in two segments
  EXPECT_EQ(2, run.at(C23000, DP::ELECTRICAL_RESISTIVITY, 0, 1).getNumOfEqu());
  EXPECT_EQ(4, run.at(C23000, DP::ELECTRICAL_RESISTIVITY, 0, 1).getTemperature(0));
}

// The data sheet's tempers, each value labelled by its kind: the HR10
// elongations maxima; C24000's HR08 elongation and its R tempers' yield
// strengths and elongations minima, R480 with a minimum tensile strength
// without a spread and no elongation.
TEST(CuAlloysP24, DataSheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  expectDataSheetTempers(run, C22600, {8, {}, {}, {{7, "maximum value"}}, {}, {}});
  expectDataSheetTempers(run, C24000,
                         {11,
                          {{10, minimum}},
                          {{8, minimum}, {9, minimum}, {10, minimum}},
                          {{6, minimum}, {7, "maximum value"}, {8, minimum}, {9, minimum}},
                          {10},
                          {10}});
}

// Elastic constants from E and G; the diffusivities from conductivity,
// specific heat and density at 293 K; joined references one text.
TEST(CuAlloysP24, DerivedConstantsAndReferences) {
  for (long uid : {C22600, C24000}) {
    SCOPED_TRACE(uid);
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), G = run.rt(uid, DP::SHEAR_MODULUS, 0);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0), 1e-4);
  }
  const double E = run.rt(C24000, DP::ELASTIC_MODULUS, 0), G = run.rt(C24000, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C24000, DP::BULK_MODULUS, 0), 1e-6);
  const struct {
    long uid;
    int orientation;
  } k[] = {{C22600, -1}, {C23000, 0}, {C24000, -1}};
  for (const auto& r : k) {
    const double kt = run.value(r.uid, DP::THERMAL_CONDUCTIVITY, 0, r.orientation, 293);
    const double rho = run.value(r.uid, DP::DENSITY, 0, -1, 293);
    EXPECT_NEAR(kt / (4.184 * rho * run.rt(r.uid, DP::SPECIFIC_HEAT, 0)), run.rt(r.uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3)
        << r.uid;
  }
  const std::string handbook = str(run.at(C22600, DP::SPECIFIC_HEAT, 0).reference);
  const std::string dataSheet = str(run.at(C24000, DP::SPECIFIC_HEAT, 0).reference);
  EXPECT_EQ(handbook + "|||" + dataSheet, str(run.at(C22600, DP::ELASTIC_MODULUS, 0).reference));
  EXPECT_EQ(handbook + "|||" + dataSheet, str(run.at(C24000, DP::THERMAL_CONDUCTIVITY, 0).reference));
  EXPECT_EQ(handbook, str(run.at(C22600, DP::THERMAL_CONDUCTIVITY, 0).reference));
}

// C22600's and C23000's chains from 293 K on the handbook's texts, C24000's
// from 273 K with the data sheet's.
TEST(CuAlloysP24, ExpansionChains) {
  for (long uid : {C22600, C23000, C24000})
    expectExpansionChain(run, uid, uid == C24000 ? 273 : 293, 573.16, run.value(uid, DP::DENSITY, 0, -1, 293), 2e-4);
}

// Red brass annealed and cold worked: the cold work raises the strength,
// the 37% rod's tensile curve in three segments to 973.16 K.
TEST(CuAlloysP24, RedBrassByColdWork) {
  const char* labels[] = {"annealed", "cold worked 14%", "cold worked 37%"};
  for (int q = 0; q < 3; ++q) EXPECT_EQ(labels[q], run.phaseLabel(C23000, DP::ULTIMATE_TENSILE_STRENGTH, q)) << q;
  EXPECT_GT(run.value(C23000, DP::ULTIMATE_TENSILE_STRENGTH, 1, -1, 293), run.value(C23000, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_GT(run.value(C23000, DP::YIELD_STRENGTH, 1, -1, 293), run.value(C23000, DP::YIELD_STRENGTH, 0, -1, 293));
  EXPECT_GT(run.value(C23000, DP::ULTIMATE_TENSILE_STRENGTH, 2, -1, 293), run.value(C23000, DP::ULTIMATE_TENSILE_STRENGTH, 1, -1, 293));
  const BlockOfData& uts37 = run.at(C23000, DP::ULTIMATE_TENSILE_STRENGTH, 2);
  EXPECT_EQ(3, uts37.getNumOfEqu());
  EXPECT_EQ(973.16, uts37.getTemperature(3));
  EXPECT_EQ(4, run.at(C23000, DP::THERMAL_CONDUCTIVITY, 0, 0).getNumOfEqu());
  EXPECT_EQ(700, run.at(C23000, DP::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(4));
  EXPECT_EQ(505.41, run.at(C23000, DP::PERCENT_ELONGATION, 0).getTemperature(1));
}

// The slots run from the warmest test to the coldest.  The source's 4 K
// curve is commercial bronze's to the digit and weaker than the 20 K one,
// so only the four warmer slots rise in strength as they cool.
TEST(CuAlloysP24, StressStrainSlots) {
  expectStressStrainSlots(run, C23000, 0, "cold-drawn 14%", 4);
  EXPECT_EQ(2, run.at(C23000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 2).getNumOfEqu());
  expectSameSegments(run.at(C22000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 4), run.at(C23000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 4));
}

// The fatigue curve carries the R ratio alone; the creep-rate curve its
// own tested composition, its three measured points, 300 F
// converted at load and version 994.
TEST(CuAlloysP24, FatigueAndCreepRateMetadata) {
  const BlockOfData& f = run.at(C23000, DP::FATIGUE_S_N_CURVE, 0, 0);
  expectExtras(f, -1, 1e10, 1.0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, f.getEquationType());
  EXPECT_EQ(600, f.getTemperature(0));
  EXPECT_EQ(4.4e6, f.getTemperature(1));
  EXPECT_EQ(100, f.getRefTemperatureK());
  const BlockOfData& c = run.at(C23000, DP::CREEP_RATE, 0, 0);
  EXPECT_EQ("bal. Cu, 15.2 Zn (wt %)", str(c.getComposition()));
  EXPECT_NE(str(run.byId(C23000).getComposition()), str(c.getComposition()));
  EXPECT_EQ((300 - 32.0) / 1.8 + 273.15, c.getRefTemperatureK());
  EXPECT_EQ("994", versionOf(c));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, c.getEquationType());
  // the three measured points, within the source's 10 % of its curve
  expectPointsOnCurve(run.orientation(C23000, DP::CREEP_RATE, 0, 0), c, DP::CREEP_RATE, 3, 0.1);
}
