// n-Octane (zDefineOrganicsHydrocarbonsP014): the heat capacity and
// specific heat of the liquid and the ideal gas, the liquid's conductivity
// and viscosity isobars and diffusivity, the vapour pressure, the surface
// tension, the bulk modulus and the refractive index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP011_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

// Compares n-octane's curves with fixed values, with their neighbours in pressure and with the
// quantities they derive from. Data are fetched by unique ID, property, phase and, for isobars, an
// orientation index that rises with pressure. The isobar tests depend on that order, because
// orientation o is compared with o - 1 and its expected label is looked up by the same index.
// Notes and references are rebuilt from the shared constants, so a reworded constant does not
// break a test, but a set citing a different one does.
constexpr long OCTANE = 2113;
const Fluids& run() { return classRun(14, 40, 2); }
// The default of -1 is for sets kept at phase level, such as surface tension; isobars pass 0 and
// upward.
const BlockOfData& liquid(int property, int o = -1) { return run().at(OCTANE, property, LIQUID_PHASE, o); }

// The liquid's specific heat is its heat capacity divided by 114.2, the
// ideal gas's by 114.23; the ideal gas meets itself at 430 K.
TEST(OrganicsHydrocarbonsP014_OctaneProperties, HeatCapacityAndSpecificHeat) {
  struct Pair {
    int phase;
    double divisor;
    std::vector<double> x;
    const char* version;
  };
  // The ideal gas sits at phase 3 because phase 2 is the saturated vapour here. The divisors 114.2
  // and 114.23 differ by about 2.6e-4 relative, so swapping them fails the 1e-8 comparison below.
  for (const Pair& pair :
       {Pair{LIQUID_PHASE, 114.2, {255, 325}, "948"}, Pair{3, 114.23, {200, 430, 1000}, "990 992"}}) {
    SCOPED_TRACE(pair.phase);
    const BlockOfData& hc = run().at(OCTANE, P::HEAT_CAPACITY, pair.phase);
    const BlockOfData& cp = run().at(OCTANE, P::SPECIFIC_HEAT, pair.phase);
    for (const BlockOfData* d : {&hc, &cp}) {
      expectBreakpoints(*d, pair.x);
      EXPECT_EQ(pair.version, str(d->getAddEditHistoryVersionStr()));
    }
    for (int k = 0; k <= 20; ++k) {
      // Twenty equal steps include both ends: 3.5 K apart for the liquid, 40 K for the gas. The
      // gas samples pass from 400 K to 440 K and miss the joint at 430 K, which is why it is
      // checked on its own after the loop.
      const double T = pair.x.front() + (pair.x.back() - pair.x.front()) * k / 20;
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / pair.divisor, valueAt(cp, P::SPECIFIC_HEAT, T),
                  1e-8 * valueAt(cp, P::SPECIFIC_HEAT, T))
          << T;
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(OCTANE, P::HEAT_CAPACITY, 3));
  const BlockOfData& gas = run().at(OCTANE, P::HEAT_CAPACITY, 3);
  EXPECT_NEAR(60.8838, valueAt(gas, P::HEAT_CAPACITY, 430 - 1e-9), 1e-4);
  EXPECT_NEAR(60.8838, valueAt(gas, P::HEAT_CAPACITY, 430 + 1e-9), 1e-4);
}

