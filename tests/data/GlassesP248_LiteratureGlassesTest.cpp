// The older literature glasses of zDefineGlassesP248, each group after a separator with no element family: the
// lanthanum gallogermanates of the 2002 journal with their moduli against temperature, the phosphate F-1329 of the
// 1973 index study with its moduli, expansion and index against temperature, the sodium calcium phosphates with and
// without cobalt oxide and the cobalt glass's doped variants, a barium phosphate's density and expansion, and two iron
// phosphates' resistivity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP246_Support.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LGG60 = 1540, LGG55 = 1541, LGG47 = 1542, LGG30 = 1543, F1329 = 1531;
const long P1 = 16980, P2 = 16981, BAP = 16972, FEP50 = 9479, FEP55 = 9480;
const long GALLOGERMANATES[] = {LGG60, LGG55, LGG47, LGG30};

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {LGG60, "CC(20 La2O3 - 60 GeO2 - 20 Ga2O3)CC (mol %)", 4, 1},
    {LGG55, "CC(20 La2O3 - 55 GeO2 - 25 Ga2O3)CC (mol %)", 4, 1},
    {LGG47, "CC(20 La2O3 - 47 GeO2 - 33 Ga2O3)CC (mol %)", 4, 1},
    {LGG30, "CC(20 La2O3 - 30 GeO2 - 50 Ga2O3)CC (mol %)", 4, 1},
    {-1, "-----", 0, 0},
    {F1329, "78 CC(P2O5)CC - 12 CC(Al2O3)CC - 10 MgO (wt %) (Phosphate F-1329)", 4, 4},
    {-1, "-----", 0, 0},
    {P1, "60 CC(P2O5)CC - 20 CC(Na2O)CC - 18 CaO - 2 CC(Al2O3)CC (wt %)", 4, 1},
    {P2, "48 CC(P2O5)CC - 16 CC(Na2O)CC - 14.4 CaO - 1.6 CC(Al2O3)CC - 20 CoO (wt %)", 20, 5},
    {-1, "-----", 0, 0},
    {BAP, "50 BaO - 50 CC(P2O5)CC (mol %)", 4, 0},
    {FEP50, "50 FeO - 50 CC(P2O5)CC (mol %)", 2, 0},
    {FEP55, "55 FeO - 45 CC(P2O5)CC (mol %)", 2, 0}};
// clang-format on

TEST(GlassesP248_LiteratureGlasses, AppendsTheGallogermanateAndPhosphateGlasses) {
  const Glasses& g = classP248();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(52, total.curves);
  EXPECT_EQ(14, total.singles);
  for (int i : {0, 5, 7, 10}) {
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

// The sodium calcium phosphates: each composition its name's builder, the cobalt glass's family naming no cobalt;
// P1 on the solid phase, P2 on "undoped" and its four variants on the orientations of "doped", the index's phase
// naming the air; each variant's composition on its density and index alone, its base glass scaled to 99.5 or 99 wt %
// plus the dopant of its label; the notes naming the glass; the index falling with wavelength in zones that meet, the
// thermal sets from 293 to 623.16 K in zones that meet, the diffusivity within 20 % of k / (rho c) (P1's own within
// 15 %).
TEST(GlassesP248_LiteratureGlasses, CobaltPhosphatesAndTheirDopedVariants) {
  const Glasses& g = classP248();
  for (long uid : {P1, P2}) {
    const Material& m = g.byId(uid);
    EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), m.getFullName())),
              str(m.getComposition()))
        << uid;
    EXPECT_EQ("P Na Ca O GLASSES", str(m.getElementFamily())) << uid;
  }
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  struct Glass {
    long uid;
    int phase, orientation;  // of the density and thermal sets (-1: phase level)
    const char* glass;
  };
  const Glass GLASSES[] = {{P1, 0, -1, "P1"}, {P2, 0, -1, "P2"}, {P2, 1, 0, "P3"},
                           {P2, 1, 1, "P4"},  {P2, 1, 2, "P5"},  {P2, 1, 3, "P6"}};
  for (const Glass& c : GLASSES) {
    SCOPED_TRACE(c.glass);
    const bool variant = c.orientation >= 0;
    const int io = variant ? c.orientation : 0;
    const BlockOfData& rho = g.at(c.uid, P::DENSITY, c.phase, c.orientation);
    const BlockOfData& n = g.at(c.uid, P::REFRACTIVE_INDEX_VS_WL, c.phase, io);
    EXPECT_EQ(0u, str(rho.getNote()).find(std::string("glass ") + c.glass + " in reference"));
    EXPECT_EQ(std::string("glass ") + c.glass + " in the reference, " + air, str(n.getNote()));
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    const std::string label = variant ? g.orientationLabel(c.uid, P::DENSITY, 1, c.orientation) : "";
    EXPECT_EQ(variant ? "tested at $$20C$$, " + label : "tested at $$20C$$",
              g.orientationLabel(c.uid, P::REFRACTIVE_INDEX_VS_WL, c.phase, io));
    const std::string phase = c.uid == P1 ? "" : c.phase == 0 ? "undoped, " : "doped, ";
    EXPECT_EQ(phase + air, g.phaseLabel(c.uid, P::REFRACTIVE_INDEX_VS_WL, c.phase));
    EXPECT_EQ(str(rho.getComposition()), str(n.getComposition()));
    if (variant) {
      const std::string comp = str(rho.getComposition());
      const double dopant = std::stod(label), rest = 1 - dopant / 100;
      EXPECT_NEAR(48 * rest, wtPctOf(comp, "P2O5"), 1e-9);
      EXPECT_NEAR(20 * rest, wtPctOf(comp, "CoO"), 1e-9);
      EXPECT_NEAR(dopant, wtPctOf(comp, label.find("V2O5") != std::string::npos ? "V2O5" : "CuO"), 1e-9);
    } else {
      EXPECT_EQ("", str(rho.getComposition()));
    }
    EXPECT_EQ(300, n.getTemperature(0));
    EXPECT_EQ(900, n.getTemperature(2));
    expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_WL, 1e-6);
    for (double wl = 310; wl <= 900; wl += 10)
      EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl - 10))
          << wl;
    const BlockOfData& cp = g.at(c.uid, P::SPECIFIC_HEAT, c.phase, c.orientation);
    const BlockOfData& k = g.at(c.uid, P::THERMAL_CONDUCTIVITY, c.phase, c.orientation);
    const BlockOfData& a = g.at(c.uid, P::THERMAL_DIFFUSIVITY, c.phase, c.orientation);
    const double density = DataChecker::value(rho, P::DENSITY, 293.15);
    for (const BlockOfData* d : {&cp, &k, &a}) {
      EXPECT_EQ(std::string("glass ") + c.glass + " in the reference, " + extrapolated, str(d->getNote()));
      EXPECT_EQ(293, d->getTemperature(0));
      EXPECT_EQ(623.16, d->getTemperature(d->getNumOfEqu()));
      EXPECT_EQ(str(ReferencesGlasses::COO_PHOSPHATE_GLASSES_JAC_2011), str(d->getReference()));
    }
    expectZonesMeet(cp, P::SPECIFIC_HEAT, 1e-6);
    expectZonesMeet(k, P::THERMAL_CONDUCTIVITY, 1e-7);
    expectZonesMeet(a, P::THERMAL_DIFFUSIVITY, 1e-7);
    for (double T = 293; T <= 623; T += 10) {
      const double expected = DataChecker::value(k, P::THERMAL_CONDUCTIVITY, T) /
                              (density * 4.184 * DataChecker::value(cp, P::SPECIFIC_HEAT, T));
      EXPECT_NEAR(expected, DataChecker::value(a, P::THERMAL_DIFFUSIVITY, T), 0.2 * expected) << T;
    }
  }
}

