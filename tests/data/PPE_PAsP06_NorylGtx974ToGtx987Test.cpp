// The conductive NORYL GTX grades of zDefinePPE_PAsP06: the non-reinforced
// GTX974, after a separator the 18 % mineral reinforced GTX975 and GTX985,
// after another the non-reinforced GTX987: records and counts, the
// datasheet's values by standard and cross-head speed, the resistivity
// pairs, and the expansion in three directions with the density from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest;

constexpr long GTX974 = 12625, GTX975 = 12626, GTX985 = 12627, GTX987 = 12628;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH;

const PPE_PAs& run() { return classRun(6, 6); }

// clang-format off
const Record RECORDS[] = {
    {GTX974, "NORYL GTX974", 0, 0, 0,  10, 12},
    {-1,     "-----",        0, 0, 0,  0,  0},
    {GTX975, "NORYL GTX975", 0, 0, 18, 10, 7},
    {GTX985, "NORYL GTX985", 0, 0, 18, 10, 11},
    {-1,     "-----",        0, 0, 0,  0,  0},
    {GTX987, "NORYL GTX987", 0, 0, 0,  10, 10},
};
const int TYPES[] = {NORYL_PA_TYPE, 0, NORYL_PA_TYPE, NORYL_PA_TYPE, 0, NORYL_PA_TYPE};
const SheetValue SHEET[] = {
    {GTX974, YS, 0, 55, 50, PLN},   {GTX974, YS, 1, 50, 50, PLN},   {GTX974, EL, 0, 50, 50, BRK},
    {GTX974, EL, 1, 30, 50, BRK},   {GTX974, E, 0, 2.05, 50, PLN},  {GTX974, E, 1, 2, 1, PLN},
    {GTX974, FS, 0, 80, 1.3, YLD},  {GTX974, FS, 1, 75, 2, YLD},    {GTX974, FM, 0, 2.05, 1.3, PLN},
    {GTX974, FM, 1, 1.9, 2, PLN},
    {GTX975, UTS, 0, 65, 5, PLN},   {GTX975, EL, 0, 4, 5, BRK},     {GTX975, E, 0, 4.2, 1, PLN},
    {GTX975, FS, 0, 110, 2, PLN},   {GTX975, FM, 0, 4, 2, PLN},
    {GTX985, YS, 0, 65, 50, PLN},   {GTX985, YS, 1, 65, 50, PLN},   {GTX985, EL, 0, 7, 50, BRK},
    {GTX985, EL, 1, 7, 50, BRK},    {GTX985, E, 0, 4.4, 1, PLN},    {GTX985, FS, 0, 110, 1.3, YLD},
    {GTX985, FS, 1, 105, 2, YLD},   {GTX985, FM, 0, 4.2, 1.3, PLN}, {GTX985, FM, 1, 4.35, 2, PLN},
    {GTX987, YS, 0, 55, 50, PLN},   {GTX987, YS, 1, 62, 50, PLN},   {GTX987, EL, 0, 15, 50, BRK},
    {GTX987, EL, 1, 20, 50, BRK},   {GTX987, E, 0, 3.25, 50, PLN},  {GTX987, E, 1, 3, 1, PLN},
    {GTX987, FS, 0, 95, 1.3, YLD},  {GTX987, FS, 1, 90, 2, YLD},    {GTX987, FM, 0, 2.7, 1.3, PLN},
    {GTX987, FM, 1, 2.8, 2, PLN},
};
// clang-format on

