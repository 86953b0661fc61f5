// The Schott optical glasses of zDefineGlassesP194: the lanthanum crowns N-LAK21, N-LAK22, N-LAK28, N-LAK33A and
// N-LAK33B, each named by its glass code, with the data sheet's room-temperature values, expansion, density,
// conductivity and (but N-LAK22 and N-LAK28) melt, the index at four temperatures and three wavelengths and (but
// N-LAK33A) the internal transmission of 25 and 10 mm; N-LAK33A's index from the inquiry file.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LAK21 = 10708, N_LAK22 = 10709, N_LAK28 = 10710, N_LAK33A = 12245, N_LAK33B = 10711;
const long GLASSES[] = {N_LAK21, N_LAK22, N_LAK28, N_LAK33A, N_LAK33B};

const Glasses& classP194() { return oharaClass(194, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_LAK21, "Schott N-LAK21", 15, 6}, {N_LAK22, "Schott N-LAK22", 14, 6}, {N_LAK28, "Schott N-LAK28", 14, 6},
    {N_LAK33A, "Schott N-LAK33A", 13, 6}, {N_LAK33B, "Schott N-LAK33B", 15, 6}};
// clang-format on

TEST(GlassesP194_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP194();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(71, total.curves);
  EXPECT_EQ(30, total.singles);
  for (long uid : GLASSES) {
    expectSchottCodedGlass(g, uid);
    EXPECT_EQ(uid != N_LAK22 && uid != N_LAK28, g.find(uid, P::VISCOSITY, 1) != nullptr) << uid;
    EXPECT_EQ(uid != N_LAK33A, g.find(uid, P::TRANSMISSION_VS_WL, 0, 0) != nullptr) << uid;
    EXPECT_EQ(uid != N_LAK33A, g.find(uid, P::TRANSMISSION_VS_WL, 1, 0) != nullptr) << uid;
  }
}

// The rules of the data sheet; N-LAK33A's density at 293.15 K the diffusivity's, 4.2209 g/cm^3 (its code reads
// 4.22); N-LAK21's expansion of the data sheet's density.
TEST(GlassesP194_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP194();
  expectSchottCatalogueRecord(g, {N_LAK33A, false, 4.22083});
  for (long uid : {N_LAK21, N_LAK22, N_LAK28, N_LAK33B}) expectSchottCatalogueRecord(g, {uid});
  EXPECT_NEAR(4.2209, schottValue(g, N_LAK33A, P::DENSITY, 0, 293.15), 5e-5);
}

// The specific heat the product of the load; N-LAK33A's G and K of eight decimals (kept to nine digits), E / 2(1 + v)
// and E / 3(1 - 2 v).
TEST(GlassesP194_SchottCatalogue, SpecificHeatsAndModuli) {
  const Glasses& g = classP194();
  const SchottJoules CASES[] = {{N_LAK21, 0.59, 0.1410133843212237},
                                {N_LAK22, 0.54, 0.12906309751434034},
                                {N_LAK28, 0.595, 0.14220841300191203},
                                {N_LAK33A, 0.55, 0.13145315487571702},
                                {N_LAK33B, 0.56, 0.1338432122370937}};
  expectSchottJoulesSpecificHeats(g, CASES);
  auto v = [&](int p) { return schottValue(g, N_LAK33A, p, 0, 293.15); };
  EXPECT_NEAR(v(P::ELASTIC_MODULUS) / (2 * (1 + v(P::POISSONS_RATIO))), v(P::SHEAR_MODULUS), 2e-8);
  EXPECT_NEAR(v(P::ELASTIC_MODULUS) / (3 * (1 - 2 * v(P::POISSONS_RATIO))), v(P::BULK_MODULUS), 2e-8);
  EXPECT_EQ(str(g.at(N_LAK33A, P::ELASTIC_MODULUS, 0).getNote()), str(g.at(N_LAK33A, P::SHEAR_MODULUS, 0).getNote()));
}

// The transmission: N-LAK21's and N-LAK33B's first zones lines; N-LAK28's from 350 nm; N-LAK33B's ten zones from
// 300 nm with a breakpoint at 1060 nm and none at 1530 nm.
TEST(GlassesP194_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP194();
  for (int q : {0, 1}) {
    for (long uid : {N_LAK21, N_LAK33B}) {
      EXPECT_EQ(std::string::npos, str(g.at(uid, P::TRANSMISSION_VS_WL, q, 0).getEquation(0)).find("x2")) << uid;
    }
    EXPECT_EQ(350, g.at(N_LAK28, P::TRANSMISSION_VS_WL, q, 0).getTemperature(0));
    const BlockOfData& t = g.at(N_LAK33B, P::TRANSMISSION_VS_WL, q, 0);
    EXPECT_EQ(10, t.getNumOfEqu());
    EXPECT_EQ(300, t.getTemperature(0));
    bool at1060 = false, at1530 = false;
    for (int k = 0; k <= t.getNumOfEqu(); ++k) {
      at1060 = at1060 || t.getTemperature(k) == 1060;
      at1530 = at1530 || t.getTemperature(k) == 1530;
    }
    EXPECT_TRUE(at1060);
    EXPECT_FALSE(at1530);
  }
}

// N-LAK33A's seven index curves name the inquiry file, whose text is the overview file's.
TEST(GlassesP194_SchottCatalogue, References) {
  EXPECT_EQ(str(ReferencesGlasses::SCHOTT_GLASS_INQUIRY_EXCEL_FILE),
            str(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE));
  expectSchottCatalogueReferences(classP194(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
