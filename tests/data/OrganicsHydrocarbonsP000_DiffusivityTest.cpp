// Methane (zDefineOrganicsHydrocarbonsP000): the thermal diffusivity, its
// saturated liquid and vapour, the gas at 1 bar and the fluid isobars, each
// calculated from the record's own conductivity, specific heat and density
// at the same state or pressure; its step at the phase change, its maximum
// at 190 K and the warning on the scatter near the critical point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids &run() { return classRun(0, 40, 1); }
const int TD = P::THERMAL_DIFFUSIVITY;
const BlockOfData &isobar(int o) { return run().at(METHANE, TD, FLUID, o); }
double td(const BlockOfData &d, double T) { return valueAt(d, TD, T); }

// k / (4.184 rho cp) of the record's sets at a slot (and orientation), the
// gas at the ideal-gas density.
double quotient(int slot, int o, double T) {
  auto at = [&](int p) -> const BlockOfData & {
    return o < 0 ? run().at(METHANE, p, slot) : run().at(METHANE, p, slot, o);
  };
  return valueAt(at(P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, T) /
         (4.184 * valueAt(at(P::DENSITY), P::DENSITY, T) *
          valueAt(at(P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, T));
}

// The value of segment `k` of a set at T (a shared breakpoint read from
// either side).
double segment(const BlockOfData &d, int k, double T) {
  FormattedEquation f;
  f.setEquation(1.0, TD, 0, d.getEquationType(), d.getEquation(k), false, 1.0);
  return f.value(T);
}

// Segments of the isobars, orientations 0 to 56.
const int SEGMENTS[57] = {
    4, 5,  5,  5,  5, 5,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  7, 8,
    8, 10, 12, 13, 9, 14, 13, 15, 14, 14, 10, 10, 11, 11, 12, 11, 10, 9, 9,
    9, 7,  6,  7,  7, 4,  3,  3,  3,  2,  2,  2,  2,  2,  2,  2,  2,  2, 3};

// The phase change an isobar's note names ("" above the critical pressure
// and at 0.01 MPa): the density isobar's (177 K at 3 MPa, 189.1 K at 4.4 MPa).
std::string change(int o) {
  const BlockOfData &rho = run().at(METHANE, P::DENSITY, FLUID, o);
  const std::string note = str(rho.getNote());
  const size_t at = note.find(" at $$");
  return at == std::string::npos
             ? ""
             : note.substr(at + 6, note.find("K$$", at) - at - 6);
}
double breakpoint(int o) { return o == 22 ? 189.858 : std::stod(change(o)); }

// Each isobar lies at its orientation under the density isobar's label;
// its note is the label, the phase change below the critical pressure and
// the derivation note, with the warning on the scatter from 4.4 MPa to
// 10 MPa: at the end below the critical pressure, right after the label
// above it.  It runs from the density isobar's first breakpoint (30 MPa
// 0.09 K below it) to 600 K, the phase change a breakpoint.
TEST(OrganicsHydrocarbonsP000_Diffusivity,
     IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE),
            run().phaseLabel(METHANE, TD, FLUID));
  EXPECT_EQ(nullptr, run().find(METHANE, TD, FLUID, 57));
  EXPECT_EQ(nullptr, run().find(METHANE, TD, LIQUID, 1));
  const std::string calculated =
      str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  const std::string warning = str(
      ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_TD_NEAR_CRITICAL_POINT_NOTE);
  ASSERT_EQ(", ", warning.substr(0, 2));
  for (int o = 0; o < 57; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = isobar(o);
    const std::string label =
        run().orientationLabel(METHANE, P::DENSITY, FLUID, o);
    EXPECT_EQ(label, run().orientationLabel(METHANE, TD, FLUID, o));
    std::string note = label;
    if (o >= 1 && o <= 23)
      note += ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$" +
              change(o) + "K$$, " + calculated + (o >= 21 ? warning : "");
    else
      note += (o >= 24 && o <= 38 ? warning : "") + ", " + calculated;
    EXPECT_EQ(note, str(d.getNote()));
    EXPECT_EQ(
        str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987),
        str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(SEGMENTS[o], d.getNumOfEqu());
    const double first =
        run().at(METHANE, P::DENSITY, FLUID, o).getTemperature(0);
    EXPECT_DOUBLE_EQ(o == 45 ? 98.12 : first, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    if (o >= 1 && o <= 23) {
      // The second breakpoint to 2.5 MPa, the third at 3 and 3.5 MPa, the
      // fourth at 4 and 4.2 MPa, the fifth from 4.4 MPa.
      const int k = o <= 16 ? 1 : o <= 18 ? 2 : o <= 20 ? 3 : 4;
      EXPECT_DOUBLE_EQ(breakpoint(o), d.getTemperature(k));
    }
  }
  EXPECT_DOUBLE_EQ(98.21,
                   run().at(METHANE, P::DENSITY, FLUID, 45).getTemperature(0));
}

struct StateSet {
  int slot;
  FXString label;
  std::string note, version;
  std::vector<double> x;
};

// The saturated liquid and vapour after their densities' notes, the gas at
// 1 bar with a note constant in its reference field.
TEST(OrganicsHydrocarbonsP000_Diffusivity,
     StateSetsAtTheirSlotsLabelsNotesAndReferences) {
  const std::string calculated =
      str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  const StateSet STATES[] = {
      {SATURATED_LIQUID,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       str(run().at(METHANE, P::DENSITY, SATURATED_LIQUID).getNote()) + ", " +
           calculated,
       "974 990 992",
       {91, 150, 183, 188}},
      {SATURATED_VAPOR,
       PhaseOrientationNames::SATURATED_VAPOR_PHASE,
       str(run().at(METHANE, P::DENSITY, SATURATED_VAPOR).getNote()) + ", " +
           calculated,
       "974 990 992",
       {91, 109, 141, 178}},
      {GAS,
       PhaseOrientationNames::GAS_PHASE,
       "at 1 bar, " + calculated,
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
       {192, 640, 1000}},
  };
  for (const StateSet &s : STATES) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(METHANE, TD, s.slot));
    const BlockOfData &d = run().at(METHANE, TD, s.slot);
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, s.x);
    EXPECT_EQ(
        str(s.slot == GAS
                ? ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY
                : ReferencesThermo::
                      LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987),
        str(d.getReference()));
  }
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, "
            "and density",
            str(run().at(METHANE, TD, GAS).getReference()));
}

