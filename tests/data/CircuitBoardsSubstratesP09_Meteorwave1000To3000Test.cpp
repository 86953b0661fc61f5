// The meteorwave 1000, 1000NF, 2000 and 3000 laminates
// (zDefineCircuitBoardsSubstratesP16): records and glass transitions, the
// family's relations and each record's values in the line's one layout.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09;

constexpr long M1000 = 10389, M1000NF = 10385, M2000 = 10390, M3000 = 10391;

const Run& run() { return classRun(16, 4); }

// clang-format off
const Record RECORDS[] = {
    {M1000,   "meteorwave 1000",   513.15, 0, 0, 12, 9},
    {M1000NF, "meteorwave 1000NF", 513.15, 0, 0, 12, 9},
    {M2000,   "meteorwave 2000",   513.15, 0, 0, 12, 9},
    {M3000,   "meteorwave 3000",   473.15, 0, 0, 12, 9},
};

const MeteorwaveValues VALUES[] = {
    {M1000,   9.3e13, 6.1e13, 0.0046, 0.92, 2.732273e-3, 3.2e12, 1.9e12, 1.83, 1.2e-5, 5.5e-5, 3.50, 3.40, 0.0038, 0.0047, "65% resin content, "},
    {M1000NF, 9.3e13, 6.1e13, 0.0046, 0.92, 2.732273e-3, 3.2e12, 1.9e12, 1.83, 1.2e-5, 5.5e-5, 3.46, 3.41, 0.0038, 0.0047, ""},
    {M2000,   1.1e14, 2.1e12, 0.0043, 0.97, 2.518774e-3, 2.6e12, 3.6e11, 1.76, 1.2e-5, 5.5e-5, 3.30, 3.20, 0.0027, 0.0034, "65% resin content, "},
    {M3000,   1.2e14, 7.6e12, 0.0047, 0.82, 2.755662e-3, 5.2e12, 3.0e11, 2.08, 1.2e-5, 5.5e-5, 3.60, 3.40, 0.0031, 0.0039, "65% resin content, "},
};
// clang-format on

// Four laminates and no separator: they continue the meteorwave group the
// m-ply opened.  The glass transitions were given in degrees Celsius.
TEST(CircuitBoardsSubstratesP09_Meteorwave1000To3000, AppendsFourLaminates) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0, run().separators());
  EXPECT_EQ(str(run().byId(M1000).getMaterialNote()), str(run().byId(M1000NF).getMaterialNote()));
  EXPECT_NE(str(run().byId(M1000).getComposition()), str(run().byId(M1000NF).getComposition()));
  for (long uid : {M2000, M3000}) EXPECT_EQ(str(run().byId(M1000).getComposition()), str(run().byId(uid).getComposition()));
}

TEST(CircuitBoardsSubstratesP09_Meteorwave1000To3000, KeepTheFamilysRelations) {
  expectRunRelations(run(), ReferencesCircuitBoardsSubstrates::AGC_NELCO_DATASHEET);
}

TEST(CircuitBoardsSubstratesP09_Meteorwave1000To3000, TheSheetsValues) {
  for (const MeteorwaveValues& v : VALUES) expectMeteorwaveSheet(run(), v);
  EXPECT_NEAR(1.8149, run().value(M1000, P::DENSITY, 0, -1, 398.16), 1e-4);
}

// 1000NF repeats 1000's sets but for its dielectric constant, its in-plane
// spread (15 %) and the resin content of its dielectric notes.
TEST(CircuitBoardsSubstratesP09_Meteorwave1000To3000, TheNFGradeRepeatsThe1000) {
  int same = 0;
  DataTest::forEachDataSet(run().byId(M1000), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const BlockOfData& nf = run().at(M1000NF, p, q, o);
    const bool dk = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
    if (!dk) { EXPECT_EQ(str(d.getEquation(0)), str(nf.getEquation(0))); }
    if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) {
      EXPECT_EQ(str(d.note), "65% resin content, " + str(nf.note));
    } else if (o < 2 && (p == P::DL_L || p == P::MTE || p == P::CTE)) {
      EXPECT_NE(std::string::npos, str(nf.note).find("15%"));
      EXPECT_NE(std::string::npos, str(d.note).find("10%"));
    } else {
      EXPECT_EQ(str(d.note), str(nf.note));
      ++same;
    }
  });
  EXPECT_EQ(13, same);
}

}  // namespace
