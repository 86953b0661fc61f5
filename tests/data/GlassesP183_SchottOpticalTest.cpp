// The Schott glasses of zDefineGlassesP183: after a separator the crowns K5G20, K7 and K10 with their codes, the data
// sheet's values, index and transmission, and K50 with the journal's moduli from 20 to 110 C and a density; after
// another separator the lanthanum flint LAFN7.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long K5G20 = 10784, K7 = 10673, K10 = 10674, K50 = 1433, LAFN7 = 10723;
const long OPTICAL[] = {K5G20, K7, K10, LAFN7};

const Glasses& classP183() { return oharaClass(183, 7); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {K5G20, "Schott K5G20", 15, 6}, {K7, "Schott K7", 13, 4}, {K10, "Schott K10", 15, 6}, {K50, "Schott K50", 4, 1},
    {-1, "-----", 0, 0},
    {LAFN7, "Schott LAFN7", 15, 4}};
// clang-format on

TEST(GlassesP183_SchottOptical, AppendsFiveGlassesAndTwoSeparators) {
  const Glasses& g = classP183();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  for (int i : {0, 5}) EXPECT_EQ("Si", str(g.record(i).getElementFamily())) << i;
  for (long uid : OPTICAL) expectSchottCodedGlass(g, uid);
  const Material& k50 = g.byId(K50);
  EXPECT_TRUE(str(k50.getOtherNames()).empty());
  EXPECT_TRUE(str(k50.getMaterialNote()).empty());
  EXPECT_EQ(0.0, k50.getTg());
  EXPECT_EQ(0.0, k50.getMolecularWeight());
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(nullptr, g.find(K7, p, 0)) << p;
  EXPECT_EQ(nullptr, g.find(K7, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, g.find(LAFN7, P::SPECIFIC_HEAT, 0));
}

// The expansion group from 243 K and the index, the transmission pair, the diffusivity k / (rho cp) of K5G20 and K10
// and the moduli through E and v; the 20 C index from the data sheet for the crowns and from the overview file for
// LAFN7.
TEST(GlassesP183_SchottOptical, ExpansionIndexTransmissionAndModuli) {
  const Glasses& g = classP183();
  for (long uid : OPTICAL) {
    expectSchottOptical(g, uid, 3e-4, 3e-4);
    expectSchottModuli(g, uid, 0.02);
  }
  for (long uid : {K5G20, K10}) expectSchottDiffusivity(g, uid);
  for (long uid : {K5G20, K7, LAFN7}) expectSchottTransmissionPair(g, uid);
  // K10's two thicknesses on breakpoints of their own.
  EXPECT_NE(g.at(K10, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu(), g.at(K10, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  for (long uid : {K5G20, K7, K10})
    EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
              str(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getReference()))
        << uid;
  EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE),
            str(g.at(LAFN7, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getReference()));
}

// K50: the moduli from 20 to 110 C of the journal, Poisson's ratio and K from E and G; the density a single value
// without a reference.
TEST(GlassesP183_SchottOptical, K50ModuliAndDensity) {
  const Glasses& g = classP183();
  auto at = [&](int p, double T) { return nikonValue(g, K50, p, 0, -1, T); };
  for (double T = 293; T <= 383; T += 10) {
    const double E = at(P::ELASTIC_MODULUS, T), G = at(P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, at(P::POISSONS_RATIO, T), 1e-3) << T;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), at(P::BULK_MODULUS, T), 0.05) << T;
    EXPECT_LT(E, at(P::ELASTIC_MODULUS, T - 10)) << T;
  }
  EXPECT_EQ(trimmedText(ReferencesGlasses::JACS_1956_1962), str(g.at(K50, P::ELASTIC_MODULUS, 0).getReference()));
  const BlockOfData& rho = g.at(K50, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_TRUE(str(rho.getReference()).empty());
}

}  // namespace
