// The Hostaform grades of zDefineAcetalsP62, S 27063 to S 27072 XAP 2:
// records and counts, sources and versions, resistivities and dielectric
// lines, values to ISO, the expansion parallel to the flow with the
// density along it, melt viscosities shifted in temperature, and
// stress-strain curves that meet the grades' tensile values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long S27063 = 13593, S27064 = 13594, S27064_XAP = 13595, S27072_WS = 13596, S27072_XAP2 = 13597;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN, VIS = P::APPARENT_VISCOSITY;

const Run& run() { return classRun(62, 5); }

// clang-format off
const Record RECORDS[] = {
    {S27063,      "Hostaform S 27063",            0, 439.15, 0, 10, 8},
    {S27064,      "Hostaform S 27064",            0, 439.15, 0, 11, 8},
    {S27064_XAP,  "Hostaform S 27064 XAP",        0, 439.15, 0, 11, 7},
    {S27072_WS,   "Hostaform S 27072 WS 10/1570", 0, 439.15, 0, 5,  5},
    {S27072_XAP2, "Hostaform S 27072 XAP 2",      0, 439.15, 0, 1,  5},
};
// clang-format on

TEST(AcetalsP62_HostaformS27063ToS27072XAP2, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  const std::string impact = "impact modified POM polyoxymethylene acetal copolymer",
                    impactComposition = "impact modified, unfilled, acetal resin, POM",
                    breakdown = "breakdown strength (AC) = DS(28 kV/mm)DS";
  const std::vector<Identity> identities = {{S27063, impact, impactComposition, breakdown},
                                            {S27064, impact, impactComposition, breakdown},
                                            {S27064_XAP, impact, impactComposition, breakdown},
                                            {S27072_WS, "UV-resistant black POM polyoxymethylene acetal copolymer",
                                             "UV-resistant, black, unfilled, acetal resin, POM", ""},
                                            {S27072_XAP2, impact, impactComposition, ""}};
  expectIdentities(run(), identities);
}

TEST(AcetalsP62_HostaformS27063ToS27072XAP2, SourcesAndVersions) { expectHostaformSources(run()); }

