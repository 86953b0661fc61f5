// The antimony, thallium, tin and zinc salt melts of zDefine2SaltMixP344 on
// (with rubidium chloride, nitrate and sulfate, the antimony halides, tin
// and titanium chlorides, the thallium halides and their infrared crystals
// KRS-6 and KRS-5), for their tests: the classes of these melts landed so
// far, the bounds the correlations' expansion keeps to its density, the
// solid of the two crystals and the molten and liquid salts their audit
// holds them to.  The checks they share with the melts before them are in
// SaltMix2P308_Support.h and the headers it builds on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SaltMix2P221_Support.h"
#include "data/SaltMix2P308_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"

namespace p344 {

using namespace p308;
using SaltMix2P221Test::expectComposedFrom;
using SaltMix2P221Test::nitrateDensity;

constexpr int INDEX = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int TRANSMISSION = DefinePropNames::TRANSMISSION_VS_WL;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(344, 353));
  return names;
}

/// Expects the expansion of every melt of the run with a density to keep
/// to it as the correlations computed it, with e(T) = (rho(x0) /
/// rho(T))^(1/3) - 1 over the density's range: dL/L 0 at x0 within 5e-11
/// and within 6e-4 of the largest e from e; the mean coefficient within a
/// relative 4e-4 of dL/L / (T - x0); the coefficient, beside a cubic or
/// quadratic dL/L, its derivative term by term to one unit of the last
/// digit printed,
/// beside a quartic (the melts `quartic` lists, exactly those) within a
/// relative 1.2e-3 of its derivative; the melts `own` lists within their
/// own bounds for the mean coefficient and the coefficient.  The dL/L is a
/// cubic but for the quartics and the quadratics (`quadratic`).
inline void expectExpansionOfTheCorrelations(const Mixtures& run, const std::set<long>& quartic,
                                             const std::map<long, std::pair<double, double>>& own = {},
                                             const std::set<long>& quadratic = {}) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* rho = isSeparator(m) ? nullptr : DataTest::dataSet(m, RHO, LIQUID);
    if (!rho) continue;
    SCOPED_TRACE(m.getUniqueID());
    const BlockOfData& dll = run.at(m.getUniqueID(), DLL, LIQUID);
    const BlockOfData& mte = run.at(m.getUniqueID(), MTE, LIQUID);
    const BlockOfData& cte = run.at(m.getUniqueID(), CTE, LIQUID);
    const double x0 = low(*rho), x1 = high(*rho), rho0 = valueAt(*rho, RHO, x0);
    const auto e = [&](double T) { return std::cbrt(rho0 / valueAt(*rho, RHO, T)) - 1; };
    const std::map<int, double> l = powerTerms(dll.getEquation(0)), c = powerTerms(cte.getEquation(0));
    const auto bounds = own.count(m.getUniqueID()) ? own.at(m.getUniqueID()) : std::make_pair(4e-4, 1.2e-3);
    const long uid = m.getUniqueID();
    EXPECT_EQ(quartic.count(uid) ? 5u : quadratic.count(uid) ? 3u : 4u, l.size());
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 5e-11);
    for (int k = 1; k <= 100; ++k) {
      const double T = x0 + (x1 - x0) * k / 100, h = 0.01;
      EXPECT_NEAR(e(T), valueAt(dll, DLL, T), 6e-4 * e(x1)) << T << " K";
      EXPECT_NEAR(1.0, valueAt(mte, MTE, T) / (valueAt(dll, DLL, T) / (T - x0)), bounds.first) << T << " K";
      const double slope = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
      EXPECT_NEAR(1.0, valueAt(cte, CTE, T) / slope, bounds.second) << T << " K";
    }
    if (l.size() == 5) continue;
    const int decimals = decimalsOf(str(cte.getEquation(0)));
    for (const auto& t : c) {
      const double lastDigit = std::pow(10.0, std::floor(std::log10(std::fabs(t.second))) - decimals);
      EXPECT_NEAR((t.first + 1) * l.at(t.first + 1), t.second, 1.01 * lastDigit) << "power " << t.first;
    }
  }
}

