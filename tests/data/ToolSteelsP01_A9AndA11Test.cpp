// The tool steels A9 and A11 of zDefineToolSteelsP01: their two records and
// sets by property, A9's room-temperature values with the resistivity
// stored for both electrical properties, the expansion groups, A9's fatigue
// curves with their flat tails, its stress-rupture and creep-strength lines
// closed by master curves, the isochronous curves that pass through the
// creep strengths at their time, A11's diffusivity as k / (rho cp), and
// segments that meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& a9AndA11() {
  static const ToolSteels s(1, 1, 40, 2);
  return s;
}

constexpr long A9 = 2855, A11 = 2856;

// The 1962 sheet report's grid: total strains (the creep-strength phases,
// their extra numbers), test temperatures in F (its orientations, the
// isochronous phases) and the isochronous times in hours (their
// orientations).
constexpr double STRAINS_PCT[] = {0.05, 0.1, 0.3, 0.5, 1};
constexpr double FAHRENHEIT[] = {600, 800, 900};
constexpr double HOURS[] = {1, 10, 30, 100, 300, 1000};
constexpr int MASTER = 3;

double kelvin(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

TEST(ToolSteelsP01, TwoRecordsWithTheirSetsByProperty) {
  const ToolSteels& r = a9AndA11();
  expectRecordsInARow(r, {A9, A11});
  expectSetsByProperty(r.byId(A9),
                       {{P::ELASTIC_MODULUS, 0, 1},
                        {P::THERMAL_CONDUCTIVITY, 0, 1},
                        {P::SPECIFIC_HEAT, 0, 1},
                        {P::THERMAL_DIFFUSIVITY, 0, 1},
                        {P::ELECTRICAL_RESISTIVITY, 0, 1},
                        {P::ELECTRICAL_CONDUCTIVITY, 0, 1},
                        {P::DL_L, 1, 0},
                        {P::ULTIMATE_TENSILE_STRENGTH, 2, 0},
                        {P::YIELD_STRENGTH, 2, 0},
                        {P::PERCENT_ELONGATION, 2, 0},
                        {P::FATIGUE_S_N_CURVE, 6, 0},
                        {P::STRESS_RUPTURE, 4, 0},
                        {P::CREEP_STRENGTH, 17, 0},
                        {P::ISOCHRONOUS_CREEP, 15, 0}},
                       58, {}, "");
  expectSetsByProperty(r.byId(A11), {{P::MTE, 1, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}, {P::ELASTIC_MODULUS, 1, 0}}, 8, {},
                       "");
}

// One stated resistivity for both electrical properties, the
// conductivity's note adding that it is the reciprocal; the diffusivity is
// k / (rho cp) of the stated conductivity and specific heat and the density
// at 293 K; the other stated values have no note.
TEST(ToolSteelsP01, A9RoomTemperatureValues) {
  const ToolSteels& r = a9AndA11();
  const BlockOfData& res = r.at(A9, P::ELECTRICAL_RESISTIVITY, 0);
  FeAlloysTest::expectTwin(res, r.at(A9, P::ELECTRICAL_CONDUCTIVITY, 0), str(res.note));
  EXPECT_TRUE(res.isSinglePointData());
  constexpr double CAL_TO_J = 4.184;
  const double k = valueAt(r.at(A9, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(r.at(A9, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(r.at(A9, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(k / (rho * cp * CAL_TO_J), valueAt(r.at(A9, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15),
              2e-4);
  for (int p : {P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT}) {
    EXPECT_TRUE(r.at(A9, p, 0).isSinglePointData()) << p;
    EXPECT_TRUE(r.at(A9, p, 0).note.empty()) << p;
  }
}

// A9's group to 923 K cites two sources; its linear expansion's note names
// 425 C, the other three 700.1 K.  A11's to 873 K cites three makers, its
// mean coefficient in two pieces from 373 K; its diffusivity follows its
// conductivity, density and specific heat, whose notes are empty.
TEST(ToolSteelsP01, ExpansionGroupsAndA11Diffusivity) {
  const ToolSteels& r = a9AndA11();
  expectExpansionGroup(r, A9, 923.16, 323, 0.002);
  expectExpansionGroup(r, A11, 873.16, 373, 0.003);
  EXPECT_NE(std::string::npos, str(r.at(A9, P::DL_L, 0).getNote()).find("$$425C$$"));
  for (int p : {P::CTE, P::DENSITY, P::MTE})
    EXPECT_NE(std::string::npos, str(r.at(A9, p, 0).getNote()).find("$$700.1K$$")) << p;
  const std::string makers = str(r.at(A11, P::DL_L, 0).getReference());
  int citations = 1;
  for (size_t at = makers.find("|||"); at != std::string::npos; at = makers.find("|||", at + 3)) ++citations;
  EXPECT_EQ(3, citations) << makers;
  EXPECT_EQ(373.0, r.at(A11, P::MTE, 0).getTemperature(1));
  CastIronsTest::expectDiffusivityFollows(r, A11, 873, 0.002);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT}) EXPECT_TRUE(r.at(A11, p, 0).note.empty()) << p;
}

// Six S-N curves, one per test temperature and R ratio, each sloping to its
// knee and flat to 1e8 cycles; the test temperature converted from F, the R
// ratio the set's first extra number; fully reversed and hotter curves lie
// lower on their tails.
TEST(ToolSteelsP01, A9FatigueCurvesWithFlatTails) {
  const ToolSteels& r = a9AndA11();
  const int SN = P::FATIGUE_S_N_CURVE;
  const double F[] = {75, 75, 450, 450, 1000, 1000};
  const double R[] = {0, -1, 0, -1, 0, -1};
  double tail[6];
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = r.at(A9, SN, 0, o);
    EXPECT_DOUBLE_EQ(kelvin(F[o]), d.getRefTemperatureK());
    EXPECT_EQ(R[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(1e8, d.getTemperature(2));
    tail[o] = valueAt(d, SN, 1e8);
    EXPECT_DOUBLE_EQ(tail[o], valueAt(d, SN, d.getTemperature(1) * 2));
    EXPECT_GT(valueAt(d, SN, d.getTemperature(0)), 1.5 * tail[o]);
    EXPECT_EQ(str(r.at(A9, SN, 0, 0).getComposition()), str(d.getComposition()));
  }
  for (int t = 0; t < 3; ++t) EXPECT_LT(tail[2 * t + 1], tail[2 * t]) << t;
  for (int o = 2; o < 6; ++o) EXPECT_LT(tail[o], tail[o - 2]) << o;
}

// The stress-rupture master curve, fitted over 505 K to 700 K, follows the
// 450 F and 800 F lines; it carries their batch, the 1000 F line lies
// beyond its fit.
TEST(ToolSteelsP01, A9StressRuptureClosedByItsMasterCurve) {
  const ToolSteels& r = a9AndA11();
  const int SR = P::STRESS_RUPTURE;
  const BlockOfData* master = r.find(A9, SR, 0, MASTER);
  ElementTest::expectLmp(master, r.orientation(A9, SR, 0, MASTER), {10, 505, 700, 5});
  ASSERT_TRUE(master);
  CastIronsTest::expectMasterCurveFollowsLines(*master, {&r.at(A9, SR, 0, 0), &r.at(A9, SR, 0, 1)}, 0.10);
  EXPECT_EQ(str(r.at(A9, SR, 0, 0).getComposition()), str(master->getComposition()));
  EXPECT_FALSE(master->getComposition().empty());
  const double F[] = {450, 800, 1000};
  for (int o = 0; o < 3; ++o) EXPECT_DOUBLE_EQ(kelvin(F[o]), r.at(A9, SR, 0, o).getRefTemperatureK()) << o;
}

// The creep-strength grid holds exactly its 17 sets: no master curve for
// 0.05 % and 0.1 %, no 600 F line for 1 %.  Each line carries its strain as
// extra number, its temperature converted and the sheet's batch (that of
// the sheet's tensile curves), and starts under the sheet's tensile
// strength at its temperature; each master curve follows its lines within
// its spread and another 5 %, carries no batch and is referred to 0 K.
TEST(ToolSteelsP01, A9CreepStrengthGridClosedByMasterCurves) {
  const ToolSteels& r = a9AndA11();
  const int CS = P::CREEP_STRENGTH;
  const std::string sheet = str(r.at(A9, P::ULTIMATE_TENSILE_STRENGTH, 1).getComposition());
  const ElementTest::Lmp masters[] = {
      {0, 0, 0, 0}, {0, 0, 0, 0}, {12.5, 588, 756, 10}, {18, 588, 756, 5}, {18, 699, 756, 5}};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(testing::Message() << "30|" << q);
    std::vector<const BlockOfData*> lines;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = r.find(A9, CS, q, o);
      EXPECT_EQ(!(q == 4 && o == 0), d != nullptr) << o;
      if (!d) continue;
      EXPECT_EQ(STRAINS_PCT[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_DOUBLE_EQ(kelvin(FAHRENHEIT[o]), d->getRefTemperatureK()) << o;
      EXPECT_EQ(sheet, str(d->getComposition())) << o;
      const double T = d->getRefTemperatureK(), start = d->getTemperature(0);
      EXPECT_LT(valueAt(*d, CS, start),
                valueAt(r.at(A9, P::ULTIMATE_TENSILE_STRENGTH, 1), P::ULTIMATE_TENSILE_STRENGTH, T))
          << o;
      lines.push_back(d);
    }
    const BlockOfData* master = r.find(A9, CS, q, MASTER);
    EXPECT_EQ(q >= 2, master != nullptr);
    if (!master) continue;
    ElementTest::expectLmp(master, r.orientation(A9, CS, q, MASTER), masters[q]);
    EXPECT_TRUE(master->getComposition().empty());
    EXPECT_EQ(STRAINS_PCT[q], master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    CastIronsTest::expectMasterCurveFollowsLines(*master, lines, masters[q].spread / 100.0 + 0.05, CS);
  }
}

// Each isochronous curve (600 F to 30 h, 800 F and 900 F to 1,000 h) starts
// at the origin, rises with strain and passes through the creep strengths
// of the strains its breakpoints stand at, as far as their lines reach; its
// time is its extra number, its orientation label and, with the minimum
// strain 0.05 %, its note's; its temperature is converted from F.
TEST(ToolSteelsP01, A9IsochronousCurvesFollowTheCreepStrengths) {
  const ToolSteels& r = a9AndA11();
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << FAHRENHEIT[q] << " F, " << HOURS[o] << " h");
      const BlockOfData* iso = r.find(A9, IC, q, o);
      EXPECT_EQ(q > 0 || o < 3, iso != nullptr);
      if (!iso) continue;
      const std::string time = o == 5 ? "1,000" : std::to_string((int)HOURS[o]);
      EXPECT_EQ(time + " h", r.orientationLabel(A9, IC, q, o));
      EXPECT_EQ(HOURS[o], iso->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(kelvin(FAHRENHEIT[q]), iso->getRefTemperatureK());
      const std::string note = str(iso->getNote());
      EXPECT_NE(std::string::npos, note.find("EE(5^-4)EE")) << note;
      EXPECT_NE(std::string::npos, note.find("data for " + time + " h")) << note;
      EXPECT_EQ(0.0005, iso->getTemperature(1));
      EXPECT_NEAR(0.0, valueAt(*iso, IC, 0.0), 1e-9);
      for (int k = 1; k <= iso->getNumOfEqu(); ++k) {
        const BlockOfData& creep = r.at(A9, CS, k - 1, q);
        ASSERT_LE(creep.getTemperature(0), HOURS[o]) << k;
        ASSERT_GE(creep.getTemperature(creep.getNumOfEqu()), HOURS[o]) << k;
        const double stress = valueAt(creep, CS, HOURS[o]);
        EXPECT_EQ(STRAINS_PCT[k - 1] / 100, iso->getTemperature(k)) << k;
        EXPECT_NEAR(stress, valueAt(*iso, IC, iso->getTemperature(k)), 0.01 * stress) << k;
      }
      const double top = iso->getTemperature(iso->getNumOfEqu());
      for (double e = top / 100; e <= top; e += top / 100)
        EXPECT_GT(valueAt(*iso, IC, e), valueAt(*iso, IC, e - top / 100)) << e;
    }
  }
}

TEST(ToolSteelsP01, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = a9AndA11();
  for (int i = 0; i < 2; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
