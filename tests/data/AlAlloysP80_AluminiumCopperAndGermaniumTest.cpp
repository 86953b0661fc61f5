// The aluminium-copper alloys from 4 to 45 wt % copper and the aluminium-
// germanium alloys (zDefineAlAlloysP80): the records with their computed
// compositions and the separator, the melts' density and expansion, the
// solid's conductivity from 4 K, the resistivity and conductivity pairs of
// the solid and the melt, the melts' conductivity, viscosity and surface
// tension, and the germanium alloys' densities and moduli.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"

using namespace AlAlloysTest;

namespace {

/// The class's records, loaded on their own at index 1380 with the element
/// records' atomic weights.
const WeightedGrades& grades() {
  static const WeightedGrades g(80, 1380, 21);
  return g;
}
const BlockOfData& set(long uid, int p, int q, int o = -1) { return grades().at(uid, p, q, o); }

constexpr int VIS = DefinePropNames::VISCOSITY, ST = DefinePropNames::SURFACE_TENSION;

// clang-format off
const RecordRow RECORDS[] = {
    {138, "Al - 4 Cu (wt %)", {}, "", "96 Al, 4 Cu (wt %) or 98.26 Al, 1.74 Cu (at %)", 857.15, 924.15, 8},
    {15358, "Al - 5 Cu (wt %)", {}, "", "95 Al, 5 Cu (wt %) or 97.81 Al, 2.19 Cu (at %)", 836.15, 921.15, 5},
    {15357, "Al - 10 Cu (wt %)", {}, "", "90 Al, 10 Cu (wt %) or 95.49 Al, 4.51 Cu (at %)", 821.15, 908.15, 8},
    {15356, "Al - 15 Cu (wt %)", {}, "", "85 Al, 15 Cu (wt %) or 93.03 Al, 6.97 Cu (at %)", 821.15, 891.15, 5},
    {139, "Al - 20 Cu (wt %)", {}, "", "80 Al, 20 Cu (wt %) or 90.4 Al, 9.6 Cu (at %)", 821.15, 874.15, 11},
    {9503, "Al - 21 Cu (wt %)", {}, "", "79 Al, 21 Cu (wt %) or 89.86 Al, 10.14 Cu (at %)", 821.15, 869.15, 7},
    {16376, "Al - 22.5 Cu (wt %)", {}, "", "77.5 Al, 22.5 Cu (wt %) or 89.03 Al, 10.97 Cu (at %)", 821.15, 863.15, 6},
    {15355, "Al - 25 Cu (wt %)", {}, "", "75 Al, 25 Cu (wt %) or 87.6 Al, 12.4 Cu (at %)", 821.15, 853.15, 4},
    {140, "Al - 30 Cu (wt %)", {}, "", "70 Al, 30 Cu (wt %) or 84.6 Al, 15.4 Cu (at %)", 821.15, 832.15, 11},
    {9502, "Al - 33 Cu (wt %)", {}, "", "67 Al, 33 Cu (wt %) or 82.7 Al, 17.3 Cu (at %)", 821.15, 821.15, 7},
    {15353, "Al - 35 Cu (wt %)", {}, "", "65 Al, 35 Cu (wt %) or 81.39 Al, 18.61 Cu (at %)", 821.15, 828.15, 3},
    {9495, "Al - 37 Cu (wt %)", {}, "", "63 Al, 37 Cu (wt %) or 80.04 Al, 19.96 Cu (at %)", 821.15, 833.15, 7},
    {15352, "Al - 40 Cu (wt %)", {}, "", "60 Al, 40 Cu (wt %) or 77.94 Al, 22.06 Cu (at %)", 821.15, 844.15, 4},
    {15351, "Al - 45 Cu (wt %)", {}, "", "55 Al, 45 Cu (wt %) or 74.22 Al, 25.78 Cu (at %)", 821.15, 854.15, 3},
    {16329, "Al - 10 Ge (at %)", {}, "", "75.43 Al, 24.57 Ge (wt %) or 89.2 Al, 10.8 Ge (at %)", 968.15, 1137.15, 2},
    {16336, "Al - 10 Ge - 10 Si (at %)", {}, "", "68.19 Al, 22.93 Ge, 8.87 Si (wt %) or 80 Al, 10 Ge, 10 Si (at %)", 0, 0, 2},
    {16330, "Al - 20 Ge (at %)", {}, "", "58.6 Al, 41.4 Ge (wt %) or 79.2 Al, 20.8 Ge (at %)", 968.15, 1056.15, 2},
    {16331, "Al - 28.4 Ge (at %)", {}, "", "48.38 Al, 51.62 Ge (wt %) or 71.6 Al, 28.4 Ge (at %)", 968.15, 968.15, 2},
    {16332, "Al - 40 Ge (at %)", {}, "", "35.8 Al, 64.2 Ge (wt %) or 60 Al, 40 Ge (at %)", 968.15, 1089.15, 3},
    {16333, "Al - 50 Ge (at %)", {}, "", "27.1 Al, 72.9 Ge (wt %) or 50 Al, 50 Ge (at %)", 968.15, 1180.15, 2},
};
// clang-format on

/// The melts with a density and its expansion: unique ID and range (K).
const struct {
  long uid;
  double lo, hi;
} MELTS[] = {{138, 922, 1300}, {139, 873, 1300},  {9503, 933, 1035}, {16376, 940, 1160},
             {140, 836, 1300}, {9502, 933, 1035}, {9495, 835, 1035}};

/// The aluminium-copper alloys with a solid resistivity pair, leanest first.
const long SOLID_PAIRS[] = {15358, 15357, 15356, 139, 15355, 140, 15353, 15351};

}  // namespace

