// The Nikon (Hikari) Q-series lanthanum flint Q-LASFPH3S and phosphate crowns Q-PSKH1S, Q-PSKH2S and Q-PSKH4S
// (zDefineGlassesP123): the checks the Nikon glasses from zDefineGlassesP082 on share, no critical temperatures and
// no melt, unique IDs out of their load order, the phosphate crowns' index falling with temperature, and
// Q-LASFPH3S's expansion, index and transmission where the catalogue states them.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP123() {
  static const Glasses c(123, 123, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QLASFPH3S, "Nikon Q-LASFPH3S", 20, 7}, {QPSKH1S, "Nikon Q-PSKH1S", 20, 7},
                         {QPSKH2S, "Nikon Q-PSKH2S", 20, 7}, {QPSKH4S, "Nikon Q-PSKH4S", 20, 7}};

const NikonRow GLASSES[] = {
    {QLASFPH3S, "795453 799450 nikon hikari", 795453, 799450, 859.15, 4.830, 0, 1.795270},
    {QPSKH1S, "593679 595675 nikon hikari", 593679, 595675, 837.15, 4.100, 0, 1.592526},
    {QPSKH2S, "619637 621635 nikon hikari", 619637, 621635, 782.15, 3.520, 0, 1.618749},
    {QPSKH4S, "592669 595667 nikon hikari", 592669, 595667, 770.15, 3.280, 0, 1.592449}};

const NikonCatalogueRow CATALOGUE[] = {
    {QLASFPH3S, 795453, 799450, 0, 0, 0, 4.83, 365,
     {300, 320, 340, 365, 390, 460, 700, 900, 1400, 2000, 2400},
     {0.06, 0.4, 0.69, 0.89, 0.959, 0.987, 0.992, 0.992, 0.994, 0.964, 0.73},
     {2, 2, 3, 3, 4, 4, 2, 3, 3, 3}, true, 273.16, 6e-6, 3e-6},
    {QPSKH1S, 593679, 595675, 0, 0, 0, 4.10, 388,
     {300, 320, 360, 400, 700, 900, 1600, 2000, 2400},
     {0.03, 0.24, 0.88, 0.9852, 0.9915, 0.9925, 0.9945, 0.9895, 0.9865},
     {2, 4, 4, 4, 2, 4, 2, 2}, true, 273.16, 6e-6, 3e-6},
    {QPSKH2S, 619637, 621635, 0, 0, 0, 3.52, 365,
     {280, 300, 320, 350, 390, 460, 550, 700, 900, 1200, 1600, 2000, 2400},
     {0.01, 0.17, 0.51, 0.89, 0.983, 0.985, 0.993, 0.991, 0.997, 0.997, 0.986, 0.945, 0.83},
     {2, 2, 3, 4, 4, 3, 3, 2, 2, 2, 2, 2}, true, 273.16, 6e-6, 3e-6},
    {QPSKH4S, 592669, 595667, 0, 0, 0, 3.28, 365,
     {290, 310, 330, 350, 390, 460, 550, 700, 900, 1200, 1600, 2000, 2400},
     {0.08, 0.4, 0.75, 0.918, 0.988, 0.992, 0.996, 0.993, 0.997, 0.998, 0.986, 0.945, 0.81},
     {2, 2, 2, 4, 4, 3, 3, 2, 2, 2, 2, 2}, true, 273.16, 6e-6, 3e-6}};
// clang-format on

TEST(GlassesP123_Nikon, AppendsFourGlassesWithIdsOutOfTheirOrder) {
  const SetCounts total = expectCounts(classP123(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  expectIdsInLoadOrder(classP123(), {QLASFPH3S, QPSKH1S, QPSKH2S, QPSKH4S});
  EXPECT_EQ("14064|45|0|5",
            str(classP123().at(QPSKH1S, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14064|49|0|0", str(classP123().at(QPSKH1S, P::TRANSMISSION_VS_WL, 0, 0).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP123_Nikon, GlassesAndCatalogueValues) {
  expectNikonGlasses(classP123(), GLASSES);
  expectNikonCatalogue(classP123(), CATALOGUE);
}

// The phosphate crowns' index falls with temperature, as such glasses' does.
TEST(GlassesP123_Nikon, IndexAtTwentyDegreesAndTheFamiliesAgree) {
  expectNikonIndexAtTwenty(classP123(), GLASSES);
  expectNikonIndexFamiliesAgree(classP123(),
                                {{QLASFPH3S, 1.5e-4}, {QPSKH1S, 1.5e-4}, {QPSKH2S, 1.5e-4}, {QPSKH4S, 1.5e-4}},
                                {QPSKH1S, QPSKH2S, QPSKH4S});
  for (long uid : {QPSKH1S, QPSKH2S, QPSKH4S})
    for (int line = 0; line < 5; ++line)
      for (double T = 209; T < 358; T += 1) {
        const double dndT = nikonValue(classP123(), uid, P::REFRACTIVE_INDEX_VS_T, 0, line, T + 0.5) -
                            nikonValue(classP123(), uid, P::REFRACTIVE_INDEX_VS_T, 0, line, T - 0.5);
        EXPECT_LT(dndT, -1e-6) << uid << " at " << T << " K";
        EXPECT_GT(dndT, -8e-6) << uid << " at " << T << " K";
      }
}

// Q-LASFPH3S's density at both ends of its range, its 20 C curve at both
// ends and its transmission at its peak; Q-PSKH1S's 20 C curve begins above
// 365 nm.
TEST(GlassesP123_Nikon, WhereTheCatalogueStatesTheValues) {
  EXPECT_NEAR(4.83400, nikonValue(classP123(), QLASFPH3S, P::DENSITY, 0, -1, 243), 5e-6);
  EXPECT_NEAR(4.80136, nikonValue(classP123(), QLASFPH3S, P::DENSITY, 0, -1, 573.16), 5e-6);
  EXPECT_NEAR(1.839873, nikonValue(classP123(), QLASFPH3S, P::REFRACTIVE_INDEX_VS_WL, 0, 5, 365), 5e-7);
  EXPECT_NEAR(1.758453, nikonValue(classP123(), QLASFPH3S, P::REFRACTIVE_INDEX_VS_WL, 0, 5, 2058), 5e-7);
  const BlockOfData& t = classP123().at(QLASFPH3S, P::TRANSMISSION_VS_WL, 0, 0);
  double peak = 0;
  for (double x = 300; x <= 2400; x += 1) peak = std::max(peak, DataChecker::value(t, P::TRANSMISSION_VS_WL, x));
  EXPECT_NEAR(0.9996, peak, 5e-5);
  EXPECT_EQ(388, classP123().at(QPSKH1S, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getTemperature(0));
}

}  // namespace
