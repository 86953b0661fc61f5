// R-410A (zDefineOrganicHydrocarbonMixesP65): the sixteen density and
// viscosity isobars of the fluid under their labels, notes, ranges and
// degrees; the saturated liquid and vapour at phase level with their notes
// and reference temperatures; the expansion of the liquid as its density
// gives it; and the fluid denser and more viscous under more pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP65_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Refrigerants;

constexpr int FLUID = 1, SATURATED_LIQUID = 2, SATURATED_VAPOR = 3;

const char* PRESSURES[] = {"5",  "5.5", "6",  "6.5", "7",  "7.5", "8",  "8.5",
                           "9",  "9.5", "10", "12",  "14", "16",  "18", "20"};

/// Breakpoints and degrees of the density and the viscosity isobars.
std::vector<Isobar> isobars(bool density) {
  const std::vector<std::vector<double>> dx = {
      {340, 360, 390}, {340, 360, 390}, {340, 360, 420}, {340, 390, 420}, {340, 390, 420}, {340, 390, 420},
      {340, 390, 420}, {340, 390, 420}, {340, 390, 420}, {340, 390, 420}, {340, 390, 420}, {340, 420},
      {340, 420},      {360, 420},      {360, 420},      {360, 420}};
  const std::vector<std::vector<int>> dd = {{2, 1}, {2, 1}, {2, 2}, {3, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1},
                                            {2, 1}, {2, 2}, {2, 2}, {3},    {3},    {2},    {2},    {2}};
  const std::vector<std::vector<double>> vx = {
      {340, 360, 390}, {340, 360, 390}, {340, 360, 420}, {340, 360, 420}, {340, 390, 420}, {340, 390, 420},
      {340, 390, 420}, {340, 390, 420}, {340, 390, 420}, {340, 390, 420}, {340, 390, 420}, {340, 390, 420},
      {340, 420},      {360, 420},      {360, 420},      {360, 420}};
  const std::vector<std::vector<int>> vd = {{2, 1}, {2, 1}, {2, 2}, {2, 2}, {3, 1}, {2, 1}, {2, 1}, {2, 1},
                                            {2, 1}, {2, 1}, {2, 1}, {2, 2}, {3},    {2},    {2},    {2}};
  std::vector<Isobar> v;
  for (int o = 0; o < 16; ++o)
    v.push_back({std::string(PRESSURES[o]) + " MPa", density ? dx[o] : vx[o], density ? dd[o] : vd[o]});
  return v;
}

const std::string REF = str(ReferencesGovernment::ASHRAE_V110_2004);
const std::string DENSITY_BASE = str(ReferencesGovernment::ASHRAE_V110_2004_DENSITY_BASE_NOTE);
const std::string VISCO_BASE = str(ReferencesGovernment::ASHRAE_V110_2004_VISCO_BASE_NOTE);

TEST(OrganicHydrocarbonMixesP65_R410A, TheDensityAndViscosityIsobars) {
  const std::vector<Isobar> rho = isobars(true), vis = isobars(false);
  expectIsobars(run(), {R410A, P::DENSITY, FLUID, "fluid", REF, "990", EquationTypeEnums::POLYNOMINAL,
                 [&](int o) {
                   return pressureLabel(rho[o].pressure) +
                          (o <= 8 ? ", limited data in transition region, " : ", ") + DENSITY_BASE;
                 }},
                rho);
  expectIsobars(run(), {R410A, P::VISCOSITY, FLUID, "fluid", REF, "990", EquationTypeEnums::POLYNOMINAL,
                 [&](int o) { return pressureLabel(vis[o].pressure) + ", " + VISCO_BASE; }},
                vis);
  EXPECT_EQ("at SS(5 MPa)SS, limited data in transition region, calculated by the author",
            str(run().at(R410A, P::DENSITY, FLUID, 0).getNote()));
  EXPECT_EQ("at SS(9.5 MPa)SS, calculated by the author", str(run().at(R410A, P::DENSITY, FLUID, 9).getNote()));
  EXPECT_EQ("17991|24|1|15", str(run().at(R410A, P::DENSITY, FLUID, 15).getDatasetUniqueIdentifierStr()));
}

