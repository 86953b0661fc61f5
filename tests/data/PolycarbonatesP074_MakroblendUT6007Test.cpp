// Covestro's Makroblend UT6007 (zDefinePolycarbonatesP074): its count,
// identity, the sets it shares with UT6005, its flexural values and
// sources, and the values its stored curves give at their stated points.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long UT5205 = 13700, UT6005 = 13654, UT6007 = 13655;

// From the class of UT4045 G, UT5205 and UT6005 on.
const Polycarbonates& run() {
  static const Polycarbonates n(73, 74, 8, 4);
  return n;
}

// One impact-modified PC/PBT blend of the PBT polymer type, no separator,
// unfilled and without a glass transition; designated, rated and noted as
// UT6005, its composition UT6005's with the impact modifier and UV
// stabiliser in front.
TEST(PolycarbonatesP074_MakroblendUT6007, AppendsOneBlend) {
  const Polycarbonates only(74, 74, 8, 1);
  // clang-format off
  expectRecordCounts(only, {{UT6007, 27, 9}});
  // clang-format on
  const Material& m = only.record(0);
  EXPECT_EQ(43, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTg());
  const Material& model = run().byId(UT6005);
  EXPECT_EQ(str(model.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)),
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(model.getMaterialNote()), str(m.getMaterialNote()));
  const std::string own = str(m.getComposition()), base = str(model.getComposition());
  ASSERT_GT(own.size(), base.size());
  EXPECT_EQ(base, own.substr(own.size() - base.size())) << own;
  EXPECT_EQ(0u, own.find("impact modified, ")) << own;
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

