// What the tests of the Reny polyamide MXD6 classes from
// zDefineNylonsPolyamidesP28 on share: the metadata of a Reny grade, its
// expansion block over the Reny range with the density made of it, and its
// dielectric curves through the values the guide gives at 100 Hz and 1 MHz.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP19_Support.h"

namespace NylonsP28Test {

using namespace NylonsP19Test;

/// The lower and upper ends of every Reny expansion and density curve, K.
constexpr double RENY_LOW = 293.0, RENY_HIGH = 363.16;

/// The generic polymer type of polyamide MXD6.
constexpr int PA_MXD6 = 39;

/// What a Reny grade's record holds besides its texts: its filler content,
/// whether it has a material note, and no melting or glass temperature or
/// molecular weight.
struct RenyGrade {
  long uid;
  double filler;
  bool hasNote;
};

inline void expectRenyMetadata(const Nylons& run, const RenyGrade& g) {
  SCOPED_TRACE(g.uid);
  const Material& m = run.byId(g.uid);
  EXPECT_EQ(family(), str(m.getElementFamily()));
  EXPECT_EQ(g.filler, m.getFillerContentWtPct());
  EXPECT_EQ(PA_MXD6, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_FALSE(str(m.getFullName()).empty());
  EXPECT_FALSE(str(m.getComposition()).empty());
  EXPECT_EQ(g.hasNote, !str(m.getMaterialNote()).empty());
}

/// Expects a Reny grade's expansion block: in each direction (parallel 0,
/// transverse 1, weighted average 2) one constant coefficient, the same text
/// for the mean coefficient and the coefficient (the mean coefficient's note
/// may add the test standard), dL/L from 293 K made of it,
/// the weighted average (a0 + 2 a1) / 3, all from 293 to 363.16 K; the dL/L
/// notes of the two directions say they were calculated from the mean
/// coefficient, that of the weighted average does not; the phase-level
/// density is `density` at 293 K and that density over (1 + a2 (T - 293))^3
/// to six decimals.
inline void expectRenyExpansion(const Nylons& run, long uid, double density) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  double a[3];
  std::string tail[3];
  for (int o = 0; o < 3; ++o) {
    expectExpansionFollowsDlL(run, uid, {0, o, o, o}, 1e-6);
    const BlockOfData& mte = run.at(uid, P::MTE, 0, o);
    const BlockOfData& cte = run.at(uid, P::CTE, 0, o);
    const BlockOfData& dll = run.at(uid, P::DL_L, 0, o);
    for (const BlockOfData* d : {&mte, &cte, &dll}) {
      EXPECT_EQ(1, d->getNumOfEqu());
      EXPECT_EQ(RENY_LOW, d->getTemperature(0));
      EXPECT_EQ(RENY_HIGH, d->getTemperature(1));
      EXPECT_EQ(str(mte.getReference()), str(d->getReference()));
    }
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    EXPECT_EQ(0u, str(mte.note).find(str(cte.note))) << str(mte.note);
    EXPECT_EQ(run.orientationLabel(uid, P::MTE, 0, o), run.orientationLabel(uid, P::DL_L, 0, o));
    EXPECT_EQ(run.orientationLabel(uid, P::MTE, 0, o), run.orientationLabel(uid, P::CTE, 0, o));
    a[o] = valueAt(mte, P::MTE, 330);
    const std::string mn = str(cte.note), dn = str(dll.note);
    ASSERT_EQ(0u, dn.find(mn)) << dn;
    tail[o] = dn.substr(mn.size());
  }
  EXPECT_NEAR((a[0] + 2 * a[1]) / 3, a[2], 1e-13);
  EXPECT_FALSE(tail[0].empty());
  EXPECT_EQ(tail[0], tail[1]);
  EXPECT_EQ("", tail[2]);
  EXPECT_EQ(nullptr, run.orientation(uid, P::DENSITY, 0, 0));
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(RENY_LOW, rho.getTemperature(0));
  EXPECT_EQ(RENY_HIGH, rho.getTemperature(1));
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(density, valueAt(rho, P::DENSITY, RENY_LOW), 1e-6);
  for (int k = 0; k <= 20; ++k) {
    const double x = RENY_LOW + (RENY_HIGH - RENY_LOW) * k / 20;
    EXPECT_NEAR(density / std::pow(1 + a[2] * (x - 293), 3), valueAt(rho, P::DENSITY, x), 1e-6) << x;
  }
}

/// The permittivity and dissipation factor of one conditioning (the
/// phase) at 100 Hz and 1 MHz.
struct Dielectric {
  long uid;
  int phase;
  double dk100, dk1M, df100, df1M;
};

/// Expects each grade's dielectric curves, one segment from 100 Hz to 1 MHz
/// tested at 23 C, to pass through the guide's values at both ends.
inline void expectRenyDielectrics(const Nylons& run, const std::vector<Dielectric>& rows) {
  using P = DefinePropNames;
  for (const Dielectric& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " phase " << r.phase);
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = run.at(r.uid, p, r.phase, 0);
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(100, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(1));
      EXPECT_EQ(296.15, d.getRefTemperatureK());
    }
    expectValuesAt(run, {{r.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, r.phase, 0, 100, r.dk100, 1e-6},
                         {r.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, r.phase, 0, 1e6, r.dk1M, 1e-6},
                         {r.uid, P::DISSIPATION_FACTOR, r.phase, 0, 100, r.df100, 1e-6},
                         {r.uid, P::DISSIPATION_FACTOR, r.phase, 0, 1e6, r.df1M, 1e-6}});
  }
}

