// Test support of the Ultradur and Vandar classes zDefinePBTsP57 to P59:
// their own handbook run and trends, the references they cite, and the
// layouts BASF's Ultradur grades share (tensile values at 5 mm/min, the
// thermal values with the diffusivity worked out from them, the volume
// resistivity pair with no note of its own), beyond the family's
// PBTsTestSupport.h.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesBASF.h"

namespace PBTsTest {
inline namespace P57Line {

/// The first and last class of the line.
constexpr int LINE_FIRST = 57, LINE_LAST = 59;

/// The handbook run of the line's registered classes alone (see
/// lineFamilyOf).
inline const HandbookCheck::Family& lineFamily() { return lineFamilyOf(LINE_FIRST, LINE_LAST); }

/// The BASF sources of the Ultradur grades: the 2013 edition of the product
/// range, its older edition, the brochure on plastics for electronics and
/// the PETRA selection guide.
inline std::string range2013() { return str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_2013_PDF); }
inline std::string range() { return str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF); }
inline std::string electronics() { return str(ReferencesBASF::BASF_PLASTICS_FOR_ELECTRONICS); }
inline std::string petra() { return str(ReferencesBASF::BASF_PETRA_SELECTION_GUIDE); }

/// Expects the tensile values of `uid` as the 2013 product range gives
/// them: the modulus `e` (GPa) at phase level to plain ISO 527, the tensile
/// strength `s` (MPa) and the elongation at break `el` (%) at orientation 0
/// at 5 mm/min, the strength's note opening with the speed and the
/// elongation's with the standard.
inline void expectUltradurTensile(const PBTs& run, long uid, double e, double s, double el) {
  SCOPED_TRACE(uid);
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(5)),
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ("ISO 527", run.phaseLabel(uid, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ISO(527)ISO", str(run.at(uid, P::ELASTIC_MODULUS, 0).note));
  EXPECT_NEAR(e, run.value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12 * e);
  EXPECT_EQ("ISO 527", run.phaseLabel(uid, UTS, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run.orientationLabel(uid, UTS, 0, 0));
  EXPECT_EQ(speed + ", ISO(527)ISO", str(run.at(uid, UTS, 0, 0).note));
  EXPECT_NEAR(s, run.value(uid, UTS, 0, 0, 293.15), 1e-12 * s);
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run.phaseLabel(uid, EL, 0));
  EXPECT_EQ(atBreak, run.orientationLabel(uid, EL, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + speed + ", " + atBreak, str(run.at(uid, EL, 0, 0).note));
  EXPECT_NEAR(el, run.value(uid, EL, 0, 0, 293.15), 1e-12 * el);
}

/// Expects the specific heat of `uid` (phase 0, phase level) to be `jPerGK`
/// J/(g K) stored in cal/(g K), 4.184 J to the calorie, to the nine digits
/// a single value keeps, noted `note`.
inline void expectSpecificHeatInCalories(const PBTs& run, long uid, double jPerGK, const std::string& note) {
  SCOPED_TRACE(uid);
  const BlockOfData& cp = run.at(uid, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(cp.isSinglePointData());
  EXPECT_NEAR(jPerGK / 4.184, run.value(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-8 * jPerGK / 4.184);
  EXPECT_EQ(note, str(cp.note));
}

/// Expects the thermal diffusivity of `uid` to be the conductivity over the
/// density and the specific heat (in J/(g K)) of the record, to the five
/// digits the source gives at least, under the solid phase and noted so, and to
/// cite the conductivity's reference.
inline void expectDiffusivityFromTheRecord(const PBTs& run, long uid) {
  SCOPED_TRACE(uid);
  auto rt = [&](int p) { return run.value(uid, p, 0, -1, 293.15); };
  const double want = rt(P::THERMAL_CONDUCTIVITY) / (rt(P::DENSITY) * rt(P::SPECIFIC_HEAT) * 4.184);
  EXPECT_NEAR(want, rt(P::THERMAL_DIFFUSIVITY), 5e-5 * want);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
  }
  EXPECT_EQ("DIN(52612-1)DIN", str(run.at(uid, P::THERMAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run.at(uid, P::THERMAL_DIFFUSIVITY, 0).note));
  EXPECT_EQ(str(run.at(uid, P::THERMAL_CONDUCTIVITY, 0).getReference()),
            str(run.at(uid, P::THERMAL_DIFFUSIVITY, 0).getReference()));
}

/// Expects the phase-level resistivity pair of `uid` to store `volume`
/// under the solid phase, the resistivity with no note and the conductivity
/// with the reciprocal note alone.
inline void expectPlainResistivityPair(const PBTs& run, long uid, double volume) {
  SCOPED_TRACE(uid);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(volume, run.value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-6 / volume);
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
  }
}

/// Expects the surface resistivity of `uid` to be `ohm` under the solid
/// phase at phase level, to IEC 60093, from the 2013 product range.
inline void expectSurfaceTo60093(const PBTs& run, long uid, double ohm) {
  SCOPED_TRACE(uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, SR, 0));
  EXPECT_EQ("IEC(60093)IEC", str(run.at(uid, SR, 0).note));
  EXPECT_EQ(range2013(), str(run.at(uid, SR, 0).getReference()));
  EXPECT_NEAR(ohm, run.value(uid, SR, 0, -1, 293.15), 1e-9 * ohm);
}

/// Expects the sets of `uid` and `other` at (property, phase 0,
/// orientation) to hold one equation text and one note.
inline void expectSameText(const PBTs& run, long uid, long other, int property, int orientation) {
  const BlockOfData &a = run.at(uid, property, 0, orientation), &b = run.at(other, property, 0, orientation);
  EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0))) << uid << " and " << other << ", " << property;
  EXPECT_EQ(str(a.note), str(b.note)) << uid << " and " << other << ", " << property;
}

