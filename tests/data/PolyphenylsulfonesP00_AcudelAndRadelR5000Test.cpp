// The Acudel resins and Radel R-5000 (zDefinePolyphenylsulfonesP00):
// records and counts, the resistivity pairs, the data the Radel R neat
// resins share, the stress-strain curves, the melt viscosity, the tensile
// creep at 20.7 MPa, the isochronous curves, the creep strength with its
// Larson-Miller master curves and the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyphenylsulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSolvay.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace PolyphenylsulfonesTest;

constexpr long A22000 = 3086, A25000 = 3092, R5000 = 3088;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS, CS = P::CREEP_STRENGTH,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(0, 4); }

// clang-format off
const Record RECORDS[] = {
    {A22000, "Acudel 22000", tg(), 0, 0, 4,  8},
    {A25000, "Acudel 25000", tg(), 0, 0, 1,  7},
    {-1,     "-----",        0,    0, 0, 0,  0},
    {R5000,  "Radel R-5000", tg(), 0, 0, 44, 6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, AppendsThreeGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 1, 3}) {
    EXPECT_EQ("unfilled PPSU (polyphenylsulfone) resin", text(run().record(i).getComposition())) << i;
  }
  EXPECT_EQ("", text(run().record(1).getMaterialNote()));
  const std::string note = text(run().record(3).getMaterialNote());
  EXPECT_EQ(0u, note.find(text(UserLabels::getULFlammability("V-0"))));
  const std::string dc = text(UserLabels::DC_single_value("60 Hz", "3.44"));
  EXPECT_EQ(note.size() - dc.size(), note.find(dc));
}

