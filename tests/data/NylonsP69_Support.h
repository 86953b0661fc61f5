// What the tests of the Vespel S-line polyimide classes from
// zDefineNylonsPolyamidesP69 on share: the curve families of machined parts
// (S-N curves over the test temperatures, isochronous curves over time,
// creep strengths by strain level), the tensile and compressive curves of
// both kinds of part, each running the way the material does and the
// tensile ones ending at break, and the expansion and density of both kinds
// of part and their average.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace NylonsP69Test {

using namespace NylonsP47Test;

/// Orientation indices of the machined and the direct-formed parts.
constexpr int MACHINED = 0, DIRECT_FORMED = 1;

/// Expects the axial S-N curves of phase 0, orientations 0 to `last`, to be
/// fully reversed and to fall with the cycles, and at 1e6 cycles with the
/// test temperature over the orientations `from` to `to`.
inline void expectFatigueFalls(const Nylons& run, long uid, int last, int from, int to) {
  using P = DefinePropNames;
  double previous = 1e9;
  for (int o = 0; o <= last; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const BlockOfData& d = run.at(uid, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (double n = d.getTemperature(0); n < 1e7; n *= 10)
      EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, n), valueAt(d, P::FATIGUE_S_N_CURVE, n * 10)) << n;
    if (o >= from && o <= to) {
      const double at1e6 = valueAt(d, P::FATIGUE_S_N_CURVE, 1e6);
      EXPECT_LT(at1e6, previous);
      previous = at1e6;
    }
  }
}

/// Expects the isochronous curves of phase q, one orientation per entry of
/// `hours[q]` in rising order, to start at zero strain, rise with strain,
/// carry their time as the extra number and, at the strain `strain`, fall
/// with time.
inline void expectIsochronousFamilies(const Nylons& run, long uid, const std::vector<std::vector<double>>& hours,
                                      double strain) {
  using P = DefinePropNames;
  for (size_t q = 0; q < hours.size(); ++q) {
    double previous = 1e9;
    for (size_t o = 0; o < hours[q].size(); ++o) {
      SCOPED_TRACE(testing::Message() << uid << " phase " << q << " orientation " << o);
      const BlockOfData& d = run.at(uid, P::ISOCHRONOUS_CREEP, (int)q, (int)o);
      EXPECT_EQ(hours[q][o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0, d.getTemperature(0));
      const double top = d.getTemperature(1);
      for (int k = 1; k <= 10; ++k)
        EXPECT_GT(valueAt(d, P::ISOCHRONOUS_CREEP, top * k / 10), valueAt(d, P::ISOCHRONOUS_CREEP, top * (k - 1) / 10));
      const double at = valueAt(d, P::ISOCHRONOUS_CREEP, strain);
      EXPECT_LT(at, previous);
      previous = at;
    }
  }
}

/// Expects each creep-strength curve (phase: the strain level in `levels`,
/// orientation 0 and 1: the test temperatures) to carry its level and fall
/// with time; the phases from `onlyHotFrom` on have no orientation 0.
inline void expectCreepStrengths(const Nylons& run, long uid, const std::vector<double>& levels, int onlyHotFrom) {
  using P = DefinePropNames;
  for (size_t q = 0; q < levels.size(); ++q) {
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " level " << levels[q] << " orientation " << o);
      const BlockOfData* d = run.find(uid, P::CREEP_STRENGTH, (int)q, o);
      if ((int)q >= onlyHotFrom && o == 0) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      ASSERT_NE(nullptr, d);
      EXPECT_EQ(levels[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_GT(valueAt(*d, P::CREEP_STRENGTH, d->getTemperature(0)),
                valueAt(*d, P::CREEP_STRENGTH, d->getTemperature(1)));
    }
  }
}

/// Expects every tensile and compressive curve (phases 0 and 1, orientations
/// 0 and 1) to start at zero stress and rise over its range; the machined
/// tensile curves carry the D1708 strain rate, the direct-formed ones none.
inline void expectStressStrainCurvesRise(const Nylons& run, long uid) {
  using P = DefinePropNames;
  for (int p : {P::ENG_STRESS_ENG_STRAIN, P::COMP_ENG_STRESS_ENG_STRAIN}) {
    for (int q = 0; q < 2; ++q) {
      for (int o = 0; o < 2; ++o) {
        const BlockOfData* d = run.find(uid, p, q, o);
        if (!d) continue;
        SCOPED_TRACE(testing::Message() << uid << " property " << p << " phase " << q << " orientation " << o);
        EXPECT_EQ(0.0, valueAt(*d, p, 0));
        const double top = d->getTemperature(1);
        for (int k = 1; k <= 20; ++k) EXPECT_GT(valueAt(*d, p, top * k / 20), valueAt(*d, p, top * (k - 1) / 20));
        if (p == P::ENG_STRESS_ENG_STRAIN) {
          EXPECT_EQ(q == 0 ? 0.0022 : 1e10, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        }
      }
    }
  }
}

/// Expects the dry-as-molded permittivity and dissipation factor (phase 0,
/// orientation 0) to have two segments that meet at 1 kHz.
inline void expectDielectricsMeetAt1kHz(const Nylons& run, long uid) {
  using P = DefinePropNames;
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu()) << p;
    EXPECT_NEAR(segmentValue(d, 0, 1000), segmentValue(d, 1, 1000), 1e-6 * segmentValue(d, 1, 1000)) << p;
  }
}

