// The LORD CoolTherm encapsulants and the silver-filled EP-6960 adhesive of
// zDefineEpoxiesP43: the eight records with their identities, the
// strengths in ksi and psi, the hardener-cured grades' sets in
// orientations labelled with the hardener, the resistivity pairs and
// bounds, and the expansion sets of the sheets' coefficients.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesP40Test;

const Epoxies& run() { return classRun(43, 30, 8); }

const std::vector<long> IDS = {11603, 11602, 11587, 11570, 11573, 11594, 11574, 11575};
const long EP_2000 = 11603, EP_3500 = 11602, EP_6006 = 11587, EP_6007 = 11570, EP_6009 = 11573, EP_6035 = 11594,
           EP_6037 = 11574, EP_6960 = 11575;

TEST(EpoxiesP43_CoolThermEncapsulants, AppendsEightMaterials) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 41, 54);
  const Identity rows[] = {
      {EP_2000, 0, 477.15, EP_TYPE, 9}, {EP_3500, 0, 478.15, EP_TYPE, 17}, {EP_6006, -1, 0, EP_TYPE, 10},
      {EP_6007, -1, 0, EP_TYPE, 15},    {EP_6009, 0, 348.15, EP_TYPE, 9},  {EP_6035, 0, 0, EP_TYPE, 10},
      {EP_6037, 0, 0, EP_TYPE, 17},     {EP_6960, 83, 322.15, EP_TYPE, 8},
  };
  expectLaterIdentities(run(), rows);
  const Names names[] = {{EP_2000, "C", ""}, {EP_6007, "C", ""}, {EP_6037, "C", ""}, {EP_6960, "C Ag", ""}};
  expectNames(run(), names);
  expectVersionAndReference(run(), VERSION, run().at(EP_2000, P::DL_L, 0).getReference());
}

