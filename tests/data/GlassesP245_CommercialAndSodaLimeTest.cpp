// The commercial, standard reference and soda-lime glasses of zDefineGlassesP245 in four groups, three behind
// separators tagged "Si" and the window glasses behind one without a tag: compositions built from their oxide lists
// (the molecular weight their ending) or kept as literals; moduli tied by E, G, v and K; expansion groups, densities
// through them and diffusivities tied together; the standard melts; the resistivity pair of one ln-y text; emissivity
// rising with thickness; the architectural glass's average expansion the mean of its two glasses'.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP240_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& classP245() { return oharaClass(245, 34); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {1482, "Light crown 512", 4, 0}, {1483, "Borosilicate crown 517", 4, 0}, {1484, "Pittsburgh plate 3235", 11, 3},
    {16301, "Pittsburgh plate 7265", 8, 0}, {1485, "Pittsburgh plate 9330", 2, 0},
    {-1, "-----", 0, 0},
    {1486, "69 CC(SiO2)CC - 17 CC(Na2O)CC - 7 CaO - 3 CC(Al2O3)CC - 2 MgO (wt %)", 1, 0},
    {1487, "59 CC(SiO2)CC - 19 CC(Na2O)CC - 6 CaO, 8 CC(Al2O3)CC - 3.5 MgO - 4 CC(K2O)CC (wt %)", 1, 0},
    {1488, "Aluminosilicate A", 1, 0}, {1489, "Aluminosilicate B", 1, 0}, {1491, "Borosilicate A", 1, 0},
    {1492, "Borosilicate B", 1, 0},
    {-1, "-----", 0, 0},
    {1493, "Soda lime silica (NBS SRM 710)", 1, 1}, {1494, "Soda lime silica (NIST SRM 710a)", 1, 1},
    {1495, "Lead silica (NBS SRM 711)", 2, 0}, {1496, "Borosilicate (NBS SRM 717 & 731)", 4, 0},
    {1497, "Borosilicate (NIST SRM 717a)", 1, 1},
    {-1, "-----", 0, 0},
    {1498, "Solex 2808X", 2, 0}, {1499, "Solex S", 2, 0}, {1500, "White plate glass", 2, 0},
    {1501, "Window plate glass", 8, 0}, {1502, "Soda lime silica (Saint-Gobain)", 5, 1},
    {1503, "Clear soda lime silica", 5, 1}, {1504, "Bronze soda lime silica", 5, 1}, {1505, "Gray soda lime silica", 5, 1},
    {1506, "Blue soda lime silica", 5, 1}, {1507, "Green soda lime silica", 5, 1},
    {15368, "architectural soda lime silicate (EN 572-1)", 11, 3}, {1508, "Soda lime float", 7, 0},
    {1509, "Soda lime 1", 2, 1}, {1510, "Soda lime 2", 2, 0}};

// A tinted glass: its Tg, the top of its expansion, its CTE, its density at 293 K and how near that density keeps
// to rho / (1 + dL/L)^3 (1507's shared density text is of 8.6E-06/K).
struct Tinted {
  long uid;
  double tg, top, a, rho, near;
};
const Tinted TINTED[] = {{1503, 828.15, 828.16, 8.6e-6, 2.50, 2e-7}, {1504, 828.15, 828.16, 8.6e-6, 2.49, 2e-7},
                         {1505, 830.15, 830, 8.6e-6, 2.49, 2e-7},    {1506, 830.15, 830, 8.6e-6, 2.49, 2e-7},
                         {1507, 825.15, 825, 8.7e-6, 2.49, 2e-4}};
// clang-format on

double at(const Glasses& g, long uid, int p, double x, int phase = 0, int o = -1) {
  return valueAt(g.at(uid, p, phase, o), p, x);
}

TEST(GlassesP245_CommercialAndSodaLime, AppendsThirtyGlassesInFourGroups) {
  const Glasses& g = classP245();
  expectSchottClassCounts(g, ROWS, 110, 16);
  for (int i : {0, 6, 13}) expectTaggedSeparator(g.record(i), "Si");
  expectTaggedSeparator(g.record(19), "");
}

