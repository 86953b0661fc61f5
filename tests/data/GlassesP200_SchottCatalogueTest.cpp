// The Schott optical glasses of zDefineGlassesP200: the dense flints N-SF5, N-SF6, N-SF6HT, N-SF6HTultra and N-SF6Q2,
// each named by its glass code, with the data sheet's room-temperature values, mean CTE, density, conductivity and
// melt, the index at four temperatures and three wavelengths and the internal transmission of 25 and 10 mm; N-SF6HT
// and N-SF6HTultra N-SF6 of higher transmission, N-SF6Q2 a grade whose every set names the overview file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_SF5 = 10750, N_SF6 = 10751, N_SF6HT = 10752, N_SF6HTULTRA = 10753, N_SF6Q2 = 14086;
const long GLASSES[] = {N_SF5, N_SF6, N_SF6HT, N_SF6HTULTRA, N_SF6Q2};

const Glasses& classP200() { return oharaClass(200, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_SF5, "Schott N-SF5", 15, 6}, {N_SF6, "Schott N-SF6", 15, 6}, {N_SF6HT, "Schott N-SF6HT", 15, 6},
    {N_SF6HTULTRA, "Schott N-SF6HTultra", 15, 6}, {N_SF6Q2, "Schott N-SF6Q2", 14, 7}};
// clang-format on

TEST(GlassesP200_SchottCatalogue, AppendsNSf5AndTheNSf6Grades) {
  const Glasses& g = classP200();
  expectSchottClassCounts(g, ROWS, 74, 31);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  // The unique IDs do not follow the load order: the last glass carries 14086.
  for (long uid : {N_SF6, N_SF6HT, N_SF6HTULTRA}) EXPECT_EQ(uid, g.byId(uid - 1).getUniqueID() + 1);
  EXPECT_GT(N_SF6Q2, N_SF6HTULTRA + 1);
}

// The rules of the data sheet for every glass; the density at 293 K the glass code's and a few 1E-05 above; n_d at
// 587.6 nm 1.67273 and 1.80522.
TEST(GlassesP200_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP200();
  const double RHO293[] = {2.8600484, 3.370057, 3.370057, 3.370057, 3.37006};
  for (int i = 0; i < 5; ++i) {
    expectSchottCatalogueRecord(g, {GLASSES[i]});
    EXPECT_NEAR(RHO293[i], schottValue(g, GLASSES[i], P::DENSITY, 0, 293), 1e-7) << GLASSES[i];
    EXPECT_NEAR(GLASSES[i] == N_SF5 ? 1.67273 : 1.80522,
                DataChecker::value(g.at(GLASSES[i], P::REFRACTIVE_INDEX_VS_WL, 0, 1), P::REFRACTIVE_INDEX_VS_WL, 587.6),
                1e-6)
        << GLASSES[i];
  }
  // N-SF5's diffusivity lies below conductivity / (density x specific heat), 0.004541695 to seven digits.
  const double rule =
      schottValue(g, N_SF5, P::THERMAL_CONDUCTIVITY, 0, 293.15) / (schottValue(g, N_SF5, P::DENSITY, 0, 293.15) * 0.77);
  EXPECT_NEAR(0.004541695, rule, 5e-10);
  EXPECT_GT(rule - 0.004541693, 1e-9);
  EXPECT_DOUBLE_EQ(0.004541693, schottValue(g, N_SF5, P::THERMAL_DIFFUSIVITY, 0, 293.15));
}

TEST(GlassesP200_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_SF5, 0.77, 0.18403441682600383},
                                {N_SF6, 0.69, 0.16491395793499042},
                                {N_SF6HT, 0.69, 0.16491395793499042},
                                {N_SF6HTULTRA, 0.69, 0.16491395793499042},
                                {N_SF6Q2, 0.69, 0.16491395793499042}};
  expectSchottJoulesSpecificHeats(classP200(), CASES);
}

