// The heat-resistant iron-chromium-nickel cast steels HH, HI, HK, HL and HN
// (zDefineCastIronsP01): five records in a row, each lot's rupture lines and
// the master curve that closes them, the expansion relations, HK's elastic
// constants from E and v, and segments that meet.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& ironChromiumNickel() {
  static const CastIrons c(1, 1, 30, 5);
  return c;
}

constexpr long HH = 267, HI = 268, HK = 269, HL = 270, HN = 271;

}  // namespace

TEST(CastIronsP01, FiveRecordsInARowWithHKsMeltingRange) {
  const CastIrons& r = ironChromiumNickel();
  expectRecordsInARow(r, {HH, HI, HK, HL, HN});
  EXPECT_EQ("Fe Cr", str(r.byId(HL).getElementFamily()));
  EXPECT_EQ(1503.15, r.byId(HK).getTsol());
  EXPECT_EQ(1728.15, r.byId(HK).getTliq());
  // The melt's emissivity lies above the liquidus.
  EXPECT_GT(r.at(HK, P::NORMAL_TOTAL_EMISSIVITY, 1).getTemperature(0), r.byId(HK).getTliq());
}

// Each lot's master curve gives the stresses of its rupture lines (in
// rising test temperature, 1200 F to 2000 F) within its stated spread and
// another 5 %; HK-30's single 750 C line has none.
TEST(CastIronsP01, MasterCurvesFollowTheirLotsRuptureLines) {
  const CastIrons& r = ironChromiumNickel();
  const struct {
    long uid;
    int phase, lines;
    ElementTest::Lmp lmp;
  } rows[] = {
      {HH, 0, 3, {12, 1033, 1256, 15}}, {HH, 1, 5, {12, 922, 1367, 15}}, {HI, 0, 4, {14, 1033, 1367, 10}},
      {HK, 0, 5, {15, 1033, 1367, 5}},  {HL, 0, 3, {14, 1033, 1256, 7}}, {HN, 0, 4, {16, 1144, 1367, 20}},
  };
  for (const auto& row : rows) expectLotClosedByMasterCurve(r, row.uid, row.phase, row.lines, row.lmp);
  const BlockOfData& hk30 = r.at(HK, P::STRESS_RUPTURE, 1, 0);
  EXPECT_EQ(1023.15, hk30.getRefTemperatureK());
  EXPECT_EQ(nullptr, r.orientation(HK, P::STRESS_RUPTURE, 1, 1));
  EXPECT_EQ(0u, str(hk30.getComposition()).find("bal. Fe, 22.57 Cr, 20.73 Ni"));
}

// Every expansion coefficient is the slope of its linear expansion, and the
// densities follow the linear expansion (HI's within half a per cent, its
// expansion being the handbook's own and not the mean coefficient's).
TEST(CastIronsP01, DensityAndExpansionCoefficientFollowTheLinearExpansion) {
  const CastIrons& r = ironChromiumNickel();
  for (long uid : {HH, HI, HK, HL, HN}) {
    SCOPED_TRACE(uid);
    expectFollowsLinearExpansion(r.at(uid, P::DL_L, 0), r.at(uid, P::DENSITY, 0), &r.at(uid, P::CTE, 0),
                                 uid == HI ? 0.006 : 0.003);
  }
}

// HK's shear and bulk moduli follow its elastic modulus and Poisson's ratio,
// G = E / 2(1 + v) and B = E / 3(1 - 2v).  The handbook's bulk modulus lies
// some 8 % under the relation (as it would with v lower by 0.015), so it is
// held to a tenth.
TEST(CastIronsP01, HKsModuliFollowFromEAndNu) {
  const CastIrons& r = ironChromiumNickel();
  const BlockOfData& e = r.at(HK, P::ELASTIC_MODULUS, 0);
  const BlockOfData& nu = r.at(HK, P::POISSONS_RATIO, 0);
  for (double T : {293.0, 600.0, 900.0, 1100.0}) {
    const double E = valueAt(e, P::ELASTIC_MODULUS, T), v = valueAt(nu, P::POISSONS_RATIO, T);
    EXPECT_NEAR(E / (2 * (1 + v)), valueAt(r.at(HK, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T), 0.01 * E) << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(r.at(HK, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 0.1 * E) << T;
  }
}

// The piecewise sets meet at their inner breakpoints; HK-40's yield strength
// steps by a few parts in a million at 880 K and 950 K, as its source gives
// it.
TEST(CastIronsP01, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = ironChromiumNickel();
  for (int i = 0; i < 5; ++i) expectSegmentsMeet(r.record(i), 1e-5);
  EXPECT_EQ(120.0, r.at(HK, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getTemperature(1));
  EXPECT_EQ(240.0, r.at(HK, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getTemperature(2));
  EXPECT_EQ("994", str(r.at(HK, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(r.at(HK, P::NORMAL_TOTAL_EMISSIVITY, 1).getAddEditHistoryVersionStr()));
}
