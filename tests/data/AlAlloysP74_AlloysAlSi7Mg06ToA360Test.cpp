// Aluminium-silicon alloys AlSi7Mg0.6, AlSi8Cu3 and A360.0: the three
// records, the laser powder-bed fused tensile values with their strain
// rate, the melts' expansion from their density, Wiedemann-Franz
// conductivity and resistivity loops, the T6 lot's strength and ultrasonic
// S-N curves, A360.0's single values, expansion, strength after holds
// written out of index order, true stress-strain curves and the S-N curves
// of five part geometries at three failure probabilities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, VIS = DefinePropNames::VISCOSITY,
              SEE = DefinePropNames::SEEBECK_COEFF, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

/// The class's three records, loaded on their own at index 1350.
const Grades& grades() {
  static const Grades g(74, 74, 1350, 3);
  return g;
}
const Material& alSi7() { return grades().byId(15124); }
const Material& alSi8Cu3() { return grades().byId(17397); }
const Material& a360() { return grades().byId(121); }
const BlockOfData& set(const Material& m, int p, int q, int o = -1) { return grades().at(m.getUniqueID(), p, q, o); }

}  // namespace

// The three records in order, their designations, other names (none for
// AlSi8Cu3), compositions, A360.0's solidus and liquidus and their counts of
// data sets; no separator.
TEST(AlAlloysP74, TheRecords) {
  ASSERT_EQ(grades().start() + 3, grades().end());
  expectRecord(grades().record(0),
               {15124,
                "AlSi7Mg0.6",
                {{2, "AlSi7Mg0.6"}},
                "AlSi7Mg",
                "bal. Al, (6.5-7.5) Si, (0.45-0.7) Mg, 0.25 Ti, 0.19 Fe, 0.1 Mn, 0.05 Cu, 0.07 Zn (wt %)",
                0,
                0,
                21});
  expectRecord(grades().record(1), {17397,
                                    "AlSi8Cu3",
                                    {{2, "AlSi8Cu3 / AlSi8Cu3Fe0.3"}},
                                    "",
                                    "bal. Al, (7.5-9.5) Si, (2-3.5) Cu, 1.2 Zn, 0.7 Fe, (0.15-0.65) Mn, (0.15-0.55) "
                                    "Mg, 0.35 Ni, 0.2 Ti (wt %)",
                                    0,
                                    0,
                                    14});
  expectRecord(grades().record(2),
               {121,
                "A360.0",
                {{0, "A03600"}, {2, "AlSi10Mg"}, {4, "SG100A"}, {3, "AC4A / ADC3"}, {9, "ZAlSi9Mg"}},
                "LM9 LM20 G-AlSi10Mg ZL104 GD-ALSi10Mg",
                "bal. Al, (9.5-10.5) Si, (0.5-0.8) Mn, (0.5-0.7) Mg, (0.8-1.2) Fe max, 0.2 Cu max, 0.2 Ti max, "
                "0.03 Zn max, 0.1 total others (wt %)",
                828.15,
                868.15,
                46});
}

