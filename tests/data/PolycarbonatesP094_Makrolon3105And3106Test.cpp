// A separator and Covestro's unfilled Makrolon 3105 and 3106
// (zDefinePolycarbonatesP094): counts, identities, the sheets of both, and
// 3105's melts about the other curves of 2807's sheet.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2858 = 13816, M3106 = 13818;

// With the classes of Makrolon 2805 MAS145, 2807 and 2858.
const Polycarbonates& run() {
  static const Polycarbonates n(91, 94, 8, 11);
  return n;
}

// A separator tagged "C", then two PC grades of 146 and 149 C, rated
// V-2/HB at 0.75/1.5 mm, their notes 2805 MAS145's but for the thickness and
// the Vicat temperatures 145 and 149 C.
TEST(PolycarbonatesP094_Makrolon3105And3106, AppendsASeparatorAndTwoGrades) {
  const Polycarbonates only(94, 94, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{-1, 0, 0},
                            {M3105, 33, 10},
                            {M3106, 33, 10}});
  // clang-format on
  EXPECT_EQ("C", str(only.record(0).getElementFamily()));
  const Material& model = run().byId(MAS145);
  const double tg[] = {419.15, 422.15};
  const int vicat[] = {145, 149};
  for (int i = 0; i < 2; ++i) {
    const Material& m = only.record(i + 1);
    SCOPED_TRACE(m.getUniqueID());
    std::string note = noteWithVicat(run().byId(MAS145), vicat[i]);
    note.replace(note.find("0.75/2.5"), 8, "0.75/1.5");
    EXPECT_EQ(note, str(m.getMaterialNote()));
    EXPECT_EQ(tg[i], m.getTg());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(model.getComposition()), str(m.getComposition()));
    EXPECT_EQ(str(model.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)),
              str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  }
}

// 3105 holds 2858's single values with a dissipation factor rising to
// 0.0095 at 1 MHz; 3106 them with its lower moduli and flexural strengths.
// Every set cites the data sheet with the history 944, the surface
// resistivities with 992.
TEST(PolycarbonatesP094_Makrolon3105And3106, SheetValues) {
  expectSetsOfApartFrom(run().byId(M2858), run().byId(M3105), {P::APPARENT_VISCOSITY, P::DISSIPATION_FACTOR});
  expectSetsOf(
      run().byId(M3105), run().byId(M3106),
      {{P::ELASTIC_MODULUS, 0}, {P::FLEXURAL_MODULUS, 0}, {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  // clang-format off
  expectSheetValues(run(), {
      {M3105, 2.4, 0, 50, 0, 2.4, 97, 73, 1.586, true},
      {M3106, 2.35, 0, 50, 0, 2.35, 96, 72, 1.586, true}});
  // clang-format on
  for (long uid : {M3105, M3106}) {
    expectMakrolon6p5Sheet(run(), uid, 9.5e-3);
  }
  expectMakrolonSheetSources(run(), MAS145, {M3105, M3106});
}

// 3105's melts, quartic segments in ln-ln, give 3471, 719.1 and 38.18 Pa-s
// at 260 C, thin with shear rate and temperature, meet at 1300 1/s and lie
// above 2807's; its other curves are 2807's.
TEST(PolycarbonatesP094_Makrolon3105And3106, MeltsAndCurvesOf2807) {
  const double melts[4][3] = {
      {3471.1, 719.07, 38.176}, {1495.5, 533.41, 32.886}, {717.83, 375.21, 28.742}, {382.27, 255.23, 25.572}};
  expectNotelessMeltsThin(run(), M3105, melts, 1e-4, 533.15, 20);
  for (int o = 0; o < 4; ++o) {
    expectSegmentDegrees(run().at(M3105, P::APPARENT_VISCOSITY, 1, o), {4, 4});
    for (double rate : {25.0, 1300.0, 50000.0}) {
      EXPECT_GT(valueOf(run(), M3105, P::APPARENT_VISCOSITY, 1, o, rate),
                valueOf(run(), M2807, P::APPARENT_VISCOSITY, 1, o, rate))
          << o << " at " << rate;
    }
  }
  expectCurvesOf2807(run(), M3105, M3105);
  expectCurvesOf2807(run(), M3106, M3105);
}

}  // namespace
