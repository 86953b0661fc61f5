// The grades of zDefinePBTsP53, Ultradur B 4520, B 4560, B 6550, B 6550L,
// B 6550LN and B 4300 G2: records and counts, notes, the product ranges'
// single values, thermal values and resistivities, the dielectric lines
// through their two values, B 4520's stress-strain curves and B 4300 G2's
// strength against temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesBASF.h"

namespace {

using namespace PBTsTest;

constexpr long B4520 = 9794, B4560 = 11800, B6550 = 9832, B6550L = 9833, B6550LN = 9834, B4300G2 = 3194;
constexpr long GRADES[] = {B4520, B4560, B6550, B6550L, B6550LN, B4300G2};

const PBTs& run() { return classRun(53, 7); }

const std::string RANGE_2013 = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_2013_PDF),
                  RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                  BROCHURE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PDF);

// clang-format off
const Record RECORDS[] = {
    {B4520,   "Ultradur B 4520",    0, 496.15, 0,  15, 13},
    {B4560,   "Ultradur B 4560",    0, 496.15, 0,  2,  11},
    {B6550,   "Ultradur B 6550",    0, 496.15, 0,  2,  13},
    {B6550L,  "Ultradur B 6550L",   0, 496.15, 0,  2,  10},
    {B6550LN, "Ultradur B 6550LN",  0, 496.15, 0,  2,  10},
    {-1,      "-----",              0, 0,      0,  0,  0},
    {B4300G2, "Ultradur B 4300 G2", 0, 0,      10, 3,  11},
};
// clang-format on

// Five unreinforced grades, a separator and the 10 % glass grade; their
// notes the UL 94 ratings, B 4520's with its RTIe.
TEST(PBTsP53_UltradurB4520ToUltradurB4300G2, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8-1.6", "1.5 mm", 130)),
            str(run().byId(B4520).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "> 1.5")), str(run().byId(B4560).getMaterialNote()));
  for (long uid : {B6550, B6550L, B6550LN, B4300G2}) {
    EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8-1.6")), str(run().byId(uid).getMaterialNote())) << uid;
  }
  for (long uid : GRADES) EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
}

// The tensile, flexural and density values with their references, the
// surface resistivity 1e13 ohm alone "992"; B 4560 without elongations,
// B 4300 G2 without a yield strength, its elongation at break at 5 mm/min.
TEST(PBTsP53_UltradurB4520ToUltradurB4300G2, SingleValues) {
  struct Row {
    long uid;
    double e, ys, elBreak, elYield, fm, fs, rho;
  };
  for (const Row& r : {Row{B4520, 2.5, 55, 50, 3.7, 2.4, 85, 1.3}, Row{B4560, 2.6, 60, 0, 0, 2.6, 90, 1.3},
                       Row{B6550, 2.4, 54, 50, 3.5, 2.5, 85, 1.3}, Row{B6550L, 2.5, 55, 50, 3.5, 2.03, 76, 1.3},
                       Row{B6550LN, 2.6, 56, 50, 3.5, 2.7, 85, 1.3}, Row{B4300G2, 4.4, 0, 4.5, 0, 4.1, 140, 1.37}}) {
    SCOPED_TRACE(r.uid);
    auto v = [&](int p, int o) { return run().value(r.uid, p, 0, o, 293.15); };
    EXPECT_NEAR(1e13, v(P::SURFACE_ELECTRICAL_RESISTIVITY, -1), 1e3);
    EXPECT_EQ(RANGE_2013, str(run().at(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference()));
    EXPECT_NEAR(r.e, v(P::ELASTIC_MODULUS, -1), 1e-12);
    EXPECT_NEAR(r.fm, v(P::FLEXURAL_MODULUS, -1), 1e-12);
    EXPECT_NEAR(r.fs, v(P::FLEXURAL_STRENGTH, -1), 1e-12);
    EXPECT_NEAR(r.rho, v(P::DENSITY, -1), 1e-12);
    EXPECT_EQ("", str(run().at(r.uid, P::DENSITY, 0).note));
    EXPECT_EQ(r.ys > 0, run().find(r.uid, P::YIELD_STRENGTH, 0, 0) != nullptr);
    if (r.ys > 0) {
      EXPECT_NEAR(r.ys, v(P::YIELD_STRENGTH, 0), 1e-12);
      EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)),
                str(run().at(r.uid, P::YIELD_STRENGTH, 0, 0).note));
    }
    EXPECT_EQ(r.elBreak > 0, run().find(r.uid, P::PERCENT_ELONGATION, 0, 0) != nullptr);
    EXPECT_EQ(r.elYield > 0, run().find(r.uid, P::PERCENT_ELONGATION, 0, 1) != nullptr);
    if (r.elBreak > 0) { EXPECT_NEAR(r.elBreak, v(P::PERCENT_ELONGATION, 0), 1e-12); }
    if (r.elYield > 0) { EXPECT_NEAR(r.elYield, v(P::PERCENT_ELONGATION, 1), 1e-12); }
    P23Line::expectVersions(run(), r.uid);
  }
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)),
            run().phaseLabel(B4300G2, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)),
            run().phaseLabel(B4520, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(0u,
            str(run().at(B4300G2, P::PERCENT_ELONGATION, 0, 0).note).find(str(UserLabels::getCrossHeadSpeedNote(5))));
  EXPECT_EQ(BROCHURE, str(run().at(B4520, P::FLEXURAL_MODULUS, 0).getReference()));
  EXPECT_EQ(BROCHURE, str(run().at(B4520, P::DENSITY, 0).getReference()));
}

