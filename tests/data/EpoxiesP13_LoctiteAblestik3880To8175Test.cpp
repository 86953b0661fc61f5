// The LOCTITE ABLESTIK 3880 to 8175 A die-attach pastes and films of
// zDefineEpoxiesP13: the records in order with their identities (filler
// shares adding up), 3880's tensile sets to ISO 527, the resistivity pairs,
// the expansions split at Tg and the moduli.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(13, 41, 18); }

TEST(EpoxiesP13_LoctiteAblestik3880To8175, RecordsInOrder) {
  expectRecordOrder(run(), {11016, 11234, 11017, 11003, 11235, 11117, 11118, 11119, 11236, 11126, 11237, 11238, 11239,
                            10397, 11240, 11241, 10986, 11242});
  expectCurvesAndSingles(run(), 43, 41);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {{11016, 50, 313.15, EP_TYPE, 10},
                           {11234, 18, 373.15, EP_TYPE, 5},
                           {11017, 70, 382.15, EP_TYPE, 5},
                           {11003, 90, 363.15, EP_TYPE, 6},
                           {11235, 65, 276.15, EP_TYPE, 4},
                           {11117, none, 263.15, EP_TYPE, 2},
                           {11118, 20, 313.15, EP_TYPE, 3},
                           {11119, 20, 313.15, EP_TYPE, 4},
                           {11236, 0, 448.15, 0, 5},
                           {11126, 38, 0, EP_TYPE, 4},
                           {11237, 23, 0, EP_TYPE, 3},
                           {11238, 70, 543.15, EP_TYPE, 7},
                           {11239, 80, 0, 0, 4},
                           {10397, 70, 537.15, EP_TYPE, 7},
                           {11240, 75, 0, 0, 5},
                           {11241, none, 0, 0, 2},
                           {10986, 90, 363.15, EP_TYPE, 4},
                           {11242, 90, 353.15, EP_TYPE, 4}};
  expectIdentities(run(), rows);
  const Names names[] = {{11016, "C Ag", ""},
                         {11234, "C", ""},
                         {11017, "C", ""},
                         {11003, "C Ag", ""},
                         {11235, "C", ""},
                         {11117, "C Ag", ""},
                         {11118, "C Ag", "ableflex 6202C"},
                         {11119, "C Ag", "epoxy 6202CX"},
                         {11236, "C", "epoxy"},
                         {11126, "C", ""},
                         {11237, "C", "ablecoat 8006NSB"},
                         {11238, "C Ag", "epoxy ablecoat 8008"},
                         {11239, "C Ag", "epoxy ablecoat 8008 CSM"},
                         {10397, "C Ag", ""},
                         {11240, "C Ag", "epoxy"},
                         {11241, "C", "epoxy"},
                         {10986, "C Ag", ""},
                         {11242, "C Ag", ""}};
  expectNames(run(), names);
}

// Twelve materials store their volume resistivity twice, 5025 E's as a
// maximum from the Dow sheet; the silver grades lie far above bulk silver.
TEST(EpoxiesP13_LoctiteAblestik3880To8175, ResistivityPairs) {
  expectResistivityPairs(run(), {11016, 11234, 11017, 11003, 11236, 11126, 11238, 11239, 10397, 11240, 10986, 11242});
  for (long uid : {11016L, 11003L, 11238L, 11239L, 10397L, 11240L, 10986L, 11242L})
    expectMetalFilledResistivity(run(), uid, 1.59e-8);
  EXPECT_NE(std::string::npos, str(run().at(11003, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                                   .find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(2))));
  EXPECT_NE(str(run().at(11003, P::ELECTRICAL_RESISTIVITY, 0).getReference()),
            str(run().at(11003, P::DL_L, 0).getReference()));
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP13_LoctiteAblestik3880To8175, ExpansionAndModuli) {
  for (long uid :
       {11016L, 11234L, 11017L, 11003L, 11235L, 11117L, 11118L, 11119L, 11236L, 11238L, 10397L, 10986L, 11242L})
    expectTgSplitExpansion(run(), uid);
  for (long uid : {11003L, 11126L, 11237L, 11238L, 11239L, 10397L, 11240L, 11241L})
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  EXPECT_EQ(557.0, run().at(10397, P::DL_L, 0).getTemperature(2));
  EXPECT_EQ(557.0, run().at(10397, P::MTE, 0).getTemperature(run().at(10397, P::MTE, 0).getNumOfEqu()));
  for (long uid : {11126L, 11237L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0)) << uid;
  }
}

// 3880's tensile strength and modulus sit at phase level under "ISO 527",
// its elongation at break as that phase's one orientation.
TEST(EpoxiesP13_LoctiteAblestik3880To8175, TensileSetsToIso527) {
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::ELASTIC_MODULUS}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(11016, p, 0)) << p;
    EXPECT_TRUE(run().at(11016, p, 0).isSinglePointData()) << p;
  }
  EXPECT_EQ("ISO 527", run().phaseLabel(11016, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(11016, P::PERCENT_ELONGATION, 0, 0));
}

}  // namespace
