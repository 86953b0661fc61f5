// The filled Iupilon LSH2030, a separator, and the polycarbonate/polyester
// blends KH3310UR, KH3410UR, KH3520UR and KH4210UR
// (zDefinePolycarbonatesP063): counts, LSH2030's sheet of ELV2030, and the
// KH grades' short sheet over the blends' range.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long LSH2010 = 11993, LSH2030 = 11995, ELV2030 = 11998, KH3310UR = 12023, KH3410UR = 12024, KH3520UR = 12025,
               KH4210UR = 12022;

// From the class of the other LSH grades on, one before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(62, 63, 8, 13);
  return n;
}

// LSH2030 continues the LSH grades without a separator; the blends set no
// filler content, keep the polycarbonate grades' glass transition and name
// their own polymer type.
TEST(PolycarbonatesP063_IupilonLSH2030AndKH, AppendsAGradeASeparatorAndFourBlends) {
  const Polycarbonates only(63, 63, 8, 6);
  expectRecordCounts(
      only, {{LSH2030, 10, 5}, {-1, 0, 0}, {KH3310UR, 10, 5}, {KH3410UR, 10, 5}, {KH3520UR, 10, 5}, {KH4210UR, 10, 5}});
  EXPECT_EQ("C", str(only.record(1).getElementFamily()));
  EXPECT_EQ(45, (int)only.record(0).getGenericPolymerType());
  for (int i = 2; i < 6; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(only.record(0).getTg(), m.getTg());
    EXPECT_EQ(47, (int)m.getGenericPolymerType());
    EXPECT_EQ(str(only.record(2).getComposition()), str(m.getComposition()));
    EXPECT_EQ(std::string::npos, str(m.getComposition()).find('%'));
  }
}

// LSH2030 holds ELV2030's sheet to the digit, as the guide gives it, with
// 20 % of filler where ELV2030 has 15 %; its composition names a fibre.
TEST(PolycarbonatesP063_IupilonLSH2030AndKH, LSH2030HoldsTheELV2030Sheet) {
  const Polycarbonates elv(51, 51, 8, 7);
  const Material &a = elv.byId(ELV2030), &b = run().byId(LSH2030);
  expectSetsOf(a, b);
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(15.0, a.getFillerContentWtPct());
  EXPECT_EQ(20.0, b.getFillerContentWtPct());
  EXPECT_EQ(std::string::npos, str(b.getComposition()).find("PTFE"));
  expectExpansionTriple(run(), LSH2030, 1.30, 2e-6, 248, 373.16);
}

// The KH grades are worded and cited as LSH2010, the guide's values with the
// data sheet's flexural values at 2 mm/min; their expansion, one for all
// four, and density lines run from 293 to 363.16 K, and an unfilled blend's
// flexural modulus lies within 10 % of its tensile modulus.  KH3310UR and
// KH3520UR share their melt flow rate and density line.
TEST(PolycarbonatesP063_IupilonLSH2030AndKH, TheKHGradesShortSheet) {
  struct Blend {
    ShortSheetValues values;
    double density;
  };
  const Blend blends[] = {{{KH3310UR, 2.7, 74, 85, 106, 2.6, P::YIELD_STRENGTH, 0}, 1.17},
                          {{KH3410UR, 2.7, 77, 60, 107, 2.7, P::YIELD_STRENGTH, 0}, 1.16},
                          {{KH3520UR, 2.9, 82, 33, 113, 2.9, P::YIELD_STRENGTH, 0}, 1.17},
                          {{KH4210UR, 2.5, 71, 74, 103, 2.5, P::YIELD_STRENGTH, 0}, 1.18}};
  for (const Blend& b : blends) {
    const long uid = b.values.uid;
    SCOPED_TRACE(uid);
    expectShortSheetValues(run(), b.values);
    expectWordedAs(run().byId(LSH2010), run().byId(uid));
    expectExpansionTriple(run(), uid, b.density, 2e-6, 293, 363.16);
    EXPECT_NEAR(1, b.values.fm / b.values.e, 0.1);
    expectNoSets(run().byId(uid), {P::ULTIMATE_TENSILE_STRENGTH});
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(str(run().at(KH3310UR, P::DL_L, 0, o).getEquation(0)),
                str(run().at(uid, P::DL_L, 0, o).getEquation(0)));
  }
  EXPECT_EQ(str(run().byId(KH3310UR).getMaterialNote()), str(run().byId(KH3520UR).getMaterialNote()));
  EXPECT_EQ(str(run().at(KH3310UR, P::DENSITY, 0).getEquation(0)),
            str(run().at(KH3520UR, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
