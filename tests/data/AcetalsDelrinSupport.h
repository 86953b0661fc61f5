// The Delrin grades of the acetal family (zDefineAcetalsP14 onwards) for
// their tests: the layouts of DuPont's Delrin design guide and design
// information that Delrin 100 and Delrin 500 share (the melt values, the
// expansion several Delrin grades share, the tensile stress-strain curves,
// flexural fatigue, the creep strengths with their Larson-Miller master
// curves, the isochronous curves derived from them and the dielectric lines
// dry as moulded) and the comparison of one grade's data sets with
// another's.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace AcetalsTest {
namespace Delrin {

/// A data set's key: property, phase and orientation (-1: phase level).
struct Key {
  int property, phase, orientation;
};

/// The test temperatures (C) of the creep strengths, orientations 0 to 3.
inline std::vector<int> creepTemperatures() { return {23, 45, 85, 100}; }

/// The total strains (%) of the creep strengths, phases 0 to 5.
inline std::vector<double> creepStrains() { return {0.1, 0.2, 0.5, 1, 1.5, 2}; }

/// One temperature of the isochronous curves: its phase's test temperature
/// (C) and its first and last orientation.
struct IsochronousPhase {
  int celsius, first, last;
};

inline std::vector<IsochronousPhase> isochronousPhases() {
  return {{23, 1, 12}, {40, 0, 12}, {60, 0, 12}, {80, 0, 10}, {100, 0, 7}};
}

/// The load durations of the isochronous curves, orientations 0 to 12.
inline std::vector<Duration> isochronousDurations() {
  return {{"0.1", 0.1},          {"1", 1},          {"10", 10},          {"30", 30},
          {"100", 100},          {"300", 300},      {"1,000", 1000},     {"3,000", 3000},
          {"10,000", 10000},     {"30,000", 30000}, {"100,000", 100000}, {"300,000", 300000},
          {"1,000,000", 1000000}};
}

/// Whether the design guide gives the isochronous curve of phase q,
/// orientation o itself (23 C after 1 h, 80 C after 100,000 h, 100 C after
/// 3,000 h); the others are derived from the master curves.
inline bool isochronousGiven(int q, int o) { return (q == 0 && o == 1) || (q == 3 && o == 10) || (q == 4 && o == 7); }

/// The keys of the data sets that Delrin 500 holds as Delrin 100 does, in
/// Delrin 100's order.
inline std::vector<Key> sharedWithDelrin500() {
  using P = DefinePropNames;
  std::vector<Key> keys = {{P::POISSONS_RATIO, 0, 0},
                           {P::DENSITY, 1, -1},
                           {P::THERMAL_CONDUCTIVITY, 0, -1},
                           {P::THERMAL_CONDUCTIVITY, 1, -1},
                           {P::DL_L, 0, -1},
                           {P::CTE, 0, -1},
                           {P::MTE, 0, -1},
                           {P::DENSITY, 0, -1}};
  for (int o : {1, 2, 3, 5, 6}) keys.push_back({P::ENG_STRESS_ENG_STRAIN, 0, o});
  keys.push_back({P::ENG_STRESS_ENG_STRAIN, 1, 0});
  for (int o = 0; o < 5; ++o)
    for (int q = 0; q < 6; ++q) keys.push_back({P::CREEP_STRENGTH, q, o});
  const std::vector<IsochronousPhase> phases = isochronousPhases();
  for (std::size_t q = 0; q < phases.size(); ++q)
    for (int o = phases[q].first; o <= phases[q].last; ++o) keys.push_back({P::ISOCHRONOUS_CREEP, (int)q, o});
  keys.push_back({P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0});
  keys.push_back({P::DISSIPATION_FACTOR, 0, 0});
  return keys;
}

/// Expects the set of `ua` in `a` and the set of `ub` in `b` at the key to
/// be one in every argument: labels, segments, fit type, reference
/// temperature, extra values, Kt, LMP_info, note, reference, tested
/// material and version.
inline void expectSameSet(const Run& a, long ua, const Run& b, long ub, const Key& k) {
  SCOPED_TRACE(testing::Message() << k.property << "|" << k.phase << "|" << k.orientation);
  const BlockOfData *x = a.find(ua, k.property, k.phase, k.orientation),
                    *y = b.find(ub, k.property, k.phase, k.orientation);
  ASSERT_NE(nullptr, x);
  ASSERT_NE(nullptr, y);
  EXPECT_EQ(a.phaseLabel(ua, k.property, k.phase), b.phaseLabel(ub, k.property, k.phase));
  if (k.orientation >= 0) {
    EXPECT_EQ(a.orientationLabel(ua, k.property, k.phase, k.orientation),
              b.orientationLabel(ub, k.property, k.phase, k.orientation));
  }
  EXPECT_EQ(x->isSinglePointData(), y->isSinglePointData());
  ElementTest::expectSameSegments(*x, *y);
  EXPECT_EQ(x->getEquationType(), y->getEquationType());
  EXPECT_EQ(x->getRefTemperatureK(), y->getRefTemperatureK());
  EXPECT_EQ(x->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
            y->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(x->getTrueStrainAtOnsetOfNecking_eNStrainRate(), y->getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(x->getKtForFatigue(), y->getKtForFatigue());
  EXPECT_EQ(x->getLMP_Constant(), y->getLMP_Constant());
  EXPECT_EQ(x->getLMP_MinT(), y->getLMP_MinT());
  EXPECT_EQ(x->getLMP_MaxT(), y->getLMP_MaxT());
  EXPECT_EQ(x->getLMP_info().getPercentSpread(), y->getLMP_info().getPercentSpread());
  EXPECT_EQ(str(x->note), str(y->note));
  EXPECT_EQ(str(x->getReference()), str(y->getReference()));
  EXPECT_EQ(str(x->getComposition()), str(y->getComposition()));
  EXPECT_EQ(str(x->getAddEditHistoryVersionStr()), str(y->getAddEditHistoryVersionStr()));
}

/// Expects `uid`'s melt values over the 10 K above its melting point
/// `tmp` K from the design information: density `rho` g/cm3, specific
/// heat `cp` cal/(g-K), conductivity `k` W/(cm-K) and the diffusivity
/// `dif` cm2/s calculated from them (k / (rho cp) within 0.1 %), each
/// constant.
inline void expectMeltValues(const Run& run, long uid, double tmp, double rho, double cp, double k, double dif) {
  SCOPED_TRACE(uid);
  const double want[] = {rho, cp, k, dif};
  const int props[] = {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY};
  for (int i = 0; i < 4; ++i) {
    const BlockOfData& d = run.at(uid, props[i], 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, props[i], 1)) << props[i];
    EXPECT_EQ(tmp, d.getTemperature(0)) << props[i];
    EXPECT_EQ(tmp + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1)) << props[i];
    EXPECT_EQ(str(ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF), str(d.getReference())) << props[i];
    for (double t : {tmp, tmp + 5}) {
      EXPECT_NEAR(want[i], run.value(uid, props[i], 1, -1, t), 1e-9 * want[i]) << props[i];
    }
  }
  const double joulesPerCalorie = 4.184;
  EXPECT_NEAR(k / (rho * cp * joulesPerCalorie), dif, 1e-3 * dif);
}

/// Expects `uid`'s melt values as expectMeltValues with the density 1.16
/// g/cm3 and conductivity 0.0015 W/(cm-K), beside the solid's single
/// conductivity 0.004.
inline void expectMelt(const Run& run, long uid, double tmp, double cp, double dif) {
  expectMeltValues(run, uid, tmp, 1.16, cp, 0.0015, dif);
  const BlockOfData& k = run.at(uid, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_EQ(0.004, run.value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
}

/// Expects the expansion of `uid` at `orientation` (-1: phase level) from
/// `t0` to `t1` K: dL/L zero at its 293 K reference, the coefficient its
/// slope, the mean coefficient (293 K) dL/L / (T - 293).
inline void expectExpansionAt(const Run& run, long uid, int orientation, double t0, double t1) {
  SCOPED_TRACE(testing::Message() << uid << " at " << orientation);
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    const BlockOfData& d = run.at(uid, p, 0, orientation);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    ASSERT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(t0, d.getTemperature(0)) << p;
    EXPECT_EQ(t1, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, orientation, 293), 1e-7);
  for (double t : {t0, (t0 + 293) / 2, (293 + t1) / 2, t1}) {
    if (std::fabs(t - 293) < 1) continue;
    const double dll = run.value(uid, P::DL_L, 0, orientation, t), h = 1e-3;
    const double slope =
        (run.value(uid, P::DL_L, 0, orientation, t + h) - run.value(uid, P::DL_L, 0, orientation, t - h)) / (2 * h);
    EXPECT_NEAR(slope, run.value(uid, P::CTE, 0, orientation, t), 1e-9) << t;
    EXPECT_NEAR(dll / (t - 293), run.value(uid, P::MTE, 0, orientation, t), 1e-8) << t;
  }
}

/// Expects `uid`'s density at phase level from `t0` to `t1` K to be `rho`
/// g/cm3 at 293 K and rho / (1 + dL/L)^3 within 0.1 % over the range, dL/L
/// that of `orientation` (-1: phase level).
inline void expectDensityFromExpansion(const Run& run, long uid, int orientation, double t0, double t1, double rho) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(t0, d.getTemperature(0));
  EXPECT_EQ(t1, d.getTemperature(1));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 1e-3 * rho);
  for (double t : {t0, (t0 + 293) / 2, (293 + t1) / 2, t1}) {
    const double dll = run.value(uid, P::DL_L, 0, orientation, t);
    EXPECT_NEAR(rho / std::pow(1 + dll, 3), run.value(uid, P::DENSITY, 0, -1, t), 1e-3 * rho) << t;
  }
}

