// The Schott materials of zDefineGlassesP219: the lithium aluminosilicate glass-ceramic Ceran, a
// separator, the doped glasses S7000, S7005 and S7010N, a separator, the low-expansion glass-ceramic
// Zerodur, the keatite glass-ceramic Zerodur K20, a separator and the white glass 1.6 / 41 Blanc TC.
// Ceran's expansion from the household-appliance chapter (dL/L nought from 14 to 22 C, the mean CTE its quotient, the
// density along it); the doped glasses' data sheet: room-temperature values, the index at 587.6 nm and limited
// expansion and conductivity data. Zerodur's expansion three ways (the literature's, the glass maker's and their
// average) from 2 K, its index at thirteen test temperatures and its internal transmission at 5, 10 and 25 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long CERAN = 1424, S7000 = 10631, S7005 = 10632, S7010N = 10633, ZERODUR = 1425, K20 = 10634, BLANC_TC = 14799;
const long DOPED[] = {S7000, S7005, S7010N};

const Glasses& classP219() { return oharaClass(219, 10); }

// G and K of a record worked out from its E at eAt K and its Poisson's ratio.
void expectModuliFromEV(const Glasses& g, long uid, double eAt, double near) {
  const double E = schottValue(g, uid, DefinePropNames::ELASTIC_MODULUS, 0, eAt),
               v = schottValue(g, uid, DefinePropNames::POISSONS_RATIO, 0, 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), schottValue(g, uid, DefinePropNames::SHEAR_MODULUS, 0, 293.15), near) << uid;
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), schottValue(g, uid, DefinePropNames::BULK_MODULUS, 0, 293.15), near) << uid;
}

// clang-format off
const CountRow ROWS[] = {
    {CERAN, "Schott Ceran", 3, 0}, {-1, "-----", 0, 0}, {S7000, "Schott S7000", 5, 5}, {S7005, "Schott S7005", 5, 5},
    {S7010N, "Schott S7010N", 5, 5}, {-1, "-----", 0, 0}, {ZERODUR, "Schott Zerodur", 35, 3}, {K20, "Schott Zerodur K20", 4, 7}, {-1, "-----", 0, 0},
    {BLANC_TC, "Schott 1.6 / 41 Blanc TC", 7, 0}};
// clang-format on

// Ceran of the family "Si Al Li", without Tg; the doped glasses with Tg, their compositions naming the dopants;
// Zerodur of the family "Si Al", its oxides in weight and mole per cent with the mean molecular weight.
TEST(GlassesP219_SchottGlassCeramics, AppendsTheMaterialsToZerodur) {
  const Glasses& g = classP219();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(64, total.curves);
  EXPECT_EQ(25, total.singles);
  EXPECT_EQ("Si Al GLASSES", str(g.byId(ZERODUR).getElementFamily()));
  const std::string zerodur = str(g.byId(ZERODUR).getComposition());
  for (const char* part : {"SiO2", "AsO3", "(wt %)", "(mol %)", "68.92"})
    EXPECT_NE(std::string::npos, zerodur.find(part)) << part;
  EXPECT_EQ(0, g.byId(ZERODUR).getTg());
  EXPECT_EQ("Si GLASSES", str(g.byId(K20).getElementFamily()));
  EXPECT_NE(std::string::npos, str(g.byId(K20).getComposition()).find("keatite"));
  EXPECT_EQ(0, g.byId(K20).getTg());
  const Material& sep = g.record(8);
  EXPECT_EQ("-----", str(sep.getFullName()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  const Material& blanc = g.byId(BLANC_TC);
  EXPECT_EQ("60043", str(blanc.getOtherNames()));
  EXPECT_EQ("Si GLASSES", str(blanc.getElementFamily()));
  EXPECT_EQ("", str(blanc.getComposition()));
  EXPECT_EQ(0, blanc.getTg());
  EXPECT_EQ(0u, str(blanc.getMaterialNote()).find(str(ConstantsForRefractiveIndexData::getGlassCodeStr("60043"))));
  expectSchottBareSeparator(g.record(1));
  expectSchottBareSeparator(g.record(5));
  EXPECT_EQ("Si Al Li GLASSES", str(g.byId(CERAN).getElementFamily()));
  EXPECT_EQ("CC(Li2O-Al2O3-SiO2)CC", str(g.byId(CERAN).getComposition()));
  EXPECT_EQ(0, g.byId(CERAN).getTg());
  const double TG_C[] = {454, 456, 453};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ("Si GLASSES", str(g.byId(DOPED[i]).getElementFamily()));
    EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(DOPED[i]).getTg());
    EXPECT_NE(std::string::npos, str(g.byId(DOPED[i]).getComposition()).find("doped glass"));
  }
}