/// Expects a grade's creep moduli at the phase `phase` (one orientation per
/// stress in `stresses`, the stress its test-condition number, from 1 to
/// 10,000 h) to fall with time and with the stress, and its isochronous
/// curves of 1 to 10,000 h at the same phase to pass, within 2 %, through
/// the strain stress / creep modulus of each stress at their time wherever
/// that strain lies within their range; returns how many points agreed.
inline int expectCreepSetsAgree(const Nylons& run, long uid, int phase, const std::vector<double>& stresses) {
  using P = DefinePropNames;
  const double hours[] = {1, 10, 100, 1000, 10000};
  int compared = 0;
  for (size_t o = 0; o < stresses.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << " phase " << phase << ", " << stresses[o] << " MPa");
    const BlockOfData& e = run.at(uid, P::CREEP_MODULUS_PLASTICS, phase, (int)o);
    EXPECT_EQ(stresses[o], e.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1, e.getTemperature(0));
    EXPECT_EQ(10000, e.getTemperature(e.getNumOfEqu()));
    for (int k = 0; k < 4; ++k) {
      EXPECT_GT(valueAt(e, P::CREEP_MODULUS_PLASTICS, hours[k]), valueAt(e, P::CREEP_MODULUS_PLASTICS, hours[k + 1]));
    }
    if (o > 0) {
      const BlockOfData& lower = run.at(uid, P::CREEP_MODULUS_PLASTICS, phase, (int)o - 1);
      EXPECT_LT(valueAt(e, P::CREEP_MODULUS_PLASTICS, 100), valueAt(lower, P::CREEP_MODULUS_PLASTICS, 100));
    }
    for (int k = 0; k < 5; ++k) {
      const BlockOfData& iso = run.at(uid, P::ISOCHRONOUS_CREEP, phase, k);
      EXPECT_EQ(hours[k], iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double strain = stresses[o] / (1000 * valueAt(e, P::CREEP_MODULUS_PLASTICS, hours[k]));
      if (strain > iso.getTemperature(1)) continue;
      ++compared;
      EXPECT_NEAR(stresses[o], valueAt(iso, P::ISOCHRONOUS_CREEP, strain), 0.02 * stresses[o]) << hours[k] << " h";
    }
  }
  return compared;
}

/// One creep-strength level: its plastic strain in % and the time in h its
/// curve starts at.
struct CreepLevel {
  double strain, from;
};

