// The polyethersulfone family, zDefinePolyethersulfonesP00 onwards, for its
// tests: runs of its classes, the identity and set counts of its records,
// the handbook run of its grades and the checks of the layouts its grades
// share (isochronous creep curves holding their loading time three ways,
// fatigue lines at R = -1, melt viscosity by test temperature).  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace PolyethersulfonesTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer type "PESU (Polyethersulfone)".
constexpr int PESU_TYPE = 57;

/// Names of the family's classes first to last ("zDefinePolyethersulfonesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyethersulfonesP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() {
  return PolymerGradesTest::landedClassNames("zDefinePolyethersulfonesP");
}

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePolyethersulfonesP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C", every material a PESU of no melting point or molecular
/// weight, a separator nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PESU_TYPE);
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePolyethersulfonesP");
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PolyethersulfonesTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              SN = P::FATIGUE_S_N_CURVE, AV = P::APPARENT_VISCOSITY, CS = P::CREEP_STRENGTH, SR = P::STRESS_RUPTURE;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

/// Expects `uid`'s isochronous curve at (phase, orientation) to hold its
/// loading time `hours` three ways: the orientation label `text` + " h",
/// the note's "data for `text` h" and the extra value; from zero stress at
/// zero strain, at the phase's test temperature `celsius` converted at load.
inline void expectIsochronousAt(const Run& run, long uid, int phase, int orientation, const std::string& text,
                                double hours, double celsius) {
  SCOPED_TRACE(testing::Message() << uid << " " << phase << "|" << orientation);
  const int IC = P::ISOCHRONOUS_CREEP;
  const BlockOfData& d = run.at(uid, IC, phase, orientation);
  EXPECT_EQ(text + " h", run.orientationLabel(uid, IC, phase, orientation));
  EXPECT_NE(std::string::npos, str(d.note).find("data for " + text + " h, "));
  EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
  const std::string total = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL);
  const std::string label = run.phaseLabel(uid, IC, phase);
  EXPECT_EQ(total, label.substr(label.size() - std::min(label.size(), total.size())));
  EXPECT_EQ(0.0, d.getTemperature(0));
  EXPECT_NEAR(0.0, run.value(uid, IC, phase, orientation, 0.0), 1e-12);
}

/// Expects `uid`'s melt viscosity (phase 1, liquid) to hold one orientation
/// per test temperature `celsius`, labelled "tested at $$..C$$" and
/// converted at load, falling with the shear rate over its range (from
/// 100 1/s or below) and, at 1000 1/s, with the temperature; no more.
inline void expectViscosityByTemperature(const Run& run, long uid, const std::vector<int>& celsius) {
  SCOPED_TRACE(uid);
  const int AV = P::APPARENT_VISCOSITY;
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, AV, 1));
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run.at(uid, AV, 1, (int)o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run.orientationLabel(uid, AV, 1, (int)o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_LE(d.getTemperature(0), 100.0);
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    for (double x = lo; x * 1.25 <= hi; x *= 1.25) {
      EXPECT_GT(run.value(uid, AV, 1, (int)o, x), run.value(uid, AV, 1, (int)o, x * 1.25)) << x;
    }
    if (o > 0) {
      EXPECT_LT(run.value(uid, AV, 1, (int)o, 1000), run.value(uid, AV, 1, (int)o - 1, 1000));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, AV, 1, (int)celsius.size()));
}

/// Expects `uid`'s resistivity and conductivity (phase 0, solid, at phase
/// level) to store the one number `volume`, the conductivity reading its
/// reciprocal, under the limit notes of the volume resistivity to one
/// standard (none where `named` is false): a minimum as resistivity, a
/// maximum as conductivity.  Returns the standard's text.
inline std::string expectLimitResistivityPair(const Run& run, long uid, double volume, bool named) {
  SCOPED_TRACE(uid);
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  const BlockOfData &r = run.at(uid, R, 0), &c = run.at(uid, C, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(volume, run.value(uid, R, 0, -1, 293.15), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, run.value(uid, C, 0, -1, 293.15), 1e-6 / volume);
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(R)), note = str(r.note);
  EXPECT_EQ(0u, note.find(minimum));
  const std::string standard = note.size() > minimum.size() + 2 ? note.substr(minimum.size() + 2) : std::string();
  EXPECT_EQ(named, !standard.empty());
  for (int p : {R, C}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, standard.c_str()))),
              str(run.at(uid, p, 0).note))
        << p;
  }
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  return standard;
}

}  // namespace PolyethersulfonesTest
