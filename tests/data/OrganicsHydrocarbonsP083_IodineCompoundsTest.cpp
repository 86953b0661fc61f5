// The sets of the iodomethanes, the iodoalkanes and iodobenzene of
// zDefineOrganicsHydrocarbonsP083: their slots, labels, notes,
// references, fits, breakpoints and version codes; each specific heat the
// heat capacity over the molecular weight; values worked from the quoted
// texts at chosen temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP083_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p083;
using E = EquationTypeEnums::EquationFitTypes;
const E POLY = EquationTypeEnums::POLYNOMINAL, LN_Y = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;

std::string review1975() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P457_1975); }
std::string atOneBar() { return str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE); }
std::string handbook2021() { return str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021); }
std::string vp1979() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979); }
std::string st1972() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972); }
std::string diffRise() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD); }

// An ideal-gas heat capacity and its specific heat on the same breakpoints.
std::vector<Set> idealGas(const std::vector<double>& x, const std::string& note, const std::string& ref,
                          const char* version) {
  return {{P::HEAT_CAPACITY, 2, -1, p083::idealGas(), "", note, ref, 0, POLY, x, version},
          {P::SPECIFIC_HEAT, 2, -1, p083::idealGas(), "", note, ref, 0, POLY, x, version}};
}
Set conductivity(const std::vector<double>& x, const std::string& note, const char* version) {
  return {P::THERMAL_CONDUCTIVITY, 1, -1, liquid(), "", note, handbook2021(), 0, POLY, x, version};
}
Set surfaceTension(const std::vector<double>& x, const std::string& note) {
  return {P::SURFACE_TENSION, 1, -1, liquid(), "", note, st1972(), 0, POLY, x, "990"};
}
std::vector<Set> operator+(std::vector<Set> a, const std::vector<Set>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(OrganicsHydrocarbonsP083_IodineCompounds, TheIodomethanesSetsInTheirSlots) {
  expectSets(CI4, idealGas({100, 298, 800, 1500}, atOneBar(), review1975(), "992"));
  expectSets(CH2I2, std::vector<Set>{conductivity({293, 373.16}, "", "988")} +
                        idealGas({100, 273, 500, 1500}, atOneBar(), review1975(), "992") +
                        std::vector<Set>{{P::VAPOR_PRESSURE, 1, -1, liquid(), "", "", vp1979(), 0, LN_Y, {293, 455}, "990"},
                                         surfaceTension({293, 358.16}, "maximum bubble pressure method in air")});
  expectSets(CHI3, idealGas({100, 320, 1500}, atOneBar(), review1975(), "992"));
  expectSets(CH3I, idealGas({100, 298, 700, 1500}, atOneBar(), review1975(), "992") +
                       std::vector<Set>{{P::VAPOR_PRESSURE, 1, -1, str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), "",
                                         "", vp1979(), 0, LN_Y, {375, 463.16}, "990"},
                                        surfaceTension({283, 313.16}, "")});
}

// Iodoethane's ideal gas is of the 1979 review of the haloethanes, with its
// own note; 2-iodopropane's conductivity says how it goes above the
// boiling point.
TEST(OrganicsHydrocarbonsP083_IodineCompounds, TheIodoalkanesSetsInTheirSlots) {
  expectSets(C2H5I, std::vector<Set>{conductivity({273, 348.16}, "", "990")} +
                        idealGas({100, 500, 1500}, str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P519_1979_BASE_NOTE),
                                 str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P519_1979), "990") +
                        std::vector<Set>{surfaceTension({283, 343.16}, diffRise())});
  expectSets(C3H7I_1, {conductivity({248, 373.16}, "", "990"), surfaceTension({283, 373.16}, diffRise())});
  expectSets(C3H7I_2, {conductivity({248, 373.16}, str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), "990"),
                       surfaceTension({283, 353.16}, diffRise())});
  expectSets(C4H9I, {conductivity({273, 373.16}, "", "990"), surfaceTension({283, 373.16}, diffRise())});
  expectSets(C5H11I, {conductivity({273, 373.16}, "", "990")});
  expectSets(C6H5I, {conductivity({248, 373.16}, "", "990"), surfaceTension({273, 433.16}, "")});
  expectSets(C6H13I, {conductivity({273, 373.16}, "", "990"), surfaceTension({293, 373.16}, diffRise())});
  expectSets(C9H19I, {conductivity({273, 373.16}, "", "990")});
}

