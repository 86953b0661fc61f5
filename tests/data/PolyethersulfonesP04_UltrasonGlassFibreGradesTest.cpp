// Ultrason E 2010 G6 and the Dimension E 0510 G9 and E 1010 G9
// (zDefinePolyethersulfonesP04): records and counts, versions, G6's
// single values, tensile curves, fatigue lines, stress rupture,
// isochronous creep and creep strengths at 23 and 180 C and dielectric
// lines, and the Dimension grades' smoothed expansion by flow direction,
// density and modulus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long G6 = 3207, G9_0510 = 10110, G9_1010 = 3202;
constexpr long G9[] = {G9_0510, G9_1010};
constexpr int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, ES = P::ENG_STRESS_ENG_STRAIN,
              SN = P::FATIGUE_S_N_CURVE, UTS = P::ULTIMATE_TENSILE_STRENGTH, E = P::ELASTIC_MODULUS;

const Run& run() { return classRun(4, 3); }

// clang-format off
const Record RECORDS[] = {
    {G6,      "Ultrason E 2010 G6",           498.1, 0, 30, 43, 8},
    {G9_0510, "Ultrason Dimension E 0510 G9", 0,     0, 45, 11, 0},
    {G9_1010, "Ultrason Dimension E 1010 G9", 495.1, 0, 45, 11, 0},
};
// clang-format on

const double HOURS[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
const char* const TIMES[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300"};

std::string text(const FXString& s) { return str(s); }

TEST(PolyethersulfonesP04_UltrasonGlassFibreGrades, AppendsThreeGradesWithoutASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u,
            text(run().byId(G6).getMaterialNote())
                .find(text(UserLabels::getULFlammability("V-0", "1.5", "1.5 mm", 180)) + ", breakdown strength = DS("));
  for (long uid : G9) {
    EXPECT_EQ("", text(run().byId(uid).getMaterialNote())) << uid;
    EXPECT_EQ(text(run().byId(G9_0510).getComposition()), text(run().byId(uid).getComposition())) << uid;
  }
  for (int i = 0; i < 3; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? std::string("992") : text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                text(d.getAddEditHistoryVersionStr()))
          << run().record(i).getUniqueID() << ": " << p << "|" << q << "|" << r;
    });
  }
}

