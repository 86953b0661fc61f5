// Zytel HTNWRF51G30, HTNWRF51K20 and HTNWRF51MP20, Zytel ST801 and ST801HS
// and the nylon harp strings (zDefineNylonsPolyamidesP88), the last class of
// the family: counts and version codes, the separator without family, the
// melt over each grade's melting point, expansion with the density made of
// it, the tensile curves, the ST801 grades' shared curves and resistivity
// pairs, and the harp strings' sets by string and frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(88, 88, 9, 9);
  return n;
}

constexpr long G30 = 18763, K20 = 18764, MP20 = 18765, ST = 2010, STHS = 2011, HARP = 15165;

TEST(NylonsP88_ZytelHtnwrf51ToHarpStrings, AppendsTheRecords) {
  expectRecordCounts(run(),
                     {{-1, 0, 0},
                      {G30, 33, 4},
                      {K20, 10, 4},
                      {MP20, 10, 4},
                      {-1, 0, 0},
                      {ST, 18, 12},
                      {STHS, 12, 8},
                      {-1, 0, 0, true},
                      {HARP, 29, 7}},
                     151);
  EXPECT_EQ("nylon harp strings", str(run().record(8).getFullName()));
  const struct {
    long uid;
    double tm, filler;
    int type;
  } rows[] = {{G30, 573.15, 30, 71}, {K20, 0, 20, 71},      {MP20, 0, 20, 71},
              {ST, 536.15, 0, 36},   {STHS, 536.15, 0, 36}, {HARP, 0, 0, 27}};
  for (const auto& r : rows) {
    const Material& m = run().byId(r.uid);
    EXPECT_DOUBLE_EQ(r.tm, m.getTmp()) << r.uid;
    EXPECT_EQ(r.filler, m.getFillerContentWtPct()) << r.uid;
    EXPECT_EQ(r.type, (int)m.getGenericPolymerType()) << r.uid;
  }
  EXPECT_EQ("", str(run().byId(HARP).getComposition()));
  for (long uid : {G30, K20}) expectVersions(run(), uid, "992");
  expectVersions(run(), HARP, "958");
  for (int o : {0, 1, 2}) {
    EXPECT_EQ(o == 0 ? "992" : "992 994", str(run().at(MP20, P::DL_L, 0, o).getAddEditHistoryVersionStr())) << o;
  }
  EXPECT_EQ("992 994", str(run().at(MP20, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  expectVersions(run(), STHS, "948");
  expectVersions(run(), ST, "948",
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ELASTIC_MODULUS, "948 992"},
                  {P::APPARENT_VISCOSITY, "978"},
                  {P::VISCOSITY, "978"}});
  // Every single value of the HTNWRF51 grades sits at phase 0, orientation 0.
  for (long uid : {G30, K20, MP20}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) {
        EXPECT_TRUE(q == 0 && o == 0) << uid << " " << p;
      }
    });
  }
  EXPECT_EQ(30, expectTestedAtTheirLabelTemperature(run(), {G30, K20, MP20, ST, STHS, HARP}));
}

// The melt sets span each grade's own melting point to 10 K above it, the
// diffusivity k / (4.184 cp density) of the other three; the grades without
// a melting point have no liquid data.
TEST(NylonsP88_ZytelHtnwrf51ToHarpStrings, MeltFromTheMeltingPoint) {
  for (long uid : {G30, ST}) {
    expectMeltFromMeltingPoint(run(), uid);
    expectMeltDiffusivity(run(), uid);
  }
  for (long uid : {K20, MP20}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData&) {
      EXPECT_EQ(0, q) << uid << " " << p << " " << o;
      EXPECT_NE(P::ENG_STRESS_ENG_STRAIN, p) << uid;
    });
  }
  // The melt of Zytel ST801 thins with shear rate and with temperature.
  const BlockOfData& eta = run().at(ST, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_GT(valueAt(eta, P::APPARENT_VISCOSITY, 500), valueAt(eta, P::APPARENT_VISCOSITY, 7200));
  const BlockOfData& mu = run().at(ST, P::VISCOSITY, 1, 0);
  EXPECT_GT(valueAt(mu, P::VISCOSITY, 548), valueAt(mu, P::VISCOSITY, 578.16));
  EXPECT_EQ(run().orientationLabel(ST, P::VISCOSITY, 1, 0), str(mu.note));
}

