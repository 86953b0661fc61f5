// Aluminium-silicon alloys from 10% to 90% silicon: the records with their computed compositions, the resistivity and
// conductivity pairs, the melt's conductivity by source, the melt's and the
// solid's expansion and density, the surface tension of tested and
// estimated melts and the history codes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace AlAlloysTest;

namespace {

constexpr int VIS = DefinePropNames::VISCOSITY;

/// The class's records, loaded on their own at index 1370.
const WeightedGrades& grades() {
  static const WeightedGrades g(82, 1370, 19);
  return g;
}
const BlockOfData& set(long uid, int p, int q, int o = -1) { return grades().at(uid, p, q, o); }

// clang-format off
const RecordRow RECORDS[] = {
    {16739, "Al - 10 Si (wt %)", {}, "", "89.9 Al, 10.1 Si (wt %) or 90.26 Al, 9.74 Si (at %)", 838.15, 870.5, 14},
    {16740, "Al - 11 Si (wt %)", {}, "", "89 Al, 11 Si (wt %) or 89.39 Al, 10.61 Si (at %)", 838.15, 863, 12},
    {16352, "Al - 11.5 Si (wt %)", {}, "", "88.5 Al, 11.5 Si (wt %) or 88.9 Al, 11.1 Si (at %)", 838.15, 859, 13},
    {16741, "Al - 12 Si (wt %)", {}, "", "88 Al, 12 Si (wt %) or 88.42 Al, 11.58 Si (at %)", 838.15, 855, 12},
    {16742, "Al - 12.6 Si (wt %)", {}, "", "87.4 Al, 12.6 Si (wt %) or 87.84 Al, 12.16 Si (at %)", 838.15, 850, 10},
    {9044, "Al - 13 Si (wt %)", {}, "", "86.01 Al, 13.08 Si, 0.76 Fe, 0.15 Cu (wt %) or 86.87 Al, 12.69 Si, 0.371 Fe, "
                                        "0.0643 Cu (at %)", 838.15, 859.7, 6},
    {17427, "Al - 15 Si (wt %)", {}, "", "85 Al, 15 Si (wt %) or 85.5 Al, 14.5 Si (at %)", 838.15, 888, 3},
    {9045, "Al - 17 Si (wt %)", {}, "", "81.8 Al, 17.27 Si, 0.81 Fe, 0.12 Cu (wt %) or 82.77 Al, 16.79 Si, 0.396 Fe, "
                                        "0.0516 Cu (at %)", 838.15, 915.9, 10},
    {9434, "Al - 20 Si (wt %)", {}, "", "80 Al, 20 Si (wt %) or 80.63 Al, 19.37 Si (at %)", 838.15, 956.8, 10},
    {136, "Al - 22 Si (wt %)", {}, "", "78 Al, 22 Si (wt %) or 78.68 Al, 21.32 Si (at %)", 838.15, 983.6, 8},
    {17428, "Al - 25 Si (wt %)", {}, "", "75 Al, 25 Si (wt %) or 75.74 Al, 24.26 Si (at %)", 838.15, 1023, 3},
    {137, "Al - 30 Si (wt %)", {}, "", "70 Al, 30 Si (wt %) or 70.84 Al, 29.16 Si (at %)", 838.15, 1086.4, 8},
    {9435, "Al - 35 Si (wt %)", {}, "", "67 Al, 33 Si (wt %) or 67.88 Al, 32.12 Si (at %)", 838.15, 1147.2, 7},
    {9436, "Al - 41 Si (wt %)", {}, "", "59 Al, 41 Si (wt %) or 59.97 Al, 40.03 Si (at %)", 838.15, 1216.5, 5},
    {9437, "Al - 51 Si (wt %)", {}, "", "49 Al, 51 Si (wt %) or 50 Al, 50 Si (at %)", 838.15, 1323.3, 6},
    {18969, "Al - 60 Si (wt %)", {}, "", "40 Al, 60 Si (wt %) or 40.97 Al, 59.03 Si (at %)", 838.15, 1410, 1},
    {18970, "Al - 65 Si (wt %)", {}, "", "35 Al, 65 Si (wt %) or 35.92 Al, 64.08 Si (at %)", 838.15, 1451, 1},
    {18971, "Al - 80 Si (wt %)", {}, "", "20 Al, 80 Si (wt %) or 20.65 Al, 79.35 Si (at %)", 838.15, 1574, 1},
    {16201, "Al - 90 Si (wt %)", {}, "", "9.64 Al, 90.36 Si (wt %) or 10 Al, 90 Si (at %)", 838.15, 1636.4, 5},
};
// clang-format on

/// The melt's first breakpoint (its liquidus) and the solid sets' last.
const struct {
  long uid;
  double t0, solidTo, liquidFrom, liquidTo;
} RANGES[] = {{16739, 871, 838.16, 874, 1073.16},
              {16740, 863, 841.16, 868, 1023.16},
              {16352, 859, 843.16, 866, 1023.16},
              {16741, 855, 844.16, 863, 1023.16}};

}  // namespace

