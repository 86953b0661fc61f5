// The rules the glass records from zDefineGlassesP240 on keep: separators
// tagged with an element, the expansion group of one glass tied together
// (the mean CTE dL/L / (T - 293 K), the density the room-temperature value
// carried along dL/L), the moduli of a study tied by E, G, v and K, and the
// zones of a curve of their stated degrees.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP125_Support.h"
#include "data/GlassesP167_Support.h"
#include "data/GlassesP190_Support.h"

namespace GlassesTest {

/// A set's value at x.
inline double valueAt(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

/// A separator: the break name and the tag `family` alone, no unique ID, names, note, composition, Tg or data.
inline void expectTaggedSeparator(const Material& sep, const std::string& family) {
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ(family, str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, sep.getTg());
  EXPECT_EQ(0, DataTest::countDataSets(sep));
}

/// The highest power of each zone of a curve.
inline std::vector<int> degreesOf(const BlockOfData& d) {
  std::vector<int> degrees;
  for (int k = 0; k < d.getNumOfEqu(); ++k) degrees.push_back(schottDegreeOf(d.getEquation(k)));
  return degrees;
}

/// The breakpoints of a curve.
inline std::vector<double> breaksOf(const BlockOfData& d) {
  std::vector<double> x;
  for (int k = 0; k <= d.getNumOfEqu(); ++k) x.push_back(d.getTemperature(k));
  return x;
}

/// The expansion group of a glass: dL/L nought at 293 K to its constant's last printed digit (1E-11; 293 K its and
/// the mean CTE's reference temperature), its zones meeting within 1E-09; the mean CTE dL/L / (T - 293 K) within
/// `meanNear` (relative) over the common range away from 293 K; the density, where given, `rho293` at 293 K and
/// within `rhoNear` (relative) of rho293 / (1 + dL/L)^3 over its range.
inline void expectExpansionGroup(const Glasses& g, long uid, double meanNear, double rho293, double rhoNear) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-11);
  expectZonesMeet(dll, P::DL_L, 1e-9);
  const double lo = std::fmax(dll.getTemperature(0), mte.getTemperature(0));
  const double hi = std::fmin(dll.getTemperature(dll.getNumOfEqu()), mte.getTemperature(mte.getNumOfEqu()));
  for (double T = lo; T <= hi; T += 1) {
    if (std::fabs(T - 293) < 5) continue;
    EXPECT_NEAR(1, valueAt(mte, P::MTE, T) * (T - 293) / valueAt(dll, P::DL_L, T), meanNear) << T;
  }
  if (rho293 <= 0) return;
  const BlockOfData& rho = g.at(uid, P::DENSITY, 0);
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(rho293, valueAt(rho, P::DENSITY, 293), 1e-6);
  for (double T = rho.getTemperature(0); T <= rho.getTemperature(rho.getNumOfEqu()); T += 1)
    EXPECT_NEAR(1, valueAt(rho, P::DENSITY, T) * std::pow(1 + valueAt(dll, P::DL_L, T), 3) / rho293, rhoNear) << T;
}

/// The moduli of a glass over the range of its elastic modulus: v within `nuNear` and K within `bulkNear` (relative)
/// of E / (2G) - 1 and EG / (3 (3G - E)), all four on the same breakpoints.
inline void expectModuliOfEAndG(const Glasses& g, long uid, double nuNear, double bulkNear) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &e = g.at(uid, P::ELASTIC_MODULUS, 0), &s = g.at(uid, P::SHEAR_MODULUS, 0),
                    &nu = g.at(uid, P::POISSONS_RATIO, 0), &k = g.at(uid, P::BULK_MODULUS, 0);
  for (const BlockOfData* d : {&e, &s, &nu, &k}) EXPECT_EQ(breaksOf(e), breaksOf(*d));
  for (double T = e.getTemperature(0); T <= e.getTemperature(e.getNumOfEqu()); T += 1) {
    const double E = valueAt(e, P::ELASTIC_MODULUS, T), G = valueAt(s, P::SHEAR_MODULUS, T);
    EXPECT_NEAR(1, valueAt(nu, P::POISSONS_RATIO, T) / (E / (2 * G) - 1), nuNear) << T;
    EXPECT_NEAR(1, valueAt(k, P::BULK_MODULUS, T) / (E * G / (3 * (3 * G - E))), bulkNear) << T;
  }
}

}  // namespace GlassesTest
