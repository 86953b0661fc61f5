// Amodel A-1160 HSL and A-1240 L (zDefinePolyphthalamidesP02): their two
// records and counts, the resistivity pair, the elastic constants from E
// and v, the expansion by flow direction with its density, the guide's
// tensile and creep-modulus lines where they join, and the creep-modulus,
// isochronous, creep-strength and dielectric sets with their labels, notes
// and test conditions made at load.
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

constexpr long A1160 = 3022, A1240 = 3033;

const Polyphthalamides& run() { return classRun(2, 2); }

const Record RECORDS[] = {{A1160, "Amodel A-1160 HSL", 396.1, 583.15, 60, 35, 15},
                          {A1240, "Amodel A-1240 L", 396.1, 583.15, 40, 20, 15}};

TEST(PolyphthalamidesP02_AmodelA1160A1240, AppendsTwoRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(A1240).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "3.2")) + ", "));
  PolyarylamidesTest::expectVersions(run(), 0, [](int) { return false; });
}

// Along, across and weighted over the flow, 273 to 473.16 K, with the
// density at 293 K carried along the weighted dL/L; A-1240 L writes its
// weighted coefficient before the mean one, to the same tree.
TEST(PolyphthalamidesP02_AmodelA1160A1240, ExpansionByFlowDirectionAndItsDensity) {
  EXPECT_NEAR(1.76, expectFlowExpansion(run(), A1160, {1e-10, 1e-13, 1e-6, 2e-5}), 3e-5);
  EXPECT_NEAR(1.54, expectFlowExpansion(run(), A1240, {1e-10, 1e-13, 1e-6, 2e-5}), 3e-5);
  EXPECT_NEAR(0.0, run().value(A1160, P::DL_L, 0, 0, 293), 1e-11);
  EXPECT_NEAR(0.00247123, run().value(A1160, P::DL_L, 0, 0, 473.16), 1e-8);
  EXPECT_NEAR((473.16 - 293) * run().value(A1160, P::MTE, 0, 0, 473.16), run().value(A1160, P::DL_L, 0, 0, 473.16),
              1e-8);
  EXPECT_NE(nullptr, run().find(A1240, P::MTE, 0, 2));
  EXPECT_NE(nullptr, run().find(A1240, P::CTE, 0, 2));
}

// G and K from E (the ISO 527 modulus to one decimal) and v, cited to both
// guides in A-1160 HSL and to the newer alone in A-1240 L.
TEST(PolyphthalamidesP02_AmodelA1160A1240, ShearAndBulkModuliFromEAndV) {
  expectModuliFromEAndV(run(), A1160);
  expectModuliFromEAndV(run(), A1240);
  const std::string newer = str(run().at(A1240, P::POISSONS_RATIO, 0).getReference());
  EXPECT_EQ(newer, str(run().at(A1240, P::SHEAR_MODULUS, 0).getReference()));
  EXPECT_EQ(str(run().at(A1160, P::ELASTIC_MODULUS, 2).getReference()) +
                str(NoteAndReference::getReferenceSeparator()) + newer,
            str(run().at(A1160, P::SHEAR_MODULUS, 0).getReference()));
  EXPECT_EQ(424.0, run().at(A1160, P::ELASTIC_MODULUS, 2).getTemperature(1));
  EXPECT_EQ(nullptr, run().find(A1240, P::ELASTIC_MODULUS, 2));
}

TEST(PolyphthalamidesP02_AmodelA1160A1240, ResistivityStoredAlikeAsConductivity) {
  for (long uid : {A1160, A1240}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(9e13, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_NEAR(1 / 9e13, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
    EXPECT_EQ(str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
              str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)));
  }
}

