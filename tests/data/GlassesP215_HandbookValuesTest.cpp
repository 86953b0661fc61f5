// The Schott glasses of zDefineGlassesP215 against well-established values: the dense flints SF57HHT and SF57HTultra
// (n_d 1.8467, 5.51 g/cm^3), SF66 (1.9229, 6.03 g/cm^3) and SFL57 (1.8467, 3.55 g/cm^3), the fused silica
// LITHOSIL-Q (1.4585, 2.20 g/cm^3) and the calcium fluoride LITHOTEC-CAF2 (1.4338, 3.18 g/cm^3, about 9.7 W/(m-K));
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(215); }

// clang-format off
const Case CASES[] = {
    {13731, "Schott SF57HHT", NWL, 0, 1, 587.6, 1.8467, 0.0005},
    {13731, "Schott SF57HHT", NWL, 0, 3, 587.6, 1.8468, 0.0005},
    {10775, "Schott SF57HTultra", RHO, 0, -1, 293, 5.51, 0.01},
    {10775, "Schott SF57HTultra", TR, 1, 0, 460, 0.99, 0.02},
    {13732, "Schott SF66", NWL, 0, 0, 587.6, 1.9229, 0.0005},
    {13732, "Schott SF66", RHO, 0, -1, 573, 5.97, 0.01},
    {13733, "Schott SFL57", NWL, 0, 1, 587.6, 1.8467, 0.0005},
    {12249, "Schott LITHOSIL-Q", NWL, 0, 0, 587.6, 1.4585, 0.0005},
    {12249, "Schott LITHOSIL-Q", E, 0, -1, 293, 72, 0.03},
    {12250, "Schott LITHOTEC-CAF2", NWL, 0, 0, 587.6, 1.4338, 0.0005},
    {12250, "Schott LITHOTEC-CAF2", K, 0, -1, 293, 0.0971, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP215_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP215_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' index rises as they warm.
TEST(GlassesP215_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
