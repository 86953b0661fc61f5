// The meteorwave 4000, 8000, 8300 and 8350 laminates
// (zDefineCircuitBoardsSubstratesP17): records and glass transitions, the
// family's relations and each record's values in the line's one layout.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09;

constexpr long M4000 = 10392, M8000 = 10386, M8300 = 10387, M8350 = 10388, MPLY = 10394;

const Run& run() { return classRun(17, 4); }

// clang-format off
const Record RECORDS[] = {
    {M4000, "meteorwave 4000", 473.15, 0, 0, 12, 9},
    {M8000, "meteorwave 8000", 458.15, 0, 0, 12, 9},
    {M8300, "meteorwave 8300", 463.15, 0, 0, 12, 9},
    {M8350, "meteorwave 8350", 463.15, 0, 0, 12, 9},
};

const MeteorwaveValues VALUES[] = {
    {M4000, 7.4e13, 1.3e12, 0.0045, 0.84,  2.747285e-3, 5.2e12, 4.7e10, 1.95, 1.2e-5, 5.5e-5, 3.40, 3.30, 0.0019, 0.0024, "65% resin content, "},
    {M8000, 3.6e13, 3.1e11, 0.0051, 0.943, 2.923418e-3, 8.8e11, 4.2e10, 1.85, 1.5e-5, 3.5e-5, 3.29, 3.28, 0.0012, 0.0016, ""},
    {M8300, 3.6e13, 3.1e11, 0.0051, 0.943, 2.923418e-3, 8.8e11, 4.2e10, 1.85, 1.5e-5, 3.3e-5, 3.03, 3.00, 0.0022, 0.0025, ""},
    {M8350, 3.6e13, 3.1e11, 0.0051, 0.943, 2.923418e-3, 8.8e11, 4.2e10, 1.85, 1.5e-5, 3.5e-5, 3.52, 3.50, 0.0014, 0.0018, "75% resin content, "},
};
// clang-format on

TEST(CircuitBoardsSubstratesP09_Meteorwave4000To8350, AppendsFourLaminates) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0, run().separators());
  for (long uid : {M8300, M8350}) EXPECT_EQ(str(run().byId(M8000).getMaterialNote()), str(run().byId(uid).getMaterialNote()));
}

TEST(CircuitBoardsSubstratesP09_Meteorwave4000To8350, KeepTheFamilysRelations) {
  expectRunRelations(run(), ReferencesCircuitBoardsSubstrates::AGC_NELCO_DATASHEET);
}

// 8300's Z coefficient of 3.3e-5 is not in its density, which is 8000's
// and 8350's: the sheet's own, 2e-4 of it at 398 K.
TEST(CircuitBoardsSubstratesP09_Meteorwave4000To8350, TheSheetsValues) {
  for (const MeteorwaveValues& v : VALUES) expectMeteorwaveSheet(run(), v);
  EXPECT_NEAR(1.9339, run().value(M4000, P::DENSITY, 0, -1, 398.16), 1e-4);
  EXPECT_NEAR(1.8374, run().value(M8000, P::DENSITY, 0, -1, 398.16), 1e-4);
  EXPECT_EQ(str(run().at(M8000, P::DENSITY, 0).getEquation(0)), str(run().at(M8300, P::DENSITY, 0).getEquation(0)));
}

// 4000 carries the m-ply's thermal values, resistivities, density and
// expansion, but for the Z line: the 4000's runs through zero at 293 K,
// the m-ply's sheet puts 298 K there.
TEST(CircuitBoardsSubstratesP09_Meteorwave4000To8350, The4000RepeatsTheMPly) {
  const cb09::Run& p15 = classRun(15, 5);
  int compared = 0;
  DataTest::forEachDataSet(run().byId(M4000), [&](int p, int q, int o, const BlockOfData& d) {
    if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const BlockOfData* m = p15.find(MPLY, p, q, o);
    ASSERT_NE(nullptr, m);
    const bool zLine = p == P::DL_L && o == 2;
    EXPECT_EQ(!zLine, str(m->getEquation(0)) == str(d.getEquation(0)));
    EXPECT_EQ(str(m->note), str(d.note));
    ++compared;
  });
  EXPECT_EQ(19, compared);
  EXPECT_NEAR(0.0, run().value(M4000, P::DL_L, 0, 2, 293), 1e-12);
  EXPECT_NEAR(0.0, p15.value(MPLY, P::DL_L, 0, 2, 298), 1e-12);
}

}  // namespace
