// The Schott optical glasses of zDefineGlassesP202: the dense flints N-SF15, N-SF19, N-SF56, N-SF57 and N-SF57HT, each
// named by its glass code, with the data sheet's room-temperature values, mean CTE, density, conductivity and melt, the
// index at four temperatures and three wavelengths and the internal transmission of 25 and 10 mm; N-SF19 a record of E
// and v with its conductivity a room-temperature value, N-SF19 and N-SF56 without transmission, N-SF57HT N-SF57 of high
// transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_SF15 = 10758, N_SF19 = 13726, N_SF56 = 1490, N_SF57 = 10759, N_SF57HT = 10760;
const long GLASSES[] = {N_SF15, N_SF19, N_SF56, N_SF57, N_SF57HT};

const Glasses& classP202() { return oharaClass(202, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_SF15, "Schott N-SF15", 15, 6}, {N_SF19, "Schott N-SF19", 12, 7}, {N_SF56, "Schott N-SF56", 13, 6},
    {N_SF57, "Schott N-SF57", 15, 6}, {N_SF57HT, "Schott N-SF57HT", 15, 6}};
// clang-format on

TEST(GlassesP202_SchottCatalogue, AppendsFiveDenseFlints) {
  const Glasses& g = classP202();
  expectSchottClassCounts(g, ROWS, 70, 31);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  // The unique IDs do not rise with the position.
  EXPECT_GT(N_SF19, N_SF57);
  EXPECT_LT(N_SF56, N_SF15);
  for (long uid : {N_SF19, N_SF56}) {
    EXPECT_EQ(nullptr, g.find(uid, P::TRANSMISSION_VS_WL, 0, 0)) << uid;
    EXPECT_EQ(nullptr, g.find(uid, P::TRANSMISSION_VS_WL, 1, 0)) << uid;
  }
}

