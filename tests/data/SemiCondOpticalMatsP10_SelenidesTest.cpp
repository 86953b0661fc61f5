// zDefineSemiCondOpticalMatsP10: SnSe2 with its heat pair, one set over the
// other the molecular weight, TlSe with its own specific-heat polynomials,
// Tl2Se's solid and melt pairs, WSe2 along its axes with its resistivity
// twins and film indices, ZnSe and the zinc sulfide-selenide crystals and
// films; their values against well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& selenides() {
  static const Mats run(10, 10, 40, 6);
  return run;
}

const long SNSE2 = 16042, TLSE = 16065, TL2SE = 16066, WSE2 = 2527, ZNSE = 2523, ZNSSE = 17236;

TEST(SemiCondOpticalMatsP10_Selenides, AppendsTheSixRecords) {
  expectRecordIdsAndSets(selenides(), {SNSE2, TLSE, TL2SE, WSE2, ZNSE, ZNSSE}, {2, 4, 4, 17, 35, 19});
  expectSpecificHeatFromHeatCapacity(selenides(), SNSE2, 0);
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
    EXPECT_EQ("970", str(selenides().at(SNSE2, p, 0).getAddEditHistoryVersionStr())) << p;
  EXPECT_EQ("", str(selenides().at(SNSE2, P::SPECIFIC_HEAT, 0).getNote()));
}

// TlSe: the specific heats are polynomials of their own, the heat
// capacities over the molecular weight; the melt begins at 619 K.
TEST(SemiCondOpticalMatsP10_Selenides, ThalliumSelenideHeat) {
  const Mats& run = selenides();
  EXPECT_EQ(619.0, run.byId(TLSE).getTmp());
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& hc = run.at(TLSE, P::HEAT_CAPACITY, q);
    const BlockOfData& sh = run.at(TLSE, P::SPECIFIC_HEAT, q);
    EXPECT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu()) << q;
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote())) << q;
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int i = 0; i <= 10; ++i) {
      const double x = lo + (hi - lo) * i / 10;
      const double c = valueAt(hc, P::HEAT_CAPACITY, x) / run.byId(TLSE).getMolecularWeight();
      EXPECT_NEAR(c, valueAt(sh, P::SPECIFIC_HEAT, x), 1e-6 * c) << q << " at " << x;
    }
  }
  EXPECT_EQ(run.byId(TLSE).getTmp(), run.at(TLSE, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(465.0, run.at(TLSE, P::SPECIFIC_HEAT, 0).getTemperature(1));
}

// Tl2Se: the solid and the melt each carry one heat-capacity text, the
// specific heat that text over the molecular weight; the melt begins at the
// melting point.
TEST(SemiCondOpticalMatsP10_Selenides, ThalliumSubselenideHeatPairs) {
  const Mats& run = selenides();
  EXPECT_EQ(659.0, run.byId(TL2SE).getTmp());
  for (int q = 0; q < 2; ++q) {
    expectSpecificHeatFromHeatCapacity(run, TL2SE, q);
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, run.at(TL2SE, P::SPECIFIC_HEAT, q).getEquationType()) << q;
  }
  EXPECT_EQ(run.byId(TL2SE).getTmp(), run.at(TL2SE, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(run.byId(TL2SE).getTmp(), run.at(TL2SE, P::SPECIFIC_HEAT, 1).getTemperature(0));
}

// WSe2: the polycrystal averages the axes, the density follows the
// polycrystal's expansion, and the conductivity twins hold the resistivity
// curves of both orientations.
TEST(SemiCondOpticalMatsP10_Selenides, TungstenDiselenideAxesAndTwins) {
  const Mats& run = selenides();
  EXPECT_EQ("tungsten diselenide", str(run.byId(WSE2).getOtherNames()));
  expectPolycrystalAveragesAxes(run, WSE2, {20, 100, 293, 423, 700, 943}, {P::DL_L, P::MTE});
  for (int o = 0; o < 3; ++o) EXPECT_EQ(293.0, run.at(WSE2, P::MTE, 0, o).getRefTemperatureK()) << o;
  const BlockOfData& rho = run.at(WSE2, P::DENSITY, 0);
  const BlockOfData& poly = run.at(WSE2, P::DL_L, 0, 0);
  for (double T : {10.0, 500.0, 943.16})
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + valueAt(poly, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T),
                1e-3)
        << T;
  expectConductivityTwins(run, WSE2, 0, {0, 1});
  EXPECT_EQ(8, run.at(WSE2, P::ELECTRICAL_CONDUCTIVITY, 0, 1).getEquationType());
  EXPECT_EQ(295.0, run.at(WSE2, P::ELECTRICAL_RESISTIVITY, 0, 1).getTemperature(1));
  // Across the layers the crystal conducts far less than along them.
  EXPECT_GT(valueAt(run.at(WSE2, P::ELECTRICAL_RESISTIVITY, 0, 1), P::ELECTRICAL_RESISTIVITY, 200),
            10 * valueAt(run.at(WSE2, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 200));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run.orientationLabel(WSE2, P::THERMAL_CONDUCTIVITY, 0, 0));
}

// The five WSe2 films: 23 C, six segments over 400 to 1100 nm, the index
// growing with the film's thickness.
TEST(SemiCondOpticalMatsP10_Selenides, TungstenDiselenideFilms) {
  const Mats& run = selenides();
  const int nm[] = {100, 175, 250, 325, 400};
  for (int q = 0; q < 5; ++q) {
    const BlockOfData& d = run.at(WSE2, P::REFRACTIVE_INDEX_VS_WL, q);
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9) << q;
    ASSERT_EQ(6, d.getNumOfEqu()) << q;
    EXPECT_EQ(400.0, d.getTemperature(0)) << q;
    EXPECT_EQ(1100.0, d.getTemperature(6)) << q;
    EXPECT_NE(std::string::npos, run.phaseLabel(WSE2, P::REFRACTIVE_INDEX_VS_WL, q).find(std::to_string(nm[q]) + " nm"))
        << q;
    if (q > 0) {
      const BlockOfData& thinner = run.at(WSE2, P::REFRACTIVE_INDEX_VS_WL, q - 1);
      EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 1100), valueAt(thinner, P::REFRACTIVE_INDEX_VS_WL, 1100)) << q;
    }
  }
}