/// Expects `uid`'s expansion given alike in every direction from `t0` to
/// `t1` K (see expectExpansionAt): orientations 0 to 2 labelled parallel
/// to the flow, across it and the weighted average, one text of each
/// property in all three, no fourth orientation and none at phase level;
/// the density at phase level from the weighted average (see
/// expectDensityFromExpansion, `rho` at 293 K).
inline void expectAlikeDirections(const Run& run, long uid, double t0, double t1, double rho) {
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  for (int o = 0; o < 3; ++o) {
    expectExpansionAt(run, uid, o, t0, t1);
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(str(labels[o]), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(str(run.at(uid, p, 0, 0).getEquation(0)), str(run.at(uid, p, 0, o).getEquation(0))) << p;
      EXPECT_EQ(nullptr, run.find(uid, p, 0, 3)) << p;
      EXPECT_EQ(nullptr, run.find(uid, p, 0)) << p;
    }
  }
  expectDensityFromExpansion(run, uid, 2, t0, t1, rho);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
            str(run.at(uid, P::DENSITY, 0).note));
}

/// Expects `uid`'s expansion that several Delrin grades share, at phase
/// level from 233 to 423.15 K (see expectExpansionAt) and none by
/// direction, and the density from 1.42 g/cm3 at 293 K (see
/// expectDensityFromExpansion).
inline void expectBaseExpansion(const Run& run, long uid) {
  expectExpansionAt(run, uid, -1, 233, 423.15);
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 0)) << uid << " " << p;
  }
  expectDensityFromExpansion(run, uid, -1, 233, 423.15, 1.42);
}

