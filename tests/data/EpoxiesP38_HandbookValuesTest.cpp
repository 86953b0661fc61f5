// The LOCTITE Stycast encapsulants, adhesive and potting compounds of
// zDefineEpoxiesP38 against well-established handbook values of filled
// and unfilled epoxies: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled epoxy mixtures 1.1-1.2 g/cm3; limestone (45 %) filled
// encapsulants 1.5-1.6 g/cm3 at 35-45e-6 1/K; silica (20 %) filled
// adhesives 1.3-1.45 g/cm3, 0.3-0.4 W/(m-K); silica-type (67 %) filled
// encapsulants 1.7-1.75 g/cm3; alumina (65-75 %) filled potting compounds
// 2.0-2.4 g/cm3, 1.2-1.8 W/(m-K), modulus 8-12 GPa; flame-retardant
// mineral (36 %) filled ones 1.45-1.55 g/cm3 at 55-75e-6 1/K.
const Case CASES[] = {
    {11446, "LOCTITE Stycast 3050 CAT 28", RHO, 0, -1, 293, 1.57, 0.08},
    {11446, "LOCTITE Stycast 3050 CAT 28", RHO, 0, -1, 370, 1.55, 0.08},
    {11446, "LOCTITE Stycast 3050 CAT 28", MTE, 0, -1, 350, 40e-6, 0.2},
    {11450, "LOCTITE Stycast A 316-48", RHO, 0, -1, 293, 1.38, 0.08},
    {11450, "LOCTITE Stycast A 316-48", K, 0, -1, 296, 0.0035, 0.3},
    {11451, "LOCTITE Stycast E 1070", RHO, 1, -1, 296, 1.15, 0.05},
    {11452, "LOCTITE Stycast E 2502", RHO, 0, 0, 293, 1.72, 0.05},
    {11452, "LOCTITE Stycast E 2502", RHO, 0, 1, 400, 1.71, 0.05},
    {11453, "LOCTITE Stycast E 2534 FR CAT 9", RHO, 0, -1, 293, 2.2, 0.1},
    {11453, "LOCTITE Stycast E 2534 FR CAT 9", K, 0, -1, 296, 0.015, 0.3},
    {11453, "LOCTITE Stycast E 2534 FR CAT 9", E, 0, -1, 296, 10, 0.25},
    {11454, "LOCTITE Stycast E 2534 FR CAT 24 LV", MTE, 0, -1, 320, 40e-6, 0.2},
    {11455, "LOCTITE Stycast EE 1067 / HD 3561", RHO, 0, -1, 293, 1.5, 0.08},
    {11455, "LOCTITE Stycast EE 1067 / HD 3561", MTE, 0, -1, 315, 65e-6, 0.2},
};

}  // namespace

TEST(EpoxiesP38_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, EpoxiesP35Test::fromP35().expectAgreeing(CASES));
}