// Each direction's coefficient is the slope of its dL/L, zero at 293 K; the
// weighted average is (parallel + 2 transverse) / 3; the density is the
// room-temperature one over the cube of 1 + the average dL/L.
TEST(NylonsP88_ZytelHtnwrf51ToHarpStrings, ExpansionAndDensity) {
  const struct {
    long uid;
    double density;
  } grades[] = {{G30, 1.56}, {K20, 1.25}, {MP20, 1.33}};
  for (const auto& g : grades) {
    double a[3];
    for (int o = 0; o < 3; ++o) {
      expectExpansionFollowsDlL(run(), g.uid, {0, o, o, o}, 1e-6);
      EXPECT_NEAR(0.0, valueOf(run(), g.uid, P::DL_L, 0, o, 293), 1e-12);
      a[o] = valueOf(run(), g.uid, P::MTE, 0, o, 300);
    }
    EXPECT_NEAR((a[0] + 2 * a[1]) / 3, a[2], 1e-15) << g.uid;
    const BlockOfData& rho = run().at(g.uid, P::DENSITY, 0);
    EXPECT_NEAR(g.density, valueAt(rho, P::DENSITY, 293), 1e-6) << g.uid;
    expectDensityFollowsDlL(run(), g.uid, rho, 2, 328.15, 1e-6);
  }
}