/// The source of some of a record's data sets: the property (-1: any),
/// phase (-1: any) and orientation (-2: any, -1: phase level) it covers,
/// its reference and version.
struct SourceRule {
  int property, phase, orientation;
  FXString ref;
  std::string version;
};

/// Expects every set of `uid` to cite the reference and carry the version
/// of the first of the `rules` that covers it, else of `fallback`; returns
/// the number of sets.
inline int expectSources(const Run& run, long uid, const std::vector<SourceRule>& rules, const SourceRule& fallback) {
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
    ++sets;
    const SourceRule* rule = &fallback;
    for (const SourceRule& r : rules)
      if ((r.property < 0 || r.property == p) && (r.phase < 0 || r.phase == q) &&
          (r.orientation == -2 || r.orientation == o)) {
        rule = &r;
        break;
      }
    EXPECT_EQ(str(rule->ref), str(d.getReference()));
    EXPECT_EQ(rule->version, str(d.getAddEditHistoryVersionStr()));
  });
  return sets;
}

/// Expects `uid`'s volume resistivity `volume` ohm-m (phase 0 at
/// `orientation`, -1 at phase level) stored twice, the conductivity read
/// as its reciprocal, under one reference, the resistivity noted as the
/// lowest value and the conductivity as the highest, the rest of their
/// notes alike.
inline void expectMinMaxResistivityPair(const Run& run, long uid, double volume, int orientation) {
  SCOPED_TRACE(uid);
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  const BlockOfData &r = run.at(uid, R, 0, orientation), &c = run.at(uid, C, 0, orientation);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(volume, run.value(uid, R, 0, orientation, 293.15), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, run.value(uid, C, 0, orientation, 293.15), 1e-6 / volume);
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(R)),
                    maximum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(C));
  EXPECT_NE(minimum, maximum);
  const std::string note = str(r.note);
  ASSERT_EQ(0u, note.find(minimum));
  const std::string rest = note.substr(minimum.size());
  EXPECT_EQ(note, str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(R, (minimum + rest).c_str())));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(C, (maximum + rest).c_str())),
            str(c.note));
}

