// The polyether block amide family, zDefinePEBAsP00 onwards, for its tests:
// runs of its classes, the identity and set counts of its records, and the
// checks of the sets its sources keep in one form (a resistivity stored
// alike as conductivity, the average values of a melt, tensile creep read
// three ways).  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace PEBAsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type of the polyether block amides.
constexpr int PEBA_TYPE = 53;

/// Names of the family's classes first to last ("zDefinePEBAsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePEBAsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefinePEBAsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using PEBAs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const PEBAs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<PEBAs>("zDefinePEBAsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, each
/// material a polyether block amide (a separator row has unique ID -1).
template <std::size_t N>
void expectRecords(const PEBAs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].uid != -1) {
      EXPECT_EQ(PEBA_TYPE, (int)run.record((int)i).getGenericPolymerType()) << i;
    }
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePEBAsP");
}

/// Expects the resistivity and conductivity of `uid` (phase 0, orientation
/// `o`, or at phase level for -1) to store the one number `volume`, the
/// conductivity reading its reciprocal, with the notes the shared builder
/// makes of one text.
inline void expectResistivityPair(const PEBAs& run, long uid, double volume, int o = 0) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, o);
  SCOPED_TRACE(uid);
  const BlockOfData& r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_RESISTIVITY, r.note)),
            str(r.note));
  EXPECT_EQ(run.phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0), run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  if (o >= 0) {
    EXPECT_EQ(run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, o),
              run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o));
  } else {
    EXPECT_EQ(nullptr, run.find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
  }
}

/// Expects the four melt averages of `uid` (phase 1) to span the record's
/// melting point to 10 K above it, one constant each, the diffusivity the
/// conductivity over the density and 4.184 times the specific heat (0.5 %).
inline void expectMeltAverages(const PEBAs& run, long uid) {
  SCOPED_TRACE(uid);
  const double tm = run.byId(uid).getTmp();
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = run.at(uid, p, 1);
    ASSERT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(tm, d.getTemperature(0)) << p;
    EXPECT_EQ(tm + 10.0, d.getTemperature(1)) << p;
    EXPECT_EQ(run.value(uid, p, 1, -1, tm), run.value(uid, p, 1, -1, tm + 10)) << p;
  }
  auto at = [&](int p) { return run.value(uid, p, 1, -1, tm); };
  const double dif = at(P::THERMAL_CONDUCTIVITY) / (at(P::DENSITY) * at(P::SPECIFIC_HEAT) * 4.184);
  EXPECT_NEAR(dif, at(P::THERMAL_DIFFUSIVITY), 5e-3 * dif);
}

/// Expects the brochure's expansion group of `uid`: dL/L zero at its 293 K
/// reference, the coefficient its slope, the mean coefficient dL/L / (T -
/// 293 K) and the density `rho293` g/cm3 at 293 K, carried along dL/L as
/// rho293 / (1 + dL/L)^3.
inline void expectElfExpansion(const PEBAs& run, long uid, double rho293) {
  SCOPED_TRACE(uid);
  auto at = [&](int p, double t) { return run.value(uid, p, 0, -1, t); };
  EXPECT_EQ(293.0, run.at(uid, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run.at(uid, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run.at(uid, P::CTE, 0).getRefTemperatureK());
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-8);
  EXPECT_NEAR(rho293, at(P::DENSITY, 293), 2e-5 * rho293);
  for (double t = 213; t <= 363; t += 10) {
    EXPECT_NEAR((at(P::DL_L, t + 0.01) - at(P::DL_L, t - 0.01)) / 0.02, at(P::CTE, t), 1e-9) << t;
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(at(P::DL_L, t) / (t - 293), at(P::MTE, t), 1e-8) << t;
    }
    EXPECT_NEAR(rho293 / std::pow(1 + at(P::DL_L, t), 3), at(P::DENSITY, t), 2e-4 * rho293) << t;
  }
}

/// The text of a creep time in labels and notes: "1,000" from 1000 h on.
inline std::string creepTimeText(double hours) {
  return hours >= 1000 ? str(FunctionsForDataInput::getValueAsStringWithCommas(hours)) : std::to_string((long)hours);
}

