// The Schott technical glasses of zDefineGlassesP173: the barium glasses, crowns and photochromic crowns with one mean
// CTE carried into dL/L, the CTE and the density, a melt through the points their notes name and their n_d or index
// at 23 C; the lead glass 8095's moduli, conductivity, resistivity and expansion group in zones.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/UserLabels.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP167_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8083 = 14772, S8087 = 14773, S8088 = 14774, S8092 = 14801, S8092F = 14800, S8095 = 14692, S8100 = 14754,
           S8111 = 14784, S8112 = 14779, S8122 = 14782, S8123 = 14778, S8157 = 14783;
const long ALL[] = {S8083, S8087, S8088, S8092, S8092F, S8095, S8100, S8111, S8112, S8122, S8123, S8157};
const long WITH_ND[] = {S8083, S8087, S8088, S8092, S8092F, S8095, S8100};
const long PHOTOCHROMIC[] = {S8111, S8112, S8122, S8123, S8157};

const Glasses& classP173() { return oharaClass(173, 12); }

// clang-format off
const CountRow ROWS[] = {
    {S8083, "Schott 8083", 5, 1}, {S8087, "Schott 8087", 5, 1}, {S8088, "Schott 8088", 5, 1},
    {S8092, "Schott 8092", 5, 1}, {S8092F, "Schott 8092F", 5, 1}, {S8095, "Schott 8095", 7, 6},
    {S8100, "Schott 8100", 5, 1}, {S8111, "Schott 8111", 6, 0}, {S8112, "Schott 8112", 6, 0},
    {S8122, "Schott 8122", 6, 0}, {S8123, "Schott 8123", 6, 0}, {S8157, "Schott 8157", 6, 0}};
// clang-format on

TEST(GlassesP173_SchottTechnical, AppendsTwelveGlasses) {
  const Glasses& g = classP173();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(67, total.curves);
  EXPECT_EQ(12, total.singles);
  for (long uid : ALL) {
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << uid;
    EXPECT_EQ(uid == S8095 || uid == S8100, m.getTg() != 0) << uid;
    EXPECT_EQ(uid == S8095 || uid == S8100, str(m.getOtherNames()).empty()) << uid;
    DataTest::forEachDataSet(m, [&](int property, int phase, int, const BlockOfData& d) {
      EXPECT_EQ("936", str(d.getAddEditHistoryVersionStr())) << uid;
      EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << uid << ", " << property;
    });
  }
  for (long uid : WITH_ND) {
    const BlockOfData& nd = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(nd.isSinglePointData()) << uid;
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                     nd.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0)) << uid;
  }
  for (long uid : PHOTOCHROMIC) {
    EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0)) << uid;
    EXPECT_DOUBLE_EQ(296.15, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK()) << uid;
  }
}

// Every melt through the points its note names within 1E-06 decades, 8095's from its Tg; every glass but 8095 of
// one mean CTE, its density through it within 3E-08 g/cm^3.
TEST(GlassesP173_SchottTechnical, MeltsExpansionAndDensity) {
  const Glasses& g = classP173();
  for (long uid : ALL) {
    expectMeltThroughNotedPoints(g, uid, 1e-6);
    if (uid != S8095) expectOneMeanCte(g, uid, 1e-11, 3e-8);
  }
  EXPECT_DOUBLE_EQ(g.byId(S8095).getTg() - 0.15, g.at(S8095, P::VISCOSITY, 1).getTemperature(0));
}

