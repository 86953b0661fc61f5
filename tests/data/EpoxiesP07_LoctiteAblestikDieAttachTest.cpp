// The LOCTITE ABLESTIK heat-cure epoxies of zDefineEpoxiesP07: silver-
// and gold-filled die attaches, silica-filled die attaches and the gray
// assembly epoxies 104 and 104 MOD 2: the records in order with their
// identities, the resistivity pairs, the expansions and the moduli against
// temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/UserLabels.h"
#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(7, 41, 15); }

const std::vector<long> SILVER = {10973, 11173, 11174, 10974, 11175, 11018, 11176};
constexpr long GOLD = 11182;

TEST(EpoxiesP07_LoctiteAblestikDieAttach, FifteenEpoxiesInOrder) {
  expectRecordOrder(
      run(), {10973, 11173, 11174, 10974, 11175, 11018, 11176, 11177, 11178, 11179, 11180, 11181, 11182, 10975, 11183});
  expectCurvesAndSingles(run(), 47, 36);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {10973, 65, 0, EP_TYPE, 7},        {11173, none, 372.15, EP_TYPE, 4}, {11174, 73, 376.15, EP_TYPE, 6},
      {10974, 73, 390.15, EP_TYPE, 5},   {11175, none, 388.15, EP_TYPE, 6}, {11018, none, 393.15, EP_TYPE, 5},
      {11176, none, 376.15, EP_TYPE, 6}, {11177, 45, 358.15, EP_TYPE, 5},   {11178, none, 378.15, EP_TYPE, 7},
      {11179, none, 339.15, EP_TYPE, 5}, {11180, 45, 343.15, EP_TYPE, 5},   {11181, none, 354.15, EP_TYPE, 4},
      {11182, none, 380.15, EP_TYPE, 4}, {10975, 0, 0, EP_TYPE, 7},         {11183, 0, 0, EP_TYPE, 7},
  };
  expectIdentities(run(), rows);
  // 84-1 A and the silica-filled die attaches set no family.
  for (int i = 0; i < 15; ++i) {
    const Material& m = run().record(i);
    const long uid = m.getUniqueID();
    const bool silver = std::find(SILVER.begin(), SILVER.end(), uid) != SILVER.end();
    const bool none = uid == 11173 || (uid >= 11177 && uid <= 11181);
    EXPECT_EQ(none ? "" : uid == GOLD ? "C Au" : silver ? "C Ag" : "C", str(m.getElementFamily())) << uid;
    EXPECT_EQ("", str(m.getOtherNames())) << uid;
  }
  // The estimated silver loadings are so marked; the silica ones are not.
  for (long uid : {10973L, 11174L, 10974L, 11177L}) {
    EXPECT_EQ(
        uid != 11177,
        str(run().byId(uid).getComposition()).find(str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING)) !=
            std::string::npos)
        << uid;
  }
  // 104 and 104 MOD 2 give their Tg as a lower bound in the note only.
  for (long uid : {10975L, 11183L}) {
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::Tg_str) + " > $$")) << uid;
  }
  // 83 CJ has no Tg, yet its density carries the Tg warning.
  EXPECT_NE(std::string::npos,
            str(run().at(10973, P::DENSITY, 0).getNote()).find(str(ConstantsForPlasticsData::TG_WARNING)));
  for (long uid : {11178L, 10975L, 11183L}) {
    EXPECT_GT(valueOf(run(), uid, P::DENSITY, 0, -1, 293), valueOf(run(), uid, P::DENSITY, 1, -1, 293)) << uid;
  }
}

// Every record stores its volume resistivity twice; four give it as a
// maximum, 104 MOD 2 as a line falling with temperature to 180 C.  The
// metal-filled grades lie far above bulk silver and gold: their sheets'
// ohm-m figures are stored in ohm-cm.
TEST(EpoxiesP07_LoctiteAblestikDieAttach, ResistivityPairs) {
  // The sheets' room-temperature conductivities are stored without a note.
  for (long uid : {11174L, 11175L, 11176L, 11179L}) {
    EXPECT_EQ("", std::string(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note.text())) << uid;
  }
  expectResistivityPairs(
      run(), {10973, 11173, 11174, 10974, 11175, 11018, 11176, 11177, 11178, 11179, 11180, 11181, 11182, 10975, 11183});
  for (long uid : {11173L, 11175L, 11018L, GOLD}) {
    EXPECT_NE(std::string::npos, str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                                     .find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(2))))
        << uid;
  }
  for (long uid : SILVER) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  expectMetalFilledResistivity(run(), GOLD, 2.2e-8);
  EXPECT_DOUBLE_EQ(1e-6, valueOf(run(), 10974, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(1e-5, valueOf(run(), GOLD, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  const BlockOfData& line = run().at(11183, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(423.16, line.getTemperature(1));
  expectFallingCurve(run(), 11183, P::ELECTRICAL_RESISTIVITY);
  EXPECT_GT(valueAt(line, P::ELECTRICAL_RESISTIVITY, 293), 1e12);
}

// The split expansions break at Tg; 83 CJ, 104 and 104 MOD 2 have one
// coefficient.  The moduli fall from -65 C on, continuous where their
// pieces meet.
TEST(EpoxiesP07_LoctiteAblestikDieAttach, ExpansionAndModuli) {
  for (long uid : {11173L, 11174L, 10974L, 11175L, 11018L, 11176L, 11177L, 11178L, 11179L, 11180L, 11181L, GOLD}) {
    expectTgSplitExpansion(run(), uid);
  }
  for (long uid : {10973L, 10975L, 11183L}) expectLimitedExpansion(run(), uid);
  EXPECT_NE(std::string::npos, str(run().at(10974, P::MTE, 0).getNote()).find("CAT 9M"));
  EXPECT_EQ(std::string::npos, str(run().at(10974, P::DL_L, 0).getNote()).find("CAT 9M"));
  for (long uid : {11175L, 11018L, 11176L, 11178L}) {
    EXPECT_EQ(208.0, run().at(uid, P::ELASTIC_MODULUS, 0).getTemperature(0)) << uid;
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  }
}

}  // namespace
