// The CoolPoly PPS grades E5101 and E5127 of zDefineThermalCondPolymersP02
// (with the class's records as a whole): the sources, the values to ISO 527
// and ISO 178, the conductivity by flow direction and its average, the
// E5101's resistivity bounds, its expansion split at the glass transition
// with the density along it, the E5127's strength and elongation curves
// and the stress-strain curves at 5 mm/min.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermalCondPolymersP02_Support.h"

namespace {

using namespace tcp02;

const Run& run() { return tcpRun(2, 6); }

constexpr long E5101 = 13134, E5127 = 13135;

}  // namespace

TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, AppendsTwoCoolPolyGradesASeparatorAndThreeMakrolonGrades) {
  const std::string rh = ", Vicat softening temperature (50N) = $$145C$$, breakdown strength (LL(1 mm)LL) = DS(";
  const Identity rows[] = {
      {{E5101, "CoolPoly E5101", 363.15, 553.15, 0, 8, 11}, "PPS TCP", "", "thermally and electrically conductive PPS",
       str(UserLabels::getULFlammability("V-0", "1")), 80},
      {{E5127, "CoolPoly E5127", 0, 0, 0, 5, 8}, "PPS TCP", "", "PPS", "", 80},
      {{-1, "", 0, 0, 0, 0, 0}, "", "", "", "", 0},
      {{13911, "Makrolon TC110", 0, 0, 3.0, 10, 12}, "polycarbonate PC", "PC-TD30",
       "1% to 5% CC(TiO2)CC filled PC" + str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING),
       rh.substr(2) + "40 kV/mm)DS", 45},
      {{13912, "Makrolon TC110 FR", 0, 0, 1.0, 10, 12}, "flame retardant filled polycarbonate PC", "PC-(TD25+MD5) FR",
       "0.1% to 1% CC(TiO2)CC filled, flame retardant, PC",
       str(UserLabels::getULFlammability("V-0", "1.5")) + rh + "39 kV/mm)DS", 45},
      {{13913, "Makrolon TC210", 0, 0, 3.0, 10, 10}, "polycarbonate PC", "PC-TD40", "1% to 5% CC(TiO2)CC filled, PC",
       str(UserLabels::getULFlammability("HB", "1")) +
           ", Vicat softening temperature (50N) = $$146C$$, breakdown strength (LL(1 mm)LL) = DS(40 kV/mm)DS",
       45},
  };
  expectIdentities(run(), rows);
  // The separator carries no data; the unique IDs jump across it.
  EXPECT_EQ(0, DataTest::countDataSets(run().record(2)));
  EXPECT_EQ(13911, run().record(3).getUniqueID());
}

TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, EverySetCitesTheCelaneseSheet) {
  EXPECT_EQ(19, expectSources(run(), E5101, ReferencesCelanese::CELANESE_DATASHEET));
  EXPECT_EQ(13, expectSources(run(), E5127, ReferencesCelanese::CELANESE_DATASHEET));
}

