// The LOCTITE Stycast EE 4215 / HD 3561, EFF 15, EO 1058 and ES 0506 to ES
// 1000 of zDefineEpoxiesP39: records and separators, the resistivity
// curves and pairs, the values given in ksi and the test standards of ES
// 0616, the expansion sets of the recipe (and the sheets' own ranges), and
// the dielectric curves at one or two test temperatures.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesP35Test;

const Epoxies& run() { return classRun(39, 80, 10); }

const std::vector<long> IDS = {11456, -1, 11457, -1, 11458, -1, 11459, 11460, 11461, 11462};
constexpr long EFF_15 = 11457, ES_0506 = 11459, ES_0616 = 11460, ES_0629 = 11461, ES_1000 = 11462;

TEST(EpoxiesP39_StycastEe4215ToEs1000, AppendsSevenMaterialsAndThreeSeparators) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 51, 34);
  expectSetIdentifiers(run());
  expectCurvesPositive(run());
  expectCuredDensitiesFalling(run());
  const Identity rows[] = {
      {11456, 45, 358.15, EP_TYPE, 14},   {EFF_15, 45, 0, EP_TYPE, 6},        {11458, 62, 413.15, EP_TYPE, 15},
      {ES_0506, 48, 348.15, EP_TYPE, 10}, {ES_0616, 48, 373.15, EP_TYPE, 13}, {ES_0629, 17, 311.15, EP_TYPE, 13},
      {ES_1000, 50, 293.15, EP_TYPE, 14},
  };
  expectLaterIdentities(run(), rows, "C");
  expectVersionAndReference(run(), VERSION, run().at(11456, P::ELECTRICAL_RESISTIVITY, 0).getReference(),
                            surfaceSets({ES_0629, ES_1000}));
  for (long uid : IDS) {
    if (uid < 0) continue;
    const bool surface = uid == ES_0629 || uid == ES_1000;
    EXPECT_EQ(surface, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0) != nullptr) << uid;
    EXPECT_TRUE(run().at(uid, P::DENSITY, 1).isSinglePointData()) << uid;
    EXPECT_NE(nullptr, run().find(uid, P::DENSITY, 0)) << uid;
  }
}

