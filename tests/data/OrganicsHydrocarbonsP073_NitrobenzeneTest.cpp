// Nitrobenzene (zDefineOrganicsHydrocarbonsP073): the record's identity and
// its fifteen phase-level sets, their texts and values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP073_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p073;

constexpr double MOLAR_MASS = 123.111;

// One record, no separator: its identity and 223 curves, no single value.
TEST(OrganicsHydrocarbonsP073_Nitrobenzene, TheRecord) {
  ASSERT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C6H5NO2)CC (nitrobenzene)", str(m.getFullName()));
  EXPECT_EQ("98-95-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("202-716-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("myrbane mirbane", str(m.getOtherNames()));
  EXPECT_EQ("C H N O", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {0, 5}, {6, 1}, {7, 2}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(MOLAR_MASS, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(278.8, m.getTmp());
  EXPECT_DOUBLE_EQ(484, m.getTbp());
  EXPECT_EQ(223, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

struct PhaseSet {
  int property, phase;
  std::string label, note, ref;
  double refT;
  EquationTypeEnums::EquationFitTypes fit;
  std::vector<double> x;
};

// The fifteen sets after the isobars: the government chemical database's
// (its page of nitrobenzene), the 2021 handbook's, the TRC tables' and the
// 1972 compilation's.
TEST(OrganicsHydrocarbonsP073_Nitrobenzene, ThePhaseLevelSets) {
  const std::string DATABASE = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) +
                               "https://cameochemicals.noaa.gov/chemical/4053";
  const std::string TABLES = str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_88_2002);
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string VAPOUR = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE), SOLID = str(PhaseOrientationNames::SOLID_PHASE);
  const std::string GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const std::string FROM_DENSITY = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const auto POLY = EquationTypeEnums::POLYNOMINAL;
  const std::vector<double> SAT_RANGE = {285, 353.16}, SOLID_RANGE = {10, 50, 125, 278.8}, LIQUID_RANGE = {278.8, 410},
                            GAS_RANGE = {50, 500, 1500};
  const PhaseSet SETS[] = {
      {P::DENSITY, 2, SAT, "", DATABASE, 0, POLY, SAT_RANGE},
      {P::DENSITY, 3, VAPOUR, "", DATABASE, 0, POLY, {293, 358, 423.16}},
      {P::DL_L, 2, SAT, FROM_DENSITY, DATABASE, 293, POLY, SAT_RANGE},
      {P::CTE, 2, SAT, FROM_DENSITY, DATABASE, 0, POLY, SAT_RANGE},
      {P::MTE, 2, SAT, FROM_DENSITY, DATABASE, 293, POLY, SAT_RANGE},
      {P::THERMAL_CONDUCTIVITY, 1, LIQUID, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C),
       str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), 0, POLY, {293, 373.16}},
      {P::HEAT_CAPACITY, 0, SOLID, "", TABLES, 0, POLY, SOLID_RANGE},
      {P::SPECIFIC_HEAT, 0, SOLID, "", TABLES, 0, POLY, SOLID_RANGE},
      {P::HEAT_CAPACITY, 1, LIQUID, "", TABLES, 0, POLY, LIQUID_RANGE},
      {P::SPECIFIC_HEAT, 1, LIQUID, "", TABLES, 0, POLY, LIQUID_RANGE},
      {P::HEAT_CAPACITY, 2, GAS, "", TABLES, 0, POLY, GAS_RANGE},
      {P::SPECIFIC_HEAT, 2, GAS, "", TABLES, 0, POLY, GAS_RANGE},
      {P::VISCOSITY, 1, LIQUID, "", DATABASE, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, {285, 343.16}},
      {P::VAPOR_PRESSURE, 2, VAPOUR, VAPOUR, DATABASE, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, {293, 423.16}},
      {P::SURFACE_TENSION, 1, LIQUID, "", str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), 0, POLY, {288, 473.16}},
  };
  for (const PhaseSet& s : SETS) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase);
    const BlockOfData& d = set(s.property, s.phase);
    EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run().phaseLabel(UID, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
}

double at(int property, int phase, double T) { return valueAt(set(property, phase), property, T); }

