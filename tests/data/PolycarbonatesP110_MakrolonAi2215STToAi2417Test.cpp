// Covestro's Makrolon Ai2215 ST, Ai2217, Ai2217 RE, Ai2257, Ai2415 and
// Ai2417 (zDefinePolycarbonatesP110): counts, identity, the one sheet layout
// of all six with its values and version histories, and the spectra of
// Ai2415 and Ai2417: the brochure's at 4 mm and 755305's at 3 mm, and the
// other seven shades through 755305's dye.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long AI2215 = 13840, AI2215ST = 13841, AI2217 = 13842, AI2217RE = 13843, AI2257 = 13844, AI2415 = 18839,
               AI2417 = 13845, AG2477 = 13836;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

// With the classes of AG2477 and Ai2215.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{108, 109, 110}, 8, 14);
  return n;
}

// Six grades, no separator: 7 single values and 10 curves each, Ai2415 one
// spectrum more and Ai2417 nine.
TEST(PolycarbonatesP110_MakrolonAi2215STToAi2417, AppendsSixGrades) {
  const Polycarbonates only(110, 110, 8, 6);
  expectRecordCounts(
      only, {{AI2215ST, 10, 7}, {AI2217, 10, 7}, {AI2217RE, 10, 7}, {AI2257, 10, 7}, {AI2415, 11, 7}, {AI2417, 19, 7}});
}

// Named and designated as Ai2215, unfilled (Ai2215 ST) or UV-stabilised as
// AG2677 (the others), each note the Vicat temperature alone; no glass
// transition or filler.
TEST(PolycarbonatesP110_MakrolonAi2215STToAi2417, Identity) {
  const Material& ai = run().byId(AI2215);
  const std::string uv = "UV-stabilized, " + str(ai.getComposition());
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  const std::pair<long, int> grades[] = {{AI2215ST, 145}, {AI2217, 143}, {AI2217RE, 143},
                                         {AI2257, 143},   {AI2415, 142}, {AI2417, 141}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.first);
    const Material& m = run().byId(g.first);
    EXPECT_EQ(str(ai.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(ai.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
    EXPECT_EQ(g.first == AI2215ST ? str(ai.getComposition()) : uv, str(m.getComposition()));
    EXPECT_EQ(noteWithVicat(ai, g.second), str(m.getMaterialNote()));
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
  }
}

// The seven values of each sheet, worded as Ai2215's; 6.5e-5 1/K with the
// density line of 1.19 g/cm3 (the first four) or 1.20 (Ai2415, Ai2417);
// Ai2215 ST carries Ai2215's sets but for 2.35 GPa in flexure, Ai2217 and
// Ai2217 RE Ai2215 ST's, every set of Ai2415 the history
// 994, the others' sheet sets 944.
TEST(PolycarbonatesP110_MakrolonAi2215STToAi2417, SheetValues) {
  struct Sheet {
    long uid;
    double e, ys, atBreak, fsBreak, fsStrain, density;
  };
  const Sheet sheets[] = {{AI2215ST, 2.35, 63, 125, 97, 73, 1.19}, {AI2217, 2.35, 63, 125, 97, 73, 1.19},
                          {AI2217RE, 2.35, 63, 125, 97, 73, 1.19}, {AI2257, 2.35, 63, 120, 97, 73, 1.19},
                          {AI2415, 2.4, 65, 120, 98, 74, 1.20},    {AI2417, 2.4, 64, 120, 98, 74, 1.20}};
  for (const Sheet& g : sheets) {
    SCOPED_TRACE(g.uid);
    // clang-format off
    expectSingleValues(run(), {
        {g.uid, P::ELASTIC_MODULUS, 0, g.e},          {g.uid, P::YIELD_STRENGTH, 0, g.ys},
        {g.uid, P::PERCENT_ELONGATION, 0, g.atBreak}, {g.uid, P::PERCENT_ELONGATION, 1, 6},
        {g.uid, P::FLEXURAL_MODULUS, 0, 2.35},        {g.uid, P::FLEXURAL_STRENGTH, 0, g.fsBreak},
        {g.uid, P::FLEXURAL_STRENGTH, 1, g.fsStrain}});
    // clang-format on
    expectExpansionTriple(run(), g.uid, g.density, 5e-5, 293, 328.16);
    EXPECT_NEAR(g.density, valueOf(run(), g.uid, P::DENSITY, 0, -1, 293), 2e-5);
    expectWordedAs(run().byId(AI2215), run().byId(g.uid),
                   {{TR, 0}, {TR, 1}, {TR, 2}, {TR, 3}, {TR, 4}, {TR, 5}, {TR, 6}, {TR, 7}});
    const std::string history = g.uid == AI2415 ? "994" : "944";
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int r, const BlockOfData& d) {
      EXPECT_EQ(p == TR ? "994" : history, str(d.getAddEditHistoryVersionStr())) << p << " " << r;
    });
  }
  expectSetsOf(run().byId(AI2215ST), run().byId(AI2217));
  expectSetsOf(run().byId(AI2217), run().byId(AI2217RE));
  expectSetsOf(run().byId(AI2215), run().byId(AI2215ST), {{P::FLEXURAL_MODULUS, 0}});
  EXPECT_NEAR(1.19176, valueOf(run(), AI2417, P::DENSITY, 0, -1, 328.16), 1e-5);
}

