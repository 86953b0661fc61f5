// The unfilled Iupilon HL-3503, HL-4000, HL-4002 and HL-7001
// (zDefinePolycarbonatesP060): counts, the guide grades' full sheet of the
// HL grades with their own moduli, and HL-4002's data sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long H2000UR = 12687, HL3000 = 9987, HL3503 = 9992, HL4000 = 9988, HL4002 = 12697, HL7001 = 9989;

// From the class of HL-3000 on, one before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(59, 60, 8, 10);
  return n;
}

// Four grades, no separator, in an order that is not that of their unique
// IDs; none makes a filler-content call.
TEST(PolycarbonatesP060_IupilonHLGrades, AppendsFourGrades) {
  const Polycarbonates only(60, 60, 8, 4);
  expectRecordCounts(only, {{HL3503, 12, 11}, {HL4000, 12, 11}, {HL4002, 12, 11}, {HL7001, 12, 11}});
  for (int i = 0; i < 4; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_NEAR(418.15, m.getTg(), 1e-9);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
  }
}

// Tensile modulus, yield strength, elongation at break, flexural strength
// and modulus, the data sheet's flexural values at orientation 0.
const ShortSheetValues GRADES[] = {{HL3503, 2.4, 63, 87, 99, 2.3, P::YIELD_STRENGTH},
                                   {HL4000, 2.3, 62, 96, 100, 2.5, P::YIELD_STRENGTH},
                                   {HL4002, 2.4, 65, 96, 100, 2.5, P::YIELD_STRENGTH, 0},
                                   {HL7001, 2.3, 64, 87, 100, 2.5, P::YIELD_STRENGTH}};

// Every grade holds its values, the shear and bulk moduli of its E and v
// 0.37, unfilled polycarbonate's 3e14 ohm-m, permittivity 3.1 and 1.20
// g/cm3 falling with the expansion of 6.5e-5 to 6.6e-5 1/K to 373.16 K; the
// surface resistivity alone carries the version "992".
TEST(PolycarbonatesP060_IupilonHLGrades, EveryGradeHoldsItsValues) {
  for (const ShortSheetValues& g : GRADES) {
    SCOPED_TRACE(g.uid);
    expectShortSheetValues(run(), g);
    EXPECT_EQ(nullptr, run().find(g.uid, P::FLEXURAL_MODULUS, 0, g.flexural < 0 ? 0 : -1));
    EXPECT_NEAR(6e15, valueOf(run(), g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
    expectNoSets(run().byId(g.uid), {P::ULTIMATE_TENSILE_STRENGTH});
    expectModuliFromEAndV(run(), g.uid, g.e);
    expectIupilonDataSheet(run(), {g.uid, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
    EXPECT_NEAR(6.5e-5, valueOf(run(), g.uid, P::MTE, 0, 0, 293), 1e-15);
    EXPECT_NEAR(6.6e-5, valueOf(run(), g.uid, P::MTE, 0, 1, 293), 1e-15);
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
    });
  }
  // HL-3503's flexural modulus lies below its tensile modulus, as the guide
  // gives them.
  EXPECT_LT(valueOf(run(), HL3503, P::FLEXURAL_MODULUS, 0, -1, 293.15),
            valueOf(run(), HL3503, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

// The guide grades hold HL-3000's full sheet, worded and cited as it is, but
// for their own values; HL-4000 and HL-7001 share E 2.3 GPa and their
// flexural values and differ in yield and elongation alone.  Their notes
// are HL-3000's but for the melt flow rate.
TEST(PolycarbonatesP060_IupilonHLGrades, TheGuideGradesHoldTheFullSheet) {
  const std::pair<int, int> yield = {P::YIELD_STRENGTH, -1}, elongation = {P::PERCENT_ELONGATION, 0},
                            fs = {P::FLEXURAL_STRENGTH, -1}, fm = {P::FLEXURAL_MODULUS, -1};
  const std::pair<int, int> moduli[] = {{P::ELASTIC_MODULUS, -1}, {P::SHEAR_MODULUS, -1}, {P::BULK_MODULUS, -1}};
  expectSetsOf(run().byId(HL3000), run().byId(HL3503), {elongation, fs, fm});
  expectSetsOf(run().byId(HL3000), run().byId(HL4000), {moduli[0], moduli[1], moduli[2], yield, elongation, fs, fm});
  expectSetsOf(run().byId(HL4000), run().byId(HL7001), {yield, elongation});
  const IupilonReferences refs = iupilonReferencesOf(run(), HL3000);
  const std::string hl3000 = str(run().byId(HL3000).getMaterialNote());
  for (long uid : {HL3503, HL4000, HL7001}) {
    SCOPED_TRACE(uid);
    expectIupilonSources(run().byId(uid), {refs.sheet, refs.poisson, refs.guide, refs.guide, refs.guide, refs.guide});
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(hl3000.substr(hl3000.find(" g/10 min")), note.substr(note.find(" g/10 min")));
    EXPECT_NE(hl3000, note);
  }
}

// HL-4002 holds the data sheet of H-2000UR but for its strengths, elongation
// and flexural values, every set cited from the data sheet but the Poisson's
// ratio; against the guide's HL-4000 its mean coefficients name no test
// standard and its dielectric lines are not called dry as moulded.
TEST(PolycarbonatesP060_IupilonHLGrades, HL4002OfTheDataSheet) {
  const Polycarbonates h2000(28, 28, 8, 5);
  const Material &m = run().byId(HL4002), &sheet = h2000.byId(H2000UR);
  expectSetsOf(
      sheet, m,
      {{P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}, {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_MODULUS, 0}});
  EXPECT_EQ(str(sheet.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(sheet.getComposition()), str(m.getComposition()));
  const IupilonReferences refs = iupilonReferencesOf(run(), HL3000);
  expectIupilonSources(m, {refs.sheet, refs.poisson, refs.sheet, refs.sheet, refs.sheet, refs.sheet});
  const std::string note = str(m.getMaterialNote()), hl4000 = str(run().byId(HL4000).getMaterialNote());
  EXPECT_EQ(hl4000.substr(hl4000.find(" g/10 min")), note.substr(note.find(" g/10 min")));
  for (int o : {0, 1}) {
    const std::string guide = str(run().at(HL4000, P::MTE, 0, o).getNote()),
                      sheet = str(run().at(HL4002, P::MTE, 0, o).getNote());
    EXPECT_EQ(0u, guide.find(sheet)) << o;
    EXPECT_NE(std::string::npos, guide.find("11359", sheet.size())) << o;
    EXPECT_EQ(std::string::npos, sheet.find("11359")) << o;
  }
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    const std::string guide = str(run().at(HL4000, p, 0, 0).getNote()),
                      sheet = str(run().at(HL4002, p, 0, 0).getNote());
    ASSERT_GT(guide.size(), sheet.size()) << p;
    EXPECT_EQ(sheet, guide.substr(guide.size() - sheet.size())) << p;
    EXPECT_NE(run().phaseLabel(HL4000, p, 0), run().phaseLabel(HL4002, p, 0)) << p;
  }
}

}  // namespace
