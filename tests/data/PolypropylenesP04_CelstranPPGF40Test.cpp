// The Celstran PP-GF40 grades (zDefinePolypropylenesP04): records and
// identities, sources and versions, values and lines to ISO 527 and
// ISO 178, the expansion of the first grade by flow direction with the
// density along it, the elastic constants from E and v, and the tensile
// stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp04;

constexpr long P7P10 = 13420, P1010 = 13421, BLACK0453 = 13422, XVA = 13423, TITAN = 13424, UV1010 = 13425,
               SOUL = 13426, BLACK0501 = 13427, CN15 = 13393;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH;

const Run& run() { return classRun(4, 9); }

// clang-format off
const Record RECORDS[] = {
    {P7P10,     "Celstran PP-GF40-0414 P7/P10",          0, 439.15, 40, 14, 3},
    {P1010,     "Celstran PP-GF40-0414 P10/10",          0, 439.15, 40, 8,  4},
    {BLACK0453, "Celstran PP-GF40-0453 Black",           0, 439.15, 40, 4,  4},
    {XVA,       "Celstran PP-GF40-0453 XVA Black",       0, 0,      40, 1,  9},
    {TITAN,     "Celstran PP-GF40-0455 P10 Titan Black", 0, 438.15, 40, 6,  2},
    {UV1010,    "Celstran PP-GF40-0455 P10/10",          0, 438.15, 40, 6,  2},
    {SOUL,      "Celstran PP-GF40-0455 Soul 4PK Black",  0, 438.15, 40, 6,  2},
    {BLACK0501, "Celstran PP-GF40-0501 Black",           0, 439.15, 40, 2,  4},
    {CN15,      "Celstran PP-GF40-04CN15",               0, 438.15, 40, 2,  4},
};
// clang-format on

// Nine grades, no separator; the last one's unique ID is below the eight
// before it.  Each names its long glass fibre in its composition; only
// the 0414 P10/10 carries a note, its UL rating.
TEST(PolypropylenesP04_CelstranPPGF40, AppendsNineGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (const Record& r : RECORDS) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(0u, str(m.getComposition()).find("40% long glass fiber ")) << r.uid;
    EXPECT_EQ(0u, str(m.getOtherNames()).find("40% long glass fiber ")) << r.uid;
    if (r.uid != CN15) {
      EXPECT_LT(CN15, r.uid);
    }
    EXPECT_EQ(r.uid == P1010 ? str(UserLabels::getULFlammability("HB", "1.5")) : std::string(),
              str(m.getMaterialNote()))
        << r.uid;
  }
  EXPECT_EQ(str(run().byId(TITAN).getComposition()), str(run().byId(SOUL).getComposition()));
  EXPECT_NE(std::string::npos, str(run().byId(TITAN).getComposition()).find("UV-stabilized"));
}

TEST(PolypropylenesP04_CelstranPPGF40, SourcesAndVersions) { expectCelaneseSources(run()); }

// The lines through the sheets' values give them back at 296 and 353 K.
TEST(PolypropylenesP04_CelstranPPGF40, LinesThroughTheValuesAt23And80C) {
  const struct {
    long uid;
    int p, o;
    double y23, y80;
  } lines[] = {
      {P7P10, UTS, 0, 120.18, 64.936},    {P7P10, EL, 0, 1.951657, 2.486188}, {P1010, FM, -1, 9.0, 6.4},
      {P1010, FS, -1, 200, 120},          {BLACK0453, FM, -1, 9.0, 6.4},      {TITAN, UTS, 0, 114.6, 64.884},
      {TITAN, EL, 0, 1.966079, 2.483039}, {TITAN, FM, -1, 8.8, 6.5},          {UV1010, UTS, 0, 128.2, 64.966},
      {SOUL, EL, 0, 1.964674, 2.482337},  {SOUL, FS, -1, 200, 120},           {BLACK0501, FM, -1, 8.2, 5.0},
      {BLACK0501, FS, -1, 185, 85},       {CN15, FM, -1, 9.2, 6.7},           {CN15, FS, -1, 205, 120},
  };
  for (const auto& l : lines) expectLine23To80(run(), l.uid, l.p, 0, l.o, l.y23, l.y80);
  // Strength falls and elongation rises with temperature.
  EXPECT_GT(run().value(TITAN, UTS, 0, 0, 293), run().value(TITAN, UTS, 0, 0, 353.16));
  EXPECT_LT(run().value(TITAN, EL, 0, 0, 293), run().value(TITAN, EL, 0, 0, 353.16));
}

