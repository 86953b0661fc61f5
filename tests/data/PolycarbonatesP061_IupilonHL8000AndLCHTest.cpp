// The unfilled Iupilon HL-8000 and HL-8002, a separator, and the
// carbon-fibre LCH2315, LCH2410 and LCH2415 (zDefinePolycarbonatesP061):
// counts, the HL grades' full sheet and data sheet with HL-8002's mended
// note, and the carbon-fibre grades' short sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long GSH2010DR = 11981, HL3000 = 9987, HL4002 = 12697, HL8000 = 9990, HL8002 = 12698, LCH2315 = 12002,
               LCH2410 = 12003, LCH2415 = 12004;

// From the class of GSH2010DR and HL-3000 on, two before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(59, 61, 8, 16);
  return n;
}

// The separator keeps a new record's values but its name and family; the HL
// grades make no filler-content call.
TEST(PolycarbonatesP061_IupilonHL8000AndLCH, AppendsTwoGradesASeparatorAndThreeGrades) {
  const Polycarbonates only(61, 61, 8, 6);
  expectRecordCounts(
      only, {{HL8000, 12, 11}, {HL8002, 12, 11}, {-1, 0, 0}, {LCH2315, 10, 5}, {LCH2410, 10, 5}, {LCH2415, 10, 5}});
  const Material& separator = only.record(2);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ(0.0, separator.getFillerContentWtPct());
  EXPECT_EQ(0.0, separator.getTg());
  EXPECT_EQ(0, (int)separator.getGenericPolymerType());
  EXPECT_TRUE(str(separator.getComposition()).empty());
  EXPECT_TRUE(str(separator.getMaterialNote()).empty());
  for (int i : {0, 1}) EXPECT_EQ(0.0, only.record(i).getFillerContentWtPct()) << i;
}

// HL-8000 holds HL-3000's full sheet but for its yield strength of 65 MPa,
// elongation at break of 85 %, flexural strength of 100 MPa and modulus of
// 2.5 GPa; HL-8002 holds HL-4002's data sheet but for the elongation.  The
// two carry the same number in every set, the data sheet's flexural values
// at 2 mm/min; the moduli follow from E 2.4 GPa and v, and the electrical,
// dielectric and expansion lines are those of unfilled polycarbonate.
TEST(PolycarbonatesP061_IupilonHL8000AndLCH, TheHLGrades) {
  const Polycarbonates before(60, 60, 8, 4);
  const std::pair<int, int> elongation = {P::PERCENT_ELONGATION, 0};
  expectSetsOf(run().byId(HL3000), run().byId(HL8000),
               {{P::YIELD_STRENGTH, -1}, elongation, {P::FLEXURAL_STRENGTH, -1}, {P::FLEXURAL_MODULUS, -1}});
  expectSetsOf(before.byId(HL4002), run().byId(HL8002), {elongation});
  DataTest::forEachDataSet(run().byId(HL8002), [&](int p, int, int r, const BlockOfData& d) {
    const bool flexural = p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH;
    const double x = d.getTemperature(0);
    EXPECT_EQ(valueAt(d, p, x), valueOf(run(), HL8000, p, 0, flexural ? -1 : r, x)) << p << " " << r;
  });
  EXPECT_NEAR(65, valueOf(run(), HL8000, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(85, valueOf(run(), HL8000, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(100, valueOf(run(), HL8000, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(2.5, valueOf(run(), HL8000, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-9);
  for (long uid : {HL8000, HL8002}) {
    expectModuliFromEAndV(run(), uid, 2.4);
    expectIupilonDataSheet(run(), {uid, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
  }
}

// HL-8002's note, listed with two melt flow rates, is mended to one, 141
// g/10 min, in HL-8000's wording.
TEST(PolycarbonatesP061_IupilonHL8000AndLCH, HL8002sNoteIsMendedToOneMeltFlowRate) {
  std::string note = str(run().byId(HL8002).getMaterialNote());
  const std::string hl8000 = str(run().byId(HL8000).getMaterialNote());
  const size_t rate = note.find("141 g/10 min");
  ASSERT_NE(std::string::npos, rate);
  EXPECT_EQ(hl8000.find("139 g/10 min"), rate);
  EXPECT_EQ(hl8000, note.replace(rate, 3, "139"));
}

// The carbon-fibre grades are worded and cited as GSH2010DR, with their
// values, filler, density and expansion: the fibre holds the flow
// direction's coefficient to 1.4e-5 to 1.8e-5 1/K, a quarter of the
// resin's, and leaves the transverse one within 10 % of unfilled
// polycarbonate's; they are more than three times as stiff as unfilled
// polycarbonate and break at about 2 %.  They carry no electrical,
// dielectric or derived moduli.
TEST(PolycarbonatesP061_IupilonHL8000AndLCH, TheCarbonFibreGradesShortSheet) {
  expectShortSheetGrades(run(), GSH2010DR, {{LCH2315, 1.37, 10}, {LCH2410, 1.37, 10}, {LCH2415, 1.38, 15}});
  const ShortSheetValues grades[] = {
      {LCH2315, 10, 105, 2.1, 180, 9.4}, {LCH2410, 7.5, 94, 1.6, 150, 7}, {LCH2415, 10, 100, 1.5, 167, 9.3}};
  for (const ShortSheetValues& g : grades) {
    SCOPED_TRACE(g.uid);
    expectShortSheetValues(run(), g);
    EXPECT_GT(g.e, 3 * valueOf(run(), HL8000, P::ELASTIC_MODULUS, 0, -1, 293.15));
    const double along = valueOf(run(), g.uid, P::CTE, 0, 0, 320), across = valueOf(run(), g.uid, P::CTE, 0, 1, 320);
    EXPECT_GE(along, 1.4e-5);
    EXPECT_LE(along, 1.8e-5);
    EXPECT_NEAR(1, across / valueOf(run(), HL8000, P::CTE, 0, 1, 320), 0.1);
    EXPECT_GT(valueOf(run(), g.uid, P::DENSITY, 0, -1, 373.16), valueOf(run(), HL8000, P::DENSITY, 0, -1, 293));
    expectNoSets(run().byId(g.uid),
                 {P::YIELD_STRENGTH, P::SURFACE_ELECTRICAL_RESISTIVITY, P::POISSONS_RATIO, P::SHEAR_MODULUS,
                  P::BULK_MODULUS, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  }
  // LCH2410 and LCH2415 share their weighted average, so their density lines
  // are one line scaled by their room-temperature densities.
  const BlockOfData &a = run().at(LCH2410, P::DENSITY, 0), &b = run().at(LCH2415, P::DENSITY, 0);
  for (double t = 248; t <= 373.16; t += 25)
    EXPECT_NEAR(1.38 / 1.37, valueAt(b, P::DENSITY, t) / valueAt(a, P::DENSITY, t), 1e-7) << t;
}

}  // namespace
