// The Iupilon grades S-2000VUR, a separator, and S-2001 and S-2001R
// (zDefinePolycarbonatesP039): counts, the separator's family, and the data
// sheet of the S-2000U before them in every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

// The separator stands between S-2000VUR and the S-2001 pair, whose unique
// IDs do not ascend; the grades hold the data sheet of S-2000U, note and
// yield strength of 61 MPa included.
TEST(PolycarbonatesP039_IupilonS2000VURToS2001R, ThreeGradesOfTheS2000DataSheetAroundASeparator) {
  expectClassOfIupilonDataSheet(39, {12712, -1, 12707, 12713}, 12708, 4);
}

}  // namespace
