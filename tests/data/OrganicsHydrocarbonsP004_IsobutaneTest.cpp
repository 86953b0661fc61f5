// Isobutane (zDefineOrganicsHydrocarbonsP004): the record's identity and
// its phase-level density family, each set at its state slot under its
// label, note, reference, reference temperature, breakpoints and version
// code; the expansion calculated from the saturated liquid's density.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP002_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"
#include "catalog/UserLabels.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ISOBUTANE = 2108;
const Fluids& run() { return classRun(4, 40, 1); }
const BlockOfData& set(int property, int slot) { return run().at(ISOBUTANE, property, slot); }
double value(int property, int slot, double T) { return valueAt(set(property, slot), property, T); }

TEST(OrganicsHydrocarbonsP004_Isobutane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectFluidIdentity(m, {ISOBUTANE, "CC(C4H10)CC (isobutane)", CASNumbers::ISOBUTANE, ECNumbers::ISOBUTANE, 4, 10,
                          408.2, 3.65, 113.55, 1.9481e-5, 113.7, 261.4, 58.123});
  EXPECT_EQ("critical point: $$408.2K$$ and SS(3.65 MPa)SS, triple point: $$113.5K$$ and 1.9e-05 kPa",
            str(m.getMaterialNote()));
  EXPECT_EQ("iso-butane i-butane i-C4H10 2-methylpropane R600a", str(m.getOtherNames()));
  // The density's three states and the saturated liquid's dL/L, CTE and
  // MTE, 22 liquid isobars of each of the four, 47 fluid density isobars;
  // the conductivity's, heat capacity's, specific heat's, diffusivity's and
  // viscosity's three states and 47 fluid isobars each; the vapour
  // pressure.
  EXPECT_EQ(392, countSets(m).curves);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::VISCOSITY})
    EXPECT_EQ(50, countSets(m, p).curves) << p;
  EXPECT_EQ(1, countSets(m, P::VAPOR_PRESSURE).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(72, countSets(m, P::DENSITY).curves);
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(23, countSets(m, p).curves) << p;
  EXPECT_EQ("2108|24|0|0", str(run().at(ISOBUTANE, P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2108|24|2|-1", str(set(P::DENSITY, GAS).getDatasetUniqueIdentifierStr()));
}

struct StateSet {
  int property, slot;
  FXString label;
  double refT;
  int fit;
  std::string version;
  std::vector<double> x;
};

// The six sets at their slots; the saturated states name the pressures
// their data reach, the expansion a higher one than its density's.
TEST(OrganicsHydrocarbonsP004_Isobutane, DensityFamilyAtItsSlotsLabelsAndNotes) {
  const FXString SL = PhaseOrientationNames::SATURATED_LIQUID_PHASE;
  const StateSet SETS[] = {
      {P::DENSITY, GAS, PhaseOrientationNames::IDEAL_GAS, 0, 2, str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
       {265, 1000}},
      {P::DENSITY, SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, 8, "990 992",
       {135, 220, 315.5, 400}},
      {P::DENSITY, SATURATED_LIQUID, SL, 0, 0, "982 992", {113.55, 322, 390, 407.85}},
      {P::DL_L, SATURATED_LIQUID, SL, 293, 0, "982 992", {113.55, 339, 390, 407.85}},
      {P::CTE, SATURATED_LIQUID, SL, 0, 0, "982 992", {113.55, 339, 390, 407.85}},
      {P::MTE, SATURATED_LIQUID, SL, 293, 0, "982 992", {113.55, 339, 390, 407.85}},
  };
  for (const StateSet& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << " slot " << s.slot);
    const BlockOfData& d = set(s.property, s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ISOBUTANE, s.property, s.slot));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    if (s.slot != GAS) { EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference())); }
  }
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(P::DENSITY, GAS).getNote()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY), str(set(P::DENSITY, GAS).getReference()));
  EXPECT_EQ("pressure ranged up to SS(3.19 MPa)SS", str(set(P::DENSITY, SATURATED_VAPOR).getNote()));
  EXPECT_EQ("pressure ranged up to SS(3.64 MPa)SS", str(set(P::DENSITY, SATURATED_LIQUID).getNote()));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ("pressure ranged up to SS(4.35 MPa)SS, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(set(p, SATURATED_LIQUID).getNote()))
        << p;
  }
}