// Built compositions end in the molecular weight the record takes; the literal ones of 710a, 711 and the
// architectural glass keep none; the notes of the critical points, 3235's in Fahrenheit; the tinted glasses' Tg.
TEST(GlassesP245_CommercialAndSodaLime, IdentityOfTheGlasses) {
  const Glasses& g = classP245();
  for (long uid : {1482L, 1483L, 1484L, 1486L, 1487L, 1493L, 1496L, 1497L, 1502L, 1503L, 1507L, 1509L, 1510L}) {
    const std::string compo = str(g.byId(uid).getComposition());
    ASSERT_NE(std::string::npos, compo.find("MW = ")) << uid;
    EXPECT_NEAR(std::stod(compo.substr(compo.find("MW = ") + 5)), g.byId(uid).getMolecularWeight(), 1e-9) << uid;
  }
  for (long uid : {1494L, 1495L, 15368L}) EXPECT_EQ(0, g.byId(uid).getMolecularWeight()) << uid;
  for (long uid : {16301L, 1485L, 1488L, 1491L, 1498L, 1501L, 1508L}) EXPECT_EQ("", str(g.byId(uid).getComposition()));
  EXPECT_EQ("strain point = $$920F$$", str(g.byId(1484).getMaterialNote()));
  EXPECT_EQ(std::vector<int>({504, 546, 724, 0}), criticalPointsOf(str(g.byId(1493).getMaterialNote())));
  EXPECT_EQ(std::vector<int>({470, 513, 719, 0}), criticalPointsOf(str(g.byId(1497).getMaterialNote())));
  EXPECT_EQ(std::vector<int>({660, 0, 0, 0}), criticalPointsOf(str(g.byId(1488).getMaterialNote())));
  for (const Tinted& t : TINTED) {
    EXPECT_DOUBLE_EQ(t.tg, g.byId(t.uid).getTg()) << t.uid;
    EXPECT_EQ(0u, criticalPointsOf(str(g.byId(t.uid).getMaterialNote()))[0]) << t.uid;
    EXPECT_NE(std::string::npos, str(g.byId(t.uid).getMaterialNote()).find("% visible transmittance at LL(5 mm)LL"));
  }
  EXPECT_EQ(823, g.byId(15368).getTg());
  EXPECT_EQ("Herculite II Herculite 2 chemically strengthened", str(g.byId(16301).getOtherNames()));
}

// The crowns' v and K within 2E-04 and 2 % of E / (2G) - 1 and EG / (3 (3G - E)); Herculite II's of each state the
// same; 3235's single G and K from E at 293 K and its v of 0.213 within 1E-04; the float glass's and the architectural
// glass's G and K from their E at 293 K and v 0.23 and 0.22 within 4E-04; the Saint-Gobain glass's v and K within
// 8E-04 and 2E-03 of its E and G.
TEST(GlassesP245_CommercialAndSodaLime, ModuliTiedTogether) {
  const Glasses& g = classP245();
  for (long uid : {1482L, 1483L}) expectModuliOfEAndG(g, uid, 2e-4, 0.02);
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& e = g.at(16301, P::ELASTIC_MODULUS, 0, o);
    for (double T = 293; T <= e.getTemperature(1); T += 5) {
      const double E = at(g, 16301, P::ELASTIC_MODULUS, T, 0, o), G = at(g, 16301, P::SHEAR_MODULUS, T, 0, o);
      EXPECT_NEAR(1, at(g, 16301, P::POISSONS_RATIO, T, 0, o) / (E / (2 * G) - 1), 2e-4) << T;
      EXPECT_NEAR(1, at(g, 16301, P::BULK_MODULUS, T, 0, o) / (E * G / (3 * (3 * G - E))), 0.02) << T;
    }
  }
  struct FromEV {
    long uid;
    double nu, near;
  };
  for (const FromEV& f : {FromEV{1484, 0.213, 1e-4}, FromEV{15368, 0.22, 4e-4}}) {
    const double e = at(g, f.uid, P::ELASTIC_MODULUS, 293);
    EXPECT_DOUBLE_EQ(f.nu, at(g, f.uid, P::POISSONS_RATIO, 293.15));
    EXPECT_NEAR(1, e / (2 * (1 + f.nu)) / at(g, f.uid, P::SHEAR_MODULUS, 293.15), f.near) << f.uid;
    EXPECT_NEAR(1, e / (3 * (1 - 2 * f.nu)) / at(g, f.uid, P::BULK_MODULUS, 293.15), f.near) << f.uid;
  }
  EXPECT_NEAR(74.85, at(g, 15368, P::ELASTIC_MODULUS, 293), 1e-6);
  for (double T = 293; T <= 783; T += 10) {
    const double e = at(g, 1508, P::ELASTIC_MODULUS, T);
    EXPECT_NEAR(1, e / 2.46 / at(g, 1508, P::SHEAR_MODULUS, T), 4e-4) << T;
    EXPECT_NEAR(1, e / 1.62 / at(g, 1508, P::BULK_MODULUS, T), 4e-4) << T;
    EXPECT_DOUBLE_EQ(0.23, at(g, 1508, P::POISSONS_RATIO, T));
  }
  expectModuliOfEAndG(g, 1502, 8e-4, 2e-3);
}

