// DuPont's Delrin 500 (zDefineAcetalsP17): its record and counts, the
// data sets it holds as Delrin 100 does, sources and versions, its own
// values, moduli, fatigue curves and dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/References.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;
using Delrin::Key;

constexpr long D500 = 7, D100 = 1;

const Run& run() { return classRun(17, 1); }
const Run& delrin100() { return classRun(14, 2); }

const Record RECORDS[] = {
    {D500, "Delrin 500", 0, 451.15, 0, 119, 7},
};

TEST(AcetalsP17_Delrin500, AppendsOneGradeAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const Material &m = run().byId(D500), &d100 = delrin100().byId(D100);
  EXPECT_EQ(str(d100.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(d100.getComposition()), str(m.getComposition()));
  EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.75")) + ", "));
  EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find("6 g/10 min"));
}

// 103 data sets as Delrin 100 holds them, in every argument; the
// stress-strain curve at -20 C holds Delrin 100's curve under a note that
// names its standard.
TEST(AcetalsP17_Delrin500, HoldsDelrin100sSharedDataSets) {
  const std::vector<Key> shared = Delrin::sharedWithDelrin500();
  EXPECT_EQ(103u, shared.size());
  for (const Key& k : shared) Delrin::expectSameSet(delrin100(), D100, run(), D500, k);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  ElementTest::expectSameSegments(delrin100().at(D100, SS, 0, 0), run().at(D500, SS, 0, 0));
  EXPECT_NE(str(delrin100().at(D100, SS, 0, 0).note), str(run().at(D500, SS, 0, 0).note));
  Delrin::expectSameSet(delrin100(), D100, run(), D500, {SS, 0, 4});
}

// The design guide's but for the surface resistivity ("992"), the tensile
// moduli ("994"; ISO from the design information brochure, the average
// from both), the design information's melt values, conductivity,
// resistivities and humid dielectric lines, the report's dielectric lines
// dry as moulded, the master curves calculated from the creep data and the
// rotating-beam fatigue from the journal ("980").
TEST(AcetalsP17_Delrin500, SourcesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString guide = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF,
                 brochure = ReferencesDupont::DUPONT_DELRIN_DESIGN_INFO_PDF,
                 electrical = ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF;
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_EQ(126,
            Delrin::expectSources(
                run(), D500,
                {{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, -2, guide, "992"},
                 {P::ELASTIC_MODULUS, 0, -1, brochure, "994"},
                 {P::ELASTIC_MODULUS, 1, -1, guide, v948 + " 994"},
                 {P::ELASTIC_MODULUS, 2, -1, guide + NoteAndReference::getReferenceSeparator() + brochure, "994"},
                 {P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
                 {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948},
                 {P::THERMAL_CONDUCTIVITY, -1, -2, info, v948},
                 {P::DENSITY, 1, -1, info, v948},
                 {P::SPECIFIC_HEAT, 1, -1, info, v948},
                 {P::THERMAL_DIFFUSIVITY, 1, -1, info, v948},
                 {P::CREEP_STRENGTH, -1, 4, ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE, v948},
                 {DK, 0, -2, electrical, v948},
                 {DF, 0, -2, electrical, v948},
                 {DK, 1, -2, info, v948},
                 {DF, 1, -2, info, v948},
                 {P::FATIGUE_S_N_CURVE, 1, -2, References::JMS_1990, "980"}},
                {-1, -1, -2, guide, v948}));
}

// The surface resistivity 1e15 ohm; the resistivity at 2 % water 1e13
// ohm-m stored twice at phase level; Poisson's ratio dry as moulded with
// the shear and bulk moduli from it and the average tensile modulus at
// room temperature (within 1 %); the melt as Delrin 100's but for its
// specific heat and diffusivity.
TEST(AcetalsP17_Delrin500, SingleValuesAndMelt) {
  EXPECT_EQ(1e15, run().value(D500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  PolymerGradesTest::expectResistivityPairOf(run(), D500, 1e13, -1);
  EXPECT_EQ(0u, str(run().at(D500, P::ELECTRICAL_RESISTIVITY, 0).note).find("at 2% water, "));
  const double e = run().value(D500, P::ELASTIC_MODULUS, 2, -1, 293), nu = 0.35;
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(D500, P::SHEAR_MODULUS, 0, -1, 293.15), 0.01 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(D500, P::BULK_MODULUS, 0, -1, 293.15), 0.01 * e);
  Delrin::expectMelt(run(), D500, 451.15, 0.717, 4.3103e-4);
  Delrin::expectBaseExpansion(run(), D500);
}

// The tensile modulus to ISO 527 at 1 mm/min (phase 0, to 393.15 K), to
// ASTM D638 at 5 mm/min (phase 1, to 343.15 K) and their average (phase
// 2), at phase level only: the average the mean of the two within 0.2 %.
TEST(AcetalsP17_Delrin500, TensileModuli) {
  const int E = P::ELASTIC_MODULUS;
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(1)), run().phaseLabel(D500, E, 0));
  EXPECT_EQ("ASTM D638, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(D500, E, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AVEARGE_OF_ASTM_ISO_TEST_STANDARDS), run().phaseLabel(D500, E, 2));
  const double ends[] = {393.15, 343.15, 343.15};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(293.0, run().at(D500, E, q).getTemperature(0)) << q;
    EXPECT_EQ(ends[q], run().at(D500, E, q).getTemperature(1)) << q;
    EXPECT_EQ(nullptr, run().find(D500, E, q, 0)) << q;
  }
  for (double t : {293.0, 318.0, 343.15}) {
    const double mean = (run().value(D500, E, 0, -1, t) + run().value(D500, E, 1, -1, t)) / 2;
    EXPECT_NEAR(mean, run().value(D500, E, 2, -1, t), 2e-3 * mean) << t;
  }
  EXPECT_EQ(nullptr, run().find(D500, E, 3));
}

