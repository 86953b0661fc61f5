// H11 mod (AISI 610) and CBS-223 VIM-VAR of zDefineToolSteelsP05: their
// records and sets, the expansion groups by condition, the diffusivity and
// the elastic constants that follow from the curves they are made of, the
// resistivity of two conditions stored for both electrical properties, the
// tensile curves, the creep lines closed by their master curve, the
// isochronous curves through the creep strengths, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& h11mod() {
  static const ToolSteels s(5, 5, 40, 2);
  return s;
}

constexpr long H11MOD = 2862, CBS223 = 8953;
constexpr double CAL_TO_J = 4.184;

double kelvin(double f) { return (f - 32) / 1.8 + 273.15; }

// The expansion group of one condition (orientation) follows its linear
// expansion: density rho(293) / (1 + dL/L)^3, coefficient its slope, mean
// coefficient its secant from 323 K.
void expectConditionExpansion(const ToolSteels& r, long uid, int o) {
  SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
  const BlockOfData& dll = r.at(uid, P::DL_L, 0, o);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
  expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0, o), &r.at(uid, P::CTE, 0, o), 0.002);
  expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0, o), r.at(uid, P::MTE, 0, o), 323, 0.002);
  for (int p : {P::DENSITY, P::CTE, P::MTE})
    EXPECT_EQ(r.orientationLabel(uid, P::DL_L, 0, o), r.orientationLabel(uid, p, 0, o)) << p;
}

}  // namespace

TEST(ToolSteelsP05, TwoRecordsWithTheirSets) {
  const ToolSteels& r = h11mod();
  expectRecordsInARow(r, {H11MOD, CBS223});
  EXPECT_EQ(1643.15, r.byId(H11MOD).getTsol());
  EXPECT_EQ(1698.15, r.byId(H11MOD).getTliq());
  expectSetsByProperty(r.byId(H11MOD),
                       {{P::DL_L, 3, 0},
                        {P::THERMAL_CONDUCTIVITY, 3, 0},
                        {P::ELECTRICAL_RESISTIVITY, 2, 0},
                        {P::ELECTRICAL_CONDUCTIVITY, 2, 0},
                        {P::CREEP_STRENGTH, 5, 0},
                        {P::ISOCHRONOUS_CREEP, 3, 0}},
                       38, {}, "");
  expectSetsByProperty(r.byId(CBS223), {{P::DL_L, 1, 0}, {P::ELASTIC_MODULUS, 1, 0}}, 5, {}, "");
}

// The expansion groups of both heat treatments, their average and CBS-223
// hold together; the average's mean coefficient lies between the two.
TEST(ToolSteelsP05, ExpansionGroupsByCondition) {
  const ToolSteels& r = h11mod();
  for (int o = 0; o < 3; ++o) expectConditionExpansion(r, H11MOD, o);
  expectConditionExpansion(r, CBS223, 0);
  for (double T = 373; T <= 973; T += 100) {
    const double a = valueAt(r.at(H11MOD, P::MTE, 0, 0), P::MTE, T), b = valueAt(r.at(H11MOD, P::MTE, 0, 1), P::MTE, T);
    const double avg = valueAt(r.at(H11MOD, P::MTE, 0, 2), P::MTE, T);
    EXPECT_LE(std::fmin(a, b) * 0.999, avg) << T;
    EXPECT_GE(std::fmax(a, b) * 1.001, avg) << T;
  }
}

