// R-449A (zDefineOrganicHydrocarbonMixesP65): the liquid's two single
// values, the saturated liquid and vapour at phase level, the thirteen
// superheated-vapour isobars of specific heat, viscosity and thermal
// conductivity under their labels, literal notes, ranges, degrees and
// version codes, and the surface tension; the diffusivity as its
// conductivity, specific heat and density give it; the phases and isobars
// in their physical order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesChemours.h"
#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Refrigerants;

constexpr int LIQUID = 1, SATURATED_LIQUID = 1, SATURATED_VAPOR = 2, SUPERHEATED = 3;
const std::string REF = str(ReferencesChemours::R_449A_OPTEON_XP40_C_10318_PDF);

const char* PRESSURES[] = {"10",  "101.325", "200",  "300",  "400",  "500", "600",
                           "800", "1000",    "1500", "2000", "2500", "3000"};

std::vector<Isobar> isobars(const std::vector<std::vector<double>>& x, const std::vector<std::vector<int>>& d) {
  std::vector<Isobar> v;
  for (int o = 0; o < 13; ++o) v.push_back({std::string(PRESSURES[o]) + " kPa", x[o], d[o]});
  return v;
}

std::vector<Isobar> specificHeat() {
  return isobars({{223, 303, 558.16}, {238, 303, 558.16}, {248, 303, 558.16}, {260, 333, 558.16},
                  {268, 328, 558.16}, {273, 323, 558.16}, {278, 323, 558.16}, {288, 353, 558.16},
                  {295, 348, 558.16}, {310, 328, 398, 558.16}, {321, 338, 403, 558.16}, {330, 353, 418, 558.16},
                  {338, 353, 428, 558.16}},
                 {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 5}, {4, 5}, {4, 5}, {4, 5}, {4, 5}, {4, 5, 4}, {4, 5, 4},
                  {4, 5, 4}, {4, 5, 4}});
}

const double LOWS[] = {223, 238, 248, 263, 268, 273, 278, 288, 298, 313, 323, 333, 338};

std::vector<Isobar> viscosity() {
  std::vector<std::vector<double>> x;
  std::vector<std::vector<int>> d;
  for (int o = 0; o < 12; ++o) {
    x.push_back({LOWS[o], 558.16});
    d.push_back({4});
  }
  x.push_back({338, 378, 558.16});
  d.push_back({4, 4});
  return isobars(x, d);
}

std::vector<Isobar> conductivity() {
  std::vector<std::vector<double>> x;
  std::vector<std::vector<int>> d;
  for (int o = 0; o < 9; ++o) {
    x.push_back({LOWS[o], 558.16});
    d.push_back({o == 8 ? 5 : 4});
  }
  x.insert(x.end(), {{313, 373, 558.16}, {323, 353, 558.16}, {333, 363, 558.16}, {338, 388, 558.16}});
  d.insert(d.end(), {{4, 4}, {4, 4}, {4, 4}, {5, 4}});
  return isobars(x, d);
}

std::string superheatedNote(const std::vector<Isobar>& v, int o) { return "superheated vapor, " + pressureLabel(v[o].pressure); }

