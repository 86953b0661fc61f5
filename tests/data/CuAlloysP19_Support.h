// The checks the copper tests of C18200 onwards share: a record's
// expansion chain, the dL/L, mean coefficient, coefficient and density
// curves on one pair of breakpoints (strictly, or as far as an
// interpolating source keeps to it), the diffusivity and the elastic
// constants computed from a record's own values (v and K from E and G, or
// G and K from E and v), a room-temperature resistivity pair, the yield
// under the tensile strength, a temper of the handbook's ksi tables, the
// 1943 bronze study's expansion, a casting temper, and the melting range.
// Header only.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace CuAlloysTest {

/// Expects the chain of `uid` on [lo, hi]: dL/L and the mean coefficient
/// referred to 293 K, the coefficient and the density to none; dL/L zero at
/// 293 K (within `zero`, for texts the source rounds) and MTE (T - 293 K),
/// the coefficient its derivative, the density rho293 / (1 + dL/L)^3
/// within `densityTolerance` of rho293.
inline void expectExpansionChain(const Coppers& run, long uid, double lo, double hi, double rho293,
                                 double densityTolerance, double zero = 1e-11) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << "expansion of " << uid);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    EXPECT_EQ(lo, run.at(uid, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(hi, run.at(uid, p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(293, run.at(uid, DP::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293, run.at(uid, DP::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, run.at(uid, DP::CTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, run.at(uid, DP::DENSITY, 0).getRefTemperatureK());
  EXPECT_NEAR(0, run.value(uid, DP::DL_L, 0, -1, 293), zero);
  for (double T = lo + 1; T < hi; T += 20) {
    const double e = run.value(uid, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(run.value(uid, DP::MTE, 0, -1, T) * (T - 293), e, 1e-9) << T;
    EXPECT_NEAR(run.value(uid, DP::CTE, 0, -1, T),
                run.value(uid, DP::DL_L, 0, -1, T + 0.5) - run.value(uid, DP::DL_L, 0, -1, T - 0.5), 1e-10)
        << T;
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), run.value(uid, DP::DENSITY, 0, -1, T), densityTolerance * rho293) << T;
  }
}

/// Expects the chain of `uid` on orientation `o` of phase 0 from 293 K to
/// `hi`, sampled every `step` K: dL/L zero at 293 K (within `zero`) and MTE
/// (T - 293 K), the coefficient its derivative, and the density of
/// orientation `densityO` (-1 at phase level) rho293 / (1 + dL/L)^3 within
/// `density` g/cm3.
inline void expectOrientedExpansion(const Coppers& run, long uid, int o, int densityO, double hi, double step,
                                    double rho293, double density, double zero) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << "expansion of " << uid << " orientation " << o);
  EXPECT_NEAR(0, run.value(uid, DP::DL_L, 0, o, 293), zero);
  for (double T = 313; T < hi; T += step) {
    const double e = run.value(uid, DP::DL_L, 0, o, T);
    EXPECT_NEAR(run.value(uid, DP::MTE, 0, o, T) * (T - 293), e, 1e-9) << T;
    EXPECT_NEAR(run.value(uid, DP::DL_L, 0, o, T + 0.5) - run.value(uid, DP::DL_L, 0, o, T - 0.5),
                run.value(uid, DP::CTE, 0, o, T), 1e-10)
        << T;
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), run.value(uid, DP::DENSITY, 0, densityO, T), density) << T;
  }
}

/// Expects the chain of `uid` from `lo` to 573 K as far as a source that
/// interpolates keeps to it: dL/L within `zero` of 0 at 293 K and within
/// `spread` of the mean coefficient times (T - 293 K), the coefficient its
/// slope, the density rho293 / (1 + dL/L)^3 within 0.1%.
inline void expectInterpolatedExpansion(const Coppers& run, long uid, double lo, double rho293, double zero,
                                        double spread) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << "expansion of " << uid);
  EXPECT_NEAR(0, run.value(uid, DP::DL_L, 0, -1, 293), zero);
  for (double T = lo + 10; T < 573; T += 40) {
    const double e = run.value(uid, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(run.value(uid, DP::MTE, 0, -1, T) * (T - 293), e, spread) << T;
    EXPECT_NEAR(run.value(uid, DP::DL_L, 0, -1, T + 0.5) - run.value(uid, DP::DL_L, 0, -1, T - 0.5),
                run.value(uid, DP::CTE, 0, -1, T), 1e-10)
        << T;
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), run.value(uid, DP::DENSITY, 0, -1, T), 1e-3 * rho293) << T;
  }
}

