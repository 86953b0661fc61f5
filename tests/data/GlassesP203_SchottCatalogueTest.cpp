// The Schott optical glasses of zDefineGlassesP203: the dense flints N-SF57HTultra, N-SF64 and N-SF66 and the dense
// crown N-SK2, each named by its glass code, with the data sheet's room-temperature values, mean CTE, density,
// conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission of 25 and
// 10 mm; N-SF57HTultra N-SF57 of highest transmission, N-SF64 without transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_SF57HTULTRA = 10761, N_SF64 = 12246, N_SF66 = 10762, N_SK2 = 10687, N_SF57HT = 10760;
const long GLASSES[] = {N_SF57HTULTRA, N_SF64, N_SF66, N_SK2};

const Glasses& classP203() { return oharaClass(203, 4); }

// clang-format off
const CountRow ROWS[] = {
    {N_SF57HTULTRA, "Schott N-SF57HTultra", 15, 6}, {N_SF64, "Schott N-SF64", 13, 6},
    {N_SF66, "Schott N-SF66", 15, 6}, {N_SK2, "Schott N-SK2", 15, 6}};
// clang-format on

TEST(GlassesP203_SchottCatalogue, AppendsThreeDenseFlintsAndNSk2) {
  const Glasses& g = classP203();
  expectSchottClassCounts(g, ROWS, 58, 24);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  // Not ascending.
  EXPECT_GT(N_SF64, N_SF66);
  EXPECT_LT(N_SK2, N_SF57HTULTRA);
  EXPECT_EQ(nullptr, g.find(N_SF64, P::TRANSMISSION_VS_WL, 0, 0));
  EXPECT_EQ(nullptr, g.find(N_SF64, P::TRANSMISSION_VS_WL, 1, 0));
}

// The rules of the data sheet; N-SF66's index from 435 nm meets its lines within 2.5E-04, N-SK2's runs from 334 nm;
// every melt between 3.89E+06 and 3.95E+06 Pa-s at its upper bound.
TEST(GlassesP203_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP203();
  for (long uid : {N_SF57HTULTRA, N_SK2}) expectSchottCatalogueRecord(g, {uid});
  expectSchottCatalogueRecord(g, {N_SF66, false, 0, 2.5e-4, 2.5e-4});
  EXPECT_EQ(435, g.at(N_SF66, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
  EXPECT_EQ(334, g.at(N_SK2, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
  for (long uid : GLASSES) expectSchottMeltEnds(g, uid, 3.89e6, 3.95e6);
}

// N-SF57HTultra is N-SF57HT (zDefineGlassesP202) in every set but the transmission, which keeps its breakpoints.
TEST(GlassesP203_SchottCatalogue, TheHighestTransmissionGradeOfNSf57) {
  const Glasses& g = classP203();
  const Material& ht = oharaClass(202, 5).byId(N_SF57HT);
  EXPECT_EQ(str(ht.getOtherNames()), str(g.byId(N_SF57HTULTRA).getOtherNames()));
  EXPECT_EQ(ht.getTg(), g.byId(N_SF57HTULTRA).getTg());
  int compared = 0;
  DataTest::forEachDataSet(ht, [&](int property, int phase, int o, const BlockOfData& d) {
    const BlockOfData& ultra = g.at(N_SF57HTULTRA, property, phase, o);
    if (property == P::TRANSMISSION_VS_WL) {
      EXPECT_NE(setTexts(d), setTexts(ultra)) << phase;
      for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(d.getTemperature(k), ultra.getTemperature(k)) << k;
      EXPECT_LT(DataChecker::value(d, P::TRANSMISSION_VS_WL, 380),
                DataChecker::value(ultra, P::TRANSMISSION_VS_WL, 380));
    } else {
      EXPECT_EQ(setTexts(d), setTexts(ultra)) << property << ", " << o;
    }
    ++compared;
  });
  EXPECT_EQ(21, compared);
}

// N-SF64: the mean CTE, dL/L and CTE by the catalogue's rule from 8.5 and 9.8 1E-06/K, the density that rule's with
// 2.99 g/cm^3; the diffusivity the catalogue's conductivity, density and specific heat to three digits (0.0098 / (2.99
// x 0.75)); its moduli the full quotients of E and v (to the nine digits a value is kept in).
TEST(GlassesP203_SchottCatalogue, NSf64FollowsTheCataloguesRules) {
  expectSchottRuleRecord(classP203(), {N_SF64, 8.5, 9.8, 2.99, 0.0098, 0.75, 5e-6});
}

// The transmission: six zones from 370 nm (N-SF57HTultra), five from 390 nm (N-SF66), eight from 310 nm (N-SK2), one
// grid for both thicknesses, the thicknesses agreeing.
TEST(GlassesP203_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP203();
  const double GRIDS[][3] = {{N_SF57HTULTRA, 6, 370}, {N_SF66, 5, 390}, {N_SK2, 8, 310}};
  for (const auto& c : GRIDS) {
    const long uid = static_cast<long>(c[0]);
    const BlockOfData &t25 = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
    EXPECT_EQ(c[1], t25.getNumOfEqu()) << uid;
    EXPECT_EQ(c[1], t10.getNumOfEqu()) << uid;
    EXPECT_EQ(c[2], t25.getTemperature(0)) << uid;
    for (int k = 0; k <= t25.getNumOfEqu(); ++k) EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k)) << uid;
    expectSchottThicknessesAgree(g, uid);
  }
}

TEST(GlassesP203_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_SF57HTULTRA, 0.66, 0.1577437858508604},
                                {N_SF64, 0.75, 0.17925430210325047},
                                {N_SF66, 0.54, 0.12906309751434034},
                                {N_SK2, 0.595, 0.595 * ConstantsForSinglePointData::JOULES_TO_CALS}};
  expectSchottJoulesSpecificHeats(classP203(), CASES);
}

// The 20 C index of N-SF64 names the data sheet, that of the others the overview file.
TEST(GlassesP203_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP203(), {std::begin(GLASSES), std::end(GLASSES)}, {N_SF64});
}

}  // namespace
