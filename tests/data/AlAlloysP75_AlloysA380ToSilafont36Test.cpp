// Cast alloys A380.0, A383, A390, A444.0 and Silafont 36: the five records
// (two sharing a UNS number), the room-temperature single values and
// their loops, the expansion models of the solid, the freezing range and
// the melt, the die castings' thermal data and strength after holds from
// 77 K, the die-cast bars' strength and stress-strain curves, A444.0's
// annealed data shared with A357 and its creep data at 75 F, and
// Silafont 36's melt diffusivity as its source gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE, ST = DefinePropNames::SURFACE_TENSION,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's five records, loaded on their own at index 1360.
const Grades& grades() {
  static const Grades g(75, 75, 1360, 5);
  return g;
}
const Material& a380() { return grades().byId(122); }
const Material& a383() { return grades().byId(15104); }
const Material& a390() { return grades().byId(123); }
const Material& a444() { return grades().byId(8930); }
const Material& silafont() { return grades().byId(124); }
const BlockOfData& set(const Material& m, int p, int q, int o = -1) { return grades().at(m.getUniqueID(), p, q, o); }

}  // namespace

// The five records in order, their designations (A383 and A390 both
// "A13900"), other names, compositions, A380.0's solidus and liquidus and
// A390's liquidus alone, and their counts of data sets; no separator.
TEST(AlAlloysP75, TheRecords) {
  ASSERT_EQ(grades().start() + 5, grades().end());
  expectRecord(
      grades().record(0),
      {122,
       "A380.0",
       {{0, "A13800"}, {8, "A-S10U4"}, {4, "SC84A"}, {3, "ADC10"}},
       "GD-ALSi8Cu3Fe LM24 BS1490 ADC10 JIS5302 46500 EN1706",
       "bal. Al, (7.5-9.5) Si, (3-4) Cu, 1.3 Fe, 0.5 Mn, 0.1 Mg, 0.5 Ni, 3 Zn, 0.35 Sn, 0.5 total others (wt %)",
       813.15,
       868.15,
       30});
  expectRecord(grades().record(1),
               {15104,
                "A383",
                {{0, "A13900"}},
                "ADC12",
                "bal. Al, (9.5-11.5) Si, 3 Zn, (2-3) Cu, 0.1 Mg, 1.3 Fe max, 0.15 Sn max, 0.5 Mn (wt %)",
                0,
                0,
                18});
  expectRecord(grades().record(2), {123,
                                    "A390",
                                    {{0, "A13900"}},
                                    "",
                                    "bal. Al, 17.86 Si, 4.32 Cu, 0.47 Mg, 0.23 Fe, 0.09 Mn, 0.06 Zn, 0.11 Ti, 0.01 Cr "
                                    "max, 0.01 Ni max, 0.02 Pb max, 0.02 Sn max (wt %)",
                                    0,
                                    939.0,
                                    19});
  expectRecord(grades().record(3), {8930,
                                    "A444.0 (formerly A344.0)",
                                    {{0, "A14440"}},
                                    "",
                                    "bal. Al, (6.5-7.5) Si, 0.2 Fe max, 0.1 Cu max, 0.1 Mn max, 0.05 Mg max, 0.1 Zn "
                                    "max, 0.2 Ti max (wt %)",
                                    0,
                                    0,
                                    35});
  expectRecord(grades().record(4), {124,
                                    "Silafont 36",
                                    {{2, "AlSi9MnMg"}},
                                    "",
                                    "bal. Al, (9.5-11.5) Si, (0.5-0.8) Mn, (0.1-0.5) Mg, 0.15 Fe, 0.1 Zn, 0.03 Cu, "
                                    "(0.01-0.15) Ti (wt %)",
                                    0,
                                    0,
                                    6});
}

// The single values: the resistivity loops hold one number under both
// properties, the conductivity its reciprocal with the reciprocal named in
// its note; A383's conductivity single value.
TEST(AlAlloysP75, SingleValues) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    const Material* m;
    double rho;
  } pairs[] = {{&a380(), 7.496087e-8}, {&a383(), 7.5e-8}};
  for (const auto& p : pairs) {
    const BlockOfData &r = set(*p.m, RES, 0), &s = set(*p.m, SIG, 0);
    EXPECT_TRUE(r.isSinglePointData() && s.isSinglePointData());
    EXPECT_NEAR(p.rho, valueAt(r, RES, 293.15), 1e-20);
    EXPECT_NEAR(1.0, valueAt(r, RES, 293.15) * valueAt(s, SIG, 293.15), 1e-12);
    EXPECT_EQ(std::string::npos, str(r.getNote()).find(reciprocal));
    EXPECT_NE(std::string::npos, str(s.getNote()).find(reciprocal));
  }
  EXPECT_NEAR(1.334e7, valueAt(set(a380(), SIG, 0), SIG, 293.15), 1e4);
  EXPECT_EQ(0u, str(set(a380(), SIG, 0).getNote()).find("die cast, " + reciprocal));
  EXPECT_EQ(0u, str(set(a383(), SIG, 0).getNote()).find(reciprocal));
  EXPECT_NEAR(0.96, valueAt(set(a383(), K, 0), K, 293.15), 1e-9);
}

