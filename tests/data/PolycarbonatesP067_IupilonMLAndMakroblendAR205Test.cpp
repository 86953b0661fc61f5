// A separator, Iupilon ML200, ML300 and ML400, a separator, and Covestro's
// unfilled PC/PET blend Makroblend AR205 (zDefinePolycarbonatesP067):
// counts, the ML grades' full sheet, and AR205's product range and data
// sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long FR1514 = 13643, HL3503 = 9992, MB5002R = 9993, ML200 = 9980, ML300 = 9981, ML400 = 9982, AR205 = 13704;

// From the class of the HL grades on.
const Polycarbonates& run() {
  static const Polycarbonates n(60, 67, 8, 49);
  return n;
}

// Two separators around the three ML grades, then the blend; the ML grades
// take the polycarbonate grades' glass transition, the blend none, and its
// own polymer type.
TEST(PolycarbonatesP067_IupilonMLAndMakroblendAR205, AppendsMLGradesBetweenSeparatorsAndABlend) {
  const Polycarbonates only(67, 67, 8, 6);
  expectRecordCounts(only, {{-1, 0, 0}, {ML200, 12, 11}, {ML300, 12, 11}, {ML400, 12, 11}, {-1, 0, 0}, {AR205, 10, 7}});
  for (int i : {0, 4}) EXPECT_EQ("C", str(only.record(i).getElementFamily())) << i;
  const Material& hl = run().byId(HL3503);
  for (long uid : {ML200, ML300, ML400}) {
    const Material& m = run().byId(uid);
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(hl.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(hl.getComposition()), str(m.getComposition()));
    EXPECT_EQ(hl.getTg(), m.getTg());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
  }
  const Material& blend = run().byId(AR205);
  EXPECT_EQ(0.0, blend.getTg());
  EXPECT_EQ(48, (int)blend.getGenericPolymerType());
  EXPECT_EQ(0.0, blend.getFillerContentWtPct());
}

// The ML grades cite their sources as HL-3503 does; they share every set but
// their yield strength, elongation at break and flexural strength, and
// their notes but for the melt flow rate.  E 2.5 GPa and v 0.37 give the
// shear and bulk moduli; the resistivity pair, the flat permittivity of 3.1,
// the dissipation factor from 7.0e-4 to 9.0e-3, and the expansion from 248
// to 373.16 K with the density line of 1.20 g/cm3; the dielectric lines are
// worded as MB5002R's.
TEST(PolycarbonatesP067_IupilonMLAndMakroblendAR205, TheMLGradesFullSheet) {
  const IupilonReferences refs = iupilonReferencesOf(run(), HL3503);
  const ShortSheetValues grades[] = {{ML200, 2.5, 63, 116, 91, 2.3, P::YIELD_STRENGTH},
                                     {ML300, 2.5, 62, 121, 91, 2.3, P::YIELD_STRENGTH},
                                     {ML400, 2.5, 64, 80, 99, 2.3, P::YIELD_STRENGTH}};
  for (const ShortSheetValues& g : grades) {
    SCOPED_TRACE(g.uid);
    expectShortSheetValues(run(), g);
    expectIupilonSources(run().byId(g.uid),
                         {refs.sheet, refs.poisson, refs.guide, refs.guide, refs.guide, refs.guide, refs.guide});
    expectModuliFromEAndV(run(), g.uid, 2.5);
    expectIupilonDataSheet(run(), {g.uid, 3e14, 3.1, 7.0e-4, 9.0e-3, 1.20});
    for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
      EXPECT_EQ(str(run().at(MB5002R, p, 0, 0).getNote()), str(run().at(g.uid, p, 0, 0).getNote())) << p;
    const std::string note = str(run().byId(g.uid).getMaterialNote()), tail = str(run().byId(ML200).getMaterialNote());
    EXPECT_EQ(tail.substr(tail.find(" g/10 min")), note.substr(note.find(" g/10 min")));
  }
  expectSetsOf(run().byId(ML200), run().byId(ML300), {{P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}});
  expectSetsOf(run().byId(ML200), run().byId(ML400),
               {{P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}, {P::FLEXURAL_STRENGTH, -1}});
}

// AR205: the product range's tensile values and flexural modulus, the data
// sheet's flexural strengths at break and at 3.5 % strain; its elongation
// at break a minimum; 8.1e-5 1/K along the flow and 8.2e-5 across it from
// 293 to 328.16 K with the density line of 1.21 g/cm3; its tensile and
// expansion sets worded as Bayblend FR1514's data sheet, and every set of
// the history 944.
TEST(PolycarbonatesP067_IupilonMLAndMakroblendAR205, AR205sProductRangeAndDataSheet) {
  const Polycarbonates bayblend(7, 7, 8, 5);
  struct Value {
    int property, orientation;
    double value;
  };
  const Value values[] = {{P::ELASTIC_MODULUS, 0, 2.2},   {P::YIELD_STRENGTH, 0, 54},
                          {P::PERCENT_ELONGATION, 0, 50}, {P::PERCENT_ELONGATION, 1, 4.8},
                          {P::FLEXURAL_MODULUS, 0, 2.2},  {P::FLEXURAL_STRENGTH, 0, 80},
                          {P::FLEXURAL_STRENGTH, 1, 68}};
  for (const Value& v : values)
    EXPECT_NEAR(v.value, valueOf(run(), AR205, v.property, 0, v.orientation, 293.15), 1e-9) << v.property;
  expectBreakElongationIsMinimum(run(), AR205, true);
  expectDataSheetExpansion(run(), AR205, 1.21, 1e-4 * 1.21);
  EXPECT_NEAR(8.1e-5, valueOf(run(), AR205, P::MTE, 0, 0, 300), 1e-15);
  EXPECT_NEAR(8.2e-5, valueOf(run(), AR205, P::MTE, 0, 1, 300), 1e-15);
  const std::string range = referenceOf(run(), AR205, P::ELASTIC_MODULUS, 0),
                    sheet = referenceOf(bayblend, FR1514, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(range, sheet);
  DataTest::forEachDataSet(run().byId(AR205), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
    EXPECT_EQ("944", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(p == P::FLEXURAL_STRENGTH ? sheet : range, str(d.getReference()));
    if (p == P::FLEXURAL_STRENGTH || p == P::FLEXURAL_MODULUS) return;
    EXPECT_EQ(str(bayblend.at(FR1514, p, q, r).getNote()), str(d.getNote()));
  });
  expectNoSets(run().byId(AR205), {P::ULTIMATE_TENSILE_STRENGTH, P::ELECTRICAL_RESISTIVITY,
                                   P::SURFACE_ELECTRICAL_RESISTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
}

}  // namespace
