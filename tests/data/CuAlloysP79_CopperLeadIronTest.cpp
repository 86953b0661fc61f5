// The liquid copper-lead-iron alloys (zDefineCuAlloysP79): a separator and
// sixteen melts at 90, 80 and 70 at % copper, each with its density and the
// expansion curves calculated from it from the first breakpoint.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysMeltSupport.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const Coppers run(79, 79);
// The class as the loader loads it, its compositions built with the element
// records' weights.
const WeightedClassRun weighted(classNames(79, 79), 420, 17);

const long FIRST = 16217, LAST = 16232;
const long CU_PB_10 = 16217, CU_FE_10 = 16222;

}  // namespace

TEST(CuAlloysP79, AppendsASeparatorAndSixteenMelts) {
  expectAppends({79, 17, 1, -1}, 420);
  expectSeparatorsAt(run, {0});
  for (long uid = FIRST; uid <= LAST; ++uid) {
    SCOPED_TRACE(uid);
    const Material& m = run.record((int)(uid - FIRST + 1));
    EXPECT_EQ(uid, m.getUniqueID());
    EXPECT_EQ("Cu", str(m.getElementFamily()));
    EXPECT_EQ(0, m.getTliq());
    expectRecordCounts(run, {{uid, 4, 0}});
    EXPECT_EQ(nullptr, run.find(uid, DP::DENSITY, 0));
    for (int p : {DP::DENSITY, DP::DL_L, DP::MTE, DP::CTE}) {
      const BlockOfData& d = run.at(uid, p, 1);
      EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(p == DP::DL_L || p == DP::MTE ? d.getTemperature(0) : 0, d.getRefTemperatureK()) << p;
      EXPECT_EQ("liquid", run.phaseLabel(uid, p, 1));
    }
  }
  EXPECT_EQ(1293, run.at(CU_PB_10, DP::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(1573, run.at(16219, DP::MTE, 1).getRefTemperatureK());
}

// The two binary melts name two elements only.
TEST(CuAlloysP79, BinaryMeltsNameTwoElements) {
  const std::string lead = str(weighted.byId(CU_PB_10).getComposition());
  const std::string iron = str(weighted.byId(CU_FE_10).getComposition());
  EXPECT_NE(std::string::npos, lead.find("90 Cu, 10 Pb (at %)")) << lead;
  EXPECT_EQ(std::string::npos, lead.find("Fe")) << lead;
  EXPECT_NE(std::string::npos, iron.find("90 Cu, 10 Fe (at %)")) << iron;
  EXPECT_EQ(std::string::npos, iron.find("Pb")) << iron;
}

// Every melt's expansion follows its density; at one temperature the more
// lead the denser the melt, iron in place of lead the lighter.
TEST(CuAlloysP79, MeltsFollowTheirDensity) {
  for (long uid = FIRST; uid <= LAST; ++uid) expectMeltFollowsDensity(run, uid, uid == CU_PB_10 ? 3e-5 : 1e-6);
  const double T = 1500;
  for (long uid = FIRST + 1; uid <= CU_FE_10; ++uid)
    EXPECT_LT(run.value(uid, DP::DENSITY, 1, -1, T), run.value(uid - 1, DP::DENSITY, 1, -1, T)) << uid;
  for (long uid = 16224; uid <= 16228; ++uid)
    EXPECT_LT(run.value(uid, DP::DENSITY, 1, -1, T), run.value(uid - 1, DP::DENSITY, 1, -1, T)) << uid;
  for (long uid = 16230; uid <= LAST; ++uid)
    EXPECT_LT(run.value(uid, DP::DENSITY, 1, -1, T), run.value(uid - 1, DP::DENSITY, 1, -1, T)) << uid;
  EXPECT_LT(run.value(CU_PB_10, DP::DENSITY, 1, -1, T), run.value(16223, DP::DENSITY, 1, -1, T));
  EXPECT_LT(run.value(16223, DP::DENSITY, 1, -1, T), run.value(16229, DP::DENSITY, 1, -1, T));
}
