// The polypropylene classes zDefinePolypropylenesP15 onwards, for their
// tests, on top of the line of P04 (pp04): the SABIC PPcompound grades to
// ISO 527/1A and 178 with their expansion at phase level, and the density
// quadratics along a grade's expansion.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSabic.h"

namespace pp15 {

using namespace pp04;

/// Expects `uid` to carry the IMDS ID `imds` and the material note `note`,
/// and every one of its data sets to cite the SABIC PPcompound sheet under
/// the version history "938".
inline void expectSabicGrade(const Run& run, long uid, const std::string& imds, const std::string& note = "") {
  SCOPED_TRACE(uid);
  const auto imdsIndex = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  EXPECT_EQ(imds, str(run.byId(uid).getMaterialStandard(imdsIndex)));
  EXPECT_EQ(note, str(run.byId(uid).getMaterialNote()));
  EXPECT_LT(0, expectSources(run, uid, ReferencesSabic::SABIC_PPC_COMPOUND_DATA_SHEET, "938"));
}

/// A grade to ISO: IMDS ID, tensile modulus (GPa, 0: none), yield strength
/// (MPa; 0: neither it nor an elongation), elongation at break (%), flexural modulus (GPa), mean
/// coefficient of expansion (1/K) and room temperature density (g/cm3);
/// the strength a yield strength, or the tensile strength where the sheet
/// gives that; the elongation's note opened by `elHead` (a minimum, say)
/// and the density within `densityTolerance` g/cm3 of the expanded
/// density.
struct IsoGrade {
  long uid;
  const char* imds;
  double e, ys, el, fm, a, rho;
  int strength = P::YIELD_STRENGTH;
  std::string elHead = "";
  double densityTolerance = 2e-6;
  double hi = 373.16;
};

/// Expects `uid`'s expansion at phase level from 243 to `hi` K of mean
/// coefficient `a`, noted as limited data, and its density the quadratic
/// over the same range noted `densityNote` through the sheet's `rho` at 293
/// K and through rho / (1 + dL/L)^3 at 243 K and the whole kelvin below
/// `hi`, to the printed precision (pp04::expectPhaseExpansion for any end
/// of the range).
inline void expectPhaseExpansionTo(const Run& run, long uid, double a, double rho, const std::string& densityNote,
                                   double hi) {
  SCOPED_TRACE(uid);
  const std::string cfm = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_FALSE(d.isSinglePointData()) << p;
    ASSERT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(243.0, d.getTemperature(0)) << p;
    EXPECT_EQ(hi, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::MTE || p == P::DL_L ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_EQ("limited data, " + cfm, str(run.at(uid, P::DL_L, 0).note));
  EXPECT_EQ("limited data, ISO(11359-2)ISO", str(run.at(uid, P::MTE, 0).note));
  EXPECT_EQ("limited data, " + cfm, str(run.at(uid, P::CTE, 0).note));
  EXPECT_EQ(densityNote, str(run.at(uid, P::DENSITY, 0).note));
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 0));
  EXPECT_EQ(str(run.at(uid, P::MTE, 0).getEquation(0)), str(run.at(uid, P::CTE, 0).getEquation(0)));
  EXPECT_NEAR(a, run.value(uid, P::MTE, 0, -1, 300), 1e-8 * a);
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, -1, 293), 5e-10);
  EXPECT_NEAR(a * (hi - 293), run.value(uid, P::DL_L, 0, -1, hi), 1e-9);
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 5e-8);
  for (double t : {243.0, std::floor(hi)}) {
    const double grown = 1 + a * (t - 293);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 5e-8) << t;
  }
}

/// Expects the density of `uid` (phase level) to be rho / (1 + dL/L)^3
/// over its whole range within `tolerance` g/cm3, with dL/L its expansion
/// at orientation `o` of phase 0 (-1: phase level), and `rho` at 293 K.
inline void expectDensityAlongExpansion(const Run& run, long uid, double rho, int o, double tolerance = 2e-6) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  const double lo = d.getTemperature(0), hi = d.getTemperature(1);
  for (int i = 0; i <= 20; ++i) {
    const double t = lo + (hi - lo) * i / 20;
    const double grown = 1 + run.value(uid, P::DL_L, 0, o, t);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), tolerance) << t;
  }
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293.0), 5e-7);
}

