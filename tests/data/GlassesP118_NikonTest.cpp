// The Nikon (Hikari) dense crowns J-SK16 and J-SK18 (zDefineGlassesP118), two in their class: the checks the Nikon
// glasses from zDefineGlassesP082 on share, their 20 C curves through the catalogue's index at the five lines, and
// J-SK16's expansion, J-SK15's.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP118() { return nikonClass(118); }

// clang-format off
const CountRow ROWS[] = {{SK16, "Nikon J-SK16", 21, 7}, {SK18, "Nikon J-SK18", 21, 7}};

const NikonRow GLASSES[] = {
    {SK16, "620603 623600 nikon hikari", 620603, 623600, 926.15, 3.560, 874, 1.620409},
    {SK18, "639553 641551 nikon hikari", 639553, 641551, 918.15, 3.670, 869, 1.638547}};

const NikonCatalogueRow CATALOGUE[] = {
    {SK16, 620603, 623600, 601, 637, 761, 3.56, 365,
     {300, 320, 340, 370, 400, 480, 1200, 1600, 2000, 2400},
     {0.03, 0.33, 0.72, 0.952, 0.99, 0.997, 0.9978, 0.9858, 0.9468, 0.6698},
     {2, 2, 3, 3, 3, 2, 2, 2, 2}},
    {SK18, 639553, 641551, 596, 631, 754, 3.67, 365,
     {330, 350, 370, 390, 440, 550, 1200, 1600, 2000, 2400},
     {0.04, 0.51, 0.86, 0.958, 0.991, 0.9975, 0.9966, 0.9866, 0.9456, 0.7296},
     {2, 2, 2, 3, 2, 2, 2, 2, 2}}};

const NikonLineIndex LINE_INDEX[] = {{SK16, {1.633082, 1.627489, 1.622851, 1.620409, 1.617251}},
                                     {SK18, {1.652886, 1.646499, 1.641277, 1.638547, 1.635035}}};
// clang-format on

TEST(GlassesP118_Nikon, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(classP118(), ROWS);
  EXPECT_EQ(42, total.curves);
  EXPECT_EQ(14, total.singles);
  expectNikonGlasses(classP118(), GLASSES);
  EXPECT_EQ(SK15 + 1, SK16);
}

TEST(GlassesP118_Nikon, CatalogueValues) { expectNikonCatalogue(classP118(), CATALOGUE); }

TEST(GlassesP118_Nikon, IndexAtTwentyDegreesAndTheFamiliesAgree) {
  expectNikonIndexAtTwenty(classP118(), GLASSES);
  expectNikonIndexFamiliesAgree(classP118(), {{SK16, 1e-4}, {SK18, 1e-4}});
  expectIndexAtTheLines(classP118(), LINE_INDEX);
}

// J-SK16's three expansion texts are J-SK15's, the class before.
TEST(GlassesP118_Nikon, ExpansionOfJSk16IsJSk15s) {
  const Glasses both(117, 118, 40, 4);
  for (int property : {P::DL_L, P::MTE, P::CTE})
    EXPECT_EQ(str(both.at(SK15, property, 0).getEquation(0)), str(both.at(SK16, property, 0).getEquation(0)))
        << property;
  EXPECT_NE(str(both.at(SK15, P::DENSITY, 0).getEquation(0)), str(both.at(SK16, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