// The single values: AlSi7Mg0.6's solid density (empty note and
// reference) and eight fused tensile values at 3.75E-4/s, the only single
// values with an extra value; AlSi8Cu3's yield and elongation and A360.0's
// conductivity and resistivity pair keep the default; A360.0's conductivity
// single holds the resistivity and reads its reciprocal.
TEST(AlAlloysP74, SingleValues) {
  const BlockOfData& rho = set(alSi7(), RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(0, str(rho.getNote()).find("room temperature value"));
  EXPECT_EQ("", str(rho.getReference()));
  int singles = 0, withRate = 0;
  grades().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (!d.isSinglePointData()) return;
    ++singles;
    const bool fused = m.getUniqueID() == 15124 && o >= 0;
    withRate += fused;
    EXPECT_EQ(fused ? 3.75e-4 : 1e10, extraOf(d)) << m.getUniqueID() << " " << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(14, singles);
  EXPECT_EQ(8, withRate);
  const struct {
    int p, o;
    double value;
  } fused[] = {{E, 0, 64},  {E, 1, 66.9},  {UTS, 0, 413}, {YS, 0, 222},
               {EL, 0, 11}, {UTS, 1, 254}, {YS, 1, 170},  {EL, 1, 13.2}};
  for (const auto& f : fused) {
    EXPECT_NEAR(f.value, valueAt(set(alSi7(), f.p, 0, f.o), f.p, 293.15), 1e-9) << f.p << "|" << f.o;
    EXPECT_NE(
        std::string::npos,
        str(set(alSi7(), f.p, 0, f.o).getNote()).find(f.o == 0 ? ", as-built" : ", stress relieved 2 h at $$300C$$"));
  }
  EXPECT_NEAR(1.682e7, valueAt(set(a360(), SIG, 0), SIG, 293.15), 1e4);
  EXPECT_NEAR(1.0, valueAt(set(a360(), SIG, 0), SIG, 293.15) * valueAt(set(a360(), RES, 0), RES, 293.15), 1e-12);
  EXPECT_EQ(0, str(set(a360(), SIG, 0).getNote())
                   .find("die cast, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)));
  EXPECT_EQ(0, str(set(a360(), RES, 0).getNote()).find("die cast"));
  EXPECT_EQ(std::string::npos, str(set(a360(), RES, 0).getNote()).find("reciprocal"));
}

// The two melts: dL/L from the reference temperature (the first breakpoint)
// follows the density, the coefficient is its slope and the mean
// coefficient its rise over (T - Tref); the conductivity keeps the Lorenz
// number with the resistivity; the resistivity loop's conductivity is the
// source, its resistivity the reciprocal; the n-type Seebeck coefficient is
// negative and grows in magnitude; the viscosity falls.
TEST(AlAlloysP74, TheMelts) {
  for (const Material* m : {&alSi7(), &alSi8Cu3()}) {
    SCOPED_TRACE(m->getUniqueID());
    const BlockOfData &rho = set(*m, RHO, 1), &dll = set(*m, DLL, 1), &cte = set(*m, CTE, 1), &mte = set(*m, MTE, 1);
    const double t0 = rho.getTemperature(0), t1 = lastBreakpoint(rho);
    EXPECT_EQ(t0, dll.getRefTemperatureK());
    EXPECT_EQ(t0, mte.getRefTemperatureK());
    EXPECT_EQ(0.0, cte.getRefTemperatureK());
    for (double t = t0 + 9; t <= t1; t += 9) {
      EXPECT_NEAR(std::cbrt(valueAt(rho, RHO, t0) / valueAt(rho, RHO, t)) - 1, valueAt(dll, DLL, t), 1e-6) << t;
      EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
      EXPECT_NEAR(valueAt(dll, DLL, t) / (t - t0), valueAt(mte, MTE, t), 1e-10) << t;
    }
    const BlockOfData &k = set(*m, K, 1), &r = set(*m, RES, 1), &s = set(*m, SIG, 1);
    for (double t = k.getTemperature(0); t <= lastBreakpoint(k); t += 20) {
      EXPECT_NEAR(2.443e-8, valueAt(k, K, t) * 100 * valueAt(r, RES, t) / t, 0.005 * 2.443e-8) << t;
    }
    EXPECT_EQ(str(r.getEquation(0)), str(s.getEquation(0)));
    EXPECT_EQ("4-point probe method", str(s.getNote()));
    EXPECT_EQ("4-point probe method, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY),
              str(r.getNote()));
    const BlockOfData& see = set(*m, SEE, 1);
    EXPECT_LT(valueAt(see, SEE, see.getTemperature(0)), 0.0);
    EXPECT_LT(valueAt(see, SEE, lastBreakpoint(see)), valueAt(see, SEE, see.getTemperature(0)));
    const BlockOfData& v = set(*m, VIS, 1);
    EXPECT_EQ(9, (int)v.getEquationType());
    EXPECT_GT(valueAt(v, VIS, v.getTemperature(0)), valueAt(v, VIS, lastBreakpoint(v)));
  }
  EXPECT_GT(valueAt(set(alSi8Cu3(), RHO, 1), RHO, 900), valueAt(set(alSi7(), RHO, 1), RHO, 900));
  EXPECT_GT(valueAt(set(alSi8Cu3(), RES, 1), RES, 1000), valueAt(set(alSi7(), RES, 1), RES, 1000));
}

// AlSi8Cu3's T6 lot: "T6 temper" is phase 0 of its strength and elongation
// but phase 1 of its S-N curves, whose phase 0 stays empty; the tensile line
// through 356 MPa at 293 K and 301 MPa at 423 K; the ultrasonic curves at
// 150 C, the R = -1 amplitude above the R = 0 one.
TEST(AlAlloysP74, TheT6Lot) {
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(alSi8Cu3(), p, 0))) << p;
  }
  EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(alSi8Cu3(), FSN, 1)));
  EXPECT_EQ(nullptr, DataTest::dataSet(alSi8Cu3(), FSN, 0, 0));
  const BlockOfData& u = set(alSi8Cu3(), UTS, 0);
  EXPECT_NEAR(356.0, valueAt(u, UTS, 293), 1e-9);
  EXPECT_NEAR(301.0, valueAt(u, UTS, 423), 1e-9);
  EXPECT_NEAR(300.94, valueAt(u, UTS, 423.15), 0.005);
  EXPECT_NEAR(321.0, valueAt(set(alSi8Cu3(), YS, 0), YS, 293.15), 1e-9);
  const double r[] = {0, -1};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = set(alSi8Cu3(), FSN, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(150), d.getRefTemperatureK()) << o;
    EXPECT_EQ(r[o], extraOf(d)) << o;
    EXPECT_EQ(3, (int)d.getEquationType()) << o;
  }
  EXPECT_GT(valueAt(set(alSi8Cu3(), FSN, 1, 1), FSN, 1e9), valueAt(set(alSi8Cu3(), FSN, 1, 0), FSN, 1e9));
}

