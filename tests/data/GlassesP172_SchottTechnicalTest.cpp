// The Schott technical glasses of zDefineGlassesP172, in three groups after separators: each glass's mean CTE carried
// into dL/L and the CTE, its density through that expansion, its melt through the points its note names; the GS
// glasses' resistivity stored with its reciprocal; NEO 1730's, 8049's and 8082's n_d; the 80xx glasses' index and
// transmission.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP167_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long GS10 = 14764, GS20 = 14765, GS25 = 14766, GS30 = 14767, N16B = 14695, NEO1730 = 14758, S2954 = 14694,
           S4210 = 14691, S8010 = 14802, S8020 = 14787, S8021 = 14790, S8049 = 14786, S8082 = 14771;
const long GLASSES[] = {GS10, GS20, GS25, GS30, N16B, NEO1730, S2954, S4210, S8010, S8020, S8021, S8049, S8082};
const long GS[] = {GS10, GS20, GS25, GS30};
const long LAMP[] = {S8010, S8020, S8021};

const Glasses& classP172() { return oharaClass(172, 16); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {GS10, "Schott GS10", 7, 0}, {GS20, "Schott GS20", 7, 0}, {GS25, "Schott GS25", 7, 0}, {GS30, "Schott GS30", 7, 0},
    {-1, "-----", 0, 0},
    {N16B, "Schott N 16 B", 5, 0}, {NEO1730, "Schott NEO 1730", 5, 1},
    {-1, "-----", 0, 0},
    {S2954, "Schott 2954", 5, 0}, {S4210, "Schott 4210", 5, 0}, {S8010, "Schott 8010", 7, 0},
    {S8020, "Schott 8020", 7, 0}, {S8021, "Schott 8021", 7, 0}, {S8049, "Schott 8049", 5, 1},
    {S8082, "Schott 8082", 5, 1}};
// clang-format on

double at(long uid, int p, double x, int phase = 0, int o = -1) { return nikonValue(classP172(), uid, p, phase, o, x); }

TEST(GlassesP172_SchottTechnical, AppendsThirteenGlassesInThreeGroups) {
  const Glasses& g = classP172();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(79, total.curves);
  EXPECT_EQ(3, total.singles);
  for (int i = 0; i < 16; ++i) EXPECT_EQ("Si GLASSES", str(g.record(i).getElementFamily())) << i;
  for (long uid : {S2954, S4210}) EXPECT_TRUE(str(g.byId(uid).getMaterialNote()).empty()) << uid;
  for (long uid : {N16B, NEO1730, S2954, S4210}) EXPECT_TRUE(str(g.byId(uid).getOtherNames()).empty()) << uid;
  for (long uid : {S8010, S8020, S8021, S8049, S8082}) EXPECT_EQ(0.0, g.byId(uid).getTg()) << uid;
  for (long uid : GLASSES) {
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int phase, int, const BlockOfData& d) {
      EXPECT_EQ(property == P::TRANSMISSION_VS_WL ? "984" : "936", str(d.getAddEditHistoryVersionStr())) << uid;
      EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << uid << ", " << property;
    });
  }
}

// Each melt from its lower end to its upper one, the note's working point (or the softening point of an 80xx glass)
// + 273.16 K; through 10^13.5, 10^12, 10^6.6 and 10^3 Pa-s at the note's points + 273 K, within 0.15 decades for the
// GS glasses' least squares and 1E-06 for NEO 1730's and the 80xx glasses' three points.  N 16 B's note repeats
// NEO 1730's points: its melt keeps to its Tg (10^12 Pa-s) and its range.
TEST(GlassesP172_SchottTechnical, MeltsThroughTheNotesPoints) {
  const Glasses& g = classP172();
  for (long uid : GLASSES) {
    if (uid == N16B) continue;
    const bool leastSquares = std::count(std::begin(GS), std::end(GS), uid) != 0;
    expectMeltThroughNotedPoints(g, uid, leastSquares ? 0.15 : 1e-6);
  }
  const BlockOfData& melt = g.at(N16B, P::VISCOSITY, 1);
  EXPECT_NEAR(12.0, std::log10(DataChecker::value(melt, P::VISCOSITY, g.byId(N16B).getTg())), 0.01);
  EXPECT_EQ(criticalPointsOf(str(g.byId(NEO1730).getMaterialNote()))[1],
            criticalPointsOf(str(g.byId(N16B).getMaterialNote()))[1]);
  for (double T = melt.getTemperature(0) + 10; T <= melt.getTemperature(1); T += 10)
    EXPECT_LT(DataChecker::value(melt, P::VISCOSITY, T), DataChecker::value(melt, P::VISCOSITY, T - 10)) << T;
}

