// The Schott optical glasses of zDefineGlassesP197: the lanthanum dense flints N-LASF45HT, N-LASF46, N-LASF46A and
// N-LASF46B, each named by its glass code, with the data sheet's room-temperature values, mean CTE, density,
// conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission of 25
// and 10 mm; N-LASF45HT N-LASF45 (zDefineGlassesP196) of high transmission, N-LASF46 a short record of the data sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LASF45HT = 10740, N_LASF46 = 13725, N_LASF46A = 10741, N_LASF46B = 10742, N_LASF45 = 10739;
const long GLASSES[] = {N_LASF45HT, N_LASF46, N_LASF46A, N_LASF46B};

const Glasses& classP197() { return oharaClass(197, 4); }

// clang-format off
const CountRow ROWS[] = {
    {N_LASF45HT, "Schott N-LASF45HT", 15, 6}, {N_LASF46, "Schott N-LASF46", 12, 7},
    {N_LASF46A, "Schott N-LASF46A", 15, 6}, {N_LASF46B, "Schott N-LASF46B", 15, 6}};
// clang-format on

TEST(GlassesP197_SchottCatalogue, AppendsFourGlasses) {
  const Glasses& g = classP197();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(57, total.curves);
  EXPECT_EQ(25, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  expectSchottShortRecord(g, N_LASF46, true);
  EXPECT_DOUBLE_EQ(0.0087, schottValue(g, N_LASF46, P::THERMAL_CONDUCTIVITY, 0, 293.15));
}

// The rules of the data sheet; N-LASF46's dL/L and CTE a line of their own, its diffusivity 0.0087 / (4.46 x 0.53).
TEST(GlassesP197_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP197();
  expectSchottCatalogueRecord(g, {N_LASF46, true});
  for (long uid : {N_LASF45HT, N_LASF46A, N_LASF46B}) expectSchottCatalogueRecord(g, {uid});
  EXPECT_NEAR(0, schottValue(g, N_LASF46, P::DL_L, 0, 293), 1e-8);
  EXPECT_NEAR(0.0087 / (4.46 * 0.53), schottValue(g, N_LASF46, P::THERMAL_DIFFUSIVITY, 0, 293.15), 5e-8);
}

TEST(GlassesP197_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP197();
  const SchottJoules CASES[] = {{N_LASF45HT, 0.66, 0.1577437858508604},
                                {N_LASF46A, 0.54, 0.12906309751434034},
                                {N_LASF46B, 0.55, 0.13145315487571702}};
  expectSchottJoulesSpecificHeats(g, CASES);
  EXPECT_DOUBLE_EQ(0.1267, schottValue(g, N_LASF46, P::SPECIFIC_HEAT, 0, 293.15));
  EXPECT_NEAR(0.53 * ConstantsForSinglePointData::JOULES_TO_CALS, 0.1267, 5e-5);
}

// N-LASF45HT is N-LASF45 in every set but the transmission, which keeps its breakpoints.
TEST(GlassesP197_SchottCatalogue, TheHighTransmissionGradeOfNLasf45) {
  const Glasses &g = classP197(), &p196 = oharaClass(196, 5);
  const Material& base = p196.byId(N_LASF45);
  EXPECT_EQ(str(base.getOtherNames()), str(g.byId(N_LASF45HT).getOtherNames()));
  EXPECT_EQ(base.getTg(), g.byId(N_LASF45HT).getTg());
  DataTest::forEachDataSet(base, [&](int property, int phase, int o, const BlockOfData& d) {
    const BlockOfData& ht = g.at(N_LASF45HT, property, phase, o);
    if (property == P::TRANSMISSION_VS_WL) {
      EXPECT_NE(setTexts(d), setTexts(ht)) << phase;
      for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(d.getTemperature(k), ht.getTemperature(k)) << k;
    } else if (!d.isSinglePointData()) {
      EXPECT_EQ(setTexts(d), setTexts(ht)) << property << ", " << o;
    }
  });
}

// N-LASF46A's transmission beginning in lines; N-LASF46B's 10 mm set from 350 nm in ten zones, 0 at 350 nm, 0.05 at
// 365 nm and 0.181 at 370 nm, its 25 mm set from 370 nm in eight.
TEST(GlassesP197_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP197();
  for (int q : {0, 1})
    EXPECT_EQ(std::string::npos, str(g.at(N_LASF46A, P::TRANSMISSION_VS_WL, q, 0).getEquation(0)).find("x2")) << q;
  const BlockOfData &t25 = g.at(N_LASF46B, P::TRANSMISSION_VS_WL, 0, 0),
                    &t10 = g.at(N_LASF46B, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(8, t25.getNumOfEqu());
  EXPECT_EQ(370, t25.getTemperature(0));
  EXPECT_EQ(10, t10.getNumOfEqu());
  const double EXPECTED[][2] = {{350, 0}, {365, 0.05}, {370, 0.181}};
  for (const auto& e : EXPECTED) EXPECT_NEAR(e[1], DataChecker::value(t10, P::TRANSMISSION_VS_WL, e[0]), 1e-6) << e[0];
}

// The 20 C index of N-LASF46 names the data sheet, that of the others the overview file.
TEST(GlassesP197_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP197(), {std::begin(GLASSES), std::end(GLASSES)}, {N_LASF46});
}

}  // namespace
