// Amodel A-1145 HS (zDefinePolyphthalamidesP01): its one record and counts,
// the expansion by flow direction with its density, the elastic constants
// from E and v cited to both guides, the resistivity pair, and its melt,
// creep-modulus, isochronous, creep-strength and dielectric sets with their
// labels, notes and test conditions made at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long A1145 = 3021;

const Polyphthalamides& run() { return classRun(1, 1); }

const Record RECORDS[] = {{A1145, "Amodel A-1145 HS", 396.1, 583.15, 45, 44, 17}};

TEST(PolyphthalamidesP01_AmodelA1145, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(A1145).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "3.2")) + ", "));
  PolyarylamidesTest::expectVersions(run(), 0, [](int) { return false; });
}

// Along, across and weighted over the flow, 273 to 473.16 K, with the
// density 1.59 g/cm3 at 293 K carried along the weighted dL/L.
TEST(PolyphthalamidesP01_AmodelA1145, ExpansionByFlowDirectionAndItsDensity) {
  EXPECT_NEAR(1.59, expectFlowExpansion(run(), A1145, {1e-10, 1e-13, 1e-6, 3e-5}), 3e-5);
}

// G and K from E (the ISO 527 modulus at 293 K to one decimal) and v = 0.41
// of the older guide alone, the two moduli cited to both guides.
TEST(PolyphthalamidesP01_AmodelA1145, ShearAndBulkModuliFromEAndV) {
  expectModuliFromEAndV(run(), A1145);
  const std::string both = str(run().at(A1145, P::SHEAR_MODULUS, 0).getReference());
  const std::string older = str(run().at(A1145, P::POISSONS_RATIO, 0).getReference());
  EXPECT_EQ(0u, both.find(older + str(NoteAndReference::getReferenceSeparator())));
  EXPECT_EQ(424.0, run().at(A1145, P::ELASTIC_MODULUS, 2).getTemperature(2));
}

TEST(PolyphthalamidesP01_AmodelA1145, ResistivityStoredAlikeAsConductivity) {
  expectResistivityPair(run(), A1145, 1e14);
  EXPECT_EQ(str(run().at(A1145, P::ELECTRICAL_RESISTIVITY, 1).getEquation(0)),
            str(run().at(A1145, P::ELECTRICAL_CONDUCTIVITY, 1).getEquation(0)));
}

// Two melt lines in the liquid phase, at 330 and 340 C converted at load,
// the hotter one lower.
TEST(PolyphthalamidesP01_AmodelA1145, MeltViscosityInTheLiquidPhase) {
  EXPECT_EQ(nullptr, run().find(A1145, P::APPARENT_VISCOSITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(A1145, P::APPARENT_VISCOSITY, 1, 2));
  EXPECT_NEAR(603.15, run().at(A1145, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(613.15, run().at(A1145, P::APPARENT_VISCOSITY, 1, 1).getRefTemperatureK(), 1e-9);
  for (double rate : {100.0, 1000.0, 10000.0})
    EXPECT_LT(run().value(A1145, P::APPARENT_VISCOSITY, 1, 1, rate),
              run().value(A1145, P::APPARENT_VISCOSITY, 1, 0, rate));
}

// Creep modulus in tension at 13.8 and 34.5 MPa, at 23, 125 and 175 C: the
// label from stress and mode, the stress as extra value, one note, and the
// higher stress the lower modulus.
TEST(PolyphthalamidesP01_AmodelA1145, CreepModulusLabelsAndConditions) {
  expectCreepModulusInTension(run(), A1145, {1.0, 100.0, 2000.0});
}

// The isochronous lines by time; the 10 h line at 23 C shares the 1 h
// line's end and text.
TEST(PolyphthalamidesP01_AmodelA1145, IsochronousLinesByTime) {
  expectIsochronousLines(run(), A1145, 0.00217);
  EXPECT_EQ(str(run().at(A1145, P::ISOCHRONOUS_CREEP, 0, 0).getEquation(0)),
            str(run().at(A1145, P::ISOCHRONOUS_CREEP, 0, 1).getEquation(0)));
}

// Creep strength: 125 C only at 0.5 %, the 1 % line from 10 h, a higher
// strain taking a higher stress at 175 C.
TEST(PolyphthalamidesP01_AmodelA1145, CreepStrength) {
  EXPECT_NE(nullptr, run().find(A1145, P::CREEP_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(A1145, P::CREEP_STRENGTH, 1, 0));
  EXPECT_EQ(nullptr, run().find(A1145, P::CREEP_STRENGTH, 2, 0));
  EXPECT_EQ(10.0, run().at(A1145, P::CREEP_STRENGTH, 2, 1).getTemperature(0));
  const double strain[] = {0.5, 0.75, 1};
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& d = run().at(A1145, P::CREEP_STRENGTH, phase, 1);
    EXPECT_EQ(strain[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    if (phase > 0) {
      EXPECT_GT(run().value(A1145, P::CREEP_STRENGTH, phase, 1, 100),
                run().value(A1145, P::CREEP_STRENGTH, phase - 1, 1, 100));
    }
  }
  EXPECT_LT(run().value(A1145, P::CREEP_STRENGTH, 0, 1, 100), run().value(A1145, P::CREEP_STRENGTH, 0, 0, 100));
}

// The dielectric lines at 23 C converted at load; the permittivity and the
// dissipation factor of one moisture state share one note.
TEST(PolyphthalamidesP01_AmodelA1145, DielectricNotes) {
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData &k = run().at(A1145, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, phase, 0),
                      &f = run().at(A1145, P::DISSIPATION_FACTOR, phase, 0);
    EXPECT_NEAR(296.15, k.getRefTemperatureK(), 1e-9);
    EXPECT_NEAR(296.15, f.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(str(k.note), str(f.note));
  }
}

}  // namespace
