// The polycyclic hydrocarbons and the alcohols from
// zDefineOrganicsHydrocarbonsP042 on, for their tests: the class of the 23
// ring hydrocarbons loaded alone, its records' molar masses as the atomic
// weights give them, the line's classes loaded together for the handbook
// checks, and methanol's class (zDefineOrganicsHydrocarbonsP043) loaded
// alone with the slots of its sets.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"

namespace OrganicsHydrocarbonsTest {
namespace Polycyclic {

/// The first and the last class of the line.
constexpr int FIRST = 42;
constexpr int LAST = 46;

/// The ring hydrocarbons' class, loaded alone at index 40.
constexpr int RECORDS = 23;
inline const Fluids& run() { return classRun(FIRST, 40, RECORDS); }

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The molar mass of CcHh from the element records' weights (g/mol), not
/// rounded as the composition prints it.
inline double molarMass(int carbons, int hydrogens) {
  return carbons * ElementTest::atomicWeights()[5] + hydrogens * ElementTest::atomicWeights()[0];
}

/// The two cage hydrocarbons, the only records with a solid, a liquid and
/// an ideal gas.
constexpr long CAGE_C11H14 = 18442;
constexpr long CAGE_C14H16 = 18443;

}  // namespace Polycyclic
}  // namespace OrganicsHydrocarbonsTest

#include <vector>

#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicsHydrocarbonsTest {
namespace Methanol {

constexpr long UID = 2125;

/// The class loaded alone at index 40: a separator, then methanol.
inline const Fluids& run() { return classRun(43, 40, 2); }

/// The phases of methanol's sets: the fluid isobars, the saturated liquid
/// and the saturated vapour.
constexpr int ISOBAR_PHASE = 1;
constexpr int SAT_LIQUID_PHASE = 2;
constexpr int SAT_VAPOR_PHASE = 3;

/// A phase-level set of methanol.
inline const BlockOfData& set(int property, int phase) { return run().at(UID, property, phase); }

/// The pressures of methanol's isobars, lowest first: an entry's position
/// is its orientation in every isobar family.
constexpr const char* PRESSURES[] = {
    "0.01 MPa", "0.05 MPa", "0.1 MPa", "0.15 MPa", "0.2 MPa", "0.25 MPa", "0.3 MPa", "0.35 MPa", "0.4 MPa",
    "0.45 MPa", "0.5 MPa",  "0.6 MPa", "0.8 MPa",  "1 MPa",   "1.5 MPa",  "2 MPa",   "2.5 MPa",  "3 MPa",
    "3.5 MPa",  "4 MPa",    "5 MPa",   "6 MPa",    "8 MPa",   "10 MPa",   "15 MPa",  "20 MPa",   "25 MPa",
    "30 MPa",   "35 MPa",   "40 MPa",  "50 MPa",   "60 MPa",  "80 MPa",   "100 MPa", "150 MPa",  "200 MPa",
    "250 MPa",  "300 MPa",  "350 MPa", "400 MPa",  "500 MPa", "600 MPa",  "800 MPa"};
constexpr int ISOBARS = sizeof(PRESSURES) / sizeof(PRESSURES[0]);

/// The label of isobar o: "at " and its pressure in the stress markup.
inline std::string label(int o) { return str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o])); }

/// Isobar o of a property.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, ISOBAR_PHASE, o); }

/// Where each isobar's liquid ends below its phase change (to 8 MPa), for
/// the density and the viscosity alike.
constexpr int SUBCRITICAL = 23;
constexpr double LIQUID_END[SUBCRITICAL] = {280, 320, 320, 340, 340, 360, 360, 360, 360, 380, 380, 380,
                                            400, 400, 420, 420, 440, 440, 460, 460, 480, 480, 500};

/// Expects isobar `o` of the property at its slot (the identifier `id`
/// followed by the orientation), under the fluid phase and its label, its
/// note (to 10 MPa the label and the estimate of the phase change, above it
/// the label alone), the saturated liquid density's reference, the fit
/// `fit`, no reference temperature, version 982 990 and the breakpoints.
inline void expectIsobarTexts(int property, int o, const std::string& id, EquationTypeEnums::EquationFitTypes fit,
                              const std::vector<double>& breakpoints) {
  const std::string estimate = ", actual " + str(ConstantsForDiscontinuities::PHASE_CHANGE) +
                               " temperature is estimated and is within 10K of the temperature here";
  const BlockOfData& d = isobar(property, o);
  EXPECT_EQ(id + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(UID, property, ISOBAR_PHASE));
  EXPECT_EQ(label(o), run().orientationLabel(UID, property, ISOBAR_PHASE, o));
  EXPECT_EQ(o <= 23 ? label(o) + estimate : label(o), str(d.getNote()));
  EXPECT_EQ(str(set(P::DENSITY, SAT_LIQUID_PHASE).getReference()), str(d.getReference()));
  EXPECT_EQ(fit, d.getEquationType());
  EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
  EXPECT_EQ("982 990", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, breakpoints);
}

}  // namespace Methanol
}  // namespace OrganicsHydrocarbonsTest