// The source's texts and the supplied ones at the edges: the ideal gas,
// the saturated vapour at the boiling point and at 400 K, the saturated
// liquid from the triple point to 407.85 K; the dL/L zero at 293 K and its
// source's last segment reached in value and slope.
TEST(OrganicsHydrocarbonsP004_Isobutane, TheDensityFamilyAtItsEdges) {
  EXPECT_NEAR(0.7229 / 273.15, value(P::DENSITY, GAS, 273.15), 1e-9);
  EXPECT_NEAR(0.002828, value(P::DENSITY, SATURATED_VAPOR, 261.4), 0.000002);
  EXPECT_NEAR(0.1202, value(P::DENSITY, SATURATED_VAPOR, 400), 0.0002);
  EXPECT_NEAR(0.7418, value(P::DENSITY, SATURATED_LIQUID, 113.55), 0.0002);
  EXPECT_NEAR(0.2244, value(P::DENSITY, SATURATED_LIQUID, 407.85), 0.0002);
  EXPECT_NEAR(0, value(P::DL_L, SATURATED_LIQUID, 293), 1e-13);
  EXPECT_NEAR(-0.09067, value(P::DL_L, SATURATED_LIQUID, 113.55), 0.0003);
  EXPECT_NEAR(0.3546, value(P::DL_L, SATURATED_LIQUID, 407.85), 0.0001);
  const BlockOfData& dll = set(P::DL_L, SATURATED_LIQUID);
  for (int k = 1; k <= 2; ++k) {
    const double T = dll.getTemperature(k);
    EXPECT_NEAR(valueAt(dll, P::DL_L, T), valueAt(dll, P::DL_L, T + 1e-7), 1e-6 * valueAt(dll, P::DL_L, T)) << T;
    EXPECT_NEAR(value(P::CTE, SATURATED_LIQUID, T - 1e-7), value(P::CTE, SATURATED_LIQUID, T + 1e-7),
                1e-5 * value(P::CTE, SATURATED_LIQUID, T))
        << T;
  }
}

// The saturated liquid's expansion holds its relations to the density: the
// dL/L within 0.0035 (the density's fit leaves 0.33 % next to the critical
// point), the CTE the slope of the dL/L, the MTE dL/L / (T - 293 K) within
// 1 % away from 293 K.
TEST(OrganicsHydrocarbonsP004_Isobutane, TheExpansionFollowsTheSaturatedLiquidDensity) {
  const BlockOfData& rho = set(P::DENSITY, SATURATED_LIQUID);
  for (double T = 114; T <= 407.8; T += 3.7) {
    SCOPED_TRACE(T);
    const double d = value(P::DL_L, SATURATED_LIQUID, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, 0.0035);
    const double h = 0.01;
    const double slope = (value(P::DL_L, SATURATED_LIQUID, T + h) - value(P::DL_L, SATURATED_LIQUID, T - h)) / (2 * h);
    EXPECT_NEAR(slope, value(P::CTE, SATURATED_LIQUID, T), 1e-4 * slope);
    if (std::fabs(T - 293) > 10) { EXPECT_NEAR(d / (T - 293), value(P::MTE, SATURATED_LIQUID, T), 0.01 * std::fabs(d / (T - 293))); }
  }
}