// The nineteen records in order, no separators, 135 data sets; the 10%
// alloy's composition from 10.1% silicon, the 35% alloy's from 33% and the
// 90% alloy's from 90.36% (90 atom percent), the 13% and 17% alloys' with
// iron and copper; single solid densities where the solid has any data but
// for the three alloys whose solid expansion is given; the 60%, 65% and 80%
// alloys only the melt's surface tension.
TEST(AlAlloysP82, TheRecords) {
  ASSERT_EQ(grades().start() + 19, grades().end());
  int sets = 0;
  for (int i = 0; i < 19; ++i) {
    expectRecord(grades().record(i), RECORDS[i]);
    sets += RECORDS[i].dataSets;
    const long uid = RECORDS[i].uid;
    const BlockOfData* solid = grades().find(uid, RHO, 0);
    if (solid) {
      EXPECT_EQ(uid != 16742 && uid != 9044 && uid != 9045, solid->isSinglePointData()) << uid;
    }
  }
  EXPECT_EQ(135, sets);
  for (long uid : {18969L, 18970L, 18971L})
    EXPECT_NE(nullptr, grades().find(uid, DefinePropNames::SURFACE_TENSION, 1)) << uid;
  EXPECT_EQ(2.656, valueAt(set(16739, RHO, 0), RHO, 293.15));
}

