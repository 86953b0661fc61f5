// The three methylpyrroles and piperidine (zDefineOrganicsHydrocarbonsP068,
// the last four records): their identity, their sets (1-methylpyrrole's
// eleven without a surface tension, the 2- and 3-methylpyrroles' ideal gas
// alone, piperidine's twelve) and the relations between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run68(); }

// The molar masses, g/mol: C5H7N 5 x 12.011 + 7 x 1.0079 + 14.0067, C5H11N
// with four more hydrogens.
constexpr double C5H7N = 81.117, C5H11N = 85.1486;

const RingCompound METHYL = {"", 216.9, 575, 365, 596, {10, 80, 216.9}, 370, 2, {}, ""};
const RingCompound PIPERIDINE_SETS = {"", 262.1, 570, 400, 594, {10, 51.3, 262.1}, 370, 3, {273, 373.16}, ""};

// The records after pyridine, in order, ending the class.
TEST(OrganicsHydrocarbonsP068_MethylpyrrolesAndPiperidine, TheRecords) {
  ASSERT_EQ(run().start() + P068_RECORDS, run().end());
  const struct {
    long uid;
    std::string name, cas, ec, other;
    double hydrogen;
    double tc, pc, tmp, tbp;
  } RECORDS[] = {
      {METHYLPYRROLE_1, "CC(C5H7N)CC (1-methylpyrrole)", "96-54-8", "202-513-7", "N-methylpyrrole", 7, 596, 4.86,
       216.9, 386},
      {METHYLPYRROLE_2, "CC(C5H7N)CC (2-methylpyrrole)", "636-41-9", "211-255-4", "2-methyl-1H-pyrrole", 7, 654,
       5.08, 237.6, 420.7},
      {METHYLPYRROLE_3, "CC(C5H7N)CC (3-methylpyrrole)", "616-43-3", "633-085-3", "3-Methyl-1H-pyrrole", 7, 647,
       5.08, 224.8, 416},
      {PIPERIDINE, "CC(C5H11N)CC (piperidine)", "110-89-4", "203-813-0",
       "cyclopentimine cypentylhexahydropyridine azocyclohexane", 11, 594, 4.94, 262.1, 379.4},
  };
  for (int i = 0; i < 4; ++i) {
    const auto& r = RECORDS[i];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(4 + i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.other, str(m.getOtherNames()));
    EXPECT_EQ("C H N", str(m.getElementFamily()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 5}, {0, r.hydrogen}, {6, 1}}),
              str(m.getComposition()));
    EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(r.tc, r.pc)), str(m.getMaterialNote()));
    EXPECT_DOUBLE_EQ(r.tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.tbp, m.getTbp());
  }
}

// The sets: 1-methylpyrrole's eleven (no surface tension, the ideal gas at
// phase 2, the solid without a transition), piperidine's twelve, and the
// 2- and 3-methylpyrroles' two ideal-gas sets at phase 3, orientation 0.
TEST(OrganicsHydrocarbonsP068_MethylpyrrolesAndPiperidine, TheSets) {
  std::vector<RingSet> methyl = ringSets(METHYL);
  methyl.pop_back();
  expectRingSets(run(), METHYLPYRROLE_1, methyl);
  expectRingSets(run(), PIPERIDINE, ringSets(PIPERIDINE_SETS));
  const std::vector<RingSet> all = ringSets({"", 0, 0, 0, 0, {}, 0, 3, {}, ""});
  for (long uid : {METHYLPYRROLE_2, METHYLPYRROLE_3}) {
    expectRingSets(run(), uid, {all[9], all[10]});
  }
}

// The relations: the MTE within 2.3 % of the dL/L, the specific heats the
// heat capacities over the molar mass, the segments meeting at the joints
// (the solids' too); the isomers' ideal gas one text.
TEST(OrganicsHydrocarbonsP068_MethylpyrrolesAndPiperidine, TheSetsHoldTheirRelations) {
  expectRingRelations(run(), METHYLPYRROLE_1, METHYL, C5H7N, 0.023);
  expectRingRelations(run(), PIPERIDINE, PIPERIDINE_SETS, C5H11N, 0.024);
  for (const auto& s : {std::make_pair(METHYLPYRROLE_1, 80.0), std::make_pair(PIPERIDINE, 51.3)}) {
    const BlockOfData& cp = run().at(s.first, P::HEAT_CAPACITY, 0);
    EXPECT_NEAR(valueAt(cp, P::HEAT_CAPACITY, s.second - 1e-7), valueAt(cp, P::HEAT_CAPACITY, s.second + 1e-7), 1e-6);
  }
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    for (long uid : {METHYLPYRROLE_2, METHYLPYRROLE_3}) {
      for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(str(run().at(METHYLPYRROLE_1, p, 2, 0).getEquation(s)), str(run().at(uid, p, 3, 0).getEquation(s)))
            << uid << " " << p;
      }
    }
  }
}

}  // namespace
