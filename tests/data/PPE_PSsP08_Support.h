// The PPE/PS blend classes zDefinePPE_PSsP08 onwards, for their tests: the
// layouts their NORYL sheets add to the family's (a volume resistivity
// noted by its own standard, dielectric lines to ASTM D150) and the
// handbook run of these classes alone.  Builds on the family's support.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/PPE_PSsTestSupport.h"

namespace PPE_PSsTest {
inline namespace P08Line {

/// The citation of the NORYL data sheets these grades mostly cite.
inline const std::string& norylSheet() {
  static const std::string s = str(ReferencesSabic::SABIC_NORYL_DATA_SHEET);
  return s;
}

/// Expects the volume resistivity `volume` ohm-m of `uid` on the solid
/// (phase level) stored alike as the conductivity, which reads its
/// reciprocal, each noted by the shared builder for its own property from
/// the standard's markup `standard`.
inline void expectResistivityPairNoted(const PPE_PSs& run, long uid, const std::string& standard, double volume) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, -1);
  SCOPED_TRACE(uid);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, standard.c_str())), str(d.note))
        << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  }
}

/// The frequencies of a sheet's two dielectric values (Hz) and how the
/// note names them.
struct Frequencies {
  double lo, hi;
  const char* named;
};

/// 50 Hz and 1 MHz, as most sheets give them.
inline Frequencies from50HzTo1MHz() { return {50, 1e6, "50 Hz and 1 MHz"}; }

/// Expects the dielectric lines of `uid` to the standard labelled `phase`
/// (markup `markup`) at 23 C (phase 0, orientation 0): one segment in ln f
/// over the frequencies `f` through the data sheet's two values there (the
/// pair's 50 Hz and 1 MHz members), noted as limited data.
inline void expectDielectricLines(const PPE_PSs& run, long uid, const std::string& phase, const std::string& markup,
                                  const DielectricPair& v, const Frequencies& f = from50HzTo1MHz()) {
  SCOPED_TRACE(uid);
  const int props[] = {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  const double at50[] = {v.dk50, v.df50}, at1M[] = {v.dk1M, v.df1M};
  for (int k = 0; k < 2; ++k) {
    const int p = props[k];
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(7, (int)d.getEquationType()) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(f.lo, d.getTemperature(0)) << p;
    EXPECT_EQ(f.hi, d.getTemperature(1)) << p;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << p;
    EXPECT_EQ(phase, run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(markup + ", " + str(UserLabels::limitedData(f.named)), str(d.note)) << p;
    EXPECT_NEAR(at50[k], run.value(uid, p, 0, 0, f.lo), 1e-3 * at50[k]) << p;
    EXPECT_NEAR(at1M[k], run.value(uid, p, 0, 0, f.hi), 1e-3 * at1M[k]) << p;
    // Linear in ln f: the geometric middle takes the mean.
    EXPECT_NEAR((at50[k] + at1M[k]) / 2, run.value(uid, p, 0, 0, std::sqrt(f.lo * f.hi)), 1e-6 * at50[k]) << p;
  }
}

/// Expects the thermal conductivity `value` W/(cm K) of `uid` on the solid
/// (phase level) to ISO 8302.
inline void expectConductivity(const PPE_PSs& run, long uid, double value) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(value, valueAt(d, P::THERMAL_CONDUCTIVITY, 293.15), 1e-9);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("ISO(8302)ISO", str(d.note));
}

/// The handbook run of the classes from P08 on, up to the first one not
/// registered (at most P15), records by unique ID.
inline const HandbookCheck::Family& p08Family() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    std::vector<std::string> names;
    for (int part = 8; part <= 15 && DataTest::isRegistered(className(part)); ++part) names.push_back(className(part));
    f.reset(new HandbookCheck::Family(names, 100, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()));
  }
  return *f;
}

}  // namespace P08Line
}  // namespace PPE_PSsTest
