// High Permeability 55 and HyMu 80 (zDefineMagneticAlloysP01): the two
// records, every magnetisation slot stored for the flux density and both
// permeabilities beside its H-B curve, the thermal values and curves with the
// resistivity pair, the tensile values by product form, the hot compression
// flow curves and the core loss.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // The static local is loaded once, on the first call, and every test here then reads the same
  // const run, so no test depends on another having run first.
  static const MagneticAlloys run(1, 1, 50, 2);
  return run;
}

// These are unique IDs, not positions: byId, at and find take them, while record(0) and record(1)
// go by load order.
constexpr long HP55 = 16213, HYMU = 1636;

TEST(MagneticAlloysP01_NickelIrons, AppendsTwoNickelIronsAndNoSeparator) {
  EXPECT_EQ(m().start() + 2, m().end());
  EXPECT_EQ(HP55, m().record(0).getUniqueID());
  EXPECT_EQ(HYMU, m().record(1).getUniqueID());
  const struct {
    long uid;
    const char *name, *family, *composition, *note;
    // The two tallies together cover the whole class: 4 + 0 for the first alloy and 74 + 23 for
    // the second make 101 data sets, and the 4 + 74 = 78 curves are the ones the handbook test
    // samples.
    int curves, singles;
  } rows[] = {
      {HP55, "High Permeability 55", "Ni Fe", "55 Ni, 45 Fe (wt %)", "Curie point at $$530C$$", 4, 0},
      {HYMU, "HyMu 80 alloy (Permalloy 80)", "Ni", "80 Ni, 15 Fe, 4.2 Mo, 0.35 Si, 0.5 Mn, 0.02 C (wt %)",
       "Curie point near $$860F$$", 74, 23},
  };
  for (const auto& r : rows) {
    const Material& mat = m().byId(r.uid);
    EXPECT_EQ(r.name, str(mat.getFullName()));
    EXPECT_EQ(r.family, str(mat.getElementFamily()));
    EXPECT_EQ(r.composition, str(mat.getComposition()));
    EXPECT_EQ(r.note, str(mat.getMaterialNote()));
    EXPECT_EQ(r.curves, countSets(mat).curves) << r.uid;
    EXPECT_EQ(r.singles, countSets(mat).singles) << r.uid;
    EXPECT_EQ(0, mat.getMolecularWeight());
  }
  EXPECT_EQ("", str(m().byId(HP55).getOtherNames()));
  EXPECT_EQ("magnetic", str(m().byId(HYMU).getOtherNames()));
  EXPECT_EQ("N14080", str(m().byId(HYMU).getMaterialStandard(MaterialStandardsEnums::UNS)));
  // The ASTM entry is compared as it stands in the array, underscores included.
  EXPECT_EQ("A753_alloy_4", str(m().byId(HYMU).standards[MaterialStandardsEnums::ASTM]));
}

// HyMu 80's slots: three specimens, each at DC and 60 Hz, 400 Hz and 1 kHz.
const double HZ[] = {DC, 60, 400, 1000};

TEST(MagneticAlloysP01_NickelIrons, OneBHCurveServesTheFluxDensityAndBothPermeabilities) {
  // A slot is the record's ID, phase, orientation and frequency in Hz. This alloy has just one,
  // whose B, two permeabilities and H make up its four curves.
  const Slot tapeCore = {HP55, 0, 0, 60};
  // Its H vs B curve is fitted in ln H against B, the B vs H curve in H.
  expectMagnetisationSlot(m(), tapeCore, "", "", false);
  // Below 0.01 T (fields under 0.8 A/m) the H vs B segments in B only level
  // ln H off.
  expectHBReadsBHBack(m(), tapeCore, 0.03, 8, 0.8);
  // For a B-H curve getTemperature gives breakpoints of the field H, not temperatures. The curve
  // has to start above zero because B/H, read from the same fit for the permeabilities, has no
  // value at H = 0.
  EXPECT_EQ(ConstantsForData::MIN_PERMEABILITY_H_M, m().at(HP55, P::MAGNETIC_FLUX_DENSITY_B, 0, 0).getTemperature(0));
  EXPECT_NEAR(1.497920611, DataTest::curveValue(m().at(HP55, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), 796), 1e-9);
  // Close to the lower end of the curve B/H is 1.5128e-8 / 1.2e-6 = 0.0126 H/m, a relative
  // permeability of about 10000.
  EXPECT_NEAR(1.5128e-8, DataTest::curveValue(m().at(HP55, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), 1.2e-6), 1e-12);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
            m().at(HP55, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getEquationType());
  for (int phase = 0; phase < 3; ++phase) {
    // Declared inside the phase loop so that each lamination starts afresh. Orientation 0, the DC
    // one, must come first, since the later orientations are compared with the text it leaves
    // here.
    std::string dcNote;
    for (int o = 0; o < 4; ++o) {
      const Slot s = {HYMU, phase, o, HZ[o]};
      // The source names the 1 kHz orientation of the thinnest lamination
      // "1000 Hz" for its B-H curves only.
      const bool named1000 = phase == 0 && o == 3;
      const std::string base = expectMagnetisationSlot(m(), s, "", named1000 ? "tested at $$20C$$, 1 kHz" : "");
      expectHBReadsBHBack(m(), s, 0.25);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN,
                m().at(HYMU, P::MAGNETIC_FLUX_DENSITY_B, phase, o).getEquationType());
      // The B-H label is spelled out for DC and for the one slot named differently; elsewhere it
      // must equal the label of the slot's own H-B curve.
      EXPECT_EQ(o == 0      ? "tested at $$20C$$, DC"
                : named1000 ? "tested at $$20C$$, 1000 Hz"
                            : m().orientationLabel(HYMU, P::MAGNETIC_FIELD_INTENSITY_H, phase, o),
                m().orientationLabel(HYMU, P::MAGNETIC_FLUX_DENSITY_B, phase, o));
      // The AC slots carry the DC slot's text without its closing ", DC", so adding that ending
      // must give the DC text back.
      if (o == 0)
        dcNote = base;
      else
        EXPECT_EQ(dcNote, base + ", DC") << phase << " " << o;
    }
  }
}

