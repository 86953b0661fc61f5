// S-8 of zDefineOrganicsHydrocarbonsP092, the class's first record: the
// density isobars at 0.0834, 15 and 30 MPa made pressure by pressure with
// the expansion each density gives; the bulk modulus at 0.0834 MPa; the
// specific heat at one atmosphere; the conductivity at 0.1, 35 and 70 MPa
// and the diffusivity at 0.1 and 35 MPa from conductivity, density and the
// one-atmosphere specific heat.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long S8 = 17844;
constexpr int LIQ = p091::LIQUID_PHASE;
// The index is the orientation number of the density and expansion sets, and the order must stay
// rising in pressure: the isobar test compares each density with the one at o - 1, and the
// diffusivity test picks densities by these positions.
const char* const DENSITY_PRESSURES[] = {"0.0834 MPa", "15 MPa", "30 MPa"};

const Fluids& run() { return p091::p092Run(); }

std::string atmospheric() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }
// Builds the expected label text for a pressure; it is separate from run().at, which looks up a
// data set.
std::string at(const char* pressure) { return str(UserLabels::getPressureMeasuredAtLabel(pressure)); }

TEST(OrganicsHydrocarbonsP092_S8, TheFirstRecord) {
  const Material& m = run().record(0);
  EXPECT_EQ(S8, m.getUniqueID());
  EXPECT_EQ("S-8 fuel", str(m.getFullName()));
  EXPECT_EQ("aviation fuel turbine fuel", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("437986-20-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  // The sum is 3 pressures times 4 properties (density, dL/L, CTE, MTE) = 12, plus 1 bulk modulus,
  // 1 specific heat, 3 conductivities and 2 diffusivities = 19. Adding or dropping a set changes
  // this count as well as the test of its property.
  EXPECT_EQ(19, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

TEST(OrganicsHydrocarbonsP092_S8, TheDensityIsobars) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(DENSITY_PRESSURES[o]);
    const std::string label = at(DENSITY_PRESSURES[o]);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      SCOPED_TRACE(p);
      const BlockOfData& d = run().at(S8, p, LIQ, o);
      expectBreakpoints(d, {278, 470});
      EXPECT_EQ(label, run().orientationLabel(S8, p, LIQ, o));
      // The density's note is the pressure label alone; the three expansion sets append the
      // derivation to the same label.
      EXPECT_EQ(p == P::DENSITY ? label : label + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::NIST_EF_V23_P1626_2009), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      // The dL/L and the MTE are relative to the length at 293 K and so carry that reference
      // temperature; the density and the CTE store 0.
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
    // The 15 MPa density is a first-degree fit, the ones at 0.0834 and 30 MPa are second-degree.
    EXPECT_EQ(o == 1 ? 1 : 2, p091::degreeOf(str(run().at(S8, P::DENSITY, LIQ, o).getEquation(0))));
    expectExpansionOfDensity(run().at(S8, P::DENSITY, LIQ, o), run().at(S8, P::DL_L, LIQ, o),
                             run().at(S8, P::CTE, LIQ, o), run().at(S8, P::MTE, LIQ, o), {330, 400, 470}, 3e-3);
    // The lowest isobar has no neighbour below it; without this the lookup would ask for
    // orientation -1.
    if (o == 0) continue;
    for (double T : {278.0, 470.0})
      EXPECT_GT(valueAt(run().at(S8, P::DENSITY, LIQ, o), P::DENSITY, T),
                valueAt(run().at(S8, P::DENSITY, LIQ, o - 1), P::DENSITY, T))
          << T;
  }
  // The density is found only under an orientation, and the three isobars fill 0 to 2, so both a
  // lookup without one and a lookup at 3 must come back empty.
  EXPECT_EQ(nullptr, run().find(S8, P::DENSITY, LIQ));
  EXPECT_EQ(nullptr, run().find(S8, P::DENSITY, LIQ, 3));
}

// The bulk modulus at the low density pressure only, the specific heat at
// one atmosphere only.
TEST(OrganicsHydrocarbonsP092_S8, TheBulkModulusAndSpecificHeat) {
  // Orientation 0 means a different pressure from property to property: 0.0834 MPa for the bulk
  // modulus, one atmosphere for the specific heat below.
  const BlockOfData& b = run().at(S8, P::BULK_MODULUS, LIQ, 0);
  expectBreakpoints(b, {278, 343.16});
  EXPECT_EQ(at("0.0834 MPa"), run().orientationLabel(S8, P::BULK_MODULUS, LIQ, 0));
  EXPECT_EQ(at("0.0834 MPa"), str(b.getNote()));
  EXPECT_EQ(nullptr, run().find(S8, P::BULK_MODULUS, LIQ, 1));
  const BlockOfData& cp = run().at(S8, P::SPECIFIC_HEAT, LIQ, 0);
  expectBreakpoints(cp, {240, 473.16});
  EXPECT_EQ(atmospheric(), run().orientationLabel(S8, P::SPECIFIC_HEAT, LIQ, 0));
  EXPECT_EQ(atmospheric(), str(cp.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_6659_2010), str(cp.getReference()));
  EXPECT_EQ(nullptr, run().find(S8, P::SPECIFIC_HEAT, LIQ, 1));
}

// The conductivity rises with the pressure; each diffusivity is k / (rho
// cp): at 0.1 MPa with the 0.0834 MPa density, at 35 MPa with the 35 MPa
// conductivity and the 30 MPa density, both with the one-atmosphere
// specific heat.
TEST(OrganicsHydrocarbonsP092_S8, TheConductivityAndDiffusivity) {
  // Indexed by the conductivity's orientation. The diffusivity reuses the first two entries, so
  // its orientation 1 is 35 MPa, not the 15 MPa of the density's orientation 1.
  const std::string labels[] = {atmospheric(), at("35 MPa"), at("70 MPa")};
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& k = run().at(S8, P::THERMAL_CONDUCTIVITY, LIQ, o);
    expectBreakpoints(k, {293, 500});
    EXPECT_EQ(labels[o], run().orientationLabel(S8, P::THERMAL_CONDUCTIVITY, LIQ, o));
    EXPECT_EQ(labels[o] + extrapolated, str(k.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_6659_2010), str(k.getReference()));
    if (o == 0) continue;
    for (double T : {293.0, 500.0})
      EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T),
                valueAt(run().at(S8, P::THERMAL_CONDUCTIVITY, LIQ, o - 1), P::THERMAL_CONDUCTIVITY, T));
  }
  const BlockOfData& cp = run().at(S8, P::SPECIFIC_HEAT, LIQ, 0);
  // Maps the diffusivity's orientation to the density's: 0 to 0 (0.0834 MPa) and 1 to 2 (30 MPa),
  // the isobar nearest to 35 MPa. Using o directly would pair the 35 MPa conductivity with the 15
  // MPa density.
  const int densities[] = {0, 2};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& a = run().at(S8, P::THERMAL_DIFFUSIVITY, LIQ, o);
    // The range is the overlap of the three inputs: it starts with the conductivity at 293 K and
    // ends with the density at 470 K, before the specific heat (473.16 K) and the conductivity
    // (500 K) end.
    expectBreakpoints(a, {293, 470});
    EXPECT_EQ(labels[o], run().orientationLabel(S8, P::THERMAL_DIFFUSIVITY, LIQ, o));
    const std::string note = str(a.getNote());
    const std::string derived = labels[o] + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
    // Only the beginning of the note is compared, since more text may follow the derivation.
    // substr shortens the count when the note is too short, so that case fails as a mismatch and
    // does not throw.
    EXPECT_EQ(derived, note.substr(0, derived.size()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
    for (double T : {293.0, 380.0, 470.0}) {
      const double k = valueAt(run().at(S8, P::THERMAL_CONDUCTIVITY, LIQ, o), P::THERMAL_CONDUCTIVITY, T);
      const double rho = valueAt(run().at(S8, P::DENSITY, LIQ, densities[o]), P::DENSITY, T);
      // Both diffusivities use the one specific heat set there is, converted from calories to
      // joules.
      const double c = valueAt(cp, P::SPECIFIC_HEAT, T) * 4.184;
      EXPECT_NEAR(k / (rho * c), valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.005 * k / (rho * c)) << T;
    }
  }
  // With its own pressure label cut off, the rest of each note must be identical, which also
  // covers the text after the derivation that the prefix check above leaves open.
  EXPECT_EQ(str(run().at(S8, P::THERMAL_DIFFUSIVITY, LIQ, 0).getNote()).substr(labels[0].size()),
            str(run().at(S8, P::THERMAL_DIFFUSIVITY, LIQ, 1).getNote()).substr(labels[1].size()));
  // The 70 MPa conductivity has no diffusivity made from it.
  EXPECT_EQ(nullptr, run().find(S8, P::THERMAL_DIFFUSIVITY, LIQ, 2));
}

}  // namespace