// The volume resistivity as a line of ln rho falling over the sheets' two
// test temperatures (ES 0616's note naming its standard first), but as a
// plain single value for ES 0629; none for the foam and EO 1058.  ES 0629
// and ES 1000 give their tensile strength in ksi, ES 0616 its standards.
TEST(EpoxiesP39_StycastEe4215ToEs1000, ResistivityPairsAndSheetValues) {
  const std::vector<long> withResistivity = {11456, ES_0506, ES_0616, ES_0629, ES_1000};
  expectResistivityPairs(run(), withResistivity);
  for (long uid : {EFF_15, 11458L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  const std::pair<long, double> tops[] = {{11456, 353.16}, {ES_0506, 373.16}, {ES_0616, 378.16}, {ES_1000, 378.16}};
  for (const auto& t : tops) {
    SCOPED_TRACE(t.first);
    const BlockOfData& r = run().at(t.first, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_FALSE(r.isSinglePointData());
    EXPECT_EQ(293.0, r.getTemperature(0));
    EXPECT_EQ(t.second, r.getTemperature(1));
    EXPECT_GT(valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 10 * valueAt(r, P::ELECTRICAL_RESISTIVITY, t.second));
    EXPECT_EQ(0u, str(r.getNote()).find(t.first == ES_0616 ? "IEC(60093)IEC, limited data, " : "limited data, "));
  }
  EXPECT_NEAR(9.84e12, valueOf(run(), 11456, P::ELECTRICAL_RESISTIVITY, 0, -1, 293), 1e-3 * 9.84e12);
  EXPECT_NEAR(1.94e8, valueOf(run(), 11456, P::ELECTRICAL_RESISTIVITY, 0, -1, 353.16), 2e-3 * 1.94e8);
  EXPECT_TRUE(run().at(ES_0629, P::ELECTRICAL_RESISTIVITY, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(9.4e12, valueOf(run(), ES_0629, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  const KsiValue ksi[] = {{ES_0629, P::ULTIMATE_TENSILE_STRENGTH, 2.869},
                          {ES_1000, P::ULTIMATE_TENSILE_STRENGTH, 2.25}};
  expectKsiValues(run(), ksi);
  // The elongation at break: at phase level labelled so, but ES 0616's at
  // orientation 0 of its test standard.
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  const std::pair<long, double> elongations[] = {
      {11456, 2.2}, {11458, 1.96}, {ES_0506, 1.5}, {ES_0629, 26.6}, {ES_1000, 14}};
  for (const auto& e : elongations) {
    EXPECT_EQ(atBreak, run().phaseLabel(e.first, P::PERCENT_ELONGATION, 0)) << e.first;
    EXPECT_EQ(singleNote(atBreak), str(run().at(e.first, P::PERCENT_ELONGATION, 0).getNote())) << e.first;
    EXPECT_DOUBLE_EQ(e.second, valueOf(run(), e.first, P::PERCENT_ELONGATION, 0, -1, 293.15)) << e.first;
  }
  EXPECT_EQ(nullptr, run().find(ES_0616, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(ES_0616, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(atBreak, run().orientationLabel(ES_0616, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_DOUBLE_EQ(1.2, valueOf(run(), ES_0616, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ("ISO 527", run().phaseLabel(ES_0616, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("ISO 178", run().phaseLabel(ES_0616, P::FLEXURAL_STRENGTH, 0));
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(0u, str(run().at(ES_0616, p, 0).getNote()).find("ISO(")) << p;
  }
  const std::pair<long, int> unnoted[] = {{11456, P::ULTIMATE_TENSILE_STRENGTH},
                                          {11456, P::FLEXURAL_STRENGTH},
                                          {11456, P::THERMAL_CONDUCTIVITY},
                                          {EFF_15, P::THERMAL_CONDUCTIVITY},
                                          {11458, P::ELASTIC_MODULUS},
                                          {11458, P::FLEXURAL_MODULUS},
                                          {11458, P::THERMAL_CONDUCTIVITY},
                                          {ES_0629, P::THERMAL_CONDUCTIVITY},
                                          {ES_1000, P::ULTIMATE_TENSILE_STRENGTH}};
  for (const auto& u : unnoted) {
    EXPECT_EQ(singleNote(""), str(run().at(u.first, u.second, 0).getNote())) << u.first << " " << u.second;
  }
}

// The recipe holds on every record with expansion data; ES 0629's one
// coefficient spans its range across its Tg, as its sheet gives it, and ES
// 1000's mean coefficient steps at its Tg break from one constant to the
// other.  ES 0506 gives its cured density as one value.
TEST(EpoxiesP39_StycastEe4215ToEs1000, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS, {ES_0506}, {ES_0629});
  const BlockOfData& across = run().at(ES_0629, P::DL_L, 0);
  EXPECT_EQ(283.0, across.getTemperature(0));
  EXPECT_LT(across.getTemperature(0), run().byId(ES_0629).getTg());
  EXPECT_GT(across.getTemperature(1), run().byId(ES_0629).getTg());
  for (long uid : {11456L, ES_0616}) {
    const BlockOfData& mte = run().at(uid, P::MTE, 0);
    ASSERT_EQ(3, mte.getNumOfEqu()) << uid;
    EXPECT_EQ(mte.getTemperature(1) + 20, mte.getTemperature(2)) << uid;
  }
  const BlockOfData& step = run().at(ES_1000, P::MTE, 0);
  EXPECT_EQ(293.0, step.getTemperature(1));
  EXPECT_LT(2 * valueAt(step, P::MTE, 293 - 1e-6), valueAt(step, P::MTE, 293 + 1e-6));
  EXPECT_EQ(0u, str(run().at(ES_1000, P::DENSITY, 0).getNote()).find("cured material, "));
  for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    EXPECT_EQ(nullptr, run().find(ES_0506, p, 0)) << p;
  }
  const BlockOfData& rho = run().at(ES_0506, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(singleNote("cured material"), str(rho.getNote()));
  EXPECT_DOUBLE_EQ(1.79, valueAt(rho, P::DENSITY, 293.15));
  // The syntactic foam: no Tg, a fifth of a solid epoxy's density.
  EXPECT_NEAR(0.2408, valueOf(run(), EFF_15, P::DENSITY, 0, -1, 273), 1e-4);
  EXPECT_NEAR(0.2400, valueOf(run(), EFF_15, P::DENSITY, 0, -1, 323.16), 1e-4);
  EXPECT_DOUBLE_EQ(0.24, valueOf(run(), EFF_15, P::DENSITY, 1, -1, 293.15));
}

// Each sheet's dielectric curves at its test temperatures, ES 0616's to
// IEC 60250, through the sheets' values.
TEST(EpoxiesP39_StycastEe4215ToEs1000, DielectricCurves) {
  expectDielectricsAt(run(), 11456, "unknown method", {25, 80});
  expectDielectricsAt(run(), 11458, "unknown method", {25, 100});
  expectDielectricsAt(run(), ES_0506, "unknown method", {23, 100});
  expectDielectricsAt(run(), ES_0616, "IEC 60250", {25, 105});
  expectDielectricsAt(run(), ES_0629, "unknown method", {25});
  expectDielectricsAt(run(), ES_1000, "unknown method", {25, 105});
  EXPECT_NE(std::string::npos, str(run().at(ES_0616, DK, 0, 0).getNote()).find("IEC(60250)IEC"));
  const SheetPoint points[] = {
      {11456, DK, 0, 100, 4.51},   {11456, DK, 0, 1000, 4.50},    {11456, DK, 0, 1e5, 4.21},
      {ES_1000, DF, 1, 100, 4.36}, {ES_1000, DF, 1, 1000, 0.974}, {ES_1000, DF, 1, 1e4, 0.104},
      {ES_0506, DK, 0, 1000, 3.7}, {ES_0506, DK, 0, 1e4, 3.7},    {11458, DK, 0, 1000, 4.31},
      {11458, DK, 0, 1e5, 3.77},
  };
  expectSheetPoints(run(), points, 1e-6);
  EXPECT_EQ(nullptr, run().find(EFF_15, DK, 0, 0));
  EXPECT_NE(std::string::npos, str(run().byId(EFF_15).getMaterialNote()).find("at 8.6 GHz: Dk = "));
}

}  // namespace
