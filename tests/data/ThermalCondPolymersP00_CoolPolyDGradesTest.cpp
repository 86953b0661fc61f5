// zDefineThermalCondPolymersP00: the electrically insulating CoolPoly D
// grades D3612 (PA6), D5120 (PPS), D5506 and D5522 (LCP) and D8102 (TPE).
#include <gtest/gtest.h>

#include "data/ThermalCondPolymersP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace tcp00;
constexpr long D3612 = 13125, D5120 = 13126, D5506 = 13127, D5522 = 13128, D8102 = 13129;

const Run& run() { return classRun(0, 5); }

const Record ROWS[] = {
    {D3612, "CoolPoly D3612", 0, 0, 0, 1, 21}, {D5120, "CoolPoly D5120", 0, 0, 0, 7, 6},
    {D5506, "CoolPoly D5506", 0, 0, 0, 7, 11}, {D5522, "CoolPoly D5522", 0, 0, 0, 11, 17},
    {D8102, "CoolPoly D8102", 0, 0, 0, 1, 9},
};
// PA6, PPS, LCP, LCP, TPE.
const int TYPES[] = {30, 80, 18, 18, 93};

const double ISO527 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;

}  // namespace

TEST(ThermalCondPolymersP00_CoolPolyDGrades, RecordsAndIdentity) {
  expectRecords(run(), ROWS, TYPES);
  EXPECT_EQ(0, run().separators());
  EXPECT_EQ(str(run().byId(D5506).getOtherNames()), str(run().byId(D5522).getOtherNames()));
  // The dielectric figures are in the notes only, no set of their own.
  for (long uid : {D3612, D5506, D5522}) {
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("Dk = ")) << uid;
    EXPECT_FALSE(DataTest::dataSet(run().byId(uid), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0)) << uid;
  }
  for (long uid : {D5120, D8102}) EXPECT_EQ(std::string::npos, str(run().byId(uid).getMaterialNote()).find("Dk"));
}

TEST(ThermalCondPolymersP00_CoolPolyDGrades, DataSetIdentifiers) {
  struct Id {
    long uid;
    int p, q, o;
    const char* id;
  } const IDS[] = {
      {D3612, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, "13125|50|0|-1"},
      {D3612, P::THERMAL_DIFFUSIVITY, 0, 3, "13125|25|0|3"},
      {D5120, P::ENG_STRESS_ENG_STRAIN, 0, 4, "13126|35|0|4"},
      {D5522, P::DENSITY, 0, -1, "13128|24|0|-1"},
      {D8102, P::PERCENT_ELONGATION, 0, 0, "13129|29|0|0"},
  };
  for (const Id& i : IDS) EXPECT_EQ(i.id, str(run().at(i.uid, i.p, i.q, i.o).getDatasetUniqueIdentifierStr()));
}

