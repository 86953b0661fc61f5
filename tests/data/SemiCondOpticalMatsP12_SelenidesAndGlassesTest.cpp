// zDefineSemiCondOpticalMatsP12: copper germanium, tin and antimony
// selenides, the spinel selenides and thallium selenides, then after a
// separator two chalcogenide glasses: expansion along the axes, the
// Cd-doped CuSbSe2 thermoelectric samples, HgCr2Se4's heat capacity across
// its Curie point and the glass's AC conductivities; their values against
// well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& p12() {
  static const Mats run(12, 12, 40, 16);
  return run;
}

const long CU2GESE3 = 2570, CUSBSE2 = 16430, CU3SBSE4 = 2553, HGCR2SE4 = 2532, TLASSE2 = 2567, TLGASE2 = 2568,
           AG_GLASS = 16295, CDAS2_GLASS = 1539;

TEST(SemiCondOpticalMatsP12_SelenidesAndGlasses, AppendsFifteenMaterialsAndASeparator) {
  const Mats& run = p12();
  expectRecordIdsAndSets(
      run, {2570, 2572, 2573, 16430, 2553, 2571, 2532, 2578, 2514, 2567, 2568, 2533, 2534, -1, 16295, 1539},
      {10, 3, 3, 37, 7, 4, 7, 1, 1, 5, 15, 4, 9, 0, 8, 4});
  EXPECT_EQ("", str(run.record(13).getElementFamily()));
  EXPECT_EQ(420.0, run.byId(TLASSE2).getTg());
  EXPECT_NE("", str(run.byId(CU3SBSE4).getMaterialNote()));
  // The mixtures' compositions are built from their names' compounds.
  EXPECT_NE(std::string::npos, str(run.byId(2572).getComposition()).find("Cu"));
}

TEST(SemiCondOpticalMatsP12_SelenidesAndGlasses, CopperGermaniumSelenideAxes) {
  const Mats& run = p12();
  const BlockOfData& a = run.at(CU2GESE3, P::DL_L, 0, 1);
  EXPECT_NEAR(0.0, valueAt(a, P::DL_L, 293), 1e-11);
  EXPECT_NEAR(0.0067790, valueAt(a, P::DL_L, 673.16), 1e-7);
  expectPolycrystalAveragesAxes(run, CU2GESE3, {400, 673.16});
  // The quoted density falls as the polycrystal expands.
  const BlockOfData& rho = run.at(CU2GESE3, P::DENSITY, 0, 0);
  const double e = valueAt(run.at(CU2GESE3, P::DL_L, 0, 0), P::DL_L, 673.16);
  EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, 673.16), 0.01);
}

