// The zinc alloy family, zDefineZnAlloysP00 onwards, for its tests: a run
// of its classes loaded away from index 0, the record table each class is
// held to, and the checks its expansion, resistivity, isochronous creep and
// creep-strength sets share.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/AlloyRecordTable.h"
#include "data/DataChecker.h"
#include "data/FeAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace ZnAlloysTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineZnAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineZnAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

using AlloyRecordTable::Row;
using AlloyRecordTable::Standard;

/// Expects the run to hold exactly the rows (see AlloyRecordTable), the
/// family "Zn" where a row names none.
inline void expectRecords(const Alloys& run, const std::vector<Row>& rows) {
  AlloyRecordTable::expectRecords(run, rows, "Zn");
}

/// Expects the record's expansion sets of the phase (the solid's by
/// default) to follow from its linear expansion at 21 temperatures of their
/// common range: dL/L zero at the reference temperature `refT`, the mean
/// coefficient its ratio to T - refT (away from refT), the coefficient its
/// slope, the density its value at refT over (1 + dL/L)^3; each within
/// `tolerance` of the related value.
inline void expectExpansionFollowsDlL(const Alloys& run, long uid, double tolerance, int phase = 0, double refT = 293) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  const BlockOfData& dll = run.at(uid, P::DL_L, phase);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, refT), 1e-6);
  for (int p : {P::MTE, P::CTE, P::DENSITY}) {
    const BlockOfData& d = run.at(uid, p, phase);
    const double lo = std::fmax(dll.getTemperature(0), d.getTemperature(0));
    const double hi = std::fmin(dll.getTemperature(dll.getNumOfEqu()), d.getTemperature(d.getNumOfEqu()));
    for (int i = 0; i <= 20; ++i) {
      const double T = lo + (hi - lo) * i / 20;
      const double e = valueAt(dll, P::DL_L, T);
      double expected = NAN;
      if (p == P::MTE && T - refT > 20) expected = e / (T - refT);
      if (p == P::CTE) expected = (valueAt(dll, P::DL_L, T + 0.25) - valueAt(dll, P::DL_L, T - 0.25)) / 0.5;
      if (p == P::DENSITY) expected = valueAt(d, P::DENSITY, refT) / std::pow(1 + e, 3);
      if (std::isfinite(expected)) {
        EXPECT_NEAR(expected, valueAt(d, p, T), tolerance * std::fabs(expected)) << p << " at " << T << " K";
      }
    }
  }
}

