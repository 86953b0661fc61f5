// The Iupilon grades S-2000VUR, a separator, and S-2001 and S-2001R
// (zDefinePolycarbonatesP039): counts, the separator's family, and the data
// sheet of the S-2000U before them in every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long S2000U = 12708;

// The separator stands between S-2000VUR and the S-2001 pair, whose unique
// IDs do not ascend, and is tagged "C" alone; the grades hold the data sheet
// of S-2000U, note and yield strength of 61 MPa included.
TEST(PolycarbonatesP039_IupilonS2000VURToS2001R, ThreeGradesOfTheS2000DataSheetAroundASeparator) {
  const Polycarbonates only(39, 39, 8, 4);
  expectRecordCounts(only, {{12712, 12, 11}, {-1, 0, 0}, {12707, 12, 11}, {12713, 12, 11}});
  EXPECT_EQ("C", str(only.record(1).getElementFamily()));
  const Polycarbonates withS2000(38, 39, 8, 8);
  expectGradesOfIupilonDataSheet(withS2000, S2000U, {12712, 12707, 12713}, {0, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
