// The neodymium-doped silicate laser glasses A to E of zDefineGlassesP241 behind a separator tagged "O": each
// named by its main oxides and composed from its analysed oxide list; its shear and bulk moduli from E and v; its
// expansion group one cubic, the mean CTE that cubic over (T - 293 K) and the CTE its slope; its index at 20 C in
// zones meeting and falling with wavelength, the index at 643.8 nm against temperature meeting it at 293.15 K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP240_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& classP241() { return oharaClass(241, 6); }

// A laser glass: its letter, the breakpoints of its index at 20 C and its density at 293 K.
struct LaserGlass {
  long uid;
  char letter;
  std::vector<double> index;
  double rho293;
};
const LaserGlass GLASSES[] = {{14676, 'A', {302, 435, 667, 1970}, 2.575},
                              {14677, 'B', {404, 587, 1083}, 2.59},
                              {14678, 'C', {404, 587, 1083}, 2.57},
                              {14679, 'D', {404, 587, 1083}, 2.60},
                              {14680, 'E', {365, 667, 1300, 2325}, 2.55}};

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {14676, "laser glass, 67 CC(SiO2)CC - 10 CC(K2O)CC - 7 CC(Na2O)CC - 5.5 BaO - 5.4 CC(Nd2O3)CC (wt %)", 6, 4},
    {14677, "laser glass, 61 CC(SiO2)CC - 17 CC(K2O)CC - 6 CC(Na2O)CC - 3 BaO - 5.8 CC(Nd2O3)CC (wt %)", 6, 4},
    {14678, "laser glass, 68 CC(SiO2)CC - 14 CC(K2O)CC - 8 CC(Na2O)CC - 3.3 BaO - 5.5 CC(Nd2O3)CC (wt %)", 6, 4},
    {14679, "laser glass, 66 CC(SiO2)CC - 18 CC(K2O)CC - 3.4 CC(Na2O)CC - 3.5 BaO - 3.5 CC(Nd2O3)CC - 3.2 CC(Sb2O3)CC (wt %)",
     6, 4},
    {14680, "laser glass, 66 CC(SiO2)CC - 15 CC(Li2O)CC - 10 - CaO - 4.4 CC(Al2O3)CC - 3.4 CC(Nd2O3)CC (wt %)", 7, 4}};
// clang-format on

TEST(GlassesP241_LaserGlasses, AppendsFiveGlassesBehindASeparator) {
  const Glasses& g = classP241();
  expectSchottClassCounts(g, ROWS, 31, 20);
  expectTaggedSeparator(g.record(0), "O");
}

// Other names the letter, the family silicon and neodymium alone; the composition the analysed list in wt % and mol %
// with its molar mass, led by silica, without the name's extra dash; no note, Tg or melting point; every set of the
// one article, of the default version.
TEST(GlassesP241_LaserGlasses, IdentityOfTheArticle) {
  const Glasses& g = classP241();
  const std::string ref = str(g.at(14676, P::DL_L, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("1971"));
  for (const LaserGlass& l : GLASSES) {
    SCOPED_TRACE(l.uid);
    const Material& m = g.byId(l.uid);
    EXPECT_EQ(std::string("laser glass ") + l.letter, str(m.getOtherNames()));
    EXPECT_EQ("Si Nd GLASSES", str(m.getElementFamily()));
    const std::string compo = str(m.getComposition());
    EXPECT_LT(compo.find(" CC(SiO2)CC"), compo.find(','));
    EXPECT_NE(std::string::npos, compo.find(" (wt %) or "));
    EXPECT_NE(std::string::npos, compo.find("(mol %), MW = "));
    EXPECT_EQ(std::string::npos, compo.find(" - "));
    EXPECT_NEAR(std::stod(compo.substr(compo.find("MW = ") + 5)), m.getMolecularWeight(), 1e-9);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ(0, m.getTg());
    EXPECT_EQ(0, m.getTmp());
    DataTest::forEachDataSet(m, [&](int property, int, int, const BlockOfData& d) {
      EXPECT_EQ(ref, str(d.getReference())) << property;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType()) << property;
    });
  }
  EXPECT_NE(std::string::npos, str(g.byId(14680).getFullName()).find("10 - CaO"));
}

