// Aluminium-lithium alloys of 10 to 25 at % lithium, the aluminium-copper-
// lithium sheets and the dilute aluminium-copper alloys (zDefineAlAlloysP79):
// the records with their computed compositions and the separators, the
// solid's and the melt's expansion from the density, the elastic constants,
// the extruded rod's strength at two strain rates, the 80 F sheets, the
// conductivity and resistivity from low temperature, the melts' viscosity
// and the compression matrix of the 1.5% copper alloy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

using namespace AlAlloysTest;

namespace {

/// The class's records, loaded on their own at index 1380 with the element
/// records' atomic weights.
const WeightedGrades& grades() {
  static const WeightedGrades g(79, 1380, 12);
  return g;
}
const BlockOfData& set(long uid, int p, int q, int o = -1) { return grades().at(uid, p, q, o); }

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, VIS = DefinePropNames::VISCOSITY,
              ST = DefinePropNames::SURFACE_TENSION;

// clang-format off
const RecordRow RECORDS[] = {
    {132, "Al - 2.8 Li (wt %) (10 a/o Li)", {}, "", "97.22 Al, 2.78 Li (wt %) or 90 Al, 10 Li (at %)", 888.15, 911.15, 14},
    {133, "Al - 3.37 Li (wt %) (12 a/o Li)", {}, "", "bal. Al, 3.373 Li, 0.183 Fe, 0.0515 Si, 0.033 Mg, 0.01175 Cu, 0.001175 Ti, 0.00066 Cd (wt %)", 880.15, 905.15, 14},
    {134, "Al - 6 Li (wt %) (20 a/o Li)", {}, "", "93.96 Al, 6.04 Li (wt %) or 80 Al, 20 Li (at %)", 867.15, 888.15, 10},
    {135, "Al - 7.9 Li (wt %) (25 a/o Li)", {}, "", "92.1 Al, 7.9 Li (wt %) or 75 Al, 25 Li (at %)", 867.15, 876.15, 10},
    {10237, "Al - 4 Cu - 1 Li (3.9 a/o Li)", {}, "", "95 Al, 4 Cu, 1 Li (wt %) or 94.447 Al, 1.688 Cu, 3.865 Li (at %)", 0, 0, 3},
    {10238, "Al - 2.1 Li - 1 Cu (7.7 a/o Li)", {}, "", "96.9 Al, 1 Cu, 2.1 Li (wt %) or 91.86 Al, 0.403 Cu, 7.737 Li (at %)", 0, 0, 3},
    {15354, "Al - 0.5 Cu (wt %)", {}, "", "99.5 Al, 0.5 Cu (wt %) or 99.79 Al, 0.213 Cu (at %)", 923.15, 933.15, 5},
    {15360, "Al - 1 Cu (wt %)", {}, "", "99 Al, 1 Cu (wt %) or 99.57 Al, 0.427 Cu (at %)", 913.15, 931.15, 5},
    {8928, "Al - 1.5 Cu (wt %)", {}, "", "98.5 Al, 1.5 Cu (wt %) or 99.36 Al, 0.642 Cu (at %)", 905.15, 931.15, 17},
    {15359, "Al - 3 Cu (wt %)", {}, "", "97 Al, 3 Cu (wt %) or 98.7 Al, 1.3 Cu (at %)", 876.15, 928.15, 5},
};
// clang-format on

/// The dilute aluminium-copper alloys from leanest to richest.
const long COPPER[] = {15354, 15360, 8928, 15359};

}  // namespace

// Twelve records: the four aluminium-lithium alloys continuing their group,
// a separator, the two aluminium-copper-lithium alloys, a separator and the
// four dilute aluminium-copper alloys; lithium-bearing records in the "Al
// Li" family.
TEST(AlAlloysP79, TheRecords) {
  ASSERT_EQ(grades().start() + 12, grades().end());
  int at = 0;
  for (const RecordRow& r : RECORDS) {
    if (at == 4 || at == 7) expectSeparator(grades().record(at++));
    expectRecordOfFamily(grades().record(at++), r,
                         std::string(r.name).find(" Li") != std::string::npos ? "Al Li" : "Al");
  }
}

