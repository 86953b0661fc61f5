// The glass classes zDefineGlassesP001 to zDefineGlassesP005 for their
// tests: each class loaded once on its own at an index away from 0, and
// the checks their records share.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace GlassesTest {

using FeAlloysTest::SetCounts;

inline const Glasses& p001() { static const Glasses g(1, 1, 40, 7); return g; }
inline const Glasses& p002() { static const Glasses g(2, 2, 40, 16); return g; }
inline const Glasses& p003() { static const Glasses g(3, 3, 40, 14); return g; }
inline const Glasses& p004() { static const Glasses g(4, 4, 40, 7); return g; }
inline const Glasses& p005() { static const Glasses g(5, 5, 40, 7); return g; }

/// One row of a class's table of counts: the record in class order, its
/// unique ID (-1 for a separator), name and the curve and single-value
/// sets it holds.
struct CountRow {
  long uid;
  const char* name;
  int curves, singles;
};

/// Expects the class to have appended exactly the rows, in order, with
/// their set counts, and nothing past them; returns the totals.
template <size_t N>
SetCounts expectCounts(const Glasses& g, const CountRow (&rows)[N]) {
  EXPECT_EQ(g.start() + (long)N, g.end());
  EXPECT_EQ(-1, g.materials()[(FXint)g.end()].getUniqueID());
  SetCounts total{};
  for (size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(rows[i].name);
    const Material& m = g.record((int)i);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ(rows[i].curves, countSets(m).curves);
    EXPECT_EQ(rows[i].singles, countSets(m).singles);
    total.curves += countSets(m).curves;
    total.singles += countSets(m).singles;
  }
  return total;
}

/// Expects the two sets of a resistivity/conductivity pair to be one text
/// on one range, with the reciprocal note after the pair's own note.
inline void expectElectricalPair(const Glasses& g, long uid, const FXString& ownNote) {
  SCOPED_TRACE(uid);
  const BlockOfData& r = g.at(uid, DefinePropNames::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = g.at(uid, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_EQ(r.getNumOfEqu(), c.getNumOfEqu());
  for (int k = 0; k < r.getNumOfEqu(); ++k) EXPECT_EQ(str(r.getEquation(k)), str(c.getEquation(k)));
  for (int k = 0; k <= r.getNumOfEqu(); ++k) EXPECT_EQ(r.getTemperature(k), c.getTemperature(k));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  const FXString reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY;
  EXPECT_EQ(str(ownNote), str(r.getNote()));
  EXPECT_EQ(str(ownNote.empty() ? reciprocal : ownNote + ", " + reciprocal), str(c.getNote()));
  const double x = r.getTemperature(0);
  EXPECT_NEAR(1.0, DataChecker::value(r, DefinePropNames::ELECTRICAL_RESISTIVITY, x) *
                       DataChecker::value(c, DefinePropNames::ELECTRICAL_CONDUCTIVITY, x), 1e-9);
}

/// Expects a mean-coefficient expansion group: the mean and instantaneous
/// coefficient one text, dL/L zero at 293 K with that slope, the density
/// the room-temperature value carried along dL/L, and the mean coefficient's
/// own note (most sources give none).
inline void expectMeanExpansion(const Glasses& g, long uid, double a, double rho293, const std::string& mteNote = "") {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const BlockOfData& dll = g.at(uid, P::DL_L, 0);
  const BlockOfData& mte = g.at(uid, P::MTE, 0);
  const BlockOfData& cte = g.at(uid, P::CTE, 0);
  const BlockOfData& rho = g.at(uid, P::DENSITY, 0);
  EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  EXPECT_EQ(mteNote, str(mte.getNote()));
  EXPECT_DOUBLE_EQ(a, DataChecker::value(mte, P::MTE, 400));
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-9);
  EXPECT_NEAR(-20 * a, DataChecker::value(dll, P::DL_L, 273), 1e-9);
  for (double T : {273.0, 293.0, dll.getTemperature(1)})
    EXPECT_NEAR(rho293 / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3), DataChecker::value(rho, P::DENSITY, T),
                1e-4 * rho293) << T;
}

/// Expects a melt's viscosity at phase 1 from 10^13.5 Pa-s at its lower
/// end to 10^top Pa-s at its upper end.
inline void expectViscosity(const Glasses& g, long uid, double lo, double hi, double top) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 0));
  const BlockOfData& d = g.at(uid, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(hi, d.getTemperature(1));
  EXPECT_NEAR(13.5, std::log10(DataChecker::value(d, P::VISCOSITY, lo)), 0.05);
  EXPECT_NEAR(top, std::log10(DataChecker::value(d, P::VISCOSITY, hi)), 0.05);
}

/// True when the text begins with the prefix (a single value's note ends in
/// the room-temperature remark).
inline bool startsWith(const FXString& text, const FXString& prefix) { return str(text).rfind(str(prefix), 0) == 0; }

}  // namespace GlassesTest
