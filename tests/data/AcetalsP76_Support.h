// The KEPITAL grades of the acetal family, zDefineAcetalsP76 to P80, for
// their tests: the handbook run of these classes alone, and the grades'
// room-temperature values as their data sheets give them (surface and
// volume resistivities, plain or as limits, the tensile group to ISO 527 at
// 50 or 5 mm/min, the flexural pair to ISO 178, the density to ISO 1183)
// read against a table of values.  Builds on the family's support and the
// Hostaform line's layouts; header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsP51_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P76Line {

/// The KEPITAL classes, parts 76 to 80, as far as they are registered.
inline std::vector<std::string> kepitalClassNames() {
  std::vector<std::string> names;
  for (int part = 76; part <= 80 && DataTest::isRegistered(className(part)); ++part) names.push_back(className(part));
  return names;
}

/// The handbook run of the KEPITAL classes, records by unique ID, made
/// once.
inline const HandbookCheck::Family& kepitalFamily() {
  static const HandbookCheck::Family family(kepitalClassNames(), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                            ElementTest::atomicWeights());
  return family;
}

/// How a data sheet gives a surface resistivity: to IEC 60093, as a
/// minimum to IEC 62631-3-2, or as a minimum with no standard named.
enum class Surface { IEC_60093, MINIMUM_62631, MINIMUM };

/// A grade's room-temperature values as its data sheet gives them, NAN
/// where it gives none: surface resistivity (ohm), tensile modulus (GPa),
/// yield strength (MPa), elongations at break and at yield (%, at 50
/// mm/min; at break a minimum when `breakMinimum`), flexural modulus (GPa)
/// and strength (MPa), volume resistivity (ohm-m; a limit when
/// `volumeLimit`), and for the reinforced grades tensile strength (MPa) and
/// elongation at break (%) at 5 mm/min and density (g/cm3).
struct Sheet {
  long uid;
  double sr;
  Surface surface;
  double e, ys, eb;
  bool breakMinimum;
  double ey, fm, fs, vr;
  bool volumeLimit;
  double uts = NAN, eb5 = NAN, dens = NAN;
};

/// Expects the single value of `uid` at (p, phase 0, orientation o) to be
/// `value` under the phase label, orientation label (o >= 0) and note
/// given; or, for a NAN value, no such set.
inline void expectSheetValue(const Run& run, long uid, int p, int o, double value, const std::string& phase,
                             const std::string& orientation, const std::string& note) {
  SCOPED_TRACE(testing::Message() << uid << " property " << p << " orientation " << o);
  if (std::isnan(value)) {
    EXPECT_EQ(nullptr, run.find(uid, p, 0, o));
    return;
  }
  const BlockOfData& d = run.at(uid, p, 0, o);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(value, DataChecker::value(d, p, 293.15), 1e-9 * std::fabs(value));
  EXPECT_EQ(phase, run.phaseLabel(uid, p, 0));
  if (o >= 0) {
    EXPECT_EQ(orientation, run.orientationLabel(uid, p, 0, o));
  }
  EXPECT_EQ(note, str(d.note));
}

/// Expects `uid`'s volume resistivity `volume` ohm-m to IEC 62631-3-1 at
/// phase 0, orientation 0 stored as one number under the resistivity and
/// the conductivity (read as its reciprocal), each noted by the builders
/// called with its own property (as a limit when `limit`); or, for a NAN
/// volume, neither set.
inline void expectVolume(const Run& run, long uid, double volume, bool limit) {
  SCOPED_TRACE(uid);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    if (std::isnan(volume)) {
      EXPECT_EQ(nullptr, run.find(uid, p, 0, 0)) << p;
      continue;
    }
    const FXString standard = "IEC(62631-3-1)IEC";
    const std::string note = str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
        p, limit ? ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, standard) : standard));
    expectSheetValue(run, uid, p, 0, p == P::ELECTRICAL_RESISTIVITY ? volume : 1 / volume,
                     str(PhaseOrientationNames::SOLID_PHASE), "IEC 62631-3-1", note);
    EXPECT_EQ(str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getEquation(0)),
              str(run.at(uid, p, 0, 0).getEquation(0)));
  }
  if (!std::isnan(volume)) {
    EXPECT_EQ(0u, str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).note).find(limit ? "maximum value" : "IEC"));
    EXPECT_EQ(0u, str(run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note).find(limit ? "minimum value" : "IEC"));
  }
}

