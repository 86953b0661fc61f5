// What the tests of the nylon classes from zDefineNylonsPolyamidesP19 on
// share: the sets tested at a stated temperature, values at given points, the melt of a Minlon grade, the expansion
// of one direction against its dL/L, and the joins of a curve's segments.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP12_Support.h"

namespace NylonsP19Test {

using namespace NylonsP12Test;

/// The test temperature a label names ("tested at $$-40C$$, ..."), in C;
/// false when it names none.
inline bool labelTemperature(const std::string& label, double& celsius) {
  const std::string mark = "tested at $$";
  const size_t at = label.find(mark);
  if (at == std::string::npos) return false;
  const size_t from = at + mark.size(), to = label.find("C$$", from);
  if (to == std::string::npos) return false;
  celsius = std::stod(label.substr(from, to - from));
  return true;
}

/// Expects every set of the records whose phase or orientation label names
/// its test temperature to refer to that temperature converted at load
/// (23 C as 296.15 K); returns how many there are.
inline int expectTestedAtTheirLabelTemperature(const Nylons& run, const std::vector<long>& uids) {
  int count = 0;
  for (long uid : uids)
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      double c = 0;
      if (!labelTemperature(run.phaseLabel(uid, p, q), c) &&
          !(o >= 0 && labelTemperature(run.orientationLabel(uid, p, q, o), c)))
        return;
      ++count;
      EXPECT_EQ(c + 273.15, d.getRefTemperatureK()) << uid << " " << p << " " << q << " " << o;
    });
  return count;
}

/// Expects a Minlon grade's melt: density, specific heat, conductivity and
/// diffusivity in phase 1 "liquid", at orientation 0 labelled `label` (or
/// at phase level, orientation -1), each from the record's melting point to 10 K
/// above it, the diffusivity k / (4.184 cp density) of the other three to
/// seven digits.
inline void expectMinlonMelt(const Nylons& run, long uid, int orientation = 0, const char* label = "NC010") {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const double tm = run.byId(uid).getTmp();
  EXPECT_GT(tm, 500.0);
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = run.at(uid, p, 1, orientation);
    EXPECT_EQ("liquid", run.phaseLabel(uid, p, 1));
    if (orientation >= 0) {
      EXPECT_EQ(label, run.orientationLabel(uid, p, 1, orientation));
    }
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(tm, d.getTemperature(0)) << p;
    EXPECT_EQ(tm + 10, d.getTemperature(1)) << p;
  }
  const auto at = [&](int p) { return valueAt(run.at(uid, p, 1, orientation), p, tm + 5); };
  const double a = at(P::THERMAL_CONDUCTIVITY) / (4.184 * at(P::SPECIFIC_HEAT) * at(P::DENSITY));
  EXPECT_NEAR(a, at(P::THERMAL_DIFFUSIVITY), 1e-6 * a);
}

/// Where one direction's expansion sits: the phase and the orientations of
/// its dL/L, coefficient and mean coefficient (their labels may differ).
struct Direction {
  int phase, dll, cte, mte;
};

/// Expects the coefficient of a direction to be the slope of its dL/L and
/// the mean coefficient dL/L / (T - 293), dL/L being 0 at 293 K, within
/// `tolerance` of the coefficient, over the sets' range.
inline void expectExpansionFollowsDlL(const Nylons& run, long uid, const Direction& at, double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " orientation " << at.dll);
  const BlockOfData& dll = run.at(uid, P::DL_L, at.phase, at.dll);
  const BlockOfData& cte = run.at(uid, P::CTE, at.phase, at.cte);
  const BlockOfData& mte = run.at(uid, P::MTE, at.phase, at.mte);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  for (const BlockOfData* d : {&cte, &mte}) {
    EXPECT_EQ(lo, d->getTemperature(0));
    EXPECT_EQ(hi, d->getTemperature(d->getNumOfEqu()));
  }
  for (int k = 0; k <= 20; ++k) {
    const double x = lo + (hi - lo) * k / 20, h = 0.01;
    const double a = valueAt(cte, P::CTE, x);
    EXPECT_NEAR((valueAt(dll, P::DL_L, x + h) - valueAt(dll, P::DL_L, x - h)) / (2 * h), a, tolerance * a) << x;
    if (std::fabs(x - 293) > 20) {
      EXPECT_NEAR(valueAt(dll, P::DL_L, x) / (x - 293), valueAt(mte, P::MTE, x), tolerance * a) << x;
    }
  }
}

/// Segment k of a curve at x, read as the curve's fit type reads it.
inline double segmentValue(const BlockOfData& d, int k, double x) {
  const auto fit = d.getEquationType();
  const bool lnX = fit == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X || fit == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN;
  const bool lnY = fit == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y || fit == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN;
  const double v = DataTest::polynomialValue(d.getEquation(k), lnX ? std::log(x) : x);
  return lnY ? std::exp(v) : v;
}

/// One inner breakpoint of a curve and the value both segments give there.
struct Join {
  int property, phase, orientation, segment;
  double x, value, tolerance;
};

/// Expects both segments meeting at each join to give its value there.
inline void expectJoins(const Nylons& run, long uid, const std::vector<Join>& joins) {
  for (const Join& j : joins) {
    SCOPED_TRACE(testing::Message() << uid << " property " << j.property << " at " << j.x);
    const BlockOfData& d = run.at(uid, j.property, j.phase, j.orientation);
    EXPECT_EQ(j.x, d.getTemperature(j.segment + 1));
    EXPECT_NEAR(j.value, segmentValue(d, j.segment, j.x), j.tolerance);
    EXPECT_NEAR(j.value, segmentValue(d, j.segment + 1, j.x), j.tolerance);
  }
}

/// A value a record's set gives at one x (temperature, strain, frequency,
/// cycles or time), with its tolerance.
struct ValueAt {
  long uid;
  int property, phase, orientation;
  double x, value, tolerance;
};

/// Expects each set to give its value at its x.
inline void expectValuesAt(const Nylons& run, const std::vector<ValueAt>& values) {
  for (const ValueAt& v : values) {
    EXPECT_NEAR(v.value, valueAt(run.at(v.uid, v.property, v.phase, v.orientation), v.property, v.x), v.tolerance)
        << v.uid << " property " << v.property << " at " << v.x;
  }
}

}  // namespace NylonsP19Test
