// The Corning borosilicates 51-V, 51-D, 51-L (amber) and 33
// (zDefineGlassesP009): the separator and four records with their six data
// sets each, compositions from the oxide lists, the index at the helium d
// line, the expansion group and density, and the melts through the fixed
// points.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Loads the borosilicate records once and checks them against one table of source values, from
// which the tests also derive what they expect: composition text, notes, density along the
// expansion and limits of the melt. The tests share the const object and do not depend on their
// order. Fixed points stand in the table as whole degrees Celsius and are turned into kelvin where
// a set is evaluated.
const Glasses& g() {
  static const Glasses glasses(9, 9, 40, 5);
  return glasses;
}

const CountRow ROWS[] = {
    {-1, "-----", 0, 0},           {10614, "Corning 51-V", 5, 1}, {10615, "Corning 51-D", 5, 1},
    {10616, "Corning 51-L (amber)", 5, 1}, {10617, "Corning 33", 5, 1},
};

struct GlassRow {
  long uid;
  // The oxide list in weight percent is the input of the composition builder; the record stores
  // the builder's text instead.
  const char* oxides;
  int strain, annealing, softening, working;
  double n, a, rho;
};
const GlassRow GLASSES[] = {
    {10614, "72 SiO2, 11.5 B2O3, 6.8 Al2O3, 6.5 Na2O, 2.4 K2O, 0.35 CaO, 0.35 MgO (wt %)", 525, 570, 785, 1130, 1.49,
     5.4e-6, 2.33},
    {10615, "73 SiO2, 11.2 B2O3, 6.8 Al2O3, 6.8 Na2O, 1.2 K2O, 0.5 CaO, 0.5 MgO (wt %)", 515, 555, 777, 1155, 1.49, 5.1e-6,
     2.34},
    {10616, "69 SiO2, 10 B2O3, 6 Al2O3, 6 Na2O, 3 TiO2, 2 K2O, 1.5 BaO, 1 Fe2O3, 0.5 CaO, 0.5 MgO (wt %)", 515, 550, 765,
     1140, 1.5, 5.3e-6, 2.37},
    {10617, "80 SiO2, 12.7 B2O3, 4.3 Na2O, 2.6 Al2O3, 0.1 K2O (wt %)", 515, 565, 825, 1240, 1.47, 3.25e-6, 2.23},
};

TEST(GlassesP009_CorningBorosilicate, AppendsASeparatorAndFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(20, total.curves);
  EXPECT_EQ(4, total.singles);
  const Material& sep = g().record(0);
  EXPECT_EQ("Si", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getComposition()));
  // The identifier joins record id, property number, phase and orientation; -1 stands for a set
  // without an orientation.
  EXPECT_EQ("10614|0|0|-1", str(g().at(10614, P::DL_L, 0).getDatasetUniqueIdentifierStr()));
}

// The composition is the builder's text of the oxide list; its molar mass
// becomes the record's (63.41 g/mol for 51-V).
TEST(GlassesP009_CorningBorosilicate, IdentityFromOxideLists) {
  for (const GlassRow& r : GLASSES) {
    SCOPED_TRACE(r.uid);
    const Material& m = g().byId(r.uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), r.oxides)), str(m.getComposition()));
    // Silica, the main component, has 60.08 g/mol, and the other oxides shift the mean only
    // moderately, so a value outside 60 to 68 points to a misread list.
    EXPECT_GT(m.getMolecularWeight(), 60.0);
    EXPECT_LT(m.getMolecularWeight(), 68.0);
    EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(r.strain, r.annealing, r.softening, r.working)),
              str(m.getMaterialNote()));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ(0.0, m.getTg());
  }
  EXPECT_NEAR(63.41, g().byId(10614).getMolecularWeight(), 1e-9);
  // The builder scales the list to 100 %: the 51-V figures add up to 99.9, so 72 becomes 72 /
  // 0.999 = 72.07. The 51-D figures add up to exactly 100 and keep their 73 and 11.2.
  EXPECT_NE(std::string::npos, str(g().byId(10614).getComposition()).find("72.07 CC(SiO2)CC"));
  EXPECT_EQ(0, str(g().byId(10615).getComposition()).find("73 CC(SiO2)CC, 11.2 CC(B2O3)CC"));
}

