// Covestro's flame-retardant Makrolon 6557 and its unfilled variant 6557 RE
// (zDefinePolycarbonatesP103): counts, identities, the sheets of both, and
// 6557's curves, those of Makrolon 2807's sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M6265X = 13676, M6557 = 13680, M6557RE = 13833;

// With the classes of Makrolon 2805 MAS145, 2807 and 6265 X.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 99, 103}, 8, 7);
  return n;
}

// Two PC grades of 144 C with one note, rated V-2/V-0 at 1.5/3 mm with a
// Vicat temperature of 143 C: 6557 named, designated and composed as the
// flame-retardant 6265 X, 6557 RE as the unfilled 2805 MAS145.
TEST(PolycarbonatesP103_Makrolon6557And6557RE, AppendsTwoGrades) {
  const Polycarbonates only(103, 103, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M6557, 33, 10},
                            {M6557RE, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {417.15, 417.15});
  std::string note = noteWithVicat(run().byId(MAS145), 143);
  note.replace(note.find("V-2/HB (0.75/2.5)"), 17, "V-2/V-0 (1.5/3)");
  const Material* models[] = {&run().byId(M6265X), &run().byId(MAS145)};
  for (int i = 0; i < 2; ++i) {
    const Material& m = only.record(i);
    EXPECT_EQ(note, str(m.getMaterialNote())) << i;
    EXPECT_EQ(str(models[i]->getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(str(models[i]->getComposition()), str(m.getComposition())) << i;
    EXPECT_EQ(str(models[i]->getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)),
              str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)))
        << i;
  }
}

// Both hold one set of lines; 6557 130 % at break and the yield as lines,
// 6557 RE a yield of 66 MPa at 6.1 % and a minimum of 50 % at break.  Every
// set cites the data sheet with the history 944, the surface resistivities
// with 992.
TEST(PolycarbonatesP103_Makrolon6557And6557RE, SheetValues) {
  expectSetsOfApartFrom(run().byId(M6557), run().byId(M6557RE), {P::YIELD_STRENGTH, P::PERCENT_ELONGATION});
  // clang-format off
  expectSheetValues(run(), {
      {M6557, 2.4, 0, 130, 0, 2.4, 99, 75, 1.586, false},
      {M6557RE, 2.4, 66, 50, 6.1, 2.4, 99, 75, 1.586, true}});
  // clang-format on
  expectNoSets(run().byId(M6557RE), {P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  for (long uid : {M6557, M6557RE}) {
    expect6p5SheetLines(run(), {uid, 1e14, 3.1, 3.0, 8e-4, 9e-3}, 1.20, 5e-5, 1.200012, 1.191765);
  }
  expectMakrolonSheetSources(run(), MAS145, {M6557, M6557RE});
}

// 6557's yield lines, tensile curves, melts and isobars are 2807's; its 23 C
// curve starts 2.60 GPa steep and reaches 64.62 MPa at 6.07 %.
TEST(PolycarbonatesP103_Makrolon6557And6557RE, CurvesOf2807) {
  expectCurvesOf2807(run(), M6557);
  const BlockOfData& room = run().at(M6557, P::ENG_STRESS_ENG_STRAIN, 0, 3);
  EXPECT_NEAR(2600.8, valueAt(room, P::ENG_STRESS_ENG_STRAIN, 1e-6) / 1e-6, 0.5);
  EXPECT_NEAR(64.6221, valueAt(room, P::ENG_STRESS_ENG_STRAIN, 0.0607), 1e-4);
}

}  // namespace
