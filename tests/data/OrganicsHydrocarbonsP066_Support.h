// Propionitrile (zDefineOrganicsHydrocarbonsP066) and the nitrogen compounds
// after it, for their tests: the classes loaded alone, the line's handbook
// run, the pressures of the nitriles' liquid isobars and the slot, labels
// and texts every isobar carries.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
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
  expectTablesIsobar(run(), UID, property, LIQUID_PHASE, o, label(o), label(o), refT, LOW, HIGH);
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
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov" + page;
}

/// zDefineOrganicsHydrocarbonsP068 loaded alone at index 40: the separator,
/// pyrrole, pyrrolidine, pyridine, the three methylpyrroles and piperidine.
constexpr int P068_RECORDS = 8;
inline const Fluids& run68() { return classRun(68, 40, P068_RECORDS); }

constexpr long PYRROLE = 17903, PYRROLIDINE = 17908, PYRIDINE = 17764;
constexpr long METHYLPYRROLE_1 = 17904, METHYLPYRROLE_2 = 17918, METHYLPYRROLE_3 = 17919, PIPERIDINE = 17909;

/// zDefineOrganicsHydrocarbonsP069 loaded alone at index 40: aniline.
inline const Fluids& run69() { return classRun(69, 40, 1); }

constexpr long ANILINE = 1732;

/// The pressures of aniline's isobars, lowest first: an entry's position
/// is its orientation in every isobar family.
constexpr const char* ANILINE_PRESSURES[] = {
    "0.1 MPa",  "0.2 MPa", "0.5 MPa",  "0.7 MPa", "1 MPa",    "1.5 MPa", "2 MPa",    "3 MPa",  "4 MPa",
    "5 MPa",    "6 MPa",   "7 MPa",    "8 MPa",   "9 MPa",    "10 MPa",  "12 MPa",   "14 MPa", "16 MPa",
    "18 MPa",   "20 MPa",  "22 MPa",   "24 MPa",  "26 MPa",   "28 MPa",  "30 MPa",   "32.5 MPa", "35 MPa",
    "37.5 MPa", "40 MPa",  "42.5 MPa", "45 MPa",  "47.5 MPa", "50 MPa",  "55 MPa",   "60 MPa", "65 MPa",
    "70 MPa",   "75 MPa",  "80 MPa",   "85 MPa",  "90 MPa",   "95 MPa",  "100 MPa"};
constexpr int ANILINE_ISOBARS = sizeof(ANILINE_PRESSURES) / sizeof(ANILINE_PRESSURES[0]);

/// The range of aniline's isobars, K; their dL/L starts at the lower end.
constexpr double ANILINE_LOW = 293, ANILINE_HIGH = 353.15;

/// Aniline's isobar o of a property.
inline const BlockOfData& anilineIsobar(int property, int o) { return run69().at(ANILINE, property, LIQUID_PHASE, o); }

