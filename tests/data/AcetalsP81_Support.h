// The KEPITAL, SABITAL and Ultraform grades of the acetal family,
// zDefineAcetalsP81 onwards, for their tests: the room-temperature values
// of the KEPITAL data sheets (surface and volume resistivities noted as
// limits or by the standard alone, tensile values at 50 mm/min, flexural
// values), their expansion parallel to the flow with the density along
// it, the SABITAL expansion in three directions, the values of the BASF
// documents with their sources, the dielectric pairs, the Ultraform
// brochure's tensile curves over temperature, fatigue and creep, and the
// curve trends of these classes.  Builds on the family's support and the Hostaform line's
// expansion check; header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsP51_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesBASF.h"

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

/// One room-temperature value of a grade as its source gives it:
/// property, orientation (-1: phase level), value, phase and orientation
/// labels, note and reference.
struct SourcedValue {
  int p, o;
  double value;
  std::string phase, orientation, note, ref;
};

/// Expects `uid`'s single values to be the `values`, labelled, noted and
/// cited as they say.
inline void expectSourcedValues(const Run& run, long uid, const std::vector<SourcedValue>& values) {
  SCOPED_TRACE(uid);
  for (const SourcedValue& v : values) {
    SCOPED_TRACE(testing::Message() << "property " << v.p << " orientation " << v.o);
    const BlockOfData& d = run.at(uid, v.p, 0, v.o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(v.value, run.value(uid, v.p, 0, v.o, 293.15), 1e-9 * v.value);
    EXPECT_EQ(v.phase, run.phaseLabel(uid, v.p, 0));
    if (v.o >= 0) {
      EXPECT_EQ(v.orientation, run.orientationLabel(uid, v.p, 0, v.o));
    }
    EXPECT_EQ(v.note, str(d.note));
    EXPECT_EQ(v.ref, str(d.getReference()));
  }
}

/// Expects `uid`'s dielectric pair to IEC 60250 at 23 C from 100 Hz to
/// 1 MHz (phase 0, orientation 0), noted `note` and citing `ref`: the
/// permittivity in ln f of fit `dkFit` from `dk100` at 100 Hz to `dk1M` at
/// 1 MHz, the dissipation factor of fit `dfFit` from `df100` to `df1M`,
/// each within 1 %.
inline void expectDielectricPair(const Run& run, long uid, const std::string& note, const std::string& ref, int dkFit,
                                 double dk100, double dk1M, int dfFit, double df100, double df1M) {
  SCOPED_TRACE(uid);
  const struct {
    int p, fit;
    double at100, at1M;
  } pair[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, dkFit, dk100, dk1M},
              {P::DISSIPATION_FACTOR, dfFit, df100, df1M}};
  for (const auto& c : pair) {
    SCOPED_TRACE(c.p);
    const BlockOfData& d = run.at(uid, c.p, 0, 0);
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, c.p, 0));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, c.p, 0, 0));
    EXPECT_EQ(note, str(d.note));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(TempConversion::convertCtoK(23.0), d.getRefTemperatureK());
    EXPECT_EQ(c.fit, d.getEquationType());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_NEAR(c.at100, run.value(uid, c.p, 0, 0, 100), 0.01 * c.at100);
    EXPECT_NEAR(c.at1M, run.value(uid, c.p, 0, 0, 1e6), 0.01 * c.at1M);
  }
}

/// The note of the dielectric pair of the Ultraform AT product range.
inline std::string atRangeDielectricNote() {
  return "probably dry as molded (DAM), " + str(UserLabels::limitedData("100 Hz and 1 MHz")) + ", IEC(60250)IEC";
}

