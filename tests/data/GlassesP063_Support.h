// Checks of the Hoya coloured filter glasses that their classes share.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesTestSupport.h"

namespace GlassesTest {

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
    const Material& m = g.byId(r.uid);
    EXPECT_EQ(r.type, str(m.getOtherNames()));
    EXPECT_EQ(r.type, str(m.getMaterialNote()));
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ(r.tg, m.getTg());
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

}  // namespace GlassesTest