/// Expects `s.uid` to hold the room-temperature values of its sheet, each
/// labelled and noted as the data sheets give it, and none it lacks.
inline void expectSheet(const Run& run, const Sheet& s) {
  SCOPED_TRACE(s.uid);
  const long uid = s.uid;
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE), iso527 = ", ISO(527)ISO",
                    at50 = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    at5 = str(UserLabels::getCrossHeadSpeedLabel(5)),
                    note50 = str(UserLabels::getCrossHeadSpeedNote(50)),
                    note5 = str(UserLabels::getCrossHeadSpeedNote(5)),
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK),
                    atYield = str(ConstantsForPlasticsData::AT_YIELD);
  const std::string surface =
      s.surface == Surface::IEC_60093
          ? std::string("IEC(60093)IEC")
          : str(s.surface == Surface::MINIMUM
                    ? ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2)
                    : ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2, "IEC(62631-3-2)IEC"));
  expectSheetValue(run, uid, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, s.sr, solid, "", surface);
  expectSheetValue(run, uid, P::ELASTIC_MODULUS, -1, s.e, "ISO 527", "", "ISO(527)ISO");
  expectSheetValue(run, uid, P::ULTIMATE_TENSILE_STRENGTH, 0, s.uts, "ISO 527", at5, note5 + iso527);
  expectSheetValue(run, uid, P::YIELD_STRENGTH, 0, s.ys, "ISO 527", at50, note50 + iso527);
  // Both elongations at break sit at orientation 0: at 5 mm/min for the
  // reinforced grades, at 50 mm/min for the others.
  if (std::isnan(s.eb5)) {
    const std::string minimum = s.breakMinimum ? str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " : "";
    expectSheetValue(run, uid, P::PERCENT_ELONGATION, 0, s.eb, "ISO 527, " + at50, atBreak,
                     atBreak + ", " + minimum + note50 + iso527);
  } else {
    EXPECT_TRUE(std::isnan(s.eb));
    expectSheetValue(run, uid, P::PERCENT_ELONGATION, 0, s.eb5, "ISO 527, " + at5, atBreak,
                     note5 + iso527 + ", " + atBreak);
  }
  expectSheetValue(run, uid, P::PERCENT_ELONGATION, 1, s.ey, "ISO 527, " + at50, atYield,
                   atYield + ", " + note50 + iso527);
  expectSheetValue(run, uid, P::FLEXURAL_MODULUS, -1, s.fm, "ISO 178", "", "ISO(178)ISO");
  expectSheetValue(run, uid, P::FLEXURAL_STRENGTH, -1, s.fs, "ISO 178", "", "ISO(178)ISO");
  if (std::isnan(s.dens)) {
    const BlockOfData* rho = run.find(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho == nullptr || !rho->isSinglePointData());
  } else {
    expectSheetValue(run, uid, P::DENSITY, -1, s.dens, solid, "", "ISO(1183)ISO");
  }
  expectVolume(run, uid, s.vr, s.volumeLimit);
}

/// Expects each sheet of the table (see expectSheet).
inline void expectSheets(const Run& run, const std::vector<Sheet>& sheets) {
  for (const Sheet& s : sheets) expectSheet(run, s);
}

/// Expects `uid`'s expansion parallel to the flow alone, 293 to 328.16 K in
/// one segment each, the coefficient `a` with dL/L zero at 293 K, and the
/// density along it from `rho` g/cm3 (see expectParallelExpansion).
inline void expectKepitalExpansion(const Run& run, long uid, double a, double rho) {
  expectParallelExpansion(run, uid, a, rho);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << uid << " " << p;
    EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MIN_T, d.getTemperature(0)) << uid << " " << p;
    EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, d.getTemperature(1)) << uid << " " << p;
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, 0).getEquation(0)), str(run.at(uid, P::CTE, 0, 0).getEquation(0))) << uid;
  }
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, 0, 293.0), 1e-9) << uid;
  const BlockOfData& rhoLine = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(0.0, rhoLine.getRefTemperatureK()) << uid;
  EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, rhoLine.getTemperature(1)) << uid;
}

