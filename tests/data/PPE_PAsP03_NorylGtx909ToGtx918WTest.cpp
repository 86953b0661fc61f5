// The non-reinforced NORYL GTX grades of zDefinePPE_PAsP03, GTX909 to
// GTX918W: records and counts, the datasheet's values by standard and
// cross-head speed in the layouts of ASTM and ISO-only sheets, GTX909's
// resistivities, the thermal conductivities, the dielectric lines and the
// expansion with the density from it, with GTX914's and GTX918A's
// shorter parallel ranges.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest;

constexpr long GTX909 = 12612, GTX910 = 12613, GTX914 = 12614, GTX918A = 12615, GTX918W = 12616;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const PPE_PAs& run() { return classRun(3, 5); }

// clang-format off
const Record RECORDS[] = {
    {GTX909,  "NORYL GTX909",  0, 0, 0, 12, 7},
    {GTX910,  "NORYL GTX910",  0, 0, 0, 10, 6},
    {GTX914,  "NORYL GTX914",  0, 0, 0, 12, 11},
    {GTX918A, "NORYL GTX918A", 0, 0, 0, 10, 9},
    {GTX918W, "NORYL GTX918W", 0, 0, 0, 10, 6},
};
const int TYPES[] = {NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE};
// clang-format on

TEST(PPE_PAsP03_NorylGtx909ToGtx918W, AppendsTheGrades) {
  expectRecords(run(), RECORDS, TYPES);
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(str(run().record(0).getOtherNames()), str(run().record(i).getOtherNames())) << i;
    EXPECT_EQ(str(run().record(0).getComposition()), str(run().record(i).getComposition())) << i;
  }
  EXPECT_NE(std::string::npos, str(run().byId(GTX909).getMaterialNote()).find("breakdown strength"));
  EXPECT_NE(std::string::npos, str(run().byId(GTX914).getMaterialNote()).find("breakdown strength"));
}

// The elongation of the sheets with ASTM values puts the speed in the
// phase's label (the ISO value too), that of the ISO-only sheets in the
// orientation's; GTX918W's flexural strength alone is not to yield.
// clang-format off
const SheetValue SHEET[] = {
    {GTX909, YS, 0, 66, 50, PLN},     {GTX909, EL, 0, 50, 50, BRK},     {GTX909, FS, 0, 99, 2.6, YLD},
    {GTX909, FM, 0, 2.37, 2.6, PLN},
    {GTX910, YS, 0, 55, 50, PLN},     {GTX910, E, 0, 2.2, 1, PLN},      {GTX910, FS, 0, 75, 2, YLD},
    {GTX910, FM, 0, 1.9, 2, PLN},
    {GTX914, YS, 0, 55, 50, PLN},     {GTX914, YS, 1, 55, 50, PLN},     {GTX914, EL, 0, 100, 50, BRK},
    {GTX914, EL, 1, 60, 50, BRK},     {GTX914, E, 0, 1.95, 50, PLN},    {GTX914, E, 1, 2.1, 1, PLN},
    {GTX914, FS, 0, 80, 1.3, YLD},    {GTX914, FS, 1, 80, 2, YLD},      {GTX914, FM, 0, 1.9, 1.3, PLN},
    {GTX914, FM, 1, 2, 2, PLN},
    {GTX918A, YS, 0, 62, 50, PLN},    {GTX918A, YS, 1, 60, 50, PLN},    {GTX918A, EL, 0, 53, 50, BRK},
    {GTX918A, EL, 1, 30, 50, BRK},    {GTX918A, FS, 0, 98, 1.3, YLD},   {GTX918A, FS, 1, 85, 2, YLD},
    {GTX918A, FM, 0, 2.36, 1.3, PLN}, {GTX918A, FM, 1, 2.2, 2, PLN},
    {GTX918W, YS, 0, 60, 50, PLN},    {GTX918W, E, 0, 2.4, 1, PLN},     {GTX918W, FS, 0, 85, 2, PLN},
    {GTX918W, FM, 0, 2.2, 2, PLN},
};
// clang-format on

TEST(PPE_PAsP03_NorylGtx909ToGtx918W, DatasheetValuesByStandardAndSpeed) {
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  const struct {
    long uid;
    double value;
  } isoOnly[] = {{GTX910, 25}, {GTX918W, 30}};
  const std::string atBreak = ", " + str(ConstantsForPlasticsData::AT_BREAK);
  for (const auto& g : isoOnly) {
    const BlockOfData& d = run().at(g.uid, EL, 0, 0);
    EXPECT_EQ(g.value, valueAt(d, EL, 293)) << g.uid;
    EXPECT_EQ("ISO 527", run().phaseLabel(g.uid, EL, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)) + atBreak, run().orientationLabel(g.uid, EL, 0, 0));
    EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)) + atBreak, str(d.note));
  }
  EXPECT_EQ(nullptr, run().find(GTX909, E, 0, 0));
  EXPECT_EQ(nullptr, run().find(GTX918A, E, 0, 0));
  EXPECT_EQ(nullptr, run().find(GTX910, YS, 1, 0));
}