// Every set but the flexural modulus is UT6005's, with its curve and note;
// the flexural modulus is an orientation-level value at 2 mm/min, labelled
// and worded as UT5205's and cited from the product range as UT5205's;
// every other set cites the data sheet, as UT6005's do.  The surface
// resistivity carries the history 992, every other set 944.
TEST(PolycarbonatesP074_MakroblendUT6007, UT6005sSheetButTheFlexuralModulus) {
  expectSetsOfApartFrom(run().byId(UT6005), run().byId(UT6007), {P::FLEXURAL_MODULUS});
  const BlockOfData& modulus = run().at(UT6007, P::FLEXURAL_MODULUS, 0, 0);
  const BlockOfData& ranged = run().at(UT5205, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_NEAR(2.15, valueAt(modulus, P::FLEXURAL_MODULUS, 293.15), 1e-12);
  EXPECT_NEAR(valueOf(run(), UT6005, P::FLEXURAL_MODULUS, 0, -1, 293.15), valueAt(modulus, P::FLEXURAL_MODULUS, 293.15),
              1e-12);
  EXPECT_EQ(str(ranged.getNote()), str(modulus.getNote()));
  EXPECT_EQ(str(ranged.getReference()), str(modulus.getReference()));
  EXPECT_EQ(str(run().byId(UT5205).getProperty(P::FLEXURAL_MODULUS)->getPhase(0)->getOrientation(0)->getName()),
            str(run().byId(UT6007).getProperty(P::FLEXURAL_MODULUS)->getPhase(0)->getOrientation(0)->getName()));
  const std::string sheet = referenceOf(run(), UT6005, P::SURFACE_ELECTRICAL_RESISTIVITY);
  EXPECT_NE(sheet, str(modulus.getReference()));
  DataTest::forEachDataSet(run().byId(UT6007), [&](int p, int, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
    if (p != P::FLEXURAL_MODULUS) {
      EXPECT_EQ(sheet, str(d.getReference()));
    }
  });
  EXPECT_NEAR(80, valueOf(run(), UT6007, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(70, valueOf(run(), UT6007, P::FLEXURAL_STRENGTH, 0, 1, 293.15), 1e-9);
  expectBreakElongationIsMinimum(run(), UT6007, true);
}

// The stored forms of the single values: the tensile modulus as an
// orientation-level text of six decimals, the surface resistivity as a
// phase-level one of eight; the resistivity pair of one value read back as
// the conductivity's reciprocal.
TEST(PolycarbonatesP074_MakroblendUT6007, SingleValuesAsStored) {
  const BlockOfData& modulus = run().at(UT6007, P::ELASTIC_MODULUS, 0, 0);
  EXPECT_EQ("2.200000E+00", str(modulus.getEquation(0)));
  EXPECT_EQ(293.15, modulus.getTemperature(0));
  EXPECT_EQ(293.15, modulus.getTemperature(1));
  EXPECT_EQ("1.00000000E+17", str(run().at(UT6007, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getEquation(0)));
  EXPECT_EQ(str(run().at(UT6007, P::ELECTRICAL_RESISTIVITY, 0, 0).getEquation(0)),
            str(run().at(UT6007, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getEquation(0)));
  expectDataSheetElectrical(run(), {UT6007, 1e15, 3.2, 3.0, 0.0007, 0.0045});
}

// The expansion of 9.0e-5 1/K in every direction with the density line of
// 1.20 g/cm3; the yield lines, the tensile curves drawn to yield at their
// stated stresses and the melts at their stated viscosities, each curve's
// segments meeting.
TEST(PolycarbonatesP074_MakroblendUT6007, CurvesGiveTheirStatedValues) {
  expectExpansionTriple(run(), UT6007, 1.20, 1e-4, 293, 328.16);
  EXPECT_NEAR(1.20002, valueOf(run(), UT6007, P::DENSITY, 0, -1, 293), 5e-6);
  EXPECT_NEAR(81.394, valueOf(run(), UT6007, P::YIELD_STRENGTH, 0, 0, 233), 5e-4);
  EXPECT_NEAR(52.099, valueOf(run(), UT6007, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-4);
  EXPECT_NEAR(7.096, valueOf(run(), UT6007, P::YIELD_STRENGTH, 0, 0, 393.16), 5e-4);
  EXPECT_NEAR(6.598, valueOf(run(), UT6007, P::PERCENT_ELONGATION, 0, 1, 233), 5e-4);
  const BlockOfData& atYield = run().at(UT6007, P::PERCENT_ELONGATION, 0, 1);
  EXPECT_NEAR(3.911, DataTest::polynomialValue(atYield.getEquation(0), 373), 5e-4);
  EXPECT_NEAR(3.911, DataTest::polynomialValue(atYield.getEquation(1), 373), 5e-4);
  // Stated stresses (MPa) at each curve's breakpoints after strain 0.
  const std::vector<double> stated[9] = {{71.294, 79.891},
                                         {43.28, 72.11},
                                         {49.39, 64.08},
                                         {44.16, 54.46},
                                         {37.73, 45.23, 45.23},
                                         {25.09, 31.96, 31.96},
                                         {14.75, 22.95, 23.83, 23.83},
                                         {11.44, 15.27, 16.69, 16.69},
                                         {6.306, 7.690, 8.546}};
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = run().at(UT6007, P::ENG_STRESS_ENG_STRAIN, 0, o);
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    ASSERT_EQ(stated[o].size(), (size_t)d.getNumOfEqu());
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    for (int k = 1; k <= d.getNumOfEqu(); ++k)
      EXPECT_NEAR(stated[o][k - 1], valueAt(d, P::ENG_STRESS_ENG_STRAIN, d.getTemperature(k)), 5e-3) << k;
    expectSegmentsMeet(d, 1e-4);
  }
  expectTensileFamilyOnYieldLines(run(), UT6007, 9, {}, 0.03, 0.21, 1.6);
  const double melts[4][3] = {
      {1507.05, 388.283, 31.498}, {1002, 326.2, 27.82}, {683.7, 273.1, 24.79}, {478.6, 226.3, 22.30}};
  expectNotelessMeltsThin(run(), UT6007, melts, 5e-4, 523.15, 10);
}

}  // namespace