// The expansion models: A380.0's and A383's solid (A383 with A380.0's
// texts), A383's melt from 865 K, A390's solid, freezing range (a negative
// constant coefficient, the mean coefficient the same) and melt, Silafont
// 36's solid; the densities follow dL/L from their first breakpoint.
TEST(AlAlloysP75, ExpansionModels) {
  expectExpansionModel(a380(), 0, 2e-5);
  expectExpansionModel(a383(), 0, 2e-5);
  for (int p : {DLL, CTE, MTE}) {
    EXPECT_EQ(str(set(a380(), p, 0).getEquation(0)).substr(0, 12), str(set(a383(), p, 0).getEquation(0)).substr(0, 12))
        << p;
  }
  expectExpansionModel(a383(), 1, 2e-6);
  expectExpansionModel(a390(), 0, 5e-5);
  expectExpansionModel(a390(), 2, 2e-6);
  expectExpansionModel(a390(), 1, 2e-6);
  expectExpansionModel(silafont(), 0, 6e-5);
  EXPECT_LT(valueAt(set(a390(), CTE, 2), CTE, 900), 0.0);
  EXPECT_EQ(str(set(a390(), CTE, 2).getEquation(0)), str(set(a390(), MTE, 2).getEquation(0)));
  EXPECT_GT(valueAt(set(a390(), RHO, 2), RHO, 939), valueAt(set(a390(), RHO, 2), RHO, 835));
  EXPECT_EQ("liquid + solid", str(DataTest::phaseLabel(a390(), RHO, 2)));
  EXPECT_EQ(780.0, lastBreakpoint(set(a390(), DLL, 0)));
  EXPECT_EQ("mushy state", str(DataTest::phaseLabel(a390(), DIF, 1)));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(a390(), DIF, 2)));
  EXPECT_EQ(0.0, a390().getTsol());
}

// A380.0's high pressure die castings: the diffusivity is the conductivity
// over 4.184 times the specific heat and the density, the heat treatments
// conducting better (T7 above T6 above as-cast).
TEST(AlAlloysP75, A380DieCastingThermalData) {
  for (int o = 0; o < 3; ++o)
    for (double t = 293; t <= 423.16; t += 13) {
      const double a = valueAt(set(a380(), K, 0, o), K, t) /
                       (4.184 * valueAt(set(a380(), CP, 0, o), CP, t) * valueAt(set(a380(), RHO, 0), RHO, t));
      EXPECT_NEAR(a, valueAt(set(a380(), DIF, 0, o), DIF, t), 5e-4 * a) << o << " at " << t;
    }
  EXPECT_LT(valueAt(set(a380(), K, 0, 0), K, 293), valueAt(set(a380(), K, 0, 1), K, 293));
  EXPECT_LT(valueAt(set(a380(), K, 0, 1), K, 293), valueAt(set(a380(), K, 0, 2), K, 293));
}

// A380.0's strength after holds: orientations by hold time though written
// 1, 4, 3, 0, 2; every tensile curve opens with the 10 h curve's two
// pieces to 245 K; from 77 K to 643.16 K with joined pieces; above 430 K
// the longer hold the weaker; each yield below its tensile strength.
TEST(AlAlloysP75, A380StrengthAfterHolds) {
  expectStrengthAfterHolds(a380(), 0, 77, 430);
  for (int o = 0; o < 5; ++o)
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(str(set(a380(), UTS, 0, 1).getEquation(k)), str(set(a380(), UTS, 0, o).getEquation(k))) << o;
    }
  EXPECT_NE(std::string::npos, str(set(a380(), UTS, 0, 3).getNote()).find("1,000 h"));
  const BlockOfData& en = set(a380(), FEN, 0, 0);
  EXPECT_EQ(-1.0, extraOf(en));
  EXPECT_EQ(1e10, en.trueStrainAtOnsetOfNecking_eNStrainRate);
  EXPECT_EQ(TempConversion::convertCtoK(20), en.getRefTemperatureK());
  EXPECT_EQ(6.0, en.getTemperature(0));
}