// The impact modified grades' surface (1e13 ohm) and volume (1e11 ohm-m)
// resistivities and dielectric lines at 23 C: a constant permittivity and
// a dissipation factor rising by 0.01 from 100 Hz to 1 MHz; the other two
// grades have none of them.
TEST(AcetalsP62_HostaformS27063ToS27072XAP2, ElectricalValues) {
  const struct {
    long uid;
    double dk, df100;
  } grades[] = {{S27063, 4.2, 0.005}, {S27064, 4.4, 0.01}, {S27064_XAP, 4.4, 0.01}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(1e13, run().value(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectVolumeResistivity(run(), g.uid, 1e11);
    for (double f : {100.0, 1e4, 1e6}) {
      EXPECT_NEAR(g.dk, run().value(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-9) << f;
    }
    EXPECT_NEAR(g.df100, run().value(g.uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-8);
    EXPECT_NEAR(g.df100 + 0.01, run().value(g.uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-8);
    EXPECT_EQ("IEC 60250", run().phaseLabel(g.uid, P::DISSIPATION_FACTOR, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(g.uid, P::DISSIPATION_FACTOR, 0, 0).getRefTemperatureK());
  }
  for (long uid : {S27072_WS, S27072_XAP2}) {
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY,
                  (int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid << " " << p;
    }
    EXPECT_EQ(nullptr, run().find(uid, VIS, 1, 0)) << uid;
  }
}

// Values to ISO at 50 mm/min, flexural modulus where given; the expansion
// parallel to the flow (120 or 130e-6 1/K) with the density along it, but
// for S 27072 XAP 2, which has its density at room temperature alone.
TEST(AcetalsP62_HostaformS27063ToS27072XAP2, ValuesAndExpansion) {
  const struct {
    long uid;
    double e, ys, brk, yld, fm, a, rho;
  } grades[] = {{S27063, 2.2, 54, 30, 9, 2.1, 1.2e-4, 1.39011},
                {S27064, 1.7, 44, 35, 10, 1.7, 1.3e-4, 1.37013},
                {S27064_XAP, 1.5, 41, 35, 10, NAN, 1.3e-4, 1.37013},
                {S27072_WS, 2, 46, 35, 8, 2.1, 1.2e-4, 1.39011},
                {S27072_XAP2, 2.1, 50, 40, 8.5, NAN, NAN, NAN}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(g.brk, run().value(g.uid, EL, 0, 0, 293.15));
    EXPECT_EQ(g.yld, run().value(g.uid, EL, 0, 1, 293.15));
    expectIso527At50(run(), g.uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), g.uid, EL, 0, true);
    expectIso527At50(run(), g.uid, EL, 1, false);
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_MODULUS, -1, g.fm);
    if (std::isnan(g.a)) {
      EXPECT_EQ(nullptr, run().find(g.uid, P::DL_L, 0, 0));
      EXPECT_TRUE(run().at(g.uid, P::DENSITY, 0).isSinglePointData());
      EXPECT_EQ(1.36, run().value(g.uid, P::DENSITY, 0, -1, 293.15));
      EXPECT_EQ("ISO(1183)ISO", str(run().at(g.uid, P::DENSITY, 0).note));
    } else {
      expectParallelExpansion(run(), g.uid, g.a, g.rho);
    }
  }
  EXPECT_EQ(str(run().at(S27063, P::DENSITY, 0).getEquation(0)),
            str(run().at(S27072_WS, P::DENSITY, 0).getEquation(0)));
}

// S 27064 XAP holds the curves of S 27064 one for one.
TEST(AcetalsP62_HostaformS27063ToS27072XAP2, S27064XAPHasTheCurvesOfS27064) {
  int curves = 0;
  DataTest::forEachDataSet(run().byId(S27064_XAP), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& c = r < 0 ? run().at(S27064, p, q) : run().at(S27064, p, q, r);
    EXPECT_EQ(run().phaseLabel(S27064, p, q), run().phaseLabel(S27064_XAP, p, q));
    if (r >= 0) {
      EXPECT_EQ(run().orientationLabel(S27064, p, q, r), run().orientationLabel(S27064_XAP, p, q, r));
    }
    EXPECT_EQ(str(c.note), str(d.note));
    EXPECT_EQ(c.getRefTemperatureK(), d.getRefTemperatureK());
    ASSERT_EQ(c.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(c.getEquation(k)), str(d.getEquation(k))) << k;
      EXPECT_EQ(c.getTemperature(k + 1), d.getTemperature(k + 1)) << k;
    }
    ++curves;
  });
  EXPECT_EQ(11, curves);
}

// The melt viscosities at 180, 190 and 200 C from 100 to 10,000 1/s, in
// ln-ln, with empty notes: thinning with the shear rate and with the
// temperature, the 190 and 200 C curves the 180 C one shifted by a flow
// activation energy of 40 kJ/mol, eta(T, rate) = aT eta(180 C, aT rate);
// S 27064's those of S 27063.
TEST(AcetalsP62_HostaformS27063ToS27072XAP2, MeltViscosities) {
  const int celsius[] = {180, 190, 200};
  for (long uid : {S27063, S27064}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, VIS, 1));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(uid, VIS, 1, o);
      const double t = TempConversion::convertCtoK(celsius[o]);
      EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(uid, VIS, 1, o));
      EXPECT_EQ("", str(d.note));
      EXPECT_EQ(t, d.getRefTemperatureK());
      EXPECT_EQ(3, d.getEquationType());
      EXPECT_EQ(100.0, d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(1));
      const double aT = std::exp(40000 / 8.314462618 * (1 / t - 1 / TempConversion::convertCtoK(180)));
      for (double rate : {150.0, 1000.0, 6000.0}) {
        EXPECT_NEAR(aT * run().value(uid, VIS, 1, 0, aT * rate), run().value(uid, VIS, 1, o, rate),
                    1e-6 * run().value(uid, VIS, 1, o, rate))
            << o << " " << rate;
        EXPECT_LT(run().value(uid, VIS, 1, o, 1.5 * rate), run().value(uid, VIS, 1, o, rate)) << o << " " << rate;
        if (o > 0) {
          EXPECT_LT(run().value(uid, VIS, 1, o, rate), run().value(uid, VIS, 1, o - 1, rate)) << o << " " << rate;
        }
      }
      EXPECT_EQ(str(run().at(S27063, VIS, 1, o).getEquation(0)), str(d.getEquation(0))) << o;
    }
    EXPECT_EQ(nullptr, run().find(uid, VIS, 1, 3));
  }
}

// The stress-strain curves at 50 mm/min: S 27063's at 23 C to break, S
// 27064's at -30 and 23 C stopped before it, one each to break for the
// S 27072 grades.  The curves drawn only peak at the grade's yield strength
// (within 0.5 %) at its elongation at yield (within 0.5 %-points) and
// those tested to break end near the elongation at break; the data sheet's
// own 23 C curve of S 27063 peaks 6 % below its yield strength.
TEST(AcetalsP62_HostaformS27063ToS27072XAP2, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), S27063, 50, rate, {{23, {0, 0.033, 0.0815, 0.27}}});
  expectSheetStressStrain(run(), S27064, 50, rate,
                          {{-30, {0, 0.022, 0.1}, false}, {23, {0, 0.035, 0.08, 0.275}, false}});
  expectSheetStressStrain(run(), S27072_WS, 50, rate, {{23, {0, 0.036, 0.1, 0.42}}});
  expectSheetStressStrain(run(), S27072_XAP2, 50, rate, {{23, {0, 0.0286, 0.09, 0.4}}});
  EXPECT_EQ(1, expectCurvesMeetTensileValues(run(), S27063, 1, {0.07, 0.6, -1}));
  EXPECT_EQ(1, expectCurvesMeetTensileValues(run(), S27072_WS, 1, {0.005, 0.5, 7.5}));
  EXPECT_EQ(1, expectCurvesMeetTensileValues(run(), S27072_XAP2, 1, {0.005, 0.5, 0.5}));
  // S 27064 at 23 C.
  double most = 0, where = 0;
  for (int k = 1; k <= 1000; ++k) {
    const double x = 0.275 * k / 1000, v = run().value(S27064, SS, 0, 1, x);
    if (v > most) most = v, where = x;
  }
  EXPECT_NEAR(44, most, 0.005 * 44);
  EXPECT_NEAR(0.1, where, 0.005);
  EXPECT_LT(run().value(S27064, SS, 0, 1, 0.01), run().value(S27064, SS, 0, 0, 0.01));
}

}  // namespace