// The solid aluminium-lithium alloys: density, dL/L, mean coefficient and
// coefficient one model from 293 K (the density from dL/L, dL/L from the
// density); only the 12 at % alloy's carry a tested lot, the 12.5 at % of
// the density article, its record keeping its own analysis; the density
// falls with lithium; the melts' expansion from their density from the
// first liquid breakpoint, the 10 at % alloy's surface tension ending at
// 1070 K and the 25 at % alloy's viscosity at 1050 K.
TEST(AlAlloysP79, AluminiumLithiumExpansionFromDensity) {
  const long lithium[] = {132, 133, 134, 135};
  const double solidTo[] = {886, 873.16, 884, 884};
  for (int i = 0; i < 4; ++i) {
    const long uid = lithium[i];
    SCOPED_TRACE(uid);
    expectExpansionModel(grades().byId(uid), 0, 2e-5);
    EXPECT_EQ(solidTo[i], lastBreakpoint(set(uid, RHO, 0)));
    for (int p : {RHO, DLL, MTE, CTE}) {
      EXPECT_EQ(uid == 133 ? "96.46 Al, 3.54 Li (wt %) or 87.5 Al, 12.5 Li (at %)" : "",
                str(set(uid, p, 0).getComposition()))
          << p;
    }
    if (i > 0) {
      EXPECT_LT(valueAt(set(uid, RHO, 0), RHO, 293), valueAt(set(lithium[i - 1], RHO, 0), RHO, 293));
    }
    if (uid != 133) {
      expectExpansionModel(grades().byId(uid), 1, 1e-5);
      for (int p : {VIS, ST}) {
        EXPECT_GT(valueAt(set(uid, p, 1), p, set(uid, p, 1).getTemperature(0)),
                  valueAt(set(uid, p, 1), p, lastBreakpoint(set(uid, p, 1))))
            << p;
      }
    }
  }
  EXPECT_EQ(1070.0, lastBreakpoint(set(132, ST, 1)));
  EXPECT_EQ(1073.16, lastBreakpoint(set(132, VIS, 1)));
  EXPECT_EQ(1050.0, lastBreakpoint(set(135, VIS, 1)));
  EXPECT_EQ(1053.16, lastBreakpoint(set(135, ST, 1)));
  EXPECT_EQ(950.0, set(132, DLL, 1).getRefTemperatureK());
  EXPECT_EQ(923.0, set(134, MTE, 1).getRefTemperatureK());
}

// The elastic constants of the 10 and 12 at % alloys: aluminium's times
// 81/69 and 83/69, Poisson's ratio one text in both, the modulus citing
// its room-temperature source before the temperature dependence.
TEST(AlAlloysP79, AluminiumLithiumElasticConstants) {
  expectAluminiumModuliTimes(grades().byId(132), 81.0 / 69);
  expectAluminiumModuliTimes(grades().byId(133), 83.0 / 69);
  EXPECT_EQ(str(set(132, NU, 0).getEquation(0)), str(set(133, NU, 0).getEquation(0)));
  const std::string modulus = str(set(133, E, 0).getReference()), shear = str(set(133, G, 0).getReference());
  EXPECT_EQ(0u, modulus.find("room temperature value from "));
  EXPECT_TRUE(endsWith(modulus, shear));
  EXPECT_EQ(modulus, str(set(132, E, 0).getReference()));
}

// The extruded 12 at % rod at 0.0001/s (orientation 1, written first) and
// 0.01/s (orientation 0): strength falling from room temperature, yield
// below tensile, the slower test the weaker when hot, the elongation
// rising; the yield notes naming the offset.
TEST(AlAlloysP79, TheExtrudedRodAtTwoStrainRates) {
  const Material& m = grades().byId(133);
  const double slowTo[] = {853.16, 853.16, 853.16}, fastTo[] = {823.16, 823.16, 823.16};
  int k = 0;
  for (int p : {UTS, YS, EL}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(2, orientations(m, p, 0));
    const BlockOfData &slow = set(133, p, 0, 1), &fast = set(133, p, 0, 0);
    EXPECT_EQ(0.0001, extraOf(slow));
    EXPECT_EQ(0.01, extraOf(fast));
    EXPECT_EQ(slowTo[k], lastBreakpoint(slow));
    EXPECT_EQ(fastTo[k++], lastBreakpoint(fast));
    EXPECT_EQ(p == YS, endsWith(str(slow.getNote()), ", 0.2% offset"));
    expectPiecesJoin(slow, p, 1e-6);
    expectPiecesJoin(fast, p, 1e-6);
    for (double t = 303; t <= 823; t += 10) {
      const int sign = p == EL ? 1 : -1;
      EXPECT_GT(sign * valueAt(fast, p, t), sign * valueAt(fast, p, t - 10)) << t;
      EXPECT_GT(sign * valueAt(slow, p, t), sign * valueAt(slow, p, t - 10)) << t;
      if (p != EL && t > 573) {
        EXPECT_LT(valueAt(slow, p, t), valueAt(fast, p, t)) << t;
      }
    }
  }
  for (int o : {0, 1}) {
    for (double t = 293; t <= lastBreakpoint(set(133, YS, 0, o)); t += 10) {
      EXPECT_LT(valueAt(set(133, YS, 0, o), YS, t), valueAt(set(133, UTS, 0, o), UTS, t)) << o << " " << t;
    }
  }
}

