// What the tests of the DuPont Zytel classes from zDefineNylonsPolyamidesP76
// on share: a grade's creep family, its isochronous curves against the
// creep strengths made of them, and its melt data over the melt interval.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"

namespace NylonsP76Test {

using namespace NylonsP69Test;

/// One creep family of a grade: its isochronous curves in the phase
/// `isoPhase`, one orientation per time in `hours` (rising), and its creep
/// strengths, one phase per strain level from 0 on, in the orientation
/// `strengthOrientation`; `tolerance` is how far (relative) a creep
/// strength may lie from the stress the isochronous curves give.
struct CreepFamily {
  long uid;
  int isoPhase, strengthOrientation;
  std::vector<double> hours;
  double tolerance;
};

/// Expects the isochronous curves to carry their time, to rise with strain
/// and, at 1 % strain, to fall with time; each creep strength to fall with
/// time, to lie above the lower strain level's at its last time, and to be
/// the stress of each isochronous curve at its strain wherever the curve
/// reaches that strain within the creep strength's times; returns how many
/// such points agreed.
inline int expectCreepFamily(const Nylons& run, const CreepFamily& f) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << f.uid << " isochronous phase " << f.isoPhase);
  for (size_t o = 0; o < f.hours.size(); ++o) {
    const BlockOfData& d = run.at(f.uid, P::ISOCHRONOUS_CREEP, f.isoPhase, (int)o);
    EXPECT_EQ(f.hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double top = d.getTemperature(1);
    for (int k = 1; k <= 20; ++k)
      EXPECT_GT(valueAt(d, P::ISOCHRONOUS_CREEP, top * k / 20), valueAt(d, P::ISOCHRONOUS_CREEP, top * (k - 1) / 20));
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::ISOCHRONOUS_CREEP, 0.01),
                valueOf(run, f.uid, P::ISOCHRONOUS_CREEP, f.isoPhase, (int)o - 1, 0.01));
    }
  }
  int compared = 0;
  for (int q = 0; run.find(f.uid, P::CREEP_STRENGTH, q, f.strengthOrientation); ++q) {
    const BlockOfData& cs = run.at(f.uid, P::CREEP_STRENGTH, q, f.strengthOrientation);
    const double strain = cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100;
    const double t0 = cs.getTemperature(0), t1 = cs.getTemperature(1);
    EXPECT_GT(valueAt(cs, P::CREEP_STRENGTH, t0), valueAt(cs, P::CREEP_STRENGTH, t1)) << q;
    if (q > 0) {
      EXPECT_GT(valueAt(cs, P::CREEP_STRENGTH, t1),
                valueOf(run, f.uid, P::CREEP_STRENGTH, q - 1, f.strengthOrientation, t1))
          << q;
    }
    for (size_t o = 0; o < f.hours.size(); ++o) {
      const BlockOfData& iso = run.at(f.uid, P::ISOCHRONOUS_CREEP, f.isoPhase, (int)o);
      if (strain > iso.getTemperature(1) + 1e-12 || f.hours[o] < t0 || f.hours[o] > t1) continue;
      ++compared;
      const double s = valueAt(cs, P::CREEP_STRENGTH, f.hours[o]);
      EXPECT_NEAR(s, valueAt(iso, P::ISOCHRONOUS_CREEP, strain), f.tolerance * s)
          << strain << " after " << f.hours[o] << " h";
    }
  }
  return compared;
}

/// Expects the grade's melt density, specific heat, conductivity and
/// diffusivity (phase 1, at `orientation`, -1 for the phase's own) to run
/// from the record's melting point to 10 K above it.
inline void expectMeltFromMeltingPoint(const Nylons& run, long uid, int orientation = -1) {
  using P = DefinePropNames;
  const double tm = run.byId(uid).getTmp();
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = run.at(uid, p, 1, orientation);
    EXPECT_EQ(tm, d.getTemperature(0)) << uid << " " << p;
    EXPECT_NEAR(tm + 10, d.getTemperature(1), 1e-9) << uid << " " << p;
  }
}

/// Expects the melt diffusivity (phase 1, at `orientation`) to be
/// k / (4.184 cp density) of the grade's melt conductivity, specific heat and
/// density, to seven digits, in the middle of the melt interval.
inline void expectMeltDiffusivity(const Nylons& run, long uid, int orientation = -1) {
  using P = DefinePropNames;
  const double t = run.byId(uid).getTmp() + 5;
  const auto at = [&](int p) { return valueOf(run, uid, p, 1, orientation, t); };
  const double a = at(P::THERMAL_CONDUCTIVITY) / (4.184 * at(P::SPECIFIC_HEAT) * at(P::DENSITY));
  EXPECT_NEAR(a, at(P::THERMAL_DIFFUSIVITY), 1e-6 * a) << uid;
}

}  // namespace NylonsP76Test
