// The hot-work steels H12 and H13 of zDefineToolSteelsP06: their records
// and sets, the expansion groups, H13's diffusivity and its resistivity
// stored for both electrical properties, H12's tensile curves by strain
// rate and its true stress-strain grid, H13's tensile curves by hardness,
// its stress-strain curves of built and wrought material, its fatigue
// curves with flat tails, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& h12h13() {
  static const ToolSteels s(6, 6, 40, 2);
  return s;
}

constexpr long H12 = 2863, H13 = 2864;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The version of an H13 set: the powder bed builds of 2022 and 2019 came
// later than the rest of the data.
std::string h13Version(int p, int q, int o) {
  if (p != P::TRUE_STRESS_TRUE_STRAIN || q != 1) return "948";
  return o < 4 ? "956" : "978";
}

}  // namespace

TEST(ToolSteelsP06, TwoRecordsWithTheirSets) {
  const ToolSteels& r = h12h13();
  expectRecordsInARow(r, {H12, H13});
  expectSetsByProperty(r.byId(H12),
                       {{P::ULTIMATE_TENSILE_STRENGTH, 4, 0},
                        {P::YIELD_STRENGTH, 4, 0},
                        {P::PERCENT_ELONGATION, 4, 0},
                        {P::TRUE_STRESS_TRUE_STRAIN, 24, 0},
                        {P::ELECTRICAL_RESISTIVITY, 0, 0}},
                       42, {}, "");
  const Material& h13 = r.byId(H13);
  const PropertySets counts[] = {{P::THERMAL_DIFFUSIVITY, 1, 0},     {P::ELECTRICAL_RESISTIVITY, 1, 0},
                                 {P::ELECTRICAL_CONDUCTIVITY, 1, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 3, 0},
                                 {P::TRUE_STRESS_TRUE_STRAIN, 9, 0}, {P::FATIGUE_S_N_CURVE, 5, 0}};
  for (const PropertySets& c : counts)
    EXPECT_EQ(c.curves, FeAlloysTest::countSets(h13, c.property).curves) << c.property;
  EXPECT_EQ(29, DataTest::countDataSets(h13));
  DataTest::forEachDataSet(h13, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(h13Version(p, q, o), str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

// Both expansion groups hold together; H13's diffusivity is k / (rho cp) of
// its conductivity, density and specific heat; its resistivity is stored
// for both electrical properties.
TEST(ToolSteelsP06, ThermalAndElectricalSets) {
  const ToolSteels& r = h12h13();
  expectExpansionGroup(r, H12, 1061, 323, 0.002);
  expectExpansionGroup(r, H13, 1073.16, 323, 0.002);
  expectDiffusivityFollows(r.at(H13, P::THERMAL_DIFFUSIVITY, 0), r.at(H13, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(H13, P::DENSITY, 0), r.at(H13, P::SPECIFIC_HEAT, 0), 873.16, 0.002);
  EXPECT_EQ(526.0, r.at(H13, P::THERMAL_DIFFUSIVITY, 0).getTemperature(1));
  FeAlloysTest::expectTwin(r.at(H13, P::ELECTRICAL_RESISTIVITY, 0), r.at(H13, P::ELECTRICAL_CONDUCTIVITY, 0), "");
}

// H12's tensile curves: orientations 1 to 3 after rapid heating carry their
// strain rates (0.01, 1, 5e-5 /s) and the report, orientation 0 (air
// cooled) no rate and the handbooks; at 923 K the faster tests keep more
// strength; every yield strength stands under the tensile strength of its
// orientation.
TEST(ToolSteelsP06, H12TensileCurvesByStrainRate) {
  const ToolSteels& r = h12h13();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const double rates[] = {1e10, 0.01, 1, 5e-5};
  const std::string report = str(r.at(H12, UTS, 0, 1).getReference());
  for (int p : {UTS, YS, EL}) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData& d = r.at(H12, p, 0, o);
      EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o > 0, str(d.getReference()) == report);
      EXPECT_EQ(o == 0 ? "air cooled from $$1850F$$" : r.orientationLabel(H12, UTS, 0, o),
                r.orientationLabel(H12, p, 0, o));
      EXPECT_EQ(p == YS, contains(str(d.note), "0.2% offset"));
    }
  }
  EXPECT_GT(valueAt(r.at(H12, UTS, 0, 2), UTS, 923), valueAt(r.at(H12, UTS, 0, 1), UTS, 923));
  EXPECT_GT(valueAt(r.at(H12, UTS, 0, 1), UTS, 923), valueAt(r.at(H12, UTS, 0, 3), UTS, 923));
  for (int o = 0; o < 4; ++o)
    for (double T = 293; T <= 923; T += 35)
      EXPECT_LT(valueAt(r.at(H12, YS, 0, o), YS, T), valueAt(r.at(H12, UTS, 0, o), UTS, T)) << o << " at " << T;
}

// H12's true stress-strain grid: phases 2, 1 and 0 at 1/s, 0.01/s and
// 5e-5/s (their extra numbers), eight test conditions each, the test
// temperatures stored as written; phase 0 is labelled by its rate, not
// "solid" as under the tensile strength; each curve rises with strain and
// ends near the true tensile strength of its rate at its test temperature
// (more after a short hold at 1200 F).
TEST(ToolSteelsP06, H12TrueStressStrainGrid) {
  const ToolSteels& r = h12h13();
  const int SS = P::TRUE_STRESS_TRUE_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_EQ("quenched & tempered, EE(5^-5)EE/s", r.phaseLabel(H12, SS, 0));
  EXPECT_EQ("solid", r.phaseLabel(H12, UTS, 0));
  const double rates[] = {5e-5, 0.01, 1};
  const int tensile[] = {3, 1, 2};  // the UTS orientation of each rate
  const double kelvins[] = {299.82, 699.82, 922.05, 477.59, 699.82, 477.59, 922.05, 922.05};
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = r.at(H12, SS, q, o);
      EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(kelvins[o], d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      const double last = d.getTemperature(1);
      for (double e = last / 20; e <= last; e += last / 20)
        EXPECT_GT(valueAt(d, SS, e), valueAt(d, SS, e - last / 20)) << e;
      const double trueUts = valueAt(r.at(H12, UTS, 0, tensile[q]), UTS, kelvins[o]) * (1 + last);
      EXPECT_NEAR(trueUts, valueAt(d, SS, last), (o == 6 ? 0.12 : 0.06) * trueUts);
    }
  }
}