// Twenty-one records: fourteen aluminium-copper alloys continuing the group
// of the dilute ones (the 35% and 45% alloys in the "Al Cu" family), a
// separator and the germanium alloys, whose compositions come from 10.8 and
// 20.8 at % germanium where the names say 10 and 20; the eutectic alloys
// with solidus equal to liquidus and their note, the silicon-bearing alloy
// without either.
TEST(AlAlloysP80, TheRecords) {
  ASSERT_EQ(grades().start() + 21, grades().end());
  int at = 0;
  for (const RecordRow& r : RECORDS) {
    if (at == 14) expectSeparator(grades().record(at++));
    const long uid = r.uid;
    expectRecordOfFamily(grades().record(at++), r, uid == 15353 || uid == 15351 ? "Al Cu" : "Al");
    const std::string note = str(grades().byId(uid).getMaterialNote());
    EXPECT_EQ(uid == 9502 || uid == 16331 ? "eutectic composition" : "", note) << uid;
  }
}

// The melts' density, dL/L, mean coefficient and coefficient one model from
// the first breakpoint, each on the density's range; the 4% melt's four
// sets on its tested composition; the density rising with copper at 940 K.
TEST(AlAlloysP80, MeltDensityAndExpansion) {
  double last = 0;
  for (const auto& melt : MELTS) {
    SCOPED_TRACE(melt.uid);
    expectExpansionModel(grades().byId(melt.uid), 1, 1e-5);
    for (int p : {RHO, DLL, MTE, CTE}) {
      EXPECT_EQ(melt.lo, set(melt.uid, p, 1).getTemperature(0)) << p;
      EXPECT_EQ(melt.hi, lastBreakpoint(set(melt.uid, p, 1))) << p;
      EXPECT_EQ(melt.uid == 138 ? "bal. Al, 4 Cu (wt %)" : "", str(set(melt.uid, p, 1).getComposition())) << p;
    }
    const double rho = valueAt(set(melt.uid, RHO, 1), RHO, 940);
    EXPECT_GT(rho, last);
    last = rho;
  }
}

