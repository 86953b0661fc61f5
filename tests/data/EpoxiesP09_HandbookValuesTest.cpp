// The LOCTITE ABLESTIK films and adhesives of zDefineEpoxiesP09 against
// well-established handbook values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Glass-fabric-supported and filled epoxy films 30-90e-6 1/K below Tg
// (glass-rich ones 30-50e-6); unfilled epoxies about 1.35 g/cm3 and
// 45-55e-6 1/K; filled encapsulants about 2.1 g/cm3, 30e-6 1/K and a
// modulus near 11 GPa at room temperature; silver die attaches 1e-4 to
// 5e-4 ohm-cm and 6 GPa at room temperature.
const Case CASES[] = {
    {11196, "LOCTITE ABLESTIK 550 K", MTE, 0, -1, 330, 50e-6, 0.2},
    {11201, "LOCTITE ABLESTIK 564 AK", MTE, 0, -1, 380, 30e-6, 0.2},
    {11203, "LOCTITE ABLESTIK 570", MTE, 0, -1, 300, 80e-6, 0.2},
    {11013, "LOCTITE ABLESTIK 561 K", E, 0, -1, 298, 4.5, 0.15},
    {10976, "LOCTITE ABLESTIK 816 H 01", RHO, 0, -1, 293, 1.35, 0.06},
    {11205, "LOCTITE ABLESTIK 927-10", RHO, 0, -1, 293, 1.35, 0.06},
    {11205, "LOCTITE ABLESTIK 927-10", MTE, 0, -1, 320, 55e-6, 0.2},
    {11044, "LOCTITE ABLESTIK 933-1", RHO, 0, -1, 293, 2.1, 0.06},
    {11044, "LOCTITE ABLESTIK 933-1", MTE, 0, -1, 350, 30e-6, 0.2},
    {11044, "LOCTITE ABLESTIK 933-1", E, 0, -1, 298, 11, 0.15},
    {11206, "LOCTITE ABLESTIK 958-2", RES, 0, -1, 296, 3e-6, 0.5},
    {11206, "LOCTITE ABLESTIK 958-2", E, 0, -1, 298, 6, 0.15},
};

TEST(EpoxiesP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, epoxies().expectAgreeing(CASES));
}

}  // namespace