// Ceran: dL/L nought from 287 to 295 K, in five zones meeting to 1023.16 K, the mean CTE its quotient by (T - 293 K)
// within 5E-08/K (nought to 295.7 K), the density 2.56 g/cm^3 carried along it; all from the chapter.
TEST(GlassesP219_SchottGlassCeramics, CeransExpansion) {
  const Glasses& g = classP219();
  auto at = [&](int p, double T) { return schottValue(g, CERAN, p, 0, T); };
  const BlockOfData &dll = g.at(CERAN, P::DL_L, 0), &mte = g.at(CERAN, P::MTE, 0);
  EXPECT_EQ(5, dll.getNumOfEqu());
  EXPECT_EQ(5, mte.getNumOfEqu());
  EXPECT_DOUBLE_EQ(1023.16, dll.getTemperature(5));
  EXPECT_DOUBLE_EQ(295.7, mte.getTemperature(1));
  expectZonesMeet(dll, P::DL_L, 1e-8);
  for (double T = 287; T <= 295; T += 1) EXPECT_EQ(0, at(P::DL_L, T)) << T;
  for (double T = 287; T <= 295.7; T += 0.5) EXPECT_EQ(0, at(P::MTE, T)) << T;
  for (double T = 300; T <= 1023; T += 10) {
    EXPECT_NEAR(at(P::DL_L, T) / (T - 293), at(P::MTE, T), 5e-8) << T;
    EXPECT_NEAR(2.56 / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 1e-4) << T;
  }
  EXPECT_LT(at(P::MTE, 400), 0);
  DataTest::forEachDataSet(g.byId(CERAN), [&](int property, int, int, const BlockOfData& d) {
    EXPECT_NE(std::string::npos, str(d.getReference()).find("household appliances")) << property;
    EXPECT_EQ("936", str(d.getAddEditHistoryVersionStr())) << property;
  });
}

// The doped glasses: G and K worked out from E and v, the index at 587.6 nm, dL/L the mean CTE times (T - 293 K) and
// the CTE its slope from 293 to 573.16 K, the conductivity to 363.16 K; S7005 and S7010N one expansion group.
TEST(GlassesP219_SchottGlassCeramics, TheDopedGlasses) {
  const Glasses& g = classP219();
  const double N[] = {1.5632, 1.5623, 1.5597};
  for (int i = 0; i < 3; ++i) {
    const long uid = DOPED[i];
    SCOPED_TRACE(uid);
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    expectModuliFromEV(g, uid, 293.15, 1e-7);
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_DOUBLE_EQ(587.6, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(N[i], DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-9);
    EXPECT_NEAR(2.88, at(P::DENSITY, 293), 5e-3);
    for (double T = 303; T <= 573; T += 30) {
      EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 2e-11) << T;
      EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 2e-11) << T;
    }
    EXPECT_DOUBLE_EQ(363.16, g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
    expectSchottLeavesOut(g, uid, {P::TRANSMISSION_VS_WL, P::SPECIFIC_HEAT, P::REFRACTIVE_INDEX_VS_WL});
  }
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    EXPECT_EQ(setTexts(g.at(S7005, p, 0)), setTexts(g.at(S7010N, p, 0))) << p;
  EXPECT_NE(setTexts(g.at(S7000, P::DL_L, 0)), setTexts(g.at(S7005, P::DL_L, 0)));
}

