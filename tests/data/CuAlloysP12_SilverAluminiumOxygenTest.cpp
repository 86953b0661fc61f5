// The silver-bearing copper C15500 and the aluminium-oxygen coppers C15715
// and C15720 (zDefineCuAlloysP12): the three records it appends, their
// tables of counts, the handbook temper tables in ksi stored in MPa with
// their note pattern, the resistivity pairs and the thermal curves that
// follow from the mean expansion coefficient.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C15500 = 9745, C15715 = 9665, C15720 = 9666;
const long RECORDS[] = {C15500, C15715, C15720};
const Coppers run(12, 12);

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

}  // namespace

TEST(CuAlloysP12, AppendsThreeRecordsWhoseIdsDoNotRise) {
  expectAppends({12, 3, 0, C15500}, 61);
  ASSERT_EQ(3, run.end());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RECORDS[i], run.record(i).getUniqueID()) << i;
  const Material& a = run.byId(C15500);
  expectIdentity(a, C15500, "UNS C15500", "", "bal. Cu, (0.027-0.1) Ag, (0.08-0.13) Mg, (0.04-0.08) P (wt %)");
  expectDesignations(a, {{0, "C15500"}, {2, "CuAg0.05 / CuAg0.1"}});
  EXPECT_EQ(1351.15, a.getTsol());
  EXPECT_EQ(1353.15, a.getTliq());
  expectIdentity(run.byId(C15715), C15715, "UNS C15715", "", "bal. Cu, (0.13-0.17) Al, (0.12-0.19) O (wt %)");
  expectIdentity(run.byId(C15720), C15720, "UNS C15720", "",
                 "bal. Cu, (0.18-0.22) Al, (0.16-0.24) O, 0.01 Fe max, 0.01 Pb max (wt %)");
  expectDesignations(run.byId(C15715), {{0, "C15715"}});
  expectDesignations(run.byId(C15720), {{0, "C15720"}});
  for (long uid : {C15715, C15720}) {
    EXPECT_EQ(1356.15, run.byId(uid).getTsol());
    EXPECT_EQ(1356.15, run.byId(uid).getTliq());
  }
}

// Per record: single values (temper table, resistivity pair, elastic
// constants) and seven curves; the temper sets carry version 978.
TEST(CuAlloysP12, TableOfCounts) {
  const struct {
    long uid;
    int singles, curves, temper;
  } rows[] = {{C15500, 27, 7, 21}, {C15715, 69, 7, 66}, {C15720, 69, 7, 66}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run.byId(r.uid);
    EXPECT_EQ(r.singles, countSets(m).singles);
    EXPECT_EQ(r.curves, countSets(m).curves);
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) { ++versions[str(d.getAddEditHistoryVersionStr())]; });
    EXPECT_EQ((std::map<std::string, int>{{"978", r.temper}, {"948", r.singles + r.curves - r.temper}}), versions);
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
      EXPECT_EQ(r.temper / 3, countSets(m, p).singles) << p;
    for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY, DP::SPECIFIC_HEAT, DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY})
      EXPECT_NE(nullptr, run.find(r.uid, p, 0)) << p;
  }
  for (long uid : {C15715, C15720})
    for (int p : {DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS}) EXPECT_EQ(0, countSets(run.byId(uid), p).all());
  EXPECT_EQ(120, run.rt(C15500, DP::ELASTIC_MODULUS, 0));
  EXPECT_EQ(45, run.rt(C15500, DP::SHEAR_MODULUS, 0));
  EXPECT_EQ(0.333, run.rt(C15500, DP::POISSONS_RATIO, 0));
  EXPECT_NEAR(120. / 90 - 1, run.rt(C15500, DP::POISSONS_RATIO, 0), 0.0005);
  EXPECT_NEAR(120. * 45 / (3 * (135 - 120)), run.rt(C15500, DP::BULK_MODULUS, 0), 1e-9);
}

// Every strength is a ksi figure times 6.895 in double arithmetic; every
// tensile note begins with the phase label, or with the product form on the
// cold-worked rows, and the yield and elongation notes extend it.
TEST(CuAlloysP12, TemperTablesInKsiAndTheirNotes) {
  EXPECT_DOUBLE_EQ(40 * 6.895, run.rt(C15500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(17.8 * 6.895, run.rt(C15500, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(run.rt(C15500, DP::ULTIMATE_TENSILE_STRENGTH, 4, 0), run.rt(C15500, DP::YIELD_STRENGTH, 4, 0));
  EXPECT_EQ(run.rt(C15715, DP::YIELD_STRENGTH, 1, 0), run.rt(C15715, DP::YIELD_STRENGTH, 1, 1));
  int rows = 0;
  for (long uid : RECORDS)
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& uts) {
      if (p != DP::ULTIMATE_TENSILE_STRENGTH) return;
      SCOPED_TRACE(testing::Message() << uid << "|" << q << "|" << o);
      ++rows;
      const std::string note = str(uts.note);
      EXPECT_EQ(note + ", 0.2% offset", str(run.at(uid, DP::YIELD_STRENGTH, q, o).note));
      EXPECT_EQ(note + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, q, o).note));
      const std::string product = run.orientationLabel(uid, p, q, o);
      const std::string head = uid != C15500 && q == 4 ? product : run.phaseLabel(uid, p, q) + ", ";
      EXPECT_TRUE(startsWith(note, head)) << note;
      EXPECT_NE(std::string::npos, note.find(product)) << note;
      for (int s : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH}) {
        const double ksi = run.rt(uid, s, q, o) / 6.895;
        EXPECT_DOUBLE_EQ(std::round(ksi * 10) / 10 * 6.895, run.rt(uid, s, q, o)) << s;
      }
      const double el = run.rt(uid, DP::PERCENT_ELONGATION, q, o);
      EXPECT_EQ(std::round(el), el);
      EXPECT_GT(el, 0);
      EXPECT_EQ("978", str(uts.getAddEditHistoryVersionStr()));
    });
  EXPECT_EQ(7 + 22 + 22, rows);
  // the aluminium-oxygen coppers' tempers: three, three, three, two and eleven products
  const int products[] = {3, 3, 3, 2, 11};
  for (int q = 0; q < 5; ++q)
    for (long uid : {C15715, C15720}) {
      EXPECT_NE(nullptr, run.find(uid, DP::YIELD_STRENGTH, q, products[q] - 1)) << q;
      EXPECT_EQ(nullptr, run.find(uid, DP::YIELD_STRENGTH, q, products[q])) << q;
    }
}

