// Temperature compensator 32, Hipernom and NILOMAG 77
// (zDefineMagneticAlloysP03): the three records, the compensator's B-H and
// H-B curves at eleven test temperatures, its expansion group and thermal
// values, Hipernom's cold-work table (its mended yield strength) and
// curves, and NILOMAG 77's ln-ln magnetisation and core-loss curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // One const object is built on the first call and reused by the later ones, so the tests may run
  // in any order.
  static const MagneticAlloys run(3, 3, 90, 3);
  return run;
}

constexpr long COMPENSATOR = 1641, HIPERNOM = 1643, NILOMAG = 10298;
// The index is the orientation of the compensator's magnetisation sets. The values must stay in
// rising order, since the test below compares each flux density with the one before it.
const int CELSIUS[] = {-60, -40, -20, 0, 20, 25, 40, 60, 80, 90, 100};

TEST(MagneticAlloysP03_CompensatorHipernomNilomag, AppendsThreeAlloysAndNoSeparator) {
  EXPECT_EQ(m().start() + 3, m().end());
  expectIdentityRows(
      m(), {
               {COMPENSATOR, "Temperature compensator 32 (type 1)", "", "Fe",
                "bal. Fe, 32.5 Ni, 0.25 Si, 0.6 Mn, 0.12 C (wt %)", "", "Curie point near $$390F$$", 50, 7},
               {HIPERNOM, "Hipernom alloy", "magnetic", "Ni", "80 Ni, 15 Fe, 4.2 Mo, 0.35 Si, 0.5 Mn, 0.02 C (wt %)",
                "", "Curie point near $$460C$$", 8, 15},
               {NILOMAG, "NILOMAG alloy 77", "magnetic", "Ni", "bal. Ni, 13.5 Fe, 5 Cu, 4.2 Mo (wt %)", "",
                "Curie point near $$400C$$", 8, 5},
           });
}

TEST(MagneticAlloysP03_CompensatorHipernomNilomag, CompensatorFluxDensityFallsWithTemperature) {
  // The start value lies far above any flux density expected here, so the first temperature passes
  // the comparison at the end of the loop.
  double last = 10;
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(CELSIUS[k]);
    // The slot names its test temperature because the orientations differ in temperature here; all
    // eleven are DC.
    const Slot s = {COMPENSATOR, 0, k, DC, CELSIUS[k]};
    expectMagnetisationSlot(m(), s);
    // The source's own pair at -60 C reads back within 10 %.
    expectHBReadsBHBack(m(), s, 0.12);
    // The H vs B curve runs between the B vs H values at 3660 and 80000 A/m.
    const BlockOfData& b = m().at(COMPENSATOR, P::MAGNETIC_FLUX_DENSITY_B, 0, k);
    const BlockOfData& h = m().at(COMPENSATOR, P::MAGNETIC_FIELD_INTENSITY_H, 0, k);
    // getTemperature() returns a bound of the curve's own variable, which for an H vs B curve is a
    // flux density.
    EXPECT_NEAR(h.getTemperature(0), DataTest::curveValue(b, 3660), 1e-5);
    // The H vs B curve must end slightly below the flux density at 80000 A/m, by 0.0006 to 0.0011
    // T; an exact match would fail too.
    const double above = DataTest::curveValue(b, 80000) - h.getTemperature(1);
    EXPECT_GE(above, 0.0006);
    EXPECT_LE(above, 0.0011);
    EXPECT_LT(DataTest::curveValue(b, 80000), last);
    last = DataTest::curveValue(b, 80000);
  }
  // After the loop, last holds the value of the final entry, 100 C.
  EXPECT_NEAR(0.643, last, 1e-3);
}

