// Covestro's flame-retardant Makrolon 6487 RE, UV-stabilised, and 6555
// (zDefinePolycarbonatesP102): counts, identities, 6487 RE's short sheet
// after 6487's, and 6555's sheet with the curves of Makrolon 2605's.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2605 = 13667, M6265X = 13676, M6487 = 13682, M6487RE = 13831, M6555 = 13679;

// With the classes of Makrolon 2605, 2805 MAS145, 6265 X and 6487.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{86, 91, 99, 101, 102}, 8, 11);
  return n;
}

// Two flame-retardant PC grades, 6555 later though of the lower ID: 6487 RE
// designated PC with 6487's note and glass transition, its composition
// naming it UV-stabilised; 6555 of 145 C, named and designated as 6265 X,
// rated V-0/V-2 at 3/1 mm with a Vicat temperature of 144 C.
TEST(PolycarbonatesP102_Makrolon6487REAnd6555, AppendsTwoGrades) {
  const Polycarbonates only(102, 102, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M6487RE, 12, 11},
                            {M6555, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {414.15, 418.15});
  EXPECT_LT(M6555, M6487RE);
  const Material &re = only.record(0), &m6555 = only.record(1), &m6487 = run().byId(M6487);
  EXPECT_EQ(str(m6487.getMaterialNote()), str(re.getMaterialNote()));
  EXPECT_EQ(m6487.getTg(), re.getTg());
  EXPECT_EQ("flame retardant, UV-stabilized, unfilled, PC", str(re.getComposition()));
  EXPECT_EQ(str(run().byId(MAS145).getOtherNames()), str(re.getOtherNames()));
  EXPECT_EQ("PC", str(re.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  std::string note = noteWithVicat(run().byId(M6265X), 144);
  note.replace(note.find("V-0 (1.2)"), 9, "V-0/V-2 (3/1)");
  EXPECT_EQ(note, str(m6555.getMaterialNote()));
  for (const auto& field : {&Material::getOtherNames, &Material::getComposition}) {
    EXPECT_EQ(str((run().byId(M6265X).*field)()), str((m6555.*field)()));
  }
  EXPECT_EQ("PC-FR", str(m6555.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
}

// 6487 RE holds 6487's single values and lines with a yield of 66 MPa at 4 %
// and its own moduli, elongation at break and flexural strengths; 6555
// holds 6487's lines and values of its own with the index 1.586.  Every set
// cites the data sheet with the history 944, the surface resistivities with
// 992.
TEST(PolycarbonatesP102_Makrolon6487REAnd6555, SheetValues) {
  expectSetsOfApartFrom(
      run().byId(M6487RE), run().byId(M6487),
      {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  // clang-format off
  expectSheetValues(run(), {
      {M6487RE, 2.45, 66, 115, 4, 2.45, 99, 75, 0, false},
      {M6555, 2.4, 0, 115, 0, 2.4, 98, 74, 1.586, false}});
  // clang-format on
  expectNoSets(run().byId(M6487RE),
               {P::REFRACTIVE_INDEX_VS_T, P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  for (long uid : {M6487RE, M6555}) {
    expect6p5SheetLines(run(), {uid, 1e14, 3.1, 3.0, 8e-4, 9e-3}, 1.20, 5e-5, 1.200012, 1.191765);
  }
  expectMakrolonSheetSources(run(), MAS145, {M6487RE, M6555});
}

// 6555's yield lines, tensile curves, melts and isobars are Makrolon 2605's.
TEST(PolycarbonatesP102_Makrolon6487REAnd6555, CurvesOf2605) {
  FeAlloysTest::expectSameCurve(run().at(M2605, P::YIELD_STRENGTH, 0, 0), run().at(M6555, P::YIELD_STRENGTH, 0, 0));
  FeAlloysTest::expectSameCurve(run().at(M2605, P::PERCENT_ELONGATION, 0, 1),
                                run().at(M6555, P::PERCENT_ELONGATION, 0, 1));
  for (int o = 0; o < 8; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M2605, P::ENG_STRESS_ENG_STRAIN, 0, o),
                                  run().at(M6555, P::ENG_STRESS_ENG_STRAIN, 0, o));
  }
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M2605, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(M6555, P::APPARENT_VISCOSITY, 1, o));
  }
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2605, P::SPECIFIC_VOLUME, k), run().at(M6555, P::SPECIFIC_VOLUME, k));
  }
  expectSegmentDegrees(run().at(M6555, P::ENG_STRESS_ENG_STRAIN, 0, 6), {2, 4, 4});
}

}  // namespace
