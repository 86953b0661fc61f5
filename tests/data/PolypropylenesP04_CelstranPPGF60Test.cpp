// The Celstran PP-GF60 grades (zDefinePolypropylenesP06): records behind a
// separator, sources and versions, values and flexural lines to ISO 178,
// the 0403's expansion by flow direction with the density along it, and
// one tensile stress-strain curve at 23 C per grade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp04;

constexpr long AD3002 = 13434, AD3019 = 13435, HR0403 = 13436, HF = 13437, P1010 = 13438;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(6, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",                            0, 0,      0,  0,  0},
    {AD3002, "Celstran PP-GF60-02 AD3002 Black", 0, 0,      60, 1,  6},
    {AD3019, "Celstran PP-GF60-02 AD3019",       0, 0,      60, 3,  4},
    {HR0403, "Celstran PP-GF60-0403 P10/10",     0, 457.15, 60, 13, 3},
    {HF,     "Celstran PP-GF60-0453 HF Black",   0, 457.15, 60, 3,  4},
    {P1010,  "Celstran PP-GF60-0453 P10/10",     0, 0,      60, 3,  4},
};
// clang-format on

// Only the 0403 carries a note, its UL rating; the 02 AD3019 names no
// colour while its composition says black.
TEST(PolypropylenesP04_CelstranPPGF60, AppendsFiveGradesBehindASeparator) {
  expectRecords(run(), RECORDS);
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(r.uid == HR0403 ? str(UserLabels::getULFlammability("HB", "1")) : std::string(), str(m.getMaterialNote()))
        << r.uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("black")) << r.uid;
  }
  EXPECT_EQ(std::string::npos, std::string(run().byId(AD3019).getFullName().text()).find("Black"));
}

TEST(PolypropylenesP04_CelstranPPGF60, SourcesAndVersions) { expectCelaneseSources(run()); }

// The 02 AD3002 holds its flexural values; the others hold them only as
// lines, the same texts for the same values.
TEST(PolypropylenesP04_CelstranPPGF60, FlexuralValuesAndLines) {
  EXPECT_EQ(15.0, run().value(AD3002, FM, 0, -1, 293.15));
  EXPECT_EQ(280.0, run().value(AD3002, FS, 0, -1, 293.15));
  for (long uid : {AD3019, HR0403, P1010}) {
    expectLine23To80(run(), uid, FM, 0, -1, 16, 11);
    expectLine23To80(run(), uid, FS, 0, -1, 240, 136);
    EXPECT_EQ(limitedTo23And80() + "ISO(178)ISO", str(run().at(uid, FM, 0).note)) << uid;
  }
  expectLine23To80(run(), HF, FM, 0, -1, 14.3, 10.7);
  expectLine23To80(run(), HF, FS, 0, -1, 255, 141);
  EXPECT_EQ(str(run().at(AD3019, FS, 0).getEquation(0)), str(run().at(P1010, FS, 0).getEquation(0)));
  EXPECT_NE(str(run().at(AD3019, FS, 0).getEquation(0)), str(run().at(HF, FS, 0).getEquation(0)));
  EXPECT_EQ(1.2, run().value(HF, P::PERCENT_ELONGATION, 0, 0, 293.15));
}

// Only the 0403 expands by flow direction, its density along the average
// 1.430076 g/cm3 at 293 K; the others hold the sheets' 1.43.
TEST(PolypropylenesP04_CelstranPPGF60, FlowExpansionOfThe0403) {
  expectFlowExpansion(run(), HR0403, 1.18e-5, 8.16e-5, 243, 373.16, 1.43, 1.430076);
  for (long uid : {AD3002, AD3019, HF, P1010}) {
    EXPECT_EQ(1.43, run().value(uid, P::DENSITY, 0, -1, 293.15)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::MTE, 0, 0)) << uid;
  }
}

// One curve at 23 C each, only the 0453 HF's to fracture, each ending at
// the stress the sheet reads at its last strain.
TEST(PolypropylenesP04_CelstranPPGF60, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  const struct {
    long uid;
    std::vector<double> x;
    bool toBreak;
    double last;
  } curves[] = {{AD3002, {0, 0.0134}, false, 143.15},
                {AD3019, {0, 0.012, 0.0134}, false, 142.08},
                {HR0403, {0, 0.0143}, false, 144.59},
                {HF, {0, 0.0113, 0.0125}, true, 137.05},
                {P1010, {0, 0.0138}, false, 144.08}};
  for (const auto& c : curves) {
    expectSheetStressStrain(run(), c.uid, 5, rate, {{23, c.x, c.toBreak}});
    EXPECT_NEAR(c.last, run().value(c.uid, SS, 0, 0, c.x.back()), 0.005 * c.last) << c.uid;
    for (int k = 1; k <= 20; ++k) {
      const double x = c.x.back() * k / 20;
      EXPECT_GT(run().value(c.uid, SS, 0, 0, x), run().value(c.uid, SS, 0, 0, x - c.x.back() / 20))
          << c.uid << " " << x;
    }
  }
}

}  // namespace
