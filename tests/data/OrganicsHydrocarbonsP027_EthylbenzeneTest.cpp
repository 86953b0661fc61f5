// Ethylbenzene (zDefineOrganicsHydrocarbonsP027): the liquid's
// conductivity of the 2014 reference correlation at five pressures, of the
// saturated liquid and of the dilute gas; the viscosity; the solid and the
// liquid of the 1945 calorimetry and the diffusivity calculated from them;
// the vapour pressure, the surface tension and the refractive index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP027_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using C8::run;
using Liquids::LIQUID_PHASE;

constexpr long UID = 2118;
const int K = P::THERMAL_CONDUCTIVITY;

struct TcIsobar {
  const char* pressure;
  std::vector<double> x;
};
const TcIsobar ISOBARS[] = {{"15 MPa", {185, 653.16}},
                            {"30 MPa", {190, 473, 643.16}},
                            {"45 MPa", {200, 533, 643.16}},
                            {"60 MPa", {205, 473, 643.16}},
                            {"75 MPa", {213, 498, 648.16}}};

// The isobars at orientations 0 to 4 under their pressure labels, noted by
// them; the saturated liquid (phase 2, versions 948 990) and the dilute gas
// (phase 3), all of the 2014 correlation.
TEST(OrganicsHydrocarbonsP027_Ethylbenzene, ConductivitySetsAndTheirTexts) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(ISOBARS[o].pressure);
    const BlockOfData& d = run().at(UID, K, LIQUID_PHASE, o);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(ISOBARS[o].pressure));
    EXPECT_EQ(label, run().orientationLabel(UID, K, LIQUID_PHASE, o));
    EXPECT_EQ(label, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_TC_2014), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(5u, Branched::coefficients(str(d.getEquation(0))).size());
    expectBreakpoints(d, ISOBARS[o].x);
    EXPECT_EQ("2118|1|1|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
  }
  EXPECT_EQ(nullptr, run().find(UID, K, LIQUID_PHASE));
  EXPECT_EQ(nullptr, run().find(UID, K, LIQUID_PHASE, 5));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, K, LIQUID_PHASE));
  const BlockOfData& saturated = run().at(UID, K, 2);
  const BlockOfData& gas = run().at(UID, K, 3);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(UID, K, 2));
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().phaseLabel(UID, K, 3));
  EXPECT_EQ("2118|1|2|-1", str(saturated.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("948 990", str(saturated.getAddEditHistoryVersionStr()));
  EXPECT_EQ("990", str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(saturated, {180, 603.16});
  expectBreakpoints(gas, {180, 700});
  for (const BlockOfData* d : {&saturated, &gas}) {
    EXPECT_EQ("", str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_TC_2014), str(d->getReference()));
  }
}

// Wherever two isobars overlap the higher pressure conducts better, and the
// saturated liquid lies below them all; each isobar is continuous at its
// inner breakpoint and falls as it warms.
TEST(OrganicsHydrocarbonsP027_Ethylbenzene, ConductivityRisesWithThePressure) {
  const BlockOfData& saturated = run().at(UID, K, 2);
  for (int T = 185; T <= 653; T += 2) {
    double below = T <= 603 ? valueAt(saturated, K, T) : 0;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = run().at(UID, K, LIQUID_PHASE, o);
      if (T < d.getTemperature(0) || T > d.getTemperature(d.getNumOfEqu())) continue;
      const double k = valueAt(d, K, T);
      EXPECT_GT(k, below) << ISOBARS[o].pressure << " at " << T << " K";
      below = k;
    }
  }
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(UID, K, LIQUID_PHASE, o);
    if (d.getNumOfEqu() == 2) {
      const double x = d.getTemperature(1);
      EXPECT_NEAR(0, C8::jumpAt(d, K, x), 1e-9 * valueAt(d, K, x)) << ISOBARS[o].pressure;
    }
    EXPECT_LT(valueAt(d, K, 600), valueAt(d, K, d.getTemperature(0))) << ISOBARS[o].pressure;
  }
  EXPECT_NEAR(1.3135e-3, valueAt(run().at(UID, K, LIQUID_PHASE, 0), K, 300), 1e-7);
  EXPECT_NEAR(1.4719e-3, valueAt(run().at(UID, K, LIQUID_PHASE, 4), K, 300), 5e-8);
  EXPECT_NEAR(1.2695e-3, valueAt(saturated, K, 300), 5e-8);
}