// 8092 and 8092F hold the same sets; 8111 to 8123 the same expansion group and melt, their index 8111's for 8112
// (and 8157) and 8122's for 8123; the other names as the brochure prints them.
TEST(GlassesP173_SchottTechnical, GlassesSharingTheirSets) {
  const Glasses& g = classP173();
  EXPECT_EQ(6, expectSetsSameWhere(g, S8092, S8092F, [](int, int, int) { return true; }));
  EXPECT_EQ(str(g.byId(S8092).getMaterialNote()), str(g.byId(S8092F).getMaterialNote()));
  for (long uid : {S8112, S8122, S8123}) {
    const bool sameIndex = uid == S8112;
    EXPECT_EQ(6, expectSetsSameWhere(g, S8111, uid,
                                     [&](int p, int, int) { return p != P::REFRACTIVE_INDEX_VS_WL || sameIndex; }));
  }
  EXPECT_EQ(setTexts(g.at(S8122, P::REFRACTIVE_INDEX_VS_WL, 0, 0)),
            setTexts(g.at(S8123, P::REFRACTIVE_INDEX_VS_WL, 0, 0)));
  EXPECT_EQ(setTexts(g.at(S8111, P::REFRACTIVE_INDEX_VS_WL, 0, 0)),
            setTexts(g.at(S8157, P::REFRACTIVE_INDEX_VS_WL, 0, 0)));
  // 8122's index is 8111's carried over to the photobrown crown's n_d 1.5230, within 2E-04 of it throughout.
  for (double wl = 480; wl <= 657; wl += 3) {
    EXPECT_NEAR(nikonValue(g, S8111, P::REFRACTIVE_INDEX_VS_WL, 0, 0, wl),
                nikonValue(g, S8122, P::REFRACTIVE_INDEX_VS_WL, 0, 0, wl), 2e-4)
        << wl;
  }
  EXPECT_NEAR(1.5230, nikonValue(g, S8122, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 587.56), 1e-6);
  for (long uid : {S8112, S8123}) {
    EXPECT_NE(std::string::npos, str(g.byId(uid).getOtherNames()).find("fusible")) << uid;
  }
}

// 8095: its note its dielectric values at 1 MHz and its annealing, softening and working points; its moduli tied to E
// and Poisson's ratio; dL/L in three zones meeting, nought at 293 K, the mean CTE its quotient in three zones (the
// first exact), the CTE its slope to 678 K, the density 3.01 g/cm^3 at 293 K through the expansion in two zones;
// the resistivity stored with its reciprocal.
TEST(GlassesP173_SchottTechnical, LeadGlass8095) {
  const Glasses& g = classP173();
  auto at = [&](int p, double T) { return nikonValue(g, S8095, p, 0, -1, T); };
  const std::vector<int> points = criticalPointsOf(str(g.byId(S8095).getMaterialNote()));
  const std::string note = str(g.byId(S8095).getMaterialNote());
  EXPECT_EQ(0u, note.find("at 1 MHz: Dk = "));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(0, points[1], points[2], points[3])),
            note.substr(note.find("annealing point")));
  const double E = at(P::ELASTIC_MODULUS, 293), v = at(P::POISSONS_RATIO, 293);
  EXPECT_NEAR(E / (2 * (1 + v)), at(P::SHEAR_MODULUS, 293), 0.005);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), at(P::BULK_MODULUS, 293), 0.005);
  EXPECT_FALSE(str(g.at(S8095, P::THERMAL_CONDUCTIVITY, 0).getNote()).empty());
  const BlockOfData &dll = g.at(S8095, P::DL_L, 0), &mte = g.at(S8095, P::MTE, 0), &cte = g.at(S8095, P::CTE, 0),
                    &rho = g.at(S8095, P::DENSITY, 0);
  ASSERT_EQ(3, dll.getNumOfEqu());
  ASSERT_EQ(3, mte.getNumOfEqu());
  ASSERT_EQ(2, rho.getNumOfEqu());
  EXPECT_EQ(678, cte.getTemperature(1));
  for (const BlockOfData* d : {&dll, &mte, &rho}) EXPECT_EQ(738, d->getTemperature(d->getNumOfEqu()));
  expectZonesMeet(dll, P::DL_L, 1e-8);
  expectZonesMeet(mte, P::MTE, 1e-8);
  expectZonesMeet(rho, P::DENSITY, 1e-7);
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-11);
  EXPECT_NEAR(3.01, at(P::DENSITY, 293), 1e-7);
  for (double T = 298; T <= 738; T += 5) {
    EXPECT_NEAR(at(P::DL_L, T) / (T - 293), at(P::MTE, T), T <= 665 ? 1e-12 : 5e-8) << T;
    EXPECT_NEAR(3.01 / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 3e-4) << T;
    if (T <= 678) {
      EXPECT_NEAR((at(P::DL_L, T + 0.01) - at(P::DL_L, T - 0.01)) / 0.02, at(P::CTE, T), 1e-12) << T;
    }
  }
  const BlockOfData &r = g.at(S8095, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(S8095, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(setTexts(r), setTexts(c));
  EXPECT_TRUE(str(r.getNote()).empty());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.getNote()));
  EXPECT_NEAR(7.6, std::log10(at(P::ELECTRICAL_RESISTIVITY, 523)), 1e-6);
}

}  // namespace
