// What the Schott optical glasses of the catalogue from zDefineGlassesP190 on keep beyond the rules of their data
// sheets: the short records of the data sheet (moduli worked out from E and v, a specific heat in calories, a
// conductivity value, no conductivity curve and no transmission), the specific heat of the full records worked out
// from joules at load, and the glasses of one code that share their index curves.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP176_Support.h"

namespace GlassesTest {

/// A short record of the data sheet: no transmission and no conductivity curve; the specific heat (noted "an
/// average", stored as given in calories), the conductivity and the diffusivity single values where `heat` holds,
/// none of the three otherwise.
inline void expectSchottShortRecord(const Glasses& g, long uid, bool heat) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  EXPECT_EQ(nullptr, g.find(uid, P::TRANSMISSION_VS_WL, 0, 0));
  EXPECT_EQ(nullptr, g.find(uid, P::TRANSMISSION_VS_WL, 1, 0));
  const BlockOfData* k = g.find(uid, P::THERMAL_CONDUCTIVITY, 0);
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) EXPECT_EQ(heat, g.find(uid, p, 0) != nullptr) << p;
  EXPECT_EQ(heat, k != nullptr);
  if (k != nullptr) {
    EXPECT_TRUE(k->isSinglePointData());
    EXPECT_EQ(str(g.at(uid, P::ELASTIC_MODULUS, 0).getNote()), str(k->getNote()));
    EXPECT_TRUE(startsWith(g.at(uid, P::SPECIFIC_HEAT, 0).getNote(), "average value"));
  }
}

/// A full record's specific heat: `joules` J/(g-K) times the calories factor, the product of the load (to the nine
/// digits a value is kept in), noted as an average.
inline void expectSchottJoulesSpecificHeat(const Glasses& g, long uid, double joules) {
  using P = DefinePropNames;
  EXPECT_NEAR(joules * ConstantsForSinglePointData::JOULES_TO_CALS, schottValue(g, uid, P::SPECIFIC_HEAT, 0, 293.15),
              1e-9)
      << uid;
  EXPECT_TRUE(startsWith(g.at(uid, P::SPECIFIC_HEAT, 0).getNote(), "average value")) << uid;
}

/// A full record's specific heat, the J/(g-K) figure of its data sheet and the product stored.
struct SchottJoules {
  long uid;
  double joules, stored;
};

/// Every full record of the table: the specific heat the product of the load, the value stored.
template <size_t N>
void expectSchottJoulesSpecificHeats(const Glasses& g, const SchottJoules (&cases)[N]) {
  using P = DefinePropNames;
  for (const SchottJoules& c : cases) {
    expectSchottJoulesSpecificHeat(g, c.uid, c.joules);
    EXPECT_NEAR(c.stored, schottValue(g, c.uid, P::SPECIFIC_HEAT, 0, 293.15), 1e-9) << c.uid;
  }
}

/// Two glasses of one code: the same other names and note, and every index set the same texts and breakpoints but
/// for the 20 C curve's reference (`twentyRefsDiffer`); the other index curves name the same source.
inline void expectSchottSameIndex(const Glasses& g, long a, long b, bool twentyRefsDiffer) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << a << " " << b);
  EXPECT_EQ(str(g.byId(a).getOtherNames()), str(g.byId(b).getOtherNames()));
  EXPECT_EQ(str(g.byId(a).getMaterialNote()), str(g.byId(b).getMaterialNote()));
  for (int p : {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T}) {
    for (int o = 0; o < (p == P::REFRACTIVE_INDEX_VS_WL ? 4 : 3); ++o) {
      const BlockOfData &da = g.at(a, p, 0, o), &db = g.at(b, p, 0, o);
      EXPECT_EQ(setTexts(da), setTexts(db)) << p << ", " << o;
      EXPECT_EQ(da.getRefTemperatureK(), db.getRefTemperatureK()) << p << ", " << o;
      const bool twenty = p == P::REFRACTIVE_INDEX_VS_WL && o == 1;
      EXPECT_EQ(twenty && twentyRefsDiffer, str(da.getReference()) != str(db.getReference())) << p << ", " << o;
    }
  }
}