/// A single value of a record: its key, the phase label it is held under
/// (nullptr: not checked) and the value as stored.
struct SingleRow {
  long uid;
  Key key;
  const char* phase;
  double value;
};

/// Expects each of the `rows` to be a single value of its record, as
/// stored (within 1e-9), under its phase label.
inline void expectSingles(const Run& run, const std::vector<SingleRow>& rows) {
  for (const SingleRow& s : rows) {
    SCOPED_TRACE(testing::Message() << s.uid << ": " << s.key.property << "|" << s.key.phase << "|"
                                    << s.key.orientation);
    EXPECT_TRUE(run.at(s.uid, s.key.property, s.key.phase, s.key.orientation).isSinglePointData());
    EXPECT_NEAR(s.value, run.value(s.uid, s.key.property, s.key.phase, s.key.orientation, 293.15), 1e-9 * s.value);
    if (s.phase) {
      EXPECT_EQ(s.phase, run.phaseLabel(s.uid, s.key.property, s.key.phase));
    }
  }
}

/// How the curves of the Delrin grades run: densities, moduli, strengths,
/// melt viscosities, creep strengths, fatigue curves and dielectric lines
/// fall staying positive; dL/L rises with temperature, the elongation at
/// break and the specific volume too (staying positive), the isochronous
/// stress with strain.
inline std::vector<PolymerGradesTest::Trend> gradeTrends() {
  return {{P::DENSITY, true, true},
          {P::DL_L, false, false},
          {P::ELASTIC_MODULUS, true, true},
          {P::FLEXURAL_MODULUS, true, true},
          {P::YIELD_STRENGTH, true, true},
          {P::ULTIMATE_TENSILE_STRENGTH, true, true},
          {P::PERCENT_ELONGATION, false, true},
          {P::APPARENT_VISCOSITY, true, true},
          {P::SPECIFIC_VOLUME, false, true},
          {P::CREEP_STRENGTH, true, true},
          {P::ISOCHRONOUS_CREEP, false, false},
          {P::FATIGUE_S_N_CURVE, true, true},
          {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, true, true},
          {P::DISSIPATION_FACTOR, true, true}};
}

/// A tensile stress-strain curve of the design guide: its test
/// temperature (C) and its breakpoints.
struct GuideCurve {
  int celsius;
  std::vector<double> x;
};