/// Expects the diffusivity of `uid` (orientation `dif`, -1 at phase level)
/// to be k / (rho cp) at 293 K within 0.01%, k that of orientation `k`.
inline void expectDiffusivityFromOwnValues(const Coppers& run, long uid, int k, int dif) {
  using DP = DefinePropNames;
  const double kappa = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, k, 293);
  const double d = run.value(uid, DP::DENSITY, 0, -1, 293), cp = run.rt(uid, DP::SPECIFIC_HEAT, 0);
  const double expected = kappa / (d * cp * 4.184);
  EXPECT_NEAR(expected, run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0, dif), 1e-4 * expected) << uid << " " << dif;
}

/// Expects the ratio v = E / (2 G) - 1 and the bulk modulus K = E G / (3 (3
/// G - E)) of `uid` (orientation `o`) from its shear modulus and `E`.
inline void expectElasticFromEG(const Coppers& run, long uid, int o, double E) {
  using DP = DefinePropNames;
  const double G = run.rt(uid, DP::SHEAR_MODULUS, 0, o);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(uid, DP::POISSONS_RATIO, 0, o), 1e-3) << uid << " " << o;
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(uid, DP::BULK_MODULUS, 0, o), 0.05) << uid << " " << o;
}

/// Expects the shear modulus G = E / (2 (1 + v)) and the bulk modulus K = E
/// / (3 (1 - 2 v)) of `uid` from its modulus and Poisson's ratio.
inline void expectElasticFromEV(const Coppers& run, long uid) {
  using DP = DefinePropNames;
  const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), v = run.rt(uid, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(E / (2 * (1 + v)), run.rt(uid, DP::SHEAR_MODULUS, 0), 1e-6) << uid;
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-5) << uid;
}

/// Expects the room-temperature resistivity `rho` of `uid` on phase 0
/// labelled `phase`, stored again as the conductivity with the note the
/// builder makes of the resistivity's.
inline void expectResistivityPair(const Coppers& run, long uid, double rho, const std::string& phase) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << "resistivity of " << uid);
  EXPECT_EQ(rho, run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_DOUBLE_EQ(rho, 1 / run.rt(uid, DP::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ(phase, run.phaseLabel(uid, DP::ELECTRICAL_CONDUCTIVITY, 0));
  const BlockOfData& r = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(DP::ELECTRICAL_CONDUCTIVITY, r.note)),
            str(run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0).note));
}

/// Expects every room-temperature yield strength of `uid` under the
/// tensile strength of its phase and orientation; returns how many there
/// are.
inline int expectYieldBelowTensileValues(const Coppers& run, long uid) {
  using DP = DefinePropNames;
  int pairs = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::YIELD_STRENGTH || !d.isSinglePointData()) return;
    ++pairs;
    EXPECT_LT(run.rt(uid, p, q, o), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, o)) << uid << " " << q << " " << o;
  });
  return pairs;
}

/// A temper of the handbook's tables: phase, tensile and yield strength in
/// ksi, elongation in per cent.
struct KsiTemper {
  int q;
  double uts, ys, el;
};

