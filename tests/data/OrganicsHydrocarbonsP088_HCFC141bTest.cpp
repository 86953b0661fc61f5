// HCFC-141b (zDefineOrganicsHydrocarbonsP088): the record's identity, its
// saturated-liquid sets and its conductivity and viscosity isobars, their
// texts and values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP088_Support.h"
#include "model/NoteAndReference.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p088;
using R = ReferencesInternationalJournalOfThermophysics;

// The first record: its identity and 79 curves, no single value; the
// density and its expansion at the saturated liquid, five liquid and ten
// gas pressures, the conductivity at five liquid pressures, the saturated
// liquid and three gas pressures, the viscosity at six liquid pressures.
TEST(OrganicsHydrocarbonsP088_HCFC141b, TheRecord) {
  ASSERT_EQ(run().start() + RECORDS, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(HCFC_141B, m.getUniqueID());
  EXPECT_EQ("CC(C2H3Cl2F)CC (HCFC-141b)", str(m.getFullName()));
  EXPECT_EQ("1,1-Dichloro-1-fluoroethane R-141b Refrigerant freon", str(m.getOtherNames()));
  EXPECT_EQ("C H Cl F", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 2}, {0, 3}, {16, 2}, {8, 1}}),
            str(m.getComposition()));
  EXPECT_NEAR(116.95, m.getMolecularWeight(), 0.01);
  EXPECT_EQ("1717-00-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("404-080-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(169.7, m.getTmp());
  EXPECT_DOUBLE_EQ(305, m.getTbp());
  EXPECT_EQ(79, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(16, countSets(m, p).curves) << p;
  EXPECT_EQ(9, countSets(m, P::THERMAL_CONDUCTIVITY).curves);
  EXPECT_EQ(6, countSets(m, P::VISCOSITY).curves);
}

// The saturated liquid's five sets: the density and its expansion noted by
// the phase (and the calculation), the conductivity by the saturation
// pressures and the hot wire; all of the 1995 paper, version 982.
TEST(OrganicsHydrocarbonsP088_HCFC141b, TheSaturatedLiquidSets) {
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string FROM_DENSITY = SAT + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const struct {
    int property;
    std::string note;
    double refT;
  } SETS[] = {{P::DENSITY, SAT, 0},
              {P::DL_L, FROM_DENSITY, 293},
              {P::MTE, FROM_DENSITY, 293},
              {P::CTE, FROM_DENSITY, 0},
              {P::THERMAL_CONDUCTIVITY,
               "at saturation, pressure varied from SS(0.01 MPa)SS to SS(0.246 MPa)SS, " +
                   str(R::IJTP_V16_P851_1995_TC_BASE_NOTE),
               0}};
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = set(s.property, SATURATED_PHASE);
    EXPECT_EQ("17246|" + std::to_string(s.property) + "|2|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(SAT, run().phaseLabel(HCFC_141B, s.property, SATURATED_PHASE));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(str(R::IJTP_V16_P851_1995), str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {253, 333.16});
  }
}

// The conductivity isobars: the liquid's at 0.45 MPa noted by its label
// alone and running to 333.16 K, the others adding the hot wire; the gas's
// at atmospheric pressure citing the 1993 and the 2001 papers, version
// "982 990", the others adding the hot wire.  The viscosity isobars add
// the vibrating wire, ln-fitted in 1/T.
TEST(OrganicsHydrocarbonsP088_HCFC141b, TheConductivityAndViscosityIsobars) {
  const std::string LIQ = str(PhaseOrientationNames::LIQUID_PHASE), GAS_LABEL = str(PhaseOrientationNames::GAS_PHASE);
  const std::string LIQUID_REF = str(R::IJTP_V16_P851_1995), GAS_REF = str(R::IJTP_V14_P79_1993);
  const auto POLY = EquationTypeEnums::POLYNOMINAL;
  for (int o = 0; o < 5; ++o) {
    const Isobar& i = LIQUID_CONDUCTIVITY[o];
    const std::string note = o == 0 ? label(i) : label(i) + ", " + str(R::IJTP_V16_P851_1995_TC_BASE_NOTE);
    expectIsobar(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, LIQ.c_str(), o, i, note, LIQUID_REF, POLY, 0);
  }
  expectIsobar(P::THERMAL_CONDUCTIVITY, GAS_PHASE, GAS_LABEL.c_str(), 0, GAS_CONDUCTIVITY[0],
               str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()),
               GAS_REF + str(NoteAndReference::getReferenceSeparator()) + str(References::JCED_V46_P428_2001), POLY, 0,
               "982 990");
  for (int o = 1; o < 3; ++o) {
    const Isobar& i = GAS_CONDUCTIVITY[o];
    expectIsobar(P::THERMAL_CONDUCTIVITY, GAS_PHASE, GAS_LABEL.c_str(), o, i,
                 label(i) + ", " + str(R::IJTP_V14_P79_1993_TC_BASE_NOTE), GAS_REF, POLY, 0);
  }
  for (int o = 0; o < 6; ++o) {
    const Isobar& i = VISCOSITY[o];
    expectIsobar(P::VISCOSITY, LIQUID_PHASE, LIQ.c_str(), o, i, label(i) + ", " + str(R::IJTP_V15_P575_1994_BASE_NOTE),
                 str(R::IJTP_V15_P575_1994), EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, 0);
  }
  EXPECT_EQ("at SS(0.45 MPa)SS", str(isobar(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0).getNote()));
  EXPECT_EQ("17246|26|1|3", str(isobar(P::VISCOSITY, LIQUID_PHASE, 3).getDatasetUniqueIdentifierStr()));
}