// The flexural modulus to ASTM D790 at 1.3 mm/min (Delrin 500's own, not
// Delrin 100's), the tensile and yield strength to ASTM D638 at 5.1 mm/min
// (Delrin 100's texts) and the elongation at break.
TEST(AcetalsP17_Delrin500, FlexuralAndTensileValues) {
  const BlockOfData& fm = run().at(D500, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_EQ(223.0, fm.getTemperature(0));
  EXPECT_EQ(393.16, fm.getTemperature(1));
  EXPECT_NE(str(delrin100().at(D100, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)), str(fm.getEquation(0)));
  EXPECT_EQ(nullptr, run().find(D500, P::FLEXURAL_MODULUS, 0, 1));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    ElementTest::expectSameSegments(delrin100().at(D100, p, 0, 0), run().at(D500, p, 0, 0));
    EXPECT_EQ("ASTM D638", run().phaseLabel(D500, p, 0)) << p;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5.1)) + ", ASTM(D638)ASTM", str(run().at(D500, p, 0, 0).note)) << p;
  }
  const BlockOfData& el = run().at(D500, P::PERCENT_ELONGATION, 0, 0);
  EXPECT_EQ("ASTM D638", run().phaseLabel(D500, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5.1)) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(D500, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(218.0, el.getTemperature(0));
  EXPECT_EQ(343.16, el.getTemperature(1));
}

TEST(AcetalsP17_Delrin500, StressStrainCurves) { Delrin::expectStressStrainCurves(run(), D500, ", ASTM(D638)ASTM, "); }