// The expansion groups: 3235's one CTE of 6.2E-06/K, its density 2.640 g/cm^3 through it within 1E-07 and its
// diffusivity k / (4.184 rho c) within 5E-04; SRM 731's dL/L nought at 293 K with its CTE the slope and its mean CTE
// the quotient; the tinted glasses' one CTE, their densities through it within 2E-07 (1507's of the slower
// 8.6E-06/K); the architectural glass's CTE
// the slope of its dL/L and its mean CTE the quotient, the average the mean of its two glasses', its density through
// the average; the float glass's CTE the slope of its first zone.
TEST(GlassesP245_CommercialAndSodaLime, ExpansionGroupsTiedTogether) {
  const Glasses& g = classP245();
  expectExpansionGroup(g, 1484, 1e-9, 2.640, 1e-7);
  for (double T = 293; T <= 700; T += 10)
    EXPECT_NEAR(1,
                at(g, 1484, P::THERMAL_CONDUCTIVITY, T) /
                    (4.184 * at(g, 1484, P::DENSITY, std::fmin(T, 663.16)) * at(g, 1484, P::SPECIFIC_HEAT, T)) /
                    at(g, 1484, P::THERMAL_DIFFUSIVITY, T),
                T <= 663.16 ? 5e-4 : 2e-3)
        << T;
  expectExpansionGroup(g, 1496, 6e-3, 0, 0);
  for (double T = 81; T <= 679; T += 7)
    EXPECT_NEAR(at(g, 1496, P::DL_L, T + 0.5) - at(g, 1496, P::DL_L, T - 0.5), at(g, 1496, P::CTE, T), 2e-9) << T;
  for (const Tinted& t : TINTED) {
    SCOPED_TRACE(t.uid);
    expectExpansionGroup(g, t.uid, 1e-9, t.rho, t.near);
    EXPECT_DOUBLE_EQ(t.top, g.at(t.uid, P::DL_L, 0).getTemperature(1));
    EXPECT_NEAR(t.a, at(g, t.uid, P::CTE, 500), 1e-15);
    EXPECT_NEAR(t.a, at(g, t.uid, P::MTE, 500), 1e-15);
    EXPECT_DOUBLE_EQ(1.52, at(g, t.uid, P::REFRACTIVE_INDEX_VS_T, 293.15, 0, 0));
  }
  for (double T = 303; T <= 788; T += 5) {
    for (int o : {0, 1, 2}) {
      const double dll = at(g, 15368, P::DL_L, T, 0, o);
      EXPECT_NEAR(at(g, 15368, P::DL_L, T + 0.5, 0, o) - at(g, 15368, P::DL_L, T - 0.5, 0, o),
                  at(g, 15368, P::CTE, T, 0, o), 5e-13)
          << o << ", " << T;
      EXPECT_NEAR(1, at(g, 15368, P::MTE, T, 0, o) * (T - 293) / dll, 1e-8) << o << ", " << T;
    }
    for (int p : {P::DL_L, P::MTE, P::CTE})
      EXPECT_NEAR((at(g, 15368, p, T, 0, 0) + at(g, 15368, p, T, 0, 1)) / 2, at(g, 15368, p, T, 0, 2), 1e-12) << p;
    EXPECT_NEAR(1, at(g, 15368, P::DENSITY, T) * std::pow(1 + at(g, 15368, P::DL_L, T, 0, 2), 3) / 2.50, 4e-5) << T;
  }
  for (double T = 294; T < 622; T += 7)
    EXPECT_NEAR(at(g, 1508, P::DL_L, T + 0.5) - at(g, 1508, P::DL_L, T - 0.5), at(g, 1508, P::CTE, T), 1e-12) << T;
  expectExpansionGroup(g, 1508, 4e-3, 0, 0);
}

