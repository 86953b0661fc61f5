// Test support of the NOVADURAN grades (zDefinePBTsP39 on): the eight single
// values of the maker's data sheets and properties guide in their two
// layouts, the linear mean expansion they give over 243 to 393.16 K across
// the glass transition, and the density from it.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace PBTsTest {
namespace Novaduran {

/// The two sources of the grades: the data sheet and the properties guide.
inline std::string dataSheet() { return str(ReferencesMitsubishi::MITSUBISHI_NOVADURAN_DATASHEET); }
inline std::string propertiesGuide() {
  return str(ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}

/// A grade's single values: the surface resistivity `sr` (ohm), the modulus
/// `e`, the strength `s` of property `strength` (yield or tensile), the
/// elongation at break `el` (a minimum value or not), the flexural strength
/// `fs` and modulus `fm` (at 2 mm/min under orientation 0 in the data
/// sheet's layout, else at phase level) and the volume resistivity `res`
/// (ohm-m).
struct Singles {
  long uid;
  double sr, e;
  int strength;
  double s, el;
  bool minimum;
  double fs, fm, res;
  bool atSpeed;
};

/// Expects the single values of `g`, every set of the grade citing `ref`
/// but the surface resistivity, which cites `surfaceRef` (empty: `ref`),
/// and the surface resistivity alone "992".
inline void expectSingles(const PBTs& run, const Singles& g, const std::string& ref,
                          const std::string& surfaceRef = std::string()) {
  SCOPED_TRACE(g.uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  if (surfaceRef.empty()) {
    P31Line::expectReferencesByProperty(run, g.uid, ref, {});
  } else {
    P31Line::expectReferencesByProperty(run, g.uid, ref, {{SR, surfaceRef}});
  }
  P23Line::expectVersions(run, g.uid);
  for (int p : {SR, (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(g.uid, p, 0)) << p;
  }
  EXPECT_EQ("IEC(60093)IEC", str(run.at(g.uid, SR, 0).note));
  EXPECT_NEAR(g.sr, run.value(g.uid, SR, 0, -1, 293.15), 1e-6 * g.sr);
  expectResistivityValuePair(run, g.uid, g.res, -1);
  EXPECT_EQ("IEC(60093)IEC", str(run.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
  for (int p : {(int)P::ELASTIC_MODULUS, g.strength}) {
    EXPECT_EQ("ISO 527", run.phaseLabel(g.uid, p, 0)) << p;
    EXPECT_EQ("ISO(527)ISO", str(run.at(g.uid, p, 0).note)) << p;
  }
  const int other = g.strength == P::YIELD_STRENGTH ? P::ULTIMATE_TENSILE_STRENGTH : P::YIELD_STRENGTH;
  EXPECT_EQ(nullptr, run.find(g.uid, other, 0));
  EXPECT_NEAR(g.e, run.value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-9 * g.e);
  EXPECT_NEAR(g.s, run.value(g.uid, g.strength, 0, -1, 293.15), 1e-9 * g.s);
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(atBreak, run.orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ((g.minimum ? str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " : std::string()) + "ISO(527)ISO, " + atBreak,
            str(run.at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_NEAR(g.el, run.value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9 * g.el);
  const int o = g.atSpeed ? 0 : -1;
  for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    EXPECT_EQ("ISO 178", run.phaseLabel(g.uid, p, 0)) << p;
    ASSERT_NE(nullptr, run.find(g.uid, p, 0, o)) << p;
    if (g.atSpeed) {
      EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run.orientationLabel(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO, " + str(UserLabels::getCrossHeadSpeedNote(2)), str(run.at(g.uid, p, 0, 0).note)) << p;
    } else {
      EXPECT_EQ(nullptr, run.orientation(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO", str(run.at(g.uid, p, 0).note)) << p;
    }
  }
  EXPECT_NEAR(g.fs, run.value(g.uid, P::FLEXURAL_STRENGTH, 0, o, 293.15), 1e-9 * g.fs);
  EXPECT_NEAR(g.fm, run.value(g.uid, P::FLEXURAL_MODULUS, 0, o, 293.15), 1e-9 * g.fm);
}

/// Expects the expansion of `uid` from 243 to 393.16 K in the three
/// directions: each MTE linear in T, its dL/L the MTE times (T - 293) and
/// its CTE the dL/L's derivative (equal to the MTE at 293 K within 1e-13),
/// the weighted MTE (parallel + 2 transverse) / 3 within 4e-13; the
/// measured directions' MTE noted with the glass-transition warning, every
/// MTE with "limited data".
inline void expectExpansion(const PBTs& run, long uid) {
  SCOPED_TRACE(uid);
  auto v = [&](int p, int o, double T) { return run.value(uid, p, 0, o, T); };
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(directionLabel(o), run.orientationLabel(uid, p, 0, o)) << p;
    }
    EXPECT_NEAR(0, v(P::DL_L, o, 293), 5e-12);
    EXPECT_NEAR(v(P::MTE, o, 293), v(P::CTE, o, 293), 1e-13);
    for (double T = lo; T <= hi; T += 10) {
      EXPECT_NEAR(v(P::MTE, o, T) * (T - 293), v(P::DL_L, o, T), 1e-10) << T;
      EXPECT_NEAR((v(P::DL_L, o, T + 0.01) - v(P::DL_L, o, T - 0.01)) / 0.02, v(P::CTE, o, T), 1e-10) << T;
      EXPECT_NEAR((v(P::MTE, 0, T) + 2 * v(P::MTE, 1, T)) / 3, v(P::MTE, 2, T), 4e-13) << T;
    }
    const std::string mte = str(run.at(uid, P::MTE, 0, o).note);
    EXPECT_EQ(o < 2, mte.size() > warning.size() && mte.rfind(warning) == mte.size() - warning.size());
    EXPECT_EQ(0u, mte.find("limited data, "));
  }
}

/// Expects the density of `uid` over the expansion's range to follow the
/// room-temperature density `rt` over (1 + dL/L)^3 of the weighted
/// average within `within` g/cm3, and to read `rt` at 293 K within `at293`.
inline void expectDensity(const PBTs& run, long uid, double rt, double within, double at293) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::DENSITY, 0));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(hi, d.getTemperature(1));
  EXPECT_NEAR(rt, run.value(uid, P::DENSITY, 0, -1, 293), at293);
  for (double T = lo; T <= hi + 1e-9; T += (hi - lo) / 15) {
    EXPECT_NEAR(rt / std::pow(1 + run.value(uid, P::DL_L, 0, 2, T), 3), run.value(uid, P::DENSITY, 0, -1, T), within)
        << T;
  }
}

/// Whether grades `a` and `b` store one equation text for property `p` in
/// direction `o` (-1 at phase level).
inline bool sameText(const PBTs& run, long a, long b, int p, int o = -1) {
  return str(run.at(a, p, 0, o).getEquation(0)) == str(run.at(b, p, 0, o).getEquation(0));
}

/// Whether grades `a` and `b` store the same texts in direction `o`: its
/// dL/L, MTE and CTE.
inline bool sameDirection(const PBTs& run, long a, long b, int o) {
  return sameText(run, a, b, P::DL_L, o) && sameText(run, a, b, P::MTE, o) && sameText(run, a, b, P::CTE, o);
}

}  // namespace Novaduran
}  // namespace PBTsTest
