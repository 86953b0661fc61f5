// The glass-ceramics of zDefineGlassesP170, after a separator: Cervit's expansion group, its density mended to the
// glass-ceramic's; CLEARCERAM-Z Regular's and HS's expansion group tied together, HS's expansion a fraction of
// Regular's, the moduli the grades share, the resistivity stored with its reciprocal and the index at 20 C.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long CERVIT = 1423, REGULAR = 1426, HS = 1427;

const Glasses& classP170() { return oharaClass(170, 4); }

// clang-format off
const CountRow ROWS[] = {{-1, "-----", 0, 0}, {CERVIT, "Cervit", 4, 0},
                         {REGULAR, "CLEARCERAM-Z Regular", 10, 0}, {HS, "CLEARCERAM-Z HS", 10, 0}};
// clang-format on

double at(long uid, int p, double x, int o = -1) { return nikonValue(classP170(), uid, p, 0, o, x); }

TEST(GlassesP170_GlassCeramics, AppendsASeparatorAndThreeGlassCeramics) {
  const Glasses& g = classP170();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(24, total.curves);
  EXPECT_EQ(0, total.singles);
  EXPECT_EQ("Si", str(g.record(0).getElementFamily()));
  EXPECT_EQ("Si GLASSES", str(g.byId(CERVIT).getElementFamily()));
  // Cervit's oxides, 98.75 wt % in all, normalised by weight and by moles, with their mean molecular weight.
  const std::string compo = str(g.byId(CERVIT).getComposition());
  EXPECT_NE(std::string::npos, compo.find("(wt %) or "));
  EXPECT_NE(std::string::npos, compo.find("(mol %)"));
  EXPECT_GT(g.byId(CERVIT).getMolecularWeight(), 50.0);
  EXPECT_LT(g.byId(CERVIT).getMolecularWeight(), 70.0);
  for (long uid : {REGULAR, HS}) {
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si Al GLASSES", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(str(g.byId(REGULAR).getComposition()), str(m.getComposition()));
  }
  for (long uid : {CERVIT, REGULAR, HS}) {
    EXPECT_TRUE(str(g.byId(uid).getMaterialNote()).empty()) << uid;
    EXPECT_TRUE(str(g.byId(uid).getOtherNames()).empty()) << uid;
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int orientation, const BlockOfData& d) {
      EXPECT_EQ(property == P::REFRACTIVE_INDEX_VS_WL ? "894" : "882", str(d.getAddEditHistoryVersionStr())) << uid;
      EXPECT_EQ(property == P::REFRACTIVE_INDEX_VS_WL ? 0 : -1, orientation) << uid;
    });
  }
}

