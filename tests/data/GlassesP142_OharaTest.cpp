// The Ohara lanthanum dense flints S-LAH58, S-LAH59, S-LAH60 and S-LAH60MQ (zDefineGlassesP142): the records keeping
// the rules of an Ohara record from their own data, S-LAH60 without critical temperatures or melt, S-LAH60MQ's index
// hardly changing with temperature; S-LAH60 and S-LAH60MQ, of one pair of codes, sharing their 20 C curve alone; the
// degrees of their curves against temperature and of their transmission zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAH58 = 10849, SLAH59 = 10850, SLAH60 = 10851, SLAH60MQ = 10852;

const Glasses& classP142() { return oharaClass(142, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAH58, "Ohara S-LAH58", 21, 4}, {SLAH59, "Ohara S-LAH59", 21, 4},
                         {SLAH60, "Ohara S-LAH60", 20, 4}, {SLAH60MQ, "Ohara S-LAH60MQ", 21, 4}};

// On L-LAH53's 20 C curve; S-LAH60's and S-LAH60MQ's curves at the six other
// test temperatures lying below their lines by up to 7E-04, as the
// catalogue's lie below its 20 C curve; S-LAH60MQ's index changing by less
// than 1E-06/K, the others' by up to 1.1E-05/K as a lanthanum flint's does;
// S-LAH58's melt, the catalogue's, meeting its points within 2E-06 in the
// decimal exponent; the transmission the Nikon catalogue's.
const OharaRules RULES[] = {
    {SLAH58,   1, 0.5, 1e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 2e-6},
    {SLAH59,   1, 0.5, 1e-4, 1.1e-5, 1e-3, 4e-4},
    {SLAH60,   1, 0.5, 1e-4, 1.1e-5, 1e-3, 7e-4},
    {SLAH60MQ, 0, 0.5, 1e-4, 1e-6,   1e-3, 7e-4}};

// The degrees of each record's curves against temperature, 435.8 to 1014 nm,
// and of its transmission zones.
struct Degrees {
  long uid;
  std::vector<int> lines, zones;
};
const Degrees DEGREES[] = {
    {SLAH58,   {2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 3, 2, 2, 2, 2, 2}},
    {SLAH59,   {2, 2, 2, 2, 2, 2, 2}, {2, 4, 2, 3, 3, 4, 3, 4, 3, 2}},
    {SLAH60,   {2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 4, 3, 2, 2, 3}},
    {SLAH60MQ, {2, 3, 4, 4, 2, 2, 3}, {2, 2, 3, 4, 2, 3, 2, 2, 3}}};
// clang-format on

TEST(GlassesP142_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP142(), ROWS);
  EXPECT_EQ(83, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP142(), {SLAH58, SLAH59, SLAH60, SLAH60MQ});
}

TEST(GlassesP142_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP142(), RULES, SLAH58); }

TEST(GlassesP142_Ohara, DegreesAndTransmissions) {
  for (const Degrees& d : DEGREES) expectOharaDegrees(classP142(), d.uid, d.lines, d.zones, 0.02, 0.9995);
}

// Over -30 to 70 C each line's index rises by 4E-04 to 1E-03, but
// S-LAH60MQ's, which moves by 2E-04 at most.
TEST(GlassesP142_Ohara, HowFarTheIndexMovesWithTemperature) {
  for (long uid : {SLAH58, SLAH59, SLAH60, SLAH60MQ}) {
    for (int l = 0; l < 7; ++l) {
      std::vector<double> n;
      for (double T = 243; T <= 343.16; T += 1)
        n.push_back(nikonValue(classP142(), uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T));
      const double span = *std::max_element(n.begin(), n.end()) - *std::min_element(n.begin(), n.end());
      if (uid == SLAH60MQ) {
        EXPECT_LE(span, 2e-4) << l;
      } else {
        EXPECT_GE(n.back() - n.front(), 4e-4) << uid << " " << l;
        EXPECT_LE(n.back() - n.front(), 1e-3) << uid << " " << l;
      }
    }
  }
}

// S-LAH60 and S-LAH60MQ: one pair of codes and one 20 C curve, every other
// set their own; S-LAH60 without melt.
TEST(GlassesP142_Ohara, TheTwoGlassesOfOneCode) {
  const Glasses& g = classP142();
  EXPECT_EQ(nullptr, g.find(SLAH60, P::VISCOSITY, 1));
  EXPECT_EQ(str(g.byId(SLAH60).getOtherNames()), str(g.byId(SLAH60MQ).getOtherNames()));
  int shared = 0;
  DataTest::forEachDataSet(g.byId(SLAH60), [&](int property, int phase, int orientation, const BlockOfData& d) {
    const bool twenty = property == P::REFRACTIVE_INDEX_VS_WL && orientation == 3;
    EXPECT_EQ(twenty, setTexts(d) == setTexts(g.at(SLAH60MQ, property, phase, orientation))) << property << orientation;
    shared += twenty ? 1 : 0;
  });
  EXPECT_EQ(1, shared);
}

}  // namespace
