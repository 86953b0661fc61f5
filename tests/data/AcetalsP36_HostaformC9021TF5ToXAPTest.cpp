// The Hostaform grades C 9021 TF5, C 9021 TF XAP 2 and C 9021 XAP
// (zDefineAcetalsP36): records and counts, sources and versions, values to
// ISO, the tensile curves C 9021 TF5 and C 9021 XAP share, resistivities,
// expansion, the dielectric pairs, C 9021 XAP's melt values, melt
// viscosity, stress-strain curves to fracture and tensile creep at 23 C.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long TF5 = 13497, TF_XAP2 = 13498, XAP = 13499;

const Run& run() { return classRun(36, 3); }

// clang-format off
const Record RECORDS[] = {
    {TF5,     "Hostaform C 9021 TF5",      0, 439.15, 0, 3,  4},
    {TF_XAP2, "Hostaform C 9021 TF XAP 2", 0, 439.15, 0, 6,  8},
    {XAP,     "Hostaform C 9021 XAP",      0, 439.15, 0, 43, 5},
};
// clang-format on

// C 9021 XAP's stress-strain curves to fracture, each yielding at its
// second inner breakpoint.
const std::vector<SheetCurve> XAP_CURVES = {
    {-40, {0, 0.0378, 0.0622, 0.154}}, {23, {0, 0.0345, 0.079, 0.353}}, {80, {0, 0.0432, 0.127, 0.483}}};

TEST(AcetalsP36_HostaformC9021TF5ToXAP, AppendsThreeGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {TF5, TF_XAP2, XAP}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("breakdown strength (AC) = DS(")) << uid;
  }
  EXPECT_EQ(str(run().byId(TF5).getMaterialNote()), str(run().byId(XAP).getMaterialNote()));
  EXPECT_NE(str(run().byId(TF5).getMaterialNote()), str(run().byId(TF_XAP2).getMaterialNote()));
  EXPECT_EQ(str(run().byId(TF5).getComposition()), str(run().byId(TF_XAP2).getComposition()));
  EXPECT_EQ(str(run().byId(TF5).getOtherNames()), str(run().byId(TF_XAP2).getOtherNames()));
  EXPECT_EQ("PTFE modified, " + str(run().byId(XAP).getComposition()), str(run().byId(TF5).getComposition()));
}

TEST(AcetalsP36_HostaformC9021TF5ToXAP, SourcesAndVersions) { expectHostaformSources(run()); }

