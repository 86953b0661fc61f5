// The Iupital grades of zDefineAcetalsP68, F10-01, F10-02, F10-EW and
// F20-03 behind a separator: records and counts, sources and versions,
// F10-02 as F10-01 but its flexural strength, F10-EW's curves over
// temperature those of the other two, the yield strength and flexural
// values over temperature meeting at their inner breakpoints, the flexural
// fatigue at 23 C and the expansion with the density along it; F20-03's
// datasheet values, fatigue and stress rupture.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace AcetalsTest;

constexpr long F10_01 = 3331, F10_02 = 12047, F10_EW = 12051, F20 = 3324;
constexpr int FS = P::FLEXURAL_STRENGTH, SN = P::FATIGUE_S_N_CURVE;

const Run& run() { return classRun(68, 5); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",          0, 0,      0, 0,  0},
    {F10_01, "Iupital F10-01", 0, 439.15, 0, 16, 5},
    {F10_02, "Iupital F10-02", 0, 439.15, 0, 16, 5},
    {F10_EW, "Iupital F10-EW", 0, 439.15, 0, 13, 2},
    {F20,    "Iupital F20-03", 0, 0,      0, 25, 4},
};
// clang-format on

TEST(AcetalsP68_IupitalF10, AppendsASeparatorAndTheF10Grades) {
  expectRecords(run(), RECORDS);
  const std::string note =
      "melt flow rate of 2.5 g/10 min at $$190C$$, breakdown strength (LL(1 mm)LL) = DS(32 kV/mm)DS, "
      "breakdown strength (LL(3 mm)LL) = DS(19 kV/mm)DS";
  expectIdentities(run(),
                   {{F10_01, "acetal POM polyoxymethylene", "high viscosity, non-reinforced acetal POM resin", note},
                    {F10_02, "acetal POM polyoxymethylene", "high viscosity, non-reinforced acetal POM resin", note}});
}

// The guide's sets at its default version, the surface resistivity at
// "992", its curves over temperature at the default version and "994";
// the fatigue curves, F10-EW's flexural modulus and F20-03's tensile,
// flexural, stress-strain and stress-rupture data from the Iupital
// datasheet, F20-03's master curve from the Larson-Miller reference.
TEST(AcetalsP68_IupitalF10, SourcesAndVersions) {
  const std::string guide = str(
                        ReferencesMitsubishi::
                            MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF),
                    sheet = "Iupital datasheet, Mitsubishi Engineering-Plastics",
                    byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {F10_01, F10_02, F10_EW, F20}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      const bool fromSheet =
          p == SN || (uid == F10_EW && p == P::FLEXURAL_MODULUS) ||
          (uid == F20 && (p == P::ULTIMATE_TENSILE_STRENGTH || p == P::PERCENT_ELONGATION || p == FS ||
                          p == P::FLEXURAL_MODULUS || p == P::ENG_STRESS_ENG_STRAIN || p == P::STRESS_RUPTURE));
      const std::string ref = uid == F20 && p == P::STRESS_RUPTURE && r == 3
                                  ? str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE)
                              : fromSheet ? sheet
                                          : guide;
      EXPECT_EQ(ref, str(d.getReference()));
      const bool overTemperature = p == P::YIELD_STRENGTH || (uid != F20 && (p == P::FLEXURAL_MODULUS || p == FS));
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992"
                : overTemperature                      ? byDefault + " 994"
                                                       : byDefault,
                str(d.getAddEditHistoryVersionStr()));
    });
  }
}