// The solid's conductivity from 4 K to 833 K (4% and 5%) or 821 K, its
// pieces joined (the 4% alloy's quoted first piece and the 25% alloy's
// quoted constant last piece too); the 4% and 5% alloys peaking between 30
// K and 150 K, the richer ones, their residual resistance ruling, rising to
// a peak between 300 K and 650 K (the copper dissolving above); at
// every temperature to 600 K lower the more copper (alloys 5 wt % or more
// apart); the melts' conductivity from the Wiedemann-Franz law rising to
// 973.16 K, below the solid's at 821 K.
TEST(AlAlloysP80, ThermalConductivity) {
  const long ladder[] = {138, 15357, 139, 140, 15352};
  for (int i = 0; i < 14; ++i) {
    const long uid = RECORDS[i].uid;
    if (uid == 16376) continue;
    SCOPED_TRACE(uid);
    const BlockOfData& k = set(uid, K, 0);
    EXPECT_EQ(4.0, k.getTemperature(0));
    EXPECT_EQ(i < 2 ? 833.0 : 821.0, lastBreakpoint(k));
    EXPECT_EQ("958", str(k.getAddEditHistoryVersionStr()));
    expectPiecesJoin(k, K, 1e-4 * valueAt(k, K, 30));
    double peak = 0, peakAt = 0;
    for (double t = 4; t <= 821; t += 1) {
      if (valueAt(k, K, t) > peak) {
        peak = valueAt(k, K, t);
        peakAt = t;
      }
    }
    EXPECT_GT(peakAt, i < 2 ? 30.0 : 300.0);
    EXPECT_LT(peakAt, i < 2 ? 150.0 : 650.0);
  }
  EXPECT_EQ(1.49745417, valueAt(set(15355, K, 0), K, 700));
  for (int i = 1; i < 5; ++i) {
    for (double t = 4; t <= 600; t *= 1.1) {
      EXPECT_LT(valueAt(set(ladder[i], K, 0), K, t), valueAt(set(ladder[i - 1], K, 0), K, t)) << ladder[i] << " " << t;
    }
  }
  for (long uid : {15357L, 139L, 140L, 15352L}) {
    const BlockOfData& melt = set(uid, K, 1);
    EXPECT_EQ(973.16, lastBreakpoint(melt));
    EXPECT_EQ("982", str(melt.getAddEditHistoryVersionStr()));
    EXPECT_LT(valueAt(melt, K, melt.getTemperature(0)), valueAt(melt, K, 973.16)) << uid;
    EXPECT_LT(valueAt(melt, K, melt.getTemperature(0)), valueAt(set(uid == 15352 ? 140 : uid, K, 0), K, 821)) << uid;
  }
}

// The resistivity and conductivity pairs: the solid's from the 1981 report
// from 1 K, its first piece constant (the residual, the 5% alloy's in ln
// form), rising with temperature, more copper the more resistive at room
// temperature; the 4% melt's from its resistivity (2.3557e-7 ohm-m at 1000
// K); the 10%, 20%, 30% and 40% melts' from their conductivity, the
// resistivity set saying so, rising with copper at 900 K.
TEST(AlAlloysP80, ResistivityAndConductivityPairs) {
  const std::string base = str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE);
  double last = 0;
  for (long uid : SOLID_PAIRS) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = set(uid, RES, 0), &s = set(uid, SIG, 0);
    expectResistivityPair(r, s, base);
    EXPECT_EQ(uid == 15358 ? 8 : 0, (int)r.getEquationType());
    EXPECT_EQ(1.0, r.getTemperature(0));
    EXPECT_EQ(uid == 15358 ? 835.16 : 821.16, lastBreakpoint(r));
    EXPECT_EQ(valueAt(r, RES, 1), valueAt(r, RES, r.getTemperature(1)));
    EXPECT_EQ("970", str(r.getAddEditHistoryVersionStr()));
    for (double t = r.getTemperature(1) + 1; t <= lastBreakpoint(r); t *= 1.05) {
      EXPECT_GT(valueAt(r, RES, t), valueAt(r, RES, t / 1.05)) << t;
    }
    EXPECT_GT(valueAt(r, RES, 293), last);
    last = valueAt(r, RES, 293);
  }
  expectResistivityPair(set(138, RES, 1), set(138, SIG, 1));
  EXPECT_NEAR(2.3557e-7, valueAt(set(138, RES, 1), RES, 1000), 1e-11);
  EXPECT_NEAR(4.245e6, valueAt(set(138, SIG, 1), SIG, 1000), 1e3);
  last = 0;
  for (long uid : {15357L, 139L, 140L, 15352L}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = set(uid, RES, 1), &s = set(uid, SIG, 1);
    EXPECT_EQ(str(r.getEquation(0)), str(s.getEquation(0)));
    EXPECT_EQ(r.getTemperature(0), s.getTemperature(0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(r.getNote()));
    EXPECT_EQ("", str(s.getNote()));
    EXPECT_NEAR(1.0, valueAt(r, RES, 950) * valueAt(s, SIG, 950), 1e-9);
    EXPECT_GT(valueAt(r, RES, 900), last);
    last = valueAt(r, RES, 900);
  }
}