// The spectra cite the brochure at 20 C: Ai2415's of 4 mm without UV
// absorber and Ai2417's of 4 mm, both ending at 0.9048 at 1050 nm and
// starting at 350 nm with 0.7683 and 0.0180; Ai2417's eight shades at 3 mm,
// 755375 to 755305, each meeting at its breakpoints within 4e-8, staying
// within 0.0099 to 0.9076 and giving the brochure's transmissions at 1000
// nm; 755305's is AG2477's shade above 402.7 nm within 0.006 and the others
// lie under AG2477's of their shades by less than 0.02 from 400 to 780 nm.
TEST(PolycarbonatesP110_MakrolonAi2215STToAi2417, Spectra) {
  EXPECT_NEAR(0.7683, valueOf(run(), AI2415, TR, 0, 0, 350), 1e-4);
  EXPECT_NEAR(0.0180, valueOf(run(), AI2417, TR, 0, 0, 350), 1e-4);
  for (long uid : {AI2415, AI2417}) {
    EXPECT_NEAR(0.9048, valueOf(run(), uid, TR, 0, 0, 1050), 1e-4) << uid;
    expectSegmentsMeet(run().at(uid, TR, 0, 0), 4e-8);
  }
  EXPECT_EQ(nullptr, run().find(AI2415, TR, 1, 0));
  const double at1000[] = {0.8717, 0.8468, 0.8031, 0.7578, 0.7211, 0.6453, 0.5691, 0.4133};
  const BlockOfData& last = run().at(AI2417, TR, 1, 7);
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(AI2417, TR, 1, o);
    EXPECT_EQ(str(run().at(AI2417, TR, 0, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(str(run().at(AG2477, TR, 1, 7 - o).getReference()), str(d.getReference()));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-12);
    expectSegmentsMeet(d, 4e-8);
    EXPECT_NEAR(at1000[o], valueAt(d, TR, 1000), 5e-5);
    const double lo = d.getTemperature(0);
    for (int k = 0; k <= 400; ++k) {
      const double x = lo + (1000 - lo) * k / 400, v = valueAt(d, TR, x);
      EXPECT_TRUE(v >= 0.0099 && v <= 0.9076) << v << " at " << x;
    }
    for (double x = 410; x <= 780; x += 10) {
      const double ag = valueOf(run(), AG2477, TR, 1, 7 - o, x);
      EXPECT_NEAR(ag, valueAt(d, TR, x), o == 7 ? 0.006 : 0.02) << x;
    }
    // The labels and notes name the shade, the notes without AG2477's
    // remark on the grades that share its data.
    std::string note = str(run().at(AG2477, TR, 1, 7 - o).getNote());
    note.erase(note.find("same data"), note.find("external") - note.find("same data"));
    EXPECT_EQ(note, str(d.getNote()));
    EXPECT_EQ(run().orientationLabel(AG2477, TR, 1, 7 - o), run().orientationLabel(AI2417, TR, 1, o));
  }
  expectSegmentDegrees(last, {3, 4, 0, 4, 4, 4, 4, 4, 4, 3, 4});
  expectSegmentDegrees(run().at(AI2417, TR, 1, 6), {4, 4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  expectSegmentDegrees(run().at(AI2417, TR, 1, 4), {4, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4});
  EXPECT_NEAR(0.0099, valueAt(last, TR, 390), 1e-4);
}

}  // namespace
