// NORYL 7310F, BN9003G, BN90039, CN1134 and CN5246: the records with their
// two separators, the data sheets' tensile and flexural values (BN90039's
// naming the standard first, to ASTM and ISO), the filled grades' values of
// the solid, and the expansion by flow direction with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsTestSupport.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PSsTest;

constexpr long N7310F = 12134, BN9003G = 12135, BN90039 = 12602, CN1134 = 12136, CN5246 = 12137;

const PPE_PSs& run() { return classRun(1, 7); }

// clang-format off
const Record RECORDS[] = {
    {N7310F, "NORYL 7310F", 0, 0, 0, 10, 5},
    {-1, "-----", 0, 0, 0, 0, 0},
    {BN9003G, "NORYL BN9003G", 0, 0, 0, 10, 5},
    {BN90039, "NORYL BN90039", 0, 0, 0, 10, 10},
    {-1, "-----", 0, 0, 0, 0, 0},
    {CN1134, "NORYL CN1134", 0, 0, 20, 10, 4},
    {CN5246, "NORYL CN5246", 0, 0, 30, 10, 4},
};
// clang-format on

// The unfilled grades are non-reinforced blends with a Vicat temperature in
// their notes; the filled ones name their filler in the composition and
// carry no note.
TEST(PPE_PSsP01, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {N7310F, BN9003G, BN90039}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  for (long uid : {CN1134, CN5246}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% mineral and glass fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
  }
}

// Every set cites its sheet with the default version: BN90039 the shorter
// one.
TEST(PPE_PSsP01, SetsCiteTheirDataSheet) {
  const struct {
    long uid;
    int sets;
    const std::string& ref;
  } grades[] = {{N7310F, 15, sheet()},
                {BN9003G, 15, sheet()},
                {BN90039, 20, shortSheet()},
                {CN1134, 14, sheet()},
                {CN5246, 14, sheet()}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, g.ref));
}

// 7310F and BN9003G to ASTM with the modulus at 5 mm/min; BN90039 to ASTM
// (its modulus at 50 mm/min) at phase 0 and to ISO at phase 1, its notes
// naming the standard first.
TEST(PPE_PSsP01, TensileAndFlexuralValues) {
  expectSheet(run(), {N7310F, 54, 30, 2.4, 75, 2.1}, astm(5), sheet());
  expectSheet(run(), {BN9003G, 48, 45, 2.24, 70, 2.15}, astm(5), sheet());
  expectStandardFirstSheet(run(), {BN90039, 48, 45, 2.24, 70, 2.24}, astm(), 0, shortSheet());
  expectStandardFirstSheet(run(), {BN90039, 47, 30.4, 2.17, 75, 2.19}, iso(), 1, shortSheet());
  expectSolidSheet(run(), {CN1134, 98, 7, 137, 5.88}, sheet());
  expectSolidSheet(run(), {CN5246, 108, 7, 152, 8.23}, sheet());
}

// The unfilled grades from -40 to 40 C, the filled ones from -30 to 30 C
// with a straight density line; BN90039 and the filled grades note both
// coefficients as calculated, the filled grades' weighted average without
// "limited data".
TEST(PPE_PSsP01, ExpansionAndDensity) {
  const Expansion grades[] = {
      {N7310F, 233, 313.16, 7.3e-5, 8.3e-5, 1.08, false},
      {BN9003G, 233, 313.16, 8.6e-5, 9.5e-5, 1.06, false},
      {BN90039, 233, 313.16, 8.6e-5, 9.5e-5, 1.06, false, Notes::BY_DIRECTION},
      {CN1134, 243, 303.16, 2.5e-5, 3.5e-5, 1.23, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
      {CN5246, 243, 303.16, 2.4e-5, 3.4e-5, 1.33, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
  };
  for (const Expansion& e : grades)
    expectExpansion(run(), e, "ISO(11359-2)ISO", e.uid == BN90039 ? shortSheet() : sheet());
  for (long uid : {CN1134, CN5246}) {
    const std::string rho = str(run().at(uid, P::DENSITY, 0).getEquation(0));
    EXPECT_EQ(std::string::npos, rho.find("x2")) << uid << ": " << rho;
  }
}

// BN9003G and BN90039 share their expansion coefficients, yet each has its
// own density line, both 1.06 g/cm3 at 293 K.
TEST(PPE_PSsP01, BN9003GAndBN90039ShareTheirExpansion) {
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(BN9003G, p, 0, o).getEquation(0)), str(run().at(BN90039, p, 0, o).getEquation(0)))
          << p << ", " << o;
    }
  EXPECT_NE(str(run().at(BN9003G, P::DENSITY, 0).getEquation(0)), str(run().at(BN90039, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
