// The Iupilon grades S-1000VR and S-1000VUR, a separator, and S-1001 and
// S-1001R (zDefinePolycarbonatesP036): counts, the separator's family, and
// the data sheet of the S-1000U before them in every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long S1000U = 12700;

// The separator stands between the S-1000 and the S-1001 pairs and is
// tagged "C" alone; the grades of the class before it hold the S-1000
// data sheet.
TEST(PolycarbonatesP036_IupilonS1000VRToS1001R, FourGradesOfTheS1000DataSheetAroundASeparator) {
  const Polycarbonates only(36, 36, 8, 5);
  expectRecordCounts(only, {{12703, 12, 11}, {12704, 12, 11}, {-1, 0, 0}, {12705, 12, 11}, {12706, 12, 11}});
  EXPECT_EQ("C", str(only.record(2).getElementFamily()));
  const Polycarbonates withS1000(35, 36, 8, 9);
  expectGradesOfIupilonDataSheet(withS1000, S1000U, {12703, 12704, 12705, 12706}, {0, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
