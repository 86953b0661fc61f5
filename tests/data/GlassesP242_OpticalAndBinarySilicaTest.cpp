// The optical glasses and binary silica glasses of zDefineGlassesP242 in four groups behind separators tagged "O",
// "O", "O" and "Si": the Bausch & Lomb glasses' seven sets of one article, their expansion group one cubic, the
// density carried along it, the index at 20 C meeting the V value of the note, the transmission of 10 mm from 300 to
// 4000 nm; the Eastman Kodak glasses' index and expansion alone; the silica glasses' compositions from their atoms
// and their specific heat the heat capacity over the mixture's molar mass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP240_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& classP242() { return oharaClass(242, 28); }

// A Bausch & Lomb glass: its single index at 589.3 nm, the degree of its index curve, its transmission breakpoints
// and plateau, its density at 293 K.
struct OpticalGlass {
  long uid;
  double n;
  int degree;
  std::vector<double> transmission;
  double plateau, rho;
};
// clang-format off
const OpticalGlass OPTICAL[] = {
    {1440, 1.523, 5, {300, 340, 380, 400, 1000, 2000, 3000, 4000}, 0.993, 2.53},
    {1441, 1.5105, 5, {300, 340, 360, 400, 1000, 2000, 3000, 4000}, 0.995, 2.48},
    {1442, 1.5168, 5, {300, 340, 380, 400, 700, 1000, 2000, 3000, 4000}, 0.996, 2.53},
    {1443, 1.5723, 5, {300, 320, 380, 400, 700, 1000, 2000, 3000, 4000}, 0.995, 3.21},
    {1444, 1.61105, 6, {300, 320, 340, 360, 380, 400, 700, 800, 3000, 4000}, 0.994, 3.58},
    {1445, 1.6106, 5, {300, 320, 340, 360, 380, 400, 1000, 2000, 3000, 4000}, 0.994, 3.57},
    {1446, 1.6167, 6, {300, 320, 360, 420, 600, 2000, 3000, 4000}, 0.994, 3.64},
    {1447, 1.7202, 6, {300, 340, 360, 420, 500, 600, 2000, 3000, 4000}, 0.993, 4.51},
    {1448, 1.5838, 5, {300, 320, 360, 380, 400, 1000, 2000, 3000, 4000}, 0.995, 3.31},
    {1449, 1.5287, 6, {300, 320, 340, 360, 380, 400, 1000, 2000, 3000, 4000}, 0.995, 2.73}};

// A silica glass with boron oxide or alumina: its breakpoints and the mixture's molar mass.
struct BinaryGlass {
  long uid;
  std::vector<double> breaks;
  double molarMass;
};
const BinaryGlass BINARY[] = {
    {1454, {5, 30, 300}, 60.1453}, {1455, {5, 10, 20, 180, 300}, 60.2216}, {1456, {5, 10, 20, 180, 300}, 60.2664},
    {1457, {5, 20, 110, 300}, 60.4991}, {1458, {5, 20, 110, 300}, 60.8262}, {1459, {5, 20, 110, 300}, 61.6100},
    {1460, {5, 20, 110, 170, 300}, 62.9451}, {1461, {5, 20, 110, 300}, 60.3314}, {1462, {5, 20, 110, 300}, 61.0349},
    {1463, {5, 20, 110, 300}, 61.3406}};

const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {1440, "Bausch & Lomb crown (C-1)", 6, 1}, {1441, "Bausch & Lomb borosilicate crown (BSC-1)", 6, 1},
    {1442, "Bausch & Lomb borosilicate crown (BSC-2)", 6, 1}, {1443, "Bausch & Lomb light barium crown (LBC-2)", 6, 1},
    {1444, "Bausch & Lomb dense barium crown (DBC-1)", 6, 1}, {1445, "Bausch & Lomb dense barium crown (DBC-3)", 6, 1},
    {1446, "Bausch & Lomb dense flint (DF-2)", 6, 1}, {1447, "Bausch & Lomb extra dense flint (EDF-3)", 6, 1},
    {1448, "Bausch & Lomb barium flint (BF-1)", 6, 1}, {1449, "Bausch & Lomb crown flint (CF-1)", 6, 1},
    {-1, "-----", 0, 0},
    {1450, "Eastman Kodak #11", 3, 1}, {1451, "Eastman Kodak #32", 3, 1}, {1452, "Eastman Kodak #33", 3, 1},
    {1453, "Eastman Kodak #45", 3, 1},
    {-1, "-----", 0, 0},
    {1454, "99.36 CC(SiO2)CC - 0.64 CC(B2O3)CC (mol %)", 2, 0}, {1455, "CC(98.56 SiO2 - 1.44 B2O3)CC (mol %)", 2, 0},
    {1456, "CC(98.09 SiO2 - 1.91 B2O3)CC (mol %)", 2, 0}, {1457, "CC(95.65 SiO2 - 4.35 B2O3)CC (mol %)", 2, 0},
    {1458, "CC(92.22 SiO2 - 7.78 B2O3)CC (mol %)", 2, 0}, {1459, "CC(84 SiO2 - 16 B2O3)CC (mol %)", 2, 0},
    {1460, "CC(70 SiO2 - 30 B2O3)CC (mol %)", 2, 0},
    {-1, "-----", 0, 0},
    {1461, "CC(99.41 SiO2 - 0.59 Al2O3)CC (mol %)", 2, 0}, {1462, "CC(97.73 SiO2 - 2.27 Al2O3)CC (mol %)", 2, 0},
    {1463, "CC(97 SiO2 - 3 Al2O3)CC (mol %)", 2, 0}};
