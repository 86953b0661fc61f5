// The LORD CoolTherm ES, MD, ME and MT grades and the LORD Thermoset
// adhesive of zDefineEpoxiesP44: five groups opened by separators, the
// identities, the resistivity pairs (silver-filled adhesives among
// insulators), the storage moduli and the expansion sets of the sheets'
// coefficients.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesP40Test;

const Epoxies& run() { return classRun(44, 30, 15); }

const std::vector<long> IDS = {-1,    11580, -1,    11582, 11600, 11595, -1,   11592,
                               11593, 11596, 11598, -1,    11584, -1,    11597};
const long ES_21 = 11580, MD_140 = 11582, MD_140_SP = 11600, MD_161 = 11595, ME_543 = 11596, MT_125 = 11584,
           BLACK_7195 = 11597;
const std::vector<long> MATERIALS = {11580, 11582, 11600, 11595, 11592, 11593, 11596, 11598, 11584, 11597};

TEST(EpoxiesP44_CoolThermAndThermoset, AppendsTenMaterialsInFiveGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 31, 48);
  const Identity rows[] = {
      {11580, -1, 388.15, EP_TYPE, 9}, {11582, 77, 355.15, EP_TYPE, 7}, {11600, 77, 355.15, EP_TYPE, 8},
      {11595, 77, 328.15, EP_TYPE, 8}, {11592, 0, 393.15, EP_TYPE, 8},  {11593, 0, 413.15, EP_TYPE, 8},
      {11596, 0, 408.15, EP_TYPE, 8},  {11598, 0, 398.15, EP_TYPE, 8},  {11584, 17, 396.15, EP_TYPE, 7},
      {11597, 0, 413.15, EP_TYPE, 8},
  };
  expectLaterIdentities(run(), rows);
  const Names names[] = {{ES_21, "C", ""},  {MD_140, "C Ag", ""}, {MD_140_SP, "C Ag", ""}, {MD_161, "C Ag", ""},
                         {ME_543, "C", ""}, {MT_125, "C", ""},    {BLACK_7195, "C", ""}};
  expectNames(run(), names);
  expectVersionAndReference(run(), VERSION, run().at(ES_21, P::DL_L, 0).getReference());
}

// One pair per grade: the silver-filled adhesives conduct, the others
// insulate; plain notes, or bounds for ES-21, MD-161, ME-543 and 7195-125.
TEST(EpoxiesP44_CoolThermAndThermoset, ResistivityPairs) {
  expectVersionedResistivityPairs(run(), MATERIALS, VERSION);
  for (long uid : {MD_140, MD_140_SP, MD_161}) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  EXPECT_DOUBLE_EQ(9e-7, valueOf(run(), MD_140, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (long uid : MATERIALS) {
    const double rho = valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15);
    const bool silver = str(run().byId(uid).getElementFamily()) == "C Ag";
    EXPECT_TRUE(silver ? rho <= 1e-5 : rho >= 2e11) << uid;
    const bool bound = uid == ES_21 || uid == MD_161 || uid == ME_543 || uid == BLACK_7195;
    EXPECT_EQ(singleNote(bound ? "minimum value" : ""), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()))
        << uid;
  }
}

// The storage modulus is a set for MD-140 SP, MD-161 and the underfills,
// only a note for MD-140 and MT-125; ES-21's tensile strength is given in
// psi.
TEST(EpoxiesP44_CoolThermAndThermoset, StorageModuliAndStrengths) {
  for (long uid : {MD_140, MT_125}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("storage modulus = SS(")) << uid;
  }
  for (long uid : {11600L, 11595L, 11592L, 11593L, 11596L, 11598L}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
  EXPECT_DOUBLE_EQ(3.3, valueOf(run(), MD_140_SP, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(7100 * ConstantsForSinglePointData::PSI_TO_MPA,
                   valueOf(run(), ES_21, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(ES_21, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ASTM D638", run().phaseLabel(ES_21, P::PERCENT_ELONGATION, 0));
}

// Split at the knee Tg - 0.15 K with the mean coefficient broken again 20 K
// higher (ES-21's in one quartic); 7195-125's one coefficient below its
// Tg; MD-140 SP's curves are MD-140's; the density at 293 K the sheet's.
TEST(EpoxiesP44_CoolThermAndThermoset, ExpansionRecipe) {
  for (long uid : MATERIALS) {
    if (uid == BLACK_7195) continue;
    expectSplitExpansionAt(run(), uid, -1, uid == ES_21 ? 2e-3 : 6e-4);
    EXPECT_NEAR(run().byId(uid).getTg() - 0.15, run().at(uid, P::DL_L, 0).getTemperature(1), 1e-9) << uid;
    if (uid != ES_21) expectMeanBrokenAtTgAnd20KHigher(run(), uid);
  }
  EXPECT_EQ(2, run().at(ES_21, P::MTE, 0).getNumOfEqu());
  expectOneCoefficientExpansion(run(), BLACK_7195, -1);
  EXPECT_LT(run().at(BLACK_7195, P::DL_L, 0).getTemperature(1), run().byId(BLACK_7195).getTg());
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_TRUE(sameCurve(run().at(MD_140, p, 0), run().at(MD_140_SP, p, 0))) << p;
    EXPECT_EQ(std::string::npos,
              str(run().at(BLACK_7195, p, 0).getNote()).find(str(ConstantsForPlasticsData::TG_WARNING)));
  }
  EXPECT_TRUE(run().find(BLACK_7195, P::CTE, 0));
  const double d293[] = {1.6059, 3.737, 3.737, 3.535, 1.717, 1.7271, 2.211, 1.69507, 2.121, 1.6766};
  for (size_t i = 0; i < MATERIALS.size(); ++i) {
    EXPECT_NEAR(d293[i], valueOf(run(), MATERIALS[i], P::DENSITY, 0, -1, 293), 2e-6 * d293[i]) << MATERIALS[i];
  }
}

}  // namespace
