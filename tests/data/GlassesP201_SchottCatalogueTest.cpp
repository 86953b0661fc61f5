// The Schott optical glasses of zDefineGlassesP201: the dense flints N-SF8, N-SF10, N-SF11 and N-SF14, each named by
// its glass code, with the data sheet's room-temperature values, mean CTE, density, conductivity and melt, the index at
// four temperatures and three wavelengths and the internal transmission of 25 and 10 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_SF8 = 10754, N_SF10 = 10755, N_SF11 = 10756, N_SF14 = 10757, N_SF6Q2 = 14086;
const long GLASSES[] = {N_SF8, N_SF10, N_SF11, N_SF14};

const Glasses& classP201() { return oharaClass(201, 4); }

// clang-format off
const CountRow ROWS[] = {
    {N_SF8, "Schott N-SF8", 15, 6}, {N_SF10, "Schott N-SF10", 15, 6},
    {N_SF11, "Schott N-SF11", 15, 6}, {N_SF14, "Schott N-SF14", 15, 6}};
// clang-format on

TEST(GlassesP201_SchottCatalogue, AppendsFourDenseFlints) {
  const Glasses& g = classP201();
  expectSchottClassCounts(g, ROWS, 60, 24);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  // The glass loaded before, N-SF6Q2, carries 14086; these four the IDs after N-SF6HTultra's.
  EXPECT_EQ(N_SF6Q2, oharaClass(200, 5).byId(N_SF6Q2).getUniqueID());
  EXPECT_EQ(10753, oharaClass(200, 5).byId(N_SF8 - 1).getUniqueID());
  for (int i = 1; i < 4; ++i) EXPECT_EQ(GLASSES[i - 1] + 1, GLASSES[i]);
}

// The rules of the data sheet for every glass; the density at 293 K the glass code's and a few 1E-05 above, carried
// along dL/L (to 3.5E-06 g/cm^3) and the value with which the data sheet's diffusivity is conductivity / (density x
// specific heat) within 2.1E-09 cm^2/s; the melt's top the whole kelvin of 10^6.6 Pa-s plus 0.16 K.
TEST(GlassesP201_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP201();
  const double RHO293[] = {2.9000488, 3.050056, 3.2200582, 3.1200624}, JOULES[] = {0.77, 0.74, 0.71, 0.75},
               TOP[] = {951, 925, 961, 930};
  for (int i = 0; i < 4; ++i) {
    const long uid = GLASSES[i];
    expectSchottCatalogueRecord(g, {uid});
    expectSchottDensityAndDiffusivity(g, uid, RHO293[i], 3.5e-6, JOULES[i], 5e-7);
    EXPECT_NEAR(std::round(RHO293[i] * 1e5) / 1e5, schottValue(g, uid, P::DENSITY, 0, 293), 5e-6) << uid;
    const double rule = schottValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, 293.15) /
                        (schottValue(g, uid, P::DENSITY, 0, 293.15) * JOULES[i]);
    EXPECT_NEAR(rule, schottValue(g, uid, P::THERMAL_DIFFUSIVITY, 0, 293.15), 2.1e-9) << uid;
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_DOUBLE_EQ(TOP[i] + 0.16, melt.getTemperature(1)) << uid;
    EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, TOP[i])), 1e-6) << uid;
  }
}

TEST(GlassesP201_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_SF8, 0.77, 0.18403441682600383},
                                {N_SF10, 0.74, 0.1768642447418738},
                                {N_SF11, 0.71, 0.16969407265774378},
                                {N_SF14, 0.75, 0.17925430210325047}};
  expectSchottJoulesSpecificHeats(classP201(), CASES);
}

// N-SF10 and N-SF11 share the slope of their mean CTE line, hence of their CTE, with constants of their own.
TEST(GlassesP201_SchottCatalogue, NSf10AndNSf11ShareTheirExpansionSlope) {
  const Glasses& g = classP201();
  for (int p : {P::MTE, P::CTE}) {
    auto slope = [&](long uid) { return schottValue(g, uid, p, 0, 400) - schottValue(g, uid, p, 0, 300); };
    EXPECT_NEAR(slope(N_SF10), slope(N_SF11), 1e-16) << p;
    EXPECT_GT(schottValue(g, N_SF10, p, 0, 293) - schottValue(g, N_SF11, p, 0, 293), 8e-7) << p;
  }
}

// The 20 C index from 404 nm: n_d of the code's first digits, the Abbe number within 0.4 of the code's.
TEST(GlassesP201_SchottCatalogue, TheIndexAndTheAbbeNumber) {
  const Glasses& g = classP201();
  for (long uid : GLASSES) {
    expectSchottCodeIndex(g, uid, -0.4, 0.4);
    EXPECT_EQ(404, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << uid;
  }
}

// The transmission in six zones on one grid for both thicknesses, from 370, 380, 370 and 365 nm to 2500 nm, the fifth
// zone from 700 to 1970 nm; zones meeting within 1E-06.
TEST(GlassesP201_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP201();
  const double FIRST[] = {370, 380, 370, 365};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(GLASSES[i]);
    const BlockOfData &t25 = g.at(GLASSES[i], P::TRANSMISSION_VS_WL, 0, 0),
                      &t10 = g.at(GLASSES[i], P::TRANSMISSION_VS_WL, 1, 0);
    for (const BlockOfData* t : {&t25, &t10}) {
      EXPECT_EQ(6, t->getNumOfEqu());
      EXPECT_EQ(FIRST[i], t->getTemperature(0));
      EXPECT_EQ(700, t->getTemperature(4));
      EXPECT_EQ(1970, t->getTemperature(5));
      EXPECT_EQ(2500, t->getTemperature(6));
      expectZonesMeet(*t, P::TRANSMISSION_VS_WL, 1e-6);
    }
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k)) << k;
  }
}

TEST(GlassesP201_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP201(), {std::begin(GLASSES), std::end(GLASSES)}, {});
}

}  // namespace
