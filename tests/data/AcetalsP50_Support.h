// The dissipative, conductive, UV-stabilized and unfilled Hostaform grades
// of zDefineAcetalsP50, for their tests: their handbook run and how their
// stress-strain curves meet the grades' tensile values.  Builds on the
// family's Hostaform support; header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsP51_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P50Line {

/// The handbook run of zDefineAcetalsP50 alone, records by unique ID.
inline const HandbookCheck::Family& conductiveHostaformGrades() { return classFamily(50); }

/// A grade's identity texts: its other names, composition and material
/// note.
struct Identity {
  long uid;
  std::string other, composition, note;
};

/// Expects each row's grade to carry the row's identity texts.
inline void expectIdentities(const Run& run, const std::vector<Identity>& rows) {
  for (const Identity& r : rows) {
    const Material& m = run.byId(r.uid);
    EXPECT_EQ(r.other, str(m.getOtherNames())) << r.uid;
    EXPECT_EQ(r.composition, str(m.getComposition())) << r.uid;
    EXPECT_EQ(r.note, str(m.getMaterialNote())) << r.uid;
  }
}

/// Expects `uid`'s single value of property `p` (phase 0, orientation `o`,
/// -1 at phase level) to be `value` at room temperature, or no such data
/// set where `value` is NaN.
inline void expectSingleOrNone(const Run& run, long uid, int p, int o, double value) {
  const BlockOfData* d = run.find(uid, p, 0, o);
  if (std::isnan(value)) {
    EXPECT_EQ(nullptr, d) << uid << " " << p;
  } else {
    EXPECT_EQ(value, run.value(uid, p, 0, o, 293.15)) << uid << " " << p;
  }
}

/// Expects `uid`'s elongation at yield at orientation 1, to ISO 527 at
/// 50 mm/min, to be `value` %, or none where `value` is NaN (a grade whose
/// one elongation, at orientation 0, is at yield).
inline void expectYieldElongation(const Run& run, long uid, double value) {
  if (std::isnan(value)) {
    EXPECT_EQ(nullptr, run.find(uid, P::PERCENT_ELONGATION, 0, 1)) << uid;
  } else {
    expectIso527At50(run, uid, P::PERCENT_ELONGATION, 1, false);
    EXPECT_EQ(value, run.value(uid, P::PERCENT_ELONGATION, 0, 1, 293.15)) << uid;
  }
}

/// Expects `uid`'s expansion along (`a0`) and across (`a1`) the flow with
/// the density along it from `rho` g/cm3 at 293 K, or, where `a0` is NaN,
/// no expansion and the density `rho` at room temperature alone, to ISO
/// 1183.
inline void expectExpansionOrRoomDensity(const Run& run, long uid, double a0, double a1, double rho) {
  if (std::isnan(a0)) {
    EXPECT_EQ(nullptr, run.find(uid, P::DL_L, 0, 0)) << uid;
    EXPECT_TRUE(run.at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(rho, run.value(uid, P::DENSITY, 0, -1, 293.15)) << uid;
    EXPECT_EQ("ISO(1183)ISO", str(run.at(uid, P::DENSITY, 0).note)) << uid;
  } else {
    expectFlowExpansion(run, uid, a0, a1, rho);
  }
}

/// How far one grade's stress-strain curves may lie from its tensile
/// values: the yield strength (relative), the strain at yield and the
/// strain at break (%-points; a negative one is not checked).
struct TensileMeeting {
  double yieldStress, yieldStrain, breakStrain;
};

/// Expects each of `uid`'s stress-strain curves (phase 0) to rise from zero
/// to its highest stress, the grade's yield strength at the test
/// temperature (its curve over temperature or its single value), at the
/// grade's elongation at yield (orientation `atYield` of the elongation) or
/// with a top so flat that the stress there is within 0.5 % of the
/// highest, and to end at its elongation at break (orientation 0), within
/// `m`; a curve tested to yield ends on its top (within 0.2 %).  Returns
/// the number of curves.
inline int expectCurvesMeetTensileValues(const Run& run, long uid, int atYield, const TensileMeeting& m) {
  const int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION;
  int curves = 0;
  for (; run.find(uid, SS, 0, curves); ++curves) {
    const int o = curves;
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const BlockOfData& d = run.at(uid, SS, 0, o);
    const double t = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    double most = 0, where = 0;
    for (int k = 1; k <= 1000; ++k) {
      const double x = end * k / 1000, v = run.value(uid, SS, 0, o, x);
      if (v > most) most = v, where = x;
    }
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(run.value(uid, SS, 0, o, where * k / 20), run.value(uid, SS, 0, o, where * (k - 1) / 20) - 1e-3 * most)
          << k;
    }
    const double yield = run.value(uid, P::YIELD_STRENGTH, 0, 0, t);
    EXPECT_NEAR(yield, most, m.yieldStress * yield);
    const double at = run.value(uid, EL, 0, atYield, t) / 100;
    if (std::abs(100 * (at - where)) > m.yieldStrain) {
      EXPECT_LE(at, end);
      EXPECT_GT(run.value(uid, SS, 0, o, std::min(at, end)), 0.995 * most) << "at " << at << ", highest at " << where;
    }
    if (run.orientationLabel(uid, SS, 0, o).find(str(ConstantsForPlasticsData::TESTED_TO_YIELD)) != std::string::npos) {
      EXPECT_NEAR(most, run.value(uid, SS, 0, o, end), 2e-3 * most);
    }
    if (m.breakStrain >= 0) {
      EXPECT_NEAR(run.value(uid, EL, 0, 0, t), 100 * end, m.breakStrain);
    }
  }
  return curves;
}

}  // namespace P50Line
}  // namespace AcetalsTest