/// Expects aniline's isobar o of a property to carry its slot, label, note
/// (the label and the carrying of the tables' 25 C values to 20 C), the
/// tables' reference, fit, reference temperature, version and range.
inline void expectAnilineIsobar(int property, int o, double refT) {
  SCOPED_TRACE(testing::Message() << "property " << property << " at " << ANILINE_PRESSURES[o]);
  const BlockOfData& d = anilineIsobar(property, o);
  const std::string label = str(UserLabels::getPressureMeasuredAtLabel(ANILINE_PRESSURES[o]));
  EXPECT_EQ(std::to_string(ANILINE) + "|" + std::to_string(property) + "|1|" + std::to_string(o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run69().phaseLabel(ANILINE, property, LIQUID_PHASE));
  EXPECT_EQ(label, run69().orientationLabel(ANILINE, property, LIQUID_PHASE, o));
  EXPECT_EQ(label + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_88_2002), str(d.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {ANILINE_LOW, ANILINE_HIGH});
}

/// zDefineOrganicsHydrocarbonsP070 loaded alone at index 40: indole, the
/// separator, the three methylpyridines, 2,5-dimethylpyrrole,
/// cyclohexylamine, 2-methylpiperidine, benzylamine, the three
/// ethylpyridines, the six lutidines, N-methylaniline and the three
/// toluidines.
constexpr int P070_RECORDS = 22;
inline const Fluids& run70() { return classRun(70, 40, P070_RECORDS); }

constexpr long INDOLE = 17917;
constexpr long METHYLPYRIDINE_2 = 17905;
constexpr long METHYLPYRIDINE_3 = 17906;
constexpr long METHYLPYRIDINE_4 = 17907;

/// One set of a ring compound: its slot (orientation -1 for a phase-level
/// set), labels and texts, reference temperature, fit and breakpoints.
struct RingSet {
  int property, phase, o;
  std::string label, note, ref;
  double refT;
  EquationTypeEnums::EquationFitTypes fit;
  std::vector<double> x;
  std::string version = "990";
};

/// What differs between the ring compounds' twelve sets of the 1993
/// article: the solid's note (its transition label), the liquid's start, the
/// saturated liquid's end, the vapour pressure's joint and end, the solid's
/// breakpoints, the liquid heat capacity's end, the ideal gas's phase, and
/// the surface tension's breakpoints and note.
struct RingCompound {
  std::string transition;
  double start, end, joint, vpEnd;
  std::vector<double> solid;
  double liquidEnd;
  int gasPhase;
  std::vector<double> surface;
  std::string surfaceNote;
};

/// The twelve sets of a ring compound, in their order.
inline std::vector<RingSet> ringSets(const RingCompound& c) {
  using E = EquationTypeEnums::EquationFitTypes;
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string FROM_DENSITY = SAT + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string SOLID = str(PhaseOrientationNames::SOLID_PHASE), LIQUID = str(PhaseOrientationNames::LIQUID_PHASE);
  const std::string PHASE_CHANGE = str(ConstantsForDiscontinuities::PHASE_CHANGE);
  const std::string SOLID_NOTE =
      c.transition.empty() ? "at vapor saturation" : "at vapor saturation, " + PHASE_CHANGE + c.transition;
  const std::string GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const std::string GAS_NOTE = GAS + ", " + str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string A = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993);
  const std::vector<double> SAT_RANGE = {c.start, c.end}, LIQUID_RANGE = {c.start, c.liquidEnd};
  const std::vector<double> GAS_RANGE = {50, 298, 1500};
  return {
      {P::DENSITY, 2, -1, SAT, SAT, A, 0, POLY, SAT_RANGE},
      {P::DL_L, 2, -1, SAT, FROM_DENSITY, A, 293, POLY, SAT_RANGE},
      {P::CTE, 2, -1, SAT, FROM_DENSITY, A, 0, POLY, SAT_RANGE},
      {P::MTE, 2, -1, SAT, FROM_DENSITY, A, 293, POLY, SAT_RANGE},
      {P::VAPOR_PRESSURE, 1, -1, SAT, "", A, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
       {c.start, c.joint, c.vpEnd}},
      {P::HEAT_CAPACITY, 0, -1, SOLID, SOLID_NOTE, A, 0, POLY, c.solid},
      {P::SPECIFIC_HEAT, 0, -1, SOLID, SOLID_NOTE, A, 0, POLY, c.solid},
      {P::HEAT_CAPACITY, 1, -1, LIQUID, "at vapor saturation", A, 0, POLY, LIQUID_RANGE},
      {P::SPECIFIC_HEAT, 1, -1, LIQUID, "at vapor saturation", A, 0, POLY, LIQUID_RANGE},
      {P::HEAT_CAPACITY, c.gasPhase, 0, GAS, GAS_NOTE, A, 0, POLY, GAS_RANGE},
      {P::SPECIFIC_HEAT, c.gasPhase, 0, GAS, GAS_NOTE, A, 0, POLY, GAS_RANGE},
      {P::SURFACE_TENSION, 1, -1, LIQUID, c.surfaceNote, str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), 0, POLY,
       c.surface},
  };
}

/// The surface tension's note of the compounds measured under nitrogen.
inline std::string underNitrogen() {
  return str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD) + " in CC(N2)CC";
}