/// The solid of an infrared crystal as the 1959 laboratory report gives
/// it: its other names, melting point (Celsius), thermal conductivity at
/// room temperature (W/cm-K), density at 293 K, the one mean coefficient
/// (1/K), and its refractive index's phase label, reference temperature
/// (K) and wavelengths (nm).
struct Crystal {
  long uid;
  const char* otherNames;
  double celsius;
  double conductivity;
  double density293;
  double alpha;
  const char* indexLabel;
  double indexRefT;
  std::vector<double> wavelengths;
};

/// Expects the crystal's record to carry its other names, its melting
/// point without a note and its solid: the conductivity as a single value,
/// the density, dL/L, mean coefficient and coefficient on 293 to 373.16 K
/// (dL/L the mean coefficient times T - 293, the density the one at 293 K
/// shrunk by that expansion cubed), the refractive index in four segments
/// that meet at their inner breakpoints, all citing the report (974) with
/// the notes of its kind; beside them the melt's density block and
/// viscosity where `meltToo`, no liquid set at all where not.
inline void expectInfraredCrystal(const Mixtures& run, const Crystal& c, bool meltToo) {
  SCOPED_TRACE(c.uid);
  const Material& m = run.byId(c.uid);
  EXPECT_EQ(c.otherNames, str(m.getOtherNames()));
  EXPECT_NEAR(c.celsius + 273.15, m.getTmp(), 1e-9);
  EXPECT_EQ("", str(m.getMaterialNote()));
  const std::string report = ReferencesGovernment::AD0217367_1959.text();
  const std::string fromMean = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  int solid = 0, liquid = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    if (q == LIQUID) {
      ++liquid;
      return;
    }
    ++solid;
    EXPECT_EQ(SOLID, q);
    EXPECT_EQ(report, str(d.getReference())) << p;
    EXPECT_EQ(p == TRANSMISSION ? "984" : "974", str(d.getAddEditHistoryVersionStr())) << p;
    if (p == TRANSMISSION || p == INDEX) return;
    EXPECT_EQ(PhaseOrientationNames::SOLID_PHASE.text(), str(DataTest::phaseLabel(m, p, q))) << p;
    if (p == TC) {
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_NEAR(c.conductivity, valueAt(d, TC, 293.15), 1e-12);
      EXPECT_EQ("room temperature value", str(d.getNote()));
      return;
    }
    EXPECT_EQ(293.0, low(d)) << p;
    EXPECT_EQ(373.16, high(d)) << p;
    EXPECT_EQ(p == DLL || p == MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(p == RHO   ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)
              : p == MTE ? std::string()
                         : fromMean,
              str(d.getNote()))
        << p;
  });
  EXPECT_EQ(meltToo ? 5 : 0, liquid);
  EXPECT_GE(solid, 6);
  for (double T : {293.0, 320.0, 350.0, 373.16}) {
    const double dll = valueAt(run.at(c.uid, DLL, SOLID), DLL, T);
    EXPECT_NEAR(c.alpha * (T - 293), dll, 1e-9) << T << " K";
    EXPECT_DOUBLE_EQ(c.alpha, valueAt(run.at(c.uid, MTE, SOLID), MTE, T));
    EXPECT_DOUBLE_EQ(c.alpha, valueAt(run.at(c.uid, CTE, SOLID), CTE, T));
    EXPECT_NEAR(c.density293 / std::pow(1 + dll, 3), valueAt(run.at(c.uid, RHO, SOLID), RHO, T), 2e-4 * c.density293)
        << T << " K";
  }
  const BlockOfData& n = run.at(c.uid, INDEX, SOLID);
  EXPECT_EQ(c.indexLabel, str(DataTest::phaseLabel(m, INDEX, SOLID)));
  EXPECT_EQ("synthetic crystal, " + std::string(ConstantsForRefractiveIndexData::MEASURED_IN_UNKNOWN.text()),
            str(n.getNote()));
  EXPECT_NEAR(c.indexRefT, n.getRefTemperatureK(), 1e-9);
  ASSERT_EQ(4, n.getNumOfEqu());
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(c.wavelengths[(size_t)k], n.getTemperature(k)) << k;
  for (int k = 1; k < 4; ++k) {
    const double w = n.getTemperature(k);
    EXPECT_NEAR(valueAt(n, INDEX, w - 1e-6), valueAt(n, INDEX, w + 1e-6), 1e-7) << w << " nm";
  }
}

}  // namespace p344
