// Hytrel HTR6108, HTR8068, HTR8139 BK, HTR8223 BK320 and HTR8341C BK320
// (zDefinePolyestersP11) against well-established values of copolyester
// elastomers of their hardness: room temperature and elevated
// temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Heat-stabilised black copolyester elastomers of Shore D 35 to 45: 1.13 to
// 1.15 g/cm3, about 1.11 at 55 C; the flame-retardant grade, filled with
// its retardant, about 1.43 g/cm3 and moduli about 0.14 GPa; soft grades'
// moduli 0.05 to 0.12 GPa; permittivity about 4.5 (6 for the
// flame-retardant grade) at 1 kHz.
const Case CASES[] = {
    {11874, "Hytrel HTR6108", RHO, 0, -1, 293, 1.25, 0.02},
    {11874, "Hytrel HTR6108", E, 0, -1, 293, 0.11, 0.1},
    {11866, "Hytrel HTR8068", RHO, 0, -1, 293, 1.43, 0.02},
    {11866, "Hytrel HTR8068", FM, 0, -1, 293, 0.155, 0.1},
    {11866, "Hytrel HTR8068", DK, 0, 0, 1000, 6.1, 0.1},
    {3305, "Hytrel HTR8139 BK", RHO, 0, -1, 293, 1.15, 0.01},
    {3305, "Hytrel HTR8139 BK", RHO, 0, -1, 328, 1.129, 0.01},
    {11867, "Hytrel HTR8223 BK320", RHO, 0, -1, 293, 1.13, 0.01},
    {11868, "Hytrel HTR8341C BK320", RHO, 0, -1, 293, 1.14, 0.01},
};

}  // namespace

TEST(PolyestersP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}