/// A stress-strain curve to ISO 527 at an unstated speed: its orientation,
/// test temperature (C), how far it was taken (`TESTED_TO_YIELD`, ...), its
/// last strain and its stress there (MPa).
struct Iso527Curve {
  int o;
  double celsius;
  std::string stop;
  double end, stressAtEnd;
};

/// Expects the curves of `uid` under phase 0 "ISO 527": labelled by the test
/// temperature and how far each was taken, noted so with the approximated
/// strain rate (0.008 1/s), the test temperature their reference, from the
/// origin to their last strain, rising over the first tenth of it, and
/// ending at the given stress (1 %); no further orientation.
inline void expectIso527StressStrain(const PBTs& run, long uid, const std::vector<Iso527Curve>& curves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (const Iso527Curve& c : curves) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << c.o);
    const BlockOfData& d = run.at(uid, SS, 0, c.o);
    const std::string& stop = c.stop;
    EXPECT_EQ("ISO 527", run.phaseLabel(uid, SS, 0));
    EXPECT_EQ("tested at $$" + std::to_string((int)c.celsius) + "C$$, " + stop, run.orientationLabel(uid, SS, 0, c.o));
    EXPECT_EQ("ISO(527)ISO, " + stop + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(c.end, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, c.o, 0), 1e-9);
    EXPECT_GT(run.value(uid, SS, 0, c.o, c.end / 10), run.value(uid, SS, 0, c.o, c.end / 20));
    EXPECT_NEAR(c.stressAtEnd, run.value(uid, SS, 0, c.o, c.end), 0.01 * c.stressAtEnd);
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)curves.size())) << uid;
}

/// The trends of the line's curves along their x axis: dL/L rises through
/// 0 at 293 K; the mean and instantaneous expansion coefficients hold or
/// rise and stay positive; the density, yield strength and permittivity
/// fall and stay positive; the dissipation factor rises with frequency.
inline std::vector<PolymerGradesTest::Trend> lineTrends() {
  return {{P::DL_L, false, false},
          {P::MTE, false, true},
          {P::CTE, false, true},
          {P::DENSITY, true, true},
          {P::YIELD_STRENGTH, true, true},
          {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, true, true},
          {P::DISSIPATION_FACTOR, false, true}};
}

/// Runs the line's trend check over every curve of class `part` (see
/// PolymerGradesTest::expectCurveTrends); the number of curves sampled.
inline int expectLineTrends(int part) { return PolymerGradesTest::expectCurveTrends(classFamily(part), lineTrends()); }

}  // namespace P57Line
}  // namespace PBTsTest