// The aluminium-copper-lithium sheets: volume-averaged densities, true
// stress-true strain at 80 F (299.8167 K unrounded) and 0.001/s from zero
// strain, joined, rising, the aged sheet above the solution-treated one
// and ending sooner, the copper-rich alloy the stronger.
TEST(AlAlloysP79, TheAluminiumCopperLithiumSheets) {
  for (long uid : {10237L, 10238L}) {
    SCOPED_TRACE(uid);
    EXPECT_TRUE(set(uid, RHO, 0).isSinglePointData());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS),
              str(set(uid, RHO, 0).getNote())
                  .substr(0, str(ConstantsForEstimatedFrom::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS).size()));
    for (int q : {0, 1}) {
      const BlockOfData& c = set(uid, TSS, q, 0);
      EXPECT_EQ(TempConversion::convertFtoK(80), c.getRefTemperatureK());
      EXPECT_NEAR(299.8167, c.getRefTemperatureK(), 1e-4);
      EXPECT_EQ(0.001, extraOf(c));
      EXPECT_EQ(0.0, c.getTemperature(0));
      expectPiecesJoin(c, TSS, 1e-3);
      for (double e = 0.002; e <= lastBreakpoint(c); e += 0.002) {
        EXPECT_GT(valueAt(c, TSS, e), valueAt(c, TSS, e - 0.002)) << q << " " << e;
      }
    }
    const BlockOfData &treated = set(uid, TSS, 0, 0), &aged = set(uid, TSS, 1, 0);
    EXPECT_LT(lastBreakpoint(aged), lastBreakpoint(treated));
    for (double e = 0; e <= lastBreakpoint(aged); e += 0.005) {
      EXPECT_LT(valueAt(treated, TSS, e), valueAt(aged, TSS, e)) << e;
    }
  }
  EXPECT_EQ(3, set(10238, TSS, 1, 0).getNumOfEqu());
  for (int q : {0, 1}) {
    for (double e = 0; e <= 0.12; e += 0.01) {
      EXPECT_GT(valueAt(set(10237, TSS, q, 0), TSS, e), valueAt(set(10238, TSS, q, 0), TSS, e)) << q << " " << e;
    }
  }
}

