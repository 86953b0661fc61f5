// The non-reinforced NORYL GTX grades of zDefinePPE_PAsP04, GTX918WR to
// GTX944: records and counts, the datasheet's values to ASTM and ISO, the
// thermal conductivities, GTX944's resistivity and dielectric lines, and
// the expansion in three directions with the density from it.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest;

constexpr long WR = 12617, GTX934 = 12618, GTX942 = 12619, GTX944 = 12620;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH;

const PPE_PAs& run() { return classRun(4, 4); }

// clang-format off
const Record RECORDS[] = {
    {WR,     "NORYL GTX918WR", 0, 0, 0, 10, 9},
    {GTX934, "NORYL GTX934",   0, 0, 0, 10, 11},
    {GTX942, "NORYL GTX942",   0, 0, 0, 10, 10},
    {GTX944, "NORYL GTX944",   0, 0, 0, 12, 13},
};
const int TYPES[] = {NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE};
const SheetValue SHEET[] = {
    {WR, YS, 0, 62, 50, PLN},       {WR, YS, 1, 60, 50, PLN},       {WR, EL, 0, 53, 50, BRK},
    {WR, EL, 1, 30, 50, BRK},       {WR, FS, 0, 98, 1.3, YLD},      {WR, FS, 1, 85, 2, YLD},
    {WR, FM, 0, 2.36, 1.3, PLN},    {WR, FM, 1, 2.2, 2, PLN},
    {GTX934, YS, 0, 65, 50, PLN},   {GTX934, YS, 1, 65, 50, PLN},   {GTX934, EL, 0, 60, 50, BRK},
    {GTX934, EL, 1, 25, 50, BRK},   {GTX934, E, 0, 2.3, 50, PLN},   {GTX934, E, 1, 2.4, 1, PLN},
    {GTX934, FS, 0, 95, 1.3, YLD},  {GTX934, FS, 1, 90, 2, YLD},    {GTX934, FM, 0, 2.35, 1.3, PLN},
    {GTX934, FM, 1, 2.2, 2, PLN},
    {GTX942, YS, 0, 58, 50, PLN},   {GTX942, YS, 1, 58, 50, PLN},   {GTX942, EL, 0, 43.9, 50, BRK},
    {GTX942, EL, 1, 58.2, 50, BRK}, {GTX942, E, 0, 2.44, 5, PLN},   {GTX942, E, 1, 2.58, 1, PLN},
    {GTX942, FS, 0, 87, 1.3, YLD},  {GTX942, FS, 1, 88, 2, YLD},    {GTX942, FM, 0, 2.44, 1.3, PLN},
    {GTX942, FM, 1, 2.58, 2, PLN},
    {GTX944, YS, 0, 50, 50, PLN},   {GTX944, YS, 1, 50, 50, PLN},   {GTX944, EL, 0, 100, 50, BRK},
    {GTX944, EL, 1, 50, 50, BRK},   {GTX944, E, 0, 1.9, 50, PLN},   {GTX944, E, 1, 2, 1, PLN},
    {GTX944, FS, 0, 75, 1.3, YLD},  {GTX944, FS, 1, 75, 2, YLD},    {GTX944, FM, 0, 1.95, 1.3, PLN},
    {GTX944, FM, 1, 1.9, 2, PLN},
};
// clang-format on

// Every value twice, ASTM on phase 0 and ISO on phase 1; GTX918WR has no
// modulus, GTX942 no thermal conductivity; every set at the default
// version.
TEST(PPE_PAsP04_NorylGtx918WRToGtx944, AppendsTheGradesAndTheirValues) {
  expectRecords(run(), RECORDS, TYPES);
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  EXPECT_EQ(nullptr, run().find(WR, E, 0, 0));
  EXPECT_EQ(nullptr, run().find(GTX942, P::THERMAL_CONDUCTIVITY, 0));
  const struct {
    long uid;
    double k;
  } conductivities[] = {{WR, 0.0025}, {GTX934, 0.0023}, {GTX944, 0.0024}};
  for (const auto& c : conductivities) {
    EXPECT_EQ(c.k, run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293)) << c.uid;
    EXPECT_EQ("", str(run().at(c.uid, P::THERMAL_CONDUCTIVITY, 0).note)) << c.uid;
  }
  expectSurfaceResistivityAlone992(run());
}

// GTX944 alone: the resistivity 2.2e11 ohm-m stored alike as
// conductivity, and permittivity and dissipation factor in ln f from
// 50 Hz to 1 MHz at 23 C, falling with frequency.
TEST(PPE_PAsP04_NorylGtx918WRToGtx944, Gtx944ResistivityAndDielectricLines) {
  PolymerGradesTest::expectResistivityPairOf(run(), GTX944, 2.2e11, -1);
  EXPECT_EQ("IEC(60093)IEC", str(run().at(GTX944, P::ELECTRICAL_RESISTIVITY, 0).note));
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run().at(GTX944, p, 0, 0);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ("ASTM D150", run().phaseLabel(GTX944, p, 0));
    EXPECT_GT(run().value(GTX944, p, 0, 0, 50), run().value(GTX944, p, 0, 0, 1e6));
    for (long uid : {WR, GTX934, GTX942}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid;
    }
  }
}

// The expansion from 233 K to 333.16 K (GTX942 to 368.16 K) parallel and
// transverse to the flow, their weighted average (2 parallel +
// transverse) / 3, the density along it within 2e-5 g/cm3; GTX934's mean
// coefficients name ASTM D831, the others' ASTM E831.
TEST(PPE_PAsP04_NorylGtx918WRToGtx944, ExpansionAndTheDensityAlongIt) {
  const struct {
    long uid;
    double hi, rho293;
  } grades[] = {{WR, 333.16, 1.09}, {GTX934, 333.16, 1.09}, {GTX942, 368.16, 1.09}, {GTX944, 333.16, 1.08}};
  for (const auto& g : grades) {
    expectSheetExpansion(run(), g.uid, 2, 233, g.hi, 2.0 / 3, 1.0 / 3, g.rho293, 2e-5);
    for (int o : {0, 1}) {
      const std::string note = str(run().at(g.uid, P::MTE, 0, o).note);
      EXPECT_NE(std::string::npos, note.find(g.uid == GTX934 ? "ASTM(D831)ASTM" : "ASTM(E831)ASTM")) << note;
    }
    EXPECT_EQ(std::string::npos, str(run().at(g.uid, P::MTE, 0, 2).note).find("ASTM")) << g.uid;
  }
  EXPECT_EQ(str(run().at(GTX942, P::MTE, 0, 2).getEquation(0)), str(run().at(GTX942, P::CTE, 0, 2).getEquation(0)));
}

}  // namespace
