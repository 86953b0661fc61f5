// The bromochloromethanes, the fluoroiodomethanes but the trifluoro one,
// epichlorohydrin and the chloroanilines of zDefineOrganicsHydrocarbonsP083:
// their sets in their slots; the chloroanilines' density family and
// viscosity on the texts and ranges shared with their mixtures, the
// expansion following the density; 2-chloroaniline's refractive index with
// its wavelength; values worked from the quoted surface tensions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP083_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p083;
const EquationTypeEnums::EquationFitTypes POLY = EquationTypeEnums::POLYNOMINAL,
                                          LN_Y = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
                                          ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;

std::string bubble() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD); }
std::string st1972() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972); }
Set vapourPressure(const std::vector<double>& x) {
  return {P::VAPOR_PRESSURE, 1, -1, liquid(), "", "", str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979), 0, LN_Y, x,
          "990"};
}

// The vapour pressures of the 1979 review end at the boiling point where the
// record has one near: trichlorobromomethane's at 377.16 K, bromochloromethane's
// at its 341 K.
TEST(OrganicsHydrocarbonsP083_ChloroCompounds, TheHalomethanesSetsInTheirSlots) {
  expectSets(CBRCL3, {vapourPressure({273, 377.16})});
  expectSets(CH2BRCL, {vapourPressure({289, 341})});
  expectSets(CHF2I, {vapourPressure({227, 287.16})});
  expectSets(CHFI2, {vapourPressure({299, 333.16})});
  EXPECT_DOUBLE_EQ(run().byId(CH2BRCL).getTbp(), run().at(CH2BRCL, P::VAPOR_PRESSURE, 1).getTemperature(1));
}

TEST(OrganicsHydrocarbonsP083_ChloroCompounds, EpichlorohydrinsSetsInTheirSlots) {
  expectSets(ECH, {{P::THERMAL_CONDUCTIVITY, 1, -1, liquid(), "", "", str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
                    0, POLY, {248, 373.16}, "988"},
                   {P::SURFACE_TENSION, 1, -1, liquid(), "", bubble(), st1972(), 0, POLY, {283, 373.16}, "990"}});
}

// The chloroanilines: density (brought from 30 C to 20 C), dL/L, CTE, MTE
// and viscosity of their solution study; 2-chloroaniline's refractive index
// at 589.26 nm under the label of its wavelength; the surface tensions.
TEST(OrganicsHydrocarbonsP083_ChloroCompounds, TheChloroanilinesSetsInTheirSlots) {
  const std::string L = liquid(), X = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string J16 = str(References::JSC_2016), J22 = str(References::JSC_2022);
  const std::vector<double> A2 = {CommonData::CHLOROANILINE_2_LIQUID_T0, CommonData::CHLOROANILINE_2_LIQUID_T1};
  const std::vector<double> A3 = {CommonData::CHLOROANILINE_3_LIQUID_DENSITY_T0,
                                  CommonData::CHLOROANILINE_3_LIQUID_DENSITY_T1};
  expectSets(CHLOROANILINE_2,
             {
                 {P::DENSITY, 1, -1, L, "", X, J16, 0, POLY, A2, "988"},
                 {P::DL_L, 1, -1, L, "", fromDensity(), J16, 293, POLY, A2, "988"},
                 {P::CTE, 1, -1, L, "", fromDensity(), J16, 0, POLY, A2, "988"},
                 {P::MTE, 1, -1, L, "", fromDensity(), J16, 293, POLY, A2, "988"},
                 {P::VISCOSITY, 1, -1, L, "", "", J16, 0, ARRHENIUS, A2, "988"},
                 {P::REFRACTIVE_INDEX_VS_T, 1, -1, "liquid, measured at 589.3 nm", "",
                  str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(References::JSC_P237_2015), 0, POLY,
                  {303, 313.16}, "990"},
                 {P::SURFACE_TENSION, 1, -1, L, "", bubble(), st1972(), 0, POLY, {288, 363.16}, "990"},
             });
  expectSets(CHLOROANILINE_3,
             {
                 {P::DENSITY, 1, -1, L, "", X, J22, 0, POLY, A3, "988"},
                 {P::DL_L, 1, -1, L, "", fromDensity(), J22, 293, POLY, A3, "988"},
                 {P::CTE, 1, -1, L, "", fromDensity(), J22, 0, POLY, A3, "988"},
                 {P::MTE, 1, -1, L, "", fromDensity(), J22, 293, POLY, A3, "988"},
                 {P::VISCOSITY, 1, -1, L, "", X, J22, 0, ARRHENIUS,
                  {CommonData::CHLOROANILINE_3_LIQUID_VISCO_T0, CommonData::CHLOROANILINE_3_LIQUID_VISCO_T1}, "988"},
                 {P::SURFACE_TENSION, 1, -1, L, "", bubble(), st1972(), 0, POLY, {348, 473.16}, "990"},
             });
  EXPECT_DOUBLE_EQ(318.15, A2[1]);
  EXPECT_DOUBLE_EQ(313.16, A3[1]);
}

