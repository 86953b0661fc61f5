// Checks of the Nikon (Hikari) optical glasses that their classes share:
// identity from the glass codes, the expansion groups and melts, the index
// at 20 C against the codes, the index against wavelength and against
// temperature agreeing where they cross, and the transmission.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace GlassesTest {

/// A Nikon glass: unique ID, other names, its d and e codes, Tg, the density
/// at 293.15 K, its melt's first breakpoint (0: none), its n_d at 20 C, how
/// near its density curve follows dL/L (g/cm^3) and how near its 20 C curve
/// meets the e code at 546.07 nm.
struct NikonRow {
  long uid;
  const char* otherNames;
  unsigned long d, e;
  double tg, rho293, strainPointK, nd;
  double densityTolerance = 5e-5;
  double eCodeTolerance = 6e-4;
};

inline double nikonValue(const Glasses& g, long uid, int p, int q, int o, double x) {
  return DataChecker::value(g.at(uid, p, q, o), p, x);
}

/// Identity, expansion group (dL/L zero at 293 K, the coefficients its
/// quotient and derivative, the density through (1 + dL/L)^3) and the melt
/// (10^13.5 Pa-s at the strain point), or no melt.
template <size_t N>
void expectNikonGlasses(const Glasses& g, const NikonRow (&rows)[N]) {
  using P = DefinePropNames;
  for (const NikonRow& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = g.byId(r.uid);
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(ConstantsForRefractiveIndexData::getGlassCodeStr(r.d, r.e))));
    EXPECT_EQ(r.tg, m.getTg());
    EXPECT_NEAR(0, nikonValue(g, r.uid, P::DL_L, 0, -1, 293), 2e-11);
    const double rho = nikonValue(g, r.uid, P::DENSITY, 0, -1, 293.15);
    EXPECT_NEAR(r.rho293, rho, 5e-3);
    for (double T = 243; T <= 573; T += 30) {
      const double d = nikonValue(g, r.uid, P::DL_L, 0, -1, T);
      if (std::abs(T - 293) > 1) {
        EXPECT_NEAR(d / (T - 293), nikonValue(g, r.uid, P::MTE, 0, -1, T), 1e-11) << T;
      }
      EXPECT_NEAR(
          (nikonValue(g, r.uid, P::DL_L, 0, -1, T + 0.01) - nikonValue(g, r.uid, P::DL_L, 0, -1, T - 0.01)) / 0.02,
          nikonValue(g, r.uid, P::CTE, 0, -1, T), 1e-10)
          << T;
      EXPECT_NEAR(rho * std::pow(1 + nikonValue(g, r.uid, P::DL_L, 0, -1, 293.15), 3) / std::pow(1 + d, 3),
                  nikonValue(g, r.uid, P::DENSITY, 0, -1, T), r.densityTolerance)
          << T;
    }
    if (r.strainPointK == 0) {
      EXPECT_EQ(nullptr, g.find(r.uid, P::VISCOSITY, 1));
    } else {
      EXPECT_NEAR(13.5, std::log10(nikonValue(g, r.uid, P::VISCOSITY, 1, -1, r.strainPointK)), 0.01);
    }
  }
}

/// The 20 C index of three zones meeting, at the d line the row's n_d and the
/// codes' n_d and n_e to their three decimals.
template <size_t N>
void expectNikonIndexAtTwenty(const Glasses& g, const NikonRow (&rows)[N]) {
  using P = DefinePropNames;
  for (const NikonRow& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
    EXPECT_EQ(3, n.getNumOfEqu());
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    for (int k = 1; k < 3; ++k)
      EXPECT_NEAR(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) - 1e-9),
                  DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) + 1e-9), 1e-7);
    EXPECT_NEAR(r.nd, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-5);
    EXPECT_NEAR(r.nd, nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 3, 293.15), 1e-4);
    // A code's first three digits are those of (n - 1) after the point: 001
    // for an index of 2.001.
    const double nd = DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.56);
    const double ne = DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 546.07);
    EXPECT_NEAR((r.d / 1000) / 1000.0, std::fmod(nd - 1, 1.0), 6e-4);
    EXPECT_NEAR((r.e / 1000) / 1000.0, std::fmod(ne - 1, 1.0), r.eCodeTolerance);
  }
}

/// The index against wavelength at each of the ten test temperatures and
/// against temperature at each of the five lines agree where they cross
/// (within the tolerance the record's quoted curves allow); the index falls
/// with the wavelength and rises with the temperature, but for the glasses
/// `falling`, whose index falls with the temperature.
inline void expectNikonIndexFamiliesAgree(const Glasses& g, const std::vector<std::pair<long, double>>& glasses,
                                          const std::vector<long>& falling = {}) {
  using P = DefinePropNames;
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  for (const auto& gl : glasses) {
    const long uid = gl.first;
    const double sign = std::find(falling.begin(), falling.end(), uid) == falling.end() ? 1 : -1;
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " at " << TEMPS_C[o] << " C");
      const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
      EXPECT_EQ("tested at $$" + std::to_string(TEMPS_C[o]) + "C$$",
                str(g.orientation(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o)->getName()));
      EXPECT_DOUBLE_EQ(TEMPS_C[o] + 273.15, n.getRefTemperatureK());
      const double T = TEMPS_C[o] + 273.15;
      for (int l = 0; l < 5; ++l) {
        const double byWl = DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, LINES[l]);
        EXPECT_NEAR(byWl, nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T), gl.second) << LINES[l];
        if (l > 0) {
          EXPECT_LT(byWl, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, LINES[l - 1]));
        }
        if (o > 0) {
          EXPECT_GT(sign * nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T),
                    sign * nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, l, TEMPS_C[o - 1] + 273.15));
        }
      }
    }
    EXPECT_EQ(587.6,
              g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

/// A Nikon glass's strain, annealing and softening points, in K.
struct NikonMelt {
  long uid;
  double strain, annealing, softening;
};

/// Expects each melt to run through 10^13.5, 10^12 and 10^6.6 Pa-s at the
/// glass's strain, annealing and softening points.
inline void expectNikonMelts(const Glasses& g, const std::vector<NikonMelt>& melts) {
  using P = DefinePropNames;
  for (const NikonMelt& m : melts) {
    EXPECT_NEAR(13.5, std::log10(nikonValue(g, m.uid, P::VISCOSITY, 1, -1, m.strain)), 1e-6) << m.uid;
    EXPECT_NEAR(12.0, std::log10(nikonValue(g, m.uid, P::VISCOSITY, 1, -1, m.annealing)), 1e-6) << m.uid;
    EXPECT_NEAR(6.6, std::log10(nikonValue(g, m.uid, P::VISCOSITY, 1, -1, m.softening)), 1e-6) << m.uid;
  }
}

/// Each transmission from `edge` at its edge, within 0 to 1, its zones
/// meeting within `meet`.
inline void expectNikonTransmissions(const Glasses& g, const std::vector<long>& uids, double meet, double edge = 0.01) {
  using P = DefinePropNames;
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ("984", str(t.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(edge, DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(0)), 1e-6);
    for (int k = 1; k < t.getNumOfEqu(); ++k)
      EXPECT_NEAR(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) - 1e-9),
                  DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) + 1e-9), meet);
    for (double x = t.getTemperature(0); x <= 2400; x += 5) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), -1e-9) << x;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 1 + 1e-9) << x;
    }
  }
}

}  // namespace GlassesTest
