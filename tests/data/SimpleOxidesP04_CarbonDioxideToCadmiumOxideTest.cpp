// Carbon dioxide, calcium oxide and cadmium oxide (zDefineSimpleOxidesP04):
// the five records and their counts, carbon dioxide's twenty liquid
// isobars per property, its phases, the loop pairs and the relations of the
// derived sets.
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/SimpleOxidesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ThermoelectricLabels.h"

namespace {

using namespace SimpleOxidesTest;
using namespace SimpleOxidesP04;
using P = DefinePropNames;
using E = EquationTypeEnums;

// Collects the distinct property numbers of a material. Phase and orientation are ignored, so
// twenty isobars of one property count once, and comparing the whole set catches an extra property
// as well as a missing one.
std::set<int> propertiesOf(const Material& m) {
  std::set<int> p;
  DataTest::forEachDataSet(m, [&](int property, int, int, const BlockOfData&) { p.insert(property); });
  return p;
}

TEST(SimpleOxidesP04_CarbonDioxideToCadmiumOxide, FiveRecordsWithTheirCounts) {
  // The materials stand at offsets 0, 2 and 4 with separators between them, so this run opens on a
  // material and not on a separator.
  EXPECT_EQ(run().start() + 5, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  expectSeparator(run().record(1), "O");
  expectSeparator(run().record(3), "O");
  // Calcium oxide melts at 2886 K (2613 C), not at calcium metal's 1112 K.
  expectIdentity(run().record(0), {CO2, "CC(CO2)CC", "carbon dioxide", "carbon dioxide", "C O", {{5, 1}, {7, 2}}, 0});
  expectIdentity(run().record(2), {CAO, "CaO", "calcium oxide", "calcium oxide quicklime", "Ca O", {{19, 1}, {7, 1}}, 2886});
  expectIdentity(run().record(4), {CDO, "CdO", "cadmium oxide", "cadmium oxide", "Cd O", {{47, 1}, {7, 1}}, 0});
  const Material& co2 = run().byId(CO2);
  // The two standards are addressed by bare numbers cast to the enum, so reordering the enum would
  // point these lines at other entries.
  EXPECT_EQ("124-38-9", str(co2.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("204-696-9", str(co2.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  // The note is compared with its markup, the $$ and SS marks included, so a change of formatting
  // fails here just as a change of value does.
  EXPECT_EQ("critical point: $$304.1K$$ and SS(7.37 MPa)SS, triple point: $$216.6K$$ and 517.0 kPa", str(co2.getMaterialNote()));
  for (long uid : {CO2, CAO, CDO}) {
    EXPECT_EQ(0.0, run().byId(uid).getTbp()) << uid;
    EXPECT_EQ(0, countSets(run().byId(uid)).singles) << uid;
  }
  const struct {
    long uid;
    int sets;
    std::set<int> properties;
  } counts[] = {
      {CO2, 116, {0, 1, 8, 9, 16, 17, 18, 24, 26, 38}},
      {CAO, 16, {0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 38}},
      {CDO, 10, {0, 2, 8, 9, 10, 16, 17, 18, 24, 48}},
  };
  // Carbon dioxide's 116 sets are five isobar families of twenty, which makes 100, and 16 sets for
  // its other phases and properties. A new pressure would therefore add five sets to the total.
  for (const auto& c : counts) {
    EXPECT_EQ(c.sets, countSets(run().byId(c.uid)).curves) << c.uid;
    EXPECT_EQ(c.properties, propertiesOf(run().byId(c.uid))) << c.uid;
  }
}

// Each of the five isobar families holds the twenty pressures, each in its
// own orientation with its label, note and range, and one reference.
TEST(SimpleOxidesP04_CarbonDioxideToCadmiumOxide, LiquidIsobarsOnePerPressure) {
  // The first density isobar supplies the reference that all the others must repeat. Looking for
  // the journal in it keeps an empty or wrong text from being accepted merely because it is the
  // same everywhere.
  const std::string ref = str(run().at(CO2, P::DENSITY, 1, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("International Journal of Thermophysics, v15, No. 5 (1994)")) << ref;
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VISCOSITY}) {
    EXPECT_EQ(nullptr, run().find(CO2, p, 1)) << p;  // no phase-level liquid set beside the isobars
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CO2, p, 1)) << p;
    // The slot just past the last pressure must be empty, which together with the loop below fixes
    // the number of isobars exactly.
    EXPECT_EQ(nullptr, run().orientation(CO2, p, 1, ISOBARS)) << p;
    for (int k = 0; k < ISOBARS; ++k) {
      SCOPED_TRACE(testing::Message() << "property " << p << " isobar " << pressure(k));
      const std::string label = str(UserLabels::getPressureMeasuredAtLabel(pressure(k).c_str()));
      EXPECT_EQ("at SS(" + pressure(k) + ")SS", label);
      EXPECT_EQ(label, run().orientationLabel(CO2, p, 1, k));
      const BlockOfData& d = run().at(CO2, p, 1, k);
      // The viscosity isobars name their measuring method after the pressure; the other four
      // families carry the label alone.
      EXPECT_EQ(p == P::VISCOSITY ? label + ", vibrating wire method" : label, str(d.note));
      EXPECT_EQ(ref, str(d.getReference()));
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(1, d.getNumOfEqu());
      // Only the lower limit depends on the pressure. Every isobar ends at 300.16 K and is covered
      // by one equation.
      EXPECT_EQ(isobarStart(k), d.getTemperature(0));
      EXPECT_EQ(300.16, d.getTemperature(1));
      EXPECT_EQ(p == P::VISCOSITY ? E::POLYNOMINAL_FIT_OF_ARRHENIUS : E::POLYNOMINAL, d.getEquationType());
      // Expansion and mean coefficient are counted from 293 K and must store it. Density, slope
      // and viscosity need no starting point and store 0.
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK());
    }
  }
  // The fields are ID, property number, phase and orientation, with -1 for a set stored on the
  // phase. An isobar's place in the list is thus part of its identifier, and inserting a pressure
  // in the middle would renumber all those after it.
  EXPECT_EQ("2658|24|1|19", str(run().at(CO2, P::DENSITY, 1, 19).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2658|24|3|-1", str(run().at(CO2, P::DENSITY, 3).getDatasetUniqueIdentifierStr()));
}

// At one temperature a higher pressure gives a denser, more viscous liquid:
// the isobars are stored in the order of their pressures.
TEST(SimpleOxidesP04_CarbonDioxideToCadmiumOxide, IsobarsRiseWithPressure) {
  for (double x : {261.0, 280.0, 290.0, 300.0}) {
    // Both values start from zero at each temperature, so the first isobar that reaches x only has
    // to be positive.
    double rho = 0, eta = 0;
    for (int k = 0; k < ISOBARS; ++k) {
      // An isobar that starts above x is passed over, and the next one is compared with the last
      // that did cover x. No upper check is needed, since all four temperatures lie below the
      // common end of 300.16 K.
      if (x < isobarStart(k)) continue;
      const double r = value(CO2, P::DENSITY, 1, k, x), v = value(CO2, P::VISCOSITY, 1, k, x);
      EXPECT_GT(r, rho) << pressure(k) << " at " << x;
      EXPECT_GT(v, eta) << pressure(k) << " at " << x;
      rho = r;
      eta = v;
    }
  }
  // The quoted 7.5 MPa isobar and its viscosity, at both ends.
  EXPECT_NEAR(1.0236, value(CO2, P::DENSITY, 1, 0, 260), 1e-4);
  // Along this isobar the density drops by about 28 per cent, from 1.0236 to 0.7378, so checking
  // both ends pins the slope as well as the level.
  EXPECT_NEAR(0.7378, value(CO2, P::DENSITY, 1, 0, 300.16), 1e-4);
  EXPECT_NEAR(1.34e-4, value(CO2, P::VISCOSITY, 1, 0, 260), 0.01e-4);
}

TEST(SimpleOxidesP04_CarbonDioxideToCadmiumOxide, PhasesOfCarbonDioxide) {
  // A phase index has no fixed meaning across properties: 2 is the saturated liquid for density
  // but the gas for heat capacity. Code that picks a phase has to go by the property or the label.
  const struct {
    int property, phase;
    const TextConstant& label;
  } phases[] = {
      {P::DENSITY, 0, PhaseOrientationNames::SOLID_PHASE},
      {P::DENSITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {P::DENSITY, 3, PhaseOrientationNames::IDEAL_GAS},
      {P::DL_L, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {P::MTE, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {P::HEAT_CAPACITY, 0, PhaseOrientationNames::SOLID_PHASE},
      {P::HEAT_CAPACITY, 2, PhaseOrientationNames::GAS_PHASE},
      {P::SPECIFIC_HEAT, 2, PhaseOrientationNames::GAS_PHASE},
      {P::VISCOSITY, 2, PhaseOrientationNames::GAS_PHASE},
      {P::THERMAL_CONDUCTIVITY, 2, PhaseOrientationNames::GAS_PHASE},
      {P::SURFACE_TENSION, 1, PhaseOrientationNames::LIQUID_PHASE},
      {P::VAPOR_PRESSURE, 0, PhaseOrientationNames::SOLID_PHASE},
  };
  for (const auto& ph : phases) EXPECT_EQ(str(ph.label), run().phaseLabel(CO2, ph.property, ph.phase)) << ph.property;
  EXPECT_EQ(nullptr, run().find(CO2, P::CTE, 2));  // no coefficient of the saturated liquid
  const BlockOfData& gas = run().at(CO2, P::DENSITY, 3);
  EXPECT_EQ(E::IDEAL_GAS_DENSITY, gas.getEquationType());
  // The ideal gas form divides this constant by the temperature: 0.5397 / 273.15 is 1.976e-3, the
  // density expected below.
  EXPECT_EQ("5.397E-01", str(gas.getEquation(0)));
  EXPECT_EQ(270.0, gas.getTemperature(0));
  EXPECT_EQ(2000.0, gas.getTemperature(1));
  EXPECT_NEAR(1.976e-3, value(CO2, P::DENSITY, 3, -1, 273.15), 2e-6);
  EXPECT_EQ(E::POLYNOMINAL_FIT_OF_LN_Y, run().at(CO2, P::VAPOR_PRESSURE, 0).getEquationType());
  // The 760 shows that the pressure is given in torr, where one atmosphere is 760.
  EXPECT_NEAR(760, value(CO2, P::VAPOR_PRESSURE, 0, -1, 194.7), 10);  // dry ice sublimes at 1 atm
  // The saturated sets and the solid's density join their segments where their sources do.
  EXPECT_EQ(298.0, run().at(CO2, P::DL_L, 2).getTemperature(1));
  EXPECT_EQ(299.7, run().at(CO2, P::MTE, 2).getTemperature(1));
  EXPECT_EQ(300.0, run().at(CO2, P::DENSITY, 2).getTemperature(1));
  // The solid and the saturated liquid are both counted from 216.3 K, and the triple-point
  // densities in the relations test belong to that same temperature.
  EXPECT_EQ(216.3, run().at(CO2, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(216.3, run().at(CO2, P::MTE, 2).getRefTemperatureK());
  // The note is checked in two pieces, its beginning and a later phrase, so the words between them
  // are not compared.
  const std::string n8 = str(run().at(CO2, P::THERMAL_CONDUCTIVITY, 2).note);
  EXPECT_EQ(0u, n8.find("0.5% uncertainty for NIST data, data from ")) << n8;
  EXPECT_NE(std::string::npos, n8.find(" et al. was multiplied by 0.99 to match the lower temperature data")) << n8;
}

TEST(SimpleOxidesP04_CarbonDioxideToCadmiumOxide, ResistivityConductivityPairs) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const BlockOfData& r = run().at(CAO, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(CAO, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("calcined 2 h at $$1050C$$", str(r.note));
  EXPECT_EQ("calcined 2 h at $$1050C$$, " + reciprocal, str(c.note));
  EXPECT_EQ(E::POLYNOMINAL_FIT_OF_LN_Y, c.getEquationType());
  // The curve changes equations at 947 K. The loop below steps from 923 to 948, so both equations
  // are tested, and 1173.16 lets its last point, 1173, through.
  EXPECT_EQ(947.0, c.getTemperature(1));
  for (double x = 623; x <= 1173.16; x += 25)
    EXPECT_NEAR(1.0, value(CAO, P::ELECTRICAL_RESISTIVITY, 0, -1, x) * value(CAO, P::ELECTRICAL_CONDUCTIVITY, 0, -1, x), 1e-9) << x;
  // Cadmium oxide: both passes carry the carrier label and one note.
  const std::string label = str(ThermoelectricLabels::getCarrierConcMobility(FXString("EE(3.2^19)EE"), 130));
  EXPECT_EQ("carrier concentration = EE(3.2^19)EE/cm^3, mobility = 130 cm^2/(V-s)", label);
  // Cadmium oxide's pair is stored under an orientation, and its conductivity repeats the
  // resistivity's note without the reciprocal remark that calcium oxide's has.
  const BlockOfData& cr = run().at(CDO, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& cc = run().at(CDO, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(cr, cc));
  EXPECT_EQ(str(cr.note), str(cc.note));
  EXPECT_EQ("nanostructured powder, n-type, " + label, str(cc.note));
  // The form of the sample labels the phase and the carrier data label the orientation, so samples
  // with other carrier concentrations could sit side by side in one phase.
  for (int p : {P::SEEBECK_COEFF, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("nanostructured powder", run().phaseLabel(CDO, p, 0)) << p;
    EXPECT_EQ(label, run().orientationLabel(CDO, p, 0, 0)) << p;
    EXPECT_EQ("964", str(run().at(CDO, p, 0, 0).getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_LT(value(CDO, P::SEEBECK_COEFF, 0, 0, 293), 0);  // n-type
}

// Expansions vanish at their reference temperatures, coefficients are
// their slopes, mean coefficients their quotients; the densities follow
// the expansions (the isobars' expansions follow their densities).
TEST(SimpleOxidesP04_CarbonDioxideToCadmiumOxide, ExpansionsAndDensitiesKeepTheirRelations) {
  struct Expansion {
    long uid;
    int phase, orientation;
    double refT;
  };
  // A vector is used because the twenty isobars are appended to the three fixed rows, giving 23
  // expansions to check.
  std::vector<Expansion> expansions = {{CO2, 0, -1, 216.3}, {CAO, 0, -1, 293}, {CDO, 0, -1, 293}};
  for (int k = 0; k < ISOBARS; ++k) expansions.push_back({CO2, 1, k, 293});
  for (const auto& e : expansions) {
    SCOPED_TRACE(testing::Message() << e.uid << " orientation " << e.orientation);
    EXPECT_NEAR(0.0, value(e.uid, P::DL_L, e.phase, e.orientation, e.refT), 1e-8);
    const BlockOfData& d = run().at(e.uid, P::DL_L, e.phase, e.orientation);
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    // The step follows the width of the range, so short and long sets get about the same number of
    // points. The isobar from 260 to 300.16 K is sampled every 2.4 K.
    for (double x = lo; x <= hi; x += (hi - lo) / 17) {
      const double h = 0.01;
      const double slope = (value(e.uid, P::DL_L, e.phase, e.orientation, x + h) - value(e.uid, P::DL_L, e.phase, e.orientation, x - h)) / (2 * h);
      // The fixed part of the tolerance covers slopes near zero and the relative part the steep
      // ones: a slope of 0.005 is allowed 1e-8 + 5e-9, or 1.5e-8.
      EXPECT_NEAR(slope, value(e.uid, P::CTE, e.phase, e.orientation, x), 1e-8 + 1e-6 * std::fabs(slope)) << x;
      // Within a kelvin of the reference temperature both sides are nearly zero, and agreement
      // would say nothing about the mean coefficient.
      if (std::fabs(x - e.refT) > 1) {
        EXPECT_NEAR(value(e.uid, P::DL_L, e.phase, e.orientation, x), value(e.uid, P::MTE, e.phase, e.orientation, x) * (x - e.refT),
                    1e-7) << x;
      }
      // Solid carbon dioxide is left out because its sets are counted from 216.3 K and 293 K lies
      // far above them. It is checked from its triple-point density further down.
      if (e.phase == 1 || e.uid != CO2) {
        // The starting density is read from the set under test, so this compares the shape of the
        // two curves and not the absolute level.
        const double rho0 = value(e.uid, P::DENSITY, e.phase, e.orientation, 293);
        EXPECT_NEAR(rho0 / std::pow(1 + value(e.uid, P::DL_L, e.phase, e.orientation, x), 3),
                    value(e.uid, P::DENSITY, e.phase, e.orientation, x), 1e-4 * rho0) << x;
      }
    }
  }
  // Solid and saturated carbon dioxide from their triple-point densities.
  // The quoted saturated expansion bends sharply at its 298 K breakpoint,
  // inside the first segment of the derived sets: there they follow it
  // within a per cent or two.
  const struct {
    int phase;
    double rho, lo, hi;
  } fromTriplePoint[] = {{0, 1.5519, 177, 216.3}, {2, 1.178, 216.3, 304}};
  for (const auto& t : fromTriplePoint) {
    for (double x = t.lo; x <= t.hi; x += 0.5) {
      // Below 290 K the liquid may be off by 0.002 of 1.178, about 0.0024; above that by 0.015,
      // about 0.018. The solid ends at 216.3 K and so always meets the tighter bound.
      EXPECT_NEAR(t.rho / std::pow(1 + value(CO2, P::DL_L, t.phase, -1, x), 3), value(CO2, P::DENSITY, t.phase, -1, x),
                  (x < 290 ? 0.002 : 0.015) * t.rho) << "phase " << t.phase << " at " << x;
      // The quotient below divides by x - 216.3, which is zero at the first point. Starting above
      // 220 K keeps the divisor at about 4 K or more.
      if (t.phase == 2 && x > 220) {
        EXPECT_NEAR(value(CO2, P::DL_L, 2, -1, x) / (x - 216.3), value(CO2, P::MTE, 2, -1, x),
                    (x < 290 ? 0.005 : 0.04) * value(CO2, P::MTE, 2, -1, x)) << x;
      }
    }
  }
}

// Specific heats are heat capacities over one molar mass; calcium oxide's
// diffusivity follows its conductivity, specific heat and density.
TEST(SimpleOxidesP04_CarbonDioxideToCadmiumOxide, HeatsAndDiffusivityKeepTheirRelations) {
  const struct {
    long uid;
    int phase;
  } heats[] = {{CO2, 0}, {CO2, 2}, {CAO, 0}, {CAO, 1}, {CAO, 2}, {CDO, 0}};
  for (const auto& h : heats) {
    const double mw = run().byId(h.uid).getMolecularWeight();
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase);
    const BlockOfData& sh = run().at(h.uid, P::SPECIFIC_HEAT, h.phase);
    EXPECT_EQ(cp.getNumOfEqu(), sh.getNumOfEqu());
    // The ratio of the two can stay constant across a joint only if both sets change equations at
    // the same temperatures, so every limit is compared, the closing one included.
    for (int k = 0; k <= cp.getNumOfEqu(); ++k) EXPECT_EQ(cp.getTemperature(k), sh.getTemperature(k));
    for (double x = cp.getTemperature(0); x <= cp.getTemperature(cp.getNumOfEqu()); x += 11)
      EXPECT_NEAR(mw, value(h.uid, P::HEAT_CAPACITY, h.phase, -1, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, -1, x), 1e-6 * mw)
          << h.uid << " phase " << h.phase << " at " << x;
  }
  // The solid's sets end where the liquid's begin, at 1112 K.
  EXPECT_EQ(1112.0, run().at(CAO, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(1112.0, run().at(CAO, P::HEAT_CAPACITY, 1).getTemperature(0));
  // Diffusivity is conductivity over specific heat times density. The 4.184 turns calories into
  // joules, because the specific heat is stored per calorie and the conductivity is not. The steps
  // of 13 from 293 land exactly on 1112, so the upper limit is tested too.
  for (double x = 293; x <= 1112; x += 13) {
    const double a = value(CAO, P::THERMAL_CONDUCTIVITY, 0, -1, x) /
                     (4.184 * value(CAO, P::SPECIFIC_HEAT, 0, -1, x) * value(CAO, P::DENSITY, 0, -1, x));
    EXPECT_NEAR(a, value(CAO, P::THERMAL_DIFFUSIVITY, 0, -1, x), 0.005 * a) << x;
  }
}

}  // namespace
