// The last nickel alloys (zDefineNiAlloysP87): the records with their
// compositions built from the atomic weights and their set counts and
// version codes; the nickel-iron-chromium melts expanding by their density
// with one viscosity; the expansion chains and densities of the
// nickel-molybdenum, nickel-rhenium and nickel-tungsten solid solutions; and
// the densities and tensile data of the platinum-group additions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "data/NiAlloysBinarySupport.h"
#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"

using namespace NiAlloysTest;

namespace {

// These indices repeat the numbers behind DefinePropNames, which the shared helpers use to reach
// the same sets, so the two must agree. They also appear as the second field of a set's
// identifier.
constexpr int DLL = 0, UTS = 5, MTE = 8, YS = 13, CTE = 16, RHO = 24, VIS = 26, EL = 29;
constexpr long MELT_1 = 17517, MELT_2 = 17518, NI_5W = 17479;

// Each row ends in its expected counts of curves and single points after the solidus and liquidus.
// Both melts hold density, dL/L and the two expansion coefficients as curves; the fifth curve of
// the first is its viscosity. Their solidus and liquidus are stored as zero.
const std::vector<SeriesRow> MELTS = {
    {MELT_1, "CC(Ni48Fe32Cr20)CC", "Ni", "49.91 Ni, 31.66 Fe, 18.42 Cr (wt %) or 48 Ni, 32 Fe, 20 Cr (at %)", 0, 0, 5,
     0, 0},
    {MELT_2, "CC(Ni48Fe12Cr40)CC", "Ni Cr", "50.6 Ni, 12.04 Fe, 37.36 Cr (wt %) or 48 Ni, 12 Fe, 40 Cr (at %)", 0, 0, 4,
     0, 0},
};
// Keep the rows in order of rising molybdenum: expectSeries compares each alloy with the one
// before it. The four curves are dL/L, its two coefficients and the density.
const std::vector<SeriesRow> MOLYBDENUM = {
    {17488, "Ni - 5 Mo (at %)", "Ni", "92.08 Ni, 7.92 Mo (wt %) or 95 Ni, 5 Mo (at %)", 1733.0, 1734.0, 4, 0, 0},
    {17489, "Ni - 10 Mo (at %)", "Ni", "84.63 Ni, 15.37 Mo (wt %) or 90 Ni, 10 Mo (at %)", 1730.0, 1732.0, 4, 0, 0},
    {17490, "Ni - 15 Mo (at %)", "Ni", "77.61 Ni, 22.39 Mo (wt %) or 85 Ni, 15 Mo (at %)", 1700.0, 1705.0, 4, 0, 0},
};
// Three curves (tensile strength, yield strength, elongation) and one single point, the density.
// The atomic percentages follow from the weights: 0.5 Pd gives 0.5/106.42 = 0.0047 mol against
// 99.5/58.69 = 1.695 mol of nickel, or 0.276 at %.
const std::vector<SeriesRow> PALLADIUM = {
    {9448, "Ni - 0.5 Pd (wt %)", "Ni", "99.5 Ni, 0.5 Pd (wt %) or 99.72 Ni, 0.276 Pd (at %)", 1725.15, 1727.65, 3, 1,
     0},
    {9449, "Ni - 1.7 Pd (wt %)", "Ni", "98.3 Ni, 1.7 Pd (wt %) or 99.06 Ni, 0.945 Pd (at %)", 1712.15, 1724.15, 3, 1,
     0},
    {9450, "Ni - 5.7 Pd (wt %)", "Ni", "94.3 Ni, 5.7 Pd (wt %) or 96.77 Ni, 3.23 Pd (at %)", 1665.15, 1695.15, 3, 1, 0},
};
// Rising rhenium, again for expectSeries. The element family changes to "Ni Re" between 10 and 12
// at % Re, that is between 26.06 and 30.2 wt %.
const std::vector<SeriesRow> RHENIUM = {
    {17480, "Ni - 5 Re (at %)", "Ni", "85.69 Ni, 14.31 Re (wt %) or 95 Ni, 5 Re (at %)", 1758.15, 1813.15, 4, 0, 0},
    {17481, "Ni - 8 Re (at %)", "Ni", "78.38 Ni, 21.62 Re (wt %) or 92 Ni, 8 Re (at %)", 1786.15, 1842.15, 4, 0, 0},
    {17482, "Ni - 10 Re (at %)", "Ni", "73.94 Ni, 26.06 Re (wt %) or 90 Ni, 10 Re (at %)", 1813.15, 1863.15, 4, 0, 0},
    {17483, "Ni - 12 Re (at %)", "Ni Re", "69.8 Ni, 30.2 Re (wt %) or 88 Ni, 12 Re (at %)", 1828.15, 1878.15, 4, 0, 0},
    {17484, "Ni - 16 Re (at %)", "Ni Re", "62.33 Ni, 37.67 Re (wt %) or 84 Ni, 16 Re (at %)", 1893.15, 2005.15, 4, 0,
     0},
    {17485, "Ni - 25 Re (at %)", "Ni Re", "48.6 Ni, 51.4 Re (wt %) or 75 Ni, 25 Re (at %)", 1893.15, 2528.15, 4, 0, 0},
};
const std::vector<SeriesRow> RHODIUM = {
    {9451, "Ni - 0.6 Rh (wt %)", "Ni", "99.4 Ni, 0.6 Rh (wt %) or 99.66 Ni, 0.343 Rh (at %)", 1728.15, 1731.15, 3, 1,
     0},
    {9452, "Ni - 1.7 Rh (wt %)", "Ni", "98.3 Ni, 1.7 Rh (wt %) or 99.02 Ni, 0.977 Rh (at %)", 1730.15, 1733.15, 3, 1,
     0},
    {9453, "Ni - 5.9 Rh (wt %)", "Ni", "94.1 Ni, 5.9 Rh (wt %) or 96.55 Ni, 3.45 Rh (at %)", 1731.15, 1743.15, 3, 1, 0},
};
const std::vector<SeriesRow> RUTHENIUM = {
    {9454, "Ni - 0.6 Ru (wt %)", "Ni", "99.4 Ni, 0.6 Ru (wt %) or 99.65 Ni, 0.349 Ru (at %)", 1730.15, 1733.15, 3, 1,
     0},
    {9455, "Ni - 1.7 Ru (wt %)", "Ni", "98.3 Ni, 1.7 Ru (wt %) or 99.01 Ni, 0.994 Ru (at %)", 1736.15, 1740.15, 3, 1,
     0},
    {9456, "Ni - 6.4 Ru (wt %)", "Ni", "93.6 Ni, 6.4 Ru (wt %) or 96.18 Ni, 3.82 Ru (at %)", 1733.15, 1748.15, 3, 1, 0},
};

// Kept apart from the other solid solutions because its dL/L and density carry different notes,
// which expectSeries would reject.
const std::vector<SeriesRow> TUNGSTEN = {
    {NI_5W, "Ni - 5 W (at %)", "Ni", "85.85 Ni, 14.15 W (wt %) or 95 Ni, 5 W (at %)", 1758.15, 1768.15, 4, 0, 0},
};

// The function-local static loads the class on the first call and shares it among the tests. The
// run must stay a single class, since expectRows compares the whole run with that class's rows.
const Alloys& alloys() {
  static const Alloys a(87, 87);
  return a;
}

}  // namespace