TEST(GlassesP009_CorningBorosilicate, IndexExpansionAndDensity) {
  for (const GlassRow& r : GLASSES) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ("measured in air", g().phaseLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0));
    EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    const BlockOfData& n = g().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(r.n, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 293.15));
    expectMeanExpansion(g(), r.uid, r.a, r.rho, "limited data");
    const BlockOfData& dll = g().at(r.uid, P::DL_L, 0);
    const BlockOfData& rho = g().at(r.uid, P::DENSITY, 0);
    EXPECT_NEAR(r.rho, DataChecker::value(rho, P::DENSITY, 293), 1e-8);
    // For Corning 33 at 573 K, dL/L is 3.25e-6 * 280 = 9.1e-4 and the density 2.23 / 1.00091^3 =
    // 2.2239 g/cm3.
    for (double T = 273; T <= 573.16; T += 5) {
      EXPECT_DOUBLE_EQ(r.a, DataChecker::value(g().at(r.uid, P::CTE, 0), P::CTE, T));
      EXPECT_NEAR(r.rho / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3), DataChecker::value(rho, P::DENSITY, T),
                  1e-8) << T;
    }
  }
}

// Each melt is the least-squares quadratic in 1/T through the four fixed
// points: 51-V gives ln(viscosity) 31.263 at its strain point and 6.869 at
// its working point, Corning 33 31.193 and 6.881.
TEST(GlassesP009_CorningBorosilicate, Melts) {
  for (const GlassRow& r : GLASSES) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
    EXPECT_EQ(r.strain + 273, v.getTemperature(0));
    // Rounding to two decimals removes the error of the floating-point sum, which the exact
    // comparison would otherwise see; 51-V's limit is 1130 + 273.16 = 1403.16 K.
    EXPECT_EQ(std::round((r.working + 273.16) * 100) / 100, v.getTemperature(1));
    const int points[] = {r.strain, r.annealing, r.softening, r.working};
    const double decades[] = {13.5, 12.0, 6.6, 3.0};
    // Three coefficients cannot in general meet four points, so each may miss by up to 0.15
    // decades. 51-V's 31.263 at the strain point is 31.263 / 2.3026 = 13.58 decades, 0.08 above
    // the nominal 13.5.
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(decades[k], std::log10(DataChecker::value(v, P::VISCOSITY, points[k] + 273)), 0.15) << k;
    // A quadratic in 1/T can turn round between its points, which the four checks above would not
    // show; the walk in 5 K steps demands a steady fall up to the upper limit.
    for (double T = v.getTemperature(0); T + 5 <= v.getTemperature(1); T += 5)
      EXPECT_GT(DataChecker::value(v, P::VISCOSITY, T), DataChecker::value(v, P::VISCOSITY, T + 5)) << T;
  }
  const BlockOfData& v51 = g().at(10614, P::VISCOSITY, 1);
  // These use the full 273.15 offset: 525 C is 798.15 K and 1130 C is 1403.15 K, both just inside
  // the set's limits of 798 and 1403.16 K.
  EXPECT_NEAR(31.263, std::log(DataChecker::value(v51, P::VISCOSITY, 798.15)), 5e-4);
  EXPECT_NEAR(6.869, std::log(DataChecker::value(v51, P::VISCOSITY, 1403.15)), 5e-4);
  const BlockOfData& v33 = g().at(10617, P::VISCOSITY, 1);
  EXPECT_NEAR(31.193, std::log(DataChecker::value(v33, P::VISCOSITY, 788.15)), 5e-4);
  EXPECT_NEAR(6.881, std::log(DataChecker::value(v33, P::VISCOSITY, 1513.15)), 5e-4);
}

}  // namespace
