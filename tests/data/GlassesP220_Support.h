// The rules of a Schott record of the coloured, filter and ophthalmic glasses
// from zDefineGlassesP220 on: every set from the data sheet, the melt alone in
// the liquid, no elastic or heat values; the index at 23 C read as n_d and
// the Abbe number; the transmission of an ophthalmic glass, whose plateau is
// the reflection-limited 2n / (n^2 + 1) of its n_d.  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP167_Support.h"
#include "data/GlassesP208_Support.h"

namespace GlassesTest {

/// n_d and the Abbe number v_d = (n_d - 1) / (n_F - n_C) of a curve against wavelength.
struct IndexAndAbbe {
  double nd, vd;
};

inline IndexAndAbbe indexAndAbbeOf(const BlockOfData& n) {
  using P = DefinePropNames;
  auto at = [&](double wl) { return DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl); };
  const double nd = at(587.56);
  return {nd, (nd - 1) / (at(486.13) - at(656.27))};
}

/// A record of the data sheet's layout: every set citing the data sheet, of version "936" but the transmission's
/// "984"; the melt in the liquid (fit 9) alone, the other curves polynomials of the solid or the air; no Tg and no
/// elastic, conductivity, specific-heat or diffusivity set; its other names holding the code its note gives.
inline void expectSchottSheetRecord(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const Material& m = g.byId(uid);
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  const std::string note = str(m.getMaterialNote()), codeMark = "glass code: ";
  ASSERT_EQ(0u, note.find(codeMark));
  const std::string code = note.substr(codeMark.size(), note.find(',') - codeMark.size());
  EXPECT_NE(std::string::npos, str(m.getOtherNames()).find(code));
  const std::vector<int> points = criticalPointsOf(note);
  for (int k = 0; k < 3; ++k) EXPECT_GT(points[k], 0) << k;
  EXPECT_EQ(0, points[3]);
  DataTest::forEachDataSet(m, [&](int property, int phase, int, const BlockOfData& d) {
    SCOPED_TRACE(property);
    EXPECT_EQ(str(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET), str(d.getReference()));
    EXPECT_EQ(property == P::TRANSMISSION_VS_WL ? "984" : "936", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase);
    EXPECT_EQ(
        property == P::VISCOSITY ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : EquationTypeEnums::POLYNOMINAL,
        d.getEquationType());
  });
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS, P::THERMAL_CONDUCTIVITY,
                P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(nullptr, g.find(uid, p, 0)) << p;
  EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 0));
}

/// The transmission of an ophthalmic glass: zones meeting within `meet`, within 0 to 1, under 0.1 at its first
/// breakpoint, rising to `risesTo` nm and from 600 nm on within `plateauNear` of 2n / (n^2 + 1), n the n_d of its
/// index at 23 C.
inline void expectSchottOphthalmicTransmission(const Glasses& g, long uid, double risesTo, double meet = 5e-6,
                                               double plateauNear = 0.004) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK());
  expectZonesMeet(t, P::TRANSMISSION_VS_WL, meet);
  const double n = indexAndAbbeOf(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0)).nd, plateau = 2 * n / (n * n + 1);
  auto tr = [&](double x) { return DataChecker::value(t, P::TRANSMISSION_VS_WL, x); };
  EXPECT_LT(tr(t.getTemperature(0)), 0.1);
  for (double x = t.getTemperature(0) + 1; x <= t.getTemperature(t.getNumOfEqu()); x += 1) {
    EXPECT_GE(tr(x), 0) << x;
    EXPECT_LE(tr(x), 1) << x;
    if (x <= risesTo) {
      EXPECT_GT(tr(x), tr(x - 1)) << x;
    }
    if (x >= 600) {
      EXPECT_NEAR(plateau, tr(x), plateauNear) << x;
    }
  }
}

}  // namespace GlassesTest
