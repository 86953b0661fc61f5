// Ultrason P 3010 (zDefinePolyphenylsulfonesP02): the separator and the
// grade, its single values and resistivity pair, expansion and density,
// the isochronous curves at 23 and 180 C, the creep strength of plastic
// strain, the stress rupture in water and the transmission spectrum.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyphenylsulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PolyphenylsulfonesTest;

constexpr long P3010 = 3206;
constexpr int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, TR = P::TRANSMISSION_VS_WL;

const Run& run() { return classRun(2, 2); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",           0,     0, 0, 0,  0},
    {P3010, "Ultrason P 3010", 493.1, 0, 0, 46, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenylsulfonesP02_UltrasonP3010, AppendsASeparatorAndTheGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().record(1);
  EXPECT_EQ("PPSU Polyphenylsulfone", text(m.getOtherNames()));
  const std::string note = text(m.getMaterialNote()),
                    dc = text(UserLabels::DC_DF_single_value("1 MHz", "3.7", "0.0089"));
  EXPECT_EQ(0u, note.find(text(UserLabels::getULFlammability("V-0", "1.5"))));
  EXPECT_EQ(note.size() - dc.size(), note.find(dc));
}

// The specific heat is 1.1 J/g-K in cal/g-K (stored to 8 decimals); the resistivity pair a limit
// to IEC 62631-3-1; the surface resistivity under the volume resistivity's
// minimum word, at its own version.
TEST(PolyphenylsulfonesP02_UltrasonP3010, SingleValuesAndVersions) {
  EXPECT_NEAR(1.1 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(P3010, P::SPECIFIC_HEAT, 0, -1, 293.15),
              1e-9);
  EXPECT_EQ("IEC(62631-3-1)IEC", expectLimitResistivityPair(run(), P3010, 1e13, true));
  const BlockOfData& surface = run().at(P3010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(1e15, run().value(P3010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)), text(surface.note));
  const BlockOfData& tr = run().at(P3010, TR, 0, 0);
  DataTest::forEachDataSet(run().record(1), [&](int p, int q, int r, const BlockOfData& d) {
    const char* want = &d == &surface ? "992" : &d == &tr ? "988" : "948";
    EXPECT_EQ(want, text(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
}

// dL/L is zero at 293 K, the CTE its slope and the mean CTE its secant
// from 293 K; the density follows the room temperature density through
// the expansion.
TEST(PolyphenylsulfonesP02_UltrasonP3010, ExpansionAndDensity) {
  EXPECT_NEAR(0.0, run().value(P3010, P::DL_L, 0, -1, 293), 1e-6);
  const double rho0 = run().value(P3010, P::DENSITY, 0, -1, 293);
  for (double t = 300; t <= 429; t += 20) {
    SCOPED_TRACE(t);
    const double dll = run().value(P3010, P::DL_L, 0, -1, t);
    EXPECT_NEAR((run().value(P3010, P::DL_L, 0, -1, t + 0.5) - run().value(P3010, P::DL_L, 0, -1, t - 0.5)),
                run().value(P3010, P::CTE, 0, -1, t), 1e-8);
    EXPECT_NEAR(dll / (t - 293), run().value(P3010, P::MTE, 0, -1, t), 1e-8);
    EXPECT_NEAR(rho0 / std::pow(1 + dll, 3), run().value(P3010, P::DENSITY, 0, -1, t), 2e-3);
  }
}

// Eleven loading times from 0.1 to 10000 h at each of 23 and 180 C, the
// thousands with separators; the 1000 and 3000 h curves at 23 C share
// their text and part at the strain they reach.
TEST(PolyphenylsulfonesP02_UltrasonP3010, IsochronousCurvesElevenTimesAtTwoTemperatures) {
  const char* texts[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300", "1,000", "3,000", "10,000"};
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000};
  const int celsius[] = {23, 180};
  for (int phase = 0; phase < 2; ++phase) {
    for (int o = 0; o < 11; ++o) {
      expectIsochronousAt(run(), P3010, phase, o, texts[o], hours[o], celsius[phase]);
      const BlockOfData& d = run().at(P3010, IC, phase, o);
      EXPECT_EQ(0u, text(d.note).find("ISO(899)ISO, " + text(FunctionsForDataInput::MIN_STRAIN_NOTE_P1)));
      if (o > 0) {
        EXPECT_LT(run().value(P3010, IC, phase, o, 0.01), run().value(P3010, IC, phase, o - 1, 0.01) + 1e-9)
            << phase << "|" << o;
        EXPECT_GT(d.getTemperature(1), run().at(P3010, IC, phase, o - 1).getTemperature(1));
      }
    }
    EXPECT_EQ(nullptr, run().find(P3010, IC, phase, 11));
  }
  EXPECT_EQ(text(run().at(P3010, IC, 0, 8).getEquation(0)), text(run().at(P3010, IC, 0, 9).getEquation(0)));
}

// The creep strength of plastic strain: one phase per level, 1 to 3 % at
// 23 C and 1 to 5 % at 180 C, from the time its data start to 10000 h.
TEST(PolyphenylsulfonesP02_UltrasonP3010, CreepStrengthOfPlasticStrain) {
  struct Level {
    const char* label;
    double level, from23, from180;  // 0: no line at 23 C
  };
  const Level levels[] = {{"1% ", 1, 0.1, 0.1}, {"1.5% ", 1.5, 0.1, 10}, {"2% ", 2, 0.1, 30}, {"2.5% ", 2.5, 0.1, 100},
                          {"3% ", 3, 100, 300}, {"4% ", 4, 0, 1000},     {"5% ", 5, 0, 1000}};
  for (int phase = 0; phase < 7; ++phase) {
    const Level& l = levels[phase];
    SCOPED_TRACE(l.label);
    EXPECT_EQ(l.label + text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(P3010, CS, phase));
    const double from[] = {l.from23, l.from180};
    const int celsius[] = {23, 180};
    for (int o = 0; o < 2; ++o) {
      if (from[o] == 0) {
        EXPECT_EQ(nullptr, run().find(P3010, CS, phase, o));
        continue;
      }
      const BlockOfData& d = run().at(P3010, CS, phase, o);
      EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(P3010, CS, phase, o));
      EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(l.level, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(from[o], d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(1));
      EXPECT_EQ(text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), text(d.note));
    }
    // The hotter, the weaker at 1000 h.
    if (l.from23 > 0) {
      EXPECT_GT(run().value(P3010, CS, phase, 0, 1000), run().value(P3010, CS, phase, 1, 1000));
    }
  }
  EXPECT_EQ(nullptr, run().find(P3010, CS, 7, 1));
}

// The stress rupture in water at 95 C, in ln t from 8 to 11000 h; the
// stress-strain curves at 50 mm/min to ISO 527 at its strain rate.
TEST(PolyphenylsulfonesP02_UltrasonP3010, StressRuptureAndStressStrain) {
  const BlockOfData& sr = run().at(P3010, P::STRESS_RUPTURE, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, sr.getEquationType());
  EXPECT_EQ(8.0, sr.getTemperature(0));
  EXPECT_EQ(11000.0, sr.getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(95), sr.getRefTemperatureK());
  const int celsius[] = {23, 160};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(P3010, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + text(ConstantsForPlasticsData::TESTED_TO_YIELD),
              run().orientationLabel(P3010, P::ENG_STRESS_ENG_STRAIN, 0, o));
  }
}

// The transmission of a 2 mm plate at 20 C, eight pieces from 200 to
// 730 nm that meet, between 0 and 1, clear in the red.
TEST(PolyphenylsulfonesP02_UltrasonP3010, TransmissionSpectrum) {
  const BlockOfData& d = run().at(P3010, TR, 0, 0);
  expectTransmissionPieces(run(), P3010, 0, 8, 200, 730, 250);
  EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, d.getRefTemperatureK());
  EXPECT_EQ(text(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION) +
                text(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION),
            run().orientationLabel(P3010, TR, 0, 0));
  EXPECT_GT(run().value(P3010, TR, 0, 0, 700), 0.8);
}

}  // namespace