// The barium phosphate: the element list's Ba to P the name's BaO to twice its P2O5, Tg 683.15 K; every set on phase
// 0 "glass", dL/L nought at 293 K and the cube root of the density's fall, the mean expansion its quotient by (T - 293)
// and the CTE its derivative. The iron phosphates: the resistivity and conductivity one ln-ln text on one range from
// below room temperature, their product 1, the scatter note on both and the reciprocal remark on the conductivity, the
// resistivity falling as the glass warms and with the iron.
TEST(GlassesP248_LiteratureGlasses, BariumAndIronPhosphates) {
  const Glasses& g = classP248();
  const Material& b = g.byId(BAP);
  const std::string atoms = atomListOf(str(b.getComposition()));
  EXPECT_NEAR(50.0 / 100.0, std::stod(atoms) / numberAfter(atoms, "Ba, "), 0.002);
  EXPECT_EQ(683.15, b.getTg());
  const BlockOfData &rho = g.at(BAP, P::DENSITY, 0), &dll = g.at(BAP, P::DL_L, 0), &mte = g.at(BAP, P::MTE, 0),
                    &cte = g.at(BAP, P::CTE, 0);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ("glass", g.phaseLabel(BAP, p, 0)) << p;
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-8);
  const double rho293 = DataChecker::value(rho, P::DENSITY, 293);
  for (double T = 303; T <= 678; T += 15) {
    const double e = DataChecker::value(dll, P::DL_L, T), h = 0.01;
    EXPECT_NEAR(std::cbrt(rho293 / DataChecker::value(rho, P::DENSITY, T)) - 1, e, 1e-4) << T;
    const double slope = (DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 1e-3 * slope) << T;
    if (T > 320) {
      EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 1e-3 * e / (T - 293)) << T;
    }
  }
  for (long uid : {FEP50, FEP55}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = g.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, r.getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, c.getEquationType());
    EXPECT_EQ("scatter +/- 15%", str(r.getNote()));
    EXPECT_EQ("scatter +/- 15%, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(c.getNote()));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    EXPECT_LT(r.getTemperature(0), 293);
    for (int k = 0; k <= 1; ++k) EXPECT_EQ(r.getTemperature(k), c.getTemperature(k));
    for (double T = r.getTemperature(0) + 10; T <= r.getTemperature(1); T += 10) {
      EXPECT_NEAR(
          1, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, T) * DataChecker::value(c, P::ELECTRICAL_CONDUCTIVITY, T),
          1e-9)
          << T;
      EXPECT_LT(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, T),
                DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, T - 10))
          << T;
    }
  }
  EXPECT_GT(DataChecker::value(g.at(FEP50, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 300),
            DataChecker::value(g.at(FEP55, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 300));
}

}  // namespace
