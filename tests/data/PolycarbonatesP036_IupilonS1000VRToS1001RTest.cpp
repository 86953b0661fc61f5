// The Iupilon grades S-1000VR and S-1000VUR, a separator, and S-1001 and
// S-1001R (zDefinePolycarbonatesP036): counts, the separator's family, and
// the data sheet of the S-1000U before them in every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

// The separator stands between the S-1000 and the S-1001 pairs; the grades
// of the class before it hold the S-1000 data sheet, that of S-1000U.
TEST(PolycarbonatesP036_IupilonS1000VRToS1001R, FourGradesOfTheS1000DataSheetAroundASeparator) {
  expectClassOfIupilonDataSheet(36, {12703, 12704, -1, 12705, 12706}, 12700, 4);
}

}  // namespace