// F10-02 holds F10-01's sets but the flexural strength, whose inner
// breakpoint lies at 338 K instead of 333 K; each curve over temperature
// meets at its inner breakpoint (56.33 MPa at 333 K, 52.21 MPa at 338 K).
TEST(AcetalsP68_IupitalF10, F10_02AsF10_01ButItsFlexuralStrength) {
  int compared = 0;
  DataTest::forEachDataSet(run().byId(F10_01), [&](int p, int q, int r, const BlockOfData& d) {
    if (p == FS) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& c = run().at(F10_02, p, q, r);
    EXPECT_EQ(str(d.note), str(c.note));
    ASSERT_EQ(d.getNumOfEqu(), c.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(d.getEquation(k)), str(c.getEquation(k))) << k;
      EXPECT_EQ(d.getTemperature(k + 1), c.getTemperature(k + 1)) << k;
    }
    ++compared;
  });
  EXPECT_EQ(20, compared);
  const struct {
    long uid;
    int p;
    double inner, value;
  } joins[] = {{F10_01, FS, 333, 56.33}, {F10_02, FS, 338, 52.21}, {F10_01, P::FLEXURAL_MODULUS, 313, NAN}};
  for (const auto& j : joins) {
    const BlockOfData& d = run().at(j.uid, j.p, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(j.inner, d.getTemperature(1));
    const double left = DataTest::polynomialValue(d.getEquation(0), j.inner),
                 right = DataTest::polynomialValue(d.getEquation(1), j.inner);
    EXPECT_NEAR(left, right, 1e-6 * left) << j.uid;
    if (!std::isnan(j.value)) {
      EXPECT_NEAR(j.value, left, 0.01) << j.uid;
    }
  }
  EXPECT_EQ(233.0, run().at(F10_01, P::YIELD_STRENGTH, 0).getTemperature(0));
  EXPECT_EQ(373.15, run().at(F10_01, P::YIELD_STRENGTH, 0).getTemperature(1));
  EXPECT_EQ(353.15, run().at(F10_01, P::FLEXURAL_MODULUS, 0).getTemperature(2));
}

