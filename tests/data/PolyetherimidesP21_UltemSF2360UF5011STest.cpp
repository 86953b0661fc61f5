// ULTEM SF2360 and UF5011S (zDefinePolyetherimidesP21), the last of the
// family: counts, the glass transitions, UF5011S holding CRS5011R's data
// sets, and SF2360's values and expansion group with its density line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long CRS5011R = 10163, SF2360 = 10194, UF5011S = 10195;

// The classes from P14 on, for the sets shared with CRS5011R.
const Polyetherimides& run() {
  static const Polyetherimides n(14, 21, 4, 45);
  return n;
}

TEST(PolyetherimidesP21_UltemSF2360UF5011S, AppendsTwoRecords) {
  static const Polyetherimides own(21, 21, 4, 2);
  EXPECT_EQ((std::vector<RecordCount>{{SF2360, 10, 6}, {UF5011S, 11, 10}}), recordCounts(own));
  EXPECT_EQ(0.0, run().byId(SF2360).getTg());
  EXPECT_DOUBLE_EQ(498.15, run().byId(UF5011S).getTg());
  const std::string note = str(run().byId(UF5011S).getMaterialNote()),
                    tail = "DS(18 kV/mm)DS, at 50/60 Hz: Dk = 3.2, Df = 0.0021";
  EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
}

// UF5011S holds CRS5011R's data sets, its pair 2.5e13 ohm-m to IEC 60093.
TEST(PolyetherimidesP21_UltemSF2360UF5011S, UF5011SHoldsCRS5011RsSets) {
  expectSameDataSets(run(), CRS5011R, UF5011S);
  expectResistivityPair(run(), UF5011S, 2.5e13, "IEC(60093)IEC");
}

// SF2360's tensile strength is its only strength in tension and it has no
// electrical or thermal-conductivity sets; its group on 1.53 g/cm3.
TEST(PolyetherimidesP21_UltemSF2360UF5011S, ValuesAndExpansionOfSF2360) {
  EXPECT_EQ(nullptr, run().find(SF2360, P::YIELD_STRENGTH, 0));
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(nullptr, run().find(SF2360, p, 0)) << p;
  EXPECT_EQ(run().value(SF2360, P::FLEXURAL_MODULUS, 0, 0, 293), run().value(SF2360, P::FLEXURAL_MODULUS, 1, 0, 293));
  expectExpansionGroup(run(), {SF2360, 253, 423.16, 253, 423.16, 1.53}, 2e-6);
  expectExpansionGroup(run(), {UF5011S, 253, 423.16, 253, 423.16, 1.28}, 2e-6);
}

}  // namespace
