// The KEPITAL, SABITAL and Ultraform grades of the acetal family,
// zDefineAcetalsP81 onwards, for their tests: the room-temperature values
// of the KEPITAL data sheets (surface and volume resistivities noted as
// limits or by the standard alone, tensile values at 50 mm/min, flexural
// values), their expansion parallel to the flow with the density along
// it, the curve trends of these classes and the handbook run of each of
// them.  Builds on the family's support and the Hostaform line's
// expansion check; header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsP51_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P81Line {

/// The room-temperature values of a KEPITAL data sheet: unique ID, surface
/// resistivity (ohm), tensile modulus (GPa), yield strength (MPa),
/// elongation at break and at yield (%), flexural modulus (GPa) and
/// strength (MPa), volume resistivity (ohm-m); 0 where the grade has none.
/// `srMinimum` tells whether the surface resistivity is noted as a minimum
/// to IEC 62631-3-2 (else by IEC 60093 alone), `vrMaximum` whether the
/// volume resistivity is noted as a maximum (the conductivity then a
/// minimum; else by its standard alone), `breakMinimum` whether the
/// elongation at break is noted as a minimum.
struct KepitalSheet {
  long uid;
  double sr, e, ys, eb, ey, fm, fs, vr;
  bool srMinimum, vrMaximum, breakMinimum;
};

/// Expects the resistivity and conductivity of `uid` (phase 0, at
/// `orientation`, -1 at phase level) to store the one text of `volume`
/// ohm-m, the conductivity reading its reciprocal, with one reference;
/// their notes are for the caller (they may name different limits).
inline void expectResistivityStoredTwice(const Run& run, long uid, double volume, int orientation) {
  SCOPED_TRACE(uid);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, orientation),
                    &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, orientation);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(volume, run.value(uid, P::ELECTRICAL_RESISTIVITY, 0, orientation, 293.15), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, orientation, 293.15), 1e-6 / volume);
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
}

/// Expects a KEPITAL grade's room-temperature values as the sheet gives
/// them, each labelled and noted by its standard, and no value the sheet
/// lacks.
inline void expectKepitalSheet(const Run& run, const KepitalSheet& s) {
  SCOPED_TRACE(s.uid);
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE),
                    speed = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    at50 = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO";
  const struct {
    int p, o;
    double value;
    std::string phase, orientation, note;
  } values[] = {
      {P::SURFACE_ELECTRICAL_RESISTIVITY, -1, s.sr, solid, "",
       s.srMinimum ? str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2, "IEC(62631-3-2)IEC"))
                   : std::string("IEC(60093)IEC")},
      {P::ELASTIC_MODULUS, -1, s.e, "ISO 527", "", "ISO(527)ISO"},
      {P::YIELD_STRENGTH, 0, s.ys, "ISO 527", speed, at50},
      {P::PERCENT_ELONGATION, 0, s.eb, "ISO 527, " + speed, str(ConstantsForPlasticsData::AT_BREAK),
       str(ConstantsForPlasticsData::AT_BREAK) + ", " +
           (s.breakMinimum ? str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " : std::string()) + at50},
      {P::PERCENT_ELONGATION, 1, s.ey, "ISO 527, " + speed, str(ConstantsForPlasticsData::AT_YIELD),
       str(ConstantsForPlasticsData::AT_YIELD) + ", " + at50},
      {P::FLEXURAL_MODULUS, -1, s.fm, "ISO 178", "", "ISO(178)ISO"},
      {P::FLEXURAL_STRENGTH, -1, s.fs, "ISO 178", "", "ISO(178)ISO"},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << "property " << v.p << " orientation " << v.o);
    if (v.value == 0) {
      EXPECT_EQ(nullptr, run.find(s.uid, v.p, 0, v.o));
      continue;
    }
    const BlockOfData& d = run.at(s.uid, v.p, 0, v.o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(v.value, run.value(s.uid, v.p, 0, v.o, 293.15));
    EXPECT_EQ(v.phase, run.phaseLabel(s.uid, v.p, 0));
    if (v.o >= 0) {
      EXPECT_EQ(v.orientation, run.orientationLabel(s.uid, v.p, 0, v.o));
    }
    EXPECT_EQ(v.note, str(d.note));
  }
  if (s.vr == 0) {
    EXPECT_EQ(nullptr, run.find(s.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ(nullptr, run.find(s.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    return;
  }
  expectResistivityStoredTwice(run, s.uid, s.vr, 0);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("IEC 62631-3-1", run.orientationLabel(s.uid, p, 0, 0)) << p;
    EXPECT_EQ(solid, run.phaseLabel(s.uid, p, 0)) << p;
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const FXString test = "IEC(62631-3-1)IEC";
    const FXString noted = s.vrMaximum ? ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, test) : test;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, noted)),
              str(run.at(s.uid, p, 0, 0).note))
        << p;
  }
}