/// Expects the tensile creep of `uid` at one test (phase `phase` of the
/// creep modulus and isochronous curves, orientation `phase` of the creep
/// strengths, 0 for the first test) to
/// be one set of data read three ways: the isochronous curve of each time
/// `hours` (orientation o, its time the extra value and, with commas from
/// 1000 h on, its label) starts from 0; the creep modulus at each stress
/// times that curve's strain at the stress gives the stress (within
/// `modulusTolerance`); and the creep strength of each phase, at its
/// strain, is the isochronous stress at that strain at every time from its
/// first (within `strengthTolerance`).
inline void expectCreepReadThreeWays(const PEBAs& run, long uid, const std::vector<double>& hours,
                                     double modulusTolerance, double strengthTolerance, int phase = 0) {
  SCOPED_TRACE(testing::Message() << uid << ", test " << phase);
  const Material& m = run.byId(uid);
  auto strainAt = [&](int o, double stress) {
    const BlockOfData& d = run.at(uid, P::ISOCHRONOUS_CREEP, phase, o);
    double lo = 0, hi = d.getTemperature(1);
    for (int k = 0; k < 60; ++k) {
      const double mid = (lo + hi) / 2;
      (valueAt(d, P::ISOCHRONOUS_CREEP, mid) < stress ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  };
  for (std::size_t o = 0; o < hours.size(); ++o) {
    const BlockOfData& d = run.at(uid, P::ISOCHRONOUS_CREEP, phase, (int)o);
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(creepTimeText(hours[o]) + " h", run.orientationLabel(uid, P::ISOCHRONOUS_CREEP, phase, (int)o));
    EXPECT_EQ(0.0, valueAt(d, P::ISOCHRONOUS_CREEP, 0)) << o;
  }
  int stresses = 0, strengths = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    if (p == P::CREEP_MODULUS_PLASTICS && q == phase) {
      const double s = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      for (std::size_t o = 0; o < hours.size(); ++o) {
        EXPECT_NEAR(s, 1000 * valueAt(d, p, hours[o]) * strainAt((int)o, s), modulusTolerance * s)
            << s << " MPa, " << hours[o] << " h";
      }
      ++stresses;
    }
    if (p == P::CREEP_STRENGTH && r == phase) {
      const double strain = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100;
      for (std::size_t o = 0; o < hours.size(); ++o) {
        if (hours[o] < d.getTemperature(0)) continue;
        const double want = valueAt(run.at(uid, P::ISOCHRONOUS_CREEP, phase, (int)o), P::ISOCHRONOUS_CREEP, strain);
        EXPECT_NEAR(want, valueAt(d, p, hours[o]), strengthTolerance * want) << q << ", " << hours[o] << " h";
      }
      ++strengths;
    }
  });
  EXPECT_GT(stresses, 0);
  EXPECT_GT(strengths, 0);
}

/// Expects the creep moduli of `uid` at the test of phase `phase` to be
/// one per stress of `stresses` (MPa, its extra value) in orientation
/// order, at the test temperature `refT` K, and no more.
inline void expectCreepModulusStresses(const PEBAs& run, long uid, int phase, double refT,
                                       const std::vector<double>& stresses) {
  SCOPED_TRACE(testing::Message() << uid << ", test " << phase);
  const int CM = P::CREEP_MODULUS_PLASTICS;
  for (std::size_t o = 0; o < stresses.size(); ++o) {
    const BlockOfData& d = run.at(uid, CM, phase, (int)o);
    EXPECT_EQ(stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(refT, d.getRefTemperatureK()) << o;
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, phase, (int)stresses.size()));
}

/// Expects the creep strengths of `uid` at the test of orientation `o` to
/// start at from[q] h in phase q, all to 10000 h, and no phase beyond.
inline void expectCreepStrengthStarts(const PEBAs& run, long uid, int o, const std::vector<double>& from) {
  SCOPED_TRACE(testing::Message() << uid << ", test " << o);
  const int CS = P::CREEP_STRENGTH;
  for (std::size_t q = 0; q < from.size(); ++q) {
    const BlockOfData& d = run.at(uid, CS, (int)q, o);
    EXPECT_EQ(from[q], d.getTemperature(0)) << q;
    EXPECT_EQ(10000.0, d.getTemperature(1)) << q;
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)from.size(), o));
}

