// The last NORYL GTX grades of zDefinePPE_PAsP08, each group after a
// separator: the 8 % glass reinforced GTX8408, the non-reinforced
// GTX9400W and GTX9500: records and counts, the datasheet's values by
// standard and cross-head speed (GTX9400W's tensile modulus as the data give it), and
// the expansion in three directions with the density from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest;

constexpr long GTX8408 = 12632, GTX9400W = 12634, GTX9500 = 12635;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH;

const PPE_PAs& run() { return classRun(8, 5); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",          0, 0, 0, 0,  0},
    {GTX8408,  "NORYL GTX8408",  0, 0, 8, 10, 10},
    {-1,       "-----",          0, 0, 0, 0,  0},
    {GTX9400W, "NORYL GTX9400W", 0, 0, 0, 10, 8},
    {GTX9500,  "NORYL GTX9500",  0, 0, 0, 10, 10},
};
const int TYPES[] = {0, NORYL_PA_TYPE, 0, NORYL_PA_TYPE, NORYL_PA_TYPE};
const SheetValue SHEET[] = {
    {GTX8408, YS, 0, 84, 50, PLN},     {GTX8408, YS, 1, 87, 50, PLN},      {GTX8408, EL, 0, 10.2, 50, BRK},
    {GTX8408, EL, 1, 10, 50, BRK},     {GTX8408, E, 0, 3.56, 5, PLN},      {GTX8408, E, 1, 4, 1, PLN},
    {GTX8408, FS, 0, 92, 1.3, YLD},    {GTX8408, FS, 1, 133, 2, YLD},      {GTX8408, FM, 0, 3.32, 1.3, PLN},
    {GTX8408, FM, 1, 3.52, 2, PLN},
    {GTX9400W, YS, 0, 64, 50, PLN},    {GTX9400W, YS, 1, 69, 50, PLN},     {GTX9400W, EL, 0, 40, 50, BRK},
    {GTX9400W, EL, 1, 39, 50, BRK},    {GTX9400W, E, 0, 19.5, 50, PLN},    {GTX9400W, FS, 0, 100, 1.3, YLD},
    {GTX9400W, FM, 0, 2.35, 1.3, PLN}, {GTX9400W, FM, 1, 2.7, 2, PLN},
    {GTX9500, YS, 0, 61, 50, PLN},     {GTX9500, YS, 1, 60, 50, PLN},      {GTX9500, EL, 0, 6, 50, BRK},
    {GTX9500, EL, 1, 9, 50, BRK},      {GTX9500, E, 0, 2.142, 50, PLN},    {GTX9500, E, 1, 2.355, 1, PLN},
    {GTX9500, FS, 0, 90, 1.3, YLD},    {GTX9500, FS, 1, 85, 2, YLD},       {GTX9500, FM, 0, 2.3569, 1.3, PLN},
    {GTX9500, FM, 1, 2.305, 2, PLN},
};
// clang-format on

