// The metal matrix composites of zDefineMetalMatrixCompositesP00 onwards,
// for their tests: a run of the line's classes loaded once, the identity
// checks of a composite's record (a composition text without a molecular
// weight) and of a bare separator, and the relations their derived sets
// follow: expansion from the mean coefficient, density from the expansion,
// moduli from E and v, and Larson-Miller master curves that condense their
// isothermal curves.  Kept general for the composite family.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace mmc00 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the composite classes first to last.
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineMetalMatrixCompositesP", first, last, 2);
}

/// A run of the composite classes, first to last (see WeightedClassRun).
class Composites : public WeightedClassRun {
 public:
  Composites(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects a composite's record: unique ID, name and element family, a
/// composition text that carries no molecular weight (or, `weighted`, one
/// built with it), and no note or characteristic temperatures.
inline void expectCompositeRecord(const Material& m, long uid, const std::string& name, const std::string& family,
                                  bool weighted = false) {
  SCOPED_TRACE(name);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_FALSE(str(m.getComposition()).empty());
  EXPECT_EQ(weighted, m.getMolecularWeight() > 0);
  EXPECT_EQ(weighted, str(m.getComposition()).find("MW =") != std::string::npos);
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_GT(DataTest::countDataSets(m), 0);
}

/// Expects a separator that carries its name only.
inline void expectBareSeparator(const Material& m) { SimpleOxidesTest::expectSeparator(m, ""); }

/// Expects dL/L to be the mean coefficient times (T - T0), zero at the
/// reference temperature T0 both carry, and the CTE its slope, equal to the
/// mean coefficient at T0.
inline void expectExpansionFromMean(const BlockOfData& dll, const BlockOfData& cte, const BlockOfData& mte, double T0) {
  EXPECT_EQ(T0, dll.getRefTemperatureK());
  EXPECT_EQ(T0, mte.getRefTemperatureK());
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  for (int k = 0; k <= 8; ++k) {
    const double T = lo + (hi - lo) * k / 8;
    EXPECT_NEAR(valueAt(mte, P::MTE, T) * (T - T0), valueAt(dll, P::DL_L, T), 2e-8) << T;
    const double h = 0.01;
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h), valueAt(cte, P::CTE, T),
                1e-10)
        << T;
  }
  EXPECT_NEAR(valueAt(mte, P::MTE, T0), valueAt(cte, P::CTE, T0), 1e-10);
}

/// Expects the density to follow the room-temperature density and dL/L:
/// rho(T0) / (1 + dL/L)^3 within `tolerance` (g/cm3).
inline void expectDensityFromExpansion(const BlockOfData& rho, const BlockOfData& dll, double T0, double tolerance) {
  const double rho0 = valueAt(rho, P::DENSITY, T0);
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(rho.getNumOfEqu());
  for (int k = 0; k <= 8; ++k) {
    const double T = lo + (hi - lo) * k / 8;
    EXPECT_NEAR(rho0 / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T), tolerance) << T;
  }
}

/// Expects shear and bulk moduli made from one modulus E and Poisson's ratio
/// v: G = E / (2 (1 + v)) and B = E / (3 (1 - 2 v)), E within `tolerance`
/// (relative) of the given one.
inline void expectModuliFromEAndV(double G, double B, double E, double v, double tolerance) {
  EXPECT_NEAR(E, G * 2 * (1 + v), tolerance * E);
  EXPECT_NEAR(E, B * 3 * (1 - 2 * v), tolerance * E);
  EXPECT_NEAR(G * 2 * (1 + v), B * 3 * (1 - 2 * v), tolerance * E);
}

/// The Larson-Miller parameter of a test at T (K) lasting t hours.
inline double larsonMiller(double T, double hours, double C) { return T * (C + std::log10(hours)) / 1000; }

/// Expects a master curve to hold each isothermal curve (test temperature
/// its reference temperature) within `spread` (relative) at 10, 100 and
/// 1000 h, and its Larson-Miller constant and temperature range to be the
/// isotherms'.
inline void expectMasterCurve(const BlockOfData& master, const std::vector<const BlockOfData*>& isotherms, int property,
                              double spread) {
  const double C = master.getLMP_Constant();
  double lo = 1e9, hi = 0;
  for (const BlockOfData* d : isotherms) {
    const double T = d->getRefTemperatureK();
    lo = std::fmin(lo, T);
    hi = std::fmax(hi, T);
    for (double t : {10.0, 100.0, 1000.0}) {
      const double iso = valueAt(*d, property, t);
      EXPECT_NEAR(iso, valueAt(master, property, larsonMiller(T, t, C)), spread * iso) << T << " K, " << t << " h";
    }
  }
  EXPECT_NEAR(lo, master.getLMP_MinT(), 1.0);
  EXPECT_NEAR(hi, master.getLMP_MaxT(), 1.0);
}

}  // namespace mmc00
