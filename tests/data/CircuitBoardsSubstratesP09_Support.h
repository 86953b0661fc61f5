// The circuit board substrate classes zDefineCircuitBoardsSubstratesP09
// onwards, for their tests: the run of a class, the family's record check
// (identity of the laminates and separators) and the relations every
// laminate's sets keep: versions by property, one reference per record,
// the resistivity stored twice, the expansion triples by direction and
// the dielectric curves by test temperature.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/HandbookCheckSupport.h"
#include "data/CircuitBoardsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"
#include "support/DataTestSupport.h"

namespace cb09 {

using namespace CircuitBoardsTest;

/// The family's record check (CircuitBoardsTest::expectRecordsAndSeparators):
/// a laminate has a trimmed name and a composition.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  expectRecordsAndSeparators(run, rows, [](const Material& m, bool separator) {
    if (separator) return;
    const std::string name = str(m.getFullName());
    ASSERT_FALSE(name.empty());
    EXPECT_NE(' ', name.front());
    EXPECT_NE(' ', name.back());
    EXPECT_FALSE(str(m.getComposition()).empty());
  });
}

/// The temperature (C) of a dielectric orientation label "tested at
/// $$23C$$"; a failure and 1e10 when the label is not of that form.
inline double testedAtCelsius(const std::string& label) {
  const std::string head = "tested at $$";
  const std::size_t c = label.rfind("C$$");
  if (label.compare(0, head.size(), head) != 0 || c == std::string::npos || c + 3 != label.size()) {
    ADD_FAILURE() << "not a test temperature: " << label;
    return 1e10;
  }
  return std::atof(label.substr(head.size(), c - head.size()).c_str());
}

/// Expects the relations every set of the laminate `uid` keeps:
/// - it cites `reference` under "992" (surface resistivity) or "936";
/// - the resistivity and conductivity pair, where there is one, store one
///   number (PolymerGradesTest::expectResistivityPairOf);
/// - each expansion direction (orientation 0 X, 1 Y, 2 Z of phase 0) holds
///   the triple dL/L, mean coefficient and coefficient (which a direction in
///   two segments may lack), labelled by its direction, dL/L and the mean
///   coefficient of reference 293 K and the coefficient of none, dL/L zero
///   at 293 K, segments meeting at their breakpoints; in the one-segment form the
///   three share one range, the coefficient is the mean coefficient's text
///   and the mean coefficient's note opens "limited data, " and the
///   direction, the others' being it and the note that they come from it;
/// - each dielectric curve (constant and dissipation factor) lies on an
///   orientation labelled by its test temperature, which is its reference
///   temperature, and is a polynomial in the frequency or its logarithm.
/// The sets of the properties of `others` cite the reference given there
/// instead (the empty text for a sheet's bare value).
/// The one direction whose dL/L line is not zero at 293 K, as its sheet
/// gives it: the meteorwave m-ply's Z line, its constant 298 times its slope
/// where every other line's is 293 times (-2.75e-4 at 293 K).
inline double sheetsDlLAt293(long uid, int orientation) { return uid == 10394 && orientation == 2 ? -2.75e-4 : 0.0; }