// A383's die-cast bars: strength through the values the stress-strain
// notes state at 25, 200 and 300 C, the elongation to 200 C only; the
// melt's surface tension falling; the true stress-strain curves at their
// converted test temperatures starting at the yield of their notes and
// rising.
TEST(AlAlloysP75, A383Bars) {
  const struct { double c, uts, ys; } stated[] = {{25, 305, 140}, {200, 170, 122}, {300, 75, 68}};
  for (int i = 0; i < 3; ++i) {
    const double t = TempConversion::convertCtoK(stated[i].c);
    EXPECT_NEAR(stated[i].uts, valueAt(set(a383(), UTS, 0, 0), UTS, t), 0.005 * stated[i].uts) << t;
    EXPECT_NEAR(stated[i].ys, valueAt(set(a383(), YS, 0, 0), YS, t), 0.005 * stated[i].ys) << t;
    const BlockOfData& d = set(a383(), TSS, 0, i);
    EXPECT_EQ(t, d.getRefTemperatureK());
    EXPECT_EQ(6.7e-4, extraOf(d));
    EXPECT_NEAR(stated[i].ys, valueAt(d, TSS, 0), 0.01 * stated[i].ys);
    expectPiecesJoin(d, TSS, 1e-3);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_GT(valueAt(d, TSS, lastBreakpoint(d) * k / 100), valueAt(d, TSS, lastBreakpoint(d) * (k - 1) / 100)) << k;
    }
  }
  EXPECT_EQ(473.16, lastBreakpoint(set(a383(), EL, 0, 0)));
  EXPECT_NEAR(15.8, valueAt(set(a383(), EL, 0, 0), EL, 473.15), 0.01);
  EXPECT_LT(valueAt(set(a383(), ST, 1), ST, 1593), valueAt(set(a383(), ST, 1), ST, 932));
}

// A444.0 carries the resistivity article's lots as A357 does: every one of
// those sets holds A357's texts, labels and notes.
TEST(AlAlloysP75, A444SharesTheAnnealedLotsWithA357) {
  static const Grades p73(73, 73, 1380, 2);
  const Material& a357 = p73.byId(120);
  int shared = 0;
  DataTest::forEachDataSet(a444(), [&](int p, int q, int o, const BlockOfData& d) {
    if (p == SR || p == CS || p == IC) return;
    ++shared;
    const BlockOfData* other = DataTest::dataSet(a357, p, q, o);
    ASSERT_TRUE(other) << p << "|" << q << "|" << o;
    EXPECT_EQ(str(other->getEquation(0)), str(d.getEquation(0))) << p << "|" << q << "|" << o;
    EXPECT_EQ(str(other->getNote()), str(d.getNote())) << p << "|" << q << "|" << o;
    EXPECT_EQ(lastBreakpoint(*other), lastBreakpoint(d)) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(25, shared);
}

// A444.0's T4 permanent mold bars at 75 F (297.04 K, converted at load):
// rupture above the 1% creep strength; four creep levels with their
// labels, strains and notes, each above the one below and falling with
// time; five isochronous curves through the creep strengths at their
// breakpoints (within 1%), each above the longer one.
TEST(AlAlloysP75, A444CreepAt75F) {
  const double f75 = TempConversion::convertFtoK(75);
  EXPECT_NEAR(297.0388888888889, f75, 1e-12);
  EXPECT_EQ(f75, set(a444(), SR, 0, 0).getRefTemperatureK());
  const double levels[] = {0.1, 0.2, 0.5, 1};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = set(a444(), CS, q, 0);
    EXPECT_EQ(levels[q], extraOf(d));
    EXPECT_EQ(f75, d.getRefTemperatureK());
    EXPECT_TRUE(endsWith(str(DataTest::phaseLabel(a444(), CS, q)), ", T4 temper, permanent mold"));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", T4 temper, permanent mold test bars",
              str(d.getNote()));
    expectPiecesJoin(d, CS, 1e-6 * valueAt(d, CS, 1));
    for (double h = 0.1; h < 1000; h *= 1.5) {
      EXPECT_LE(valueAt(d, CS, h * 1.5), valueAt(d, CS, h) + 1e-9) << h;
    }
    if (q > 0) expectCreepLevelAbove(d, set(a444(), CS, q - 1, 0));
  }
  for (double h = 0.1; h <= 1000; h *= 10) {
    EXPECT_GT(valueAt(set(a444(), SR, 0, 0), SR, h), valueAt(set(a444(), CS, 3, 0), CS, h)) << h;
  }
  const IsochronousPlan plan{{f75}, {0}, {0.1, 1, 10, 100, 1000}, "T4 temper, permanent mold test bars, "};
  EXPECT_EQ(5, expectIsochronousCurves(a444(), plan, 0));
  // Through the creep strengths at their time from 0.2% on; the 0.1% level
  // and the 0.1 h curve are the source's own (below).
  const double hours[] = {0.1, 1, 10, 100, 1000};
  for (int o = 0; o < 5; ++o)
    for (int level = 1; level <= 3; ++level) {
      const double strain = set(a444(), IC, 0, o).getTemperature(level + 1);
      EXPECT_NEAR(valueAt(set(a444(), CS, level, 0), CS, hours[o]), valueAt(set(a444(), IC, 0, o), IC, strain),
                  0.01 * valueAt(set(a444(), IC, 0, o), IC, strain))
          << o << " at " << strain;
    }
}

