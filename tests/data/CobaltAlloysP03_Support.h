// Test support for the cobalt alloy classes from Haynes 188 on
// (zDefineCobaltAlloysP03 onwards), beside CobaltAlloysTestSupport.h.
// Header only.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysTestSupport.h"
#include "model/BlockOfData.h"

namespace CobaltAlloysP03Test {

/// The longest end the two texts share.
inline std::string sharedEnd(const std::string& a, const std::string& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return a.substr(a.size() - n);
}

/// A single value's stored note ends in the setter's own words; expects
/// `actual` to be the note `base` of the same (phase, orientation) with
/// `tail` inserted before the words the two share at their end.
inline void expectNoteWithTail(const std::string& base, const std::string& tail, const std::string& actual) {
  const size_t shared = tail.empty() ? base.size() : sharedEnd(base, actual).size();
  EXPECT_EQ(base.substr(0, base.size() - shared) + tail + base.substr(base.size() - shared), actual);
}

/// A temperature in degrees Fahrenheit in kelvin.
inline double fToK(double f) { return (f - 32) / 1.8 + 273.15; }

/// The Larson-Miller parameter T (C + log10 t) / 1000 of a master curve.
inline double larsonMiller(double T, double hours, double c) { return T * (c + std::log10(hours)) / 1000; }

/// One record of a class's run (loaded on first use): its data sets by
/// property, phase and orientation (-1: the phase-level set), and their
/// values.
class OneRecord {
 public:
  OneRecord(const CobaltAlloysTest::Alloys& (*run)(), long uid) : run_(run), uid_(uid) {}
  const BlockOfData& set(int property, int phase, int orientation = -1) const {
    return run_().at(uid_, property, phase, orientation);
  }
  double at(int property, int phase, int orientation, double x) const {
    return CobaltAlloysTest::valueAt(set(property, phase, orientation), property, x);
  }

 private:
  const CobaltAlloysTest::Alloys& (*run_)();
  long uid_;
};

/// Expects the record's 8 x 7 compressive true stress-strain curves (phases
/// the strain rates, orientations the test temperatures in Celsius) to share
/// one note and one tested batch, to carry their rate and temperature, to
/// start at zero strain and, up to `strain`, to stay positive, rise with the
/// rate and fall with the temperature.
inline void expectCompressiveGrid(const OneRecord& record, const double (&rates)[8], const double (&celsius)[7],
                                  double strain) {
  const int C = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
  const std::string note = CobaltAlloysTest::str(record.set(C, 0, 0).getNote());
  const std::string heat = CobaltAlloysTest::str(record.set(C, 0, 0).getComposition());
  EXPECT_FALSE(heat.empty());
  for (int phase = 0; phase < 8; ++phase) {
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(std::to_string(phase) + "/" + std::to_string(o));
      const BlockOfData& d = record.set(C, phase, o);
      EXPECT_EQ(note, CobaltAlloysTest::str(d.getNote()));
      EXPECT_EQ(heat, CobaltAlloysTest::str(d.getComposition()));
      EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(rates[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0, d.getTemperature(0));
      for (double e = 0; e <= strain; e += 0.05) {
        const double s = record.at(C, phase, o, e);
        EXPECT_GT(s, 0) << e;
        if (phase > 0) {
          EXPECT_GT(s, record.at(C, phase - 1, o, e)) << e;
        }
        if (o > 0) {
          EXPECT_LT(s, record.at(C, phase, o - 1, e)) << e;
        }
      }
    }
  }
}

}  // namespace CobaltAlloysP03Test
