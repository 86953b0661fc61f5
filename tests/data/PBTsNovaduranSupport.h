// Test support of the NOVADURAN grades (zDefinePBTsP39 on): the eight single
// values of the maker's data sheets and properties guide in their two
// layouts, the linear mean expansion they give over 243 to 393.16 K across
// the glass transition, and the density from it.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

/// Expects the single values of `g` and every set of the grade but the
/// surface resistivity of the default version, the surface resistivity
/// "992".
inline void expectSingleValues(const PBTs& run, const Singles& g) {
  SCOPED_TRACE(g.uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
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
      EXPECT_EQ(nullptr, run.find(g.uid, p, 0)) << p;
      EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run.orientationLabel(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO, " + str(UserLabels::getCrossHeadSpeedNote(2)), str(run.at(g.uid, p, 0, 0).note)) << p;
    } else {
      EXPECT_EQ(nullptr, run.orientation(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO", str(run.at(g.uid, p, 0).note)) << p;
    }
  }
  EXPECT_NEAR(g.fs, run.value(g.uid, P::FLEXURAL_STRENGTH, 0, o, 293.15), 1e-9 * g.fs);
  EXPECT_NEAR(g.fm, run.value(g.uid, P::FLEXURAL_MODULUS, 0, o, 293.15), 1e-9 * g.fm);
  for (int p : {(int)P::ELASTIC_MODULUS, g.strength, (int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    EXPECT_TRUE(run.at(g.uid, p, 0, p == P::FLEXURAL_STRENGTH || p == P::FLEXURAL_MODULUS ? o : -1).isSinglePointData())
        << p;
  }
  EXPECT_TRUE(run.at(g.uid, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
}

/// The same, every set of the grade citing `ref` but the surface
/// resistivity, which cites `surfaceRef` (empty: `ref`).
inline void expectSingles(const PBTs& run, const Singles& g, const std::string& ref,
                          const std::string& surfaceRef = std::string()) {
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  if (surfaceRef.empty()) {
    P31Line::expectReferencesByProperty(run, g.uid, ref, {});
  } else {
    P31Line::expectReferencesByProperty(run, g.uid, ref, {{SR, surfaceRef}});
  }
  expectSingleValues(run, g);
}

/// Expects the expansion of `uid` as the maker gives it, from 243 to
/// 393.16 K in the three directions (orientations 0 to 2), one segment each
/// under the solid phase: the MTE (reference 293 K) linear or constant,
/// noted as limited data (the measured directions' to ISO 11359-2 with the
/// glass-transition warning), the dL/L (293 K) the MTE times (T - 293) and
/// the CTE (reference 0) its derivative, both of one note calculated from
/// the MTE; the weighted average's MTE (parallel + 2 transverse) / 3.
inline void expectExpansion(const PBTs& run, long uid) {
  SCOPED_TRACE(uid);
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  auto v = [&](int p, int o, double T) { return run.value(uid, p, 0, o, T); };
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
                    weighted = "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      ASSERT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(directionLabel(o), run.orientationLabel(uid, p, 0, o)) << p;
    }
    const std::string dll = str(run.at(uid, P::DL_L, 0, o).note), mte = str(run.at(uid, P::MTE, 0, o).note);
    EXPECT_EQ(dll, str(run.at(uid, P::CTE, 0, o).note));
    EXPECT_EQ(o < 2 ? directionLabel(o) + ", " + fromMte : weighted + ", " + fromMte, dll);
    EXPECT_EQ(o < 2 ? "limited data, " + directionLabel(o) + ", ISO(11359-2)ISO, " +
                          str(ConstantsForPlasticsData::TG_WARNING)
                    : weighted,
              mte);
    EXPECT_NEAR(0, v(P::DL_L, o, 293), 1e-10);
    EXPECT_NEAR(v(P::MTE, o, 293), v(P::CTE, o, 293), 1e-13);
    const double slope = (v(P::MTE, o, hi) - v(P::MTE, o, lo)) / (hi - lo);
    for (double T = lo; T <= hi; T += 10) {
      EXPECT_NEAR(v(P::MTE, o, lo) + slope * (T - lo), v(P::MTE, o, T), 1e-14) << T;
      EXPECT_NEAR(v(P::MTE, o, T) * (T - 293), v(P::DL_L, o, T), 1e-10) << T;
      EXPECT_NEAR((v(P::DL_L, o, T + 0.01) - v(P::DL_L, o, T - 0.01)) / 0.02, v(P::CTE, o, T), 1e-12) << T;
      EXPECT_NEAR((v(P::MTE, 0, T) + 2 * v(P::MTE, 1, T)) / 3, v(P::MTE, 2, T), 1e-12) << T;
    }
  }
}

/// Expects direction `o` of `uid` to hold one mean coefficient `a` (1/K)
/// over the maker's range: MTE and CTE the one text, dL/L linear.
inline void expectConstantMte(const PBTs& run, long uid, int o, double a) {
  SCOPED_TRACE(testing::Message() << uid << " direction " << o);
  EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
  for (double T : {ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, 293.0, ReferencesMitsubishi::NOVADURAN_PBT_MAX_T}) {
    EXPECT_NEAR(a, run.value(uid, P::MTE, 0, o, T), 1e-15) << T;
  }
}

/// Expects the phase-level density of `uid` under the solid phase, one
/// segment over the expansion's range, to follow the room-temperature
/// density `rt` over (1 + dL/L)^3 of the weighted average within `within`
/// g/cm3 every 5 K, and to read `rt` at 293 K within `at293`.
inline void expectDensity(const PBTs& run, long uid, double rt, double within, double at293) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(nullptr, run.find(uid, P::DENSITY, 0, 0));
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::DENSITY, 0));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(hi, d.getTemperature(1));
  EXPECT_NEAR(rt, run.value(uid, P::DENSITY, 0, -1, 293), at293);
  for (double T = lo; T <= hi; T += 5) {
    EXPECT_NEAR(rt / std::pow(1 + run.value(uid, P::DL_L, 0, 2, T), 3), run.value(uid, P::DENSITY, 0, -1, T), within)
        << T;
  }
}

/// Expects the note of `uid` to give the breakdown strength at each of the
/// specimen thicknesses listed ("1 mm", "2 mm") and at no other, then end
/// with the permittivity `dk` and dissipation factor `df` at 1 MHz (the
/// note that text alone when no thickness is listed).
inline void expectNote(const PBTs& run, long uid, const std::vector<std::string>& thicknesses, const char* dk,
                       const char* df) {
  SCOPED_TRACE(uid);
  const std::string note = str(run.byId(uid).getMaterialNote()),
                    dcdf = str(UserLabels::DC_DF_single_value("1 MHz", dk, df));
  ASSERT_GE(note.size(), dcdf.size());
  EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf));
  if (thicknesses.empty()) {
    EXPECT_EQ(dcdf, note);
  }
  for (const char* t : {"1 mm", "2 mm"}) {
    bool listed = false;
    for (const std::string& l : thicknesses) listed = listed || l == t;
    EXPECT_EQ(listed, note.find("breakdown strength (LL(" + std::string(t) + ")LL) = DS(") != std::string::npos) << t;
  }
  const std::string word = "breakdown strength";
  size_t strengths = 0;
  for (size_t at = note.find(word); at != std::string::npos; at = note.find(word, at + 1)) ++strengths;
  EXPECT_EQ(thicknesses.size(), strengths);
}

/// Expects grade `a` of run `ra` and grade `b` of run `rb` to give the
/// same texts and notes for the dL/L, CTE and MTE of each direction listed,
/// and different MTE texts in the directions not listed.
inline void expectSharedDirections(const PBTs& ra, long a, const PBTs& rb, long b, const std::vector<int>& shared) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(testing::Message() << a << " and " << b << ", direction " << o);
    bool listed = false;
    for (int s : shared) listed = listed || s == o;
    if (!listed) {
      EXPECT_NE(str(ra.at(a, P::MTE, 0, o).getEquation(0)), str(rb.at(b, P::MTE, 0, o).getEquation(0)));
      continue;
    }
    for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
      EXPECT_EQ(str(ra.at(a, p, 0, o).getEquation(0)), str(rb.at(b, p, 0, o).getEquation(0))) << p;
      EXPECT_EQ(str(ra.at(a, p, 0, o).note), str(rb.at(b, p, 0, o).note)) << p;
    }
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