// The volume pair 1e14 ohm-m of every grade: B 4520's from the brochure
// noted as dry to IEC 60093, the others' from the product range unnoted,
// the conductivity noted as the reciprocal alone.
TEST(PBTsP53_UltradurB4520ToUltradurB4300G2, ResistivityPairs) {
  for (long uid : GRADES) {
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    if (uid == B4520) expectResistivityValuePair(run(), uid, 1e14, -1);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0))) << uid;
    EXPECT_NEAR(1e14, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e8) << uid;
    EXPECT_NEAR(1e-14, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20) << uid;
    EXPECT_EQ(str(r.getReference()), str(c.getReference())) << uid;
    EXPECT_EQ(uid == B4520 ? BROCHURE : RANGE, str(r.getReference())) << uid;
    EXPECT_EQ(uid == B4520 ? "dry, IEC(60093)IEC" : "", str(r.note)) << uid;
    if (uid != B4520) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note)) << uid;
    }
  }
}

// The thermal values of B 4520, B 4560, B 6550 and B 4300 G2: conductivity
// to DIN 52612-1 (B 4520's too), the specific heat in cal/g-K from J/g-K
// under no note, the diffusivity k / (rho cp) of the three within 1e-6
// (B 4560's stored to five digits, within 3e-5);
// B 6550L and B 6550LN have none.
TEST(PBTsP53_UltradurB4520ToUltradurB4300G2, ThermalValues) {
  struct Row {
    long uid;
    double k, cpJ;
  };
  for (const Row& r :
       {Row{B4520, 0.0027, 1.5}, Row{B4560, 0.0027, 1.25}, Row{B6550, 0.0027, 1.5}, Row{B4300G2, 0.0023, 1.7}}) {
    SCOPED_TRACE(r.uid);
    auto v = [&](int p) { return run().value(r.uid, p, 0, -1, 293.15); };
    EXPECT_NEAR(r.k, v(P::THERMAL_CONDUCTIVITY), 1e-15);
    EXPECT_NEAR(r.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, v(P::SPECIFIC_HEAT), 1e-9);
    const double alpha = v(P::THERMAL_CONDUCTIVITY) / (v(P::DENSITY) * r.cpJ);
    EXPECT_NEAR(alpha, v(P::THERMAL_DIFFUSIVITY), (r.uid == B4560 ? 3e-5 : 1e-6) * alpha);
    EXPECT_EQ("DIN(52612-1)DIN", str(run().at(r.uid, P::THERMAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ("", str(run().at(r.uid, P::SPECIFIC_HEAT, 0).note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
              str(run().at(r.uid, P::THERMAL_DIFFUSIVITY, 0).note));
    EXPECT_EQ(RANGE_2013, str(run().at(r.uid, P::THERMAL_DIFFUSIVITY, 0).getReference()));
  }
  for (long uid : {B6550L, B6550LN}) {
    for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::SPECIFIC_HEAT, (int)P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
    }
  }
}

// The dielectric lines at 23 C through their values at 100 Hz and 1 MHz;
// B 4560's dissipation factor a line in ln f (0.011 at 10 kHz), the
// others' in ln-ln; the grades of one permittivity pair share its text.
TEST(PBTsP53_UltradurB4520ToUltradurB4300G2, Dielectric) {
  struct Row {
    long uid;
    double dk100, dk1M, df100, df1M;
  };
  for (const Row& r : {Row{B4520, 3.4, 3.3, 0.002, 0.02}, Row{B4560, 3.4, 3.3, 0.002, 0.02},
                       Row{B6550, 3.3, 3.3, 0.001, 0.02}, Row{B6550L, 3.4, 3.2, 0.0013, 0.0221},
                       Row{B6550LN, 3.4, 3.2, 0.0019, 0.0219}, Row{B4300G2, 3.6, 3.6, 0.0012, 0.015}}) {
    expectDielectricAt23C(run(), r.uid, r.dk100, r.dk1M, r.df100, r.df1M);
    EXPECT_EQ(RANGE, str(run().at(r.uid, P::DISSIPATION_FACTOR, 0, 0).getReference())) << r.uid;
  }
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(0.011, run().value(B4560, DF, 0, 0, 1e4), 1e-4);
  EXPECT_NEAR(0.0063, run().value(B4520, DF, 0, 0, 1e4), 1e-4);
  auto text = [](long uid) {
    return str(run().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquation(0));
  };
  EXPECT_EQ(text(B4520), text(B4560));
  EXPECT_EQ(text(B6550L), text(B6550LN));
  EXPECT_EQ(str(classRun(52, 8).at(9830, DK, 0, 0).getEquation(0)), text(B6550));
}

// B 4520's stress-strain curves at 5 mm/min from -40 to 160 C, from zero at
// zero strain through the brochure's stresses at their breakpoints, their
// pieces meeting; to fracture at -40 C only, the others stopped at 10 %.
TEST(PBTsP53_UltradurB4520ToUltradurB4300G2, StressStrain) {
  const double celsius[] = {-40, -20, 0, 23, 30, 40, 50, 60, 80, 100, 120, 140, 160};
  expectStressStrainAtSpeed(run(), B4520, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  const std::vector<std::vector<double>> strain = {{0, 0.0038, 0.0465, 0.08},
                                                   {0, 0.017, 0.071, 0.1},
                                                   {0, 0.03, 0.071, 0.1},
                                                   {0, 0.031, 0.0666, 0.1},
                                                   {0, 0.0178, 0.0365, 0.1},
                                                   {0, 0.035, 0.1},
                                                   {0, 0.029, 0.1},
                                                   {0, 0.04, 0.1},
                                                   {0, 0.025, 0.1},
                                                   {0, 0.03, 0.1},
                                                   {0, 0.031, 0.1},
                                                   {0, 0.028, 0.1},
                                                   {0, 0.034, 0.1}};
  const std::vector<std::vector<double>> stress = {
      {0, 16.87, 89.22, 56.66}, {0, 42.11, 61.83, 53.30}, {0, 59.06, 53.81, 47.98}, {0, 54.47, 47.38, 39.87},
      {0, 33.26, 44.52, 37.55}, {0, 28.35, 34.78},        {0, 18.13, 29.07},        {0, 16.00, 23.92},
      {0, 9.78, 19.63},         {0, 8.90, 15.71},         {0, 7.81, 12.98},         {0, 6.01, 11.54},
      {0, 4.92, 8.98}};
  for (int o = 0; o < 13; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(B4520, P::ENG_STRESS_ENG_STRAIN, 0, o);
    ASSERT_EQ((int)strain[o].size() - 1, d.getNumOfEqu());
    EXPECT_EQ(BROCHURE, str(d.getReference()));
    const std::string stop =
        str(o == 0 ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_NE(std::string::npos, run().orientationLabel(B4520, P::ENG_STRESS_ENG_STRAIN, 0, o).find(stop));
    EXPECT_NE(std::string::npos, str(d.note).find(stop));
    for (std::size_t k = 0; k < strain[o].size(); ++k) {
      EXPECT_EQ(strain[o][k], d.getTemperature((int)k));
      EXPECT_NEAR(stress[o][k], run().value(B4520, P::ENG_STRESS_ENG_STRAIN, 0, o, strain[o][k]), 0.005) << k;
    }
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), s = stress[o][k];
      EXPECT_NEAR(DataChecker::value(d, P::ENG_STRESS_ENG_STRAIN, x - 1e-12),
                  DataChecker::value(d, P::ENG_STRESS_ENG_STRAIN, x + 1e-12), 1e-6 * s);
    }
  }
}

// B 4300 G2's strength of injection-moulded samples at 5 mm/min from 233 to
// 423.16 K, through 109.95, 82.64, 41.25 and 20.11 MPa at its breakpoints.
TEST(PBTsP53_UltradurB4520ToUltradurB4300G2, StrengthCurve) {
  const BlockOfData& d = run().at(B4300G2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  ASSERT_EQ(3, d.getNumOfEqu());
  EXPECT_EQ("ISO 527", run().phaseLabel(B4300G2, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
            run().orientationLabel(B4300G2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(0u, str(d.note).find("injection molded sample, "));
  EXPECT_EQ(BROCHURE, str(d.getReference()));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  const double T[] = {233, 297, 337, 423.16}, s[] = {109.95, 82.64, 41.25, 20.11};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(T[k], d.getTemperature(k));
    EXPECT_NEAR(s[k], run().value(B4300G2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T[k]), 0.01) << T[k];
  }
  for (int k = 1; k < 3; ++k) {
    EXPECT_NEAR(DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T[k] - 1e-9),
                DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T[k] + 1e-9), 1e-4);
  }
}

}  // namespace
