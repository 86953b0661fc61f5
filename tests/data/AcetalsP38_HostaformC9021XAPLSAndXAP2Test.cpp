// The unfilled Hostaform grades C 9021 XAP LS colored and C 9021 XAP 2
// (zDefineAcetalsP38): records and counts, sources and versions, the data
// sheet C 9021 XAP LS colored shares with C 9021 XAP C, and C 9021 XAP 2's
// values to ISO, Poisson's ratio with the moduli from it, tensile values
// over temperature, resistivities, expansion, dielectric pair and
// stress-strain curves to fracture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long LS = 13501, XAP2 = 13502;

const Run& run() { return classRun(38, 2); }

// clang-format off
const Record RECORDS[] = {
    {LS,   "Hostaform C 9021 XAP LS colored", 0, 439.15, 0, 44, 6},
    {XAP2, "Hostaform C 9021 XAP 2",          0, 439.15, 0, 19, 8},
};
// clang-format on

// C 9021 XAP 2's stress-strain curves to fracture, each yielding at its
// second inner breakpoint.
const std::vector<SheetCurve> XAP2_CURVES = {{-40, {0, 0.035, 0.0728, 0.207}},
                                             {23, {0, 0.0364, 0.0994, 0.207}},
                                             {80, {0, 0.0343, 0.108, 0.445}},
                                             {120, {0, 0.0504, 0.117, 0.401}}};

// Two grades noted alike, the UV-resistant one composed as the other with
// its stabiliser named first, C 9021 XAP 2 named and composed as C 9021
// XAP.
TEST(AcetalsP38_HostaformC9021XAPLSAndXAP2, AppendsTwoGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const Material &ls = run().byId(LS), &xap2 = run().byId(XAP2), &xap = classRun(36, 3).byId(13499);
  EXPECT_EQ("breakdown strength (AC) = DS(35 kV/mm)DS", str(ls.getMaterialNote()));
  EXPECT_EQ(str(ls.getMaterialNote()), str(xap2.getMaterialNote()));
  EXPECT_EQ("UV-resistant, " + str(xap2.getComposition()), str(ls.getComposition()));
  EXPECT_EQ("UV-resistant " + str(xap2.getOtherNames()), str(ls.getOtherNames()));
  EXPECT_EQ(str(xap.getComposition()), str(xap2.getComposition()));
  EXPECT_EQ(str(xap.getOtherNames()), str(xap2.getOtherNames()));
}

TEST(AcetalsP38_HostaformC9021XAPLSAndXAP2, SourcesAndVersions) { expectHostaformSources(run()); }

// Its 50 data sets are C 9021 XAP C's, text for text and value for value.
TEST(AcetalsP38_HostaformC9021XAPLSAndXAP2, XAPLSColoredHasTheSheetOfXAPC) {
  expectSameSheet(classRun(37, 1), 13500, run(), LS);
  EXPECT_EQ(50, DataTest::countDataSets(run().byId(LS)));
}

// C 9021 XAP 2: Poisson's ratio with the moduli from it, the flexural
// modulus, the yield strength and both elongations over 233 to 393.16 K,
// the resistivities and the dielectric pair of C 9021 XAP LS colored.
TEST(AcetalsP38_HostaformC9021XAPLSAndXAP2, ValuesOfXAP2) {
  expectPoissonModuli(run(), XAP2, 2.7, 0.4);
  EXPECT_NEAR(0.964285714, run().value(XAP2, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(4.5, run().value(XAP2, P::BULK_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(2.6, run().value(XAP2, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(1e14, run().value(XAP2, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (const Delrin::Key& k : {Delrin::Key{P::YIELD_STRENGTH, 0, 0}, Delrin::Key{P::PERCENT_ELONGATION, 0, 0},
                               Delrin::Key{P::PERCENT_ELONGATION, 0, 1}}) {
    const BlockOfData& d = run().at(XAP2, k.property, k.phase, k.orientation);
    EXPECT_FALSE(d.isSinglePointData()) << k.property << " " << k.orientation;
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(393.16, d.getTemperature(1));
    EXPECT_EQ(str(run().at(LS, k.property, k.phase, k.orientation).note), str(d.note));
  }
  EXPECT_NEAR(69.27, run().value(XAP2, P::YIELD_STRENGTH, 0, 0, 296.15), 0.01);
  expectVolumeResistivity(run(), XAP2, 1e12);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    Delrin::expectSameSet(run(), LS, run(), XAP2, {p, 0, 0});
  }
  expectDielectric(run(), XAP2, 4.0, 4.0, 2e-3, 5e-3);
  EXPECT_EQ(nullptr, run().find(XAP2, P::DENSITY, 1, -1));
  EXPECT_EQ(nullptr, run().find(XAP2, P::APPARENT_VISCOSITY, 1, 0));
  EXPECT_EQ(nullptr, run().find(XAP2, P::CREEP_MODULUS_PLASTICS, 0, 0));
}

// An expansion of 120e-6 1/K in every direction, the density along it
// from 1.4103 g/cm3 at 293 K.
TEST(AcetalsP38_HostaformC9021XAPLSAndXAP2, ExpansionOfXAP2) {
  expectFlowExpansion(run(), XAP2, 1.2e-4, 1.2e-4, 1.4103);
}

// C 9021 XAP 2 to fracture at -40 to 120 C, each curve at the yield
// strength over temperature at its second inner breakpoint, the elongation
// at yield there (within 0.3 %-points), the elongation at break through
// the scatter of their ends (within 8.5 %-points), necking by more than 5 %.
TEST(AcetalsP38_HostaformC9021XAPLSAndXAP2, StressStrainToFractureOfXAP2) {
  expectSheetStressStrain(run(), XAP2, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          XAP2_CURVES);
  expectYieldAtSecondBreakpoint(run(), XAP2, XAP2_CURVES, 0.95, 0.3, 8.5);
}

}  // namespace