TEST(MagneticAlloysP03_CompensatorHipernomNilomag, CompensatorExpansionAndThermalValues) {
  const BlockOfData& dll = m().at(COMPENSATOR, P::DL_L, 0);
  const BlockOfData& mte = m().at(COMPENSATOR, P::MTE, 0);
  const BlockOfData& cte = m().at(COMPENSATOR, P::CTE, 0);
  const BlockOfData& rho = m().at(COMPENSATOR, P::DENSITY, 0);
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-7);
  // Bounds 1 and 2 are joints between segments. Reading 1e-6 K to either side uses both
  // neighbouring equations, and the true expansion over that distance is far below the tolerance,
  // so only a step at the joint can fail.
  for (int k = 1; k <= 2; ++k) {
    const double x = dll.getTemperature(k);
    EXPECT_NEAR(DataChecker::value(dll, P::DL_L, x - 1e-6), DataChecker::value(dll, P::DL_L, x + 1e-6), 1e-7) << x;
  }
  const double rho293 = DataChecker::value(rho, P::DENSITY, 293);
  EXPECT_NEAR(8.12, rho293, 1e-4);
  // The step gives eleven whole-number temperatures, 343 + 10 x 43 = 773, so the upper end is
  // sampled as well.
  for (double T = 343; T <= 773; T += 43) {
    const double e = DataChecker::value(dll, P::DL_L, T);
    EXPECT_NEAR(rho293, DataChecker::value(rho, P::DENSITY, T) * std::pow(1 + e, 3), 1e-4 * rho293) << T;
    // The tolerance is absolute because this alloy's coefficients pass close to zero, where a
    // relative one would shrink to nothing.
    EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 3e-7) << T;
    EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5),
                DataChecker::value(cte, P::CTE, T), 5e-7)
        << T;
  }
  // The specific heat is stored in calories, so the 0.502 J is converted first.
  EXPECT_NEAR(0.502 * ConstantsForSinglePointData::JOULES_TO_CALS,
              DataTest::curveValue(m().at(COMPENSATOR, P::SPECIFIC_HEAT, 0), 293.15), 1e-9);
  // This is 0.115 / (0.502 x 8.12) = 0.0282 with the specific heat in joules; the tolerance is one
  // millionth of that.
  EXPECT_NEAR(0.115 / (0.502 * rho293), DataTest::curveValue(m().at(COMPENSATOR, P::THERMAL_DIFFUSIVITY, 0), 293.15),
              1e-6 * 0.0282);
  SoldersTest::expectResistivityTwins(m(), COMPENSATOR, "", 0);
  // NILOMAG's pair is one room-temperature value stored twice.
  EXPECT_EQ(m().at(NILOMAG, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0),
            m().at(NILOMAG, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0));
  // Both sets hold the same equation, so one of the two must be inverted when it is read. As a
  // conductivity it gives 1 / 6e-7, about 1.67e6.
  EXPECT_NEAR(1 / 6e-7,
              DataChecker::value(m().at(NILOMAG, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              10);
  EXPECT_EQ("annealed", m().phaseLabel(COMPENSATOR, P::YIELD_STRENGTH, 0));
  // The version is kept per data set, so two properties of one alloy can differ in it.
  EXPECT_EQ("974", str(m().at(COMPENSATOR, P::YIELD_STRENGTH, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(m().at(COMPENSATOR, P::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
}

TEST(MagneticAlloysP03_CompensatorHipernomNilomag, HipernomColdWorkTableAndCurves) {
  // Each level holds its tensile strength, yield strength and elongation;
  // the yield strength stays below the tensile strength (the table's 20 %
  // value, its tensile strength, is estimated from its neighbours) and the
  // elongation falls as the cold work grows.
  double lastElongation = 100;
  // k is the orientation, one for each level of cold work, and the same k must mean the same level
  // in all three properties.
  for (int k = 0; k < 5; ++k) {
    const double uts = DataTest::curveValue(m().at(HIPERNOM, P::ULTIMATE_TENSILE_STRENGTH, 0, k), 293.15);
    const double ys = DataTest::curveValue(m().at(HIPERNOM, P::YIELD_STRENGTH, 0, k), 293.15);
    const double el = DataTest::curveValue(m().at(HIPERNOM, P::PERCENT_ELONGATION, 0, k), 293.15);
    EXPECT_LT(ys, uts) << k;
    EXPECT_LT(el, lastElongation) << k;
    lastElongation = el;
    EXPECT_EQ("effect of cold work on room temperature value", m().phaseLabel(HIPERNOM, P::YIELD_STRENGTH, 0));
  }
  // Orientations 1 and 3 are the 10 % and 30 % levels, the neighbours of the 20 % level at
  // orientation 2.
  const double y10 = DataTest::curveValue(m().at(HIPERNOM, P::YIELD_STRENGTH, 0, 1), 293.15);
  const double y30 = DataTest::curveValue(m().at(HIPERNOM, P::YIELD_STRENGTH, 0, 3), 293.15);
  // The 20 % yield strength is the mean of its neighbours, so a change to either of them requires
  // a new value here too.
  EXPECT_NEAR((y10 + y30) / 2, DataTest::curveValue(m().at(HIPERNOM, P::YIELD_STRENGTH, 0, 2), 293.15), 1e-6);
  // The note has to go on telling the reader that the source's figure was replaced.
  EXPECT_NE(std::string::npos,
            str(m().at(HIPERNOM, P::YIELD_STRENGTH, 0, 2).getNote()).find("was assumed to be in error"));
  const Slot s = {HIPERNOM, 0, 0, DC};
  expectMagnetisationSlot(m(), s);
  expectHBReadsBHBack(m(), s, 0.25);
  EXPECT_NEAR(0, DataChecker::value(m().at(HIPERNOM, P::DL_L, 0), P::DL_L, 293), 3e-12);
  EXPECT_NEAR(8.747, DataChecker::value(m().at(HIPERNOM, P::DENSITY, 0), P::DENSITY, 293.15), 1e-3);
}

TEST(MagneticAlloysP03_CompensatorHipernomNilomag, NilomagLnLnCurves) {
  const BlockOfData& b = m().at(NILOMAG, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  const BlockOfData& h = m().at(NILOMAG, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
  for (int p : {P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY}) {
    const BlockOfData& mu = m().at(NILOMAG, p, 0, 0);
    // The permeability sets hold the B vs H curve itself and not a fit of their own, so a new B-H
    // coefficient has to go into all three sets.
    EXPECT_TRUE(sameCurve(b, mu)) << p;
    EXPECT_EQ(str(b.getNote()) + ", calculated from the B v H curve", str(mu.getNote()));
  }
  EXPECT_EQ(str(b.getNote()), str(h.getNote()));
  // With a ln-ln fit neither variable can be zero, as zero has no logarithm; the lowest field read
  // below is 0.028.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, h.getEquationType());
  // The source names the H vs B curve's phase without "ring".
  EXPECT_EQ("LL(0.35 mm)LL thick ring laminations", m().phaseLabel(NILOMAG, P::MAGNETIC_FLUX_DENSITY_B, 0));
  EXPECT_EQ("LL(0.35 mm)LL thick laminations", m().phaseLabel(NILOMAG, P::MAGNETIC_FIELD_INTENSITY_H, 0));
  EXPECT_NEAR(0.00276, DataTest::curveValue(b, 0.028), 1e-5);
  EXPECT_NEAR(0.697, DataTest::curveValue(b, 53), 2e-3);
  // The fourth value is the tolerance of the round trip, much tighter here than the 0.25 allowed
  // for Hipernom.
  expectHBReadsBHBack(m(), {NILOMAG, 0, 0, DC}, 0.05);
  EXPECT_NEAR(0.0217, DataTest::curveValue(m().at(NILOMAG, P::MAGNETIC_CORE_LOSS, 0, 0), 0.63), 1e-4);
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& loss = m().at(NILOMAG, P::MAGNETIC_CORE_LOSS, q, o);
      // The getter serves several quantities; for a core loss set it returns the frequency in Hz,
      // 50 for orientation 0 and 400 for orientation 1.
      EXPECT_EQ(o == 0 ? 50 : 400, loss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // For core loss this field holds the temperature of the test, not a zero point as it does
      // for expansion.
      EXPECT_EQ(293.15, loss.getRefTemperatureK());
    }
    // At the same 0.3 T the loss must be higher at 400 Hz than at 50 Hz, which would expose two
    // swapped orientations.
    EXPECT_LT(DataTest::curveValue(m().at(NILOMAG, P::MAGNETIC_CORE_LOSS, q, 0), 0.3),
              DataTest::curveValue(m().at(NILOMAG, P::MAGNETIC_CORE_LOSS, q, 1), 0.3));
  }
  // The strength's phases are treatments, so swapping them would give the annealed value to the
  // rolled metal.
  EXPECT_EQ("as-rolled", m().phaseLabel(NILOMAG, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("annealed", m().phaseLabel(NILOMAG, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("", str(m().at(NILOMAG, P::DENSITY, 0).getReference()));
}

}  // namespace
