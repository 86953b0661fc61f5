// Iupilon EKD2108U, a separator, and the flame-retardant grades EFR2150,
// EFR2150U and EFR2151H (zDefinePolycarbonatesP047): counts, EKD2108U as a
// grade of the DS full sheet, EFR2150U as EFR2150 cited from the data sheet,
// and EFR2151H's flexural values at 2 mm/min and E-2000 expansion notes.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long DS3205VUR = 11944, EKD2108U = 11949, EFR2150 = 9977, EFR2150U = 12677, EFR2151H = 9978;

// The DS grades before this class.
const Polycarbonates& run() {
  static const Polycarbonates n(46, 47, 8, 10);
  return n;
}

TEST(PolycarbonatesP047_IupilonEFRGrades, AppendsAGradeASeparatorAndThreeFlameRetardantGrades) {
  const Polycarbonates only(47, 47, 8, 5);
  expectRecordCounts(only, {{EKD2108U, 10, 11}, {-1, 0, 0}, {EFR2150, 12, 11}, {EFR2150U, 12, 11}, {EFR2151H, 12, 11}});
  EXPECT_EQ("C H", str(only.record(1).getElementFamily()));
  for (long uid : {EFR2150, EFR2150U, EFR2151H}) {
    EXPECT_EQ("PC (polycarbonate), flame retardant", str(only.byId(uid).getComposition())) << uid;
    EXPECT_EQ("PC polycarbonate novarex flame retardant", str(only.byId(uid).getOtherNames())) << uid;
  }
}

// EKD2108U holds the sets of DS3205VUR but its elongation and flexural
// strength; EFR2150U holds EFR2150's values everywhere.
TEST(PolycarbonatesP047_IupilonEFRGrades, GradesOfOneSheet) {
  expectSetsOfApartFrom(run().byId(DS3205VUR), run().byId(EKD2108U), {P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH});
  expectSameValues(run().byId(EFR2150), run().byId(EFR2150U));
  for (long uid : {EFR2150, EFR2150U, EFR2151H}) {
    expectIupilonDataSheet(run(), {uid, 3e14, 3.1, 6.0e-4, 9.0e-3, uid == EFR2151H ? 1.20 : 1.19});
    expectModuliFromEAndV(run(), uid, 2.3);
  }
}

// EFR2150 cites the properties guide, EFR2150U the data sheet but for its
// shear and bulk moduli, and EFR2151H the data sheet but for its resistivity
// pair; all cite the surface resistivity and Poisson's ratio alike.
TEST(PolycarbonatesP047_IupilonEFRGrades, EachGradeCitesItsSources) {
  const IupilonReferences refs = iupilonReferencesOf(run(), EFR2150);
  const std::string &sheet = refs.sheet, &guide = refs.guide, &poisson = refs.poisson;
  EXPECT_NE(sheet, guide);
  expectIupilonSources(run().byId(EFR2150), {sheet, poisson, guide, guide, guide, guide});
  expectIupilonSources(run().byId(EFR2150U), {sheet, poisson, sheet, sheet, sheet, sheet, guide});
  expectIupilonSources(run().byId(EFR2151H), {sheet, poisson, sheet, sheet, guide, sheet});
}

// EFR2151H gives its flexural values at 2 mm/min, and words its expansion
// notes as the E-2000 data sheet: the flow directions' dL/L without "limited
// data", their coefficients naming the mean coefficient.
TEST(PolycarbonatesP047_IupilonEFRGrades, EFR2151HFlexuralAndExpansionNotes) {
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(EFR2151H, p, 0, -1)) << p;
    EXPECT_EQ("2 mm/min", str(DataTest::orientationLabel(run().byId(EFR2151H), p, 0, 0))) << p;
  }
  EXPECT_NEAR(2.5, valueOf(run(), EFR2151H, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(93, valueOf(run(), EFR2151H, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
  const std::string limited = "limited data, ", fromMte = "calculated from the mean coefficient of thermal expansion";
  for (int o = 0; o < 2; ++o) {
    EXPECT_NE(0u, str(run().at(EFR2151H, P::DL_L, 0, o).getNote()).find(limited)) << o;
    EXPECT_EQ(0u, str(run().at(EKD2108U, P::DL_L, 0, o).getNote()).find(limited)) << o;
    EXPECT_NE(std::string::npos, str(run().at(EFR2151H, P::CTE, 0, o).getNote()).find(fromMte)) << o;
    EXPECT_EQ(std::string::npos, str(run().at(EFR2150, P::CTE, 0, o).getNote()).find(fromMte)) << o;
  }
}

}  // namespace
