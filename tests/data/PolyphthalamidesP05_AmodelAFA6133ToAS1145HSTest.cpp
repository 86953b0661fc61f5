// Amodel AFA-6133 VO Z, AP-9240 NL, AS-1133 HS, AS-1145 and AS-1145 HS
// (zDefinePolyphthalamidesP05), each group after a separator: records and
// counts, the elastic constants from E and v, the expansion by flow
// direction with its density, the sets AS-1133 HS shares with A-1133 HS,
// flexural fatigue, and AS-1145 HS's data-sheet phases, melt lines,
// stress-strain curves and the curves estimated from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long AFA6133 = 3031, AP9240 = 3037, AS1133 = 3025, AS1145 = 3026, AS1145HS = 3043, A1133 = 3020;

const Polyphthalamides& run() { return classRun(5, 8); }

const Record RECORDS[] = {{-1, "-----", 0, 0, 0, 0, 0},
                          {AFA6133, "Amodel AFA-6133 VO Z", 361.1, 583.15, 0, 16, 14},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {AP9240, "Amodel AP-9240 NL", 0, 586.15, 40, 15, 13},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {AS1133, "Amodel AS-1133 HS", 396.1, 0, 33, 5, 1},
                          {AS1145, "Amodel AS-1145", 396.1, 0, 45, 2, 1},
                          {AS1145HS, "Amodel AS-1145 HS", 396.1, 585.15, 45, 17, 17}};

TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, AppendsEightRecordsEachGroupAfterASeparator) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 2, 4}) EXPECT_EQ("C", str(run().record(i).getElementFamily())) << i;
  EXPECT_EQ(0u, str(run().byId(AFA6133).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("V-0", "0.75-3.2", "0.75-3 mm", 130)) + ", "));
  for (long uid : {AS1133, AS1145}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  // Only the flame-retardant grade's surface resistivity is of release 992.
  for (int i = 0; i < 8; ++i)
    PolyarylamidesTest::expectVersionsOf(
        run(), i, [i](int p) { return i == 1 && p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948"; });
}

// G and K from E and v: the guide's ISO 527 modulus at 293 K for
// AFA-6133 VO Z and AP-9240 NL; for AS-1145 HS the sheet's ASTM D638
// modulus, G and K citing the newer guide while E and v cite the sheet.
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, ShearAndBulkModuliFromEAndV) {
  expectModuliFromEAndV(run(), AFA6133);
  expectModuliFromEAndV(run(), AP9240);
  expectModuliFromE(run(), AS1145HS, run().value(AS1145HS, P::ELASTIC_MODULUS, 0, 0, 293.15));
  EXPECT_EQ(str(run().at(AS1145HS, P::ELASTIC_MODULUS, 0, 0).getReference()),
            str(run().at(AS1145HS, P::POISSONS_RATIO, 0).getReference()));
  EXPECT_NE(str(run().at(AS1145HS, P::POISSONS_RATIO, 0).getReference()),
            str(run().at(AS1145HS, P::SHEAR_MODULUS, 0).getReference()));
  EXPECT_EQ(str(run().at(AFA6133, P::SHEAR_MODULUS, 0).getReference()),
            str(run().at(AS1145HS, P::SHEAR_MODULUS, 0).getReference()));
}

// Along, across and weighted over the flow, 273 to 473.16 K, with the
// density 1.68 and 1.49 g/cm3 at 293 K carried along the weighted dL/L.
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, ExpansionByFlowDirectionAndItsDensity) {
  EXPECT_NEAR(1.68, expectFlowExpansion(run(), AFA6133, {1e-10, 1e-13, 1e-6, 3e-5}), 3e-5);
  EXPECT_NEAR(1.49, expectFlowExpansion(run(), AP9240, {1e-10, 1e-13, 1e-6, 3e-5}), 3e-5);
  EXPECT_EQ(nullptr, run().find(AFA6133, P::DISSIPATION_FACTOR, 0, 0));
  EXPECT_EQ(1e9, run().at(AFA6133, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getTemperature(1));
}

// AS-1133 HS's stress rupture is A-1133 HS's, texts, breakpoints, test
// temperatures and notes alike; its density and AS-1145's come without a
// note from the older guide.
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, AS1133SharesTheRuptureLinesOfA1133) {
  const Polyphthalamides& p00 = classRun(0, 7);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = run().at(AS1133, P::STRESS_RUPTURE, 0, o), &a = p00.at(A1133, P::STRESS_RUPTURE, 0, o);
    EXPECT_EQ(str(a.getEquation(0)), str(d.getEquation(0)));
    EXPECT_EQ(a.getTemperature(0), d.getTemperature(0));
    EXPECT_EQ(a.getTemperature(1), d.getTemperature(1));
    EXPECT_EQ(a.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(str(a.note), str(d.note));
    EXPECT_EQ(p00.orientationLabel(A1133, P::STRESS_RUPTURE, 0, o),
              run().orientationLabel(AS1133, P::STRESS_RUPTURE, 0, o));
  }
  for (long uid : {AS1133, AS1145, AS1145HS}) {
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ(str(run().at(AS1133, P::STRESS_RUPTURE, 0, 0).getReference()),
              str(run().at(uid, P::DENSITY, 0).getReference()));
  }
}