// A360.0's expansion: dL/L zero at 293 K, the coefficient its slope, the
// mean coefficient its rise over (T - 293 K) and the density the
// room-temperature density over (1 + dL/L)^3.
TEST(AlAlloysP74, A360Expansion) { expectExpansionModel(a360(), 0, 2e-5); }

// Strength after holds: the orientations read back by index are 0.5 h to
// 10,000 h; every curve runs from 193 K to 643.16 K with joined pieces, the
// yield level from 193 K; the 10 h tensile strength level at 269.4 MPa from
// 373 K to 427 K; above 430 K the longer hold is the weaker, and every yield
// lies below its hold's tensile strength.
TEST(AlAlloysP74, A360StrengthAfterHolds) {
  expectStrengthAfterHolds(a360(), 0, 193, 430);
  const char* held[] = {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"};
  for (int p : {UTS, YS})
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = set(a360(), p, 0, o);
      EXPECT_NE(std::string::npos, str(d.getNote()).find(std::string("value after hold of ") + held[o])) << o;
      EXPECT_TRUE(endsWith(str(d.getNote()), ", die casting alloy")) << o;
      if (p == YS) {
        EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find('x')) << o;
      }
    }
  const BlockOfData& ten = set(a360(), UTS, 0, 1);
  EXPECT_EQ(373.0, ten.getTemperature(1));
  EXPECT_EQ(427.0, ten.getTemperature(2));
  EXPECT_NEAR(269.4386224, valueAt(ten, UTS, 400), 1e-7);
}

