// The Ohara phosphate dense flints S-NPH3, S-NPH4, S-NPH5 and S-NPH7 (zDefineGlassesP159): the records keeping the
// rules of an Ohara record from their own data, the first two without a melt; S-NPH3 the catalogue's record
// throughout; the others' index S-NPH3's, S-LAH79's and S-LAH99's 20 C curves carried over to their codes and over
// temperature by S-NPH3's change with temperature; their transmission through whole thousandths.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SNPH3 = 10911, SNPH4 = 10912, SNPH5 = 10913, SNPH7 = 10914;
const long OHARA_S_LAH79 = 10861, OHARA_S_LAH99 = 10870;

const Glasses& classP159() { return oharaClass(159, 4); }

// clang-format off
const CountRow ROWS[] = {{SNPH3, "Ohara S-NPH3", 20, 4}, {SNPH4, "Ohara S-NPH4", 20, 4},
                         {SNPH5, "Ohara S-NPH5", 21, 4}, {SNPH7, "Ohara S-NPH7", 21, 4}};

// S-NPH3's own lines meet its 20 C curve within 7E-04 at 293.15 K, the
// 643.8 nm one up to 2.5E-03 below it, and its curves at the six other test
// temperatures within 1.5E-03, and so S-NPH4's, carried over from them (held
// to fall from 950 to 1014 nm, within 1.5E-03); S-NPH5's 1014 nm
// line, the catalogue's, is level from -30 to 20 C, so its index is held to
// change with temperature by less than 1E-05/K either way at 589.3 nm, and
// its 20 C curve runs through that line's value, its Abbe number 0.75 above
// the d code's; the phosphate flints' curves at the six other temperatures
// meet the lines within 8E-04; their edge rises to 480 nm.
const OharaRules RULES[] = {
    {SNPH3, 1, 0.5, 7e-4, 1e-5, 2.5e-3, 1.5e-3, 0, 643.8, 0, 0.16, 1e-7, 0.2, 480},
    {SNPH4, 1, 0.5, 1e-4, 1e-5, 1.5e-3, 1.5e-3, 0, 643.8, 0, 0.16, 1e-7, 0.1, 480},
    {SNPH5, 0, 0.8, 1e-4, 1e-5, 1e-3,   8e-4,   0, 643.8, 0, 0.16, 1e-7, 0.1, 480},
    {SNPH7, 1, 0.5, 1e-4, 1e-5, 1e-3,   8e-4,   0, 643.8, 0, 0.16, 1e-7, 0.1, 480}};

// The codes' n_d and n_e (three decimals) and the transmission at the edge
// (S-NPH3's the catalogue's, below).
const OharaLineValues VALUES[] = {
    {SNPH4, 1.893, 1.903, 0.05, -1},
    {SNPH5, 1.859, 1.868, 0.03, -1},
    {SNPH7, 1.778, 1.786, 0.05, -1}};

// The catalogue's conductivity at 293 K (W/(cm-K)) and melt points + 273 K.
const double CONDUCTIVITY[][2] = {{SNPH3, 0.0101}, {SNPH4, 0.00925}, {SNPH5, 0.00877}, {SNPH7, 0.00826}};
const double MELT_POINTS[][4] = {{SNPH5, 846, 872, 977}, {SNPH7, 793, 814, 903}};
// clang-format on

TEST(GlassesP159_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP159(), ROWS);
  EXPECT_EQ(82, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP159(), {SNPH3, SNPH4, SNPH5, SNPH7});
}

TEST(GlassesP159_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP159(), RULES, SNPH3); }

// The 20 C curves of S-NPH3, S-LAH79 (zDefineGlassesP145) and S-LAH99
// (zDefineGlassesP147) carried over to the records' codes, S-NPH4's narrowed
// to 0.79 of S-NPH3's spread, then over temperature by S-NPH3's change with
// temperature, S-NPH5's 1014 nm line aside.
TEST(GlassesP159_Ohara, CarriedOverFromSNph3SLah79AndSLah99) {
  const Glasses& g = classP159();
  expectIndexScaledFrom(g, SNPH4, g, SNPH3, 1.1, 0.75);
  expectIndexScaledFrom(g, SNPH5, oharaClass(145, 4), OHARA_S_LAH79);
  expectIndexScaledFrom(g, SNPH7, oharaClass(147, 3), OHARA_S_LAH99);
  for (long uid : {SNPH4, SNPH5, SNPH7}) {
    expectDensityThroughExpansion(g, uid, 2e-6);
    expectChangeWithTemperatureOf(g, uid, g, SNPH3, 1.0, uid == SNPH5 ? std::set<int>{6} : std::set<int>{});
  }
}

TEST(GlassesP159_Ohara, CodeLineValuesAndTransmissionEdge) {
  for (const OharaLineValues& v : VALUES) expectOharaLineValues(classP159(), v, 5e-4);
}

// S-NPH3's transmission, the catalogue's: 0.12 at 400 nm, 0.72 at 420 nm from
// both zones there; its 20 C curve of 1.948264 at 632 nm from both zones.
TEST(GlassesP159_Ohara, SNph3TheCatalogueRecord) {
  const Glasses& g = classP159();
  const BlockOfData& t = g.at(SNPH3, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(0.12, DataChecker::value(t, P::TRANSMISSION_VS_WL, 400), 1e-9);
  for (double side : {-1e-9, 1e-9}) {
    EXPECT_NEAR(0.72, DataChecker::value(t, P::TRANSMISSION_VS_WL, 420 + side), 1e-7) << side;
    EXPECT_NEAR(1.948264,
                DataChecker::value(g.at(SNPH3, P::REFRACTIVE_INDEX_VS_WL, 0, 3), P::REFRACTIVE_INDEX_VS_WL, 632 + side),
                5e-7)
        << side;
  }
}

// S-NPH5's 1014 nm line level at its 20 C curve's index there from -30 to
// 20 C, its two zones meeting at 293 K; the conductivity at 293 K and the
// melt through the catalogue's points.
TEST(GlassesP159_Ohara, SNph5LevelLineConductivityAndMelts) {
  const Glasses& g = classP159();
  const BlockOfData& n = g.at(SNPH5, P::REFRACTIVE_INDEX_VS_T, 0, 6);
  ASSERT_EQ(2, n.getNumOfEqu());
  EXPECT_EQ(293, n.getTemperature(1));
  expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_T, 1e-8);
  EXPECT_EQ(0, nikonDegree(n, 0));
  EXPECT_NEAR(DataChecker::value(g.at(SNPH5, P::REFRACTIVE_INDEX_VS_WL, 0, 3), P::REFRACTIVE_INDEX_VS_WL, 1014),
              DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 260), 1e-7);
  for (const auto& row : CONDUCTIVITY) {
    EXPECT_NEAR(row[1], nikonValue(g, (long)row[0], P::THERMAL_CONDUCTIVITY, 0, -1, 293), 5e-6) << row[0];
  }
  for (long uid : {SNPH3, SNPH4}) EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 1)) << uid;
  const double levels[] = {13.5, 12.0, 6.6};
  for (const auto& m : MELT_POINTS) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(levels[k], std::log10(nikonValue(g, (long)m[0], P::VISCOSITY, 1, -1, m[k + 1])), 1e-6) << m[0];
    }
  }
}

}  // namespace