// N-SF15 in full: dL/L nought at 293 K and 0.002611 at 573.16 K, the CTE and mean CTE 8.02103E-06/K at 293 K, the
// density 2.920049 g/cm^3 and the conductivity 0.0104 W/(cm-K) at 293 K, the melt 10^12 Pa-s at 851 K and 3.92E+06
// Pa-s at 965.16 K; the mean CTE and the density the catalogue's rules of 8.0 and 9.3 1E-06/K and 2.92 g/cm^3.
TEST(GlassesP202_SchottCatalogue, NSf15InFull) {
  const Glasses& g = classP202();
  expectSchottCatalogueRecord(g, {N_SF15});
  expectSchottFivePointRules(g, N_SF15, 8.0, 9.3, 2.92);
  EXPECT_NEAR(0, schottValue(g, N_SF15, P::DL_L, 0, 293), 3e-12);
  EXPECT_NEAR(0.002611, schottValue(g, N_SF15, P::DL_L, 0, 573.16), 5e-7);
  EXPECT_NEAR(8.02103e-6, schottValue(g, N_SF15, P::CTE, 0, 293), 5e-12);
  EXPECT_NEAR(8.02103e-6, schottValue(g, N_SF15, P::MTE, 0, 293), 5e-12);
  EXPECT_NEAR(2.920049, schottValue(g, N_SF15, P::DENSITY, 0, 293), 5e-7);
  EXPECT_NEAR(0.0104, schottValue(g, N_SF15, P::THERMAL_CONDUCTIVITY, 0, 293), 1e-9);
  EXPECT_NEAR(3.92e6, DataChecker::value(g.at(N_SF15, P::VISCOSITY, 1), P::VISCOSITY, 965.16), 0.005e6);
  const BlockOfData& t25 = g.at(N_SF15, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(0.01, DataChecker::value(t25, P::TRANSMISSION_VS_WL, 370), 5e-7);
  EXPECT_NEAR(0.2, DataChecker::value(t25, P::TRANSMISSION_VS_WL, 380), 5e-7);
}

// N-SF19, a record of E and v: G and K worked out from them, the specific heat in calories as written, the
// conductivity a room-temperature value; its dL/L and CTE a line of their own, its mean CTE within 1.4 % of dL/L /
// (T - 293).
TEST(GlassesP202_SchottCatalogue, NSf19IsARecordOfEAndV) {
  const Glasses& g = classP202();
  expectSchottShortRecord(g, N_SF19, true);
  expectSchottCatalogueRecord(g, {N_SF19, true});
  EXPECT_DOUBLE_EQ(0.1793, schottValue(g, N_SF19, P::SPECIFIC_HEAT, 0, 293.15));
  EXPECT_DOUBLE_EQ(0.0102, schottValue(g, N_SF19, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  expectSchottOwnMeanCte(g, N_SF19);
}

// N-SF56: the mean CTE, dL/L and CTE by the catalogue's rule from 8.7 and 10.0 1E-06/K, the density that rule's with
// 3.28 g/cm^3; the diffusivity the catalogue's conductivity, density and specific heat to four digits (0.0094 / (3.28
// x 0.7)); its moduli the full quotients of E and v (to the nine digits a value is kept in).
TEST(GlassesP202_SchottCatalogue, NSf56FollowsTheCataloguesRules) {
  expectSchottRuleRecord(classP202(), {N_SF56, 8.7, 10.0, 3.28, 0.0094, 0.7, 5e-7});
  expectSchottCatalogueMelt(classP202(), N_SF56);
}

// N-SF57 and N-SF57HT: the rules of the data sheet; the same in every set but the transmission, the grade of high
// transmission passing more at every breakpoint below 700 nm.
TEST(GlassesP202_SchottCatalogue, NSf57AndItsHighTransmissionGrade) {
  const Glasses& g = classP202();
  for (long uid : {N_SF57, N_SF57HT}) expectSchottCatalogueRecord(g, {uid});
  expectSetsSameWhere(g, N_SF57, N_SF57HT, [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; });
  for (int q : {0, 1}) {
    const BlockOfData &t = g.at(N_SF57, P::TRANSMISSION_VS_WL, q, 0), &ht = g.at(N_SF57HT, P::TRANSMISSION_VS_WL, q, 0);
    for (int k = 0; k < 6; ++k) EXPECT_NE(str(t.getEquation(k)), str(ht.getEquation(k))) << q << ", " << k;
    for (int k = 0; k < 4; ++k) {
      EXPECT_LT(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k)),
                DataChecker::value(ht, P::TRANSMISSION_VS_WL, t.getTemperature(k)))
          << q << ", " << k;
    }
  }
}

// The two thicknesses at every breakpoint: where 25 mm passes 0.1 or more, 10 mm within 0.0024 of its 0.4th power.
TEST(GlassesP202_SchottCatalogue, TheThicknessesAgree) {
  for (long uid : {N_SF15, N_SF57, N_SF57HT}) expectSchottThicknessesAgree(classP202(), uid);
}

TEST(GlassesP202_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_SF15, 0.76, 0.18164435946462715},
                                {N_SF56, 0.7, 0.1673040152963671},
                                {N_SF57, 0.66, 0.1577437858508604},
                                {N_SF57HT, 0.66, 0.1577437858508604}};
  expectSchottJoulesSpecificHeats(classP202(), CASES);
}

// The melts: 10^12 Pa-s at the lower bound and about 3.9E+06 Pa-s at the upper.
TEST(GlassesP202_SchottCatalogue, Melts) {
  for (long uid : GLASSES) expectSchottMeltEnds(classP202(), uid, 3.8e6, 4.0e6);
}

// The 20 C index of N-SF19 and N-SF56 names the data sheet, that of the others the overview file.
TEST(GlassesP202_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP202(), {std::begin(GLASSES), std::end(GLASSES)}, {N_SF19, N_SF56});
}

}  // namespace
