// The Nikon (Hikari) dense crowns J-SK14 and J-SK15 (zDefineGlassesP117), the one class of the Nikon glasses from
// zDefineGlassesP082 on with two records: the checks those classes share (counts, identity, the catalogue's values,
// the index at 20 C and the two index families), and their 20 C curves through the catalogue's index at the five
// lines.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP117() { return nikonClass(117); }

// clang-format off
const CountRow ROWS[] = {{SK14, "Nikon J-SK14", 21, 7}, {SK15, "Nikon J-SK15", 21, 7}};

const NikonRow GLASSES[] = {
    {SK14, "603607 605605 nikon hikari", 603607, 605605, 919.15, 3.430, 862, 1.603111},
    {SK15, "623581 626579 nikon hikari", 623581, 626579, 924.15, 3.580, 877, 1.622990}};

const NikonCatalogueRow CATALOGUE[] = {
    {SK14, 603607, 605605, 589, 626, 761, 3.43, 365,
     {290, 310, 330, 360, 400, 500, 1200, 1600, 2000, 2400},
     {0.05, 0.28, 0.65, 0.932, 0.992, 0.999, 0.9976, 0.9876, 0.9516, 0.7396},
     {2, 2, 4, 4, 3, 2, 2, 2, 2}},
    {SK15, 623581, 626579, 604, 640, 772, 3.58, 365,
     {310, 330, 350, 370, 400, 480, 650, 1200, 1600, 2000, 2400},
     {0.08, 0.53, 0.85, 0.954, 0.99, 0.998, 0.9981, 0.9981, 0.9881, 0.9521, 0.7301},
     {2, 2, 2, 3, 3, 3, 4, 2, 2, 2}}};
// clang-format on

TEST(GlassesP117_Nikon, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(classP117(), ROWS);
  EXPECT_EQ(42, total.curves);
  EXPECT_EQ(14, total.singles);
  expectNikonGlasses(classP117(), GLASSES);
  EXPECT_EQ(SK12 + 1, SK14);
}

TEST(GlassesP117_Nikon, CatalogueValues) { expectNikonCatalogue(classP117(), CATALOGUE); }

TEST(GlassesP117_Nikon, IndexAtTwentyDegreesAndTheFamiliesAgree) {
  expectNikonIndexAtTwenty(classP117(), GLASSES);
  expectNikonIndexFamiliesAgree(classP117(), {{SK14, 1e-4}, {SK15, 1e-4}});
}

// The catalogue's index at 20 C at the five lines, to its six decimals.
TEST(GlassesP117_Nikon, TwentyDegreeCurvesThroughTheCataloguesLines) {
  const NikonLineIndex ROWS[] = {{SK14, {1.615353, 1.609947, 1.605467, 1.603111, 1.600068}},
                                 {SK15, {1.636231, 1.630370, 1.625529, 1.622990, 1.619714}}};
  expectIndexAtTheLines(classP117(), ROWS);
}

}  // namespace