// The moduli and flexural values at phase level by their standard; the
// E5101's tensile strength and elongation at orientation 0 of their own
// phase; the E5127 gives those two only as curves.
TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, MechanicalValuesByStandard) {
  struct Value {
    long uid;
    int property;
    double v;
  };
  const Value phaseLevel[] = {{E5101, P::ELASTIC_MODULUS, 11.6},    {E5101, P::FLEXURAL_MODULUS, 13.0},
                              {E5101, P::FLEXURAL_STRENGTH, 76.0},  {E5127, P::ELASTIC_MODULUS, 14.96},
                              {E5127, P::FLEXURAL_MODULUS, 15.2},   {E5127, P::FLEXURAL_STRENGTH, 81.0}};
  for (const Value& v : phaseLevel) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.property);
    EXPECT_DOUBLE_EQ(v.v, run().value(v.uid, v.property, 0, -1, 293.15));
    const std::string standard = v.property == P::ELASTIC_MODULUS ? "527" : "178";
    EXPECT_EQ("ISO " + standard, run().phaseLabel(v.uid, v.property, 0));
    EXPECT_EQ("ISO(" + standard + ")ISO", str(run().at(v.uid, v.property, 0).note));
    EXPECT_EQ(nullptr, run().orientation(v.uid, v.property, 0, 0));
  }
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(5));
  EXPECT_DOUBLE_EQ(44.0, run().value(E5101, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(E5101, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(speed + ", ISO(527)ISO", str(run().at(E5101, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
  EXPECT_DOUBLE_EQ(0.43, run().value(E5101, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(E5101, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(E5101, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(speed + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(E5101, P::PERCENT_ELONGATION, 0, 0).note));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
    EXPECT_FALSE(run().at(E5127, p, 0, 0).isSinglePointData()) << p;
}

// Four orientations: flow, crossflow, through the plane and their mean.
TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, ConductivityByFlowDirectionAndItsAverage) {
  const char* labels[] = {"flow direction", "crossflow direction", "thruplane direction"};
  const double k[][3] = {{0.2, 0.15, 0.035}, {0.133, 0.128, 0.022}};
  const long uids[] = {E5101, E5127};
  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE(uids[g]);
    for (int o = 0; o < 3; ++o) {
      EXPECT_DOUBLE_EQ(k[g][o], run().value(uids[g], P::THERMAL_CONDUCTIVITY, 0, o, 293.15));
      EXPECT_EQ(labels[o], run().orientationLabel(uids[g], P::THERMAL_CONDUCTIVITY, 0, o));
      EXPECT_EQ(std::string(labels[o]) + ", ASTM(E1461)ASTM", str(run().at(uids[g], P::THERMAL_CONDUCTIVITY, 0, o).note));
    }
    const double mean = (k[g][0] + k[g][1] + k[g][2]) / 3;
    // Single values are stored to seven digits.
    EXPECT_NEAR(mean, run().value(uids[g], P::THERMAL_CONDUCTIVITY, 0, 3, 293.15), 1e-6 * mean);
    EXPECT_EQ("average of the 3 directions", run().orientationLabel(uids[g], P::THERMAL_CONDUCTIVITY, 0, 3));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uids[g], P::THERMAL_CONDUCTIVITY, 0));
  }
  EXPECT_DOUBLE_EQ(1.61, run().value(E5127, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("ISO(1183)ISO", str(run().at(E5127, P::DENSITY, 0).note));
}

// A lower bound of the resistivity: the conductivity reads the upper one.
TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, ResistivityIsALowerBound) {
  expectBoundedResistivityPair(run(), E5101, 0.0017, "IEC 62631-3-1", [](int p) {
    return ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(62631-3-1)IEC");
  });
  EXPECT_EQ(0u, str(run().at(E5101, P::ELECTRICAL_RESISTIVITY, 0, 0).note)
                    .rfind(str(ConstantsForEstimatedFrom::MINIMUM_VALUE), 0));
  EXPECT_EQ(0u, str(run().at(E5101, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note).rfind("maximum value", 0));
  EXPECT_EQ(nullptr, run().find(E5127, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// Split at the glass transition: dL/L zero at 293 K and continuous at
// 363 K, the mean coefficient its quotient by T - 293 K, the weighted
// average (parallel + 2 transverse) / 3; no CTE; the density falls with
// the weighted average's volume growth from 1.71 g/cm3 at 293 K.
TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, ExpansionAcrossTheGlassTransition) {
  const std::string tg = ", " + str(ConstantsForPlasticsData::TG_WARNING);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(flowDirection(o));
    const BlockOfData &dll = run().at(E5101, P::DL_L, 0, o), &mte = run().at(E5101, P::MTE, 0, o);
    for (const BlockOfData* d : {&dll, &mte}) {
      ASSERT_EQ(2, d->getNumOfEqu());
      EXPECT_EQ(233.0, d->getTemperature(0));
      EXPECT_EQ(363.0, d->getTemperature(1));
      EXPECT_EQ(423.16, d->getTemperature(2));
      EXPECT_EQ(293.0, d->getRefTemperatureK());
      EXPECT_EQ(tg, str(d->note).substr(str(d->note).size() - tg.size()));
    }
    EXPECT_EQ(nullptr, run().orientation(E5101, P::CTE, 0, o));
    EXPECT_NEAR(0.0, DataTest::curveValue(dll, 293.0), 1e-8);
    EXPECT_NEAR(DataTest::polynomialValue(dll.getEquation(0), 363.0), DataTest::polynomialValue(dll.getEquation(1), 363.0),
                1e-8);
    for (double t = 233; t <= 423.16; t += 5) {
      if (std::fabs(t - 293) < 1) continue;
      const double quotient = DataTest::curveValue(dll, t) / (t - 293);
      EXPECT_NEAR(quotient, DataTest::curveValue(mte, t), 3e-4 * quotient) << t;
    }
  }
  // The parallel direction: -6.6E-4 at 233 K, 7.7E-4 at 363 K, 1.91304E-3 at
  // 423.16 K.
  EXPECT_NEAR(-6.6e-4, run().value(E5101, P::DL_L, 0, 0, 233), 1e-9);
  EXPECT_NEAR(7.7e-4, run().value(E5101, P::DL_L, 0, 0, 363), 1e-9);
  EXPECT_NEAR(1.91304e-3, run().value(E5101, P::DL_L, 0, 0, 423.16), 1e-9);
  for (double t : {233.0, 300.0, 363.0, 400.0, 423.16}) {
    const double par = run().value(E5101, P::DL_L, 0, 0, t), trv = run().value(E5101, P::DL_L, 0, 1, t);
    EXPECT_NEAR((par + 2 * trv) / 3, run().value(E5101, P::DL_L, 0, 2, t), 1e-9) << t;
  }
  const std::string densityNote = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L) + tg;
  // The sheet's density line keeps within 1.1e-5 g/cm3 of the volume growth.
  expectDensityAlongWeightedExpansion(run(), E5101, 1.71, 2e-5, densityNote);
}

// The E5127's strength and elongation at break from 20 to 130 C, split at
// 80 C: continuous there; the elongation rises throughout.
TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, StrengthAndElongationCurves) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(E5127, p, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(353.0, d.getTemperature(1));
    EXPECT_EQ(403.16, d.getTemperature(2));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 353.0), DataTest::polynomialValue(d.getEquation(1), 353.0),
                1e-3);
    EXPECT_EQ(0u, str(d.note).rfind("limited data, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO", 0));
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(E5127, P::PERCENT_ELONGATION, 0, 0));
  HandbookCheck::Family::expectMonotone(run().byId(E5127), P::PERCENT_ELONGATION, 0, 0,
                                        run().at(E5127, P::PERCENT_ELONGATION, 0, 0), false, 1e-3, NAN, true);
}

// The stress-strain curves end at the break: the E5101's at 23 C short of
// its 44 MPa (41.6 MPa, the source's own); the E5127's at 80 and 130 C
// where its strength and elongation curves put it, at 23 C 0.8 MPa under
// the strength curve (50.9 against 51.1 MPa, the source's own).
TEST(ThermalCondPolymersP02_CoolPolyE5101AndE5127, StressStrainCurvesEndAtTheBreak) {
  EXPECT_EQ(1, expectStressStrainCurves(run(), E5101, {23}, {{0.00431, 41.6}}, 0.1));
  const double uts80 = run().value(E5127, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 353.15),
               uts130 = run().value(E5127, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 403.15);
  const double el80 = run().value(E5127, P::PERCENT_ELONGATION, 0, 0, 353.15) / 100,
               el130 = run().value(E5127, P::PERCENT_ELONGATION, 0, 0, 403.15) / 100;
  EXPECT_NEAR(0.00533, el80, 2e-5);
  EXPECT_NEAR(0.0136, el130, 1e-4);
  EXPECT_EQ(3, expectStressStrainCurves(run(), E5127, {23, 80, 130}, {{0.004, 50.9}, {0.00533, uts80}, {0.0136, uts130}},
                                        0.1));
  // Below the glass transition the initial modulus stays near the room
  // temperature one; above it, it halves.
  auto initialModulus = [](const BlockOfData& d) { return DataTest::curveValue(d, 1e-5) / 1e-5; };
  const double e23 = initialModulus(run().at(E5127, SS, 0, 0)), e80 = initialModulus(run().at(E5127, SS, 0, 1)),
               e130 = initialModulus(run().at(E5127, SS, 0, 2));
  EXPECT_GT(e23, e80);
  EXPECT_GT(e80, 0.8 * e23);
  EXPECT_NEAR(0.5 * e80, e130, 0.1 * e80);
}
