// Aluminium alloy 2024 (zDefineAlAlloysP10) for its tests: the class loaded
// once, the alloy's unique ID, its test temperatures, the short names of the
// properties its tests read and the lookups of its creep data by label.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace AlAlloy2024 {

using AlAlloysTest::str;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SSCC = DefinePropNames::COMP_TRUE_STRESS_STRAIN,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP,
              CRR = DefinePropNames::CREEP_RATE, NE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

/// Alloy 2024 (unique ID 33), loaded at index 510.
constexpr long UID = 33;
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(10, 10, 510, 1);
  return g;
}

inline const Material& alloy() { return records().byId(UID); }

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

/// The set at that key, or null.
inline const BlockOfData* find(int property, int phase, int orientation) {
  return DataTest::dataSet(alloy(), property, phase, orientation);
}

/// Larson-Miller parameter / 1000 of T (K) and t (h) for the constant C.
inline double lmp(double c, double T, double hours) { return LarsonMillerCheck::parameter(T, c, hours); }

/// The value of a master curve at T (K) and t (h), by its own constant.
inline double masterValue(const BlockOfData& m, int property, double T, double hours) {
  return DataChecker::value(m, property, lmp(m.getLMP_Constant(), T, hours));
}

/// The test temperature (K) a label "tested at $$300F$$" (or 100C) names.
inline double labelTemperature(const std::string& label) {
  const size_t a = label.find("$$") + 2, b = label.find("$$", a);
  const std::string t = label.substr(a, b - a);
  const double v = std::stod(t.substr(0, t.size() - 1));
  return t.back() == 'C' ? TempConversion::convertCtoK(v) : TempConversion::convertFtoK(v);
}

/// The creep-strength phase whose label is `level` ("0.5% ") followed by the
/// total-strain label and `suffix` (", T3 temper"); -1 when there is none.
inline int creepPhase(const std::string& level, const std::string& suffix) {
  for (int q = 0; q < 86; ++q)
    if (DataTest::phase(alloy(), CS, q) && str(DataTest::phaseLabel(alloy(), CS, q)) == level + "total strain" + suffix)
      return q;
  return -1;
}

/// The creep-strength curve of phase q at the test temperature of `label`
/// whose time range holds t (h); null when there is none.
inline const BlockOfData* creepCurveAt(int q, const std::string& label, double hours) {
  for (int o = 0; o < 64; ++o) {
    const BlockOfData* d = find(CS, q, o);
    if (!d || str(DataTest::orientationLabel(alloy(), CS, q, o)) != label) continue;
    if (hours >= d->getTemperature(0) && hours <= d->getTemperature(d->getNumOfEqu()) * (1 + 1e-12)) return d;
  }
  return nullptr;
}

}  // namespace AlAlloy2024
