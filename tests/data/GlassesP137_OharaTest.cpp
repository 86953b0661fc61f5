// The Ohara dense barium crowns S-BSM25, S-BSM28, S-BSM71 and S-BSM81 (zDefineGlassesP137): the records keeping the
// rules of an Ohara record from their own data, S-BSM71's and S-BSM81's melts ending at the softening point + 273 K;
// the degrees of their curves against temperature and of their transmission zones, S-BSM71's level zone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SBSM25 = 10829, SBSM28 = 10830, SBSM71 = 10831, SBSM81 = 10832;

const Glasses& classP137() { return oharaClass(137, 4); }

// clang-format off
const CountRow ROWS[] = {{SBSM25, "Ohara S-BSM25", 21, 4}, {SBSM28, "Ohara S-BSM28", 21, 4},
                         {SBSM71, "Ohara S-BSM71", 21, 4}, {SBSM81, "Ohara S-BSM81", 21, 4}};

// S-BSM25's curves are the catalogue's: its 20 C curve stands apart from the
// curves at the six other test temperatures by up to 2.3E-04, its 480 nm
// curve against temperature 1.0E-04 above it and its 643.8 nm one 6.1E-04
// below the other curves; its transmission's zones meet as the catalogue's
// digits allow, within 4E-07, and its zone from 400 to 440 nm rises to
// 437 nm, falling by 1.7E-04 to its end.  The other three are built on S-BSM25's curves
// through the catalogue's n_d and n_e, S-BSM28's Abbe number so 0.57 above
// its d code's; S-BSM71's transmission starts at 0.15; S-BSM71's and
// S-BSM81's melts end at the softening point + 273 K.
const OharaRules RULES[] = {
    {SBSM25, 1, 0.5, 1.1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.1, 437},
    {SBSM28, 1, 0.6, 1.1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7},
    {SBSM71, 1, 0.5, 1.1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.0, 4e-7, 0.2},
    {SBSM81, 1, 0.5, 1.1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.0, 4e-7}};

// The degrees of each record's curves against temperature, 435.8 to 1014 nm,
// and of its transmission zones (0 a level zone).
struct Degrees {
  long uid;
  std::vector<int> lines, zones;
};
const Degrees DEGREES[] = {
    {SBSM25, {2, 3, 2, 2, 2, 2, 2}, {2, 3, 2, 2, 4, 3, 2, 2, 2, 2, 2}},
    {SBSM28, {2, 3, 2, 2, 2, 2, 3}, {2, 3, 2, 2, 4, 4, 2, 3, 2, 2}},
    {SBSM71, {2, 3, 3, 3, 3, 3, 3}, {2, 3, 2, 2, 4, 4, 3, 0, 2, 2}},
    {SBSM81, {3, 3, 3, 3, 3, 3, 3}, {1, 2, 2, 3, 3, 3, 3, 4, 3, 2, 2, 3}}};
// clang-format on

TEST(GlassesP137_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP137(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP137(), {SBSM25, SBSM28, SBSM71, SBSM81});
}

TEST(GlassesP137_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP137(), RULES, SBSM25); }

// The melts end 0.16 K past the softening point + 273 K, but S-BSM71's and
// S-BSM81's on it, at a whole kelvin.
TEST(GlassesP137_Ohara, WhereTheMeltsEnd) {
  for (long uid : {SBSM25, SBSM28, SBSM71, SBSM81}) {
    const double top = classP137().at(uid, P::VISCOSITY, 1).getTemperature(1);
    const bool whole = uid == SBSM71 || uid == SBSM81;
    EXPECT_NEAR(std::round(top), top + (whole ? 0 : -0.16), 1e-9) << uid;
  }
}

// The curves' degrees; the transmission within 0.01 to 0.9995, S-BSM71's
// level zone; S-BSM28's and S-BSM71's transmission breakpoints alike but for
// the eighth.
TEST(GlassesP137_Ohara, DegreesAndTransmissions) {
  const Glasses& g = classP137();
  for (const Degrees& d : DEGREES) expectOharaDegrees(g, d.uid, d.lines, d.zones, 0.01, 0.9995);
  const BlockOfData &a = g.at(SBSM28, P::TRANSMISSION_VS_WL, 0, 0), &b = g.at(SBSM71, P::TRANSMISSION_VS_WL, 0, 0);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(i == 7, a.getTemperature(i) != b.getTemperature(i)) << i;
}

}  // namespace