// The viscosity of the 1982 measurements (ln of Pa-s in 1/T), version 980,
// falling as the liquid warms.
TEST(OrganicsHydrocarbonsP027_Ethylbenzene, Viscosity) {
  const BlockOfData& v = run().at(UID, P::VISCOSITY, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_VISCO_1982), str(v.getReference()));
  EXPECT_EQ("", str(v.getNote()));
  EXPECT_EQ("980", str(v.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
  expectBreakpoints(v, {293, 348.16});
  EXPECT_GT(valueAt(v, P::VISCOSITY, 293), valueAt(v, P::VISCOSITY, 348.16));
}

// The 1945 calorimetry: the specific heat before the heat capacity of each
// phase, the pair over 106.17 g/mol; the solid jumps up to the liquid at
// 178.2 K, above the stored melting point of 178.05 K; the diffusivity is
// k / (0.867 x 4.184 x c) of the saturated liquid's conductivity and the
// liquid's specific heat.
TEST(OrganicsHydrocarbonsP027_Ethylbenzene, CalorimetryAndDiffusivity) {
  const BlockOfData& solid = run().at(UID, P::HEAT_CAPACITY, 0);
  const BlockOfData& liquid = run().at(UID, P::HEAT_CAPACITY, LIQUID_PHASE);
  expectBreakpoints(solid, {5, 35, 90, 178.2});
  expectBreakpoints(liquid, {178.2, 300});
  for (int phase : {0, LIQUID_PHASE}) {
    C8::expectCaloricPair(run(), UID, phase, 106.17);
    const BlockOfData& d = run().at(UID, P::HEAT_CAPACITY, phase);
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_NE(std::string::npos, str(d.getReference()).find("ethylbenzene from 0 to 300 K")) << phase;
    EXPECT_NE(std::string::npos, str(d.getReference()).find("(1945)")) << phase;
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(UID, P::SPECIFIC_HEAT, 0));
  EXPECT_NEAR(178.05, run().byId(UID).getTmp(), 1e-9);
  EXPECT_NEAR(25.52, valueAt(solid, P::HEAT_CAPACITY, 178.2), 0.005);
  EXPECT_NEAR(37.59, valueAt(liquid, P::HEAT_CAPACITY, 178.2), 0.005);
  for (double x : {35.0, 90.0}) EXPECT_NEAR(0, C8::jumpAt(solid, P::HEAT_CAPACITY, x), 0.01) << x;
  const BlockOfData& dif = run().at(UID, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(dif.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  expectBreakpoints(dif, {180, 300});
  const BlockOfData& cp = run().at(UID, P::SPECIFIC_HEAT, LIQUID_PHASE);
  for (int T = 180; T <= 300; T += 5) {
    const double a = valueAt(run().at(UID, K, 2), K, T) / (0.867 * 4.184 * valueAt(cp, P::SPECIFIC_HEAT, T));
    EXPECT_NEAR(a, valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 2e-3 * a) << T;
  }
  EXPECT_NEAR(8.332e-4, valueAt(dif, P::THERMAL_DIFFUSIVITY, 300), 5e-8);
}

// The vapour pressure of the saturated liquid (the 1983 review, ln of mm
// Hg), its segments meeting at 410 K, the stored boiling point in the first;
// the surface tension by the maximum bubble pressure method.
TEST(OrganicsHydrocarbonsP027_Ethylbenzene, VapourPressureAndSurfaceTension) {
  const BlockOfData& vp = run().at(UID, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(UID, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {243.2, 410, 615});
  EXPECT_NEAR(777.8, valueAt(vp, P::VAPOR_PRESSURE, 410 - 1e-9), 0.05);
  EXPECT_NEAR(777.8, valueAt(vp, P::VAPOR_PRESSURE, 410 + 1e-9), 0.05);
  EXPECT_NEAR(764.4, valueAt(vp, P::VAPOR_PRESSURE, run().byId(UID).getTbp()), 0.05);
  const BlockOfData& st = run().at(UID, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  expectBreakpoints(st, {283, 373.16});
  for (const BlockOfData* d : {&vp, &st}) EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
}

// The two families of the 1950 refractive index, the lines against
// temperature growing steeper from red to blue.
TEST(OrganicsHydrocarbonsP027_Ethylbenzene, RefractiveIndex) {
  C8::expectRefractiveIndexFamilies(run(), UID, {1, 1, 1, 1, 1, 1, 1});
  const int RT = P::REFRACTIVE_INDEX_VS_T;
  for (int o = 1; o < 7; ++o) {
    const BlockOfData& d = run().at(UID, RT, 0, o);
    const BlockOfData& redder = run().at(UID, RT, 0, o - 1);
    EXPECT_LT(valueAt(d, RT, 303.15) - valueAt(d, RT, 293.15),
              valueAt(redder, RT, 303.15) - valueAt(redder, RT, 293.15))
        << o;
  }
  EXPECT_EQ("2118|46|0|6", str(run().at(UID, RT, 0, 6).getDatasetUniqueIdentifierStr()));
}

}  // namespace