// The guide's ISO 527 tensile strength and 23 C creep-modulus line meet at
// their inner breakpoints.
TEST(PolyphthalamidesP02_AmodelA1160A1240, QuotedSegmentsMeet) {
  EXPECT_NEAR(93, run().value(A1160, P::ULTIMATE_TENSILE_STRENGTH, 1, 0, 423), 1e-5);
  EXPECT_NEAR(76.36, run().value(A1160, P::ULTIMATE_TENSILE_STRENGTH, 1, 0, 449), 1e-9);
  EXPECT_NEAR(11.12155523, run().value(A1160, P::CREEP_MODULUS_PLASTICS, 0, 0, 1), 1e-9);
  EXPECT_NEAR(9.63123, run().value(A1160, P::CREEP_MODULUS_PLASTICS, 0, 0, 179.43), 1e-5);
}

// Creep modulus in tension at 13.8 and 34.5 MPa, at 23, 125 and 175 C: the
// label from stress and mode, the stress as extra value, one note, the
// higher stress the lower modulus, and only the 125 C, 13.8 MPa line
// ending at 1,000 h.
TEST(PolyphthalamidesP02_AmodelA1160A1240, CreepModulusLabelsAndConditions) {
  expectCreepModulusInTension(run(), A1160, {1.0, 100.0, 1000.0});
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 0; o < 2; ++o)
      EXPECT_EQ(phase == 1 && o == 0 ? 1000.0 : 2000.0,
                run().at(A1160, P::CREEP_MODULUS_PLASTICS, phase, o).getTemperature(phase == 0 ? 2 : 1))
          << phase << " " << o;
  EXPECT_EQ(nullptr, run().find(A1240, P::CREEP_MODULUS_PLASTICS, 0, 0));
}

// The isochronous lines by time, all ending at the stress of the guide's
// 175 C, 1,000 h line; the 10 h and 100 h lines at 23 C share one end and
// text.
TEST(PolyphthalamidesP02_AmodelA1160A1240, IsochronousLinesByTime) {
  expectIsochronousLines(run(), A1160, 0.0017);
  EXPECT_NEAR(run().value(A1160, P::ISOCHRONOUS_CREEP, 2, 3, 0.0075),
              run().value(A1160, P::ISOCHRONOUS_CREEP, 0, 0, 0.0017), 0.01 * 34.6);
  EXPECT_EQ(str(run().at(A1160, P::ISOCHRONOUS_CREEP, 0, 1).getEquation(0)),
            str(run().at(A1160, P::ISOCHRONOUS_CREEP, 0, 2).getEquation(0)));
}

// One creep-strength line, 0.5 % plastic strain at 175 C.
TEST(PolyphthalamidesP02_AmodelA1160A1240, CreepStrength) {
  const BlockOfData& d = run().at(A1160, P::CREEP_STRENGTH, 0, 0);
  EXPECT_EQ(0.5, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(448.15, d.getRefTemperatureK(), 1e-9);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
  EXPECT_EQ(nullptr, run().find(A1160, P::CREEP_STRENGTH, 0, 1));
}

// The dielectric lines of A-1240 L at 23 C converted at load, through the
// guide's values at 100 Hz and 1 MHz; permittivity and dissipation factor
// of one moisture state share one note.
TEST(PolyphthalamidesP02_AmodelA1160A1240, DielectricLines) {
  const double dk[2][2] = {{4.2, 4.0}, {4.4, 4.0}}, df[2][2] = {{0.006, 0.017}, {0.007, 0.019}};
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData &k = run().at(A1240, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, phase, 0),
                      &f = run().at(A1240, P::DISSIPATION_FACTOR, phase, 0);
    EXPECT_NEAR(296.15, k.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(str(k.note), str(f.note));
    for (int i = 0; i < 2; ++i) {
      const double hz = i ? 1e6 : 100;
      EXPECT_NEAR(dk[phase][i], run().value(A1240, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, phase, 0, hz), 1e-6);
      EXPECT_NEAR(df[phase][i], run().value(A1240, P::DISSIPATION_FACTOR, phase, 0, hz), 1e-6);
    }
  }
  EXPECT_EQ(nullptr, run().find(A1160, P::DISSIPATION_FACTOR, 0, 0));
}

}  // namespace
