// The nickel-tin, nickel-phosphorus and iron-phosphorus coppers C19025 to
// C19210 (zDefineCuAlloysP21): the four records it appends, their tables
// of counts, the resistivity loops (C19200's of strip and tube), the temper
// tables with their typical and minimum labels and C19200's ksi tempers,
// the constants derived from others and the curves that follow the mean
// expansion coefficient.
#include <gtest/gtest.h>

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

const long C19000 = 9672, C19020 = 12436, C19025 = 12437, C19100 = 9673, C19200 = 9749, C19210 = 9674;
const long RECORDS[] = {C19025, C19100, C19200, C19210};
const Coppers run(20, 21);

}  // namespace

TEST(CuAlloysP21, AppendsFourRecordsAndNoSeparator) {
  expectAppends({21, 4, 0, C19025}, 94);
  ASSERT_EQ(9, run.end());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RECORDS[i], run.record(5 + i).getUniqueID()) << i;
  expectIdentity(run.byId(C19025), C19025, "UNS C19025", "", "bal. Cu, 1 Ni, 1 Sn, 0.05 P (wt %)");
  expectDesignations(run.byId(C19025), {{0, "C19025"}, {2, "CuNi1Sn1P"}});
  expectIdentity(run.byId(C19100), C19100, "UNS C19100", "",
                 "bal. Cu, (0.9-1.3) Ni, (0.15-0.35) P, 0.08 Zn max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C19100), {{0, "C19100"}});
  expectIdentity(run.byId(C19200), C19200, "UNS C19200", "", "bal. Cu, (0.8-1.2) Fe, (0.04-0.1) P (wt %)");
  expectDesignations(run.byId(C19200), {{0, "C19200"}});
  expectIdentity(run.byId(C19210), C19210, "UNS C19210", "K80", "bal. Cu, (0.05-0.15) Fe, (0.025-0.04) P (wt %)");
  expectDesignations(run.byId(C19210), {{0, "C19210"}, {2, "CuFeP"}});
  expectMelting(run,
                {{C19025, 0, 1353.15}, {C19100, 1311.15, 1355.15}, {C19200, 1350.15, 1357.15}, {C19210, 0, 1355.15}});
}

TEST(CuAlloysP21, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, elongations;
  } rows[] = {{C19025, 4, 25, 0, 4}, {C19100, 5, 8, 0, 0}, {C19200, 6, 32, 21, 7}, {C19210, 4, 42, 0, 11}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    EXPECT_EQ(r.elongations, countSets(run.byId(r.uid), DP::PERCENT_ELONGATION).singles);
    int v978 = 0;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int, int, const BlockOfData& d) {
      if (str(d.getAddEditHistoryVersionStr()) == "978") ++v978;
      if (!d.isSinglePointData()) {
        EXPECT_EQ(1, d.getNumOfEqu()) << p;
      }
    });
    EXPECT_EQ(r.v978, v978);
  }
  // the two hardest tempers of C19025 have strengths but no elongation
  EXPECT_NE(nullptr, run.find(C19025, DP::YIELD_STRENGTH, 5, 0));
  EXPECT_EQ(nullptr, run.find(C19025, DP::PERCENT_ELONGATION, 4, 0));
  EXPECT_NE(nullptr, run.find(C19025, DP::PERCENT_ELONGATION, 3, 0));
}