/// Expects the orientation-level curves of `uid` for property `p` in phase
/// `phase`, orientation o tested at refTs[o] K, to fall from each
/// orientation to the next at every x of `xs` (stress-strain curves from
/// the coldest test up, melt viscosity from the coldest melt up).
inline void expectFallingFromTestToTest(const PEBAs& run, long uid, int p, int phase, const std::vector<double>& refTs,
                                        const std::vector<double>& xs) {
  SCOPED_TRACE(testing::Message() << uid << ", property " << p);
  for (std::size_t o = 0; o < refTs.size(); ++o) {
    EXPECT_EQ(refTs[o], run.at(uid, p, phase, (int)o).getRefTemperatureK()) << o;
  }
  EXPECT_EQ(nullptr, run.find(uid, p, phase, (int)refTs.size()));
  for (double x : xs) {
    for (std::size_t o = 1; o < refTs.size(); ++o) {
      EXPECT_GT(run.value(uid, p, phase, (int)o - 1, x), run.value(uid, p, phase, (int)o, x)) << o << ", " << x;
    }
  }
}

/// The numbers from `from` to `to` by `step` added (`times` false) or
/// multiplied.
inline std::vector<double> steps(double from, double to, double step, bool times = false) {
  std::vector<double> xs;
  for (double x = from; x <= to * (1 + 1e-12); x = times ? x * step : x + step) xs.push_back(x);
  return xs;
}

/// Expects the stress-strain curves of `uid` (phase 0, tested at the
/// Celsius temperatures `ssC` in order, converted at load) to fall from
/// test to test from 2 % strain to `eHigh`, at the strain rate 0.008 1/s,
/// the curve at orientation `rt` starting on the tensile modulus dry as
/// molded (3 %); and its melt viscosity (phase 1, at `meltC`, if any) to
/// fall from test to test from `gLow` to `gHigh` 1/s.
inline void expectTestsInOrderOfTemperature(const PEBAs& run, long uid, const std::vector<double>& ssC, int rt,
                                            const std::vector<double>& meltC, double gLow, double gHigh,
                                            double eHigh = 0.4) {
  auto kelvin = [](const std::vector<double>& c) {
    std::vector<double> k;
    for (double t : c) k.push_back(TempConversion::convertCtoK(t));
    return k;
  };
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  expectFallingFromTestToTest(run, uid, SS, 0, kelvin(ssC), steps(0.02, eHigh, 0.02));
  if (!meltC.empty()) {
    expectFallingFromTestToTest(run, uid, P::APPARENT_VISCOSITY, 1, kelvin(meltC), steps(gLow, gHigh, 1.25, true));
  }
  for (std::size_t o = 0; o < ssC.size(); ++o) {
    EXPECT_EQ(0.008, run.at(uid, SS, 0, (int)o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  const double e = 1000 * run.value(uid, P::ELASTIC_MODULUS, 0, 0, 293);
  EXPECT_NEAR(e, run.value(uid, SS, 0, rt, 0.001) / 0.001, 0.03 * e);
}

/// Expects the specific volume of `uid` to be one phase-level curve per
/// pressure of `pressures` (MPa, its extra value and label), from `tLow` to
/// `tHigh`, rising with temperature and falling with pressure.
inline void expectSpecificVolumes(const PEBAs& run, long uid, const std::vector<double>& pressures, double tHigh,
                                  double tLow = 303) {
  SCOPED_TRACE(uid);
  const int SV = P::SPECIFIC_VOLUME;
  const int n = (int)pressures.size();
  for (int k = 0; k < n; ++k) {
    const BlockOfData& d = run.at(uid, SV, k);
    EXPECT_EQ(pressures[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << k;
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[k])), run.phaseLabel(uid, SV, k));
    EXPECT_EQ(tLow, d.getTemperature(0)) << k;
    EXPECT_EQ(tHigh, d.getTemperature(d.getNumOfEqu())) << k;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << k;
  }
  EXPECT_EQ(nullptr, run.find(uid, SV, n));
  for (double t = tLow; t < tHigh - 5; t += 5) {
    for (int k = 0; k < n; ++k) {
      EXPECT_LT(run.value(uid, SV, k, -1, t), run.value(uid, SV, k, -1, t + 5)) << k << ", " << t;
      if (k > 0) {
        EXPECT_LT(run.value(uid, SV, k, -1, t), run.value(uid, SV, k - 1, -1, t)) << k << ", " << t;
      }
    }
  }
}

}  // namespace PEBAsTest
