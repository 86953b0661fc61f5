// The Iupilon grades S-3000VR and S-3000VUR, a separator, and S-3001 and
// S-3001R (zDefinePolycarbonatesP042): counts, the separator's family, and
// the data sheet of the S-3000R before them in every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

// The separator stands between the S-3000 and the S-3001 pairs; the grades
// hold the data sheet of S-3000R, note and strengths included.
TEST(PolycarbonatesP042_IupilonS3000VRToS3001R, FourGradesOfTheS3000DataSheetAroundASeparator) {
  expectClassOfIupilonDataSheet(42, {12718, 12719, -1, 12720, 12721}, 12714, 4);
}

}  // namespace
