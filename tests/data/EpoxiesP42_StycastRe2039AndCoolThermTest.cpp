// LOCTITE Stycast RE 2039 / HD 3561 and the first LORD CoolTherm epoxies of
// zDefineEpoxiesP42: the nine materials between three separators, the
// sheets' versions and references, strengths in ksi and psi, the
// hardener-cured grades' sets in orientations labelled with the hardener,
// the resistivity pairs and bounds, and the expansion sets of the recipe.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesP40Test;

const Epoxies& run() { return classRun(42, 30, 12); }

const std::vector<long> IDS = {-1, 11476, -1, 11576, -1, 11585, 11588, 11571, 11586, 11577, 11578, 11604};
const long RE_2039 = 11476, E_516 = 11576, EP_300 = 11585, EP_301_AD = 11588, EP_340 = 11571, EP_600 = 11586,
           EP_636 = 11577, EP_729 = 11578, EP_936 = 11604;
const char* const NO_70 = "Thermoset hardener No. 70";

TEST(EpoxiesP42_StycastRe2039AndCoolTherm, AppendsNineMaterialsAndThreeSeparators) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 43, 47);
  const Identity rows[] = {
      {RE_2039, 0, 0, EP_TYPE, 11},     {E_516, 0, 0, EP_TYPE, 9},       {EP_300, 40, 0, EP_TYPE, 3},
      {EP_301_AD, 0, 0, EP_TYPE, 10},   {EP_340, -1, 0, EP_TYPE, 28},    {EP_600, 0, 0, EP_TYPE, 3},
      {EP_636, 48, 453.15, EP_TYPE, 9}, {EP_729, 0, 413.15, EP_TYPE, 8}, {EP_936, 0, 388.15, EP_TYPE, 9},
  };
  expectLaterIdentities(run(), rows, "C");
}

// The Stycast resin's sets are of the Henkel sheet (930), the LORD grades'
// of the LORD sheet (932).
TEST(EpoxiesP42_StycastRe2039AndCoolTherm, SheetVersionsAndReferences) {
  const FXString henkel = run().at(RE_2039, P::DENSITY, 0).getReference();
  const FXString lord = run().at(E_516, P::DENSITY, 0).getReference();
  EXPECT_NE(henkel, lord);
  for (long i = run().start(); i < run().end(); ++i) {
    const Material& m = run().materials()[(FXint)i];
    const bool stycast = m.getUniqueID() == RE_2039;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(stycast ? VERSION : "932", str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << " " << p;
      EXPECT_EQ(stycast ? henkel : lord, d.getReference()) << m.getUniqueID() << " " << p << " " << q << "/" << o;
    });
  }
}