// clang-format on

TEST(GlassesP242_OpticalAndBinarySilica, AppendsTwentyFourGlassesInFourGroups) {
  const Glasses& g = classP242();
  expectSchottClassCounts(g, ROWS, 92, 14);
  for (int i : {0, 11, 16}) expectTaggedSeparator(g.record(i), "O");
  expectTaggedSeparator(g.record(24), "Si");
}

// No composition or molecular weight, the note the V value; every set of the 1949 article, the index curve and the
// transmission of version "988"; the single index at 589.3 nm (its second value) within 6E-04 of the curve there,
// and the curve's V within 0.25 of the note's; the curve of its degree from 404.7 to 766.5 nm, falling.
TEST(GlassesP242_OpticalAndBinarySilica, BauschAndLombIndexOfTheArticle) {
  const Glasses& g = classP242();
  for (const OpticalGlass& o : OPTICAL) {
    SCOPED_TRACE(o.uid);
    const Material& m = g.byId(o.uid);
    EXPECT_EQ("Si O GLASSES", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, m.getMolecularWeight());
    EXPECT_EQ(0, m.getTg());
    DataTest::forEachDataSet(m, [&](int property, int, int, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesGlasses::JOSA_1949), str(d.getReference())) << property;
      const bool later = property == P::REFRACTIVE_INDEX_VS_WL || property == P::TRANSMISSION_VS_WL;
      EXPECT_EQ(later ? "988" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << property;
    });
    const BlockOfData& single = g.at(o.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(single.isSinglePointData());
    EXPECT_DOUBLE_EQ(o.n, valueAt(single, P::REFRACTIVE_INDEX_VS_T, 293.15));
    EXPECT_DOUBLE_EQ(589.26, single.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("measured at 589.3 nm", g.orientationLabel(o.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    const BlockOfData& n = g.at(o.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ(std::vector<double>({404.7, 766.5}), breaksOf(n));
    EXPECT_EQ(std::vector<int>{o.degree}, degreesOf(n));
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    auto at = [&](double wl) { return valueAt(n, P::REFRACTIVE_INDEX_VS_WL, wl); };
    EXPECT_NEAR(o.n, at(589.26), 6e-4);
    const std::string note = str(m.getMaterialNote());
    ASSERT_EQ(0u, note.find("V = "));
    EXPECT_NEAR(std::stod(note.substr(4)), (at(589.26) - 1) / (at(486.13) - at(656.27)), 0.25);
    for (double wl = 406; wl <= 766.5; wl += 2) EXPECT_LT(at(wl), at(wl - 2)) << wl;
  }
  EXPECT_NEAR(1.5838, valueAt(g.at(1448, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26), 5e-5);
  EXPECT_NEAR(1.5286, valueAt(g.at(1449, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26), 5e-5);
}

// One cubic from 79 to 373.16 K, nought at 293 K within 1E-12: the CTE its derivative (to the 4E-12 per K a
// one-kelvin difference of the cubic leaves), the mean CTE its quotient by
// (T - 293 K) within 3E-06 (C-1's refitted quadratic), the density the table's value at 293 K carried along it within
// 1E-06; the Kodak glasses the first three alone.
TEST(GlassesP242_OpticalAndBinarySilica, ExpansionGroupFrom79K) {
  const Glasses& g = classP242();
  std::vector<long> uids;
  for (const OpticalGlass& o : OPTICAL) uids.push_back(o.uid);
  for (long uid : {1450L, 1451L, 1452L, 1453L}) uids.push_back(uid);
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const bool kodak = uid >= 1450;
    double rho = 0;
    for (const OpticalGlass& o : OPTICAL) rho = o.uid == uid ? o.rho : rho;
    expectExpansionGroup(g, uid, 3e-6, rho, 1e-6);
    const BlockOfData &dll = g.at(uid, P::DL_L, 0), &cte = g.at(uid, P::CTE, 0);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
    EXPECT_EQ(0, cte.getRefTemperatureK());
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(std::vector<double>({79, 373.16}), breaksOf(g.at(uid, p, 0))) << p;
      EXPECT_EQ(std::vector<int>{p == P::DL_L ? 3 : 2}, degreesOf(g.at(uid, p, 0))) << p;
    }
    for (double T = 80; T <= 373; T += 10)
      EXPECT_NEAR(valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5), valueAt(cte, P::CTE, T), 5e-12) << T;
    EXPECT_EQ(kodak, g.find(uid, P::DENSITY, 0) == nullptr);
    if (kodak) {
      const Material& m = g.byId(uid);
      EXPECT_EQ("silica free glass", str(m.getComposition()));
      EXPECT_EQ("", str(m.getElementFamily()));
      EXPECT_EQ("", str(m.getMaterialNote()));
      EXPECT_EQ(0, m.getMolecularWeight());
    } else {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
                str(g.at(uid, P::DENSITY, 0).note));
    }
  }
}

// The internal transmission of 10 mm at 20 C on the glass's breakpoints from 300 to 4000 nm: zones meeting within
// 5E-05, from 1E-06 (never nought) to the glass's plateau of 0.993 to 0.997, which it reaches (C-1's quadratic
// into it rising 4E-04 above); about 1E-06 at 4000 nm;
// BF-1 and CF-1 the constant 0.995 from 400 to 1000 nm.
TEST(GlassesP242_OpticalAndBinarySilica, TransmissionOfTenMillimetres) {
  const Glasses& g = classP242();
  for (const OpticalGlass& o : OPTICAL) {
    SCOPED_TRACE(o.uid);
    const BlockOfData& t = g.at(o.uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ("LL(10 mm)LL thick", g.phaseLabel(o.uid, P::TRANSMISSION_VS_WL, 0));
    EXPECT_EQ("tested at $$20C$$, internal transmission", g.orientationLabel(o.uid, P::TRANSMISSION_VS_WL, 0, 0));
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK());
    EXPECT_EQ(o.transmission, breaksOf(t));
    expectZonesMeet(t, P::TRANSMISSION_VS_WL, 5e-5);
    double top = 0;
    for (double wl = 300; wl <= 4000; wl += 1) {
      const double v = valueAt(t, P::TRANSMISSION_VS_WL, wl);
      EXPECT_GE(v, 9e-7) << wl;
      top = std::fmax(top, v);
    }
    EXPECT_GE(top, o.plateau - 1e-9);
    EXPECT_LE(top, o.plateau + 4e-4);
    EXPECT_GE(top, 0.993 - 1e-9);
    EXPECT_LE(top, 0.997);
    EXPECT_NEAR(1e-6, valueAt(t, P::TRANSMISSION_VS_WL, 4000), 1e-6);
  }
  for (long uid : {1448L, 1449L}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    for (double wl = 400; wl <= 1000; wl += 50) EXPECT_NEAR(0.995, valueAt(t, P::TRANSMISSION_VS_WL, wl), 1e-9) << wl;
  }
}

// The compositions from the atoms of 100 formula units (molar mass the table's); the families "Si B" for the boron
// glasses but 1454, "Si" for the alumina glasses; the heat capacity and specific heat of the calorimetry on one set of
// breakpoints from 5 to 300 K, zones meeting, the specific heat the heat capacity over the molar mass within 1E-06
// (1454's texts within 5E-07, 1457's third zone within 1 %), rising with temperature.
TEST(GlassesP242_OpticalAndBinarySilica, BinarySilicaHeatCapacity) {
  const Glasses& g = classP242();
  for (const BinaryGlass& b : BINARY) {
    SCOPED_TRACE(b.uid);
    const Material& m = g.byId(b.uid);
    const std::string compo = str(m.getComposition());
    EXPECT_NE(std::string::npos, compo.find("(mol %) or "));
    EXPECT_NE(std::string::npos, compo.find("(at %), MW = "));
    EXPECT_NEAR(b.molarMass, m.getMolecularWeight(), 0.006);
    const bool boron = compo.find("B2O3") != std::string::npos;
    EXPECT_EQ(boron && b.uid != 1454 ? "Si B GLASSES" : "Si GLASSES", str(m.getElementFamily()));
    const BlockOfData &h = g.at(b.uid, P::HEAT_CAPACITY, 0), &c = g.at(b.uid, P::SPECIFIC_HEAT, 0);
    EXPECT_EQ(b.breaks, breaksOf(h));
    EXPECT_EQ(b.breaks, breaksOf(c));
    EXPECT_EQ(0, h.getRefTemperatureK());
    EXPECT_EQ(str(h.getNote()), str(c.getNote()));
    EXPECT_EQ(str(ReferencesGlasses::INROG_MATS_1988), str(h.getReference()));
    expectZonesMeet(h, P::HEAT_CAPACITY, 1e-6);
    expectZonesMeet(c, P::SPECIFIC_HEAT, 1e-7);
    for (double T = 5; T <= 300; T += 1) {
      const double q = valueAt(h, P::HEAT_CAPACITY, T) / b.molarMass;
      EXPECT_NEAR(1, valueAt(c, P::SPECIFIC_HEAT, T) / q, b.uid == 1457 && T > 110 ? 0.01 : 1e-6) << T;
      if (T > 5) {
        EXPECT_GT(valueAt(h, P::HEAT_CAPACITY, T), valueAt(h, P::HEAT_CAPACITY, T - 1)) << T;
      }
    }
  }
  EXPECT_EQ(5, degreesOf(g.at(1457, P::HEAT_CAPACITY, 0))[2]);
  EXPECT_EQ(4, degreesOf(g.at(1457, P::SPECIFIC_HEAT, 0))[2]);
}

}  // namespace