// The source's 0.1% creep strength (110 MPa at 0.1 h, 82.7 at 10 h) and
// 0.1 h isochronous curve (an initial slope of 159 GPa) ask for more stress
// at 0.1% total strain than the elastic strain allows, and are stored as it
// gives them; the supplied isochronous curves from 1 h on stay at or below
// the modulus of 71 GPa times the strain.
TEST(AlAlloysP75, A444SourcesCreepAboveTheElasticLine) {
  EXPECT_EQ("-1.30047765E+00x2 - 5.98892091E+00x + 1.03425000E+02", str(set(a444(), CS, 0, 0).getEquation(0)));
  EXPECT_EQ("-4.826500000E+07x2 + 1.585850000E+05x", str(set(a444(), IC, 0, 0).getEquation(0)));
  EXPECT_NEAR(110.3, valueAt(set(a444(), CS, 0, 0), CS, 0.1), 0.05);
  EXPECT_NEAR(82.7, valueAt(set(a444(), CS, 0, 0), CS, 10), 0.05);
  EXPECT_GT(valueAt(set(a444(), IC, 0, 0), IC, 0.001), 71.0);
  for (int o = 1; o < 5; ++o) {
    const BlockOfData& d = set(a444(), IC, 0, o);
    for (int s = 1; s <= 100; ++s) {
      const double strain = lastBreakpoint(d) * s / 100;
      EXPECT_LE(valueAt(d, IC, strain), 71.0e3 * strain * (1 + 1e-9)) << o << " at " << strain;
    }
  }
  EXPECT_NEAR(124.11, valueAt(set(a444(), IC, 0, 0), IC, 0.002), 1e-6);
  EXPECT_NEAR(144.8, valueAt(set(a444(), IC, 0, 0), IC, 0.01), 1e-6);
}

// Silafont 36's melt diffusivity as the source gives it: on 600 K to 750 K,
// inside the solid set's range (293 K to 833.16 K), 0.224 cm2/s at 600 and
// 0.248 at 750; each set is read over its own range, and the solid's falls
// with temperature.
TEST(AlAlloysP75, SilafontMeltDiffusivityAsGiven) {
  const BlockOfData &solid = set(silafont(), DIF, 0), &melt = set(silafont(), DIF, 1);
  EXPECT_EQ(833.16, lastBreakpoint(solid));
  EXPECT_EQ(600.0, melt.getTemperature(0));
  EXPECT_EQ(750.0, lastBreakpoint(melt));
  EXPECT_LT(lastBreakpoint(melt), lastBreakpoint(solid));
  EXPECT_EQ("-1.184144E-09x3 + 2.537948E-06x2 - 1.641971E-03x + 5.512349E-01", str(melt.getEquation(0)));
  EXPECT_NEAR(0.2239385, valueAt(melt, DIF, 600), 1e-6);
  EXPECT_NEAR(0.2477916, valueAt(melt, DIF, 750), 1e-6);
  EXPECT_GT(valueAt(solid, DIF, 293), valueAt(solid, DIF, 833.16));
}

// The history codes: A380.0's single values "950", A383's die-casting
// values and bars "956" and its melt "974", A390's diffusivity "986",
// A444.0's resistivity-article sets "970", the rest the default.
TEST(AlAlloysP75, HistoryCodes) {
  grades().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    std::string want = "948";
    const long id = m.getUniqueID();
    if (id == 122 && d.isSinglePointData()) want = "950";
    if (id == 15104) want = q == 1 ? "974" : "956";
    if (id == 123 && p == DIF) want = "986";
    if (id == 8930 && p != SR && p != CS && p != IC) want = "970";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << id << " " << p << "|" << q << "|" << o;
  });
}