inline void expectLaminateRelations(const Run& run, long uid, const FXString& reference,
                                    const std::map<int, std::string>& others = {}) {
  SCOPED_TRACE(uid);
  const Material& m = run.byId(uid);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const auto other = others.find(p);
    EXPECT_EQ(other != others.end() ? other->second : str(reference), str(d.getReference()));
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "936", str(d.getAddEditHistoryVersionStr()));
    if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) {
      ASSERT_GE(o, 0);
      EXPECT_FALSE(d.isSinglePointData());
      EXPECT_EQ(TempConversion::convertCtoK(testedAtCelsius(run.orientationLabel(uid, p, q, o))),
                d.getRefTemperatureK());
      const int fit = (int)d.getEquationType();
      EXPECT_TRUE(fit == 0 || fit == 7) << fit;
      EXPECT_GT(d.getTemperature(0), 1e5) << "breakpoints in Hz";
    }
    if (p == P::ELECTRICAL_RESISTIVITY) {
      // the conductivity at the same place holds the same text under the
      // note the shared builder makes of the resistivity's
      const BlockOfData& c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, q, o);
      EXPECT_EQ(str(d.getEquation(0)), str(c.getEquation(0)));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, d.note)),
                str(c.note));
      EXPECT_EQ(run.phaseLabel(uid, p, q), run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, q));
      if (o >= 0) { EXPECT_EQ(run.orientationLabel(uid, p, q, o), run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, q, o)); }
      const double r = DataChecker::value(d, p, 293.15);
      EXPECT_NEAR(1 / r, DataChecker::value(c, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-6 / r);
    }
  });
  for (int o = 0; o < 3; ++o) {
    const BlockOfData* dll = run.find(uid, P::DL_L, 0, o);
    if (!dll) continue;
    SCOPED_TRACE(boardDirection(o));
    const BlockOfData& mte = run.at(uid, P::MTE, 0, o);
    const BlockOfData* cte = run.find(uid, P::CTE, 0, o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      if (!run.find(uid, p, 0, o)) continue;
      EXPECT_EQ(boardDirection(o), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(0, (int)run.at(uid, p, 0, o).getEquationType()) << p;
    }
    EXPECT_EQ(293.0, dll->getRefTemperatureK());
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    // only a two-segment direction may go without its coefficient
    if (cte) {
      EXPECT_EQ(0.0, cte->getRefTemperatureK());
    } else {
      EXPECT_GT(dll->getNumOfEqu(), 1);
    }
    EXPECT_NEAR(sheetsDlLAt293(uid, o), run.value(uid, P::DL_L, 0, o, 293), 1e-10);
    EXPECT_LT(0.0, run.value(uid, P::MTE, 0, o, 300));
    // segments meet at their inner breakpoints, to the sheets' digits
    for (const BlockOfData* d : {dll, &mte})
      for (int k = 1; k < d->getNumOfEqu(); ++k) {
        const double x = d->getTemperature(k), p = d == dll ? P::DL_L : P::MTE;
        const double below = DataChecker::value(*d, (int)p, x - 1e-9), above = DataChecker::value(*d, (int)p, x + 1e-9);
        EXPECT_NEAR(below, above, 1e-6 * std::fabs(below)) << p << " at " << x;
      }
    if (dll->getNumOfEqu() == 1) {
      ASSERT_NE(nullptr, cte);
      for (const BlockOfData* d : {&mte, cte}) {
        EXPECT_EQ(dll->getTemperature(0), d->getTemperature(0));
        EXPECT_EQ(dll->getTemperature(1), d->getTemperature(1));
        EXPECT_EQ(1, d->getNumOfEqu());
      }
      EXPECT_EQ(str(mte.getEquation(0)), str(cte->getEquation(0)));
      const std::string note = str(mte.note);
      EXPECT_EQ(0u, note.find("limited data, " + boardDirection(o))) << note;
      const std::string derived = note + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
      EXPECT_EQ(derived, str(dll->note));
      EXPECT_EQ(derived, str(cte->note));
      // the line's slope is the mean coefficient
      EXPECT_NEAR(run.value(uid, P::MTE, 0, o, 300), run.value(uid, P::DL_L, 0, o, 294) - run.value(uid, P::DL_L, 0, o, 293),
                  1e-12);
    }
  }
}

/// The same for every laminate of the run.
inline void expectRunRelations(const Run& run, const FXString& reference) {
  for (int i = 0; i < run.records(); ++i) {
    const long uid = run.record(i).getUniqueID();
    if (uid != -1) expectLaminateRelations(run, uid, reference);
  }
}

/// Expects `uid`'s dielectric curves of property `p` on phase `q` to be one
/// per test temperature of `celsius`, in ascending order at orientations 0,
/// 1, ..., each labelled by its temperature, of that reference temperature,
/// on `lo` to `hi` Hz in one segment of ln f; and nothing past them.
inline void expectTestTemperatures(const Run& run, long uid, int p, int q, const std::vector<int>& celsius, double lo,
                                   double hi) {
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
    const BlockOfData& d = run.at(uid, p, q, (int)o);
    EXPECT_EQ(celsius[o], testedAtCelsius(run.orientationLabel(uid, p, q, (int)o)));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(lo, d.getTemperature(0));
    EXPECT_EQ(hi, d.getTemperature(1));
  }
  EXPECT_EQ(nullptr, run.find(uid, p, q, (int)celsius.size()));
}