// Each liquid isobar lies at its orientation of slot 0 under its pressure
// label, noted by it (the expansion adding its derivation), from the
// freezing line to its boiling temperature (the CTE to the dL/L's second
// breakpoint); dL/L and MTE referred to the first breakpoint, split at 300 K
// or 320 K where the density has one segment (1.6 MPa to 2 MPa).
TEST(OrganicsHydrocarbonsP004_Isobutane, LiquidIsobarsAtTheirOrientationsAndRanges) {
  for (const P002::Isobar& i : P002::isobutaneIsobars()) {
    SCOPED_TRACE(i.pressure);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(i.pressure));
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run().at(ISOBUTANE, p, LIQUID, i.orientation);
      EXPECT_EQ(label, run().orientationLabel(ISOBUTANE, p, LIQUID, i.orientation)) << p;
      EXPECT_EQ(p == P::DENSITY ? label : label + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()))
          << p;
      EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference())) << p;
      EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_DOUBLE_EQ(i.low, d.getTemperature(0)) << p;
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? i.low : 0, d.getRefTemperatureK()) << p;
    }
    const BlockOfData& rho = run().at(ISOBUTANE, P::DENSITY, LIQUID, i.orientation);
    const BlockOfData& dll = run().at(ISOBUTANE, P::DL_L, LIQUID, i.orientation);
    const BlockOfData& cte = run().at(ISOBUTANE, P::CTE, LIQUID, i.orientation);
    const BlockOfData& mte = run().at(ISOBUTANE, P::MTE, LIQUID, i.orientation);
    EXPECT_DOUBLE_EQ(i.boiling, rho.getTemperature(rho.getNumOfEqu()));
    EXPECT_EQ(i.orientation >= 13 && i.orientation <= 15 ? rho.getNumOfEqu() + 1 : rho.getNumOfEqu(), dll.getNumOfEqu());
    for (int k = 0; k <= dll.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(dll.getTemperature(k), mte.getTemperature(k)) << k;
    EXPECT_DOUBLE_EQ(i.boiling, dll.getTemperature(dll.getNumOfEqu()));
    ASSERT_EQ(1, cte.getNumOfEqu());
    EXPECT_DOUBLE_EQ(dll.getTemperature(1), cte.getTemperature(1));
  }
  EXPECT_EQ(5, run().at(ISOBUTANE, P::DENSITY, LIQUID, 21).getNumOfEqu());
}

// dL/L is zero at its first breakpoint and within 0.0035 of the density's,
// the CTE is the slope of its first segment, the MTE dL/L / (T - T0) within
// 1 % from T0 + 20 K; every isobar ends on the saturated liquid within
// 0.6 % (the one-segment fits of 1.6 MPa to 2 MPa leave 0.55 %), is continuous within 2 parts in 100,000 and denser than the one
// below it at a temperature both reach (within 0.1 %, the fits' ripple).
TEST(OrganicsHydrocarbonsP004_Isobutane, LiquidIsobarsHoldTheirRelations) {
  const BlockOfData& sat = set(P::DENSITY, SATURATED_LIQUID);
  for (const P002::Isobar& i : P002::isobutaneIsobars()) {
    SCOPED_TRACE(i.pressure);
    const int o = i.orientation;
    const BlockOfData& rho = run().at(ISOBUTANE, P::DENSITY, LIQUID, o);
    const BlockOfData& dll = run().at(ISOBUTANE, P::DL_L, LIQUID, o);
    const BlockOfData& cte = run().at(ISOBUTANE, P::CTE, LIQUID, o);
    const BlockOfData& mte = run().at(ISOBUTANE, P::MTE, LIQUID, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, i.low), 1e-13);
    EXPECT_NEAR(1, valueAt(rho, P::DENSITY, i.boiling) / valueAt(sat, P::DENSITY, i.boiling), 0.006);
    for (int k = 1; k < rho.getNumOfEqu(); ++k) {
      const double T = rho.getTemperature(k);
      EXPECT_NEAR(valueAt(rho, P::DENSITY, T), valueAt(rho, P::DENSITY, T + 1e-7), 2e-5 * valueAt(rho, P::DENSITY, T));
    }
    for (double T = i.low + 1; T < i.boiling; T += (i.boiling - i.low) / 37) {
      const double d = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR(dLLFromDensity(rho, i.low, T), d, 0.0035) << T;
      if (T > i.low + 20) { EXPECT_NEAR(d / (T - i.low), valueAt(mte, P::MTE, T), 0.01 * d / (T - i.low)) << T; }
      if (T < cte.getTemperature(1)) {
        const double h = 0.01;
        const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
        EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-4 * slope) << T;
      }
      if (o > 0) {
        const BlockOfData& lower = run().at(ISOBUTANE, P::DENSITY, LIQUID, o - 1);
        if (T < lower.getTemperature(lower.getNumOfEqu())) {
          EXPECT_GT(valueAt(rho, P::DENSITY, T), 0.999 * valueAt(lower, P::DENSITY, T)) << T;
        }
      }
    }
  }
}

