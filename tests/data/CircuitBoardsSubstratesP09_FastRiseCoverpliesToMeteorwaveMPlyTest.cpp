// The TACONIC fastRise EZ coverplies FR-EZCLHH and FR-EZCL2H, the fastRise
// 7 prepreg and the meteorwave m-ply prepreg (zDefineCircuitBoardsSubstratesP15):
// records, glass transitions and the separator, the family's relations,
// the coverplies' values from the sheets' ksi and thickness notes, the
// fastRise 7 values and the m-ply's elastic constants by direction, with
// the average mended, its thermal values, its Z expansion mended and its
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09;

constexpr long CLHH = 10376, CL2H = 10377, FR7 = 10372, MPLY = 10394, EZ22 = 10373;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(15, 5); }

// clang-format off
const Record RECORDS[] = {
    {CLHH, "TACONIC fastRise EZ FR-EZCLHH Coverply", 459.15, 0, 0, 10, 10},
    {CL2H, "TACONIC fastRise EZ FR-EZCL2H Coverply", 461.15, 0, 0, 10, 10},
    {FR7,  "TACONIC fastRise 7 prepreg",             0,      0, 0, 11, 8},
    {-1,   "-----",                                  0,      0, 0, 0,  0},
    {MPLY, "meteorwave m-ply",                       473.15, 0, 0, 12, 21},
};
// clang-format on

// The coverplies are of the bondplies' composition; the m-ply's glass
// transition was given in degrees Celsius.
TEST(CircuitBoardsSubstratesP09_FastRiseCoverpliesToMeteorwaveMPly, AppendsFourMaterialsAndASeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {CLHH, CL2H})
    EXPECT_EQ(str(classRun(14, 5).byId(EZ22).getComposition()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ(str(UserLabels::DC_single_value("10 GHz", "7.45")), str(run().byId(FR7).getMaterialNote()));
  for (long uid : {CLHH, CL2H, MPLY})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", ")) << uid;
}

// The m-ply's sets cite the Nelco sheet.
TEST(CircuitBoardsSubstratesP09_FastRiseCoverpliesToMeteorwaveMPly, KeepTheFamilysRelations) {
  for (long uid : {CLHH, CL2H, FR7})
    expectLaminateRelations(run(), uid, ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
  expectLaminateRelations(run(), MPLY, ReferencesCircuitBoardsSubstrates::AGC_NELCO_DATASHEET);
}

// The coverplies' strengths in MPa and moduli in GPa from the sheets' ksi,
// under the bondplies' labels and notes; their thickness notes and their
// density along 2 X + Z.
TEST(CircuitBoardsSubstratesP09_FastRiseCoverpliesToMeteorwaveMPly, Coverplies) {
  const double MPA = 6.895, GPA = 0.006895;
  const struct {
    long uid;
    int p;
    double factor, md, cd;
  } values[] = {{CLHH, P::ULTIMATE_TENSILE_STRENGTH, MPA, 2.234, 1.609}, {CLHH, P::ELASTIC_MODULUS, GPA, 65, 69},
                {CLHH, P::PERCENT_ELONGATION, 1, 464, 416},              {CLHH, P::FLEXURAL_STRENGTH, MPA, 4.7, 4.13},
                {CLHH, P::FLEXURAL_MODULUS, GPA, 114, 100},              {CL2H, P::ULTIMATE_TENSILE_STRENGTH, MPA, 0.813, 0.709},
                {CL2H, P::ELASTIC_MODULUS, GPA, 37, 30},                 {CL2H, P::PERCENT_ELONGATION, 1, 214, 24},
                {CL2H, P::FLEXURAL_STRENGTH, MPA, 5.35, 6.38},           {CL2H, P::FLEXURAL_MODULUS, GPA, 135, 135}};
  const cb09::Run& p14 = classRun(14, 5);
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.p);
    const int o = v.p == P::PERCENT_ELONGATION ? 0 : -1;
    const double want[] = {v.md * v.factor, v.cd * v.factor};
    for (int q = 0; q < 2; ++q) {
      const BlockOfData& d = expectSingle(run(), v.uid, v.p, q, o, want[q]);
      EXPECT_EQ(str(p14.at(EZ22, v.p, q, o).note), str(d.note));
      EXPECT_EQ(p14.phaseLabel(EZ22, v.p, q), run().phaseLabel(v.uid, v.p, q));
    }
  }
  EXPECT_EQ(run().value(CL2H, P::FLEXURAL_MODULUS, 0, -1, 293.15), run().value(CL2H, P::FLEXURAL_MODULUS, 1, -1, 293.15));
  EXPECT_NEAR(0.930825, run().value(CL2H, P::FLEXURAL_MODULUS, 1, -1, 293.15), 1e-12);
  EXPECT_NE(expectThicknessNotes(run(), CLHH), expectThicknessNotes(run(), CL2H));
  const double at293[] = {1.68, 1.56};
  const long uids[] = {CLHH, CL2H};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(at293[i], run().value(uids[i], P::DENSITY, 0, -1, 293), 5e-4);
    expectDensityAlongXXZ(run(), uids[i]);
    for (int p : {SR, (int)P::ELECTRICAL_RESISTIVITY, (int)P::THERMAL_CONDUCTIVITY}) EXPECT_EQ(nullptr, run().find(uids[i], p, 0));
  }
}

