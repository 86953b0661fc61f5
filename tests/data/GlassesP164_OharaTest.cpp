// The Ohara titanium dense flints S-TIH23, S-TIH53, S-TIH53W and S-TIH57 (zDefineGlassesP164): the records keeping the
// rules of an Ohara record from their own data; S-TIH23 the catalogue's record but for the index it leaves out;
// S-TIH53W S-TIH53 but for its transmission; the index carried over temperature by S-TIH13's change with temperature,
// S-TIH53's and S-TIH57's 20 C curves S-LAH79's carried over to their codes.
#include <gtest/gtest.h>

#include "data/GlassesNikonMelts.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP151_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long STIH23 = 10929, STIH53 = 10930, STIH53W = 10931, STIH57 = 10932;
const long ALL[] = {STIH23, STIH53, STIH53W, STIH57};
const long OHARA_S_LAH79 = 10861, OHARA_S_TIH13 = 10926;

const Glasses& classP164() { return oharaClass(164, 4); }

// clang-format off
const CountRow ROWS[] = {{STIH23, "Ohara S-TIH23", 21, 4}, {STIH53, "Ohara S-TIH53", 21, 4},
                         {STIH53W, "Ohara S-TIH53W", 21, 4}, {STIH57, "Ohara S-TIH57", 21, 4}};

// The curves at the six other temperatures meet the lines within 6E-04; the
// edge starts at up to 0.12; S-TIH57's melt, the catalogue's, meets its
// points within 2E-06 in the decimal exponent.
const OharaRules RULES[] = {
    {STIH23,  1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH53,  1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH53W, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH57,  1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2, 460, false, false, 1e-6, false, 7, 2e-6}};

// The catalogue's conductivity at 293 K (W/(cm-K)).
const double CONDUCTIVITY[] = {0.00992, 0.0100, 0.0100, 0.0097};
// clang-format on

TEST(GlassesP164_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP164(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP164(), {STIH23, STIH53, STIH53W, STIH57});
}

TEST(GlassesP164_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP164(), RULES, STIH23); }

// S-LAH79's 20 C curve (zDefineGlassesP145) carried over to S-TIH53's and,
// widened by 1.12, to S-TIH57's codes; every record's index carried over
// temperature by S-TIH13's change with temperature (zDefineGlassesP163).
TEST(GlassesP164_Ohara, CarriedOverFromSLah79AndSTih13) {
  const Glasses& g = classP164();
  expectIndexScaledFrom(g, STIH53, oharaClass(145, 4), OHARA_S_LAH79);
  expectIndexScaledFrom(g, STIH57, oharaClass(145, 4), OHARA_S_LAH79, 1.15);
  for (long uid : ALL) expectChangeWithTemperatureOf(g, uid, oharaClass(163, 3), OHARA_S_TIH13);
  for (long uid : {STIH53, STIH57}) expectDensityThroughExpansion(g, uid, 2e-6);
}

// S-TIH53W is S-TIH53 in every set but the transmission (25 sets compared),
// its other names, note and Tg, its transmission level at 0.999 from 600 to
// 1600 nm; S-TIH23's transmission the catalogue's, 0.12 at 370 nm, 0.67 at
// 390 nm from both zones there and 0.937 at 2400 nm.
TEST(GlassesP164_Ohara, STih53WIsSTih53ButForItsTransmission) {
  const Glasses& g = classP164();
  expectNikonMeltOfGlass(g, STIH53, STIH53W, 25);
  for (double wl = 600; wl <= 1600; wl += 50) {
    EXPECT_NEAR(0.999, nikonValue(g, STIH53W, P::TRANSMISSION_VS_WL, 0, 0, wl), 1e-8) << wl;
  }
  const BlockOfData& t = g.at(STIH23, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(0.12, DataChecker::value(t, P::TRANSMISSION_VS_WL, 370), 1e-8);
  for (double side : {-1e-9, 1e-9}) EXPECT_NEAR(0.67, DataChecker::value(t, P::TRANSMISSION_VS_WL, 390 + side), 1e-7);
  EXPECT_NEAR(0.937, DataChecker::value(t, P::TRANSMISSION_VS_WL, 2400), 1e-6);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(CONDUCTIVITY[i], nikonValue(g, ALL[i], P::THERMAL_CONDUCTIVITY, 0, -1, 293), 5e-6) << ALL[i];
  }
}

}  // namespace
