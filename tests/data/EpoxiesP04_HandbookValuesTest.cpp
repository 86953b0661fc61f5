// The surface-mount epoxies, acrylics and cyanoacrylates of
// zDefineEpoxiesP04 against well-established handbook values of their
// classes: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Cured epoxies 1.1-1.25 g/cm3 (surface-mount adhesives, lightly filled, to
// about 1.4), 50-70e-6 1/K below Tg, permittivity 3-4.5; cured acrylics
// permittivity about 3; cured cyanoacrylates about 1.1-1.2 g/cm3, 80-90e-6
// 1/K and 2 GPa.
const Case CASES[] = {
    {10963, "LOCTITE 3627", RHO, 0, -1, 293, 1.2, 0.06},    {10963, "LOCTITE 3627", MTE, 0, -1, 296, 60e-6, 0.3},
    {10963, "LOCTITE 3627", DK, 0, 0, 1e4, 3.75, 0.2},      {10434, "LOCTITE 3629 C", RHO, 0, -1, 293, 1.4, 0.06},
    {10434, "LOCTITE 3629 C", MTE, 0, -1, 400, 60e-6, 0.2}, {10964, "LOCTITE 3900", DK, 0, 0, 1e3, 3.0, 0.15},
    {10965, "LOCTITE 4306", RHO, 0, -1, 293, 1.1, 0.1},     {10965, "LOCTITE 4306", MTE, 0, -1, 296, 80e-6, 0.2},
    {10966, "LOCTITE 4307", E, 0, -1, 296, 2, 0.25},        {11059, "LOCTITE 4061", RHO, 0, -1, 350, 1.2, 0.06},
};

}  // namespace

TEST(EpoxiesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, epoxies().expectAgreeing(CASES));
}
