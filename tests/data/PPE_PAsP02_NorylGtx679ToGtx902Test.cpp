// The NORYL GTX grades of zDefinePPE_PAsP02, in three groups after
// separators: the conductive mineral-filled GTX679, the glass fibre
// GTX810, GTX820 and GTX830, the non-reinforced GTX902: records and
// counts, the datasheet's values by standard and cross-head speed, the
// thermal conductivity of the glass fibre grades, and the expansion with
// the density from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest;

constexpr long GTX679 = 12607, GTX810 = 12608, GTX820 = 12609, GTX830 = 12610, GTX902 = 12611;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH;

const PPE_PAs& run() { return classRun(2, 8); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",        0, 0, 0,  0,  0},
    {GTX679, "NORYL GTX679", 0, 0, -1, 10, 10},
    {-1,     "-----",        0, 0, 0,  0,  0},
    {GTX810, "NORYL GTX810", 0, 0, 10, 10, 6},
    {GTX820, "NORYL GTX820", 0, 0, 20, 10, 6},
    {GTX830, "NORYL GTX830", 0, 0, 30, 10, 6},
    {-1,     "-----",        0, 0, 0,  0,  0},
    {GTX902, "NORYL GTX902", 0, 0, 0,  4,  4},
};
const int TYPES[] = {0, NORYL_PA_TYPE, 0, NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE, 0, NORYL_PA_TYPE};
// clang-format on

// The five share their other names; each material note gives the Vicat
// temperature, GTX810's, GTX830's and GTX902's opening with the UL rating.
TEST(PPE_PAsP02_NorylGtx679ToGtx902, AppendsTheGrades) {
  expectRecords(run(), RECORDS, TYPES);
  for (long uid : {GTX679, GTX810, GTX820, GTX830, GTX902}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(run().byId(GTX679).getOtherNames()), str(m.getOtherNames())) << uid;
    const std::string note = str(m.getMaterialNote());
    EXPECT_NE(std::string::npos, note.find("Vicat softening temperature (B, 50 N) = $$")) << note;
    EXPECT_EQ(uid == GTX810 || uid == GTX830 || uid == GTX902, note.find("Vicat") > 0) << note;
  }
  EXPECT_EQ(str(run().byId(GTX810).getMaterialNote()).substr(0, 20),
            str(run().byId(GTX830).getMaterialNote()).substr(0, 20));
}

// clang-format off
const SheetValue SHEET[] = {
    {GTX679, YS, 0, 64, 50, PLN},   {GTX679, YS, 1, 61, 50, PLN},    {GTX679, EL, 0, 4, 50, BRK},
    {GTX679, EL, 1, 5, 50, BRK},    {GTX679, E, 0, 4.45, 5, PLN},    {GTX679, E, 1, 4.79, 1, PLN},
    {GTX679, FS, 0, 108, 1.3, PLN}, {GTX679, FS, 1, 109, 2, YLD},    {GTX679, FM, 0, 4, 1.3, PLN},
    {GTX679, FM, 1, 4.44, 2, PLN},
    {GTX810, YS, 0, 65, 5, PLN},    {GTX810, EL, 0, 6, 5, BRK},      {GTX810, E, 0, 3.2, 1, PLN},
    {GTX810, FS, 0, 105, 2, PLN},   {GTX810, FM, 0, 2.9, 2, PLN},
    {GTX820, YS, 0, 100, 5, PLN},   {GTX820, EL, 0, 3.5, 5, BRK},    {GTX820, E, 0, 5.7, 1, PLN},
    {GTX820, FS, 0, 145, 2, PLN},   {GTX820, FM, 0, 5.2, 2, PLN},
    {GTX830, YS, 0, 110, 5, PLN},   {GTX830, EL, 0, 2.5, 5, BRK},    {GTX830, E, 0, 7.3, 1, PLN},
    {GTX830, FS, 0, 170, 2, PLN},   {GTX830, FM, 0, 6.2, 2, PLN},
    {GTX902, YS, 0, 59, 5, PLN},    {GTX902, EL, 0, 52, 5, BRK},     {GTX902, FS, 0, 89, 2.6, YLD},
    {GTX902, FM, 0, 2.24, 2.6, PLN},
};
// clang-format on

