// Adamantane and cis-decahydronaphthalene of
// zDefineOrganicsHydrocarbonsP040: adamantane's density and vapour
// pressure over its entire range; cis-decalin's ten curves, the expansion
// of its density, the heat capacities and specific heats of the solid (a
// step at the solid-solid change) and the liquid, the vapour pressure in
// two pieces and the viscosity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP040_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p040;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long ADAMANTANE = 18439;
constexpr int SOLID = 0;

// Adamantane: 1.07 g/cm^3, and ln of its vapour pressure a quadratic in
// 1/T over 240 K to 507 K under the label of the entire range, about
// 756 mm Hg at its boiling point.
TEST(OrganicsHydrocarbonsP040_AdamantaneAndDecalin, Adamantane) {
  const BlockOfData& rho = run40().at(ADAMANTANE, P::DENSITY, LIQUID_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.07, valueAt(rho, P::DENSITY, 298.15));
  EXPECT_EQ("https://en.wikipedia.org/wiki/Adamantane", str(rho.getReference()));
  EXPECT_EQ("992", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& vp = run40().at(ADAMANTANE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), run40().phaseLabel(ADAMANTANE, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(vp.getReference()));
  EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  expectBreakpoints(vp, {240, 507});
  EXPECT_NEAR(756, valueAt(vp, P::VAPOR_PRESSURE, 481), 2);
  EXPECT_DOUBLE_EQ(0, run40().record(5).getTmp());
}

// cis-Decalin's ten phase-level sets: phase, breakpoints, fit, reference
// temperature, note, reference and version of each.
TEST(OrganicsHydrocarbonsP040_AdamantaneAndDecalin, DecalinSets) {
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string change = str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$216.1K$$";
  const std::string ijtp = str(IJTP::IJTP_VISCOSITY_DENSITY_1986), trc = str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000);
  const std::vector<double> LIQUID = {293, 358.16}, SOLID_X = {10, 40, 80, 216.1, 230.2}, HEAT = {230.2, 350};
  const struct {
    int property, phase;
    FXString label;
    std::vector<double> x;
    int fit;
    double refT;
    std::string note, reference, version;
  } SETS[] = {
      {P::DENSITY, 1, PhaseOrientationNames::LIQUID_PHASE, LIQUID, 0, 0, "", ijtp, "980"},
      {P::DL_L, 1, PhaseOrientationNames::LIQUID_PHASE, LIQUID, 0, 293, fromDensity, ijtp, "980"},
      {P::MTE, 1, PhaseOrientationNames::LIQUID_PHASE, LIQUID, 0, 293, fromDensity, ijtp, "980"},
      {P::CTE, 1, PhaseOrientationNames::LIQUID_PHASE, LIQUID, 0, 0, fromDensity, ijtp, "980"},
      {P::HEAT_CAPACITY, 0, PhaseOrientationNames::SOLID_PHASE, SOLID_X, 0, 0, change, trc, "992"},
      {P::SPECIFIC_HEAT, 0, PhaseOrientationNames::SOLID_PHASE, SOLID_X, 0, 0, change, trc, "992"},
      {P::HEAT_CAPACITY, 1, PhaseOrientationNames::LIQUID_PHASE, HEAT, 0, 0, "", trc, "992"},
      {P::SPECIFIC_HEAT, 1, PhaseOrientationNames::LIQUID_PHASE, HEAT, 0, 0, "", trc, "992"},
      {P::VAPOR_PRESSURE, 1, PhaseOrientationNames::SATURATED_LIQUID_PHASE, {295, 457, 727}, 8, 0,
       str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), "990"},
      {P::VISCOSITY, 1, PhaseOrientationNames::LIQUID_PHASE, LIQUID, 9, 0, "", ijtp, "980"},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase);
    const BlockOfData& d = run40().at(CIS_DECALIN, s.property, s.phase);
    EXPECT_EQ(str(s.label), run40().phaseLabel(CIS_DECALIN, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ(nullptr, run40().find(CIS_DECALIN, P::DENSITY, SOLID));
}

// The dL/L, CTE and MTE are those of the density from 293 K; the
// specific heats are the heat capacities over 138.25 g/mol, the solid's
// with the heat capacity's step at 216.1 K; the solid ends at the melting
// point, where the liquid begins; the two pieces of the vapour pressure
// meet near 571 mm Hg at 457 K; the viscosity falls with temperature.
TEST(OrganicsHydrocarbonsP040_AdamantaneAndDecalin, DecalinRelations) {
  const BlockOfData& rho = run40().at(CIS_DECALIN, P::DENSITY, LIQUID_PHASE);
  expectExpansionOfDensity(rho, run40().at(CIS_DECALIN, P::DL_L, LIQUID_PHASE),
                           run40().at(CIS_DECALIN, P::CTE, LIQUID_PHASE), run40().at(CIS_DECALIN, P::MTE, LIQUID_PHASE),
                           {323, 343, 358}, 0.01);
  EXPECT_NEAR(0, valueAt(run40().at(CIS_DECALIN, P::DL_L, LIQUID_PHASE), P::DL_L, 293), 1e-12);
  const double mw = run40().record(6).getMolecularWeight();
  EXPECT_DOUBLE_EQ(138.25, mw);
  for (int phase : {SOLID, 1}) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = run40().at(CIS_DECALIN, P::HEAT_CAPACITY, phase);
    const BlockOfData& cp = run40().at(CIS_DECALIN, P::SPECIFIC_HEAT, phase);
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int k = 0; k <= 20; ++k) {
      const double T = lo + (hi - lo) * k / 20;
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, valueAt(cp, P::SPECIFIC_HEAT, T),
                  0.002 * valueAt(cp, P::SPECIFIC_HEAT, T))
          << T;
    }
  }
  const BlockOfData& solid = run40().at(CIS_DECALIN, P::SPECIFIC_HEAT, SOLID);
  EXPECT_GT(valueAt(solid, P::SPECIFIC_HEAT, 216.1 + 1e-9), valueAt(solid, P::SPECIFIC_HEAT, 216.1 - 1e-9) + 0.02);
  EXPECT_DOUBLE_EQ(run40().record(6).getTmp(), solid.getTemperature(4));
  EXPECT_DOUBLE_EQ(run40().record(6).getTmp(), run40().at(CIS_DECALIN, P::SPECIFIC_HEAT, 1).getTemperature(0));
  const BlockOfData& vp = run40().at(CIS_DECALIN, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_NEAR(571, valueAt(vp, P::VAPOR_PRESSURE, 457 - 1e-9), 3);
  EXPECT_NEAR(1, valueAt(vp, P::VAPOR_PRESSURE, 457 - 1e-9) / valueAt(vp, P::VAPOR_PRESSURE, 457 + 1e-9), 2e-3);
  const BlockOfData& vis = run40().at(CIS_DECALIN, P::VISCOSITY, LIQUID_PHASE);
  for (double T = 293; T + 10 <= 358.16; T += 10)
    EXPECT_LT(valueAt(vis, P::VISCOSITY, T + 10), valueAt(vis, P::VISCOSITY, T)) << T;
}

}  // namespace