// The hardened steel's diffusivity is k / (rho cp) of its conductivity,
// density and specific heat; Poisson's ratio is E / 2G - 1 and the bulk
// modulus EG / 3(3G - E); the resistivity of each condition is stored for
// both electrical properties, with the notes of their own condition.
TEST(ToolSteelsP05, DerivedThermalElasticAndElectricalSets) {
  const ToolSteels& r = h11mod();
  for (double T = 293; T <= 873; T += 58) {
    const double k = valueAt(r.at(H11MOD, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, T);
    const double rhoCp = valueAt(r.at(H11MOD, P::DENSITY, 0, 1), P::DENSITY, T) *
                         valueAt(r.at(H11MOD, P::SPECIFIC_HEAT, 0, 0), P::SPECIFIC_HEAT, T) * CAL_TO_J;
    EXPECT_NEAR(k / rhoCp, valueAt(r.at(H11MOD, P::THERMAL_DIFFUSIVITY, 0, 0), P::THERMAL_DIFFUSIVITY, T),
                0.003 * k / rhoCp)
        << T;
  }
  for (double T = 293; T <= 923; T += 63) {
    const double E = valueAt(r.at(H11MOD, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, T);
    const double G = valueAt(r.at(H11MOD, P::SHEAR_MODULUS, 0, 0), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, valueAt(r.at(H11MOD, P::POISSONS_RATIO, 0, 0), P::POISSONS_RATIO, T), 0.002) << T;
    const double B = E * G / (3 * (3 * G - E));
    EXPECT_NEAR(B, valueAt(r.at(H11MOD, P::BULK_MODULUS, 0, 0), P::BULK_MODULUS, T), 0.005 * B) << T;
  }
  const std::string notes[] = {"stress relieved and annealed bar",
                               "hardened & double tempered, limited data, interpolated between $$20C$$ and $$450C$$"};
  for (int o : {0, 1}) {
    const BlockOfData& res = r.at(H11MOD, P::ELECTRICAL_RESISTIVITY, 0, o);
    FeAlloysTest::expectTwin(res, r.at(H11MOD, P::ELECTRICAL_CONDUCTIVITY, 0, o), notes[o]);
    EXPECT_EQ(r.orientationLabel(H11MOD, P::ELECTRICAL_RESISTIVITY, 0, o),
              r.orientationLabel(H11MOD, P::ELECTRICAL_CONDUCTIVITY, 0, o));
  }
}

// The tensile curves are phase-level; the yield strength starts at 77 K and
// stands under the tensile strength; the elongation is 10 % to 623 K.
TEST(ToolSteelsP05, TensileCurves) {
  const ToolSteels& r = h11mod();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  EXPECT_EQ(77.0, r.at(H11MOD, YS, 0).getTemperature(0));
  for (double T = 293; T <= 923; T += 35)
    EXPECT_LT(valueAt(r.at(H11MOD, YS, 0), YS, T), valueAt(r.at(H11MOD, UTS, 0), UTS, T)) << T;
  for (double T = 293; T <= 623; T += 55) EXPECT_EQ(10.0, valueAt(r.at(H11MOD, EL, 0), EL, T)) << T;
  EXPECT_GT(valueAt(r.at(H11MOD, EL, 0), EL, 923), 10.0);
}

// Creep: the 0.2 % master curve (C = 26) follows its 900 F and 1000 F lines;
// the 0.5 % and 1 % lines stand above the 0.2 % one at 1000 F; each carries
// its strain as extra number and its temperature converted from F; the
// isochronous curves pass through the 0.5 % and 1 % strengths at their time
// (the minimum strain 0.005 in their notes) and fall with time.
TEST(ToolSteelsP05, CreepClosedByItsMasterCurveAndIsochronousCurves) {
  const ToolSteels& r = h11mod();
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  const BlockOfData* master = r.find(H11MOD, CS, 0, 2);
  ElementTest::expectLmp(master, r.orientation(H11MOD, CS, 0, 2), {26.0, 755, 811, 5});
  ASSERT_TRUE(master);
  EXPECT_EQ(0.2, master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  CastIronsTest::expectMasterCurveFollowsLines(*master, {&r.at(H11MOD, CS, 0, 0), &r.at(H11MOD, CS, 0, 1)}, 0.10, CS);
  EXPECT_DOUBLE_EQ(kelvin(900), r.at(H11MOD, CS, 0, 0).getRefTemperatureK());
  const double strains[] = {0.2, 0.5, 1};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& d = r.at(H11MOD, CS, q, 1);
    EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_DOUBLE_EQ(kelvin(1000), d.getRefTemperatureK()) << q;
    if (q > 0) {
      EXPECT_GT(valueAt(d, CS, 10), valueAt(r.at(H11MOD, CS, q - 1, 1), CS, 10)) << q;
    }
  }
  EXPECT_EQ(nullptr, r.find(H11MOD, CS, 1, 0));
  EXPECT_EQ(nullptr, r.find(H11MOD, CS, 2, 0));
  const double hours[] = {10, 30, 100};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(hours[o]);
    const BlockOfData& iso = r.at(H11MOD, IC, 0, o);
    EXPECT_EQ(hours[o], iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(kelvin(1000), iso.getRefTemperatureK());
    EXPECT_NE(std::string::npos, str(iso.getNote()).find("EE(5^-3)EE"));
    EXPECT_NEAR(0.0, valueAt(iso, IC, 0.0), 1e-9);
    for (int q : {1, 2}) {
      const double stress = valueAt(r.at(H11MOD, CS, q, 1), CS, hours[o]);
      EXPECT_NEAR(stress, valueAt(iso, IC, strains[q] / 100), 0.02 * stress) << q;
    }
    if (o > 0) {
      EXPECT_LT(valueAt(iso, IC, 0.008), valueAt(r.at(H11MOD, IC, 0, o - 1), IC, 0.008));
    }
  }
}

TEST(ToolSteelsP05, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = h11mod();
  for (int i = 0; i < 2; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