// N-SF6HT and N-SF6HTultra are N-SF6 in every set but the transmission, on breakpoints of their own (390 and 580 nm,
// 580 nm where N-SF6 has 380 and 546 nm); N-SF6Q2 shares the moduli, heat values, melt and index curves; all four
// share the code, kind and Tg.
TEST(GlassesP200_SchottCatalogue, TheNSf6Grades) {
  const Glasses& g = classP200();
  for (long uid : {N_SF6HT, N_SF6HTULTRA}) {
    expectSetsSameWhere(g, N_SF6, uid, [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; });
  }
  expectSetsSameWhere(g, N_SF6, N_SF6Q2, [](int property, int, int) {
    return property != P::TRANSMISSION_VS_WL && property != P::DL_L && property != P::MTE && property != P::CTE &&
           property != P::DENSITY && property != P::THERMAL_CONDUCTIVITY;
  });
  for (long uid : {N_SF6HT, N_SF6HTULTRA, N_SF6Q2}) {
    expectSchottSameIndex(g, N_SF6, uid, false);
    EXPECT_EQ(g.byId(N_SF6).getTg(), g.byId(uid).getTg());
    EXPECT_EQ(str(g.byId(N_SF6).getComposition()), str(g.byId(uid).getComposition()));
  }
  const BlockOfData &sf6 = g.at(N_SF6, P::TRANSMISSION_VS_WL, 0, 0), &ht = g.at(N_SF6HT, P::TRANSMISSION_VS_WL, 0, 0),
                    &ultra = g.at(N_SF6HTULTRA, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(380, sf6.getTemperature(1));
  EXPECT_EQ(546, sf6.getTemperature(3));
  EXPECT_EQ(390, ht.getTemperature(1));
  EXPECT_EQ(580, ht.getTemperature(3));
  EXPECT_EQ(380, ultra.getTemperature(1));
  EXPECT_EQ(580, ultra.getTemperature(3));
  // The grades of higher transmission pass more at the edge.
  for (double wl : {370.0, 400.0}) {
    EXPECT_LT(DataChecker::value(sf6, P::TRANSMISSION_VS_WL, wl), DataChecker::value(ht, P::TRANSMISSION_VS_WL, wl));
    EXPECT_LT(DataChecker::value(sf6, P::TRANSMISSION_VS_WL, wl), DataChecker::value(ultra, P::TRANSMISSION_VS_WL, wl));
  }
}

// N-SF6Q2: every set names the overview file; its conductivity one room-temperature value, N-SF6's 0.0096 W/(cm-K);
// its dL/L constant one unit in the ninth digit off 293 n of its mean CTE line m T + n (5.2E-12 below the rule's,
// a little less from the rounding of the rule's other digits), kept as the overview file gives it.
TEST(GlassesP200_SchottCatalogue, NSf6Q2NamesTheOverviewFile) {
  const Glasses& g = classP200();
  expectSchottAllOverview(g, N_SF6Q2);
  const BlockOfData& k = g.at(N_SF6Q2, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.0096, schottValue(g, N_SF6Q2, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  EXPECT_NEAR(0.0096, schottValue(g, N_SF6, P::THERMAL_CONDUCTIVITY, 0, 293), 1e-10);
  EXPECT_DOUBLE_EQ(schottValue(g, N_SF6, P::THERMAL_DIFFUSIVITY, 0, 293.15),
                   schottValue(g, N_SF6Q2, P::THERMAL_DIFFUSIVITY, 0, 293.15));
  for (double t : {243.0, 293.0, 400.0, 573.16}) {
    const double off = schottValue(g, N_SF6Q2, P::DL_L, 0, t) - schottValue(g, N_SF6Q2, P::MTE, 0, t) * (t - 293);
    EXPECT_LT(off, -2.5e-12) << t;
    EXPECT_GT(off, -6e-12) << t;
  }
}

// N-SF6Q2's transmission: N-SF6's first zone (370 to 380 nm) at both thicknesses; from 580 nm on N-SF6's curve raised
// by 0.00076443 at 25 mm and 0.00056038 at 10 mm; every transmission of the class from 370 to 2500 nm.
TEST(GlassesP200_SchottCatalogue, NSf6Q2sTransmissionFollowsNSf6s) {
  const Glasses& g = classP200();
  const double UP[] = {0.00076443, 0.00056038};
  for (int q : {0, 1}) {
    const BlockOfData &sf6 = g.at(N_SF6, P::TRANSMISSION_VS_WL, q, 0), &q2 = g.at(N_SF6Q2, P::TRANSMISSION_VS_WL, q, 0);
    EXPECT_EQ(str(sf6.getEquation(0)), str(q2.getEquation(0))) << q;
    EXPECT_EQ(436, q2.getTemperature(2)) << q;
    for (double wl = 580; wl <= 2500; wl += 20) {
      EXPECT_NEAR(
          UP[q], DataChecker::value(q2, P::TRANSMISSION_VS_WL, wl) - DataChecker::value(sf6, P::TRANSMISSION_VS_WL, wl),
          1e-8)
          << q << ", " << wl;
    }
  }
  for (long uid : GLASSES) {
    for (int q : {0, 1}) {
      const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(6, t.getNumOfEqu()) << uid;
      EXPECT_EQ(370, t.getTemperature(0)) << uid;
      EXPECT_EQ(2500, t.getTemperature(6)) << uid;
      expectZonesMeet(t, P::TRANSMISSION_VS_WL, 1e-6);
    }
  }
}

TEST(GlassesP200_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP200(), {N_SF5, N_SF6, N_SF6HT, N_SF6HTULTRA}, {});
}

}  // namespace