// Zerodur's expansion at orientations 0 to 2 (the literature's, the glass maker's, their average), each dL/L nought
// at 293 K: the literature's constant from 2 to 8 K and its mean CTE its quotient, the glass maker's dL/L its mean CTE
// times (T - 293 K) and nought from 293 to 418 K, the average the mean of the two with the CTE its slope, the density
// 2.53 g/cm^3 carried along the glass maker's dL/L.
TEST(GlassesP219_SchottGlassCeramics, ZerodursExpansionThreeWays) {
  const Glasses& g = classP219();
  auto at = [&](int p, int o, double T) { return DataChecker::value(g.at(ZERODUR, p, 0, o), p, T); };
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(293, g.at(ZERODUR, P::DL_L, 0, o).getRefTemperatureK()) << o;
    EXPECT_EQ(293, g.at(ZERODUR, P::MTE, 0, o).getRefTemperatureK()) << o;
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-9) << o;
    EXPECT_EQ(2, g.at(ZERODUR, P::CTE, 0, o).getTemperature(0)) << o;
  }
  EXPECT_EQ(at(P::DL_L, 0, 2), at(P::DL_L, 0, 8));
  for (double T = 300; T <= 418; T += 8) EXPECT_EQ(0, at(P::DL_L, 1, T)) << T;
  for (double T = 5; T <= 563; T += 12) {
    const double lit = at(P::DL_L, 0, T), maker = at(P::MTE, 1, T) * (T - 293);
    EXPECT_NEAR(maker, at(P::DL_L, 1, T), 1.5e-6) << T;
    EXPECT_NEAR((lit + maker) / 2, at(P::DL_L, 2, T), 1.5e-6) << T;
    if (std::fabs(T - 293) > 20) {
      EXPECT_NEAR(lit / (T - 293), at(P::MTE, 0, T), 1e-8) << T;
    }
    EXPECT_NEAR(2.53 / std::pow(1 + at(P::DL_L, 1, T), 3), at(P::DENSITY, 0, T), 1e-5) << T;
  }
  for (double T = 10; T <= 290; T += 20)
    EXPECT_NEAR(at(P::DL_L, 2, T + 0.5) - at(P::DL_L, 2, T - 0.5), at(P::CTE, 2, T), 1.5e-8) << T;
  EXPECT_DOUBLE_EQ(300, g.at(ZERODUR, P::CTE, 0, 0).getTemperature(5));
  EXPECT_DOUBLE_EQ(800, g.at(ZERODUR, P::CTE, 0, 1).getTemperature(5));
  EXPECT_EQ(nullptr, g.find(ZERODUR, P::DENSITY, 0, 1));
}