// Four directions where an average is given, two for D5120, three for
// D8102; each diffusivity the conductivity over density times specific
// heat: 1.62 g/cm3 and 1.2 J/(g-K) for D3612, D5522's density curve at
// 293 K and 1.38 J/(g-K).
TEST(ThermalCondPolymersP00_CoolPolyDGrades, ConductivityAndDiffusivity) {
  expectConductivityAndDiffusivity(run(), D3612, 4, singleValue(run(), D3612, P::DENSITY), 1.2);
  expectConductivityAndDiffusivity(run(), D5522, 4, run().value(D5522, P::DENSITY, 0, -1, 293.0), 1.38);
  expectConductivityAndDiffusivity(run(), D5120, 2, 0, 0);
  expectConductivityAndDiffusivity(run(), D5506, 4, 0, 0);
  expectConductivityAndDiffusivity(run(), D8102, 3, 0, 0);
  expectAverageOfThreeDirections(run(), D3612, true);
  expectAverageOfThreeDirections(run(), D5522, true);
  expectAverageOfThreeDirections(run(), D5506, false);
  EXPECT_EQ("thruplane direction", run().orientationLabel(D5120, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ("crossflow direction", run().orientationLabel(D8102, P::THERMAL_CONDUCTIVITY, 0, 1));
}

// D3612's and D8102's shear and bulk moduli follow from E and v; their
// Poisson's ratios carry no note.  The moduli and flexural values are
// phase-level sets, the tensile strength and elongation orientation-level.
TEST(ThermalCondPolymersP00_CoolPolyDGrades, MechanicalLayout) {
  for (long uid : {D3612, D8102}) {
    expectModuliFromEAndV(run(), uid, -1);
    EXPECT_EQ("", str(run().at(uid, P::POISSONS_RATIO, 0).note));
  }
  for (long uid : {D3612, D5120, D5506, D5522, D8102}) {
    SCOPED_TRACE(uid);
    EXPECT_TRUE(DataTest::dataSet(run().byId(uid), P::ELASTIC_MODULUS, 0));
    EXPECT_TRUE(DataTest::orientation(run().byId(uid), P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    EXPECT_FALSE(DataTest::dataSet(run().byId(uid), P::ULTIMATE_TENSILE_STRENGTH, 0));
  }
}

// The tensile labels name the cross-head speed: 5 mm/min for D3612 and
// the curves, 50 for D5522, and for D8102 a label of 50 over a note of 5,
// as its sheet gives them.
TEST(ThermalCondPolymersP00_CoolPolyDGrades, CrossHeadSpeeds) {
  struct Speed {
    long uid;
    int label, note;
  } const SPEEDS[] = {{D3612, 5, 5}, {D5120, 5, 5}, {D5506, 5, 5}, {D5522, 50, 50}, {D8102, 50, 5}};
  for (const Speed& s : SPEEDS) {
    SCOPED_TRACE(s.uid);
    const std::string label = str(UserLabels::getCrossHeadSpeedLabel(s.label)),
                      note = str(UserLabels::getCrossHeadSpeedNote(s.note));
    EXPECT_EQ(label, run().orientationLabel(s.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    EXPECT_EQ(0u, str(run().at(s.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note).find(note + ", "));
    EXPECT_EQ(0u, str(run().at(s.uid, P::PERCENT_ELONGATION, 0, 0).note).find(note + ", "));
    const std::string elongation = s.uid == D5120 || s.uid == D5506
                                       ? run().orientationLabel(s.uid, P::PERCENT_ELONGATION, 0, 0)
                                       : run().phaseLabel(s.uid, P::PERCENT_ELONGATION, 0);
    EXPECT_NE(std::string::npos, elongation.find(label));
  }
}

// One number stored twice, noted by its bound in max-min order: the
// resistivity's maximum, the conductivity's minimum with the reciprocal
// appended; the surface resistivities (version "992", the only sets of
// that version) noted as minima.
TEST(ThermalCondPolymersP00_CoolPolyDGrades, ResistivitiesAndTheirBounds) {
  for (long uid : {D3612, D5506, D5522}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    const std::string standard = afterBound(str(r.note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(P::ELECTRICAL_RESISTIVITY, standard.c_str())),
              str(r.note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  P::ELECTRICAL_CONDUCTIVITY,
                  ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(P::ELECTRICAL_CONDUCTIVITY, standard.c_str()))),
              str(c.note));
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NEAR(1e13, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15), 1e7);
    EXPECT_NEAR(1e-13, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-19);
    EXPECT_EQ(run().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0),
              run().orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    const BlockOfData& s = run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("992", str(s.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0u, str(s.note).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
  }
  for (long uid : {D3612, D5120, D5506, D5522, D8102})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << uid << ": " << p << "|" << q << "|" << o;
    });
}

// D5522's expansion by flow direction (8.0E-06 and 6.0E-05 1/K) and the
// density from its weighted average, 1.64 g/cm3 at 293 K; the density's
// slope lies 0.6 % from the expansion's, the sheet's own.
TEST(ThermalCondPolymersP00_CoolPolyDGrades, D5522ExpansionAndDensity) {
  expectExpansionGroup(run(), D5522, 8.0e-6, 6.0e-5);
  EXPECT_NEAR(2.8128e-4, run().value(D5522, P::DL_L, 0, 0, 328.16), 1e-10);
  expectDensityFromWeightedExpansion(run(), D5522, 1.64, 5e-5);
  for (long uid : {D3612, D5120, D5506, D8102}) EXPECT_FALSE(DataTest::dataSet(run().byId(uid), P::DL_L, 0)) << uid;
}

namespace {
const StressStrain CURVES[] = {
    {D3612, 0, 0, 23, ISO527, 1},   {D5120, 0, 0, -40, ISO527, 1}, {D5120, 0, 1, 23, ISO527, 1},
    {D5120, 0, 2, 80, ISO527, 1},   {D5120, 0, 3, 120, ISO527, 1}, {D5120, 0, 4, 150, ISO527, 1},
    {D5506, 0, 0, -30, ISO527, 2},  {D5506, 0, 1, 23, ISO527, 1},  {D5506, 0, 2, 85, ISO527, 1},
    {D5506, 0, 3, 125, ISO527, 1},  {D5506, 0, 4, 160, ISO527, 1}, {D5522, 0, 0, 23, ISO527, 1},
    {D8102, 0, 0, 23, ISO527, 2},
};
}  // namespace

// Every stress-strain curve at 5 mm/min, tested to fracture at its
// temperature, rising from the origin; each record's curves share one
// note and phase label.
TEST(ThermalCondPolymersP00_CoolPolyDGrades, StressStrainCurves) {
  for (const StressStrain& s : CURVES) {
    expectStressStrain(run(), s);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(s.uid, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_EQ(str(run().at(D3612, P::ENG_STRESS_ENG_STRAIN, 0, 0).note),
              str(run().at(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation).note));
  }
}

// D5120's and D5506's curves break where their tensile strength and
// elongation curves give at the test temperatures: D5120's within 0.1 %
// of the strength and 0.03 % strain, D5506's within 1 % and 0.05 %.
TEST(ThermalCondPolymersP00_CoolPolyDGrades, StressStrainBreaksOnTheTensileCurves) {
  const StressStrain d5120[] = {CURVES[1], CURVES[2], CURVES[3], CURVES[4], CURVES[5]};
  expectBreaksOnTheTensileCurves(run(), d5120, 1e-3, 0.03);
  const StressStrain d5506[] = {CURVES[6], CURVES[7], CURVES[8], CURVES[9], CURVES[10]};
  expectBreaksOnTheTensileCurves(run(), d5506, 0.01, 0.05);
  // The single-temperature grades break near their sheets' strength: D3612
  // at 46.9 MPa (48 stated), D5522 at 140 (143 at 50 mm/min), D8102 at
  // 1.69 (1.7).
  EXPECT_NEAR(singleValue(run(), D3612, P::ULTIMATE_TENSILE_STRENGTH, 0), breakingStress(run(), CURVES[0]), 1.5);
  EXPECT_NEAR(singleValue(run(), D5522, P::ULTIMATE_TENSILE_STRENGTH, 0), breakingStress(run(), CURVES[11]), 3.5);
  EXPECT_NEAR(singleValue(run(), D8102, P::ULTIMATE_TENSILE_STRENGTH, 0), breakingStress(run(), CURVES[12]), 0.02);
}

// D8102's two zones meet at 25 % strain in value and in slope.
TEST(ThermalCondPolymersP00_CoolPolyDGrades, D8102ZonesMeetInSlope) {
  const double x = 0.25, h = 1e-6;
  auto s = [](double e) { return run().value(D8102, P::ENG_STRESS_ENG_STRAIN, 0, 0, e); };
  EXPECT_NEAR((s(x) - s(x - h)) / h, (s(x + h) - s(x)) / h, 1e-4);
  EXPECT_NEAR(singleValue(run(), D8102, P::ELASTIC_MODULUS) * 1000, (s(h) - s(0)) / h, 1e-4);
}
