// The Nikon (Hikari) Q-series fluor crowns Q-FKH1S and Q-FKH2S and lanthanum flints Q-LAF010S and Q-LAFPH1S
// (zDefineGlassesP120): the checks the Nikon glasses from zDefineGlassesP082 on share, no critical temperatures and
// no melt, the 20 C curves through the catalogue's index at the five lines, and two transmission zones of a form of
// their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP120() {
  static const Glasses c(120, 120, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QFKH1S, "Nikon Q-FKH1S", 20, 7}, {QFKH2S, "Nikon Q-FKH2S", 20, 7},
                         {QLAF010S, "Nikon Q-LAF010S", 20, 7}, {QLAFPH1S, "Nikon Q-LAFPH1S", 20, 7}};

const NikonRow GLASSES[] = {
    {QFKH1S, "497825 499821 nikon hikari", 497825, 499821, 752.15, 3.860, 0, 1.497307},
    {QFKH2S, "456913 457909 nikon hikari", 456913, 457909, 727.15, 3.670, 0, 1.455617},
    {QLAF010S, "743493 747490 nikon hikari", 743493, 747490, 833.15, 4.290, 0, 1.743008},
    {QLAFPH1S, "743494 747492 nikon hikari", 743494, 747492, 835.15, 4.250, 0, 1.743113}};

// The density texts of Q-FKH1S and Q-FKH2S run 3.1E-06 and 3.5E-06 below
// their 3.86 and 3.67 g/cm^3 at 293 K, as the catalogue gives them.
const NikonCatalogueRow CATALOGUE[] = {
    {QFKH1S, 497825, 499821, 0, 0, 0, 3.86, 365,
     {280, 300, 320, 350, 390, 460, 550, 700, 900, 1200, 1600, 2000, 2400},
     {0.03, 0.15, 0.48, 0.88, 0.982, 0.993, 0.995, 0.993, 0.993, 0.998, 0.995, 0.994, 0.984},
     {2, 2, 3, 4, 4, 3, 3, 2, 2, 2, 2, 2}, true, 273.16, 1e-5, 4e-6},
    {QFKH2S, 456913, 457909, 0, 0, 0, 3.67, 365,
     {300, 320, 350, 400, 700, 900, 1600, 2000, 2400},
     {0.04, 0.37, 0.89, 0.9941, 0.9963, 0.9943, 0.9943, 0.9953, 0.9983},
     {2, 3, 4, 4, 2, 4, 2, 2}, true, 273.16, 1e-5, 4e-6},
    {QLAF010S, 743493, 747490, 0, 0, 0, 4.29, 365,
     {280, 300, 320, 340, 390, 460, 700, 900, 1200, 2000, 2400},
     {0.03, 0.21, 0.47, 0.73, 0.9763, 0.9953, 0.9954, 0.9974, 0.9974, 0.9524, 0.6794},
     {2, 2, 3, 4, 4, 4, 2, 2, 3, 4}},
    {QLAFPH1S, 743494, 747492, 0, 0, 0, 4.25, 365,
     {300, 320, 340, 365, 390, 460, 700, 900, 1400, 2000, 2200, 2400},
     {0.07, 0.5, 0.77, 0.929, 0.979, 0.996, 0.9987, 0.9987, 0.9987, 0.9617, 0.9017, 0.6697},
     {2, 2, 3, 3, 4, 4, 2, 0, 3, 2, 2}}};

const NikonLineIndex LINE_INDEX[] = {{QFKH1S, {1.504720, 1.501457, 1.498738, 1.497307, 1.495463}},
                                     {QFKH2S, {1.461725, 1.459046, 1.456802, 1.455617, 1.454082}},
                                     {QLAF010S, {1.761830, 1.753429, 1.746576, 1.743008, 1.738438}},
                                     {QLAFPH1S, {1.761854, 1.753492, 1.746668, 1.743113, 1.738557}}};
// clang-format on

TEST(GlassesP120_Nikon, AppendsFourGlassesWithAGapInTheirIds) {
  const SetCounts total = expectCounts(classP120(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ(QFKH2S + 8, QLAF010S);
}

TEST(GlassesP120_Nikon, GlassesAndCatalogueValues) {
  expectNikonGlasses(classP120(), GLASSES);
  expectNikonCatalogue(classP120(), CATALOGUE);
}

TEST(GlassesP120_Nikon, IndexAtTwentyDegreesAndTheFamiliesAgree) {
  expectNikonIndexAtTwenty(classP120(), GLASSES);
  expectNikonIndexFamiliesAgree(
      classP120(), {{QFKH1S, 1.2e-4}, {QFKH2S, 1.2e-4}, {QLAF010S, 1.2e-4}, {QLAFPH1S, 1.2e-4}}, {QFKH1S, QFKH2S});
  expectIndexAtTheLines(classP120(), LINE_INDEX);
}

// Q-LAF010S's zone from 320 to 340 nm a cubic whose x3 term all but vanishes,
// as the catalogue stores it; Q-LAFPH1S's zone from 900 to 1400 nm a level.
TEST(GlassesP120_Nikon, TransmissionZonesOfTheirOwnForm) {
  const BlockOfData& laf = classP120().at(QLAF010S, P::TRANSMISSION_VS_WL, 0, 0);
  const std::string cubic = str(laf.getEquation(2));
  const size_t x3 = cubic.find("x3 ");
  ASSERT_NE(std::string::npos, x3) << cubic;
  EXPECT_EQ(x3, cubic.find('x')) << cubic;
  EXPECT_LT(std::fabs(std::atof(cubic.c_str())), 1e-15) << cubic;
  const BlockOfData& lafph = classP120().at(QLAFPH1S, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(900, lafph.getTemperature(7));
  EXPECT_EQ(1400, lafph.getTemperature(8));
  const double level = DataChecker::value(lafph, P::TRANSMISSION_VS_WL, 910);
  for (double x = 950; x < 1400; x += 40)
    EXPECT_NEAR(level, DataChecker::value(lafph, P::TRANSMISSION_VS_WL, x), 1e-10) << x;
}

}  // namespace
