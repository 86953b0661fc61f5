// The Petra grades (zDefinePETsP03), the separator, Petra 110, Petra 130,
// Petra 130 FR BK-112, Petra 140, Petra 230, Petra 239, Petra 239 BK-112
// and Petra 7030: the records and counts, the values to ASTM standards
// with the resistivity stored alike as conductivity, the moduli over
// temperature, Petra 130's
// flexural fatigue curve and the stress-strain curves, at 23 C and for
// Petra 130 and 230 from -40 to 150 C, the flame retardant grade's
// conditioned tensile strength and dry elongation, and Petra 140's fatigue
// curves of its uncoloured and black resins, and Petra 7030's expansion
// triple and the density from it.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PETsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long P110 = 2216, P130 = 2217, P130FR = 2218, P140 = 2219, P230 = 2220, P239 = 3295, P239BK = 2221,
               P7030 = 2222;

const PETs& run() { return classRun(3, 9); }

// Petra 130, Petra 239 BK-112 and Petra 7030 set no melting temperature.
const Record RECORDS[] = {{-1, "-----", 0, 0, 0, 0, 0},
                          {P110, "Petra 110", 0, 518.15, 15, 4, 7},
                          {P130, "Petra 130", 0, 0, 30, 10, 7},
                          {P130FR, "Petra 130 FR BK-112", 0, 518.15, 30, 2, 4},
                          {P140, "Petra 140", 0, 518.15, 45, 11, 7},
                          {P230, "Petra 230", 0, 518.15, 35, 8, 8},
                          {P239, "Petra 239", 0, 518.15, 35, 1, 6},
                          {P239BK, "Petra 239 BK-112", 0, 0, 35, 1, 2},
                          {P7030, "Petra 7030", 0, 0, 30, 7, 5}};

// The grades' material notes: the flammability first (Petra 140 and 230
// have none),
// the 1 MHz dielectric values last.
struct NoteCase {
  long uid;
  bool flammability;
  FXString dielectric;
};
const NoteCase NOTES[] = {{P110, true, UserLabels::DC_single_value("1 MHz", "3.5")},
                          {P130, true, UserLabels::DC_DF_single_value("1 MHz", "3.5", "0.021")},
                          {P140, false, UserLabels::DC_DF_single_value("1 MHz", "3.8", "0.022")},
                          {P230, false, UserLabels::DC_DF_single_value("1 MHz", "3.4", "0.022")},
                          {P7030, true, UserLabels::DC_DF_single_value("1 MHz", "3.5", "0.021")}};

// The version of each set: the surface resistivity "992", the mean
// expansion coefficient "972", and so Petra 7030's dL/L, CTE and density
// made from it; every other set the default.
std::string versionOf(long uid, int property) {
  if (property == P::SURFACE_ELECTRICAL_RESISTIVITY) return "992";
  if (property == P::MTE) return "972";
  if (uid == P7030 && (property == P::DL_L || property == P::CTE || property == P::DENSITY)) return "972";
  return str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
}

TEST(PETsP03_Petra, OpensWithASeparatorBeforePetra110) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0, DataTest::countDataSets(run().record(0)));
  for (const NoteCase& c : NOTES) {
    SCOPED_TRACE(c.uid);
    const std::string note = str(run().byId(c.uid).getMaterialNote()), dielectric = str(c.dielectric);
    const std::string ul = str(UserLabels::getULFlammability("HB", "3", "3 mm", 140));
    EXPECT_EQ(c.flammability ? 0u : std::string::npos, note.find(ul));
    ASSERT_GE(note.size(), dielectric.size());
    EXPECT_EQ(note.size() - dielectric.size(), note.rfind(dielectric));
    const std::string other = str(run().byId(c.uid).getOtherNames());
    EXPECT_EQ(other.substr(0, 4), str(run().byId(c.uid).getComposition()).substr(0, 4));
  }
}

