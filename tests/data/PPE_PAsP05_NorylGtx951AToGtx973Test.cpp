// The non-reinforced NORYL GTX grades of zDefinePPE_PAsP05, GTX951A,
// GTX951W, GTX964 and, after a separator, the conductive GTX973: records
// and counts, the datasheet's values to ASTM and ISO, GTX964's thermal
// conductivity and dielectric lines, the resistivity pairs, and the
// expansion in three directions with the density from it.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest;

constexpr long GTX951A = 12621, GTX951W = 12622, GTX964 = 12623, GTX973 = 12624;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH;

const PPE_PAs& run() { return classRun(5, 5); }

// clang-format off
const Record RECORDS[] = {
    {GTX951A, "NORYL GTX951A", 0, 0, 0, 10, 9},
    {GTX951W, "NORYL GTX951W", 0, 0, 0, 10, 10},
    {GTX964,  "NORYL GTX964",  0, 0, 0, 12, 13},
    {-1,      "-----",         0, 0, 0, 0,  0},
    {GTX973,  "NORYL GTX973",  0, 0, 0, 10, 12},
};
const int TYPES[] = {NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE, 0, NORYL_PA_TYPE};
const SheetValue SHEET[] = {
    {GTX951A, YS, 0, 65, 50, PLN},   {GTX951A, YS, 1, 66, 50, PLN},   {GTX951A, EL, 0, 55, 50, BRK},
    {GTX951A, EL, 1, 51, 50, BRK},   {GTX951A, E, 0, 2.25, 50, PLN},  {GTX951A, FS, 0, 100, 2.6, PLN},
    {GTX951A, FS, 1, 98, 2, YLD},    {GTX951A, FM, 0, 2.55, 2.6, PLN}, {GTX951A, FM, 1, 2.37, 2, PLN},
    {GTX951W, YS, 0, 65, 50, PLN},   {GTX951W, YS, 1, 66, 50, PLN},   {GTX951W, EL, 0, 55, 50, BRK},
    {GTX951W, EL, 1, 51, 50, BRK},   {GTX951W, E, 0, 2.25, 50, PLN},  {GTX951W, E, 1, 2.37, 50, PLN},
    {GTX951W, FS, 0, 100, 2.6, PLN}, {GTX951W, FS, 1, 98, 2, PLN},    {GTX951W, FM, 0, 2.55, 2.6, PLN},
    {GTX951W, FM, 1, 2.37, 2, PLN},
    {GTX964, YS, 0, 50, 50, PLN},    {GTX964, YS, 1, 50, 50, PLN},    {GTX964, EL, 0, 100, 50, BRK},
    {GTX964, EL, 1, 50, 50, BRK},    {GTX964, E, 0, 1.9, 50, PLN},    {GTX964, E, 1, 2, 1, PLN},
    {GTX964, FS, 0, 75, 1.3, YLD},   {GTX964, FS, 1, 75, 2, YLD},     {GTX964, FM, 0, 1.95, 1.3, PLN},
    {GTX964, FM, 1, 1.9, 2, PLN},
    {GTX973, YS, 0, 60, 50, PLN},    {GTX973, YS, 1, 60, 50, PLN},    {GTX973, EL, 0, 55, 50, BRK},
    {GTX973, EL, 1, 30, 50, BRK},    {GTX973, E, 0, 2.2, 50, PLN},    {GTX973, E, 1, 2.3, 1, PLN},
    {GTX973, FS, 0, 90, 1.3, YLD},   {GTX973, FS, 1, 90, 2, YLD},     {GTX973, FM, 0, 2.3, 1.3, PLN},
    {GTX973, FM, 1, 2.3, 2, PLN},
};
// clang-format on