TEST(EpoxiesP43_CoolThermEncapsulants, StrengthsInKsiAndPsiAreStoredInMPa) {
  const KsiValue rows[] = {
      {EP_6006, P::ULTIMATE_TENSILE_STRENGTH, 9.8, 0}, {EP_6007, P::ULTIMATE_TENSILE_STRENGTH, 8.4, 0},
      {EP_6007, P::ULTIMATE_TENSILE_STRENGTH, 9.8, 1}, {EP_6037, P::ULTIMATE_TENSILE_STRENGTH, 7.25, 0},
      {EP_6037, P::ULTIMATE_TENSILE_STRENGTH, 8.7, 1},
  };
  expectKsiStrengths(run(), rows);
  EXPECT_NEAR(67.571, valueOf(run(), EP_6006, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15), 1e-9);
  EXPECT_DOUBLE_EQ(7000 * ConstantsForSinglePointData::PSI_TO_MPA,
                   valueOf(run(), EP_6009, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(5000 * ConstantsForSinglePointData::PSI_TO_MPA,
                   valueOf(run(), EP_6035, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ("ASTM D638", run().phaseLabel(EP_6009, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(EP_6009, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(EP_6009, P::DENSITY, 0));
}

// The hardener names the orientation; EP-6006 HS spells it with a capital
// H on its curves only, and EP-6007 BLK's and EP-6037's notes name the Tg
// each hardener gives.
TEST(EpoxiesP43_CoolThermEncapsulants, HardenersLabelTheirOrientations) {
  const struct {
    long uid;
    int o;
    const char* hardener;
  } rows[] = {{EP_3500, 0, "CoolTherm EP-3500 hardener"}, {EP_3500, 1, "CoolTherm EP-2000 hardener"},
              {EP_6006, 0, "CoolTherm EP-6011 hardener"}, {EP_6007, 0, "CoolTherm EP-6010 hardener"},
              {EP_6007, 1, "Thermoset hardener No. 67"},  {EP_6035, 0, "CoolTherm EP-6035 hardener"},
              {EP_6037, 0, "CoolTherm EP-6010 hardener"}, {EP_6037, 1, "CoolTherm EP-6252 hardener"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const std::string curves = r.uid == EP_6006 ? "CoolTherm EP-6011 Hardener" : r.hardener;
    for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
      EXPECT_EQ(curves, run().orientationLabel(r.uid, p, 0, r.o)) << p;
    }
    if (r.uid != EP_3500) {
      EXPECT_EQ(std::string(r.hardener) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
                run().orientationLabel(r.uid, P::PERCENT_ELONGATION, 0, r.o));
    }
  }
  EXPECT_EQ("CoolTherm EP-6011 hardener", run().orientationLabel(EP_6006, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("CoolTherm EP-6011 hardener", run().orientationLabel(EP_6006, P::DENSITY, 1, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(EP_3500, P::ELASTIC_MODULUS, 0));
  for (const auto& t : {std::make_pair(EP_6007, "$$54C$$"), std::make_pair(EP_6037, "$$106C$$")}) {
    for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
      EXPECT_NE(std::string::npos,
                str(run().at(t.first, p, 0, 0).getNote()).find(str(UserLabels::Tg_str) + " = " + t.second))
          << t.first << " " << p;
    }
  }
  // Each grade's uncured density: per hardener for EP-3500, for the first
  // hardener only for EP-6006 HS and EP-6007 BLK, else at phase level.
  EXPECT_TRUE(run().find(EP_3500, P::DENSITY, 1, 1));
  EXPECT_EQ(nullptr, run().find(EP_6007, P::DENSITY, 1, 1));
  EXPECT_EQ(nullptr, run().find(EP_6007, P::DENSITY, 1));
  EXPECT_TRUE(run().find(EP_6037, P::DENSITY, 1));
}

// One pair per grade: the encapsulants between 1e12 and 2e14 ohm-m, the
// silver-filled adhesive's bound far above bulk silver.
TEST(EpoxiesP43_CoolThermEncapsulants, ResistivityPairs) {
  expectVersionedResistivityPairs(run(), {EP_2000, EP_6009, EP_6037, EP_6960}, VERSION);
  expectVersionedResistivityPairs(run(), {EP_3500, EP_6006, EP_6007, EP_6035}, VERSION, 0);
  expectVersionedResistivityPairs(run(), {EP_3500}, VERSION, 1);
  for (long uid : IDS) {
    if (uid == EP_6960) continue;
    const int o = (uid == EP_2000 || uid == EP_6009 || uid == EP_6037) ? -1 : 0;
    const double rho = valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, o, 293.15);
    EXPECT_LE(1e12, rho) << uid;
    EXPECT_GE(2e14, rho) << uid;
  }
  expectMetalFilledResistivity(run(), EP_6960, 1.59e-8);
  EXPECT_DOUBLE_EQ(1 / 9e-6, valueOf(run(), EP_6960, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(singleNote(""), str(run().at(EP_6009, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  for (long uid : {EP_6037, EP_6960}) {
    EXPECT_EQ(singleNote("minimum value"), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
    EXPECT_EQ(0u, str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).find("maximum value")) << uid;
  }
}

// The sheets' coefficients through the recipe: one below Tg, or split at
// the knee with the mean coefficient broken again 12 K higher (one quartic
// above the knee for EP-6007 BLK with hardener No. 67); the density at 293
// K the uncured density times 1.01, 1.002 or 1.003.
TEST(EpoxiesP43_CoolThermEncapsulants, ExpansionRecipe) {
  const struct {
    long uid;
    int o;
  } one[] = {{EP_2000, -1}, {EP_3500, 0}, {EP_3500, 1}, {EP_6006, 0},
             {EP_6009, -1}, {EP_6035, 0}, {EP_6037, 0}, {EP_6037, 1}};
  for (const auto& r : one) expectOneCoefficientExpansion(run(), r.uid, r.o);
  expectSplitExpansionAt(run(), EP_6007, 0);
  expectSplitExpansionAt(run(), EP_6007, 1);
  expectSplitExpansionAt(run(), EP_6960, -1);
  expectMeanBrokenAtTgAnd20KHigher(run(), EP_6007, 12, 0);
  expectMeanBrokenAtTgAnd20KHigher(run(), EP_6960, 12);
  EXPECT_EQ(2, run().at(EP_6007, P::MTE, 0, 1).getNumOfEqu());
  EXPECT_EQ(223.0, run().at(EP_6007, P::DL_L, 0, 1).getTemperature(0));
  EXPECT_NEAR(run().byId(EP_6960).getTg() - 0.15, run().at(EP_6960, P::DL_L, 0).getTemperature(1), 1e-9);
  const struct {
    long uid;
    int o, liquidO;
    double factor;
  } densities[] = {{EP_2000, -1, -1, 1.01}, {EP_3500, 0, 0, 1.01},   {EP_3500, 1, 1, 1.01},    {EP_6006, 0, 0, 1.003},
                   {EP_6007, 0, 0, 1.002},  {EP_6007, 1, 0, 1.003},  {EP_6009, -1, -1, 1.003}, {EP_6035, 0, -1, 1.003},
                   {EP_6037, 0, -1, 1.003}, {EP_6037, 1, -1, 1.003}, {EP_6960, -1, -1, 1.01}};
  for (const auto& d : densities) {
    const double liquid = valueOf(run(), d.uid, P::DENSITY, 1, d.liquidO, 293.15);
    EXPECT_NEAR(d.factor * liquid, valueOf(run(), d.uid, P::DENSITY, 0, d.o, 293), 1e-6 * liquid)
        << d.uid << " " << d.o;
  }
}

}  // namespace