// The values name their standard in the phase label; the resistivity is
// stored alike as conductivity; the surface resistivity carries version
// "992" and the single mean expansion coefficient "972".
TEST(PETsP03_Petra, ValuesToAstmStandards) {
  for (long uid : {P110, P130, P140, P230, P239, P7030}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    if (uid != P239) {
      PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e14, -1);
    }
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(versionOf(uid, p), str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
    });
  }
  EXPECT_EQ("ASTM D790", run().phaseLabel(P110, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(P130, P::FLEXURAL_STRENGTH, 0));
  EXPECT_NEAR(2.3e-5, run().value(P130, P::MTE, 0, -1, 293.15), 1e-12);
}

// The one stress-strain curve of Petra 110 and of Petra 140, at 23 C,
// starts at the origin with the slope of the modulus curve at 23 C and
// ends at the tensile strength.
TEST(PETsP03_Petra, StressStrainCurveMeetsTheModulusAndStrength) {
  for (long uid : {P110, P140}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0);
    const double T = TempConversion::convertCtoK(23);
    EXPECT_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double E = run().value(uid, P::ELASTIC_MODULUS, 0, -1, T) * 1000, h = 1e-5;
    EXPECT_NEAR(E, run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0, h) / h, 0.01 * E);
    EXPECT_NEAR(run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15),
                run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0, d.getTemperature(1)), 0.5);
  }
}

// Petra 239 has no modulus curve and, like its black variant, no material
// note: its one stress-strain
// curve, at 23 C, starts at the origin with about its flexural modulus and
// ends at its tensile strength.
TEST(PETsP03_Petra, Petra239StressStrainMeetsItsFlexuralModulusAndStrength) {
  EXPECT_TRUE(run().byId(P239).getMaterialNote().empty());
  EXPECT_TRUE(run().byId(P239BK).getMaterialNote().empty());
  const BlockOfData& d = run().at(P239, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const double E = run().value(P239, P::FLEXURAL_MODULUS, 0, -1, 293.15) * 1000, h = 1e-5;
  EXPECT_NEAR(0.0, run().value(P239, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0), 1e-9);
  EXPECT_NEAR(E, run().value(P239, P::ENG_STRESS_ENG_STRAIN, 0, 0, h) / h, 0.05 * E);
  EXPECT_NEAR(run().value(P239, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15),
              run().value(P239, P::ENG_STRESS_ENG_STRAIN, 0, 0, d.getTemperature(1)), 0.5);
}

// The stress-strain curves of Petra 130 and Petra 230 fill orientations 0
// to 4 from -40 to 150 C, each from the origin with the slope of the
// modulus curve at its test temperature (Petra 130's -40 C curve has its
// own 10.3 GPa against the modulus curve's 9.6 GPa); from 80 C on the test
// stops before fracture at 4 %; the 23 C curve ends at the tensile
// strength.
TEST(PETsP03_Petra, StressStrainCurvesFromMinus40To150C) {
  const double celsius[] = {-40, 23, 80, 120, 150};
  for (long uid : {P130, P230}) {
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << uid << "|" << o);
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      const double T = TempConversion::convertCtoK(celsius[o]);
      EXPECT_EQ(T, d.getRefTemperatureK());
      EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
                d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const std::string label = run().orientationLabel(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      const std::string stop =
          str(o < 2 ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
      EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
      EXPECT_NE(std::string::npos, str(d.getNote()).find(stop));
      if (o >= 2) {
        EXPECT_EQ(0.04, d.getTemperature(1));
      }
      const double E = run().value(uid, P::ELASTIC_MODULUS, 0, -1, T) * 1000, h = 1e-5;
      EXPECT_NEAR(0.0, run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, 0), 1e-9);
      EXPECT_NEAR(E, run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, h) / h, 0.1 * E);
    }
    const BlockOfData& rt = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 1);
    EXPECT_NEAR(run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15),
                run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, 1, rt.getTemperature(1)), 0.5)
        << uid;
  }
}

