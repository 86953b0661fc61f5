// Hostaform C 9021 ECO-B, the first record of zDefineAcetalsP28: the
// class's records and counts, sources and versions, the data ECO-B shares
// with Hostaform C 9021 and 10/9005, the melt, resistivities, expansion,
// dielectric data, stress-strain curves and tensile creep at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long ECOB = 13473, FC = 13477, FCT1 = 13478, C9021 = 13467, BLACK = 13469;

const Run& run() { return classRun(28, 3); }

// clang-format off
const Record RECORDS[] = {
    {ECOB, "Hostaform C 9021 ECO-B", 0, 439.15, 0, 40, 6},
    {FC,   "Hostaform C 9021 FC",    0, 439.15, 0, 26, 5},
    {FCT1, "Hostaform C 9021 FCT1",  0, 439.15, 0,  1, 8},
};
// clang-format on

// Three grades and no separator, their IDs not consecutive.  ECO-B's note
// is its UL rating and FC's note, the breakdown strength; FCT1, lubricated,
// has none.
TEST(AcetalsP28_HostaformC9021ECOB, AppendsThreeGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", " + str(run().byId(FC).getMaterialNote()),
            str(run().byId(ECOB).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(FCT1).getMaterialNote()));
  EXPECT_EQ(str(run().byId(ECOB).getComposition()), str(run().byId(FC).getComposition()));
  EXPECT_NE(std::string::npos, str(run().byId(FCT1).getComposition()).find("lubricated"));
  EXPECT_NE(std::string::npos, str(run().byId(FCT1).getOtherNames()).find("lubricated"));
}

TEST(AcetalsP28_HostaformC9021ECOB, SourcesAndVersions) { expectHostaformSources(run()); }

// Where its data sheet matches Hostaform C 9021's (the tensile curves, the
// expansion and the density, the melt viscosities) and 10/9005's (the
// creep modulus under 5 MPa, the isochronous curves after 1 and 1,000 h,
// the creep strengths), the texts are theirs.
TEST(AcetalsP28_HostaformC9021ECOB, TheTextsItSharesWithHostaformC9021) {
  const AcetalsTest::Run& c9021 = classRun(25, 3);
  const AcetalsTest::Run& black = classRun(26, 2);
  const struct {
    const AcetalsTest::Run& other;
    long uid;
    int p, q, r;
  } shared[] = {
      {c9021, C9021, P::YIELD_STRENGTH, 0, 0},
      {c9021, C9021, P::PERCENT_ELONGATION, 0, 0},
      {c9021, C9021, P::PERCENT_ELONGATION, 0, 1},
      {c9021, C9021, P::DL_L, 0, 2},
      {c9021, C9021, P::DENSITY, 0, -1},
      {c9021, C9021, P::APPARENT_VISCOSITY, 1, 0},
      {c9021, C9021, P::APPARENT_VISCOSITY, 1, 1},
      {c9021, C9021, P::APPARENT_VISCOSITY, 1, 2},
      {black, BLACK, P::CREEP_MODULUS_PLASTICS, 0, 0},
      {black, BLACK, P::ISOCHRONOUS_CREEP, 0, 0},
      {black, BLACK, P::ISOCHRONOUS_CREEP, 0, 3},
      {black, BLACK, P::CREEP_STRENGTH, 0, 0},
      {black, BLACK, P::CREEP_STRENGTH, 1, 0},
      {black, BLACK, P::CREEP_STRENGTH, 2, 0},
  };
  for (const auto& s : shared) {
    SCOPED_TRACE(testing::Message() << s.p << "|" << s.q << "|" << s.r);
    const BlockOfData &mine = run().at(ECOB, s.p, s.q, s.r), &theirs = s.other.at(s.uid, s.p, s.q, s.r);
    ASSERT_EQ(theirs.getNumOfEqu(), mine.getNumOfEqu());
    for (int k = 0; k < mine.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(theirs.getEquation(k)), str(mine.getEquation(k))) << k;
    }
    for (int k = 0; k <= mine.getNumOfEqu(); ++k) {
      EXPECT_EQ(theirs.getTemperature(k), mine.getTemperature(k)) << k;
    }
    EXPECT_EQ(str(theirs.note), str(mine.note));
  }
}

// The melt, the calculated diffusivity noted with the melts' note, and the
// resistivities.
TEST(AcetalsP28_HostaformC9021ECOB, MeltAndResistivities) {
  expectHostaformMelt(run(), ECOB, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " +
                str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS),
            str(run().at(ECOB, P::THERMAL_DIFFUSIVITY, 1, 0).note));
  EXPECT_EQ("effective value", run().orientationLabel(ECOB, P::THERMAL_DIFFUSIVITY, 1, 1));
  EXPECT_EQ(1e14, run().value(ECOB, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), ECOB, 1e12);
}

TEST(AcetalsP28_HostaformC9021ECOB, ExpansionAndDielectric) {
  expectFlowExpansion(run(), ECOB, 1.1e-4, 1.1e-4, 1.4103);
  expectIec60250Dielectric(run(), ECOB, 4.0, 0.0020, 0.0050);
  expectHostaformViscosities(run(), ECOB, {180, 200, 220}, 100, 10000);
}

// At -40, 23 and 80 C tested to fracture, softer the hotter.
TEST(AcetalsP28_HostaformC9021ECOB, StressStrain) {
  expectSheetStressStrain(
      run(), ECOB, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
      {{-40, {0, 0.0355, 0.0652, 0.154}}, {23, {0, 0.0322, 0.0826, 0.352}}, {80, {0, 0.0361, 0.135, 0.483}}});
  for (int o = 1; o < 3; ++o) {
    for (double e : {0.01, 0.03, 0.1, 0.15}) {
      EXPECT_LT(run().value(ECOB, P::ENG_STRESS_ENG_STRAIN, 0, o, e),
                run().value(ECOB, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " " << e;
    }
  }
}

TEST(AcetalsP28_HostaformC9021ECOB, TensileCreep) {
  expectTensileCreep(run(), ECOB, 23, {5, 10, 15, 20, 25, 30}, decades(), {{1, 1}, {2, 10}, {3, 1000}});
}

}  // namespace
