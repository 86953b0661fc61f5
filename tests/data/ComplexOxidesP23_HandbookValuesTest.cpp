// MACOR (zDefineComplexOxidesP23) against the well-established values of
// the machinable glass-ceramic, and its supplied dielectric curves sampled
// for sign and trend over frequency.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EPS = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int LOSS = DefinePropNames::DISSIPATION_FACTOR;

const HandbookCheck::Family& macor() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(23, 23), 2, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Densities in g/cm3, conductivities in W/cm-K, specific heats in cal/g-K;
// the dielectric rows give the frequency in Hz in place of a temperature.
const Case CASES[] = {
    {686, "MACOR", RHO, 0, -1, 293, 2.52, 0.01},   // MACOR
    {686, "MACOR", K, 0, -1, 293, 0.0146, 0.1},    // 1.46 W/m-K
    {686, "MACOR", CP, 0, -1, 293, 0.188, 0.05},   // 0.79 J/g-K
    {686, "MACOR", E, 0, -1, 293, 66.9, 0.05},     // MACOR
    {686, "MACOR", EPS, 0, 1, 1000, 6.01, 0.03},   // at 1 kHz and 25 C
    {686, "MACOR", EPS, 0, 1, 8.5e9, 5.64, 0.03},  // at 8.5 GHz and 25 C
    {686, "MACOR", EPS, 0, 2, 1000, 6.01, 0.05},   // at 1 kHz and 30 C
};

}  // namespace

TEST(ComplexOxidesP23_HandbookValues, RoomTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(macor(), CASES, 7);
}

// The supplied dielectric curves stay positive and fall with frequency, as
// the glass-ceramic's polarisation relaxes.
TEST(ComplexOxidesP23_HandbookValues, SuppliedDielectricCurvesFallWithFrequency) {
  macor().expectNonNegative({EPS, LOSS});
  macor().expectTrend(EPS, -1, 0.002, 1e12);
  macor().expectTrend(LOSS, -1, 0.002, 1e12);
}
