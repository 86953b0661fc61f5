// Hytrel HTR8441 BK316, HTR8685 BK022A, RS 40F3 and RS 40F5 and the
// Lavanta grades (zDefinePolyestersP12): the records with their separators,
// types and fillers, the versions; HTR8441 BK316's melt data, tensile
// curves at 50 mm/min, viscosities and specific volume; the expansion
// groups with their densities, the Lavanta grades' read from their data
// sheets' densities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyestersTest;

constexpr long HTR8441 = 3135, HTR8685 = 11869, RS40F3 = 11872, RS40F5 = 11873, L5115 = 12840, L5115WH = 12841,
               L5120 = 12842;

const Polyesters& run() { return classRun(12, 9); }

// clang-format off
const Record RECORDS[] = {
    {HTR8441, "Hytrel HTR8441 BK316",  0,            484.15, 0,  19, 3},
    {HTR8685, "Hytrel HTR8685 BK022A", 0,            479.15, 0,  10, 2},
    {-1,      "-----",                 0,            0,      0,  0,  0},
    {RS40F3,  "Hytrel RS 40F3",        -55 + 273.15, 466.15, 0,  10, 2},
    {RS40F5,  "Hytrel RS 40F5",        0,            463.15, 0,  10, 2},
    {-1,      "-----",                 0,            0,      0,  0,  0},
    {L5115,   "Lavanta 5115",          0,            558.15, 15, 10, 5},
    {L5115WH, "Lavanta 5115 WH 224",   0,            562.15, 15, 10, 5},
    {L5120,   "Lavanta 5120 BK 368",   0,            0,      20, 10, 5},
};
// clang-format on

TEST(PolyestersP12_HytrelHTR8441Lavanta, AppendsSevenGradesWithTwoSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(TPC_TYPE, (int)run().byId(HTR8441).getGenericPolymerType());
  for (long uid : {HTR8685, RS40F3, RS40F5}) {
    EXPECT_EQ(TPE_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  for (long uid : {L5115, L5115WH, L5120}) {
    EXPECT_EQ(HPP_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ("polyester", str(run().byId(uid).getOtherNames())) << uid;
  }
  for (long uid : {HTR8441, HTR8685, RS40F3, RS40F5, L5115, L5115WH, L5120}) {
    expectVersions(run(), uid);
  }
}

// HTR8441 BK316's single density 1.19 g/cm3 from the brochure, its melt
// data from the melting point over 10 K, the diffusivity their quotient;
// its elongation at 50 % relative humidity and its modulus dry as molded.
TEST(PolyestersP12_HytrelHTR8441Lavanta, HTR8441MeltDataAndSingles) {
  const double tm = run().byId(HTR8441).getTmp();
  for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(tm, run().at(HTR8441, p, 1).getTemperature(0)) << p;
    EXPECT_EQ(tm + 10, run().at(HTR8441, p, 1).getTemperature(1)) << p;
  }
  const double k = run().value(HTR8441, P::THERMAL_CONDUCTIVITY, 1, -1, tm),
               rho = run().value(HTR8441, P::DENSITY, 1, -1, tm),
               cp = run().value(HTR8441, P::SPECIFIC_HEAT, 1, -1, tm);
  EXPECT_NEAR(k / (rho * cp * 4.184), run().value(HTR8441, P::THERMAL_DIFFUSIVITY, 1, -1, tm), 1e-3 * 7.368e-4);
  EXPECT_EQ(1.19, run().value(HTR8441, P::DENSITY, 0, -1, 293));
  EXPECT_EQ(380.0, run().value(HTR8441, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(0.19, run().value(HTR8441, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ("DAM", run().orientationLabel(HTR8441, P::ELASTIC_MODULUS, 0, 0));
}

// HTR8441 BK316's nine tensile curves at 50 mm/min to ISO 527-1/-2, at the
// strain rate 0.01 1/s: tested to fracture at -40, -20, 0 and 150 C, the
// -20 C curve in three segments to 200 % strain; each from zero stress,
// its segments meeting.
TEST(PolyestersP12_HytrelHTR8441Lavanta, HTR8441StressStrainAt50MmMin) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 90, 120, 150};
  const double ends[] = {0.86, 2, 2, 3, 3, 3, 3, 3, 2.4};
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(HTR8441, SS, 0));
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(HTR8441, SS, 0, o);
    const bool toBreak = o < 3 || o == 8;
    const std::string brk =
        str(toBreak ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + brk,
              run().orientationLabel(HTR8441, SS, 0, o));
    EXPECT_EQ("ISO(527-1/-2)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + brk + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(o == 1 ? 3 : 2, d.getNumOfEqu());
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(0.0, valueAt(d, SS, 0));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = valueAt(d, SS, x - 1e-12);
      EXPECT_NEAR(left, valueAt(d, SS, x + 1e-12), 1e-3 * left) << k;
    }
  }
  EXPECT_EQ(nullptr, run().find(HTR8441, SS, 0, 9));
}

// HTR8441 BK316's viscosities at 230 and 240 C from 20 to 5,000 1/s,
// falling with shear rate and temperature; its specific volume at 0.1 to
// 200 MPa, phase level, rising with temperature and falling with pressure.
TEST(PolyestersP12_HytrelHTR8441Lavanta, HTR8441ViscosityAndSpecificVolume) {
  const int V = P::APPARENT_VISCOSITY, SV = P::SPECIFIC_VOLUME;
  for (double r = 20; r < 5000; r *= 1.5) {
    EXPECT_GT(run().value(HTR8441, V, 1, 0, r), run().value(HTR8441, V, 1, 0, std::min(5000.0, 1.5 * r))) << r;
    EXPECT_LT(run().value(HTR8441, V, 1, 1, r), run().value(HTR8441, V, 1, 0, r)) << r;
  }
  EXPECT_EQ("BK316", str(run().at(HTR8441, V, 1, 0).note));
  const double pressures[] = {0.1, 40, 120, 200};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = run().at(HTR8441, SV, q);
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[q])), run().phaseLabel(HTR8441, SV, q));
    EXPECT_EQ(pressures[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(3, d.getNumOfEqu()) << q;
    EXPECT_EQ(q == 0 ? 512.0 : 513.16, d.getTemperature(3)) << q;
    for (double t = 300; t < 500; t += 20) {
      EXPECT_LT(valueAt(d, SV, t), valueAt(d, SV, t + 10)) << q << ", " << t;
      if (q > 0) {
        EXPECT_LT(valueAt(d, SV, t), run().value(HTR8441, SV, q - 1, -1, t)) << q << ", " << t;
      }
    }
  }
}