// The melts' viscosity in Arrhenius form falling with temperature, the
// more copper the more viscous at 1000 K within one source; the surface
// tension falling; the densities of the 5%, 10% and 15% alloys the
// elements' volume-weighted average (the 5% alloy's between aluminium's
// and the 10% alloy's, where its source's 2.5 g/cm3 fell below aluminium).
TEST(AlAlloysP80, MeltViscositySurfaceTensionAndDensities) {
  const std::vector<std::vector<long>> sources = {
      {138, 139, 140}, {15358, 15357, 15356, 15355}, {9503, 9502, 9495}, {16376}};
  for (const auto& source : sources) {
    double last = 0;
    for (long uid : source) {
      SCOPED_TRACE(uid);
      const BlockOfData& v = set(uid, VIS, 1);
      EXPECT_EQ(9, (int)v.getEquationType());
      EXPECT_GT(valueAt(v, VIS, v.getTemperature(0)), valueAt(v, VIS, lastBreakpoint(v)));
      EXPECT_GT(valueAt(v, VIS, 1000), last);
      last = valueAt(v, VIS, 1000);
    }
  }
  for (long uid : {9503L, 16376L, 9502L, 9495L}) {
    const BlockOfData& s = set(uid, ST, 1);
    EXPECT_GT(valueAt(s, ST, s.getTemperature(0)), valueAt(s, ST, lastBreakpoint(s))) << uid;
  }
  const double aluminium = 2.70, copper = 8.96;
  const struct {
    long uid;
    double copperShare;
  } densities[] = {{15358, 0.05}, {15357, 0.10}, {15356, 0.15}};
  for (const auto& d : densities) {
    const BlockOfData& rho = set(d.uid, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_NEAR(1 / ((1 - d.copperShare) / aluminium + d.copperShare / copper), valueAt(rho, RHO, 293.15), 0.01)
        << d.uid;
  }
  EXPECT_GT(valueAt(set(15358, RHO, 0), RHO, 293.15), aluminium);
  EXPECT_LT(valueAt(set(15358, RHO, 0), RHO, 293.15), valueAt(set(15357, RHO, 0), RHO, 293.15));
}

// The germanium alloys: a room-temperature density each, denser the more
// germanium, the silicon-bearing alloy lighter than the 10.8 at % alloy and
// citing its own source; the moduli falling from 293 K to 573.16 K, the 40
// at % alloy's on two orientations (as-cast, annealed) and none at phase
// level; every set with history "976".
TEST(AlAlloysP80, TheGermaniumAlloys) {
  const long germanium[] = {16329, 16330, 16331, 16332, 16333};
  double last = 0;
  for (long uid : germanium) {
    const double rho = valueAt(set(uid, RHO, 0), RHO, 293.15);
    EXPECT_GT(rho, last) << uid;
    last = rho;
  }
  EXPECT_LT(valueAt(set(16336, RHO, 0), RHO, 293.15), valueAt(set(16329, RHO, 0), RHO, 293.15));
  EXPECT_NE(str(set(16336, RHO, 0).getReference()), str(set(16329, RHO, 0).getReference()));
  EXPECT_EQ(str(set(16336, RHO, 0).getReference()), str(set(16336, E, 0).getReference()));
  const Material& annealedAndCast = grades().byId(16332);
  EXPECT_EQ(nullptr, DataTest::dataSet(annealedAndCast, E, 0));
  EXPECT_EQ(2, orientations(annealedAndCast, E, 0));
  for (long uid : {16329L, 16336L, 16330L, 16331L, 16332L, 16333L}) {
    DataTest::forEachDataSet(grades().byId(uid), [&](int p, int, int o, const BlockOfData& d) {
      EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      if (p == E) {
        EXPECT_EQ(293.0, d.getTemperature(0));
        EXPECT_EQ(573.16, lastBreakpoint(d));
        for (double t = 303; t <= 573; t += 10) {
          EXPECT_LT(valueAt(d, E, t), valueAt(d, E, t - 10)) << uid << "|" << o << " " << t;
        }
      }
    });
  }
}