// One annealed pair per record, C19200's two product forms a pass: strip
// then tube, the conductivity holding the resistivity.
TEST(CuAlloysP21, ResistivityLoops) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    long uid;
    double iacs;
  } pairs[] = {{C19025, 0.40}, {C19100, 0.549}, {C19210, 0.798}};
  for (const auto& r : pairs) {
    SCOPED_TRACE(r.uid);
    expectTwin(run.at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(reciprocal, str(run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ("annealed", run.phaseLabel(r.uid, DP::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_NEAR(1.7241e-8 / r.iacs, run.rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0), 2e-11);
  }
  const struct {
    int o;
    const char* form;
    double rho;
  } forms[] = {{0, "strip", 2.54e-8}, {1, "tube", 3.45e-8}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.form);
    const BlockOfData& r = run.at(C19200, DP::ELECTRICAL_RESISTIVITY, 0, f.o);
    expectTwin(r, run.at(C19200, DP::ELECTRICAL_CONDUCTIVITY, 0, f.o), std::string("annealed ") + f.form);
    EXPECT_EQ(f.form, run.orientationLabel(C19200, DP::ELECTRICAL_CONDUCTIVITY, 0, f.o));
    EXPECT_EQ(f.rho, run.rt(C19200, DP::ELECTRICAL_RESISTIVITY, 0, f.o));
    EXPECT_EQ(f.form, run.orientationLabel(C19200, DP::THERMAL_DIFFUSIVITY, 0, f.o));
    EXPECT_EQ(f.form, run.orientationLabel(C19200, DP::THERMAL_CONDUCTIVITY, 0, f.o));
    EXPECT_EQ(0u, str(run.at(C19200, DP::THERMAL_CONDUCTIVITY, 0, f.o).note).find(std::string(f.form) + ", "));
  }
  EXPECT_EQ("annealed", run.phaseLabel(C19200, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("solid", run.phaseLabel(C19200, DP::THERMAL_DIFFUSIVITY, 0));
  EXPECT_EQ(nullptr, run.find(C19200, DP::ELASTIC_MODULUS, 0, 0));
}

// The data-sheet tempers: typical tensile strengths with their spread (the
// H10 temper's a minimum without one), minimum yield strength and
// elongation, each note opening with its lead; C19200's handbook tempers
// in ksi on sheet.
TEST(CuAlloysP21, Tempers) {
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  const struct {
    long uid;
    int tempers;
  } sheets[] = {{C19025, 6}, {C19210, 11}};
  for (const auto& s : sheets)
    for (int q = 0; q < s.tempers; ++q) {
      SCOPED_TRACE(testing::Message() << s.uid << "|" << q);
      const std::string temper = run.phaseLabel(s.uid, DP::ULTIMATE_TENSILE_STRENGTH, q);
      const std::string lead = s.uid == C19210 && q == 0 ? "annealed according to ASTM B888, " : temper + ", ";
      const bool minimumTensile = s.uid == C19210 && q == 7;
      EXPECT_EQ(temper, run.phaseLabel(s.uid, DP::YIELD_STRENGTH, q));
      EXPECT_EQ(minimumTensile ? minimum : typical, run.orientationLabel(s.uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
      EXPECT_EQ(minimum, run.orientationLabel(s.uid, DP::YIELD_STRENGTH, q, 0));
      const std::string uts = str(run.at(s.uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note);
      EXPECT_EQ(minimumTensile ? lead + minimum : lead + typical + " +/- ", uts.substr(0, minimumTensile ? std::string::npos : lead.size() + typical.size() + 5));
      EXPECT_EQ(lead + minimum + ", 0.2% offset", str(run.at(s.uid, DP::YIELD_STRENGTH, q, 0).note));
      if (const BlockOfData* el = run.find(s.uid, DP::PERCENT_ELONGATION, q, 0)) {
        EXPECT_EQ(lead + minimum + ", in LL(2 inch)LL", str(el->note));
        EXPECT_EQ(minimum, run.orientationLabel(s.uid, DP::PERCENT_ELONGATION, q, 0));
      }
      EXPECT_LT(run.rt(s.uid, DP::YIELD_STRENGTH, q, 0), run.rt(s.uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    }
  EXPECT_EQ("annealed", run.phaseLabel(C19210, DP::PERCENT_ELONGATION, 0));
  const KsiTemper ksi[] = {{0, 45, 20, 25}, {1, 50, 37, 25}, {2, 65, 45, 18}, {3, 65, 60, 7}, {4, 70, 66, 3}, {5, 74, 71, 2}, {6, 77, 74, 2}};
  for (const KsiTemper& t : ksi) {
    expectKsiTemper(run, C19200, t, "LL(0.04 inch)LL sheet", ", 0.2% offset");
    EXPECT_NE(std::string::npos, str(run.at(C19200, DP::ULTIMATE_TENSILE_STRENGTH, t.q, 0).note).find(", hardness Rockwell ")) << t.q;
  }
}

// Shear and bulk moduli from E and v, Poisson's ratio and bulk modulus from
// E and G; the diffusivities from conductivity, specific heat and density
// at 293 K, strip and tube apart.
TEST(CuAlloysP21, DerivedConstants) {
  for (long uid : {C19025, C19210}) {
    SCOPED_TRACE(uid);
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), v = run.rt(uid, DP::POISSONS_RATIO, 0);
    EXPECT_NEAR(E / (2 * (1 + v)), run.rt(uid, DP::SHEAR_MODULUS, 0), 1e-6);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6);
  }
  for (long uid : {C19100, C19200}) {
    SCOPED_TRACE(uid);
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), G = run.rt(uid, DP::SHEAR_MODULUS, 0);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0), 1e-4);
    EXPECT_EQ(E, run.rt(uid, DP::BULK_MODULUS, 0));
  }
  EXPECT_NEAR(0.377 / 4.184, run.rt(C19025, DP::SPECIFIC_HEAT, 0), 1e-9);
  EXPECT_NEAR(0.385 / 4.184, run.rt(C19210, DP::SPECIFIC_HEAT, 0), 1e-9);
  const struct {
    long uid;
    int o;
  } sets[] = {{C19025, -1}, {C19100, -1}, {C19200, 0}, {C19200, 1}, {C19210, -1}};
  for (const auto& s : sets) {
    const double k = run.value(s.uid, DP::THERMAL_CONDUCTIVITY, 0, s.o, 293), rho = run.value(s.uid, DP::DENSITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(s.uid, DP::SPECIFIC_HEAT, 0)), run.rt(s.uid, DP::THERMAL_DIFFUSIVITY, 0, s.o), 2e-5)
        << s.uid << "|" << s.o;
  }
}

// dL/L = MTE (T - 293 K), zero at 293 K, CTE its derivative and equal to
// MTE at 293 K, the density rho(293 K) / (1 + dL/L)^3; one conductivity
// slope; C19025 shares its expansion with C19020 and C19100 its curves
// with C19000.
TEST(CuAlloysP21, CurvesThatFollowTheExpansion) {
  const struct {
    long uid;
    double lo, hi, rho;
  } rows[] = {{C19025, 273, 573.16, 8.91}, {C19100, 293, 573.16, 8.94}, {C19200, 293, 373.16, 8.87}, {C19210, 273, 573.16, 8.89}};
  for (const auto& r : rows) {
    expectExpansionChain(run, r.uid, r.lo, r.hi, r.rho, 2.5e-6);
    EXPECT_NEAR(0, run.value(r.uid, DP::DL_L, 0, -1, 293), 5e-12) << r.uid;
    EXPECT_NEAR(run.value(r.uid, DP::MTE, 0, -1, 293), run.value(r.uid, DP::CTE, 0, -1, 293), 1e-12) << r.uid;
    EXPECT_NEAR(r.rho, run.value(r.uid, DP::DENSITY, 0, -1, 293), 1e-5) << r.uid;
  }
  const struct {
    long uid;
    int o;
    double k293;
  } conductivity[] = {{C19100, -1, 145 * 0.01731}, {C19200, 0, 150 * 0.01731}, {C19200, 1, 125 * 0.01731}};
  for (const auto& c : conductivity) {
    EXPECT_EQ(373.16, run.at(c.uid, DP::THERMAL_CONDUCTIVITY, 0, c.o).getTemperature(1));
    for (double T : {293.0, 333.0, 373.0})
      EXPECT_NEAR(c.k293 * (1 - 4.8638132e-5 * (T - 293)), run.value(c.uid, DP::THERMAL_CONDUCTIVITY, 0, c.o, T), 1e-6)
          << c.uid << "|" << c.o << " at " << T;
  }
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    expectSameSet(run.at(C19020, p, 0), run.at(C19025, p, 0), p);
    expectSameSegments(run.at(C19000, p, 0), run.at(C19100, p, 0));
  }
  expectSameSegments(run.at(C19000, DP::THERMAL_CONDUCTIVITY, 0), run.at(C19100, DP::THERMAL_CONDUCTIVITY, 0));
}
