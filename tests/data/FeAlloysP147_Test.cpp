// zDefineFeAlloysP147: UNS S35315 (353 MA), S40977 (3Cr12), S42010 and
// S44627 (E-BRITE).  The records and their sets, the resistivity and
// conductivity pairs, the expansion, density and diffusivity relations, the
// rupture and creep families on their master curves, the fatigue curves, the
// quenched-and-partitioned stress-strain curves and E-BRITE's cold-work values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return ma353ToEBrite(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr double JOULES_TO_CALS = 0.2390057361376673;

}  // namespace

TEST(FeAlloysP147, AppendsItsRecords) {
  expectRows(
      s(), 147,
      {// the source's composition of 353 MA is a 904L's with a tenfold cerium:
       // the grade's nominal analysis stands in its place
       {S35315,
        "UNS S35315",
        {{0, "S35315"}, {1, "1.4854"}, {2, "X6NiCrSiNCe35-25"}},
        "353 MA",
        "bal. Fe, 25 Cr, 35 Ni, 1.3 Si, 0.16 N, 0.05 Ce, 0.05 C (wt %)",
        36,
        0,
        1633.15,
        1683.15},
       {S40977,
        "UNS S40977 (3Cr12)",
        {{0, "S40977"}, {1, "1.4003"}, {2, "X2CrNi12"}},
        "ferritic 4003",
        "bal. Fe, (10.5-12.5) Cr, (0.3-1) Ni, 1.5 Mn max, 0.03 C max, 0.03 N max (wt %)",
        14,
        4,
        0,
        0},
       {S42010,
        "UNS S42010",
        {{0, "S42010"},
         {1, "1.4021"},
         {3, "SUS 420J1"},
         {4, "A276 / A493"},
         {8, "X20Cr13 / Z20C13"},
         {9, "2Cr13 / X20Cr13"}},
        "CarTech TrimRite 4021",
        "bal. Fe, (0.15-0.3) C, (13.5-15) Cr, (0.25-1) Ni, (0.4-1) Mo, 1 Si max, 1 Mn max, 0.04 P max, 0.03 S max (wt "
        "%)",
        5,
        5,
        0,
        0},
       {S44627,
        "UNS S44627 (E-BRITE)",
        {{0, "S44627"}, {4, "XM-27"}},
        "ferritic 26-1",
        "bal. Fe, (25-27.5) Cr, (0.75-1.5) Mo, (0.05-0.2) Nb, 0.5 Ni max, 0.4 Mn max, 0.4 Si max, 0.2 Cu max, 0.01 C "
        "max, 0.015 N max, 0.02 P max, 0.02 S max, 0.5 [Ni+Cu] max (wt %)",
        12,
        20,
        0,
        0}});
  s().expectVersionCounts(96, {{"976", 2}, {"956", 3}});
  EXPECT_EQ("Curie point near $$1185F$$", str(s().record(3).getMaterialNote()));
  for (int i = 0; i < 3; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
}

// One resistivity value or curve under both properties in every record; 3Cr12
// keeps its conductivity, resistivity and diffusivity under "annealed".
TEST(FeAlloysP147, ResistivityAndConductivity) {
  expectTwin(set(S35315, 2, 0), set(S35315, 10, 0), "Avesta Sheffield 353 MA");
  expectTwin(set(S40977, 2, 0, 0), set(S40977, 10, 0, 0), "annealed");
  expectTwin(set(S42010, 2, 0), set(S42010, 10, 0), "");
  expectTwin(set(S44627, 2, 0), set(S44627, 10, 0), "+/- 5% spread in values");
  EXPECT_NEAR(1 / 5.6e-7, at(S42010, 10, 0, -1, 293.15), 1e-3);
  EXPECT_EQ(nullptr, s().find(S40977, 1, 0, -1));
  const Material& cr12 = s().record(1);
  EXPECT_EQ("annealed", str(DataTest::phaseLabel(cr12, 5, 0)));
  EXPECT_EQ("solid", str(DataTest::phaseLabel(cr12, 1, 0)));
}

// The expansion and the curves and values taken from it: density from the
// room-temperature density, diffusivity from conductivity, specific heat and
// density, at 293.15 K for the single values.
TEST(FeAlloysP147, ExpansionDensityAndDiffusivity) {
  for (double t : {400.0, 800.0, 1370.0}) {
    const double e = at(S35315, 0, 0, -1, t);
    EXPECT_NEAR(e / (t - 293), at(S35315, 8, 0, -1, t), 1e-6 * at(S35315, 8, 0, -1, t)) << t;
    EXPECT_NEAR(7.9 / std::pow(1 + e, 3), at(S35315, 24, 0, -1, t), 5e-5 * 7.9) << t;
  }
  expectDiffusivityRelation(s(), S35315, {293, 800, 1373.16}, 0.002);
  for (double t : {400.0, 600.0, 770.0}) {
    const double e = at(S40977, 0, 0, -1, t);
    EXPECT_NEAR(e, (t - 293) * at(S40977, 8, 0, -1, t), 1.2e-5) << t;
    EXPECT_NEAR(at(S40977, 0, 0, -1, t + 0.5) - at(S40977, 0, 0, -1, t - 0.5), at(S40977, 16, 0, -1, t), 1e-11);
  }
  expectExpansionRelations(s(), S44627, 7.6, {400, 800, 1270}, 2e-5);
  // 3Cr12's density starts from the source's 8.0 g/cm^3 (a 12 Cr ferritic
  // steel weighs about 7.7), which its stated diffusivity takes too.
  const double rho = at(S40977, 24, 0, -1, 293.15);
  EXPECT_NEAR(8.0, at(S40977, 24, 0, -1, 293), 1e-4);
  EXPECT_NEAR(at(S40977, 1, 0, 0, 293.15) / (rho * 0.48), at(S40977, 25, 0, 0, 293.15), 5e-6);
  EXPECT_NEAR(at(S44627, 1, 0, -1, 293.15) / (at(S44627, 24, 0, -1, 293.15) * 0.427), at(S44627, 25, 0, -1, 293.15),
              2e-6 * 0.0512);
  EXPECT_NEAR(0.48 * JOULES_TO_CALS, at(S40977, 9, 0, 0, 293.15), 1e-7);
  EXPECT_NEAR(0.427 * JOULES_TO_CALS, at(S44627, 9, 0, -1, 293.15), 1e-7);
}

// 353 MA's rupture and 1 % creep lines at twelve temperatures and 3Cr12's
// creep curves at four: each family weakens with temperature and meets the
// master curve that closes it at both ends, within the master curve's spread.
TEST(FeAlloysP147, RuptureAndCreepFamilies) {
  EXPECT_EQ("-3.34406751E+01x + 5.14000000E+02", str(set(S35315, 22, 0, 0).getEquation(0)));
  for (const MasterFamily& f : {MasterFamily{S35315, 22, 12, 10.5, 823, 1374, 550, 50, 0.07},
                                MasterFamily{S35315, 30, 12, 11.0, 823, 1374, 550, 50, 0.07},
                                MasterFamily{S40977, 30, 4, 33.0, 673, 824, 400, 50, 0.10}}) {
    expectFamilyOnMaster(s(), f);
  }
}

// 3Cr12's axial fatigue curve ends on its flat endurance; the 420's rotating
// beam curve falls over its whole range.
TEST(FeAlloysP147, FatigueCurves) {
  const BlockOfData& axial = set(S40977, 6, 0, 0);
  EXPECT_EQ(0, axial.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(293.15, axial.getRefTemperatureK(), 1e-9);
  expectFlatSegment(axial, 6, 1);
  EXPECT_NEAR(309.0, valueAt(axial, 6, 5e6), 0.05);
  EXPECT_NEAR(valueAt(axial, 6, 1.31e6 - 1), valueAt(axial, 6, 1.31e6 + 1), 1e-3);
  const BlockOfData& beam = set(S42010, 6, 0, 0);
  EXPECT_EQ(-1, beam.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int k = 1; k <= 20; ++k) {
    const double n = 2.5e5 * std::pow(80.0, k / 20.0), before = 2.5e5 * std::pow(80.0, (k - 1) / 20.0);
    EXPECT_LT(valueAt(beam, 6, n), valueAt(beam, 6, before)) << n;
  }
  EXPECT_EQ("976", str(set(S42010, 28, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(s().record(2), 28, 1)));
}

// Quenched-and-partitioned sheet: three curves at 0.001/s on the tested steel,
// each rising from zero strain, meeting itself at its breakpoint and passing
// near the yield its note states.
TEST(FeAlloysP147, QuenchedAndPartitionedCurves) {
  const double yields[] = {1110, 1100, 1010};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(S42010, 4, 0, o);
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("bal. Fe, 13.27 Cr, 0.2 C, 0.65 Mn, 0.45 Si, 0.021 P, 0.001 S (wt %)", str(d.getComposition()));
    EXPECT_EQ(0, d.getTemperature(0));
    const double x = d.getTemperature(1), end = d.getTemperature(2);
    EXPECT_NEAR(valueAt(d, 4, x - 1e-9), valueAt(d, 4, x + 1e-9), 1e-3);
    EXPECT_NEAR(yields[o], valueAt(d, 4, 0.002), 0.12 * yields[o]);
    for (int k = 1; k <= 20; ++k) EXPECT_GT(valueAt(d, 4, end * k / 20), valueAt(d, 4, end * (k - 1) / 20));
  }
}

// E-BRITE: the plate, bar and tubing curves meet at their breakpoints; cold
// work raises the strengths and lowers the elongation.
TEST(FeAlloysP147, EBriteStrengths) {
  expectSegmentsMeet(s(), {5, 13, 29}, 1e-6);
  const Material& ebrite = s().record(3);
  EXPECT_EQ("effect of cold work on room temperature value", str(DataTest::phaseLabel(ebrite, 5, 1)));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(std::to_string(20 * o) + "% cold worked", str(DataTest::orientationLabel(ebrite, 29, 1, o)));
    EXPECT_LT(at(S44627, 13, 1, o, 293.15), at(S44627, 5, 1, o, 293.15));
    if (o > 0) {
      EXPECT_GT(at(S44627, 5, 1, o, 293.15), at(S44627, 5, 1, o - 1, 293.15));
      EXPECT_LT(at(S44627, 29, 1, o, 293.15), at(S44627, 29, 1, o - 1, 293.15));
    }
  }
  EXPECT_NEAR(30.02455307, at(S44627, 29, 0, 0, 500), 1e-6);
  EXPECT_NEAR(at(S44627, 5, 1, 0, 293.15), at(S44627, 5, 0, 0, 293), 5);
}
