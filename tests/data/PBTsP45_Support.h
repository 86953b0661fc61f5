// Test support of the glass-fibre NOVADURAN classes zDefinePBTsP45 to P47:
// the two sources their grades cite, the eight single values of a grade in
// either form of its flexural pair, the expansion every grade gives by
// linear mean coefficients over the maker's range with the curves that
// follow from them, the density from the weighted average, and the
// directions grades share, beyond the family's PBTsTestSupport.h.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesMitsubishi.h"

namespace PBTsTest {
inline namespace P45Line {

/// The two references the NOVADURAN grades cite: the maker's data sheet
/// and its properties guide of its resin brands.
inline std::string novaduranSheet() { return str(ReferencesMitsubishi::MITSUBISHI_NOVADURAN_DATASHEET); }
inline std::string novaduranGuide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}

/// The range of the maker's expansion and density curves (K).
inline double novaduranLow() { return ReferencesMitsubishi::NOVADURAN_PBT_MIN_T; }
inline double novaduranHigh() { return ReferencesMitsubishi::NOVADURAN_PBT_MAX_T; }

/// A glass-fibre grade's single values: surface resistivity `sr` (ohm),
/// tensile modulus `e` (GPa) and strength `uts` (MPa), elongation at break
/// `el` (%), flexural modulus `fm` (GPa) and strength `fs` (MPa), volume
/// resistivity `res` (ohm-m); the flexural pair at 2 mm/min (orientation 0)
/// when `atSpeed`, else to plain ISO 178 at phase level.
struct GlassGrade {
  long uid;
  double sr, e, uts, el, fm, fs, res;
  bool atSpeed;
};

/// Expects the eight single values of the grade, each under phase 0: the
/// surface resistivity under the solid phase to IEC 60093, the tensile
/// modulus and strength (no yield strength) to ISO 527 at phase level, the
/// elongation at break at orientation 0, the flexural pair in the grade's
/// form, the volume resistivity stored alike as conductivity; every set of
/// the grade "992" for the surface resistivity and the default version
/// otherwise.
inline void expectGlassGradeSingles(const PBTs& run, const GlassGrade& g) {
  SCOPED_TRACE(g.uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(g.uid, SR, 0));
  EXPECT_EQ("IEC(60093)IEC", str(run.at(g.uid, SR, 0).note));
  EXPECT_NEAR(g.sr, run.value(g.uid, SR, 0, -1, 293.15), 1e-9 * g.sr);
  EXPECT_EQ(nullptr, run.find(g.uid, P::YIELD_STRENGTH, 0));
  const int flexural = g.atSpeed ? 0 : -1;
  struct Row {
    int p, o;
    const char* phase;
    double value;
  };
  for (const Row& r :
       {Row{P::ELASTIC_MODULUS, -1, "ISO 527", g.e}, Row{P::ULTIMATE_TENSILE_STRENGTH, -1, "ISO 527", g.uts},
        Row{P::PERCENT_ELONGATION, 0, "ISO 527", g.el}, Row{P::FLEXURAL_MODULUS, flexural, "ISO 178", g.fm},
        Row{P::FLEXURAL_STRENGTH, flexural, "ISO 178", g.fs}}) {
    const BlockOfData& d = run.at(g.uid, r.p, 0, r.o);
    EXPECT_TRUE(d.isSinglePointData()) << r.p;
    EXPECT_EQ(r.phase, run.phaseLabel(g.uid, r.p, 0)) << r.p;
    EXPECT_NEAR(r.value, run.value(g.uid, r.p, 0, r.o, 293.15), 1e-9 * r.value) << r.p;
  }
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_EQ("ISO(527)ISO", str(run.at(g.uid, p, 0).note)) << p;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run.orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run.at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    if (g.atSpeed) {
      EXPECT_EQ(nullptr, run.find(g.uid, p, 0)) << p;
      EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run.orientationLabel(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO, " + str(UserLabels::getCrossHeadSpeedNote(2)), str(run.at(g.uid, p, 0, 0).note)) << p;
    } else {
      EXPECT_EQ(nullptr, run.find(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO", str(run.at(g.uid, p, 0).note)) << p;
    }
  }
  expectResistivityValuePair(run, g.uid, g.res, -1);
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(g.uid, p, 0)) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, "IEC(60093)IEC")),
              str(run.at(g.uid, p, 0).note))
        << p;
  }
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  DataTest::forEachDataSet(run.byId(g.uid), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

/// Expects the note of `uid` to give the breakdown strength at each of the
/// specimen thicknesses listed ("1 mm", "2 mm") and at no other, then end
/// with the permittivity `dk` and dissipation factor `df` at 1 MHz (the
/// note that text alone when no thickness is listed).
inline void expectGlassGradeNote(const PBTs& run, long uid, const std::vector<std::string>& thicknesses,
                                 const char* dk, const char* df) {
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

/// Expects the expansion of `uid` as the maker gives it: in each direction
/// (orientations 0 to 2) one segment over the maker's range under the
/// solid phase, the MTE (reference 293 K) linear or constant, noted as
/// limited data (the measured directions' to ISO 11359-2 with the
/// glass-transition warning), the dL/L (293 K) the MTE times (T - 293) and
/// the CTE (reference 0) its derivative, both of one note calculated from
/// the MTE; the weighted average's MTE (parallel + 2 transverse) / 3.
inline void expectMakersExpansion(const PBTs& run, long uid) {
  SCOPED_TRACE(uid);
  const double lo = novaduranLow(), hi = novaduranHigh();
  auto v = [&](int p, int o, double T) { return run.value(uid, p, 0, o, T); };
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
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
    const std::string weighted = "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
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

/// Expects a direction `o` of `uid` to hold one mean coefficient `a` (1/K)
/// over the maker's range: MTE and CTE the one text, dL/L linear.
inline void expectConstantMakersDirection(const PBTs& run, long uid, int o, double a) {
  SCOPED_TRACE(testing::Message() << uid << " direction " << o);
  EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
  for (double T : {novaduranLow(), 293.0, novaduranHigh()}) {
    EXPECT_NEAR(a, run.value(uid, P::MTE, 0, o, T), 1e-15) << T;
  }
}

/// Expects the phase-level density of `uid` under the solid phase (one
/// segment over the maker's range, reference 0, noted as calculated from
/// the room-temperature density and the weighted average's dL/L) to give
/// `rho` (g/cm3) at 293 K within 2e-5 and, every 5 K, rho / (1 + dL/L)^3 of
/// the weighted average within `along`.
inline void expectMakersDensity(const PBTs& run, long uid, double rho, double along) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(nullptr, run.find(uid, P::DENSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::DENSITY, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.note));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(novaduranLow(), d.getTemperature(0));
  EXPECT_EQ(novaduranHigh(), d.getTemperature(1));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 2e-5);
  for (double T = novaduranLow(); T <= novaduranHigh(); T += 5) {
    EXPECT_NEAR(rho / std::pow(1 + run.value(uid, P::DL_L, 0, 2, T), 3), run.value(uid, P::DENSITY, 0, -1, T), along)
        << T;
  }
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

}  // namespace P45Line
}  // namespace PBTsTest
