// The NORYL GTX grades of zDefinePPE_PAsP07, each group after a separator:
// the 10 % glass fibre GTX4610, the 20 % mineral reinforced GTX6203, the
// glass fibre GTX8110P and GTX8120P: records and counts, the datasheet's
// values by standard and cross-head speed, GTX6203's two ISO elongations,
// GTX4610's resistivity bound, GTX6203's thermal conductivity, and the
// expansion in three directions with the density from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest;

constexpr long GTX4610 = 12633, GTX6203 = 12629, GTX8110P = 12630, GTX8120P = 12631;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH;

const PPE_PAs& run() { return classRun(7, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",          0, 0, 0,  0,  0},
    {GTX4610,  "NORYL GTX4610",  0, 0, 10, 10, 12},
    {-1,       "-----",          0, 0, 0,  0,  0},
    {GTX6203,  "NORYL GTX6203",  0, 0, 20, 10, 12},
    {-1,       "-----",          0, 0, 0,  0,  0},
    {GTX8110P, "NORYL GTX8110P", 0, 0, 10, 10, 5},
    {GTX8120P, "NORYL GTX8120P", 0, 0, 20, 10, 5},
};
const int TYPES[] = {0, NORYL_PA_TYPE, 0, NORYL_PA_TYPE, 0, NORYL_PA_TYPE, NORYL_PA_TYPE};
const SheetValue SHEET[] = {
    {GTX4610, YS, 0, 88, 50, PLN},    {GTX4610, YS, 1, 88, 50, PLN},    {GTX4610, EL, 0, 3, 50, BRK},
    {GTX4610, EL, 1, 3, 50, BRK},     {GTX4610, E, 0, 5, 5, PLN},       {GTX4610, E, 1, 5, 1, PLN},
    {GTX4610, FS, 0, 145, 1.3, YLD},  {GTX4610, FS, 1, 145, 2, YLD},    {GTX4610, FM, 0, 4.6, 1.3, PLN},
    {GTX4610, FM, 1, 4.6, 2, PLN},
    {GTX6203, YS, 0, 65, 5, PLN},     {GTX6203, YS, 1, 60, 5, PLN},     {GTX6203, EL, 0, 3, 5, BRK},
    {GTX6203, E, 0, 4.6, 5, PLN},     {GTX6203, E, 1, 4.9, 1, PLN},     {GTX6203, FS, 0, 100, 1.3, YLD},
    {GTX6203, FS, 1, 90, 2, YLD},     {GTX6203, FM, 0, 3.8, 1.3, PLN},  {GTX6203, FM, 1, 4, 2, PLN},
    {GTX8110P, YS, 0, 100, 5, PLN},   {GTX8110P, EL, 0, 5, 5, BRK},     {GTX8110P, E, 0, 4.5, 1, PLN},
    {GTX8110P, FS, 0, 135, 2, YLD},   {GTX8110P, FM, 0, 3.4, 2, PLN},
    {GTX8120P, YS, 0, 125, 5, PLN},   {GTX8120P, EL, 0, 3.5, 5, BRK},   {GTX8120P, E, 0, 6.8, 1, PLN},
    {GTX8120P, FS, 0, 175, 2, YLD},   {GTX8120P, FM, 0, 5, 2, PLN},
};
// clang-format on

// The unique IDs stand out of order, GTX4610's first; GTX4610 and GTX6203
// give ASTM on phase 0 and ISO on phase 1, the GTX81 grades ISO alone on
// phase 0, the 20 % grade stiffer and stronger than the 10 %.  Every set
// at the default version.
TEST(PPE_PAsP07_NorylGtx4610ToGtx8120P, AppendsTheGradesAndTheirValues) {
  expectRecords(run(), RECORDS, TYPES);
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  for (long uid : {GTX8110P, GTX8120P}) {
    for (int p : {YS, EL, E, FS, FM}) {
      EXPECT_EQ(0u, run().phaseLabel(uid, p, 0).find("ISO ")) << uid << ", " << p;
      EXPECT_EQ(nullptr, run().find(uid, p, 1, 0)) << uid << ", " << p;
    }
  }
  for (int p : {YS, E, FS, FM}) {
    EXPECT_LT(run().value(GTX8110P, p, 0, 0, 293), run().value(GTX8120P, p, 0, 0, 293)) << p;
  }
  for (long uid : {GTX4610, GTX6203, GTX8110P, GTX8120P}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(run().byId(GTX4610).getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  EXPECT_EQ(str(run().byId(GTX4610).getComposition()), str(run().byId(GTX8110P).getComposition()));
  expectSurfaceResistivityAlone992(run());
}

// GTX6203's ISO elongation at break: the plain standard's phase, two
// orientations at 5 and 50 mm/min of the one value 10 %, the speed and
// "at break" in their labels and notes.
TEST(PPE_PAsP07_NorylGtx4610ToGtx8120P, Gtx6203IsoElongationAtTwoSpeeds) {
  const std::string atBreak = ", " + str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ("ISO 527", run().phaseLabel(GTX6203, EL, 1));
  const double speeds[] = {5, 50};
  for (int o : {0, 1}) {
    const BlockOfData& d = run().at(GTX6203, EL, 1, o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(10.0, valueAt(d, EL, 293)) << o;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(speeds[o])) + atBreak, run().orientationLabel(GTX6203, EL, 1, o));
    EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(speeds[o])) + atBreak, str(d.note));
    EXPECT_EQ(str(ReferencesSabic::SABIC_PPE_PS_DATA_SHEET), str(d.getReference()));
  }
  EXPECT_EQ(nullptr, run().find(GTX6203, EL, 1, 2));
  EXPECT_EQ(nullptr, run().find(GTX4610, EL, 1, 1));
}

