// The modified Hostaform grades C 9021 M, C 9021 M XAP 2 and C 9021 S1
// (zDefineAcetalsP34): records and counts, sources and versions, values to
// ISO, Poisson's ratio with the moduli from it, the elongation at break
// over temperature, the sets the two MoS2 grades share, C 9021 S1's melt
// values, expansion and the stress-strain curves to fracture.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long M = 13492, M_XAP2 = 13493, S1 = 13494;

const Run& run() { return classRun(34, 3); }

// clang-format off
const Record RECORDS[] = {
    {M,      "Hostaform C 9021 M",       0, 439.15, 0, 13, 10},
    {M_XAP2, "Hostaform C 9021 M XAP 2", 0, 439.15, 0, 9,  8},
    {S1,     "Hostaform C 9021 S1",      0, 439.15, 0, 16, 5},
};
// clang-format on

TEST(AcetalsP34_HostaformC9021MAndS1, AppendsThreeGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(M).getComposition()), str(run().byId(M_XAP2).getComposition()));
  EXPECT_EQ(str(run().byId(M).getOtherNames()), str(run().byId(M_XAP2).getOtherNames()));
  EXPECT_EQ(str(run().byId(M_XAP2).getMaterialNote()), str(run().byId(S1).getMaterialNote()));
  const std::string note = str(run().byId(M).getMaterialNote());
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.6-3.18")) + ", " + str(run().byId(S1).getMaterialNote()), note);
}

TEST(AcetalsP34_HostaformC9021MAndS1, SourcesAndVersions) { expectHostaformSources(run()); }

// C 9021 M's moduli from E and Poisson's ratio; its elongation at break in
// two lines meeting at 296 K; the other grades' values at room temperature.
TEST(AcetalsP34_HostaformC9021MAndS1, IsoValues) {
  expectPoissonModuli(run(), M, 2.8, 0.35);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(nullptr, run().find(M_XAP2, p, 0, -1)) << p;
  }
  const BlockOfData& el = run().at(M, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(233.0, el.getTemperature(0));
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_EQ(353.16, el.getTemperature(2));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 296), DataTest::polynomialValue(el.getEquation(1), 296),
              0.01);
  const struct {
    long uid;
    double e, ys, atBreak, atYield, fm;
  } grades[] = {{M, 2.8, 65, -1, 9, 2.7}, {M_XAP2, 2.65, 64, 20, 9, 2.6}, {S1, 2.7, 60, 35, 11.5, -1}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(1e14, run().value(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(g.atYield, run().value(g.uid, P::PERCENT_ELONGATION, 0, 1, 293.15));
    EXPECT_EQ(str(run().at(M, P::PERCENT_ELONGATION, 0, 0).note),
              str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
    if (g.atBreak > 0) {
      EXPECT_EQ(g.atBreak, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    }
    if (g.fm > 0) {
      EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    } else {
      EXPECT_EQ(nullptr, run().find(g.uid, P::FLEXURAL_MODULUS, 0, -1));
    }
  }
}

// The MoS2 grades share their resistivities, expansion, density,
// dielectric pair and melt viscosity set for set; C 9021 S1 has none of
// the electrical or viscosity data.
TEST(AcetalsP34_HostaformC9021MAndS1, TheMoS2GradesShareTheirSheet) {
  const Delrin::Key shared[] = {{P::ELECTRICAL_RESISTIVITY, 0, 0},
                                {P::ELECTRICAL_CONDUCTIVITY, 0, 0},
                                {P::DL_L, 0, 0},
                                {P::MTE, 0, 0},
                                {P::CTE, 0, 0},
                                {P::DENSITY, 0, -1},
                                {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0},
                                {P::DISSIPATION_FACTOR, 0, 0},
                                {P::APPARENT_VISCOSITY, 1, 0},
                                {P::APPARENT_VISCOSITY, 1, 1},
                                {P::APPARENT_VISCOSITY, 1, 2}};
  for (const Delrin::Key& k : shared) {
    Delrin::expectSameSet(run(), M, run(), M_XAP2, k);
    if (k.property != P::DL_L && k.property != P::MTE && k.property != P::CTE && k.property != P::DENSITY) {
      EXPECT_EQ(nullptr, run().find(S1, k.property, k.phase, k.orientation)) << k.property;
    }
  }
  expectVolumeResistivity(run(), M, 1e12);
  expectDielectric(run(), M, 4.2, 4.2, 2.5e-3, 8e-3);
  expectMeltViscosity(run(), M, {180, 200, 220}, 20, 2000);
  EXPECT_NEAR(1410, run().value(M, P::APPARENT_VISCOSITY, 1, 0, 20), 10);
  EXPECT_NEAR(270, run().value(M, P::APPARENT_VISCOSITY, 1, 0, 2000), 3);
  EXPECT_EQ(nullptr, run().find(M_XAP2, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

TEST(AcetalsP34_HostaformC9021MAndS1, MeltAndExpansion) {
  expectMelt(run(), S1, 1.2, 0.5282027, 1.55e-3,
             str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " +
                 str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS),
             4.85e-4);
  EXPECT_EQ(nullptr, run().find(M, P::DENSITY, 1, -1));
  expectParallelExpansion(run(), M, 1.1e-4, 1.4203);
  expectFlowExpansion(run(), S1, 1.1e-4, 1.1e-4, 1.4103);
}

// C 9021 M to fracture at -40, 23 and 80 C, each ending at its elongation
// at break over temperature; C 9021 S1 at 23 C at about its own.
TEST(AcetalsP34_HostaformC9021MAndS1, StressStrainToFracture) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  const std::vector<SheetCurve> curves = {
      {-40, {0, 0.0162, 0.0465, 0.148}}, {23, {0, 0.0127, 0.0846, 0.241}}, {80, {0, 0.106, 0.203, 2.27}}};
  expectSheetStressStrain(run(), M, 50, rate, curves);
  for (std::size_t o = 0; o < curves.size(); ++o) {
    EXPECT_NEAR(100 * curves[o].x.back(),
                run().value(M, P::PERCENT_ELONGATION, 0, 0, TempConversion::convertCtoK(curves[o].celsius)), 0.6)
        << curves[o].celsius;
  }
  expectSheetStressStrain(run(), S1, 50, rate, {{23, {0, 0.0337, 0.087, 0.384}}});
  EXPECT_NEAR(run().value(S1, P::PERCENT_ELONGATION, 0, 0, 293.15), 100 * 0.384, 3.5);
  // Both at 23 C reach about their yield strength.
  for (long uid : {M, S1}) {
    double top = 0;
    const int o = uid == M ? 1 : 0;
    for (int k = 1; k <= 200; ++k) {
      top = std::max(top, run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, 0.2 * k / 200));
    }
    EXPECT_NEAR(run().value(uid, P::YIELD_STRENGTH, 0, 0, 293.15), top, 1.0) << uid;
  }
}

}  // namespace
