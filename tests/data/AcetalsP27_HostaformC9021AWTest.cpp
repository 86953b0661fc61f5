// The lubricated Hostaform C 9021 AW and AW XAP 2 LS (zDefineAcetalsP27):
// records and counts, sources and versions, the second grade's data the
// first's, tensile values over temperature, resistivities, expansion along
// the flow with the density, dielectric data, stress-strain curves to
// yield and AW's tensile creep at 80 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long AW = 13471, LS = 13472;

const Run& run() { return classRun(27, 2); }

// clang-format off
const Record RECORDS[] = {
    {AW, "Hostaform C 9021 AW",          0, 439.15, 0, 29, 5},
    {LS, "Hostaform C 9021 AW XAP 2 LS", 0, 439.15, 0, 15, 7},
};
// clang-format on

// AW's note leads with its UL rating, the other's is the breakdown strength
// alone; both lubricated alike.
TEST(AcetalsP27_HostaformC9021AW, AppendsTwoGrades) {
  expectRecords(run(), RECORDS);
  const std::string rating = str(UserLabels::getULFlammability("HB", "1.5-3")) + ", ";
  EXPECT_EQ(rating + str(run().byId(LS).getMaterialNote()), str(run().byId(AW).getMaterialNote()));
  EXPECT_EQ(str(run().byId(AW).getComposition()), str(run().byId(LS).getComposition()));
  EXPECT_EQ(str(run().byId(AW).getOtherNames()), str(run().byId(LS).getOtherNames()));
}

TEST(AcetalsP27_HostaformC9021AW, SourcesAndVersions) { expectHostaformSources(run(), "950"); }