/// Expects `uid`'s density curve to fall from its value at 293 K as the
/// sheets calculate it, along the expansion of the X direction taken twice
/// and of the Z direction, within `tolerance` of that value, at its ends and
/// 350 K.
inline void expectDensityAlongXXZ(const Run& run, long uid, double tolerance = 5e-4) {
  SCOPED_TRACE(uid);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  const double at293 = run.value(uid, P::DENSITY, 0, -1, 293);
  for (double t : {rho.getTemperature(0), 350.0, rho.getTemperature(1)}) {
    const double x = 1 + run.value(uid, P::DL_L, 0, 0, t), z = 1 + run.value(uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR(at293 / (x * x * z), run.value(uid, P::DENSITY, 0, -1, t), tolerance * at293) << t;
  }
}

/// The thickness text that opens `uid`'s density note and closes its mean
/// coefficients' notes (a fastRise EZ bondply or coverply); a failure when
/// they do not agree.
inline std::string expectThicknessNotes(const Run& run, long uid) {
  SCOPED_TRACE(uid);
  const std::string calculated = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  const std::string note = str(run.at(uid, P::DENSITY, 0).note);
  EXPECT_GT(note.size(), calculated.size());
  if (note.size() <= calculated.size()) return "";
  const std::string thickness = note.substr(0, note.size() - calculated.size());
  EXPECT_EQ(thickness + calculated, note);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ("limited data, " + boardDirection(o) + ", " + thickness, str(run.at(uid, P::MTE, 0, o).note));
  return thickness;
}

/// The values of one record of the meteorwave sheet: surface resistivities
/// after high temperature and humidity exposure (ohm), conductivity (W/(cm
/// K)), specific heat (J/(g K)), diffusivity (cm2/s), volume resistivities
/// after the two exposures (ohm-m), density at 293 K, the in-plane and Z
/// mean coefficients, the dielectric constant and dissipation factor at 2
/// and 10 GHz, and the resin content that opens the dielectric notes ("" for
/// none).
struct MeteorwaveValues {
  long uid;
  double sHot, sHumid, k, cpJ, dif, rHot, rHumid, rho293, aXY, aZ, dk2, dk10, df2, df10;
  const char* resin;
};

/// Expects `v.uid` to hold the meteorwave sheet's 21 sets of those values:
/// the resistivities after exposure (the volume ones stored twice), the
/// thermal values with the diffusivity k / (rho cp), the density along 2 X
/// + Z, X and Y expansion from 233 K and Z from 293 K to 398.16 K, and
/// the dielectric lines in f from 2 to 10 GHz under their method labels.
inline void expectMeteorwaveSheet(const Run& run, const MeteorwaveValues& v) {
  SCOPED_TRACE(v.uid);
  const long uid = v.uid;
  EXPECT_EQ(21, DataTest::countDataSets(run.byId(uid)));
  const double surface[] = {v.sHot, v.sHumid}, volume[] = {v.rHot, v.rHumid};
  for (int i = 0; i < 2; ++i) {
    const BlockOfData& s = run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, i);
    EXPECT_TRUE(s.isSinglePointData());
    EXPECT_NEAR(surface[i], run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, i, -1, 293.15), 1e-9 * surface[i]);
    EXPECT_EQ(0u, str(s.note).find(run.phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, i) + ", "));
    PolymerGradesTest::expectResistivityPairOf(run, uid, volume[i], i);
    EXPECT_EQ(run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, i), str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, i).note));
  }
  const double k = run.value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15), rho = run.value(uid, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(v.k, k, 1e-12);
  EXPECT_NEAR(v.cpJ / 4.184, run.value(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(v.rho293, rho, 5e-4);
  EXPECT_NEAR(v.dif, run.value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(k / (rho * v.cpJ), v.dif, 2e-4 * v.dif);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(run.at(uid, P::THERMAL_DIFFUSIVITY, 0).note));
  expectDensityAlongXXZ(run, uid);
  const BlockOfData& density = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(293.0, density.getTemperature(0));
  EXPECT_EQ(398.16, density.getTemperature(1));
  const double a[] = {v.aXY, v.aXY, v.aZ};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& mte = run.at(uid, P::MTE, 0, o);
    EXPECT_EQ(o < 2 ? 233.0 : 293.0, mte.getTemperature(0)) << o;
    EXPECT_EQ(398.16, mte.getTemperature(1)) << o;
    EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, 300), 1e-15) << o;
  }
  const std::string x = str(run.at(uid, P::MTE, 0, 0).note), y = str(run.at(uid, P::MTE, 0, 1).note);
  const std::string head = "limited data, ";
  EXPECT_EQ(head + boardDirection(0), x.substr(0, head.size() + 11));
  EXPECT_EQ(head + boardDirection(1), y.substr(0, head.size() + 11));
  EXPECT_EQ(x.substr(head.size() + 11), y.substr(head.size() + 11));
  const std::string limited = str(UserLabels::limitedData("2 GHz and 10 GHz"));
  const struct {
    int p;
    double at2, at10, tolerance;
  } lines[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, v.dk2, v.dk10, 5e-3}, {P::DISSIPATION_FACTOR, v.df2, v.df10, 5e-5}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.p);
    const BlockOfData& d = run.at(uid, l.p, 0, 0);
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_EQ(2e9, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(1));
    EXPECT_NEAR(l.at2, run.value(uid, l.p, 0, 0, 2e9), l.tolerance);
    EXPECT_NEAR(l.at10, run.value(uid, l.p, 0, 0, 1e10), l.tolerance);
    EXPECT_EQ(0u, str(d.note).find(v.resin + (l.p == P::DISSIPATION_FACTOR ? run.phaseLabel(uid, l.p, 0) + ", " + limited : limited)))
        << str(d.note);
  }
  EXPECT_NE(run.phaseLabel(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0), run.phaseLabel(uid, P::DISSIPATION_FACTOR, 0));
}