// The conductivity at 0.1 MPa and at 25 to 200 MPa (orientations 1 to 8 of
// their own), rising with pressure at every temperature of 283 K to 333.16
// K; the diffusivity at one atmosphere.
TEST(OrganicsHydrocarbonsP014_OctaneProperties, ConductivityIsobarsAndDiffusivity) {
  const char* const pressures[] = {"0.1 MPa", "25 MPa",  "50 MPa",  "75 MPa", "100 MPa",
                                   "125 MPa", "150 MPa", "175 MPa", "200 MPa"};
  // An empty orientation 9 fixes the end of the list, so an added isobar fails here until the
  // table of pressures grows with it.
  EXPECT_EQ(nullptr, run().find(OCTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 9));
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(pressures[o]);
    const BlockOfData& k = liquid(P::THERMAL_CONDUCTIVITY, o);
    const std::string label = Liquids::isobarLabel(pressures[o]);
    EXPECT_EQ(label, run().orientationLabel(OCTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o));
    EXPECT_EQ(label, str(k.getNote()));
    // The 0.1 MPa curve has its own version history, checked after the loop, so the common
    // reference, version and range are asked of the higher pressures only.
    if (o > 0) {
      EXPECT_EQ(str(IJTP::IJTP_1988_FIVE_N_ALKANES_TC), str(k.getReference()));
      EXPECT_EQ("980", str(k.getAddEditHistoryVersionStr()));
      expectBreakpoints(k, {283, 333.16});
    }
    for (double T = 283; T <= 333.16; T += 5) {
      // The slope is tested over 0.1 K. The last step, at 333 K, reads 333.1 K and so stays inside
      // the 333.16 K limit.
      EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T), valueAt(k, P::THERMAL_CONDUCTIVITY, T + 0.1)) << T;
      if (o > 0) {
        EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T),
                  valueAt(liquid(P::THERMAL_CONDUCTIVITY, o - 1), P::THERMAL_CONDUCTIVITY, T))
            << T;
      }
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990",
            str(liquid(P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  const BlockOfData& a = liquid(P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(Liquids::isobarLabel("0.1 MPa") + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(a.getNote()));
  EXPECT_NEAR(8.46465e-4, valueAt(a, P::THERMAL_DIFFUSIVITY, 293.15), 1e-9);
}

// 32 viscosity isobars, ln of the viscosity over 1/T, version 982, each
// noted and cited by its pattern; from 303 K to 348.16 K each is more
// viscous than the one below it.
TEST(OrganicsHydrocarbonsP014_OctaneProperties, ViscosityIsobars) {
  // The 31 entries belong to orientations 1 to 31, hence bars[o - 1] below. Orientation 0 has no
  // entry here.
  const int bars[] = {5,   10,  15,  20,  25,  30,  35,  40,  45,  50,  55,  60,  70,  80,  90, 100,
                      110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250};
  const std::string extrap = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string burette = ", " + str(IJTP::IJTP_P245_1991_VISCO_BASE_NOTE);
  const std::string refA = Liquids::joined({IJTP::IJTP_P245_1991, IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY});
  const std::string refB = Liquids::joined(
      {IJTP::IJTP_P245_1991, IJTP::IJTP_1992_N_ALKANES_HIGH_PRESSURE, IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY});
  EXPECT_EQ(nullptr, run().find(OCTANE, P::VISCOSITY, LIQUID_PHASE, 32));
  for (int o = 0; o < 32; ++o) {
    const BlockOfData& v = liquid(P::VISCOSITY, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
    EXPECT_EQ("982", str(v.getAddEditHistoryVersionStr()));
    // Orientation 0 has no lower neighbour and would index bars at -1, so it stops after the
    // equation type and version.
    if (o == 0) continue;
    const int p = bars[o - 1];
    SCOPED_TRACE(p);
    // The order of the tests matters: 5 and 15 must be caught as A before p <= 60 claims them for
    // B. So 15 gives A, 20 gives B, 100 gives A and 160 gives C.
    const char pattern = p == 5 || p == 15 || (p >= 70 && p <= 150) ? 'A' : p <= 60 ? 'B' : 'C';
    const std::string label = Liquids::isobarLabel(std::to_string(p) + " MPa");
    EXPECT_EQ(label, run().orientationLabel(OCTANE, P::VISCOSITY, LIQUID_PHASE, o));
    // A carries both remarks, B only the extrapolation and C only the other one. C has no
    // extrapolation to 20 C to report, since its curves begin at 303 K.
    EXPECT_EQ(label + (pattern == 'A' ? extrap + burette : pattern == 'B' ? extrap : burette), str(v.getNote()));
    EXPECT_EQ(pattern == 'A'   ? refA
              : pattern == 'B' ? refB
                               : str(IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY),
              str(v.getReference()));
    // The range does not follow the pattern entirely: 15 MPa has A's note and references but B's
    // upper limit. Thus 5 MPa spans 293 K to 348.16 K, 15 MPa 293 K to 448.16 K, and 160 MPa 303 K
    // to 348.16 K.
    expectBreakpoints(v, {pattern == 'C' ? 303.0 : 293.0, pattern == 'B' || p == 15 ? 448.16 : 348.16});
    // These limits are the overlap of the three patterns, C giving the lower and A and C the
    // upper, so neighbours of different patterns are compared within both their ranges.
    for (double T = 303; T <= 348.16; T += 5)
      EXPECT_GT(valueAt(v, P::VISCOSITY, T), valueAt(liquid(P::VISCOSITY, o - 1), P::VISCOSITY, T)) << T;
  }
  EXPECT_NEAR(5.4318e-4, valueAt(liquid(P::VISCOSITY, 0), P::VISCOSITY, 293.15), 1e-8);
  // The identifier joins unique ID, property number, phase and orientation, so renumbering any of
  // them changes it.
  EXPECT_EQ(std::string("2113|26|1|31"), str(liquid(P::VISCOSITY, 31).getDatasetUniqueIdentifierStr()));
}

// The closing sets.
TEST(OrganicsHydrocarbonsP014_OctaneProperties, VapourPressureSurfaceTensionBulkModulusAndRefractiveIndex) {
  const BlockOfData& vp = run().at(OCTANE, P::VAPOR_PRESSURE, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(OCTANE, P::VAPOR_PRESSURE, 2));
  EXPECT_EQ("saturated vapor pressure", str(vp.getNote()));
  // 398.9 K is the record's boiling point, where the curve should give about one atmosphere, 760
  // mmHg.
  EXPECT_NEAR(760.68, valueAt(vp, P::VAPOR_PRESSURE, 398.9), 0.01);
  EXPECT_NEAR(11.075, valueAt(vp, P::VAPOR_PRESSURE, 293), 1e-3);
  const BlockOfData& st = liquid(P::SURFACE_TENSION);
  EXPECT_EQ("in CC(N2)CC atmosphere", str(st.getNote()));
  EXPECT_NEAR(0.021604, valueAt(st, P::SURFACE_TENSION, 293.15), 1e-6);
  const BlockOfData& b = liquid(P::BULK_MODULUS);
  // This compares the text of the equation, not a value; the number at 293 K below checks what it
  // evaluates to.
  EXPECT_EQ(str(CommonData::N_OCTANE_BULK_EQN), str(b.getEquation(0)));
  EXPECT_EQ(str(References::JSC_ETHYL_BENZOATE_MIXTURES_2012), str(b.getReference()));
  EXPECT_NEAR(0.98054, valueAt(b, P::BULK_MODULUS, 293), 1e-5);
  const BlockOfData& n = run().at(OCTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(OCTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  // The getter serves several quantities and returns the wavelength in nm for this property. The
  // stored 589.26 appears rounded to 589.3 in the label, so the two are checked separately.
  EXPECT_DOUBLE_EQ(589.26, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(1.39743, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 293), 1e-9);
  // With the value at 293 K this fixes the slope too: the index falls by 0.00238 over 5 K, or
  // 4.76e-4 per kelvin.
  EXPECT_NEAR(1.39505, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 298), 1e-9);
}

}  // namespace
