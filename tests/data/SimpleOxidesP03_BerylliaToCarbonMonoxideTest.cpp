// Beryllium oxide, bismuth trioxide, berkelium dioxide and carbon monoxide
// (zDefineSimpleOxidesP03): the eight records, the loop pairs, the liquid
// heat capacity in its two forms, the creep sets' measured points, the
// fluid's phases and the relations of the derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/SimpleOxidesTestSupport.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;
using E = EquationTypeEnums;

// Each constant is the unique ID of one material and the key for every lookup below. It is also
// the first field of a data set's identifier, as in 2654|51|0|0 for beryllium oxide.
constexpr long BEO = 2654, BI2O3 = 2655, BKO2 = 2656, CO = 2657;
const Oxides& run() { return berylliaToCarbonMonoxide(); }
// Looks up one set by ID, property, phase and orientation, then evaluates it at x. An orientation
// of -1 picks the set stored on the phase itself. The property is passed twice because it also
// decides how the stored curve is read.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

// Separators stand at the even offsets 0, 2, 4 and 6, with the material each one opens right after
// it. The entry at end() is read as well and must have the ID -1, so the table needs one closing
// entry beyond the eight.
TEST(SimpleOxidesP03_BerylliaToCarbonMonoxide, EightRecordsEachOpenedByASeparator) {
  EXPECT_EQ(run().start() + 8, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  for (int i = 0; i < 8; i += 2) expectSeparator(run().record(i), "O");
  // Each composition pair holds the atomic number less one and the atom count: beryllium, element
  // 4, is {3, 1} and oxygen, element 8, is {7, 1}. The last number is the melting point in kelvin.
  expectIdentity(run().record(1), {BEO, "BeO", "beryllium oxide", "beryllium oxide", "Be O", {{3, 1}, {7, 1}}, 0});
  expectIdentity(run().record(3), {BI2O3, "CC(Bi2O3)CC", "bismuth trioxide", "bismuth oxide", "Bi O", {{82, 2}, {7, 3}}, 1098});
  expectIdentity(run().record(5), {BKO2, "CC(BkO2)CC", "berkelium dioxide", "berkelium oxide", "Bk O", {{96, 1}, {7, 2}}, 1220.15});
  expectIdentity(run().record(7), {CO, "CO", "carbon monoxide", "carbon monoxide", "C O", {{5, 1}, {7, 1}}, 68.13});
  EXPECT_DOUBLE_EQ(81.6, run().record(7).getTbp());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(134.45, 3.499, 68.1, 15.37)), str(run().record(7).getMaterialNote()));
  const struct {
    long uid;
    int sets;
  } counts[] = {{BEO, 40}, {BI2O3, 19}, {BKO2, 4}, {CO, 14}};
  // The totals cover every property of a material, so adding or dropping a single set means
  // changing its row here. No material may hold single values beside its curves.
  for (const auto& c : counts) {
    EXPECT_EQ(c.sets, countSets(run().byId(c.uid)).curves) << c.uid;
    EXPECT_EQ(0, countSets(run().byId(c.uid)).singles) << c.uid;
  }
}

// sameCurve must find the two sets equal, yet their values are reciprocals: at 873 K, 5.64e6 times
// 1.773e-7 is 1.000. The inversion therefore happens on evaluation, by property, and inverting the
// stored coefficients too would undo it.
TEST(SimpleOxidesP03_BerylliaToCarbonMonoxide, ResistivityConductivityPairs) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    long uid;
    int phase;
  } pairs[] = {{BEO, 0}, {BI2O3, 1}};
  for (const auto& p : pairs) {
    const BlockOfData& r = run().at(p.uid, P::ELECTRICAL_RESISTIVITY, p.phase);
    const BlockOfData& c = run().at(p.uid, P::ELECTRICAL_CONDUCTIVITY, p.phase);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c)) << p.uid;
    EXPECT_EQ("", str(r.note));
    EXPECT_EQ(reciprocal, str(c.note));
  }
  EXPECT_NEAR(5.64e6, value(BEO, P::ELECTRICAL_RESISTIVITY, 0, -1, 873), 0.01e6);
  EXPECT_NEAR(1.773e-7, value(BEO, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 873), 0.002e-7);
}

