// The LOCTITE EA adhesives of zDefineEpoxiesP24 against well-established
// handbook values of unfilled and filled structural epoxies: room
// temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Structural epoxies 1.1-1.2 g/cm3 unfilled, 1.3-1.5 with aluminium or
// silica fillers and 2.1-2.3 alumina-filled; 50-60e-6 1/K below the glass
// transition and 0.8-1.9e-4 1/K above it; tensile strength 30-55 MPa at a
// modulus of 2-4.5 GPa; permittivity 3.5-5 at 1 kHz unfilled (to 7.5 with
// aluminium), dissipation factor 0.01-0.05.
const Case CASES[] = {
    {11062, "LOCTITE EA 9394 AERO", RHO, 0, -1, 293, 1.38, 0.08},
    {11062, "LOCTITE EA 9394 AERO", RHO, 0, -1, 390, 1.37, 0.08},
    {11062, "LOCTITE EA 9394 AERO", MTE, 0, -1, 330, 55e-6, 0.2},
    {11062, "LOCTITE EA 9394 AERO", E, 0, -1, 296, 4.3, 0.25},
    {11062, "LOCTITE EA 9394 AERO", DK, 0, 0, 1e3, 7.5, 0.2},
    {11063, "LOCTITE EA 9395 AERO", RHO, 0, -1, 296, 1.35, 0.08},
    {11063, "LOCTITE EA 9395 AERO", DK, 0, 0, 1e3, 4.2, 0.2},
    // the sheet's cured density of EA 9450 starts at 1.6 g/cm3
    {11034, "LOCTITE EA 9450", RHO, 0, -1, 293, 1.16, 0.06, Q},
    {11034, "LOCTITE EA 9450", MTE, 0, -1, 310, 53e-6, 0.2},
    {11034, "LOCTITE EA 9450", DK, 0, 0, 1e3, 4.0, 0.15},
    {11064, "LOCTITE EA 9455", RHO, 0, -1, 293, 1.13, 0.06},
    {11064, "LOCTITE EA 9455", RHO, 0, -1, 400, 1.08, 0.06},
    {11035, "LOCTITE EA 9461", UTS, 0, -1, 296, 30, 0.3},
    {11035, "LOCTITE EA 9461", DK, 0, 0, 1e3, 4.1, 0.15},
    {11036, "LOCTITE EA 9483", RHO, 0, -1, 300, 1.12, 0.06},
    {11036, "LOCTITE EA 9483", MTE, 0, -1, 450, 1.2e-4, 0.3},
    {11036, "LOCTITE EA 9483", UTS, 0, -1, 296, 45, 0.3},
    {11037, "LOCTITE EA 9497", RHO, 0, -1, 293, 2.11, 0.08},
    {11037, "LOCTITE EA 9497", K, 0, -1, 296, 0.014, 0.4},
    {11037, "LOCTITE EA 9497", DK, 0, 0, 1e6, 5.0, 0.15},
    // the sheet's 10 MHz values of EA 9497: 2.5 and 0.983
    {11037, "LOCTITE EA 9497", DK, 0, 0, 1e7, 4.8, 0.15, Q},
    {11037, "LOCTITE EA 9497", EpoxiesTest::DF, 0, 0, 1e7, 0.01, 0.95, Q},
    {11038, "LOCTITE EA 210214", RHO, 0, -1, 293, 1.4, 0.08},
    {11038, "LOCTITE EA 210214", MTE, 0, -1, 390, 1.0e-4, 0.3},
};

}  // namespace

TEST(EpoxiesP24_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, EpoxiesP20Test::laterEpoxies().expectAgreeingUnsourced(CASES));
  EpoxiesP20Test::laterEpoxies().expectSourcesOwnOf(CASES);
}

// EA 9497's dielectric lines are the sheet's, to 10 MHz: sampled over their
// range the permittivity falls, the loss stays positive.
TEST(EpoxiesP24_HandbookValues, DielectricLinesOfEa9497RunTheRightWay) {
  const FXArray<Material>& all = EpoxiesP20Test::laterEpoxies().materials();
  for (FXint i = 0; i < all.no(); ++i) {
    const Material& m = all[i];
    if (m.getUniqueID() != 11037) continue;
    const BlockOfData* dk = DataTest::dataSet(m, DK, 0, 0);
    const BlockOfData* df = DataTest::dataSet(m, DefinePropNames::DISSIPATION_FACTOR, 0, 0);
    ASSERT_TRUE(dk && df);
    HandbookCheck::Family::expectMonotone(m, DK, 0, 0, *dk, true, 1e-9, NAN, true);
    for (double f = 1e3; f <= 1e7; f *= 2) EXPECT_GT(DataChecker::value(*df, DefinePropNames::DISSIPATION_FACTOR, f), 0) << f;
    return;
  }
  ADD_FAILURE() << "no record 11037";
}