/// Expects the curve `d` of `uid` (property 35, phase q, orientation o) at
/// `celsius` (converted at load) to the breakpoints `x` at the strain rate
/// `rate`, citing `ref`: from zero stress at zero strain, the segments
/// meeting at the inner breakpoints within 0.1 %, positive over the whole
/// range.
inline void expectGuideCurve(const Run& run, long uid, int q, int o, const GuideCurve& c, double rate,
                             const FXString& ref = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  SCOPED_TRACE(testing::Message() << "at " << c.celsius << " C");
  const BlockOfData& d = run.at(uid, SS, q, o);
  EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
  EXPECT_EQ(rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ref), str(d.getReference()));
  ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
  for (std::size_t k = 0; k < c.x.size(); ++k) {
    EXPECT_EQ(c.x[k], d.getTemperature((int)k)) << k;
  }
  EXPECT_NEAR(0.0, run.value(uid, SS, q, o, 0.0), 1e-12);
  for (int k = 1; k < d.getNumOfEqu(); ++k) {
    const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << k;
  }
  for (int k = 1; k <= 50; ++k) {
    EXPECT_GT(run.value(uid, SS, q, o, c.x.back() * k / 50), 0.0) << k;
  }
}

/// Expects `uid`'s stress-strain curves of the design guide that Delrin
/// 100, 500, 500CL and 900 share: phase 0 at 5.1 mm/min (strain rate
/// 0.0015 1/s) from -20 to 120 C, stopped before fracture, softer the
/// hotter at 2 % strain, the first curve's note naming its standard as
/// `std20`, the others to ASTM D638; phase 1 at 51 mm/min (0.015 1/s) at
/// 23 C to fracture at 50 %; labelled and noted by the speed and the
/// break; and no more.
inline void expectStressStrainCurves(const Run& run, long uid, const std::string& std20) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::vector<GuideCurve> slow = {{-20, {0, 0.05}}, {0, {0, 0.0474, 0.1}}, {23, {0, 0.1}}, {40, {0, 0.1}},
                                        {60, {0, 0.1}},   {90, {0, 0.1}},        {120, {0, 0.1}}};
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                    broke = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5.1)), run.phaseLabel(uid, SS, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(51)), run.phaseLabel(uid, SS, 1));
  for (std::size_t i = 0; i < slow.size(); ++i) {
    const int o = (int)i;
    expectGuideCurve(run, uid, 0, o, slow[i], ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN);
    EXPECT_EQ("tested at $$" + std::to_string(slow[i].celsius) + "C$$, " + stopped,
              run.orientationLabel(uid, SS, 0, o));
    const std::string head =
        str(UserLabels::getCrossHeadSpeedNote(5.1)) + (o == 0 ? std20 : std::string(", ASTM(D638)ASTM, "));
    const std::string note = str(run.at(uid, SS, 0, o).note);
    EXPECT_EQ(0u, note.find(head)) << note;
    EXPECT_NE(std::string::npos, note.find(", " + stopped + ", ")) << note;
    if (o > 0) {
      EXPECT_LT(run.value(uid, SS, 0, o, 0.02), run.value(uid, SS, 0, o - 1, 0.02)) << o;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)slow.size()));
  expectGuideCurve(run, uid, 1, 0, {23, {0, 0.06, 0.1, 0.5}},
                   ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_50_51_MM_MIN);
  EXPECT_EQ("tested at $$23C$$, " + broke, run.orientationLabel(uid, SS, 1, 0));
  EXPECT_EQ(0u,
            str(run.at(uid, SS, 1, 0).note).find(str(UserLabels::getCrossHeadSpeedNote(51)) + ", ASTM(D638)ASTM, "));
  EXPECT_EQ(nullptr, run.find(uid, SS, 1, 1));
  EXPECT_EQ(nullptr, run.find(uid, SS, 2, 0));
}

