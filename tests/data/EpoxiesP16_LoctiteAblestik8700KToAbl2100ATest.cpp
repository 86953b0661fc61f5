// The LOCTITE ABLESTIK 8700 K to ABL 2100 A grades of zDefineEpoxiesP16:
// the records in order, separators included, with their identities, the
// resistivity pairs (single values and lines falling with temperature),
// the expansions and A 316 and A 316-54, which differ only in name.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(16, 41, 15); }

TEST(EpoxiesP16_LoctiteAblestik8700KToAbl2100A, RecordsInOrder) {
  expectRecordOrder(run(),
                    {11273, 11274, 11275, -1, 11276, 11279, 11277, 11278, 11280, 10987, 11281, -1, 11282, -1, 10988});
  expectCurvesAndSingles(run(), 49, 36);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {{11273, 55, 438.15, EP_TYPE, 5},       {11274, 45, 292.15, EP_TYPE, 7},
                           {11275, 0, 363.15, EP_TYPE, 8},        {11276, 0, 377.15, EP_TYPE, 8},
                           {11279, none, 0, EP_TYPE, 7},          {11277, none, 418.15, EP_TYPE, 8},
                           {11278, none, 0, EP_TYPE, 7},          {11280, 3, 0, EP_TYPE, 8},
                           {10987, none, 399.15, EP_TYPE, 7},     {11281, 48, 408.15, EP_TYPE, 8},
                           {11282, 83, 283.15, ACRYLATE_TYPE, 6}, {10988, 65, 308.15, 0, 6}};
  expectIdentities(run(), rows);
  const Names names[] = {{11273, "C", ""}, {11274, "C", ""}, {11275, "C", ""},         {11276, "C", ""},
                         {11279, "C", ""}, {11277, "C", ""}, {11278, "C", ""},         {11280, "C", ""},
                         {10987, "C", ""}, {11281, "C", ""}, {11282, "C Ag", "epoxy"}, {10988, "C Ag", "epoxy"}};
  expectNames(run(), names);
}

// Ten materials store their volume resistivity twice, A 316-8 and A 329-1
// as lines falling with temperature; the silver grades lie far above bulk
// silver.
TEST(EpoxiesP16_LoctiteAblestik8700KToAbl2100A, ResistivityPairs) {
  expectResistivityPairs(run(), {11273, 11274, 11275, 11276, 11277, 11280, 10987, 11281, 11282, 10988});
  for (long uid : {11282L, 10988L}) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  for (long uid : {11277L, 11280L}) expectFallingCurve(run(), uid, P::ELECTRICAL_RESISTIVITY);
  EXPECT_EQ(403.16, run().at(11277, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(1));
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP16_LoctiteAblestik8700KToAbl2100A, ExpansionAndModuli) {
  for (long uid : {11273L, 11274L, 11276L, 11277L, 10987L, 11281L, 11282L, 10988L}) expectTgSplitExpansion(run(), uid);
  for (long uid : {11275L, 11279L, 11278L, 11280L}) expectLimitedExpansion(run(), uid);
  for (long uid : {11274L, 11276L, 11279L, 11278L, 10988L}) expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  for (long uid : {11274L, 11282L}) {
    EXPECT_EQ(253.0, run().at(uid, P::DL_L, 0).getTemperature(0)) << uid;
  }
}

// A 316 and A 316-54 differ only in name and unique ID.
TEST(EpoxiesP16_LoctiteAblestik8700KToAbl2100A, TheTwoA316GradesShareTheirData) {
  const Material& a = run().byId(11279);
  const Material& b = run().byId(11278);
  EXPECT_NE(str(a.getFullName()), str(b.getFullName()));
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  int shared = 0;
  DataTest::forEachDataSet(a, [&](int p, int q, int r, const BlockOfData& d) {
    const BlockOfData& other = run().at(11278, p, q, r);
    EXPECT_TRUE(sameCurve(d, other)) << p;
    EXPECT_EQ(str(d.getNote()), str(other.getNote())) << p;
    ++shared;
  });
  EXPECT_EQ(7, shared);
}

}  // namespace