// The dilute aluminium-copper alloys: conductivity from 4 K peaking below
// 100 K and lower the more copper at every temperature, its pieces joined
// (the 0.5% alloy's quoted first piece too); the resistivity and
// conductivity from one ln-form equation from 1 K, the first piece
// constant, rising with copper; the melts' viscosity falling; the history
// codes of the 0.5% alloy; the 1.5% alloy with an estimated density, its
// conductivity estimated and no resistivity.
TEST(AlAlloysP79, TheDiluteAluminiumCopperAlloys) {
  const std::string base = str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE);
  for (int i = 0; i < 4; ++i) {
    const long uid = COPPER[i];
    SCOPED_TRACE(uid);
    const BlockOfData& k = set(uid, K, 0);
    EXPECT_EQ(4.0, k.getTemperature(0));
    expectPiecesJoin(k, K, 1e-4 * valueAt(k, K, 30));
    double peak = 0, peakAt = 0;
    for (double t = 4; t <= lastBreakpoint(k); t += 1) {
      if (valueAt(k, K, t) > peak) {
        peak = valueAt(k, K, t);
        peakAt = t;
      }
    }
    EXPECT_LT(peakAt, 100.0);
    EXPECT_GT(peak, 1.3 * valueAt(k, K, 293));
    if (i > 0) {
      for (double t = 4; t <= 873; t *= 1.1) {
        EXPECT_LT(valueAt(k, K, t), valueAt(set(COPPER[i - 1], K, 0), K, t)) << t;
      }
    }
    const BlockOfData& v = set(uid, VIS, 1);
    EXPECT_EQ(9, (int)v.getEquationType());
    EXPECT_GT(valueAt(v, VIS, 973), valueAt(v, VIS, 1173.16));
    if (uid == 8928) continue;
    const BlockOfData &r = set(uid, RES, 0), &s = set(uid, SIG, 0);
    expectResistivityPair(r, s, base);
    EXPECT_EQ(8, (int)r.getEquationType());
    EXPECT_EQ(1.0, r.getTemperature(0));
    EXPECT_EQ(15.0, r.getTemperature(1));
    EXPECT_EQ(valueAt(r, RES, 1), valueAt(r, RES, 15));
    EXPECT_EQ("970", str(r.getAddEditHistoryVersionStr()));
    for (double t = 16; t <= lastBreakpoint(r); t *= 1.05) {
      EXPECT_GT(valueAt(r, RES, t), valueAt(r, RES, t / 1.05)) << t;
    }
  }
  EXPECT_LT(valueAt(set(15354, RES, 0), RES, 293), valueAt(set(15360, RES, 0), RES, 293));
  EXPECT_LT(valueAt(set(15360, RES, 0), RES, 293), valueAt(set(15359, RES, 0), RES, 293));
  DataTest::forEachDataSet(grades().byId(15354), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == VIS ? "978" : p == RES || p == SIG ? "970" : "958", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ("", str(set(8928, RHO, 0).getReference()));
  EXPECT_TRUE(
      endsWith(str(set(8928, K, 0).getNote()), str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS)));
  EXPECT_EQ(nullptr, DataTest::dataSet(grades().byId(8928), RES, 0));
}

// The 1.5% copper alloy's compression matrix: five strain-rate phases of
// three, two, four, two and three test temperatures, each set's reference
// temperature its label's in kelvin and its extra its phase's strain rate;
// the flow stress at every strain higher at the higher strain rate of one
// temperature and at the lower temperature of one strain rate.
TEST(AlAlloysP79, TheCompressionMatrix) {
  const Material& m = grades().byId(8928);
  const struct {
    double rate;
    int temperatures[4];
  } phases[] = {{0.05, {300, 400, 500, 0}},
                {0.3, {350, 450, 0, 0}},
                {1.5, {300, 350, 400, 500}},
                {6, {350, 450, 0, 0}},
                {15, {300, 400, 500, 0}}};
  for (int q = 0; q < 5; ++q) {
    int count = 0;
    for (int o = 0; o < 4 && phases[q].temperatures[o]; ++o, ++count) {
      const BlockOfData& d = set(8928, CSS, q, o);
      EXPECT_EQ(phases[q].rate, extraOf(d));
      EXPECT_EQ(TempConversion::convertCtoK(phases[q].temperatures[o]), d.getRefTemperatureK());
      EXPECT_EQ(str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED),
                str(d.getNote()).substr(0, str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED).size()));
      expectPiecesJoin(d, CSS, 1e-3);
      for (double e = 0.01; e <= lastBreakpoint(d); e += 0.01) {
        EXPECT_GT(valueAt(d, CSS, e), valueAt(d, CSS, e - 0.01)) << q << "|" << o << " " << e;
      }
      if (o > 0) {
        for (double e = 0; e <= 0.9; e += 0.05) {
          EXPECT_LT(valueAt(d, CSS, e), valueAt(set(8928, CSS, q, o - 1), CSS, e)) << q << "|" << o << " " << e;
        }
      }
    }
    EXPECT_EQ(count, orientations(m, CSS, q));
  }
  // the same temperature at neighbouring strain rates
  const int pairs[][4] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {0, 1, 2, 2}, {2, 2, 4, 1}, {0, 2, 2, 3},
                          {2, 3, 4, 2}, {1, 0, 2, 1}, {1, 0, 3, 0}, {1, 1, 3, 1}};
  for (const auto& p : pairs) {
    for (double e = 0; e <= 0.9; e += 0.05) {
      EXPECT_LT(valueAt(set(8928, CSS, p[0], p[1]), CSS, e), valueAt(set(8928, CSS, p[2], p[3]), CSS, e))
          << p[0] << "|" << p[1] << " " << e;
    }
  }
}
