// Binary aluminium-magnesium and aluminium-silicon alloys: the nineteen
// records with their computed compositions, the resistivity and conductivity
// pairs, the residual resistivities the conductivity notes give, the melt's
// expansion from its density, the 3% magnesium alloy's diffusivity and the
// 7% silicon alloy's, the single densities and the history codes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesSolidMaterialsHandbook.h"

using namespace AlAlloysTest;

namespace {

constexpr int VIS = DefinePropNames::VISCOSITY;

/// The class's nineteen records, loaded on their own at index 1340.
const WeightedGrades& grades() {
  static const WeightedGrades g(81, 1340, 19);
  return g;
}
const BlockOfData& set(long uid, int p, int q, int o = -1) { return grades().at(uid, p, q, o); }

/// A binary alloy's record: unique ID, magnesium or silicon content as
/// named, composition, solidus, liquidus and number of data sets.
// clang-format off
const RecordRow RECORDS[] = {
    {15344, "Al - 0.5 Mg (wt %)", {}, "", "99.5 Al, 0.5 Mg (wt %) or 99.45 Al, 0.555 Mg (at %)", 917.15, 927.15, 4},
    {15343, "Al - 1 Mg (wt %)", {}, "", "99 Al, 1 Mg (wt %) or 98.89 Al, 1.11 Mg (at %)", 910.15, 925.15, 4},
    {15342, "Al - 3 Mg (wt %)", {}, "", "97 Al, 3 Mg (wt %) or 96.68 Al, 3.32 Mg (at %)", 878.15, 915.15, 6},
    {15341, "Al - 5 Mg (wt %)", {}, "", "95 Al, 5 Mg (wt %) or 94.48 Al, 5.52 Mg (at %)", 848.15, 903.15, 6},
    {15364, "Al - 7 Mg (wt %)", {}, "", "93 Al, 7 Mg (wt %) or 92.29 Al, 7.71 Mg (at %)", 821.15, 892.15, 5},
    {16100, "Al - 8 Mg (wt %)", {}, "", "92 Al, 8 Mg (wt %) or 91.2 Al, 8.8 Mg (at %)", 808.15, 885.15, 4},
    {15340, "Al - 10 Mg (wt %)", {}, "", "90 Al, 10 Mg (wt %) or 89.02 Al, 10.98 Mg (at %)", 784.15, 874.15, 4},
    {16101, "Al - 14 Mg (wt %)", {}, "", "86 Al, 14 Mg (wt %) or 84.69 Al, 15.31 Mg (at %)", 746.15, 852.15, 2},
    {16731, "Al - 1 Si (wt %)", {}, "", "99 Al, 1 Si (wt %) or 99.04 Al, 0.961 Si (at %)", 850, 929.7, 7},
    {16732, "Al - 2 Si (wt %)", {}, "", "98 Al, 2 Si (wt %) or 98.08 Al, 1.92 Si (at %)", 850, 924.5, 6},
    {16733, "Al - 3 Si (wt %)", {}, "", "97 Al, 3 Si (wt %) or 97.11 Al, 2.89 Si (at %)", 850, 919, 6},
    {16734, "Al - 4 Si (wt %)", {}, "", "96 Al, 4 Si (wt %) or 96.15 Al, 3.85 Si (at %)", 850, 912, 6},
    {16735, "Al - 5 Si (wt %)", {}, "", "95 Al, 5 Si (wt %) or 95.19 Al, 4.81 Si (at %)", 838.15, 906, 14},
    {16736, "Al - 6 Si (wt %)", {}, "", "94 Al, 6 Si (wt %) or 94.22 Al, 5.78 Si (at %)", 838.15, 898, 12},
    {9043, "Al - 7 Si (wt %)", {}, "", "92.67 Al, 7.1 Si, 0.15 Fe, 0.05 Zn, 0.02 Ti, 0.01 Cu (wt %) or 93.04 Al, "
                                         "6.85 Si, 0.0728 Fe, 0.0207 Zn, 0.0113 Ti, 0.00426 Cu (at %)", 838.15, 892, 17},
    {16737, "Al - 8 Si (wt %)", {}, "", "92 Al, 8 Si (wt %) or 92.29 Al, 7.71 Si (at %)", 838.15, 885, 12},
    {16738, "Al - 9 Si (wt %)", {}, "", "91 Al, 9 Si (wt %) or 91.32 Al, 8.68 Si (at %)", 838.15, 878, 12},
};
// clang-format on

const long MAGNESIUM[] = {15344, 15343, 15342, 15341, 15364, 16100, 15340, 16101};
const long SILICON[] = {16731, 16732, 16733, 16734, 16735, 16736, 9043, 16737, 16738};
/// The melt's liquidus T0 of the silicon alloys, 1% to 9%.
const double MELT_T0[] = {930, 925, 919, 912, 906, 899, 892, 885, 878};

}  // namespace

