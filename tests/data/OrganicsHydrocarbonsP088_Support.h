// The halocarbons and fluorinated oxygenates
// (zDefineOrganicsHydrocarbonsP088), for their tests: the class loaded
// alone, the pressures of HCFC-141b's isobar families with their ranges,
// and the slot, labels and texts every isobar carries.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicsHydrocarbonsTest {
namespace p088 {

constexpr long HCFC_141B = 17246, HCFC_142B = 16278;

/// The records the class holds.
constexpr int RECORDS = 7;

/// The class loaded for the handbook audit (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(88, 88); }

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(88, 40, RECORDS); }

/// HCFC-141b's phases: the compressed liquid, the saturated liquid, the gas.
constexpr int LIQUID_PHASE = 1, SATURATED_PHASE = 2, GAS_PHASE = 3;

/// An isobar: its pressure text ("" for atmospheric pressure, labelled by
/// the phase names' own text) and its range, K.
struct Isobar {
  const char* pressure;
  double low, high;
};

/// The liquid's density and expansion isobars, orientations 0 to 4.
const Isobar LIQUID_ISOBARS[] = {{"0.45 MPa", 253, 313.16},
                         {"5 MPa", 253, 313.16},
                         {"10 MPa", 253, 313.16},
                         {"15 MPa", 253, 313.16},
                         {"20 MPa", 273, 313.16}};
/// The gas's density and expansion isobars, orientations 0 to 9.
const Isobar GAS_ISOBARS[] = {{"", 313, 373.16},          {"0.125 MPa", 313, 373.16}, {"0.15 MPa", 333, 373.16},
                      {"0.175 MPa", 333, 373.16}, {"0.2 MPa", 333, 373.16},   {"0.225 MPa", 353, 373.16},
                      {"0.25 MPa", 353, 373.16},  {"0.275 MPa", 353, 373.16}, {"0.3 MPa", 353, 373.16},
                      {"0.325 MPa", 353, 373.16}};
/// The liquid's and the gas's conductivity isobars and the viscosity's.
const Isobar LIQUID_CONDUCTIVITY[] = {{"0.45 MPa", 253, 333.16},
                                      {"5 MPa", 253, 313.16},
                                      {"10 MPa", 253, 313.16},
                                      {"15 MPa", 253, 313.16},
                                      {"20 MPa", 273, 313.16}};
const Isobar GAS_CONDUCTIVITY[] = {{"", 280, 373.16}, {"0.2 MPa", 313, 373.16}, {"0.3 MPa", 333, 373.16}};
const Isobar VISCOSITY[] = {{"2.5 MPa", 273, 333.16},  {"5 MPa", 273, 333.16},  {"7.5 MPa", 273, 333.16},
                            {"10 MPa", 273, 333.16},   {"12.5 MPa", 273, 333.16}, {"15 MPa", 273, 333.16}};

/// An isobar's label: "at " and its pressure in the stress markup, or the
/// atmospheric-pressure text.
inline std::string label(const Isobar& i) {
  return *i.pressure ? str(UserLabels::getPressureMeasuredAtLabel(i.pressure))
                     : str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
}

/// Isobar o of a property at a phase, and a phase-level set.
inline const BlockOfData& isobar(int property, int phase, int o) { return run().at(HCFC_141B, property, phase, o); }
inline const BlockOfData& set(int property, int phase) { return run().at(HCFC_141B, property, phase); }

/// A property's value on isobar o at T.
inline double isobarAt(int property, int phase, int o, double T) {
  return valueAt(isobar(property, phase, o), property, T);
}

/// Expects isobar o of a property at a phase to carry its slot, phase and
/// orientation labels, note, reference, fit, reference temperature,
/// version and range.
inline void expectIsobar(int property, int phase, const char* phaseLabel, int o, const Isobar& i,
                         const std::string& note, const std::string& ref, EquationTypeEnums::EquationFitTypes fit,
                         double refT, const char* version = "982") {
  SCOPED_TRACE(testing::Message() << "property " << property << " phase " << phase << " orientation " << o);
  const BlockOfData& d = isobar(property, phase, o);
  EXPECT_EQ(std::to_string(HCFC_141B) + "|" + std::to_string(property) + "|" + std::to_string(phase) + "|" +
                std::to_string(o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(phaseLabel, run().phaseLabel(HCFC_141B, property, phase));
  EXPECT_EQ(label(i), run().orientationLabel(HCFC_141B, property, phase, o));
  EXPECT_EQ(note, str(d.getNote()));
  EXPECT_EQ(ref, str(d.getReference()));
  EXPECT_EQ(fit, d.getEquationType());
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
  EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {i.low, i.high});
}

/// The 1992 paper on HCFC-142b's conductivity, the one text every set of
/// that paper carries (the first citation where two are joined).
inline std::string paper1992() {
  return "TT(Thermal conductivity of 1-chloro-1,1-difluoroethane (HCFC-142b))TT, International Journal of "
         "Thermophysics, v13, No. 3, p383 (1992)";
}

}  // namespace p088
}  // namespace OrganicsHydrocarbonsTest