// Every resistivity is stored twice by one loop: solid and melt of each
// alloy, the conductivity the reciprocal with the note saying so (for the
// 10% alloy's melt, whose resistivity has no note, that text alone); the
// solid sets run to just above the solidus.
TEST(AlAlloysP82, ResistivityAndConductivityPairs) {
  EXPECT_EQ(9, grades().expectResistivityPairs());
  EXPECT_EQ(973.0, set(9434, RES, 1).getTemperature(0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(set(16739, SIG, 1).getNote()));
  for (const auto& r : RANGES) {
    SCOPED_TRACE(r.uid);
    for (int p : {K, RES}) EXPECT_EQ(r.solidTo, set(r.uid, p, 0).getTemperature(1));
    EXPECT_EQ(r.liquidFrom, set(r.uid, RES, 1).getTemperature(0));
    EXPECT_EQ(r.liquidTo, set(r.uid, RES, 1).getTemperature(1));
    EXPECT_EQ(r.liquidFrom, set(r.uid, K, 1, 0).getTemperature(0));
  }
}

// The melt's conductivity by source: three orientations for the 10% alloy
// (the 2007 and 2019 articles and their average, which lies between them),
// the 2007 article's alone for the others, and no phase-level set.
TEST(AlAlloysP82, TheMeltsConductivityBySource) {
  EXPECT_EQ(3, orientations(grades().byId(16739), K, 1));
  for (long uid : {16740L, 16352L, 16741L}) EXPECT_EQ(1, orientations(grades().byId(uid), K, 1)) << uid;
  for (const auto& r : RANGES) EXPECT_EQ(nullptr, grades().find(r.uid, K, 1)) << r.uid;
  const double t = 1023.16;
  const double a = valueAt(set(16739, K, 1, 0), K, t), b = valueAt(set(16739, K, 1, 1), K, t);
  EXPECT_NEAR((a + b) / 2, valueAt(set(16739, K, 1, 2), K, t), 0.01 * a);
  EXPECT_EQ(grades().orientationLabel(16739, K, 1, 0), grades().orientationLabel(16740, K, 1, 0));
  for (long uid : {17427L, 9434L}) {
    EXPECT_EQ(1, orientations(grades().byId(uid), K, 1)) << uid;
    EXPECT_EQ(grades().orientationLabel(16739, K, 1, 1), grades().orientationLabel(uid, K, 1, 0)) << uid;
    EXPECT_EQ(1023.0, set(uid, K, 1, 0).getTemperature(0)) << uid;
  }
}

// The solid's expansion of the eutectic alloy (from 293 K) and of the
// normalized 13% and 17% castings (from below room temperature, still
// referred to 293 K): the mean coefficient and the coefficient from dL/L,
// the density the room-temperature density over (1 + dL/L)^3 (within 4e-5
// g/cm3).  The levitated melts from 17% to 51% silicon (a constant
// coefficient) and the 90% alloy's melt from 1485 K, below its liquidus:
// the density following dL/L from the first breakpoint.
TEST(AlAlloysP82, SolidAndMeltExpansion) {
  const struct {
    long uid;
    int phase;
    double lo, hi, refT;
  } rows[] = {{16742, 0, 293, 773.16, 293},
              {9044, 0, 238, 618.16, 293},
              {9045, 0, 225, 618.16, 293},
              {9045, 1, 933, 1593.16, 933},
              {9434, 1, 970, 1790, 970}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " phase " << r.phase);
    const BlockOfData &rho = set(r.uid, RHO, r.phase), &dll = set(r.uid, DLL, r.phase), &mte = set(r.uid, MTE, r.phase),
                      &cte = set(r.uid, CTE, r.phase);
    for (const BlockOfData* d : {&rho, &dll, &mte, &cte}) {
      EXPECT_EQ(r.lo, d->getTemperature(0));
      EXPECT_EQ(r.hi, d->getTemperature(1));
    }
    EXPECT_EQ(r.refT, dll.getRefTemperatureK());
    EXPECT_EQ(r.refT, mte.getRefTemperatureK());
    EXPECT_EQ(0.0, cte.getRefTemperatureK());
    EXPECT_NEAR(0.0, valueAt(dll, DLL, r.refT), 1e-9);
    const double rho0 = valueAt(rho, RHO, r.refT);
    for (double t = r.lo + 10; t < r.hi; t += 40) {
      const double e = valueAt(dll, DLL, t);
      if (std::fabs(t - r.refT) > 1) {
        EXPECT_NEAR(e, valueAt(mte, MTE, t) * (t - r.refT), 1e-9) << t;
      }
      EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
      EXPECT_NEAR(rho0 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 4e-5) << t;
    }
  }
  EXPECT_EQ(str(set(9045, MTE, 1).getEquation(0)), str(set(9045, CTE, 1).getEquation(0)));
}

// The surface tension of the melts from 12.6% silicon to 1973 K: the nine
// tested alloys carry the tested alloy's composition in atom percent (not
// the record's), the six estimated melts none; all fall with temperature,
// and the more silicon the lower; the eutectic's and the 30% alloy's start
// just below their liquidus.
TEST(AlAlloysP82, SurfaceTension) {
  constexpr int ST = DefinePropNames::SURFACE_TENSION;
  EXPECT_EQ("87.57 Al, 12.43 Si (wt %) or 88 Al, 12 Si (at %)", str(set(16742, ST, 1).getComposition()));
  EXPECT_EQ("79.35 Al, 20.65 Si (wt %) or 80 Al, 20 Si (at %)", str(set(9434, ST, 1).getComposition()));
  double last = 1;
  const std::set<long> tested = {16742, 9434, 137, 9436, 9437, 18969, 18970, 18971, 16201};
  int sets = 0;
  for (long uid :
       {16742L, 9044L, 17427L, 9045L, 9434L, 136L, 17428L, 137L, 9435L, 9436L, 9437L, 18969L, 18970L, 18971L, 16201L}) {
    SCOPED_TRACE(uid);
    ++sets;
    const BlockOfData& d = set(uid, ST, 1);
    EXPECT_EQ(1973.0, d.getTemperature(1));
    EXPECT_EQ(tested.count(uid) == 1, !str(d.getComposition()).empty());
    EXPECT_EQ(
        tested.count(uid) == 1,
        str(d.getNote()).find(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS)) == std::string::npos);
    EXPECT_GT(valueAt(d, ST, 1700), valueAt(d, ST, 1900));
    EXPECT_LT(valueAt(d, ST, 1700), last);
    last = valueAt(d, ST, 1700);
  }
  EXPECT_EQ(15, sets);
  EXPECT_EQ(842.0, set(16742, ST, 1).getTemperature(0));
  EXPECT_EQ(1084.0, set(137, ST, 1).getTemperature(0));
}

