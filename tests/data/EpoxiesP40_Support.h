// The epoxy classes from zDefineEpoxiesP40 on, for their tests: those of
// them registered loaded together for the handbook audits, and the checks
// their data sheets' sets share (strengths given in ksi, the dielectric
// curves at the test temperatures of their labels, the resistivity line
// stored as resistivity and as conductivity, the expansion broken at the
// glass transition and again 20 K higher).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace EpoxiesP40Test {

using namespace EpoxiesP20Test;

/// The classes P40 to P44 (the Stycast, LORD and Henkel grades), in load
/// order.  The conductive adhesives and research resins from P45 on have
/// audits of their own: their silver-filled resistivities rise with
/// temperature.
inline std::vector<std::string> registeredFromP40() {
  std::vector<std::string> run;
  for (int part = 40; part <= 44 && DataTest::isRegistered(classNames(part, part)[0]); ++part)
    run.push_back(classNames(part, part)[0]);
  return run;
}

/// Those classes loaded once for the handbook audits, records looked up by
/// unique ID (the family's earlier classes land apart).
inline const HandbookCheck::Family& fromP40() {
  static const HandbookCheck::Family f(registeredFromP40(), 300, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// A strength the data sheet gives in ksi: the record, the property, the
/// number of ksi and the orientation of phase 0 (-1: the phase-level set).
struct KsiValue {
  long uid;
  int property;
  double ksi;
  int orientation = -1;
};

/// Expects each strength stored in MPa as its ksi times the data sheet
/// factor.
template <size_t N>
void expectKsiStrengths(const Epoxies& run, const KsiValue (&rows)[N]) {
  for (const KsiValue& r : rows) {
    EXPECT_DOUBLE_EQ(r.ksi * ConstantsForSinglePointData::KSI_TO_MPA,
                     valueOf(run, r.uid, r.property, 0, r.orientation, 293.15))
        << r.uid << " " << r.property << " " << r.orientation;
  }
}

/// The Celsius temperature a label "tested at $$25C$$" names (NaN for
/// none).
inline double testedAtCelsius(const std::string& label) {
  const size_t at = label.find("tested at $$");
  return at == std::string::npos ? NAN : std::atof(label.c_str() + at + 12);
}

/// Expects the dielectric curves of `uid` on `orientations` orientations of
/// phase 0 (none beyond): the permittivity and the dissipation factor of
/// one orientation under one label, whose test temperature is their
/// reference temperature, the dissipation factor's note the permittivity's
/// (or that with a word on a value); each continuous at its inner
/// breakpoints and positive at every breakpoint.
inline void expectDielectricsAtTheirTemperatures(const Epoxies& run, long uid, int orientations) {
  SCOPED_TRACE(uid);
  for (int o = 0; o < orientations; ++o) {
    const std::string label = run.orientationLabel(uid, DK, 0, o);
    EXPECT_EQ(label, run.orientationLabel(uid, DF, 0, o)) << o;
    EXPECT_EQ(0u, str(run.at(uid, DF, 0, o).getNote()).find(str(run.at(uid, DK, 0, o).getNote()))) << o;
    for (int p : {DK, DF}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(testedAtCelsius(label)), d.getRefTemperatureK()) << label;
      for (int k = 0; k <= d.getNumOfEqu(); ++k) {
        const double f = d.getTemperature(k);
        EXPECT_GT(valueAt(d, p, f), 0) << p << " " << f;
        if (k > 0 && k < d.getNumOfEqu()) {
          EXPECT_NEAR(valueAt(d, p, f * (1 - 1e-9)), valueAt(d, p, f * (1 + 1e-9)), 1e-4 * valueAt(d, p, f)) << p;
        }
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, DK, 0, orientations));
  EXPECT_EQ(nullptr, run.find(uid, DF, 0, orientations));
}

/// Expects the volume resistivity of `uid` as the line of ln rho through
/// `rho293` (ohm-m) at 293 K and `rhoTop` at the top of its range `top`,
/// stored as resistivity and as conductivity: the conductivity's note the
/// resistivity's with the reciprocal named, its value the reciprocal.
inline void expectResistivityLine(const Epoxies& run, long uid, double rho293, double top, double rhoTop) {
  SCOPED_TRACE(uid);
  const BlockOfData& r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_EQ(1, r.getNumOfEqu());
  EXPECT_EQ(293.0, r.getTemperature(0));
  EXPECT_EQ(top, r.getTemperature(1));
  EXPECT_NEAR(rho293, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 5e-4 * rho293);
  EXPECT_NEAR(rhoTop, valueAt(r, P::ELECTRICAL_RESISTIVITY, top), 5e-4 * rhoTop);
  for (double t : {293.0, (293 + top) / 2, top}) {
    EXPECT_DOUBLE_EQ(1 / valueAt(r, P::ELECTRICAL_RESISTIVITY, t), valueAt(c, P::ELECTRICAL_CONDUCTIVITY, t)) << t;
  }
  EXPECT_EQ(str(r.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(c.getNote()));
}

/// Expects the mean coefficient of `uid` (orientation `o` of phase 0)
/// broken at the glass transition (its dL/L's inner breakpoint) and again
/// `above` K higher, constant below the glass transition.
inline void expectMeanBrokenAtTgAnd20KHigher(const Epoxies& run, long uid, double above = 20, int o = -1) {
  SCOPED_TRACE(uid);
  const BlockOfData& mte = run.at(uid, P::MTE, 0, o);
  const double tg = run.at(uid, P::DL_L, 0, o).getTemperature(1);
  ASSERT_EQ(3, mte.getNumOfEqu());
  EXPECT_EQ(tg, mte.getTemperature(1));
  EXPECT_EQ(tg + above, mte.getTemperature(2));
  EXPECT_DOUBLE_EQ(valueAt(mte, P::MTE, mte.getTemperature(0)), valueAt(mte, P::MTE, tg - 1));
}

/// Expects a cured density curve on the breakpoints of the dL/L curve
/// `dll` and, over their range, the room-temperature density over (1 +
/// dL/L)^3 (to 1e-6).
inline void expectDensityFollowsExpansion(const BlockOfData& rho, const BlockOfData& dll) {
  ASSERT_EQ(dll.getNumOfEqu(), rho.getNumOfEqu());
  for (int k = 0; k <= dll.getNumOfEqu(); ++k) {
    EXPECT_EQ(dll.getTemperature(k), rho.getTemperature(k)) << k;
  }
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  const double rho293 = valueAt(rho, P::DENSITY, 293);
  for (double t = lo; t <= hi; t += (hi - lo) / 40) {
    const double expected = rho293 / std::pow(1 + valueAt(dll, P::DL_L, t), 3);
    EXPECT_NEAR(expected, valueAt(rho, P::DENSITY, t), 1e-6 * expected) << t;
  }
}

/// Expects the expansion of `uid` at orientation `o` of phase 0 (-1: phase
/// level) split at its knee as the recipe makes it: dL/L zero at 293 K,
/// straight on each segment and continuous at the knee, the mean
/// coefficient its slope below the knee and dL/L / (T - 293) above it
/// (within `mteWithin`), the cured density on the breakpoints of dL/L the
/// room-temperature density over (1 + dL/L)^3 (to 1e-6); no CTE.
inline void expectSplitExpansionAt(const Epoxies& run, long uid, int o, double mteWithin = 6e-4) {
  SCOPED_TRACE(uid);
  SCOPED_TRACE(o);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0, o);
  const BlockOfData& mte = run.at(uid, P::MTE, 0, o);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0, o);
  ASSERT_EQ(2, dll.getNumOfEqu());
  const double lo = dll.getTemperature(0), knee = dll.getTemperature(1), hi = dll.getTemperature(2);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  EXPECT_NEAR(valueAt(dll, P::DL_L, knee - 1e-7), valueAt(dll, P::DL_L, knee + 1e-7), 1e-9);
  const double a1 = (valueAt(dll, P::DL_L, knee) - valueAt(dll, P::DL_L, lo)) / (knee - lo);
  EXPECT_NEAR(a1, valueAt(mte, P::MTE, lo), 1e-9 * a1);
  EXPECT_EQ(hi, mte.getTemperature(mte.getNumOfEqu()));
  for (double t = knee; t <= hi; t += (hi - knee) / 40) {
    const double mean = valueAt(dll, P::DL_L, t) / (t - 293);
    EXPECT_NEAR(mean, valueAt(mte, P::MTE, t), mteWithin * mean) << t;
  }
  expectDensityFollowsExpansion(rho, dll);
  EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0, o));
}