// The fused AlSi10Mg: true stress-strain curves at 20 C with their strain
// rates, from near the initial yield of their notes and rising; the S-N
// curves: R and kind by label, the notched lots of maximum stress at R = 0,
// the others of stress amplitude at R = -1; the part geometries at
// orientations 3k to 3k + 2 sharing one slope, the 90% curve above the 50%
// one above the 10% one, the 50% notes without a comma after the rate.
TEST(AlAlloysP74, A360FusedAlSi10Mg) {
  const double rates[] = {0.02, 2.5e-4, 2.5e-4, 0.001}, yields[] = {242, 227, 233, 185};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(a360(), TSS, 0, o);
    EXPECT_EQ(rates[o], extraOf(d));
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_NEAR(yields[o], valueAt(d, TSS, 0), 0.07 * yields[o]);
    expectPiecesJoin(d, TSS, 1e-3);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_GT(valueAt(d, TSS, lastBreakpoint(d) * k / 100), valueAt(d, TSS, lastBreakpoint(d) * (k - 1) / 100)) << k;
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 994",
            str(set(a360(), TSS, 0, 0).getAddEditHistoryVersionStr()));
  const std::string maximum =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string amplitude =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = set(a360(), FSN, 0, o);
    EXPECT_EQ(o < 2 ? 0.0 : -1.0, extraOf(d)) << o;
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(a360(), FSN, 0, o)), o < 2 ? maximum : amplitude)) << o;
    EXPECT_TRUE(endsWith(str(d.getNote()), o < 2 ? maximum : amplitude)) << o;
  }
  EXPECT_GT(valueAt(set(a360(), FSN, 0, 4), FSN, 1e5), valueAt(set(a360(), FSN, 0, 2), FSN, 1e5));
  EXPECT_GT(valueAt(set(a360(), FSN, 0, 5), FSN, 1e5), valueAt(set(a360(), FSN, 0, 3), FSN, 1e5));
  for (int g = 0; g < 5; ++g) {
    SCOPED_TRACE(g);
    const BlockOfData &p90 = set(a360(), FSN, 1, 3 * g), &p50 = set(a360(), FSN, 1, 3 * g + 1),
                      &p10 = set(a360(), FSN, 1, 3 * g + 2);
    const std::string slope = str(p90.getEquation(0)).substr(0, str(p90.getEquation(0)).find('x'));
    EXPECT_EQ(0u, str(p50.getEquation(0)).find(slope + "x"));
    EXPECT_EQ(0u, str(p10.getEquation(0)).find(slope + "x"));
    EXPECT_GT(valueAt(p90, FSN, 1e8), valueAt(p50, FSN, 1e8));
    EXPECT_GT(valueAt(p50, FSN, 1e8), valueAt(p10, FSN, 1e8));
    EXPECT_EQ(1e9, lastBreakpoint(p50));
    EXPECT_EQ(0u, str(p50.getNote()).find("ultrasonic axial fatigue at 20 kHz and a 50% failure rate AlSi10Mg"));
    EXPECT_EQ(0u, str(p90.getNote()).find("ultrasonic axial fatigue at 20 kHz and a 90% failure rate, AlSi10Mg"));
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(a360(), FSN, 1, 3 * g + 1)), "Pf = 50%, " + amplitude));
    if (g > 2) {
      EXPECT_LT(valueAt(p50, FSN, 1e9), valueAt(set(a360(), FSN, 1, 1), FSN, 1e9));
    }
  }
}

// The history codes: "958" for AlSi7Mg0.6's solid density and fused sets,
// "988" for every melt set, "994" for AlSi8Cu3's T6 sets and A360.0's fused
// sets (the first true stress-strain curve the default with 994), "950" for
// A360.0's single values and the default for its expansion, elastic and
// hold sets.
TEST(AlAlloysP74, HistoryCodes) {
  grades().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    std::string want = "948";
    if (m.getUniqueID() == 15124) want = (q == 1) ? "988" : "958";
    if (m.getUniqueID() == 17397) want = (p == FSN || q == 0) ? "994" : "988";
    if (m.getUniqueID() == 121) {
      if (d.isSinglePointData()) want = "950";
      if (p == FSN || (p == TSS && o > 0)) want = "994";
      if (p == TSS && o == 0) want = "948 994";
    }
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << " " << p << "|" << q << "|" << o;
  });
}
