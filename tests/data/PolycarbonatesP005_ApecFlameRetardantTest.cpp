// The flame-retardant Apec grades 9354, DP1-9354 and FR1892
// (zDefinePolycarbonatesP005): counts, the data-sheet sets, Apec
// DP1-9354's tensile family through its stated stresses, its melts and its
// specific-volume isobars through their stated volumes.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(5, 5, 8, 3);
  return n;
}

TEST(PolycarbonatesP005_ApecFlameRetardant, AppendsThreeGrades) {
  expectRecordCounts(run(), {{13621, 12, 7}, {13715, 33, 7}, {13620, 12, 7}});
  for (long uid : {13621L, 13715L, 13620L}) {
    expectDataSheetExpansion(run(), uid, 1.15, 4e-5 * 1.15);
    EXPECT_NEAR(1e-14, valueOf(run(), uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  }
  EXPECT_NEAR(0.009, valueOf(run(), 13621, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  EXPECT_NEAR(0.008, valueOf(run(), 13620, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
}

// The curves pass through the stated stresses at their breakpoints and end
// on the yield lines.
TEST(PolycarbonatesP005_ApecFlameRetardant, TensileFamilyThroughItsStatedStresses) {
  expectTensileFamilyOnYieldLines(run(), 13715, 10,
                                  {87.11, 83.22, 78.17, 71.14, 65.84, 60.24, 51.74, 44.09, 40.92, 38.95}, 1e-3);
  const struct {
    int orientation;
    double strain, stress;
  } inner[] = {{0, 0.0367, 65.27}, {4, 0.0313, 53.30}, {5, 0.029, 49.32},
               {7, 0.018, 32.20},  {8, 0.0176, 30.07}, {9, 0.0187, 31.81}};
  for (const auto& i : inner) {
    EXPECT_NEAR(i.stress, valueOf(run(), 13715, P::ENG_STRESS_ENG_STRAIN, 0, i.orientation, i.strain), 0.005)
        << i.orientation;
  }
}

TEST(PolycarbonatesP005_ApecFlameRetardant, MeltsAndIsobars) {
  expectMeltsThin(run(), 13715, {{2684, 597.4, 51.77}, {1065.5, 395.5, 37.95}, {481.0, 257.9, 29.15}}, 1e-3);
  expectIsobars(run(), 13715,
                {{0.1, {{293, 0.86944}, {422, 0.87405}, {450, 0.87836}, {613.16, 0.96817}}},
                 {20, {{293, 0.86537}, {428, 0.86948}, {455, 0.87370}, {613.16, 0.95176}}},
                 {40, {{293, 0.86061}, {433, 0.86562}, {481, 0.87690}, {613.16, 0.93636}}},
                 {80, {{293, 0.85476}, {455, 0.86257}, {487, 0.86909}, {613.16, 0.91268}}},
                 {120, {{293, 0.84896}, {466, 0.85752}, {488, 0.86077}, {613.16, 0.89954}}},
                 {160, {{293, 0.84305}, {480, 0.85235}, {522, 0.85694}, {613.16, 0.88042}}}});
}

}  // namespace
