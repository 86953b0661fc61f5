// Covestro's UV-stabilised Makrolon AL2447, AL2447 MAS181 and AL2447 RE after
// a separator (zDefinePolycarbonatesP112): counts, identity, AL2447's sheet
// cited from the optical-properties brochure and the data sheet, its curves
// on Makrolon 2405's yield lines, 2407's melt at 260 C and 2458's isobars,
// and the sheets of the two variants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long M2405 = 13665, M2407 = 13666, M2458 = 13803, AL2447 = 13698, MAS181 = 13851, AL2447RE = 13852;

// With the classes of Makrolon 2405, 2407 and 2458.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{80, 82, 84, 112}, 8, 11);
  return n;
}

// The separator, tagged "C", then the three grades.
TEST(PolycarbonatesP112_MakrolonAL2447, AppendsASeparatorAndThreeGrades) {
  const Polycarbonates only(112, 112, 8, 4);
  expectRecordCounts(only, {{-1, 0, 0}, {AL2447, 33, 10}, {MAS181, 10, 6}, {AL2447RE, 12, 12}});
  EXPECT_EQ("C", str(only.record(0).getElementFamily()));
}

// AL2447's composition is its variants' without the comma before "PC", its
// note RE's at 0.76 mm, MAS181's the Vicat temperature alone; AL2447 has no
// designation, MAS181 no glass transition.
TEST(PolycarbonatesP112_MakrolonAL2447, Identity) {
  const Material &al = run().byId(AL2447), &mas = run().byId(MAS181), &re = run().byId(AL2447RE);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  std::string composition = str(re.getComposition());
  composition.erase(composition.rfind(','), 1);
  EXPECT_EQ(composition, str(al.getComposition()));
  EXPECT_EQ(str(re.getComposition()), str(mas.getComposition()));
  EXPECT_EQ(str(re.getOtherNames()), str(mas.getOtherNames()));
  EXPECT_NE(str(re.getOtherNames()), str(al.getOtherNames()));
  EXPECT_EQ("", str(al.getMaterialStandard(iso)));
  EXPECT_EQ(str(re.getMaterialStandard(iso)), str(mas.getMaterialStandard(iso)));
  std::string note = str(re.getMaterialNote());
  note.replace(note.find("0.75/2.7"), 8, "0.76/2.7");
  EXPECT_EQ(note, str(al.getMaterialNote()));
  note = note.substr(note.find("Vicat"));
  EXPECT_EQ(note.substr(0, note.find(", breakdown")), str(mas.getMaterialNote()));
  EXPECT_EQ(418.15, al.getTg());
  EXPECT_EQ(418.15, re.getTg());
  EXPECT_EQ(0.0, mas.getTg());
}

