// Inconel 713LC (zDefineNiAlloysP21): its one record and sets per property;
// the physical data it shares with Inconel 713C; its laser powder bed fused
// stress-strain curves; and stress rupture and 1 % creep strength with their
// master curves.
#include <gtest/gtest.h>

#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// One test loads this alloy alone to pin its record; the others use a set that also holds Inconel
// 713C, because the physical data are compared set by set across the two materials. What the alloy
// has of its own, the stress-strain, rupture and creep sets named by the constants below, is left
// out of that comparison and tested separately.
constexpr long I713C = 1867, I713LC = 10256;
constexpr int TRUE_SS = 4, RUPTURE = 22, CREEP = 30;

const Alloys& inconel713() {
  // Both classes are loaded, since the comparisons look up the two materials in the same object.
  static const Alloys a(20, 21);
  return a;
}

}  // namespace

TEST(NiAlloysP21, AppendsOneRecord) {
  // A set with class 21 only, so that the expected list of records has a single row.
  static const Alloys alone(21, 21);
  Row row{I713LC, "Inconel 713LC", {}, "", "Ni", "bal. Ni, 12 Cr, 5.9 Al, 4.5 Mo, 2 Nb, 0.6 Ti, 0.05 C, 0.1 Zr, 0.01 B (wt %)",
          32, 0};
  row.solidus = 1563.15;
  row.liquidus = 1593.15;
  expectRows(alone, 21, {row});
  const Material& m = alone.byId(I713LC);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  // Rupture has seven temperatures and a master curve, creep five and a master curve; without
  // these 14 and the three stress-strain sets, 15 of the 32 remain as shared.
  const int counts[][2] = {{0, 2},  {1, 2},  {3, 1},  {4, 3},  {8, 2},  {9, 1},
                           {16, 2}, {22, 8}, {24, 2}, {25, 2}, {26, 1}, {30, 6}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(32, all);
  DataTest::forEachDataSet(m, [](int p, int q, int r, const BlockOfData& d) {
    // The stress-strain sets carry a different edit version from the others.
    EXPECT_EQ(p == TRUE_SS ? "956" : "948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

// The shared physical sets: the same curves, references and labels as
// Inconel 713C's, each note opened by the remark that says so.
TEST(NiAlloysP21, SharesThePhysicalDataOfInconel713C) {
  const Alloys& a = inconel713();
  const std::string same = "same data as for Inconel 713C";
  int shared = 0;
  DataTest::forEachDataSet(a.byId(I713LC), [&](int p, int q, int r, const BlockOfData& d) {
    // These three properties hold the alloy's own data and have no counterpart to compare.
    if (p == TRUE_SS || p == RUPTURE || p == CREEP) return;
    ++shared;
    SCOPED_TRACE(testing::Message() << p << " " << q << " " << r);
    const BlockOfData& c = a.at(I713C, p, q, r);
    expectSameCurve(c, d);
    EXPECT_EQ(a.phaseLabel(I713C, p, q), a.phaseLabel(I713LC, p, q));
    const std::string own = str(c.note), note = str(d.note);
    // The remark stands alone when the original note is empty; otherwise a comma and the original
    // text follow, so no separator is left dangling.
    EXPECT_EQ(own.empty() ? same : same + ", " + own, note);
  });
  // The loop walks only the sets this alloy has, so a shared set that went missing would pass
  // unnoticed without this count.
  EXPECT_EQ(15, shared);
  EXPECT_EQ(743, a.at(I713LC, 25, 0).getTemperature(1));
  EXPECT_NEAR(206.17, valueAt(a.at(I713LC, 3, 0), 3, 293), 0.01);
}

TEST(NiAlloysP21, LaserPowderBedFusedStressStrain) {
  const Alloys& a = inconel713();
  const BlockOfData& first = a.at(I713LC, TRUE_SS, 0, 0);
  // The loop compares the compositions with this one; were it empty, they could all be empty and
  // still agree.
  EXPECT_FALSE(str(first.getComposition()).empty());
  // Indexed by orientation; the first and third curves have the same laser settings.
  const char* const process[] = {"laser power = 110 W, scan speed = 700 mm/s", "laser power = 150 W, scan speed = 850 mm/s",
                                 "laser power = 110 W, scan speed = 700 mm/s"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I713LC, TRUE_SS, 0, o);
    // The first value is the strain rate, in the field that fatigue sets use for the stress ratio.
    expectExtras(d, 8.3e-4, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(first.getReference()), str(d.getReference()));
    const std::string note = str(d.note);
    // Position 0 means that the note must begin with this text, while the checks below accept
    // their text anywhere.
    EXPECT_EQ(0u, note.find("laser powder bed fusion, powder: "));
    EXPECT_NE(std::string::npos, note.find(process[o])) << note;
    EXPECT_NE(std::string::npos, note.find("67 degree rotation between layers")) << note;
    EXPECT_NE(std::string::npos, note.find(" uniform elongation, values were converted")) << note;
  }
}

TEST(NiAlloysP21, RuptureAndCreepWithTheirMasterCurves) {
  const Alloys& a = inconel713();
  // The limits 1003 and 1274 K enclose the tests at 730C (1003.15 K) and 1000C (1273.15 K); the
  // creep master curve ends at 1224 K because its hottest test is at 950C.
  expectMasterCurve(a.find(I713LC, RUPTURE, 0, 7), a.orientation(I713LC, RUPTURE, 0, 7), {18.5, 1003, 1274, 11}, 21.82,
                    27.334);
  expectMasterCurve(a.find(I713LC, CREEP, 0, 5), a.orientation(I713LC, CREEP, 0, 5), {22.0, 1003, 1224, 15}, 24.844,
                    30.956);
  // Test temperatures by orientation. Creep has no 750C or 1000C test, so the same index can mean
  // different temperatures in the two lists.
  const int rupture[] = {730, 750, 800, 850, 900, 950, 1000}, creep[] = {730, 800, 850, 900, 950};
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = a.at(I713LC, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(rupture[o]), d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    // Neither a stress ratio nor a strain rate applies, so both fields hold the 1e10 marker.
    expectExtras(d, 1e10, 1e10, 1.0);
    EXPECT_EQ("tested at $$" + std::to_string(rupture[o]) + "C$$", a.orientationLabel(I713LC, RUPTURE, 0, o));
  }
  // Inconel 713C's rupture curves are of the ln-ln kind
  EXPECT_EQ(3, (int)a.at(I713C, RUPTURE, 0, 0).getEquationType());
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = a.at(I713LC, CREEP, 0, o);
    EXPECT_EQ(1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // Orientation 5 is the master curve: it shares the 1 % strain but has no single test
    // temperature to compare.
    if (o == 5) continue;
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(creep[o]), d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
  }
  // Only one creep strain is given, so there is no second phase, whereas Inconel 713C has a phase
  // for each of four strains.
  EXPECT_EQ(nullptr, a.find(I713LC, CREEP, 1, 0));
}
