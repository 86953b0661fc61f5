// ZA-27 (zDefineZnAlloysP05): the record, the handbook's expansion sets, the
// castings' phases of each property, the resistivity and conductivity
// twins, the hot-compression family of the gravity casting, and the
// handbook's creep-strength and isochronous grids of the die casting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ZnAlloysCreepGridSupport.h"
#include "data/ZnAlloysTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace ZnAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(5, 5, 30, 1);
  return run;
}

const long ZA27 = 9007;

const BlockOfData& set(int property, int phase, int orientation = -1) {
  return alloys().at(ZA27, property, phase, orientation);
}

// The handbook's creep grids of the die casting: the first times of the
// creep-strength curves, and the isochronous times from 1 h, each phase from
// its first; the labels name the die casting alone.
const CreepGrids GRIDS = {ZA27,
                          {{1900, 460, 130, 37, 12, 4, 1.5, 0.6, 0.3, 0.1, 0.1},
                           {8500, 2200, 600, 180, 55, 19, 7, 3, 1, 0.5, 0.3},
                           {16000, 3800, 1100, 310, 100, 33, 12, 5, 2, 0.8, 0.5},
                           {19000, 4700, 1300, 380, 120, 40, 15, 6, 3, 1, 0.7}},
                          {1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000},
                          {8, 7, 6, 5, 3, 3, 2, 1, 1, 0, 0},
                          4,
                          3,
                          ", pressure die cast",
                          "pressure die cast with LL(2 mm)LL wall thickness, "};

TEST(ZnAlloysP05_ZA27, AppendsZA27) {
  expectRecords(alloys(), {{ZA27,
                            "ZA-27 (Zn - 27 Al - 2 Cu (wt %))",
                            nullptr,
                            {{0, "Z35840 / Z35841"}, {4, "B240 / B86"}},
                            "AS1881 ZP27 ZnAl27Cu2 ZP27 ZL27 ZP2720 ZL2720",
                            648.15,
                            760.15,
                            164,
                            8}});
}

TEST(ZnAlloysP05_ZA27, ExpansionSetsFollowTheLinearExpansion) { expectExpansionFollowsDlL(alloys(), ZA27, 1e-3); }

// The yield strength names three castings, the modulus two (no die-cast
// modulus); the conductivity and the resistivity twins are of the
// heat-treated sand casting.
TEST(ZnAlloysP05_ZA27, CastingsAndTheirValues) {
  const char* YIELD[] = {"sand cast", "sand cast HT", "die cast"};
  for (int phase = 0; phase < 3; ++phase) {
    EXPECT_EQ(YIELD[phase], alloys().phaseLabel(ZA27, P::YIELD_STRENGTH, phase));
    if (phase < 2) {
      EXPECT_EQ(YIELD[phase], alloys().phaseLabel(ZA27, P::ELASTIC_MODULUS, phase));
      EXPECT_EQ(str(set(P::ELASTIC_MODULUS, phase).note) + ", 0.2% offset", str(set(P::YIELD_STRENGTH, phase).note));
    }
  }
  EXPECT_EQ(nullptr, alloys().find(ZA27, P::ELASTIC_MODULUS, 2));
  EXPECT_EQ("sand cast HT", alloys().phaseLabel(ZA27, P::THERMAL_CONDUCTIVITY, 0));
  expectResistivityPair(alloys().byId(ZA27), 0, 0);
  EXPECT_EQ("sand cast HT", alloys().orientationLabel(ZA27, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(str(set(P::THERMAL_CONDUCTIVITY, 0).note), str(set(P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(3, set(P::PERCENT_ELONGATION, 0, 0).getNumOfEqu());
  EXPECT_EQ(423.16, set(P::PERCENT_ELONGATION, 0, 0).getTemperature(3));
}

// Sixteen compression curves of the gravity casting, four strain rates by
// four temperatures, from zero strain, one note and one source; the flow
// stress rises with the rate and falls with the temperature at every strain.
TEST(ZnAlloysP05_ZA27, HotCompressionOfTheGravityCasting) {
  const int C = P::COMP_TRUE_STRESS_STRAIN;
  const double RATES[] = {0.01, 0.1, 1, 5};
  const double CELSIUS[] = {200, 250, 300, 350};
  const std::string note = str(set(C, 0, 0).note);
  const std::string estimated = str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED);
  EXPECT_EQ(estimated, note.substr(note.size() - estimated.size()));
  for (int q = 0; q < 4; ++q) {
    char label[32];
    std::snprintf(label, sizeof label, "%g/s, gravity cast", RATES[q]);
    EXPECT_EQ(label, alloys().phaseLabel(ZA27, C, q));
    EXPECT_EQ(nullptr, alloys().find(ZA27, C, q, 4));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(C, q, o);
      char tested[32];
      std::snprintf(tested, sizeof tested, "tested at $$%gC$$", CELSIUS[o]);
      EXPECT_EQ(tested, alloys().orientationLabel(ZA27, C, q, o));
      EXPECT_EQ(RATES[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(CELSIUS[o]), d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(str(set(C, 0, 0).getReference()), str(d.getReference()));
      for (double strain : {0.0, 0.2, 0.4, 0.6}) {
        const double v = valueAt(d, C, strain);
        EXPECT_GT(v, 0) << q << " " << o;
        if (q > 0) {
          EXPECT_GT(v, valueAt(set(C, q - 1, o), C, strain)) << q << " " << o << " at " << strain;
        }
        if (o > 0) {
          EXPECT_LT(v, valueAt(set(C, q, o - 1), C, strain)) << q << " " << o << " at " << strain;
        }
      }
    }
  }
  EXPECT_EQ(0.67, set(C, 0, 3).getTemperature(1));
  EXPECT_EQ(0.6, set(C, 3, 2).getTemperature(1));
}

TEST(ZnAlloysP05_ZA27, CreepStrengthGridOfTheDieCasting) { expectCreepStrengthGrid(alloys(), GRIDS); }

// The isochronous grid from 30,000 h at 25 C and from 1 h at 115 C and
// 120 C; the 65 C, 100 h curve ends at 0.0075 strain.
TEST(ZnAlloysP05_ZA27, IsochronousGridOfTheDieCasting) {
  expectIsochronousGrid(alloys(), GRIDS);
  EXPECT_NEAR(22.411, valueAt(set(P::ISOCHRONOUS_CREEP, 0, 8), P::ISOCHRONOUS_CREEP, 0.002), 0.001);
  EXPECT_NEAR(0.8386, valueAt(set(P::ISOCHRONOUS_CREEP, 10, 11), P::ISOCHRONOUS_CREEP, 0.01), 0.0001);
}

TEST(ZnAlloysP05_ZA27, CreepStrengthAndIsochronousCurvesAgree) { expectGridsAgree(alloys(), GRIDS); }

}  // namespace