/// Expects the resistivity and conductivity sets at (phase, orientation) to
/// hold one value; the measured one's note is the base note, the other's
/// says it is the reciprocal (the resistivity's when `fromConductivity`).
inline void expectResistivityPair(const Material& m, int phase, int orientation, bool fromConductivity = false) {
  const int RES = DefinePropNames::ELECTRICAL_RESISTIVITY, CON = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
  IntermetallicsTest::expectPair(m, RES, CON, phase, orientation, "");
  const BlockOfData* r = DataTest::dataSet(m, RES, phase, orientation);
  const BlockOfData* c = DataTest::dataSet(m, CON, phase, orientation);
  ASSERT_TRUE(r && c);
  const std::string measured = str((fromConductivity ? c : r)->note);
  const std::string reciprocal =
      str(fromConductivity ? ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY
                           : ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  EXPECT_EQ(measured + ", " + reciprocal, str((fromConductivity ? r : c)->note));
}

/// Expects the record's wall-thickness series of the property (phase 1,
/// "Effect of wall thickness"): `orientations` single values, each note its
/// label with " wall thickness" after the wall, those from `firstRated` on
/// tested at 0.00238/s and those before at no stated rate.  `wide`, where
/// given, is the orientation whose label names the wall `wide` and its note
/// `wall` (a label the source gives otherwise than its note).
inline void expectWallThicknessSeries(const Material& m, int property, int orientations, int firstRated, int wide = -1,
                                      const std::string& labelWall = "", const std::string& noteWall = "") {
  SCOPED_TRACE(testing::Message() << str(m.getFullName()) << " wall thickness, property " << property);
  EXPECT_EQ("Effect of wall thickness", str(DataTest::phaseLabel(m, property, 1)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, property, 1, orientations));
  for (int o = 0; o < orientations; ++o) {
    const BlockOfData* d = DataTest::dataSet(m, property, 1, o);
    ASSERT_NE(nullptr, d) << o;
    std::string label = str(DataTest::orientationLabel(m, property, 1, o));
    if (o == wide) {
      ASSERT_EQ(0u, label.find(labelWall)) << label;
      label.replace(0, labelWall.size(), noteWall);
    }
    label.insert(label.find(")LL") + 3, " wall thickness");
    EXPECT_EQ(label, str(d->note));
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(o >= firstRated ? 0.00238 : ConstantsForCreepFatigueData::UNKNOWN_VALUE,
              d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

/// The time text of an isochronous curve: the number, with thousands
/// commas from 1000 h up.
inline std::string timeText(double hours) {
  if (hours >= 1000) return str(FunctionsForDataInput::getValueAsStringWithCommas(hours));
  char s[32];
  std::snprintf(s, sizeof s, "%g", hours);
  return s;
}

/// Expects an isochronous creep curve of plastic strain for `hours`: labelled
/// by its time text and " h", the hours its extra value, tested at `celsius`,
/// starting from zero stress at zero strain and rising, and its note ending
/// with the minimum-strain note of `minStrain` (0: the curve has none).
inline void expectIsochronous(const Material& m, int phase, int orientation, double hours, double celsius,
                              double minStrain) {
  const int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  SCOPED_TRACE(testing::Message() << str(m.getFullName()) << " isochronous " << phase << "|" << orientation);
  const BlockOfData* d = DataTest::dataSet(m, IC, phase, orientation);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(timeText(hours) + " h", str(DataTest::orientationLabel(m, IC, phase, orientation)));
  EXPECT_EQ(hours, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(celsius), d->getRefTemperatureK());
  EXPECT_EQ(0.0, d->getTemperature(0));
  EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
  const double end = d->getTemperature(d->getNumOfEqu());
  EXPECT_LT(valueAt(*d, IC, end / 4), valueAt(*d, IC, end));
  const std::string tail =
      str(minStrain > 0 ? FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(minStrain, timeText(hours).c_str())
                        : FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(timeText(hours).c_str()));
  const std::string note = str(d->note);
  ASSERT_GE(note.size(), tail.size());
  EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
  if (minStrain > 0 && d->getNumOfEqu() > 1) {
    EXPECT_EQ(minStrain, d->getTemperature(1));
  }
}

/// Expects a creep-strength curve in ln t of `level` % plastic strain tested
/// at `celsius`: the level its extra value and the start of its phase label
/// (its percent text and plastic strain), the test temperature in its
/// orientation label and reference temperature, and a strength that falls
/// with time.
inline void expectCreepStrength(const Material& m, int phase, int orientation, double level, double celsius) {
  const int CS = DefinePropNames::CREEP_STRENGTH;
  SCOPED_TRACE(testing::Message() << str(m.getFullName()) << " creep strength " << phase << "|" << orientation);
  const BlockOfData* d = DataTest::dataSet(m, CS, phase, orientation);
  ASSERT_NE(nullptr, d);
  char pct[32], tested[48];
  std::snprintf(pct, sizeof pct, "%g%% ", level);
  std::snprintf(tested, sizeof tested, "tested at $$%gC$$", celsius);
  const std::string strain = std::string(pct) + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  EXPECT_EQ(strain, str(DataTest::phaseLabel(m, CS, phase)).substr(0, strain.size()));
  EXPECT_EQ(tested, str(DataTest::orientationLabel(m, CS, phase, orientation)));
  EXPECT_EQ(level, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(celsius), d->getRefTemperatureK());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
  const double t0 = d->getTemperature(0), t1 = d->getTemperature(d->getNumOfEqu());
  EXPECT_GT(valueAt(*d, CS, t0), valueAt(*d, CS, t1));
  EXPECT_GT(valueAt(*d, CS, t1), 0.0);
}

}  // namespace ZnAlloysTest