// The tensile modulus stays a value where strength and elongation are
// lines; the values carry the sheet's notes, the 0453 Black's those of the
// lines.
TEST(PolypropylenesP04_CelstranPPGF40, ValuesAndTheirNotes) {
  for (long uid : {P7P10, TITAN, UV1010, SOUL}) {
    EXPECT_TRUE(run().at(uid, P::ELASTIC_MODULUS, 0).isSinglePointData()) << uid;
    EXPECT_FALSE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
  }
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(5)), brk = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(speed + ", ISO(527)ISO", str(run().at(P1010, UTS, 0, 0).note));
  EXPECT_EQ(speed + ", ISO(527)ISO, " + brk, str(run().at(P1010, EL, 0, 0).note));
  EXPECT_EQ(limitedTo23And80() + speed + ", ISO(527)ISO", str(run().at(BLACK0453, UTS, 0, 0).note));
  EXPECT_EQ(limitedTo23And80() + speed + ", ISO(527)ISO, " + brk, str(run().at(BLACK0453, EL, 0, 0).note));
  EXPECT_TRUE(run().at(BLACK0453, UTS, 0, 0).isSinglePointData());
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(P1010, EL, 0));
  EXPECT_EQ(brk, run().orientationLabel(P1010, EL, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(P1010, UTS, 0, 0));
  EXPECT_EQ(130.0, run().value(P1010, UTS, 0, 0, 293.15));
  EXPECT_EQ(8.2, run().value(P7P10, FM, 0, -1, 293.15));
  EXPECT_EQ("ISO(178)ISO", str(run().at(P7P10, FS, 0).note));
  for (long uid : {P1010, XVA, TITAN, CN15}) {
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << uid;
    EXPECT_EQ("ISO(1183)ISO", str(rho.note)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
  EXPECT_EQ(1.2, run().value(XVA, P::DENSITY, 0, -1, 293.15));
}

// The 0453 XVA Black: Poisson's ratio with an empty note, the shear and
// bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)) written to ten digits
// (a value is held as its text to nine); no melting point.
TEST(PolypropylenesP04_CelstranPPGF40, ElasticConstantsFromEAndV) {
  const double e = run().value(XVA, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(XVA, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(8.9, e);
  EXPECT_EQ(0.44, nu);
  EXPECT_EQ("", str(run().at(XVA, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ("3.09027778E+00", str(run().at(XVA, P::SHEAR_MODULUS, 0).getEquation(0)));
  EXPECT_EQ("2.47222222E+01", str(run().at(XVA, P::BULK_MODULUS, 0).getEquation(0)));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(XVA, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(XVA, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(XVA, p, 0).note)) << p;
  }
  EXPECT_EQ(0.0, run().byId(XVA).getTmp());
}

// The 0414 P7/P10's expansion from 243 to 373.15 K along and across the
// flow and their weighted average, and its density only as the straight
// line along the average: 1.210091 g/cm3 at 293 K, not the sheet's 1.21.
TEST(PolypropylenesP04_CelstranPPGF40, FlowExpansionAndDensityLineOfTheFirstGrade) {
  expectFlowExpansion(run(), P7P10, 2.09e-5, 9.36e-5, 243, 373.15, 1.21, 1.210091);
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run().at(P7P10, P::MTE, 0, 2).note));
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run().at(P7P10, P::DL_L, 0, 2).note));
  EXPECT_EQ("2.09000000E-05x - 6.12370000E-03", str(run().at(P7P10, P::DL_L, 0, 0).getEquation(0)));
}

// The tensile curves at 5 mm/min by test temperature; the 0414 P10/10's
// six from 23 to 120 C all stopped before fracture, its 100 C curve the
// sheet's own.
TEST(PolypropylenesP04_CelstranPPGF40, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(run(), P7P10, 5, rate, {{23, {0, 0.00555, 0.0195}}, {80, {0, 0.0248}}});
  expectSheetStressStrain(run(), P1010, 5, rate,
                          {{23, {0, 0.02}, false},
                           {40, {0, 0.0208}, false},
                           {60, {0, 0.0168, 0.021}, false},
                           {80, {0, 0.0195, 0.0233}, false},
                           {100, {0, 0.02, 0.0281}, false},
                           {120, {0, 0.0228, 0.0302}, false}});
  expectSheetStressStrain(run(), BLACK0453, 5, rate, {{23, {0, 0.0185, 0.02}}, {80, {0, 0.0136, 0.0248}, false}});
  expectSheetStressStrain(run(), XVA, 5, rate, {{23, {0, 0.0194}}});
  expectSheetStressStrain(run(), TITAN, 5, rate, {{23, {0, 0.0196}}, {80, {0, 0.0248}}});
  expectSheetStressStrain(run(), UV1010, 5, rate, {{23, {0, 0.016, 0.0196}}, {80, {0, 0.0248}}});
  expectSheetStressStrain(run(), SOUL, 5, rate, {{23, {0, 0.0152, 0.0196}}, {80, {0, 0.0248}}});
  for (long uid : {BLACK0501, CN15}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
  }
  // The 0414 P10/10 weakens with temperature at every strain up to 2 %.
  for (int o = 1; o < 6; ++o) {
    for (double x : {0.005, 0.01, 0.015, 0.02}) {
      EXPECT_LT(run().value(P1010, P::ENG_STRESS_ENG_STRAIN, 0, o, x),
                run().value(P1010, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, x))
          << o << " " << x;
    }
  }
  // The curves to fracture end at the sheet's strength at 23 C.
  EXPECT_NEAR(123.0, run().value(XVA, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0194), 1.0);
  EXPECT_NEAR(130.0, run().value(BLACK0453, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.02), 1.3);
}

}  // namespace
