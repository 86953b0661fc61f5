// Celcon M90 ECO-B and M90-34 (zDefineAcetalsP07): records and counts,
// sources and versions, ECO-B's data set for set those of Celcon M90
// (zDefineAcetalsP06), M90-34's values, curves over temperature and
// stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/UserLabels.h"
#include "data/AcetalsM90Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

// M90 is a record of class 6, so it has to be looked up in classRun(6, 1); only the other two uids
// belong to run().
constexpr long M90 = 13260, ECO_B = 13246, M90_34 = 13247;

// The second argument matches the number of rows in RECORDS and has to change with it.
const Run& run() { return classRun(7, 2); }

// clang-format off
const Record RECORDS[] = {
    {ECO_B,  "Celcon M90 ECO-B", 0, 439.15, 0, 54, 9},
    {M90_34, "Celcon M90-34",    0, 438.15, 0, 8,  3},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP07_CelconM90ECOBAndM90_34, AppendsTwoGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("unfilled POM", text(run().byId(M90_34).getComposition()));
  const Material& m90 = classRun(6, 1).byId(M90);
  EXPECT_EQ(text(m90.getOtherNames()), text(run().byId(ECO_B).getOtherNames()));
  EXPECT_EQ(text(m90.getComposition()), text(run().byId(ECO_B).getComposition()));
  EXPECT_EQ(m90.getTmp(), run().byId(ECO_B).getTmp());
}

TEST(AcetalsP07_CelconM90ECOBAndM90_34, SourcesAndVersions) { expectDataSheetSources(run()); }

// ECO-B holds Celcon M90's sets, one for one: labels, notes, bounds,
// texts and numbers.
TEST(AcetalsP07_CelconM90ECOBAndM90_34, EcoBHoldsTheSetsOfM90) {
  const AcetalsTest::Run& m90 = classRun(6, 1);
  // Counts the sets that were compared to the end, so that a walk that visits nothing or breaks
  // off early cannot pass.
  int compared = 0;
  DataTest::forEachDataSet(run().byId(ECO_B), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& c = m90.at(M90, p, q, r);
    EXPECT_EQ(m90.phaseLabel(M90, p, q), run().phaseLabel(ECO_B, p, q));
    // r is negative for a set held at phase level, which has no orientation and so no orientation
    // label to compare.
    if (r >= 0) {
      EXPECT_EQ(m90.orientationLabel(M90, p, q, r), run().orientationLabel(ECO_B, p, q, r));
    }
    EXPECT_EQ(text(c.note), text(d.note));
    EXPECT_EQ(c.isSinglePointData(), d.isSinglePointData());
    EXPECT_EQ(c.getEquationType(), d.getEquationType());
    EXPECT_EQ(c.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // The loops below index both sets with the count of d, so the counts must agree first. A
    // mismatch leaves only this call of the lambda: the walk goes on with the next set, and
    // compared ends below 63.
    ASSERT_EQ(c.getNumOfEqu(), d.getNumOfEqu());
    // n equations have n + 1 bounds, hence <= here and < in the loop over the equations.
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(c.getTemperature(k), d.getTemperature(k)) << k;
    }
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(text(c.getEquation(k)), text(d.getEquation(k))) << k;
    }
    ++compared;
  });
  // The walk covers ECO-B's sets only and would not notice a set that M90 alone holds. Equal
  // totals on both sides close that gap; 63 is the 54 + 9 of ECO-B's row in RECORDS.
  EXPECT_EQ(63, compared);
  EXPECT_EQ(63, DataTest::countDataSets(m90.byId(M90)));
  expectM90Data(run(), ECO_B);
}

// M90-34: the yield strength from 243 K, the elongations from 233 K, all
// to 393.16 K at 50 mm/min; the density as a value, no melt, electrical
// or creep data.
TEST(AcetalsP07_CelconM90ECOBAndM90_34, ValuesOfM90_34) {
  EXPECT_EQ(243.0, run().at(M90_34, P::YIELD_STRENGTH, 0, 0).getTemperature(0));
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(233.0, run().at(M90_34, P::PERCENT_ELONGATION, 0, o).getTemperature(0)) << o;
    EXPECT_EQ(393.16, run().at(M90_34, P::PERCENT_ELONGATION, 0, o).getTemperature(1)) << o;
  }
  EXPECT_EQ(393.16, run().at(M90_34, P::YIELD_STRENGTH, 0, 0).getTemperature(1));
  EXPECT_EQ("ISO 527, " + text(UserLabels::getCrossHeadSpeedLabel(50)),
            run().phaseLabel(M90_34, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(M90_34, P::PERCENT_ELONGATION, 0, 1));
  // The samples start at 243 K and end just below the upper bound of 393.16 K, so both elongation
  // curves are evaluated inside their range.
  for (double t : {243.0, 293.0, 353.0, 393.0}) {
    EXPECT_GT(run().value(M90_34, P::PERCENT_ELONGATION, 0, 0, t), run().value(M90_34, P::PERCENT_ELONGATION, 0, 1, t))
        << t;
  }
  EXPECT_TRUE(run().at(M90_34, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.41, run().value(M90_34, P::DENSITY, 0, -1, 293.15));
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::POISSONS_RATIO, P::FLEXURAL_STRENGTH, P::DL_L}) {
    EXPECT_EQ(nullptr, run().find(M90_34, p, 0)) << p;
  }
  // Phase 1 is the melt, phase 0 the solid.
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(M90_34, p, 1)) << p;
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(M90_34, p, 0, 0)) << p;
  }
}

// M90-34's five curves at 50 mm/min from -29 to 120 C, tested to fracture,
// their peak stress falling with the temperature.
TEST(AcetalsP07_CelconM90ECOBAndM90_34, StressStrainOfM90_34) {
  // Each list holds the strain bounds of the segments: {0, 0.04, 0.167} is two segments, the
  // four-number lists three. The position in the outer list is the orientation index used in the
  // loop below.
  expectSheetStressStrain(run(), M90_34, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{-29, {0, 0.04, 0.167}},
                           {-20, {0, 0.036, 0.18}},
                           {23, {0, 0.0345, 0.1, 0.357}},
                           {80, {0, 0.0452, 0.109, 0.378}},
                           {120, {0, 0.048, 0.09, 0.3211}}});
  // Starts above any peak, so that the first curve passes and each later one is held against its
  // colder neighbour.
  double last = 1e9;
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(M90_34, P::ENG_STRESS_ENG_STRAIN, 0, o);
    // For these curves the bounds are strains, not temperatures. The last index depends on the
    // number of segments, 2 at -29 C but 3 at 23 C, where end is 0.357.
    const double end = d.getTemperature(d.getNumOfEqu());
    double top = 0;
    // 200 even steps up to and including the end strain, at 23 C 0.001785 each; the peak is the
    // largest sample, not an exact maximum.
    for (int k = 1; k <= 200; ++k)
      top = std::max(top, run().value(M90_34, P::ENG_STRESS_ENG_STRAIN, 0, o, end * k / 200));
    EXPECT_LT(top, last) << o;
    last = top;
  }
}

}  // namespace
