// Checks of the Hoya coloured filter glasses that their classes share.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesTestSupport.h"

namespace GlassesTest {

/// Expects a filter glass's type as its other names and note, its glass
/// family and Tg.
inline void expectFilterIdentity(const Material& m, const char* type, double tg) {
  EXPECT_EQ(type, str(m.getOtherNames()));
  EXPECT_EQ(type, str(m.getMaterialNote()));
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  EXPECT_EQ(tg, m.getTg());
}

/// A filter glass with an expansion group: unique ID, filter type (its other
/// names and note), Tg, the density at 293 K its density curve rests on, and
/// the segments of its index.
struct FilterRow {
  long uid;
  const char* type;
  double tg, rho;
  int segments;
};

/// Expects each filter glass's identity, its expansion group from the sheets'
/// mean coefficient (dL/L that times (T - 293 K), its derivative, the density
/// carried along dL/L) and its index at 20 C on 400 to 1000 nm, its zones
/// meeting within 1e-5; dL/L at 293 K within dllAt293 of zero.
template <size_t N>
void expectFilterGlasses(const Glasses& g, const FilterRow (&rows)[N], double dllAt293 = 1e-11) {
  using P = DefinePropNames;
  const auto at = [](const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); };
  for (const FilterRow& r : rows) {
    SCOPED_TRACE(r.uid);
    expectFilterIdentity(g.byId(r.uid), r.type, r.tg);
    const BlockOfData& dll = g.at(r.uid, P::DL_L, 0);
    const BlockOfData& mte = g.at(r.uid, P::MTE, 0);
    const BlockOfData& cte = g.at(r.uid, P::CTE, 0);
    const BlockOfData& rho = g.at(r.uid, P::DENSITY, 0);
    EXPECT_EQ("limited data, mean values of several melts", str(mte.getNote()));
    EXPECT_EQ(str(ReferencesGlasses::HOYA_COLORED_GLASS_FILTERS_PDFS), str(mte.getReference()));
    EXPECT_EQ("944", str(mte.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(0, at(dll, P::DL_L, 293), dllAt293);
    for (double T = 243; T <= 573.16; T += 10) {
      const double d = at(dll, P::DL_L, T);
      EXPECT_NEAR((T - 293) * at(mte, P::MTE, T), d, 1e-5 * 2.5e-3) << T;
      EXPECT_NEAR((at(dll, P::DL_L, T + 0.01) - at(dll, P::DL_L, T - 0.01)) / 0.02, at(cte, P::CTE, T), 1e-11) << T;
      EXPECT_NEAR(r.rho, at(rho, P::DENSITY, T) * std::pow(1 + d, 3), 1e-5 * r.rho) << T;
    }
    const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ("measured in air, mean values of several melts", str(n.getNote()));
    EXPECT_EQ(r.segments, n.getNumOfEqu());
    EXPECT_EQ(400, n.getTemperature(0));
    EXPECT_EQ(1000, n.getTemperature(r.segments));
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    for (int k = 1; k < r.segments; ++k)
      EXPECT_NEAR(at(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) - 1e-9),
                  at(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) + 1e-9), 1e-5);
  }
}

/// A filter glass of the sheets' density alone: unique ID, filter type, Tg,
/// density and the segments of its index.
struct DensityOnlyRow {
  long uid;
  const char* type;
  double tg, rho;
  int segments;
};

/// Expects each such glass's identity, its single density and no expansion
/// group, and the segments of its index.
template <size_t N>
void expectDensityOnlyFilters(const Glasses& g, const DensityOnlyRow (&rows)[N]) {
  using P = DefinePropNames;
  for (const DensityOnlyRow& r : rows) {
    SCOPED_TRACE(r.uid);
    expectFilterIdentity(g.byId(r.uid), r.type, r.tg);
    for (int property : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, g.find(r.uid, property, 0)) << property;
    EXPECT_NEAR(r.rho, DataChecker::value(g.at(r.uid, P::DENSITY, 0), P::DENSITY, 293), 1e-12);
    EXPECT_EQ(r.segments, g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNumOfEqu());
  }
}

/// The index at 20 C of a glass at a wavelength.
inline double filterIndex(const Glasses& g, long uid, double wl) {
  using P = DefinePropNames;
  return DataChecker::value(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, wl);
}

/// Expects every glass of the rows to have its index on 400 to 1000 nm,
/// falling with the wavelength (level where a zone is constant), its zones
/// meeting, between lo and hi.
template <size_t N>
void expectFilterIndexFalls(const Glasses& g, const CountRow (&rows)[N], double lo, double hi) {
  using P = DefinePropNames;
  for (const CountRow& r : rows) {
    if (r.uid < 0) continue;
    SCOPED_TRACE(r.uid);
    const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ(400, n.getTemperature(0));
    EXPECT_EQ(1000, n.getTemperature(n.getNumOfEqu()));
    for (int k = 1; k < n.getNumOfEqu(); ++k) {
      const double x = n.getTemperature(k);
      EXPECT_NEAR(filterIndex(g, r.uid, x - 1e-9), filterIndex(g, r.uid, x + 1e-9), 1e-6) << x;
    }
    for (double wl = 400; wl < 1000; wl += 5) {
      EXPECT_GE(filterIndex(g, r.uid, wl) + 1e-12, filterIndex(g, r.uid, wl + 5)) << wl;
      EXPECT_GT(filterIndex(g, r.uid, wl), lo) << wl;
      EXPECT_LT(filterIndex(g, r.uid, wl), hi) << wl;
    }
  }
}

}  // namespace GlassesTest
