// The Sumita crowns of zDefineGlassesP236, no separator: K-SK18RH, the light crowns K-SKLD5 to K-SKLD310 and K-SSK1,
// each record's moduli (K-SKLD5 to K-SKLD300 their heat values too), expansion group and density of the file, its
// index of its code at 20 C and against temperature and its transmission at two thicknesses; K-SKLD310 of the file's
// reduced layout, K-SK18RH's two transmission curves one from 370 nm, as its file gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "data/GlassesP234_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SK18RH = 14390, SKLD5 = 14391, SKLD100 = 14392, SKLD120 = 14393, SKLD200 = 14394, SKLD300 = 14395,
           SKLD310 = 17342, SSK1 = 14396;
const long HEATED[] = {SKLD5, SKLD100, SKLD120, SKLD200, SKLD300};

const Glasses& classP236() { return sumitaP234Class(236); }

// clang-format off
const CountRow ROWS[] = {
    {SK18RH, "Sumita K-SK18RH", 10, 4}, {SKLD5, "Sumita K-SKLD5", 10, 7}, {SKLD100, "Sumita K-SKLD100", 10, 7},
    {SKLD120, "Sumita K-SKLD120", 10, 7}, {SKLD200, "Sumita K-SKLD200", 10, 7}, {SKLD300, "Sumita K-SKLD300", 10, 7},
    {SKLD310, "Sumita K-SKLD310", 6, 5}, {SSK1, "Sumita K-SSK1", 10, 4}};

const SumitaGlass GLASSES[] = {
    {SK18RH, 365, 1548.1, true, 25, 10}, {SKLD5, 365, 1548.1, true, 10, 3},  {SKLD100, 365, 1548.1, true, 10, 3},
    {SKLD120, 365, 1548.1, true, 10, 3}, {SKLD200, 365, 1548.1, true, 10, 3}, {SKLD300, 365, 1548.1, true, 10, 3},
    {SKLD310, 365, 1548.1, true, 10, 3}, {SSK1, 365, 1548.1, true, 10, 3}};
// clang-format on

TEST(GlassesP236_Sumita, AppendsEightGlasses) {
  const Glasses& g = classP236();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(76, total.curves);
  EXPECT_EQ(48, total.singles);
  // Tg 36 to 51 C below the note's yielding point, a whole degree Celsius.
  for (const SumitaGlass& r : GLASSES) expectSumitaIdentity(g, r.uid, 36, 51);
}

// The file's layout and relations: moduli, expansion group and density, the index meeting its curves against
// temperature, the diffusivity k / (rho c) with the heat in J/(g-K); K-SKLD310's density of 2.72 g/cm^3 alone and
// its bulk modulus from E and G.
TEST(GlassesP236_Sumita, RecordsHangTogether) {
  const Glasses& g = classP236();
  for (const SumitaGlass& r : GLASSES) {
    const bool heated = std::find(std::begin(HEATED), std::end(HEATED), r.uid) != std::end(HEATED);
    if (r.uid == SKLD310) {
      expectSumitaReducedRecord(g, r.uid);
    } else {
      // The density within 7E-06 g/cm^3 of its room-temperature value through dL/L.
      expectSumitaRecord(g, r.uid, heated, 1.1e-4, 7e-6, 3e-14, 1.1e-4);
    }
    expectSumitaGlassRow(g, r, r.uid != SKLD310);
    if (heated) expectSumitaDiffusivity(g, r.uid);
  }
  EXPECT_NEAR(2.72, DataChecker::value(g.at(SKLD310, P::DENSITY, 0), P::DENSITY, 293.15), 1e-12);
  // The specific heat of K-SKLD5 its file's 0.846 J/(g-K), in calories to the nine digits of its text.
  EXPECT_NEAR(0.846 * ConstantsForSinglePointData::JOULES_TO_CALS,
              DataChecker::value(g.at(SKLD5, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 5e-10);
}

// The transmission: K-SK18RH's 25 mm and 10 mm curves from 370 nm the very same texts, the others' by Beer-Lambert;
// the most zones K-SKLD100's eleven at 10 mm.
TEST(GlassesP236_Sumita, TransmissionAtTwoThicknesses) {
  const Glasses& g = classP236();
  for (const SumitaGlass& r : GLASSES)
    if (r.uid != SK18RH) expectSumitaThicknesses(g, r.uid);
  const BlockOfData &t25 = g.at(SK18RH, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(SK18RH, P::TRANSMISSION_VS_WL, 1, 0);
  ASSERT_EQ(10, t25.getNumOfEqu());
  ASSERT_EQ(10, t10.getNumOfEqu());
  for (int k = 3; k < 10; ++k) {
    EXPECT_EQ(str(t25.getEquation(k)), str(t10.getEquation(k))) << k;
    EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k)) << k;
  }
  EXPECT_LT(DataChecker::value(t25, P::TRANSMISSION_VS_WL, 320), DataChecker::value(t10, P::TRANSMISSION_VS_WL, 320));
  for (const BlockOfData* t : {&t25, &t10}) expectZonesMeet(*t, P::TRANSMISSION_VS_WL, 1e-6);
  EXPECT_EQ(11, g.at(SKLD100, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
}

}  // namespace
