// The separator and Omnitech HCT ABS 35 (zDefineABSsP07), the last class
// of the ABS list box: records and counts, the Celanese sheet's values to
// ISO at two cross-head speeds, the expansion by flow direction over the
// ISO 10350 range and the density.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/ABSsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace ABSsTest;

constexpr long OMNITECH = 13095;

// Two records: the separator and the one grade, matching the rows of RECORDS.
const Run& run() { return classRun(7, 2); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {OMNITECH, "Omnitech HCT ABS 35", 0, 0, 0, 10, 8},
};

std::string text(const FXString& s) { return str(s); }

TEST(ABSsP07_OmnitechHCTABS35, AppendsASeparatorAndTheGrade) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("Vicat softening temperature = $$92C$$", text(run().byId(OMNITECH).getMaterialNote()));
  EXPECT_EQ("unfilled ABS", text(run().byId(OMNITECH).getComposition()));
  const std::string sheet = text(ReferencesCelanese::CELANESE_DATASHEET);
  // Visits every data set of the grade, so a newly added property has to cite the same sheet; a
  // failure prints the property number.
  DataTest::forEachDataSet(run().byId(OMNITECH), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(sheet, text(d.getReference())) << p;
  });
}

// The speeds: orientations of the yield strength, phases of the
// elongation (at yield orientation 1, at break 0).
TEST(ABSsP07_OmnitechHCTABS35, CrossHeadSpeedsOfTheIsoValues) {
  // The expected labels come from the same helper for both speeds, 5 and 50 mm/min, so the checks
  // below follow its wording.
  const std::string s5 = text(UserLabels::getCrossHeadSpeedLabel(5)), s50 = text(UserLabels::getCrossHeadSpeedLabel(50));
  EXPECT_EQ("ISO 527", run().phaseLabel(OMNITECH, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(s5, run().orientationLabel(OMNITECH, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(s50, run().orientationLabel(OMNITECH, P::YIELD_STRENGTH, 0, 1));
  EXPECT_EQ(40.0, run().value(OMNITECH, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(44.0, run().value(OMNITECH, P::YIELD_STRENGTH, 0, 1, 293.15));
  EXPECT_EQ("ISO 527, " + s5, run().phaseLabel(OMNITECH, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ISO 527, " + s50, run().phaseLabel(OMNITECH, P::PERCENT_ELONGATION, 1));
  // Rows are phases (5, then 50 mm/min), columns are orientations (at break, then at yield):
  // elongation[1][0] = 9.0 is the break value at 50 mm/min.
  const double elongation[][2] = {{8.4, 2.1}, {9.0, 2.3}};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(OMNITECH, P::PERCENT_ELONGATION, q, 0));
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(OMNITECH, P::PERCENT_ELONGATION, q, 1));
    EXPECT_EQ(elongation[q][0], run().value(OMNITECH, P::PERCENT_ELONGATION, q, 0, 293.15)) << q;
    EXPECT_EQ(elongation[q][1], run().value(OMNITECH, P::PERCENT_ELONGATION, q, 1, 293.15)) << q;
  }
  EXPECT_EQ("50 mm/min cross-head speed, at break, ISO(527)ISO", text(run().at(OMNITECH, P::PERCENT_ELONGATION, 1, 0).note));
  EXPECT_EQ(2.35, run().value(OMNITECH, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(2.5, run().value(OMNITECH, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  // Both speeds of the yield strength sit in phase 0 as orientations, so a second phase must not
  // exist.
  EXPECT_EQ(nullptr, run().find(OMNITECH, P::YIELD_STRENGTH, 1));
}

// 9.0e-5 1/K in every direction over the ISO 10350 range; the sheet's
// straight density within 1.1e-4 g/cm3 of 1.06 / (1 + dL/L)^3.
TEST(ABSsP07_OmnitechHCTABS35, ExpansionAndDensity) {
  const double t0 = ConstantsForPlasticsData::ISO_10350_MIN_T, t1 = ConstantsForPlasticsData::ISO_10350_MAX_T;
  // Pins the shared range constants themselves, since the worked numbers below hold only for these
  // two ends; the upper one is 328.16, not 328.15.
  EXPECT_EQ(293.0, t0);
  EXPECT_EQ(328.16, t1);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(OMNITECH, p, 0, o);
      EXPECT_EQ(t0, d.getTemperature(0)) << p;
      EXPECT_EQ(t1, d.getTemperature(1)) << p;
      // The mean coefficient and dL/L are referred to 293 K, while the local coefficient needs no
      // reference length and carries 0.
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_NEAR(0.0, run().value(OMNITECH, P::DL_L, 0, o, 293), 1e-15);
    // 9.0e-5 * (328.16 - 293) = 9.0e-5 * 35.16 = 3.1644e-3, the same for all three orientations.
    EXPECT_NEAR(3.1644e-3, run().value(OMNITECH, P::DL_L, 0, o, t1), 1e-12);
    // With a constant coefficient the mean and the local one are equal, so both properties must
    // hold the same equation text.
    EXPECT_EQ(text(run().at(OMNITECH, P::MTE, 0, o).getEquation(0)), text(run().at(OMNITECH, P::CTE, 0, o).getEquation(0)));
  }
  EXPECT_EQ(text(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), text(run().at(OMNITECH, P::MTE, 0, 2).note));
  EXPECT_EQ("limited data, transverse to the flow direction, ISO(11359-2)ISO", text(run().at(OMNITECH, P::MTE, 0, 1).note));
  EXPECT_NEAR(1.060049, run().value(OMNITECH, P::DENSITY, 0, -1, t0), 1e-6);
  EXPECT_NEAR(1.050103, run().value(OMNITECH, P::DENSITY, 0, -1, t1), 1e-6);
  // The stored density is a straight line but the cube law is curved, hence the wide tolerance. At
  // 328.16 K the law gives 1.06 / 1.0031644^3 = 1.050001 against the stored 1.050103, a gap of
  // about 1.02e-4. Orientation 2, the weighted average, supplies dL/L.
  for (double t : {t0, 310.0, t1}) {
    const double grown = 1 + run().value(OMNITECH, P::DL_L, 0, 2, t);
    EXPECT_NEAR(1.06 / (grown * grown * grown), run().value(OMNITECH, P::DENSITY, 0, -1, t), 1.1e-4) << t;
  }
}

}  // namespace