/// Expects each of the record's sets to carry its slot and identifier,
/// labels, note, reference, fit, reference temperature, version and
/// breakpoints, and the record to hold these curves and `singles` single
/// values alone.
inline void expectRecordSets(const Fluids& run, long uid, const std::vector<RingSet>& sets, int singles) {
  for (const RingSet& s : sets) {
    SCOPED_TRACE(testing::Message() << uid << " property " << s.property << " phase " << s.phase);
    const BlockOfData& d = s.o < 0 ? run.at(uid, s.property, s.phase) : run.at(uid, s.property, s.phase, s.o);
    EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|" +
                  std::to_string(s.o),
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run.phaseLabel(uid, s.property, s.phase));
    if (s.o >= 0) {
      EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run.orientationLabel(uid, s.property, s.phase, s.o));
    }
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  const Material* m = nullptr;
  for (long i = run.start(); i < run.end(); ++i) {
    if (run.record(i - run.start()).getUniqueID() == uid) m = &run.record(i - run.start());
  }
  ASSERT_NE(nullptr, m);
  EXPECT_EQ((int)sets.size(), countSets(*m).curves);
  EXPECT_EQ(singles, countSets(*m).singles);
}

/// Expects each of a ring compound's sets as expectRecordSets does, the
/// record holding no single value.
inline void expectRingSets(const Fluids& run, long uid, const std::vector<RingSet>& sets) {
  expectRecordSets(run, uid, sets, 0);
}

/// Expects a ring compound's relations: the CTE the slope of the dL/L, the
/// MTE times T - 293 K the dL/L within `mteTolerance` of the dL/L (and
/// 1e-10), each specific heat its phase's heat capacity over `molarMass`
/// (within `heatTolerance`, relative), the ideal gas's segments meeting at
/// 298 K.
inline void expectRingRelations(const Fluids& run, long uid, const RingCompound& c, double molarMass,
                                double mteTolerance, double heatTolerance = 1e-6) {
  SCOPED_TRACE(uid);
  auto at = [&](int p, int phase, double T, int o = -1) {
    return valueAt(o < 0 ? run.at(uid, p, phase) : run.at(uid, p, phase, o), p, T);
  };
  for (int j = 0; j <= 50; ++j) {
    const double T = c.start + 0.01 + (c.end - c.start - 0.02) * j / 50, dll = at(P::DL_L, 2, T);
    EXPECT_NEAR(dll, at(P::MTE, 2, T) * (T - 293), 1e-10 + mteTolerance * std::fabs(dll)) << T;
    const double slope = (at(P::DL_L, 2, T + 0.01) - at(P::DL_L, 2, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, at(P::CTE, 2, T), 1e-6 * std::fabs(slope)) << T;
  }
  const struct {
    int phase, o;
    double low, high;
  } HEATS[] = {{0, -1, c.solid.front(), c.solid.back()}, {1, -1, c.start, c.liquidEnd}, {c.gasPhase, 0, 50, 1500}};
  for (const auto& h : HEATS) {
    for (int j = 0; j <= 40; ++j) {
      const double T = h.low + (h.high - h.low) * j / 40;
      EXPECT_NEAR(molarMass, at(P::HEAT_CAPACITY, h.phase, T, h.o) / at(P::SPECIFIC_HEAT, h.phase, T, h.o),
                  heatTolerance * molarMass)
          << h.phase << " at " << T;
    }
  }
  EXPECT_NEAR(at(P::HEAT_CAPACITY, c.gasPhase, 298 - 1e-7, 0), at(P::HEAT_CAPACITY, c.gasPhase, 298 + 1e-7, 0),
              1e-6);
  EXPECT_NEAR(at(P::VAPOR_PRESSURE, 1, c.joint - 1e-7), at(P::VAPOR_PRESSURE, 1, c.joint + 1e-7),
              1e-7 * at(P::VAPOR_PRESSURE, 1, c.joint));
}

constexpr long DIMETHYLPYRROLE_25 = 18119, CYCLOHEXYLAMINE = 18120, METHYLPIPERIDINE_2 = 18121;
constexpr long BENZYLAMINE = 18122, ETHYLPYRIDINE_2 = 18123, ETHYLPYRIDINE_3 = 18124, ETHYLPYRIDINE_4 = 18125;
constexpr long LUTIDINE_23 = 18126, LUTIDINE_24 = 18127, LUTIDINE_25 = 18128, LUTIDINE_26 = 17031;
constexpr long LUTIDINE_34 = 18129, LUTIDINE_35 = 18130, METHYLANILINE_N = 18131;
constexpr long O_TOLUIDINE = 17713, M_TOLUIDINE = 17714, P_TOLUIDINE = 17896;

/// What an amine's or alkylpyridine's record says of itself: the formula's
/// carbon, hydrogen and nitrogen atoms, the critical values of its note (a
/// critical temperature of 0 for none, a pressure of 0 for the temperature
/// alone) and the two points, K.
struct NitrogenIdentity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double carbons, hydrogens, nitrogens;
  double Tc, Pc;
  double Tmp, Tbp;
};

