// The two- and three-oxide silicate glasses of zDefineGlassesP243, opening with a material and grouped behind three
// separators tagged "Si": compositions from the atoms of 100 formula units, Tg and Tm as written; the heat capacity
// and specific heat over the mixture's molar mass; the melts by the rotating crucible method; the index at 632.8 nm
// split at Tm between glass and melt; the glassy densities; the laboratory's density with dL/L and the mean CTE from
// it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP240_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesHighTemperaturesHighPressures.h"
#include "notes/ReferencesMetTrans.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& classP243() { return oharaClass(243, 22); }

// clang-format off
const CountRow ROWS[] = {
    {1464, "CC(95 SiO2 - 5 Al2O3)CC (mol %)", 2, 0}, {1465, "CC(93.9 SiO2 - 6.1 Al2O3)CC (mol %)", 2, 0},
    {1466, "CC(93 SiO2 - 7 Al2O3)CC (mol %)", 2, 0}, {1467, "CC(90.6 SiO2 - 9.4 Al2O3)CC (mol %)", 2, 0},
    {-1, "-----", 0, 0},
    {15131, "CC(67 SiO2 - 33 Na2O)CC (mol %)", 1, 0}, {16608, "CC(60 SiO2 - 40 Na2O)CC (mol %)", 2, 0},
    {15132, "CC(59 SiO2 - 35 Na2O - 6 Al2O3)CC (mol %)", 3, 1}, {15133, "CC(55 SiO2 - 36 Na2O - 9 Al2O3)CC (mol %)", 1, 0},
    {16606, "CC(60 SiO2 - 28 Na2O - 12 Al2O3)CC (mol %)", 2, 1},
    {16968, "CC(60 SiO2 - 26.7 Na2O - 13.3 Al2O3)CC (mol %)", 3, 0},
    {16607, "CC(60 SiO2 - 20 Na2O - 20 Al2O3)CC (mol %)", 5, 0}, {16609, "CC(50 SiO2 - 25 Na2O - 25 Al2O3)CC (mol %)", 2, 1},
    {16610, "CC(75 SiO2 - 12.5 Na2O - 12.5 Al2O3)CC (mol %)", 2, 1},
    {-1, "-----", 0, 0},
    {15134, "CC(67 SiO2 - 33 Li2O)CC (mol %)", 1, 0}, {15135, "CC(59 SiO2 - 35 Li2O - 6 Al2O3)CC (mol %)", 1, 0},
    {15136, "CC(55 SiO2 - 36 Li2O - 9 Al2O3)CC (mol %)", 1, 0},
    {-1, "-----", 0, 0},
    {1468, "CC(96 SiO2 - 4 GeO2)CC (mol %)", 2, 0}, {1469, "CC(94 SiO2 - 6 GeO2)CC (mol %)", 2, 0},
    {1470, "CC(89.8 SiO2 - 10.2 GeO2)CC (mol %)", 2, 0}};

// A glass's family, Tg and Tm (0 where not set).
struct Identity {
  long uid;
  const char* family;
  double tg, tm;
};
const Identity IDENTITY[] = {
    {1464, "Si Al GLASSES", 0, 0}, {1467, "Si Al GLASSES", 0, 0}, {15131, "Si Na GLASSES", 721, 0},
    {16608, "Si Na GLASSES", 0, 1194}, {15132, "Si Na GLASSES", 750, 1093}, {15133, "Si Na GLASSES", 780, 0},
    {16606, "Si Na GLASSES", 0, 1330}, {16968, "Si Na O GLASSES", 843.15, 0}, {16607, "Si Na O GLASSES", 1063.15, 1686},
    {16609, "Si Na GLASSES", 0, 1802}, {16610, "Si Na GLASSES", 0, 1380}, {15134, "Si O Li GLASSES", 731, 0},
    {15135, "Si O Li Al GLASSES", 738, 0}, {15136, "Si O Li Al GLASSES", 742, 0}, {1468, "Si Ge O GLASSES", 0, 0},
    {1470, "Si Ge GLASSES", 0, 0}};

// A glass's index at 632.8 nm: the glass's breakpoints (ending at the melt's first) and the melt's last.
struct MeltIndex {
  long uid;
  std::vector<double> glass;
  double top;
};
const MeltIndex INDEX[] = {{16608, {323, 1194}, 1868.16}, {15132, {328, 1093.16}, 1898.16},
                           {16606, {323, 1265, 1330}, 1853.16}, {16607, {323, 1436, 1686}, 1803.16},
                           {16609, {323, 1699, 1802}, 1858.16}, {16610, {323, 1096, 1380}, 1858.16}};
// clang-format on

TEST(GlassesP243_SilicatesByMol, AppendsNineteenGlassesAboutThreeSeparators) {
  const Glasses& g = classP243();
  expectSchottClassCounts(g, ROWS, 38, 4);
  for (int i : {4, 14, 18}) expectTaggedSeparator(g.record(i), "Si");
}

