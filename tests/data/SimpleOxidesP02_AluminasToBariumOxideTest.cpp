// The other aluminas, americium dioxide, the arsenic oxides, boron trioxide
// and barium oxide (zDefineSimpleOxidesP02): the thirteen records, where
// each data set lies, the shared liquid alumina sets, the loop pairs and
// the relations of the derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SimpleOxidesTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;
using E = EquationTypeEnums;

// Checks a run of nine oxide records and four separators, first their order and identity, then the
// sets they hold, and last the arithmetic that ties those sets together. Each test takes the
// shared loaded result from run() and picks a record by its ID, which value() therefore needs as
// its first argument. The liquid alumina test also loads the alpha alumina result, because the
// gamma record must repeat those sets. The final test recomputes coefficients, specific heats and
// densities from the curves they derive from, so a change to one curve usually calls for changes
// to its partners.
const Oxides& run() { return aluminasToBariumOxide(); }
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP02_AluminasToBariumOxide, AppendsThirteenRecords) {
  EXPECT_EQ(run().start() + 13, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  // The list is in storage order, and -1 marks a place where a separator must stand. Separators
  // fall between the metals' groups, so the four aluminas are adjacent and so are the two arsenic
  // oxides: 9 oxides + 4 separators = 13.
  const long ids[] = {2649, 2650, 2651, 2647, -1, 2652, -1, 8589, 9761, -1, 6198, -1, 2653};
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(testing::Message() << "record " << i);
    if (ids[i] < 0) {
      expectSeparator(run().record(i), "O");
    } else {
      EXPECT_EQ(ids[i], run().record(i).getUniqueID());
    }
  }
  expectIdentity(run().byId(2651), {2651, "CC(Al2O3)CC (gamma)", "aluminum oxide", "aluminum oxide alumina", "Al O", {{12, 2}, {7, 3}}, 0});
  expectIdentity(run().byId(2652), {2652, "CC(AmO2)CC", "americium dioxide", "americium oxide", "Am O", {{94, 1}, {7, 2}}, 0});
  expectIdentity(run().byId(8589), {8589, "CC(As2O3)CC", "arsenic trioxide", "arsenic oxide", "As O", {{32, 2}, {7, 3}}, 0});
  expectIdentity(run().byId(9761), {9761, "CC(As2O5)CC", "arsenic pentoxide", "arsenic oxide", "As O", {{32, 2}, {7, 5}}, 0});
  expectIdentity(run().byId(6198), {6198, "CC(B2O3)CC", "boron trioxide", "boron oxide boric oxide", "B O", {{4, 2}, {7, 3}}, 723.15});
  expectIdentity(run().byId(2653), {2653, "BaO", "barium oxide", "barium oxide", "Ba O", {{55, 1}, {7, 1}}, 0});
  // The glass transition is stored in kelvin, 264 + 273.15. Its position matters to the
  // conductivity ranges checked further down.
  EXPECT_DOUBLE_EQ(537.15, run().byId(6198).getTg());
}

// The sodium aluminas take their composition from atoms without a
// molecular weight; the 94% ceramic from its compounds.
TEST(SimpleOxidesP02_AluminasToBariumOxide, CompositionsOfTheOtherAluminas) {
  int count = 3;
  // The indices are atomic numbers less one: sodium 10, aluminum 12, oxygen 7. The oxygen count
  // balances the two metals, 2 × 0.5 + 13 × 1.5 = 20.5.
  int elements[] = {10, 12, 7};
  double atoms[] = {2, 13, 20.5};
  const std::string sodium = str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms));
  // Both sodium aluminas must carry the same composition text, and their molecular weight must
  // stay 0 because the text was built from atom counts alone.
  for (long uid : {2649L, 2650L}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(sodium, str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ("Al Na O", str(m.getElementFamily()));
    EXPECT_EQ("aluminum oxide alumina", str(m.getOtherNames()));
  }
  const Material& m94 = run().byId(2647);
  // The expected text is produced by the same conversion, not typed out, so the check follows the
  // atomic weight table. The compounds add up to 100: 93.4 + 1.6 + 0.6 + 4.4.
  EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), "93.4 Al2O3, 1.6 MgO, 0.6 CaO, 4.4 SiO2 (wt %)")),
            str(m94.getComposition()));
  EXPECT_EQ("aluminum oxide alumina " + str(CompoStr::COMPLEX_OXIDES_FAMILY), str(m94.getOtherNames()));
}