// Each mean CTE and CTE one constant, dL/L nought at 293 K with that slope (4210's within a unit of the last digit
// printed); the density of two decimals at 293 K,
// through the expansion within 3E-08 g/cm^3 (4210's, of a curved expansion above 680 K, within 1E-04 g/cm^3).
TEST(GlassesP172_SchottTechnical, ExpansionGroupAndDensity) {
  const Glasses& g = classP172();
  for (long uid : GLASSES) expectOneMeanCte(g, uid, 1e-10, uid == S4210 ? 1e-4 : 3e-8);
  // 4210: dL/L in two zones meeting at 680 K, the mean CTE and CTE to 680 K, the density in two zones meeting at 706 K.
  const BlockOfData &dll = g.at(S4210, P::DL_L, 0), &rho = g.at(S4210, P::DENSITY, 0);
  ASSERT_EQ(2, dll.getNumOfEqu());
  ASSERT_EQ(2, rho.getNumOfEqu());
  EXPECT_EQ(680, dll.getTemperature(1));
  EXPECT_EQ(706, rho.getTemperature(1));
  EXPECT_EQ(763, rho.getTemperature(2));
  EXPECT_EQ(680, g.at(S4210, P::MTE, 0).getTemperature(1));
  EXPECT_EQ(680, g.at(S4210, P::CTE, 0).getTemperature(1));
  expectZonesMeet(dll, P::DL_L, 1e-9);
  expectZonesMeet(rho, P::DENSITY, 1e-8);
}

// The GS glasses' resistivity from 250 to 350 C, stored with its reciprocal, falling over a decade as they warm, 10^8
// to 10^9.5 ohm-cm at 250 C.
TEST(GlassesP172_SchottTechnical, GsResistivity) {
  const Glasses& g = classP172();
  for (long uid : GS) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = g.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(setTexts(r), setTexts(c));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, r.getEquationType());
    EXPECT_TRUE(str(r.getNote()).empty());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.getNote()));
    EXPECT_NEAR(1.0, at(uid, P::ELECTRICAL_RESISTIVITY, 573) * at(uid, P::ELECTRICAL_CONDUCTIVITY, 573), 1e-9);
    EXPECT_GT(at(uid, P::ELECTRICAL_RESISTIVITY, 523), 10 * at(uid, P::ELECTRICAL_RESISTIVITY, 623));
    EXPECT_GT(std::log10(at(uid, P::ELECTRICAL_RESISTIVITY, 523)), 8.0);
    EXPECT_LT(std::log10(at(uid, P::ELECTRICAL_RESISTIVITY, 523)), 9.5);
  }
}

// The 80xx glasses' index at 23 C from 480 to 657 nm, 8010's for all three; their transmission's zones meeting,
// within 0 to 1, rising through the edge to 500 nm and above 0.8 beyond it; NEO 1730's, 8049's and 8082's n_d a
// single value at 587.6 nm.
TEST(GlassesP172_SchottTechnical, IndexAndTransmission) {
  const Glasses& g = classP172();
  for (long uid : LAMP) {
    SCOPED_TRACE(uid);
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
    EXPECT_EQ(setTexts(g.at(S8010, P::REFRACTIVE_INDEX_VS_WL, 0, 0)), setTexts(n));
    expectTransmissionEdge(g, uid, 500, 501);
  }
  EXPECT_EQ(6, g.at(S8010, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(10, g.at(S8020, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(8, g.at(S8021, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_NE(g.phaseLabel(S8010, P::TRANSMISSION_VS_WL, 0), g.phaseLabel(S8020, P::TRANSMISSION_VS_WL, 0));
  EXPECT_EQ(g.phaseLabel(S8021, P::TRANSMISSION_VS_WL, 0), g.phaseLabel(S8020, P::TRANSMISSION_VS_WL, 0));
  for (long uid : {NEO1730, S8049, S8082}) {
    const BlockOfData& nd = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(nd.isSinglePointData()) << uid;
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                     nd.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << uid;
  }
  EXPECT_NE(str(g.at(NEO1730, P::DL_L, 0).getReference()), str(g.at(S8049, P::DL_L, 0).getReference()));
  EXPECT_NE(str(g.at(N16B, P::DL_L, 0).getReference()), str(g.at(GS10, P::DL_L, 0).getReference()));
}

}  // namespace