// The source's sets as it gives them: the 0.01 MPa and 3.6 MPa densities,
// the 1.6 MPa dL/L and CTE; the MTE calculated from that dL/L starts at
// its slope, 3.558e-4 1/K, where the source's own MTE has 3.61e-4 (1.5 %
// above), and meets it at the boiling temperature.
TEST(OrganicsHydrocarbonsP004_Isobutane, QuotedLiquidIsobarsEvaluateAsTheirSource) {
  auto v = [](int p, int o, double T) { return valueAt(run().at(ISOBUTANE, p, LIQUID, o), p, T); };
  EXPECT_NEAR(0.7413, v(P::DENSITY, 0, 113.6), 0.0001);
  EXPECT_NEAR(0.6430, v(P::DENSITY, 0, 214.7), 0.0001);
  EXPECT_NEAR(0.7414, v(P::DENSITY, 21, 115.1), 0.0001);
  EXPECT_NEAR(0.4700, v(P::DENSITY, 21, 360), 0.0001);
  EXPECT_NEAR(0.2839, v(P::DENSITY, 21, 407), 0.0001);
  EXPECT_NEAR(0.2428, v(P::DENSITY, 21, 407.1), 0.0001);
  EXPECT_NEAR(0.1036, v(P::DL_L, 13, 300), 0.0001);
  EXPECT_NEAR(0.1779, v(P::DL_L, 13, 361.9), 0.0001);
  EXPECT_NEAR(3.558e-4, v(P::CTE, 13, 114.2), 0.001e-4);
  EXPECT_NEAR(8.213e-4, v(P::CTE, 13, 300), 0.001e-4);
  EXPECT_NEAR(3.558e-4, v(P::MTE, 13, 114.2 + 1e-6), 0.002e-4);
  EXPECT_NEAR(7.19e-4, v(P::MTE, 13, 361.9), 0.02e-4);
}

