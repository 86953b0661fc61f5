// The polypropylene classes zDefinePolypropylenesP02 and P03, for their
// tests: the runs of the two classes, which build on the line of P04 (the
// same Celanese sheets: record check, sources, lines through the values
// at 23 and 80 C, expansion by flow direction, stress-strain curves), the
// single values of a sheet to ISO 527, 178 and 1183, and the tensile
// strength and elongation smoothed over -40 to 120 C.  Header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace pp02 {

using namespace pp04;

/// The Celstran PP-GF30 grades (P02, nine records) and the first PP-GF40
/// grades behind their separator (P03, seven records).
inline const Run& gf30Run() { return classRun(2, 9); }
inline const Run& gf40Run() { return classRun(3, 7); }

/// The label and notes of the tensile values at 5 mm/min to ISO 527.
inline std::string speedLabel() { return str(UserLabels::getCrossHeadSpeedLabel(5)); }
inline std::string tensileNote() { return str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO"; }
inline std::string breakLabel() { return str(ConstantsForPlasticsData::AT_BREAK); }

/// A sheet's single values: tensile modulus (GPa), strength (MPa),
/// elongation at break (%) and density (g/cm3; 0: a curve, not a value).
struct SheetValues {
  long uid;
  double e, uts, el, rho;
};

/// Expects `v.uid`'s single values: the tensile modulus at phase level
/// (phase "ISO 527", no orientation), the strength at orientation 0
/// labelled by the speed, the elongation at orientation 0 "at break" under
/// the phase "ISO 527, " and the speed, each noted by speed and standard,
/// and the density at phase level to ISO 1183 (or, for 0, no value).
inline void expectSheetValues(const Run& run, const SheetValues& v) {
  SCOPED_TRACE(v.uid);
  const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const BlockOfData& e = run.at(v.uid, E, 0);
  EXPECT_TRUE(e.isSinglePointData());
  EXPECT_EQ("ISO 527", run.phaseLabel(v.uid, E, 0));
  EXPECT_EQ("ISO(527)ISO", str(e.note));
  EXPECT_EQ(nullptr, run.find(v.uid, E, 0, 0));
  EXPECT_EQ(v.e, run.value(v.uid, E, 0, -1, 293.15));
  const BlockOfData& uts = run.at(v.uid, UTS, 0, 0);
  EXPECT_TRUE(uts.isSinglePointData());
  EXPECT_EQ("ISO 527", run.phaseLabel(v.uid, UTS, 0));
  EXPECT_EQ(speedLabel(), run.orientationLabel(v.uid, UTS, 0, 0));
  EXPECT_EQ(tensileNote(), str(uts.note));
  EXPECT_EQ(v.uts, run.value(v.uid, UTS, 0, 0, 293.15));
  const BlockOfData& el = run.at(v.uid, EL, 0, 0);
  EXPECT_TRUE(el.isSinglePointData());
  EXPECT_EQ("ISO 527, " + speedLabel(), run.phaseLabel(v.uid, EL, 0));
  EXPECT_EQ(breakLabel(), run.orientationLabel(v.uid, EL, 0, 0));
  EXPECT_EQ(tensileNote() + ", " + breakLabel(), str(el.note));
  EXPECT_EQ(v.el, run.value(v.uid, EL, 0, 0, 293.15));
  for (int p : {UTS, EL}) EXPECT_EQ(nullptr, run.find(v.uid, p, 0, 1)) << p;
  const BlockOfData& rho = run.at(v.uid, P::DENSITY, 0);
  EXPECT_EQ(v.rho != 0, rho.isSinglePointData());
  if (v.rho != 0) {
    EXPECT_EQ("ISO(1183)ISO", str(rho.note));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(v.uid, P::DENSITY, 0));
    EXPECT_EQ(v.rho, run.value(v.uid, P::DENSITY, 0, -1, 293.15));
  }
}

/// Expects `uid`'s flexural modulus `fm` GPa and strength `fs` MPa to be
/// single values to ISO 178 at phase level, not lines.
inline void expectFlexuralValues(const Run& run, long uid, double fm, double fs) {
  SCOPED_TRACE(uid);
  const struct {
    int p;
    double value;
  } sets[] = {{P::FLEXURAL_MODULUS, fm}, {P::FLEXURAL_STRENGTH, fs}};
  for (const auto& s : sets) {
    const BlockOfData& d = run.at(uid, s.p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << s.p;
    EXPECT_EQ("ISO 178", run.phaseLabel(uid, s.p, 0)) << s.p;
    EXPECT_EQ("ISO(178)ISO", str(d.note)) << s.p;
    EXPECT_EQ(s.value, run.value(uid, s.p, 0, -1, 293.15)) << s.p;
  }
}

/// Expects `uid`'s tensile strength and elongation at break at 5 mm/min to
/// be the smoothed quadratics from 233 to 393.16 K at orientation 0 under
/// the labels of the values, noted as smoothed, of no reference
/// temperature, and no second orientation.
inline void expectSmoothedTensile(const Run& run, long uid) {
  SCOPED_TRACE(uid);
  const struct {
    int p;
    std::string phase, orientation, note;
  } sets[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, "ISO 527", speedLabel(), tensileNote() + ", data was smoothed"},
      {P::PERCENT_ELONGATION, "ISO 527, " + speedLabel(), breakLabel(),
       tensileNote() + ", data was smoothed, " + breakLabel()},
  };
  for (const auto& s : sets) {
    SCOPED_TRACE(s.p);
    const BlockOfData& d = run.at(uid, s.p, 0, 0);
    ASSERT_FALSE(d.isSinglePointData());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(s.phase, run.phaseLabel(uid, s.p, 0));
    EXPECT_EQ(s.orientation, run.orientationLabel(uid, s.p, 0, 0));
    EXPECT_EQ(s.note, str(d.note));
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(393.16, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(nullptr, run.find(uid, s.p, 0, 1));
  }
}

}  // namespace pp02