// The values at room temperature of the three grades, each where its data
// sheet gives one.
TEST(AcetalsP36_HostaformC9021TF5ToXAP, SingleValues) {
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  Delrin::expectSingles(run(), {{TF5, {P::ELASTIC_MODULUS, 0, -1}, "ISO 527", 2.6},
                                {TF5, {P::PERCENT_ELONGATION, 0, 0}, nullptr, 26},
                                {TF5, {P::DENSITY, 0, -1}, solid.c_str(), 1.44},
                                {TF_XAP2, {P::ELASTIC_MODULUS, 0, -1}, "ISO 527", 2.35},
                                {TF_XAP2, {P::YIELD_STRENGTH, 0, 0}, "ISO 527", 50},
                                {TF_XAP2, {P::PERCENT_ELONGATION, 0, 0}, nullptr, 16},
                                {TF_XAP2, {P::PERCENT_ELONGATION, 0, 1}, nullptr, 10},
                                {TF_XAP2, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 2.25},
                                {XAP, {P::ELASTIC_MODULUS, 0, -1}, "ISO 527", 2.85},
                                {XAP, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 2.7}});
  for (long uid : {TF5, TF_XAP2, XAP}) {
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
  }
  EXPECT_EQ("ISO(1183)ISO", str(run().at(TF5, P::DENSITY, 0).note));
  EXPECT_EQ(nullptr, run().find(TF5, P::FLEXURAL_MODULUS, 0, -1));
  EXPECT_EQ(nullptr, run().find(TF5, P::ELECTRICAL_RESISTIVITY, 0, 0));
  expectVolumeResistivity(run(), TF_XAP2, 1e12);
  expectVolumeResistivity(run(), XAP, 1e12);
  // The orientation-level single values print six decimals, the phase-level
  // ones eight.
  EXPECT_EQ("2.600000E+01", str(run().at(TF5, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
  EXPECT_EQ("2.60000000E+00", str(run().at(TF5, P::ELASTIC_MODULUS, 0).getEquation(0)));
}

// C 9021 TF5 and C 9021 XAP share their yield strength and elongation at
// yield over 233 to 353.16 K; XAP's elongation at break over the same
// range is a curve too.
TEST(AcetalsP36_HostaformC9021TF5ToXAP, TensileCurvesOverTemperature) {
  for (const Delrin::Key& k : {Delrin::Key{P::YIELD_STRENGTH, 0, 0}, Delrin::Key{P::PERCENT_ELONGATION, 0, 1}}) {
    Delrin::expectSameSet(run(), TF5, run(), XAP, k);
  }
  for (int o : {0, 1}) {
    const BlockOfData& d = run().at(XAP, P::PERCENT_ELONGATION, 0, o);
    EXPECT_FALSE(d.isSinglePointData()) << o;
    EXPECT_EQ(233.0, d.getTemperature(0)) << o;
    EXPECT_EQ(353.16, d.getTemperature(1)) << o;
  }
  EXPECT_EQ(233.0, run().at(XAP, P::YIELD_STRENGTH, 0, 0).getTemperature(0));
  EXPECT_EQ(353.16, run().at(XAP, P::YIELD_STRENGTH, 0, 0).getTemperature(1));
  EXPECT_NEAR(71.7, run().value(XAP, P::YIELD_STRENGTH, 0, 0, 296.15), 0.05);
}

// C 9021 TF XAP 2 keeps the expansion along the flow, its density and the
// dielectric pair of C 9021 TF set for set.
TEST(AcetalsP36_HostaformC9021TF5ToXAP, ExpansionAndDielectricOfTFXAP2) {
  expectParallelExpansion(run(), TF_XAP2, 1.1e-4, 1.5103);
  expectDielectric(run(), TF_XAP2, 3.7, 3.7, 2e-3, 8e-3);
  const AcetalsTest::Run& tf = classRun(35, 2);
  for (const Delrin::Key& k :
       {Delrin::Key{P::DL_L, 0, 0}, Delrin::Key{P::MTE, 0, 0}, Delrin::Key{P::CTE, 0, 0},
        Delrin::Key{P::DENSITY, 0, -1}, Delrin::Key{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0},
        Delrin::Key{P::DISSIPATION_FACTOR, 0, 0}}) {
    Delrin::expectSameSet(run(), TF_XAP2, tf, 13496, k);
  }
  for (int p : {P::DL_L, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY}) {
    EXPECT_EQ(nullptr, run().find(TF5, p, 0, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(TF_XAP2, P::DL_L, 0, 1));
}

// C 9021 XAP's melt, its expansion alike in every direction, its
// dielectric pair and melt viscosity (393, 165 and 42 Pa s at 100, 1,000
// and 10,000 1/s at 200 C).
TEST(AcetalsP36_HostaformC9021TF5ToXAP, MeltExpansionDielectricAndViscosityOfXAP) {
  expectMelt(run(), XAP, 1.2, 0.5282027, 1.55e-3,
             str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " +
                 str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS),
             4.85e-4);
  expectFlowExpansion(run(), XAP, 1.1e-4, 1.1e-4, 1.4103);
  expectDielectric(run(), XAP, 4.0, 4.0, 2e-3, 5e-3);
  expectMeltViscosity(run(), XAP, {180, 200, 220}, 100, 10000);
  const struct { double rate, eta; } at200[] = {{100, 393}, {1000, 165}, {10000, 42.2}};
  for (const auto& v : at200) {
    EXPECT_NEAR(v.eta, run().value(XAP, P::APPARENT_VISCOSITY, 1, 1, v.rate), 0.005 * v.eta) << v.rate;
  }
  for (long uid : {TF5, TF_XAP2}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1, -1)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::APPARENT_VISCOSITY, 1, 0)) << uid;
  }
}

// The stress-strain curves to fracture: C 9021 TF5's at 23 C, the data
// sheet's own, topping out near 59 MPa; C 9021 XAP's at -40, 23 and 80 C,
// each at its yield strength over temperature at its second inner
// breakpoint, the elongation at yield there (within 0.2 %-points) and at
// break at its end (within 0.1 %-points), then necking by more than 5 %.
TEST(AcetalsP36_HostaformC9021TF5ToXAP, StressStrainToFracture) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), TF5, 50, rate, {{23, {0, 0.0365, 0.0768, 0.258}}});
  double top = 0;
  for (int k = 1; k <= 258; ++k) top = std::max(top, run().value(TF5, P::ENG_STRESS_ENG_STRAIN, 0, 0, k / 1000.0));
  EXPECT_NEAR(59.0, top, 0.1);
  expectSheetStressStrain(run(), XAP, 50, rate, XAP_CURVES);
  expectYieldAtSecondBreakpoint(run(), XAP, XAP_CURVES, 0.95, 0.2, 0.1);
  EXPECT_EQ(nullptr, run().find(TF_XAP2, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// C 9021 XAP's tensile creep at 23 C under 5 to 30 MPa: each isochronous
// curve ends at 30 MPa and reaches every creep modulus's stress at the
// strain that modulus gives (within 2 %); each creep strength is the
// stress at which the isochronous curves reach its strain (within 4 %).
TEST(AcetalsP36_HostaformC9021TF5ToXAP, TensileCreepOfXAP) {
  const std::vector<double> stresses = {5, 10, 15, 20, 25, 30};
  const std::vector<CreepStrength> strengths = {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 10}, {2.5, 100}, {3, 1000}};
  const std::vector<Duration> times = decades();
  expectTensileCreep(run(), XAP, 23, stresses, times, strengths);
  for (std::size_t o = 0; o < times.size(); ++o) {
    const BlockOfData& ic = run().at(XAP, P::ISOCHRONOUS_CREEP, 0, (int)o);
    EXPECT_NEAR(30, run().value(XAP, P::ISOCHRONOUS_CREEP, 0, (int)o, ic.getTemperature(ic.getNumOfEqu())), 0.01)
        << times[o].shown;
  }
  expectIsochronousFromModuli(run(), XAP, stresses, times, 0, 0.02);
  expectCreepStrengthsOnIsochronous(run(), XAP, times, strengths, 0.04);
  for (long uid : {TF5, TF_XAP2}) {
    EXPECT_EQ(nullptr, run().find(uid, P::CREEP_MODULUS_PLASTICS, 0, 0)) << uid;
  }
}

}  // namespace