// Acudel 22000 states its volume resistivity as a limit, R-5000 the same
// number as a plain value; Acudel 25000 has none.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, ResistivityPairsFromOneLiteral) {
  EXPECT_EQ("ASTM(D257)ASTM", expectLimitResistivityPair(run(), A22000, 9.0e13, true));
  PolymerGradesTest::expectResistivityPairOf(run(), R5000, 9.0e13, -1);
  EXPECT_EQ("ASTM(D257)ASTM", text(run().at(R5000, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(nullptr, run().find(A25000, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(A25000, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The Acudel grades' diffusivity is the conductivity over specific heat
// and density, with the specific heat at room temperature in J/g-K.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, AcudelDiffusivityFromConductivitySpecificHeatAndDensity) {
  for (long uid : {A22000, A25000}) {
    SCOPED_TRACE(uid);
    const double k = run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
                 rho = run().value(uid, P::DENSITY, 0, -1, 293.15),
                 cp = run().value(uid, P::SPECIFIC_HEAT, 0, -1, 296) * 4.184;
    EXPECT_NEAR(k / (rho * cp), run().value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 0.05 * k / (rho * cp));
  }
}

// The R neat resins' specific heat, flexural modulus and strength carry the
// "same data given for" note; each specific heat's three pieces meet.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, SpecificHeatsMeetAtTheirBreakpoints) {
  for (long uid : {A22000, A25000, R5000}) {
    const BlockOfData& cp = run().at(uid, P::SPECIFIC_HEAT, 0);
    ASSERT_EQ(3, cp.getNumOfEqu()) << uid;
    for (int i = 1; i < 3; ++i) {
      const double x = cp.getTemperature(i);
      EXPECT_NEAR(run().value(uid, P::SPECIFIC_HEAT, 0, -1, x - 1e-9),
                  run().value(uid, P::SPECIFIC_HEAT, 0, -1, x + 1e-9), 2e-3)
          << uid << " at " << x;
    }
  }
  const std::string same = "same data given for Radel R-5000, R-5100, R-5500 and R-5800 neat resins, ";
  for (int p : {P::SPECIFIC_HEAT, P::FLEXURAL_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_EQ(0u, text(run().at(R5000, p, 0).note).find(same)) << p;
  }
}

// Stress-strain curves at 50 mm/min, tested to yield: Acudel 22000's to
// ASTM D638 at its strain rate, R-5000's at -20, 23 and 120 C to ISO
// 11403-1 at the ISO rate under the data sheet's literal reference.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, StressStrainCurvesAt50MmPerMinute) {
  struct Row {
    long uid;
    int orientation, celsius;
    double rate;
  };
  const Row rows[] = {{A22000, 0, 23, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_50_51_MM_MIN},
                      {R5000, 0, -20, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_11403_50_MM_MIN},
                      {R5000, 1, 23, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_11403_50_MM_MIN},
                      {R5000, 2, 120, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_11403_50_MM_MIN}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.celsius);
    const BlockOfData& d = run().at(r.uid, SS, 0, r.orientation);
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(r.uid, SS, 0));
    EXPECT_EQ("tested at $$" + std::to_string(r.celsius) + "C$$, " + text(ConstantsForPlasticsData::TESTED_TO_YIELD),
              run().orientationLabel(r.uid, SS, 0, r.orientation));
    EXPECT_EQ(0u, text(d.note).find(text(UserLabels::getCrossHeadSpeedNote(50))));
    EXPECT_EQ(TempConversion::convertCtoK(r.celsius), d.getRefTemperatureK());
    EXPECT_EQ(r.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(0.0, run().value(r.uid, SS, 0, r.orientation, 0.0), 1e-12);
  }
  // The colder, the stiffer and stronger at 2 % strain.
  EXPECT_GT(run().value(R5000, SS, 0, 0, 0.02), run().value(R5000, SS, 0, 1, 0.02));
  EXPECT_GT(run().value(R5000, SS, 0, 1, 0.02), run().value(R5000, SS, 0, 2, 0.02));
  EXPECT_EQ("Radel R-5000 product datasheet, Solvay Specialty Polymers",
            text(run().at(R5000, SS, 0, 1).getReference()));
}

TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, MeltViscosityFrom340To400C) {
  expectViscosityByTemperature(run(), R5000, {340, 360, 380, 400});
  EXPECT_EQ(30.0, run().at(R5000, P::APPARENT_VISCOSITY, 1, 0).getTemperature(0));
}

// The creep modulus at 20.7 MPa at 23, 85 and 170 C falls with time and
// with temperature; its note quotes the data sheet's reference text.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, TensileCreepModulusAt20_7MPa) {
  const int celsius[] = {23, 85, 170};
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& d = run().at(R5000, CM, phase, 0);
    EXPECT_EQ(text(UserLabels::getCreepModulusLabel(20.7, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
              run().orientationLabel(R5000, CM, phase, 0));
    EXPECT_EQ(20.7, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius[phase]), d.getRefTemperatureK());
    EXPECT_NE(std::string::npos, text(d.note).find(text(run().at(R5000, SS, 0, 1).getReference())));
    if (phase > 0) {
      EXPECT_LT(run().value(R5000, CM, phase, 0, 1000), run().value(R5000, CM, phase - 1, 0, 1000));
    }
  }
}

// Five loading times at each of 23, 95 and 160 C, the thousands written
// with a separator; the longer the time, the softer at 1 % strain.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, IsochronousCurvesFiveTimesAtThreeTemperatures) {
  const int celsius[] = {23, 95, 160};
  const char* texts[] = {"1", "10", "100", "1,000", "2,000"};
  const double hours[] = {1, 10, 100, 1000, 2000};
  for (int phase = 0; phase < 3; ++phase) {
    for (int o = 0; o < 5; ++o) {
      expectIsochronousAt(run(), R5000, phase, o, texts[o], hours[o], celsius[phase]);
      if (o > 0) {
        EXPECT_LT(run().value(R5000, P::ISOCHRONOUS_CREEP, phase, o, 0.01),
                  run().value(R5000, P::ISOCHRONOUS_CREEP, phase, o - 1, 0.01))
            << phase << "|" << o;
      }
    }
    EXPECT_EQ(nullptr, run().find(R5000, P::ISOCHRONOUS_CREEP, phase, 5));
  }
  EXPECT_EQ(nullptr, run().find(R5000, P::ISOCHRONOUS_CREEP, 3, 0));
}