// The standard melts in the liquid, ln(eta) in 1/T, of version "882 952" (its last number 952): 710's 4.3E+06 Pa-s
// at its softening point (997.15 K) and 8.9 Pa-s at 1723.16 K; all falling.
TEST(GlassesP245_CommercialAndSodaLime, StandardMelts) {
  const Glasses& g = classP245();
  for (long uid : {1493L, 1494L, 1495L, 1496L, 1497L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
    EXPECT_EQ("882 952", str(melt.getAddEditHistoryVersionStr()));
    EXPECT_EQ(952, melt.getLastAddEditHistoryVersion());
    for (double T = melt.getTemperature(0) + 5; T <= melt.getTemperature(1); T += 5)
      EXPECT_LT(valueAt(melt, P::VISCOSITY, T), valueAt(melt, P::VISCOSITY, T - 5)) << T;
  }
  EXPECT_NEAR(1, at(g, 1493, P::VISCOSITY, 997.15, 1) / 4.3e6, 0.05);
  EXPECT_NEAR(1, at(g, 1493, P::VISCOSITY, 1723.16, 1) / 8.9, 0.05);
  EXPECT_EQ("", str(g.at(1493, P::DENSITY, 0).getReference()));
  EXPECT_EQ(str(g.at(1495, P::VISCOSITY, 1).getReference()), str(g.at(1496, P::VISCOSITY, 1).getReference()));
  const std::string r710 = str(g.at(1493, P::VISCOSITY, 1).getReference());
  EXPECT_EQ(r710.size() - str(g.at(1495, P::VISCOSITY, 1).getReference()).size(), r710.find("|||") + 3);
}

// The window glass's resistivity and conductivity one ln-y text of the tested lot, ln(rho) 27.26 at 273 K and 15.89
// at 423.16 K; its emissivities at 20 mm the reference's own, every thickness from 0.914 at 273 K, the thicker never
// below the thinner; the LOF glasses' emissivity one text.
TEST(GlassesP245_CommercialAndSodaLime, WindowGlassResistivityAndEmissivity) {
  const Glasses& g = classP245();
  const BlockOfData &r = g.at(1501, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(1501, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(setTexts(r), setTexts(c));
  EXPECT_EQ(str(r.getComposition()), str(c.getComposition()));
  EXPECT_NE(std::string::npos, str(r.getComposition()).find("MW = "));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
  EXPECT_NEAR(27.26, std::log(valueAt(r, P::ELECTRICAL_RESISTIVITY, 273)), 0.01);
  EXPECT_NEAR(15.89, std::log(valueAt(r, P::ELECTRICAL_RESISTIVITY, 423.16)), 0.01);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.getNote()));
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& e = g.at(1501, P::HEMI_TOTAL_EMISSIVITY, 0, o);
    EXPECT_NEAR(0.9136, valueAt(e, P::HEMI_TOTAL_EMISSIVITY, 273), 0.006) << o;
    expectZonesMeet(e, P::HEMI_TOTAL_EMISSIVITY, 3e-8);
    if (o == 0) continue;
    for (double T = 273; T <= 1573; T += 10)
      EXPECT_GE(valueAt(e, P::HEMI_TOTAL_EMISSIVITY, T) + 0.01,
                valueAt(g.at(1501, P::HEMI_TOTAL_EMISSIVITY, 0, o - 1), P::HEMI_TOTAL_EMISSIVITY, T))
          << o << ", " << T;
  }
  EXPECT_EQ(setTexts(g.at(1509, P::NORMAL_TOTAL_EMISSIVITY, 0)), setTexts(g.at(1510, P::NORMAL_TOTAL_EMISSIVITY, 0)));
  // 3235's three thicknesses: the 0.25 inch curve between the other two.
  for (double T = 88; T <= 755; T += 10) {
    EXPECT_GT(at(g, 1484, P::NORMAL_TOTAL_EMISSIVITY, T, 0, 2), at(g, 1484, P::NORMAL_TOTAL_EMISSIVITY, T, 0, 1)) << T;
    EXPECT_LT(at(g, 1484, P::NORMAL_TOTAL_EMISSIVITY, T, 0, 0), at(g, 1484, P::NORMAL_TOTAL_EMISSIVITY, T, 0, 1)) << T;
  }
  EXPECT_EQ("LL(0.25 inch)LL", g.orientationLabel(1484, P::NORMAL_TOTAL_EMISSIVITY, 0, 1));
}

}  // namespace
