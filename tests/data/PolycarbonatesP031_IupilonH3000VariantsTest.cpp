// The Iupilon H-3000 variants H-3000R, H-3000U, H-3000UR and H-3000V
// (zDefinePolycarbonatesP031): counts, and the data sheet of the H-2000
// grades that cite the data sheet, under the note of their own melt flow.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long H2000UR = 12687;
const long VARIANTS[] = {12691, 12692, 12693, 12694};

// The classes from the H-2000 grades' to this one.
const Polycarbonates& run() {
  static const Polycarbonates n(28, 31, 8, 14);
  return n;
}

TEST(PolycarbonatesP031_IupilonH3000Variants, AppendsFourGrades) {
  const Polycarbonates only(31, 31, 8, 4);
  expectRecordCounts(only, {{12691, 12, 11}, {12692, 12, 11}, {12693, 12, 11}, {12694, 12, 11}});
}

// Their note is H-2000UR's with the melt flow rate of 30 g/10 min for 22.
TEST(PolycarbonatesP031_IupilonH3000Variants, TheH2000DataSheetAtTheirMeltFlow) {
  const Material& ur = run().byId(H2000UR);
  std::string note = str(ur.getMaterialNote());
  const size_t at = note.find("22 g/10 min");
  ASSERT_NE(std::string::npos, at) << note;
  note.replace(at, 2, "30");
  for (long uid : VARIANTS) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(note, str(m.getMaterialNote())) << uid;
    expectSetsOf(ur, m);
    expectSameDataSheet(run().byId(VARIANTS[0]), m);
  }
  expectIupilonDataSheet(run(), {VARIANTS[3], 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
