// Toluene (zDefineOrganicsHydrocarbonsP024): the saturated liquid's
// density and expansion at orientation 25 and the saturated vapour's
// density of the 2015 correlation, the conductivity isobars and the
// saturated liquid's conductivity, the heat capacity, specific heat (per
// gram of 92.1402 g/mol) and vapour pressure of the 1989 review, and the
// diffusivity calculated from the conductivity, specific heat and density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP023_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

// Checks toluene's saturated, thermal and caloric sets in three independent tests over one loaded
// class. isobar() picks a liquid set by orientation and set() one without, and the values then
// come from valueAt. Stored text and ranges are compared with the expected ones, several
// multi-equation curves are checked where their pieces meet, and derived quantities are recomputed
// from their inputs. The diffusivity check relies on orientation 0 being one atmosphere for both
// density and conductivity.
constexpr long TOLUENE = 3427;
const Fluids& run() { return classRun(24, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(TOLUENE, property, LIQUID_PHASE, o); }
const BlockOfData& set(int property, int phase) { return run().at(TOLUENE, property, phase); }

// Expects a set to give the same value from both sides of each inner
// breakpoint.
void expectJoined(const BlockOfData& d, int property, double tolerance) {
  // Equation i starts at breakpoint i, so index 0 is the lower end and is skipped. The vapour
  // density's {200, 361, 580} has two equations and one joint, 361 K; a curve of one equation gets
  // no check here.
  for (int i = 1; i < d.getNumOfEqu(); ++i) {
    // The value is taken 1e-7 K to either side so that both neighbouring equations are evaluated.
    const double x = d.getTemperature(i), a = valueAt(d, property, x - 1e-7), b = valueAt(d, property, x + 1e-7);
    // The tolerance is a fraction of the value, as the sets range from about 1e-4 for the vapour
    // density to hundreds for the vapour pressure.
    EXPECT_NEAR(a, b, tolerance * std::fabs(a)) << property << " at " << x;
  }
}

TEST(OrganicsHydrocarbonsP024_Thermal, TheSaturatedLiquidAndVapour) {
  const std::string name = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string range = ", " + str(ReferencesThermo::PHYS_CHEM_REF_DATA_2015_BASE_NOTE);
  // dL/L and MTE are measured from a starting temperature and carry 293 K; density and CTE carry
  // 0. The three expansion sets are derived from the density and say so in their notes.
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    Aromatics::expectIsobar(
        run(), TOLUENE, p, 25,
        {name,
         name + range + (p == P::DENSITY ? "" : ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)),
         str(ReferencesThermo::PHYS_CHEM_REF_DATA_2015),
         "988 990",
         p == P::DL_L || p == P::MTE ? 293.0 : 0.0,
         {200, 460, 500}});
    // Orientations 0 to 24 are the pressure isobars, so the saturated liquid at 25 must be the
    // last.
    EXPECT_EQ(nullptr, run().find(TOLUENE, p, LIQUID_PHASE, 26)) << p;
  }
  EXPECT_EQ(str(ReferencesThermo::TOLUENE_SATURATED_LIQUID_EQN_1_DENSITY), str(isobar(P::DENSITY, 25).getEquation(1)));
  EXPECT_EQ("3427|8|1|25", str(isobar(P::MTE, 25).getDatasetUniqueIdentifierStr()));
  // Pinning the number on both sides of 460 K shows not only that the two equations meet, as
  // expectJoined would, but also at which density.
  EXPECT_NEAR(0.693166, valueAt(isobar(P::DENSITY, 25), P::DENSITY, 460 - 1e-7), 1e-6);
  EXPECT_NEAR(0.693166, valueAt(isobar(P::DENSITY, 25), P::DENSITY, 460 + 1e-7), 1e-6);
  expectExpansionOfDensity(isobar(P::DENSITY, 25), isobar(P::DL_L, 25), isobar(P::CTE, 25), isobar(P::MTE, 25),
                           {250, 350, 450}, 5e-3);
  const BlockOfData& vapour = set(P::DENSITY, 4);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(TOLUENE, P::DENSITY, 4));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE) + range, str(vapour.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_2015), str(vapour.getReference()));
  EXPECT_EQ("990", str(vapour.getAddEditHistoryVersionStr()));
  EXPECT_EQ(8, (int)vapour.getEquationType());
  expectBreakpoints(vapour, {200, 361, 580});
  EXPECT_EQ("3427|24|4|-1", str(vapour.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(1.54764e-4, valueAt(vapour, P::DENSITY, 300), 1e-9);
  expectJoined(vapour, P::DENSITY, 2e-3);
}

TEST(OrganicsHydrocarbonsP024_Thermal, Conductivity) {
  const std::string atm = Liquids::isobarLabel("0.1 MPa");
  Aromatics::expectIsobar(
      run(), TOLUENE, P::THERMAL_CONDUCTIVITY, 0,
      {atm,
       atm,
       Liquids::joined({References::PHYS_CHEM_REF_DATA_1986_LIQUID_TC, IJTP::IJTP_1987_LIQUID_TC_TD}),
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 980",
       0,
       {230, 443.16}});
  for (int o : {1, 2}) {
    const std::string label = Liquids::isobarLabel(o == 1 ? "10 MPa" : "20 MPa");
    Aromatics::expectIsobar(run(), TOLUENE, P::THERMAL_CONDUCTIVITY, o,
                            {label, label, str(IJTP::IJTP_P735_1992), "982", 0, {253, 333.16}});
    // Conductivity must rise with pressure: the two passes compare 10 MPa with 0.1 MPa, then 20
    // MPa with 10 MPa. 300 K lies inside the three ranges.
    EXPECT_GT(valueAt(isobar(P::THERMAL_CONDUCTIVITY, o), P::THERMAL_CONDUCTIVITY, 300),
              valueAt(isobar(P::THERMAL_CONDUCTIVITY, o - 1), P::THERMAL_CONDUCTIVITY, 300));
  }
  EXPECT_EQ(nullptr, run().find(TOLUENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 3));
  // The saturated liquid's conductivity is filed under phase 2 without orientation, unlike its
  // density, which is orientation 25 of phase 1.
  const BlockOfData& sat = set(P::THERMAL_CONDUCTIVITY, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(TOLUENE, P::THERMAL_CONDUCTIVITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + ", pressure ranged from EE(5.5^-8)EE MPa to 4 MPa",
            str(sat.getNote()));
  EXPECT_EQ(
      "TT(Reference correlation of the thermal conductivity of toluene)TT, Journal of Physical and Chemical "
      "Reference Data (2012)",
      str(sat.getReference()));
  EXPECT_EQ("982 990", str(sat.getAddEditHistoryVersionStr()));
  expectBreakpoints(sat, {180, 450, 590});
  expectJoined(sat, P::THERMAL_CONDUCTIVITY, 5e-3);
}

// The 1989 review's heat capacity, specific heat and vapour pressure, and
// the diffusivity k / (rho c) of the one-atmosphere conductivity and
// density with that specific heat.
TEST(OrganicsHydrocarbonsP024_Thermal, CaloricVapourPressureAndDiffusivity) {
  const std::string review =
      "TT(Thermophysical properties of toluene)TT, Journal of Physical and Chemical Reference Data (1989)";
  const BlockOfData& hc = set(P::HEAT_CAPACITY, 1);
  const BlockOfData& sh = set(P::SPECIFIC_HEAT, 1);
  const BlockOfData& vp = set(P::VAPOR_PRESSURE, 1);
  for (const BlockOfData* d : {&hc, &sh, &vp}) {
    EXPECT_EQ("", str(d->getNote()));
    EXPECT_EQ(review, str(d->getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(TOLUENE, P::HEAT_CAPACITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(TOLUENE, P::VAPOR_PRESSURE, 1));
  expectBreakpoints(hc, {179, 355, 500, 565});
  expectBreakpoints(sh, {179, 355, 500, 565});
  expectBreakpoints(vp, {229, 295, 355, 450, 590});
  EXPECT_EQ(8, (int)vp.getEquationType());
  EXPECT_EQ("3427|18|1|-1", str(vp.getDatasetUniqueIdentifierStr()));
  expectJoined(hc, P::HEAT_CAPACITY, 1e-4);
  expectJoined(vp, P::VAPOR_PRESSURE, 1e-3);
  EXPECT_NEAR(41.9613, valueAt(hc, P::HEAT_CAPACITY, 355), 1e-4);
  EXPECT_NEAR(315.282, valueAt(vp, P::VAPOR_PRESSURE, 355), 1e-3);
  EXPECT_NEAR(37.5328, valueAt(hc, P::HEAT_CAPACITY, 298.15), 1e-4);
  EXPECT_NEAR(0.407345, valueAt(sh, P::SPECIFIC_HEAT, 298.15), 1e-6);
  // The temperatures reach the three equations, split at 355 K and 500 K, so a piece scaled by
  // another molar mass would show. At 298.15 K, 37.5328 / 0.407345 = 92.14.
  for (double T : {200.0, 298.15, 400.0, 550.0})
    EXPECT_NEAR(92.1402, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(sh, P::SPECIFIC_HEAT, T), 1e-4) << T;
  const BlockOfData& dif = set(P::THERMAL_DIFFUSIVITY, 1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 980", str(dif.getAddEditHistoryVersionStr()));
  // The range is that of the one-atmosphere density, the narrowest of the three inputs; the
  // conductivity runs from 230 K to 443.16 K and the specific heat from 179 K to 565 K.
  expectBreakpoints(dif, {253, 383.16});
  EXPECT_EQ("3427|25|1|-1", str(dif.getDatasetUniqueIdentifierStr()));
  for (double T : {253.0, 300.0, 383.16}) {
    // Conductivity is in W/(cm-K) and specific heat in cal/(g-K), so 4.184 turns calories into
    // joules and the result is in cm^2/s. With k near 1.31e-3, density 0.8622 and specific heat
    // 0.4073 at 298.15 K, this gives about 8.9e-4.
    const double expected = valueAt(isobar(P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T) /
                            (valueAt(isobar(P::DENSITY, 0), P::DENSITY, T) * valueAt(sh, P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(expected, valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 2e-4 * expected) << T;
  }
}

}  // namespace
