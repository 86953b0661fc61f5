// The Schott optical glasses of zDefineGlassesP211: the dense flint P-SF69 and the dense crowns P-SK57, P-SK57Q1,
// P-SK58A and P-SK60, each named by its glass code, with the data sheet's room-temperature values, mean CTE,
// density, conductivity and melt, the index at four temperatures and three wavelengths and the internal
// transmission of 25 and 10 mm; P-SK57Q1 P-SK57's data sheet with its own 20 C index as its only index curve.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long P_SF69 = 10765, P_SK57 = 10694, P_SK57Q1 = 10695, P_SK58A = 10696, P_SK60 = 10697;
const long GLASSES[] = {P_SF69, P_SK57, P_SK57Q1, P_SK58A, P_SK60};

const Glasses& classP211() { return oharaClass(211, 5); }

// clang-format off
const CountRow ROWS[] = {
    {P_SF69, "Schott P-SF69", 15, 6}, {P_SK57, "Schott P-SK57", 15, 6}, {P_SK57Q1, "Schott P-SK57Q1", 9, 6},
    {P_SK58A, "Schott P-SK58A", 15, 6}, {P_SK60, "Schott P-SK60", 15, 6}};
// clang-format on

TEST(GlassesP211_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP211();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(69, total.curves);
  EXPECT_EQ(30, total.singles);
  expectSchottKindedGlass(g, P_SF69, "dense flint glass");
  for (long uid : {P_SK57, P_SK57Q1, P_SK58A, P_SK60}) expectSchottKindedGlass(g, uid, "dense crown glass");
  const double TG_C[] = {508, 493, 493, 510, 507};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
}

// The rules of the data sheet; P-SK60's dL/L in the data sheet's own digits, its constant rounded up from the
// rule's -293 n where the rule rounds it down.
TEST(GlassesP211_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP211();
  for (long uid : GLASSES) expectSchottRecordOf(g, {uid});
  const double n = DataChecker::value(g.at(P_SK60, P::MTE, 0), P::MTE, 0);
  const double c = DataChecker::value(g.at(P_SK60, P::DL_L, 0), P::DL_L, 0);
  EXPECT_GT(c, -293 * n + 5e-12);
  EXPECT_LT(c, -293 * n + 1e-11);
}

// P-SK57, P-SK57Q1 and P-SK60 store the same product.
TEST(GlassesP211_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{P_SF69, 0.82, 0.19598470363288717},
                                {P_SK57, 0.76, 0.18164435946462715},
                                {P_SK57Q1, 0.76, 0.18164435946462715},
                                {P_SK58A, 0.77, 0.18403441682600383},
                                {P_SK60, 0.76, 0.18164435946462715}};
  expectSchottJoulesSpecificHeats(classP211(), CASES);
}

// P-SK57Q1 is P-SK57's data sheet; its only index curve is its own at 20 C, from 334 nm.
TEST(GlassesP211_SchottCatalogue, TheSecondMeltOfPSK57) {
  const Glasses& g = classP211();
  expectSchottSameDataSheet(g, P_SK57, P_SK57Q1);
  EXPECT_EQ(334, g.at(P_SK57Q1, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(615, g.at(P_SK57Q1, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(1));
  EXPECT_NE(setTexts(g.at(P_SK57, P::REFRACTIVE_INDEX_VS_WL, 0, 1)),
            setTexts(g.at(P_SK57Q1, P::REFRACTIVE_INDEX_VS_WL, 0, 0)));
}

// The 20 C index from 404 (P-SF69), 312 (P-SK57), 334 (P-SK58A) and 296 nm (P-SK60); P-SF69's 25 mm transmission
// from 365 nm in seven zones, its 10 mm one from 350 nm in eight; the constant zones of P-SK57Q1's 10 mm curve from
// 546 to 1060 nm and of P-SK60's from 700 to 1060 nm.
TEST(GlassesP211_SchottCatalogue, Departures) {
  const Glasses& g = classP211();
  const std::vector<std::pair<long, double>> FROM = {{P_SF69, 404}, {P_SK57, 312}, {P_SK58A, 334}, {P_SK60, 296}};
  for (const auto& f : FROM) EXPECT_EQ(f.second, g.at(f.first, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
  EXPECT_EQ(7, g.at(P_SF69, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(8, g.at(P_SF69, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  EXPECT_EQ(365, schottTransmissionBreaks(g, P_SF69, 0).front());
  EXPECT_EQ(350, schottTransmissionBreaks(g, P_SF69, 1).front());
  EXPECT_EQ(310, schottTransmissionBreaks(g, P_SK57Q1, 0).front());
  EXPECT_EQ(300, schottTransmissionBreaks(g, P_SK57Q1, 1).front());
  for (long uid : {P_SK57, P_SK58A, P_SK60})
    EXPECT_EQ(schottTransmissionBreaks(g, uid, 0), schottTransmissionBreaks(g, uid, 1)) << uid;
  struct Flat {
    long uid;
    int zone;
    double lo, hi, value;
  };
  for (const Flat& f : {Flat{P_SK57Q1, 5, 546, 1060, 0.998918741}, Flat{P_SK60, 6, 700, 1060, 0.9986012192}}) {
    const BlockOfData& t = g.at(f.uid, P::TRANSMISSION_VS_WL, 1, 0);
    EXPECT_EQ(f.lo, t.getTemperature(f.zone)) << f.uid;
    EXPECT_EQ(f.hi, t.getTemperature(f.zone + 1)) << f.uid;
    EXPECT_EQ(0, nikonDegree(t, f.zone)) << f.uid;
    for (double wl = f.lo; wl <= f.hi; wl += 50)
      EXPECT_NEAR(f.value, DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 1e-9) << f.uid << ", " << wl;
  }
}

// The index and transmission name the overview file, everything else the data sheet.
TEST(GlassesP211_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP211(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