// The fluid density isobars: orientations 0 to 46 of slot 4, each from its
// liquid's first breakpoint (the freezing line above 3.6 MPa) to 600 K;
// below the critical pressure the note names the boiling temperature, the
// isobar begins with the liquid isobar's own breakpoints and texts and
// jumps there to a vapour many times thinner.  Elsewhere the supplied
// isobars are continuous within 2 parts in 100,000.
TEST(OrganicsHydrocarbonsP004_Isobutane, FluidDensityIsobarsBeginWithTheLiquid) {
  const std::vector<P002::Isobar>& below = P002::isobutaneIsobars();
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ISOBUTANE, P::DENSITY, FLUID));
  for (int o = 0; o <= 46; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(ISOBUTANE, P::DENSITY, FLUID, o);
    const std::string label = run().orientationLabel(ISOBUTANE, P::DENSITY, FLUID, o);
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    int change = -1;
    if (o <= 21) {
      const BlockOfData& liquid = run().at(ISOBUTANE, P::DENSITY, LIQUID, o);
      EXPECT_EQ(label, run().orientationLabel(ISOBUTANE, P::DENSITY, LIQUID, o));
      change = liquid.getNumOfEqu();
      std::ostringstream at;
      at << " at $$" << below[o].boiling << "K$$";
      EXPECT_EQ(label + ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + at.str(), str(d.getNote()));
      for (int k = 0; k <= change; ++k) EXPECT_DOUBLE_EQ(liquid.getTemperature(k), d.getTemperature(k)) << k;
      for (int k = 0; k < change; ++k) EXPECT_EQ(str(liquid.getEquation(k)), str(d.getEquation(k))) << k;
      const double T = below[o].boiling;
      EXPECT_GT(valueAt(d, P::DENSITY, T), 1.3 * valueAt(d, P::DENSITY, T + 1e-6));
    } else {
      EXPECT_EQ(label, str(d.getNote()));
    }
    if (o == 0 || o >= 21) continue;  // the source's own and the supercritical ones below
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      if (k == change) continue;
      const double T = d.getTemperature(k), v = valueAt(d, P::DENSITY, T);
      EXPECT_NEAR(v, valueAt(d, P::DENSITY, T + 1e-7), 2e-5 * v) << k;
    }
  }
  for (int o = 23; o <= 45; ++o) {
    const BlockOfData& d = run().at(ISOBUTANE, P::DENSITY, FLUID, o);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k), v = valueAt(d, P::DENSITY, T);
      EXPECT_NEAR(v, valueAt(d, P::DENSITY, T + 1e-7), 2e-5 * v) << o << " at " << T;
    }
  }
}

// The four isobars as their source gives them, at their ends and across
// their jump or their fall near the critical point; the low-pressure gas
// at 600 K close to the ideal gas, p M / (R T).
TEST(OrganicsHydrocarbonsP004_Isobutane, QuotedFluidIsobarsEvaluateAsTheirSource) {
  auto v = [](int o, double T) { return valueAt(run().at(ISOBUTANE, P::DENSITY, FLUID, o), P::DENSITY, T); };
  EXPECT_NEAR(3.280e-4, v(0, 214.7 + 1e-6), 0.001e-4);
  EXPECT_NEAR(1.170e-4, v(0, 600), 0.001e-4);
  EXPECT_NEAR(0.1753, v(21, 407.1 + 1e-6), 0.0001);
  EXPECT_NEAR(0.04611, v(21, 600), 0.00001);
  EXPECT_NEAR(0.2741, v(22, 408.4), 0.0001);
  EXPECT_NEAR(0.1984, v(22, 409), 0.0001);
  EXPECT_NEAR(0.04739, v(22, 600), 0.00001);
  EXPECT_NEAR(0.7441, v(46, 125.2), 0.0001);
  EXPECT_NEAR(0.5989, v(46, 300), 0.0001);
  EXPECT_NEAR(0.3587, v(46, 600), 0.0001);
  for (int o : {1, 2, 4}) {
    const double p = std::stod(P002::isobutaneIsobars()[o].pressure) * 1e6;
    EXPECT_NEAR(1, v(o, 600) / (p * 58.123 / (8.314462618 * 600) * 1e-6), 0.01) << o;
  }
}

// Above the critical pressure the fluid is denser the higher the pressure
// at every temperature away from the critical point, within the ripple of
// the fits (0.5 %).
TEST(OrganicsHydrocarbonsP004_Isobutane, SupercriticalIsobarsRiseWithPressure) {
  for (double T : {130.0, 200.0, 300.0, 360.0, 450.0, 500.0, 600.0}) {
    for (int o = 23; o <= 46; ++o) {
      const double lo = run().at(ISOBUTANE, P::DENSITY, FLUID, o).getTemperature(0);
      if (T < lo) continue;
      EXPECT_GT(valueAt(run().at(ISOBUTANE, P::DENSITY, FLUID, o), P::DENSITY, T),
                0.995 * valueAt(run().at(ISOBUTANE, P::DENSITY, FLUID, o - 1), P::DENSITY, T))
          << o << " at " << T;
    }
  }
}