// The compressed liquid conducts better and flows more stiffly: at each
// temperature of its range every conductivity and viscosity isobar lies
// above the one of the pressure before; the gas at 0.2 MPa and 0.3 MPa
// conducts better than at atmospheric pressure.  The liquid conducts less
// and flows more easily as it warms, the gas conducts better.
TEST(OrganicsHydrocarbonsP088_HCFC141b, TheIsobarsOrderedByPressure) {
  for (int o = 1; o < 5; ++o) {
    for (double T : {273.0, 293.0, 313.0}) {
      EXPECT_GT(isobarAt(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o, T),
                isobarAt(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o - 1, T))
          << o << " at " << T;
    }
  }
  for (int o = 1; o < 6; ++o) {
    for (double T : {273.0, 303.0, 333.0}) {
      EXPECT_GT(isobarAt(P::VISCOSITY, LIQUID_PHASE, o, T), isobarAt(P::VISCOSITY, LIQUID_PHASE, o - 1, T))
          << o << " at " << T;
    }
    EXPECT_GT(isobarAt(P::VISCOSITY, LIQUID_PHASE, o, 273), isobarAt(P::VISCOSITY, LIQUID_PHASE, o, 333.16)) << o;
  }
  for (int o = 1; o < 3; ++o) {
    for (double T : {333.0, 353.0, 373.0}) {
      EXPECT_GT(isobarAt(P::THERMAL_CONDUCTIVITY, GAS_PHASE, o, T),
                isobarAt(P::THERMAL_CONDUCTIVITY, GAS_PHASE, o - 1, T))
          << o << " at " << T;
    }
    EXPECT_GT(isobarAt(P::THERMAL_CONDUCTIVITY, GAS_PHASE, o, 373), isobarAt(P::THERMAL_CONDUCTIVITY, GAS_PHASE, o, 333))
        << o;
  }
  for (int o = 0; o < 5; ++o) {
    EXPECT_GT(isobarAt(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o, 273), isobarAt(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o, 313))
        << o;
  }
}

// Worked values of the quoted texts: the saturated liquid 1.243451 g/cm^3
// at 293 K; its conductivity 9.26435e-4 W/(cm-K) there; the liquid at
// 0.45 MPa 9.263226e-4 and at 5 MPa 9.441427e-4; the gas at atmospheric
// pressure 1.313502e-4 at 353 K; the viscosity at 2.5 MPa 4.384004e-4 Pa-s
// at 293 K; the saturated liquid's CTE the slope of its dL/L and its MTE
// the dL/L over T - 293 K.
TEST(OrganicsHydrocarbonsP088_HCFC141b, WorkedValues) {
  EXPECT_NEAR(1.243451, valueAt(set(P::DENSITY, SATURATED_PHASE), P::DENSITY, 293), 5e-7);
  EXPECT_NEAR(9.26435e-4, valueAt(set(P::THERMAL_CONDUCTIVITY, SATURATED_PHASE), P::THERMAL_CONDUCTIVITY, 293), 5e-10);
  EXPECT_NEAR(9.263226e-4, isobarAt(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0, 293), 5e-11);
  EXPECT_NEAR(9.441427e-4, isobarAt(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 1, 293), 5e-11);
  EXPECT_NEAR(1.313502e-4, isobarAt(P::THERMAL_CONDUCTIVITY, GAS_PHASE, 0, 353), 5e-11);
  EXPECT_NEAR(4.384004e-4, isobarAt(P::VISCOSITY, LIQUID_PHASE, 0, 293), 5e-11);
  const BlockOfData& dll = set(P::DL_L, SATURATED_PHASE);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  for (double T = 255; T <= 333; T += 6) {
    const double slope = (valueAt(dll, P::DL_L, T + 0.005) - valueAt(dll, P::DL_L, T - 0.005)) / 0.01;
    EXPECT_NEAR(slope, valueAt(set(P::CTE, SATURATED_PHASE), P::CTE, T), 1e-6 * slope) << T;
    if (std::fabs(T - 293) > 1) {
      const double mean = valueAt(dll, P::DL_L, T) / (T - 293);
      EXPECT_NEAR(mean, valueAt(set(P::MTE, SATURATED_PHASE), P::MTE, T), 1e-6 * mean) << T;
    }
  }
}

}  // namespace