// The liquid heat capacity of BeO is one constant; as the specific heat its
// text carries the record's molecular weight.
TEST(SimpleOxidesP03_BerylliaToCarbonMonoxide, LiquidHeatCapacityInItsTwoForms) {
  const Material& beo = run().byId(BEO);
  const BlockOfData& cp = run().at(BEO, P::HEAT_CAPACITY, 1);
  const BlockOfData& sh = run().at(BEO, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ(E::HEAT_CAPACITY, cp.getEquationType());
  EXPECT_EQ(E::HEAT_CAPACITY, sh.getEquationType());
  // This joins texts and adds no numbers: the specific heat's equation must be the heat capacity's
  // text with the molecular weight's text directly behind it.
  EXPECT_EQ(str(cp.getEquation(0)) + str(beo.getMolecularWeightStr()), str(sh.getEquation(0)));
  // The same constant is expected at all three temperatures. Divided by a molecular weight of
  // about 25.01, the 16.0 becomes a specific heat of about 0.640.
  for (double x : {2373.0, 2450.0, 2500.0}) {
    EXPECT_DOUBLE_EQ(16.0, value(BEO, P::HEAT_CAPACITY, 1, -1, x));
    EXPECT_NEAR(16.0 / beo.getMolecularWeight(), value(BEO, P::SPECIFIC_HEAT, 1, -1, x), 1e-12);
  }
}

TEST(SimpleOxidesP03_BerylliaToCarbonMonoxide, CreepSetsCarryTheirMeasuredPoints) {
  // Each row is one creep temperature. The phase picks a group of sets and the orientation counts
  // the temperatures within it, so the order of the rows is the order of storage.
  const struct {
    int phase, orientation, points;
    double celsius;
  } rows[] = {{0, 0, 2, 650}, {0, 1, 3, 700}, {0, 2, 2, 750}, {0, 3, 3, 800}, {1, 0, 2, 1650}, {1, 1, 4, 1750}, {1, 2, 2, 1850}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "phase " << r.phase << " orientation " << r.orientation);
    const Orientation* slot = run().orientation(BEO, P::CREEP_RATE, r.phase, r.orientation);
    // The slot is dereferenced further down, so a missing one has to end the test here instead of
    // merely being recorded.
    ASSERT_NE(nullptr, slot);
    ASSERT_TRUE(slot->hasRawData());
    EXPECT_EQ(r.points, slot->getRawData().getNumDataPoints());
    const BlockOfData& d = run().at(BEO, P::CREEP_RATE, r.phase, r.orientation);
    // The creep temperature is kept as the reference temperature, in kelvin: 650 C is stored as
    // 923.15. That leaves the set's two limits free to bound x, the quantity the rate is plotted
    // against.
    EXPECT_NEAR(r.celsius + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(E::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    FXArray<double> x, y;
    RawData::getData(slot->getRawData().getDataPoints(), &x, &y);
    for (int i = 0; i < x.no(); ++i) {
      // The 0.1 per cent of slack at both limits allows for limits that were rounded from the
      // measured x values.
      EXPECT_GE(x[i], d.getTemperature(0) * 0.999);
      EXPECT_LE(x[i], d.getTemperature(1) * 1.001);
      // A two-point line passes through both; the others come near each.
      EXPECT_NEAR(y[i], value(BEO, P::CREEP_RATE, r.phase, r.orientation, x[i]), (r.points == 2 ? 0.005 : 0.15) * y[i]);
    }
  }
  // The identifier is built from ID, property number, phase and orientation, so moving a set to
  // another slot changes it.
  EXPECT_EQ("2654|51|0|0", str(run().at(BEO, P::CREEP_RATE, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2654|51|1|2", str(run().at(BEO, P::CREEP_RATE, 1, 2).getDatasetUniqueIdentifierStr()));
  // Only the first 60 characters have to agree between the two phases; the notes may differ after
  // that.
  EXPECT_EQ(str(run().at(BEO, P::CREEP_RATE, 0, 0).note).substr(0, 60), str(run().at(BEO, P::CREEP_RATE, 1, 0).note).substr(0, 60));
}

TEST(SimpleOxidesP03_BerylliaToCarbonMonoxide, PhasesAndOrientations) {
  // The order matters: single, double, fourfold and sixfold molecules sit in orientations 0 to 3,
  // and the molar masses in the last test rely on the same order.
  const char* gases[] = {"BeO", "CC((BeO)2)CC", "CC((BeO)4)CC", "CC((BeO)6)CC"};
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    // The gas sets exist only under their orientations, so a lookup on the phase alone must find
    // nothing.
    EXPECT_EQ(nullptr, run().find(BEO, p, 2));
    for (int o = 0; o < 4; ++o) EXPECT_EQ(gases[o], run().orientationLabel(BEO, p, 2, o));
  }
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run().orientationLabel(BI2O3, p, 0, 2));
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(BI2O3, p, 0, 3));
    EXPECT_EQ("fluorite", run().orientationLabel(BKO2, p, 0, 0));
  }
  EXPECT_EQ("", str(run().at(BKO2, P::DENSITY, 0, 0).getReference()));
  EXPECT_NE("", str(run().at(BKO2, P::DL_L, 0, 0).getReference()));
  // Carbon monoxide: one phase index, a label per property.
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::VAPOR_PRESSURE})
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(CO, p, 1)) << p;
  for (int p : {P::VISCOSITY, P::SURFACE_TENSION, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CO, p, 1)) << p;
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(CO, P::DENSITY, 2));
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::VISCOSITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(CO, p, 2)) << p;
  EXPECT_EQ(E::IDEAL_GAS_DENSITY, run().at(CO, P::DENSITY, 2).getEquationType());
  EXPECT_NEAR(1.2495e-3, value(CO, P::DENSITY, 2, -1, 273.15), 1e-7);
  // Limit 1 closes the range of the first equation. The expansion and its mean coefficient change
  // equations at different temperatures, 126.0 and 131.7, so neither limit can be copied from the
  // other.
  EXPECT_EQ(126.0, run().at(CO, P::DL_L, 1).getTemperature(1));
  EXPECT_EQ(131.7, run().at(CO, P::MTE, 1).getTemperature(1));
  EXPECT_EQ(7, run().at(BEO, P::THERMAL_CONDUCTIVITY, 0).getNumOfEqu());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 970",
            str(run().at(BEO, P::THERMAL_DIFFUSIVITY, 0).getAddEditHistoryVersionStr()));
}

