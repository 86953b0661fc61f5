// Iupilon CLV1000, a separator, EB-3001R, RS-1001R and RS-3001R, another
// separator, and DSH3002R 7011A (zDefinePolycarbonatesP045): counts,
// CLV1000 as a CLS grade, each grade's moduli, density and sources, the
// level of the flexural values, and DSH3002R 7011A's expansion notes.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long CLS400 = 9983, CLV1000 = 9986, EB3001R = 11943, RS1001R = 11942, RS3001R = 11941, DSH3002R = 12668;

// The CLS grades before this class.
const Polycarbonates& run() {
  static const Polycarbonates n(44, 45, 8, 12);
  return n;
}

TEST(PolycarbonatesP045_IupilonCLV1000, AppendsFiveGradesAndTwoSeparators) {
  const Polycarbonates only(45, 45, 8, 7);
  expectRecordCounts(only, {{CLV1000, 12, 11},
                            {-1, 0, 0},
                            {EB3001R, 10, 11},
                            {RS1001R, 10, 11},
                            {RS3001R, 10, 11},
                            {-1, 0, 0},
                            {DSH3002R, 10, 11}});
  for (int i : {1, 5}) EXPECT_EQ("C", str(only.record(i).getElementFamily()));
  expectNoSets(only.byId(EB3001R), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// CLV1000 holds every set of CLS400, with its note and source.
TEST(PolycarbonatesP045_IupilonCLV1000, CLV1000IsACLSGrade) {
  expectSetsOf(run().byId(CLS400), run().byId(CLV1000));
  expectIupilonDataSheet(run(), {CLV1000, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

// A grade, its tensile modulus (GPa), room-temperature density (g/cm3),
// whether its flexural values stand at phase level, and the sources of its
// moduli and strengths, flexural values, resistivity pair and curves (true:
// the data sheet, false: the properties guide).
struct Grade {
  long uid;
  double modulus, density;
  bool phaseFlexural, sheetGrade, sheetFlexural, sheetResistivity, sheetCurves;
};
const Grade GRADES[] = {{CLV1000, 2.4, 1.20, true, false, false, false, false},
                        {EB3001R, 2.5, 1.20, true, false, false, false, false},
                        {RS1001R, 2.2, 1.21, false, false, true, false, false},
                        {RS3001R, 2.5, 1.21, false, true, true, true, false},
                        {DSH3002R, 2.5, 1.20, false, true, true, true, true}};

// Each grade's shear and bulk moduli come from its tensile modulus and
// Poisson's ratio; its resistivity pair, expansion and density line follow
// the data sheet; its flexural values stand at phase level or, at 2 mm/min,
// at orientation 0; and each kind of value cites its own source.
TEST(PolycarbonatesP045_IupilonCLV1000, ModuliDensitiesFlexuralLevelsAndSources) {
  const IupilonReferences refs = iupilonReferencesOf(run(), CLS400);
  const std::string &sheet = refs.sheet, &guide = refs.guide, &poisson = refs.poisson;
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    EXPECT_NEAR(g.modulus, valueOf(run(), g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-9);
    expectModuliFromEAndV(run(), g.uid, g.modulus);
    expectResistivityPair(run(), g.uid, -1, 3e14);
    expectExpansionTriple(run(), g.uid, g.density, 1e-4 * g.density, 248, 373.16);
    const int orientation = g.phaseFlexural ? -1 : 0;
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      EXPECT_NE(nullptr, run().find(g.uid, p, 0, orientation)) << p;
      EXPECT_EQ(nullptr, run().find(g.uid, p, 0, g.phaseFlexural ? 0 : -1)) << p;
    }
    if (!g.phaseFlexural) {
      EXPECT_EQ("2 mm/min", str(DataTest::orientationLabel(run().byId(g.uid), P::FLEXURAL_MODULUS, 0, 0)));
    }
    expectIupilonSources(run().byId(g.uid),
                         {sheet, poisson, g.sheetGrade ? sheet : guide, g.sheetFlexural ? sheet : guide,
                          g.sheetResistivity ? sheet : guide, g.sheetCurves ? sheet : guide});
  }
}

// The coefficients of DSH3002R 7011A name the mean coefficient they come
// from, in every direction; those of the other grades name it in none.
TEST(PolycarbonatesP045_IupilonCLV1000, OnlyDSH3002RNamesTheMeanCoefficientOfItsCoefficients) {
  const std::string fromMte = "calculated from the mean coefficient of thermal expansion";
  for (const Grade& g : GRADES)
    for (int o = 0; o < 3; ++o) {
      const std::string note = str(run().at(g.uid, P::CTE, 0, o).getNote());
      EXPECT_EQ(g.uid == DSH3002R, note.find(fromMte) != std::string::npos) << g.uid << ": " << note;
    }
}

}  // namespace
