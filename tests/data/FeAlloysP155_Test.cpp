// zDefineFeAlloysP155: the ferrosilicons from 12 to 75 wt % Si, a hardened
// Fe-Ni-C steel, a high-silicon Fe-Ni-Si-Cr steel and TRIP 590.  The records
// and their sets, the ferrosilicons' expansion and density relations and two
// solid forms, the resistivity and conductivity pair, the compression curves'
// strain rates and test temperatures, and TRIP 590's shared elastic group and
// stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "notes/ReferencesMetalCompanies.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

// Same access pattern as in the other alloy tests: one accessor for the catalogue part, then
// lookups by uid, property, phase and orientation.
const Steels& s() { return ferrosiliconsAndTrip590(); }

// An o of -1 asks for a set stored at phase level. The two-form alloy, the compression curves and
// the TRIP 590 curves are stored under numbered orientations, so their callers pass o.
const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

// x is a temperature in kelvin for most sets and a true strain for the two stress-strain
// properties.
double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

// SOLID is simply phase 0. For the curves the phase index is reused to tell strain rates or heat
// treatments apart, so the loops below run it from 0 to 2. SSC holds the tensile curves and SSCC
// those in compression.
constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              SSCC = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

/// An annealed ferrosilicon with its own expansion: where it starts and ends,
/// and its density at 293 K.
struct Expanding {
  long uid;
  // from and to are compared exactly with the bounds of the four expansion and density sets;
  // rho293, in g/cm^3, is the baseline from which the density at other temperatures follows.
  double from, to, rho293;
};

// Keep the rows in order of rising silicon: the expansion test compares each row with the one
// before it and expects density and CTE to fall.
const Expanding EXPANDING[] = {{FE41SI, 273, 900, 5.46},
                               {FE50SI, 273, 900, 4.94},
                               {FE58SI, 293, 873.16, 4.18},
                               {FE69SI, 293, 873.16, 3.49},
                               {FE75SI, 293, 873.16, 3.16}};

// Indexed by orientation in the compression curves, as RATES, in 1/s, is by phase. Reordering
// either array breaks the match with the stored sets.
constexpr double CELSIUS[] = {700, 800, 900, 1000};
constexpr double RATES[] = {5e-4, 0.005, 0.05};

}  // namespace