// One loop stores each annealed resistivity twice; the conductivity twin
// evaluates to its reciprocal.
TEST(CuAlloysP12, ResistivityAndConductivityPairs) {
  const double rho[] = {1.92e-8, 1.86e-8, 1.94e-8};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(RECORDS[i]);
    const BlockOfData& r = run.at(RECORDS[i], DP::ELECTRICAL_RESISTIVITY, 0);
    expectTwin(r, run.at(RECORDS[i], DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(rho[i], run.rt(RECORDS[i], DP::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_NEAR(1 / rho[i], run.rt(RECORDS[i], DP::ELECTRICAL_CONDUCTIVITY, 0), 1e-3);
    EXPECT_EQ("annealed", run.phaseLabel(RECORDS[i], DP::ELECTRICAL_CONDUCTIVITY, 0));
  }
}

// The mean coefficient is the source: dL/L = MTE (T - 293 K) and CTE its
// derivative; the density follows dL/L from its room-temperature value; the
// two aluminium-oxygen coppers share their expansion and all three the
// specific heat of high-conductivity copper.
TEST(CuAlloysP12, ThermalCurves) {
  const double density[] = {8.91, 8.90, 8.86}, end[] = {373.16, 573.16, 573.16};
  for (int i = 0; i < 3; ++i) {
    const long uid = RECORDS[i];
    SCOPED_TRACE(uid);
    EXPECT_EQ(end[i], run.at(uid, DP::DL_L, 0).getTemperature(1));
    EXPECT_EQ(373.16, run.at(uid, DP::THERMAL_DIFFUSIVITY, 0).getTemperature(1));
    EXPECT_NEAR(0, run.value(uid, DP::DL_L, 0, -1, 293), 1e-11);
    EXPECT_EQ(293, run.at(uid, DP::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(0, run.at(uid, DP::CTE, 0).getRefTemperatureK());
    for (double T = 300; T <= end[i]; T += 20) {
      EXPECT_NEAR(run.value(uid, DP::MTE, 0, -1, T) * (T - 293), run.value(uid, DP::DL_L, 0, -1, T), 2e-9) << T;
      EXPECT_NEAR(run.value(uid, DP::CTE, 0, -1, T),
                  run.value(uid, DP::DL_L, 0, -1, T + 0.5) - run.value(uid, DP::DL_L, 0, -1, T - 0.5), 1e-10) << T;
      EXPECT_NEAR(density[i] / std::pow(1 + run.value(uid, DP::DL_L, 0, -1, T), 3), run.value(uid, DP::DENSITY, 0, -1, T), 2e-5) << T;
    }
    expectSameSet(run.at(C15500, DP::SPECIFIC_HEAT, 0), run.at(uid, DP::SPECIFIC_HEAT, 0), DP::SPECIFIC_HEAT);
  }
  for (int p : {DP::DL_L, DP::MTE, DP::CTE})
    expectSameSet(run.at(C15715, p, 0), run.at(C15720, p, 0), p);
  const BlockOfData& cp = run.at(C15500, DP::SPECIFIC_HEAT, 0);
  EXPECT_EQ(223, cp.getTemperature(0));
  EXPECT_NEAR(run.value(C15500, DP::SPECIFIC_HEAT, 0, -1, 299.9999), run.value(C15500, DP::SPECIFIC_HEAT, 0, -1, 300.0001), 1e-6);
  EXPECT_NEAR(3.4620, run.value(C15500, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(3.6524, run.value(C15715, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(3.5312, run.value(C15720, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-4);
}

// The diffusivity is k / (4.184 cp rho) of the record's own curves, except
// the handbook's for C15720, computed with a density of 8.33 g/cm3.
TEST(CuAlloysP12, DiffusivityFollowsConductivitySpecificHeatAndDensity) {
  for (long uid : RECORDS)
    for (double T = 293; T <= 373; T += 10) {
      const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, T);
      const double cp = run.value(uid, DP::SPECIFIC_HEAT, 0, -1, T);
      const double rho = run.value(uid, DP::DENSITY, 0, -1, T) * (uid == C15720 ? 8.33 / 8.86 : 1);
      EXPECT_NEAR(k / (4.184 * cp * rho), run.value(uid, DP::THERMAL_DIFFUSIVITY, 0, -1, T), 0.0008) << uid << " at " << T;
    }
}