// At the phase change the diffusivity steps up from the liquid to the
// vapour, 39-fold at 0.05 MPa (1.370E-03 to 5.380E-02 cm^2/s at 103.7 K),
// 23-fold at one atmosphere, less as the pressure rises to 4 MPa, and by
// 1.1 to 1.5 from 4.4 to 4.55 MPa; the shared breakpoint reads the liquid.
// Elsewhere the segments meet within 0.2 %, the phase-level sets too.
TEST(OrganicsHydrocarbonsP000_Diffusivity, TheStepAtThePhaseChange) {
  double last = 1e9;
  for (int o = 1; o <= 23; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = isobar(o);
    const int k = o <= 16 ? 1 : o <= 18 ? 2 : o <= 20 ? 3 : 4;
    const double T = d.getTemperature(k);
    const double step = segment(d, k, T) / segment(d, k - 1, T);
    EXPECT_DOUBLE_EQ(segment(d, k - 1, T), td(d, T));
    if (o <= 19) {
      EXPECT_LT(step, last);
    }
    if (o >= 21) {
      EXPECT_GT(step, 1.1);
      EXPECT_LT(step, 1.5);
    }
    last = step;
  }
  EXPECT_NEAR(1.370e-3, td(isobar(1), 103.7), 0.01 * 1.370e-3);
  EXPECT_NEAR(5.380e-2, td(isobar(1), 103.7001), 0.01 * 5.380e-2);
  EXPECT_NEAR(23, td(isobar(3), 111.6301) / td(isobar(3), 111.63), 0.5);
  for (int o = -3; o < 57; ++o) {
    const int slot = o == -3   ? SATURATED_LIQUID
                     : o == -2 ? SATURATED_VAPOR
                     : o == -1 ? GAS
                               : FLUID;
    const BlockOfData &d = o < 0 ? run().at(METHANE, TD, slot) : isobar(o);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      if (o >= 1 && o <= 23 && d.getTemperature(k) == breakpoint(o))
        continue;
      const double T = d.getTemperature(k);
      EXPECT_NEAR(1, segment(d, k, T) / segment(d, k - 1, T), 0.002)
          << o << " at " << T;
    }
  }
}

// From 0.01 MPa to 4 MPa the diffusivity has a local maximum at 190 K,
// where the conductivity isobars of those pressures have theirs.
TEST(OrganicsHydrocarbonsP000_Diffusivity, TheMaximumAt190K) {
  for (int o = 0; o <= 19; ++o) {
    SCOPED_TRACE(o);
    const double top = td(isobar(o), 190);
    EXPECT_GT(top, td(isobar(o), 189.5));
    EXPECT_GT(top, td(isobar(o), 190.5));
    const BlockOfData &k = run().at(METHANE, P::THERMAL_CONDUCTIVITY, FLUID, o);
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, 190),
              valueAt(k, P::THERMAL_CONDUCTIVITY, 189.5));
  }
}

// The supplied sets hold k / (4.184 rho cp) of the record's own sets: the
// isobars within 4.5 % away from 165 K to 205 K and the phase change, the
// saturated vapour within 0.7 %, the saturated liquid within 1 % to 188 K
// (the data's own rises above the quotient from 129 K, 2.29-fold at 188 K:
// the record keeps the quotient).  The source's own isobars stand off it
// further: one atmosphere 3.8 % under it at 125 K, 4.4 MPa 8.4 % above it at
// 160 K, 200 MPa 5.6 % under it at 444 K; its gas set keeps within 0.3 %.
TEST(OrganicsHydrocarbonsP000_Diffusivity,
     TheQuotientOfConductivitySpecificHeatAndDensity) {
  for (int o = 0; o < 57; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = isobar(o);
    const bool source = o == 3 || o == 21 || o == 56;
    const double lo = d.getTemperature(0);
    for (double T = lo + 0.05; T < 600; T += 0.5) {
      if (T > 165 && T < 205)
        continue;
      if (o >= 1 && o <= 23 && std::fabs(T - breakpoint(o)) < 0.5)
        continue;
      EXPECT_NEAR(1, td(d, T) / quotient(FLUID, o, T), source ? 0.09 : 0.045)
          << T;
    }
  }
  struct State {
    int slot;
    double lo, hi, tolerance;
  };
  const State STATES[] = {{SATURATED_LIQUID, 91, 188, 0.01},
                          {SATURATED_VAPOR, 91, 178, 0.007},
                          {GAS, 192, 1000, 0.003}};
  for (const State &s : STATES) {
    for (double T = s.lo; T <= s.hi; T += 0.5)
      EXPECT_NEAR(
          1, td(run().at(METHANE, TD, s.slot), T) / quotient(s.slot, -1, T),
          s.tolerance)
          << s.slot << " at " << T;
  }
}

} // namespace