// G = E / (2 (1 + v)) and K = E / (3 (1 - 2v)) of the stored E and v to the 0.01 GPa they are given in, noted as
// calculated; E and v without a note.
TEST(GlassesP241_LaserGlasses, ModuliFromEAndV) {
  const Glasses& g = classP241();
  for (const LaserGlass& l : GLASSES) {
    SCOPED_TRACE(l.uid);
    auto single = [&](int p) { return valueAt(g.at(l.uid, p, 0), p, 293.15); };
    const double e = single(P::ELASTIC_MODULUS), v = single(P::POISSONS_RATIO);
    EXPECT_NEAR(e / (2 * (1 + v)), single(P::SHEAR_MODULUS), 0.01);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), single(P::BULK_MODULUS), 0.01);
    for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(g.at(l.uid, p, 0).note)) << p;
    for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO}) EXPECT_EQ("", str(g.at(l.uid, p, 0).note)) << p;
  }
}

// One cubic from 273 to 573.16 K: the mean CTE its quotient by (T - 293 K) and the CTE its slope (within the 2E-12
// per K a one-kelvin difference of a cubic leaves), the density the glass's value at 293 K carried along it; the
// conductivity of E alone, to 373.16 K.
TEST(GlassesP241_LaserGlasses, ExpansionGroupOfOneCubic) {
  const Glasses& g = classP241();
  for (const LaserGlass& l : GLASSES) {
    SCOPED_TRACE(l.uid);
    expectExpansionGroup(g, l.uid, 1e-6, l.rho293, 2e-6);
    const BlockOfData &dll = g.at(l.uid, P::DL_L, 0), &cte = g.at(l.uid, P::CTE, 0);
    EXPECT_EQ(0, cte.getRefTemperatureK());
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      EXPECT_EQ(std::vector<double>({273, 573.16}), breaksOf(g.at(l.uid, p, 0))) << p;
      EXPECT_EQ(std::vector<int>{p == P::DL_L || p == P::DENSITY ? 3 : 2}, degreesOf(g.at(l.uid, p, 0))) << p;
    }
    for (double T = 273; T <= 573; T += 10)
      EXPECT_NEAR(valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5), valueAt(cte, P::CTE, T), 3e-12) << T;
    EXPECT_EQ(l.letter == 'E', g.find(l.uid, P::THERMAL_CONDUCTIVITY, 0) != nullptr);
  }
  EXPECT_EQ(std::vector<double>({273, 373.16}), breaksOf(g.at(14680, P::THERMAL_CONDUCTIVITY, 0)));
}

// The index at 20 C in air (293.15 K) on the glass's breakpoints in nm, its zones meeting within 2E-07 and falling
// with wavelength; the index at 643.8 nm (its extra value, and its label) from 273 to 573.16 K meeting it at 293.15 K
// within 5E-07 (its value at 293 K), rising with temperature.
TEST(GlassesP241_LaserGlasses, IndexAgainstWavelengthAndTemperature) {
  const Glasses& g = classP241();
  for (const LaserGlass& l : GLASSES) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& n = g.at(l.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), g.phaseLabel(l.uid, P::REFRACTIVE_INDEX_VS_WL, 0));
    EXPECT_EQ("tested at $$20C$$", g.orientationLabel(l.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    EXPECT_EQ(l.index, breaksOf(n));
    expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_WL, 2e-7);
    for (double wl = l.index.front() + 2; wl <= l.index.back(); wl += 2)
      EXPECT_LT(valueAt(n, P::REFRACTIVE_INDEX_VS_WL, wl), valueAt(n, P::REFRACTIVE_INDEX_VS_WL, wl - 2)) << wl;
    const BlockOfData& t = g.at(l.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_DOUBLE_EQ(643.8, t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("measured at 643.8 nm", g.orientationLabel(l.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(0, t.getRefTemperatureK());
    EXPECT_EQ(std::vector<double>({273, 573.16}), breaksOf(t));
    EXPECT_NEAR(valueAt(n, P::REFRACTIVE_INDEX_VS_WL, 643.8), valueAt(t, P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-7);
    for (double T = 283; T <= 573; T += 10)
      EXPECT_GT(valueAt(t, P::REFRACTIVE_INDEX_VS_T, T), valueAt(t, P::REFRACTIVE_INDEX_VS_T, T - 10)) << T;
  }
}

}  // namespace
