// Allyl alcohol (zDefineOrganicsHydrocarbonsP044), directly after ethanol:
// its identity, two single values and eleven phase-level curves, all but
// the surface tension citing its CAMEO page, version 990.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP044_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p044;

const BlockOfData& allyl(int property, int phase) { return run().at(ALLYL_ALCOHOL, property, phase); }

TEST(OrganicsHydrocarbonsP044_AllylAlcohol, TheRecord) {
  const Material& m = run().record(1);
  EXPECT_EQ(ALLYL_ALCOHOL, m.getUniqueID());
  EXPECT_EQ("CC(C3H6O)CC (allyl alcohol)", str(m.getFullName()));
  EXPECT_EQ("107-18-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-470-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("2-Propen-1-ol Vinyl carbinol", str(m.getOtherNames()));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 3}, {0, 6}, {7, 1}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(58.08, m.getMolecularWeight());
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(545.1, 5.8)), note);
  EXPECT_NE(std::string::npos, note.find("SS(5.80 MPa)SS"));
  EXPECT_EQ(std::string::npos, note.find("triple"));
  EXPECT_DOUBLE_EQ(144, m.getTmp());
  EXPECT_DOUBLE_EQ(370, m.getTbp());
  EXPECT_EQ(11, countSets(m).curves);
  EXPECT_EQ(2, countSets(m).singles);
}

// Every set at phase level: names, notes, references, reference
// temperatures, breakpoints and the version; the two single values.
TEST(OrganicsHydrocarbonsP044_AllylAlcohol, TheSetsAndTheirTexts) {
  const BlockOfData& k = allyl(P::THERMAL_CONDUCTIVITY, 1);
  const std::string cameo = str(k.getReference());
  EXPECT_NE(std::string::npos, cameo.find("/chemical/2357"));
  EXPECT_EQ("17796|1|1|-1", str(k.getDatasetUniqueIdentifierStr()));
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.00162, valueAt(k, P::THERMAL_CONDUCTIVITY, 298.15));
  const BlockOfData& a = allyl(P::THERMAL_DIFFUSIVITY, 1);
  EXPECT_TRUE(a.isSinglePointData());
  EXPECT_DOUBLE_EQ(9.249531E-04, valueAt(a, P::THERMAL_DIFFUSIVITY, 298.15));
  // A single value's note is the set's note with the room-temperature mark after it.
  EXPECT_EQ(0u, str(a.getNote()).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)));
  EXPECT_EQ(cameo, str(a.getReference()));
  const std::string sl = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string sld = sl + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string sv = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  const std::string liquid = str(PhaseOrientationNames::LIQUID_PHASE), ig = str(PhaseOrientationNames::IDEAL_GAS);
  const struct {
    int property, phase;
    std::string label, note;
    double refT;
    std::vector<double> x;
  } SETS[] = {
      {P::DENSITY, 1, sl, sl, 0, {273, 311}},          {P::DL_L, 1, sl, sld, 293, {273, 311}},
      {P::CTE, 1, sl, sld, 0, {273, 311}},             {P::MTE, 1, sl, sld, 293, {273, 311}},
      {P::DENSITY, 2, sv, sv, 0, {263, 311}},          {P::SPECIFIC_HEAT, 1, liquid, "", 0, {255, 349.9}},
      {P::HEAT_CAPACITY, 1, liquid, "", 0, {255, 349.9}}, {P::SPECIFIC_HEAT, 2, ig, ig, 0, {255, 349.9}},
      {P::HEAT_CAPACITY, 2, ig, ig, 0, {255, 349.9}},  {P::VAPOR_PRESSURE, 1, sl, sl, 0, {263, 311}},
      {P::SURFACE_TENSION, 1, liquid, "", 0, {273, 363.16}},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << " " << s.phase);
    const BlockOfData& d = allyl(s.property, s.phase);
    EXPECT_EQ(s.label, run().phaseLabel(ALLYL_ALCOHOL, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.property == P::SURFACE_TENSION ? str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972) : cameo,
              str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.property == P::VAPOR_PRESSURE ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y
                                              : EquationTypeEnums::POLYNOMINAL,
              d.getEquationType());
    expectBreakpoints(d, s.x);
  }
}

// The worked values (0.854695 g/cm^3 at 293 K, 53.6676 mm Hg at 311 K);
// the expansion follows the density (dL/L within 1e-8, zero at 293 K; the
// CTE its slope, the MTE (dL/L(T) - dL/L(293 K)) / (T - 293 K)); the
// vapour's density lies within 1 % above the ideal gas at the vapour
// pressure; the specific heat is the heat capacity over the molar mass;
// the stated diffusivity lies 16 % above k / (rho cp) at 25 C.
TEST(OrganicsHydrocarbonsP044_AllylAlcohol, TheSetsHoldTheirRelations) {
  const BlockOfData& rho = allyl(P::DENSITY, 1);
  const BlockOfData& dll = allyl(P::DL_L, 1);
  EXPECT_NEAR(0.854695, valueAt(rho, P::DENSITY, 293), 5e-7);
  EXPECT_NEAR(53.6676, valueAt(allyl(P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 311), 5e-4);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
  const double mw = run().record(1).getMolecularWeight();
  for (double T = 273; T <= 311; T += 2) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 1e-8);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(allyl(P::CTE, 1), P::CTE, T), 1e-6 * slope);
    if (T != 293) {
      const double mean = valueAt(dll, P::DL_L, T) / (T - 293);
      EXPECT_NEAR(mean, valueAt(allyl(P::MTE, 1), P::MTE, T), 1e-6 * mean);
    }
    if (T >= 263) {
      const double p = valueAt(allyl(P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, T) * 133.322368;
      const double ideal = p * mw / (8.314462618 * T) * 1e-6;
      const double v = valueAt(allyl(P::DENSITY, 2), P::DENSITY, T);
      EXPECT_GT(v, ideal);
      EXPECT_LT(v, 1.01 * ideal);
    }
  }
  for (int phase : {1, 2})
    for (double T = 255; T <= 349.9; T += 5) {
      const double c = valueAt(allyl(P::HEAT_CAPACITY, phase), P::HEAT_CAPACITY, T);
      EXPECT_NEAR(c / mw, valueAt(allyl(P::SPECIFIC_HEAT, phase), P::SPECIFIC_HEAT, T), 1e-7 * c / mw) << T;
    }
  const double kOverRhoCp = 0.00162 / (valueAt(rho, P::DENSITY, 298.15) *
                                       valueAt(allyl(P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, 298.15) * 4.184);
  EXPECT_NEAR(1.16, valueAt(allyl(P::THERMAL_DIFFUSIVITY, 1), P::THERMAL_DIFFUSIVITY, 298.15) / kOverRhoCp, 0.01);
}

}  // namespace
