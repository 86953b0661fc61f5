// The CYCOLAC grades KJW to ETC (zDefineABSsP05): records, the three
// separators and counts; the product guide's flammability notes, values to
// ASTM (the high-heat grades' moduli in tension and compression),
// expansion along the flow and density.
#include <gtest/gtest.h>

#include <string>

#include "data/ABSsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGE.h"

namespace {

using namespace ABSsTest;

// Reads one class of nine grades and three separators back through run(), then checks notes,
// single values and curves in turn. What sets the grades apart is the tensile modulus: X11, X17,
// X37 and Z48 have a second phase for compression, and the other five must not. Expansion is held
// along the flow alone, and the density is derived from it as if the material grew equally in all
// directions.
constexpr long KJW = 9929, X11 = 9930, X17 = 9931, X37 = 9932, Z48 = 9933, GDT6400 = 9934, EP = 9935, EPBM = 9936,
               ETC = 9937;

// The 12 includes the three separator rows, so it is larger than the number of grades.
const Run& run() { return classRun(5, 12); }

// clang-format off
const Record RECORDS[] = {
    {KJW,     "CYCOLAC KJW",     0, 0, 0, 4, 4},
    {-1,      "-----",           0, 0, 0, 0, 0},
    {X11,     "CYCOLAC X11",     0, 0, 0, 4, 5},
    {X17,     "CYCOLAC X17",     0, 0, 0, 4, 5},
    {X37,     "CYCOLAC X37",     0, 0, 0, 4, 5},
    {Z48,     "CYCOLAC Z48",     0, 0, 0, 4, 5},
    {-1,      "-----",           0, 0, 0, 0, 0},
    {GDT6400, "CYCOLAC GDT6400", 0, 0, 0, 4, 4},
    {-1,      "-----",           0, 0, 0, 0, 0},
    {EP,      "CYCOLAC EP",      0, 0, 0, 4, 4},
    {EPBM,    "CYCOLAC EPBM",    0, 0, 0, 4, 4},
    {ETC,     "CYCOLAC ETC",     0, 0, 0, 4, 4},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(ABSsP05_CycolacKJWToETC, AppendsTheGradesAndThreeSeparators) {
  // The last count is 4 for tensile modulus, yield strength, flexural strength and flexural
  // modulus. It is 5 where a compressive modulus is added. The 4 before it is dL/L, MTE, CTE and
  // density.
  expectRecords(run(), RECORDS);
  EXPECT_EQ("UL 94: V-0 (1.47): RTIe (d = 1.5 mm) = 60C, hardness Rockwell HR 99", text(run().byId(KJW).getMaterialNote()));
  // X11 and EP are compared with each other, so this holds their notes equal without fixing the
  // wording.
  EXPECT_EQ(text(run().byId(X11).getMaterialNote()), text(run().byId(EP).getMaterialNote()));
  // Z48 and ETC have a hardness but no flammability rating, and GDT6400 has the rating but no
  // hardness, so neither half of a note can be taken for granted.
  EXPECT_EQ("hardness Rockwell HR 110", text(run().byId(Z48).getMaterialNote()));
  EXPECT_EQ("hardness Rockwell HR 106", text(run().byId(ETC).getMaterialNote()));
  EXPECT_EQ("UL 94: HB (1.5): RTIe (d = 1.5 mm) = 60C", text(run().byId(GDT6400).getMaterialNote()));
}

// The moduli: KJW to ASTM D638, the high-heat grades in tension and in
// compression, GDT6400 to EPBM and ETC to ASTM D638 named in tension; the
// other values as the guide gives them.
TEST(ABSsP05_CycolacKJWToETC, GuideValuesToAstm) {
  const std::string tension = text(ConstantsForEstimatedFrom::IN_TENSION), guide = text(ReferencesGE::GE_ABS_CYCOLAC_PRODUCT_GUIDE_PDF);
  EXPECT_EQ("ASTM D638", run().phaseLabel(KJW, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ASTM(D638)ASTM", text(run().at(KJW, P::ELASTIC_MODULUS, 0).note));
  for (long uid : {X11, X17, X37, Z48}) {
    EXPECT_EQ(tension, run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(uid, P::ELASTIC_MODULUS, 1)) << uid;
  }
  // A missing second phase has to come back as a null pointer. This also covers the grades whose
  // compression column is 0 in the table below.
  for (long uid : {KJW, GDT6400, EP, EPBM, ETC}) EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 1)) << uid;
  for (long uid : {GDT6400, EP, EPBM, ETC}) {
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    // These four share the phase label of KJW, but their note puts the tension wording before the
    // method, so label and note have to be checked separately.
    EXPECT_EQ(tension + ", ASTM(D638)ASTM", text(run().at(uid, P::ELASTIC_MODULUS, 0).note)) << uid;
  }
  // Columns are identifier, yield strength, tensile modulus, compressive modulus, flexural
  // strength and flexural modulus. A 0 in the fourth column means the grade has no compressive
  // modulus.
  const double values[][6] = {{KJW, 41, 2.07, 0, 69, 2.275},  {X11, 41, 2.07, 2.07, 69, 2.135},
                              {X17, 50, 2.41, 2.62, 86, 2.62}, {X37, 48, 2.41, 2.345, 83, 2.41},
                              {Z48, 47, 2.275, 2.345, 83, 2.41}, {GDT6400, 45, 2.205, 0, 70, 2.205},
                              {EP, 38, 2.07, 0, 69, 2.345},    {EPBM, 48, 2.55, 0, 88, 2.62},
                              {ETC, 44, 2.275, 0, 72, 2.41}};
  for (const auto& v : values) {
    const long uid = (long)v[0];
    SCOPED_TRACE(uid);
    EXPECT_EQ(v[1], run().value(uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(v[2], run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    // The 0 is a marker and not a value to look up, so the comparison is skipped for those grades.
    if (v[3] > 0) { EXPECT_EQ(v[3], run().value(uid, P::ELASTIC_MODULUS, 1, -1, 293.15)); }
    EXPECT_EQ(v[4], run().value(uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(v[5], run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    // The walk covers expansion and density as well as the mechanical values, so a set added with
    // another reference fails here.
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(guide, text(d.getReference())) << p;
    });
  }
}

// Expansion along the flow and the density along it; GDT6400's to 60 C,
// X37 and Z48 one expansion.
TEST(ABSsP05_CycolacKJWToETC, GuideExpansionAndDensity) {
  const FXString& guide = ReferencesGE::GE_ABS_CYCOLAC_PRODUCT_GUIDE_PDF;
  expectParallelExpansion(run(), KJW, 1.12e-4, 233, 313.16, 1.19, 3e-6, guide);
  expectParallelExpansion(run(), X11, 9.2e-5, 233, 313.16, 1.04, 3e-6, guide);
  expectParallelExpansion(run(), X17, 6.6e-5, 233, 313.16, 1.05, 3e-6, guide);
  expectParallelExpansion(run(), X37, 7.9e-5, 233, 313.16, 1.05, 3e-6, guide);
  expectParallelExpansion(run(), Z48, 7.9e-5, 233, 313.16, 1.05, 3e-6, guide);
  // The range ends at 333.16 K, where the strain is 1.6e-4 * 40.16 = 6.43e-3 and the density has
  // dropped from 1.05 to about 1.030.
  expectParallelExpansion(run(), GDT6400, 1.6e-4, 233, 333.16, 1.05, 3e-6, guide);
  expectParallelExpansion(run(), EP, 6.8e-5, 233, 313.16, 1.04, 3e-6, guide);
  expectParallelExpansion(run(), EPBM, 6.5e-5, 233, 313.16, 1.05, 3e-6, guide);
  expectParallelExpansion(run(), ETC, 7.0e-5, 233, 313.16, 1.04, 3e-6, guide);
  // At 293 K the strain is zero, so a tighter tolerance than the 3e-6 of the curves can be asked
  // for.
  EXPECT_NEAR(1.19, run().value(KJW, P::DENSITY, 0, -1, 293), 5e-7);
  for (int p : {P::DL_L, P::MTE, P::DENSITY}) {
    // Density has no orientation and is looked up at -1, while the expansion sets are at 0.
    const int o = p == P::DENSITY ? -1 : 0;
    EXPECT_EQ(text(run().at(X37, p, 0, o).getEquation(0)), text(run().at(Z48, p, 0, o).getEquation(0))) << p;
  }
}

}  // namespace
