// The Iupilon grades S-3000VR and S-3000VUR, a separator, and S-3001 and
// S-3001R (zDefinePolycarbonatesP042): counts, the separator's family, and
// the data sheet of the S-3000R before them in every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long S3000R = 12714;

// The separator stands between the S-3000 and the S-3001 pairs and is
// tagged "C" alone; the grades hold the data sheet of S-3000R, note and
// strengths included.
TEST(PolycarbonatesP042_IupilonS3000VRToS3001R, FourGradesOfTheS3000DataSheetAroundASeparator) {
  const Polycarbonates only(42, 42, 8, 5);
  expectRecordCounts(only, {{12718, 12, 11}, {12719, 12, 11}, {-1, 0, 0}, {12720, 12, 11}, {12721, 12, 11}});
  EXPECT_EQ("C", str(only.record(2).getElementFamily()));
  const Polycarbonates withS3000(41, 42, 8, 9);
  expectGradesOfIupilonDataSheet(withS3000, S3000R, {12718, 12719, 12720, 12721}, {0, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