/// Expects the shear and bulk moduli of each kind of part in `orientations`
/// (phase 0 "solid") to be E / (2 (1 + v)) and E / (3 (1 - 2 v)) of its
/// tensile-modulus curve (phase 0) at 293 K and the Poisson's ratio `v`.
inline void expectModuliFromTensionCurve(const Nylons& run, long uid, const std::vector<int>& orientations, double v) {
  using P = DefinePropNames;
  for (int o : orientations) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const double e = valueOf(run, uid, P::ELASTIC_MODULUS, 0, o, 293);
    EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run, uid, P::SHEAR_MODULUS, 0, o, 293.15), 1e-6 * e);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run, uid, P::BULK_MODULUS, 0, o, 293.15), 1e-6 * e);
  }
}

/// Expects an S-line grade's expansion and density under "solid" (machined
/// parts, direct-formed parts and their average): each one's coefficient the
/// slope of its dL/L and its mean coefficient dL/L / (T - 293), the
/// average's dL/L the mean of the two parts', each part's density following
/// its dL/L within `machinedTolerance` and `directTolerance` of its own
/// value, and the average's density the direct-formed parts' curve, as the
/// handbook gives it.
inline void expectSLineExpansionAndDensity(const Nylons& run, long uid, double machinedTolerance,
                                           double directTolerance) {
  using P = DefinePropNames;
  constexpr int AVERAGE = 2;
  for (int o = 0; o <= AVERAGE; ++o) expectExpansionFollowsDlL(run, uid, {0, o, o, o}, 1e-6);
  for (double t = 283; t <= 573.16; t += 20) {
    const double mean =
        (valueOf(run, uid, P::DL_L, 0, MACHINED, t) + valueOf(run, uid, P::DL_L, 0, DIRECT_FORMED, t)) / 2;
    EXPECT_NEAR(mean, valueOf(run, uid, P::DL_L, 0, AVERAGE, t), 1e-9) << uid << " at " << t;
  }
  expectDensityFollowsDlL(run, uid, run.at(uid, P::DENSITY, 0, MACHINED), MACHINED, 573.16, machinedTolerance);
  expectDensityFollowsDlL(run, uid, run.at(uid, P::DENSITY, 0, DIRECT_FORMED), DIRECT_FORMED, 573.16, directTolerance);
  EXPECT_EQ(str(run.at(uid, P::DENSITY, 0, DIRECT_FORMED).getEquation(0)),
            str(run.at(uid, P::DENSITY, 0, AVERAGE).getEquation(0)))
      << uid;
}

/// Expects each tensile curve tested to fracture of both kinds of part
/// (orientations 0 and 1: tested at 23 and 260 C) to end at the part's
/// elongation at break at that temperature and, within `tolerance` of it,
/// at the part's tensile strength there.
inline void expectTensileCurvesEndAtBreak(const Nylons& run, long uid, double tolerance) {
  using P = DefinePropNames;
  for (int q : {MACHINED, DIRECT_FORMED}) {
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " part " << q << " curve " << o);
      const BlockOfData& curve = run.at(uid, P::ENG_STRESS_ENG_STRAIN, q, o);
      const double end = curve.getTemperature(1), t = o == 0 ? 296.15 : 533.15;
      EXPECT_NEAR(100 * end, valueOf(run, uid, P::PERCENT_ELONGATION, q, 0, t), 0.01);
      const double uts = valueOf(run, uid, P::ULTIMATE_TENSILE_STRENGTH, 0, q, t);
      EXPECT_NEAR(uts, valueAt(curve, P::ENG_STRESS_ENG_STRAIN, end), tolerance * uts);
    }
  }
}

/// Expects a Vespel TP grade's version codes: the surface resistivity's
/// "992", the tensile strength, elongation and modulus lines' "948 978", the
/// compressive strength's "978" and "948" for every other set.
inline void expectTpVersions(const Nylons& run, long uid) {
  using P = DefinePropNames;
  expectVersions(run, uid, "948",
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ULTIMATE_TENSILE_STRENGTH, "948 978"},
                  {P::PERCENT_ELONGATION, "948 978"},
                  {P::ELASTIC_MODULUS, "948 978"},
                  {P::COMPRESSIVE_STRENGTH, "978"}});
}

}  // namespace NylonsP69Test
