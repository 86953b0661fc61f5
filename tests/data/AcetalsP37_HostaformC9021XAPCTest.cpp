// The unfilled Hostaform grade C 9021 XAP C (zDefineAcetalsP37): its
// record and counts, sources and versions, values to ISO, the elongation
// at yield over temperature, the sets its data sheet shares with C 9021
// XAP and the stress-strain curves to yield from -40 to 80 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long XAP_C = 13500, XAP = 13499;

const Run& run() { return classRun(37, 1); }
const Run& xapRun() { return classRun(36, 3); }

// clang-format off
const Record RECORDS[] = {
    {XAP_C, "Hostaform C 9021 XAP C", 0, 439.15, 0, 44, 6},
};
// clang-format on

// One grade, named, composed and noted as C 9021 XAP.
TEST(AcetalsP37_HostaformC9021XAPC, AppendsOneGrade) {
  expectRecords(run(), RECORDS);
  const Material &m = run().byId(XAP_C), &xap = xapRun().byId(XAP);
  EXPECT_EQ(str(xap.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(xap.getComposition()), str(m.getComposition()));
  EXPECT_EQ(str(xap.getMaterialNote()), str(m.getMaterialNote()));
  EXPECT_EQ("breakdown strength (AC) = DS(35 kV/mm)DS", str(m.getMaterialNote()));
}

TEST(AcetalsP37_HostaformC9021XAPC, SourcesAndVersions) { expectHostaformSources(run()); }

// The values to ISO: the elongation at break a single value beside the
// elongation at yield over temperature, whose two segments meet at 313 K
// at 7.4474 %.
TEST(AcetalsP37_HostaformC9021XAPC, IsoValues) {
  expectYieldGradeValues(run(), XAP_C, 2.85, 2.7, 30, 353.16);
  const BlockOfData& el = run().at(XAP_C, P::PERCENT_ELONGATION, 0, 1);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(313.0, el.getTemperature(1));
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(7.4474, DataTest::polynomialValue(el.getEquation(k), 313), 1e-4) << k;
  }
  EXPECT_EQ("3.000000E+01", str(run().at(XAP_C, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
  EXPECT_EQ("2.85000000E+00", str(run().at(XAP_C, P::ELASTIC_MODULUS, 0).getEquation(0)));
  EXPECT_NEAR(60.7, run().value(XAP_C, P::YIELD_STRENGTH, 0, 0, 296.15), 0.05);
  EXPECT_EQ(nullptr, run().find(XAP_C, P::POISSONS_RATIO, 0, -1));
}

// The melt, resistivities, expansion, density, dielectric pair, melt
// viscosity and tensile creep of C 9021 XAP, set for set, with its
// modulus, flexural modulus and surface resistivity; its own yield
// strength and elongations.
TEST(AcetalsP37_HostaformC9021XAPC, SharesTheSheetOfXAP) {
  for (const Delrin::Key& k : xapSheetKeys()) {
    Delrin::expectSameSet(run(), XAP_C, xapRun(), XAP, k);
  }
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS}) {
    Delrin::expectSameSet(run(), XAP_C, xapRun(), XAP, {p, 0, -1});
  }
  EXPECT_NE(str(xapRun().at(XAP, P::YIELD_STRENGTH, 0, 0).getEquation(0)),
            str(run().at(XAP_C, P::YIELD_STRENGTH, 0, 0).getEquation(0)));
  EXPECT_FALSE(xapRun().at(XAP, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
}

// Five test temperatures to yield, two segments each, ending at the yield
// strength over temperature at the elongation at yield (within 0.05
// %-points).
TEST(AcetalsP37_HostaformC9021XAPC, StressStrainToYield) {
  expectStressStrainToYield(run(), XAP_C,
                            {{-40, {0, 0.019, 0.06}},
                             {23, {0, 0.022, 0.069}},
                             {40, {0, 0.0154, 0.0745}},
                             {60, {0, 0.0265, 0.0816}},
                             {80, {0, 0.0428, 0.0826}}},
                            0.05);
}

}  // namespace