// Cervit keeps its source's density curve, 2.200 g/cm^3 at 293 K (fused silica's, odd for the glass-ceramic),
// carried over temperature by the expansion.  The source's CTE, fitted on its own range, keeps to dL/L's slope within
// 2E-08/K; dL/L is nought at 293 K and the mean CTE its quotient.
TEST(GlassesP170_GlassCeramics, CervitExpansionGroupAndSourcesDensity) {
  EXPECT_NEAR(2.20, at(CERVIT, P::DENSITY, 293), 1e-5);
  for (double T = 273; T <= 583.16; T += 10) {
    const double dll = at(CERVIT, P::DL_L, T);
    EXPECT_NEAR(at(CERVIT, P::DENSITY, 293) / std::pow(1 + dll, 3), at(CERVIT, P::DENSITY, T), 1e-5) << T;
    if (std::fabs(T - 293) > 5) {
      EXPECT_NEAR(dll / (T - 293), at(CERVIT, P::MTE, T), 2e-10) << T;
    }
    if (T >= 258 && T <= 573) {
      const double slope = (at(CERVIT, P::DL_L, T + 0.01) - at(CERVIT, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, at(CERVIT, P::CTE, T), 2e-8) << T;
    }
  }
  EXPECT_NEAR(0, at(CERVIT, P::DL_L, 293), 1e-12);
  const BlockOfData& cte = classP170().at(CERVIT, P::CTE, 0);
  EXPECT_EQ(258, cte.getTemperature(0));
  EXPECT_EQ(573.16, cte.getTemperature(1));
  EXPECT_EQ(
      str(classP170().at(CERVIT, P::MTE, 0).getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
      str(cte.getNote()));
}

// Each grade's dL/L nought at 293 K, its zones meeting; the mean CTE dL/L / (T - 293 K) within 2 % of its largest
// value, the density 2.55 g/cm^3 at 293 K through the expansion; HS's expansion 0.3 of Regular's, its mean CTE from 0
// to 50 C within 0.2E-07/K of zero, Regular's within 1.0E-07/K; HS's mean CTE alone breaks at 272 K.
TEST(GlassesP170_GlassCeramics, ClearceramExpansionGroup) {
  const Glasses& g = classP170();
  for (long uid : {REGULAR, HS}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(0, at(uid, P::DL_L, 293), 1e-12);
    for (int p : {P::DL_L, P::MTE, P::DENSITY})
      expectZonesMeet(g.at(uid, p, 0), p, 1e-12 + (p == P::DENSITY ? 1e-8 : 0));
    double largest = 0;
    for (double T = 10; T <= 433.16; T += 1) largest = std::max(largest, std::fabs(at(uid, P::MTE, T)));
    for (double T = 10; T <= 433.16; T += 1) {
      if (std::fabs(T - 293) > 1) {
        EXPECT_NEAR(at(uid, P::DL_L, T) / (T - 293), at(uid, P::MTE, T), 0.02 * largest) << T;
      }
      EXPECT_NEAR(2.55 / std::pow(1 + at(uid, P::DL_L, T), 3), at(uid, P::DENSITY, T), 1e-6) << T;
      EXPECT_NEAR(0.3 * at(REGULAR, P::DL_L, T), at(HS, P::DL_L, T), 1e-12) << T;
    }
    const double limit = uid == HS ? 0.2e-7 : 1.0e-7;
    for (double T = 273; T <= 323; T += 5) EXPECT_LT(std::fabs(at(uid, P::MTE, T)), limit) << T;
    EXPECT_EQ(uid == HS ? 272 : 278, g.at(uid, P::MTE, 0).getTemperature(3));
    EXPECT_EQ(278, g.at(uid, P::DL_L, 0).getTemperature(3));
    EXPECT_EQ(278, g.at(uid, P::DENSITY, 0).getTemperature(3));
  }
}

// The grades share their moduli and index, the moduli of E and Poisson's ratio; each resistivity stored with its
// reciprocal, Regular's ln(rho) about 23.85 at 293 K, HS's in two zones meeting at 573 K; the index's zones meeting at
// 587 nm at the grades' n_d.
TEST(GlassesP170_GlassCeramics, ClearceramModuliResistivityAndIndex) {
  const Glasses& g = classP170();
  auto shared = [](int p, int, int) {
    return p == P::ELASTIC_MODULUS || p == P::SHEAR_MODULUS || p == P::POISSONS_RATIO || p == P::BULK_MODULUS ||
           p == P::REFRACTIVE_INDEX_VS_WL;
  };
  EXPECT_EQ(10, expectSetsSameWhere(g, REGULAR, HS, shared));
  for (double T = 223; T <= 573.16; T += 50) {
    const double E = at(REGULAR, P::ELASTIC_MODULUS, T), v = at(REGULAR, P::POISSONS_RATIO, T);
    EXPECT_NEAR(E / (2 * (1 + v)), at(REGULAR, P::SHEAR_MODULUS, T), 0.3) << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), at(REGULAR, P::BULK_MODULUS, T), 0.6) << T;
  }
  for (long uid : {REGULAR, HS}) expectElectricalPair(g, uid, "");
  EXPECT_NEAR(23.85, std::log(at(REGULAR, P::ELECTRICAL_RESISTIVITY, 293)), 0.01);
  const BlockOfData& hs = g.at(HS, P::ELECTRICAL_RESISTIVITY, 0);
  ASSERT_EQ(2, hs.getNumOfEqu());
  EXPECT_EQ(573, hs.getTemperature(1));
  EXPECT_NEAR(1.0, at(HS, P::ELECTRICAL_RESISTIVITY, 573 - 1e-9) / at(HS, P::ELECTRICAL_RESISTIVITY, 573 + 1e-9), 1e-6);
  const BlockOfData& n = g.at(REGULAR, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_WL, 1e-8);
  EXPECT_NEAR(1.5461, at(REGULAR, P::REFRACTIVE_INDEX_VS_WL, 587, 0), 1e-4);
}

}  // namespace