// GTX4610's resistivity, at least 1e14 ohm-m, stored alike as the
// conductivity of at most its reciprocal; GTX6203's thermal conductivity
// 0.0026 W/cm-K of no note; no other electrical or thermal value.
TEST(PPE_PAsP07_NorylGtx4610ToGtx8120P, ResistivityBoundAndThermalConductivity) {
  constexpr int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  const BlockOfData &r = run().at(GTX4610, R, 0), &c = run().at(GTX4610, C, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(1e14, valueAt(r, R, 293));
  EXPECT_NEAR(1e-14, valueAt(c, C, 293), 1e-20);
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(R)), note = str(r.note);
  ASSERT_EQ(0u, note.find(minimum + ", ")) << note;
  const std::string standard = note.substr(minimum.size() + 2);
  for (int p : {R, C}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, standard.c_str()))),
              str(run().at(GTX4610, p, 0).note))
        << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(GTX4610, p, 0));
  }
  EXPECT_EQ(0.0026, run().value(GTX6203, P::THERMAL_CONDUCTIVITY, 0, -1, 293));
  EXPECT_EQ("", str(run().at(GTX6203, P::THERMAL_CONDUCTIVITY, 0).note));
  for (long uid : {GTX6203, GTX8110P, GTX8120P}) {
    EXPECT_EQ(nullptr, run().find(uid, R, 0)) << uid;
  }
  for (long uid : {GTX4610, GTX8110P, GTX8120P}) {
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
  }
}

// The expansion parallel and transverse to the flow from 233 to 313.16 K
// (GTX4610), 233 to 353.16 K (GTX6203) or 293 to 333.16 K (the GTX81
// grades), the weighted average (2 parallel + transverse) / 3 for GTX6203,
// (parallel + 2 transverse) / 3 for the others, the density along it
// within 2e-5 g/cm3.  The mean coefficients name ASTM E831 and ISO
// 11359-2, the GTX81 grades' ISO 11359-2 alone.
TEST(PPE_PAsP07_NorylGtx4610ToGtx8120P, ExpansionAndTheDensityAlongIt) {
  const struct {
    long uid;
    double lo, hi, wPar, rho293;
  } grades[] = {{GTX4610, 233, 313.16, 1.0 / 3, 1.21},
                {GTX6203, 233, 353.16, 2.0 / 3, 1.25},
                {GTX8110P, 293, 333.16, 1.0 / 3, 1.17},
                {GTX8120P, 293, 333.16, 1.0 / 3, 1.24}};
  for (const auto& g : grades) {
    expectSheetExpansion(run(), g.uid, 2, g.lo, g.hi, g.wPar, 1 - g.wPar, g.rho293, 2e-5);
    const bool gtx81 = g.uid == GTX8110P || g.uid == GTX8120P;
    for (int o : {0, 1}) {
      const std::string note = str(run().at(g.uid, P::MTE, 0, o).note);
      EXPECT_EQ(!gtx81, note.find("ASTM(E831)ASTM") != std::string::npos) << note;
      EXPECT_NE(std::string::npos, note.find("ISO(11359-2)ISO")) << note;
    }
    EXPECT_EQ(std::string::npos, str(run().at(g.uid, P::MTE, 0, 2).note).find("ASTM")) << g.uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
              str(run().at(g.uid, P::DENSITY, 0).note));
    for (int o : {0, 1, 2}) {
      EXPECT_EQ(g.uid != GTX6203,
                str(run().at(g.uid, P::MTE, 0, o).getEquation(0)) == str(run().at(g.uid, P::CTE, 0, o).getEquation(0)))
          << g.uid << ", " << o;
    }
  }
  EXPECT_EQ(0u, str(run().at(GTX6203, P::DENSITY, 0).getEquation(0)).find('-'));
}

}  // namespace