// H13's tensile strength rises with hardness (40, 44, 50 HRC) at room
// temperature, each phase naming the hardness of its note; at 44 HRC the
// yield and elongation share the tensile strength's phase and the yield
// stands under the tensile strength.
TEST(ToolSteelsP06, H13TensileCurvesByHardness) {
  const ToolSteels& r = h12h13();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  EXPECT_LT(valueAt(r.at(H13, UTS, 1), UTS, 293), valueAt(r.at(H13, UTS, 0), UTS, 293));
  EXPECT_LT(valueAt(r.at(H13, UTS, 0), UTS, 293), valueAt(r.at(H13, UTS, 2), UTS, 293));
  for (int q = 0; q < 3; ++q) {
    const std::string label = r.phaseLabel(H13, UTS, q);
    EXPECT_TRUE(contains(str(r.at(H13, UTS, q).note), label.substr(label.size() - 6))) << label;
  }
  for (int p : {YS, EL}) EXPECT_EQ(r.phaseLabel(H13, UTS, 0), r.phaseLabel(H13, p, 0));
  for (double T = 293; T <= 923; T += 35)
    EXPECT_LT(valueAt(r.at(H13, YS, 0), YS, T), valueAt(r.at(H13, UTS, 0), UTS, T)) << T;
}

// H13's stress-strain curves: test temperatures converted from C, the
// rate as extra number; the powder bed notes open with the phase label,
// name the direction of their own orientation and drop a ".0" elongation;
// each curve starts near the yield of its note and rises.
TEST(ToolSteelsP06, H13StressStrainOfBuiltAndWroughtMaterial) {
  const ToolSteels& r = h12h13();
  const int SS = P::TRUE_STRESS_TRUE_STRAIN;
  EXPECT_EQ("laser powder bed fusion", r.phaseLabel(H13, SS, 1));
  const double rates[] = {1e-4, 0.1, 1e-4, 0.1, 7.25e-4, 7.25e-4, 7.25e-4, 7.25e-4};
  const double yields[] = {1465, 1514, 1568, 1610, 1131, 1084, 1026, 895};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = r.at(H13, SS, 1, o);
    const std::string note = str(d.note), label = r.orientationLabel(H13, SS, 1, o);
    EXPECT_EQ(0u, note.find(r.phaseLabel(H13, SS, 1)));
    EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(o < 4 ? 293.15 : 873.15, d.getRefTemperatureK());
    if (o >= 4) {
      const std::string direction = o % 2 ? "build direction" : "scan direction";
      EXPECT_TRUE(contains(label, direction));
      EXPECT_TRUE(contains(note, "tested in the " + direction));
    }
    EXPECT_NEAR(yields[o], valueAt(d, SS, 0), 0.02 * yields[o]);
    const double last = d.getTemperature(d.getNumOfEqu());
    for (double e = last / 20; e <= last; e += last / 20) EXPECT_GT(valueAt(d, SS, e), valueAt(d, SS, e - last / 20));
  }
  EXPECT_TRUE(contains(str(r.at(H13, SS, 1, 0).note), ", 11% elongation"));
  EXPECT_TRUE(contains(str(r.at(H13, SS, 1, 1).note), ", 10.4% elongation"));
  const BlockOfData& micro = r.at(H13, SS, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, micro.getRefTemperatureK());
  EXPECT_EQ(4.6e-4, micro.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// H13's S-N curves: fully reversed, their test temperatures converted from
// C; only the axial curve carries the tested batch; each rotating-beam
// curve ends flat at its endurance stress, the hotter tests lower, the
// harder steel higher.
TEST(ToolSteelsP06, H13FatigueCurvesWithFlatTails) {
  const ToolSteels& r = h12h13();
  const int SN = P::FATIGUE_S_N_CURVE;
  const BlockOfData& axial = r.at(H13, SN, 0, 0);
  EXPECT_FALSE(axial.getComposition().empty());
  EXPECT_NE(str(r.byId(H13).getComposition()), str(axial.getComposition()));
  const BlockOfData* rotating[] = {&r.at(H13, SN, 1, 0), &r.at(H13, SN, 2, 0), &r.at(H13, SN, 2, 1),
                                   &r.at(H13, SN, 2, 2)};
  const double celsius[] = {20, 20, 400, 500};
  double tail[4];
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const BlockOfData& d = *rotating[i];
    const int n = d.getNumOfEqu();
    EXPECT_TRUE(d.getComposition().empty());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(celsius[i] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(i == 0 ? 1e7 : 1e8, d.getTemperature(n));
    tail[i] = valueAt(d, SN, d.getTemperature(n));
    EXPECT_DOUBLE_EQ(tail[i], valueAt(d, SN, d.getTemperature(n - 1) * 1.5));
    EXPECT_GT(valueAt(d, SN, d.getTemperature(0)), tail[i]);
  }
  EXPECT_GT(tail[1], tail[0]);
  EXPECT_GT(tail[1], tail[2]);
  EXPECT_GT(tail[2], tail[3]);
  EXPECT_DOUBLE_EQ(293.15, axial.getRefTemperatureK());
}

TEST(ToolSteelsP06, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = h12h13();
  for (int i = 0; i < 2; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