/// Expects the volume resistivity of each material stored twice at phase
/// 0, orientation `o`, as resistivity and as conductivity of the sheet's
/// version `version`: the same number or line (read as its reciprocal), the
/// same reference, the conductivity's note the one naming the reciprocal.
inline void expectVersionedResistivityPairs(const Epoxies& run, const std::vector<long>& uids, const char* version,
                                            int o = -1) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_TRUE(sameCurve(r, c));
    const double rho = valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15);
    EXPECT_GT(rho, 0);
    EXPECT_DOUBLE_EQ(1 / rho, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    EXPECT_EQ(version, str(r.getAddEditHistoryVersionStr()));
    EXPECT_EQ(version, str(c.getAddEditHistoryVersionStr()));
    EXPECT_NE(std::string::npos,
              str(c.getNote()).find(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)));
    EXPECT_EQ(std::string::npos, str(r.getNote()).find("reciprocal"));
  }
}

/// Expects the one-coefficient expansion of `uid` at orientation `o` of
/// phase 0 (-1: phase level) as the recipe makes it: dL/L zero at 293 K with
/// the coefficient's slope, the mean coefficient the coefficient, all on
/// one range, and the cured density, where there is one, the
/// room-temperature density over (1 + dL/L)^3 (to 1e-6).
inline void expectOneCoefficientExpansion(const Epoxies& run, long uid, int o) {
  SCOPED_TRACE(uid);
  SCOPED_TRACE(o);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0, o);
  const BlockOfData& cte = run.at(uid, P::CTE, 0, o);
  const BlockOfData& mte = run.at(uid, P::MTE, 0, o);
  ASSERT_EQ(1, dll.getNumOfEqu());
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  const double alpha = valueAt(cte, P::CTE, 293);
  EXPECT_NEAR(alpha * (hi - lo), valueAt(dll, P::DL_L, hi) - valueAt(dll, P::DL_L, lo), 1e-9);
  EXPECT_DOUBLE_EQ(alpha, valueAt(mte, P::MTE, hi));
  for (const BlockOfData* d : {&cte, &mte}) {
    EXPECT_EQ(lo, d->getTemperature(0));
    EXPECT_EQ(hi, d->getTemperature(1));
  }
  if (const BlockOfData* rho = run.find(uid, P::DENSITY, 0, o)) expectDensityFollowsExpansion(*rho, dll);
}

}  // namespace EpoxiesP40Test