/// The 20 C index of a coded glass: n_d at 587.6 nm 1 + the code's first three digits / 1000 within 5E-04, and the
/// Abbe number from 587.6, 486.13 and 656.28 nm between `abbeFrom` and `abbeTo` above the code's (its next three
/// digits / 10).
inline void expectSchottCodeIndex(const Glasses& g, long uid, double abbeFrom, double abbeTo) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1);
  auto at = [&](double wl) { return DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl); };
  const std::string code = str(g.byId(uid).getOtherNames()).substr(0, 6);
  EXPECT_NEAR(1 + std::stoi(code.substr(0, 3)) / 1000.0, at(587.6), 5e-4);
  const double abbe = (at(587.6) - 1) / (at(486.13) - at(656.28)), above = abbe - std::stoi(code.substr(3)) / 10.0;
  EXPECT_GT(above, abbeFrom);
  EXPECT_LT(above, abbeTo);
}

/// The density at 293 K `rho293` (within 1E-07) carried along dL/L, rho293 / (1 + dL/L)^3 within `near` g/cm^3 from
/// -30 to 300 C, and the diffusivity within `relative` of conductivity / (density x `joules`) at 293.15 K.
inline void expectSchottDensityAndDiffusivity(const Glasses& g, long uid, double rho293, double near, double joules,
                                              double relative) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  EXPECT_NEAR(rho293, schottValue(g, uid, P::DENSITY, 0, 293), 1e-7);
  for (double t = 243; t <= 573; t += 10)
    EXPECT_NEAR(rho293 / std::pow(1 + schottValue(g, uid, P::DL_L, 0, t), 3), schottValue(g, uid, P::DENSITY, 0, t),
                near)
        << t;
  const double rule =
      schottValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, 293.15) / (schottValue(g, uid, P::DENSITY, 0, 293.15) * joules);
  EXPECT_NEAR(rule, schottValue(g, uid, P::THERMAL_DIFFUSIVITY, 0, 293.15), relative * rule);
}

/// The catalogue's rules from its mean CTE of -30 to 70 C (`a`) and of 20 to 300 C (`b`), 1E-06/K: dL/L at 243, 293
/// (twice), 343 and 573 K the least-squares quadratic through -50 a, 0, 0, 50 a and 280 b less its value at 293 K
/// (the residuals, less their mean, normal to T and T^2), and the density the least-squares quadratic through
/// `rho20` / (1 + those dL/L)^3 (its residuals normal to 1, T and T^2).
inline void expectSchottFivePointRules(const Glasses& g, long uid, double a, double b, double rho20) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const double T[] = {243, 293, 343, 293, 573}, L[] = {-50e-6 * a, 0, 50e-6 * a, 0, 280e-6 * b};
  double r[5], mean = 0, d[5];
  for (int i = 0; i < 5; ++i) {
    r[i] = schottValue(g, uid, P::DL_L, 0, T[i]) - L[i];
    mean += r[i] / 5;
    d[i] = schottValue(g, uid, P::DENSITY, 0, T[i]) - rho20 / std::pow(1 + L[i], 3);
  }
  for (int k = 0; k < 3; ++k) {
    double expansion = 0, density = 0;
    for (int i = 0; i < 5; ++i) {
      expansion += (r[i] - mean) * std::pow(T[i] / 300, k);
      density += d[i] * std::pow(T[i] / 300, k);
    }
    EXPECT_NEAR(0, expansion, 2e-9) << k;
    EXPECT_NEAR(0, density, 1e-7) << k;
  }
}

/// The two thicknesses at every breakpoint: where 25 mm passes 0.1 or more, 10 mm within 0.0024 of its 0.4th power;
/// the zones of both meeting within `near`.
inline void expectSchottThicknessesAgree(const Glasses& g, long uid, double near = 5e-7) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &t25 = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
  for (int k = 0; k <= t25.getNumOfEqu(); ++k) {
    const double wl = t25.getTemperature(k), v25 = DataChecker::value(t25, P::TRANSMISSION_VS_WL, wl);
    if (v25 >= 0.1) {
      EXPECT_NEAR(std::pow(v25, 0.4), DataChecker::value(t10, P::TRANSMISSION_VS_WL, wl), 0.0024) << wl;
    }
  }
  expectZonesMeet(t25, P::TRANSMISSION_VS_WL, near);
  expectZonesMeet(t10, P::TRANSMISSION_VS_WL, near);
}

/// The melt: 10^12 Pa-s at its lower bound, 10^6.6 Pa-s 0.16 K below its upper, between `from` and `to` Pa-s at the
/// upper bound itself.
inline void expectSchottMeltEnds(const Glasses& g, long uid, double from, double to) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
  const double lo = melt.getTemperature(0), hi = melt.getTemperature(1);
  EXPECT_NEAR(12, std::log10(DataChecker::value(melt, P::VISCOSITY, lo)), 1e-6);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, hi - 0.16)), 1e-6);
  EXPECT_GT(DataChecker::value(melt, P::VISCOSITY, hi), from);
  EXPECT_LT(DataChecker::value(melt, P::VISCOSITY, hi), to);
}

