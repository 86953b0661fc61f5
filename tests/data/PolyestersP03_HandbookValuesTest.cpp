// Hytrel 4556 (zDefinePolyestersP03) against well-established values of a
// copolyester elastomer of Shore D 45: room temperature and elevated
// temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Copolyester elastomers of Shore D 45: 1.14 g/cm3, about 1.08 at 120 C;
// tensile and flexural modulus about 90 MPa; strength about 35 MPa at
// about 700 % elongation; permittivity about 5 at 1 kHz; thermal
// conductivity about 0.2 W/m-K; at 23 C about 9 MPa at 30 % strain, about
// half that at 90 C; a creep modulus of about 60 MPa after 1,000 h under a
// low stress, so about 0.6 MPa at 1 % strain on the 1,000 h isochrone.
const Case CASES[] = {
    {2233, "Hytrel 4556", RHO, 0, -1, 293, 1.14, 0.01},
    {2233, "Hytrel 4556", RHO, 0, -1, 393, 1.08, 0.01},
    {2233, "Hytrel 4556", E, 0, -1, 293, 0.09, 0.1},
    {2233, "Hytrel 4556", FM, 0, -1, 293, 0.09, 0.1},
    {2233, "Hytrel 4556", UTS, 0, -1, 293, 35, 0.1},
    {2233, "Hytrel 4556", EL, 0, 0, 293, 700, 0.1},
    {2233, "Hytrel 4556", DK, 0, 0, 1000, 5.0, 0.1},
    {2233, "Hytrel 4556", K, 0, -1, 323, 0.0021, 0.1},
    {2233, "Hytrel 4556", SS, 0, 3, 0.3, 9.0, 0.1},
    {2233, "Hytrel 4556", SS, 0, 6, 0.3, 3.7, 0.15},
    {2233, "Hytrel 4556", CM, 0, 0, 1000, 0.062, 0.1},
    {2233, "Hytrel 4556", P::ISOCHRONOUS_CREEP, 0, 3, 0.01, 0.62, 0.1},
};

}  // namespace

TEST(PolyestersP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}