// The creep strength: one phase per strain level, its extra value the
// level; the test temperatures' lines start where the data do and end at
// 2000 h, and the 1, 1.5 and 2 % levels close with a master curve that
// the lines follow within its spread.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, CreepStrengthLevelsAndMasterCurves) {
  struct Level {
    const char* label;
    double level;
    std::vector<int> celsius;
    std::vector<double> from;
    int c, spread;
  };
  const Level levels[] = {{"1% ", 1, {23, 95, 160}, {1, 1, 1}, 14, 16},
                          {"1.5% ", 1.5, {23, 95, 160}, {1, 1, 10}, 19, 11},
                          {"2% ", 2, {23, 95, 160}, {1000, 10, 100}, 27, 10},
                          {"3% ", 3, {160}, {100}, 0, 0},
                          {"4% ", 4, {160}, {1000}, 0, 0}};
  for (int phase = 0; phase < 5; ++phase) {
    const Level& l = levels[phase];
    SCOPED_TRACE(l.label);
    EXPECT_EQ(l.label + text(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(R5000, CS, phase));
    for (std::size_t o = 0; o < l.celsius.size(); ++o) {
      const BlockOfData& d = run().at(R5000, CS, phase, (int)o);
      EXPECT_EQ("tested at $$" + std::to_string(l.celsius[o]) + "C$$",
                run().orientationLabel(R5000, CS, phase, (int)o));
      EXPECT_EQ(TempConversion::convertCtoK(l.celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(l.level, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(l.from[o], d.getTemperature(0));
      EXPECT_EQ(2000.0, d.getTemperature(1));
    }
    const int masterAt = (int)l.celsius.size();
    if (l.c == 0) {
      EXPECT_EQ(nullptr, run().find(R5000, CS, phase, masterAt));
      continue;
    }
    const BlockOfData& m = run().at(R5000, CS, phase, masterAt);
    EXPECT_EQ(text(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE),
              run().orientationLabel(R5000, CS, phase, masterAt));
    EXPECT_EQ(text(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), text(m.getReference()));
    EXPECT_EQ(l.level, m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(l.c, m.getLMP_Constant());
    EXPECT_EQ(296, m.getLMP_MinT());
    EXPECT_EQ(434, m.getLMP_MaxT());
    EXPECT_EQ(l.spread, m.getLMP_info().percentSpread);
    // The 2 % line at 23 C (1000 to 2000 h) lies below the master's range.
    int compared = 0;
    for (std::size_t o = 0; o < l.celsius.size(); ++o) {
      const BlockOfData& d = run().at(R5000, CS, phase, (int)o);
      compared +=
          LarsonMillerCheck::expectOnMaster(d, CS, m, d.getRefTemperatureK(), l.c, LarsonMillerCheck::logTimes(d, 6),
                                            1.5 * l.spread / 100.0, LarsonMillerCheck::RelativeTo::MASTER, 0.05);
    }
    EXPECT_LE(10, compared);
  }
  EXPECT_EQ(nullptr, run().find(R5000, CS, 5, 0));
}

// The permittivity rises by the ln f line to 1 kHz and holds 3.45 to
// 1 MHz, meeting at 1 kHz; the dissipation factor is an ln-ln line.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, DielectricLines) {
  const BlockOfData& dk = run().at(R5000, DK, 0, 0);
  ASSERT_EQ(2, dk.getNumOfEqu());
  EXPECT_EQ(1000.0, dk.getTemperature(1));
  EXPECT_NEAR(run().value(R5000, DK, 0, 0, 999.999), run().value(R5000, DK, 0, 0, 1000.001), 1e-3);
  EXPECT_EQ(3.45, run().value(R5000, DK, 0, 0, 1e5));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, dk.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(R5000, DF, 0, 0).getEquationType());
  for (int p : {DK, DF}) {
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(R5000, p, 0, 0).getRefTemperatureK()) << p;
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(R5000, p, 0, 0)) << p;
  }
}

// Every set is at the default version.
TEST(PolyphenylsulfonesP00_AcudelAndRadelR5000, DefaultVersions) {
  for (int i = 0; i < 4; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), text(d.getAddEditHistoryVersionStr()))
          << i << ": " << p << "|" << q << "|" << r;
    });
  }
}

}  // namespace
