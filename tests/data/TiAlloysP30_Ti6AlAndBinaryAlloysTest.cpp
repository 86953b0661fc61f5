// zDefineTiAlloysP30: ATI 45Nb alloy, Ti - 6 Al, the liquid Ti-Al series,
// Ti - 1 Cu, Ti - 15 Cr and the Ti-Fe-Sn-Nb castings: the records and
// separators and the keys of their data sets, the version codes and
// reference temperatures, the built compositions, Ti - 6 Al's tested
// batches and strain rates, its conditions and creep rates over their
// points, the liquid series' expansion from its density, the resistivity
// stored twice and the castings' curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long ATI45NB = 3019, TI6AL = 10243, TI1CU = 9051, TI15CR = 2837;
const long TIAL[] = {10244, 10245, 10246, 10247, 10248, 10249, 10250, 10251, 10252};
const long CASTINGS[] = {10295, 10296, 10297};
const Titanium& ti() { return classRun(30, 85, 20); }

// The class's records: see RecordRow.
const RecordRow ROWS[] = {
    {ATI45NB, "ATI 45Nb alloy", "Ti Nb", "Ti-45 Nb",
     "bal. Ti, (42-47) Nb, 0.16 O max, 0.04 C max, 0.02 N max, 0.0035 H max, 0.03 Fe max (wt %)", 0, 2173.15, 1, 5},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {TI6AL, "Ti - 6 Al (wt %)", "Ti", "", "94 Ti, 6 Al (wt %) or ", 1960.15, 1988.15, 53, 9},
    {10244, "Ti - 12.4 Al (wt %)", "Ti", "", "...80 Ti, 20 Al (at %)", 1951.15, 1995.15, 5, 0},
    {10245, "Ti - 15.8 Al (wt %)", "Ti", "", "...75 Ti, 25 Al (at %)", 1940.15, 1985.15, 5, 0},
    {10246, "Ti - 19.5 Al (wt %)", "Ti", "", "...70 Ti, 30 Al (at %)", 1920.15, 1968.15, 5, 0},
    {10247, "Ti - 27.3 Al (wt %)", "Ti", "", "...60 Ti, 40 Al (at %)", 1826.15, 1893.15, 5, 0},
    {10248, "Ti - 36 Al (wt %)", "Ti Al", "", "...50 Ti, 50 Al (at %)", 1758.15, 1786.15, 5, 0},
    {10249, "Ti - 45.8 Al (wt %)", "Ti Al", "", "...40 Ti, 60 Al (at %)", 1738.15, 1756.15, 5, 0},
    {10250, "Ti - 56.8 Al (wt %)", "Ti Al", "", "...30 Ti, 70 Al (at %)", 1691.15, 1709.15, 5, 0},
    {10251, "Ti - 69.3 Al (wt %)", "Ti Al", "", "...20 Ti, 80 Al (at %)", 928.15, 1644.15, 5, 0},
    {10252, "Ti - 83.5 Al (wt %)", "Ti Al", "", "...10 Ti, 90 Al (at %)", 928.15, 1500.15, 5, 0},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {TI1CU, "Ti - 1 Cu (wt %)", "Ti", "", "99 Ti, 1 Cu (wt %) or ", 1916.15, 1971.15, 2, 1},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {TI15CR, "Ti - 15 Cr (wt %)", "Ti", "", "85 Ti, 15 Cr (wt %) or ", 1790.15, 1837.15, 5, 1},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {10295, "Ti - 11 Fe - 7 Sn - 5 Nb (wt %)", "Ti", "", "77 Ti, 11 Fe, 7 Sn, 5 Nb (wt %) or ", 0, 0, 1, 0},
    {10296, "Ti - 13 Fe - 7 Sn - 5 Nb (wt %)", "Ti", "", "75 Ti, 13 Fe, 7 Sn, 5 Nb (wt %) or ", 0, 0, 1, 0},
    {10297, "Ti - 15 Fe - 7 Sn - 5 Nb (wt %)", "Ti", "", "73 Ti, 15 Fe, 7 Sn, 5 Nb (wt %) or ", 0, 0, 1, 0},
};