// GTX679 alone gives two standards, ASTM on phase 0 and ISO on phase 1;
// the glass fibre grades' ISO and GTX902's ASTM values are on phase 0.
// GTX902 has no modulus; the more glass, the stiffer and the stronger.
TEST(PPE_PAsP02_NorylGtx679ToGtx902, DatasheetValuesByStandardAndSpeed) {
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  EXPECT_EQ(0u, run().phaseLabel(GTX679, YS, 0).find("ASTM"));
  EXPECT_EQ(0u, run().phaseLabel(GTX679, YS, 1).find("ISO"));
  EXPECT_EQ(0u, run().phaseLabel(GTX810, YS, 0).find("ISO"));
  EXPECT_EQ(0u, run().phaseLabel(GTX902, YS, 0).find("ASTM"));
  for (long uid : {GTX810, GTX820, GTX830, GTX902}) {
    EXPECT_EQ(nullptr, run().find(uid, YS, 1, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(GTX902, E, 0, 0));
  for (int p : {E, YS, FM, FS}) {
    EXPECT_LT(run().value(GTX810, p, 0, 0, 293), run().value(GTX820, p, 0, 0, 293)) << p;
    EXPECT_LT(run().value(GTX820, p, 0, 0, 293), run().value(GTX830, p, 0, 0, 293)) << p;
  }
}

// The glass fibre grades alone give a thermal conductivity, phase level
// and of no note, rising with the glass content.
TEST(PPE_PAsP02_NorylGtx679ToGtx902, GlassFibreGradesThermalConductivity) {
  const double want[] = {0.0024, 0.0025, 0.0026};
  const long uids[] = {GTX810, GTX820, GTX830};
  for (int i = 0; i < 3; ++i) {
    const BlockOfData& k = run().at(uids[i], P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(k.isSinglePointData());
    EXPECT_EQ(want[i], valueAt(k, P::THERMAL_CONDUCTIVITY, 293));
    EXPECT_EQ("", str(k.note));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uids[i], P::THERMAL_CONDUCTIVITY, 0));
  }
  EXPECT_EQ(nullptr, run().find(GTX679, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(GTX902, P::THERMAL_CONDUCTIVITY, 0));
}

// The expansion parallel and transverse to the flow and their weighted
// average (parallel + 2 transverse) / 3 with the density along it, from
// 233 to 313.16 K (GTX679) or 293 to 333.16 K (the glass fibre grades);
// GTX902's flow direction alone from 253 to 423.16 K with the density
// along it.  GTX830's average repeats GTX810's flow texts, its transverse
// texts GTX810's; GTX679's mean coefficient names ASTM D831, GTX902's
// ASTM E831, the glass fibre grades' ISO 11359-2 alone.
TEST(PPE_PAsP02_NorylGtx679ToGtx902, ExpansionAndTheDensityAlongIt) {
  const struct {
    long uid;
    double lo, hi, rho293;
    const char* standard;
  } grades[] = {{GTX679, 233, 313.16, 1.24, "ASTM(D831)ASTM"},
                {GTX810, 293, 333.16, 1.16, "ISO(11359-2)ISO"},
                {GTX820, 293, 333.16, 1.25, "ISO(11359-2)ISO"},
                {GTX830, 293, 333.16, 1.32, "ISO(11359-2)ISO"}};
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (const auto& g : grades) {
    expectSheetExpansion(run(), g.uid, 2, g.lo, g.hi, 1.0 / 3, 2.0 / 3, g.rho293, 6e-6);
    const auto note = [&](int p, int o) { return str(run().at(g.uid, p, 0, o).note); };
    EXPECT_EQ(note(P::DL_L, 0), note(P::CTE, 0)) << g.uid;
    EXPECT_EQ(note(P::DL_L, 1), note(P::CTE, 1)) << g.uid;
    EXPECT_EQ(fromMte, note(P::DL_L, 1).substr(note(P::DL_L, 1).size() - fromMte.size())) << g.uid;
    EXPECT_EQ(note(P::MTE, 2), note(P::DL_L, 2)) << g.uid;
    EXPECT_NE(std::string::npos, note(P::MTE, 0).find(g.standard)) << g.uid;
    EXPECT_EQ(g.uid == GTX679, note(P::MTE, 1).find("ASTM") != std::string::npos) << g.uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
              str(run().at(g.uid, P::DENSITY, 0).note));
  }
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(GTX810, p, 0, 0).getEquation(0)), str(run().at(GTX830, p, 0, 2).getEquation(0))) << p;
    EXPECT_EQ(str(run().at(GTX810, p, 0, 1).getEquation(0)), str(run().at(GTX830, p, 0, 1).getEquation(0))) << p;
  }
  expectSheetExpansion(run(), GTX902, 0, 253, 423.16, 0, 0, 1.08, 6e-6);
  EXPECT_NE(std::string::npos, str(run().at(GTX902, P::MTE, 0, 0).note).find("ASTM(E831)ASTM"));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(run().at(GTX902, P::DENSITY, 0).note));
}

}  // namespace