// Later tests address records by position, and separators are counted. From 0, the 53 Si alloy is
// record 8 and the 58 Si alloy record 9; with a separator at 12, the Fe-Ni-Si-Cr steel is record
// 14.
TEST(FeAlloysP155, AppendsItsRecords) {
  expectRows(s(), 155,
             {{FE12SI,
               "Fe - 12 Si (wt %)",
               {},
               "ferrosilicon",
               "88 Fe, 12 Si (wt %) or 78.67 Fe, 21.33 Si (at %)",
               3,
               0,
               1552.15,
               1580.15},
              {FE15SI,
               "Fe - 15 Si (wt %)",
               {},
               "ferrosilicon",
               "85 Fe, 15 Si (wt %) or 74.02 Fe, 25.98 Si (at %)",
               2,
               1,
               1491.15,
               1506.15},
              {FE20SI,
               "Fe - 20 Si (wt %)",
               {},
               "ferrosilicon",
               "80 Fe, 20 Si (wt %) or 66.8 Fe, 33.2 Si (at %)",
               1,
               1,
               1485.15,
               1485.15},
              {FE38SI,
               "Fe - 38 Si (wt %)",
               {},
               "ferrosilicon",
               "62 Fe, 38 Si (wt %) or 45.07 Fe, 54.93 Si (at %)",
               1,
               1,
               1476.15,
               1669.15},
              {FE41SI,
               "Fe - 41 Si (wt %)",
               {},
               "ferrosilicon",
               "59 Fe, 41 Si (wt %) or 41.98 Fe, 58.02 Si (at %)",
               5,
               0,
               1485.15,
               1661.15},
              {FE44SI5,
               "Fe - 44 Si (wt %)",
               {},
               "ferrosilicon",
               "55.5 Fe, 44.5 Si (wt %) or 38.55 Fe, 61.45 Si (at %)",
               1,
               1,
               1485.15,
               1623.15},
              {FE48SI,
               "Fe - 48 Si (wt %)",
               {},
               "ferrosilicon",
               "52.5 Fe, 47.5 Si (wt %) or 35.73 Fe, 64.27 Si (at %)",
               1,
               1,
               1485.15,
               1558.15},
              {FE50SI,
               "Fe - 50 Si (wt %)",
               {},
               "ferrosilicon",
               "50 Fe, 50 Si (wt %) or 33.46 Fe, 66.54 Si (at %)",
               4,
               0,
               1485.15,
               1488.15},
              {FE53SI,
               "Fe - 53 Si (wt %)",
               {},
               "ferrosilicon",
               "46.6 Fe, 53.4 Si (wt %) or 30.5 Fe, 69.5 Si (at %)",
               8,
               0,
               1488.15,
               1495.15,
               "Fe Si"},
              {FE58SI,
               "Fe - 58 Si (wt %)",
               {},
               "ferrosilicon",
               "41.89 Fe, 58.11 Si (wt %) or 26.61 Fe, 73.39 Si (at %)",
               4,
               0,
               1480.15,
               1480.15},
              {FE69SI,
               "Fe - 69 Si (wt %)",
               {},
               "ferrosilicon",
               "31.44 Fe, 68.56 Si (wt %) or 18.74 Fe, 81.26 Si (at %)",
               4,
               0,
               1480.15,
               1576.15},
              {FE75SI,
               "Fe - 75 Si (wt %)",
               {},
               "ferrosilicon",
               "24.97 Fe, 75.03 Si (wt %) or 14.34 Fe, 85.66 Si (at %)",
               4,
               0,
               1480.15,
               1623.15},
              SEPARATOR,
              {FE6NI02C, "Fe - 6 Ni - 0.2 C (wt %)", {}, "", "bal. Fe, 6.12 Ni, 0.22 C (wt %)", 2, 0, 0, 0},
              {FE11NI65SI25CR,
               "Fe - 11 Ni - 6.5 Si - 2.5 Cr (wt %)",
               {},
               "",
               "79.66 Fe, 11.27 Ni, 6.56 Si, 2.51 Cr (wt %) or 75.06 Fe, 10.1 Ni, 12.29 Si, 2.54 Cr (at %)",
               12,
               0,
               0,
               0},
              SEPARATOR,
              {TRIP590,
               "TRIP 590",
               {},
               "",
               "bal. Fe, 0.18 C, 0.1 Al, 1.52 Mn, 0.39 Si, 0.15 P, 0.005 S (wt %)",
               11,
               1,
               0,
               0}});
  // 69 is the sum of the two set counts over the rows. The listed strings match groups checked
  // below: 3 for the 12 Si alloy's dL/L, mean coefficient and density, 2 for the hardened steel's
  // strengths and 12 for the compression curves.
  s().expectVersionCounts(69, {{"948 974", 3}, {"978", 2}, {"956", 12}});
  // Record 9 is the 58 Si alloy, whose last two temperatures in its row coincide at 1480.15 K, as
  // expected of a eutectic.
  EXPECT_EQ("eutectic composition", str(s().record(9).getMaterialNote()));
  for (int i = 0; i < s().records(); ++i)
    if (i != 9) {
      EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
    }
  for (int i = 0; i < s().records(); ++i) EXPECT_EQ(0, s().record(i).getMolecularWeight()) << i;
}

