// The grades of zDefinePBTsP42, NOVADURAN 5010R5 L from its data sheet and
// the UL-HB grades 5010R5-L2, 5010R8M, 5010TRXA, 5010TRX5 and, after a
// separator, 5020 from the maker's properties guide: records, references
// and versions, single values, the expansion and the densities from it,
// and the texts the grades share.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Novaduran;

constexpr long R5L = 12663, R5L2 = 10023, R8M = 10027, TRXA = 10025, TRX5 = 10026, N5020 = 10028;
constexpr long GRADES[] = {R5L, R5L2, R8M, TRXA, TRX5, N5020};

const PBTs& run() { return classRun(42, 7); }

// clang-format off
const Record RECORDS[] = {
    {R5L,   "NOVADURAN 5010R5 L",  308.15, 497.15, 0, 10, 8},
    {R5L2,  "NOVADURAN 5010R5-L2", 308.15, 497.15, 0, 10, 8},
    {R8M,   "NOVADURAN 5010R8M",   308.15, 497.15, 0, 10, 8},
    {TRXA,  "NOVADURAN 5010TRXA",  308.15, 497.15, 0, 10, 8},
    {TRX5,  "NOVADURAN 5010TRX5",  308.15, 497.15, 0, 10, 8},
    {-1,    "-----",               0,      0,      0, 0,  0},
    {N5020, "NOVADURAN 5020",      308.15, 497.15, 0, 10, 8},
};
// clang-format on

// The unique IDs out of order, no filler content set; each note ends with
// the grade's permittivity and dissipation factor at 1 MHz.
TEST(PBTsP42_NOVADURAN5010R5LToNOVADURAN5020, AppendsTheGradesAndSeparator) {
  expectRecords(run(), RECORDS);
  struct Note {
    long uid;
    const char *dk, *df, *composition;
  };
  for (const Note& n : {Note{R5L, "3.3", "0.022", "un-reinforced PBT"},
                        Note{R5L2, "3.3", "0.022", "non-reinforced, UL-HB type, PBT"},
                        Note{R8M, "3.4", "0.025", "non-reinforced, UL-HB type, PBT"},
                        Note{TRXA, "3.3", "0.025", "non-reinforced, UL-HB type, PBT"},
                        Note{TRX5, "3.4", "0.027", "non-reinforced, UL-HB type, PBT"},
                        Note{N5020, "3.2", "0.02", "non-reinforced, UL-HB type, PBT"}}) {
    const Material& m = run().byId(n.uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << n.uid;
    const std::string note = str(m.getMaterialNote()), dcdf = str(UserLabels::DC_DF_single_value("1 MHz", n.dk, n.df));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << n.uid;
    EXPECT_EQ(0u, note.find("breakdown strength (LL(1 mm)LL) = DS(2")) << n.uid;
    EXPECT_EQ(n.composition, str(m.getComposition())) << n.uid;
  }
}

// 5010R5 L from its data sheet, the flexural values at 2 mm/min; the
// others from the properties guide at phase level, 5010R8M, 5010TRXA and
// 5020 with a minimum elongation at break; 5020's surface resistivity as
// low as its volume resistivity.
TEST(PBTsP42_NOVADURAN5010R5LToNOVADURAN5020, SingleValues) {
  const int YS = P::YIELD_STRENGTH;
  expectSingles(run(), Singles{R5L, 3e15, 2.55, YS, 55, 170, false, 80, 2.3, 1e14, true}, dataSheet());
  for (const Singles& g : {Singles{R5L2, 3e15, 2.55, YS, 56, 135, false, 80, 2.35, 4e14, false},
                           Singles{R8M, 4e15, 1.55, YS, 45, 200, true, 56, 1.65, 1e14, false},
                           Singles{TRXA, 5e15, 2.5, YS, 51, 200, true, 77, 2.25, 1e14, false},
                           Singles{TRX5, 5e15, 2.34, YS, 47, 140, false, 70, 2.2, 1e14, false},
                           Singles{N5020, 1e14, 2.55, YS, 51, 200, true, 76, 2.3, 1e14, false}}) {
    expectSingles(run(), g, propertiesGuide());
  }
}

// Every grade's expansion, and its density along the weighted average:
// within 2e-4 g/cm3 for the quadratic of 5010R5 L, 1.4e-5 for the cubics.
TEST(PBTsP42_NOVADURAN5010R5LToNOVADURAN5020, ExpansionAndDensity) {
  for (long uid : GRADES) expectExpansion(run(), uid);
  struct Density {
    long uid;
    double rt, within;
  };
  for (const Density& d : {Density{R5L, 1.31, 2e-4}, Density{R5L2, 1.31, 1.4e-5}, Density{R8M, 1.30, 1.4e-5},
                           Density{TRXA, 1.27, 1.4e-5}, Density{TRX5, 1.26, 1.4e-5}, Density{N5020, 1.31, 1.4e-5}}) {
    expectDensity(run(), d.uid, d.rt, d.within, 2.5e-5);
  }
}

// 5010R5-L2, 5010TRXA and 5020 share all nine expansion texts, 5010R5-L2
// and 5020 their density; 5010TRX5 shares only their transverse texts,
// 5010R5 L only their parallel ones; 5010R8M has its own.
TEST(PBTsP42_NOVADURAN5010R5LToNOVADURAN5020, SharedTexts) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_TRUE(sameDirection(run(), R5L2, TRXA, o));
    EXPECT_TRUE(sameDirection(run(), R5L2, N5020, o));
    EXPECT_EQ(o == 1, sameDirection(run(), R5L2, TRX5, o));
    EXPECT_EQ(o == 0, sameDirection(run(), R5L2, R5L, o));
    EXPECT_FALSE(sameDirection(run(), R5L2, R8M, o));
  }
  EXPECT_TRUE(sameText(run(), R5L2, N5020, P::DENSITY));
  for (long uid : {R5L, R8M, TRXA, TRX5}) EXPECT_FALSE(sameText(run(), R5L2, uid, P::DENSITY)) << uid;
}

}  // namespace
