// Hytrel 7246 (zDefinePolyestersP07): the record and its counts, the
// versions by source, the resistivity pair and dielectric lines, the
// expansion group with its density, the diffusivity, the elastic constants
// from E and v, the moduli over temperature, the tensile and compressive
// stress-strain curves and the creep modulus by temperature and stress;
// the isochronous curves by temperature and load time on the master
// curves, and the creep strength by strain and temperature with its
// Larson-Miller master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H7246 = 2237;

const Polyesters& run() { return classRun(7, 1); }

const Record RECORDS[] = {{H7246, "Hytrel 7246", 298.15, 483.15, 0, 133, 10}};

TEST(PolyestersP07_Hytrel7246, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(H7246);
  EXPECT_EQ(TPE_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0u, str(m.getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5", "1.5 mm", 85)) + ", hardness Shore D 64"));
}

// The surface resistivity carries "992", the product reference guide's
// values "974", every other set the default.
TEST(PolyestersP07_Hytrel7246, VersionsBySource) {
  expectVersions(run(), H7246,
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                  {P::YIELD_STRENGTH, "974"},
                  {P::PERCENT_ELONGATION, "974"}});
}

// Strength 50 MPa, yield 26 MPa at 26 %, 530 % at break; the resistivity
// 1e13 ohm-m stored alike as conductivity; the permittivity from 4.30 at
// 100 Hz to 3.80 at 1 MHz, the dissipation factor from 0.020 to 0.032.
TEST(PolyestersP07_Hytrel7246, ShortTermValues) {
  EXPECT_EQ(50.0, run().value(H7246, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_EQ(26.0, run().value(H7246, P::YIELD_STRENGTH, 0, -1, 293));
  EXPECT_EQ(530.0, run().value(H7246, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(26.0, run().value(H7246, P::PERCENT_ELONGATION, 0, 1, 293));
  expectResistivityPair(run(), H7246, "NC010", 1e13);
  expectDielectricLines(run(), H7246, {4.30, 3.80, 0.020, 0.032});
}

// The expansion group from 233 to 393.16 K with the density along its
// weighted average (1.3499 g/cm3 at 293 K); the diffusivity within 0.5 %
// of the conductivity over density times specific heat (in J/g-K).
TEST(PolyestersP07_Hytrel7246, ExpansionDensityAndDiffusivity) {
  expectHytrelExpansion(run(), H7246, 233, 2e-4, 393.16);
  const BlockOfData& a = run().at(H7246, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(328.16, a.getTemperature(1));
  for (double t = 293; t <= 328.16; t += 5) {
    const double want =
        run().value(H7246, P::THERMAL_CONDUCTIVITY, 0, -1, t) /
        (run().value(H7246, P::DENSITY, 0, -1, t) * run().value(H7246, P::SPECIFIC_HEAT, 0, -1, t) * 4.184);
    EXPECT_NEAR(want, valueAt(a, P::THERMAL_DIFFUSIVITY, t), 5e-3 * want) << t;
  }
}

// The elastic constants from E = 0.4995545 GPa and v; the modulus in
// tension meeting itself at 293 K; in compression from 233 to 424 K,
// falling, starting along the -40 C compression curve; the flexural
// modulus meeting itself at 313 K.
TEST(PolyestersP07_Hytrel7246, ElasticConstantsAndModuli) {
  expectElasticConstantsFromE(run(), H7246, 0.45, 0.4995545);
  const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS;
  for (const auto& join : {std::make_pair(E, 293.0), std::make_pair((int)FM, 313.0)}) {
    const BlockOfData& d = run().at(H7246, join.first, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(join.second, d.getTemperature(1));
    const double left = valueAt(d, join.first, join.second - 1e-9);
    EXPECT_NEAR(left, valueAt(d, join.first, join.second + 1e-9), 1e-4 * left);
  }
  const BlockOfData& c = run().at(H7246, E, 1);
  EXPECT_EQ(424.0, c.getTemperature(1));
  for (double t = 233; t < 424; t += 1) {
    EXPECT_GT(valueAt(c, E, t), valueAt(c, E, t + 1)) << t;
  }
  const double slope = run().value(H7246, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0, 1e-6) / 1e-6 / 1000;
  EXPECT_NEAR(slope, valueAt(c, E, TempConversion::convertCtoK(-40)), 0.02 * slope);
}

// The tensile curves at eight temperatures, each yielding: below 23 C
// tested to fracture, at 106, 18.4 and 37.3 % strain; from 23 C on stopped
// at 150 %, the 23 C curve in three segments.  The compressive curves at
// eight temperatures.
TEST(PolyestersP07_Hytrel7246, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H7246,
                               {{-40, 0.048, 0.106, true, true},
                                {-20, 0.122, 0.184, true, true},
                                {0, 0.118, 0.373, true, true},
                                {23, 0.335, 1.5, false, true, 0.8},
                                {40, 0.323, 1.5, false, true},
                                {60, 0.34, 1.5, false, true},
                                {90, 0.38, 1.5, false, true},
                                {120, 0.38, 1.5, false, true}});
  expectCompressionCurves(run(), H7246, {-40, -20, 0, 23, 65, 100, 120, 150});
}

// The creep modulus in tension at 23, 40 and 80 C, ten stresses each, to
// 10,000 h (at 23 C and 2 and 4 MPa in two segments).
TEST(PolyestersP07_Hytrel7246, CreepModulusByTemperatureAndStress) {
  expectCreepModulusSeries(run(), H7246,
                           {{0, 23, 0, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 10000},
                            {1, 40, 0, {1.57, 3.14, 4.71, 6.28, 7.85, 9.42, 11, 12.6, 14.1, 15.7}, 10000},
                            {2, 80, 0, {1.05, 2.1, 3.15, 4.2, 5.25, 6.3, 7.35, 8.4, 9.45, 10.5}, 10000}});
  EXPECT_EQ("SS(11.0000, MPA)SS in tension", run().orientationLabel(H7246, P::CREEP_MODULUS_PLASTICS, 1, 6));
  EXPECT_EQ(252.64, run().at(H7246, P::CREEP_MODULUS_PLASTICS, 0, 0).getTemperature(1));
  EXPECT_EQ(157.24, run().at(H7246, P::CREEP_MODULUS_PLASTICS, 0, 1).getTemperature(1));
}

const char* const LOAD_TIMES[] = {"0.1",  "1",     "10",    "30",     "100",    "300",    "1000",
                                  "3000", "10000", "30000", "100000", "300000", "1000000"};
const int IC_CELSIUS[] = {20, 40, 60, 80};
const int IC_FIRST[] = {2, 0, 0, 0}, IC_LAST[] = {12, 12, 12, 8};
// The design guide's telling curves, kept as they stand: phase, orientation.
const int TELLING[][2] = {{0, 2}, {0, 5}, {1, 0}, {1, 1}, {2, 0}, {2, 3}, {3, 0}};
// The master curves' constant by strain level (1, 2, 3, 5, 10, 15 %).
const double MASTER_C[] = {26.5, 30.7, 35, 35, 34, 33};
const double STRAINS[] = {1, 2, 3, 5, 10, 15};

double larsonMiller(double kelvin, double C, double hours) { return kelvin * (C + std::log10(hours)) / 1000; }

// The isochronous curves to ISO 899, total strain, at 20 C after 10 h to
// 1,000,000 h, at 40 and 60 C after 0.1 h to 1,000,000 h and at 80 C to
// 10,000 h: labels, extra value and note from the load time, the note
// naming 1 % strain; from zero stress at zero strain, rising, each later
// curve the lower; at each inner breakpoint that is a strain level of the
// creep strength, on its master curve within 0.1 % (the design guide's own
// telling curves within 15 %).
TEST(PolyestersP07_Hytrel7246, IsochronousCurvesOnTheMasterCurves) {
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  int curves = 0;
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ("tested at $$" + std::to_string(IC_CELSIUS[q]) + "C$$, " +
                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(H7246, IC, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData* d = run().find(H7246, IC, q, o);
      EXPECT_EQ(o >= IC_FIRST[q] && o <= IC_LAST[q], d != nullptr);
      if (d == nullptr) {
        continue;
      }
      ++curves;
      const double h = std::stod(LOAD_TIMES[o]);
      const std::string shown = h < 1000 ? LOAD_TIMES[o] : str(FunctionsForDataInput::getValueAsStringWithCommas(h));
      EXPECT_EQ(shown + " h", run().orientationLabel(H7246, IC, q, o));
      EXPECT_EQ(h, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("ISO(899)ISO, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(0.01, shown.c_str())),
                str(d->note));
      EXPECT_EQ(TempConversion::convertCtoK(IC_CELSIUS[q]), d->getRefTemperatureK());
      EXPECT_EQ(0.01, d->getTemperature(1));
      const int n = d->getNumOfEqu();
      const double end = d->getTemperature(n);
      EXPECT_EQ(0.0, valueAt(*d, IC, 0));
      for (double e = end / 60; e < end; e += end / 60) {
        EXPECT_LT(valueAt(*d, IC, e), valueAt(*d, IC, std::min(end, e + end / 60))) << e;
      }
      if (o > IC_FIRST[q]) {
        EXPECT_LT(valueAt(*d, IC, 0.01), run().value(H7246, IC, q, o - 1, 0.01));
      }
      bool telling = false;
      for (const auto& t : TELLING) telling = telling || (t[0] == q && t[1] == o);
      for (int k = 1; k <= n; ++k) {
        const double x = d->getTemperature(k);
        for (int s = 0; s < 6; ++s) {
          if (std::fabs(x - STRAINS[s] / 100) > 1e-9) {
            continue;
          }
          const BlockOfData& m = run().at(H7246, CS, s, s == 5 ? 2 : 3);
          const double want = valueAt(m, CS, larsonMiller(TempConversion::convertCtoK(IC_CELSIUS[q]), MASTER_C[s], h));
          EXPECT_NEAR(want, valueAt(*d, IC, x), (telling ? 0.15 : 1e-3) * want) << x;
        }
      }
    }
  }
  EXPECT_EQ(46, curves);
}

struct StrainLevel {
  int temperatures;
  double first[3];
  int maxT, spread;
};
const StrainLevel LEVELS[] = {{3, {1, 1, 1}, 354, 10}, {3, {1, 1, 1}, 354, 10},    {3, {1, 1, 1}, 354, 10},
                              {3, {1, 1, 1}, 354, 10}, {3, {10, 1, 100}, 354, 11}, {2, {100, 1000, 0}, 314, 10}};
const double CS_CELSIUS[] = {23, 40, 80};

// The design guide's creep strength, total strain, at 1 to 15 % and 23, 40
// and 80 C (15 % at 23 and 40 C), ln-ln to 10,000 h, falling with time;
// each strain closed by its master curve at the next orientation, its
// range from the parameter at 23 C and 1 h (100 h at 15 %) to that at the
// highest temperature and 10,000 h.
TEST(PolyestersP07_Hytrel7246, CreepStrengthAndMasterCurves) {
  const int CS = P::CREEP_STRENGTH;
  for (int s = 0; s < 6; ++s) {
    SCOPED_TRACE(s);
    const StrainLevel& l = LEVELS[s];
    for (int o = 0; o < l.temperatures; ++o) {
      const BlockOfData& d = run().at(H7246, CS, s, o);
      EXPECT_EQ(TempConversion::convertCtoK(CS_CELSIUS[o]), d.getRefTemperatureK());
      EXPECT_EQ(STRAINS[s], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
      EXPECT_EQ(l.first[o], d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(1));
      for (double h = l.first[o]; h < 10000; h *= 2) {
        EXPECT_GT(valueAt(d, CS, h), valueAt(d, CS, std::min(10000.0, 2 * h))) << o << ", " << h;
      }
    }
    const BlockOfData& m = run().at(H7246, CS, s, l.temperatures);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE),
              run().orientationLabel(H7246, CS, s, l.temperatures));
    EXPECT_EQ(EquationTypeEnums::LMP, m.getEquationType());
    EXPECT_EQ(MASTER_C[s], m.getLMP_Constant());
    EXPECT_EQ(296, m.getLMP_MinT());
    EXPECT_EQ(l.maxT, m.getLMP_MaxT());
    EXPECT_EQ(l.spread, m.getLMP_info().percentSpread);
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    const double hottest = TempConversion::convertCtoK(CS_CELSIUS[l.temperatures - 1]);
    EXPECT_NEAR(larsonMiller(TempConversion::convertCtoK(23), MASTER_C[s], s == 5 ? 100 : 1), m.getTemperature(0),
                6e-4);
    EXPECT_NEAR(larsonMiller(hottest, MASTER_C[s], 10000), m.getTemperature(1), 6e-4);
    EXPECT_EQ(nullptr, run().find(H7246, CS, s, l.temperatures + 1));
  }
}

}  // namespace
