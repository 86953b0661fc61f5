// The Schott optical glasses of zDefineGlassesP193: the lanthanum crowns N-LAK8, N-LAK9, N-LAK10, N-LAK12 and
// N-LAK14, each named by its glass code, with the data sheet's room-temperature values, expansion, density,
// conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission of 25
// and 10 mm, N-LAK9's and N-LAK14's two thicknesses on breakpoints of their own.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LAK8 = 10703, N_LAK9 = 10704, N_LAK10 = 10705, N_LAK12 = 10706, N_LAK14 = 10707;
const long GLASSES[] = {N_LAK8, N_LAK9, N_LAK10, N_LAK12, N_LAK14};

const Glasses& classP193() { return oharaClass(193, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_LAK8, "Schott N-LAK8", 15, 6}, {N_LAK9, "Schott N-LAK9", 15, 6}, {N_LAK10, "Schott N-LAK10", 15, 6},
    {N_LAK12, "Schott N-LAK12", 15, 6}, {N_LAK14, "Schott N-LAK14", 15, 6}};
// clang-format on

TEST(GlassesP193_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP193();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(75, total.curves);
  EXPECT_EQ(30, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
}

// The rules of the data sheet. The densities of N-LAK9 and N-LAK12 run a few 1E-05 below and 1E-04 above 3.51 and
// 4.10 g/cm^3 along dL/L, at 293.15 K the values their diffusivities were worked out with.
TEST(GlassesP193_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP193();
  expectSchottCatalogueRecord(g, {N_LAK9, false, 3.51});
  expectSchottCatalogueRecord(g, {N_LAK12, false, 4.10005});
  for (long uid : {N_LAK8, N_LAK10, N_LAK14}) expectSchottCatalogueRecord(g, {uid});
}

// The specific heat the product of the load.
TEST(GlassesP193_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP193();
  const SchottJoules CASES[] = {{N_LAK8, 0.62, 0.14818355640535372},
                                {N_LAK9, 0.649, 0.1551147227533461},
                                {N_LAK10, 0.64, 0.15296367112810708},
                                {N_LAK12, 0.51, 0.12189292543021032},
                                {N_LAK14, 0.63, 0.1505736137667304}};
  expectSchottJoulesSpecificHeats(g, CASES);
}

// The transmission grids: N-LAK9's and N-LAK14's 10 mm sets from shorter wavelengths in more zones than their 25 mm
// sets, the others' one grid; N-LAK10's without a breakpoint at 1530 nm; the 20 C index of N-LAK10 from 365 nm, the
// others' from 334 nm.
TEST(GlassesP193_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP193();
  const struct {
    long uid;
    int zones25, zones10;
    double from25, from10;
  } CASES[] = {{N_LAK8, 9, 9, 310, 310},
               {N_LAK9, 9, 10, 320, 300},
               {N_LAK10, 7, 7, 350, 350},
               {N_LAK12, 9, 9, 320, 320},
               {N_LAK14, 9, 11, 310, 280}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.uid);
    const BlockOfData &t25 = g.at(c.uid, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(c.uid, P::TRANSMISSION_VS_WL, 1, 0);
    EXPECT_EQ(c.zones25, t25.getNumOfEqu());
    EXPECT_EQ(c.zones10, t10.getNumOfEqu());
    EXPECT_EQ(c.from25, t25.getTemperature(0));
    EXPECT_EQ(c.from10, t10.getTemperature(0));
    EXPECT_EQ(c.zones25 == c.zones10, t25.getTemperature(1) == t10.getTemperature(1));
    bool at1530 = false;
    for (int k = 0; k <= t25.getNumOfEqu(); ++k) at1530 = at1530 || t25.getTemperature(k) == 1530;
    EXPECT_EQ(c.uid != N_LAK10, at1530);
    EXPECT_EQ(c.uid == N_LAK10 ? 365 : 334, g.at(c.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
  }
}

// Texts kept term for term: N-LAK14's 10 mm lines from 280 to 300 nm, N-LAK12's 25 mm cubic from 370 to 400 nm of a
// vanishing cubic term, the 10 mm zones of N-LAK8 and N-LAK9 flat from 580 to 700 nm in vanishing terms.
TEST(GlassesP193_SchottCatalogue, TextsKeptTermForTerm) {
  const Glasses& g = classP193();
  const BlockOfData& lak14 = g.at(N_LAK14, P::TRANSMISSION_VS_WL, 1, 0);
  for (int k : {0, 1}) EXPECT_EQ(std::string::npos, str(lak14.getEquation(k)).find("x2")) << k;
  EXPECT_NEAR(0, DataChecker::value(lak14, P::TRANSMISSION_VS_WL, 280), 1e-12);
  const BlockOfData& lak12 = g.at(N_LAK12, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(370, lak12.getTemperature(2));
  EXPECT_EQ(0u, str(lak12.getEquation(2)).find("-3.469446952E-18x3"));
  for (long uid : {N_LAK8, N_LAK9}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
    const int k = uid == N_LAK8 ? 5 : 6;
    EXPECT_EQ(580, t.getTemperature(k)) << uid;
    EXPECT_NEAR(DataChecker::value(t, P::TRANSMISSION_VS_WL, 590), DataChecker::value(t, P::TRANSMISSION_VS_WL, 690),
                1e-9)
        << uid;
  }
}

TEST(GlassesP193_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP193(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