// Expansions vanish at their reference temperatures, coefficients are their
// slopes, mean coefficients their quotients, densities follow them, and
// specific heats are heat capacities over one molar mass.
TEST(SimpleOxidesP03_BerylliaToCarbonMonoxide, DerivedSetsKeepTheirRelations) {
  // The reference temperature is the point where the expansion is zero and from which the mean
  // coefficient is counted.
  const struct {
    long uid;
    int phase, orientation;
    double refT;
  } expansions[] = {{BEO, 0, 0, 293}, {BEO, 0, 1, 293}, {BEO, 0, 2, 293}, {BI2O3, 0, 0, 293}, {BI2O3, 0, 1, 293},
                    {BI2O3, 0, 2, 293}, {BI2O3, 0, 3, 293}, {BKO2, 0, 0, 293}};
  for (const auto& e : expansions) {
    SCOPED_TRACE(testing::Message() << e.uid << " orientation " << e.orientation);
    EXPECT_NEAR(0.0, value(e.uid, P::DL_L, e.phase, e.orientation, e.refT), 1e-12);
    const BlockOfData& d = run().at(e.uid, P::DL_L, e.phase, e.orientation);
    // Limits 0 and 1 enclose the first equation only, so the walk stays within a single
    // polynomial.
    for (double x = d.getTemperature(0); x <= d.getTemperature(1); x += 97) {
      const double h = 0.01;
      // A central difference over 0.02 K stands in for the derivative. At the first point x - h
      // lies just below the set's lower limit, so the evaluation must still answer slightly
      // outside the range.
      const double slope = (value(e.uid, P::DL_L, e.phase, e.orientation, x + h) - value(e.uid, P::DL_L, e.phase, e.orientation, x - h)) / (2 * h);
      EXPECT_NEAR(slope, value(e.uid, P::CTE, e.phase, e.orientation, x), 1e-10);
      // Close to the reference temperature both sides shrink to zero and would agree whatever the
      // mean coefficient is.
      if (std::fabs(x - e.refT) > 1) {
        EXPECT_NEAR(value(e.uid, P::DL_L, e.phase, e.orientation, x), value(e.uid, P::MTE, e.phase, e.orientation, x) * (x - e.refT), 1e-10);
      }
    }
  }
  const struct {
    long uid;
    int orientation;
    double rho293;
  } densities[] = {{BEO, 0, 2.86}, {BI2O3, 0, 9.37}, {BKO2, 0, 12.30}};
  for (const auto& d : densities) {
    // Berkelium dioxide keeps its density under orientation 0, while the other two keep theirs on
    // the phase.
    const BlockOfData& rho = run().at(d.uid, P::DENSITY, 0, d.uid == BKO2 ? 0 : -1);
    for (double x = rho.getTemperature(0); x <= rho.getTemperature(1); x += 50) {
      // Cubing the linear expansion gives the change in volume, so orientation 0 has to stand for
      // the mean over the axes. An expansion of 0.01 would turn 2.86 into 2.86 / 1.0303, or 2.776.
      const double fromExpansion = d.rho293 / std::pow(1 + value(d.uid, P::DL_L, 0, d.orientation, x), 3);
      EXPECT_NEAR(fromExpansion, FeAlloysTest::valueAt(rho, P::DENSITY, x), 1e-4 * d.rho293) << d.uid << " at " << x;
    }
  }
  // The beryllium oxide gases weigh 1, 2, 4 and 6 times 25.012. Carbon monoxide uses 28.0 for the
  // gas and 28.0104 for phase 0; these differ by 4 parts in 10,000, far beyond the tolerance of 1
  // in a million, so they can't be swapped.
  const struct {
    long uid;
    int phase, orientation;
    double molarMass;
  } heats[] = {{BEO, 0, -1, 25.01218}, {BEO, 2, 0, 25.01218}, {BEO, 2, 1, 50.02437}, {BEO, 2, 2, 100.0487}, {BEO, 2, 3, 150.0731},
               {CO, 2, -1, 28.0},      {CO, 0, -1, 28.0104}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation);
    // A set of n equations has n + 1 limits, so this walk crosses every joint up to the last
    // limit.
    for (double x = cp.getTemperature(0); x <= cp.getTemperature(cp.getNumOfEqu()); x += 7)
      EXPECT_NEAR(h.molarMass, value(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, h.orientation, x),
                  1e-6 * h.molarMass) << h.uid << " at " << x;
  }
}

}  // namespace