// Flexural fatigue at 23 C as Delrin 100's under a note naming the
// samples; at 1800 cpm at 65 and 100 C (R = -1) and at 23 C (R = 0), lower
// the hotter; rotating-beam fatigue at 20 C in two segments meeting at
// 57,250 cycles, the constant 54 MPa beyond; every curve falling.
TEST(AcetalsP17_Delrin500, FatigueCurves) {
  const int SN = P::FATIGUE_S_N_CURVE;
  Delrin::expectFlexuralFatigue23C(run(), D500);
  ElementTest::expectSameSegments(delrin100().at(D100, SN, 0, 0), run().at(D500, SN, 0, 0));
  EXPECT_NE(std::string::npos, str(run().at(D500, SN, 0, 0).note).find("injection molded samples, "));
  const struct {
    int q, o, celsius;
    double r, n0, n1;
  } curves[] = {
      {0, 1, 65, -1, 1000, 1e6}, {0, 2, 100, -1, 1000, 1e6}, {0, 3, 23, 0, 5000, 1e6}, {1, 0, 20, -1, 3700, 1e6}};
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0)));
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.q << "|" << c.o);
    const BlockOfData& d = run().at(D500, SN, c.q, c.o);
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$, R = " + (c.r == 0 ? "0" : "-1") + ", " + kind,
              run().orientationLabel(D500, SN, c.q, c.o));
    EXPECT_EQ(c.r, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(c.n0, d.getTemperature(0));
    EXPECT_EQ(c.n1, d.getTemperature(d.getNumOfEqu()));
    for (double n = c.n0 * 2; n <= c.n1; n *= 2) {
      EXPECT_LE(run().value(D500, SN, c.q, c.o, n), run().value(D500, SN, c.q, c.o, n / 2) * (1 + 1e-9)) << n;
    }
  }
  EXPECT_EQ("flexural fatigue", run().phaseLabel(D500, SN, 0));
  EXPECT_EQ("rotating beam fatigue", run().phaseLabel(D500, SN, 1));
  EXPECT_LT(run().value(D500, SN, 0, 2, 1e5), run().value(D500, SN, 0, 1, 1e5));
  EXPECT_EQ(str(run().at(D500, SN, 0, 1).note), str(run().at(D500, SN, 0, 3).note));
  EXPECT_NEAR(54.0, run().value(D500, SN, 1, 0, 57250 * (1 - 1e-9)), 0.01);
  for (double n : {57250.0, 2e5, 1e6}) {
    EXPECT_EQ(54.0, run().value(D500, SN, 1, 0, n * (1 + 1e-12))) << n;
  }
  EXPECT_EQ(nullptr, run().find(D500, SN, 0, 4));
  EXPECT_EQ(nullptr, run().find(D500, SN, 1, 1));
}

TEST(AcetalsP17_Delrin500, CreepStrengthsAndIsochronousCurves) {
  Delrin::expectCreepStrengths(run(), D500);
  Delrin::expectIsochronousCurves(run(), D500);
}

// Dry as moulded as Delrin 100; at 50 % relative humidity (phase 1) from
// 1 kHz to 1 MHz at 23 C in ln f, the permittivity above the dry one, the
// dissipation factor between 0.003 and 0.02 (below the dry one at 1 and
// 10 kHz, as its source gives it).
TEST(AcetalsP17_Delrin500, DielectricLines) {
  Delrin::expectDielectricDam(run(), D500);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(D500, p, 1, 0);
    EXPECT_EQ("50% RH", run().phaseLabel(D500, p, 1));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(D500, p, 1, 0));
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(1000.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    for (double f : {1e3, 1e4, 1e5, 1e6}) {
      if (p == P::DISSIPATION_FACTOR) {
        EXPECT_GT(run().value(D500, p, 1, 0, f), 0.003) << f;
        EXPECT_LT(run().value(D500, p, 1, 0, f), 0.02) << f;
      } else {
        EXPECT_GT(run().value(D500, p, 1, 0, f), run().value(D500, p, 0, 0, f)) << f;
      }
    }
    EXPECT_EQ(nullptr, run().find(D500, p, 2, 0));
  }
}

}  // namespace