// Values, resistivities, the expansion of 110e-6 1/K with the density
// 1.41 at 293 K along it, the flexural fatigue at 23 C (R = -1, 8,000 to
// 1e7 cycles, falling) and the dielectric lines.
TEST(AcetalsP68_IupitalF10, ValuesFatigueAndDielectric) {
  for (long uid : {F10_01, F10_02}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(1e16, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(2.8, run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(33.0, run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_NEAR(1e12, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e3);
    EXPECT_NEAR(1e-12, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(1.1e-4, run().value(uid, P::CTE, 0, o, 330), 1e-12) << o;
      EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, o, 293), 1e-12) << o;
    }
    EXPECT_NEAR(1.41, run().value(uid, P::DENSITY, 0, -1, 293), 1e-6);
    const BlockOfData& d = run().at(uid, SN, 0, 0);
    EXPECT_EQ("flexural fatigue", run().phaseLabel(uid, SN, 0));
    EXPECT_EQ("tested at $$23C$$, R = -1, " +
                  str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0))),
              run().orientationLabel(uid, SN, 0, 0));
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(8000.0, d.getTemperature(0));
    EXPECT_EQ(1e7, d.getTemperature(1));
    for (double n = 16000; n <= 1e7; n *= 2) {
      EXPECT_LT(run().value(uid, SN, 0, 0, n), run().value(uid, SN, 0, 0, n / 2)) << n;
    }
    EXPECT_NEAR(3.9, run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
    EXPECT_NEAR(0.002, run().value(uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-6);
    EXPECT_NEAR(0.007, run().value(uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-6);
  }
}

// F10-EW: no electrical values and no fatigue curve, its curves over
// temperature those of F10-01 (the yield strength and the flexural
// modulus, the latter from 243 K and noted as the datasheet's standard
// grade) and F10-02 (the flexural strength).
TEST(AcetalsP68_IupitalF10, F10EW) {
  EXPECT_EQ(2.75, run().value(F10_EW, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(35.0, run().value(F10_EW, P::PERCENT_ELONGATION, 0, 0, 293.15));
  for (int p :
       {(int)P::SURFACE_ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(F10_EW, p, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(F10_EW, SN, 0, 0));
  EXPECT_EQ(nullptr, run().find(F10_EW, P::DISSIPATION_FACTOR, 0, 0));
  const struct {
    int p;
    long from;
  } same[] = {{P::YIELD_STRENGTH, F10_01}, {P::FLEXURAL_MODULUS, F10_01}, {FS, F10_02}};
  for (const auto& c : same) {
    const BlockOfData &d = run().at(F10_EW, c.p, 0), &e = run().at(c.from, c.p, 0);
    ASSERT_EQ(e.getNumOfEqu(), d.getNumOfEqu()) << c.p;
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(e.getEquation(k)), str(d.getEquation(k))) << c.p << " " << k;
      EXPECT_EQ(e.getTemperature(k + 1), d.getTemperature(k + 1)) << c.p << " " << k;
    }
  }
  EXPECT_EQ(243.0, run().at(F10_EW, P::FLEXURAL_MODULUS, 0).getTemperature(0));
  EXPECT_EQ("standard grade, ISO(178)ISO", str(run().at(F10_EW, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_NEAR(1.41, run().value(F10_EW, P::DENSITY, 0, -1, 293), 1e-6);
}

// F20-03: no melting point; the datasheet's tensile strength and
// elongation at break over temperature, its flexural strength 1.45 times
// the tensile strength and the guide's yield strength the tensile strength
// line; the flexural modulus line; the stress-strain curve to ASTM D638 at
// 0.008 1/s meeting at its inner breakpoint; flexural fatigue at 23, 50
// and 70 C, lower the hotter; stress rupture at 23, 60 and 100 C, falling
// with time and lower the hotter, with its Larson-Miller master curve.
TEST(AcetalsP68_IupitalF10, F20_03) {
  EXPECT_EQ(0.0, run().byId(F20).getTmp());
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  for (double t : {250.0, 296.0, 330.0, 370.0}) {
    const double uts = run().value(F20, UTS, 0, -1, t);
    EXPECT_NEAR(uts, run().value(F20, P::YIELD_STRENGTH, 0, -1, t), 1e-3 * uts) << t;
    EXPECT_NEAR(1.45 * uts, run().value(F20, FS, 0, -1, t), 1e-3 * uts) << t;
  }
  EXPECT_NEAR(62.13, run().value(F20, UTS, 0, -1, 296.15), 0.01);
  EXPECT_EQ(237.0, run().at(F20, UTS, 0).getTemperature(0));
  EXPECT_EQ(387.0, run().at(F20, UTS, 0).getTemperature(1));
  EXPECT_EQ(246.0, run().at(F20, P::PERCENT_ELONGATION, 0, 0).getTemperature(0));
  EXPECT_EQ(327.0, run().at(F20, P::PERCENT_ELONGATION, 0, 0).getTemperature(1));
  EXPECT_NEAR(4.245, run().value(F20, P::FLEXURAL_MODULUS, 0, -1, 243), 1e-3);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& ss = run().at(F20, SS, 0, 0);
  EXPECT_EQ("ASTM D638", run().phaseLabel(F20, SS, 0));
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(296.15, ss.getRefTemperatureK());
  EXPECT_NEAR(0.0, run().value(F20, SS, 0, 0, 0.0), 1e-12);
  const double left = DataTest::polynomialValue(ss.getEquation(0), 0.33);
  EXPECT_NEAR(left, DataTest::polynomialValue(ss.getEquation(1), 0.33), 1e-4 * left);
  const double cycles[][2] = {{6000, 1e7}, {6000, 1e7}, {150000, 1e7}};
  const int celsius[] = {23, 50, 70};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(F20, SN, 0, o);
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(cycles[o][0], d.getTemperature(0)) << o;
    EXPECT_EQ(cycles[o][1], d.getTemperature(1)) << o;
    for (double n = cycles[o][0] * 2; n <= 1e7; n *= 2) {
      EXPECT_LT(run().value(F20, SN, 0, o, n), run().value(F20, SN, 0, o, n / 2)) << o << " " << n;
    }
    if (o > 0) {
      EXPECT_LT(run().value(F20, SN, 0, o, 1e7), run().value(F20, SN, 0, o - 1, 1e7)) << o;
    }
  }
  EXPECT_EQ(str(run().at(F10_01, SN, 0, 0).getEquation(0)), str(run().at(F20, SN, 0, 0).getEquation(0)));
  const int SR = P::STRESS_RUPTURE;
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(1.0, run().at(F20, SR, 0, o).getTemperature(0)) << o;
    EXPECT_EQ(10000.0, run().at(F20, SR, 0, o).getTemperature(1)) << o;
    EXPECT_LT(run().value(F20, SR, 0, o, 10000), run().value(F20, SR, 0, o, 1)) << o;
    if (o > 0) {
      EXPECT_LT(run().value(F20, SR, 0, o, 100), run().value(F20, SR, 0, o - 1, 100)) << o;
    }
  }
  const BlockOfData& lmp = run().at(F20, SR, 0, 3);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run().orientationLabel(F20, SR, 0, 3));
  EXPECT_EQ(6.24, lmp.getTemperature(0));
  EXPECT_EQ(9.32, lmp.getTemperature(1));
  EXPECT_NEAR(3.9, run().value(F20, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
}

}  // namespace
