// The Hoya moulding glasses M-FCD500, MC-FCD500-20 and MP-FCD500-20
// (zDefineGlassesP044), fluorophosphate crowns of one melt after a separator:
// the records with their data sets by number, identity, room-temperature
// values and the files they cite, the shared expansion group and melt, the
// index (the moulded grades' a little higher) and the transmission.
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
  static const Glasses glasses(44, 44, 40, 4);
  return glasses;
}

const long M_FCD500 = 14205, MC_20 = 14207, MP_20 = 14206;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_FCD500, "Hoya M-FCD500", 29, 7},
    {MC_20, "Hoya MC-FCD500-20", 29, 7}, {MP_20, "Hoya MP-FCD500-20", 29, 7},
};

const HoyaRow HOYA[] = {
    {M_FCD500, "553-717", 380, 394, 503, 670.15, 0.00697, 0.563, 0.0033825, true, false, 573.16, 776.16, 6.599, 2500, 1.5534, {10, 10, 8}},
    {MC_20, "554-717", 380, 394, 503, 670.15, 0.00697, 0.563, 0.0033825, true, false, 573.16, 776.16, 6.599, 1550, 1.5536, {12, 11, 8}},
    {MP_20, "554-717", 380, 394, 503, 670.15, 0.00697, 0.563, 0.0033825, true, false, 573.16, 776.16, 6.599, 1550, 1.5536, {10, 10, 9}, false, 2500},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP044_Hoya, AppendsASeparatorAndThreeGlassesIdsNotAscending) { expectGroupCounts(g(), ROWS, 87, 21); }

TEST(GlassesP044_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.66 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_EQ("553-717", str(g().byId(M_FCD500).getOtherNames()));
}

TEST(GlassesP044_Hoya, OneExpansionGroupAndMelt) {
  // dL/L within 2e-5 of the mean coefficient's relative, some 8e-8.
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 2e-6, 8e-8);
}

TEST(GlassesP044_Hoya, RefractiveIndexTheMouldedGradesHigher) {
  for (const HoyaRow& r : HOYA) {
    expectFullIndex(g(), r.uid, r.code, 1e-8);
    expectHoyaNd(g(), r);
  }
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  for (double wl = 365; wl <= 1530; wl += 25)
    EXPECT_NEAR(1.95e-4, at(g().at(MC_20, N, 0, 3), N, wl) - at(g().at(M_FCD500, N, 0, 3), N, wl), 1.5e-5) << wl;
  // Against temperature the gap is one constant but at 546.1 nm.
  expectIndexGap(g(), M_FCD500, MC_20, 1.95e-4, 1.5e-5, {4});
}

TEST(GlassesP044_Hoya, TransmissionCurves) {
  // The 5 and 2 mm curves rise from zero at 280 nm.
  expectHoyaTransmissions(
      g(), HOYA, 2e-7, [](long, int q) { return q > 0; }, 1.0);
  for (const HoyaRow& r : HOYA)
    for (int q = 1; q < 3; ++q)
      EXPECT_NEAR(0.0, at(g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0), P::TRANSMISSION_VS_WL, 280), 1e-9) << r.uid;
}

TEST(GlassesP044_Hoya, TheMeltsGlassesShareRowsOneToTwelveTheMouldedGradesAllButTheTransmission) {
  expectOneMelt(g(), M_FCD500, MC_20, MP_20, 36);
}

}  // namespace
