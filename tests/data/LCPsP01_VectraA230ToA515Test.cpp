// Vectra A230, A430, A435 and A515 (zDefineLCPsP01): records and counts
// with no separator, the versions, the resistivity pairs and surface
// resistivities, the expansion groups (A515's zero along the flow), the
// compression moduli's standards, A230's stress-strain curves from -40 to
// 220 C and its strength and elongation over temperature, and A430's
// conductivity and dielectric lines unplated and gold plated.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long A230 = 12915, A430 = 12916, A435 = 12917, A515 = 12913;

const LCPs& run() { return classRun(1, 4); }

// clang-format off
const Record RECORDS[] = {
    {A230, "Vectra A230", 0, 553.15, 30, 17, 7},
    {A430, "Vectra A430", 0, 553.15, 0,  16, 9},
    {A435, "Vectra A435", 0, 553.15, 35, 13, 9},
    {A515, "Vectra A515", 0, 553.15, 15, 13, 9},
};
// clang-format on

TEST(LCPsP01_VectraA230ToA515, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {A230, A430, A435, A515}) {
    expectDataSheetVersions(run(), uid);
    EXPECT_NE(std::string::npos, str(run().byId(uid).getOtherNames()).find("liquid crystal polymer LCP")) << uid;
  }
  // A430 and A435 open their notes with the flammability rating; A230 is
  // the electrically conductive grade.
  for (long uid : {A430, A435}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", ")) << uid;
  }
  EXPECT_NE(std::string::npos, str(run().byId(A230).getMaterialNote()).find("electrically conductive"));
}

// Every set sits in phase 0 but the compression moduli and A430's gold
// plated dielectric lines, in phase 1.
TEST(LCPsP01_VectraA230ToA515, PhaseZeroButCompressionAndGoldPlating) {
  for (long uid : {A230, A430, A435, A515}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData&) {
      const bool plated =
          uid == A430 && (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR);
      EXPECT_EQ(p == P::ELASTIC_MODULUS || plated ? q : 0, q) << uid << ", " << p << "|" << r;
      EXPECT_LE(q, 1) << uid << ", " << p;
    });
    EXPECT_NE(nullptr, run().find(uid, P::ELASTIC_MODULUS, 1)) << uid;
  }
}

// The volume resistivity 1 ohm-cm of the carbon fibre grade and 1e13 of the
// others; surface resistivities 10 and 1e15 ohm, to IEC 62631-3-2 for A230
// and A430, "minimum value" for A435 and A515.
TEST(LCPsP01_VectraA230ToA515, ResistivityPairsAndSurfaceResistivity) {
  expectResistivityPair(run(), A230, 1);
  for (long uid : {A430, A435, A515}) expectResistivityPair(run(), uid, 1e13);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(10.0, run().value(A230, SR, 0, -1, 293));
  for (long uid : {A230, A430}) EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(uid, SR, 0).note)) << uid;
  for (long uid : {A430, A435, A515}) EXPECT_EQ(1e15, run().value(uid, SR, 0, -1, 293)) << uid;
  for (long uid : {A435, A515}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
              str(run().at(uid, SR, 0).note))
        << uid;
  }
}

// The data sheet's expansion: A515's along the flow is zero.
TEST(LCPsP01_VectraA230ToA515, ExpansionGroups) {
  expectVectraExpansion(run(), A230, 2e-6, 6e-6, 1.50);
  expectVectraExpansion(run(), A430, 1e-6, 4.6e-5, 1.50);
  expectVectraExpansion(run(), A435, 1e-6, 1.9e-5, 1.62);
  expectVectraExpansion(run(), A515, 0, 3e-5, 1.52);
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ("0.00000000E+00", str(run().at(A515, p, 0, 0).getEquation(0))) << p;
}

// A430 gives its compression modulus to ISO 527, the others to ISO 604;
// A230's is its tensile modulus.
TEST(LCPsP01_VectraA230ToA515, CompressionModuli) {
  expectCompressionStandard(run(), A430, "ISO(527)ISO");
  for (long uid : {A230, A435, A515}) expectCompressionStandard(run(), uid, "ISO(604)ISO");
  EXPECT_EQ(run().value(A230, P::ELASTIC_MODULUS, 0, -1, 293), run().value(A230, P::ELASTIC_MODULUS, 1, -1, 293));
}

// A230's five stress-strain curves and its tensile strength and elongation
// from -40 to 220 C, the others' one curve at 23 C.
TEST(LCPsP01_VectraA230ToA515, StressStrainCurves) {
  expectStressStrainByTemperature(run(), A230, {-40, 23, 80, 120, 220});
  for (long uid : {A430, A435, A515}) expectStressStrainByTemperature(run(), uid, {23});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = p == P::ULTIMATE_TENSILE_STRENGTH ? run().at(A230, p, 0) : run().at(A230, p, 0, 0);
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.0, d.getTemperature(1)) << p;
    EXPECT_EQ(493.16, d.getTemperature(2)) << p;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(A230, p, 0)) << p;
  }
  EXPECT_GT(run().value(A230, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293),
            run().value(A230, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 473));
}

// A430 alone has a conductivity (the design guide's, 293 to 573.16 K) and
// dielectric lines in two phases: unplated from 100 Hz citing both
// sources, gold plated from 1 MHz citing the design guide.
TEST(LCPsP01_VectraA230ToA515, VectraA430ConductivityAndDielectricLines) {
  const int K = P::THERMAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const BlockOfData& k = run().at(A430, K, 0);
  EXPECT_EQ(293.0, k.getTemperature(0));
  EXPECT_EQ(573.16, k.getTemperature(1));
  EXPECT_EQ(str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE), str(k.getReference()));
  for (long uid : {A230, A435, A515}) EXPECT_EQ(nullptr, run().find(uid, K, 0)) << uid;
  const std::string both = str(ReferencesCelanese::CELANESE_DATASHEET) +
                           str(NoteAndReference::getReferenceSeparator()) +
                           str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE);
  for (int p : {DK, DF}) {
    EXPECT_EQ(100.0, run().at(A430, p, 0, 0).getTemperature(0)) << p;
    EXPECT_EQ(1e6, run().at(A430, p, 1, 0).getTemperature(0)) << p;
    EXPECT_EQ(both, str(run().at(A430, p, 0, 0).getReference())) << p;
    EXPECT_EQ(str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE), str(run().at(A430, p, 1, 0).getReference()));
    EXPECT_EQ("gold plated", run().phaseLabel(A430, p, 1));
    EXPECT_EQ("gold plated", str(run().at(A430, p, 1, 0).getNote()));
    EXPECT_EQ(296.15, run().at(A430, p, 1, 0).getRefTemperatureK()) << p;
    for (long uid : {A435, A515}) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(run().at(uid, p, 0, 0).getReference())) << uid;
    }
  }
}

}  // namespace
