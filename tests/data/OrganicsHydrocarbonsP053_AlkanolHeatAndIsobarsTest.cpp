// 1-Dodecanol, 1-tridecanol and 1-tetradecanol
// (zDefineOrganicsHydrocarbonsP053): the one-atmosphere isobars at their
// orientation, label, notes, references and version codes; the specific
// heats of the heat capacities, the heat capacity's plateau and the
// diffusivity of conductivity, density and specific heat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP053_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p053;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(53, 40, 26); }

constexpr long DODECANOL = 17107, TRIDECANOL = 17882, TETRADECANOL = 17108;

// Density, expansion and viscosity lie on orientation 0 of the liquid, the
// 1989 isobar; 1-tetradecanol's cites the 1989 and 1973 works together.
TEST(OrganicsHydrocarbonsP053_AlkanolHeatAndIsobars, OneAtmosphereIsobars) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string volumetric = str(ReferencesInternationalJournalOfThermophysics::ALKANOLS_VOLUMETRIC_IJTP_p885_1989);
  const std::string review = str(ReferencesThermo::ALIPHATIC_ALCOHOLS_PHYS_CHEM_REF_DATA_1973);
  for (long uid : {DODECANOL, TETRADECANOL}) {
    SCOPED_TRACE(uid);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
      const BlockOfData& d = run().at(uid, p, LIQUID_PHASE, 0);
      EXPECT_EQ(atm, run().orientationLabel(uid, p, LIQUID_PHASE, 0));
      EXPECT_NE(std::string::npos, str(d.getNote()).find(atm)) << p;
      EXPECT_EQ(p == P::VISCOSITY ? "980" : "980 992", str(d.getAddEditHistoryVersionStr())) << p;
      if (p != P::VISCOSITY) {
        EXPECT_EQ(uid == DODECANOL ? volumetric
                                   : volumetric + str(NoteAndReference::getReferenceSeparator()) + review,
                  str(d.getReference()));
      }
    }
    EXPECT_EQ(atm + ", falling-body viscometer", str(run().at(uid, P::VISCOSITY, LIQUID_PHASE, 0).getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(uid, P::VISCOSITY, LIQUID_PHASE, 0).getEquationType());
  }
  expectBreakpoints(run().at(TETRADECANOL, P::VISCOSITY, LIQUID_PHASE, 0), {313, 348.16});
  expectBreakpoints(run().at(TETRADECANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), {313, 373.16});
  EXPECT_EQ("extrapolated from $$50C$$ to $$40C$$",
            str(run().at(TETRADECANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getNote()));
}

// Specific heat = heat capacity / molecular weight on the same zones, the
// last zone of 1-tetradecanol a polynomial of its own within 0.1 %; the
// third zones are a constant plateau met continuously.
TEST(OrganicsHydrocarbonsP053_AlkanolHeatAndIsobars, SpecificHeatsOfTheHeatCapacities) {
  const struct {
    long uid;
    double mw;
    std::vector<double> zones;
  } rows[] = {{DODECANOL, 186.34, {300, 380, 480}},
              {TRIDECANOL, 200.36, {310, 380, 450, 510, 550}},
              {TETRADECANOL, 214.39, {320, 430, 470, 525, 570}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& hc = run().at(r.uid, P::HEAT_CAPACITY, LIQUID_PHASE);
    const BlockOfData& sh = run().at(r.uid, P::SPECIFIC_HEAT, LIQUID_PHASE);
    expectBreakpoints(hc, r.zones);
    expectBreakpoints(sh, r.zones);
    Alcohols::expectSpecificHeatOf(hc, sh, r.mw, r.uid == TETRADECANOL ? 1e-3 : 1e-6);
    for (size_t k = 1; k + 1 < r.zones.size(); ++k) {
      const double T = r.zones[k];
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T - 1e-6), valueAt(hc, P::HEAT_CAPACITY, T + 0.002),
                  1e-3 * valueAt(hc, P::HEAT_CAPACITY, T))
          << T;
    }
    if (r.zones.size() == 5) {
      EXPECT_DOUBLE_EQ(valueAt(hc, P::HEAT_CAPACITY, r.zones[2] + 1), valueAt(hc, P::HEAT_CAPACITY, r.zones[3] - 1));
    }
  }
}

// The diffusivity is conductivity / (density x specific heat x 4.184) on
// the range all three cover, the density that of the isobar.
TEST(OrganicsHydrocarbonsP053_AlkanolHeatAndIsobars, DiffusivityOfConductivityDensityAndSpecificHeat) {
  for (long uid : {DODECANOL, TETRADECANOL}) {
    SCOPED_TRACE(uid);
    const BlockOfData& td = run().at(uid, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(td.getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(td.getReference()));
    expectBreakpoints(td, {uid == DODECANOL ? 323.0 : 320.0, 373.16});
    Alcohols::expectDiffusivityOf(td, run().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE),
                                  run().at(uid, P::DENSITY, LIQUID_PHASE, 0),
                                  run().at(uid, P::SPECIFIC_HEAT, LIQUID_PHASE), 5e-4);
  }
}

}  // namespace
