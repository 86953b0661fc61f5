// Covestro's Makrolon AX2677 (zDefinePolycarbonatesP115, its first record):
// counts, identity and the sheet of AX2675 that it shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, AX2477ST = 13855, AX2675 = 13856, AX2677 = 13859;

// With the classes of Makrolon 2805 MAS145 (the data sheet's citation) and
// AX2675.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 114, 115}, 8, 8);
  return n;
}

// AX2677 first, of 12 curves and 11 single values.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, AppendsAX2677First) {
  const Polycarbonates only(115, 115, 8, 1);
  expectRecordCounts(only, {{AX2677, 12, 11}});
}

// AX2677 is named, designated and composed as AX2477 ST, noted as AX2675 of
// its Vicat temperature of 142 C, which is its glass transition; its sets
// are AX2675's.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, AX2677) {
  const Material &m = run().byId(AX2677), &st = run().byId(AX2477ST), &pc = run().byId(AX2675);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(st.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(st.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  EXPECT_EQ(str(st.getComposition()), str(m.getComposition()));
  EXPECT_EQ(noteWithVicat(pc, 142), str(m.getMaterialNote()));
  EXPECT_EQ(142.0, m.getTg() - 273.15);
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ("C", str(m.getElementFamily()));
  expectSetsOf(pc, m);
  expectSetsOf(m, pc);
  expectSheetValues(run(), {{AX2677, 2.4, 65, 120, 6, 2.4, 98, 74, 0, false}});
  expectMakrolon6p5Sheet(run(), AX2677);
  expectMakrolonSheetSources(run(), MAS145, {AX2677});
}

}  // namespace
