// The Celstran PP-GF30 grades (zDefinePolypropylenesP02): records and
// identities, sources and versions, values to ISO 527, 178 and 1183, the
// flexural lines through the values at 23 and 80 C, the expansion of two
// grades by flow direction with the density along it, and the tensile
// stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP02_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp02;

constexpr long UV0455 = 13408, P10 = 13409, P1013 = 13410, BLACK0551 = 13411, BLACK0553 = 13412, XLE = 13413,
               CN02 = 13390, CN01 = 13391, CN05 = 13392;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return gf30Run(); }

// clang-format off
const Record RECORDS[] = {
    {UV0455,    "Celstran PP-GF30-0455 P10/10",    0, 439.15, 30, 3,  4},
    {P10,       "Celstran PP-GF30-0501 P10",       0, 0,      30, 3,  4},
    {P1013,     "Celstran PP-GF30-0501 P10/13",    0, 0,      30, 3,  4},
    {BLACK0551, "Celstran PP-GF30-0551 Black",     0, 0,      30, 3,  4},
    {BLACK0553, "Celstran PP-GF30-0553 Black",     0, 0,      30, 13, 3},
    {XLE,       "Celstran PP-GF30-0553 XLE Black", 0, 437.15, 30, 1,  6},
    {CN02,      "Celstran PP-GF30-04CN02/10",      0, 439.15, 30, 12, 3},
    {CN01,      "Celstran PP-GF30-05CN01/10",      0, 439.15, 30, 3,  4},
    {CN05,      "Celstran PP-GF30-05CN05/10",      0, 438.15, 30, 2,  4},
};
// clang-format on

// Nine grades, no separator; the three CN grades come last although their
// unique IDs are below the six before them.  The notes are UL ratings.
TEST(PolypropylenesP02_CelstranPPGF30, AppendsNineGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const std::string hb1 = str(UserLabels::getULFlammability("HB", "1"));
  for (const Record& r : RECORDS) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(0u, str(m.getComposition()).find("30% long glass fiber ")) << r.uid;
    EXPECT_EQ(0u, str(m.getOtherNames()).find("30% long glass fiber ")) << r.uid;
    const bool rated = r.uid == P10 || r.uid == P1013 || r.uid == CN02 || r.uid == CN01;
    EXPECT_EQ(rated ? hb1 : std::string(), str(m.getMaterialNote())) << r.uid;
    if (r.uid >= 13408) {
      EXPECT_LT(CN05, r.uid);
    }
  }
  // The impact-modified 0501 to 0553 share their other names; the black
  // ones their composition.
  for (long uid : {P1013, BLACK0551, BLACK0553}) {
    EXPECT_EQ(str(run().byId(P10).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
  }
  for (long uid : {BLACK0551, BLACK0553}) {
    EXPECT_EQ(str(run().byId(P1013).getComposition()), str(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ(str(run().byId(CN01).getOtherNames()), str(run().byId(CN05).getOtherNames()));
  EXPECT_NE(str(run().byId(CN01).getComposition()), str(run().byId(CN05).getComposition()));
}

TEST(PolypropylenesP02_CelstranPPGF30, SourcesAndVersions) { expectCelaneseSources(run()); }

// The values of the sheets; the 0553 Black and the 04CN02/10 have their
// density only as a line, the 0553 XLE its flexural values only as values.
TEST(PolypropylenesP02_CelstranPPGF30, ValuesAndTheirLabels) {
  const SheetValues values[] = {
      {UV0455, 7, 108, 2.3, 1.12},      {P10, 6.7, 103, 2.3, 1.12},    {P1013, 6.7, 103, 2.6, 1.12},
      {BLACK0551, 6.5, 100, 2.6, 1.12}, {BLACK0553, 6.8, 105, 2.6, 0}, {XLE, 6.6, 100, 2.3, 1.12},
      {CN02, 7.2, 110, 2.2, 0},         {CN01, 6.2, 95, 2.4, 1.12},    {CN05, 6.2, 95, 2.4, 1.12},
  };
  for (const SheetValues& v : values) expectSheetValues(run(), v);
  expectFlexuralValues(run(), XLE, 6.3, 160);
}

// The flexural lines give the sheets' values back at 296 and 353 K and
// fall with temperature.
TEST(PolypropylenesP02_CelstranPPGF30, FlexuralLinesThroughTheValuesAt23And80C) {
  const struct {
    long uid;
    int p;
    double y23, y80;
  } lines[] = {
      {UV0455, FM, 7.0, 6.5},    {UV0455, FS, 170, 120},    {P10, FM, 6.3, 4.6},       {P10, FS, 160, 95},
      {P1013, FM, 6.3, 4.6},     {P1013, FS, 160, 95},      {BLACK0551, FM, 6.2, 4.5}, {BLACK0551, FS, 155, 95},
      {BLACK0553, FM, 6.5, 4.8}, {BLACK0553, FS, 165, 100}, {CN02, FM, 6.8, 5.0},      {CN02, FS, 175, 105},
      {CN01, FM, 5.8, 4.2},      {CN01, FS, 150, 90},       {CN05, FM, 5.8, 4.2},      {CN05, FS, 150, 90},
  };
  for (const auto& l : lines) expectLine23To80(run(), l.uid, l.p, 0, -1, l.y23, l.y80);
  // The 0501 P10 and P10/13 are one grade, natural and black.
  for (int p : {FM, FS}) {
    EXPECT_EQ(str(run().at(P10, p, 0).getEquation(0)), str(run().at(P1013, p, 0).getEquation(0))) << p;
  }
}

// The 0553 Black's and the 04CN02/10's expansion from 243 to 373.16 K
// along and across the flow with their weighted average, and their
// density only as the line along it: 1.120191 and 1.120149 g/cm3 at 293 K
// for the sheets' 1.12.
TEST(PolypropylenesP02_CelstranPPGF30, FlowExpansionAndDensityLines) {
  expectFlowExpansion(run(), BLACK0553, 1.92e-5, 1.47e-4, 243, 373.16, 1.12, 1.120191);
  expectFlowExpansion(run(), CN02, 2.49e-5, 1.26e-4, 243, 373.16, 1.12, 1.120149);
  for (long uid : {UV0455, XLE, CN05}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
}

// One tensile curve at 23 C per grade but the 04CN02/10 and 05CN05/10; the
// 05CN01/10's alone at 50 mm/min.  Each ends at its sheet's strength at
// its elongation at break.
TEST(PolypropylenesP02_CelstranPPGF30, StressStrainCurves) {
  const double slow = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
               fast = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), UV0455, 5, slow, {{23, {0, 0.0228}}});
  expectSheetStressStrain(run(), P10, 5, slow, {{23, {0, 0.0228}}});
  expectSheetStressStrain(run(), P1013, 5, slow, {{23, {0, 0.0128, 0.026}}});
  expectSheetStressStrain(run(), BLACK0551, 5, slow, {{23, {0, 0.015, 0.026}}});
  expectSheetStressStrain(run(), BLACK0553, 5, slow, {{23, {0, 0.015, 0.026}}});
  expectSheetStressStrain(run(), XLE, 5, slow, {{23, {0, 0.013, 0.0228}}});
  expectSheetStressStrain(run(), CN01, 50, fast, {{23, {0, 0.0238}}});
  for (long uid : {CN02, CN05}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  }
  for (long uid : {UV0455, P10, P1013, BLACK0551, BLACK0553, XLE, CN01}) {
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 100 * end, 0.05) << uid;
    EXPECT_NEAR(run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15), run().value(uid, SS, 0, 0, end), 0.5)
        << uid;
  }
}

}  // namespace