// Data sets per record: curves and single values.
TEST(SimpleOxidesP02_AluminasToBariumOxide, DataSetsPerRecord) {
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{2649, 10, 0}, {2650, 13, 0}, {2651, 9, 0}, {2647, 9, 0}, {2652, 4, 0},
              {8589, 5, 2},  {9761, 2, 1},  {6198, 20, 1}, {2653, 11, 0}};
  int curves = 0, singles = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.curves, countSets(run().byId(r.uid)).curves) << r.uid;
    EXPECT_EQ(r.singles, countSets(run().byId(r.uid)).singles) << r.uid;
    curves += r.curves;
    singles += r.singles;
  }
  // The totals add up the table's own numbers, so they guard against a slip when a row is edited;
  // the comparison with the catalogue happens row by row above.
  EXPECT_EQ(83, curves);
  EXPECT_EQ(4, singles);
}

// Gamma alumina shows the same liquid alumina sets as alpha alumina.
TEST(SimpleOxidesP02_AluminasToBariumOxide, LiquidAluminaIsAlphaAluminasOwn) {
  // Phase 1 is the liquid in both records. Comparing notes, citations and version codes as well as
  // curves means an edit to the liquid sets of one record must reach the other too.
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::VISCOSITY}) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    const BlockOfData& gamma = run().at(2651, p, 1);
    const BlockOfData& alpha = alphaAlumina().at(2648, p, 1);
    EXPECT_TRUE(FeAlloysTest::sameCurve(alpha, gamma));
    EXPECT_EQ(str(alpha.note), str(gamma.note));
    EXPECT_EQ(str(alpha.getReference()), str(gamma.getReference()));
    EXPECT_EQ(str(alpha.getAddEditHistoryVersionStr()), str(gamma.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("742 958", str(run().at(2651, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988", str(run().at(2651, P::DENSITY, 1).getAddEditHistoryVersionStr()));
}

// The two loop pairs: one curve for the resistivity and the conductivity,
// the reciprocal note on the derived one of each pair.
TEST(SimpleOxidesP02_AluminasToBariumOxide, ResistivityConductivityPairs) {
  // The pairs run in opposite directions. Boron trioxide's conductivity is the source and its
  // resistivity carries the suffix, while for barium oxide the resistivity is the source and the
  // conductivity carries it.
  const std::string fromConductivity = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  const std::string fromResistivity = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const BlockOfData& br = run().at(6198, P::ELECTRICAL_RESISTIVITY, 1);
  const BlockOfData& bc = run().at(6198, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_TRUE(FeAlloysTest::sameCurve(br, bc));
  EXPECT_EQ(str(bc.note) + fromConductivity, str(br.note));
  // The fixed numbers show which of the two gets the reciprocal, which equal curves alone cannot:
  // 1533.8 × 6.520e-4 is about 1.
  EXPECT_NEAR(1.5338e3, value(6198, P::ELECTRICAL_RESISTIVITY, 1, -1, 1000), 0.5);
  EXPECT_NEAR(6.520e-4, value(6198, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 1000), 2e-7);
  const BlockOfData& r = run().at(2653, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(2653, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ(str(r.note) + fromResistivity, str(c.note));
  EXPECT_NEAR(8.4598e4, value(2653, P::ELECTRICAL_RESISTIVITY, 0, -1, 700), 10);
  EXPECT_NEAR(1.1821e-5, value(2653, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 700), 2e-9);
  // Two samples 0.002 K apart on either side of 827 must agree with one value, so the curve may
  // not jump there.
  EXPECT_NEAR(2.7604e4, value(2653, P::ELECTRICAL_RESISTIVITY, 0, -1, 826.999), 5);
  EXPECT_NEAR(2.7604e4, value(2653, P::ELECTRICAL_RESISTIVITY, 0, -1, 827.001), 5);
}

TEST(SimpleOxidesP02_AluminasToBariumOxide, PhasesAndOrientationsTheSetsLieIn) {
  // Sodium aluminas: three orientations of the solid for each expansion property.
  for (long uid : {2649L, 2650L})
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(uid, p, 0, 2));
      // The expansion sets hang on the orientations alone, so a lookup at phase level must find
      // nothing.
      EXPECT_EQ(nullptr, run().find(uid, p, 0));
    }
  // Arsenic trioxide: two crystal forms as orientations.
  for (int p : {P::DENSITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ("cubic", run().orientationLabel(8589, p, 0, 0));
    EXPECT_EQ("monoclinic", run().orientationLabel(8589, p, 0, 1));
  }
  // A single value is stored as a set whose bound 0 is the temperature of that value, which is why
  // it is evaluated at exactly 293.15 below.
  EXPECT_TRUE(run().at(8589, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(293.15, run().at(8589, P::DENSITY, 0, 1).getTemperature(0));
  EXPECT_DOUBLE_EQ(3.47, value(8589, P::DENSITY, 0, 1, 293.15));
  EXPECT_DOUBLE_EQ(4.22, value(9761, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(9761, P::DENSITY, 0).note));
  EXPECT_EQ("", str(run().at(9761, P::DENSITY, 0).getReference()));
  // Boron trioxide: conductivity and diffusivity below and above Tg.
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("below Tg", run().phaseLabel(6198, p, 0));
    EXPECT_EQ("above Tg", run().phaseLabel(6198, p, 1));
  }
  // The two conductivity ranges leave a gap from 473.16 to 573, and the glass transition at 537.15
  // lies inside it.
  EXPECT_EQ(473.16, run().at(6198, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(573.0, run().at(6198, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0));
  EXPECT_EQ(723.0, run().at(6198, P::THERMAL_DIFFUSIVITY, 1).getTemperature(0));
  EXPECT_FALSE(str(run().at(6198, P::THERMAL_CONDUCTIVITY, 0).getComposition()).empty());
  EXPECT_EQ(str(run().at(6198, P::THERMAL_CONDUCTIVITY, 0).getComposition()),
            str(run().at(6198, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  // Its permittivity: four test temperatures of the liquid, in Celsius.
  const double celsius[] = {503, 547, 574, 611};
  // Orientation slots follow the test temperatures in rising order, each converted to kelvin: 503
  // becomes 776.15.
  for (int o = 0; o < 4; ++o)
    EXPECT_NEAR(celsius[o] + 273.15, run().at(6198, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, o).getRefTemperatureK(), 1e-9);
  // The bounds of these sets are not temperatures but values of the variable the permittivity is
  // plotted against. Slot 2 ends at 2000, where slot 3 begins.
  EXPECT_EQ(2000.0, run().at(6198, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 2).getTemperature(1));
  EXPECT_EQ(2000.0, run().at(6198, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 3).getTemperature(0));
  // Barium oxide: the gas phase is "ideal gas" for the heat capacity, "gas" for the specific heat.
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(2653, P::HEAT_CAPACITY, 2));
  // Phase index 2 has a different label under each property, so a label must be looked up with the
  // property it belongs to. The specific heat keeps the ideal gas wording in its note instead.
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(2653, P::SPECIFIC_HEAT, 2));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(run().at(2653, P::SPECIFIC_HEAT, 2).note));
  EXPECT_EQ(4, run().at(2653, P::SPECIFIC_HEAT, 0).getNumOfEqu());
  EXPECT_EQ(1100.0, run().at(2653, P::SPECIFIC_HEAT, 2).getTemperature(1));
  EXPECT_EQ(471.0, run().at(6198, P::SPECIFIC_HEAT, 0).getTemperature(1));
  EXPECT_EQ(E::POLYNOMINAL_FIT_OF_LN_Y, run().at(2653, P::VAPOR_PRESSURE, 0).getEquationType());
  EXPECT_EQ(3, run().at(6198, P::VISCOSITY, 1).getNumOfEqu());
}

// Expansions vanish at their reference temperatures, coefficients are their
// slopes and mean coefficients their quotients; specific heats are the heat
// capacities over one molar mass.
TEST(SimpleOxidesP02_AluminasToBariumOxide, DerivedSetsKeepTheirRelations) {
  // Each row names one expansion set, with -1 for a set at phase level. The CTE and MTE sets must
  // lie at the same phase and orientation as the DL_L set, because the loop uses one place for all
  // three.
  const struct {
    long uid;
    int phase, orientation;
    double refT;
  } expansions[] = {{2649, 0, 0, 293}, {2649, 0, 1, 293}, {2649, 0, 2, 293}, {2650, 0, 0, 293}, {2650, 0, 1, 293},
                    {2650, 0, 2, 293}, {2651, 0, -1, 293}, {2647, 0, -1, 293}, {2652, 0, -1, 293}, {2653, 0, -1, 293},
                    {6198, 1, -1, 723}};
  for (const auto& e : expansions) {
    SCOPED_TRACE(testing::Message() << e.uid << " phase " << e.phase << " orientation " << e.orientation);
    const BlockOfData& d = run().at(e.uid, P::DL_L, e.phase, e.orientation);
    // A residue of up to 2e-6 is accepted at the reference temperature, far more than rounding of
    // doubles would need, since the stored coefficients are rounded.
    EXPECT_NEAR(0.0, value(e.uid, P::DL_L, e.phase, e.orientation, e.refT), 2e-6);
    EXPECT_EQ(e.refT, d.getRefTemperatureK());
    EXPECT_EQ(e.refT, run().at(e.uid, P::MTE, e.phase, e.orientation).getRefTemperatureK());
    // Bounds 0 and 1 enclose the first segment, so the samples below stay within it. The step
    // scales with the range, giving 17 intervals whether the range is short or long.
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    for (double x = lo; x <= hi; x += (hi - lo) / 17) {
      const double h = 0.01, slope = (value(e.uid, P::DL_L, e.phase, e.orientation, x + h) - value(e.uid, P::DL_L, e.phase, e.orientation, x - h)) / (2 * h);
      // The absolute 1e-9 keeps the tolerance from shrinking to nothing where the slope is close
      // to zero.
      EXPECT_NEAR(slope, value(e.uid, P::CTE, e.phase, e.orientation, x), 1e-3 * std::fabs(slope) + 1e-9) << x;
      // Near the reference temperature the quotient magnifies the small residue allowed above:
      // 2e-6 over 30 K shifts it by about 7e-8, but over 1 K by the full 2e-6.
      if (std::fabs(x - e.refT) > 30) {
        const double mte = value(e.uid, P::DL_L, e.phase, e.orientation, x) / (x - e.refT);
        // Boron trioxide's liquid mean coefficient is a fit of its own.
        const double tolerance = e.uid == 6198 ? 5e-3 : 1e-3;
        EXPECT_NEAR(mte, value(e.uid, P::MTE, e.phase, e.orientation, x), tolerance * std::fabs(mte)) << x;
      }
    }
  }
  // The molar masses must have the digits used to derive the data. For arsenic trioxide 197.8 and
  // 197.84 differ by 2e-4 of the value, far beyond the 1e-6 allowed. The solid and gas of barium
  // oxide share one mass, as do both phases of boron trioxide.
  const struct {
    long uid;
    int phase, orientation;
    double molarMass;
  } heats[] = {{8589, 0, 0, 197.8}, {8589, 0, 1, 197.8}, {9761, 0, -1, 229.8}, {6198, 0, -1, 69.62},
               {6198, 1, -1, 69.62}, {2653, 0, -1, 153.327}, {2653, 2, -1, 153.327}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation);
    // The upper bound is taken at the segment count, so sets with several segments are walked to
    // their real end.
    for (double x = cp.getTemperature(0); x <= cp.getTemperature(cp.getNumOfEqu()); x += 13)
      EXPECT_NEAR(h.molarMass, value(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, h.orientation, x),
                  1e-6 * h.molarMass) << h.uid << " at " << x;
  }
  // Densities from the room-temperature value and the expansion.
  const struct {
    // The orientation here selects the expansion, not the density, which lies at phase level. For
    // the sodium aluminas it is slot 0, the polycrystal, because a bulk density follows the
    // averaged expansion and not that of a single axis.
    long uid;
    int orientation;
    double rho293;
  } densities[] = {{2649, 0, 3.25}, {2650, 0, 3.26}, {2651, -1, 3.65}, {2647, -1, 3.70}, {2652, -1, 11.68}, {2653, -1, 5.72}};
  for (const auto& d : densities) {
    const BlockOfData& rho = run().at(d.uid, P::DENSITY, 0);
    // At 293 K the expansion is about 0 and the density equals rho293. With an expansion of 0.01,
    // a start of 3.25 gives 3.25 / 1.0303 = 3.154.
    for (double x = rho.getTemperature(0); x <= rho.getTemperature(1); x += 50)
      EXPECT_NEAR(d.rho293 / std::pow(1 + value(d.uid, P::DL_L, 0, d.orientation, x), 3), value(d.uid, P::DENSITY, 0, -1, x), 2e-4 * d.rho293)
          << d.uid << " at " << x;
  }
}

}  // namespace