/// Expects a KEPITAL grade's expansion parallel to the flow alone, the
/// coefficient `a` over the ISO 10350 range (293 to 328.16 K, one segment
/// each) with dL/L zero at 293 K, and the density along it from `rho`
/// g/cm3, every set at the default version.
inline void expectKepitalExpansion(const Run& run, long uid, double a, double rho) {
  P51Line::expectParallelExpansion(run, uid, a, rho);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << uid << " " << p;
    EXPECT_EQ(0, d.getEquationType()) << uid << " " << p;
    EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, d.getTemperature(1)) << uid << " " << p;
  }
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, 0, 293.0), 1e-9) << uid;
  EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MIN_T, run.at(uid, P::DENSITY, 0).getTemperature(0)) << uid;
  EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, run.at(uid, P::DENSITY, 0).getTemperature(1)) << uid;
}

/// Expects `uid`'s expansion group over `lo` to `hi` K, one segment each:
/// parallel to the flow (`a0`), transverse to it (`a1`) and their weighted
/// average (a0 + 2 a1) / 3 at orientations 0 to 2, labelled by direction;
/// the mean coefficient and the coefficient one constant text, dL/L the
/// coefficient times (T - 293); the mean coefficient's note naming its
/// standard but on the average; the density along the average `rho` g/cm3
/// at 293 K and rho / (1 + dL/L)^3 over the range.
inline void expectThreeWayExpansion(const Run& run, long uid, double a0, double a1, double rho, double lo, double hi) {
  SCOPED_TRACE(uid);
  const double a[] = {a0, a1, (a0 + 2 * a1) / 3};
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  const std::string standard = ", ISO(11359-2)ISO";
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(str(labels[o]), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    const std::string mean = str(run.at(uid, P::MTE, 0, o).note);
    EXPECT_EQ(o<2, mean.size()> standard.size() && mean.substr(mean.size() - standard.size()) == standard) << mean;
    for (double t : {lo, 293.0, 330.0, hi}) {
      EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, t), 1e-6 * a[o]) << t;
      EXPECT_NEAR(a[o] * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-9 + 1e-6 * a[o] * std::fabs(t - 293)) << t;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 3));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
            str(run.at(uid, P::DENSITY, 0).note));
  EXPECT_EQ(lo, run.at(uid, P::DENSITY, 0).getTemperature(0));
  EXPECT_EQ(hi, run.at(uid, P::DENSITY, 0).getTemperature(1));
  for (double t : {lo, 293.0, 330.0, hi}) {
    const double grown = 1 + a[2] * (t - 293);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 1e-4) << t;
  }
}

/// The trends of this line's curves: densities fall staying positive,
/// dL/L rises; the tensile values over temperature fall staying positive.
inline std::vector<PolymerGradesTest::Trend> kepitalLineTrends() {
  return {{P::DENSITY, true, true},
          {P::DL_L, false, false},
          {P::YIELD_STRENGTH, true, true},
          {P::ELASTIC_MODULUS, true, true},
          {P::ULTIMATE_TENSILE_STRENGTH, true, true},
          {P::CREEP_MODULUS_PLASTICS, true, true},
          {P::CREEP_STRENGTH, true, true},
          {P::FATIGUE_S_N_CURVE, true, true}};
}

}  // namespace P81Line
}  // namespace AcetalsTest
