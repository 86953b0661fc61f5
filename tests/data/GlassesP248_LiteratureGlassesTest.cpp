// The older literature glasses of zDefineGlassesP248, each group after a separator with no element family: the
// lanthanum gallogermanates of the 2002 journal with their moduli against temperature and the phosphate F-1329 of the
// 1973 index study with its moduli, expansion and index against temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP246_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LGG60 = 1540, LGG55 = 1541, LGG47 = 1542, LGG30 = 1543, F1329 = 1531;
const long GALLOGERMANATES[] = {LGG60, LGG55, LGG47, LGG30};

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {LGG60, "CC(20 La2O3 - 60 GeO2 - 20 Ga2O3)CC (mol %)", 4, 1},
    {LGG55, "CC(20 La2O3 - 55 GeO2 - 25 Ga2O3)CC (mol %)", 4, 1},
    {LGG47, "CC(20 La2O3 - 47 GeO2 - 33 Ga2O3)CC (mol %)", 4, 1},
    {LGG30, "CC(20 La2O3 - 30 GeO2 - 50 Ga2O3)CC (mol %)", 4, 1},
    {-1, "-----", 0, 0},
    {F1329, "78 CC(P2O5)CC - 12 CC(Al2O3)CC - 10 MgO (wt %) (Phosphate F-1329)", 4, 4}};
// clang-format on

TEST(GlassesP248_LiteratureGlasses, AppendsTheGallogermanatesAndF1329) {
  const Glasses& g = classP248();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(20, total.curves);
  EXPECT_EQ(8, total.singles);
  for (int i : {0, 5}) {
    EXPECT_EQ("", str(g.record(i).getElementFamily()));
    EXPECT_EQ("", str(g.record(i).getComposition()));
  }
  EXPECT_EQ("P Al Mg O GLASSES", str(g.byId(F1329).getElementFamily()));
}

// The gallogermanates: the element list the atoms of the name's oxides (La : Ge : Ga = 2 x : y : 2 z, the source's
// atom lists, which contradict the names, mended); G and K noted as measured, E and v worked out from them,
// 9 K G / (3 K + G) and (3 K - 2 G) / (2 (3 K + G)) throughout (the 60 mol % glass's E of 98.4965 GPa at 293 K and
// 90.3700 GPa at 873.16 K and its constant 0.31); the moduli rising with the gallia; the density with no note or
// source.
TEST(GlassesP248_LiteratureGlasses, GallogermanatesWorkOutEAndVFromGAndK) {
  const Glasses& g = classP248();
  double stiffest = 0;
  for (long uid : GALLOGERMANATES) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    const std::string name = str(m.getFullName()), atoms = atomListOf(str(m.getComposition()));
    const double la2o3 = numberAfter(name, "CC("), geo2 = numberAfter(name, "La2O3 - "),
                 ga2o3 = numberAfter(name, "GeO2 - ");
    const double la = std::stod(atoms), ge = numberAfter(atoms, "La, "), ga = numberAfter(atoms, "Ge, ");
    EXPECT_NEAR(2 * la2o3 / geo2, la / ge, 0.003);
    EXPECT_NEAR(2 * ga2o3 / geo2, ga / ge, 0.003);
    EXPECT_EQ("La Ge Ga O GLASSES", str(m.getElementFamily()));
    const BlockOfData &e = g.at(uid, P::ELASTIC_MODULUS, 0), &s = g.at(uid, P::SHEAR_MODULUS, 0);
    const BlockOfData &v = g.at(uid, P::POISSONS_RATIO, 0), &k = g.at(uid, P::BULK_MODULUS, 0);
    for (const BlockOfData* d : {&e, &s, &v, &k}) {
      EXPECT_EQ(293, d->getTemperature(0));
      EXPECT_EQ(873.16, d->getTemperature(1));
    }
    EXPECT_EQ(str(s.getNote()), str(k.getNote()));
    EXPECT_EQ("1% error, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_G_K), str(e.getNote()));
    EXPECT_EQ(str(e.getNote()), str(v.getNote()));
    for (double T = 293; T <= 873.16; T += 20) {
      const double G = DataChecker::value(s, P::SHEAR_MODULUS, T), K = DataChecker::value(k, P::BULK_MODULUS, T);
      EXPECT_NEAR(9 * K * G / (3 * K + G), DataChecker::value(e, P::ELASTIC_MODULUS, T), 0.002 * G) << T;
      EXPECT_NEAR((3 * K - 2 * G) / (2 * (3 * K + G)), DataChecker::value(v, P::POISSONS_RATIO, T), 0.004) << T;
    }
    const double e293 = DataChecker::value(e, P::ELASTIC_MODULUS, 293);
    EXPECT_GT(e293, stiffest);
    stiffest = e293;
    const BlockOfData& rho = g.at(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ("", str(rho.getReference()));
  }
  const BlockOfData& e60 = g.at(LGG60, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(98.4965, DataChecker::value(e60, P::ELASTIC_MODULUS, 293), 5e-5);
  EXPECT_NEAR(90.3700, DataChecker::value(e60, P::ELASTIC_MODULUS, 873.16), 5e-5);
  EXPECT_DOUBLE_EQ(0.31, DataChecker::value(g.at(LGG60, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 600));
  EXPECT_EQ(str(g.at(LGG60, P::DENSITY, 0).getEquation(0)), str(g.at(LGG55, P::DENSITY, 0).getEquation(0)));
}

// F-1329: E, v, G and K at room temperature tied by E / (2 G) - 1 and E / (3 (1 - 2 v)); dL/L from 73 K nought at
// 293 K, the mean expansion its quotient by (T - 293) and the CTE its derivative; the index at 587.6 nm on the same
// range.
TEST(GlassesP248_LiteratureGlasses, PhosphateF1329TiesItsModuliAndExpansion) {
  const Glasses& g = classP248();
  auto single = [&](int p) { return DataChecker::value(g.at(F1329, p, 0), p, 293.15); };
  const double E = single(P::ELASTIC_MODULUS), v = single(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + v)), single(P::SHEAR_MODULUS), 0.01 * E);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), single(P::BULK_MODULUS), 0.01 * E);
  const BlockOfData &dll = g.at(F1329, P::DL_L, 0), &mte = g.at(F1329, P::MTE, 0), &cte = g.at(F1329, P::CTE, 0);
  const BlockOfData& n = g.at(F1329, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  for (const BlockOfData* d : {&dll, &mte, &cte, &n}) {
    EXPECT_EQ(73, d->getTemperature(0));
    EXPECT_EQ(803.16, d->getTemperature(1));
    EXPECT_EQ(str(ReferencesGlasses::REFRACTIVE_INDEX_JRNBS_V77A_1973), str(d->getReference()));
  }
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-8);
  for (double T = 73; T <= 803; T += 20) {
    const double e = DataChecker::value(dll, P::DL_L, T), h = 0.01;
    if (std::fabs(T - 293) > 20) {
      EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 1e-4 * std::fabs(e / (T - 293))) << T;
    }
    const double slope = (DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 1e-3 * std::fabs(slope) + 1e-12) << T;
  }
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                   n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("measured at 587.6 nm", g.orientationLabel(F1329, P::REFRACTIVE_INDEX_VS_T, 0, 0));
}

}  // namespace
