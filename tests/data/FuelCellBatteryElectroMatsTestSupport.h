// The fuel-cell, battery and electrochemical family,
// zDefineFuelCellBatteryElectroMatsP00 onwards, for its tests: a run of its
// classes loaded once with the atomic weights of the element records, and
// the checks of a resistivity and conductivity pair, of a specific heat
// written apart from its heat capacity and of an AC frequency series.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace ElectroMatsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Whether the text ends with the tail (a note ending with a label).
inline bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// The atomic per cent a composition text gives the element (its
/// "(at %)" part); -1 when it is not there.
inline double atomicPercent(const std::string& composition, const std::string& element) {
  size_t at = composition.find("(wt %) or ");
  if (at == std::string::npos) return -1.0;
  size_t e = composition.find(" " + element + ",", at);
  if (e == std::string::npos) e = composition.find(" " + element + " (at %)", at);
  if (e == std::string::npos) return -1.0;
  size_t start = composition.rfind(' ', e - 1);
  return std::atof(composition.c_str() + start + 1);
}

/// Short names the family's handbook tables write their rows with, beside
/// HandbookCheck::Shorthand.
namespace Shorthand {
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int SEEBECK = DefinePropNames::SEEBECK_COEFF;
constexpr int EPS = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int TAND = DefinePropNames::DISSIPATION_FACTOR;
constexpr int EMISSIVITY = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
}  // namespace Shorthand

/// Names of the family's classes first to last
/// ("zDefineFuelCellBatteryElectroMatsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineFuelCellBatteryElectroMatsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class ElectroMats : public WeightedClassRun {
 public:
  ElectroMats(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects the run's records to carry the unique IDs (-1 for a separator)
/// and set counts (curves and single values together) given, in order.
inline void expectRecordsAndSets(const ElectroMats& run, const std::vector<long>& ids, const std::vector<int>& sets) {
  EXPECT_EQ(run.start() + (long)ids.size(), run.end());
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(ids[i], run.record((int)i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], countSets(run.record((int)i)).curves + countSets(run.record((int)i)).singles) << i;
  }
}

/// Expects the conductivity set to store the resistivity's bounds and texts
/// and to read as its reciprocal at every bound and between them.
inline void expectReciprocalPair(const BlockOfData& res, const BlockOfData& con) {
  ASSERT_EQ(res.getNumOfEqu(), con.getNumOfEqu());
  for (int k = 0; k < res.getNumOfEqu(); ++k) EXPECT_EQ(str(res.getEquation(k)), str(con.getEquation(k)));
  for (int k = 0; k < res.getNumOfEqu(); ++k)
    for (double f : {0.0, 0.5}) {
      double T = res.getTemperature(k) + f * (res.getTemperature(k + 1) - res.getTemperature(k));
      double rho = valueAt(res, DefinePropNames::ELECTRICAL_RESISTIVITY, T);
      EXPECT_GT(rho, 0.0) << T;
      EXPECT_NEAR(1.0 / rho, valueAt(con, DefinePropNames::ELECTRICAL_CONDUCTIVITY, T), 1e-9 / rho) << T;
    }
}

/// The tails of the note of a conductivity written from a given resistivity
/// and of a resistivity written from a measured conductivity.
inline std::string byResistivity() {
  return ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
}
inline std::string byConductivity() {
  return ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
}

/// Where a resistivity and conductivity pair stands in a run.
struct PairSite {
  long uid;
  int phase, orientation;
};

/// Expects the pair at the site to be one text stored twice (see
/// expectReciprocalPair) for one measured lot.
template <class Run>
inline void expectPairAt(const Run& run, const PairSite& q) {
  SCOPED_TRACE(std::to_string(q.uid) + " " + std::to_string(q.phase) + " " + std::to_string(q.orientation));
  const BlockOfData& res = run.at(q.uid, DefinePropNames::ELECTRICAL_RESISTIVITY, q.phase, q.orientation);
  const BlockOfData& con = run.at(q.uid, DefinePropNames::ELECTRICAL_CONDUCTIVITY, q.phase, q.orientation);
  expectReciprocalPair(res, con);
  EXPECT_EQ(str(res.getComposition()), str(con.getComposition()));
}

/// Expects a specific heat written with texts of its own to read as the
/// heat capacity divided by the record's molecular weight at the bounds of
/// every segment and between them, to 0.1 %: the texts' 13 digits hold a
/// quartic over a window of a few kelvin near 1000 K to about 0.05 %.
inline void expectSpecificHeatPerGram(const Material& m, const BlockOfData& hc, const BlockOfData& cp) {
  ASSERT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
  ASSERT_GT(m.getMolecularWeight(), 0.0);
  for (int k = 0; k < hc.getNumOfEqu(); ++k) {
    EXPECT_EQ(hc.getTemperature(k), cp.getTemperature(k)) << k;
    for (double f : {0.0, 0.5, 1.0}) {
      double T = hc.getTemperature(k) + f * (hc.getTemperature(k + 1) - hc.getTemperature(k));
      double perMole = valueAt(hc, DefinePropNames::HEAT_CAPACITY, T);
      EXPECT_NEAR(perMole / m.getMolecularWeight(), valueAt(cp, DefinePropNames::SPECIFIC_HEAT, T),
                  1e-3 * std::fabs(perMole / m.getMolecularWeight()))
          << T;
    }
  }
}