// The expansion groups of HTR8685 BK022A, RS 40F3 and RS 40F5 from 293 to
// 328.16 K: parallel 2.1e-4 1/K, the weighted average read back from the
// density, 2.0333e-4, and so transverse 2.0e-4; RS 40F5's texts RS 40F3's,
// their expansion under "NC010".
TEST(PolyestersP12_HytrelHTR8441Lavanta, HytrelExpansionGroups) {
  for (long uid : {HTR8685, RS40F3, RS40F5}) {
    expectHytrelExpansion(run(), uid, 293, 1e-5);
    EXPECT_NEAR(2.0e-4, run().value(uid, P::CTE, 0, 1, 300), 1e-12) << uid;
    EXPECT_NEAR(2.03333333e-4, run().value(uid, P::CTE, 0, 2, 300), 1e-12) << uid;
  }
  EXPECT_EQ("NC010", run().phaseLabel(RS40F3, P::DL_L, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(HTR8685, P::DL_L, 0));
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(RS40F3, p, 0, o).getEquation(0)), str(run().at(RS40F5, p, 0, o).getEquation(0)));
    }
  }
}

// The Lavanta grades' expansion: each coefficient the slope of its dL/L,
// each mean coefficient dL/L over (T - 293 K), the weighted average a
// third of the parallel and two thirds of the transverse, the density at
// orientation 0 rho(293 K) / (1 + weighted dL/L)^3 within 2e-4 g/cm3; 5120
// BK 368's transverse notes without the extrapolation the others name.
TEST(PolyestersP12_HytrelHTR8441Lavanta, LavantaExpansionAndValues) {
  for (long uid : {L5115, L5115WH, L5120}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0, 0);
    const double t1 = rho.getTemperature(1), rho293 = valueAt(rho, P::DENSITY, 293);
    const auto value = [&](int p, int o, double t) { return run().value(uid, p, 0, o, t); };
    for (double t = 298; t <= t1; t += 10) {
      for (int o = 0; o < 3; ++o) {
        const double slope = (value(P::DL_L, o, t + 0.01) - value(P::DL_L, o, t - 0.01)) / 0.02;
        EXPECT_NEAR(slope, value(P::CTE, o, t), 1e-3 * std::fabs(slope)) << o << ", " << t;
        EXPECT_NEAR(value(P::DL_L, o, t) / (t - 293), value(P::MTE, o, t), 1e-3 * std::fabs(value(P::MTE, o, t))) << o;
      }
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        const double w = (value(p, 0, t) + 2 * value(p, 1, t)) / 3;
        EXPECT_NEAR(w, value(p, 2, t), 1e-5 * std::fabs(w) + 1e-8) << p << ", " << t;
      }
      EXPECT_NEAR(rho293 / std::pow(1 + value(P::DL_L, 2, t), 3), valueAt(rho, P::DENSITY, t), 2e-4) << t;
    }
    const bool extrapolated = str(run().at(uid, P::DL_L, 0, 1).note).find("extrapolated") != std::string::npos;
    EXPECT_EQ(uid != L5120, extrapolated);
    EXPECT_EQ("ISO 527-1", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ("ISO 178", run().phaseLabel(uid, P::FLEXURAL_STRENGTH, 0));
  }
  EXPECT_EQ(113.0, run().value(L5115, P::FLEXURAL_STRENGTH, 0, -1, 293));
  EXPECT_EQ(101.0, run().value(L5120, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_EQ(448.16, run().at(L5115, P::DL_L, 0, 0).getTemperature(1));
  EXPECT_EQ(523.16, run().at(L5120, P::DL_L, 0, 0).getTemperature(1));
}

}  // namespace