// The Cd-doped CuSbSe2 samples: specific heats from J/g-K, tested
// compositions on the doped sets, resistivity twins on every sample.
TEST(SemiCondOpticalMatsP12_SelenidesAndGlasses, CadmiumDopedCopperAntimonySelenide) {
  const Mats& run = p12();
  const double joules[] = {0.2908, 0.291, 0.2911, 0.2913};
  EXPECT_NEAR(0.2907 * ConstantsForSinglePointData::JOULES_TO_CALS,
              valueAt(run.at(CUSBSE2, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-7);
  expectConductivityTwins(run, CUSBSE2, 0, {0});
  // The film's pair is made from its conductivity: the same curve twice.
  expectSameCurve(run.at(CUSBSE2, P::ELECTRICAL_RESISTIVITY, 0, 1), run.at(CUSBSE2, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  expectConductivityTwins(run, CUSBSE2, 1, {0, 1, 2, 3});
  EXPECT_NEAR(0.0024120, valueAt(run.at(CUSBSE2, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293),
              1e-7);
  EXPECT_EQ(3, run.at(CUSBSE2, P::ELECTRICAL_RESISTIVITY, 0, 1).getEquationType());
  EXPECT_NE("", str(run.at(CUSBSE2, P::ELECTRICAL_RESISTIVITY, 0, 1).getComposition()));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(joules[o] * ConstantsForSinglePointData::JOULES_TO_CALS,
                valueAt(run.at(CUSBSE2, P::SPECIFIC_HEAT, 1, o), P::SPECIFIC_HEAT, 293.15), 1e-7);
    const std::string compo = str(run.at(CUSBSE2, P::DENSITY, 1, o).getComposition());
    EXPECT_NE(std::string::npos, compo.find("Cd"));
    for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SEEBECK_COEFF,
                  P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(compo, str(run.at(CUSBSE2, p, 1, o).getComposition())) << p;
      EXPECT_EQ("978", str(run.at(CUSBSE2, p, 1, o).getAddEditHistoryVersionStr())) << p;
    }
    // Cadmium adds holes: the sample conducts better and its Seebeck
    // coefficient is lower than the undoped crystal's.
    EXPECT_LT(valueAt(run.at(CUSBSE2, P::ELECTRICAL_RESISTIVITY, 1, o), P::ELECTRICAL_RESISTIVITY, 400),
              valueAt(run.at(CUSBSE2, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 400));
    EXPECT_LT(valueAt(run.at(CUSBSE2, P::SEEBECK_COEFF, 1, o), P::SEEBECK_COEFF, 400),
              valueAt(run.at(CUSBSE2, P::SEEBECK_COEFF, 0), P::SEEBECK_COEFF, 400));
  }
}

// Cu3SbSe4's DFT moduli: E and v from G and K; HgCr2Se4's heat capacity
// continuous at its breakpoints and its specific heat over the molecular
// weight.
TEST(SemiCondOpticalMatsP12_SelenidesAndGlasses, ModuliAndHeatCapacity) {
  const Mats& run = p12();
  const double K = valueAt(run.at(CU3SBSE4, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15);
  const double G = valueAt(run.at(CU3SBSE4, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15);
  EXPECT_NEAR(9 * K * G / (3 * K + G), valueAt(run.at(CU3SBSE4, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15),
              0.01);
  EXPECT_NEAR((3 * K - 2 * G) / (2 * (3 * K + G)),
              valueAt(run.at(CU3SBSE4, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15), 1e-3);
  EXPECT_LT(run.at(CU3SBSE4, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1),
            run.at(CU3SBSE4, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0));
  const BlockOfData& hc = run.at(HGCR2SE4, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run.at(HGCR2SE4, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(6, hc.getNumOfEqu());
  const double expected[] = {0.2980, 3.1381, 18.127, 29.512, 33.719};
  for (int k = 1; k < 6; ++k) {
    const double x = hc.getTemperature(k);
    const double left = DataTest::polynomialValue(hc.getEquation(k - 1), x);
    const double right = DataTest::polynomialValue(hc.getEquation(k), x);
    EXPECT_NEAR(left, right, 2e-4 * std::fabs(right)) << x;
    EXPECT_NEAR(expected[k - 1], right, 1e-3 * expected[k - 1]) << x;
  }
  EXPECT_NEAR(49.576, valueAt(hc, P::HEAT_CAPACITY, 293.16), 0.01);
  const double mw = run.byId(HGCR2SE4).getMolecularWeight();
  for (double x : {5.0, 30.0, 100.0, 200.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, x) / mw, valueAt(sh, P::SPECIFIC_HEAT, x),
                1e-6 * valueAt(hc, P::HEAT_CAPACITY, x) / mw)
        << x;
  expectConductivityTwins(run, HGCR2SE4, 0, {-1});
}

// TlAsSe2's glass and solid labels; TlGaSe2's a axis shrinking, its
// constants the same as coefficient and mean coefficient.
TEST(SemiCondOpticalMatsP12_SelenidesAndGlasses, ThalliumSelenides) {
  const Mats& run = p12();
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ("glass", run.phaseLabel(TLASSE2, p, 0)) << p;
  for (int p : {P::THERMAL_DIFFUSIVITY, P::DENSITY})
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(TLASSE2, p, 0)) << p;
  for (int o = 0; o < 4; ++o) {
    const double cte = valueAt(run.at(TLGASE2, P::CTE, 0, o), P::CTE, 200);
    EXPECT_DOUBLE_EQ(cte, valueAt(run.at(TLGASE2, P::MTE, 0, o), P::MTE, 200)) << o;
    EXPECT_EQ(o == 1, cte < 0) << o;
  }
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run.orientationLabel(TLGASE2, P::DL_L, 0, 2));
  expectConductivityTwins(run, TLGASE2, 0, {-1});
}

// The silver arsenic sulfide-selenide glass: the DC pair, then AC
// conductivities labelled as their notes, rising with the frequency.
TEST(SemiCondOpticalMatsP12_SelenidesAndGlasses, GlassConductivities) {
  const Mats& run = p12();
  expectSameCurve(run.at(AG_GLASS, P::ELECTRICAL_RESISTIVITY, 0), run.at(AG_GLASS, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run.find(AG_GLASS, P::ELECTRICAL_RESISTIVITY, 1, 0));
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = run.at(AG_GLASS, P::ELECTRICAL_CONDUCTIVITY, 1, o);
    EXPECT_EQ(str(d.getNote()), run.orientationLabel(AG_GLASS, P::ELECTRICAL_CONDUCTIVITY, 1, o)) << o;
    EXPECT_EQ(9, d.getEquationType()) << o;
    if (o > 0) {
      // The stored curve is the resistivity: lower at the higher frequency.
      const BlockOfData& lower = run.at(AG_GLASS, P::ELECTRICAL_CONDUCTIVITY, 1, o - 1);
      EXPECT_LT(DataTest::curveValue(d, 410), DataTest::curveValue(lower, 410)) << o;
    }
  }
  EXPECT_NE(std::string::npos, str(run.at(CDAS2_GLASS, P::DENSITY, 0).getNote())
                                   .find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)));
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// Spinel densities from their lattices, near 6 cal/mol-K per atom for the
// glass, lead selenide's 0.017 W/cm-K at 300 K.
const Case CASES[] = {
    {2553, "CC(Cu3SbSe4)CC", K, 0, -1, 300, 0.025, 0.10},
    {2514, "CC(Pb0.93Sn0.07Se)CC", K, 0, -1, 300, 0.017, 0.08},
    {2567, "CC(TlAsSe2)CC", HC, 0, -1, 298.15, 24.4, 0.05},
    {2533, "CC(ZnCr2Se4)CC", RHO, 0, -1, 293, 5.57, 0.01},
    {2571, "CC(Cu2SnSe3)CC", RHO, 0, 0, 293, 5.94, 0.02},
    {16430, "CC(CuSbSe2)CC (Cd doped)", K, 0, -1, 300, 0.011, 0.10},
    {16430, "CC(CuSbSe2)CC (Cd doped)", SEEBECK, 0, -1, 300, 350, 0.10},
};

TEST(SemiCondOpticalMatsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(12);
  EXPECT_EQ(7, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, DIF, RHO, RES, SEEBECK});
  f.expectTrend(RHO, -1, 1e-4, 1e4);
  f.expectTrend(SEEBECK, +1, 1e-3, 1e4);
  f.expectTrend(DLL, +1, 1e-6, 1e4, {}, {2570, 2572, 2573, 2571, 2532, 2533, 2534, 1539});
}

}  // namespace