/// Expects the record's identity: its name, designations, other names, the
/// C H N family, the composition the builder makes of the formula with the
/// molecular weight, the critical-values note (or none) and the two points.
inline void expectNitrogenIdentity(const Material& m, const NitrogenIdentity& f) {
  SCOPED_TRACE(f.name);
  EXPECT_EQ(f.uid, m.getUniqueID());
  EXPECT_EQ(f.name, str(m.getFullName()));
  EXPECT_EQ(f.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(f.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(f.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{5, f.carbons}, {0, f.hydrogens}, {6, f.nitrogens}}),
            str(m.getComposition()));
  EXPECT_EQ(f.Tc > 0 ? str(UserLabels::getOrganicLiquidCriticalValuesLabel(f.Tc, f.Pc)) : std::string(),
            str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(f.Tmp, m.getTmp());
  EXPECT_DOUBLE_EQ(f.Tbp, m.getTbp());
}

/// A single value at room temperature of a record: its slot, value,
/// reference and version.
struct RoomValue {
  long uid;
  int property, phase;
  std::string label;
  double value;
  std::string ref;
  std::string version = "990";
};

/// Expects each single value to carry its slot and identifier, the phase's
/// label, no note of its own (the room-temperature note alone), its
/// reference, value and version.
inline void expectRoomValues(const Fluids& run, const std::vector<RoomValue>& values) {
  for (const RoomValue& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " property " << v.property);
    const BlockOfData& d = run.at(v.uid, v.property, v.phase);
    EXPECT_EQ(std::to_string(v.uid) + "|" + std::to_string(v.property) + "|" + std::to_string(v.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(v.label, run.phaseLabel(v.uid, v.property, v.phase));
    EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(d.getNote()));
    EXPECT_EQ(v.ref, str(d.getReference()));
    EXPECT_DOUBLE_EQ(v.value, valueAt(d, v.property, 293.15));
    EXPECT_EQ(v.version, str(d.getAddEditHistoryVersionStr()));
  }
}

/// Expects the two segments at each inner breakpoint of the set to give the
/// same value within `tolerance` (relative).
inline void expectSegmentsMeet(const BlockOfData& d, int property, double tolerance) {
  for (int s = 1; s < d.getNumOfEqu(); ++s) {
    const double T = d.getTemperature(s);
    const double below = valueAt(d, property, T - 1e-7), above = valueAt(d, property, T + 1e-7);
    EXPECT_NEAR(below, above, tolerance * std::fabs(below)) << property << " at " << T << " K";
  }
}

/// A vapour pressure of the 1993 article at phase 1 (the saturated liquid,
/// noted by its name) on these breakpoints, fit 8.
inline RingSet saturatedVaporPressure(const std::vector<double>& x) {
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  return {P::VAPOR_PRESSURE, 1, -1, SAT, SAT, str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), 0,
          EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, x};
}

}  // namespace p066
}  // namespace OrganicsHydrocarbonsTest
