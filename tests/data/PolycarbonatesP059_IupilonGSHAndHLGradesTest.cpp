// The glass-fibre Iupilon grades GSH2010DR 9911A, GSH2020DR 9913A and
// GSH2010PH, a separator, and the unfilled HL-3000 and HL-3003
// (zDefinePolycarbonatesP059): counts, the DR grades' short sheets,
// GSH2010PH's data sheet, and the HL grades' full sheet of the CLS grades.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long CLV1000 = 9986, GSH2010LR = 11979, GSH2010DR = 11981, GSH2020DR = 11982, GSH2010PH = 11983,
               HL3000 = 9987, HL3003 = 9991;

// From the class of CLV1000 on, fourteen before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(45, 59, 8, 91);
  return n;
}

// The separator keeps a new record's values but its name and family; the HL
// grades make no filler-content call.
TEST(PolycarbonatesP059_IupilonGSHAndHLGrades, AppendsThreeGradesASeparatorAndTwoGrades) {
  const Polycarbonates only(59, 59, 8, 6);
  expectRecordCounts(
      only,
      {{GSH2010DR, 10, 5}, {GSH2020DR, 10, 5}, {GSH2010PH, 10, 8}, {-1, 0, 0}, {HL3000, 12, 11}, {HL3003, 12, 11}});
  const Material& separator = only.record(3);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ(0.0, separator.getFillerContentWtPct());
  EXPECT_EQ(0.0, separator.getTg());
  EXPECT_TRUE(str(separator.getMaterialNote()).empty());
  for (int i : {4, 5}) EXPECT_EQ(0.0, only.record(i).getFillerContentWtPct()) << i;
}

// The DR grades hold the filler and density their sheets give and are
// worded and cited as GSH2010LR Y082; GSH2010DR 9911A holds its
// curves to the digit, its single values its own, and both 10 % grades store
// a flexural modulus below their tensile modulus.
TEST(PolycarbonatesP059_IupilonGSHAndHLGrades, TheDRGradesShortSheets) {
  expectShortSheetGrades(run(), GSH2010LR, {{GSH2010DR, 1.27, 10}, {GSH2020DR, 1.35, 20}});
  expectSetsOf(run().byId(GSH2010LR), run().byId(GSH2010DR),
               {{P::ELASTIC_MODULUS, -1},
                {P::ULTIMATE_TENSILE_STRENGTH, -1},
                {P::PERCENT_ELONGATION, 0},
                {P::FLEXURAL_STRENGTH, -1},
                {P::FLEXURAL_MODULUS, -1}});
  EXPECT_LT(valueOf(run(), GSH2010DR, P::FLEXURAL_MODULUS, 0, -1, 293.15),
            valueOf(run(), GSH2010DR, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_LT(valueOf(run(), GSH2010PH, P::FLEXURAL_MODULUS, 0, 0, 293.15),
            valueOf(run(), GSH2010PH, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

// GSH2010PH cites its data sheet in every set but the Poisson's ratio (the
// polycarbonate guide) and the shear and bulk moduli (the data sheet, then
// that guide); it gives a yield strength in place of the tensile strength,
// its flexural values at 2 mm/min with the modulus first, no electrical
// data, and one coefficient in all three orientations.
TEST(PolycarbonatesP059_IupilonGSHAndHLGrades, GSH2010PHOfTheDataSheet) {
  const IupilonReferences refs = iupilonReferencesOf(run(), HL3000);
  const Material& m = run().byId(GSH2010PH);
  expectIupilonSources(m, {refs.sheet, refs.poisson, refs.sheet, refs.sheet, refs.sheet, refs.sheet});
  EXPECT_EQ(10.0, m.getFillerContentWtPct());
  const std::string other = str(m.getOtherNames()), drOther = str(run().byId(GSH2010DR).getOtherNames());
  EXPECT_NE(drOther, other);
  EXPECT_NE(std::string::npos, other.find(drOther));
  expectNoSets(m, {P::ULTIMATE_TENSILE_STRENGTH, P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                   P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  EXPECT_NEAR(52, valueOf(run(), GSH2010PH, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(nullptr, run().find(GSH2010PH, P::FLEXURAL_MODULUS, 0, -1));
  EXPECT_NEAR(2.7, valueOf(run(), GSH2010PH, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(90, valueOf(run(), GSH2010PH, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
  expectModuliFromEAndV(run(), GSH2010PH, 2.9);
  expectExpansionTriple(run(), GSH2010PH, 1.26, 2e-6, 248, 373.16);
  for (int o : {1, 2})
    EXPECT_EQ(str(run().at(GSH2010PH, P::DL_L, 0, 0).getEquation(0)),
              str(run().at(GSH2010PH, P::DL_L, 0, o).getEquation(0)));
}

// The HL grades hold CLV1000's sheet but for their yield, elongation and
// flexural values, its note wording but for the melt flow rate; HL-3003
// holds HL-3000's sets but for elongation and flexural values.  Their
// surface resistivity alone carries the version "992"; the moduli follow
// from E and v, and the electrical, dielectric and expansion lines are the
// data sheet's.
TEST(PolycarbonatesP059_IupilonGSHAndHLGrades, TheHLGradesFullSheet) {
  const std::pair<int, int> own[] = {
      {P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}, {P::FLEXURAL_STRENGTH, -1}, {P::FLEXURAL_MODULUS, -1}};
  expectSetsOf(run().byId(CLV1000), run().byId(HL3000), {own[0], own[1], own[2], own[3]});
  expectSetsOf(run().byId(HL3000), run().byId(HL3003), {own[1], own[2], own[3]});
  EXPECT_EQ(str(run().byId(HL3000).getMaterialNote()), str(run().byId(HL3003).getMaterialNote()));
  const std::string clv = str(run().byId(CLV1000).getMaterialNote()), hl = str(run().byId(HL3000).getMaterialNote());
  EXPECT_EQ(clv.substr(clv.find(" g/10 min")), hl.substr(hl.find(" g/10 min")));
  const double elongation[] = {140, 113}, fs[] = {97, 98}, fm[] = {2.4, 2.3};
  const long hlGrades[] = {HL3000, HL3003};
  const IupilonReferences refs = iupilonReferencesOf(run(), HL3000);
  EXPECT_NE(refs.sheet, refs.guide);
  for (int k = 0; k < 2; ++k) {
    const long uid = hlGrades[k];
    SCOPED_TRACE(uid);
    EXPECT_NEAR(63, valueOf(run(), uid, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(elongation[k], valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(fs[k], valueOf(run(), uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(fm[k], valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(6e15, valueOf(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
    });
    expectIupilonSources(run().byId(uid), {refs.sheet, refs.poisson, refs.guide, refs.guide, refs.guide, refs.guide});
    expectModuliFromEAndV(run(), uid, 2.4);
    expectIupilonDataSheet(run(), {uid, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
  }
}

}  // namespace