// The conductivity's states: the saturated liquid and vapour under their
// pressure text, the ideal gas at 1 bar to 5000 K; the liquid conducts
// more than its vapour below the critical region.
TEST(OrganicsHydrocarbonsP004_Isobutane, ConductivityStates) {
  const int K = P::THERMAL_CONDUCTIVITY;
  const StateSet SETS[] = {
      {K, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 0, "982 992", {113.55, 370, 400}},
      {K, GAS, PhaseOrientationNames::IDEAL_GAS, 0, 0, str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
       {293, 1200, 5000}},
      {K, SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, 0, "982 992", {113.55, 320, 385, 400}},
  };
  for (const StateSet& s : SETS) {
    SCOPED_TRACE(s.slot);
    const BlockOfData& d = set(K, s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ISOBUTANE, K, s.slot));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k), v = valueAt(d, K, T);
      EXPECT_NEAR(v, valueAt(d, K, T + 1e-7), 1e-4 * v) << T;
    }
  }
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ("pressure ranged up to SS(3.19 MPa)SS", str(set(K, slot).getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(set(K, slot).getReference()));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(set(K, GAS).getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(set(K, GAS).getReference()));
  for (double T : {150.0, 250.0, 350.0}) EXPECT_GT(value(K, SATURATED_LIQUID, T), 3 * value(K, SATURATED_VAPOR, T)) << T;
}

// The conductivity isobars keep the density isobars' labels and notes and
// first breakpoints, end at 600 K, carry their number of segments and, below
// the critical pressure, the boiling temperature at its place, where the
// liquid conducts more than its vapour; elsewhere continuous within 1 part
// in 10,000.  The source's 0.01 MPa and 35 MPa isobars as it gives them.
TEST(OrganicsHydrocarbonsP004_Isobutane, ConductivityIsobars) {
  const int K = P::THERMAL_CONDUCTIVITY;
  const int SEGMENTS[47] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 7, 10, 11, 8, 10, 12, 11,
                            12, 10, 9, 9, 8, 6, 6, 8, 5, 6, 5, 5, 4, 4, 5, 5, 3, 3, 3, 3, 2, 2, 2};
  const int CHANGE[22] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 5};
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ISOBUTANE, K, FLUID));
  for (int o = 0; o <= 46; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(ISOBUTANE, K, FLUID, o);
    const BlockOfData& rho = run().at(ISOBUTANE, P::DENSITY, FLUID, o);
    EXPECT_EQ(run().orientationLabel(ISOBUTANE, P::DENSITY, FLUID, o), run().orientationLabel(ISOBUTANE, K, FLUID, o));
    EXPECT_EQ(str(rho.getNote()), str(d.getNote()));
    EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_EQ(SEGMENTS[o], d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(rho.getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    const int change = o <= 21 ? CHANGE[o] : -1;
    if (o <= 21) { EXPECT_DOUBLE_EQ(P002::isobutaneIsobars()[o].boiling, d.getTemperature(change)); }
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k), below = valueAt(d, K, T), above = valueAt(d, K, T + 1e-7);
      if (k == change) {
        // At 3.6 MPa both sides carry the critical enhancement.
        EXPECT_GT(below, (o == 21 ? 1.01 : 1.05) * above) << k;
      } else if (o != 46) {
        EXPECT_NEAR(below, above, 1e-4 * below) << k;
      }
    }
  }
  auto v = [&](int o, double T) { return valueAt(run().at(ISOBUTANE, K, FLUID, o), K, T); };
  EXPECT_NEAR(1.0995e-3, v(0, 113.6), 0.0001e-3);
  EXPECT_GT(v(0, 214.7), 15 * v(0, 214.7 + 1e-6) * 0.9);
  EXPECT_NEAR(8.020e-4, v(46, 500), 0.001e-4);
  EXPECT_NEAR(8.610e-4, v(46, 600), 0.001e-4);
}

}  // namespace