// The family as listed, Tg and Tm as written; the composition in wt %, mol % and of the atoms, with its molar mass.
TEST(GlassesP243_SilicatesByMol, IdentityOfTheMixtures) {
  const Glasses& g = classP243();
  for (const Identity& i : IDENTITY) {
    SCOPED_TRACE(i.uid);
    const Material& m = g.byId(i.uid);
    EXPECT_EQ(i.family, str(m.getElementFamily()));
    EXPECT_EQ(i.tg, m.getTg());
    EXPECT_EQ(i.tm, m.getTmp());
    const std::string compo = str(m.getComposition());
    EXPECT_NE(std::string::npos, compo.find("(mol %) or "));
    EXPECT_NE(std::string::npos, compo.find("(at %), MW = "));
    EXPECT_NEAR(std::stod(compo.substr(compo.find("MW = ") + 5)), m.getMolecularWeight(), 1e-9);
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

// The calorimetry from 5 K, zones meeting at 20 and 110 K, the middle of degree 5; the specific heat the heat
// capacity over the mixture's molar mass within 1E-06 (62.178 g/mol for 1464, 64.629 for 1470), both rising.
TEST(GlassesP243_SilicatesByMol, HeatCapacityOverTheMolarMass) {
  const Glasses& g = classP243();
  for (long uid : {1464L, 1465L, 1466L, 1467L, 1468L, 1469L, 1470L}) {
    SCOPED_TRACE(uid);
    const BlockOfData &h = g.at(uid, P::HEAT_CAPACITY, 0), &c = g.at(uid, P::SPECIFIC_HEAT, 0);
    for (const BlockOfData* d : {&h, &c}) {
      EXPECT_EQ(std::vector<double>({5, 20, 110, 300}), breaksOf(*d));
      EXPECT_EQ(5, degreesOf(*d)[1]);
      EXPECT_EQ(str(ReferencesGlasses::INROG_MATS_1988), str(d->getReference()));
      EXPECT_EQ("2% error, calorimetric method with pulse heating", str(d->getNote()));
    }
    expectZonesMeet(h, P::HEAT_CAPACITY, 2e-6);
    const double molar = g.byId(uid).getMolecularWeight();
    double ratio = 0;
    for (double T = 5; T <= 300; T += 1) {
      const double r = valueAt(h, P::HEAT_CAPACITY, T) / valueAt(c, P::SPECIFIC_HEAT, T);
      if (ratio == 0) ratio = r;
      EXPECT_NEAR(1, r / ratio, 1e-6) << T;
      if (T > 5) {
        EXPECT_GT(valueAt(h, P::HEAT_CAPACITY, T), valueAt(h, P::HEAT_CAPACITY, T - 1)) << T;
      }
    }
    EXPECT_NEAR(molar, ratio, 0.01);
  }
  auto ratioOf = [&](long uid) {
    return valueAt(g.at(uid, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 300) /
           valueAt(g.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 300);
  };
  EXPECT_NEAR(62.178, ratioOf(1464), 1e-3);
  EXPECT_NEAR(64.629, ratioOf(1470), 1e-3);
}

// The melts in the liquid, ln(eta) in 1/T to 1823.16 K, of version "958", falling; 1423 K's 26 Pa-s for 67 SiO2 -
// 33 Na2O.
TEST(GlassesP243_SilicatesByMol, MeltsOfTheRotatingCrucible) {
  const Glasses& g = classP243();
  for (long uid : {15131L, 15132L, 15133L, 15134L, 15135L, 15136L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), g.phaseLabel(uid, P::VISCOSITY, 1));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
    EXPECT_EQ("958", str(melt.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ReferencesHighTemperaturesHighPressures::HTHP_2022), str(melt.getReference()));
    EXPECT_DOUBLE_EQ(1823.16, melt.getTemperature(1));
    for (double T = melt.getTemperature(0) + 10; T <= 1823; T += 10)
      EXPECT_LT(valueAt(melt, P::VISCOSITY, T), valueAt(melt, P::VISCOSITY, T - 10)) << T;
  }
  EXPECT_NEAR(26, valueAt(g.at(15131, P::VISCOSITY, 1), P::VISCOSITY, 1423), 0.5);
}

// The index at 632.8 nm (its extra value and label) in the glass from its first breakpoint to the melt's first,
// Tm (1093.16 K against 15132's Tm of 1093 K), in the melt on to its top; glass and melt meeting there within 1E-09;
// the notes the journal's base note and "measured in vacuum" (16608's the latter alone, its two sets one text).
TEST(GlassesP243_SilicatesByMol, IndexSplitAtTheMeltingPoint) {
  const Glasses& g = classP243();
  const std::string vacuum = str(ConstantsForRefractiveIndexData::MEASURED_IN_VACUUM);
  for (const MeltIndex& i : INDEX) {
    SCOPED_TRACE(i.uid);
    const BlockOfData &glass = g.at(i.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0),
                      &melt = g.at(i.uid, P::REFRACTIVE_INDEX_VS_T, 1, 0);
    EXPECT_EQ(i.glass, breaksOf(glass));
    EXPECT_EQ(i.glass.back(), melt.getTemperature(0));
    EXPECT_EQ(i.top, melt.getTemperature(melt.getNumOfEqu()));
    EXPECT_NEAR(g.byId(i.uid).getTmp(), i.glass.back(), 0.2);
    EXPECT_NEAR(valueAt(glass, P::REFRACTIVE_INDEX_VS_T, i.glass.back()),
                valueAt(melt, P::REFRACTIVE_INDEX_VS_T, i.glass.back()), 1e-9);
    expectZonesMeet(glass, P::REFRACTIVE_INDEX_VS_T, 1e-9);
    expectZonesMeet(melt, P::REFRACTIVE_INDEX_VS_T, 1e-9);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE) + ", " + vacuum,
              g.phaseLabel(i.uid, P::REFRACTIVE_INDEX_VS_T, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE) + ", " + vacuum,
              g.phaseLabel(i.uid, P::REFRACTIVE_INDEX_VS_T, 1));
    for (const BlockOfData* d : {&glass, &melt}) {
      EXPECT_DOUBLE_EQ(632.8, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("978", str(d->getAddEditHistoryVersionStr()));
      EXPECT_EQ(i.uid == 16608 ? vacuum : str(ReferencesMetTrans::MMT_2003_BASE_NOTE) + ", " + vacuum,
                str(d->getNote()));
    }
    EXPECT_EQ("measured at 632.8 nm", g.orientationLabel(i.uid, P::REFRACTIVE_INDEX_VS_T, 1, 0));
    EXPECT_LT(valueAt(melt, P::REFRACTIVE_INDEX_VS_T, i.top), valueAt(glass, P::REFRACTIVE_INDEX_VS_T, i.glass[0]));
  }
  EXPECT_EQ(str(g.at(16608, P::REFRACTIVE_INDEX_VS_T, 0, 0).getEquation(0)),
            str(g.at(16608, P::REFRACTIVE_INDEX_VS_T, 1, 0).getEquation(0)));
}

// The glassy densities at room temperature (orientation 0 "glassy"), 15132's and its index's tested lot one
// composition; the laboratory's glasses under "glass": dL/L from the density within 1E-05, the mean CTE from dL/L
// within 3E-03 (relative) away from 293 K.
TEST(GlassesP243_SilicatesByMol, DensitiesAndTheLaboratorysExpansion) {
  const Glasses& g = classP243();
  struct Glassy {
    long uid;
    double rho;
  };
  for (const Glassy& d : {Glassy{15132, 2.421}, Glassy{16606, 2.418}, Glassy{16609, 2.504}, Glassy{16610, 2.373}}) {
    const BlockOfData& s = g.at(d.uid, P::DENSITY, 0, 0);
    EXPECT_TRUE(s.isSinglePointData()) << d.uid;
    EXPECT_DOUBLE_EQ(d.rho, valueAt(s, P::DENSITY, 293.15)) << d.uid;
    EXPECT_EQ("glassy", g.orientationLabel(d.uid, P::DENSITY, 0, 0));
    EXPECT_EQ(d.uid == 15132, !str(s.getComposition()).empty()) << d.uid;
  }
  const std::string lot = str(g.at(15132, P::DENSITY, 0, 0).getComposition());
  EXPECT_NE(std::string::npos, lot.find("(at %), MW = "));
  for (int o : {0, 1}) EXPECT_EQ(lot, str(g.at(15132, P::REFRACTIVE_INDEX_VS_T, o, 0).getComposition())) << o;
  for (long uid : {16968L, 16607L}) {
    SCOPED_TRACE(uid);
    const BlockOfData &rho = g.at(uid, P::DENSITY, 0), &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0);
    EXPECT_EQ("glass", g.phaseLabel(uid, P::DENSITY, 0));
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, rho.getRefTemperatureK());
    EXPECT_EQ(breaksOf(rho), breaksOf(dll));
    expectZonesMeet(rho, P::DENSITY, 1e-7);
    const double rho293 = valueAt(rho, P::DENSITY, 293);
    for (double T = 293; T <= rho.getTemperature(rho.getNumOfEqu()); T += 5) {
      EXPECT_NEAR(std::cbrt(rho293 / valueAt(rho, P::DENSITY, T)) - 1, valueAt(dll, P::DL_L, T), 1e-5) << T;
      if (T > 300) {
        EXPECT_NEAR(1, valueAt(mte, P::MTE, T) * (T - 293) / valueAt(dll, P::DL_L, T), 3e-3) << T;
      }
    }
  }
  EXPECT_EQ(std::vector<double>({293, 693, 1233.16}), breaksOf(g.at(16968, P::MTE, 0)));
  EXPECT_EQ(std::vector<double>({293, 1053, 1063, 1798.16}), breaksOf(g.at(16607, P::MTE, 0)));
}

}  // namespace