// Every value to ASTM on phase 0 and ISO on phase 1; GTX951A has no ISO
// modulus, and the two GTX951 grades share their material note, which
// ends in the dissipation factor at 1 MHz; GTX973 alone is conductive.
// Every set at the default version.
TEST(PPE_PAsP05_NorylGtx951AToGtx973, AppendsTheGradesAndTheirValues) {
  expectRecords(run(), RECORDS, TYPES);
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  EXPECT_EQ(nullptr, run().find(GTX951A, E, 1, 0));
  EXPECT_EQ(expectNoteEndsInDissipationFactor(run(), GTX951A), str(run().byId(GTX951W).getMaterialNote()));
  for (long uid : {GTX951A, GTX951W, GTX964, GTX973}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(run().byId(GTX951A).getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_EQ(uid == GTX973, str(m.getComposition()).find("conductive") == 0) << uid;
    EXPECT_EQ(uid == GTX964 || uid == GTX973,
              str(m.getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$") == 0)
        << uid;
  }
  expectSurfaceResistivityAlone992(run());
}

// GTX964: the thermal conductivity 0.0024 W/cm-K of no note, the
// resistivity 2.2e11 ohm-m stored alike as conductivity, and permittivity
// and dissipation factor in ln f from 50 Hz to 1 MHz at 23 C, falling with
// frequency; GTX973: the resistivity 50 ohm-m, noted as the data sheet's
// value within a factor of 2.
TEST(PPE_PAsP05_NorylGtx951AToGtx973, ConductivityResistivityAndDielectricLines) {
  EXPECT_EQ(0.0024, run().value(GTX964, P::THERMAL_CONDUCTIVITY, 0, -1, 293));
  EXPECT_EQ("", str(run().at(GTX964, P::THERMAL_CONDUCTIVITY, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run(), GTX964, 2.2e11, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), GTX973, 50, -1);
  EXPECT_NE(std::string::npos, str(run().at(GTX973, P::ELECTRICAL_RESISTIVITY, 0).note).find("factor of 2"));
  for (long uid : {GTX951A, GTX951W, GTX973}) {
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
  }
  for (long uid : {GTX951A, GTX951W}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run().at(GTX964, p, 0, 0);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ("ASTM D150", run().phaseLabel(GTX964, p, 0));
    EXPECT_GT(run().value(GTX964, p, 0, 0, 50), run().value(GTX964, p, 0, 0, 1e6));
    for (long uid : {GTX951A, GTX951W, GTX973}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid;
    }
  }
}

// The expansion from 233 K to 313.16 K (the GTX951 grades) or 333.16 K
// parallel and transverse to the flow, their weighted average (parallel +
// 2 transverse) / 3 for the GTX951 grades and (2 parallel + transverse) /
// 3 for the others, the density along it within 2e-5 g/cm3.  The GTX951
// grades share their expansion texts, and their two density lines agree
// within 3e-6 g/cm3; GTX964's parallel and GTX973's transverse lines are
// GTX951A's parallel ones.  GTX973's mean coefficients name ISO 11359-2
// beside ASTM E831, the others' ASTM E831 alone; the averages no standard.
TEST(PPE_PAsP05_NorylGtx951AToGtx973, ExpansionAndTheDensityAlongIt) {
  const struct {
    long uid;
    double hi, wPar, rho293;
  } grades[] = {{GTX951A, 313.16, 1.0 / 3, 1.1},
                {GTX951W, 313.16, 1.0 / 3, 1.1},
                {GTX964, 333.16, 2.0 / 3, 1.08},
                {GTX973, 333.16, 2.0 / 3, 1.1}};
  for (const auto& g : grades) {
    expectSheetExpansion(run(), g.uid, 2, 233, g.hi, g.wPar, 1 - g.wPar, g.rho293, 2e-5);
    for (int o : {0, 1}) {
      const std::string note = str(run().at(g.uid, P::MTE, 0, o).note);
      EXPECT_NE(std::string::npos, note.find("ASTM(E831)ASTM")) << note;
      EXPECT_EQ(g.uid == GTX973, note.find("ISO(11359-2)ISO") != std::string::npos) << note;
    }
    EXPECT_EQ(std::string::npos, str(run().at(g.uid, P::MTE, 0, 2).note).find("ASTM")) << g.uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
              str(run().at(g.uid, P::DENSITY, 0).note));
  }
  const auto text = [&](long uid, int p, int o) { return str(run().at(uid, p, 0, o).getEquation(0)); };
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o : {0, 1, 2}) {
      EXPECT_EQ(text(GTX951A, p, o), text(GTX951W, p, o)) << p << ", " << o;
    }
    EXPECT_EQ(text(GTX951A, p, 0), text(GTX964, p, 0)) << p;
    EXPECT_EQ(text(GTX951A, p, 0), text(GTX973, p, 1)) << p;
  }
  EXPECT_NE(str(run().at(GTX951A, P::DENSITY, 0).getEquation(0)), str(run().at(GTX951W, P::DENSITY, 0).getEquation(0)));
  for (double t = 233; t <= 313.16; t += 5) {
    EXPECT_NEAR(run().value(GTX951A, P::DENSITY, 0, -1, t), run().value(GTX951W, P::DENSITY, 0, -1, t), 3e-6) << t;
  }
  EXPECT_EQ(0u, str(run().at(GTX973, P::DENSITY, 0).getEquation(0)).find('-'));
}

}  // namespace
