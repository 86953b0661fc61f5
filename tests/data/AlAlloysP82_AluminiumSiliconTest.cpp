// Aluminium-silicon alloys from 10% silicon, so far the four from 10% to
// 12%: the records with their computed compositions, the resistivity and
// conductivity pairs, the melt's conductivity by source, the melt's
// expansion from its density and the history codes.
#include <gtest/gtest.h>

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

// The four records in order, no separators, 51 data sets, a single density
// each; the 10% alloy's composition from 10.1% silicon.
TEST(AlAlloysP82, TheRecords) {
  ASSERT_EQ(grades().start() + 4, grades().end());
  int sets = 0;
  for (int i = 0; i < 4; ++i) {
    expectRecord(grades().record(i), RECORDS[i]);
    sets += RECORDS[i].dataSets;
    EXPECT_TRUE(set(RECORDS[i].uid, RHO, 0).isSinglePointData());
  }
  EXPECT_EQ(51, sets);
  EXPECT_EQ(2.656, valueAt(set(16739, RHO, 0), RHO, 293.15));
}

// Every resistivity is stored twice by one loop: solid and melt of each
// alloy, the conductivity the reciprocal with the note saying so (for the
// 10% alloy's melt, whose resistivity has no note, that text alone); the
// solid sets run to just above the solidus.
TEST(AlAlloysP82, ResistivityAndConductivityPairs) {
  int pairs = 0;
  grades().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != RES) return;
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << "|" << q << "|" << o);
    ++pairs;
    expectResistivityPair(d, set(m.getUniqueID(), SIG, q, o), str(d.getNote()));
  });
  EXPECT_EQ(8, pairs);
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

// History codes: the melt's density, expansion and viscosity "978", the
// 2007 article's sets "982", the 2019 article's and the average "988", the
// 11.5% alloy's density and modulus "978".
TEST(AlAlloysP82, HistoryCodes) {
  grades().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    std::string want = "982";
    if (q == 1 && (p == RHO || p == DLL || p == MTE || p == CTE || p == VIS)) want = "978";
    if (p == K && q == 1 && o > 0) want = "988";
    if (m.getUniqueID() == 16352 && q == 0 && (p == RHO || p == E)) want = "978";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << "|" << p << "|" << q << "|" << o;
  });
}
