// The Sumita optical glasses of zDefineGlassesP222, no separator: each full record's moduli, thermal values,
// expansion group, index of its code and transmission at two thicknesses tied together as in zDefineGlassesP221;
// K-CD35 and K-CD180 reduced to a density, the moduli, the index and the transmission, all of version 9.84.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP220_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long BOC30 = 14286, BPG2 = 14287, CAFK95 = 14288, CD35 = 17344, CD45 = 14289, CD120 = 14290, CD180 = 14438,
           CD300 = 14291, CSK120 = 14292;
const long GLASSES[] = {BOC30, BPG2, CAFK95, CD35, CD45, CD120, CD180, CD300, CSK120};
const long FULL[] = {BOC30, BPG2, CAFK95, CD45, CD120, CD300, CSK120};
const long REDUCED[] = {CD35, CD180};
const long WITH_CONDUCTIVITY[] = {CAFK95, CD45, CD120, CD300, CSK120};

const Glasses& classP222() { return oharaClass(222, 9); }

// clang-format off
const CountRow ROWS[] = {
    {BOC30, "Sumita K-BOC30", 10, 6}, {BPG2, "Sumita K-BPG2", 10, 4}, {CAFK95, "Sumita K-CaFK95", 10, 7},
    {CD35, "Sumita K-CD35", 6, 5}, {CD45, "Sumita K-CD45", 10, 7}, {CD120, "Sumita K-CD120", 10, 7},
    {CD180, "Sumita K-CD180", 6, 5}, {CD300, "Sumita K-CD300", 10, 7}, {CSK120, "Sumita K-CSK120", 10, 7}};
// clang-format on

double single(long uid, int p) { return DataChecker::value(classP222().at(uid, p, 0), p, 293.15); }

TEST(GlassesP222_Sumita, AppendsNineGlasses) {
  const Glasses& g = classP222();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(82, total.curves);
  EXPECT_EQ(55, total.singles);
  for (long uid : GLASSES) expectSumitaIdentity(g, uid, 19, 63);
  EXPECT_EQ("007262", str(g.byId(BOC30).getOtherNames()));
}

// The full records: the file's layout and relations; the specific heat stored in calories, the diffusivity
// k / (rho c) of the conductivity, the density at 293 K and the heat in J/(g-K) (K-BOC30's of a conductivity of
// 0.00892 W/(cm-K) it does not store).
TEST(GlassesP222_Sumita, FullRecordsHangTogether) {
  const Glasses& g = classP222();
  // K-BOC30's and K-CD45's own 20 C curves and 587.6 nm curves against temperature meet within 1E-04; K-CaFK95's
  // density, of the largest expansion, follows it within 3E-05 g/cm^3; K-CD300's index, of K-BaF8's shape through the
  // code's n_d and v_d, lies 1.1E-03 below its 435.8 nm curve against temperature.
  for (long uid : FULL) {
    const bool own = uid == BOC30 || uid == CD45;
    expectSumitaRecord(g, uid, uid != BPG2, own ? 1e-4 : 3e-5, uid == CAFK95 ? 3e-5 : 2e-5, 2e-14,
                       uid == CD300 ? 1.2e-3 : 4e-4);
  }
  EXPECT_NEAR(0.481 * ConstantsForSinglePointData::JOULES_TO_CALS, single(BOC30, P::SPECIFIC_HEAT), 1e-9);
  EXPECT_EQ(nullptr, g.find(BOC30, P::THERMAL_CONDUCTIVITY, 0));
  for (long uid : {BPG2}) {
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
      EXPECT_EQ(nullptr, g.find(uid, p, 0)) << p;
  }
  for (long uid : WITH_CONDUCTIVITY) expectSumitaDiffusivity(g, uid);
  expectSumitaDiffusivity(g, BOC30, 0.00892);
  // K-BOC30's index above 2: 2.0069 at 587.6 nm at 20 C.
  EXPECT_NEAR(2.0069,
              DataChecker::value(g.at(BOC30, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 587.6), 1e-4);
}

// K-CD35 and K-CD180: a density at 20 C first, no expansion group or thermal value, K = E G / (3 (3 G - E)) to its
// two decimals, every set of version 9.84.
TEST(GlassesP222_Sumita, ReducedRecords) {
  const Glasses& g = classP222();
  for (long uid : REDUCED) {
    SCOPED_TRACE(uid);
    EXPECT_TRUE(g.at(uid, P::DENSITY, 0).isSinglePointData());
    for (int p : {P::DL_L, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
      EXPECT_EQ(nullptr, g.find(uid, p, 0)) << p;
    const double E = single(uid, P::ELASTIC_MODULUS), G = single(uid, P::SHEAR_MODULUS);
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), single(uid, P::BULK_MODULUS), 0.005);
    EXPECT_GT(std::fabs(E / (3 * (1 - 2 * single(uid, P::POISSONS_RATIO))) - single(uid, P::BULK_MODULUS)), 0.015);
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
      EXPECT_EQ("984", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(str(ReferencesGlasses::SUMITA_GLASS_EXCEL_FILE), str(d.getReference())) << property;
    });
  }
  EXPECT_DOUBLE_EQ(2.62, single(CD35, P::DENSITY));
  EXPECT_DOUBLE_EQ(3.17, single(CD180, P::DENSITY));
}

// The index of the code (n_d and ten times v_d within a unit), from 404 nm for K-BOC30, K-CD45 and K-CD120 and 365
// nm for the others, to 1548.1 nm; the transmission at two thicknesses by Beer-Lambert, K-BPG2's of 25 and 10 mm.
TEST(GlassesP222_Sumita, IndexAndTransmission) {
  const Glasses& g = classP222();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    expectSumitaIndexOfCode(g, uid, uid == BOC30 || uid == CD45 || uid == CD120 ? 404 : 365, 1548.1);
    // K-BOC30's and K-CD45's own curves keep Beer-Lambert within 0.06 in the edge.
    expectSumitaThicknesses(g, uid, 0.01, uid == BOC30 || uid == CD45 ? 0.06 : 0.03);
    const bool long25 = uid == BPG2;
    EXPECT_EQ(long25 ? 25 : 10, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0)));
    EXPECT_EQ(long25 ? 10 : 3, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1)));
  }
  EXPECT_EQ(5, g.at(CAFK95, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(6, g.at(CAFK95, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  EXPECT_EQ(9, g.at(BPG2, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(9, g.at(BPG2, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
}

}  // namespace