// Zerodur's other sets: G and K from E at 293 K and v, the resistivity and conductivity one text, the dielectric data
// at 1 kHz and 1 MHz, the diffusivity k / (rho cp), the index at thirteen test temperatures rising with it at
// 589.26 nm and meeting the index against temperature at 20 C, the 10 and 25 mm transmission the 5 mm one squared
// and to the fifth power.
TEST(GlassesP219_SchottGlassCeramics, ZerodursOtherSets) {
  const Glasses& g = classP219();
  auto at = [&](int p, double T) { return schottValue(g, ZERODUR, p, 0, T); };
  expectModuliFromEV(g, ZERODUR, 293, 1e-4);
  EXPECT_EQ(setTexts(g.at(ZERODUR, P::ELECTRICAL_RESISTIVITY, 0)),
            setTexts(g.at(ZERODUR, P::ELECTRICAL_CONDUCTIVITY, 0)));
  for (double T = 300; T <= 870; T += 57)
    EXPECT_NEAR(1, at(P::ELECTRICAL_RESISTIVITY, T) * at(P::ELECTRICAL_CONDUCTIVITY, T), 1e-9) << T;
  const BlockOfData &eps = g.at(ZERODUR, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &tan = g.at(ZERODUR, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, eps.getRefTemperatureK());
  EXPECT_NEAR(8.0, DataChecker::value(eps, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1000), 1e-6);
  EXPECT_NEAR(0.029, DataChecker::value(tan, P::DISSIPATION_FACTOR, 1000), 1e-6);
  for (double T = 20; T <= 420; T += 40) {
    const double cpJ = at(P::SPECIFIC_HEAT, T) / ConstantsForSinglePointData::JOULES_TO_CALS;
    EXPECT_NEAR(1, at(P::THERMAL_DIFFUSIVITY, T) * 2.53 * cpJ / at(P::THERMAL_CONDUCTIVITY, T), 0.03) << T;
  }
  const BlockOfData& nT = g.at(ZERODUR, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_DOUBLE_EQ(589.26, nT.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const int TC[] = {-90, -70, -50, -30, -10, 10, 20, 30, 50, 70, 90, 110, 130};
  double below = 0;
  for (int o = 0; o < 13; ++o) {
    const BlockOfData& n = g.at(ZERODUR, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_DOUBLE_EQ(TC[o] + 273.15, n.getRefTemperatureK()) << o;
    const double n589 = DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 589.26);
    EXPECT_GT(n589, below) << o;
    below = n589;
    EXPECT_NEAR(DataChecker::value(nT, P::REFRACTIVE_INDEX_VS_T, TC[o] + 273.15), n589, 3e-4) << o;
  }
  auto tr = [&](int q, double nm) {
    return DataChecker::value(g.at(ZERODUR, P::TRANSMISSION_VS_WL, q, 0), P::TRANSMISSION_VS_WL, nm);
  };
  for (double nm = 400; nm <= 2500; nm += 30) {
    EXPECT_NEAR(std::pow(tr(0, nm), 2), tr(1, nm), 2e-3) << nm;
    EXPECT_NEAR(std::pow(tr(0, nm), 5), tr(2, nm), 3e-3) << nm;
  }
  EXPECT_NEAR(std::pow(tr(0, 390), 5), tr(2, 390), 1e-3);
  for (int q = 0; q < 3; ++q)
    EXPECT_EQ("984", str(g.at(ZERODUR, P::TRANSMISSION_VS_WL, q, 0).getAddEditHistoryVersionStr())) << q;
}

// Zerodur K20: G and K from E and v, the specific heat 0.9 J/(g-K) in calories, the diffusivity k / (rho cp) at room
// temperature; the CTE the slope of dL/L to 973.16 K, dL/L the sheet's own fit of the mean CTE times (T - 293 K)
// (within 1E-05), the density along dL/L.
TEST(GlassesP219_SchottGlassCeramics, ZerodurK20) {
  const Glasses& g = classP219();
  auto at = [&](int p, double T) { return schottValue(g, K20, p, 0, T); };
  expectModuliFromEV(g, K20, 293.15, 1e-7);
  EXPECT_NEAR(0.9 * ConstantsForSinglePointData::JOULES_TO_CALS, at(P::SPECIFIC_HEAT, 293.15), 1e-9);
  const double rho = at(P::DENSITY, 293);
  EXPECT_NEAR(at(P::THERMAL_CONDUCTIVITY, 293.15) / (rho * 0.9), at(P::THERMAL_DIFFUSIVITY, 293.15), 2e-5);
  for (double T = 303; T <= 973; T += 30) {
    EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 1e-5) << T;
    EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 1e-10) << T;
    EXPECT_NEAR(rho / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 3e-4) << T;
  }
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) EXPECT_DOUBLE_EQ(973.16, g.at(K20, p, 0).getTemperature(1)) << p;
}

// 1.6 / 41 Blanc TC: dL/L the mean CTE 1.0E-05/K times (T - 293 K) and the CTE its slope, the density along it; the
// melt 10^13.5 Pa-s near its strain point (460 C) and 10^6.6 near its softening point (610 C); the index at 23 C
// (n_d 1.600 of its code); the 2 mm transmission rising from its edge at 336 nm, its zones meeting within 5E-05.
TEST(GlassesP219_SchottGlassCeramics, BlancTC) {
  const Glasses& g = classP219();
  auto at = [&](int p, double T) { return schottValue(g, BLANC_TC, p, 0, T); };
  const double rho = at(P::DENSITY, 293);
  for (double T = 303; T <= 573; T += 30) {
    EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 1e-12) << T;
    EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 1e-12) << T;
    EXPECT_NEAR(rho / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 1e-4) << T;
  }
  const BlockOfData& melt = g.at(BLANC_TC, P::VISCOSITY, 1);
  EXPECT_EQ(9, melt.getEquationType());
  EXPECT_NEAR(13.5, std::log10(DataChecker::value(melt, P::VISCOSITY, 733)), 0.1);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 883)), 0.1);
  const BlockOfData& n = g.at(BLANC_TC, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
  EXPECT_NEAR(1.600, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.6), 1e-4);
  const BlockOfData& t = g.at(BLANC_TC, P::TRANSMISSION_VS_WL, 0, 0);
  expectZonesMeet(t, P::TRANSMISSION_VS_WL, 5e-5);
  EXPECT_EQ("984", str(t.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(0, DataChecker::value(t, P::TRANSMISSION_VS_WL, 336), 1e-3);
  for (double nm = 336; nm < 393; nm += 3)
    EXPECT_LT(DataChecker::value(t, P::TRANSMISSION_VS_WL, nm), DataChecker::value(t, P::TRANSMISSION_VS_WL, nm + 3))
        << nm;
}

}  // namespace