/// A grade's identity beyond its record row: other names, composition and
/// material note.
struct Identity {
  long uid;
  std::string other, composition, note;
};

/// Expects each grade of the table to carry its identity, a POM.
inline void expectIdentities(const Run& run, const std::vector<Identity>& grades) {
  for (const Identity& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run.byId(g.uid);
    EXPECT_EQ(g.other, str(m.getOtherNames()));
    EXPECT_EQ(g.composition, str(m.getComposition()));
    EXPECT_EQ(g.note, str(m.getMaterialNote()));
    EXPECT_EQ(POM_TYPE, (int)m.getGenericPolymerType());
  }
}

/// The material note of the UL 94 rating HB at 3.2 mm, followed by `tail`
/// (the breakdown strength) when it is not empty.
inline std::string ratedNote(const std::string& tail) {
  const std::string rating = str(UserLabels::getULFlammability("HB", "3.2"));
  return tail.empty() ? rating : rating + ", " + tail;
}

/// A grade's expansion parallel to the flow: the coefficient (1/K) and
/// the density at 293 K (g/cm3) of the line along it.
struct Expansion {
  long uid;
  double a, rho;
};

/// Expects each grade of the table to hold its expansion (see
/// expectKepitalExpansion), and grades of one coefficient one dL/L text.
inline void expectExpansions(const Run& run, const std::vector<Expansion>& grades) {
  for (const Expansion& g : grades) {
    expectKepitalExpansion(run, g.uid, g.a, g.rho);
    for (const Expansion& h : grades) {
      EXPECT_EQ(g.a == h.a,
                str(run.at(g.uid, P::DL_L, 0, 0).getEquation(0)) == str(run.at(h.uid, P::DL_L, 0, 0).getEquation(0)))
          << g.uid << " " << h.uid;
    }
  }
}

/// Expects the density lines of the grades `same` to be one text, and
/// each of them to differ from that of `other`.
inline void expectOneDensityLine(const Run& run, const std::vector<long>& same, long other) {
  const std::string line = str(run.at(same.front(), P::DENSITY, 0).getEquation(0));
  for (long uid : same) {
    EXPECT_EQ(line, str(run.at(uid, P::DENSITY, 0).getEquation(0))) << uid;
  }
  EXPECT_NE(line, str(run.at(other, P::DENSITY, 0).getEquation(0))) << other;
}

/// Expects `uid`'s expansion parallel to the flow alone with no density
/// along it (a reinforced grade, of a density to ISO 1183): dL/L (293 K),
/// the mean coefficient (293 K) and the coefficient (0 K) over 293 to
/// 328.16 K in one segment, the coefficient `a` constant, dL/L
/// a (T - 293).
inline void expectReinforcedExpansion(const Run& run, long uid, double a) {
  SCOPED_TRACE(uid);
  const double t0 = ConstantsForPlasticsData::ISO_10350_MIN_T, t1 = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(t0, d.getTemperature(0)) << p;
    EXPECT_EQ(t1, d.getTemperature(1)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 1)) << p;
  }
  EXPECT_EQ(str(run.at(uid, P::MTE, 0, 0).getEquation(0)), str(run.at(uid, P::CTE, 0, 0).getEquation(0)));
  for (double t : {t0, 310.0, t1}) {
    EXPECT_NEAR(a, run.value(uid, P::CTE, 0, 0, t), 1e-6 * a) << t;
    EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, 0, t), 1e-9 + 1e-6 * a * (t - 293)) << t;
  }
  const BlockOfData* rho = run.find(uid, P::DENSITY, 0);
  EXPECT_TRUE(rho != nullptr && rho->isSinglePointData());
}

}  // namespace P76Line
}  // namespace AcetalsTest
