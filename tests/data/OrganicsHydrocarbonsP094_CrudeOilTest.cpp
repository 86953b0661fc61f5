// The crude oil of the Bo-hai oil field (zDefineOrganicsHydrocarbonsP094):
// its record and liquid density, and the 24 apparent-viscosity sets against
// the shear rate, tested at 20 C and 30 C with added sand, with increasing
// and decreasing shear rate and their average.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP093_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p093;

const Fluids& r() { return nextRun(); }

const BlockOfData& shear(int phase, int o) { return r().at(CRUDE_OIL, P::APPARENT_VISCOSITY, phase, o); }

TEST(OrganicsHydrocarbonsP094_CrudeOil, TheRecordAndItsDensity) {
  const Material& m = r().record(5);
  EXPECT_EQ(CRUDE_OIL, m.getUniqueID());
  EXPECT_EQ("Crude oil", str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("33.2 saturates, 26.2 aromatics, 37.2 resins, 3.4 asphaltenes (wt %)", str(m.getComposition()));
  EXPECT_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(24, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);
  // The density is the liquid's (phase 1), the one set outside phase 0.
  const BlockOfData& rho = r().at(CRUDE_OIL, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r().phaseLabel(CRUDE_OIL, P::DENSITY, 1));
  EXPECT_NEAR(0.995, valueAt(rho, P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ(0u, str(rho.getNote()).find("from the Bo-hai oil field in China"));
  EXPECT_EQ(nullptr, r().find(CRUDE_OIL, P::DENSITY, 0));
  // Every set cites the one Applied Rheology paper with version 976.
  const std::string ref = str(rho.getReference());
  EXPECT_NE(std::string::npos, ref.find("Applied Rheology, v27"));
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
    EXPECT_EQ(ref, str(d.getReference())) << p << "|" << phase << "|" << o;
    EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr())) << p << "|" << phase << "|" << o;
  });
}

// Twelve orientations in phase 0, six in phases 1 and 2; each with its
// label and note, the test temperature converted from Celsius, a
// polynomial in the shear rate from 0.5 1/s to 200 1/s at most.
TEST(OrganicsHydrocarbonsP094_CrudeOil, PhasesOrientationsLabelsAndNotes) {
  for (int phase = 0; phase < 3; ++phase) {
    EXPECT_EQ(CRUDE_DIRECTIONS[phase], r().phaseLabel(CRUDE_OIL, P::APPARENT_VISCOSITY, phase));
    EXPECT_EQ(nullptr, r().find(CRUDE_OIL, P::APPARENT_VISCOSITY, phase, crudeOrientations(phase)));
    for (int o = 0; o < crudeOrientations(phase); ++o) {
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      const BlockOfData& d = shear(phase, o);
      EXPECT_EQ(crudeLabel(o), r().orientationLabel(CRUDE_OIL, P::APPARENT_VISCOSITY, phase, o));
      EXPECT_EQ(crudeNote(phase, o), str(d.getNote()));
      EXPECT_DOUBLE_EQ(o < 6 ? 293.15 : 303.15, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      EXPECT_GE(d.getTemperature(0), 0.5);
      EXPECT_LE(d.getTemperature(d.getNumOfEqu()), 200);
    }
  }
}

// The 20 C sets run one polynomial; the 30 C sets three to 200 1/s, but two
// for 0.2 g/ml of sand, whose third breakpoint is its end.
TEST(OrganicsHydrocarbonsP094_CrudeOil, TheThirtyDegreeSetsRunInSegments) {
  const struct {
    int o;
    std::vector<double> x;
  } rows[] = {{0, {0.5, 92}},           {5, {1, 65}},           {6, {2, 70, 105, 200}}, {8, {1, 82, 148, 200}},
              {10, {2, 86, 200}},       {11, {2.5, 47, 80, 200}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.o);
    expectBreakpoints(shear(0, row.o), row.x);
  }
  for (int phase = 1; phase < 3; ++phase)
    for (int o = 0; o < 6; ++o) EXPECT_EQ(1, shear(phase, o).getNumOfEqu()) << phase << "|" << o;
}

// The quoted curves without sand: at 20 C and 10 1/s the cubic gives
// 28.672 - 4.344 + 0.609 - 0.029 = 24.908 Pa-s; at 30 C and 20 1/s the
// first quintic gives 12.818 Pa-s, at 150 1/s the sextic 7.703 Pa-s.
TEST(OrganicsHydrocarbonsP094_CrudeOil, TheQuotedCurvesWithoutSand) {
  EXPECT_NEAR(24.908, valueAt(shear(0, 0), P::APPARENT_VISCOSITY, 10), 1e-3);
  EXPECT_NEAR(12.818, valueAt(shear(0, 6), P::APPARENT_VISCOSITY, 20), 1e-3);
  EXPECT_NEAR(7.703, valueAt(shear(0, 6), P::APPARENT_VISCOSITY, 150), 1e-3);
}

// The oil thins with shear; sand thickens it, the warmer oil is thinner,
// the decreasing shear rate finds it thinner than the increasing one, and
// the average lies halfway.
TEST(OrganicsHydrocarbonsP094_CrudeOil, SandShearAndTemperatureActTheRheologyWay) {
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 0; o < crudeOrientations(phase); ++o) {
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      if (!(phase == 0 && o == 6)) expectFalls(shear(phase, o), P::APPARENT_VISCOSITY);
    }
  const auto eta = [](int phase, int o, double rate) { return valueAt(shear(phase, o), P::APPARENT_VISCOSITY, rate); };
  for (double rate : {20.0, 60.0}) {
    SCOPED_TRACE(rate);
    for (int phase = 0; phase < 3; ++phase)
      for (int o = 1; o < 6; ++o) EXPECT_GT(eta(phase, o, rate), eta(phase, o - 1, rate)) << phase << "|" << o;
    for (int o = 7; o < 12; ++o) EXPECT_GT(eta(0, o, rate), eta(0, o - 1, rate)) << o;
    for (int o = 0; o < 6; ++o) {
      EXPECT_LT(eta(0, o + 6, rate), 0.8 * eta(0, o, rate)) << o;
      EXPECT_LT(eta(1, o, rate), eta(0, o, rate)) << o;
      const double mean = (eta(0, o, rate) + eta(1, o, rate)) / 2;
      EXPECT_NEAR(mean, eta(2, o, rate), (o == 0 ? 0.03 : 0.01) * mean) << o;
    }
  }
}

}  // namespace
