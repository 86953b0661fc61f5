// The Hostaform grades of zDefineAcetalsP65, UV270Z XAP 2 and behind a
// separator the glass-fiber reinforced XGC10 XAP, XGC10 EF XAP 2 and
// XGC15-LW01 XAP: records and counts, sources and versions, values to ISO
// and tensile values over temperature, the expansion with the density
// along it, stress-strain curves meeting the tensile values, and XGC10
// XAP's tensile creep at 90 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"
#include "data/FunctionsForDataInput.h"

namespace {

using namespace AcetalsTest;

constexpr long UV270Z = 13606, XGC10_EF = 13607, XGC10 = 13608, XGC15 = 13609;
constexpr int EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN,
              CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(65, 5); }

// clang-format off
const Record RECORDS[] = {
    {UV270Z,   "Hostaform UV270Z XAP 2",   0, 440.15, 0,  19, 2},
    {-1,       "-----",                    0, 0,      0,  0,  0},
    {XGC10,    "Hostaform XGC10 XAP",      0, 439.15, 10, 28, 2},
    {XGC10_EF, "Hostaform XGC10 EF XAP 2", 0, 439.15, 10, 5,  6},
    {XGC15,    "Hostaform XGC15-LW01 XAP", 0, 439.15, 15, 15, 2},
};
// clang-format on

TEST(AcetalsP65_HostaformUV270ZToXGC15LW01, AppendsFourGradesInTwoGroups) {
  expectRecords(run(), RECORDS);
  const std::string glass10 = "10% glass fiber reinforced POM polyoxymethylene acetal copolymer",
                    glass10Composition = "10% glass fiber reinforced, acetal resin, POM";
  const std::vector<Identity> identities = {
      {UV270Z, "UV-stabilized POM polyoxymethylene acetal copolymer", "UV-stabilized, unfilled, acetal resin, POM", ""},
      {XGC10, glass10, glass10Composition, ""},
      {XGC10_EF, glass10, glass10Composition, ""},
      {XGC15, "15% glass fiber reinforced POM polyoxymethylene acetal copolymer",
       "15% glass fiber reinforced, acetal resin, POM", ""}};
  expectIdentities(run(), identities);
}

TEST(AcetalsP65_HostaformUV270ZToXGC15LW01, SourcesAndVersions) { expectHostaformSources(run()); }

