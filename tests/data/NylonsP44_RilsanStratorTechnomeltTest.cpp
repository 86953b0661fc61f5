// The Rilsan MA and MB grades, the long-glass-fibre Strator polyamide 66
// grades and the TECHNOMELT low-pressure-moulding polyamides
// (zDefineNylonsPolyamidesP44): counts and metadata, the resistivity pairs,
// the tensile curves against the sheets' moduli, the melts shifted with
// temperature, Strator's expansion from its one coefficient against its
// dry and conditioned strengths, and the TECHNOMELT melts and dielectrics.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(44, 44, 4, 13);
  return n;
}

const long TECHNOMELT[] = {11483, 11484, 11485, 11486};

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

TEST(NylonsP44_RilsanStratorTechnomelt, AppendsThreeGroups) {
  expectRecordCounts(run(),
                     {{2088, 1, 1},
                      {2089, 9, 9},
                      {2090, 1, 1},
                      {11797, 6, 4},
                      {2091, 1, 1},
                      {-1, 0, 0},
                      {12866, 5, 9},
                      {12867, 5, 8},
                      {-1, 0, 0},
                      {11483, 3, 3},
                      {11484, 3, 3},
                      {11485, 3, 3},
                      {11486, 3, 3}},
                     85);
  expectGradeMetadata(run(), {{2088, 0, 0, 0, 29, false},
                              {2089, 0, 462.15, 0, 28, true},
                              {2090, 0, 0, 0, 28, false},
                              {11797, 0, 461.15, 0, 28, false},
                              {2091, 0, 0, 0, 28, false},
                              {12866, 0, 0, 40, 36, true},
                              {12867, 0, 0, 50, 36, true},
                              {11483, 0, 483.15, 0, 27, false},
                              {11484, 0, 483.15, 0, 27, false},
                              {11485, 0, 483.15, 0, 27, false},
                              {11486, 0, 483.15, 0, 27, false}});
}

TEST(NylonsP44_RilsanStratorTechnomelt, ResistivityPairs) {
  expectResistivityPair(run(), 2089, 0, 0);
  expectResistivityPair(run(), 2089, 0, 1);
  expectResistivityPair(run(), 11797, 0, 0);
  for (long uid : TECHNOMELT) expectResistivityPair(run(), uid, 0, -1);
}

// The curves start with the modulus their sheet gives at 23 C or near it,
// and those tested to yield end level, at their yield.
TEST(NylonsP44_RilsanStratorTechnomelt, TensileCurves) {
  EXPECT_EQ(3, expectTensileCurves(run(), 2089));
  EXPECT_EQ(3, expectTensileCurves(run(), 11797));
  const double h = 1e-5;
  const double e23 = at(11797, P::ENG_STRESS_ENG_STRAIN, 0, 1, h) / h / 1000;
  EXPECT_NEAR(at(11797, P::ELASTIC_MODULUS, 0, 0, 293.15), e23, 0.03 * e23);
  for (const auto& c : {std::pair<long, int>{2089, 1}, {11797, 0}}) {
    const BlockOfData& d = run().at(c.first, P::ENG_STRESS_ENG_STRAIN, 0, c.second);
    const double end = d.getTemperature(d.getNumOfEqu());
    const double slope =
        (valueAt(d, P::ENG_STRESS_ENG_STRAIN, end) - valueAt(d, P::ENG_STRESS_ENG_STRAIN, end - h)) / h;
    EXPECT_NEAR(0.0, slope, 1e-3) << c.first;
  }
}

// The melts thin with shear rate and temperature; the hotter MB 3000 curves
// are its 200 C curve shifted by the flow activation energy of polyamide 11.
TEST(NylonsP44_RilsanStratorTechnomelt, MeltsShiftWithTemperature) {
  expectMeltThins(run(), 2089, 3);
  expectMeltThins(run(), 11797, 3);
  for (int o = 1; o < 3; ++o) {
    const double t = run().at(2089, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK();
    const double aT = std::exp(55000 / 8.314462 * (1 / t - 1 / 473.15));
    for (double rate : {300.0, 1000.0, 2000.0}) {
      EXPECT_NEAR(aT * at(2089, P::APPARENT_VISCOSITY, 1, 0, aT * rate), at(2089, P::APPARENT_VISCOSITY, 1, o, rate),
                  0.01 * at(2089, P::APPARENT_VISCOSITY, 1, o, rate))
          << t << " K, " << rate << " 1/s";
    }
  }
}

// Strator's expansion along the flow is its one coefficient; its dry
// tensile modulus and strength lie above the conditioned values at room
// temperature and fall to 120 C.
TEST(NylonsP44_RilsanStratorTechnomelt, StratorExpansionAndStrength) {
  for (long uid : {12866L, 12867L}) {
    SCOPED_TRACE(uid);
    expectExpansionFollowsDlL(run(), uid, {0, 0, 0, 0}, 1e-9);
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
      EXPECT_GT(at(uid, p, 0, 0, 296.15), at(uid, p, 0, 1, 293.15));
      EXPECT_LT(at(uid, p, 0, 0, 393.16), 0.7 * at(uid, p, 0, 0, 293));
    }
  }
}

// A melt density spans the record's melting temperature and 10 K above;
// permittivity and dissipation fall with frequency, PA 638's two segments
// meeting at 1 GHz.
TEST(NylonsP44_RilsanStratorTechnomelt, TechnomeltMeltAndDielectrics) {
  for (long uid : TECHNOMELT) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run().at(uid, P::DENSITY, 1);
    EXPECT_DOUBLE_EQ(run().byId(uid).getTmp(), rho.getTemperature(0));
    EXPECT_DOUBLE_EQ(run().byId(uid).getTmp() + 10, rho.getTemperature(1));
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(298.15, d.getRefTemperatureK());
      EXPECT_GT(valueAt(d, p, 1e6), valueAt(d, p, 1.8e9));
    }
  }
  expectJoins(run(), 11485,
              {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 0, 1e9, 2.75, 1e-6},
               {P::DISSIPATION_FACTOR, 0, 0, 0, 1e9, 0.027, 1e-6}});
}

}  // namespace
