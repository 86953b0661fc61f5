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
#include "notes/ConstantsForSinglePointData.h"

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

/// The thickness (mm) of a transmission phase labelled "LL(<d> mm)LL thick".
inline double thicknessOf(const std::string& label) { return std::stod(label.substr(label.find('(') + 1)); }

/// A Sumita glass of the data file's layout: every set citing the file, of version "944" but the transmission's
/// "984"; the bulk modulus E / (3 (1 - 2 v)) to its 0.1 GPa; no conductivity, specific heat or diffusivity (unless
/// `heat`); dL/L
/// nought at 293 K, the mean CTE and CTE from it within `cteNear` (and the 2E-12 per K of its printed digits), the
/// density of two decimals at 293 K through it within 2E-05 g/cm^3; the index at 20 C, meeting the 587.6 nm
/// curve against temperature at 293.15 K within `lineNear` and the 435.8 nm one within `blueNear`.
inline void expectSumitaRecord(const Glasses& g, long uid, bool heat = false, double lineNear = 3e-5,
                               double densityNear = 2e-5, double cteNear = 2e-14, double blueNear = 4e-4) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesGlasses::SUMITA_GLASS_EXCEL_FILE), str(d.getReference())) << property;
    EXPECT_EQ(property == P::TRANSMISSION_VS_WL ? "984" : "944", str(d.getAddEditHistoryVersionStr())) << property;
  });
  auto single = [&](int p) { return DataChecker::value(g.at(uid, p, 0), p, 293.15); };
  EXPECT_NEAR(single(P::ELASTIC_MODULUS) / (3 * (1 - 2 * single(P::POISSONS_RATIO))), single(P::BULK_MODULUS), 0.05);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    if (!heat) {
      EXPECT_EQ(nullptr, g.find(uid, p, 0)) << p;
    }
  }
  auto at = [&](int p, double T) { return DataChecker::value(g.at(uid, p, 0), p, T); };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-11);
  EXPECT_EQ(293, g.at(uid, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, g.at(uid, P::CTE, 0).getRefTemperatureK());
  const double rho = std::round(100 * at(P::DENSITY, 293)) / 100;
  for (double T = 243; T <= 573; T += 10) {
    const double h = 1e-3;
    EXPECT_NEAR((at(P::DL_L, T + h) - at(P::DL_L, T - h)) / (2 * h), at(P::CTE, T), cteNear + 1e-11) << T;
    if (T != 293) {
      EXPECT_NEAR(at(P::DL_L, T) / (T - 293), at(P::MTE, T), cteNear + 2e-12) << T;
    }
    EXPECT_NEAR(rho / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), densityNear) << T;
  }
  const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  EXPECT_TRUE(n.getTemperature(0) == 365 || n.getTemperature(0) == 404) << n.getTemperature(0);
  ASSERT_EQ(3, n.getNumOfEqu());
  expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_WL, 1e-7);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData* t = g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
    if (t == nullptr || o == 2) continue;
    const double wl = t->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    EXPECT_NEAR(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(*t, P::REFRACTIVE_INDEX_VS_T, 293.15), o == 1 ? lineNear : blueNear)
        << wl;
  }
}

/// The two transmission curves of a Sumita glass, the thicker in phase 0: each within 0 to 1 with zones meeting
/// within 1E-05 and ending at 2000 nm; the thicker one the thinner one's to the power of their ratio (Beer-Lambert)
/// within `near` wherever both are given, within `edgeNear` in the steep edge below 400 nm.
inline void expectSumitaThicknesses(const Glasses& g, long uid, double near = 0.01, double edgeNear = 0.03) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &thick = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &thin = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
  const double ratio = thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0)) /
                       thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1));
  EXPECT_GT(ratio, 2);
  for (const BlockOfData* t : {&thick, &thin}) {
    EXPECT_EQ(2000, t->getTemperature(t->getNumOfEqu()));
    expectZonesMeet(*t, P::TRANSMISSION_VS_WL, 1e-5);
    for (double x = t->getTemperature(0); x <= 2000; x += 1) {
      const double v = DataChecker::value(*t, P::TRANSMISSION_VS_WL, x);
      EXPECT_GE(v, 0) << x;
      EXPECT_LE(v, 1) << x;
    }
  }
  const double from = std::fmax(thick.getTemperature(0), thin.getTemperature(0));
  for (double x = from; x <= 2000; x += 2) {
    EXPECT_NEAR(std::pow(DataChecker::value(thin, P::TRANSMISSION_VS_WL, x), ratio),
                DataChecker::value(thick, P::TRANSMISSION_VS_WL, x), x < 400 ? edgeNear : near)
        << x;
  }
}

/// A Sumita glass's identity: the code (its other names, six digits) in its note, Tg a whole degree Celsius from
/// `below` to `upTo` K under the note's yielding point.
inline void expectSumitaIdentity(const Glasses& g, long uid, double below, double upTo) {
  SCOPED_TRACE(uid);
  const Material& m = g.byId(uid);
  const std::string note = str(m.getMaterialNote()), code = str(m.getOtherNames());
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  EXPECT_EQ(6u, code.size());
  EXPECT_NE(std::string::npos, note.find(code));
  const double yielding = std::stod(note.substr(note.find("$$") + 2)) + 273.15;
  EXPECT_GE(yielding - m.getTg(), below);
  EXPECT_LE(yielding - m.getTg(), upTo);
  EXPECT_NEAR(0, std::fmod(m.getTg() - 273.15 + 1e-9, 1.0), 1e-6);
}

/// The diffusivity of a Sumita glass k / (rho c), its density at 293 K and its specific heat in J/(g-K) (stored in
/// calories), within `near`; `k` the stored conductivity unless given.
inline void expectSumitaDiffusivity(const Glasses& g, long uid, double k = 0, double near = 5e-7) {
  using P = DefinePropNames;
  auto single = [&](int p) { return DataChecker::value(g.at(uid, p, 0), p, 293.15); };
  const double rho = DataChecker::value(g.at(uid, P::DENSITY, 0), P::DENSITY, 293);
  const double joules = single(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS;
  EXPECT_NEAR((k != 0 ? k : single(P::THERMAL_CONDUCTIVITY)) / (rho * joules), single(P::THERMAL_DIFFUSIVITY), near)
      << uid;
}

/// A Sumita glass's index at 20 C from `lo` to `hi` nm: its n_d and v_d rounding to the code (n_d's three decimals,
/// the last three digits of ten times v_d, within a unit), falling throughout.
inline void expectSumitaIndexOfCode(const Glasses& g, long uid, double lo, double hi) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const std::string code = str(g.byId(uid).getOtherNames());
  const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  const IndexAndAbbe nv = indexAndAbbeOf(n);
  EXPECT_NEAR(std::stoi(code.substr(0, 3)), std::fmod(1000 * (nv.nd - 1), 1000.0), 0.6);
  EXPECT_NEAR(std::stoi(code.substr(3)), std::fmod(10 * nv.vd, 1000.0), 1.0);
  EXPECT_DOUBLE_EQ(lo, n.getTemperature(0));
  EXPECT_DOUBLE_EQ(hi, n.getTemperature(n.getNumOfEqu()));
  for (double wl = lo + 1; wl <= hi; wl += 2)
    EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
              DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl - 1))
        << wl;
}

}  // namespace GlassesTest