// Every data set of AW XAP 2 LS but its flexural values is AW's, labels,
// notes, breakpoints, texts and extra values alike, the modulus but its
// value.
TEST(AcetalsP27_HostaformC9021AW, TheSecondGradeHasTheFirstsData) {
  int compared = 0;
  DataTest::forEachDataSet(run().byId(LS), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    if (p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH) {
      EXPECT_EQ(nullptr, run().find(AW, p, q, r));
      return;
    }
    const BlockOfData& a = run().at(AW, p, q, r);
    EXPECT_EQ(run().phaseLabel(AW, p, q), run().phaseLabel(LS, p, q));
    EXPECT_EQ(str(a.note), str(d.note));
    EXPECT_EQ(a.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(a.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(a.getTemperature(k), d.getTemperature(k)) << k;
    }
    if (p != P::ELASTIC_MODULUS) {
      for (int k = 0; k < d.getNumOfEqu(); ++k) {
        EXPECT_EQ(str(a.getEquation(k)), str(d.getEquation(k))) << k;
      }
    }
    ++compared;
  });
  EXPECT_EQ(20, compared);
  EXPECT_EQ(2.6, run().value(AW, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(2.45, run().value(LS, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO 178", run().phaseLabel(LS, P::FLEXURAL_STRENGTH, 0));
}

// The yield strength and elongation at yield over 233 K to 353.16 K, the
// elongation at yield within 0.8 % of the strains that end the
// stress-strain curves, the elongation at break a single value above.
TEST(AcetalsP27_HostaformC9021AW, TensileValues) {
  for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(AW, p, 0, p == P::YIELD_STRENGTH ? 0 : 1);
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.16, d.getTemperature(1)) << p;
  }
  EXPECT_TRUE(run().at(AW, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& ss = run().at(AW, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double t = ss.getRefTemperatureK(), end = ss.getTemperature(ss.getNumOfEqu());
    EXPECT_NEAR(100 * end, run().value(AW, P::PERCENT_ELONGATION, 0, 1, t), 0.8) << t;
    EXPECT_GT(run().value(AW, P::PERCENT_ELONGATION, 0, 0, 293.15), run().value(AW, P::PERCENT_ELONGATION, 0, 1, t));
  }
}

// One resistivity pair, expansion along the flow alone, 110e-6 1/K, the
// density 1.4103 g/cm3 at 293 K along it, the permittivity 3.8 and the
// dissipation factor from 0.0020 to 0.0050.
TEST(AcetalsP27_HostaformC9021AW, PhysicalValues) {
  expectVolumeResistivity(run(), AW, 1e12);
  EXPECT_EQ(1e14, run().value(AW, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  const std::pair<int, double> refs[] = {{P::DL_L, 293.0}, {P::MTE, 293.0}, {P::CTE, 0.0}};
  for (const auto& r : refs) {
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(AW, r.first, 0, 0));
    EXPECT_EQ(r.second, run().at(AW, r.first, 0, 0).getRefTemperatureK()) << r.first;
    EXPECT_EQ(nullptr, run().find(AW, r.first, 0, 1)) << r.first;
  }
  EXPECT_NEAR(0.0, run().value(AW, P::DL_L, 0, 0, 293), 1e-12);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run().at(AW, P::DENSITY, 0).note));
  const double rho = run().value(AW, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(1.4103, rho, 1e-4);
  for (double t : {300.0, 328.16}) {
    EXPECT_NEAR(1.1e-4, run().value(AW, P::MTE, 0, 0, t), 1e-12) << t;
    EXPECT_NEAR(1.1e-4, run().value(AW, P::CTE, 0, 0, t), 1e-12) << t;
    const double grown = 1 + run().value(AW, P::DL_L, 0, 0, t);
    EXPECT_NEAR(rho / (grown * grown * grown), run().value(AW, P::DENSITY, 0, -1, t), 3e-4) << t;
  }
  expectIec60250Dielectric(run(), AW, 3.8, 0.0020, 0.0050);
}

TEST(AcetalsP27_HostaformC9021AW, StressStrainToYield) {
  expectStressStrainToYield(run(), AW, {-40, -20, 0, 23, 40, 60, 80});
}

// At 80 C: creep moduli under 10 and 15 MPa, isochronous curves after 0.1
// to 100 h reaching 10 MPa at the strain up to which they are
// interpolated and 15 MPa at their end, creep strengths to 1 to 3 % total
// strain (five phases of one orientation), falling with time and rising
// with the strain; AW XAP 2 LS has none.
TEST(AcetalsP27_HostaformC9021AW, TensileCreep) {
  expectCreepModuli(run(), AW, 0, 80, {{10, {0.1, 6, 1000}}, {15, {0.1, 1, 130, 380}}});
  const std::vector<IsochronousCurve> curves = {
      {{"0.1", 0.1}, {0, 0.0241}, 0.0155}, {{"0.3", 0.3}, {0, 0.0263}, 0.0164}, {{"1", 1}, {0, 0.0289}, 0.0174},
      {{"3", 3}, {0, 0.0315}, 0.0183},     {{"10", 10}, {0, 0.0347}, 0.0193},   {{"30", 30}, {0, 0.0379}, 0.0202},
      {{"100", 100}, {0, 0.0416}, 0.0211}};
  expectIsochronousCurves(run(), AW, 0, 80, false, curves);
  for (std::size_t o = 0; o < curves.size(); ++o) {
    EXPECT_NEAR(10.0, run().value(AW, P::ISOCHRONOUS_CREEP, 0, (int)o, curves[o].upTo), 0.01) << o;
    EXPECT_NEAR(15.0, run().value(AW, P::ISOCHRONOUS_CREEP, 0, (int)o, curves[o].x.back()), 0.03) << o;
  }
  const int CS = P::CREEP_STRENGTH;
  const struct {
    const char* label;
    double pct, from;
  } strengths[] = {{"1% ", 1, 0.1}, {"1.5% ", 1.5, 0.1}, {"2% ", 2, 0.1}, {"2.5% ", 2.5, 0.3}, {"3% ", 3, 3}};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(AW, CS, q, 0);
    EXPECT_EQ(strengths[q].label + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(AW, CS, q));
    EXPECT_EQ("tested at $$80C$$", run().orientationLabel(AW, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", ISO(899-1)ISO", str(d.note));
    EXPECT_EQ(strengths[q].pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(80), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(strengths[q].from, d.getTemperature(0));
    EXPECT_EQ(100.0, d.getTemperature(1));
    EXPECT_EQ(nullptr, run().find(AW, CS, q, 1));
    EXPECT_GT(run().value(AW, CS, q, 0, strengths[q].from), run().value(AW, CS, q, 0, 100));
    if (q > 0) {
      EXPECT_GT(run().value(AW, CS, q, 0, 100), run().value(AW, CS, q - 1, 0, 100));
    }
  }
  EXPECT_EQ(nullptr, run().find(AW, CS, 5, 0));
  for (int p : {(int)P::CREEP_MODULUS_PLASTICS, (int)P::ISOCHRONOUS_CREEP, CS}) {
    EXPECT_EQ(nullptr, run().find(LS, p, 0, 0)) << p;
  }
}

}  // namespace
