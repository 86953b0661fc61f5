// 3-Ethylpentane (zDefineOrganicsHydrocarbonsP039), for its tests: the
// class loaded alone, the pressures of its liquid isobars and the labels
// and notes they carry.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace p039 {

constexpr long UID = 17644;

/// The class loaded alone at index 40: a separator, then 3-ethylpentane.
inline const Fluids& run() { return classRun(39, 40, 2); }

/// The phase of the liquid isobars and of the other liquid sets.
constexpr int LIQUID_PHASE = 1;

/// The pressures of the isobars, lowest first: an entry's position is its
/// orientation in every isobar family.
constexpr const char* PRESSURES[] = {
    "1 bar",    "3 bar",    "5 bar",    "7 bar",    "10 bar",   "20 bar",   "30 bar",   "40 bar",   "50 bar",
    "60 bar",   "70 bar",   "80 bar",   "90 bar",   "100 bar",  "120 bar",  "140 bar",  "160 bar",  "180 bar",
    "200 bar",  "220 bar",  "240 bar",  "260 bar",  "280 bar",  "300 bar",  "325 bar",  "350 bar",  "375 bar",
    "400 bar",  "425 bar",  "450 bar",  "475 bar",  "500 bar",  "550 bar",  "600 bar",  "650 bar",  "700 bar",
    "750 bar",  "800 bar",  "850 bar",  "900 bar",  "950 bar",  "1000 bar", "1100 bar", "1200 bar", "1300 bar",
    "1400 bar", "1500 bar", "1600 bar", "1700 bar", "1800 bar", "1900 bar"};
constexpr int ISOBARS = sizeof(PRESSURES) / sizeof(PRESSURES[0]);

/// The range of every isobar, K.
constexpr double LOW = 293, HIGH = 353.15;

/// The label of isobar o: "at " and its pressure in the stress markup.
inline std::string label(int o) { return str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o])); }

/// The note of density isobar o: its label and the carrying of the
/// tables' 25 C values to 20 C.
inline std::string densityNote(int o) {
  return label(o) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
}

/// The note of the expansion isobars of o: the same with the derivation
/// from the density between.
inline std::string expansionNote(int o) {
  return label(o) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", " +
         str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
}

/// Isobar o of a property.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

/// A phase-level set of the record.
inline const BlockOfData& set(int property, int phase = LIQUID_PHASE) { return run().at(UID, property, phase); }

/// Expects isobar o of a property to carry the family's slot, label, note
/// ($note), reference, fit, reference temperature, version and range.
inline void expectIsobar(int property, int o, const std::string& note, double refT) {
  SCOPED_TRACE(testing::Message() << "property " << property << " at " << PRESSURES[o]);
  const BlockOfData& d = isobar(property, o);
  EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(property) + "|1|" + std::to_string(o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, property, LIQUID_PHASE));
  EXPECT_EQ(label(o), run().orientationLabel(UID, property, LIQUID_PHASE, o));
  EXPECT_EQ(note, str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(d.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
  EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {LOW, HIGH});
}

}  // namespace p039
}  // namespace OrganicsHydrocarbonsTest
