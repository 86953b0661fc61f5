// The CYCOLAC grades MG94U to VW55 (zDefineABSsP04): records, separators
// and counts; the data sheet's expansion by flow direction of MG94U,
// MGABS01 and MGABS02; the product guide's flammability, values to ASTM,
// expansion along the flow and density of the general-purpose grades and
// of VW55.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/ABSsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesGE.h"

namespace {

using namespace ABSsTest;

// Reads one class back through run(), where two kinds of grade sit side by side. The first three
// have expansion in three orientations and a density, and go through expectFlowExpansion. The
// other five have expansion along the flow alone plus single mechanical, thermal or electrical
// values, and go through expectParallelExpansion and exact comparisons. A property's phase number
// separates tension from compression, and its orientation is -1 where direction plays no part.
constexpr long MG94U = 9921, MGABS01 = 9922, MGABS02 = 9923, DFAR = 9924, T = 9925, GSM = 9926, L = 9927,
               VW55 = 9928;

// The 10 counts rows of RECORDS, eight grades and two separators.
const Run& run() { return classRun(4, 10); }

// clang-format off
const Record RECORDS[] = {
    {MG94U,   "CYCOLAC MG94U",   0, 0, 0, 10, 0},
    {MGABS01, "CYCOLAC MGABS01", 0, 0, 0, 10, 0},
    {MGABS02, "CYCOLAC MGABS02", 0, 0, 0, 10, 0},
    {-1,      "-----",           0, 0, 0, 0,  0},
    {DFAR,    "CYCOLAC DFAR",    0, 0, 0, 4,  4},
    {T,       "CYCOLAC T",       0, 0, 0, 4,  6},
    {GSM,     "CYCOLAC GSM",     0, 0, 0, 4,  6},
    {L,       "CYCOLAC L",       0, 0, 0, 4,  5},
    {-1,      "-----",           0, 0, 0, 0,  0},
    {VW55,    "CYCOLAC VW55",    0, 0, 0, 4,  4},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(ABSsP04_CycolacMG94UToVW55, AppendsTheGradesAndTwoSeparators) {
  // Separators carry the identifier -1 and no data. The last count starts from four values,
  // tensile modulus, yield strength, flexural strength and flexural modulus. T adds a compressive
  // modulus and a thermal conductivity to reach 6, GSM a resistivity and a conductivity to reach
  // 6, and L a compressive modulus to reach 5.
  expectRecords(run(), RECORDS);
  for (long uid : {MG94U, MGABS01, MGABS02}) EXPECT_EQ("", text(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ("UL 94: HB (1.58): RTIe (d = 1.5 mm) = 60C, hardness Rockwell HR 108",
            text(run().byId(DFAR).getMaterialNote()));
  // The flammability part comes from the shared label builder, so a change of its wording carries
  // over to this expectation, unlike the literal text expected for DFAR.
  EXPECT_EQ(text(UserLabels::getULFlammability("V-1/V-0", "2.3/3", "1.5 mm", 60)) + ", hardness Rockwell HR 100",
            text(run().byId(VW55).getMaterialNote()));
  EXPECT_EQ("9921|0|0|0", text(run().at(MG94U, P::DL_L, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9921|24|0|-1", text(run().at(MG94U, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  // Flexural strength sits at orientation 0 while the moduli sit at -1, so a lookup has to pass
  // the orientation for the strength.
  EXPECT_EQ("9924|33|0|0", text(run().at(DFAR, P::FLEXURAL_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9924|3|0|-1", text(run().at(DFAR, P::ELASTIC_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  // The third field is the phase, here 1 for the modulus in compression.
  EXPECT_EQ("9925|3|1|-1", text(run().at(T, P::ELASTIC_MODULUS, 1).getDatasetUniqueIdentifierStr()));
}

TEST(ABSsP04_CycolacMG94UToVW55, SheetExpansionByFlowDirection) {
  // The average of MG94U is (8.81e-5 + 2 * 8.48e-5) / 3 = 8.59e-5, and the density follows that
  // value instead of either direction.
  expectFlowExpansion(run(), MG94U, 8.81e-5, 8.48e-5, 233, 233, 313.16, 1.04);
  expectFlowExpansion(run(), MGABS01, 8.82e-5, 8.64e-5, 233, 233, 313.16, 1.04);
  expectFlowExpansion(run(), MGABS02, 8.82e-5, 8.82e-5, 233, 233, 313.16, 1.04);
}

// The guide's grades: the parallel expansion alone, the density the
// guide's quadratic within 1e-6 g/cm3 of the expansion's; T and GSM one
// expansion.
TEST(ABSsP04_CycolacMG94UToVW55, GuideExpansionAndDensity) {
  const FXString& guide = ReferencesGE::GE_ABS_CYCOLAC_PRODUCT_GUIDE_PDF;
  // For DFAR at 313.16 K the strain is 8.8e-5 * 20.16 = 1.774e-3, so the density falls from 1.04
  // to about 1.0345.
  expectParallelExpansion(run(), DFAR, 8.8e-5, 233, 313.16, 1.04, 1e-6, guide);
  expectParallelExpansion(run(), T, 9.5e-5, 233, 313.16, 1.04, 1e-6, guide);
  expectParallelExpansion(run(), GSM, 9.5e-5, 233, 313.16, 1.04, 1e-6, guide);
  expectParallelExpansion(run(), L, 1.1e-4, 233, 313.16, 1.02, 1e-6, guide);
  expectParallelExpansion(run(), VW55, 1.12e-4, 233, 313.16, 1.15, 1e-6, guide);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(text(run().at(T, p, 0, 0).getEquation(0)), text(run().at(GSM, p, 0, 0).getEquation(0))) << p;
  }
  EXPECT_EQ(text(run().at(T, P::DENSITY, 0).getEquation(0)), text(run().at(GSM, P::DENSITY, 0).getEquation(0)));
}

// The guide's values: the moduli of T and L in tension (phase 0) and in
// compression (phase 1), the flexural strength the one orientation-level
// value; the conductivity of T and the resistivity pair of GSM.
TEST(ABSsP04_CycolacMG94UToVW55, GuideValuesToAstm) {
  const std::string guide = text(ReferencesGE::GE_ABS_CYCOLAC_PRODUCT_GUIDE_PDF);
  for (long uid : {T, L}) {
    EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(uid, P::ELASTIC_MODULUS, 1)) << uid;
    // The label names the kind of loading alone, while the note adds the test method after it.
    EXPECT_EQ("in compression, ASTM(D695)ASTM", text(run().at(uid, P::ELASTIC_MODULUS, 1).note)) << uid;
  }
  // Exact equality on doubles leaves no room for rounding, so the lookup must return the number
  // just as written here.
  EXPECT_EQ(2.345, run().value(T, P::ELASTIC_MODULUS, 1, -1, 293.15));
  EXPECT_EQ(1.17, run().value(L, P::ELASTIC_MODULUS, 1, -1, 293.15));
  for (long uid : {DFAR, GSM, VW55}) {
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 1)) << uid;
  }
  // Columns are identifier, tensile modulus, yield strength, flexural strength and flexural
  // modulus. The identifier is stored as a double, which holds integers of this size exactly, so
  // the cast back to long loses nothing.
  const double values[][5] = {{DFAR, 2.345, 43, 79, 2.48}, {GSM, 2.205, 43, 74, 2.275}, {VW55, 2.135, 38, 65, 2.4}};
  for (const auto& v : values) {
    const long uid = (long)v[0];
    SCOPED_TRACE(uid);
    EXPECT_EQ(v[1], run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(v[2], run().value(uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(v[3], run().value(uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(v[4], run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  }
  for (long uid : {DFAR, T, GSM, L, VW55}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(text(ConstantsForPlasticsData::TESTED_TO_YIELD), run().orientationLabel(uid, P::FLEXURAL_STRENGTH, 0, 0));
    // Without an orientation the search looks at -1, and it must find nothing because the strength
    // is kept at orientation 0.
    EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 0));
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(guide, text(d.getReference())) << p;
    });
    // Comparing with the grade itself tests both ways: T must have the set and the other four must
    // not.
    EXPECT_EQ(uid == T, run().find(uid, P::THERMAL_CONDUCTIVITY, 0) != nullptr);
    EXPECT_EQ(uid == GSM, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0) != nullptr);
  }
  EXPECT_EQ(0.0019, run().value(T, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ("ASTM(C177)ASTM", text(run().at(T, P::THERMAL_CONDUCTIVITY, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run(), GSM, 3.7e13, -1);
  EXPECT_EQ("ASTM(D257)ASTM", text(run().at(GSM, P::ELECTRICAL_RESISTIVITY, 0).note));
  // The conductivity note is built from the method of the resistivity, which marks it as derived
  // from that measurement.
  EXPECT_EQ(text(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, "ASTM(D257)ASTM")),
            text(run().at(GSM, P::ELECTRICAL_CONDUCTIVITY, 0).note));
}

}  // namespace