// fastRise 7: its surface resistivity after both exposures at once, the
// one volume resistivity the sheet gives for both, its loss from 1.2 to
// 8.2 GHz a quartic in f.
TEST(CircuitBoardsSubstratesP09_FastRiseCoverpliesToMeteorwaveMPly, FastRise7) {
  const BlockOfData& s = expectSingle(run(), FR7, SR, 0, -1, 5.5e11);
  EXPECT_NE(run().phaseLabel(FR7, SR, 0), run().phaseLabel(MPLY, SR, 0));
  // noted by its method as the m-ply's exposed values are, after its label
  const std::string method = str(run().at(MPLY, SR, 0).note).substr(run().phaseLabel(MPLY, SR, 0).size());
  EXPECT_EQ(str(s.note).size() - method.size(), str(s.note).rfind(method));
  for (int o = 0; o < 2; ++o) {
    PolymerGradesTest::expectResistivityPairOf(run(), FR7, 5.9e9, o);
    EXPECT_EQ(0u, str(run().at(FR7, P::ELECTRICAL_RESISTIVITY, 0, o).note)
                      .find(run().orientationLabel(FR7, P::ELECTRICAL_RESISTIVITY, 0, o) + ", "));
  }
  expectSingle(run(), FR7, P::FLEXURAL_STRENGTH, 0, -1, 14.5 * 6.895);
  expectSingle(run(), FR7, P::FLEXURAL_STRENGTH, 1, -1, 7.65 * 6.895);
  expectSingle(run(), FR7, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0043);
  EXPECT_NEAR(2.24, run().value(FR7, P::DENSITY, 0, -1, 293), 5e-4);
  expectDensityAlongXXZ(run(), FR7);
  const BlockOfData& df = run().at(FR7, DF, 0, 0);
  EXPECT_EQ(0, (int)df.getEquationType());
  EXPECT_EQ(1.2e9, df.getTemperature(0));
  EXPECT_EQ(8.2e9, df.getTemperature(1));
  EXPECT_NEAR(0.003752, run().value(FR7, DF, 0, 0, 1.2e9), 1e-6);
  EXPECT_NEAR(0.003324, run().value(FR7, DF, 0, 0, 8.2e9), 1e-6);
  EXPECT_EQ(0u, str(df.note).find(str(run().byId(FR7).getMaterialNote()) + ", "));
  EXPECT_EQ(nullptr, run().find(FR7, DK, 0, 0));
}