// The expansion of the annealed ferrosilicons, their mean coefficient and CTE
// from it and their density from the room-temperature value; the 12 Si
// alloy's mean coefficient and density follow its quoted dL/L over both
// segments.  Silicon lowers density and expansion.
TEST(FeAlloysP155, FerrosiliconExpansionAndDensity) {
  for (const Expanding& a : EXPANDING) {
    SCOPED_TRACE(a.uid);
    for (int p : {0, 8, 16, 24}) {
      EXPECT_EQ(a.from, set(a.uid, p, SOLID).getTemperature(0)) << p;
      EXPECT_EQ(a.to, set(a.uid, p, SOLID).getTemperature(1)) << p;
    }
    // The samples stay inside the range: 303 or 323 K at the low end, to - 1 at the high end.
    // Starting 30 K up also avoids 293 K, where the mean coefficient is 0 / 0.
    expectExpansionRelations(s(), a.uid, a.rho293, {a.from + 30, 500, 700, a.to - 1}, 1e-6);
  }
  EXPECT_EQ(0, str(set(FE41SI, 24, SOLID).note).find("annealed, density at room temperature was estimated"));
  EXPECT_EQ(0, str(set(FE50SI, 24, SOLID).note).find("annealed, density at room temperature data given"));
  const BlockOfData &dl = set(FE12SI, 0, SOLID), &rho = set(FE12SI, 24, SOLID);
  // The 12 Si alloy has no CTE set, so its two remaining relations are written out here instead of
  // going through the shared check.
  EXPECT_EQ(nullptr, s().find(FE12SI, 16, SOLID, -1));
  for (double t : {273.0, 500.0, 996.0, 1100.0, 1183.16}) {
    SCOPED_TRACE(t);
    // The mean coefficient is the expansion since 293 K divided by the temperature step. At 500 K
    // a dL/L of 0.0025 would give 0.0025 / 207 = 1.21e-5 per K. A sample at 293 K itself would
    // divide by zero.
    EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), at(FE12SI, 8, SOLID, -1, t), 1e-10);
    // Length grows by 1 + dL/L and volume by its cube, so density falls by that cube. From 7.21
    // g/cm^3 at 293 K, a dL/L of 0.01 would leave 7.21 / 1.0303 = 7.00.
    EXPECT_NEAR(7.21 / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(rho, 24, t), 1e-6 * 7.21);
  }
  for (int p : {0, 8, 24}) EXPECT_EQ("948 974", str(set(FE12SI, p, SOLID).getAddEditHistoryVersionStr())) << p;
  // Starts at 1 because each row is compared with its predecessor.
  for (size_t i = 1; i < sizeof(EXPANDING) / sizeof(EXPANDING[0]); ++i) {
    EXPECT_LT(at(EXPANDING[i].uid, 24, SOLID, -1, 293), at(EXPANDING[i - 1].uid, 24, SOLID, -1, 293)) << i;
    EXPECT_LT(at(EXPANDING[i].uid, 16, SOLID, -1, 600), at(EXPANDING[i - 1].uid, 16, SOLID, -1, 600)) << i;
  }
  // the room-temperature single values fall with silicon too
  const long singles[] = {FE15SI, FE20SI, FE38SI, FE44SI5, FE48SI};
  for (size_t i = 0; i < 5; ++i) {
    const BlockOfData& d = set(singles[i], 24, SOLID);
    // These densities are single values at 293.15 K, not curves, hence the slightly different
    // temperature from the 293 K used for the expanding alloys.
    EXPECT_TRUE(d.isSinglePointData()) << i;
    EXPECT_EQ("", str(d.reference)) << i;
    if (i > 0) {
      EXPECT_LT(valueAt(d, 24, 293.15), at(singles[i - 1], 24, SOLID, -1, 293.15)) << i;
    }
  }
  // This line and the next tie the separate lists together: the highest-silicon single value must
  // lie above the 50 Si curve, and the 12 Si curve above the lowest-silicon single value.
  EXPECT_GT(at(FE48SI, 24, SOLID, -1, 293.15), at(FE50SI, 24, SOLID, -1, 293));
  EXPECT_GT(at(FE12SI, 24, SOLID, -1, 293), at(FE15SI, 24, SOLID, -1, 293.15));
  // conductivity falls with silicon at every temperature and rises with it
  const long conducting[] = {FE20SI, FE38SI, FE41SI, FE44SI5, FE48SI};
  for (size_t i = 0; i < 5; ++i) {
    // The two ends show the rise with temperature; the comparison between neighbouring alloys is
    // made at 700 K only.
    EXPECT_LT(at(conducting[i], 1, SOLID, -1, 293), at(conducting[i], 1, SOLID, -1, 1193.16)) << i;
    if (i > 0) {
      EXPECT_LT(at(conducting[i], 1, SOLID, -1, 700), at(conducting[i - 1], 1, SOLID, -1, 700)) << i;
    }
  }
  expectSegmentsMeet(s(), {8, 9, 24}, 1e-6);
}