// The saturated phases: density of the liquid (phase 2) and vapour (phase
// 3), the liquid's dL/L, CTE, MTE and viscosity, all from 242 K to 310 K;
// dL/L and MTE from 293 K.
TEST(OrganicHydrocarbonMixesP65_R410A, TheSaturatedPhases) {
  const std::string liquid = "saturated liquid, measured in a sealed gravitational capillary viscometer";
  const std::string derived = liquid + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  struct Row {
    int property, phase;
    std::string note;
    double refT;
    int degree;
  };
  const Row rows[] = {{P::DENSITY, SATURATED_LIQUID, liquid, 0, 4},  {P::DL_L, SATURATED_LIQUID, derived, 293, 4},
                      {P::CTE, SATURATED_LIQUID, derived, 0, 3},     {P::MTE, SATURATED_LIQUID, derived, 293, 3},
                      {P::DENSITY, SATURATED_VAPOR, "saturated vapor", 0, 4},
                      {P::VISCOSITY, SATURATED_LIQUID, liquid, 0, 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property << " phase " << r.phase);
    const BlockOfData& d = run().at(R410A, r.property, r.phase);
    EXPECT_EQ("17991|" + std::to_string(r.property) + "|" + std::to_string(r.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(r.phase == SATURATED_LIQUID ? "saturated liquid" : "saturated vapor",
              run().phaseLabel(R410A, r.property, r.phase));
    EXPECT_EQ(r.note, str(d.getNote()));
    EXPECT_EQ(REF, str(d.getReference()));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(242, d.getTemperature(0));
    EXPECT_EQ(310, d.getTemperature(1));
    EXPECT_EQ(r.degree, degreeOf(d.getEquation(0)));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  }
  const Material& m = run().byId(R410A);
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, DataTest::phase(m, p, FLUID)) << p;
    EXPECT_EQ(nullptr, DataTest::phase(m, p, SATURATED_VAPOR)) << p;
  }
  EXPECT_EQ(nullptr, DataTest::phase(m, P::VISCOSITY, SATURATED_VAPOR));
}

// The liquid's expansion follows its density: dL/L near zero at 293 K and
// (rho(293 K)/rho(T))^(1/3) - 1, the CTE its slope, the MTE dL/L over
// (T - 293 K) and the CTE at 293 K.
TEST(OrganicHydrocarbonMixesP65_R410A, TheLiquidsExpansionFromItsDensity) {
  const BlockOfData& rho = run().at(R410A, P::DENSITY, SATURATED_LIQUID);
  const BlockOfData& dll = run().at(R410A, P::DL_L, SATURATED_LIQUID);
  const BlockOfData& cte = run().at(R410A, P::CTE, SATURATED_LIQUID);
  const BlockOfData& mte = run().at(R410A, P::MTE, SATURATED_LIQUID);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  const double rho293 = valueAt(rho, P::DENSITY, 293);
  for (double T = 242; T <= 310; T += 4) {
    EXPECT_NEAR(std::cbrt(rho293 / valueAt(rho, P::DENSITY, T)) - 1, valueAt(dll, P::DL_L, T), 2e-4) << T;
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-9) << T;
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 1e-7) << T; }
  }
  EXPECT_NEAR(valueAt(cte, P::CTE, 293), valueAt(mte, P::MTE, 293), 1e-9);
  EXPECT_NEAR(1.437e-3, valueAt(mte, P::MTE, 293), 1e-6);
}

// Under more pressure the fluid is denser and more viscous, at the
// breakpoints the isobars share; each isobar thins as it warms; the
// saturated liquid is far denser than its vapour, which grows denser as
// it warms.  The author's own 5 MPa density, one quadratic through the few
// values of the transition region, lies above the 5.5 MPa isobar at 340 K
// (0.793 against 0.775 g/cm^3 of the volume-translated Peng-Robinson
// fluid): the density's order is checked from 5.5 MPa on.
TEST(OrganicHydrocarbonMixesP65_R410A, DenserAndMoreViscousUnderPressure) {
  expectOrderedByPressure(run(), R410A, P::DENSITY, FLUID, 16, +1, {340, 390, 420}, 1);
  EXPECT_GT(valueAt(run().at(R410A, P::DENSITY, FLUID, 0), P::DENSITY, 340),
            valueAt(run().at(R410A, P::DENSITY, FLUID, 1), P::DENSITY, 340));
  expectOrderedByPressure(run(), R410A, P::DENSITY, FLUID, 16, +1, {360, 390});
  expectOrderedByPressure(run(), R410A, P::VISCOSITY, FLUID, 16, +1, {340, 390, 420});
  for (int o = 0; o < 16; ++o) {
    const BlockOfData& d = run().at(R410A, P::DENSITY, FLUID, o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (double T = lo; T + 5 <= hi; T += 5)
      EXPECT_GT(valueAt(d, P::DENSITY, T), valueAt(d, P::DENSITY, T + 5)) << o << " at " << T;
  }
  const BlockOfData& liquid = run().at(R410A, P::DENSITY, SATURATED_LIQUID);
  const BlockOfData& vapor = run().at(R410A, P::DENSITY, SATURATED_VAPOR);
  for (double T = 242; T < 310; T += 4) {
    EXPECT_GT(valueAt(liquid, P::DENSITY, T), 10 * valueAt(vapor, P::DENSITY, T)) << T;
    EXPECT_GT(valueAt(vapor, P::DENSITY, T + 4), valueAt(vapor, P::DENSITY, T)) << T;
  }
}

}  // namespace