TEST(MagneticAlloysP01_NickelIrons, ThermalValuesExpansionAndResistivity) {
  const BlockOfData& cp = m().at(HYMU, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(cp.isSinglePointData());
  // The specific heat is stored in calories: 0.5 J/g-K becomes 0.5 / 4.184 = 0.119503 cal/g-K.
  EXPECT_NEAR(0.5 * ConstantsForSinglePointData::JOULES_TO_CALS, DataTest::curveValue(cp, 293.15), 1e-9);
  EXPECT_EQ("1.19502868E-01", str(cp.getEquation(0)));
  const double rho = DataChecker::value(m().at(HYMU, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_NEAR(8.746942, rho, 1e-6);
  // Diffusivity is conductivity over specific heat times density, with the specific heat in joules
  // rather than the stored calories: 0.346 / (0.5 x 8.746942) = 0.0791.
  EXPECT_NEAR(0.346 / (0.5 * rho), DataTest::curveValue(m().at(HYMU, P::THERMAL_DIFFUSIVITY, 0), 293.15), 2e-9);
  const BlockOfData& dll = m().at(HYMU, P::DL_L, 0);
  const BlockOfData& cte = m().at(HYMU, P::CTE, 0);
  const BlockOfData& mte = m().at(HYMU, P::MTE, 0);
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 3e-12);
  ASSERT_EQ(2, mte.getNumOfEqu());
  EXPECT_EQ(323, mte.getTemperature(1));
  EXPECT_EQ(293, mte.getRefTemperatureK());
  // The samples fall on both sides of the 323 K break, so both mean-coefficient equations are
  // read, and they avoid 293 K, where the quotient below would be 0/0.
  for (double T : {198.0, 250.0, 400.0, 550.0, 673.0}) {
    const double e = DataChecker::value(dll, P::DL_L, T);
    EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 1e-10) << T;
    // A central difference over T - 0.5 to T + 0.5 spans exactly 1 K, so it is already the slope
    // and needs no division.
    EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5),
                DataChecker::value(cte, P::CTE, T), 1e-11)
        << T;
    // The mass is fixed, so density times the volume ratio (1 + dL/L)^3 must return the room
    // temperature density, here to within 0.2 %.
    EXPECT_NEAR(rho, DataChecker::value(m().at(HYMU, P::DENSITY, 0), P::DENSITY, T) * std::pow(1 + e, 3), 2e-3 * rho)
        << T;
  }
  SoldersTest::expectResistivityTwins(m(), HYMU, "vacuum melted", 0);
  EXPECT_NEAR(8.001296e-7,
              DataChecker::value(m().at(HYMU, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293.15), 1e-12);
}

TEST(MagneticAlloysP01_NickelIrons, TensileValuesByProductFormAndTreatment) {
  // Bar holds four values in each of its three conditions; strip has no
  // modulus, and as cold-drawn only its strength and elongation.
  const struct {
    int phase, orientation;
    bool yield, modulus;
  } conditions[] = {{0, 0, true, true},   {0, 1, true, true},  {0, 2, true, true},
                    {1, 0, false, false}, {1, 1, true, false}, {1, 2, true, false}};
  for (const auto& c : conditions) {
    SCOPED_TRACE(testing::Message() << c.phase << " " << c.orientation);
    EXPECT_NE(nullptr, m().find(HYMU, P::ULTIMATE_TENSILE_STRENGTH, c.phase, c.orientation));
    EXPECT_NE(nullptr, m().find(HYMU, P::PERCENT_ELONGATION, c.phase, c.orientation));
    // Comparing with the flag works both ways: a missing set fails, and so does one that turns up
    // where none is expected.
    EXPECT_EQ(c.yield, m().find(HYMU, P::YIELD_STRENGTH, c.phase, c.orientation) != nullptr);
    EXPECT_EQ(c.modulus, m().find(HYMU, P::ELASTIC_MODULUS, c.phase, c.orientation) != nullptr);
    const BlockOfData& uts = m().at(HYMU, P::ULTIMATE_TENSILE_STRENGTH, c.phase, c.orientation);
    EXPECT_EQ("974", str(uts.getAddEditHistoryVersionStr()));
    // Position 0 means the note has to begin with the product form, the condition and the hardness
    // scale; the hardness number after them is not compared.
    EXPECT_EQ(0u, str(uts.getNote())
                      .find(m().phaseLabel(HYMU, P::ULTIMATE_TENSILE_STRENGTH, c.phase) + ", " +
                            m().orientationLabel(HYMU, P::ULTIMATE_TENSILE_STRENGTH, c.phase, c.orientation) +
                            ", hardness HRB "));
    // The guard is needed because the cold-drawn strip has no yield strength to read.
    if (c.yield) {
      EXPECT_LT(DataTest::curveValue(m().at(HYMU, P::YIELD_STRENGTH, c.phase, c.orientation), 293.15),
                DataTest::curveValue(uts, 293.15));
    }
  }
}