// Reversed flexural fatigue at 50 % RH: the label made of the test
// temperature and the maximum-stress type, converted at load, R = -1 as
// the set's ratio, one note; the breakpoint at 390,000 cycles for AS-1133
// HS, at 69,000 for AS-1145 HS.
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, FlexuralFatigueLabelsAndConditions) {
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0)));
  const struct {
    long uid;
    int o;
    double celsius, inner;
  } rows[] = {{AS1133, 0, 20, 390000}, {AS1145, 0, 110, 0}, {AS1145, 1, 170, 0}, {AS1145HS, 0, 20, 69000}};
  const std::string note = str(run().at(AS1133, P::FATIGUE_S_N_CURVE, 0, 0).note);
  EXPECT_EQ(note.size() - type.size(), note.rfind(type));
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.o);
    const BlockOfData& d = run().at(r.uid, P::FATIGUE_S_N_CURVE, 0, r.o);
    EXPECT_EQ("50% RH", run().phaseLabel(r.uid, P::FATIGUE_S_N_CURVE, 0));
    const std::string label = run().orientationLabel(r.uid, P::FATIGUE_S_N_CURVE, 0, r.o);
    EXPECT_EQ(label.size() - type.size(), label.rfind(", flexural, " + type) + 12);
    EXPECT_EQ(0u, label.find("tested at $$" + std::to_string((int)r.celsius) + "C$$, R = -1"));
    EXPECT_NEAR(r.celsius + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(note, str(d.note));
    EXPECT_EQ(1000.0, d.getTemperature(0));
    EXPECT_EQ(1e7, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(r.inner > 0 ? 2 : 1, d.getNumOfEqu());
    if (r.inner > 0) {
      EXPECT_EQ(r.inner, d.getTemperature(1));
    }
    EXPECT_GT(run().value(r.uid, P::FATIGUE_S_N_CURVE, 0, r.o, 1e4),
              run().value(r.uid, P::FATIGUE_S_N_CURVE, 0, r.o, 1e6));
  }
  EXPECT_GT(run().value(AS1145, P::FATIGUE_S_N_CURVE, 0, 0, 1e5), run().value(AS1145, P::FATIGUE_S_N_CURVE, 0, 1, 1e5));
}

// AS-1145 HS's sheet values at their own phases: tensile strength and
// elongation at 1 ("ASTM D638") and 2 ("ISO 527"), phase 0 holding the
// curves estimated from the stress-strain curves; the ISO modulus a single
// value; the flexural strengths tested to yield.
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, AS1145HSDataSheetPhases) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(run().at(AS1145HS, p, 0, 0).isSinglePointData());
    EXPECT_TRUE(run().at(AS1145HS, p, 1, 0).isSinglePointData());
    EXPECT_TRUE(run().at(AS1145HS, p, 2, 0).isSinglePointData());
    EXPECT_EQ("from the stress-strain curves", run().phaseLabel(AS1145HS, p, 0));
    EXPECT_EQ("ASTM D638", run().phaseLabel(AS1145HS, p, 1));
    EXPECT_EQ("ISO 527", run().phaseLabel(AS1145HS, p, 2));
    EXPECT_EQ(str(run().at(AS1145HS, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference()),
              str(run().at(AS1145HS, p, 0, 0).getReference()));
  }
  EXPECT_EQ("conditioned", run().orientationLabel(AS1145HS, P::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  EXPECT_TRUE(run().at(AS1145HS, P::ELASTIC_MODULUS, 1, 0).isSinglePointData());
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  for (const auto& po : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}) {
    const std::string label = run().orientationLabel(AS1145HS, P::FLEXURAL_STRENGTH, po.first, po.second);
    EXPECT_EQ(label.size() - yield.size(), label.rfind(", " + yield) + 2) << label;
    EXPECT_EQ(0u, str(run().at(AS1145HS, P::FLEXURAL_STRENGTH, po.first, po.second).note).find(yield + ", "));
  }
}

