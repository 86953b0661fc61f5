// zDefineThermalCondPolymersP01: behind a separator, the thermally and
// electrically conductive CoolPoly E grades E2 (LCP), E3609, E3617 and
// E3629 (PA6).
#include <gtest/gtest.h>

#include "data/ThermalCondPolymersP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace tcp00;
constexpr long E2 = 13130, E3609 = 13131, E3617 = 13132, E3629 = 13133;

const Run& run() { return classRun(1, 5); }

const Record ROWS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {E2, "CoolPoly E2", 0, 0, 0, 10, 12},
    {E3609, "CoolPoly E3609", 0, 493.15, 0, 17, 14},
    {E3617, "CoolPoly E3617", 0, 0, 0, 1, 15},
    {E3629, "CoolPoly E3629", 0, 0, 0, 11, 13},
};
// None, LCP, PA6, PA6, PA6.
const int TYPES[] = {0, 18, 30, 30, 30};

const double ISO527 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
             D638 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN;

}  // namespace

// The separator opens the class; E3609's melting point is PA6's, 220 C;
// E3617 alone has no note.
TEST(ThermalCondPolymersP00_CoolPolyEGrades, RecordsAndIdentity) {
  expectRecords(run(), ROWS, TYPES);
  EXPECT_EQ(1, run().separators());
  EXPECT_EQ(0, DataTest::countDataSets(run().record(0)));
  EXPECT_EQ("", str(run().byId(E3617).getMaterialNote()));
  for (long uid : {E2, E3609, E3629}) EXPECT_FALSE(str(run().byId(uid).getMaterialNote()).empty()) << uid;
  for (long uid : {E2, E3617, E3629}) EXPECT_EQ(0.0, run().byId(uid).getTmp()) << uid;
  EXPECT_EQ(str(run().byId(E3617).getOtherNames()), str(run().byId(E3629).getOtherNames()));
}

TEST(ThermalCondPolymersP00_CoolPolyEGrades, DataSetIdentifiers) {
  struct Id {
    long uid;
    int p, q, o;
    const char* id;
  } const IDS[] = {
      {E2, P::THERMAL_CONDUCTIVITY, 0, 1, "13130|1|0|1"},
      {E2, P::ELASTIC_MODULUS, 0, -1, "13130|3|0|-1"},
      {E3609, P::ENG_STRESS_ENG_STRAIN, 1, 0, "13131|35|1|0"},
      {E3609, P::ELASTIC_MODULUS, 0, 0, "13131|3|0|0"},
      {E3629, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, "13133|50|0|-1"},
  };
  for (const Id& i : IDS) EXPECT_EQ(i.id, str(run().at(i.uid, i.p, i.q, i.o).getDatasetUniqueIdentifierStr()));
}

// Two directions for E2 and E3629 (flow, thruplane), four for E3609 and
// E3617 (flow, crossflow, thruplane, average); the diffusivities the
// conductivity over the density times the specific heat: E2's density line
// at 293 K with 0.9 J/(g-K), E3617's 1.62 g/cm3 with 1.2, E3629's density
// line with 1.21.  E3609 gives no specific heat and no diffusivity.
TEST(ThermalCondPolymersP00_CoolPolyEGrades, ConductivityAndDiffusivity) {
  expectConductivityAndDiffusivity(run(), E2, 2, run().value(E2, P::DENSITY, 0, -1, 293.0), 0.9);
  expectConductivityAndDiffusivity(run(), E3617, 4, singleValue(run(), E3617, P::DENSITY), 1.2);
  expectConductivityAndDiffusivity(run(), E3629, 2, run().value(E3629, P::DENSITY, 0, -1, 293.0), 1.21);
  expectConductivityAndDiffusivity(run(), E3609, 4, 0, 0);
  expectAverageOfThreeDirections(run(), E3617, true);
  expectAverageOfThreeDirections(run(), E3609, false);
  for (long uid : {E2, E3629})
    EXPECT_EQ("thruplane direction", run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 1)) << uid;
  for (long uid : {E3609, E3617})
    EXPECT_EQ("crossflow direction", run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 1)) << uid;
}

// The expansion by flow direction and the density from its weighted
// average: E2 8.0E-06 and 9.0E-06 1/K from 1.84 g/cm3, E3609 2.1E-05 and
// 5.2E-05 from 1.50, E3629 2.2E-05 and 6.3E-05 from 1.60; E3617 has
// neither, only its density of 1.62 at room temperature.
TEST(ThermalCondPolymersP00_CoolPolyEGrades, ExpansionAndDensity) {
  expectExpansionGroup(run(), E2, 8.0e-6, 9.0e-6);
  expectExpansionGroup(run(), E3609, 2.1e-5, 5.2e-5);
  expectExpansionGroup(run(), E3629, 2.2e-5, 6.3e-5);
  EXPECT_NEAR(2.8128e-4, run().value(E2, P::DL_L, 0, 0, 328.16), 1e-10);
  expectDensityFromWeightedExpansion(run(), E2, 1.84, 1e-5);
  expectDensityFromWeightedExpansion(run(), E3609, 1.50, 1e-5);
  expectDensityFromWeightedExpansion(run(), E3629, 1.60, 1e-5);
  EXPECT_FALSE(DataTest::dataSet(run().byId(E3617), P::DL_L, 0));
  EXPECT_TRUE(run().at(E3617, P::DENSITY, 0).isSinglePointData());
}