/// Expects `g`'s values to ISO 527/1A and 178 at phase level (the
/// elongation at orientation 0, "at break"), its expansion at phase level
/// from 243 K to the end of its range and its density along it, noted as
/// limited data.
inline void expectIsoGrade(const Run& run, const IsoGrade& g) {
  SCOPED_TRACE(g.uid);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  if (g.e > 0) {
    EXPECT_EQ(g.e, run.value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("ISO(527/1A)ISO", str(run.at(g.uid, P::ELASTIC_MODULUS, 0).note));
    EXPECT_EQ("ISO 527/1A", run.phaseLabel(g.uid, P::ELASTIC_MODULUS, 0));
  } else {
    EXPECT_EQ(nullptr, run.find(g.uid, P::ELASTIC_MODULUS, 0));
  }
  const int other = g.strength == P::YIELD_STRENGTH ? P::ULTIMATE_TENSILE_STRENGTH : P::YIELD_STRENGTH;
  EXPECT_EQ(nullptr, run.find(g.uid, other, 0));
  if (g.ys > 0) {
    EXPECT_EQ(g.ys, run.value(g.uid, g.strength, 0, -1, 293.15));
    EXPECT_EQ("ISO 527/1A", run.phaseLabel(g.uid, g.strength, 0));
    EXPECT_EQ("ISO(527/1A)ISO", str(run.at(g.uid, g.strength, 0).note));
    EXPECT_EQ(g.el, run.value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(brk, run.orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(g.elHead + "ISO(527/1A)ISO, " + brk, str(run.at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
  } else {
    EXPECT_EQ(nullptr, run.find(g.uid, g.strength, 0));
    EXPECT_EQ(nullptr, run.find(g.uid, P::PERCENT_ELONGATION, 0, 0));
  }
  EXPECT_EQ(nullptr, run.find(g.uid, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(g.fm, run.value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO 178", run.phaseLabel(g.uid, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ("ISO(178)ISO", str(run.at(g.uid, P::FLEXURAL_MODULUS, 0).note));
  expectPhaseExpansionTo(run, g.uid, g.a, g.rho,
                         "limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), g.hi);
  expectDensityAlongExpansion(run, g.uid, g.rho, -1, g.densityTolerance);
}

/// Expects `uid`'s values to both standards with the tensile strength in
/// place of the yield strength (`v.ys` the tensile strengths): ASTM D638
/// and D790 at phase 0, ISO 527 and 178 at phase 1, each at orientation 0
/// labelled by its cross-head speed (50 mm/min; the ISO tensile modulus 1,
/// the flexural moduli 1.3 and 2) or "at break", noted by its standard,
/// speed and break; and no yield strength.
inline void expectDualStandardTensile(const Run& run, long uid, const DualStandard& v) {
  SCOPED_TRACE(uid);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  const auto label = [](double s) { return str(UserLabels::getCrossHeadSpeedLabel(s)); };
  const auto note = [](double s) { return str(UserLabels::getCrossHeadSpeedNote(s)); };
  const struct {
    int p, q;
    std::string phase, orientation, note;
    double value;
  } sets[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, 0, "ASTM D638", label(50), "ASTM(D638)ASTM, " + note(50), v.ys[0]},
      {P::ULTIMATE_TENSILE_STRENGTH, 1, "ISO 527", label(50), "ISO(527)ISO, " + note(50), v.ys[1]},
      {P::PERCENT_ELONGATION, 0, "ASTM D638, " + label(50), brk, "ASTM(D638)ASTM, " + note(50) + ", " + brk, v.el[0]},
      {P::PERCENT_ELONGATION, 1, "ISO 527, " + label(50), brk, "ISO(527)ISO, " + note(50) + ", " + brk, v.el[1]},
      {P::ELASTIC_MODULUS, 0, "ASTM D638", label(50), "ASTM(D638)ASTM, " + note(50), v.e[0]},
      {P::ELASTIC_MODULUS, 1, "ISO 527", label(1), "ISO(527)ISO, " + note(1), v.e[1]},
      {P::FLEXURAL_MODULUS, 0, "ASTM D790", label(1.3), "ASTM(D790)ASTM, " + note(1.3), v.fm[0]},
      {P::FLEXURAL_MODULUS, 1, "ISO 178", label(2), "ISO(178)ISO, " + note(2), v.fm[1]},
  };
  for (const auto& x : sets) {
    SCOPED_TRACE(testing::Message() << x.p << "|" << x.q);
    const BlockOfData& d = run.at(uid, x.p, x.q, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(x.phase, run.phaseLabel(uid, x.p, x.q));
    EXPECT_EQ(x.orientation, run.orientationLabel(uid, x.p, x.q, 0));
    EXPECT_EQ(x.note, str(d.note));
    EXPECT_EQ(x.value, run.value(uid, x.p, x.q, 0, 293.15));
    EXPECT_EQ(nullptr, run.find(uid, x.p, x.q, 1));
    EXPECT_EQ(nullptr, run.find(uid, x.p, x.q));
  }
  EXPECT_EQ(nullptr, run.find(uid, P::ULTIMATE_TENSILE_STRENGTH, 2, 0));
  EXPECT_EQ(nullptr, run.find(uid, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run.find(uid, P::YIELD_STRENGTH, 0));
}

}  // namespace pp15