/// Expects a grade's creep strengths in the orientation `orientation`, one
/// phase per level, the level its test-condition number, to run from their
/// start to 10,000 h, fall with time and grow with the level.
inline void expectCreepStrengths(const Nylons& run, long uid, int orientation, const std::vector<CreepLevel>& levels) {
  using P = DefinePropNames;
  for (size_t q = 0; q < levels.size(); ++q) {
    SCOPED_TRACE(testing::Message() << uid << " level " << levels[q].strain << " orientation " << orientation);
    const BlockOfData& d = run.at(uid, P::CREEP_STRENGTH, (int)q, orientation);
    EXPECT_EQ(levels[q].strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(levels[q].from, d.getTemperature(0));
    EXPECT_EQ(10000, d.getTemperature(1));
    EXPECT_GT(valueAt(d, P::CREEP_STRENGTH, levels[q].from), valueAt(d, P::CREEP_STRENGTH, 10000));
    if (q > 0) {
      EXPECT_GT(valueAt(d, P::CREEP_STRENGTH, 10000),
                valueAt(run.at(uid, P::CREEP_STRENGTH, (int)q - 1, orientation), P::CREEP_STRENGTH, 10000));
    }
  }
}

/// Expects a grade's creep strengths in the orientation `orientation` (one
/// phase per strain level) to be, within 3 %, the stresses at which its
/// isochronous curves of 1 to 10,000 h at the phase `isoPhase` reach the
/// level, wherever both cover it; returns how many points agreed.
inline int expectCreepStrengthsMeetIsochronous(const Nylons& run, long uid, int isoPhase, int orientation) {
  using P = DefinePropNames;
  const double hours[] = {1, 10, 100, 1000, 10000};
  int compared = 0;
  for (int q = 0; q < 8; ++q) {
    const BlockOfData* cs = run.find(uid, P::CREEP_STRENGTH, q, orientation);
    if (!cs) continue;
    const double strain = cs->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100;
    for (int k = 0; k < 5; ++k) {
      const BlockOfData& iso = run.at(uid, P::ISOCHRONOUS_CREEP, isoPhase, k);
      if (strain > iso.getTemperature(1) || hours[k] < cs->getTemperature(0)) continue;
      ++compared;
      const double s = valueAt(*cs, P::CREEP_STRENGTH, hours[k]);
      EXPECT_NEAR(s, valueAt(iso, P::ISOCHRONOUS_CREEP, strain), 0.03 * s)
          << uid << " level " << strain << " at " << hours[k] << " h";
    }
  }
  return compared;
}

/// Expects a grade's melt viscosity curves in "liquid", one orientation per
/// melt temperature in rising order, to thin with the shear rate (level at
/// a Newtonian plateau) and, at
/// the rates they share, with the temperature.
inline void expectMeltThins(const Nylons& run, long uid, int curves) {
  using P = DefinePropNames;
  for (int o = 0; o < curves; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = 1e30;
    for (double rate = lo; rate <= hi; rate *= 1.1) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, rate);
      EXPECT_LE(v, last * (1 + 1e-9)) << rate;
      last = v;
      if (o == 0) continue;
      const BlockOfData& colder = run.at(uid, P::APPARENT_VISCOSITY, 1, o - 1);
      if (rate >= colder.getTemperature(0) && rate <= colder.getTemperature(colder.getNumOfEqu())) {
        EXPECT_LT(v, valueAt(colder, P::APPARENT_VISCOSITY, rate)) << rate;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::APPARENT_VISCOSITY, 0, 0));
}

/// What a grade's record holds besides its texts: glass and melting
/// temperature (0 when not given), filler content, generic polymer type,
/// and whether its surface resistivity carries the code "992" (every other
/// set "948").
struct GradeMetadata {
  long uid;
  double tg, tm, filler;
  int type;
  bool surface992;
};

inline void expectGradeMetadata(const Nylons& run, const std::vector<GradeMetadata>& grades) {
  using P = DefinePropNames;
  for (const GradeMetadata& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run.byId(g.uid);
    EXPECT_DOUBLE_EQ(g.tg, m.getTg());
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_EQ(g.type, (int)m.getGenericPolymerType());
    if (g.surface992)
      expectVersions(run, g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
    else
      expectVersions(run, g.uid, "948", {});
  }
}

/// The value the set of `uid` at (property, phase, orientation) gives at x.
inline double valueOf(const Nylons& run, long uid, int property, int phase, int orientation, double x) {
  return valueAt(run.at(uid, property, phase, orientation), property, x);
}

}  // namespace NylonsP28Test