// The m-ply's elastic constants by direction: X and Y keep G = E / (2 (1 +
// v)) and K = E / (3 (1 - 2 v)) to the sheet's rounding, and their average
// is stored as the mean of the two (the sheet repeats the Y values there;
// see the data file).
TEST(CircuitBoardsSubstratesP09_FastRiseCoverpliesToMeteorwaveMPly, MPlyElasticConstants) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::string label = run().orientationLabel(MPLY, P::ELASTIC_MODULUS, 0, o);
    EXPECT_EQ(label + ", ASTM(D3039)ASTM", str(run().at(MPLY, P::ELASTIC_MODULUS, 0, o).note));
    for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
      EXPECT_EQ(label, run().orientationLabel(MPLY, p, 0, o)) << p;
      EXPECT_EQ(label, str(run().at(MPLY, p, 0, o).note)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(MPLY, p, 0)) << p;
      EXPECT_NEAR((run().value(MPLY, p, 0, 0, 293.15) + run().value(MPLY, p, 0, 1, 293.15)) / 2,
                  run().value(MPLY, p, 0, 2, 293.15), 1e-9)
          << p;
    }
    if (o < 2) { EXPECT_EQ(boardDirection(o), label); }
    const double e = run().value(MPLY, P::ELASTIC_MODULUS, 0, o, 293.15), v = run().value(MPLY, P::POISSONS_RATIO, 0, o, 293.15);
    EXPECT_NEAR(e / (2 * (1 + v)), run().value(MPLY, P::SHEAR_MODULUS, 0, o, 293.15), 0.06);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(MPLY, P::BULK_MODULUS, 0, o, 293.15), 0.06);
  }
  EXPECT_NEAR(18.25, run().value(MPLY, P::ELASTIC_MODULUS, 0, 2, 293.15), 1e-9);
  EXPECT_NEAR(18.6, run().value(MPLY, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(0.163, run().value(MPLY, P::POISSONS_RATIO, 0, 1, 293.15), 1e-12);
}

// The m-ply's specific heat from the sheet's 0.84 J/(g K), its diffusivity
// k / (rho cp) of its conductivity, that value and its density at 293 K;
// its X and Y expansion from 233 K, its Z line the sheet's, through zero at
// 298 K (its constant 298 times its slope), and its dielectric lines.
TEST(CircuitBoardsSubstratesP09_FastRiseCoverpliesToMeteorwaveMPly, MPlyThermalAndDielectricValues) {
  EXPECT_NEAR(0.84 / 4.184, run().value(MPLY, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  const double k = run().value(MPLY, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               rho = run().value(MPLY, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(0.0045, k, 1e-15);
  EXPECT_NEAR(1.95, rho, 5e-4);
  EXPECT_NEAR(k / (rho * 0.84), run().value(MPLY, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-4 * 0.002747285);
  expectDensityAlongXXZ(run(), MPLY);
  EXPECT_EQ(0u, str(run().at(MPLY, P::DENSITY, 0).note).find("50% resin content, "));
  for (int o = 0; o < 3; ++o) EXPECT_EQ(o < 2 ? 233.0 : 293.0, run().at(MPLY, P::DL_L, 0, o).getTemperature(0)) << o;
  EXPECT_NEAR(-5.5e-5 * 5, run().value(MPLY, P::DL_L, 0, 2, 293), 1e-12);
  EXPECT_NEAR(5.5e-5 * 100.16, run().value(MPLY, P::DL_L, 0, 2, 398.16), 1e-10);
  EXPECT_NE(std::string::npos, str(run().at(MPLY, P::MTE, 0, 2).note).find("55% resin content"));
  for (int o = 0; o < 2; ++o) PolymerGradesTest::expectResistivityPairOf(run(), MPLY, o == 0 ? 5.2e12 : 4.7e10, o);
  EXPECT_NE(run().phaseLabel(MPLY, DK, 0), run().phaseLabel(MPLY, DF, 0));
  const struct {
    int p;
    double at2, at10;
  } lines[] = {{DK, 3.2, 3.3}, {DF, 0.0018, 0.0021}};
  for (const auto& l : lines) {
    EXPECT_EQ(0, (int)run().at(MPLY, l.p, 0, 0).getEquationType());
    EXPECT_NEAR(l.at2, run().value(MPLY, l.p, 0, 0, 2e9), 1e-9);
    EXPECT_NEAR(l.at10, run().value(MPLY, l.p, 0, 0, 1e10), 1e-9);
  }
}

}  // namespace
