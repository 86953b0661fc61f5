// The non-reinforced Pibiflex grades (zDefineTPCsP00): records and counts,
// versions and references; the data sheets' values by standard, 5510 and
// 5514 Black's elongations at break and yield, 3560's expansion along the
// flow, and the stress-strain curves at 500 mm/min.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/TPCsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace TPCsTest;

constexpr long P2560 = 13103, P3560 = 13104, P3597 = 13105, P4564 = 13106, P5510 = 13107, P5514 = 13108, B5050 = 13109,
               B50518 = 13110;
constexpr int EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(0, 8); }

// clang-format off
const Record RECORDS[] = {
    {P2560,  "Pibiflex 2560",          -75 + 273.15, 460.15, 0, 1, 5},
    {P3560,  "Pibiflex 3560",          -75 + 273.15, 468.15, 0, 4, 6},
    {P3597,  "Pibiflex 3597",          0,            468.15, 0, 1, 4},
    {P4564,  "Pibiflex 4564T Natural", 0,            480.15, 0, 1, 5},
    {P5510,  "Pibiflex 5510",          -58 + 273.15, 475.15, 0, 1, 7},
    {P5514,  "Pibiflex 5514 Black",    -58 + 273.15, 475.15, 0, 1, 7},
    {B5050,  "Pibiflex B5050MWR",      0,            473.15, 0, 6, 5},
    {B50518, "Pibiflex B50518T2",      0,            479.15, 0, 5, 5},
};
// clang-format on

TEST(TPCsP00_PibiflexGrades, AppendsEightGrades) {
  expectRecords(run(), RECORDS);
  for (int i = 0; i < 8; ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ("TPC-ET", str(m.getOtherNames())) << i;
    EXPECT_EQ(str(run().record(0).getComposition()), str(m.getComposition())) << i;
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference())) << i << ": " << p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, q) << i << ": " << p << "|" << q << "|" << r;
    });
  }
  for (long uid : {P2560, P3560}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5-3"))));
  }
  for (long uid : {P5510, P5514}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.6"))));
  }
  EXPECT_EQ(TempConversion::convertCtoK(-75), run().byId(P2560).getTg());
  EXPECT_EQ(TempConversion::convertCtoK(-58), run().byId(P5514).getTg());
}

// Moduli and density rise with hardness; 3597 without a flexural
// modulus, only 3560 with a flexural strength; B5050MWR's tensile
// strength and elongation to ISO 37 at 500 mm/min, B50518T2's elongation
// to ISO 527 at no stated speed; the minimum elongations' notes.
TEST(TPCsP00_PibiflexGrades, DataSheetValues) {
  const long BY_HARDNESS[] = {P2560, P3560, P3597, P4564};
  for (int i = 1; i < 4; ++i) {
    EXPECT_GT(run().value(BY_HARDNESS[i], P::ELASTIC_MODULUS, 0, -1, 293),
              run().value(BY_HARDNESS[i - 1], P::ELASTIC_MODULUS, 0, -1, 293));
    EXPECT_GT(run().value(BY_HARDNESS[i], P::DENSITY, 0, -1, 293),
              run().value(BY_HARDNESS[i - 1], P::DENSITY, 0, -1, 293));
  }
  EXPECT_EQ(nullptr, run().find(P3597, P::FLEXURAL_MODULUS, 0));
  for (long uid : {P2560, P3597, P4564, P5510, P5514, B5050, B50518}) {
    EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 0)) << uid;
  }
  EXPECT_EQ(4.0, run().value(P3560, P::FLEXURAL_STRENGTH, 0, -1, 293));
  EXPECT_EQ("ISO 37", run().phaseLabel(B5050, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("ISO 37, " + str(UserLabels::getCrossHeadSpeedLabel(500)), run().phaseLabel(B5050, EL, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(B50518, EL, 0));
  EXPECT_EQ(350.0, run().value(B50518, EL, 0, 0, 293));
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : {P2560, P3560, P3597, P4564, P5510, P5514, B5050, B50518}) {
    EXPECT_NE(std::string::npos, str(run().at(uid, EL, 0, 0).note).find(minimum)) << uid;
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, EL, 0, 0)) << uid;
  }
}

// 5510 and 5514 Black: elongation 500 % at break and 32 % at yield, a
// yield strength each; 5514 Black's sheet gives its yield strength above
// its tensile strength, the reverse of 5510, kept as given.
TEST(TPCsP00_PibiflexGrades, ElongationsAtBreakAndYield) {
  for (long uid : {P5510, P5514}) {
    EXPECT_EQ(500.0, run().value(uid, EL, 0, 0, 293)) << uid;
    EXPECT_EQ(32.0, run().value(uid, EL, 0, 1, 293)) << uid;
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, EL, 0, 1)) << uid;
    EXPECT_EQ(0u, str(run().at(uid, EL, 0, 1).note).find(str(ConstantsForPlasticsData::AT_YIELD))) << uid;
  }
  for (long uid : {P2560, P3560, P3597, P4564, B5050, B50518}) {
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
  }
  EXPECT_EQ(run().value(P5510, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293),
            run().value(P5514, P::YIELD_STRENGTH, 0, 0, 293));
  EXPECT_EQ(run().value(P5510, P::YIELD_STRENGTH, 0, 0, 293),
            run().value(P5514, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293));
}

// 3560 along the flow, 293 to 328.16 K: dL/L zero at 293 K with slope
// 2.4e-4, the mean coefficient and the coefficient that constant.
TEST(TPCsP00_PibiflexGrades, ExpansionOf3560) {
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run().at(P3560, p, 0, 0);
    EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MIN_T, d.getTemperature(0)) << p;
    EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(P3560, p, 0, 0));
  }
  EXPECT_NEAR(0.0, run().value(P3560, P::DL_L, 0, 0, 293), 1e-12);
  for (double t = 293; t <= 328; t += 5) {
    EXPECT_NEAR(2.4e-4 * (t - 293), run().value(P3560, P::DL_L, 0, 0, t), 1e-10) << t;
    EXPECT_EQ(2.4e-4, run().value(P3560, P::MTE, 0, 0, t)) << t;
    EXPECT_EQ(2.4e-4, run().value(P3560, P::CTE, 0, 0, t)) << t;
  }
  EXPECT_EQ(str(run().at(P3560, P::DL_L, 0, 0).note), str(run().at(P3560, P::CTE, 0, 0).note));
}

// At 23 C for the first six grades; B5050MWR from -40 to 140 C, tested to
// fracture at -40 and 23 C; B50518T2 from -40 to 120 C, to fracture at 23
// C only.  The curves soften with temperature.
TEST(TPCsP00_PibiflexGrades, StressStrainCurves) {
  for (long uid : {P2560, P3560, P3597, P4564, P5510, P5514}) {
    expectStressStrainAt500MmMin(run(), uid, {23}, {true}, 0.02);
  }
  expectStressStrainAt500MmMin(run(), B5050, {-40, 23, 70, 100, 120, 140}, {true, true, false, false, false, false},
                               0.02);
  expectStressStrainAt500MmMin(run(), B50518, {-40, 23, 70, 100, 120}, {false, true, false, false, false}, 0.02);
  for (int o = 2; o < 5; ++o) {
    EXPECT_GT(run().value(B5050, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, 1.0),
              run().value(B5050, P::ENG_STRESS_ENG_STRAIN, 0, o, 1.0))
        << o;
  }
  EXPECT_EQ(6, run().at(B5050, P::ENG_STRESS_ENG_STRAIN, 0, 1).getNumOfEqu());
}

}  // namespace
