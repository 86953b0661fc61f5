// The Iupilon S-3000 variants S-3000R, S-3000U, S-3000UR and S-3000V
// (zDefinePolycarbonatesP041): counts, the data sheet of the S-2000 variants
// with their higher yield strength and elongation, and the note of the
// basic grade S-3000 without its UL 94 rating.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long S2000U = 12708, S3000 = 9417, S3000R = 12714;
const long VARIANTS[] = {12714, 12715, 12716, 12717};

// The S-2000 variants and the basic grade S-3000 before this class.
const Polycarbonates& run() {
  static const Polycarbonates n(38, 41, 8, 14);
  return n;
}

TEST(PolycarbonatesP041_IupilonS3000Variants, AppendsFourGradesWithoutASeparator) {
  const Polycarbonates only(41, 41, 8, 4);
  expectRecordCounts(only, {{12714, 12, 11}, {12715, 12, 11}, {12716, 12, 11}, {12717, 12, 11}});
}

// Every set of a variant is S-2000U's but the yield strength, 62 MPa against
// 61, and the elongation at break, 120 % against 110; the four are one data
// sheet, with the basic grade's note after its rating.
TEST(PolycarbonatesP041_IupilonS3000Variants, TheS2000DataSheetWithTheirStrengths) {
  const std::string basic = str(run().byId(S3000).getMaterialNote());
  const std::string rating = "UL 94: V-2, ";
  ASSERT_EQ(0u, basic.find(rating)) << basic;
  for (long uid : VARIANTS) {
    SCOPED_TRACE(uid);
    expectSetsOf(run().byId(S2000U), run().byId(uid), {{P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}});
    expectSameDataSheet(run().byId(S3000R), run().byId(uid));
    EXPECT_EQ(basic.substr(rating.size()), str(run().byId(uid).getMaterialNote()));
  }
  EXPECT_NEAR(62, valueOf(run(), S3000R, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(120, valueOf(run(), S3000R, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  expectIupilonDataSheet(run(), {S3000R, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
