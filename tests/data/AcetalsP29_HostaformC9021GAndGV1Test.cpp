// The lubricated Hostaform C 9021 G and, behind a separator, the glass
// fibre reinforced C 9021 GV1/10 and GV1/20 (zDefineAcetalsP29): records
// and counts, sources and versions, G's tensile curves, expansion, melt
// viscosities and stress-strain curves to yield; the glass grades' values
// at 5 mm/min, expansion by flow direction with the density, their shared
// dissipation factor and stress-strain curves stopped before fracture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long G = 13479, GV10 = 13480, GV20 = 13481;

const Run& run() { return classRun(29, 4); }

// clang-format off
const Record RECORDS[] = {
    {G,    "Hostaform C 9021 G",      0, 439.15, 0,  17, 6},
    {-1,   "-----",                   0, 0,      0,  0,  0},
    {GV10, "Hostaform C 9021 GV1/10", 0, 439.15, 10, 22, 8},
    {GV20, "Hostaform C 9021 GV1/20", 0, 439.15, 20, 22, 8},
};
// clang-format on

// The glass grades' notes lead with their UL rating, then G's breakdown
// strength; G is lubricated, the others glass fibre reinforced by their
// filler content.
TEST(AcetalsP29_HostaformC9021GAndGV1, AppendsThreeGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  const std::string rating = str(UserLabels::getULFlammability("HB", "1.5-3")) + ", ";
  EXPECT_EQ(rating + str(run().byId(G).getMaterialNote()), str(run().byId(GV10).getMaterialNote()));
  EXPECT_EQ(str(run().byId(GV10).getMaterialNote()), str(run().byId(GV20).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().byId(G).getComposition()).find("lubricated"));
  for (long uid : {GV10, GV20}) {
    const Material& m = run().byId(uid);
    const std::string pct = std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced";
    EXPECT_EQ(0u, str(m.getComposition()).find(pct)) << uid;
    EXPECT_EQ(0u, str(m.getOtherNames()).find(pct)) << uid;
  }
}

TEST(AcetalsP29_HostaformC9021GAndGV1, SourcesAndVersions) { expectHostaformSources(run()); }

// G's yield strength over 233 K to 393.16 K; its elongation at break a
// single value and its elongation at yield a smoothed curve in two pieces
// under the same phase label, within 1.5 % of the strains that end the
// stress-strain curves.
TEST(AcetalsP29_HostaformC9021GAndGV1, TheLubricatedGradesTensileValues) {
  const BlockOfData& ys = run().at(G, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ(233.0, ys.getTemperature(0));
  EXPECT_EQ(393.16, ys.getTemperature(1));
  const BlockOfData& atBreak = run().at(G, P::PERCENT_ELONGATION, 0, 0);
  const BlockOfData& atYield = run().at(G, P::PERCENT_ELONGATION, 0, 1);
  EXPECT_TRUE(atBreak.isSinglePointData());
  EXPECT_EQ(10.0, run().value(G, P::PERCENT_ELONGATION, 0, 0, 293.15));
  ASSERT_EQ(2, atYield.getNumOfEqu());
  const double x[] = {233, 313, 393.16};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(x[k], atYield.getTemperature(k)) << k;
  }
  EXPECT_NEAR(DataTest::polynomialValue(atYield.getEquation(0), 313),
              DataTest::polynomialValue(atYield.getEquation(1), 313), 1e-5);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", data was smoothed, " +
                str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
            str(atYield.note));
  EXPECT_EQ(
      str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
      str(atBreak.note));
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& ss = run().at(G, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double t = ss.getRefTemperatureK(), end = ss.getTemperature(ss.getNumOfEqu());
    EXPECT_NEAR(100 * end, run().value(G, P::PERCENT_ELONGATION, 0, 1, t), 1.5) << t;
  }
}

TEST(AcetalsP29_HostaformC9021GAndGV1, TheLubricatedGradesStressStrainAndMelt) {
  expectStressStrainToYield(run(), G, {-40, 23, 40, 80, 100, 120});
  expectHostaformViscosities(run(), G, {180, 200, 220}, 70, 6700);
  int melt = 0;
  DataTest::forEachDataSet(run().byId(G), [&](int p, int q, int, const BlockOfData&) {
    if (q == 1) {
      EXPECT_EQ(P::APPARENT_VISCOSITY, p);
      ++melt;
    }
  });
  EXPECT_EQ(3, melt);
}

