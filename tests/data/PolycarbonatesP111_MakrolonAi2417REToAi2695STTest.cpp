// Covestro's Makrolon Ai2417 RE, Ai2417 ST, Ai2457 and Ai2497
// (zDefinePolycarbonatesP111, its first four grades): counts, identity and
// the sheet of Ai2417 that the four carry.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, AI2417 = 13845, AI2417RE = 13846, AI2417ST = 13847, AI2457 = 13848, AI2497 = 13849;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

// With the classes of Makrolon 2805 MAS145 and Ai2417.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 110, 111}, 8, 13);
  return n;
}

// Four grades, no separator, of 7 single values and 10 curves each.
TEST(PolycarbonatesP111_MakrolonAi2417REToAi2695ST, AppendsFourGrades) {
  const Polycarbonates only(111, 111, 8, 4);
  expectRecordCounts(only, {{AI2417RE, 10, 7}, {AI2417ST, 10, 7}, {AI2457, 10, 7}, {AI2497, 10, 7}});
}

// The four carry Ai2417's other names, designation, composition and note,
// no glass transition, and every set of Ai2417 but its spectra: 2.4 GPa, 64
// MPa at yield at 6 %, 120 % at break, 2.35 GPa, 98 and 74 MPa in flexure,
// 6.5e-5 1/K with the density line of 1.20 g/cm3, cited from the data sheet
// with the history 944.
TEST(PolycarbonatesP111_MakrolonAi2417REToAi2695ST, SheetOfAi2417) {
  const Material& model = run().byId(AI2417);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  for (long uid : {AI2417RE, AI2417ST, AI2457, AI2497}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(model.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
    EXPECT_EQ(str(model.getComposition()), str(m.getComposition()));
    EXPECT_EQ(str(model.getMaterialNote()), str(m.getMaterialNote()));
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    expectSetsOf(model, m);
    expectNoSets(m, {TR});
    // clang-format off
    expectSingleValues(run(), {
        {uid, P::ELASTIC_MODULUS, 0, 2.4},    {uid, P::YIELD_STRENGTH, 0, 64},
        {uid, P::PERCENT_ELONGATION, 0, 120}, {uid, P::PERCENT_ELONGATION, 1, 6},
        {uid, P::FLEXURAL_MODULUS, 0, 2.35},  {uid, P::FLEXURAL_STRENGTH, 0, 98},
        {uid, P::FLEXURAL_STRENGTH, 1, 74}});
    // clang-format on
    expectExpansionTriple(run(), uid, 1.20, 5e-5, 293, 328.16);
    EXPECT_NEAR(1.200012, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 1e-6);
  }
  expectMakrolonSheetSources(run(), MAS145, {AI2417RE, AI2417ST, AI2457, AI2497}, {P::SURFACE_ELECTRICAL_RESISTIVITY});
}

}  // namespace
