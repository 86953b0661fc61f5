// The Ohara lanthanum crowns S-LAL10, S-LAL12 and S-LAL12Q (zDefineGlassesP149): the records keeping the rules of an
// Ohara record from their own data; their density, index and transmission carried over from the catalogue's values,
// L-LAL13's change with temperature and S-LAH60V's transmission.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAL10 = 10875, SLAL12 = 10876, SLAL12Q = 10877;
const long ALL[] = {SLAL10, SLAL12, SLAL12Q};

const Glasses& classP149() { return oharaClass(149, 3); }

// clang-format off
const CountRow ROWS[] = {{SLAL10, "Ohara S-LAL10", 21, 4}, {SLAL12, "Ohara S-LAL12", 21, 4},
                         {SLAL12Q, "Ohara S-LAL12Q", 21, 4}};

// The melt of S-LAL12Q's critical temperatures, written to nine digits in
// terms of 1E+03 that cancel, reaches its three points within 3E-06 in the
// exponent.
const OharaRules RULES[] = {
    {SLAL10, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {SLAL12, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {SLAL12Q, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 3e-6}};
// clang-format on

TEST(GlassesP149_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP149(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP149(), {SLAL10, SLAL12, SLAL12Q});
}

TEST(GlassesP149_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP149(), RULES, SLAL10); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by L-LAL13's change with
// temperature; the transmission S-LAH60V's carried over to the record's own
// breakpoints.
TEST(GlassesP149_Ohara, CarriedOverFromLLal13AndSLah60V) {
  for (long uid : ALL) {
    expectDensityThroughExpansion(classP149(), uid);
    expectChangeWithTemperatureOf(classP149(), uid, oharaLanthanumCrownReference(), OHARA_L_LAL13);
  }
  for (long uid : {SLAL10, SLAL12, SLAL12Q}) expectTransmissionOfSLah60V(classP149(), uid);
}

// S-LAL12 and S-LAL12Q: the same codes, notes alike as far as their codes,
// their critical temperatures, Tg and every curve their own.
TEST(GlassesP149_Ohara, TheQualityVariant) {
  const Glasses& g = classP149();
  const Material &a = g.byId(SLAL12), &b = g.byId(SLAL12Q);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  const std::string na = str(a.getMaterialNote()), nb = str(b.getMaterialNote());
  EXPECT_EQ(na.substr(0, na.find(", strain")), nb.substr(0, nb.find(", strain")));
  EXPECT_NE(na, nb);
  EXPECT_NE(a.getTg(), b.getTg());
  int differ = 0;
  DataTest::forEachDataSet(a, [&](int property, int phase, int orientation, const BlockOfData& d) {
    if (d.getTemperature(0) == d.getTemperature(1)) return;  // a single value
    const BlockOfData& e =
        orientation < 0 ? g.at(SLAL12Q, property, phase) : g.at(SLAL12Q, property, phase, orientation);
    EXPECT_NE(str(d.getEquation(0)), str(e.getEquation(0))) << property << ", " << orientation;
    ++differ;
  });
  EXPECT_EQ(21, differ);
}

}  // namespace