/// Expects the temper's three values on orientation 0, the product form
/// `product`: the strengths stored as ksi times 6.895, the yield note the
/// tensile note followed by `ysSuffix`, the elongation's by ", in LL(2
/// inch)LL"; the tensile note opens with the temper and the product form.
inline void expectKsiTemper(const Coppers& run, long uid, const KsiTemper& t, const std::string& product,
                            const std::string& ysSuffix) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << "temper " << t.q << " of " << uid);
  EXPECT_DOUBLE_EQ(t.uts * 6.895, run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, t.q, 0));
  EXPECT_DOUBLE_EQ(t.ys * 6.895, run.rt(uid, DP::YIELD_STRENGTH, t.q, 0));
  EXPECT_EQ(t.el, run.rt(uid, DP::PERCENT_ELONGATION, t.q, 0));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
    EXPECT_EQ(product, run.orientationLabel(uid, p, t.q, 0)) << p;
  const std::string stem = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, t.q, 0).note);
  EXPECT_EQ(0u, stem.find(run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, t.q) + ", "));
  EXPECT_NE(std::string::npos, stem.find(product));
  EXPECT_EQ(stem + ysSuffix, str(run.at(uid, DP::YIELD_STRENGTH, t.q, 0).note));
  EXPECT_EQ(stem + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, t.q, 0).note));
}

/// Expects the 1943 bronze study's chain of `uid` from 293 K to `hi`: dL/L
/// zero at 293 K, the coefficient its derivative, the density rho293 / (1 +
/// dL/L)^3 within `density` g/cm3, and the mean coefficient, a curve fitted
/// of its own, within `spread` of dL/L over (T - 293 K).
inline void expectStudyExpansion(const Coppers& run, long uid, double hi, double rho293, double density = 2e-4,
                                 double spread = 0.02) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << "expansion of " << uid);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) EXPECT_EQ(hi, run.at(uid, p, 0).getTemperature(1)) << p;
  EXPECT_NEAR(0, run.value(uid, DP::DL_L, 0, -1, 293), 1e-8);
  for (double T = 313; T <= hi; T += 40) {
    const double e = run.value(uid, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(run.value(uid, DP::DL_L, 0, -1, T + 0.5) - run.value(uid, DP::DL_L, 0, -1, T - 0.5),
                run.value(uid, DP::CTE, 0, -1, T), 1e-11)
        << T;
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), run.value(uid, DP::DENSITY, 0, -1, T), density) << T;
    EXPECT_NEAR(e / (T - 293), run.value(uid, DP::MTE, 0, -1, T), spread * e / (T - 293)) << T;
  }
}

/// Expects the casting temper on orientation `o` (0 unless given) of phase
/// `q` of `uid`: the yield labelled with the temper and its 0.5% offset, the
/// elongation's note the casting, temper and hardness followed by ", in
/// LL(2 inch)LL", the yield's that lead and the offset and, where
/// `tensileShares`, the tensile strength's the lead alone; the yield under
/// the tensile strength.
inline void expectCastingTemper(const Coppers& run, long uid, int q, bool tensileShares = true, int o = 0) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << "temper of " << uid << " phase " << q << " orientation " << o);
  const std::string temper = run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, o);
  std::string lead = str(run.at(uid, DP::PERCENT_ELONGATION, q, o).note);
  const std::string close = ", in LL(2 inch)LL";
  ASSERT_GT(lead.size(), close.size());
  EXPECT_EQ(close, lead.substr(lead.size() - close.size()));
  lead.resize(lead.size() - close.size());
  EXPECT_NE(std::string::npos, lead.find(" hardness ")) << lead;
  EXPECT_EQ(temper + ", 0.5% offset", run.orientationLabel(uid, DP::YIELD_STRENGTH, q, o));
  EXPECT_EQ(lead + ", 0.5% offset", str(run.at(uid, DP::YIELD_STRENGTH, q, o).note));
  if (tensileShares) {
    EXPECT_EQ(lead, str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, o).note));
  }
  EXPECT_LT(run.rt(uid, DP::YIELD_STRENGTH, q, o), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, o));
}

/// A record's solidus and liquidus, K.
struct Melting {
  long uid;
  double sol, liq;
};

/// Expects each record's solidus and liquidus as given.
inline void expectMelting(const Coppers& run, std::initializer_list<Melting> rows) {
  for (const Melting& r : rows) {
    EXPECT_EQ(r.sol, run.byId(r.uid).getTsol()) << r.uid;
    EXPECT_EQ(r.liq, run.byId(r.uid).getTliq()) << r.uid;
  }
}

}  // namespace CuAlloysTest
