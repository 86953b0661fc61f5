// The iron-magnesium-phosphorus copper C19720 and the brasses C21000
// (gilding) and C22000 (commercial bronze) (zDefineCuAlloysP23): the five
// records with their two separators, the tables of counts, the resistivity
// pairs, the data sheet's tempers and their kinds of value, the constants
// C19720 shares with C19700, the values converted from Celsius and
// Fahrenheit at load, the creep times, the stress-strain slots and the
// metadata of the viscosity and fatigue sets.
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
#include "data/FunctionsForDataInput.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C19700 = 12446, C19720 = 12438, C21000 = 9679, C22000 = 770;
const long MATERIALS[] = {C19720, C21000, C22000};
const Coppers run(22, 23);  // C19700 and the class's records (from index 5)
const long FIRST = 5;

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP23, AppendsThreeMaterialsBetweenTwoSeparators) {
  expectAppends({23, 5, 2, C19720}, 103);
  ASSERT_EQ(FIRST + 5, run.end());
  for (int i : {0, 2, 4}) EXPECT_EQ(MATERIALS[i / 2], run.record(FIRST + i).getUniqueID()) << i;
  for (int i : {1, 3}) {
    const Material& s = run.record(FIRST + i);
    EXPECT_EQ(-1, s.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
    EXPECT_EQ("Cu", str(s.getElementFamily()));
    EXPECT_EQ("", str(s.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(s));
  }
  expectIdentity(run.byId(C19720), C19720, "UNS C19720", "", "bal. Cu, 0.3 Fe, 0.1 Mg, 0.1 P (wt %)");
  expectDesignations(run.byId(C19720), {{0, "C19720"}, {2, "CuFeMgP"}});
  expectIdentity(run.byId(C21000), C21000, "UNS C21000", "gilding CW500L M05 brass",
                 "bal. Cu, 5 Zn, 0.05 Fe max, 0.03 Pb max (wt %)");
  expectDesignations(run.byId(C21000), {{0, "C21000"}, {1, "2.0220"}, {2, "CuZn5"}});
  expectIdentity(run.byId(C22000), C22000, "UNS C22000", "commercial bronze CW501L M10 brass",
                 "bal. Cu, (9-11) Zn, 0.05 Fe max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C22000),
                     {{0, "C22000"}, {1, "2.0230"}, {2, "CuZn10"}, {4, "B36 / B130 / B131 / B135 / B372 / B587 / B134"}});
  expectMelting(run, {{C19720, 1342.15, 1359.15}, {C21000, 1323.15, 1338.15}, {C22000, 1293.15, 1318.15}});
}

// Sets by kind and by version history, and by property where a record has
// several of one.
TEST(CuAlloysP23, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v948978, v994;
    std::map<int, int> perProperty;
  } rows[] = {
      {C19720, 4, 18, 0, 0, 0, {{DP::ULTIMATE_TENSILE_STRENGTH, 3}, {DP::PERCENT_ELONGATION, 3}}},
      {C21000, 19, 36, 9, 4, 0,
       {{DP::ULTIMATE_TENSILE_STRENGTH, 11}, {DP::YIELD_STRENGTH, 11}, {DP::PERCENT_ELONGATION, 11},
        {DP::ELECTRICAL_RESISTIVITY, 2}, {DP::ELECTRICAL_CONDUCTIVITY, 2}, {DP::CREEP_STRENGTH, 2},
        {DP::ISOCHRONOUS_CREEP, 4}, {DP::VISCOSITY, 1}}},
      {C22000, 25, 2, 6, 0, 1,
       {{DP::TRUE_STRESS_TRUE_STRAIN, 5}, {DP::FATIGUE_S_N_CURVE, 1}, {DP::CREEP_STRENGTH, 2},
        {DP::ISOCHRONOUS_CREEP, 4}, {DP::CREEP_RATE, 1}, {DP::VISCOSITY, 1}, {DP::ELASTIC_MODULUS, 1}}},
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
}

// Each pair holds the resistivity twice: C19720's annealed single value
// and C22000's curve from 4 K made from a resistivity, C21000's two
// conditions from the data sheet's conductivity.
TEST(CuAlloysP23, ResistivityPairs) {
  expectTwin(run.at(C19720, DP::ELECTRICAL_RESISTIVITY, 0), run.at(C19720, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(2.028353e-08, run.rt(C19720, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("annealed", run.phaseLabel(C19720, DP::ELECTRICAL_CONDUCTIVITY, 0));
  const BlockOfData& rho = run.at(C22000, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C22000, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  EXPECT_EQ(0u, str(rho.note).find("annealed, "));
  EXPECT_EQ(3, rho.getNumOfEqu());
  EXPECT_NE(std::string::npos, str(rho.reference).find("|||"));
  const std::string fromConductivity = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& r = run.at(C21000, DP::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& s = run.at(C21000, DP::ELECTRICAL_CONDUCTIVITY, 0, o);
    FeAlloysTest::expectSameCurve(r, s);
    const std::string condition = run.orientationLabel(C21000, DP::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(condition, str(s.note));
    EXPECT_EQ(condition + ", " + fromConductivity, str(r.note));
    EXPECT_EQ("948 978", versionOf(r));
    for (double T : {77.0, 293.0, 373.0})
      EXPECT_NEAR(1 / run.value(C21000, DP::ELECTRICAL_RESISTIVITY, 0, o, T),
                  run.value(C21000, DP::ELECTRICAL_CONDUCTIVITY, 0, o, T), 1e-6 * run.value(C21000, DP::ELECTRICAL_CONDUCTIVITY, 0, o, T));
  }
  // cold work raises the resistivity
  EXPECT_GT(run.value(C21000, DP::ELECTRICAL_RESISTIVITY, 0, 1, 293), run.value(C21000, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293));
}

// The data sheet's tempers, each value labelled by its kind: C21000's
// hardest three elongations are maxima, its R tempers' minima, and R340's
// tensile strength, a minimum, has no spread.  Its phase after the tempers
// holds the short-time curves of cold-worked material.
TEST(CuAlloysP23, DataSheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  expectDataSheetTempers(run, C19720, {3, {}, {}, {}, {}, {}});
  expectDataSheetTempers(run, C21000,
                         {10,
                          {{9, minimum}},
                          {{8, minimum}, {9, minimum}},
                          {{5, "maximum value"}, {6, "maximum value"}, {7, "maximum value"}, {8, minimum}, {9, minimum}},
                          {9},
                          {}});
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("cold worked 51%", run.phaseLabel(C21000, p, 10));
    EXPECT_FALSE(run.at(C21000, p, 10).isSinglePointData());
    EXPECT_EQ("978", versionOf(run.at(C21000, p, 10)));
    EXPECT_EQ(573.16, run.at(C21000, p, 10).getTemperature(1));
  }
}

// C19720 is C19700 under another number: the data sheet's constants that
// both carry and their expansion are one data.  The brass's elastic
// constants follow from E and G, C19720's from E and v; the diffusivities
// from conductivity, specific heat and density at 293 K.
TEST(CuAlloysP23, SharedAndDerivedConstants) {
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY, DP::THERMAL_CONDUCTIVITY, DP::POISSONS_RATIO})
    expectSameSet(run.at(C19700, p, 0), run.at(C19720, p, 0), p);
  for (int p : {DP::SHEAR_MODULUS, DP::BULK_MODULUS, DP::SPECIFIC_HEAT, DP::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(str(run.at(C19700, p, 0).note), str(run.at(C19720, p, 0).note)) << p;
  const double E = run.rt(C21000, DP::ELASTIC_MODULUS, 0), G = run.rt(C21000, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C21000, DP::POISSONS_RATIO, 0), 1e-4);
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C21000, DP::BULK_MODULUS, 0), 1e-6);
  const double e = run.rt(C19720, DP::ELASTIC_MODULUS, 0), v = run.rt(C19720, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(e / (2 * (1 + v)), run.rt(C19720, DP::SHEAR_MODULUS, 0), 1e-6);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run.rt(C19720, DP::BULK_MODULUS, 0), 1e-6);
  const struct {
    long uid;
    int orientation;
  } k[] = {{C19720, -1}, {C21000, -1}, {C22000, 0}};
  for (const auto& r : k) {
    const double kt = run.value(r.uid, DP::THERMAL_CONDUCTIVITY, 0, r.orientation, 293);
    const double rho = run.value(r.uid, DP::DENSITY, 0, -1, 293);
    EXPECT_NEAR(kt / (4.184 * rho * run.rt(r.uid, DP::SPECIFIC_HEAT, 0)), run.rt(r.uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3)
        << r.uid;
  }
}

// Each chain on one pair of breakpoints; C19720's and C21000's from 273 K
// with two citations in one reference, C22000's from 293 K with one.
TEST(CuAlloysP23, ExpansionChains) {
  for (long uid : MATERIALS) {
    expectExpansionChain(run, uid, uid == C22000 ? 293 : 273, 573.16, run.value(uid, DP::DENSITY, 0, -1, 293), 2e-4);
    EXPECT_EQ(uid != C22000, str(run.at(uid, DP::DENSITY, 0).reference).find("|||") != std::string::npos) << uid;
  }
}

// Test temperatures given in Celsius and Fahrenheit are stored converted;
// each creep set carries its strain or time as its extra value, the
// isochronous ones their time in the orientation's label as well.
TEST(CuAlloysP23, ConvertedTemperaturesAndCreepTimes) {
  const double t200C = 200 + 273.15;
  const double times[] = {1000, 1300, 1500, 2000};
  for (long uid : {C21000, C22000}) {
    SCOPED_TRACE(uid);
    for (int q : {0, 1}) {
      const BlockOfData& c = run.at(uid, DP::CREEP_STRENGTH, q, 0);
      EXPECT_EQ(t200C, c.getRefTemperatureK());
      expectExtras(c, 0.1 * (q + 1), 1e10, 1.0);
      EXPECT_EQ("tested at $$200C$$", run.orientationLabel(uid, DP::CREEP_STRENGTH, q, 0));
      EXPECT_EQ(q == 0 ? "0.1% " : "0.2% ", run.phaseLabel(uid, DP::CREEP_STRENGTH, q).substr(0, 5));
    }
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& ic = run.at(uid, DP::ISOCHRONOUS_CREEP, 0, o);
      EXPECT_EQ(t200C, ic.getRefTemperatureK()) << o;
      expectExtras(ic, times[o], 1e10, 1.0);
      const std::string hours = str(FunctionsForDataInput::getValueAsStringWithCommas(times[o]));
      EXPECT_EQ(hours + " h", run.orientationLabel(uid, DP::ISOCHRONOUS_CREEP, 0, o));
      EXPECT_NE(std::string::npos, str(ic.note).find("data for " + hours + " h, ")) << o;
      EXPECT_EQ(0.001, ic.getTemperature(1));
    }
    EXPECT_EQ("1,000 h", run.orientationLabel(uid, DP::ISOCHRONOUS_CREEP, 0, 0));
  }
  EXPECT_EQ((390 - 32.0) / 1.8 + 273.15, run.at(C22000, DP::CREEP_RATE, 0, 0).getRefTemperatureK());
  EXPECT_EQ("994", versionOf(run.at(C22000, DP::CREEP_RATE, 0, 0)));
}

// The stress-strain slots run from the warmest test to the coldest, the
// colder the stronger.
TEST(CuAlloysP23, StressStrainSlots) { expectStressStrainSlots(run, C22000, 0, "annealed", 5); }

// The liquid viscosities name the batch measured; the fatigue curve
// carries the R ratio alone (smooth specimen, no strain rate).
TEST(CuAlloysP23, Metadata) {
  const struct {
    long uid;
    const char* batch;
  } liquid[] = {{C21000, "bal. Cu, 5 Zn (wt %)"}, {C22000, "bal. Cu, 10 Zn (wt %)"}};
  for (const auto& l : liquid) {
    const BlockOfData& v = run.at(l.uid, DP::VISCOSITY, 1);
    EXPECT_EQ(l.batch, str(v.getComposition())) << l.uid;
    EXPECT_EQ("liquid", run.phaseLabel(l.uid, DP::VISCOSITY, 1));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
    // a thinner melt as it heats, a few mPa-s
    EXPECT_GT(run.value(l.uid, DP::VISCOSITY, 1, -1, 1300), run.value(l.uid, DP::VISCOSITY, 1, -1, 1500));
    EXPECT_NEAR(3.5e-3, run.value(l.uid, DP::VISCOSITY, 1, -1, 1400), 2e-3);
  }
  EXPECT_EQ("", str(run.at(C22000, DP::ELASTIC_MODULUS, 0).getComposition()));
  const BlockOfData& f = run.at(C22000, DP::FATIGUE_S_N_CURVE, 0, 0);
  expectExtras(f, -1, 1e10, 1.0);
  EXPECT_EQ(100, f.getRefTemperatureK());
  EXPECT_EQ(2, f.getNumOfEqu());
  EXPECT_EQ(1.5e6, f.getTemperature(2));
}