// The 53.4 Si alloy's two solid forms under one phase: expansion for both,
// density for the tempered alpha form only, the specific heat phase-level
// with its tested lot.
TEST(FeAlloysP155, TwoSolidFormsOfTheDisilicide) {
  // The position is the orientation index: 0 is the tempered alpha form, 1 the annealed beta form.
  const char* const labels[] = {"alpha phase", "beta phase"};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dl = set(FE53SI, 0, SOLID, o);
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
    for (int p : {0, 8, 16}) EXPECT_EQ(labels[o], str(DataTest::orientationLabel(s().record(8), p, SOLID, o))) << p;
    for (double t : {400.0, 800.0, 1273.0}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), at(FE53SI, 8, SOLID, o, t), 1e-10) << t;
      // The CTE is the slope of dL/L, taken as a central difference. The two points are exactly 1
      // K apart, so the difference is already per kelvin and needs no division. At the last sample
      // this reads dL/L at 1273.5 K.
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), at(FE53SI, 16, SOLID, o, t), 1e-10) << t;
    }
    EXPECT_EQ(str(set(FE53SI, 8, SOLID, o).note), str(set(FE53SI, 16, SOLID, o).note));
  }
  // The cube rule again, with 4.59 g/cm^3 as the alpha form's density at 293 K.
  for (double t : {293.0, 800.0, 1273.0})
    EXPECT_NEAR(4.59 / std::pow(1 + at(FE53SI, 0, SOLID, 0, t), 3), at(FE53SI, 24, SOLID, 0, t), 1e-6 * 4.59) << t;
  EXPECT_EQ(nullptr, s().find(FE53SI, 24, SOLID, 1));
  // Expansion is stored per form only, so a phase-level lookup must find nothing; the specific
  // heat below is the opposite case.
  EXPECT_EQ(nullptr, s().find(FE53SI, 0, SOLID, -1));
  // the annealed form expands less
  EXPECT_LT(at(FE53SI, 16, SOLID, 1, 600), at(FE53SI, 16, SOLID, 0, 600));
  const BlockOfData& cp = set(FE53SI, 9, SOLID);
  EXPECT_EQ("bal. Fe, 53.4 Si (wt %)", str(cp.getComposition()));
  // 1183 K is where the first segment ends, not the end of the data: the set is read at 1473.16 K
  // on the next line.
  EXPECT_EQ(1183, cp.getTemperature(1));
  EXPECT_LT(at(FE53SI, 9, SOLID, -1, 293), at(FE53SI, 9, SOLID, -1, 1473.16));
}

// The 15 Si alloy's resistivity and its conductivity from the same texts.
TEST(FeAlloysP155, ResistivityAndConductivity) {
  const BlockOfData &r = set(FE15SI, 2, SOLID), &c = set(FE15SI, 10, SOLID);
  EXPECT_EQ("", str(r.note));
  // The resistivity has no note of its own, so the derived note starts directly with the
  // calculation and without a leading comma.
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(c.note));
  // The tolerance scales with the conductivity, one part in 1e9.
  for (double t : {252.0, 293.0, 783.0, 1000.0, 1473.16})
    EXPECT_NEAR(1 / valueAt(r, 2, t), valueAt(c, 10, t), 1e-9 / valueAt(r, 2, t)) << t;
}

