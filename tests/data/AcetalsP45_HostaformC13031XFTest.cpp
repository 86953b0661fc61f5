// The UV-stabilised, unfilled Hostaform grade C 13031 XF (zDefineAcetalsP45):
// its record and counts, sources and versions (two creep strengths
// revised), values to ISO with the tensile values over temperature, the
// expansion alike in every direction, stress-strain curves to yield and
// tensile creep at 60 and 80 C.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/AcetalsP42_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long XF = 13515;

const Run& run() { return classRun(45, 1); }

// clang-format off
const Record RECORDS[] = {
    {XF, "Hostaform C 13031 XF", 0, 443.15, 0, 49, 4},
};
// clang-format on

// One grade of 49 curves and 4 single values, mechanical, expansion and
// creep data alone: no electrical, dielectric, melt or viscosity data.
TEST(AcetalsP45_HostaformC13031XF, AppendsTheGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(XF);
  EXPECT_EQ("hardness Rockwell M 88", str(m.getMaterialNote()));
  EXPECT_EQ(0u, str(m.getComposition()).find("unfilled, "));
  EXPECT_EQ(0u, str(m.getOtherNames()).find("UV-stabilized "));
  std::set<int> properties;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { properties.insert(p); });
  EXPECT_EQ((std::set<int>{0, 3, 8, 13, 16, 24, 29, 30, 32, 33, 35, 37, 39}), properties);
}

// The version "944" throughout but the two creep strengths to 6 % plastic
// strain, revised to "944 982"; every set identified by its record.
TEST(AcetalsP45_HostaformC13031XF, SourcesAndVersions) {
  expectSheetVersions(run(), {{XF, P::CREEP_STRENGTH, 4, 0, "944 982"}, {XF, P::CREEP_STRENGTH, 4, 1, "944 982"}});
  expectSetIdentifiers(run());
}