// ASTM values on phase 0, ISO on phase 1; GTX9400W has no ISO modulus and
// no ISO flexural strength.  Where the ASTM modulus is measured at 50
// mm/min it shares the yield strength's labels and note.  GTX9500's
// material note ends in its dissipation factor.  Every set at the default
// version.
TEST(PPE_PAsP08_NorylGtx8408ToGtx9500, AppendsTheGradesAndTheirValues) {
  expectRecords(run(), RECORDS, TYPES);
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  EXPECT_EQ(nullptr, run().find(GTX9400W, E, 1, 0));
  EXPECT_EQ(nullptr, run().find(GTX9400W, FS, 1, 0));
  for (long uid : {GTX9400W, GTX9500}) {
    EXPECT_EQ(run().phaseLabel(uid, YS, 0), run().phaseLabel(uid, E, 0)) << uid;
    EXPECT_EQ(run().orientationLabel(uid, YS, 0, 0), run().orientationLabel(uid, E, 0, 0)) << uid;
    EXPECT_EQ(str(run().at(uid, YS, 0, 0).note), str(run().at(uid, E, 0, 0).note)) << uid;
  }
  EXPECT_NE(str(run().at(GTX8408, YS, 0, 0).note), str(run().at(GTX8408, E, 0, 0).note));
  expectNoteEndsInDissipationFactor(run(), GTX9500);
  for (long uid : {GTX8408, GTX9400W, GTX9500}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(run().byId(GTX8408).getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  EXPECT_EQ(str(run().byId(GTX9400W).getComposition()), str(run().byId(GTX9500).getComposition()));
  expectSurfaceResistivityAlone992(run());
}

// A non-reinforced grade's tensile modulus lies near its flexural moduli,
// as GTX9500's does, far below that of the 8 % glass GTX8408; GTX9400W's
// to ASTM D638 is its data's 19.5 GPa, a slipped decimal point some eight
// times its flexural modulus of 2.35 GPa, stored as it stands.
TEST(PPE_PAsP08_NorylGtx8408ToGtx9500, Gtx9400WTensileModulusIsItsDatasOwn) {
  const double e = run().value(GTX9500, E, 0, 0, 293), fm = run().value(GTX9500, FM, 0, 0, 293);
  EXPECT_GT(e, 0.75 * fm);
  EXPECT_LT(e, 1.25 * fm);
  EXPECT_LT(e, run().value(GTX8408, E, 0, 0, 293));
  EXPECT_GT(run().value(GTX9400W, E, 0, 0, 293), 5 * run().value(GTX9400W, FM, 0, 0, 293));
  EXPECT_EQ(19.5, run().value(GTX9400W, E, 0, 0, 293));
}

// The expansion parallel and transverse to the flow from 233 to 313.16 K
// (GTX8408, GTX9400W) or 333.16 K (GTX9500), the weighted average
// (parallel + 2 transverse) / 3 for the first two, (2 parallel +
// transverse) / 3 for GTX9500, the density along it within 2e-5 g/cm3
// (1.15, 1.10 and 1.10 g/cm3 at 293 K to five decimals).  The linear
// lines' mean coefficient and coefficient are one text; the mean
// coefficients name ASTM E831, GTX8408's ISO 11359-2 beside it.
TEST(PPE_PAsP08_NorylGtx8408ToGtx9500, ExpansionAndTheDensityAlongIt) {
  const struct {
    long uid;
    double hi, wPar, rho293;
  } grades[] = {{GTX8408, 313.16, 1.0 / 3, 1.15}, {GTX9400W, 313.16, 1.0 / 3, 1.1}, {GTX9500, 333.16, 2.0 / 3, 1.1}};
  for (const auto& g : grades) {
    expectSheetExpansion(run(), g.uid, 2, 233, g.hi, g.wPar, 1 - g.wPar, g.rho293, 2e-5);
    EXPECT_NEAR(g.rho293, run().value(g.uid, P::DENSITY, 0, -1, 293), 5e-6) << g.uid;
    for (int o : {0, 1}) {
      const std::string note = str(run().at(g.uid, P::MTE, 0, o).note);
      EXPECT_NE(std::string::npos, note.find("ASTM(E831)ASTM")) << note;
      EXPECT_EQ(g.uid == GTX8408, note.find("ISO(11359-2)ISO") != std::string::npos) << note;
    }
    EXPECT_EQ(std::string::npos, str(run().at(g.uid, P::MTE, 0, 2).note).find("ASTM")) << g.uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
              str(run().at(g.uid, P::DENSITY, 0).note));
    for (int o : {0, 1, 2}) {
      EXPECT_EQ(g.uid != GTX9500,
                str(run().at(g.uid, P::MTE, 0, o).getEquation(0)) == str(run().at(g.uid, P::CTE, 0, o).getEquation(0)))
          << g.uid << ", " << o;
    }
  }
  EXPECT_EQ(0u, str(run().at(GTX9500, P::DENSITY, 0).getEquation(0)).find('-'));
}

}  // namespace
