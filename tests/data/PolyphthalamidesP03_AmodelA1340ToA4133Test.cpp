// Amodel A-1340 HS, A-1440 HS, A-1565 HS and A-4133 L
// (zDefinePolyphthalamidesP03): their four records and counts, the grade
// with the conductivity alone, the resistivity pair, the elastic constants
// from E and v, the expansion by flow direction with its density, the
// guide's segmented curves, and the dielectric lines with their test
// temperature converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long A1340 = 3034, A1440 = 3042, A1565 = 3035, A4133 = 3023;

const Polyphthalamides& run() { return classRun(3, 4); }

const Record RECORDS[] = {{A1340, "Amodel A-1340 HS", 396.1, 586.15, 40, 20, 13},
                          {A1440, "Amodel A-1440 HS", 396.1, 0, 40, 1, 0},
                          {A1565, "Amodel A-1565 HS", 396.1, 584.15, 65, 15, 15},
                          {A4133, "Amodel A-4133 L", 373.1, 600.15, 33, 15, 13}};

TEST(PolyphthalamidesP03_AmodelA1340ToA4133, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(A1565).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "3.2")) + ", "));
  EXPECT_EQ("", str(run().byId(A1440).getMaterialNote()));
  PolyarylamidesTest::expectVersions(run(), 0, [](int) { return false; });
}

// A-1440 HS holds the conductivity alone, solid phase and "DAM" the other
// way round from the mechanical sets, as A-1340 HS does.
TEST(PolyphthalamidesP03_AmodelA1340ToA4133, ThermalConductivityPhaseAndOrientation) {
  for (long uid : {A1340, A1440}) {
    SCOPED_TRACE(uid);
    const BlockOfData& t = run().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ("DAM", run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(423.16, t.getTemperature(1));
    EXPECT_EQ(0.0, t.getRefTemperatureK());
  }
  EXPECT_EQ(nullptr, run().find(A1440, P::ELASTIC_MODULUS, 1, 0));
  EXPECT_EQ(nullptr, run().find(A1565, P::THERMAL_CONDUCTIVITY, 0, 0));
}

TEST(PolyphthalamidesP03_AmodelA1340ToA4133, ResistivityOfA1565StoredAlikeAsConductivity) {
  EXPECT_EQ(4e12, run().value(A1565, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_NEAR(1 / 4e12, run().value(A1565, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-22);
  EXPECT_EQ(str(run().at(A1565, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
            str(run().at(A1565, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)));
  EXPECT_EQ(nullptr, run().find(A1565, P::ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ(nullptr, run().find(A1340, P::ELECTRICAL_RESISTIVITY, 0));
}

// G and K from E (the ISO 527 modulus to one decimal) and v, cited to the
// newer guide alone; the guide's A-1565 HS modulus gives 20.0 GPa at 296 K.
TEST(PolyphthalamidesP03_AmodelA1340ToA4133, ShearAndBulkModuliFromEAndV) {
  expectModuliFromEAndV(run(), A1340);
  expectModuliFromEAndV(run(), A4133);
  const double e = std::round(10 * run().value(A1565, P::ELASTIC_MODULUS, 1, 0, 296)) / 10,
               v = run().value(A1565, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(A1565, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-7);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(A1565, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  for (long uid : {A1340, A1565, A4133})
    EXPECT_EQ(str(run().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference()),
              str(run().at(uid, P::SHEAR_MODULUS, 0).getReference()))
        << uid;
}

// Along, across and weighted over the flow, 273 to 473.16 K, with the
// density at 293 K carried along the weighted dL/L.  The guide's texts
// along the flow of A-1340 HS keep seven digits, so their mean coefficient
// agrees with dL/L / (T - 293) to 2e-10 only, and the weighted one to 2e-6
// of its value.
TEST(PolyphthalamidesP03_AmodelA1340ToA4133, ExpansionByFlowDirectionAndItsDensity) {
  PolyarylamidesTest::expectExpansionRelations(run(), A1340, 0, 273, 473.16, 2e-10);
  for (int o = 1; o < 3; ++o) PolyarylamidesTest::expectExpansionRelations(run(), A1340, o, 273, 473.16, 1e-10);
  EXPECT_NEAR(1.54, expectGuideExpansion(run(), A1340, 273, 473.16, {1e-10, 1e-13, 2e-6, 3e-5}), 3e-5);
  EXPECT_NEAR(1.9, expectFlowExpansion(run(), A1565, {1e-10, 1e-13, 1e-6, 3e-5}), 3e-5);
  EXPECT_NEAR(1.46, expectFlowExpansion(run(), A4133, {1e-10, 1e-13, 1e-6, 3e-5}), 3e-5);
}

// The ISO curves with the boundary 373 K have three segments in A-1565 HS
// and two in the other grades; the elongation's middle segment of A-4133 L
// is constant.
TEST(PolyphthalamidesP03_AmodelA1340ToA4133, SegmentedCurvesAgainstTemperature) {
  for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS})
    for (long uid : {A1340, A1565, A4133})
      EXPECT_EQ(uid == A1565 ? 3 : 2, run().at(uid, p, 1, 0).getNumOfEqu()) << p << " " << uid;
  EXPECT_NEAR(3.3, run().value(A4133, P::PERCENT_ELONGATION, 1, 0, 373), 1e-6);
  EXPECT_NEAR(3.3, run().value(A4133, P::PERCENT_ELONGATION, 1, 0, 400), 1e-12);
  EXPECT_NEAR(3.3, run().value(A4133, P::PERCENT_ELONGATION, 1, 0, 423), 1e-6);
}

// The dielectric lines of A-1340 HS at 23 C converted at load: one segment
// to 1 MHz dry as molded, two to 1 GHz at 50 % RH, the first the dry text.
TEST(PolyphthalamidesP03_AmodelA1340ToA4133, DielectricLines) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    for (int phase = 0; phase < 2; ++phase) {
      const BlockOfData& d = run().at(A1340, p, phase, 0);
      EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(phase ? 1e9 : 1e6, d.getTemperature(phase + 1)) << p;
      EXPECT_EQ(str(run().at(A1340, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, phase, 0).note), str(d.note));
    }
  const BlockOfData &dry = run().at(A1340, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &wet = run().at(A1340, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0);
  EXPECT_EQ(str(dry.getEquation(0)), str(wet.getEquation(0)));
  EXPECT_NEAR(4.5, run().value(A1340, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-6);
  EXPECT_NEAR(3.8, run().value(A1340, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0, 1e9), 1e-6);
  EXPECT_EQ(nullptr, run().find(A1565, P::DISSIPATION_FACTOR, 0, 0));
}

}  // namespace