/// Expects one curve of the Ultraform brochure at 23 C: its reference, fit
/// `fit`, one segment from `from` to `to`, the extra value `extra`.
inline void expectBrochureCurve(const BlockOfData& d, int fit, double from, double to, double extra) {
  EXPECT_EQ(str(ReferencesBASF::BASF_ULTRAFORM_POM_PRODUCT_BROCHURE_PDF), str(d.getReference()));
  EXPECT_EQ(TempConversion::convertCtoK(23.0), d.getRefTemperatureK());
  EXPECT_EQ(fit, d.getEquationType());
  EXPECT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(from, d.getTemperature(0));
  EXPECT_EQ(to, d.getTemperature(1));
  EXPECT_EQ(extra, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

/// A tensile curve over temperature: its property and its last temperature
/// (K).
struct TemperatureCurve {
  int p;
  double end;
};

/// Expects `uid`'s tensile `curves` over temperature from 293 K at phase
/// level (phase "ISO 527", no orientation), noted by the standard and
/// citing the Ultradur brochure.
inline void expectUltradurCurves(const Run& run, long uid, const std::vector<TemperatureCurve>& curves) {
  for (const TemperatureCurve& c : curves) {
    SCOPED_TRACE(testing::Message() << uid << " property " << c.p);
    const BlockOfData& d = run.at(uid, c.p, 0);
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_EQ("ISO 527", run.phaseLabel(uid, c.p, 0));
    EXPECT_EQ("ISO(527)ISO", str(d.note));
    EXPECT_EQ(str(ReferencesBASF::BASF_ULTRADUR_PBT_PDF), str(d.getReference()));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(c.end, d.getTemperature(1));
    EXPECT_EQ(nullptr, run.find(uid, c.p, 0, 0));
  }
}

/// Expects `uid`'s flexural fatigue curve at 10 Hz and 23 C (phase 0,
/// orientation 0), R = -1 of maximum stress, in ln N from 1e5 cycles to
/// `end`, citing the Ultraform brochure, falling with the cycles and
/// positive.
inline void expectFlexuralFatigue(const Run& run, long uid, double end) {
  SCOPED_TRACE(uid);
  const int SN = P::FATIGUE_S_N_CURVE;
  const BlockOfData& d = run.at(uid, SN, 0, 0);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  EXPECT_EQ("10 Hz", run.phaseLabel(uid, SN, 0));
  EXPECT_EQ("tested at $$23C$$, R = -1, flexural, " + kind, run.orientationLabel(uid, SN, 0, 0));
  EXPECT_EQ(0u, str(d.note).find("flexural fatigue tested at 10 Hz in accordance with DIN 50100, "));
  EXPECT_EQ(", " + kind, str(d.note).substr(str(d.note).size() - kind.size() - 2));
  expectBrochureCurve(d, 7, 1e5, end, -1.0);
  EXPECT_EQ(1.0, d.getKtForFatigue());
  double before = run.value(uid, SN, 0, 0, 1e5);
  for (int k = 1; k <= 20; ++k) {
    const double n = 1e5 * std::pow(end / 1e5, k / 20.0), s = run.value(uid, SN, 0, 0, n);
    EXPECT_GT(s, 0.0) << n;
    EXPECT_LT(s, before * (1 + 1e-3)) << n;
    before = s;
  }
}

/// A creep modulus of the Ultraform brochure: its stress (MPa) and its
/// last hour.
struct StressedModulus {
  double stress, end;
};

/// Expects `uid`'s creep moduli in tension at 23 C (phase 0) at the
/// `moduli`, orientation by orientation, labelled by stress with the
/// stress as extra value, in ln t from 1 h, positive and falling with time
/// and with stress; and no more.
inline void expectBrochureCreepModuli(const Run& run, long uid, const std::vector<StressedModulus>& moduli) {
  SCOPED_TRACE(uid);
  const int CM = P::CREEP_MODULUS_PLASTICS;
  EXPECT_EQ("tested at $$23C$$", run.phaseLabel(uid, CM, 0));
  for (std::size_t o = 0; o < moduli.size(); ++o) {
    const int k = (int)o;
    SCOPED_TRACE(moduli[o].stress);
    const BlockOfData& d = run.at(uid, CM, 0, k);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(moduli[o].stress,
                                                   ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
              run.orientationLabel(uid, CM, 0, k));
    EXPECT_EQ("ISO(899-1)ISO at 50% RH, tested" + str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION),
              str(d.note));
    expectBrochureCurve(d, 7, 1.0, moduli[o].end, moduli[o].stress);
    for (int j = 0; j <= 20; ++j) {
      const double t = std::pow(moduli[o].end, j / 20.0), e = run.value(uid, CM, 0, k, t);
      EXPECT_GT(e, 0.0) << t;
      if (j > 0) {
        EXPECT_LT(e, run.value(uid, CM, 0, k, std::pow(moduli[o].end, (j - 1) / 20.0)) * (1 + 1e-3)) << t;
      }
      if (o > 0) {
        EXPECT_LT(e, run.value(uid, CM, 0, k - 1, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, 0, (int)moduli.size()));
}

/// A load duration of an isochronous curve: its text as shown, its hours
/// and the curve's largest strain.
struct ShownDuration {
  std::string shown;
  double hours, end;
};

/// Expects `uid`'s isochronous curves of total strain at 23 C (phase 0)
/// after the `durations`, labelled and noted by the duration shown with
/// the hours as extra value, from zero stress at zero strain, rising with
/// strain and lower after every longer load (within 3 % below a quarter of
/// the shorter load's largest strain, where the fits may cross), citing
/// the Ultraform brochure; and no more.
inline void expectBrochureIsochronous(const Run& run, long uid, const std::vector<ShownDuration>& durations) {
  SCOPED_TRACE(uid);
  const int IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
            run.phaseLabel(uid, IC, 0));
  for (std::size_t o = 0; o < durations.size(); ++o) {
    const int k = (int)o;
    SCOPED_TRACE(durations[o].shown);
    const BlockOfData& d = run.at(uid, IC, 0, k);
    EXPECT_EQ(durations[o].shown + " h", run.orientationLabel(uid, IC, 0, k));
    EXPECT_EQ("ISO(899-1)ISO, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(durations[o].shown.c_str())),
              str(d.note));
    expectBrochureCurve(d, 0, 0.0, durations[o].end, durations[o].hours);
    EXPECT_NEAR(0.0, run.value(uid, IC, 0, k, 0.0), 1e-12);
    for (int j = 1; j <= 20; ++j) {
      const double e = durations[o].end * j / 20;
      EXPECT_GT(run.value(uid, IC, 0, k, e), run.value(uid, IC, 0, k, durations[o].end * (j - 1) / 20)) << e;
      if (o > 0 && e <= durations[o - 1].end) {
        // Near the origin the fitted curves may cross by a few per cent.
        const double slack = e < 0.25 * durations[o - 1].end ? 1.03 : 1.0;
        EXPECT_LT(run.value(uid, IC, 0, k, e), slack * run.value(uid, IC, 0, k - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, 0, (int)durations.size()));
}

/// A creep strength to a total strain: the phase label's strain text, the
/// strain (%) and its first hour.
struct TotalStrainStrength {
  std::string label;
  double pct, from;
};

/// Expects `uid`'s creep strengths to total strains at 23 C (phase q to
/// the q-th of `strengths`, orientation 0) in ln t of ln stress from their
/// first hour to 100,000 h, noted as calculated from the isochronous
/// curves, falling with time and higher for a larger strain; and no more.
inline void expectBrochureCreepStrengths(const Run& run, long uid, const std::vector<TotalStrainStrength>& strengths) {
  SCOPED_TRACE(uid);
  const int CS = P::CREEP_STRENGTH;
  for (std::size_t i = 0; i < strengths.size(); ++i) {
    const int q = (int)i;
    SCOPED_TRACE(strengths[i].pct);
    const BlockOfData& d = run.at(uid, CS, q, 0);
    EXPECT_EQ(strengths[i].label + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run.phaseLabel(uid, CS, q));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " +
                  str(ConstantsForCreepFatigueData::CS_FROM_IC_DATA),
              str(d.note));
    expectBrochureCurve(d, 3, strengths[i].from, 1e5, strengths[i].pct);
    for (int j = 1; j <= 10; ++j) {
      const double t = strengths[i].from * std::pow(1e5 / strengths[i].from, j / 10.0),
                   earlier = strengths[i].from * std::pow(1e5 / strengths[i].from, (j - 1) / 10.0);
      EXPECT_LT(run.value(uid, CS, q, 0, t), run.value(uid, CS, q, 0, earlier)) << t;
    }
    EXPECT_EQ(nullptr, run.find(uid, CS, q, 1));
    if (i > 0) {
      EXPECT_GT(run.value(uid, CS, q, 0, 1e5), run.value(uid, CS, q - 1, 0, 1e5));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)strengths.size(), 0));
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
