// The LOCTITE ABLESTIK film adhesives 550 K to 570 K and the adhesives
// 789-3 Black to 958-2 of zDefineEpoxiesP09: the records in order with
// their identities, the resistivity pairs, the expansions split at Tg and
// the moduli against temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(9, 41, 16); }

TEST(EpoxiesP09_LoctiteAblestikFilmsDieAttach, SixteenEpoxiesInOrder) {
  expectRecordOrder(run(), {11196, 11197, 11198, 11013, 11014, 11199, 11200, 11201, 11202, 11203, 11015, 11204, 10976,
                            11205, 11044, 11206});
  expectCurvesAndSingles(run(), 38, 33);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11196, none, 375.15, EP_TYPE, 4}, {11197, none, 373.15, EP_TYPE, 3}, {11198, none, 323.15, EP_TYPE, 4},
      {11013, none, 328.15, EP_TYPE, 5}, {11014, 0, 370.15, EP_TYPE, 4},    {11199, none, 370.15, EP_TYPE, 4},
      {11200, none, 413.15, EP_TYPE, 4}, {11201, none, 410.15, EP_TYPE, 5}, {11202, none, 366.15, EP_TYPE, 4},
      {11203, none, 413.15, EP_TYPE, 4}, {11015, 70, 408.15, EP_TYPE, 4},   {11204, 0, 399.15, EP_TYPE, 4},
      {10976, 0, 327.15, EP_TYPE, 6},    {11205, 0, 341.15, EP_TYPE, 6},    {11044, 0, 397.15, EP_TYPE, 7},
      {11206, none, 0, EP_TYPE, 3},
  };
  expectIdentities(run(), rows);
  // Seven films carry their former "ablefilm" names, 927-10 its "eccobond"
  // one; 958-2's second family, silver, stands.
  for (int i = 0; i < 16; ++i) {
    const Material& m = run().record(i);
    const long uid = m.getUniqueID();
    const std::string other = str(m.getOtherNames());
    const bool film = uid == 11196 || uid == 11197 || uid == 11198 || (uid >= 11200 && uid <= 11203);
    EXPECT_EQ(film, other.find("ablefilm ") == 0) << uid;
    EXPECT_EQ(uid == 11206 ? "C Ag" : "C", str(m.getElementFamily())) << uid;
  }
  EXPECT_EQ("eccobond 927-10", str(run().byId(11205).getOtherNames()));
  EXPECT_NE(
      std::string::npos,
      str(run().byId(11015).getComposition()).find(str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING)));
  for (long uid : {11205L, 11044L}) {
    EXPECT_GT(valueOf(run(), uid, P::DENSITY, 0, -1, 293), valueOf(run(), uid, P::DENSITY, 1, -1, 293)) << uid;
  }
  // 816 H 01's sheet estimates its cured density (1.33 g/cm3) below the
  // uncured liquid's 1.4: the sheet's own, kept.
  EXPECT_LT(valueOf(run(), 10976, P::DENSITY, 0, -1, 293), valueOf(run(), 10976, P::DENSITY, 1, -1, 293));
}

// All but 555 and 816 H 01 store a volume resistivity twice: four to IEC
// 60093, 958-2's as a maximum (silver, far above bulk silver), the others
// naming no standard.
TEST(EpoxiesP09_LoctiteAblestikFilmsDieAttach, ResistivityPairs) {
  const std::vector<long> pairs = {11196, 11198, 11013, 11014, 11199, 11200, 11201,
                                   11202, 11203, 11015, 11204, 11205, 11044, 11206};
  expectResistivityPairs(run(), pairs);
  for (long uid : pairs) {
    const std::string note = str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote());
    const bool iec = uid == 11196 || uid == 11198 || uid == 11013 || uid == 11014 || uid == 11199;
    EXPECT_EQ(iec, note.find("IEC(60093)IEC") != std::string::npos) << uid;
    EXPECT_EQ(uid == 11206, note.find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(2))) == 0) << uid;
  }
  for (long uid : {11197L, 10976L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ("", std::string(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note.text())) << uid;
  }
  expectMetalFilledResistivity(run(), 11206, 1.59e-8);
  EXPECT_DOUBLE_EQ(2e-6, valueOf(run(), 11206, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The split expansions break at Tg (564 A's dL/L ends at 463 K, its mean
// coefficient at 463.16 K); 564 AK and 816 H 01 have one coefficient.  The
// moduli fall with temperature.
TEST(EpoxiesP09_LoctiteAblestikFilmsDieAttach, ExpansionAndModuli) {
  for (long uid :
       {11196L, 11197L, 11198L, 11013L, 11014L, 11199L, 11200L, 11202L, 11203L, 11015L, 11204L, 11205L, 11044L}) {
    expectTgSplitExpansion(run(), uid);
  }
  for (long uid : {11201L, 10976L}) expectLimitedExpansion(run(), uid);
  EXPECT_EQ(463.0, run().at(11200, P::DL_L, 0).getTemperature(2));
  EXPECT_EQ(463.16, run().at(11200, P::MTE, 0).getTemperature(2));
  for (long uid : {11013L, 11044L, 11206L}) expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
}

}  // namespace