/// A record whose every set names the overview file.
inline void expectSchottAllOverview(const Glasses& g, long uid) {
  const std::string overview = trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE);
  DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int o, const BlockOfData& d) {
    EXPECT_EQ(overview, str(d.getReference())) << uid << ", " << property << ", " << o;
  });
}

/// A record of E and v whose mean CTE is a line of its own: within 1.4 % of dL/L / (T - 293) from -30 to 300 C.
inline void expectSchottOwnMeanCte(const Glasses& g, long uid) {
  using P = DefinePropNames;
  for (double t = 243; t <= 573; t += 10) {
    if (std::fabs(t - 293) < 5) continue;
    const double mte = schottValue(g, uid, P::MTE, 0, t), quotient = schottValue(g, uid, P::DL_L, 0, t) / (t - 293);
    EXPECT_NEAR(quotient, mte, 0.014 * quotient) << uid << ", " << t;
  }
}

/// The highest power of x in an equation text.
inline int schottDegreeOf(const FXString& text) {
  const std::string t = str(text);
  for (int p = 9; p > 1; --p)
    if (t.find("x" + std::to_string(p)) != std::string::npos) return p;
  return t.find('x') != std::string::npos ? 1 : 0;
}

/// The transmission of both thicknesses in zones of `degrees` (highest powers) on one grid from `first` to 2500 nm,
/// the thicknesses agreeing.
inline void expectSchottTransmissionZones(const Glasses& g, long uid, double first, const std::vector<int>& degrees) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const int n = static_cast<int>(degrees.size());
  for (int q : {0, 1}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, q, 0);
    ASSERT_EQ(n, t.getNumOfEqu()) << q;
    EXPECT_EQ(first, t.getTemperature(0)) << q;
    EXPECT_EQ(2500, t.getTemperature(n)) << q;
    for (int k = 0; k <= n; ++k)
      EXPECT_EQ(g.at(uid, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(k), t.getTemperature(k)) << q << ", " << k;
    for (int k = 0; k < n; ++k) EXPECT_EQ(degrees[k], schottDegreeOf(t.getEquation(k))) << q << ", " << k;
  }
  expectSchottThicknessesAgree(g, uid);
}

/// A record whose expansion and density the catalogue's rules give from its mean CTE `a` and `b` and code density
/// `rho20` (see expectSchottFivePointRules): the expansion group, moduli and index of the data sheet, and, where the
/// record has them, the melt and the conductivity `lambda` at 293 K with the diffusivity lambda / (rho20 x `joules`)
/// to the digits it is written with (`near`); the moduli the full quotients of E and v (to the nine digits a value is
/// kept in).
struct SchottRuleRecord {
  long uid;
  double a, b, rho20;
  double lambda = 0, joules = 0, near = 0;
};

inline void expectSchottRuleRecord(const Glasses& g, const SchottRuleRecord& r) {
  using P = DefinePropNames;
  SCOPED_TRACE(r.uid);
  const SchottCatalogueRecord c{r.uid, false, r.rho20};
  expectSchottCatalogueExpansion(g, c);
  expectSchottCatalogueModuli(g, r.uid);
  expectSchottCatalogueIndex(g, c);
  expectSchottFivePointRules(g, r.uid, r.a, r.b, r.rho20);
  const double E = schottValue(g, r.uid, P::ELASTIC_MODULUS, 0, 293.15),
               v = schottValue(g, r.uid, P::POISSONS_RATIO, 0, 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), schottValue(g, r.uid, P::SHEAR_MODULUS, 0, 293.15), 1e-7);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), schottValue(g, r.uid, P::BULK_MODULUS, 0, 293.15), 1e-7);
  if (r.lambda != 0) {
    EXPECT_NEAR(r.lambda, schottValue(g, r.uid, P::THERMAL_CONDUCTIVITY, 0, 293), 1e-9);
    EXPECT_NEAR(r.lambda / (r.rho20 * r.joules), schottValue(g, r.uid, P::THERMAL_DIFFUSIVITY, 0, 293.15), r.near);
  }
}

/// A class of catalogue records: the count rows in order, `curves` curves and `singles` single values in all.
template <size_t N>
void expectSchottClassCounts(const Glasses& g, const CountRow (&rows)[N], int curves, int singles) {
  const SetCounts total = expectCounts(g, rows);
  EXPECT_EQ(curves, total.curves);
  EXPECT_EQ(singles, total.singles);
}

}  // namespace GlassesTest