TEST(TiAlloysP30, AppendsSixteenAlloysAndFourSeparators) {
  expectRecordRows(ti(), ROWS);
  for (int i = 0; i < 20; ++i) {
    const Material& m = ti().record(i);
    EXPECT_EQ(0, m.getMolecularWeight()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
    if (i > 0) expectDesignations(m, {});
  }
  expectDesignations(ti().record(0), {{4, "B265 / B338 / B348 / B381 / B363 / B861 / B862 / B863"}});
}

TEST(TiAlloysP30, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, one{0}, two{0, 1}, seven = slotRun(0, 6);
  std::vector<RecordSlots> rows;
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ELASTIC_MODULUS,
                P::YIELD_STRENGTH, P::DENSITY})
    rows.push_back({ATI45NB, p, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS})
    for (int ph = 0; ph < 7; ++ph) rows.push_back({TI6AL, p, ph, true, none});
  rows.push_back({TI6AL, P::ELASTIC_MODULUS, 7, true, none});
  for (int ph = 7; ph < 9; ++ph) rows.push_back({TI6AL, P::ULTIMATE_TENSILE_STRENGTH, ph, false, seven});
  for (int ph : {0, 1, 3, 4, 5, 6}) {
    rows.push_back({TI6AL, P::STRESS_RUPTURE, ph, false, one});
    rows.push_back({TI6AL, P::CREEP_RATE, ph, false, ph == 4 ? two : ph < 4 ? std::vector<int>{1} : one});
  }
  rows.push_back({TI6AL, P::DENSITY, 0, true, none});
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::SURFACE_TENSION}) {
    rows.push_back({TI6AL, p, 1, true, none});
    for (long uid : TIAL) rows.push_back({uid, p, 1, true, none});
  }
  for (int p : {P::DENSITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    rows.push_back({TI1CU, p, 0, true, none});
  rows.push_back({TI15CR, P::DENSITY, 0, true, none});
  rows.push_back({TI15CR, P::ULTIMATE_TENSILE_STRENGTH, 0, false, two});
  rows.push_back({TI15CR, P::ULTIMATE_TENSILE_STRENGTH, 1, false, slotRun(0, 2)});
  for (long uid : CASTINGS) rows.push_back({uid, P::TRUE_STRESS_TRUE_STRAIN, 0, false, one});
  EXPECT_EQ(125, expectSetSlots(ti(), 0, rows));
}

// "994" on Ti - 6 Al's tests, its solid density and on Ti - 15 Cr, the
// usual code elsewhere; the test temperature of each tested label,
// converted from F or C at load, the liquid expansion referred to the
// start of its range, room temperature nowhere else.
TEST(TiAlloysP30, VersionsAndReferenceTemperatures) {
  const int tested = expectVersionsAndTestedLabels(
      ti(), ROWS,
      [](long uid, int p, int q, int) -> std::string {
        const bool liquid =
            q == 1 && (p == P::DENSITY || p == P::DL_L || p == P::MTE || p == P::CTE || p == P::SURFACE_TENSION);
        return uid == TI15CR || (uid == TI6AL && !liquid) ? "994" : "948";
      },
      [](long, int p, int q, const BlockOfData& d) {
        return (p == P::DL_L || p == P::MTE) && q == 1 ? d.getTemperature(0) : 0.0;
      });
  EXPECT_EQ(16, tested);
  EXPECT_NEAR(588.7055555555555, ti().at(TI6AL, P::CREEP_RATE, 4, 0).getRefTemperatureK(), 1e-9);
  EXPECT_EQ(293.15, ti().at(CASTINGS[0], P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getRefTemperatureK());
}

// Ti - 6 Al: the tested bar's composition on every test, its strain rate on
// every tensile set but the last elongation; the air cooled values the ksi
// and Msi products computed at load; the interstitial batches.
TEST(TiAlloysP30, Ti6AlBatchesAndRates) {
  const std::string bar = "bal. Ti, 6.21 Al (wt %)";
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS})
    for (int ph = 0; ph < 7; ++ph) {
      const BlockOfData& d = ti().at(TI6AL, p, ph);
      EXPECT_EQ(bar, str(d.getComposition())) << p << "|" << ph;
      const bool rated = p != P::ELASTIC_MODULUS && !(p == P::PERCENT_ELONGATION && ph == 6);
      EXPECT_EQ(rated ? 0.000833 : ConstantsForCreepFatigueData::UNKNOWN_VALUE,
                d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << p << "|" << ph;
    }
  for (int ph : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(bar, str(ti().at(TI6AL, P::STRESS_RUPTURE, ph, 0).getComposition()));
  EXPECT_EQ("", str(ti().at(TI6AL, P::DENSITY, 0).getComposition()));
  EXPECT_NEAR(141 * 6.895,
              valueAt(ti().at(TI6AL, P::ULTIMATE_TENSILE_STRENGTH, 2), P::ULTIMATE_TENSILE_STRENGTH, 293.15), 1e-9);
  EXPECT_NEAR(121 * 6.895, valueAt(ti().at(TI6AL, P::YIELD_STRENGTH, 2), P::YIELD_STRENGTH, 293.15), 1e-9);
  EXPECT_NEAR(15.4 * 6.895, valueAt(ti().at(TI6AL, P::ELASTIC_MODULUS, 2), P::ELASTIC_MODULUS, 293.15), 1e-9);
  EXPECT_NEAR(0.427 * 0.2390057361376673, valueAt(ti().at(ATI45NB, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15),
              1e-9);
  EXPECT_EQ(14, expectInterstitialBatches(ti(), TI6AL, P::ULTIMATE_TENSILE_STRENGTH, {{7, 0.02}, {8, 2}},
                                          "bal. Ti, 5.38 Al, "));
  EXPECT_EQ(5, expectInterstitialBatches(ti(), TI15CR, P::ULTIMATE_TENSILE_STRENGTH, {{0, 0.02}, {1, 2}},
                                         "bal. Ti, 15 Cr, "));
  const std::string liquid = str(ti().at(TI6AL, P::DENSITY, 1).getComposition()), atomic = " or 90 Ti, 10 Al (at %)";
  EXPECT_EQ(liquid.size() - atomic.size(), liquid.rfind(atomic)) << liquid;
}

// The conditions of Ti - 6 Al: yield below tensile strength in each, cold
// work above the as-forged bar and the anneals after it below; the faster
// interstitial tests above the slower ones; the creep-rate lines over their
// points.
TEST(TiAlloysP30, Ti6AlConditionsAndCreepRates) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  for (double T = 293; T <= 811; T += 37) {
    const double asForged = valueAt(ti().at(TI6AL, UTS, 0), UTS, T);
    for (int ph : {3, 4}) EXPECT_GT(valueAt(ti().at(TI6AL, UTS, ph), UTS, T), asForged) << ph << " " << T;
    for (int ph : {5, 6}) EXPECT_LT(valueAt(ti().at(TI6AL, UTS, ph), UTS, T), asForged) << ph << " " << T;
    for (int ph : {0, 1, 3, 4, 5, 6})
      EXPECT_LT(valueAt(ti().at(TI6AL, YS, ph), YS, T), valueAt(ti().at(TI6AL, UTS, ph), UTS, T)) << ph << " " << T;
  }
  for (int o : {0, 1, 2, 6})
    for (double T = 200; T <= 297; T += 9.7)
      EXPECT_LT(valueAt(ti().at(TI6AL, UTS, 7, o), UTS, T), valueAt(ti().at(TI6AL, UTS, 8, o), UTS, T))
          << o << " " << T;
  struct Rate {
    int phase, orientation, points;
  };
  for (const Rate& r :
       {Rate{0, 1, 2}, Rate{1, 1, 2}, Rate{3, 1, 2}, Rate{4, 0, 2}, Rate{4, 1, 3}, Rate{5, 0, 2}, Rate{6, 0, 2}})
    expectCreepRateLineFitsItsPoints(ti(), TI6AL, r.orientation, r.points, r.phase);
}

// The liquid Ti-Al series: dL/L zero at the start of its range and the
// density's (density there / density)^(1/3) - 1, the coefficient its
// derivative, the mean coefficient dL/L over the rise; the same in the
// liquid Ti - 6 Al.
TEST(TiAlloysP30, LiquidExpansionFollowsTheDensity) {
  std::vector<long> liquids(std::begin(TIAL), std::end(TIAL));
  liquids.push_back(TI6AL);
  for (long uid : liquids) {
    SCOPED_TRACE(uid);
    const BlockOfData &rho = ti().at(uid, P::DENSITY, 1), &dll = ti().at(uid, P::DL_L, 1);
    const BlockOfData &mte = ti().at(uid, P::MTE, 1), &cte = ti().at(uid, P::CTE, 1);
    const double x0 = rho.getTemperature(0), x1 = rho.getTemperature(1);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, x0), 1e-9);
    for (int k = 1; k <= 10; ++k) {
      const double T = x0 + (x1 - x0) * k / 10, e = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, x0) / valueAt(rho, P::DENSITY, T)) - 1, e, 2e-7) << T;
      EXPECT_NEAR(e / (T - x0), valueAt(mte, P::MTE, T), 1e-4 * e / (T - x0)) << T;
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-4 * slope) << T;
    }
  }
}

// Ti - 1 Cu's resistivity stored twice; each casting's two segments meet.
TEST(TiAlloysP30, ResistivityAndCastings) {
  const BlockOfData& rho = ti().at(TI1CU, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = ti().at(TI1CU, P::ELECTRICAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectSameCurve(rho, sigma);
  EXPECT_EQ(str(rho.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(sigma.note));
  EXPECT_EQ("", str(ti().at(TI1CU, P::DENSITY, 0).getReference()));
  for (long uid : CASTINGS) {
    const BlockOfData& d = ti().at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
    const double x1 = d.getTemperature(1);
    EXPECT_NEAR(valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, x1 * (1 - 1e-9)),
                valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, x1 * (1 + 1e-9)),
                0.005 * valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, x1))
        << uid;
    EXPECT_EQ(0.0001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

}  // namespace
