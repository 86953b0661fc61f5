// Checks the binary and ternary nickel alloys (zDefineNiAlloysP84 on) share:
// a melt's expansion from its density, and the nickel-cobalt resistivity
// through the Curie point with the conductivity stored from it.  Header
// only.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/References.h"

namespace NiAlloysTest {

/// The number in a text right after `before`, where `after` follows it; NAN
/// when the text has no such place.
inline double numberIn(const std::string& text, const std::string& before, const std::string& after) {
  const size_t at = text.find(before);
  if (at == std::string::npos || text.find(after, at + before.size()) == std::string::npos) return NAN;
  return std::atof(text.c_str() + at + before.size());
}

/// Expects dL/L (zero at its reference temperature T0, which lies in the
/// density's range), its mean coefficient over (T - T0) and its slope, the
/// expansion coefficient, to follow the density rho as (rho(T0) / rho)^(1/3)
/// - 1 within `tolerance`, on the density's breakpoints; reference
/// temperatures T0 for dL/L and the mean coefficient, 0 for the others.
inline void expectExpansionFromDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& mte,
                                       const BlockOfData& cte, double tolerance) {
  const int DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE, CTE = DefinePropNames::CTE,
            RHO = DefinePropNames::DENSITY;
  const double T0 = dll.getRefTemperatureK(), T1 = rho.getTemperature(rho.getNumOfEqu());
  EXPECT_LE(rho.getTemperature(0), T0);
  EXPECT_GT(T1, T0);
  EXPECT_EQ(T0, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, DLL, T0), 1e-8);
  for (const BlockOfData* d : {&dll, &mte, &cte}) {
    EXPECT_EQ(rho.getNumOfEqu(), d->getNumOfEqu());
    for (int i = 0; i <= rho.getNumOfEqu(); ++i) EXPECT_EQ(rho.getTemperature(i), d->getTemperature(i));
  }
  const double rho0 = valueAt(rho, RHO, T0), T00 = rho.getTemperature(0);
  for (double T = T00 + 0.5; T < T1; T += (T1 - T00) / 11) {
    EXPECT_NEAR(std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1, valueAt(dll, DLL, T), tolerance) << T;
    if (std::fabs(T - T0) > 1) {
      EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - T0) / valueAt(dll, DLL, T), 1e-5) << T;
    }
    const double slope = (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5));
    EXPECT_NEAR(1, valueAt(cte, CTE, T) / slope, 1e-5) << T;
  }
}

/// Expects the resistivity of a nickel-cobalt alloy (phase 0) and its
/// conductivity twin: three segments from 36 K or above, the Curie
/// temperature of the note above the first inner breakpoint, the note the
/// Curie remark and the base note of its source, rising all the way, the
/// conductivity its reciprocal.  Returns the Curie temperature of the note.
inline double expectNickelCobaltResistivity(const Alloys& a, long uid) {
  const int RES = DefinePropNames::ELECTRICAL_RESISTIVITY, COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
  SCOPED_TRACE(uid);
  const BlockOfData &res = a.at(uid, RES, 0), &cond = a.at(uid, COND, 0);
  const std::string note = str(res.note), base = str(References::TJIM_NI_CO_RESISTIVITY_1988_BASE_NOTE);
  expectTwin(res, cond, note);
  EXPECT_EQ(str(res.getComposition()), str(cond.getComposition()));
  EXPECT_EQ(str(References::TJIM_NI_CO_RESISTIVITY_1988), str(res.getReference()));
  EXPECT_EQ(0u, note.find(str(ConstantsForDiscontinuities::CURIE) + " point near $$"));
  EXPECT_LT(base.size(), note.size());
  if (base.size() < note.size()) {
    EXPECT_EQ(base, note.substr(note.size() - base.size()));
  }
  const double curie = numberIn(note, "near $$", "K$$, ");
  EXPECT_EQ(3, res.getNumOfEqu());
  EXPECT_LE(36, res.getTemperature(0));
  EXPECT_LT(res.getTemperature(1), curie);
  const double top = res.getTemperature(3);
  for (double T = res.getTemperature(0); T < top; T += 10)
    EXPECT_LT(valueAt(res, RES, T), valueAt(res, RES, std::fmin(T + 10, top))) << T;
  EXPECT_NEAR(1, valueAt(cond, COND, curie) * valueAt(res, RES, curie), 1e-12);
  return curie;
}

/// A record of a composition series as its class's table lists it: unique
/// ID, full name, family, built composition, solidus and liquidus, curves
/// and single values, melting point.
struct SeriesRow {
  long uid;
  const char *name, *family, *composition;
  double solidus, liquidus;
  int curves, singles;
  double melting;
};

/// The record table expectRows takes for series of records, one after the
/// other with a separator of the nickel group between two.
inline std::vector<Row> seriesRows(const std::vector<const std::vector<SeriesRow>*>& series) {
  std::vector<Row> rows;
  for (size_t g = 0; g < series.size(); ++g) {
    if (g > 0) rows.push_back(separator("Ni"));
    for (const SeriesRow& s : *series[g])
      rows.push_back(
          {s.uid, s.name, {}, "", s.family, s.composition, s.curves, s.singles, s.solidus, s.liquidus, s.melting});
  }
  return rows;
}

/// Expects every set of the run to carry the version code that `version`
/// gives for its record, property and reference (none checked where it
/// gives ""), and every curve of several segments to meet at its inner
/// breakpoints.
inline void expectVersionsAndContinuity(
    const Alloys& a, const std::function<std::string(const Material&, int, const std::string&)>& version) {
  for (long i = 0; i < a.records(); ++i) {
    const Material& m = a.record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << str(m.getFullName()) << " " << p << " " << q);
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
      const std::string want = version(m, p, str(d.getReference()));
      if (!want.empty()) {
        EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr()));
      }
    });
  }
}

/// The cobalt (or other second element) content in at % of a built
/// composition text, read from its atom-per-cent list ("... or 90.1 Ni,
/// 9.9 Co (at %)").
inline double atomPercentOf(const std::string& composition, const std::string& element) {
  const size_t orAt = composition.find(" or ");
  if (orAt == std::string::npos) return NAN;
  return numberIn(composition.substr(orAt), "Ni, ", " " + element + " (at %)");
}

}  // namespace NiAlloysTest
