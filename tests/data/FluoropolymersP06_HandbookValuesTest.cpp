// The Vespel CR grades (zDefineFluoropolymersP06) against well-established
// values of carbon-fibre-filled fluoropolymer composites.
#include <gtest/gtest.h>

#include "data/FluoropolymersTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace FluoropolymersTest::Handbook;

constexpr const char* CR6100 = "Vespel CR-6100";
constexpr const char* CR6110 = "Vespel CR-6110";
constexpr const char* CR6200 = "Vespel CR-6200";

// Carbon-fibre-filled fluoropolymer composites: 1.7-1.9 g/cm3, a little
// lighter at 150 C as they expand; thermal conductivity about 0.004-0.008
// W/cm-K.
const Case CASES[] = {
    {11884, CR6100, RHO, 0, -1, 293, 1.8, 0.06}, {11884, CR6100, RHO, 0, -1, 423, 1.76, 0.06},
    {11884, CR6100, K, 0, -1, 293, 0.006, 0.35}, {11887, CR6110, RHO, 0, -1, 293, 1.8, 0.06},
    {11885, CR6200, RHO, 0, -1, 293, 1.8, 0.06},
};

}  // namespace

TEST(FluoropolymersP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, grades().expectAgreeingUnsourced(CASES));
}