/// Expects a diffusivity written from its conductivity, specific heat and
/// density to read as k / (4.184 rho cp) at its bounds and between them,
/// to 1 %: the checker pairs sets only at the same orientation label, and
/// these parents often stand at phase level.
inline void expectDiffusivityOf(const BlockOfData& a, const BlockOfData& k, const BlockOfData& cp,
                                const BlockOfData& rho) {
  const double lo = a.getTemperature(0), hi = a.getTemperature(a.getNumOfEqu());
  for (int i = 0; i <= 8; ++i) {
    const double T = lo + (hi - lo) * i / 8;
    const double expected =
        valueAt(k, DefinePropNames::THERMAL_CONDUCTIVITY, T) /
        (4.184 * valueAt(cp, DefinePropNames::SPECIFIC_HEAT, T) * valueAt(rho, DefinePropNames::DENSITY, T));
    EXPECT_NEAR(expected, valueAt(a, DefinePropNames::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << T;
  }
}

/// Expects Poisson's ratio and the bulk modulus to follow from E and G
/// (E / 2G - 1 and E G / (3 (3G - E))) at the temperatures, to `tolerance`.
template <class ValueAt>
inline void expectElasticRelations(ValueAt value, const std::vector<double>& temperatures, double tolerance) {
  for (double T : temperatures) {
    const double e = value(DefinePropNames::ELASTIC_MODULUS, T), g = value(DefinePropNames::SHEAR_MODULUS, T);
    EXPECT_NEAR(e / (2 * g) - 1, value(DefinePropNames::POISSONS_RATIO, T), tolerance * (e / (2 * g) - 1)) << T;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), value(DefinePropNames::BULK_MODULUS, T),
                tolerance * e * g / (3 * (3 * g - e)))
        << T;
  }
}

/// The frequency an "AC at ..." label names, in Hz; 0 when none.
inline double labelledFrequency(const std::string& label) {
  const std::string head = "AC at ";
  if (label.compare(0, head.size(), head) != 0) return 0.0;
  char* unit = nullptr;
  double f = std::strtod(label.c_str() + head.size(), &unit);
  std::string u = std::string(unit);
  return u == " Hz" ? f * 1.0 : u == " kHz" ? f * 1e3 : u == " MHz" ? f * 1e6 : 0.0;
}

/// Expects the AC conductivity of a phase to be a frequency series in
/// orientations 0 to count - 1: labels naming rising frequencies, each
/// label ending its note or followed there by ", ", and a conductivity
/// that rises with temperature and with frequency.  Above `strictUpTo` K
/// the low frequencies merge into the DC plateau: there a curve may fall
/// short of the next lower frequency's by the fits' `slack`.
inline void expectAcSeries(const ElectroMats& run, long uid, int phase, int count, double strictUpTo, double slack) {
  const int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
  for (int o = 0; o < count; ++o) {
    SCOPED_TRACE(o);
    const std::string label = run.orientationLabel(uid, COND, phase, o);
    const BlockOfData& d = run.at(uid, COND, phase, o);
    EXPECT_GT(labelledFrequency(label), 0.0) << label;
    EXPECT_TRUE(endsWith(str(d.note), label) || str(d.note).find(label + ", ") != std::string::npos) << str(d.note);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu()), step = (hi - lo) / 40;
    for (double T = lo; T + step <= hi + 1e-9; T += step) {
      EXPECT_LT(valueAt(d, COND, T), valueAt(d, COND, T + step)) << T;
      if (o > 0) {
        const BlockOfData& below = run.at(uid, COND, phase, o - 1);
        EXPECT_LT(valueAt(below, COND, T) * (T > strictUpTo ? 1.0 - slack : 1.0), valueAt(d, COND, T)) << T;
      }
    }
    if (o > 0) {
      EXPECT_GT(labelledFrequency(label), labelledFrequency(run.orientationLabel(uid, COND, phase, o - 1)));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, COND, phase, count));
}

/// Expects a record's expansion to be one constant coefficient a: the
/// expansion coefficient and the mean coefficient a over the whole range,
/// dL/L a (T - 293), zero at 293 K.
template <class Run>
inline void expectConstantExpansion(const Run& run, long uid, double a) {
  SCOPED_TRACE(uid);
  const BlockOfData& dll = run.at(uid, DefinePropNames::DL_L, 0);
  const double hi = dll.getTemperature(dll.getNumOfEqu());
  EXPECT_NEAR(0.0, valueAt(dll, DefinePropNames::DL_L, 293), 1e-12);
  EXPECT_NEAR(a * (hi - 293), valueAt(dll, DefinePropNames::DL_L, hi), 1e-12);
  for (double T : {293.0, 0.5 * (293 + hi), hi}) {
    EXPECT_DOUBLE_EQ(a, valueAt(run.at(uid, DefinePropNames::CTE, 0), DefinePropNames::CTE, T)) << T;
    EXPECT_DOUBLE_EQ(a, valueAt(run.at(uid, DefinePropNames::MTE, 0), DefinePropNames::MTE, T)) << T;
  }
}

/// Expects the supplied densities of a run to fall and its supplied dL/L
/// to rise with temperature, as every solid's and melt's do.
inline void expectExpansionTrends(const HandbookCheck::Family& f) {
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.0005, 1e9);
  f.expectTrend(DefinePropNames::DL_L, 1, 0.002, 1e9);
}

/// Expects every Seebeck coefficient of a family's run to keep the sign of
/// its carriers (-1 n-type, +1 p-type) over its whole range; returns how
/// many sets it sampled.
inline int expectSeebeckSign(const HandbookCheck::Family& f, double sign) {
  int sampled = 0;
  for (long i = 0; i < (long)f.materials().no(); ++i)
    DataTest::forEachDataSet(f.materials()[(FXint)i], [&](int p, int, int, const BlockOfData& d) {
      if (p != DefinePropNames::SEEBECK_COEFF) return;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int k = 0; k <= 100; ++k) EXPECT_GT(sign * DataChecker::value(d, p, lo + (hi - lo) * k / 100), 0.0) << i;
      ++sampled;
    });
  return sampled;
}

}  // namespace ElectroMatsTest
