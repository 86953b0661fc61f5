// The Hoya moulding glasses M-PCD4, MC-PCD4-40 and MP-PCD4-40
// (zDefineGlassesP045), dense phosphate crowns of one melt after a
// separator: the records with their 35 data sets, identity, room-temperature
// values and the files they cite, the two-zone expansion without an
// instantaneous coefficient, the melt, the index (the moulded grades' a
// little higher) and the transmission to 1550 nm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(45, 45, 40, 4);
  return glasses;
}

const long M_PCD4 = 14208, MC_40 = 14210, MP_40 = 14209;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_PCD4, "Hoya M-PCD4", 28, 7},
    {MC_40, "Hoya MC-PCD4-40", 28, 7}, {MP_40, "Hoya MP-PCD4-40", 28, 7},
};

const HoyaRow HOYA[] = {
    {M_PCD4, "619-639", 486, 499, 588, 781.15, 0.00757, 0.616, 0.0034423, true, false, 573.16, 861.16, 6.598, 1550, 1.619, {8, 8, 8}},
    {MC_40, "619-639", 486, 499, 588, 781.15, 0.00757, 0.616, 0.0034423, true, false, 573.16, 861.16, 6.598, 1550, 1.6194, {10, 10, 7}},
    {MP_40, "619-639", 486, 499, 588, 781.15, 0.00757, 0.616, 0.0034423, true, false, 573.16, 861.16, 6.598, 1550, 1.6194, {10, 10, 7}},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP045_Hoya, AppendsASeparatorAndThreeGlassesWithoutAnInstantaneousCoefficient) {
  expectGroupCounts(g(), ROWS, 84, 21);
  for (const HoyaRow& r : HOYA) EXPECT_EQ(nullptr, g().find(r.uid, P::CTE, 0)) << r.uid;
}

TEST(GlassesP045_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.57 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_EQ("619-639", str(g().byId(MP_40).getOtherNames()));
}

TEST(GlassesP045_Hoya, TwoZoneExpansionAndMelt) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const BlockOfData &dll = g().at(r.uid, P::DL_L, 0), &mte = g().at(r.uid, P::MTE, 0),
                      &rho = g().at(r.uid, P::DENSITY, 0);
    ASSERT_EQ(2, dll.getNumOfEqu());
    ASSERT_EQ(2, mte.getNumOfEqu());
    EXPECT_EQ(423, dll.getTemperature(1));
    EXPECT_EQ(1, rho.getNumOfEqu());
    EXPECT_NEAR(0, at(dll, P::DL_L, 293), 1e-11);
    // The zones meet at 423 K, the second the steeper.
    EXPECT_NEAR(at(dll, P::DL_L, 423 - 1e-9), at(dll, P::DL_L, 423 + 1e-9), 1e-10);
    EXPECT_NEAR(at(mte, P::MTE, 423 - 1e-9), at(mte, P::MTE, 423 + 1e-9), 1e-12);
    EXPECT_GT((at(dll, P::DL_L, 425) - at(dll, P::DL_L, 424)), (at(dll, P::DL_L, 422) - at(dll, P::DL_L, 421)));
    const double top = at(dll, P::DL_L, 573.16);
    for (double T = 233; T <= 573; T += 10) {
      EXPECT_NEAR(at(dll, P::DL_L, T), (T - 293) * at(mte, P::MTE, T), 0.011 * top) << T;
      EXPECT_NEAR(3.57 / std::pow(1 + at(dll, P::DL_L, T), 3), at(rho, P::DENSITY, T), 4.5e-5 * 3.57) << T;
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "944");
  }
  expectHoyaMelts(g(), HOYA);
}

TEST(GlassesP045_Hoya, RefractiveIndexTheMouldedGradesHigher) {
  for (const HoyaRow& r : HOYA) {
    expectFullIndex(g(), r.uid, r.code, 1e-8);
    expectHoyaNd(g(), r);
  }
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  for (double wl = 365; wl <= 1530; wl += 25)
    EXPECT_NEAR(4.145e-4, at(g().at(MC_40, N, 0, 3), N, wl) - at(g().at(M_PCD4, N, 0, 3), N, wl), 2.65e-5) << wl;
  // Against temperature the gap is one constant but at 706.5 nm.
  expectIndexGap(g(), M_PCD4, MC_40, 4.145e-4, 2.65e-5, {9});
}

TEST(GlassesP045_Hoya, TransmissionTo1550nm) {
  // MC-PCD4-40's 5 and 2 mm curves open with the file's own first zones.
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long uid, int q) { return uid == MC_40 && q > 0; }, 1.0);
  EXPECT_NEAR(0.0, at(g().at(MC_40, P::TRANSMISSION_VS_WL, 1, 0), P::TRANSMISSION_VS_WL, 280), 1e-12);
  EXPECT_GT(at(g().at(MC_40, P::TRANSMISSION_VS_WL, 2, 0), P::TRANSMISSION_VS_WL, 280), 0.1);
}

TEST(GlassesP045_Hoya, TheMeltsGlassesShareRowsOneToTwelveTheMouldedGradesAllButTheTransmission) {
  expectOneMelt(g(), M_PCD4, MC_40, MP_40, 35);
}

}  // namespace