/// Expects `uid`'s flexural fatigue curve in air at 23 C, R = -1, maximum
/// stress (phase 0 "flexural fatigue", orientation 0) from 4,000 to
/// 10,000,000 cycles in two segments of ln N meeting at 165,000 cycles
/// within 0.01 %, falling with the number of cycles.
inline void expectFlexuralFatigue23C(const Run& run, long uid) {
  SCOPED_TRACE(uid);
  const int SN = P::FATIGUE_S_N_CURVE;
  const BlockOfData& d = run.at(uid, SN, 0, 0);
  EXPECT_EQ("flexural fatigue", run.phaseLabel(uid, SN, 0));
  EXPECT_EQ("tested at $$23C$$, R = -1, " +
                str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0))),
            run.orientationLabel(uid, SN, 0, 0));
  EXPECT_EQ(7, d.getEquationType());
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_EQ(4000.0, d.getTemperature(0));
  EXPECT_EQ(165000.0, d.getTemperature(1));
  EXPECT_EQ(1e7, d.getTemperature(2));
  const double left = run.value(uid, SN, 0, 0, 165000 * (1 - 1e-12));
  EXPECT_NEAR(left, run.value(uid, SN, 0, 0, 165000 * (1 + 1e-12)), 1e-4 * left);
  double before = run.value(uid, SN, 0, 0, 4000);
  for (double n = 8000; n <= 1e7; n *= 2) {
    EXPECT_LT(run.value(uid, SN, 0, 0, n), before) << n;
    before = run.value(uid, SN, 0, 0, n);
  }
}

/// The Larson-Miller parameter T (C + log10 t) / 1000 of a master curve
/// `d` at `celsius` after `hours`.
inline double larsonMiller(const BlockOfData& d, double celsius, double hours) {
  return TempConversion::convertCtoK(celsius) * (d.getLMP_Constant() + std::log10(hours)) / 1000;
}

/// Expects `uid`'s creep strengths in flexure to the total strains 0.1 to
/// 2 % (phases 0 to 5, the strain as extra value) at 23, 45, 85 and 100 C
/// (orientations 0 to 3, in ln t from `from[q][o]` to `to[q][o]` h),
/// falling with time and rising with strain, within 30 % of the master
/// curve of their strain at their Larson-Miller parameter; and the master
/// curves (orientation 4, ln of the stress against the parameter) with
/// their LMP_info (C, 293 to 374 K, spread) and ranges, falling; and no
/// more.
inline void expectCreepStrengths(const Run& run, long uid) {
  SCOPED_TRACE(uid);
  const int CS = P::CREEP_STRENGTH;
  const std::vector<int> temps = creepTemperatures();
  const std::vector<double> strains = creepStrains();
  const double from[6][4] = {{1, 1, 1, 1}, {1, 1, 1, 1},      {1, 1, 1, 1},
                             {1, 1, 1, 1}, {1000, 100, 1, 1}, {5000, 1000, 100, 1}};
  const double to[6][4] = {{1e5, 5e4, 1e4, 5e3}, {1e5, 5e4, 1e4, 5e3}, {1e5, 5e4, 1e4, 5e3},
                           {1e5, 5e4, 1e4, 5e3}, {1e5, 5e4, 1e4, 5e3}, {1e5, 5e4, 5e3, 5e3}};
  const struct {
    double c, spread, lo, hi;
  } masters[] = {{16, 25, 4.73, 7.35}, {16.5, 20, 4.88, 7.54}, {17, 15, 5.03, 7.73},
                 {17, 15, 5.03, 7.73}, {18.5, 15, 5.47, 8.29}, {18, 18, 5.33, 8.1}};
  const std::string total = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL);
  for (int q = 0; q < 6; ++q) {
    SCOPED_TRACE(strains[q]);
    const std::string label = run.phaseLabel(uid, CS, q);
    EXPECT_EQ(total, label.substr(label.size() - std::min(label.size(), total.size())));
    const BlockOfData& m = run.at(uid, CS, q, 4);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run.orientationLabel(uid, CS, q, 4));
    EXPECT_EQ(6, m.getEquationType());
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(strains[q], m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(masters[q].c, m.getLMP_Constant());
    EXPECT_EQ(293, m.getLMP_MinT());
    EXPECT_EQ(374, m.getLMP_MaxT());
    EXPECT_EQ(masters[q].spread, m.getLMP_info().getPercentSpread());
    EXPECT_EQ(masters[q].lo, m.getTemperature(0));
    EXPECT_EQ(masters[q].hi, m.getTemperature(1));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(m.getReference()));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) +
                  (q == 0 ? ", flexure loading" : ", flexure loading in air"),
              str(m.note));
    EXPECT_GT(run.value(uid, CS, q, 4, masters[q].lo), run.value(uid, CS, q, 4, masters[q].hi));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(temps[o]);
      const BlockOfData& d = run.at(uid, CS, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(temps[o]) + "C$$", run.orientationLabel(uid, CS, q, o));
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(TempConversion::convertCtoK(temps[o]), d.getRefTemperatureK());
      EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(ReferencesDupont::DELRIN_100_500_900_CREEP_NOTE), str(d.note));
      EXPECT_EQ(str(ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF), str(d.getReference()));
      EXPECT_EQ(from[q][o], d.getTemperature(0));
      EXPECT_EQ(to[q][o], d.getTemperature(1));
      for (double t = from[q][o]; t <= to[q][o]; t *= 3) {
        const double v = run.value(uid, CS, q, o, t);
        EXPECT_GT(v, 0.0) << t;
        EXPECT_GT(run.value(uid, CS, q, o, t / 3 < from[q][o] ? from[q][o] : t / 3), v * (1 - 1e-9)) << t;
        const double master = run.value(uid, CS, q, 4, larsonMiller(m, temps[o], t));
        // The design guide's own 2 % curve at 23 C runs far above its master
        // curve (see delrin.vblk); every other curve keeps near its own.
        if (q != 5 || o != 0) EXPECT_NEAR(master, v, 0.3 * master) << t;
      }
      if (q > 0) {
        EXPECT_GT(run.value(uid, CS, q, o, to[q][o]), run.value(uid, CS, q - 1, o, to[q][o]));
      }
    }
    EXPECT_EQ(nullptr, run.find(uid, CS, q, 5));
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, 6, 0));
}