// The melt of every alloy: the expansion sets follow the density from the
// liquidus (the 10% alloy's quoted sets within 3e-6 for the mean
// coefficient), the viscosity reaches 2473.16 K and falls with temperature.
TEST(AlAlloysP82, TheMeltsExpansionFollowsItsDensity) {
  for (const auto& r : RANGES) {
    SCOPED_TRACE(r.uid);
    expectMeltExpansionFromDensity(set(r.uid, RHO, 1), set(r.uid, DLL, 1), set(r.uid, MTE, 1), set(r.uid, CTE, 1), r.t0,
                                   1600.16, 3e-6);
    const BlockOfData& vis = set(r.uid, VIS, 1);
    EXPECT_EQ(r.t0, vis.getTemperature(0));
    EXPECT_EQ(2473.16, vis.getTemperature(1));
    EXPECT_EQ(9, (int)vis.getEquationType());
    for (double t = r.t0; t < 2400; t += 100) EXPECT_GT(valueAt(vis, VIS, t), valueAt(vis, VIS, t + 100)) << t;
  }
}

// History codes: the assessed melt's density, expansion and viscosity
// "978", the 2007 article's sets "982", the 2019 article's and the average
// "988", the expansivity article's "980", the surface tension "994", the
// levitated melts' expansion "948 960" and their density, the handbook's
// solid sets and the moduli "948" (the 11.5% alloy's modulus and density
// "978", the 15% alloy's density "992").
TEST(AlAlloysP82, HistoryCodes) {
  const std::set<long> assessed = {16739, 16740, 16352, 16741, 16742};
  grades().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    const long uid = m.getUniqueID();
    std::string want = "982";
    if (q == 1 && (p == RHO || p == DLL || p == MTE || p == CTE || p == VIS))
      want = assessed.count(uid) ? "978" : "948";
    if (q == 1 && (p == DLL || p == MTE || p == CTE) && !assessed.count(uid)) want = "948 960";
    if (p == K && q == 1 && (o > 0 || uid == 17427 || uid == 9434 || uid == 17428)) want = "988";
    if ((p == RES || p == SIG) && uid == 9434) want = "988";
    if (uid == 16742 && q == 0) want = "980";
    if ((uid == 9044 || uid == 9045) && q == 0) want = "948";
    if (p == E) want = uid == 16352 ? "978" : "948";
    if (p == RHO && q == 0 && d.isSinglePointData())
      want = uid == 16352 ? "978" : uid == 17427 || uid == 17428 ? "992" : assessed.count(uid) ? "982" : "948";
    if (p == DefinePropNames::SURFACE_TENSION) want = "994";
    if (p == VIS && (uid == 136 || uid == 137 || uid == 9437))
      want = uid == 136 ? "948" : uid == 137 ? "934 952" : "992";
    if (uid == 16201) want = p == DefinePropNames::SURFACE_TENSION ? "994" : "974";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << "|" << p << "|" << q << "|" << o;
  });
}

// The hypereutectic melts' viscosity through their freezing range from the
// rheology article: the 22% alloy's Arrhenius line from 862 K, the 30%
// alloy's three pieces in ln(eta) on 862, 923, 998 and 1023.16 K, joining
// at their breakpoints; both fall with temperature.
TEST(AlAlloysP82, TheRheologyViscosities) {
  const BlockOfData &v22 = set(136, VIS, 1), &v30 = set(137, VIS, 1);
  EXPECT_EQ(9, (int)v22.getEquationType());
  EXPECT_EQ(8, (int)v30.getEquationType());
  EXPECT_EQ(str(v22.getReference()), str(v30.getReference()));
  ASSERT_EQ(3, v30.getNumOfEqu());
  const double breaks[] = {862, 923, 998, 1023.16};
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(breaks[k], v30.getTemperature(k));
  for (int k = 1; k < 3; ++k) {
    const double t = breaks[k];
    EXPECT_NEAR(valueAt(v30, VIS, t - 1e-6), valueAt(v30, VIS, t + 1e-6), 0.01 * valueAt(v30, VIS, t)) << t;
  }
  for (const BlockOfData* v : {&v22, &v30})
    for (double t = 870; t < 1010; t += 20) EXPECT_GT(valueAt(*v, VIS, t), valueAt(*v, VIS, t + 10)) << t;
}