TEST(NiAlloysP87, AppendsTwentySevenRecords) {
  // Rows are matched to records by index, so the order of the tables here is the order of the
  // records. A wrong count ends expectRows alone; the checks below still run.
  expectRows(alloys(), 87, seriesRows({&MELTS, &MOLYBDENUM, &PALLADIUM, &RHENIUM, &RHODIUM, &RUTHENIUM, &TUNGSTEN}));
  const Alloys& a = alloys();
  // The total is compared with the sum of the listed counts, not with the record. It is the curve
  // and single counts in the tables that expose a set under an unlisted property.
  expectSetsPerProperty(a.byId(MELT_1), oneEach({RHO, DLL, CTE, MTE, VIS}), 5);
  expectSetsPerProperty(a.byId(9449), oneEach({RHO, UTS, YS, EL}), 4);
  expectSetsPerProperty(a.byId(NI_5W), oneEach({DLL, CTE, MTE, RHO}), 4);
  for (long i = 0; i < a.records(); ++i) {
    const Material& m = a.record(i);
    expectOwnIdentifiers(m);
    // The melts keep their sets at phase 1 and the other alloys at phase 0, which is why the
    // lookups in the later tests pass different phases.
    const bool melt = m.getUniqueID() == MELT_1 || m.getUniqueID() == MELT_2;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(melt ? 1 : 0, q) << str(m.getFullName()) << " " << p;
      EXPECT_EQ(-1, o);
      EXPECT_EQ("", str(d.getComposition()));
      // The platinum-group alloys have IDs 9448 to 9456 and the others start at 17479, so 9460
      // separates the two version codes.
      const bool tensile = m.getUniqueID() < 9460;
      EXPECT_EQ(tensile ? "948" : "988", str(d.getAddEditHistoryVersionStr())) << str(m.getFullName()) << " " << p;
    });
  }
  EXPECT_EQ("17517|26|1|-1", str(a.at(MELT_1, VIS, 1).getDatasetUniqueIdentifierStr()));
}

