// Test support of the classes zDefinePBTsP48 to P56: the NOVADURAN glass
// grades' data-sheet single values, their expansion from mean coefficients
// over 243 to 393.16 K and the density from it, and the line's trends,
// beyond the family's PBTsTestSupport.h.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesMitsubishi.h"

namespace PBTsTest {
inline namespace P48Line {

/// The first and last class of the line.
constexpr int LINE_FIRST = 48, LINE_LAST = 56;

/// The NOVADURAN data sheet, the sets' usual reference.
inline std::string novaduranSheet() { return str(ReferencesMitsubishi::MITSUBISHI_NOVADURAN_DATASHEET); }

/// A grade's single values as its data sheet gives them: surface
/// resistivity `sr` (ohm), tensile modulus `e` (GPa; 0: none given),
/// tensile strength `uts` (MPa), elongation at break `el` (%), flexural
/// modulus `fm` (GPa) and strength `fs` (MPa), volume resistivity `res`
/// (ohm-m); the strength stored as `strength`, the ultimate tensile
/// strength but for the unfilled grades that give it as a yield strength.
struct SheetSingles {
  long uid;
  double sr, e, uts, el, fm, fs, res;
  int strength = P::ULTIMATE_TENSILE_STRENGTH;
};

/// Expects the grade's single values, all citing `ref`: the surface
/// resistivity and the volume pair under the solid phase to IEC 60093, the
/// surface resistivity alone "992"; the tensile modulus and strength at
/// phase level under "ISO 527", the elongation at orientation 0 "at
/// break"; the flexural values under "ISO 178", in the data sheet's layout
/// at orientation 0 labelled with the 2 mm/min cross-head speed, or, when
/// `guideLayout`, in the properties guide's at phase level to plain ISO
/// 178; no tensile modulus where none is given.  The surface resistivity
/// cites `surfaceRef` where one is given.
inline void expectSheetSingles(const PBTs& run, const SheetSingles& g, const std::string& ref = novaduranSheet(),
                               bool guideLayout = false, const std::string& surfaceRef = "") {
  SCOPED_TRACE(g.uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  int singles = 0;
  DataTest::forEachDataSet(run.byId(g.uid), [&](int p, int, int, const BlockOfData& d) {
    if (!d.isSinglePointData()) return;
    ++singles;
    EXPECT_EQ(p == SR && !surfaceRef.empty() ? surfaceRef : ref, str(d.getReference())) << p;
    EXPECT_EQ(p == SR ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
  });
  EXPECT_EQ(g.e > 0 ? 8 : 7, singles);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(g.uid, SR, 0));
  EXPECT_EQ("IEC(60093)IEC", str(run.at(g.uid, SR, 0).note));
  EXPECT_NEAR(g.sr, run.value(g.uid, SR, 0, -1, 293.15), 1e-9 * g.sr);
  expectResistivityValuePair(run, g.uid, g.res, -1);
  EXPECT_EQ("IEC(60093)IEC", str(run.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(g.e > 0, run.find(g.uid, P::ELASTIC_MODULUS, 0) != nullptr);
  struct Row {
    int p, o;
    const char* phase;
    double value;
  };
  const int other = g.strength == P::ULTIMATE_TENSILE_STRENGTH ? P::YIELD_STRENGTH : P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_EQ(nullptr, run.find(g.uid, other, 0));
  std::vector<Row> rows = {{g.strength, -1, "ISO 527", g.uts},
                           {P::PERCENT_ELONGATION, 0, "ISO 527", g.el},
                           {P::FLEXURAL_MODULUS, guideLayout ? -1 : 0, "ISO 178", g.fm},
                           {P::FLEXURAL_STRENGTH, guideLayout ? -1 : 0, "ISO 178", g.fs}};
  if (g.e > 0) rows.push_back({P::ELASTIC_MODULUS, -1, "ISO 527", g.e});
  for (const Row& r : rows) {
    EXPECT_EQ(r.phase, run.phaseLabel(g.uid, r.p, 0)) << r.p;
    EXPECT_NEAR(r.value, run.value(g.uid, r.p, 0, r.o, 293.15), 1e-9 * r.value) << r.p;
  }
  for (int p : {(int)P::ELASTIC_MODULUS, g.strength}) {
    if (const BlockOfData* d = run.find(g.uid, p, 0)) { EXPECT_EQ("ISO(527)ISO", str(d->note)) << p; }
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run.orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run.at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(guideLayout, run.find(g.uid, p, 0) != nullptr) << p;
    EXPECT_EQ(!guideLayout, run.find(g.uid, p, 0, 0) != nullptr) << p;
    if (guideLayout) {
      EXPECT_EQ("ISO(178)ISO", str(run.at(g.uid, p, 0).note)) << p;
    } else {
      EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run.orientationLabel(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO, " + str(UserLabels::getCrossHeadSpeedNote(2)), str(run.at(g.uid, p, 0, 0).note)) << p;
    }
  }
}

/// Expects the expansion of `uid` from 243 to 393.16 K, every set citing
/// `ref`, one segment under the solid phase, labelled by its direction:
/// each MTE (refT 293 K) of degree 0 or 1, its dL/L (refT 293 K) the MTE
/// times (T - 293) and 0 at 293 K (within the texts' rounding, 1e-10), its
/// CTE (refT 0) the dL/L's derivative (the MTE where that is constant), the
/// weighted average's MTE (parallel + 2 transverse) / 3 within 1e-12; dL/L
/// and CTE of one note, ending in the calculation from the MTE; the
/// measured directions' MTE as limited data with the glass-transition
/// warning, the weighted average's as limited data.
inline void expectNovaduranExpansion(const PBTs& run, long uid, const std::string& ref) {
  Novaduran::expectExpansion(run, uid);
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " direction " << o);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) EXPECT_EQ(ref, str(run.at(uid, p, 0, o).getReference())) << p;
    const double mteLo = run.value(uid, P::MTE, 0, o, lo);
    if (mteLo == run.value(uid, P::MTE, 0, o, hi)) {
      EXPECT_EQ(mteLo, run.value(uid, P::CTE, 0, o, lo));
      EXPECT_EQ(mteLo, run.value(uid, P::CTE, 0, o, hi));
    }
  }
}

/// Expects the phase-level density of `uid` under the solid phase (refT
/// 0, citing `ref`, one segment from 243 to 393.16 K) to give `rho` at
/// 293 K within 3e-5 g/cm3 and to follow rho / (1 + dL/L)^3 of the
/// weighted average within 1e-5 at both ends and 2e-4 between them.
inline void expectNovaduranDensity(const PBTs& run, long uid, const std::string& ref, double rho) {
  SCOPED_TRACE(uid);
  Novaduran::expectDensity(run, uid, rho, 2e-4, 3e-5);
  EXPECT_EQ(ref, str(run.at(uid, P::DENSITY, 0).getReference()));
  for (double T : {ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, ReferencesMitsubishi::NOVADURAN_PBT_MAX_T}) {
    EXPECT_NEAR(rho / std::pow(1 + run.value(uid, P::DL_L, 0, 2, T), 3), run.value(uid, P::DENSITY, 0, -1, T), 1e-5)
        << T;
  }
}

/// The trends of the line's curves along their x axis: dL/L rises through
/// 0 at 293 K; the mean and instantaneous expansion coefficients hold or
/// rise and stay positive, as does the elongation at break with
/// temperature; the density, strengths, moduli and permittivity fall and
/// stay positive, as do the fatigue stress with the cycles and the creep
/// strength and modulus with time; the dissipation factor rises with
/// frequency, the tensile and isochronous stress with strain from 0 at 0.
inline std::vector<PolymerGradesTest::Trend> lineTrends() {
  return {{P::DL_L, false, false},
          {P::MTE, false, true},
          {P::CTE, false, true},
          {P::PERCENT_ELONGATION, false, true},
          {P::ENG_STRESS_ENG_STRAIN, false, false},
          {P::DENSITY, true, true},
          {P::ELASTIC_MODULUS, true, true},
          {P::ULTIMATE_TENSILE_STRENGTH, true, true},
          {P::FLEXURAL_MODULUS, true, true},
          {P::FLEXURAL_STRENGTH, true, true},
          {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, true, true},
          {P::DISSIPATION_FACTOR, false, true},
          {P::FATIGUE_S_N_CURVE, true, true},
          {P::CREEP_STRENGTH, true, true},
          {P::CREEP_MODULUS_PLASTICS, true, true},
          {P::ISOCHRONOUS_CREEP, false, false}};
}

/// Runs the line's trend check over every curve of class `part` but the
/// exempted ones; the number of curves sampled.
inline int expectLineTrends(int part, const std::vector<PolymerGradesTest::TrendExemption>& exempted = {}) {
  return PolymerGradesTest::expectCurveTrends(classFamily(part), lineTrends(), exempted);
}

}  // namespace P48Line
}  // namespace PBTsTest