// The moduli, the expansion along and across the flow with the density
// along it (XGC10 EF XAP 2 the density at room temperature alone, with
// Poisson's ratio and the moduli calculated from it), and the tensile
// values over temperature: UV270Z's yield at 50 mm/min, the reinforced
// grades' tensile strength and elongation at break at 5 mm/min.
TEST(AcetalsP65_HostaformUV270ZToXGC15LW01, ValuesAndExpansion) {
  const struct {
    long uid;
    double e, fm, a0, a1, rho;
  } grades[] = {{UV270Z, 2.65, 2.6, 1.2e-4, 1.2e-4, 1.40011},
                {XGC10, 4.8, 4.2, 6e-5, 8e-5, 1.48005},
                {XGC10_EF, 4.9, 4.7, NAN, NAN, 1.48},
                {XGC15, 5.4, 5.1, 4e-5, 1.1e-4, 1.46006}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    expectExpansionOrRoomDensity(run(), g.uid, g.a0, g.a1, g.rho);
  }
  const double e = 4.9, nu = run().value(XGC10_EF, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.41, nu);
  EXPECT_EQ("", str(run().at(XGC10_EF, P::POISSONS_RATIO, 0).note));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(XGC10_EF, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(XGC10_EF, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  expectIso527At50(run(), UV270Z, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), UV270Z, EL, 0, false);
  EXPECT_EQ(nullptr, run().find(UV270Z, EL, 0, 1));
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(5)),
                    note = str(UserLabels::getCrossHeadSpeedNote(5)), atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  const struct {
    long uid;
    double utsTop;
    int elSegments;
  } reinforced[] = {{XGC10, 363.16, 2}, {XGC10_EF, 296.16, 1}, {XGC15, 363.16, 2}};
  for (const auto& g : reinforced) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ("ISO 527", run().phaseLabel(g.uid, UTS, 0));
    EXPECT_EQ(speed, run().orientationLabel(g.uid, UTS, 0, 0));
    EXPECT_EQ(note + ", ISO(527)ISO", str(run().at(g.uid, UTS, 0, 0).note));
    EXPECT_EQ("ISO 527, " + speed, run().phaseLabel(g.uid, EL, 0));
    EXPECT_EQ(atBreak, run().orientationLabel(g.uid, EL, 0, 0));
    EXPECT_EQ(atBreak + ", " + note + ", ISO(527)ISO", str(run().at(g.uid, EL, 0, 0).note));
    EXPECT_EQ(nullptr, run().find(g.uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(233.0, run().at(g.uid, UTS, 0, 0).getTemperature(0));
    EXPECT_EQ(g.utsTop, run().at(g.uid, UTS, 0, 0).getTemperature(1));
    const BlockOfData& el = run().at(g.uid, EL, 0, 0);
    ASSERT_EQ(g.elSegments, el.getNumOfEqu());
    EXPECT_EQ(363.16, el.getTemperature(g.elSegments));
    if (g.elSegments == 2) {
      EXPECT_EQ(296.0, el.getTemperature(1));
      const double left = DataTest::polynomialValue(el.getEquation(0), 296),
                   right = DataTest::polynomialValue(el.getEquation(1), 296);
      EXPECT_NEAR(left, right, 1e-6 * left);
    }
  }
}

// UV270Z's curves tested to yield from -40 to 120 C, ending on the yield
// strength of its line (within 3 %) at its elongation at yield (1 %-point);
// the reinforced grades' at 5 mm/min tested to break at -40, 23 and 90 C,
// rising to the tensile strength of their line at the test temperature
// (within 1 %; XGC10 EF XAP 2's at 90 C, beyond its line, to 75.08 MPa) at
// their elongation at break (0.3 %-points).
TEST(AcetalsP65_HostaformUV270ZToXGC15LW01, StressStrainCurves) {
  const int celsius[] = {-40, 23, 40, 60, 80, 100, 120};
  const std::vector<std::vector<double>> x = {{0, 0.027, 0.06},   {0, 0.0246, 0.04, 0.076}, {0, 0.026, 0.085},
                                              {0, 0.037, 0.0927}, {0, 0.065, 0.107},        {0, 0.06, 0.118},
                                              {0, 0.0737, 0.14}};
  std::vector<TensileCurve> curves;
  for (int o = 0; o < 7; ++o) curves.push_back({celsius[o], x[o], End::YIELD, NAN});
  expectTensileCurves(run(), UV270Z, curves);
  EXPECT_EQ(7, expectCurvesMeetTensileValues(run(), UV270Z, 0, {0.03, 1.0, -1}));
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  const struct {
    long uid;
    std::vector<std::vector<double>> x;
  } reinforced[] = {{XGC10, {{0, 0.042}, {0, 0.0428}, {0, 0.0238, 0.0515}}},
                    {XGC10_EF, {{0, 0.04}, {0, 0.0423}, {0, 0.0243, 0.0446}}},
                    {XGC15, {{0, 0.034}, {0, 0.0365}, {0, 0.032, 0.0585}}}};
  const int tests[] = {-40, 23, 90};
  for (const auto& g : reinforced) {
    SCOPED_TRACE(g.uid);
    expectSheetStressStrain(run(), g.uid, 5, rate, {{-40, g.x[0]}, {23, g.x[1]}, {90, g.x[2]}});
    for (int o = 0; o < 3; ++o) {
      const double t = TempConversion::convertCtoK(tests[o]), end = g.x[o].back();
      const double top = g.uid == XGC10_EF && o == 2 ? 75.0843 : run().value(g.uid, UTS, 0, 0, t);
      EXPECT_NEAR(top, run().value(g.uid, SS, 0, o, end), 0.01 * top) << o;
      EXPECT_NEAR(run().value(g.uid, EL, 0, 0, t), 100 * end, 0.3) << o;
      for (int k = 1; k <= 20; ++k) {
        EXPECT_GT(run().value(g.uid, SS, 0, o, end * k / 20), run().value(g.uid, SS, 0, o, end * (k - 1) / 20)) << k;
      }
    }
  }
}

// XGC10 XAP's tensile creep at 90 C: creep moduli at 15, 20 and 25 MPa
// falling with time and stress; isochronous curves in plastic strain from
// 0.1 to 100 h through 15 MPa at their inner breakpoints and 25 MPa at
// their ends, noted with the inner breakpoint, the strain at 20 MPa
// giving the supplied 20 MPa modulus within 0.5 %;
// creep strengths to 0.5, 1 and 1.5 % plastic strain that are the stresses
// of the isochronous curves at that strain (within 0.5 % for the supplied
// 1 %, 4.5 % for the sheet's own), falling with time and rising with
// strain.
TEST(AcetalsP65_HostaformUV270ZToXGC15LW01, TensileCreepOfXGC10) {
  const double refT = TempConversion::convertCtoK(90);
  const double stresses[] = {15, 20, 25}, from[] = {0.02, 0.05, 0.05}, to[] = {4300, 440, 175};
  EXPECT_EQ("tested at $$90C$$", run().phaseLabel(XGC10, CM, 0));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(stresses[o]);
    const BlockOfData& d = PolymerGradesTest::expectCreepModulusSet(run(), XGC10, o, stresses[o], refT);
    EXPECT_EQ(from[o], d.getTemperature(0));
    EXPECT_EQ(to[o], d.getTemperature(1));
    for (double t = 0.05; t <= 175; t *= 2) {
      EXPECT_LT(run().value(XGC10, CM, 0, o, 1.5 * t), run().value(XGC10, CM, 0, o, t)) << t;
      if (o > 0) {
        EXPECT_LT(run().value(XGC10, CM, 0, o, t), run().value(XGC10, CM, 0, o - 1, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(XGC10, CM, 0, 3));
  const char* shown[] = {"0.1", "0.3", "1", "3", "10", "30", "100"};
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100};
  const double strains[][2] = {{0.00549, 0.0103}, {0.00569, 0.0109}, {0.00591, 0.0117}, {0.00617, 0.0126},
                               {0.00653, 0.0138}, {0.00693, 0.015},  {0.00737, 0.0166}};
  EXPECT_EQ("tested at $$90C$$, " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
            run().phaseLabel(XGC10, IC, 0));
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(shown[k]);
    const BlockOfData& d = run().at(XGC10, IC, 0, k);
    EXPECT_EQ(std::string(shown[k]) + " h", run().orientationLabel(XGC10, IC, 0, k));
    EXPECT_EQ("ISO(899-1)ISO, " + str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(strains[k][0], shown[k])),
              str(d.note));
    EXPECT_EQ(hours[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(strains[k][0], d.getTemperature(1));
    EXPECT_EQ(strains[k][1], d.getTemperature(2));
    EXPECT_NEAR(0.0, run().value(XGC10, IC, 0, k, 0.0), 1e-12);
    EXPECT_NEAR(15, run().value(XGC10, IC, 0, k, strains[k][0]), 0.035);
    EXPECT_NEAR(25, run().value(XGC10, IC, 0, k, strains[k][1]), 0.035);
    double lo = strains[k][0], hi = strains[k][1];
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) / 2;
      (run().value(XGC10, IC, 0, k, mid) < 20 ? lo : hi) = mid;
    }
    const double e20 = 0.02 / lo;
    EXPECT_NEAR(e20, run().value(XGC10, CM, 0, 1, hours[k]), 0.005 * e20);
    for (int i = 1; i <= 20; ++i) {
      const double s = strains[k][1] * i / 20;
      EXPECT_GT(run().value(XGC10, IC, 0, k, s), run().value(XGC10, IC, 0, k, s - strains[k][1] / 20)) << i;
      if (k > 0) {
        EXPECT_LT(run().value(XGC10, IC, 0, k, s), run().value(XGC10, IC, 0, k - 1, s)) << i;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(XGC10, IC, 0, 7));
  const double pcts[] = {0.5, 1, 1.5}, firsts[] = {0.1, 0.1, 30}, tolerances[] = {0.045, 0.005, 0.01};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(pcts[q]);
    const BlockOfData& d = run().at(XGC10, CS, q, 0);
    EXPECT_EQ("tested at $$90C$$", run().orientationLabel(XGC10, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(pcts[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(firsts[q], d.getTemperature(0));
    EXPECT_EQ(100.0, d.getTemperature(1));
    for (int k = 0; k < 7; ++k) {
      if (hours[k] < firsts[q]) continue;
      const double want = run().value(XGC10, IC, 0, k, pcts[q] / 100);
      EXPECT_NEAR(want, run().value(XGC10, CS, q, 0, hours[k]), tolerances[q] * want) << hours[k];
    }
    EXPECT_GT(run().value(XGC10, CS, q, 0, firsts[q]), run().value(XGC10, CS, q, 0, 100));
    if (q > 0) {
      EXPECT_GT(run().value(XGC10, CS, q, 0, 100), run().value(XGC10, CS, q - 1, 0, 100));
    }
  }
  EXPECT_EQ(nullptr, run().find(XGC10, CS, 3, 0));
  for (long uid : {UV270Z, XGC10_EF, XGC15}) {
    EXPECT_EQ(nullptr, run().find(uid, CM, 0, 0)) << uid;
  }
}

}  // namespace