TEST(MagneticAlloysP01_NickelIrons, FlowCurvesCarryTheirRateTemperatureAndTestedHeat) {
  // Phase: the strain rate, its label; orientations: the test temperatures.
  const struct {
    const char* rate;
    double perSecond;
    std::vector<double> kelvin;
  } phases[] = {{"1/s", 1, {873.15, 1173.15, 1473.15}},
                {"2.3/s", 2.3, {960.9277777777777, 1173.15, 1385.4}},
                {"5.5/s", 5.5, {873.15, 1173.15, 1473.15}},
                {"8.6/s", 8.6, {960.9277777777777, 1385.4}},
                {"10/s", 10, {873.15, 1173.15, 1473.15}}};
  int curves = 0;
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(phases[q].rate, m().phaseLabel(HYMU, P::COMP_TRUE_STRESS_STRAIN, q));
    // The orientation after the last listed temperature must be empty, so an extra curve is
    // caught; at 8.6/s, with two temperatures, that is orientation 2.
    EXPECT_EQ(nullptr, m().find(HYMU, P::COMP_TRUE_STRESS_STRAIN, q, (int)phases[q].kelvin.size()));
    for (size_t o = 0; o < phases[q].kelvin.size(); ++o) {
      const BlockOfData& d = m().at(HYMU, P::COMP_TRUE_STRESS_STRAIN, q, (int)o);
      SCOPED_TRACE(m().orientationLabel(HYMU, P::COMP_TRUE_STRESS_STRAIN, q, (int)o));
      EXPECT_DOUBLE_EQ(phases[q].kelvin[o], d.getRefTemperatureK());
      // One field serves several kinds of data: it holds the strain rate for these flow curves and
      // the AC frequency for the magnetic sets.
      EXPECT_EQ(phases[q].perSecond, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("80.2 Ni, 14.6 Fe, 4.4 Mo, 0.3 Si, 0.5 Mn (wt %)", str(d.getComposition()));
      EXPECT_EQ("the value at 0 plastic strain was difficult to determine and is an approximate value",
                str(d.getNote()));
      // The breakpoints here are plastic strain, so each curve must begin at zero strain.
      EXPECT_EQ(0, d.getTemperature(0));
      ++curves;
    }
  }
  // 3 + 3 + 3 + 2 + 3 curves over the five strain rates.
  EXPECT_EQ(14, curves);
  // A hotter test flows at a lower stress; a faster one at a higher.
  const auto at = [](int q, int o) {
    return DataTest::curveValue(m().at(HYMU, P::COMP_TRUE_STRESS_STRAIN, q, o), 0.3);
  };
  EXPECT_GT(at(0, 0), at(0, 1));
  EXPECT_GT(at(0, 1), at(0, 2));
  // Both curves are at 1173.15 K, so only the rate differs, 10/s against 1/s.
  EXPECT_GT(at(4, 1), at(0, 1));
}

TEST(MagneticAlloysP01_NickelIrons, CoreLossRisesWithFrequencyAndThickness) {
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = m().at(HYMU, P::MAGNETIC_CORE_LOSS, q, o);
      // Core loss runs over flux density, so this breakpoint is 1 T.
      EXPECT_EQ(1, d.getTemperature(1));
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_EQ(o == 0 ? 60 : 400, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    }
  // Losses are compared at one flux density, 0.5 T, so that only frequency or thickness differs
  // between the two sides.
  const auto loss = [](int q, int o) { return DataTest::curveValue(m().at(HYMU, P::MAGNETIC_CORE_LOSS, q, o), 0.5); };
  for (int q = 0; q < 3; ++q) EXPECT_GT(loss(q, 1), loss(q, 0)) << q;
  // 0.004 inch toroid, 0.006 inch and 0.014 inch laminations.
  EXPECT_LT(loss(0, 0), loss(1, 0));
  // Thickness is compared at 60 Hz only; the loop above compares the two frequencies within each
  // thickness.
  EXPECT_LT(loss(1, 0), loss(2, 0));
  // DC sets carry no frequency.
  EXPECT_EQ(DC,
            m().at(HYMU, P::ABSOLUTE_PERMEABILITY, 2, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