// The values to ISO; the yield strength over 233 to 393.16 K, the
// elongation at yield rising to 296 K and constant from there, at break a
// single value; the expansion alike along, across and on average.
TEST(AcetalsP45_HostaformC13031XF, ValuesOfXF) {
  const auto& r = run();
  EXPECT_EQ(2.85, r.value(XF, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(2.9, r.value(XF, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(76.0, r.value(XF, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN), r.orientationLabel(XF, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN) + ", ISO(178)ISO",
            str(r.at(XF, P::FLEXURAL_STRENGTH, 0, 0).note));
  EXPECT_TRUE(r.at(XF, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  EXPECT_EQ(30.0, r.value(XF, P::PERCENT_ELONGATION, 0, 0, 293.15));
  const BlockOfData &ys = r.at(XF, P::YIELD_STRENGTH, 0, 0), &ey = r.at(XF, P::PERCENT_ELONGATION, 0, 1);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO", str(ys.note));
  EXPECT_EQ(
      str(ConstantsForPlasticsData::AT_YIELD) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
      str(ey.note));
  for (const BlockOfData* d : {&ys, &ey}) {
    EXPECT_EQ(233.0, d->getTemperature(0));
    EXPECT_EQ(393.16, d->getTemperature(d->getNumOfEqu()));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
  ASSERT_EQ(2, ey.getNumOfEqu());
  EXPECT_EQ(296.0, ey.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(ey.getEquation(0), 296), DataTest::polynomialValue(ey.getEquation(1), 0), 1e-6);
  for (double t : {296.0, 350.0, 393.16}) {
    EXPECT_NEAR(9.256662049, r.value(XF, P::PERCENT_ELONGATION, 0, 1, t), 1e-6) << t;
  }
  expectFlowExpansion(r, XF, 9e-5, 9e-5, 1.4202);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(r.at(XF, p, 0, 0).getEquation(0)), str(r.at(XF, p, 0, 2).getEquation(0))) << p;
  }
}

// Seven test temperatures to yield, two segments each, ending at their
// peak: the yield strength over temperature (within 3.5 %) at the
// elongation at yield (within 0.4 %-points).
TEST(AcetalsP45_HostaformC13031XF, StressStrainToYield) {
  expectCurvesToYield(run(), XF,
                      {{-40, {0, 0.0188, 0.0628}},
                       {23, {0, 0.0376, 0.0926}},
                       {40, {0, 0.0367, 0.0927}},
                       {60, {0, 0.0372, 0.0958}},
                       {80, {0, 0.0411, 0.0927}},
                       {100, {0, 0.0467, 0.0891}},
                       {120, {0, 0.05, 0.0951}}});
  expectPeaksAtYield(run(), XF, {-40, 23, 40, 60, 80, 100, 120}, true, 0.035, 0.4);
}

// Tensile creep at 60 C (phase 0) and 80 C (phase 1), on ranges of their
// own: creep moduli under 20 to 30 and 15 to 25 MPa; isochronous curves
// after 0.1 to 100 h, each reaching 20 MPa (60 C) or 15 MPa (80 C) at its
// first inner breakpoint, the strain its note names, and at its end the
// stress its duration is given to; creep strengths to 2 to 6 % plastic strain
// (orientations 0 and 1, alike but for the first hour to 6 %), each the
// isochronous stress at that strain (within 0.7 MPa).
TEST(AcetalsP45_HostaformC13031XF, TensileCreep) {
  const auto& r = run();
  expectCreepModuli(r, XF, 0, 60, {{20, {0.05, 1, 1000}}, {25, {0.05, 0.4, 50, 140}}, {30, {0.05, 0.45, 10}}});
  expectCreepModuli(r, XF, 1, 80, {{15, {0.05, 0.75, 1000}}, {20, {0.05, 49.3, 90, 110}}, {25, {0.05, 5}}});
  for (int q : {0, 1}) expectCreepModulusNotes(r, XF, q);
  const struct {
    int q, celsius;
    double first;
    std::vector<double> ends;
    std::vector<PlasticCurve> curves;
  } temperatures[] = {{0,
                       60,
                       20,
                       {30, 30, 30, 30, 30, 25, 25},
                       {{"0.1", 0.1, {0, 0.0175, 0.0206, 0.034}, 0.0175},
                        {"0.3", 0.3, {0, 0.0199, 0.0239, 0.0411}, 0.0199},
                        {"1", 1, {0, 0.0225, 0.0271, 0.0521}, 0.0225},
                        {"3", 3, {0, 0.025, 0.0308, 0.0695}, 0.025},
                        {"10", 10, {0, 0.028, 0.0362, 0.0444, 0.141682}, 0.028},
                        {"30", 30, {0, 0.031, 0.0531}, 0.031},
                        {"100", 100, {0, 0.0345, 0.0788}, 0.0345}}},
                      {1,
                       80,
                       15,
                       {25, 25, 25, 25, 20, 20, 20},
                       {{"0.1", 0.1, {0, 0.0173, 0.0212, 0.0394}, 0.0173},
                        {"0.3", 0.3, {0, 0.0199, 0.0242, 0.048}, 0.0199},
                        {"1", 1, {0, 0.0225, 0.0278, 0.0645}, 0.0225},
                        {"3", 3, {0, 0.025, 0.0316, 0.0382, 0.11184}, 0.025},
                        {"10", 10, {0, 0.028, 0.0457}, 0.028},
                        {"30", 30, {0, 0.031, 0.0561}, 0.031},
                        {"100", 100, {0, 0.0345, 0.0912}, 0.0345}}}};
  for (const auto& t : temperatures) {
    expectPlasticIsochronous(r, XF, t.q, t.celsius, t.curves);
    for (int o = 0; o < (int)t.curves.size(); ++o) {
      SCOPED_TRACE(testing::Message() << t.celsius << " C, " << t.curves[o].shown << " h");
      EXPECT_EQ(t.curves[o].x[1], t.curves[o].minStrain);
      EXPECT_NEAR(t.first, r.value(XF, P::ISOCHRONOUS_CREEP, t.q, o, t.curves[o].minStrain), 0.05);
      EXPECT_NEAR(t.ends[o], r.value(XF, P::ISOCHRONOUS_CREEP, t.q, o, t.curves[o].x.back()), 0.05);
    }
  }
  const struct {
    int k, celsius;
    double sixFrom;
  } strengths[] = {{0, 60, 3}, {1, 80, 1}};
  for (const auto& t : strengths) {
    expectCreepStrengths(r, XF, t.k, t.celsius,
                         {{"2% ", 2, 0.1, 0.3},
                          {"3% ", 3, 0.1, 30},
                          {"4% ", 4, 0.3, 100},
                          {"5% ", 5, 1, 100},
                          {"6% ", 6, t.sixFrom, 100}});
  }
  EXPECT_EQ(22, expectStrengthsOnIsochronous(r, XF, 0, 0, 0.7));
  EXPECT_EQ(21, expectStrengthsOnIsochronous(r, XF, 1, 1, 0.7));
  EXPECT_EQ(nullptr, r.find(XF, P::CREEP_STRENGTH, 0, 2));
}

}  // namespace