// The chloroanilines' texts are the shared ones of their mixtures, and the
// refractive index holds its wavelength as its first extra value.
TEST(OrganicsHydrocarbonsP083_ChloroCompounds, TheSharedTextsAndTheWavelength) {
  struct Shared {
    long uid;
    int property;
    FXString text;
  };
  const Shared SHARED[] = {
      {CHLOROANILINE_2, P::DENSITY, CommonData::CHLOROANILINE_2_LIQUID_EQN_DENSITY},
      {CHLOROANILINE_2, P::DL_L, CommonData::CHLOROANILINE_2_LIQUID_EQN_DL_L},
      {CHLOROANILINE_2, P::CTE, CommonData::CHLOROANILINE_2_LIQUID_EQN_CTE},
      {CHLOROANILINE_2, P::MTE, CommonData::CHLOROANILINE_2_LIQUID_EQN_MTE},
      {CHLOROANILINE_2, P::VISCOSITY, CommonData::CHLOROANILINE_2_LIQUID_EQN_VISCO},
      {CHLOROANILINE_2, P::REFRACTIVE_INDEX_VS_T, CommonData::CHLOROANILINE_2_LIQUID_RI_EQN},
      {CHLOROANILINE_3, P::DENSITY, CommonData::CHLOROANILINE_3_LIQUID_EQN_DENSITY},
      {CHLOROANILINE_3, P::DL_L, CommonData::CHLOROANILINE_3_LIQUID_EQN_DL_L},
      {CHLOROANILINE_3, P::CTE, CommonData::CHLOROANILINE_3_LIQUID_EQN_CTE},
      {CHLOROANILINE_3, P::MTE, CommonData::CHLOROANILINE_3_LIQUID_EQN_MTE},
      {CHLOROANILINE_3, P::VISCOSITY, CommonData::CHLOROANILINE_3_LIQUID_EQN_VISCO},
  };
  for (const Shared& s : SHARED)
    EXPECT_EQ(str(s.text), str(run().at(s.uid, s.property, 1).getEquation(0))) << s.uid << " property " << s.property;
  const BlockOfData& ri = run().at(CHLOROANILINE_2, P::REFRACTIVE_INDEX_VS_T, 1);
  EXPECT_DOUBLE_EQ(589.26, ri.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  EXPECT_DOUBLE_EQ(1e10, ri.trueStrainAtOnsetOfNecking_eNStrainRate);
  EXPECT_EQ(nullptr, run().find(CHLOROANILINE_3, P::REFRACTIVE_INDEX_VS_T, 1));
}

// The dL/L, CTE and MTE follow the density: zero at 293 K, the cube root
// of the density ratio, its slope and its mean.
TEST(OrganicsHydrocarbonsP083_ChloroCompounds, TheExpansionFollowsTheDensity) {
  for (long uid : {CHLOROANILINE_2, CHLOROANILINE_3}) {
    SCOPED_TRACE(uid);
    const double high = run().at(uid, P::DENSITY, 1).getTemperature(1);
    expectExpansionOfDensity(run().at(uid, P::DENSITY, 1), run().at(uid, P::DL_L, 1), run().at(uid, P::CTE, 1),
                             run().at(uid, P::MTE, 1), {298.15, 303.15, high - 1}, 2e-2);
  }
}

// Values worked from the quoted texts: the surface tensions 0.06808 -
// 9.038e-5 T (2-chloroaniline) and 0.07869 - 1.099e-4 T N/m
// (3-chloroaniline); 2-chloroaniline's density 1.4913 - 9.52e-4 T g/cm^3.
TEST(OrganicsHydrocarbonsP083_ChloroCompounds, TheQuotedTextsAtChosenTemperatures) {
  EXPECT_NEAR(0.0680823 - 9.0381e-5 * 298.15,
              valueAt(run().at(CHLOROANILINE_2, P::SURFACE_TENSION, 1), P::SURFACE_TENSION, 298.15), 1e-6);
  EXPECT_NEAR(0.0786936 - 1.09901e-4 * 400, valueAt(run().at(CHLOROANILINE_3, P::SURFACE_TENSION, 1), P::SURFACE_TENSION, 400),
              1e-6);
  EXPECT_NEAR(1.4912938 - 9.52e-4 * 300, valueAt(run().at(CHLOROANILINE_2, P::DENSITY, 1), P::DENSITY, 300), 1e-6);
}

}  // namespace
