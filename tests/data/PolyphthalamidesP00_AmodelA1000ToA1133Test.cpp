// The Amodel base resins A-1000 to A-6000, a separator, A-1115 HS and
// A-1133 HS (zDefinePolyphthalamidesP00): records and counts, the expansion
// by flow direction with its density, the elastic constants from E and v,
// the resistivity pair, and A-1133 HS's creep, rupture, isochronous, melt
// and dielectric sets with their labels, notes and test conditions made at
// load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long A1000 = 3044, A4000 = 3045, A5000 = 3046, A6000 = 3047, A1115 = 3041, A1133 = 3020;

const Polyphthalamides& run() { return classRun(0, 7); }

const Record RECORDS[] = {
    {A1000, "Amodel A-1000 base resin", 396.1, 586.15, 0, 1, 0},
    {A4000, "Amodel A-4000 base resin", 373.1, 598.15, 0, 1, 0},
    {A5000, "Amodel A-5000 base resin", 362.1, 0, 0, 1, 0},
    {A6000, "Amodel A-6000 base resin", 361.1, 0, 0, 1, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {A1115, "Amodel A-1115 HS", 396.1, 0, 15, 1, 1},
    {A1133, "Amodel A-1133 HS", 396.1, 586.15, 33, 53, 18},
};

TEST(PolyphthalamidesP00_AmodelA1000ToA1133, AppendsSevenRecordsWithTheSeparatorBetweenResinsAndGrades) {
  expectRecords(run(), RECORDS);
  const Material& separator = run().record(4);
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ("", str(separator.getOtherNames()));
  // The base resins share one list of other names and one composition.
  for (long uid : {A4000, A5000, A6000}) {
    EXPECT_EQ(str(run().byId(A1000).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ(str(run().byId(A1000).getComposition()), str(run().byId(uid).getComposition())) << uid;
  }
  const std::string ul = str(UserLabels::getULFlammability("HB", "3.2"));
  EXPECT_EQ(ul, str(run().byId(A1000).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(A1133).getMaterialNote()).find(ul + ", "));
  for (long uid : {A4000, A5000, A6000, A1115}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// The resins' specific-heat curves end where the guide's figure does, two
// of them at .16; A-5000 and A-6000 carry their melting points only in the
// curve's note.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, SpecificHeatCurvesAndTheirEnds) {
  const struct {
    long uid;
    double lo, hi;
    bool noted;
  } rows[] = {
      {A1000, 312, 579, false}, {A4000, 308, 583.16, false}, {A5000, 309, 557, true}, {A6000, 308, 578.16, true}};
  for (const auto& r : rows) {
    const BlockOfData& d = run().at(r.uid, P::SPECIFIC_HEAT, 0);
    EXPECT_EQ(r.lo, d.getTemperature(0)) << r.uid;
    EXPECT_EQ(r.hi, d.getTemperature(d.getNumOfEqu())) << r.uid;
    EXPECT_EQ(r.noted, str(d.note).find("Tm = ") == 0) << r.uid;
    EXPECT_GT(run().value(r.uid, P::SPECIFIC_HEAT, 0, -1, r.hi), run().value(r.uid, P::SPECIFIC_HEAT, 0, -1, r.lo));
  }
  EXPECT_EQ(423.16, run().at(A1115, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
}

// Along, across and weighted over the flow, 273 to 473.16 K: the relations
// of each direction, the weighted sets one third parallel and two thirds
// transverse, and the density 1.48 g/cm3 at 293 K carried along them.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, ExpansionByFlowDirectionAndItsDensity) {
  EXPECT_NEAR(1.48, expectFlowExpansion(run(), A1133, {1e-12, 1e-14, 1e-6, 3e-5}), 1e-6);
}

// G = E / (2 (1 + v)) and K = E / (3 (1 - 2 v)) with v = 0.41 and E the ISO
// 527 modulus at 293 K to one decimal.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, ShearAndBulkModuliFromEAndV) { expectModuliFromEAndV(run(), A1133); }

// Both moisture states are written by one loop over resistivity and
// conductivity, the second pass storing the first's numbers.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, ResistivityStoredAlikeAsConductivity) {
  expectResistivityPair(run(), A1133, 1e14);
  const BlockOfData &r = run().at(A1133, P::ELECTRICAL_RESISTIVITY, 1),
                    &c = run().at(A1133, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(5e-14, PolyarylamidesTest::valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-20);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, r.note)),
            str(c.note));
}

// Young's modulus in three phases: ASTM values, the ISO curve and the
// compression curve at phase level from the older guide; the surface
// resistivity alone carries release 992.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, PhasesReferencesAndVersions) {
  EXPECT_NE(nullptr, run().find(A1133, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_NE(nullptr, run().find(A1133, P::ELASTIC_MODULUS, 1, 0));
  EXPECT_NE(str(run().at(A1133, P::ELASTIC_MODULUS, 2).getReference()),
            str(run().at(A1133, P::ELASTIC_MODULUS, 1, 0).getReference()));
  EXPECT_EQ(str(run().at(A1133, P::ELASTIC_MODULUS, 0, 0).getEquation(0)),
            str(run().at(A1133, P::ELASTIC_MODULUS, 0, 1).getEquation(0)));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(A1133, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  for (int i = 0; i < 7; ++i)
    PolyarylamidesTest::expectVersionsOf(run(), i,
                                         [](int p) { return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948"; });
}

// The melt lines in the liquid phase only, at 325, 335 and 345 C converted
// at load, each lower than the one before, citing one data sheet.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, MeltViscosityInTheLiquidPhase) {
  EXPECT_EQ(nullptr, run().find(A1133, P::APPARENT_VISCOSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(A1133, P::APPARENT_VISCOSITY, 1));
  const BlockOfData& first = run().at(A1133, P::APPARENT_VISCOSITY, 1, 0);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(A1133, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(598.15 + 10 * o, d.getRefTemperatureK(), 1e-9) << o;
    EXPECT_EQ("", str(d.note)) << o;
    EXPECT_EQ(str(first.getReference()), str(d.getReference())) << o;
    for (double rate : {50.0, 1000.0, 10000.0})
      if (o > 0) {
        EXPECT_LT(run().value(A1133, P::APPARENT_VISCOSITY, 1, o, rate),
                  run().value(A1133, P::APPARENT_VISCOSITY, 1, o - 1, rate));
      }
  }
  EXPECT_EQ(nullptr, run().find(A1133, P::APPARENT_VISCOSITY, 1, 3));
}

// Creep modulus by test temperature and loading mode: the label made of the
// stress and mode, the stress as the extra value, one note per mode.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, CreepModulusLabelsAndConditions) {
  using C = ConstantsForPlasticsData;
  const struct {
    int phase, orientation;
    double celsius, stress;
    const TextConstant& mode;
  } rows[] = {{0, 0, 23, 13.8, C::CREEP_MOD_IN_TENSION},    {0, 1, 23, 34, C::CREEP_MOD_IN_COMPRESSION},
              {0, 2, 23, 34.5, C::CREEP_MOD_IN_TENSION},    {0, 3, 23, 69, C::CREEP_MOD_IN_FLEXURE},
              {1, 0, 100, 28, C::CREEP_MOD_IN_COMPRESSION}, {2, 0, 125, 13.8, C::CREEP_MOD_IN_TENSION},
              {2, 1, 125, 34.5, C::CREEP_MOD_IN_TENSION},   {3, 0, 150, 21, C::CREEP_MOD_IN_COMPRESSION},
              {4, 0, 175, 13.8, C::CREEP_MOD_IN_TENSION},   {4, 1, 175, 34.5, C::CREEP_MOD_IN_TENSION}};
  const std::string tensionNote = str(run().at(A1133, P::CREEP_MODULUS_PLASTICS, 0, 0).note);
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.phase << " " << r.orientation);
    const BlockOfData& d = run().at(A1133, P::CREEP_MODULUS_PLASTICS, r.phase, r.orientation);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(r.stress, r.mode)),
              run().orientationLabel(A1133, P::CREEP_MODULUS_PLASTICS, r.phase, r.orientation));
    EXPECT_NEAR(r.celsius + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(r.stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string note = str(d.note);
    EXPECT_EQ(note.size() - str(r.mode).size(), note.rfind(str(r.mode)));
    if (str(r.mode) == str(C::CREEP_MOD_IN_TENSION)) {
      EXPECT_EQ(tensionNote, note);
    }
  }
  // The 13.8 MPa line at 23 C is the guide's own, 19.75 at 1 h and 14.41 at
  // 2,000 h, above the short-term modulus; its numbers times 0.6894757 (were
  // they 1e5 psi) would lie near the 1 h isochronous line's secant modulus at
  // 34.4 MPa.
  const double creep1h = run().value(A1133, P::CREEP_MODULUS_PLASTICS, 0, 0, 1);
  EXPECT_NEAR(19.7511343, creep1h, 1e-9);
  EXPECT_NEAR(14.4078, run().value(A1133, P::CREEP_MODULUS_PLASTICS, 0, 0, 2000), 1e-4);
  EXPECT_GT(creep1h, 1.4 * run().value(A1133, P::ELASTIC_MODULUS, 1, 0, 296.15));
  const double secant = run().value(A1133, P::ISOCHRONOUS_CREEP, 0, 0, 0.00282) / 0.00282 / 1000;
  EXPECT_NEAR(secant, 0.6894757 * creep1h, 0.15 * secant);
}

// The isochronous lines by time, the later lines lower at each strain.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, IsochronousLinesByTime) {
  expectIsochronousLines(run(), A1133, 0.00282);
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 1; o < 4; ++o)
      EXPECT_LT(run().value(A1133, P::ISOCHRONOUS_CREEP, phase, o, 0.002),
                run().value(A1133, P::ISOCHRONOUS_CREEP, phase, o - 1, 0.002))
          << phase << " " << o;
}

// Stress rupture shares one note; creep strength has no 125 C line at 1 %
// plastic strain, and a higher strain takes a higher stress.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, RuptureAndCreepStrength) {
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(str(run().at(A1133, P::STRESS_RUPTURE, 0, 0).note), str(run().at(A1133, P::STRESS_RUPTURE, 0, o).note));
    EXPECT_EQ(1e10,
              run().at(A1133, P::STRESS_RUPTURE, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ(nullptr, run().find(A1133, P::CREEP_STRENGTH, 2, 0));
  const double strain[] = {0.5, 0.75, 1};
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& d = run().at(A1133, P::CREEP_STRENGTH, phase, 1);
    EXPECT_EQ(strain[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_NEAR(448.15, d.getRefTemperatureK(), 1e-9);
    if (phase > 0) {
      EXPECT_GT(run().value(A1133, P::CREEP_STRENGTH, phase, 1, 100),
                run().value(A1133, P::CREEP_STRENGTH, phase - 1, 1, 100));
    }
  }
  EXPECT_EQ(10.0, run().at(A1133, P::CREEP_STRENGTH, 1, 0).getTemperature(0));
}

// The dielectric notes hold the limited-data text after the moisture
// state; tested at 23 C, converted at load.
TEST(PolyphthalamidesP00_AmodelA1000ToA1133, DielectricNotes) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    for (int phase = 0; phase < 2; ++phase) {
      const BlockOfData& d = run().at(A1133, p, phase, 0);
      EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
      const std::string note = str(d.note);
      EXPECT_NE(std::string::npos, note.find(", " + str(UserLabels::limitedData("")).substr(0, 13))) << p;
    }
}

}  // namespace