TEST(EpoxiesP42_StycastRe2039AndCoolTherm, StrengthsInKsiAndPsiAreStoredInMPa) {
  const KsiValue rows[] = {
      {EP_300, P::ULTIMATE_TENSILE_STRENGTH, 9.8},    {EP_340, P::ULTIMATE_TENSILE_STRENGTH, 6.3, 0},
      {EP_340, P::ULTIMATE_TENSILE_STRENGTH, 7.3, 1}, {EP_340, P::ULTIMATE_TENSILE_STRENGTH, 9.4, 2},
      {EP_600, P::ULTIMATE_TENSILE_STRENGTH, 8.65},
  };
  expectKsiStrengths(run(), rows);
  EXPECT_DOUBLE_EQ(6200 * ConstantsForSinglePointData::PSI_TO_MPA,
                   valueOf(run(), EP_636, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_NEAR(42.749, valueOf(run(), EP_636, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(67.571, valueOf(run(), EP_300, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-9);
  // E-516's compressive strength shares its tensile strength's label.
  EXPECT_EQ("ASTM D638", run().phaseLabel(E_516, P::COMP_YIELD_STRENGTH, 0));
  EXPECT_EQ(run().at(E_516, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote(),
            run().at(E_516, P::COMP_YIELD_STRENGTH, 0).getNote());
}

// The hardener-cured grades hold their cured data in orientations of the
// solid phase labelled with the hardener; EP-300's and EP-600's tensile
// strengths name it in their phase label instead.
TEST(EpoxiesP42_StycastRe2039AndCoolTherm, HardenersLabelTheirOrientations) {
  const char* const hardeners[] = {"Thermoset hardener No. 18", "Thermoset hardener No. 67", NO_70};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::THERMAL_CONDUCTIVITY, (int)P::DENSITY, (int)P::DL_L,
                  (int)P::CTE, (int)P::MTE, (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(hardeners[o], run().orientationLabel(EP_340, p, 0, o)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(EP_340, p, 0)) << p;
    }
    EXPECT_EQ(std::string(hardeners[o]) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
              run().orientationLabel(EP_340, P::PERCENT_ELONGATION, 0, o));
    EXPECT_EQ(o == 2, !run().at(EP_340, P::ELECTRICAL_RESISTIVITY, 0, o).isSinglePointData());
  }
  expectCureResistivityPairs(run(), EP_340, 3);
  EXPECT_TRUE(run().at(EP_340, P::DENSITY, 1).isSinglePointData());
  EXPECT_EQ(nullptr, run().find(EP_340, P::DENSITY, 0));
  for (long uid : {EP_300, EP_600}) {
    EXPECT_EQ(NO_70, run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0)) << uid;
    expectCureResistivityPairs(run(), uid, 1);
    EXPECT_EQ(NO_70, run().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
  }
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::THERMAL_CONDUCTIVITY, (int)P::DENSITY,
                (int)P::ELECTRICAL_RESISTIVITY}) {
    EXPECT_EQ("CoolTherm EP-6011 Hardener", run().orientationLabel(EP_301_AD, p, 0, 0)) << p;
  }
}

// The resistivity pairs: lines falling to 130 C or 80 C, single values,
// and EP-936's bound; the conductivity reads as the reciprocal.
TEST(EpoxiesP42_StycastRe2039AndCoolTherm, ResistivityPairs) {
  expectResistivityPairs(run(), {RE_2039});
  expectVersionedResistivityPairs(run(), {EP_636, EP_729, EP_936}, "932");
  expectVersionedResistivityPairs(run(), {EP_300, EP_301_AD, EP_600}, "932", 0);
  EXPECT_EQ(353.16, run().at(RE_2039, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
  for (long uid : {EP_300, EP_340, EP_600}) {
    const int o = uid == EP_340 ? 2 : 0;
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
    EXPECT_EQ(403.16, r.getTemperature(1)) << uid;
    EXPECT_GT(valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e3 * valueAt(r, P::ELECTRICAL_RESISTIVITY, 403.16)) << uid;
  }
  EXPECT_DOUBLE_EQ(1e-13, valueOf(run(), EP_729, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  EXPECT_EQ(singleNote(""), str(run().at(EP_636, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(singleNote(reciprocal), str(run().at(EP_636, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  EXPECT_EQ(singleNote("minimum value, ASTM(D257)ASTM"), str(run().at(EP_936, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(singleNote("maximum value, ASTM(D257)ASTM, " + reciprocal),
            str(run().at(EP_936, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  EXPECT_DOUBLE_EQ(1e13, valueOf(run(), EP_301_AD, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
}

// One coefficient below the glass transition for E-516, EP-301 AD, EP-340
// (per hardener), EP-636 and EP-729; EP-936 across its glass transition.
TEST(EpoxiesP42_StycastRe2039AndCoolTherm, ExpansionRecipe) {
  for (long uid : {E_516, EP_636, EP_729}) {
    expectOneCoefficientExpansion(run(), uid, -1);
    expectLimitedExpansion(run(), uid);
  }
  expectOneCoefficientExpansion(run(), EP_301_AD, 0);
  for (int o = 0; o < 3; ++o) expectOneCoefficientExpansion(run(), EP_340, o);
  for (long uid : {EP_636, EP_729}) {
    EXPECT_LT(run().at(uid, P::DL_L, 0).getTemperature(1), run().byId(uid).getTg()) << uid;
  }
  expectRecipeOfAll(run(), {EP_936});
  expectTgSplitExpansion(run(), EP_936);
  expectMeanBrokenAtTgAnd20KHigher(run(), EP_936);
  EXPECT_EQ(nullptr, run().find(EP_936, P::CTE, 0));
  EXPECT_EQ(438.16, run().at(EP_936, P::DENSITY, 0).getTemperature(2));
}

// RE 2039's dielectric curves at 25 C and 80 C; its permittivity at 80 C
// is constant up to 1 kHz.
TEST(EpoxiesP42_StycastRe2039AndCoolTherm, DielectricCurves) {
  expectDielectricsAtTheirTemperatures(run(), RE_2039, 2);
  const BlockOfData& dk = run().at(RE_2039, DK, 0, 1);
  EXPECT_DOUBLE_EQ(valueAt(dk, DK, 100), valueAt(dk, DK, 999));
  EXPECT_DOUBLE_EQ(353.15, dk.getRefTemperatureK());
  for (long uid : {EP_636, EP_729, EP_936}) {
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find(": Dk = ")) << uid;
  }
}

}  // namespace
