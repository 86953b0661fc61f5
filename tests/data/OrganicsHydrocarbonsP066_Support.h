// Propionitrile (zDefineOrganicsHydrocarbonsP066) and the nitrogen compounds
// after it, for their tests: the classes loaded alone, the line's handbook
// run, the pressures of the nitriles' liquid isobars and the slot, labels
// and texts every isobar carries.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace p066 {

/// The line's classes: the nitriles, pyrroles, pyridines and anilines.
constexpr int FIRST = 66, LAST = 70;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

constexpr long UID = 17969;

/// The class loaded alone at index 40: propionitrile, its one record.
inline const Fluids& run() { return classRun(66, 40, 1); }

/// The phase of the liquid isobars and of the surface tension; that of
/// the ideal gas's heat capacities and of the vapour pressure (the
/// saturated vapour).
constexpr int LIQUID_PHASE = 1;
constexpr int GAS_PHASE = 2;

/// The pressures of the isobars, lowest first: an entry's position is its
/// orientation in every isobar family.
constexpr const char* PRESSURES[] = {
    "0.1 MPa", "0.2 MPa", "0.5 MPa",  "0.7 MPa", "1 MPa",    "2 MPa",  "3 MPa",    "4 MPa",  "5 MPa",  "6 MPa",
    "7 MPa",   "8 MPa",   "9 MPa",    "10 MPa",  "11 MPa",   "12 MPa", "13 MPa",   "14 MPa", "15 MPa", "16 MPa",
    "17 MPa",  "18 MPa",  "19 MPa",   "20 MPa",  "22 MPa",   "24 MPa", "26 MPa",   "28 MPa", "30 MPa", "32.5 MPa",
    "35 MPa",  "37.5 MPa", "40 MPa",  "42.5 MPa", "45 MPa",  "47.5 MPa", "50 MPa"};
constexpr int ISOBARS = sizeof(PRESSURES) / sizeof(PRESSURES[0]);

/// The range of every isobar and the reference temperature of the dL/L
/// and MTE, K.
constexpr double LOW = 200, HIGH = 360, T0 = 293;

/// The pressure of isobar o, MPa.
inline double pressure(int o) { return std::stod(PRESSURES[o]); }

/// The label of isobar o, which is also its note: "at " and its pressure
/// in the stress markup.
inline std::string label(int o) { return str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o])); }

/// Isobar o of a property.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

/// A phase-level set of the record.
inline const BlockOfData& set(int property, int phase) { return run().at(UID, property, phase); }

/// Expects isobar o of a property to carry its slot, label, the label as
/// its whole note, the tables' reference, fit, reference temperature,
/// version and range.
inline void expectIsobar(int property, int o, double refT) {
  SCOPED_TRACE(testing::Message() << "property " << property << " at " << PRESSURES[o]);
  const BlockOfData& d = isobar(property, o);
  EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(property) + "|1|" + std::to_string(o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, property, LIQUID_PHASE));
  EXPECT_EQ(label(o), run().orientationLabel(UID, property, LIQUID_PHASE, o));
  EXPECT_EQ(label(o), str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_88_2002), str(d.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {LOW, HIGH});
}

/// zDefineOrganicsHydrocarbonsP067 loaded alone at index 40: butyronitrile,
/// benzonitrile and hexanedinitrile.
inline const Fluids& run67() { return classRun(67, 40, 3); }

constexpr long BUTYRONITRILE = 17960, BENZONITRILE = 1726, HEXANEDINITRILE = 17670;

/// The range of benzonitrile's isobars, which share propionitrile's
/// pressures, K; their dL/L and MTE start at the lower end.
constexpr double BENZONITRILE_LOW = 293, BENZONITRILE_HIGH = 460;

/// Benzonitrile's isobar o of a property.
inline const BlockOfData& benzonitrileIsobar(int property, int o) {
  return run67().at(BENZONITRILE, property, LIQUID_PHASE, o);
}

/// The note of benzonitrile's isobar o: its label and the carrying of the
/// tables' 25 C values to 20 C.
inline std::string benzonitrileNote(int o) {
  return label(o) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
}

/// Expects benzonitrile's isobar o of a property to carry its slot, label,
/// note, the tables' reference, fit, reference temperature, version and
/// range.
inline void expectBenzonitrileIsobar(int property, int o, double refT) {
  SCOPED_TRACE(testing::Message() << "property " << property << " at " << PRESSURES[o]);
  const BlockOfData& d = benzonitrileIsobar(property, o);
  EXPECT_EQ(std::to_string(BENZONITRILE) + "|" + std::to_string(property) + "|1|" + std::to_string(o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run67().phaseLabel(BENZONITRILE, property, LIQUID_PHASE));
  EXPECT_EQ(label(o), run67().orientationLabel(BENZONITRILE, property, LIQUID_PHASE, o));
  EXPECT_EQ(benzonitrileNote(o), str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_88_2002), str(d.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {BENZONITRILE_LOW, BENZONITRILE_HIGH});
}

/// The reference of a set of the government chemical database: its
/// citation and the compound's page (such as "/chemical/2752").
inline std::string databaseReference(const std::string& page) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "cameochemicals.noaa.gov" + page;
}

/// zDefineOrganicsHydrocarbonsP068 loaded alone at index 40: so far the
/// separator and pyrrole.
constexpr int P068_RECORDS = 2;
inline const Fluids& run68() { return classRun(68, 40, P068_RECORDS); }

constexpr long PYRROLE = 17903;

}  // namespace p066
}  // namespace OrganicsHydrocarbonsTest