// G6's single values: 0.913 J/g-K stored in cal/g-K, the diffusivity from
// conductivity, density and specific heat, the elongation at orientation
// level, the resistivity pair at phase level.
TEST(PolyethersulfonesP04_UltrasonGlassFibreGrades, SingleValuesOfG6) {
  const double cp = run().value(G6, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(0.913 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-8);
  const double k = run().value(G6, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               rho = run().value(G6, P::DENSITY, 0, -1, 293.15);
  EXPECT_NEAR(k / (rho * cp / ConstantsForSinglePointData::JOULES_TO_CALS),
              run().value(G6, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-3 * 0.0015844);
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(G6, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().find(G6, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(expectLimitResistivityPair(classRun(1, 5), 3209, 1e13, true),
            expectLimitResistivityPair(run(), G6, 1e13, true));
}

// G6's dry modulus (two pieces meeting at 384 K) and strength over
// temperature; the stress-strain curves at 50 mm/min end within 8 % of the
// strength at their test temperature; the fatigue line at 180 C lies below
// the one at 23 C; the stress rupture in water falls with time.
TEST(PolyethersulfonesP04_UltrasonGlassFibreGrades, TensileFatigueAndRuptureOfG6) {
  const BlockOfData& e = run().at(G6, E, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_NEAR(run().value(G6, E, 0, -1, 384 - 1e-9), run().value(G6, E, 0, -1, 384 + 1e-9), 1e-3);
  EXPECT_GT(run().value(G6, UTS, 0, -1, 296), 1.4 * run().value(G6, UTS, 0, -1, 433));
  const double celsius[] = {23, 160};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(G6, ES, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double uts = run().value(G6, UTS, 0, -1, d.getRefTemperatureK());
    EXPECT_NEAR(uts, run().value(G6, ES, 0, o, d.getTemperature(1)), 0.08 * uts);
    EXPECT_EQ(-1.0, run().at(G6, SN, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (double n : {1e5, 1e6, 1e7}) EXPECT_GT(run().value(G6, SN, 0, 0, n), run().value(G6, SN, 0, 1, n)) << n;
  const BlockOfData& sr = run().at(G6, P::STRESS_RUPTURE, 0, 0);
  EXPECT_EQ(5.0, sr.getTemperature(0));
  EXPECT_GT(run().value(G6, P::STRESS_RUPTURE, 0, 0, 5), run().value(G6, P::STRESS_RUPTURE, 0, 0, 11000));
  EXPECT_EQ(TempConversion::convertCtoK(95), sr.getRefTemperatureK());
}

// G6's isochronous curves: 13 loading times at 23 and at 180 C, each held
// in label, note and extra value, the four shortest with the brochure's
// scatter remark; at 23 C every curve ends at one stress (the stored end of
// the 3,000 h curve, 0.0119, where the table prints 0.01119), its end
// strain rising with the loading time; the 100,000 h curve at 180 C in
// three meeting pieces, its note naming the first inner breakpoint.
TEST(PolyethersulfonesP04_UltrasonGlassFibreGrades, IsochronousCreepOfG6) {
  const double celsius[] = {23, 180};
  for (int phase = 0; phase < 2; ++phase) {
    SCOPED_TRACE(phase);
    for (int o = 0; o < 13; ++o) {
      const std::string time = o < 8 ? TIMES[o] : text(FunctionsForDataInput::getValueAsStringWithCommas(HOURS[o]));
      expectIsochronousAt(run(), G6, phase, o, time, HOURS[o], celsius[phase]);
      EXPECT_EQ(HOURS[o] < 10, text(run().at(G6, IC, phase, o).note).find("scatter") != std::string::npos) << o;
      if (o > 0) {
        EXPECT_GT(run().at(G6, IC, phase, o).getTemperature(run().at(G6, IC, phase, o).getNumOfEqu()),
                  run().at(G6, IC, phase, o - 1).getTemperature(run().at(G6, IC, phase, o - 1).getNumOfEqu()))
            << o;
      }
    }
    EXPECT_EQ(nullptr, run().find(G6, IC, phase, 13));
  }
  const double end = run().value(G6, IC, 0, 0, run().at(G6, IC, 0, 0).getTemperature(1));
  for (int o = 1; o < 13; ++o) {
    EXPECT_NEAR(end, run().value(G6, IC, 0, o, run().at(G6, IC, 0, o).getTemperature(1)), 0.01 * end) << o;
  }
  const BlockOfData& last = run().at(G6, IC, 1, 12);
  ASSERT_EQ(3, last.getNumOfEqu());
  for (int i = 1; i < 3; ++i) {
    const double x = last.getTemperature(i);
    EXPECT_NEAR(run().value(G6, IC, 1, 12, x - 1e-12), run().value(G6, IC, 1, 12, x + 1e-12), 0.01) << i;
  }
  EXPECT_NE(std::string::npos, text(last.note).find("EE(2.68^-3)EE"));
}

// G6's creep strengths: 0.5 % total strain at 23 and 180 C, 1 % plastic
// strain at both, 1.5 to 3 % at 180 C only; each falls with time, and at
// 30,000 h and 180 C a larger strain takes a larger stress.
TEST(PolyethersulfonesP04_UltrasonGlassFibreGrades, CreepStrengthsOfG6) {
  const double levels[] = {0.5, 1, 1.5, 2, 2.5, 3};
  const std::string total = text(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
                    plastic = text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (int phase = 0; phase < 6; ++phase) {
    SCOPED_TRACE(levels[phase]);
    const std::string label = run().phaseLabel(G6, CS, phase), kind = phase == 0 ? total : plastic;
    EXPECT_EQ(kind, label.substr(label.size() - kind.size()));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData* d = run().find(G6, CS, phase, o);
      EXPECT_EQ(phase < 2 || o == 1, d != nullptr) << o;
      if (!d) continue;
      EXPECT_EQ(levels[phase], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(TempConversion::convertCtoK(o == 0 ? 23 : 180), d->getRefTemperatureK()) << o;
      EXPECT_EQ(phase == 0, text(d->note).find("scatter") != std::string::npos) << o;
      EXPECT_GT(run().value(G6, CS, phase, o, d->getTemperature(0)),
                run().value(G6, CS, phase, o, d->getTemperature(1)))
          << o;
    }
    if (phase > 0) {
      EXPECT_GT(run().value(G6, CS, phase, 1, 30000), run().value(G6, CS, phase - 1, 1, 30000));
    }
  }
  EXPECT_EQ(text(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()),
            text(run().at(G6, CS, 0, 0).note)
                .substr(0, text(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()).size()));
  // The permittivity is one constant from 100 Hz to 1 MHz.
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  EXPECT_EQ(run().value(G6, DK, 0, 0, 100), run().value(G6, DK, 0, 0, 1e6));
}

// The Dimension grades under "black 10112": dL/L zero at 293 K, the mean
// coefficient times (T - 293) and the integral of the coefficient in each
// direction; the average a third of the flow plus two thirds of the
// transverse expansion; the density following the room-temperature
// density and the average; the modulus running past the other curves'
// end to 493.16 K, its pieces meeting.
TEST(PolyethersulfonesP04_UltrasonGlassFibreGrades, DimensionGradesExpansionDensityAndModulus) {
  const double hi[] = {453.16, 447};
  for (int g = 0; g < 2; ++g) {
    const long uid = G9[g];
    SCOPED_TRACE(uid);
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(o);
      EXPECT_EQ("black 10112", run().phaseLabel(uid, P::DL_L, 0));
      EXPECT_EQ(hi[g], run().at(uid, P::DL_L, 0, o).getTemperature(1));
      EXPECT_EQ(0.0, run().at(uid, P::CTE, 0, o).getRefTemperatureK());
      EXPECT_EQ(293.0, run().at(uid, P::MTE, 0, o).getRefTemperatureK());
      EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, o, 293), 1e-8);
      double integral = 0;
      for (double T = 293; T + 1 <= hi[g]; T += 1) {
        integral += run().value(uid, P::CTE, 0, o, T + 0.5);
        const double dll = run().value(uid, P::DL_L, 0, o, T + 1);
        EXPECT_NEAR(run().value(uid, P::MTE, 0, o, T + 1) * (T + 1 - 293), dll, 1e-6) << T + 1;
        EXPECT_NEAR(integral, dll, 1e-6) << T + 1;
      }
    }
    const double rho = run().value(uid, P::DENSITY, 0, -1, 293);
    for (double T = 300; T <= hi[g]; T += 20) {
      SCOPED_TRACE(T);
      const double avg = run().value(uid, P::DL_L, 0, 2, T);
      EXPECT_NEAR((run().value(uid, P::DL_L, 0, 0, T) + 2 * run().value(uid, P::DL_L, 0, 1, T)) / 3, avg, 2e-6);
      EXPECT_NEAR(rho / std::pow(1 + avg, 3), run().value(uid, P::DENSITY, 0, -1, T), 2e-3 * rho);
    }
    const BlockOfData& e = run().at(uid, E, 0);
    EXPECT_EQ(493.16, e.getTemperature(e.getNumOfEqu()));
    for (int i = 1; i < e.getNumOfEqu(); ++i) {
      const double x = e.getTemperature(i);
      EXPECT_NEAR(run().value(uid, E, 0, -1, x - 1e-9), run().value(uid, E, 0, -1, x + 1e-9), 0.01) << x;
    }
    EXPECT_GT(run().value(uid, E, 0, -1, 293), 5 * run().value(uid, E, 0, -1, 493.16));
    EXPECT_EQ(text(run().at(G9_0510, E, 0).note), text(run().at(uid, E, 0).note));
  }
  // Along the flow the glass holds the expansion far below the transverse.
  for (long uid : G9) EXPECT_LT(2 * run().value(uid, P::CTE, 0, 0, 323), run().value(uid, P::CTE, 0, 1, 323)) << uid;
}

}  // namespace