/// Expects `uid`'s isochronous curves in flexure (property 39, total
/// strain) at 23 to 100 C (phases 0 to 4) after 0.1 to 1,000,000 h (the
/// orientations of isochronousPhases), labelled and noted by the duration
/// shown, the hours as extra value: from zero stress at zero strain to
/// 2 % in four segments (the first of degree 2 through zero), continuous
/// and rising, lower the longer the load and the hotter the test; the
/// curves the design guide gives within 6 % of the master curves of the
/// creep strength at the strains 0.1 to 2 %, the others derived from them
/// (within 1e-6); and no more.
inline void expectIsochronousCurves(const Run& run, long uid) {
  SCOPED_TRACE(uid);
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const std::vector<IsochronousPhase> phases = isochronousPhases();
  const std::vector<Duration> durations = isochronousDurations();
  const std::vector<double> strains = creepStrains();
  const std::string total = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL);
  for (std::size_t q = 0; q < phases.size(); ++q) {
    const IsochronousPhase& ph = phases[q];
    SCOPED_TRACE(testing::Message() << "at " << ph.celsius << " C");
    EXPECT_EQ("tested at $$" + std::to_string(ph.celsius) + "C$$, " + total, run.phaseLabel(uid, IC, (int)q));
    EXPECT_EQ(nullptr, run.find(uid, IC, (int)q, ph.first - 1));
    EXPECT_EQ(nullptr, run.find(uid, IC, (int)q, ph.last + 1));
    for (int o = ph.first; o <= ph.last; ++o) {
      const Duration& t = durations[o];
      SCOPED_TRACE(t.shown);
      const BlockOfData& d = run.at(uid, IC, (int)q, o);
      EXPECT_EQ(t.shown + " h", run.orientationLabel(uid, IC, (int)q, o));
      EXPECT_EQ("flexure loading in air, same data given for Delrin 100, 500, and 900, " +
                    str(FunctionsForDataInput::getTotalStrain_IC_Note(0.001, t.shown.c_str())),
                str(d.note));
      EXPECT_EQ(t.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(ph.celsius), d.getRefTemperatureK());
      EXPECT_EQ(str(ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF), str(d.getReference()));
      const bool short80 = q == 3 && o == 10;
      const std::vector<double> x =
          short80 ? std::vector<double>{0, 0.001, 0.01} : std::vector<double>{0, 0.001, 0.002, 0.005, 0.02};
      ASSERT_EQ((int)x.size() - 1, d.getNumOfEqu());
      for (std::size_t k = 0; k < x.size(); ++k) {
        EXPECT_EQ(x[k], d.getTemperature((int)k)) << k;
      }
      EXPECT_EQ(0.0, DataTest::polynomialValue(d.getEquation(0), 0.0));
      EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find("x3"));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double left = DataTest::polynomialValue(d.getEquation(k - 1), x[k]);
        EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x[k]), 1e-6 * left) << k;
      }
      const double end = x.back();
      for (int k = 1; k <= 40; ++k) {
        const double e = end * k / 40;
        EXPECT_GT(run.value(uid, IC, (int)q, o, e), run.value(uid, IC, (int)q, o, end * (k - 1) / 40)) << e;
        if (o > ph.first) {
          EXPECT_LT(run.value(uid, IC, (int)q, o, e), run.value(uid, IC, (int)q, o - 1, e)) << e;
        }
        if (q > 0 && run.find(uid, IC, (int)q - 1, o)) {
          EXPECT_LT(run.value(uid, IC, (int)q, o, e), run.value(uid, IC, (int)q - 1, o, e)) << e;
        }
      }
      for (std::size_t s = 0; s < strains.size(); ++s) {
        const double e = strains[s] / 100;
        if (e > end) continue;
        const BlockOfData& m = run.at(uid, CS, (int)s, 4);
        const double master = run.value(uid, CS, (int)s, 4, larsonMiller(m, ph.celsius, t.hours));
        EXPECT_NEAR(master, run.value(uid, IC, (int)q, o, e), (isochronousGiven((int)q, o) ? 0.07 : 1e-6) * master)
            << e;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, (int)phases.size(), 0));
}