// The melt lines in the liquid phase only, at 325, 335 and 345 C
// converted at load, each lower than the one before.
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, MeltViscosityInTheLiquidPhase) {
  EXPECT_EQ(nullptr, run().find(AS1145HS, P::APPARENT_VISCOSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(AS1145HS, P::APPARENT_VISCOSITY, 1));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(AS1145HS, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(598.15 + 10 * o, d.getRefTemperatureK(), 1e-9) << o;
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(str(run().at(AS1145HS, P::APPARENT_VISCOSITY, 1, 0).note), str(d.note));
    for (double rate : {100.0, 1000.0, 10000.0})
      if (o > 0) {
        EXPECT_LT(run().value(AS1145HS, P::APPARENT_VISCOSITY, 1, o, rate),
                  run().value(AS1145HS, P::APPARENT_VISCOSITY, 1, o - 1, rate));
      }
  }
}

// The stress-strain curves at -40 to 200 C (the first at -40 + 273.15 as
// computed), dry at the sheet's approximate strain rate, each below the
// one of the next lower temperature; the strength and elongation curves
// estimated from them meet their ends (to 15 % and 1 %).
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, StressStrainCurvesAndTheCurvesFromThem) {
  const std::vector<double> celsius = {-40, 23, 100, 120, 150, 200};
  PolyarylamidesTest::expectTensileConditions(
      run(), AS1145HS, "dry", ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_11403_UNKNOWN_MM_MIN, celsius);
  EXPECT_EQ(-40 + 273.15, run().at(AS1145HS, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(AS1145HS, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()), t = celsius[o] + 273.15;
    const double stress = run().value(AS1145HS, P::ENG_STRESS_ENG_STRAIN, 0, o, end);
    EXPECT_NEAR(stress, run().value(AS1145HS, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t), 0.15 * stress);
    EXPECT_NEAR(100 * end, run().value(AS1145HS, P::PERCENT_ELONGATION, 0, 0, t), end);
    if (o > 0) {
      for (double e : {0.002, 0.01, 0.018})
        EXPECT_LT(run().value(AS1145HS, P::ENG_STRESS_ENG_STRAIN, 0, o, e),
                  run().value(AS1145HS, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
            << e;
    }
  }
  EXPECT_EQ(375.0, run().at(AS1145HS, P::PERCENT_ELONGATION, 0, 0).getTemperature(1));
  EXPECT_EQ(373.0, run().at(AS1145HS, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getTemperature(1));
}

// AS-1145 HS's dielectric lines at 23 C against ln(frequency), dry and
// conditioned, the conditioned above the dry.
TEST(PolyphthalamidesP05_AmodelAFA6133ToAS1145HS, DielectricLinesDryAndConditioned) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    for (int phase = 0; phase < 2; ++phase) {
      SCOPED_TRACE(testing::Message() << p << " " << phase);
      const BlockOfData& d = run().at(AS1145HS, p, phase, 0);
      EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
      EXPECT_EQ(0u, str(d.note).find(run().phaseLabel(AS1145HS, p, phase) + ", "));
      for (double f : {60.0, 1e6})
        if (phase == 1) {
          EXPECT_GT(run().value(AS1145HS, p, 1, 0, f), run().value(AS1145HS, p, 0, 0, f)) << f;
        }
    }
  EXPECT_EQ("conditioned", run().phaseLabel(AS1145HS, P::DISSIPATION_FACTOR, 1));
}

}  // namespace