// Each specific heat is its heat capacity over the molecular weight, segment
// by segment: tetraiodomethane's quoted one over 519.631 g/mol, the others
// over the weight the composition prints.
TEST(OrganicsHydrocarbonsP083_IodineCompounds, EachSpecificHeatIsTheHeatCapacityOverTheMolecularWeight) {
  for (long uid : {CI4, CH2I2, CHI3, CH3I, C2H5I}) {
    SCOPED_TRACE(uid);
    const double mw = run().byId(uid).getMolecularWeight();
    const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, 2);
    const BlockOfData& cp = run().at(uid, P::SPECIFIC_HEAT, 2);
    for (double T : {100.0, 150.0, 298.15, 400.0, 650.0, 1000.0, 1499.0})
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, valueAt(cp, P::SPECIFIC_HEAT, T),
                  2e-6 * valueAt(cp, P::SPECIFIC_HEAT, T))
          << T;
  }
}

// Values worked from the quoted texts: tetraiodomethane's ideal gas 95.84
// J/(mol-K) at 25 C; diiodomethane's liquid conductivity 1.576e-3 -
// 2e-6 T W/(cm-K), its surface tension 0.1142 - 1.613e-4 T N/m and its
// vapour pressure 1.02 mm Hg at 25 C; 1-iodopropane's conductivity
// 1.4036e-3 - 1.783e-6 T; iodomethane's vapour pressure 4452 mm Hg at 375 K.
TEST(OrganicsHydrocarbonsP083_IodineCompounds, TheQuotedTextsAtChosenTemperatures) {
  struct Worked {
    long uid;
    int property;
    double T, value, tolerance;
  };
  const Worked CASES[] = {
      {CI4, P::HEAT_CAPACITY, 298.15, 95.84 / 4.184, 1e-4},
      {CH2I2, P::THERMAL_CONDUCTIVITY, 300, 1.576e-3 - 2e-6 * 300, 1e-9},
      {CH2I2, P::SURFACE_TENSION, 293.15, 0.1142298 - 1.61256e-4 * 293.15, 1e-5},
      {CH2I2, P::VAPOR_PRESSURE, 298.15, 1.0243, 1e-3},
      {C3H7I_1, P::THERMAL_CONDUCTIVITY, 300, 1.403577e-3 - 1.782857e-6 * 300, 1e-6},
      {CH3I, P::VAPOR_PRESSURE, 375, 4451.6, 1e-3},
  };
  for (const Worked& w : CASES) {
    SCOPED_TRACE(testing::Message() << w.uid << " property " << w.property);
    const int phase = w.property == P::HEAT_CAPACITY ? 2 : 1;
    EXPECT_NEAR(w.value, valueAt(run().at(w.uid, w.property, phase), w.property, w.T), w.tolerance * w.value);
  }
}

// The multi-segment heat capacities join at their inner breakpoints.
TEST(OrganicsHydrocarbonsP083_IodineCompounds, TheHeatCapacitiesJoinAtTheirBreakpoints) {
  for (long uid : {CI4, CH2I2, CHI3, CH3I, C2H5I}) {
    const BlockOfData& d = run().at(uid, P::HEAT_CAPACITY, 2);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, P::HEAT_CAPACITY, x - 1e-6), valueAt(d, P::HEAT_CAPACITY, x + 1e-6),
                  2e-3 * valueAt(d, P::HEAT_CAPACITY, x))
          << uid << " at " << x << " K";
    }
  }
}

}  // namespace
