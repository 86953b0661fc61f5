// The LOCTITE ABLESTIK 958 to 2100 die-attach and bonding adhesives of
// zDefineEpoxiesP10: the records in order with their identities (the
// sub-zero Tg values as Celsius + 273.15 in double precision, 979-1 AS's
// through its Celsius setter), the resistivity pairs, the expansions split
// at Tg and the moduli against temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(10, 41, 16); }

TEST(EpoxiesP10_LoctiteAblestikDieAttach958To2100, RecordsInOrder) {
  expectRecordOrder(run(), {11207, 11208, 11209, 11210, 11212, 11213, 10977, 11214, 11215, 11216, 11217, 11218, 11219,
                            11220, 11221, 10978});
  expectCurvesAndSingles(run(), 51, 30);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {{11207, 85, 340.15, EP_TYPE, 6},
                           {11208, 70, 362.15, EP_TYPE, 5},
                           {11209, 70, 345.15, EP_TYPE, 7},
                           {11210, 75, 412.15, EP_TYPE, 5},
                           {11212, 80, 339.15, EP_TYPE, 6},
                           {11213, 72, 230 + 273.15, EP_TYPE, 7},
                           {10977, 70, 332.15, EP_TYPE, 6},
                           {11214, 65, -37 + 273.15, 0, 5},
                           {11215, 65, -32 + 273.15, 0, 5},
                           {11216, 60, -34 + 273.15, 0, 5},
                           {11217, none, 0, 0, 2},
                           {11218, 90, 0, EP_TYPE, 5},
                           {11219, 45, 393.15, 0, 5},
                           {11220, 0, 393.15, ACRYLATE_TYPE, 3},
                           {11221, none, -21 + 273.15, EP_TYPE, 3},
                           {10978, 70, 333.15, 0, 6}};
  expectIdentities(run(), rows);
  const Names names[] = {{11207, "C Ag", ""},   {11208, "C", ""},      {11209, "C Ag", ""},   {11210, "C", ""},
                         {11212, "C Ag", ""},   {11213, "C Ag", ""},   {10977, "C Ag", ""},   {11214, "C", "epoxy"},
                         {11215, "C", "epoxy"}, {11216, "C", "epoxy"}, {11217, "C", "epoxy"}, {11218, "C Ag", ""},
                         {11219, "C", "epoxy"}, {11220, "C", "epoxy"}, {11221, "C", ""},      {10978, "C Ag", ""}};
  expectNames(run(), names);
}

// Nine materials store their volume resistivity twice, 965-1L's as a
// maximum; the silver grades lie far above bulk silver.
TEST(EpoxiesP10_LoctiteAblestikDieAttach958To2100, ResistivityPairs) {
  expectResistivityPairs(run(), {11207, 11208, 11209, 11210, 11212, 11213, 10977, 11218, 10978});
  for (long uid : {11207L, 11209L, 11212L, 11213L, 10977L, 11218L, 10978L})
    expectMetalFilledResistivity(run(), uid, 1.59e-8);
  EXPECT_NE(std::string::npos, str(run().at(11209, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                                   .find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(2))));
  EXPECT_DOUBLE_EQ(1e-6, valueOf(run(), 11207, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(5e-4, valueOf(run(), 10978, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The expansions break at Tg; where Tg lies below 293 K (2025 D, D-NS,
// D SI and 2053 S) the mean coefficient is constant above it.  The moduli
// fall with temperature.
TEST(EpoxiesP10_LoctiteAblestikDieAttach958To2100, ExpansionAndModuli) {
  for (long uid :
       {11207L, 11208L, 11209L, 11210L, 11212L, 11213L, 10977L, 11214L, 11215L, 11216L, 11219L, 11220L, 11221L, 10978L})
    expectTgSplitExpansion(run(), uid);
  for (long uid : {11209L, 11213L, 10977L, 11214L, 11215L, 11216L, 11217L, 11218L, 11219L, 11221L, 10978L})
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  EXPECT_EQ(503.0, run().at(11213, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(-37 + 273.15, run().byId(11214).getTg());
  EXPECT_NE(236.15, run().byId(11214).getTg());
  EXPECT_EQ(nullptr, run().find(11220, P::DENSITY, 0));
  EXPECT_EQ(4.5, valueOf(run(), 11218, P::DENSITY, 1, -1, 293));
}

}  // namespace
