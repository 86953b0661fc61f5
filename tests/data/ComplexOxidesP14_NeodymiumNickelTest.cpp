// The neodymium and nickel complex oxides (zDefineComplexOxidesP14): the
// record table with its two separators, the looped and per-molar-mass heat
// pairs, the resistivity twins of the ferrite's disk and films with their
// tested samples, the axes and phase names of the expansion sets, the
// garnet's melt, the pyrochlore's moduli and the version histories.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long NDFEO3 = 15999, NDGAO3 = 615, ND2SIO5 = 616, ND2TIO5 = 9384, ND2ZR2O7 = 618, ND3TAO7 = 623, NGG = 1743,
               NIAL2O4 = 619, NICR2O4 = 620, NIFE2O4 = 621, NI2SIO4 = 622, NITIO3 = 16010;
const Oxides& run() { return classRun(14, 700, 15); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, AL = 12, SI = 13, TI = 21, CR = 23, FE = 25, NI = 27, GA = 30, ZR = 39, ND = 59, TA = 72;

const char* const FILM =
    "thin film grown by spray pyrolysis onto glass substrates at $$380C$$, annealed at $$575C$$ for 4 h";

TEST(ComplexOxidesP14_NeodymiumNickel, RecordsInOrder) {
  const int separators[] = {0, 9};
  const MaterialRow materials[] = {
      {1, NDFEO3, "CC(NdFeO3)CC", "Nd Fe O", formula({{ND, 1}, {FE, 1}, {O, 3}}), 2, 0},
      {2, NDGAO3, "CC(NdGaO3)CC", "Nd Ga O", formula({{ND, 1}, {GA, 1}, {O, 3}}), 4, 1},
      {3, ND2SIO5, "CC(Nd2SiO5)CC", "Nd Si O", formula({{ND, 2}, {SI, 1}, {O, 5}}), 5, 0},
      {4, ND2TIO5, "CC(Nd2TiO5)CC", "Nd Ti O", formula({{ND, 2}, {TI, 1}, {O, 5}}), 13, 0},
      {5, 617, "CC(Nd2Si2O7)CC", "Nd Si O", formula({{ND, 2}, {SI, 2}, {O, 7}}), 1, 1},
      {6, ND2ZR2O7, "CC(Nd2Zr2O7)CC", "Nd Zr O", formula({{ND, 2}, {ZR, 2}, {O, 7}}), 5, 4},
      {7, ND3TAO7, "CC(Nd3TaO7)CC", "Nd Ta O", formula({{ND, 3}, {TA, 1}, {O, 7}}), 2, 1},
      {8, NGG, "CC(Nd3Ga5O12)CC", "Nd Ga O", formula({{ND, 3}, {GA, 5}, {O, 12}}), 10, 0},
      {10, NIAL2O4, "CC(NiAl2O4)CC", "Ni Al O", formula({{NI, 1}, {AL, 2}, {O, 4}}), 6, 0},
      {11, NICR2O4, "CC(NiCr2O4)CC", "Ni Cr O", formula({{NI, 1}, {CR, 2}, {O, 4}}), 4, 0},
      {12, NIFE2O4, "CC(NiFe2O4)CC (Al doped)", "Ni Fe O", formula({{NI, 1}, {FE, 2}, {O, 4}}), 20, 0},
      {13, NI2SIO4, "CC(Ni2SiO4)CC", "Ni Si O", formula({{NI, 2}, {SI, 1}, {O, 4}}), 15, 0},
      {14, NITIO3, "CC(NiTiO3)CC", "Ni Ti O", formula({{NI, 1}, {TI, 1}, {O, 3}}), 2, 0},
  };
  expectRecords(run(), separators, materials);
  EXPECT_EQ("NGG", str(run().byId(NGG).getOtherNames()));
}

// The bulletin's pairs come from one loop; the other pairs store the specific
// heat as the heat capacity over the molar mass, on the same breakpoints.
TEST(ComplexOxidesP14_NeodymiumNickel, HeatPairs) {
  for (long uid : {NDFEO3, NITIO3}) expectLoopedHeatPair(run(), uid, 0, -1);
  for (long uid : {NDGAO3, ND3TAO7, NGG, NIAL2O4, NIFE2O4}) expectSpecificHeatPerMolarMass(run(), uid, 0, 1e-6);
  const double mw = run().byId(NI2SIO4).getMolecularWeight();
  for (double x = 5; x <= 1300; x *= 1.2)
    EXPECT_NEAR(mw, value(NI2SIO4, P::HEAT_CAPACITY, 0, 0, x) / value(NI2SIO4, P::SPECIFIC_HEAT, 0, 0, x), 1e-6 * mw)
        << x;
  EXPECT_EQ("olivine", run().orientationLabel(NI2SIO4, P::SPECIFIC_HEAT, 0, 0));
}

// The ferrite's disk and films: each conductivity set is its resistivity
// set with the reciprocal remark; the five Al-alloyed films carry their own
// samples, resist the more the more aluminium they hold, and all more than
// the un-alloyed film; the record's own composition stays undoped NiFe2O4.
TEST(ComplexOxidesP14_NeodymiumNickel, FerriteResistivityTwins) {
  const struct {
    int phase, orientation;
    const char* note;
    int fit;
  } unalloyed[] = {{0, 0, "sintered disk", 8}, {0, 1, FILM, 9}};
  for (const auto& u : unalloyed) {
    const BlockOfData& r = run().at(NIFE2O4, P::ELECTRICAL_RESISTIVITY, u.phase, u.orientation);
    FeAlloysTest::expectTwin(r, run().at(NIFE2O4, P::ELECTRICAL_CONDUCTIVITY, u.phase, u.orientation), u.note);
    EXPECT_EQ(u.fit, r.getEquationType()) << u.orientation;
  }
  double previous = value(NIFE2O4, P::ELECTRICAL_RESISTIVITY, 0, 1, 303);
  for (int o = 0; o < 5; ++o) {
    const double al = 0.2 * (o + 1);
    const BlockOfData& r = run().at(NIFE2O4, P::ELECTRICAL_RESISTIVITY, 1, o);
    const BlockOfData& c = run().at(NIFE2O4, P::ELECTRICAL_CONDUCTIVITY, 1, o);
    FeAlloysTest::expectTwin(r, c, FILM);
    const std::string sample = atomic({{NI, 1}, {FE, 2 - al}, {AL, al}, {O, 4}});
    EXPECT_EQ(sample, str(r.composition.getComposition())) << o;
    EXPECT_EQ(sample, str(c.composition.getComposition())) << o;
    EXPECT_EQ("976", str(r.getAddEditHistoryVersionStr())) << o;
    EXPECT_EQ(o == 4 ? 1 : 3, r.getNumOfEqu()) << o;
    for (double x : {303.0, 573.16}) EXPECT_GT(value(NIFE2O4, P::ELECTRICAL_RESISTIVITY, 1, o, x), 0) << o;
    const double cold = value(NIFE2O4, P::ELECTRICAL_RESISTIVITY, 1, o, 303);
    EXPECT_GT(cold, previous) << o;
    previous = cold;
  }
  EXPECT_EQ("Al-alloyed", run().phaseLabel(NIFE2O4, P::ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ("thin film, CC(NiFeAlO4)CC", run().orientationLabel(NIFE2O4, P::ELECTRICAL_CONDUCTIVITY, 1, 4));
}

// The titanate's and the olivine's axes average to their polycrystal; each
// density follows the expansion of its phase, whatever the phase is named;
// the garnet's melt expands from 1794 K, its density with it.
TEST(ComplexOxidesP14_NeodymiumNickel, ExpansionAxesAndDensities) {
  for (double x = 293; x <= 1535; x += 100) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(ND2TIO5, P::DL_L, 0, o, x) / 3;
    EXPECT_NEAR(mean, value(ND2TIO5, P::DL_L, 0, 0, x), 1e-9) << x;
  }
  EXPECT_EQ("orthorhombic", run().phaseLabel(ND2TIO5, P::DL_L, 0));
  EXPECT_EQ("solid", run().phaseLabel(ND2TIO5, P::DENSITY, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(ND2TIO5, P::DENSITY, 0, 0));
  EXPECT_EQ("olivine", run().phaseLabel(NI2SIO4, P::DL_L, 0));
  EXPECT_EQ("olivine", run().phaseLabel(NI2SIO4, P::DENSITY, 0));
  EXPECT_EQ("solid", run().phaseLabel(NI2SIO4, P::HEAT_CAPACITY, 0));
  const struct {
    long uid;
    int densityOrientation, dllOrientation, phase;
  } pairs[] = {{ND2SIO5, -1, -1, 0}, {ND2TIO5, 0, 0, 0},   {ND2ZR2O7, -1, -1, 0}, {NGG, -1, -1, 0},
               {NIAL2O4, -1, -1, 0}, {NICR2O4, -1, -1, 0}, {NIFE2O4, -1, -1, 0},  {NI2SIO4, -1, 0, 0}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    expectDensityFollowsExpansion(run().at(p.uid, P::DENSITY, p.phase, p.densityOrientation),
                                  run().at(p.uid, P::DL_L, p.phase, p.dllOrientation), 3e-4);
  }
  expectMeltExpansion(run(), NGG, 1794, 3.333333333e-5);
}

// The pyrochlore's stated moduli are one isotropic solid; the gallate's
// single density has neither note nor reference, and its diffusivity is
// k / (4.184 rho cp) at that density.
TEST(ComplexOxidesP14_NeodymiumNickel, StatedValuesAndTheirRelations) {
  expectIsotropicSingleModuli(run(), ND2ZR2O7, 0.005);
  const BlockOfData& rho = run().at(NDGAO3, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  const double density = value(NDGAO3, P::DENSITY, 0, -1, 293.15);
  for (double x = 70; x <= 200; x += 10)
    EXPECT_NEAR(
        1.0,
        value(NDGAO3, P::THERMAL_CONDUCTIVITY, 0, 0, x) / (4.184 * density * value(NDGAO3, P::SPECIFIC_HEAT, 0, -1, x) *
                                                           value(NDGAO3, P::THERMAL_DIFFUSIVITY, 0, -1, x)),
        0.01)
        << x;
}

// The ferrite's heat capacity climbs through its narrow middle segment to
// the Curie peak at 871 K and falls past it; the olivine's starts at 5 K
// with a 5 K wide segment at its lambda-type transition.
TEST(ComplexOxidesP14_NeodymiumNickel, MagneticAndLambdaTransitions) {
  const BlockOfData& hc = run().at(NIFE2O4, P::HEAT_CAPACITY, 0);
  ASSERT_EQ(3, hc.getNumOfEqu());
  EXPECT_DOUBLE_EQ(850, hc.getTemperature(1));
  EXPECT_DOUBLE_EQ(871, hc.getTemperature(2));
  const double peak = value(NIFE2O4, P::HEAT_CAPACITY, 0, -1, 871);
  EXPECT_GT(peak, value(NIFE2O4, P::HEAT_CAPACITY, 0, -1, 850));
  EXPECT_GT(peak, value(NIFE2O4, P::HEAT_CAPACITY, 0, -1, 969));
  const BlockOfData& olivine = run().at(NI2SIO4, P::HEAT_CAPACITY, 0, 0);
  EXPECT_DOUBLE_EQ(5, olivine.getTemperature(0));
  EXPECT_DOUBLE_EQ(5, olivine.getTemperature(2) - olivine.getTemperature(1));
}

// The pyrochlore's sets carry "982", the garnet's expansion "988" and its
// heat pair "992", the bulletin's pairs "970", the films "976"; the rest
// the default.
TEST(ComplexOxidesP14_NeodymiumNickel, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 15, [&](long uid, int p, int q, int o) {
    const bool heat = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
    if (uid == ND2ZR2O7 && p != P::THERMAL_CONDUCTIVITY) return std::string("982");
    if (uid == NGG) return std::string(heat ? "992" : "988");
    if ((uid == NDFEO3 || uid == NITIO3) && heat) return std::string("970");
    if (uid == NIFE2O4 && (q == 1 || o == 1) && !heat) return std::string("976");
    return byDefault;
  });
}

}  // namespace
