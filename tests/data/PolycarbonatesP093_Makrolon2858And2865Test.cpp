// Covestro's unfilled Makrolon 2858 and its flame-retardant sister grade
// 2865 (zDefinePolycarbonatesP093): counts, identities, the one sheet of
// both but for the elongation at break, and the curves of 2807's sheet.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2856 = 13815, M2858 = 13816, M2865 = 13674;

// With the classes of Makrolon 2805 MAS145, 2807 and 2856.
const Polycarbonates& run() {
  static const Polycarbonates n(91, 93, 8, 8);
  return n;
}

// Two PC grades of 145 C, 2865 later though of the lower ID: 2858 unrated,
// its note 2865's after the rating; 2865 flame retardant, designated PC-FR,
// rated V-2/V-0 at 0.75/6 mm, its other names those of the Exolon sheets.
TEST(PolycarbonatesP093_Makrolon2858And2865, AppendsTwoGrades) {
  const Polycarbonates only(93, 93, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2858, 33, 10},
                            {M2865, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {418.15, 418.15});
  EXPECT_LT(M2865, M2858);
  const Material &plain = only.record(0), &fr = only.record(1);
  EXPECT_EQ("UL 94: V-2/V-0 (0.75/6), " + str(plain.getMaterialNote()), str(fr.getMaterialNote()));
  EXPECT_EQ(0u, str(plain.getMaterialNote()).find("Vicat softening temperature (50N) = $$145C$$"));
  EXPECT_EQ("flame retardant, " + str(plain.getComposition()), str(fr.getComposition()));
  EXPECT_EQ(str(plain.getOtherNames()) + " Exolon", str(fr.getOtherNames()));
  EXPECT_EQ("PC", str(plain.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ("PC-FR", str(fr.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
}

// 2858 holds 2856's sets; 2865 them but for an elongation at break of 130
// % that is no minimum.  Every set cites the data sheet with the history
// 944, the surface resistivities with 992.
TEST(PolycarbonatesP093_Makrolon2858And2865, SheetValues) {
  expectSetsOf(run().byId(M2856), run().byId(M2858));
  expectSetsOf(run().byId(M2858), run().byId(M2865), {{P::PERCENT_ELONGATION, 0}});
  // clang-format off
  expectSheetValues(run(), {
      {M2858, 2.4, 0, 50, 0, 2.4, 97, 73, 1.586, true},
      {M2865, 2.4, 0, 130, 0, 2.4, 97, 73, 1.586, false}});
  // clang-format on
  for (long uid : {M2858, M2865}) {
    expectMakrolon6p5Sheet(run(), uid);
  }
  expectMakrolonSheetSources(run(), MAS145, {M2858, M2865});
}

// Both hold the yield lines, tensile curves, melts and isobars of 2807's
// sheet.
TEST(PolycarbonatesP093_Makrolon2858And2865, CurvesOf2807) {
  for (long uid : {M2858, M2865}) {
    expectCurvesOf2807(run(), uid);
  }
}

}  // namespace