// Separators before the magnesium and the silicon alloys, the seventeen
// materials in between in the order of their contents (unique IDs out of
// order), 127 data sets, 14 of them single densities.
TEST(AlAlloysP81, TheRecords) {
  ASSERT_EQ(grades().start() + 19, grades().end());
  expectSeparator(grades().record(0));
  expectSeparator(grades().record(9));
  int at = 1, sets = 0, singles = 0;
  for (const RecordRow& r : RECORDS) {
    if (at == 9) ++at;
    expectRecord(grades().record(at++), r);
    sets += r.dataSets;
  }
  EXPECT_EQ(127, sets);
  grades().forEachSet([&](const Material&, int p, int, int, const BlockOfData& d) {
    if (!d.isSinglePointData()) return;
    ++singles;
    EXPECT_EQ(RHO, p);
  });
  EXPECT_EQ(14, singles);
}

// Every resistivity is stored twice by one loop, the conductivity the
// reciprocal with the note saying so: twelve loops, nineteen pairs.  The 5%
// magnesium alloy's four sets carry their identifiers by orientation.
TEST(AlAlloysP81, ResistivityAndConductivityPairs) {
  EXPECT_EQ(19, grades().expectResistivityPairs());
  for (int p : {RES, SIG})
    for (int o : {0, 1})
      EXPECT_EQ("15341|" + std::to_string(p) + "|0|" + std::to_string(o),
                str(set(15341, p, 0, o).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("15344|24|0|-1", str(set(15344, RHO, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(set(16737, RES, 0).getEquation(0)), str(set(16738, RES, 0).getEquation(0)));
  EXPECT_EQ(839.16, set(16737, RES, 0).getTemperature(1));
  EXPECT_EQ(852.16, set(16738, RES, 0).getTemperature(1));
  EXPECT_EQ(642.0, set(16736, RES, 1).getTemperature(0));
  EXPECT_EQ(910.0, set(16736, K, 1, 0).getTemperature(0));
}

// The magnesium alloys' resistivity starts on the residual resistivity
// that the conductivity note of the same alloy gives in uohm-cm (the 7% and
// 8% alloys between their neighbours), and their conductivity at 4 K is
// the Wiedemann-Franz value of it within 5%.
TEST(AlAlloysP81, ResidualResistivities) {
  const struct {
    long uid;
    int orientation;
    double residualOhmCm;
    bool hasConductivity;
  } rows[] = {{15344, -1, 0.253e-6, true}, {15343, -1, 0.511e-6, true}, {15342, -1, 1.53e-6, true},
              {15341, 1, 2.54e-6, true},   {15364, 1, 3.52e-6, false},  {16100, -1, 4.00e-6, false},
              {15340, -1, 4.98e-6, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = set(r.uid, RES, 0, r.orientation);
    EXPECT_EQ(1.0, rho.getTemperature(0));
    EXPECT_NEAR(r.residualOhmCm / 100, valueAt(rho, RES, 1), 0.005 * r.residualOhmCm / 100);
    EXPECT_NEAR(valueAt(rho, RES, 1), valueAt(rho, RES, rho.getTemperature(1) / 2), 1e-6 * valueAt(rho, RES, 1));
    if (r.hasConductivity) {
      const BlockOfData& k = set(r.uid, K, 0);
      EXPECT_NE(std::string::npos, str(k.getNote()).find("residual resistivity"));
      EXPECT_NEAR(2.443e-8 * 4 / r.residualOhmCm, valueAt(k, K, 4), 0.05 * valueAt(k, K, 4));
    }
  }
  for (long uid : {15364L, 16100L})
    EXPECT_EQ(0u, str(set(uid, RES, 0, uid == 15364 ? 1 : -1).getNote())
                      .find(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS)));
}

// The melt of every silicon alloy: dL/L zero at the liquidus T0 (its
// reference temperature, the mean coefficient's too), the mean coefficient
// dL/L over (T - T0) (the 1% alloy's quoted pair within 4e-7), the coefficient dL/L's slope and the density
// rho(T0) / (1 + dL/L)^3, from T0 to 1600.16 K; the viscosity reaches
// 2473.16 K and falls with temperature.
TEST(AlAlloysP81, TheMeltsExpansionFollowsItsDensity) {
  for (int n = 0; n < 9; ++n) {
    const long uid = SILICON[n];
    const double t0 = MELT_T0[n];
    SCOPED_TRACE(uid);
    const BlockOfData &rho = set(uid, RHO, 1), &dll = set(uid, DLL, 1), &mte = set(uid, MTE, 1),
                      &cte = set(uid, CTE, 1), &vis = set(uid, VIS, 1);
    expectMeltExpansionFromDensity(rho, dll, mte, cte, t0, 1600.16, 4e-7);
    EXPECT_EQ(t0, vis.getTemperature(0));
    EXPECT_EQ(2473.16, vis.getTemperature(1));
    EXPECT_EQ(9, (int)vis.getEquationType());
    for (double t = t0 + 25; t < 1600; t += 50) EXPECT_GT(valueAt(vis, VIS, t), valueAt(vis, VIS, t + 50)) << t;
  }
}

// The 3% magnesium alloy's specific heat is the measured AMg3 lot's, with
// its composition; its quoted diffusivity is the supplied conductivity over
// the estimated density and that specific heat within 0.5%.  The 7% silicon
// alloy's supplied diffusivity is its conductivity over its quoted density
// and its annealed specific heat within 0.5%.
TEST(AlAlloysP81, DiffusivityFromConductivitySpecificHeatAndDensity) {
  const BlockOfData& cp3 = set(15342, CP, 0);
  EXPECT_EQ(str(ReferencesAlAlloys::JOPCS_2019), str(cp3.getReference()));
  EXPECT_EQ(str(ReferencesAlAlloys::JOPCS_2019_COMPO), str(cp3.getComposition()));
  EXPECT_EQ(773.15, cp3.getTemperature(1));
  EXPECT_EQ(773.0, set(15342, DIF, 0).getTemperature(1));
  const double rho3 = valueAt(set(15342, RHO, 0), RHO, 293.15);
  for (double t = 293; t <= 773; t += 40)
    EXPECT_NEAR(valueAt(set(15342, K, 0), K, t),
                valueAt(set(15342, DIF, 0), DIF, t) * rho3 * 4.184 * valueAt(cp3, CP, t),
                0.005 * valueAt(set(15342, K, 0), K, t))
        << t;
  for (double t = 293; t <= 723; t += 40)
    EXPECT_NEAR(valueAt(set(9043, K, 0), K, t) /
                    (valueAt(set(9043, RHO, 0), RHO, t) * 4.184 * valueAt(set(9043, CP, 0, 0), CP, t)),
                valueAt(set(9043, DIF, 0), DIF, t), 0.005 * valueAt(set(9043, DIF, 0), DIF, t))
        << t;
}

// The 7% silicon alloy's solid expansion and density: two citations in one
// reference, history "948 970" (last 970), the density following dL/L; the
// 5% alloy's averaged melt conductivity lies between its two sources.
TEST(AlAlloysP81, TheSevenPercentSiliconAlloysSolidAndTheFivePercentAlloysMelt) {
  const std::string twoCitations = str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V2_1960) +
                                   str(NoteAndReference::getReferenceSeparator()) +
                                   str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V3_1960);
  for (int p : {DLL, MTE, CTE, RHO}) {
    const BlockOfData& d = set(9043, p, 0);
    EXPECT_EQ(twoCitations, str(d.getReference())) << p;
    EXPECT_EQ("948 970", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(970, d.getLastAddEditHistoryVersion()) << p;
    EXPECT_EQ(789.0, d.getTemperature(1)) << p;
  }
  const BlockOfData &dll = set(9043, DLL, 0), &rho = set(9043, RHO, 0);
  for (double t = 300; t <= 780; t += 40)
    EXPECT_NEAR(valueAt(rho, RHO, 293) / std::pow(1 + valueAt(dll, DLL, t), 3), valueAt(rho, RHO, t), 2e-3) << t;
  for (double t = 1030; t <= 1070; t += 10) {
    const double a = valueAt(set(16735, K, 1, 0), K, t), b = valueAt(set(16735, K, 1, 1), K, t);
    EXPECT_NEAR((a + b) / 2, valueAt(set(16735, K, 1, 2), K, t), 0.01 * a) << t;
  }
  EXPECT_EQ(3, orientations(grades().byId(16735), K, 1));
  EXPECT_EQ(1, orientations(grades().byId(16731), K, 1));
}

// History codes: the magnesium alloys' estimated densities and 4 K
// conductivities "958", their 1981 resistivities and limited data "970",
// the rolled and drawn resistivity "948" (5%) and "958" (7%); the silicon
// alloys' melt sets "978", the 2007 article's "982", the 2019 article's and
// the average "988", the 1% to 4% alloys' solid densities "992".
TEST(AlAlloysP81, HistoryCodes) {
  for (long uid : MAGNESIUM)
    DataTest::forEachDataSet(grades().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      std::string want = "970";
      if ((p == RHO) || (p == K && d.getTemperature(0) == 4)) want = "958";
      if (uid == 15342 && (p == CP || p == DIF)) want = "992";
      if ((p == RES || p == SIG) && o == 0) want = uid == 15341 ? "948" : "958";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << "|" << p << "|" << q << "|" << o;
    });
  for (int n = 0; n < 9; ++n)
    DataTest::forEachDataSet(grades().byId(SILICON[n]), [&](int p, int q, int o, const BlockOfData& d) {
      std::string want = "982";
      if (q == 1 && (p == RHO || p == DLL || p == MTE || p == CTE || p == VIS)) want = "978";
      if (p == RHO && q == 0 && n < 4) want = "992";
      if (p == K && q == 1 && (o == 1 || o == 2 || n == 0)) want = "988";
      if (SILICON[n] == 9043 && q == 0 && (p == DLL || p == MTE || p == CTE || p == RHO)) want = "948 970";
      if (SILICON[n] == 9043 && p == CP) want = "970";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << SILICON[n] << "|" << p << "|" << q << "|" << o;
    });
}