// The hardened Fe-Ni-C steel yields later in compression than in tension,
// and both strengths fall from 77 K to room temperature.
TEST(FeAlloysP155, StrengthDifferentialOfTheHardenedSteel) {
  // 13 is the yield strength in tension and 21 the one in compression. Both must be recorded at
  // the same strain rate, or the comparison below would mix a rate effect into the difference.
  for (int p : {13, 21}) {
    const BlockOfData& d = set(FE6NI02C, p, SOLID, 0);
    EXPECT_EQ(3.3e-4, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    // These sets run over temperature, so there is no single test temperature to record and the
    // field stays 0, unlike in the stress-strain curves.
    EXPECT_EQ(0, d.getRefTemperatureK()) << p;
    EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_GT(valueAt(d, p, 77), valueAt(d, p, 295.16)) << p;
  }
  for (double t : {77.0, 150.0, 295.16}) EXPECT_GT(at(FE6NI02C, 21, SOLID, 0, t), at(FE6NI02C, 13, SOLID, 0, t)) << t;
}

// The twelve compression curves: the phase is the strain rate and the
// orientation the test temperature; the flow stress rises with the rate and
// falls with the temperature.
TEST(FeAlloysP155, HotCompressionCurves) {
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 4; ++o) {
      // One number identifies the failing curve: 7, for instance, is q = 1, o = 3, the curve at
      // 0.005/s and 1000 C.
      SCOPED_TRACE(q * 4 + o);
      const BlockOfData& d = set(FE11NI65SI25CR, SSCC, q, o);
      EXPECT_EQ(RATES[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(CELSIUS[o] + 273.15, d.getRefTemperatureK(), 1e-9);
      // The lower bound is a true strain here, so the curve has to start at zero strain.
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
      // The cast to int matters: std::to_string on a double would give "700.000000" and not match
      // the label.
      EXPECT_EQ("tested at $$" + std::to_string((int)CELSIUS[o]) + "C$$",
                str(DataTest::orientationLabel(s().record(14), SSCC, q, o)));
      EXPECT_GT(valueAt(d, SSCC, 0.08), valueAt(d, SSCC, 0));
      // The coolest curve has no cooler neighbour, so the comparison starts at the second
      // temperature; the rate check below skips the slowest rate likewise.
      if (o > 0) {
        EXPECT_LT(valueAt(d, SSCC, 0.1), at(FE11NI65SI25CR, SSCC, q, o - 1, 0.1));
      }
      if (q > 0) {
        EXPECT_GT(valueAt(d, SSCC, 0.1), at(FE11NI65SI25CR, SSCC, q - 1, o, 0.1));
      }
    }
  EXPECT_EQ("EE(5^-4)EE/s", str(DataTest::phaseLabel(s().record(14), SSCC, 0)));
  // The 700 C curves at the two faster rates are each fitted in four pieces; the last line of the
  // test checks that such pieces join.
  EXPECT_EQ(4, set(FE11NI65SI25CR, SSCC, 1, 0).getNumOfEqu());
  EXPECT_EQ(4, set(FE11NI65SI25CR, SSCC, 2, 0).getNumOfEqu());
  expectSegmentsMeet(s(), {SSCC, SSC}, 1e-6);
}

// TRIP 590: the shared steel elastic group unchanged, an as-delivered curve
// without a strain rate and six heat-treated ones at 5.6e-4/s, those
// tempered stronger and less ductile than those partitioned.
TEST(FeAlloysP155, Trip590) {
  expectSteelElasticGroup(s(), TRIP590);
  EXPECT_NEAR(7.85, at(TRIP590, 24, SOLID, -1, 293.15), 1e-9);
  EXPECT_EQ("estimated value", str(set(TRIP590, 24, SOLID).note));
  const BlockOfData& ad = set(TRIP590, SSC, 0, 0);
  // A missing strain rate is stored as a very large number and not as 0, so it is recognised by
  // its size.
  EXPECT_GT(ad.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 5e9);
  EXPECT_EQ(str(FXString(ReferencesMetalCompanies::US_STEEL_DATA_SHEET)), str(ad.reference));
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < (q == 0 ? 1 : 3); ++o) {
      const BlockOfData& d = set(TRIP590, SSC, q, o);
      EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9) << q << o;
      if (q > 0) {
        EXPECT_EQ(5.6e-4, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << o;
      }
      if (q > 0) {
        // The heat-treated curves must share one source, taken from the first of them; the
        // as-delivered curve is exempt because it cites its own.
        EXPECT_EQ(str(set(TRIP590, SSC, 1, 0).reference), str(d.reference)) << q << o;
      }
    }
  for (int o = 0; o < 3; ++o) {
    // Orientations 0, 1, 2 stand for 350, 400 and 450 C in both phases; phase 1 is reheated to
    // that temperature after partitioning and phase 2 tempered at it.
    const std::string t = std::to_string(350 + 50 * o);
    EXPECT_NE(std::string::npos, str(set(TRIP590, SSC, 1, o).note).find("reheated to $$" + t + "C$$")) << o;
    EXPECT_NE(std::string::npos, str(set(TRIP590, SSC, 2, o).note).find("tempered at $$" + t + "C$$")) << o;
    EXPECT_GT(at(TRIP590, SSC, 2, o, 0.05), at(TRIP590, SSC, 1, o, 0.05)) << o;
    // The bounds are strains, and the index has to point at the last one: 1 for the tempered
    // curves, 2 for the partitioned ones, which have one segment more. Refitting a curve with
    // another number of segments means changing the index here.
    EXPECT_LT(set(TRIP590, SSC, 2, o).getTemperature(1), set(TRIP590, SSC, 1, o).getTemperature(2)) << o;
    if (o > 0) {
      // Among the partitioned curves a hotter reheat gives a lower stress at 0.02 strain; the
      // tempered ones are not held to this order.
      EXPECT_LT(at(TRIP590, SSC, 1, o, 0.02), at(TRIP590, SSC, 1, o - 1, 0.02)) << o;
    }
  }
}