// ZnSe: the melting point from Celsius, the moduli from E and v, the
// twelve index phases at their Celsius test temperatures and the single
// conductivity holding the resistivity number.
TEST(SemiCondOpticalMatsP10_Selenides, ZincSelenideValues) {
  const Mats& run = selenides();
  EXPECT_NEAR(1525 + 273.15, run.byId(ZNSE).getTmp(), 1e-9);
  const BlockOfData& nu = run.at(ZNSE, P::POISSONS_RATIO, 0);
  EXPECT_TRUE(nu.isSinglePointData());
  EXPECT_EQ(293.15, nu.getTemperature(0));
  EXPECT_EQ(293.15, nu.getTemperature(1));
  const double v = valueAt(nu, P::POISSONS_RATIO, 293.15);
  EXPECT_DOUBLE_EQ(0.21, v);
  const double E = valueAt(run.at(ZNSE, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293);
  EXPECT_NEAR(E / (2 * (1 + v)), valueAt(run.at(ZNSE, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 1e-6);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(run.at(ZNSE, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 1e-6);
  const int celsius[] = {-180, -130, -80, -30, 20, 70, 120, 170, 220, 270, 320, 345};
  for (int q = 0; q < 12; ++q) {
    const BlockOfData& d = run.at(ZNSE, P::REFRACTIVE_INDEX_VS_WL, q);
    EXPECT_NEAR(celsius[q] + 273.15, d.getRefTemperatureK(), 1e-9) << q;
    ASSERT_EQ(4, d.getNumOfEqu()) << q;
    EXPECT_EQ(18000.0, d.getTemperature(4)) << q;
    EXPECT_NE(std::string::npos,
              run.phaseLabel(ZNSE, P::REFRACTIVE_INDEX_VS_WL, q).find(std::to_string(celsius[q]) + "C"))
        << q;
    if (q > 0) {
      const BlockOfData& colder = run.at(ZNSE, P::REFRACTIVE_INDEX_VS_WL, q - 1);
      EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 10600), valueAt(colder, P::REFRACTIVE_INDEX_VS_WL, 10600)) << q;
    }
  }
  const BlockOfData& sigma = run.at(ZNSE, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(run.at(ZNSE, P::ELECTRICAL_RESISTIVITY, 0, 0).getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_DOUBLE_EQ(4.97e9, DataTest::curveValue(sigma, 293.15));
  const char* vapor[] = {"parallel", "perpendicular"};
  for (int o = 1; o <= 4; ++o) {
    EXPECT_EQ("992", str(run.at(ZNSE, P::THERMAL_CONDUCTIVITY, 0, o).getAddEditHistoryVersionStr())) << o;
    EXPECT_NE(
        std::string::npos,
        run.orientationLabel(ZNSE, P::THERMAL_CONDUCTIVITY, 0, o).find(std::string("measured ") + vapor[(o - 1) % 2]))
        << o;
  }
}

// ZnSxSe1-x: the ZnSe composition on the record, sulfur on its sets; each
// doped crystal's three values share one composition, and its ZnSe film is
// record ZnSe's.
TEST(SemiCondOpticalMatsP10_Selenides, ZincSulfoselenideCrystalsAndFilms) {
  const Mats& run = selenides();
  EXPECT_EQ(str(run.byId(ZNSE).getComposition()), str(run.byId(ZNSSE).getComposition()));
  EXPECT_EQ(run.byId(ZNSE).getMolecularWeight(), run.byId(ZNSSE).getMolecularWeight());
  // The single conductivities: the resistivity number, its note marked as
  // the reciprocal.
  const std::string mark = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (int q = 0; q < 2; ++q) {
    for (int o : (q == 0 ? std::vector<int>{-1} : std::vector<int>{0, 1, 2})) {
      const BlockOfData& rho = run.at(ZNSSE, P::ELECTRICAL_RESISTIVITY, q, o);
      const BlockOfData& sigma = run.at(ZNSSE, P::ELECTRICAL_CONDUCTIVITY, q, o);
      EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0))) << q << " " << o;
      EXPECT_EQ(std::string::npos, str(rho.getNote()).find(mark)) << q << " " << o;
      EXPECT_NE(std::string::npos, str(sigma.getNote()).find(mark)) << q << " " << o;
      EXPECT_EQ(str(rho.getReference()), str(sigma.getReference())) << q << " " << o;
    }
  }
  for (int o = 0; o < 3; ++o) {
    const std::string compo = str(run.at(ZNSSE, P::THERMAL_DIFFUSIVITY, 1, o).getComposition());
    EXPECT_NE(std::string::npos, compo.find(" S")) << o;
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(compo, str(run.at(ZNSSE, p, 1, o).getComposition())) << o << " " << p;
  }
  const BlockOfData& film = run.at(ZNSSE, P::TRANSMISSION_VS_WL, 0, 0);
  expectSameCurve(run.at(ZNSE, P::TRANSMISSION_VS_WL, 0, 0), film);
  EXPECT_EQ("", str(run.at(ZNSE, P::TRANSMISSION_VS_WL, 0, 0).getComposition()));
  EXPECT_NE("", str(film.getComposition()));
  for (int o = 0; o < 7; ++o)
    EXPECT_NEAR(293.15, run.at(ZNSSE, P::TRANSMISSION_VS_WL, 0, o).getRefTemperatureK(), 1e-9) << o;
  // The absorption edge moves to shorter wavelengths as sulfur replaces
  // selenium: half the film's clear transmission is reached earlier.
  double previous = 1e9;
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run.at(ZNSSE, P::TRANSMISSION_VS_WL, 0, o);
    double edge = 300;
    while (edge < 800 && valueAt(d, P::TRANSMISSION_VS_WL, edge) < 0.36) edge += 1;
    EXPECT_LT(edge, previous) << o;
    previous = edge;
  }
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;
constexpr int EMIS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;

// Near 6 cal/mol-K per atom at room temperature; WSe2 9.32 g/cm3; ZnSe
// 5.27 g/cm3, 7.1e-6/K, 0.18 W/cm-K falling as 1/T, n = 2.403 at 10.6 um
// (the Sellmeier dispersion of CVD ZnSe), about 0.36 J/g-K.
const Case CASES[] = {
    {16042, "CC(SnSe2)CC", HC, 0, -1, 298.15, 17.9, 0.03},
    {16065, "TlSe", HC, 0, -1, 298.15, 11.9, 0.03},
    {16066, "CC(Tl2Se)CC", HC, 0, -1, 298.15, 19.0, 0.05},
    {2527, "CC(WSe2)CC", RHO, 0, -1, 293, 9.32, 0.01},
    {2527, "CC(WSe2)CC", RHO, 0, -1, 900, 9.17, 0.01},
    {2523, "ZnSe", RHO, 0, -1, 293, 5.27, 0.01},
    {2523, "ZnSe", CTE, 0, -1, 293, 7.1e-6, 0.05},
    {2523, "ZnSe", CTE, 0, -1, 700, 8.4e-6, 0.08},
    {2523, "ZnSe", K, 0, 0, 400, 0.134, 0.10},
    {2523, "ZnSe", K, 0, 0, 1000, 0.054, 0.15},
    {2523, "ZnSe", CP, 0, -1, 298.15, 0.34 * J, 0.05},
    {2523, "ZnSe", CP, 0, -1, 1000, 0.39 * J, 0.06},
    {2523, "ZnSe", NRI, 4, -1, 10600, 2.403, 0.002},
    {2523, "ZnSe", NRI, 4, -1, 632.8, 2.591, 0.003},
    {2523, "ZnSe", NRI, 11, -1, 10600, 2.424, 0.005},
};

TEST(SemiCondOpticalMatsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(10);
  EXPECT_EQ(15, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, DIF, RHO, NRI, TR, E, EMIS});
  for (int p : {HC, CP}) f.expectTrend(p, +1, 1e-3, 1e4);
  for (int p : {K, RHO, E, EMIS}) f.expectTrend(p, -1, 1e-3, 1e4);
  f.expectTrend(DLL, +1, 2e-3, 1e4, {}, {2527});  // fit ripple of 2e-6 below 20 K; ZnSe contracts below 52 K
}

}  // namespace
