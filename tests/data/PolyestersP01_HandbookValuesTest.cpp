// Hytrel 4056 (zDefinePolyestersP01) against well-established values of a
// copolyester elastomer of Shore D 40: room temperature and elevated
// temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Hytrel 4056 (Shore D 40): 1.16 g/cm3, 1.141 g/cm3 at 55 C along a
// volume expansion of about 4.8e-4 1/K; tensile modulus about 55 MPa at
// room temperature and about 30 MPa at 60 C, flexural modulus about
// 55 MPa; strength about 28 MPa at 550 % elongation; Poisson's ratio of an
// elastomer, 0.45 to 0.49; specific heat about 1.8 J/g-K; permittivity
// about 5 at 1 kHz; creep modulus about 40 MPa after 1,000 h at 23 C under
// a low stress, so about 0.4 MPa at 1 % strain on the 1,000 h isochrone
// and as the 1 % creep strength after 1,000 h.
const Case CASES[] = {
    {2231, "Hytrel 4056", RHO, 0, -1, 293, 1.16, 0.01},
    {2231, "Hytrel 4056", RHO, 0, -1, 328, 1.141, 0.01},
    {2231, "Hytrel 4056", E, 0, -1, 293, 0.055, 0.1},
    {2231, "Hytrel 4056", E, 0, -1, 333, 0.030, 0.1},
    {2231, "Hytrel 4056", FM, 0, -1, 296, 0.055, 0.1},
    {2231, "Hytrel 4056", UTS, 0, -1, 293, 28, 0.1},
    {2231, "Hytrel 4056", EL, 0, 0, 293, 550, 0.1},
    {2231, "Hytrel 4056", NU, 0, -1, 293, 0.47, 0.05},
    {2231, "Hytrel 4056", CP, 0, -1, 296, 1.8 / 4.184, 0.1},
    {2231, "Hytrel 4056", DK, 0, 0, 1000, 5.3, 0.1},
    {2231, "Hytrel 4056", CM, 0, 0, 1000, 0.040, 0.1},
    {2231, "Hytrel 4056", P::ISOCHRONOUS_CREEP, 0, 6, 0.01, 0.40, 0.1},
    {2231, "Hytrel 4056", P::CREEP_STRENGTH, 0, 0, 1000, 0.40, 0.1},
};

}  // namespace

TEST(PolyestersP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, grades().expectAgreeingUnsourced(CASES));
}