// AL2447's sheet: 2.4 GPa, 120 % at break, 2.35 GPa in flexure, the
// resistivities, expansion and dielectric lines cited from the brochure, the
// rest from the data sheet; RE's the same values, all from the data sheet,
// with 66 MPa at yield at 6 %; MAS181's tensile values, resistivities and
// expansion alone.
TEST(PolycarbonatesP112_MakrolonAL2447, SheetValues) {
  expectSheetValues(run(), {{AL2447, 2.4, 0, 120, 0, 2.35, 98, 74, 1.586, false},
                            {AL2447RE, 2.4, 66, 120, 6, 2.35, 98, 74, 1.586, false}});
  for (long uid : {AL2447, AL2447RE}) expectMakrolon6p5Sheet(run(), uid);
  expectSameValues(
      run().byId(AL2447RE), run().byId(AL2447),
      {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  const std::string brochure = referenceOf(run(), AL2447, P::ELASTIC_MODULUS, 0),
                    sheet = referenceOf(run(), AL2447RE, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(brochure, sheet);
  const std::vector<std::pair<int, int>> fromBrochure = {{P::ELASTIC_MODULUS, 0},
                                                         {P::PERCENT_ELONGATION, 0},
                                                         {P::FLEXURAL_MODULUS, 0},
                                                         {P::ELECTRICAL_RESISTIVITY, 0},
                                                         {P::ELECTRICAL_CONDUCTIVITY, 0},
                                                         {P::DL_L, -2},
                                                         {P::MTE, -2},
                                                         {P::CTE, -2},
                                                         {P::DENSITY, -2},
                                                         {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0},
                                                         {P::DISSIPATION_FACTOR, 0}};
  DataTest::forEachDataSet(run().byId(AL2447), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    bool brochureSet = false;
    for (const auto& b : fromBrochure)
      if (b.first == p && q == 0 && (b.second == -2 || b.second == r)) brochureSet = true;
    EXPECT_EQ(brochureSet ? brochure : sheet, str(d.getReference()));
  });
  expectSetsOf(run().byId(AL2447RE), run().byId(MAS181));
  expectNoSets(run().byId(MAS181), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY,
                                    P::REFRACTIVE_INDEX_VS_T, P::SURFACE_ELECTRICAL_RESISTIVITY,
                                    P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// AL2447's yield lines and -40 C curve are 2405's, its tensile curves pass
// through the sheet's stresses at their breakpoints (those of 2405's sheet)
// with the sheet's segment degrees, start at zero, rise and end on the yield
// line; its melt at 260 C is 2407's, the others run through the sheet's
// viscosities and thin; its isobars are 2458's.
TEST(PolycarbonatesP112_MakrolonAL2447, Curves) {
  FeAlloysTest::expectSameCurve(run().at(M2405, P::YIELD_STRENGTH, 0, 0), run().at(AL2447, P::YIELD_STRENGTH, 0, 0));
  FeAlloysTest::expectSameCurve(run().at(M2405, P::PERCENT_ELONGATION, 0, 1),
                                run().at(AL2447, P::PERCENT_ELONGATION, 0, 1));
  FeAlloysTest::expectSameCurve(run().at(M2405, P::ENG_STRESS_ENG_STRAIN, 0, 0),
                                run().at(AL2447, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  const std::vector<std::vector<double>> stresses = {{75.4, 86.9},       {59.4, 78.5}, {55.4, 71.3},
                                                     {51.9, 63.4, 63.4}, {49.0, 58.4}, {38.2, 52.5, 52.5},
                                                     {21.7, 41.6, 45.0}, {36.1, 39.7}};
  const std::vector<std::vector<int>> degrees = {{4, 4}, {3, 4},    {4, 4},    {3, 4, 0},
                                                 {4, 4}, {4, 4, 0}, {2, 4, 4}, {2, 4}};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(AL2447, P::ENG_STRESS_ENG_STRAIN, 0, o);
    expectSegmentDegrees(d, degrees[(size_t)o]);
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    expectSegmentsMeet(d, 1e-4);
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      EXPECT_NEAR(stresses[(size_t)o][(size_t)k - 1], valueAt(d, P::ENG_STRESS_ENG_STRAIN, d.getTemperature(k)), 0.06)
          << k;
    }
  }
  expectTensileFamilyOnYieldLines(run(), AL2447, 8, {}, 1e-6, 0.03, 0.45);
  FeAlloysTest::expectSameCurve(run().at(M2407, P::APPARENT_VISCOSITY, 1, 0),
                                run().at(AL2447, P::APPARENT_VISCOSITY, 1, 0));
  expectMeltsAt(run(), AL2447, M2407, 1, 4, 0);
  const double viscosities[][3] = {{509.43, 298.12, 23.633}, {256.73, 188.60, 21.084}, {143.70, 118.80, 18.768}};
  for (int o = 1; o < 4; ++o) {
    const double rates[] = {25, 1300, 50000};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(viscosities[o - 1][k], valueOf(run(), AL2447, P::APPARENT_VISCOSITY, 1, o, rates[k]),
                  1e-4 * viscosities[o - 1][k])
          << o << " " << k;
    }
  }
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2458, P::SPECIFIC_VOLUME, k), run().at(AL2447, P::SPECIFIC_VOLUME, k));
    EXPECT_EQ("", str(run().at(AL2447, P::SPECIFIC_VOLUME, k).getNote()));
  }
}

}  // namespace