// GTX975 gives its ISO values alone, on phase 0, a tensile strength in
// place of the yield strength; GTX985's one modulus is the ISO value on
// phase 0, its other properties ASTM on phase 0 and ISO on phase 1.
// Every composition names the grade conductive; every set at the default
// version.
TEST(PPE_PAsP06_NorylGtx974ToGtx987, AppendsTheGradesAndTheirValues) {
  expectRecords(run(), RECORDS, TYPES);
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  EXPECT_EQ(nullptr, run().find(GTX975, YS, 0, 0));
  for (int p : {UTS, EL, E, FS, FM}) {
    EXPECT_EQ(0u, run().phaseLabel(GTX975, p, 0).find("ISO ")) << p;
    EXPECT_EQ(nullptr, run().find(GTX975, p, 1, 0)) << p;
  }
  EXPECT_EQ("ISO 527", run().phaseLabel(GTX985, E, 0));
  EXPECT_EQ("ASTM D638", run().phaseLabel(GTX985, YS, 0));
  EXPECT_EQ(nullptr, run().find(GTX985, E, 1, 0));
  for (long uid : {GTX974, GTX985, GTX987}) {
    EXPECT_EQ(nullptr, run().find(uid, UTS, 0, 0)) << uid;
  }
  for (long uid : {GTX974, GTX975, GTX985, GTX987}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(run().byId(GTX974).getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("conductive")) << uid;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  EXPECT_EQ(str(run().byId(GTX975).getComposition()), str(run().byId(GTX985).getComposition()));
  expectSurfaceResistivityAlone992(run());
}

// GTX974, GTX975 and GTX985: the resistivity 50 ohm-m stored alike as
// conductivity, noted as within a factor of 2 of the reported value;
// GTX987 has none, and no grade a thermal conductivity.
TEST(PPE_PAsP06_NorylGtx974ToGtx987, ConductiveGradesResistivity) {
  for (long uid : {GTX974, GTX975, GTX985}) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 50, -1);
    EXPECT_EQ(str(run().at(GTX974, P::ELECTRICAL_RESISTIVITY, 0).note),
              str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0));
  }
  EXPECT_NE(std::string::npos, str(run().at(GTX974, P::ELECTRICAL_RESISTIVITY, 0).note).find("factor of 2"));
  EXPECT_EQ(nullptr, run().find(GTX987, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(GTX987, P::ELECTRICAL_CONDUCTIVITY, 0));
  for (long uid : {GTX974, GTX975, GTX985, GTX987}) {
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
  }
}

// The expansion parallel and transverse to the flow, from 233 K (GTX974,
// GTX987) or 293 K (the mineral reinforced grades) to 333.16 K, the
// weighted average (2 parallel + transverse) / 3 for GTX974 and GTX987,
// (parallel + 2 transverse) / 3 for GTX975 and GTX985, the density along
// it within 2e-5 g/cm3.  GTX975 and GTX985 share their transverse texts,
// and GTX975's average is GTX985's parallel line.  The mean coefficients
// name ASTM D831 and ISO 11359-2 (GTX974), ISO 11359-2 alone (GTX975),
// ASTM E831 alone (GTX985), ASTM E831 and ISO 11359-2 (GTX987).
TEST(PPE_PAsP06_NorylGtx974ToGtx987, ExpansionAndTheDensityAlongIt) {
  const struct {
    long uid;
    double lo, wPar, rho293;
    const char *astm, *iso;
  } grades[] = {{GTX974, 233, 2.0 / 3, 1.08, "ASTM(D831)ASTM", "ISO(11359-2)ISO"},
                {GTX975, 293, 1.0 / 3, 1.2, nullptr, "ISO(11359-2)ISO"},
                {GTX985, 293, 1.0 / 3, 1.25, "ASTM(E831)ASTM", nullptr},
                {GTX987, 233, 2.0 / 3, 1.25, "ASTM(E831)ASTM", "ISO(11359-2)ISO"}};
  for (const auto& g : grades) {
    expectSheetExpansion(run(), g.uid, 2, g.lo, 333.16, g.wPar, 1 - g.wPar, g.rho293, 2e-5);
    EXPECT_EQ(g.lo, run().at(g.uid, P::DENSITY, 0).getTemperature(0));
    for (int o : {0, 1}) {
      const std::string note = str(run().at(g.uid, P::MTE, 0, o).note);
      EXPECT_EQ(g.astm != nullptr, note.find("ASTM") != std::string::npos) << note;
      EXPECT_EQ(g.iso != nullptr, note.find("ISO") != std::string::npos) << note;
      if (g.astm) {
        EXPECT_NE(std::string::npos, note.find(g.astm)) << note;
      }
      if (g.iso) {
        EXPECT_NE(std::string::npos, note.find(g.iso)) << note;
      }
    }
    EXPECT_EQ(std::string::npos, str(run().at(g.uid, P::MTE, 0, 2).note).find("ASTM")) << g.uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
              str(run().at(g.uid, P::DENSITY, 0).note));
  }
  const auto text = [&](long uid, int p, int o) { return str(run().at(uid, p, 0, o).getEquation(0)); };
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(text(GTX975, p, 1), text(GTX985, p, 1)) << p;
    EXPECT_EQ(text(GTX975, p, 2), text(GTX985, p, 0)) << p;
    EXPECT_EQ(0u, text(GTX974, p, 1).find('-')) << p;
  }
  for (long uid : {GTX974, GTX987}) {
    EXPECT_EQ(0u, str(run().at(uid, P::DENSITY, 0).getEquation(0)).find('-')) << uid;
  }
}

}  // namespace
