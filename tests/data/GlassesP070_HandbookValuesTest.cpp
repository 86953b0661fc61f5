// The Isuzu filter glasses of zDefineGlassesP070 against
// well-established values of their kinds: the index, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(70); }

// Filter glasses of soda-lime and borosilicate bases, n_d about 1.52 (UV
// transmitting borosilicates about 1.48 to 1.50); the chalcogenide IR glasses,
// arsenic sulfide about 2.41 and arsenic selenide about 2.79 near 10 um.
// clang-format off
const Case CASES[] = {
    {14415, "Isuzu IEB-470", NWL, 0, 0, 587.56, 1.525, 0.01},
    {14421, "Isuzu IHU-290", NWL, 0, 0, 587.56, 1.48, 0.01},
    {14429, "Isuzu IND-10", NWL, 0, 0, 587.56, 1.52, 0.01},
    {14425, "Isuzu IIR-SF1", NWL, 0, 0, 10000, 2.41, 0.02},
    {14426, "Isuzu IIR-SF2", NWL, 0, 0, 10000, 2.79, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP070_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP070_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({NWL}); }

// The index falls with the wavelength; a filter's transmission has no one
// way to run.
TEST(GlassesP070_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(NWL, -1, 0.0, 1e9); }