// The nickel-iron-chromium melts expand by their density; the one viscosity,
// about 0.0066 Pa-s at 1700 K on its Arrhenius form.
TEST(NiAlloysP87, NickelIronChromiumMelts) {
  const Alloys& a = alloys();
  for (long uid : {MELT_1, MELT_2}) {
    SCOPED_TRACE(uid);
    // The mean coefficient goes before the instantaneous one. All four arguments have the same
    // type, so a swap would still compile.
    expectExpansionFromDensity(a.at(uid, RHO, 1), a.at(uid, DLL, 1), a.at(uid, MTE, 1), a.at(uid, CTE, 1), 1e-9);
    EXPECT_EQ(str(References::JMS_LIQUID_TERNARY_DENSITY_2013), str(a.at(uid, RHO, 1).getReference()));
    EXPECT_EQ(0, a.byId(uid).getTsol());
  }
  // The first melt has 20 at % more iron in place of chromium and must be the denser at the same
  // temperature.
  EXPECT_GT(valueAt(a.at(MELT_1, RHO, 1), RHO, 1750), valueAt(a.at(MELT_2, RHO, 1), RHO, 1750));
  const BlockOfData& vis = a.at(MELT_1, VIS, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  EXPECT_NEAR(0.0066, valueAt(vis, VIS, 1700), 0.0001);
  EXPECT_EQ(nullptr, a.find(MELT_2, VIS, 1));
}

// The solid solutions: dL/L zero at 293 K with its slope and mean
// coefficient, the density at 293 K over (1 + dL/L)^3, rising with
// molybdenum or rhenium while the expansion falls; Ni - 5 W's density from
// the weighted average and its notes as the data give them.
TEST(NiAlloysP87, SolidSolutionExpansion) {
  const Alloys& a = alloys();
  auto expectSeries = [&](const std::vector<SeriesRow>& s, double top) {
    // The starting values let the first alloy pass: a density is above 0 and an expansion
    // coefficient per kelvin is far below 1.
    double rho = 0, cte = 1;
    for (size_t i = 0; i < s.size(); ++i) {
      SCOPED_TRACE(s[i].name);
      expectExpansionFollowsDlL(a, s[i].uid, 1e-6, 1e-6);
      // The base value is read from the curve itself, so the next check proves only the curve's
      // shape relative to dL/L, not its absolute level.
      const double r0 = valueAt(a.at(s[i].uid, RHO, 0), RHO, 293);
      expectDensityFollowsDlL(a, s[i].uid, r0, 1e-6);
      EXPECT_GT(r0, rho);
      rho = r0;
      EXPECT_LT(valueAt(a.at(s[i].uid, CTE, 0), CTE, 500), cte);
      cte = valueAt(a.at(s[i].uid, CTE, 0), CTE, 500);
      // Index 1 is the end of the first segment, compared exactly with the series' upper
      // temperature.
      for (int p : {DLL, CTE, MTE, RHO}) EXPECT_EQ(top, a.at(s[i].uid, p, 0).getTemperature(1)) << p;
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(a.at(s[i].uid, CTE, 0).note));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) + ", " +
                    str(ConstantsForEstimatedFrom::DENSITY_CALCULATED_FROM_LATTICE_PARAMS),
                str(a.at(s[i].uid, RHO, 0).note));
      EXPECT_EQ(str(References::JPCM_NI_RE_EXPANSION_1998), str(a.at(s[i].uid, DLL, 0).getReference()));
    }
  };
  expectSeries(MOLYBDENUM, 883.16);
  expectSeries(RHENIUM, 1303.16);
  expectExpansionFollowsDlL(a, NI_5W, 1e-6, 1e-6);
  // Serves as the base of the density curve and is then checked for its level: 1 / (0.09637 +
  // 0.00735) is about 9.641 g/cm3, allowed to differ by 0.005.
  const double w293 = valueAt(a.at(NI_5W, RHO, 0), RHO, 293);
  expectDensityFollowsDlL(a, NI_5W, w293, 1e-6);
  // the mass-weighted average of nickel's and tungsten's densities
  EXPECT_NEAR(1 / (0.8585 / 8.908 + 0.1415 / 19.25), w293, 0.005);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(a.at(NI_5W, DLL, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_WEIGHTED_AVERAGE_DENSITY_AND_DL_L),
            str(a.at(NI_5W, RHO, 0).note));
  EXPECT_EQ(1073.16, a.at(NI_5W, DLL, 0).getTemperature(1));
}