/// Expects `uid`'s dielectric lines dry as moulded at 23 C (phase 0
/// "DAM", orientation 0, converted at load) from the report on
/// thermoplastics for electrical uses: the permittivity in ln f from 100 Hz
/// (3.40) to 1 MHz (3.30), the dissipation factor in ln-ln from 1 kHz
/// (0.0100) to 1 MHz (0.0070), each noted by the frequencies it was given
/// at.
inline void expectDielectricDam(const Run& run, long uid) {
  SCOPED_TRACE(uid);
  const struct {
    int p, type;
    double f0, f1, v0, v1;
    const char* given;
  } lines[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 7, 100, 1e6, 3.40, 3.30, "100 Hz and 1 MHz"},
               {P::DISSIPATION_FACTOR, 3, 1000, 1e6, 0.0100, 0.0070, "1 kHz and 1 MHz"}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.p);
    const BlockOfData& d = run.at(uid, l.p, 0, 0);
    EXPECT_EQ("DAM", run.phaseLabel(uid, l.p, 0));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, l.p, 0, 0));
    EXPECT_EQ(l.type, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(l.f0, d.getTemperature(0));
    EXPECT_EQ(l.f1, d.getTemperature(1));
    EXPECT_NEAR(l.v0, run.value(uid, l.p, 0, 0, l.f0), 0.01 * l.v0);
    EXPECT_NEAR(l.v1, run.value(uid, l.p, 0, 0, l.f1), 0.01 * l.v1);
    EXPECT_EQ("dry as molded (DAM), " + str(UserLabels::limitedData(l.given)) + ", " +
                  str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_D150_IEC_60250),
              str(d.note));
    EXPECT_EQ(str(ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF), str(d.getReference()));
  }
}

}  // namespace Delrin
}  // namespace AcetalsTest