TEST(OrganicHydrocarbonMixesP65_R449A, TheLiquidsSingleValues) {
  const BlockOfData& rho = run().at(R449A, P::DENSITY, LIQUID);
  const BlockOfData& dif = run().at(R449A, P::THERMAL_DIFFUSIVITY, LIQUID);
  for (const BlockOfData* d : {&rho, &dif}) {
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(REF, str(d->getReference()));
    EXPECT_EQ("982", str(d->getAddEditHistoryVersionStr()));
    EXPECT_EQ(293.15, d->getTemperature(0));
  }
  EXPECT_EQ("16285|24|1|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("16285|25|1|-1", str(dif.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("liquid", run().phaseLabel(R449A, P::DENSITY, LIQUID));
  EXPECT_EQ("liquid", run().phaseLabel(R449A, P::THERMAL_DIFFUSIVITY, LIQUID));
  // The stored notes, empty and the derivation, as a single value shows them.
  EXPECT_EQ("room temperature value", str(rho.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", room temperature value",
            str(dif.getNote()));
  EXPECT_DOUBLE_EQ(1.1141, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_DOUBLE_EQ(0.0004870804, valueAt(dif, P::THERMAL_DIFFUSIVITY, 293.15));
  // The density is the record's only one; the specific heat labels its
  // phase 1 "saturated liquid".
  EXPECT_EQ("saturated liquid", run().phaseLabel(R449A, P::SPECIFIC_HEAT, SATURATED_LIQUID));
  EXPECT_EQ(nullptr, DataTest::phase(run().byId(R449A), P::DENSITY, SATURATED_VAPOR));
}

// The diffusivity k / (rho cp) of the saturated liquid's conductivity and
// specific heat (cal/g-K, 4.184 J/cal) at 20 C and the stated density.
TEST(OrganicHydrocarbonMixesP65_R449A, TheDiffusivityFromConductivitySpecificHeatAndDensity) {
  const double k = valueAt(run().at(R449A, P::THERMAL_CONDUCTIVITY, SATURATED_LIQUID), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(run().at(R449A, P::SPECIFIC_HEAT, SATURATED_LIQUID), P::SPECIFIC_HEAT, 293.15);
  const double stated = valueAt(run().at(R449A, P::THERMAL_DIFFUSIVITY, LIQUID), P::THERMAL_DIFFUSIVITY, 293.15);
  EXPECT_NEAR(stated, k / (1.1141 * cp * 4.184), 0.005 * stated);
}

TEST(OrganicHydrocarbonMixesP65_R449A, TheSaturatedPhasesAndTheSurfaceTension) {
  struct Row {
    int property, phase;
    std::vector<double> x;
    std::vector<int> degrees;
    EquationTypeEnums::EquationFitTypes type;
  };
  const auto P0 = EquationTypeEnums::POLYNOMINAL, LN = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;
  const Row rows[] = {{P::SPECIFIC_HEAT, SATURATED_LIQUID, {233, 300, 330, 348.16}, {4, 4, 4}, P0},
                      {P::SPECIFIC_HEAT, SATURATED_VAPOR, {233, 300, 330, 348.16}, {4, 4, 4}, P0},
                      {P::VISCOSITY, SATURATED_LIQUID, {233, 331, 353.16}, {4, 4}, LN},
                      {P::VISCOSITY, SATURATED_VAPOR, {233, 339, 353.16}, {4, 4}, LN},
                      {P::THERMAL_CONDUCTIVITY, SATURATED_LIQUID, {233, 342, 353.16}, {2, 4}, P0},
                      {P::THERMAL_CONDUCTIVITY, SATURATED_VAPOR, {233, 336, 353.16}, {4, 4}, P0},
                      {P::SURFACE_TENSION, SATURATED_LIQUID, {233, 328, 353.16}, {4, 4}, P0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property << " phase " << r.phase);
    const BlockOfData& d = run().at(R449A, r.property, r.phase);
    const std::string label = r.phase == SATURATED_LIQUID ? "saturated liquid" : "saturated vapor";
    EXPECT_EQ(label, run().phaseLabel(R449A, r.property, r.phase));
    EXPECT_EQ(label, str(d.getNote()));
    EXPECT_EQ(REF, str(d.getReference()));
    EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.type, d.getEquationType());
    EXPECT_EQ(0, d.getRefTemperatureK());
    ASSERT_EQ((int)r.degrees.size(), d.getNumOfEqu());
    for (int i = 0; i <= d.getNumOfEqu(); ++i) EXPECT_DOUBLE_EQ(r.x[i], d.getTemperature(i)) << i;
    for (int i = 0; i < d.getNumOfEqu(); ++i) EXPECT_EQ(r.degrees[i], degreeOf(d.getEquation(i))) << i;
  }
  // The surface tension falls to nearly nothing 2 K below the critical
  // point, and stays positive.
  const BlockOfData& st = run().at(R449A, P::SURFACE_TENSION, SATURATED_LIQUID);
  double last = valueAt(st, P::SURFACE_TENSION, 233);
  for (double T = 234; T <= 353.16; T += 1) {
    const double v = valueAt(st, P::SURFACE_TENSION, T);
    EXPECT_GT(v, 0) << T;
    EXPECT_LT(v, last) << T;
    last = v;
  }
  EXPECT_LT(valueAt(st, P::SURFACE_TENSION, 353.16), 2e-4);
}

TEST(OrganicHydrocarbonMixesP65_R449A, TheSuperheatedIsobars) {
  const std::vector<Isobar> cp = specificHeat(), vis = viscosity(), k = conductivity();
  expectIsobars(run(), {R449A, P::SPECIFIC_HEAT, SUPERHEATED, "superheated vapor", REF, "974 982",
                 EquationTypeEnums::POLYNOMINAL, [&](int o) { return superheatedNote(cp, o); }},
                cp);
  expectIsobars(run(), {R449A, P::VISCOSITY, SUPERHEATED, "superheated vapor", REF, "974",
                 EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, [&](int o) { return superheatedNote(vis, o); }},
                vis);
  expectIsobars(run(), {R449A, P::THERMAL_CONDUCTIVITY, SUPERHEATED, "superheated vapor", REF, "974",
                 EquationTypeEnums::POLYNOMINAL, [&](int o) { return superheatedNote(k, o); }},
                k);
  EXPECT_EQ("superheated vapor, at SS(10 kPa)SS", str(run().at(R449A, P::VISCOSITY, SUPERHEATED, 0).getNote()));
  EXPECT_EQ("superheated vapor, at SS(3000 kPa)SS",
            str(run().at(R449A, P::THERMAL_CONDUCTIVITY, SUPERHEATED, 12).getNote()));
}

// The superheated vapour: more pressure, more specific heat, viscosity and
// conductivity; each isobar nearer the ideal gas as it warms, all within
// a few per cent of one another at 558 K.  The saturated liquid above its
// vapour in specific heat, viscosity and conductivity up to 340 K.
TEST(OrganicHydrocarbonMixesP65_R449A, PhasesAndIsobarsInTheirPhysicalOrder) {
  for (int p : {P::SPECIFIC_HEAT, P::VISCOSITY, P::THERMAL_CONDUCTIVITY}) {
    expectOrderedByPressure(run(), R449A, p, SUPERHEATED, 13, +1, {340, 400, 450, 500, 558.16});
    const double lo = valueAt(run().at(R449A, p, SUPERHEATED, 0), p, 558.16);
    const double hi = valueAt(run().at(R449A, p, SUPERHEATED, 12), p, 558.16);
    EXPECT_LT(hi / lo, 1.06) << p;
  }
  for (int p : {P::SPECIFIC_HEAT, P::VISCOSITY, P::THERMAL_CONDUCTIVITY})
    for (double T = 233; T <= 340; T += 5)
      EXPECT_GT(valueAt(run().at(R449A, p, SATURATED_LIQUID), p, T), valueAt(run().at(R449A, p, SATURATED_VAPOR), p, T))
          << p << " at " << T;
}

}  // namespace
