// The CYCOLAC extrusion and blow-moulding grades GPX2800 to GLB2960
// (zDefineABSsP06): records, the two separators and counts; the product
// guide's notes, values to ASTM, expansion along the flow to 366 K and
// density.
#include <gtest/gtest.h>

#include <string>

#include "data/ABSsTestSupport.h"
#include "notes/ReferencesGE.h"

namespace {

using namespace ABSsTest;

// Separators carry -1 instead of a unique ID, so the grades are looked up by these IDs and the
// separators are checked only through their row in RECORDS.
constexpr long GPX2800 = 9938, GPX3700 = 9939, GPX3800 = 9940, GPP4600 = 9941, CGA = 9942, GSE = 9943, LS = 9944,
               GPB3800 = 9945, GLB2960 = 9946;

// The 11 records are the nine grades plus the two separators, so this count has to change together
// with the rows of RECORDS.
const Run& run() { return classRun(6, 11); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",           0, 0, 0, 0, 0},
    {GPX2800, "CYCOLAC GPX2800", 0, 0, 0, 4, 4},
    {GPX3700, "CYCOLAC GPX3700", 0, 0, 0, 4, 4},
    {GPX3800, "CYCOLAC GPX3800", 0, 0, 0, 4, 4},
    {GPP4600, "CYCOLAC GPP4600", 0, 0, 0, 4, 4},
    {CGA,     "CYCOLAC CGA",     0, 0, 0, 4, 4},
    {GSE,     "CYCOLAC GSE",     0, 0, 0, 4, 4},
    {LS,      "CYCOLAC LS",      0, 0, 0, 4, 4},
    {-1,      "-----",           0, 0, 0, 0, 0},
    {GPB3800, "CYCOLAC GPB3800", 0, 0, 0, 4, 4},
    {GLB2960, "CYCOLAC GLB2960", 0, 0, 0, 4, 4},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(ABSsP06_CycolacGPX2800ToGLB2960, AppendsTheGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", text(run().byId(GLB2960).getOtherNames()));
  EXPECT_EQ("Acrylonitrile Butadiene Styrene ABS", text(run().byId(GPB3800).getOtherNames()));
  EXPECT_EQ("UL 94: HB (1.57): RTIe (d = 1.5 mm) = 60C, hardness Rockwell HR 92",
            text(run().byId(GPX2800).getMaterialNote()));
  // These three notes must start with the hardness: find has to return 0, so text placed ahead of
  // it fails the check. In the GPX2800 note the hardness follows the UL 94 rating instead.
  for (long uid : {GPP4600, GPB3800, GLB2960}) {
    EXPECT_EQ(0u, text(run().byId(uid).getMaterialNote()).find("hardness Rockwell HR ")) << uid;
  }
}

// The values to ASTM; the blow-moulding grades repeat those of GPX3700 and
// GPX2800.
TEST(ABSsP06_CycolacGPX2800ToGLB2960, GuideValuesToAstm) {
  const std::string guide = text(ReferencesGE::GE_ABS_CYCOLAC_PRODUCT_GUIDE_PDF);
  // Columns: unique ID, yield strength, elastic modulus, flexural strength, flexural modulus. A
  // grade left out of this table also escapes the label, note and reference checks in the loop
  // below.
  const double values[][5] = {{GPX2800, 33, 1.655, 56, 1.655}, {GPX3700, 42, 2.135, 72, 2.345},
                              {GPX3800, 37, 1.93, 66, 2.07},   {GPP4600, 47, 2.755, 86, 2.755},
                              {CGA, 29, 1.655, 52, 1.655},     {GSE, 45, 2.205, 76, 2.275},
                              {LS, 36, 1.79, 59, 1.79},        {GPB3800, 42, 2.135, 72, 2.345},
                              {GLB2960, 33, 1.655, 56, 1.655}};
  for (const auto& v : values) {
    // The ID shares a row of doubles with the values; a whole number such as 9938 is held exactly,
    // so the cast gives it back unchanged.
    const long uid = (long)v[0];
    SCOPED_TRACE(uid);
    // The comparison is exact, so the stored text must evaluate to the very double written in the
    // table. Orientation -1 reads the set at phase level, whereas the flexural strength is held at
    // orientation 0.
    EXPECT_EQ(v[1], run().value(uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(v[2], run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(v[3], run().value(uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(v[4], run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("in tension, ASTM(D638)ASTM", text(run().at(uid, P::ELASTIC_MODULUS, 0).note));
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 1));
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(guide, text(d.getReference())) << p;
    });
  }
}

// Expansion along the flow on 233 K to 366 K and the density along it;
// CGA and LS one layout, the blow-moulding grades the expansion of GPX3700
// and GPX2800 with densities of their own.
TEST(ABSsP06_CycolacGPX2800ToGLB2960, GuideExpansionAndDensity) {
  const FXString& guide = ReferencesGE::GE_ABS_CYCOLAC_PRODUCT_GUIDE_PDF;
  expectParallelExpansion(run(), GPX2800, 1.08e-4, 233, 366, 1.02, 2e-6, guide);
  expectParallelExpansion(run(), GPX3700, 7.4e-5, 233, 366, 1.04, 2e-6, guide);
  expectParallelExpansion(run(), GPX3800, 9.2e-5, 233, 366, 1.03, 2e-6, guide);
  expectParallelExpansion(run(), GPP4600, 6.48e-5, 233, 366, 1.05, 2e-6, guide);
  expectParallelExpansion(run(), CGA, 1.1e-4, 233, 366, 1.02, 2e-6, guide);
  expectParallelExpansion(run(), GSE, 9.5e-5, 233, 366, 1.04, 2e-6, guide);
  expectParallelExpansion(run(), LS, 1.1e-4, 233, 366, 1.02, 2e-6, guide);
  // The blow-moulding grades need wider density tolerances, 3e-6 here and 7e-6 for GLB2960,
  // because their density equations differ from those of GPX3700 and GPX2800 although coefficient,
  // range and density at 293 K are the same.
  expectParallelExpansion(run(), GPB3800, 7.4e-5, 233, 366, 1.04, 3e-6, guide);
  expectParallelExpansion(run(), GLB2960, 1.08e-4, 233, 366, 1.02, 7e-6, guide);
  // Worked by hand from the 293 K reference: 1.08e-4 * (366 - 293) = 1.08e-4 * 73 = 7.884e-3.
  EXPECT_NEAR(7.884e-3, run().value(GPX2800, P::DL_L, 0, 0, 366), 1e-12);
  EXPECT_NEAR(1.05, run().value(GPP4600, P::DENSITY, 0, -1, 293), 5e-7);
  // Comparing the equation texts is stricter than comparing values: it shows that CGA and LS hold
  // one density equation, and that each blow-moulding grade keeps its own even where the numbers
  // nearly coincide.
  EXPECT_EQ(text(run().at(CGA, P::DENSITY, 0).getEquation(0)), text(run().at(LS, P::DENSITY, 0).getEquation(0)));
  EXPECT_NE(text(run().at(GPX3700, P::DENSITY, 0).getEquation(0)), text(run().at(GPB3800, P::DENSITY, 0).getEquation(0)));
  EXPECT_NE(text(run().at(GPX2800, P::DENSITY, 0).getEquation(0)), text(run().at(GLB2960, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