// HTNWRF51G30's preliminary tensile curves, which give no strain rate: eleven
// dry, to break, and eight conditioned, not to break; from 150 C dry and 90 C
// conditioned in two segments that meet; each starts at zero and rises with
// strain (within the rounding of its coefficients at the end of the
// conditioned ones).  ST801's tension and compression curves at 23 C.
TEST(NylonsP88_ZytelHtnwrf51ToHarpStrings, TensileCurves) {
  EXPECT_EQ(1, expectTensileCurves(run(), ST));
  for (int q : {0, 1}) {
    for (int o = 0; run().find(G30, P::ENG_STRESS_ENG_STRAIN, q, o); ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << " orientation " << o);
      const BlockOfData& d = run().at(G30, P::ENG_STRESS_ENG_STRAIN, q, o);
      EXPECT_EQ(o >= (q == 0 ? 7 : 5) ? 2 : 1, d.getNumOfEqu());
      EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
      const double top = d.getTemperature(d.getNumOfEqu());
      double best = 0;
      for (int k = 1; k <= 100; ++k) {
        const double v = valueAt(d, P::ENG_STRESS_ENG_STRAIN, top * k / 100);
        EXPECT_GE(v, best * (1 - 1e-3)) << top * k / 100;
        best = std::fmax(best, v);
      }
      if (d.getNumOfEqu() == 2) {
        EXPECT_NEAR(segmentValue(d, 0, d.getTemperature(1)), segmentValue(d, 1, d.getTemperature(1)), 1e-3 * best);
      }
    }
  }
  EXPECT_NE(nullptr, run().find(G30, P::ENG_STRESS_ENG_STRAIN, 0, 10));
  EXPECT_EQ(nullptr, run().find(G30, P::ENG_STRESS_ENG_STRAIN, 0, 11));
  EXPECT_NE(nullptr, run().find(G30, P::ENG_STRESS_ENG_STRAIN, 1, 7));
  EXPECT_EQ(nullptr, run().find(G30, P::ENG_STRESS_ENG_STRAIN, 1, 8));
  const BlockOfData& c = run().at(ST, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0.0, valueAt(c, P::COMP_ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_GT(valueAt(c, P::COMP_ENG_STRESS_ENG_STRAIN, 0.19), valueAt(c, P::COMP_ENG_STRESS_ENG_STRAIN, 0.1));
  EXPECT_EQ(0.0004, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.008,
            run().at(ST, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectJoins(run(), ST,
              {{P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.025, 35.0, 0.05},
               {P::ENG_STRESS_ENG_STRAIN, 0, 0, 1, 0.11, 59.9, 0.05},
               {P::FLEXURAL_MODULUS, 0, -1, 0, 296, 1.652, 0.001},
               {P::FLEXURAL_MODULUS, 0, -1, 1, 338, 0.782, 0.001},
               {P::FLEXURAL_MODULUS, 1, -1, 0, 299, 0.795, 0.001}});
}

// The ST801 grades: the strength and elongation the brochure gives for both
// are the same sets; the resistivity pairs; the moduli made of E and v;
// ST801HS's permittivity at 200 C and dissipation factor at 23 C.
TEST(NylonsP88_ZytelHtnwrf51ToHarpStrings, SuperToughGrades) {
  for (int q : {0, 1}) {
    expectSameCurve(run(), STHS, ST, P::ULTIMATE_TENSILE_STRENGTH, q, -1);
    expectSameCurve(run(), STHS, ST, P::PERCENT_ELONGATION, q, 0);
  }
  for (long uid : {ST, STHS}) {
    for (int o : {0, 1}) expectResistivityPair(run(), uid, 0, o);
    EXPECT_NEAR(1e-12, valueOf(run(), uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24);
    EXPECT_NEAR(1e-11, valueOf(run(), uid, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 293.15), 1e-23);
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
  }
  EXPECT_EQ("NC010A", run().phaseLabel(ST, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("NC010", run().phaseLabel(STHS, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("", str(run().at(ST, P::APPARENT_VISCOSITY, 1, 0).note));
  // ST801's shear and bulk moduli are stated to two digits.
  const double e = valueOf(run(), ST, P::ELASTIC_MODULUS, 0, -1, 293.15), v = 0.41;
  EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run(), ST, P::SHEAR_MODULUS, 0, -1, 293.15), 0.01);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run(), ST, P::BULK_MODULUS, 0, -1, 293.15), 0.01);
  // ST801HS's conditioned G and K follow one E with its v.
  const double g = valueOf(run(), STHS, P::SHEAR_MODULUS, 0, 0, 293.15);
  EXPECT_NEAR(g * 2 * (1 + 0.41) / (3 * (1 - 2 * 0.41)), valueOf(run(), STHS, P::BULK_MODULUS, 0, 0, 293.15), 1e-6);
  EXPECT_EQ(473.15, run().at(STHS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getRefTemperatureK());
  EXPECT_EQ(296.15, run().at(STHS, P::DISSIPATION_FACTOR, 0, 0).getRefTemperatureK());
  for (long uid : {ST, STHS}) {
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      for (int q : {0, 1}) {
        const BlockOfData& d = run().at(uid, p, q, 0);
        if (d.getNumOfEqu() < 2) continue;
        EXPECT_NEAR(segmentValue(d, 0, 1000), segmentValue(d, 1, 1000), 1e-6 * segmentValue(d, 1, 1000))
            << uid << " " << p << " " << q;
      }
    }
  }
}

// The harp strings: seven strings (phases), each with its density and its
// modulus at one to eight vibration frequencies, labelled with the string's
// diameter and the frequency, all from one article; the moduli fall with
// temperature from 283 or 288 K (273 and 278 K for some) to 318.16 K, the
// Pirastro strings' to 323.16 K.
TEST(NylonsP88_ZytelHtnwrf51ToHarpStrings, HarpStringsByStringAndFrequency) {
  const int frequencies[] = {1, 5, 5, 8, 8, 1, 1};
  const std::string ref = str(run().at(HARP, P::DENSITY, 0, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("nylon harp strings"));
  int curves = 0;
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    const std::string string = run().phaseLabel(HARP, P::DENSITY, q);
    const std::string diameter = run().orientationLabel(HARP, P::DENSITY, q, 0);
    EXPECT_EQ(string + ", " + diameter, str(run().at(HARP, P::DENSITY, q, 0).note));
    EXPECT_EQ(string, run().phaseLabel(HARP, P::ELASTIC_MODULUS, q));
    const double rho = valueOf(run(), HARP, P::DENSITY, q, 0, 293.15);
    EXPECT_GT(rho, 1.05);
    EXPECT_LT(rho, 1.16);
    EXPECT_EQ(nullptr, run().find(HARP, P::ELASTIC_MODULUS, q, frequencies[q]));
    for (int o = 0; o < frequencies[q]; ++o) {
      const BlockOfData& e = run().at(HARP, P::ELASTIC_MODULUS, q, o);
      ++curves;
      EXPECT_EQ(ref, str(e.getReference()));
      const std::string label = run().orientationLabel(HARP, P::ELASTIC_MODULUS, q, o);
      EXPECT_EQ(diameter + " at ", label.substr(0, diameter.size() + 4));
      const std::string f = label.substr(diameter.size() + 4, label.size() - diameter.size() - 7);
      EXPECT_EQ(diameter + ", " + string.substr(string.rfind(", ") + 2, 2) + " note, measured at " + f +
                    " Hz and 60% relative humidity, from " + string.substr(0, string.rfind(", ")),
                str(e.note));
      const double lo = e.getTemperature(0), hi = e.getTemperature(1);
      EXPECT_EQ(q < 5 ? 318.16 : 323.16, hi);
      EXPECT_TRUE(lo == 273 || lo == 278 || lo == 283 || lo == 288) << lo;
      EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, lo), valueAt(e, P::ELASTIC_MODULUS, hi)) << o;
      EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, hi), 0.5) << o;
    }
  }
  EXPECT_EQ(29, curves);
}

}  // namespace