// Petra 230's modulus curve, the selection guide's own, falls to its
// minimum near 417 K and turns up by less than 3 % to its end.
TEST(PETsP03_Petra, Petra230ModulusTurnsUpSlightlyAtItsEnd) {
  const double low = run().value(P230, P::ELASTIC_MODULUS, 0, -1, 417.3),
               end = run().value(P230, P::ELASTIC_MODULUS, 0, -1, 423.16);
  EXPECT_GT(run().value(P230, P::ELASTIC_MODULUS, 0, -1, 408), low);
  EXPECT_GT(end, low);
  EXPECT_LT(end, 1.03 * low);
}

// Petra 130's flexural fatigue curve: fully reversed (R = -1) at 23 C, in
// cycles, falling from about 64 MPa at 10^4 cycles to 42 MPa at 6 x 10^6.
TEST(PETsP03_Petra, Petra130FlexuralFatigue) {
  const BlockOfData& d = run().at(P130, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ("flexural fatigue", run().phaseLabel(P130, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e4, d.getTemperature(0));
  EXPECT_EQ(6e6, d.getTemperature(1));
  EXPECT_NEAR(64, run().value(P130, P::FATIGUE_S_N_CURVE, 0, 0, 1e4), 1);
  EXPECT_NEAR(42, run().value(P130, P::FATIGUE_S_N_CURVE, 0, 0, 6e6), 1);
}

// Petra 130 FR BK-112: its note is the flammability alone; its tensile
// strength, conditioned at 50 % RH, sits at phase 1 with nothing at phase
// 0, and its elongation, dry as molded, at phase 0; the flexural values
// cite another source than the selection guide's single values.
TEST(PETsP03_Petra, FlameRetardantGradeConditionedAndDry) {
  const Material& m = run().byId(P130FR);
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0/V-5", "3", "3 mm", 155)), str(m.getMaterialNote()));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("50% RH", run().phaseLabel(P130FR, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("DAM", run().phaseLabel(P130FR, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(P130FR, P::PERCENT_ELONGATION, 0, 0));
  const std::string fm = str(run().at(P130FR, P::FLEXURAL_MODULUS, 0, -1).getReference());
  EXPECT_EQ(fm, str(run().at(P130FR, P::FLEXURAL_STRENGTH, 0, -1).getReference()));
  EXPECT_NE(fm, str(run().at(P130FR, P::DENSITY, 0, -1).getReference()));
  EXPECT_EQ(str(run().at(P130FR, P::ULTIMATE_TENSILE_STRENGTH, 1, -1).getReference()),
            str(run().at(P130FR, P::PERCENT_ELONGATION, 0, 0).getReference()));
  // The elongation's line meets its cubic at 23 C at 2 %, and the
  // elongation rises to 5.6 % at 121 C.
  EXPECT_NEAR(2.0, run().value(P130FR, P::PERCENT_ELONGATION, 0, 0, 296), 1e-3);
  EXPECT_NEAR(5.6, run().value(P130FR, P::PERCENT_ELONGATION, 0, 0, 394), 0.05);
}

// Petra 140's fatigue: phase 0, the uncoloured resin, one flexural curve
// of the selection guide (R = -1); phase 1, the black one, six curves of
// the part design study, orientation 0 in flexure at R = -1, 1 to 5 at
// R = 0.1, their notes opening alike with the black resin's strengths and
// moduli; every curve at 23 C, falling over its cycles.  Its flexural
// modulus is constant up to room temperature.
TEST(PETsP03_Petra, Petra140FatigueOfTwoResins) {
  EXPECT_EQ("uncolored", run().phaseLabel(P140, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ("BK-112", run().phaseLabel(P140, P::FATIGUE_S_N_CURVE, 1));
  EXPECT_EQ(nullptr, DataTest::dataSet(run().byId(P140), P::FATIGUE_S_N_CURVE, 0, 1));
  EXPECT_EQ(nullptr, DataTest::dataSet(run().byId(P140), P::FATIGUE_S_N_CURVE, 1, 6));
  const BlockOfData& uncolored = run().at(P140, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(str(run().at(P140, P::DENSITY, 0, -1).getReference()), str(uncolored.getReference()));
  const std::string head = str(run().at(P140, P::FATIGUE_S_N_CURVE, 1, 0).getNote()).substr(0, 200);
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < (q == 0 ? 1 : 6); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run().at(P140, P::FATIGUE_S_N_CURVE, q, o);
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      EXPECT_EQ(o == 0 ? -1.0 : 0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const std::string note = str(d.getNote()), label = run().orientationLabel(P140, P::FATIGUE_S_N_CURVE, q, o);
      EXPECT_EQ(note.size() - type.size(), note.rfind(type));
      EXPECT_EQ(label.size() - type.size(), label.rfind(type));
      EXPECT_NE(std::string::npos, label.find(o == 0 ? "R = -1, " : "R = 0.1, "));
      EXPECT_GT(run().value(P140, P::FATIGUE_S_N_CURVE, q, o, d.getTemperature(0)),
                run().value(P140, P::FATIGUE_S_N_CURVE, q, o, d.getTemperature(1)));
      if (q == 1) {
        EXPECT_EQ(0u, note.find(head));
        EXPECT_NE(str(uncolored.getReference()), str(d.getReference()));
        EXPECT_EQ(str(run().at(P140, P::FATIGUE_S_N_CURVE, 1, 0).getReference()), str(d.getReference()));
      }
    }
  }
  for (double T : {234.0, 260.0, 295.0}) {
    EXPECT_DOUBLE_EQ(14.46918228, run().value(P140, P::FLEXURAL_MODULUS, 0, -1, T)) << T;
  }
}

// Petra 7030, the same 30 % glass as Petra 130 with that grade's material
// note, has the class's one expansion triple, of its gray GY6128 resin, at
// phase level from 243 to 303 K: the mean coefficient and the CTE the one
// constant 2.3e-5 1/K, dL/L zero at 293 K and 2.3e-5 (T - 293) elsewhere,
// and the density from it 1.55 g/cm3 at 293 K, falling at three times the
// coefficient; every note of the four names the resin first.
TEST(PETsP03_Petra, Petra7030ExpansionTripleAndDensity) {
  EXPECT_EQ(str(run().byId(P130).getMaterialNote()), str(run().byId(P7030).getMaterialNote()));
  const BlockOfData &mte = run().at(P7030, P::MTE, 0, -1), &cte = run().at(P7030, P::CTE, 0, -1),
                    &dll = run().at(P7030, P::DL_L, 0, -1);
  EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(P7030, p, 0, -1);
    EXPECT_EQ(243.0, d.getTemperature(0));
    EXPECT_EQ(303.0, d.getTemperature(1));
    EXPECT_EQ(0u, str(d.getNote()).find("grade GY6128, gray pigmented"));
  }
  for (double T : {243.0, 270.0, 293.0, 303.0}) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(2.3e-5, run().value(P7030, P::MTE, 0, -1, T), 1e-15);
    EXPECT_NEAR(2.3e-5, run().value(P7030, P::CTE, 0, -1, T), 1e-15);
    EXPECT_NEAR(2.3e-5 * (T - 293), run().value(P7030, P::DL_L, 0, -1, T), 1e-12);
  }
  const double rho293 = run().value(P7030, P::DENSITY, 0, -1, 293), rho303 = run().value(P7030, P::DENSITY, 0, -1, 303);
  EXPECT_NEAR(1.55, rho293, 1e-6);
  EXPECT_NEAR(3 * 2.3e-5, (rho293 - rho303) / (rho293 * 10), 0.02 * 3 * 2.3e-5);
}

}  // namespace
