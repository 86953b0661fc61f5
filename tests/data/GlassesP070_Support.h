// Checks of the Isuzu filter glasses that their classes share: identity,
// the index at 25 C and the internal and external transmission at 20 C,
// their labels and notes, zones meeting, values in range, and the external
// transmission below the internal by the surfaces' reflections.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesTestSupport.h"
#include "notes/ReferencesGlasses.h"

namespace GlassesTest {

/// An Isuzu filter glass: unique ID, kind (its other names and note), the
/// segments of its index, its sample thickness ("1 mm"; nullptr: no
/// transmission) and the segments of its internal and external transmission.
struct IsuzuRow {
  long uid;
  const char* kind;
  int indexSegments;
  const char* thickness;
  int internalSegments, externalSegments;
};

/// Expects a curve's zones to meet within `meet` and its values to lie in
/// [lo, hi].
inline void expectIsuzuCurve(const BlockOfData& d, int property, double meet, double lo, double hi) {
  const int n = d.getNumOfEqu();
  for (int k = 1; k < n; ++k)
    EXPECT_NEAR(DataChecker::value(d, property, d.getTemperature(k) - 1e-9),
                DataChecker::value(d, property, d.getTemperature(k) + 1e-9), meet)
        << k;
  const double a = d.getTemperature(0), b = d.getTemperature(n);
  for (int i = 0; i <= 400; ++i) {
    const double x = a + (b - a) * i / 400;
    EXPECT_GE(DataChecker::value(d, property, x), lo) << x;
    EXPECT_LE(DataChecker::value(d, property, x), hi) << x;
  }
}

/// Expects each glass's identity, its index at 25 C (labels, note, 298.15 K,
/// zones, falling with the wavelength between nLo and nHi; for a glass of
/// `indexRises` only beyond its first zone, the files' own) and, where it
/// has them, its internal and external transmission (labels, notes,
/// 293.15 K, "984", zones meeting within `meet`, fractions from 0 to 1); the
/// external transmission is the internal less the surfaces' reflections,
/// 0.868 to 0.952 times it wherever the internal exceeds `clear`.
template <size_t N>
void expectIsuzuGlasses(const Glasses& g, const IsuzuRow (&rows)[N], double meet, double nLo, double nHi, double clear,
                        std::initializer_list<long> indexRises = {}) {
  using P = DefinePropNames;
  for (const IsuzuRow& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = g.byId(r.uid);
    EXPECT_EQ(r.kind, str(m.getOtherNames()));
    EXPECT_EQ(r.kind, str(m.getMaterialNote()));
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ("measured in air", g.phaseLabel(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0));
    EXPECT_EQ("tested at $$25C$$", g.orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
    EXPECT_EQ("data was smoothed, data noted as being approximate, measured in air and 50% relative humidity",
              str(n.getNote()));
    EXPECT_EQ(str(ReferencesGlasses::ISUZU_GLASS_EXCEL_FILES), str(n.getReference()));
    EXPECT_DOUBLE_EQ(298.15, n.getRefTemperatureK());
    EXPECT_EQ("944", str(n.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.indexSegments, n.getNumOfEqu());
    expectIsuzuCurve(n, P::REFRACTIVE_INDEX_VS_WL, meet, nLo, nHi);
    const bool rises = std::find(indexRises.begin(), indexRises.end(), r.uid) != indexRises.end();
    for (int i = 0; i < 200; ++i) {
      const double a = n.getTemperature(rises ? 1 : 0), b = n.getTemperature(n.getNumOfEqu());
      const double x = a + (b - a) * i / 200, step = (b - a) / 200;
      EXPECT_GE(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, x) + 1e-9,
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, x + step))
          << x;
    }
    if (!r.thickness) {
      EXPECT_EQ(nullptr, g.find(r.uid, P::TRANSMISSION_VS_WL, 0, 0));
      continue;
    }
    const std::string thick = std::string("LL(") + r.thickness + ")LL thick";
    EXPECT_EQ(thick, g.phaseLabel(r.uid, P::TRANSMISSION_VS_WL, 0));
    const BlockOfData& in = g.at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
    const BlockOfData& ex = g.at(r.uid, P::TRANSMISSION_VS_WL, 0, 1);
    EXPECT_EQ("tested at $$20C$$, internal transmission", g.orientationLabel(r.uid, P::TRANSMISSION_VS_WL, 0, 0));
    EXPECT_EQ("tested at $$20C$$, external transmission", g.orientationLabel(r.uid, P::TRANSMISSION_VS_WL, 0, 1));
    EXPECT_EQ(thick + ", internal transmission, data noted as being approximate", str(in.getNote()));
    EXPECT_EQ(thick + ", external transmission, data noted as being approximate", str(ex.getNote()));
    EXPECT_EQ(r.internalSegments, in.getNumOfEqu());
    EXPECT_EQ(r.externalSegments, ex.getNumOfEqu());
    for (const BlockOfData* t : {&in, &ex}) {
      EXPECT_DOUBLE_EQ(293.15, t->getRefTemperatureK());
      EXPECT_EQ("984", str(t->getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(ReferencesGlasses::ISUZU_GLASS_EXCEL_FILES), str(t->getReference()));
      expectIsuzuCurve(*t, P::TRANSMISSION_VS_WL, meet, -1e-9, 1.0);
    }
    const double a = in.getTemperature(0), b = in.getTemperature(in.getNumOfEqu());
    for (int i = 0; i <= 400; ++i) {
      const double x = a + (b - a) * i / 400, ti = DataChecker::value(in, P::TRANSMISSION_VS_WL, x),
                   te = DataChecker::value(ex, P::TRANSMISSION_VS_WL, x);
      if (ti > clear) {
        EXPECT_GE(te, 0.868 * ti) << x;
        EXPECT_LE(te, 0.952 * ti) << x;
      }
    }
  }
}

}  // namespace GlassesTest