// E3609 is given dry and conditioned: the moduli, flexural values and
// shear and bulk moduli at orientation "dry", E and v giving G and K; the
// tensile strength and elongation curves (dry, orientation 0) beside
// conditioned single values (orientation 1) under one phase.
TEST(ThermalCondPolymersP00_CoolPolyEGrades, E3609DryAndConditioned) {
  expectModuliFromEAndV(run(), E3609, 0);
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::FLEXURAL_MODULUS,
                P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ("dry", run().orientationLabel(E3609, p, 0, 0)) << p;
    EXPECT_EQ(0u, str(run().at(E3609, p, 0, 0).note).find("dry")) << p;
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(run().at(E3609, p, 0, 0).isSinglePointData());
    EXPECT_TRUE(run().at(E3609, p, 0, 1).isSinglePointData());
    EXPECT_EQ(0u, run().orientationLabel(E3609, p, 0, 1).find("conditioned"));
    EXPECT_EQ(0u, run().orientationLabel(E3609, p, 0, 0).find("dry"));
  }
  // The elongation's inner breakpoints 296 and 358 K.
  const BlockOfData& el = run().at(E3609, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(3, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_EQ(358.0, el.getTemperature(2));
}

namespace {
const StressStrain CURVES[] = {
    {E3609, 0, 0, -30, D638, 1},  {E3609, 0, 1, 23, D638, 1},  {E3609, 0, 2, 85, D638, 1},
    {E3609, 0, 3, 140, D638, 1},  {E3609, 1, 0, 23, D638, 1},  {E3617, 0, 0, 23, ISO527, 2},
    {E3629, 0, 0, 23, ISO527, 2},
};
}  // namespace

// Every stress-strain curve tested to fracture at its temperature, rising
// from the origin: E3609's to ASTM D638 at the strain rate of 5 mm/min on
// two phases (dry at four temperatures, conditioned at one), E3617's and
// E3629's to ISO 527.
TEST(ThermalCondPolymersP00_CoolPolyEGrades, StressStrainCurves) {
  for (const StressStrain& s : CURVES) expectStressStrain(run(), s);
  EXPECT_EQ(0u, run().phaseLabel(E3609, P::ENG_STRESS_ENG_STRAIN, 0).find("dry"));
  EXPECT_EQ(0u, run().phaseLabel(E3609, P::ENG_STRESS_ENG_STRAIN, 1).find("conditioned"));
  EXPECT_EQ(str(run().at(E3617, P::ENG_STRESS_ENG_STRAIN, 0, 0).note),
            str(run().at(E3629, P::ENG_STRESS_ENG_STRAIN, 0, 0).note));
  for (int o = 1; o < 4; ++o)
    EXPECT_EQ(str(run().at(E3609, P::ENG_STRESS_ENG_STRAIN, 0, 0).note),
              str(run().at(E3609, P::ENG_STRESS_ENG_STRAIN, 0, o).note));
}

// E3609's dry curves break where its tensile strength and elongation
// curves give at the test temperatures, within 1 % and 0.03 % strain; the
// conditioned one at the conditioned strength and elongation.  E3629's
// breaks at its 52 MPa; E3617's quoted curve ends at 50.6 MPa, 8 % above
// its stated 47, the sheet's own.
TEST(ThermalCondPolymersP00_CoolPolyEGrades, StressStrainBreaksOnTheTensileData) {
  const StressStrain dry[] = {CURVES[0], CURVES[1], CURVES[2], CURVES[3]};
  expectBreaksOnTheTensileCurves(run(), dry, 0.01, 0.03);
  EXPECT_NEAR(singleValue(run(), E3609, P::ULTIMATE_TENSILE_STRENGTH, 1), breakingStress(run(), CURVES[4]), 1e-3);
  EXPECT_NEAR(singleValue(run(), E3609, P::PERCENT_ELONGATION, 1), breakingStrainPct(run(), CURVES[4]), 1e-9);
  EXPECT_NEAR(singleValue(run(), E3629, P::ULTIMATE_TENSILE_STRENGTH, 0), breakingStress(run(), CURVES[6]), 0.01);
  EXPECT_NEAR(50.6, breakingStress(run(), CURVES[5]), 0.1);
  // E3629's zones meet in slope too, the first at the tensile modulus.
  const double x = 0.0031, h = 1e-7;
  auto s = [](double e) { return run().value(E3629, P::ENG_STRESS_ENG_STRAIN, 0, 0, e); };
  EXPECT_NEAR((s(x) - s(x - h)) / h, (s(x + h) - s(x)) / h, 1.0);
  EXPECT_NEAR(singleValue(run(), E3629, P::ELASTIC_MODULUS) * 1000, (s(h) - s(0)) / h, 1e-3);
}

// E2's and E3609's pairs store one number noted by the shared reciprocal
// builder; E3629's pair notes each pass with the other property's bound:
// the resistivity with the conductivity's maximum, the conductivity with
// the resistivity's minimum, as its surface resistivity (version "992")
// takes the conductivity's maximum.
TEST(ThermalCondPolymersP00_CoolPolyEGrades, ResistivitiesAndTheirBounds) {
  PolymerGradesTest::expectResistivityPairOf(run(), E2, 0.001, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), E3609, 0.02, 0);
  EXPECT_EQ(0u, run().orientationLabel(E3609, P::ELECTRICAL_RESISTIVITY, 0, 0).find("dry"));
  const BlockOfData &r = run().at(E3629, P::ELECTRICAL_RESISTIVITY, 0, 0),
                    &c = run().at(E3629, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  const std::string standard = afterBound(str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_CONDUCTIVITY, standard.c_str())),
            str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                P::ELECTRICAL_CONDUCTIVITY,
                ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, standard.c_str()))),
            str(c.note));
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(1.0, run().value(E3629, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-9);
  const BlockOfData& s = run().at(E3629, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_CONDUCTIVITY,
                                                                      afterBound(str(s.note)).c_str())),
            str(s.note));
  for (long uid : {E2, E3609, E3617, E3629})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << uid << ": " << p << "|" << q << "|" << o;
    });
}