/// Expects `uid`'s set (property, phase, orientation; -1 phase level) to be
/// a single value `value`; returns it.
inline const BlockOfData& expectSingle(const Run& run, long uid, int p, int q, int o, double value) {
  SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
  const BlockOfData& d = run.at(uid, p, q, o);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(value, run.value(uid, p, q, o, 293.15), 1e-12 * std::fabs(value));
  return d;
}

/// Expects the flexural strengths of `uid` in the machine (phase 0) and
/// cross-machine direction (phase 1) to be the sheet's `mdKsi` and `cdKsi`
/// stored in MPa, under two direction labels, their notes opened by `head`
/// and otherwise the ones of `like` (a laminate of the same layout).
inline void expectFlexuralKsi(const Run& run, long uid, double mdKsi, double cdKsi, const std::string& head, long like) {
  const double ksi[] = {mdKsi, cdKsi};
  for (int q = 0; q < 2; ++q) {
    const std::string note = str(expectSingle(run, uid, P::FLEXURAL_STRENGTH, q, -1, ksi[q] * 6.895).note);
    EXPECT_EQ(0u, note.find(head)) << note;
    EXPECT_EQ(run.phaseLabel(like, P::FLEXURAL_STRENGTH, q), run.phaseLabel(uid, P::FLEXURAL_STRENGTH, q));
    const std::string other = str(run.at(like, P::FLEXURAL_STRENGTH, q).note);
    EXPECT_EQ(other.substr(other.size() - (note.size() - head.size())), note.substr(head.size()));
  }
  EXPECT_NE(run.phaseLabel(uid, P::FLEXURAL_STRENGTH, 0), run.phaseLabel(uid, P::FLEXURAL_STRENGTH, 1));
}

/// The minimum-value opening of a flexural note.
inline std::string minimumHead() { return str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", "; }

/// Expects the curve of `uid` in the handbook run at (property, phase,
/// orientation) to fall (or rise) over its whole range and stay above
/// zero (see HandbookCheck::Family::expectMonotone).
inline void expectMonotoneOf(const HandbookCheck::Family& family, long uid, int p, int q, int o, bool falling) {
  const FXArray<Material>& m = family.materials();
  bool found = false;
  for (long i = 0; i < family.size(); ++i)
    if (m[(FXint)i].getUniqueID() == uid) {
      const BlockOfData* d = DataTest::dataSet(m[(FXint)i], p, q, o);
      ASSERT_NE(nullptr, d) << uid << ": " << p << "|" << q << "|" << o;
      HandbookCheck::Family::expectMonotone(m[(FXint)i], p, q, o, *d, falling, 1e-3, NAN, true);
      found = true;
    }
  EXPECT_TRUE(found) << "no record " << uid;
}

/// What the line's handbook tests are written in.
namespace Handbook {
using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = DefinePropNames::DISSIPATION_FACTOR,
              FS = DefinePropNames::FLEXURAL_STRENGTH, SR = DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY;
}  // namespace Handbook

}  // namespace cb09
