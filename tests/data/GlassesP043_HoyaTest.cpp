// The Hoya moulding glasses M-FCD1, MC-FCD1-M20 and MP-FCD1-M20
// (zDefineGlassesP043), fluorophosphate crowns of one melt after a separator:
// the records with their data sets by number, identity, room-temperature
// values and the files they cite, the shared expansion group and cubic melt,
// the index (the moulded grades' a little lower) and the transmission.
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
  static const Glasses glasses(43, 43, 40, 4);
  return glasses;
}

const long M_FCD1 = 14202, MC_M20 = 14204, MP_M20 = 14203;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_FCD1, "Hoya M-FCD1", 29, 7},
    {MC_M20, "Hoya MC-FCD1-M20", 29, 7}, {MP_M20, "Hoya MP-FCD1-M20", 29, 7},
};

const HoyaRow HOYA[] = {
    {M_FCD1, "497-816", 369, 381, 513, 657.15, 0.00755, 0.583, 0.0035578, true, false, 573.16, 786.16, 6.600, 2500, 1.49702, {10, 9, 6}},
    {MC_M20, "497-815", 369, 381, 513, 657.15, 0.00755, 0.583, 0.0035578, true, false, 573.16, 786.16, 6.600, 1550, 1.49680, {12, 10, 6}},
    {MP_M20, "497-815", 369, 381, 513, 657.15, 0.00755, 0.583, 0.0035578, true, false, 573.16, 786.16, 6.600, 1550, 1.49680, {10, 7, 6}, false, 2500},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP043_Hoya, AppendsASeparatorAndThreeGlassesIdsNotAscending) { expectGroupCounts(g(), ROWS, 87, 21); }

TEST(GlassesP043_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.64 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_EQ("497-815", str(g().byId(MC_M20).getOtherNames()));
}

TEST(GlassesP043_Hoya, OneExpansionGroupAndCubicMelt) {
  for (const HoyaRow& r : HOYA) {
    // dL/L within 1e-5 of its largest value of the mean coefficient's.
    expectFullExpansion(g(), r.uid, rhoOf(r, 2), r.expansionHi, 5e-8, 2e-6);
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "952");
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    // The fourth point, 10^8.7 Pa-s at 698 K; falling throughout.
    EXPECT_NEAR(8.7, std::log10(at(v, P::VISCOSITY, 698)), 1e-6);
    for (double T = 642; T < 786; T += 2) EXPECT_GT(at(v, P::VISCOSITY, T), at(v, P::VISCOSITY, T + 2)) << T;
  }
  expectHoyaMelts(g(), HOYA);
}

TEST(GlassesP043_Hoya, RefractiveIndexTheMouldedGradesLower) {
  for (const HoyaRow& r : HOYA) {
    expectFullIndex(g(), r.uid, r.code, 1e-8);
    expectHoyaNd(g(), r);
  }
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  for (double wl = 365; wl <= 769; wl += 20)
    EXPECT_NEAR(2.2e-4, at(g().at(M_FCD1, N, 0, 3), N, wl) - at(g().at(MC_M20, N, 0, 3), N, wl), 3.5e-5) << wl;
  EXPECT_NEAR(5.8e-4, at(g().at(M_FCD1, N, 0, 3), N, 1530) - at(g().at(MC_M20, N, 0, 3), N, 1530), 1e-5);
  // Against temperature the gap is one constant but at 435.8 and 480 nm.
  expectIndexGap(g(), M_FCD1, MC_M20, -2.2e-4, 3.5e-5, {1, 2});
}

TEST(GlassesP043_Hoya, TransmissionCurves) {
  // The 5 and 2 mm curves pass light from 280 nm on.
  expectHoyaTransmissions(
      g(), HOYA, 1e-7, [](long, int q) { return q > 0; }, 1.0);
}

TEST(GlassesP043_Hoya, TheMeltsGlassesShareRowsOneToTwelveTheM20GradesAllButTheTransmission) {
  expectOneMelt(g(), M_FCD1, MC_M20, MP_M20, 36);
}

}  // namespace