// The sources' values: the saturated vapour 5.123156e-5 g/cm^3 at 358 K
// from both segments; the solid 10.311184 and 18.212416 cal/(mol-K) at
// 50 K and 125 K from both, 35.381323 at the melting point, where the
// liquid's is 41.735158; each specific heat its heat capacity over
// 123.111 g/mol (0.343670 cal/(g-K) at 293 K for the liquid); the
// saturated liquid's CTE the slope of its dL/L and its MTE within 0.001 %
// of the dL/L over T - 293 K.
TEST(OrganicsHydrocarbonsP073_Nitrobenzene, ThePhaseLevelValues) {
  EXPECT_NEAR(5.123156e-5, at(P::DENSITY, 3, 358 - 1e-7), 5e-12);
  EXPECT_NEAR(5.123156e-5, at(P::DENSITY, 3, 358 + 1e-7), 5e-12);
  for (double T : {50.0, 125.0}) {
    EXPECT_NEAR(at(P::HEAT_CAPACITY, 0, T - 1e-7), at(P::HEAT_CAPACITY, 0, T + 1e-7), 1e-6) << T;
  }
  EXPECT_NEAR(10.311184, at(P::HEAT_CAPACITY, 0, 50), 5e-6);
  EXPECT_NEAR(18.212416, at(P::HEAT_CAPACITY, 0, 125), 5e-6);
  EXPECT_NEAR(35.381323, at(P::HEAT_CAPACITY, 0, 278.8), 5e-6);
  EXPECT_NEAR(41.735158, at(P::HEAT_CAPACITY, 1, 278.8), 5e-6);
  EXPECT_NEAR(42.309613, at(P::HEAT_CAPACITY, 1, 293), 5e-6);
  EXPECT_NEAR(0.343670, at(P::SPECIFIC_HEAT, 1, 293), 5e-7);
  const struct {
    int phase;
    double low, high;
  } HEATS[] = {{0, 10, 278.8}, {1, 278.8, 410}, {2, 50, 1500}};
  for (const auto& h : HEATS) {
    for (int j = 0; j <= 40; ++j) {
      const double T = h.low + (h.high - h.low) * j / 40;
      EXPECT_NEAR(MOLAR_MASS, at(P::HEAT_CAPACITY, h.phase, T) / at(P::SPECIFIC_HEAT, h.phase, T), 1e-4 * MOLAR_MASS)
          << h.phase << " at " << T;
    }
  }
  EXPECT_NEAR(0, at(P::DL_L, 2, 293), 1e-11);
  for (double T = 286; T <= 353; T += 3) {
    const double slope = (at(P::DL_L, 2, T + 0.005) - at(P::DL_L, 2, T - 0.005)) / 0.01;
    EXPECT_NEAR(slope, at(P::CTE, 2, T), 1e-6 * slope) << T;
    if (std::fabs(T - 293) > 1) {
      EXPECT_NEAR(at(P::DL_L, 2, T) / (T - 293), at(P::MTE, 2, T), 1e-5 * at(P::MTE, 2, T)) << T;
    }
  }
}

// Worked values: the vapour pressure 0.188399 mm Hg at 293 K and 144.00 at
// 423.16 K; the viscosity 2.3175e-3, 2.0076e-3 and 9.5058e-4 Pa-s at 285 K,
// 293 K and 343.16 K; the conductivity 1.4977e-3 W/(cm-K) at 293 K; the
// surface tension 0.044029 and 0.023240 N/m at 293 K and 473.16 K; the
// saturated liquid 1.204307 g/cm^3 at 293 K.
TEST(OrganicsHydrocarbonsP073_Nitrobenzene, WorkedValues) {
  EXPECT_NEAR(0.188399, at(P::VAPOR_PRESSURE, 2, 293), 5e-7);
  EXPECT_NEAR(144.00, at(P::VAPOR_PRESSURE, 2, 423.16), 0.005);
  EXPECT_NEAR(2.3175e-3, at(P::VISCOSITY, 1, 285), 5e-8);
  EXPECT_NEAR(2.0076e-3, at(P::VISCOSITY, 1, 293), 5e-8);
  EXPECT_NEAR(9.5058e-4, at(P::VISCOSITY, 1, 343.16), 5e-9);
  EXPECT_NEAR(1.4977e-3, at(P::THERMAL_CONDUCTIVITY, 1, 293), 5e-8);
  EXPECT_NEAR(0.044029, at(P::SURFACE_TENSION, 1, 293), 5e-7);
  EXPECT_NEAR(0.023240, at(P::SURFACE_TENSION, 1, 473.16), 5e-7);
  EXPECT_NEAR(1.204307, at(P::DENSITY, 2, 293), 5e-7);
}

}  // namespace