// G's expansion along the flow alone, 120e-6 1/K, with the density along
// the plain expansion, 1.3403 g/cm3 at 293 K; its dielectric pair.
TEST(AcetalsP29_HostaformC9021GAndGV1, TheLubricatedGradesPhysicalValues) {
  expectVolumeResistivity(run(), G, 1e12);
  const std::pair<int, double> refs[] = {{P::DL_L, 293.0}, {P::MTE, 293.0}, {P::CTE, 0.0}};
  for (const auto& r : refs) {
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(G, r.first, 0, 0));
    EXPECT_EQ(r.second, run().at(G, r.first, 0, 0).getRefTemperatureK()) << r.first;
    EXPECT_EQ(nullptr, run().find(G, r.first, 0, 1)) << r.first;
  }
  EXPECT_NEAR(1.2e-4 * (328.16 - 293), run().value(G, P::DL_L, 0, 0, 328.16), 1e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run().at(G, P::DENSITY, 0).note));
  const double rho = run().value(G, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(1.3403, rho, 1e-4);
  const double grown = 1 + run().value(G, P::DL_L, 0, 0, 328.16);
  EXPECT_NEAR(rho / (grown * grown * grown), run().value(G, P::DENSITY, 0, -1, 328.16), 3e-4);
  expectIec60250Dielectric(run(), G, 3.8, 0.0025, 0.0070);
}

// The glass grades: tensile strength and elongation at break at 5 mm/min,
// flexural values, expansion in both flow directions with the density
// along the weighted average, the same dissipation factor.
TEST(AcetalsP29_HostaformC9021GAndGV1, TheGlassGradesValues) {
  const struct {
    long uid;
    double e, uts, el, fm, fs, a0, a1, rho, dk;
  } grades[] = {{GV10, 4.8, 90, 4, 4.5, 130, 8e-5, 9e-5, 1.48017, 4.1},
                {GV20, 7.2, 120, 3, 6.9, 170, 5e-5, 8e-5, 1.55012, 4.3}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.uts, run().value(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().orientationLabel(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    EXPECT_EQ(g.el, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().phaseLabel(g.uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(nullptr, run().find(g.uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.fs, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ("ISO 178", run().phaseLabel(g.uid, P::FLEXURAL_STRENGTH, 0));
    expectVolumeResistivity(run(), g.uid, 1e12);
    expectFlowExpansion(run(), g.uid, g.a0, g.a1, g.rho);
    expectIec60250Dielectric(run(), g.uid, g.dk, 0.0030, 0.0060);
  }
  EXPECT_EQ(str(run().at(GV10, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)),
            str(run().at(GV20, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)));
  EXPECT_EQ(str(run().at(GV20, P::MTE, 0, 2).getEquation(0)), "7.00000000E-05");
}

/// The glass grades' stress-strain curves: test temperatures and, per
/// grade, breakpoints.
const int CELSIUS[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 140};
const std::vector<std::vector<double>> GV10_X = {{0, 0.0346},         {0, 0.0364},        {0, 0.0346},
                                                 {0, 0.0328},         {0, 0.0337},        {0, 0.0216, 0.0379},
                                                 {0, 0.0379, 0.0406}, {0, 0.027, 0.0448}, {0, 0.0236, 0.0467, 0.05},
                                                 {0, 0.0493, 0.0576}};
const std::vector<std::vector<double>> GV20_X = {
    {0, 0.0262},         {0, 0.0293}, {0, 0.0273},         {0, 0.0302},        {0, 0.0323},
    {0, 0.0156, 0.0374}, {0, 0.0435}, {0, 0.0245, 0.0535}, {0, 0.037, 0.0683}, {0, 0.0378, 0.076, 0.0836}};

// At 5 mm/min from -40 to 140 C, stopped before fracture; softer the
// hotter, GV1/20 stiffer than GV1/10 at every temperature, both rising to
// their ends, at 23 C starting at about the tensile modulus and ending a
// little below the tensile strength.
TEST(AcetalsP29_HostaformC9021GAndGV1, TheGlassGradesStressStrain) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::pair<long, const std::vector<std::vector<double>>*> grades[] = {{GV10, &GV10_X}, {GV20, &GV20_X}};
  for (const auto& g : grades) {
    std::vector<SheetCurve> curves;
    for (int i = 0; i < 10; ++i) curves.push_back({CELSIUS[i], (*g.second)[i], false});
    expectSheetStressStrain(run(), g.first, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            curves);
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(testing::Message() << g.first << " " << o);
      const double end = (*g.second)[o].back();
      for (int k = 1; k <= 40; ++k) {
        EXPECT_GT(run().value(g.first, SS, 0, o, end * k / 40), run().value(g.first, SS, 0, o, end * (k - 1) / 40))
            << k;
      }
      if (o > 0) {
        EXPECT_LT(run().value(g.first, SS, 0, o, 0.01), run().value(g.first, SS, 0, o - 1, 0.01));
      }
    }
    const double e = run().value(g.first, P::ELASTIC_MODULUS, 0, -1, 293.15);
    EXPECT_NEAR(1000 * e, run().value(g.first, SS, 0, 3, 1e-4) / 1e-4, 0.05 * 1000 * e);
    const double uts = run().value(g.first, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15);
    const double atEnd = run().value(g.first, SS, 0, 3, (*g.second)[3].back());
    EXPECT_LT(atEnd, uts);
    EXPECT_GT(atEnd, 0.95 * uts);
  }
  for (int o = 0; o < 10; ++o) {
    EXPECT_GT(run().value(GV20, SS, 0, o, 0.01), run().value(GV10, SS, 0, o, 0.01)) << o;
  }
}

}  // namespace
