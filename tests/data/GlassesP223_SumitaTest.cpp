// The Sumita optical glasses of zDefineGlassesP223, no separator: each record's moduli, thermal values (K-FK5 none),
// expansion group, index of its code and transmission at two thicknesses tied together as in zDefineGlassesP221; the
// fluorophosphate crowns clear from 270 nm, K-FIR100UV's transmission one constant.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP220_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long CSK158 = 14293, FIR98UV = 14294, FIR100UV = 14295, FK5 = 14296, GFK68 = 14297, GFK70 = 14298, GIR79 = 14299;
const long GLASSES[] = {CSK158, FIR98UV, FIR100UV, FK5, GFK68, GFK70, GIR79};

const Glasses& classP223() { return oharaClass(223, 7); }

// clang-format off
const CountRow ROWS[] = {
    {CSK158, "Sumita K-CSK158", 10, 7}, {FIR98UV, "Sumita K-FIR98UV", 10, 7}, {FIR100UV, "Sumita K-FIR100UV", 10, 7},
    {FK5, "Sumita K-FK5", 10, 4}, {GFK68, "Sumita K-GFK68", 10, 7}, {GFK70, "Sumita K-GFK70", 10, 7},
    {GIR79, "Sumita K-GIR79", 10, 7}};
// clang-format on

double single(long uid, int p) { return DataChecker::value(classP223().at(uid, p, 0), p, 293.15); }

TEST(GlassesP223_Sumita, AppendsSevenGlasses) {
  const Glasses& g = classP223();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(46, total.singles);
  for (long uid : GLASSES) expectSumitaIdentity(g, uid, 20, 80);
}

// The file's layout and relations; the diffusivity k / (rho c) with the heat in J/(g-K), stored in calories.
TEST(GlassesP223_Sumita, RecordsHangTogether) {
  const Glasses& g = classP223();
  // The densities, of expansions up to 1.4E-05/K, follow dL/L within 4E-05 g/cm^3; K-GIR79's index, of K-BaF8's
  // shape through the code's n_d and v_d, lies 8E-04 below its 435.8 nm curve against temperature.
  for (long uid : GLASSES) expectSumitaRecord(g, uid, uid != FK5, 3e-5, 4e-5, 2e-14, uid == GIR79 ? 1e-3 : 4e-4);
  for (long uid : GLASSES) {
    if (uid != FK5) {
      expectSumitaDiffusivity(g, uid);
    }
  }
  EXPECT_NEAR(0.674 * ConstantsForSinglePointData::JOULES_TO_CALS, single(CSK158, P::SPECIFIC_HEAT), 1e-9);
  EXPECT_NEAR(1.5840,
              DataChecker::value(g.at(CSK158, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 587.6),
              1e-4);
}

// The index of the code from 365 to 1548.1 nm; the fluorophosphate crowns' index falling as they warm; the
// transmission by Beer-Lambert (K-FK5's of 25 and 10 mm), the fluorophosphate crowns' 0.998 from 290 nm (10 mm) and
// 280 nm (3 mm) on, K-FIR100UV's from 270 nm.
TEST(GlassesP223_Sumita, IndexAndTransmission) {
  const Glasses& g = classP223();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    expectSumitaIndexOfCode(g, uid, 365, 1548.1);
    expectSumitaThicknesses(g, uid);
    EXPECT_EQ(uid == FK5 ? 25 : 10, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0)));
    EXPECT_EQ(uid == FK5 ? 10 : 3, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1)));
  }
  for (long uid : {FIR98UV, FIR100UV}) {
    const BlockOfData& t = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 1);
    EXPECT_LT(DataChecker::value(t, P::REFRACTIVE_INDEX_VS_T, 323),
              DataChecker::value(t, P::REFRACTIVE_INDEX_VS_T, 293))
        << uid;
    for (int q : {0, 1}) {
      const BlockOfData& tr = g.at(uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(270, tr.getTemperature(0)) << uid;
      EXPECT_DOUBLE_EQ(0.998, DataChecker::value(tr, P::TRANSMISSION_VS_WL, 1000)) << uid;
    }
  }
  EXPECT_EQ(1, g.at(FIR100UV, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(290, g.at(FIR98UV, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(1));
  EXPECT_EQ(280, g.at(FIR98UV, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(1));
}

}  // namespace