// The platinum-group additions: the room-temperature density; tensile
// strength, yield strength and elongation of annealed rod at 0.000333/s on
// one note and citation, yield below tensile strength and both falling with
// temperature; the tensile strength of one or two segments.
TEST(NiAlloysP87, PlatinumGroupAdditions) {
  const Alloys& a = alloys();
  // One set's note and citation stand as the pattern for all 27 tensile sets of the nine alloys.
  const std::string note = str(a.at(9449, UTS, 0).note), ref = str(a.at(9449, UTS, 0).getReference());
  // Also ensures that the citation is not empty, so the equality checks below cannot pass on blank
  // texts.
  EXPECT_NE(std::string::npos, ref.find("(1964)"));
  int twoSegments = 0;
  for (const std::vector<SeriesRow>* series : {&PALLADIUM, &RHODIUM, &RUTHENIUM})
    for (const SeriesRow& s : *series) {
      SCOPED_TRACE(s.name);
      const BlockOfData& rho = a.at(s.uid, RHO, 0);
      EXPECT_TRUE(rho.isSinglePointData());
      EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_BY_WEXO_SOFTWARE), str(rho.getReference()));
      EXPECT_LT(8.9, valueAt(rho, RHO, 293.15));
      for (int p : {UTS, YS, EL}) {
        const BlockOfData& d = a.at(s.uid, p, 0);
        EXPECT_EQ("annealed", a.phaseLabel(s.uid, p, 0));
        // The first value is the strain rate per second; 1e10 marks an extra value that the set
        // does not have.
        expectExtras(d, 0.000333, 1e10, 1e10);
        EXPECT_EQ(note, str(d.note));
        EXPECT_EQ(ref, str(d.getReference()));
        EXPECT_EQ(293.0, d.getTemperature(0));
        // A curve of n segments has n + 1 breakpoints, so this index is the upper end whether
        // there are one or two segments.
        EXPECT_EQ(1273.2, d.getTemperature(d.getNumOfEqu()));
        EXPECT_EQ(0, d.getRefTemperatureK());
      }
      const BlockOfData &uts = a.at(s.uid, UTS, 0), &ys = a.at(s.uid, YS, 0);
      if (uts.getNumOfEqu() == 2) ++twoSegments;
      // The last step starts at 1253 K, so T + 20 reaches 1273 K and stays inside the curves' end
      // at 1273.2 K.
      for (double T = 293; T < 1273; T += 20) {
        EXPECT_LT(valueAt(ys, YS, T), valueAt(uts, UTS, T)) << T;
        EXPECT_GT(valueAt(uts, UTS, T), valueAt(uts, UTS, T + 20)) << T;
        EXPECT_GT(valueAt(ys, YS, T), valueAt(ys, YS, T + 20)) << T;
        EXPECT_LT(0, valueAt(a.at(s.uid, EL, 0), EL, T));
      }
    }
  // Counts tensile strength curves only, over the nine alloys.
  EXPECT_EQ(6, twoSegments);
  // the strongest addition the most: 6.4 Ru above 5.9 Rh above 5.7 Pd
  EXPECT_GT(valueAt(a.at(9456, UTS, 0), UTS, 293), valueAt(a.at(9453, UTS, 0), UTS, 293));
  EXPECT_GT(valueAt(a.at(9453, UTS, 0), UTS, 293), valueAt(a.at(9450, UTS, 0), UTS, 293));
}
