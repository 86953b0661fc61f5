// The Schott technical glasses 8414 to 8454 of zDefineGlassesP177: ten records without separators, 8414 to 8436 with
// the technical lists' whole schedule, 8447 to 8454 with their Tg, the lists' mean CTE and the brochure's density,
// melt and (8447 to 8449) n_d.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8414 = 14738, S8415 = 14739, S8421 = 14740, S8422 = 14741, S8436 = 10643, S8447 = 14696, S8448 = 14697,
           S8449 = 14698, S8450 = 14699, S8454 = 14700;
const long LISTED[] = {S8414, S8415, S8421, S8422, S8436};
const long SEALING[] = {S8447, S8448, S8449, S8450, S8454};

const Glasses& classP177() { return oharaClass(177, 10); }

// clang-format off
const CountRow ROWS[] = {
    {S8414, "Schott 8414", 7, 6}, {S8415, "Schott 8415", 7, 6}, {S8421, "Schott 8421", 7, 6},
    {S8422, "Schott 8422", 7, 6}, {S8436, "Schott 8436", 7, 6}, {S8447, "Schott 8447", 5, 1},
    {S8448, "Schott 8448", 5, 1}, {S8449, "Schott 8449", 5, 1}, {S8450, "Schott 8450", 5, 0},
    {S8454, "Schott 8454", 5, 0}};
// clang-format on

std::string refOf(long uid, int p, int o = -1) { return str(classP177().at(uid, p, 0, o).getReference()); }

TEST(GlassesP177_SchottTechnical, AppendsTenGlasses) {
  const Glasses& g = classP177();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(33, total.singles);
  for (int i = 0; i < 10; ++i) {
    const Material& m = g.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_TRUE(str(m.getOtherNames()).empty());
    EXPECT_TRUE(str(m.getComposition()).empty());
    EXPECT_GT(m.getTg(), 700.0);
    expectSchottSets(g, m.getUniqueID());
  }
  for (long uid : SEALING) {
    EXPECT_TRUE(str(g.byId(uid).getMaterialNote()).empty()) << uid;
    EXPECT_EQ(nullptr, g.find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, g.find(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
  EXPECT_EQ(nullptr, g.find(S8450, P::REFRACTIVE_INDEX_VS_T, 0, 0));
}

// 8414 to 8436: notes of their points and dielectric data at 1 MHz, Tg within 40 K of the annealing point, the moduli
// related through E and v, the conductivity at 90 C, the expansion group (8436's from its mean CTE alone), the
// resistivity pair and the melt through the points; every set naming the technical lists.
TEST(GlassesP177_SchottTechnical, TheListedGlassesWholeSchedule) {
  const Glasses& g = classP177();
  for (long uid : LISTED) {
    SCOPED_TRACE(uid);
    const std::string note = str(g.byId(uid).getMaterialNote());
    const std::vector<int> points = schottPointsOf(note);
    EXPECT_EQ(0, points[0]);
    EXPECT_NEAR(points[1] + 273.15, g.byId(uid).getTg(), 40.0);
    EXPECT_NE(std::string::npos, note.find(", at 1 MHz: Dk = "));
    expectSchottModuli(g, uid, 0.01);
    EXPECT_EQ("at $$90C$$", str(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote()).substr(0, 10));
    expectSchottExpansion(g, uid);
    expectSchottResistivity(g, uid, FXString());
    expectSchottMelt(g, uid);
    const bool limited = uid == S8436;
    EXPECT_EQ(limited ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)
                      : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L),
              str(g.at(uid, P::DENSITY, 0).getNote()));
    EXPECT_EQ(limited ? "limited data" : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L),
              str(g.at(uid, P::MTE, 0).getNote()));
    DataTest::forEachDataSet(g.byId(uid), [&](int, int, int, const BlockOfData& d) {
      EXPECT_EQ(refOf(S8414, P::DL_L), str(d.getReference()));
    });
  }
  EXPECT_NE(refOf(S8414, P::DL_L), str(FXString(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET).trim()));
}

// 8447 to 8454: the expansion group from the lists' mean CTE, the density from it and the melt and n_d from the
// brochure; 8450 shares 8414's expansion texts under notes of its own and a density of its own.
TEST(GlassesP177_SchottTechnical, TheSealingGlassesMeanCteAndMelt) {
  const Glasses& g = classP177();
  const std::string brochure = str(FXString(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET).trim());
  for (long uid : SEALING) {
    SCOPED_TRACE(uid);
    expectSchottExpansion(g, uid);
    expectSchottMelt(g, uid);
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(refOf(S8414, P::DL_L), refOf(uid, p)) << p;
    EXPECT_EQ(brochure, refOf(uid, P::DENSITY));
    EXPECT_EQ(brochure, str(g.at(uid, P::VISCOSITY, 1).getReference()));
    if (g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0) != nullptr) {
      EXPECT_EQ(brochure, refOf(uid, P::REFRACTIVE_INDEX_VS_T, 0));
    }
    for (int p : {P::DL_L, P::CTE, P::DENSITY})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(g.at(uid, p, 0).getNote())) << p;
    EXPECT_EQ("limited data", str(g.at(uid, P::MTE, 0).getNote()));
    // The melt from the annealing point, 0 to 50 K above the Tg (8448's the farthest).
    const double above = g.at(uid, P::VISCOSITY, 1).getTemperature(0) - g.byId(uid).getTg();
    EXPECT_GT(above, 0.0);
    EXPECT_LT(above, 50.0);
  }
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(setTexts(g.at(S8414, p, 0)), setTexts(g.at(S8450, p, 0))) << p;
  }
  EXPECT_NE(str(g.at(S8414, P::DL_L, 0).getNote()), str(g.at(S8450, P::DL_L, 0).getNote()));
  EXPECT_NE(setTexts(g.at(S8414, P::DENSITY, 0)), setTexts(g.at(S8450, P::DENSITY, 0)));
}

}  // namespace
