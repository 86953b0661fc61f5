// The unfilled Hostaform grades C 9021 SW and C 9021 TF (zDefineAcetalsP35):
// records and counts, sources and versions, values to ISO, resistivities,
// expansion along the flow, the dielectric pair, stress-strain curves and
// tensile creep at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long SW = 13495, TF = 13496;

const Run& run() { return classRun(35, 2); }

// clang-format off
const Record RECORDS[] = {
    {SW, "Hostaform C 9021 SW", 0, 439.15, 0, 32, 5},
    {TF, "Hostaform C 9021 TF", 0, 439.15, 0, 27, 9},
};
// clang-format on

TEST(AcetalsP35_HostaformC9021SWAndTF, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.6-3.18")), str(run().byId(SW).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(SW).getComposition()).find("lubricated, unfilled, "));
  EXPECT_EQ(str(run().byId(SW).getMaterialNote()) + ", breakdown strength (AC) = DS(33 kV/mm)DS",
            str(run().byId(TF).getMaterialNote()));
}

TEST(AcetalsP35_HostaformC9021SWAndTF, SourcesAndVersions) { expectHostaformSources(run()); }

// C 9021 SW: its yield strength and elongation at yield over temperature
// (the latter two lines meeting at 296 K), no flexural modulus.
TEST(AcetalsP35_HostaformC9021SWAndTF, ValuesOfSW) {
  expectYieldGradeValues(run(), SW, 2.85, -1, 16, 373.16);
  const BlockOfData& el = run().at(SW, P::PERCENT_ELONGATION, 0, 1);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 296), DataTest::polynomialValue(el.getEquation(1), 296),
              0.01);
  expectParallelExpansion(run(), SW, 1.2e-4, 1.4203);
  expectDielectric(run(), SW, 4.1, 4.1, 3.5e-3, 7.5e-3);
}

// Eight test temperatures to yield, two segments each, ending at the yield
// strength over temperature; the elongation at yield the data sheet gives
// lies within 1.5 %-points of their end strains.
TEST(AcetalsP35_HostaformC9021SWAndTF, StressStrainOfSW) {
  expectStressStrainToYield(run(), SW,
                            {{-40, {0, 0.0253, 0.0481}},
                             {-20, {0, 0.0237, 0.0523}},
                             {0, {0, 0.023, 0.056}},
                             {23, {0, 0.023, 0.0583}},
                             {40, {0, 0.0334, 0.0722}},
                             {60, {0, 0.039, 0.11}},
                             {80, {0, 0.0384, 0.103}},
                             {100, {0, 0.041, 0.0952}}},
                            1.5);
}

// C 9021 SW's tensile creep at 23 C under 5 to 25 MPa: each isochronous
// curve reaches 25 MPa at its end and every creep modulus's stress at the
// strain that modulus gives (within 2 %).
TEST(AcetalsP35_HostaformC9021SWAndTF, TensileCreepOfSW) {
  const std::vector<double> stresses = {5, 10, 15, 20, 25};
  expectTensileCreep(run(), SW, 23, stresses, decades(), {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 10}, {2.5, 100}, {3, 1000}});
  const std::vector<Duration> times = decades();
  for (std::size_t o = 0; o < times.size(); ++o) {
    const BlockOfData& ic = run().at(SW, P::ISOCHRONOUS_CREEP, 0, (int)o);
    EXPECT_NEAR(25, run().value(SW, P::ISOCHRONOUS_CREEP, 0, (int)o, ic.getTemperature(ic.getNumOfEqu())), 0.1)
        << times[o].shown;
  }
  expectIsochronousFromModuli(run(), SW, stresses, times, 0, 0.02);
}

// C 9021 TF: Poisson's ratio with the moduli from it, the yield strength
// and elongation at yield over 293 to 393.16 K, the flexural modulus.
TEST(AcetalsP35_HostaformC9021SWAndTF, ValuesOfTF) {
  expectPoissonModuli(run(), TF, 2.5, 0.37);
  EXPECT_EQ(nullptr, run().find(SW, P::POISSONS_RATIO, 0, -1));
  EXPECT_EQ(16.0, run().value(TF, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(2.4, run().value(TF, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(1e14, run().value(TF, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (int o : {-1, 1}) {
    const int p = o < 0 ? P::YIELD_STRENGTH : P::PERCENT_ELONGATION;
    const BlockOfData& d = run().at(TF, p, 0, o < 0 ? 0 : o);
    EXPECT_EQ(str(run().at(SW, p, 0, o < 0 ? 0 : o).note), str(d.note)) << p;
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(393.16, d.getTemperature(1)) << p;
  }
  expectVolumeResistivity(run(), TF, 1e12);
  expectParallelExpansion(run(), TF, 1.1e-4, 1.5103);
  expectDielectric(run(), TF, 3.7, 3.7, 2e-3, 8e-3);
}

// C 9021 TF to fracture at 23 to 120 C, the last two drawn to 243 %.
TEST(AcetalsP35_HostaformC9021SWAndTF, StressStrainOfTF) {
  expectSheetStressStrain(run(), TF, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.00814, 0.0366, 0.147}},
                           {80, {0, 0.0203, 0.102, 1.03}},
                           {100, {0, 0.0326, 0.126, 2.43}},
                           {120, {0, 0.0122, 0.0977, 0.696, 2.43}}});
}

// C 9021 TF's tensile creep at 23 C in plastic strain: creep moduli under
// 10 to 20 MPa from 0.05 to 1,000 h, isochronous curves after 0.1 to
// 1,000 h from 10 MPa at their inner breakpoint to 20 MPa at their end,
// and creep strengths to 0.5 to 1.5 % plastic strain, each the
// isochronous stress at that strain (within 0.2 MPa).
TEST(AcetalsP35_HostaformC9021SWAndTF, TensileCreepOfTF) {
  const std::vector<PlasticDuration> d = {
      {"0.1", 0.1, 0.00431, 0.0096}, {"0.3", 0.3, 0.00455, 0.0103}, {"1", 1, 0.00487, 0.0113},
      {"3", 3, 0.00523, 0.0126},     {"10", 10, 0.00568, 0.0142},   {"30", 30, 0.00616, 0.0157},
      {"100", 100, 0.00674, 0.0176}, {"300", 300, 0.00733, 0.0195}, {"1,000", 1000, 0.00805, 0.0214}};
  expectPlasticCreep(run(), TF, 23, {10, 15, 20}, 0.05, 1000, d);
  const struct { double pct, from; } strengths[] = {{0.5, 0.1}, {1, 0.3}, {1.5, 30}};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(strengths[q].pct);
    const BlockOfData& cs = run().at(TF, P::CREEP_STRENGTH, q, 0);
    EXPECT_EQ(strengths[q].pct, cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(strengths[q].from, cs.getTemperature(0));
    EXPECT_EQ(1000.0, cs.getTemperature(1));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(TF, P::CREEP_STRENGTH, q, 0));
    for (std::size_t o = 0; o < d.size(); ++o) {
      if (d[o].hours < strengths[q].from) continue;
      EXPECT_NEAR(run().value(TF, P::ISOCHRONOUS_CREEP, 0, (int)o, strengths[q].pct / 100),
                  run().value(TF, P::CREEP_STRENGTH, q, 0, d[o].hours), 0.2)
          << d[o].shown;
    }
  }
  EXPECT_EQ(nullptr, run().find(TF, P::CREEP_STRENGTH, 3, 0));
}

}  // namespace