// GTX909's surface resistivity, the class's first set and its one at 992,
// and its volume resistivity stored alike as conductivity; the others'
// thermal conductivity, phase level and of no note.
TEST(PPE_PAsP03_NorylGtx909ToGtx918W, ResistivityConductivityAndVersions) {
  PolymerGradesTest::expectResistivityPairOf(run(), GTX909, 4.4e14, -1);
  EXPECT_EQ("ASTM(D257)ASTM", str(run().at(GTX909, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1.7e16, run().value(GTX909, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(GTX909, P::THERMAL_CONDUCTIVITY, 0));
  const struct {
    long uid;
    double k;
  } conductivities[] = {{GTX910, 0.0023}, {GTX914, 0.0023}, {GTX918A, 0.0025}, {GTX918W, 0.0025}};
  for (const auto& c : conductivities) {
    const BlockOfData& d = run().at(c.uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(c.k, valueAt(d, P::THERMAL_CONDUCTIVITY, 293)) << c.uid;
    EXPECT_EQ("", str(d.note)) << c.uid;
  }
  expectSurfaceResistivityAlone992(run());
}

// GTX909's and GTX914's permittivity and dissipation factor in ln f from
// 50 Hz to 1 MHz at 23 C, falling with frequency, under their standards.
TEST(PPE_PAsP03_NorylGtx909ToGtx918W, DielectricLines) {
  for (long uid : {GTX909, GTX914}) {
    for (int p : {DK, DF}) {
      SCOPED_TRACE(testing::Message() << uid << ", " << p);
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      EXPECT_EQ(50.0, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(1));
      EXPECT_EQ(uid == GTX909 ? "ASTM D150" : "IEC 60250", run().phaseLabel(uid, p, 0));
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(str(run().at(uid, DK, 0, 0).note), str(d.note));
      EXPECT_NE(std::string::npos, str(d.note).find(str(UserLabels::limitedData("50/60 Hz and 1 MHz"))));
      EXPECT_GT(run().value(uid, p, 0, 0, 50), run().value(uid, p, 0, 0, 1e6));
      EXPECT_GT(run().value(uid, p, 0, 0, 1e6), 0.0);
    }
  }
  EXPECT_EQ(nullptr, run().find(GTX910, DK, 0, 0));
}

// Every grade's expansion parallel and transverse to the flow and their
// weighted average, the density along the average: (parallel + 2
// transverse) / 3 for GTX909, (2 parallel + transverse) / 3 for GTX914 and
// GTX918A as their sheets give it (the one line of GTX910 and GTX918W
// weighs either way); GTX914's parallel coefficient and GTX918A's parallel sets end
// at 313.16 K, the rest at 333.16 K, and their coefficients name ASTM
// E831, their mean coefficients ASTM D831 and ISO 11359-2.  GTX910 and
// GTX918W have one line in every direction.
TEST(PPE_PAsP03_NorylGtx909ToGtx918W, ExpansionAndTheDensityAlongIt) {
  const struct {
    long uid;
    double lo, hi, rho293;
  } uniform[] = {{GTX909, 253, 423.16, 1.13}, {GTX910, 293, 333.16, 1.13}, {GTX918W, 293, 333.16, 1.10}};
  for (const auto& g : uniform) {
    expectSheetExpansion(run(), g.uid, 2, g.lo, g.hi, 1.0 / 3, 2.0 / 3, g.rho293, 6e-6);
  }
  for (long uid : {GTX910, GTX918W}) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(str(run().at(uid, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 2).getEquation(0))) << uid;
      EXPECT_EQ(str(run().at(uid, p, 0, 1).getEquation(0)), str(run().at(uid, p, 0, 2).getEquation(0))) << uid;
    }
  }
  const struct {
    long uid;
    double parallelEnd, cteEnd, rho293;
  } split[] = {{GTX914, 333.16, 313.16, 1.12}, {GTX918A, 313.16, 313.16, 1.12}};
  const double wPar = 2.0 / 3, wTra = 1.0 / 3;
  for (const auto& g : split) {
    SCOPED_TRACE(g.uid);
    const auto at = [&](int p, int o, double t) { return run().value(g.uid, p, 0, o, t); };
    for (int o = 0; o < 3; ++o) {
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        const BlockOfData& d = run().at(g.uid, p, 0, o);
        const double end = o > 0 ? 333.16 : p == P::CTE ? g.cteEnd : g.parallelEnd;
        EXPECT_EQ(233.0, d.getTemperature(0)) << p << ", " << o;
        EXPECT_EQ(end, d.getTemperature(1)) << p << ", " << o;
        EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p << ", " << o;
      }
      EXPECT_NEAR(0.0, at(P::DL_L, o, 293), 1e-9) << o;
      for (double t = 233; t <= 313.16; t += 10) {
        EXPECT_NEAR((t - 293) * at(P::MTE, o, t), at(P::DL_L, o, t), 1e-9) << o << ", " << t;
        EXPECT_NEAR((at(P::DL_L, o, t + 0.01) - at(P::DL_L, o, t - 0.01)) / 0.02, at(P::CTE, o, t), 1e-9) << o;
      }
      if (o < 2) {
        EXPECT_NE(std::string::npos, str(run().at(g.uid, P::CTE, 0, o).note).find("ASTM(E831)ASTM")) << o;
        EXPECT_NE(std::string::npos, str(run().at(g.uid, P::MTE, 0, o).note).find("ASTM(D831)ASTM and ISO")) << o;
      }
    }
    for (double t = 233; t <= 313.16; t += 5) {
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        EXPECT_NEAR(wPar * at(p, 0, t) + wTra * at(p, 1, t), at(p, 2, t), 2e-10) << p << ", " << t;
      }
    }
    const BlockOfData& rho = run().at(g.uid, P::DENSITY, 0);
    EXPECT_EQ(333.16, rho.getTemperature(1));
    EXPECT_NEAR(g.rho293, valueAt(rho, P::DENSITY, 293), 2e-6);
    for (double t = 233; t <= 333.16; t += 5) {
      EXPECT_NEAR(g.rho293 / std::pow(1 + at(P::DL_L, 2, t), 3), valueAt(rho, P::DENSITY, t), 6e-6) << t;
    }
  }
  EXPECT_NE(std::string::npos, str(run().at(GTX918A, P::DENSITY, 0).getEquation(0)).find("x3"));
}

}  // namespace
