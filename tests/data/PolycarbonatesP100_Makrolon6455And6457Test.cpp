// Covestro's Makrolon 6455 and 6457 (zDefinePolycarbonatesP100): counts,
// identities, the one sheet of both but for four values, with Makrolon
// 2605's melts and 2807's isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2605 = 13667, M6265X = 13676, M6455 = 13829, M6457 = 13830;

// With the classes of Makrolon 2605, 2805 MAS145, 2807 and 6265 X.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{86, 91, 99, 100}, 8, 9);
  return n;
}

// Two PC grades of 145 and 144 C, rated V-2/V-0 at 1.5/3 mm, of the Vicat
// temperatures 143 and 142 C; 6455's composition names it flame retardant,
// yet it is designated PC with the other names of 6457.
TEST(PolycarbonatesP100_Makrolon6455And6457, AppendsTwoGrades) {
  const Polycarbonates only(100, 100, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M6455, 23, 12},
                            {M6457, 23, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {418.15, 417.15});
  const int vicat[] = {143, 142};
  for (int i = 0; i < 2; ++i) {
    const Material& m = only.record(i);
    std::string note = noteWithVicat(run().byId(MAS145), vicat[i]);
    note.replace(note.find("V-2/HB (0.75/2.5)"), 17, "V-2/V-0 (1.5/3)");
    EXPECT_EQ(note, str(m.getMaterialNote())) << i;
    EXPECT_EQ(str(run().byId(MAS145).getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ("PC", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2))) << i;
  }
  EXPECT_EQ(str(run().byId(M6265X).getComposition()), str(only.record(0).getComposition()));
  EXPECT_EQ(str(run().byId(MAS145).getComposition()), str(only.record(1).getComposition()));
}

// Both hold one sheet but for 6457's tensile modulus, yield and flexural
// strengths; the dielectric lines are 6265 X's.  Every set cites the data
// sheet with the history 944, the surface resistivities with 992.
TEST(PolycarbonatesP100_Makrolon6455And6457, SheetValues) {
  expectSetsOf(run().byId(M6455), run().byId(M6457),
               {{P::ELASTIC_MODULUS, 0}, {P::YIELD_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  // clang-format off
  expectSheetValues(run(), {
      {M6455, 2.4, 66, 50, 6.1, 2.4, 98, 74, 1.586, true},
      {M6457, 2.45, 67, 50, 6.1, 2.4, 99, 75, 1.586, true}});
  // clang-format on
  for (long uid : {M6455, M6457}) {
    expect6p5SheetLines(run(), {uid, 1e14, 3.1, 3.0, 8e-4, 9e-3}, 1.20, 5e-5, 1.200012, 1.191765);
    FeAlloysTest::expectSameCurve(run().at(M6265X, P::DISSIPATION_FACTOR, 0, 0),
                                  run().at(uid, P::DISSIPATION_FACTOR, 0, 0));
  }
  expectNoSets(run().byId(M6455), {P::ENG_STRESS_ENG_STRAIN, P::ULTIMATE_TENSILE_STRENGTH});
  expectMakrolonSheetSources(run(), MAS145, {M6455, M6457});
}

// The melts are Makrolon 2605's, the isobars 2807's.
TEST(PolycarbonatesP100_Makrolon6455And6457, MeltsAndIsobars) {
  for (long uid : {M6455, M6457}) {
    for (int o = 0; o < 4; ++o) {
      FeAlloysTest::expectSameCurve(run().at(M2605, P::APPARENT_VISCOSITY, 1, o),
                                    run().at(uid, P::APPARENT_VISCOSITY, 1, o));
      expectSegmentDegrees(run().at(uid, P::APPARENT_VISCOSITY, 1, o), {4, 4});
    }
    for (int k = 0; k < 7; ++k) {
      FeAlloysTest::expectSameCurve(run().at(M2807, P::SPECIFIC_VOLUME, k), run().at(uid, P::SPECIFIC_VOLUME, k));
      expectSegmentDegrees(run().at(uid, P::SPECIFIC_VOLUME, k), {2, 4, k == 0 || k == 3 ? 3 : 2});
    }
  }
}

}  // namespace
