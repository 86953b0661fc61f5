// Amodel AS-1566 HS, AS-4133 HS and AS-4133 L (zDefinePolyphthalamidesP06):
// their three records and counts, the releases and sources by set, the
// elastic constants from E and v, the expansion by flow direction with its
// density (the sheet's constant coefficients of AS-4133 L), the
// resistivity pairs, AS-4133 HS's phases of its flexural strength, the
// conductivity it shares with AS-1133 HS, its melt and stress-strain
// curves, and the dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long AS1566 = 3036, AS4133HS = 3027, AS4133L = 15059, AS1133 = 3025;

const Polyphthalamides& run() { return classRun(6, 3); }

const Record RECORDS[] = {{AS1566, "Amodel AS-1566 HS", 396.1, 584.15, 66, 17, 16},
                          {AS4133HS, "Amodel AS-4133 HS", 373.1, 593.15, 33, 20, 20},
                          {AS4133L, "Amodel AS-4133 L", 0, 593.15, 33, 10, 13}};

TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, AppendsThreeRecordsWithoutASeparator) {
  expectRecords(run(), RECORDS);
  const std::string ul = str(UserLabels::getULFlammability("HB", "3.2")) + ", ";
  for (long uid : {AS1566, AS4133HS}) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(ul)) << uid;
  EXPECT_EQ("", str(run().byId(AS4133L).getMaterialNote()));
}

// The surface resistivity is release 992 from the data sheet; AS-4133 L's
// data-sheet sets and AS-4133 HS's compressive strength are release 952;
// everything else keeps the default history.
TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, ReleasesAndSourcesBySet) {
  const std::string sheet = str(ReferencesSolvay::SOLVAY_DATA_SHEET);
  PolyarylamidesTest::expectVersionsOf(run(), 0,
                                       [](int p) { return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948"; });
  PolyarylamidesTest::expectVersionsOf(run(), 1, [](int p) {
    return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : p == P::COMPRESSIVE_STRENGTH ? "952" : "948";
  });
  DataTest::forEachDataSet(run().byId(AS4133L), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(d.getReference()) == sheet ? "952" : "948", str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    EXPECT_EQ(p == P::ULTIMATE_TENSILE_STRENGTH || p == P::PERCENT_ELONGATION, str(d.getReference()) != sheet) << p;
  });
  for (long uid : {AS1566, AS4133HS}) {
    EXPECT_EQ(sheet, str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference())) << uid;
  }
  EXPECT_NE(sheet, str(run().at(AS1566, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  EXPECT_EQ(sheet, str(run().at(AS4133HS, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
}

// G and K from E and v: the guide's ISO 527 modulus at 296 K (22.8 and
// 12.6 GPa) for AS-1566 HS and AS-4133 HS, the sheet's dry modulus for
// AS-4133 L, whose moisture states are phases of their own.
TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, ShearAndBulkModuliFromEAndV) {
  const struct {
    long uid;
    double e;
  } rows[] = {{AS1566, std::round(10 * run().value(AS1566, P::ELASTIC_MODULUS, 1, 0, 296)) / 10},
              {AS4133HS, std::round(10 * run().value(AS4133HS, P::ELASTIC_MODULUS, 1, 0, 296)) / 10},
              {AS4133L, run().value(AS4133L, P::ELASTIC_MODULUS, 0, -1, 293.15)}};
  for (const auto& r : rows) expectModuliFromE(run(), r.uid, r.e);
  EXPECT_NEAR(22.8, rows[0].e, 1e-12);
  EXPECT_NEAR(12.6, rows[1].e, 1e-12);
  EXPECT_EQ("conditioned", run().phaseLabel(AS4133L, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(run().value(AS4133L, P::ELASTIC_MODULUS, 0, -1, 293.15),
            run().value(AS4133L, P::ELASTIC_MODULUS, 1, -1, 293.15));
}

// The guide's expansion of AS-1566 HS, 273 to 473.16 K, its six- and
// seven-digit texts agreeing to 2e-9 1/K in the mean coefficient, to 1e-10
// 1/K in the weighted coefficient and 1e-4 of the weighted mean
// coefficient, and the density 1.84 g/cm3 carried along it to 1e-4;
// AS-4133 L's constant coefficients to 363.16 K, each CTE its mean
// coefficient, with 1.45 g/cm3.  AS-4133 HS has none.
TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, ExpansionByFlowDirectionAndItsDensity) {
  for (int o = 0; o < 3; ++o) {
    PolyarylamidesTest::expectExpansionRelations(run(), AS1566, o, 273, 473.16, 2e-9);
    PolyarylamidesTest::expectExpansionRelations(run(), AS4133L, o, 273, 363.16, 1e-10);
    for (double t : {280.0, 330.0, 363.16}) {
      EXPECT_EQ(run().value(AS4133L, P::MTE, 0, o, t), run().value(AS4133L, P::CTE, 0, o, t)) << o;
      EXPECT_EQ(run().value(AS4133L, P::MTE, 0, o, 273), run().value(AS4133L, P::MTE, 0, o, t)) << o;
    }
  }
  EXPECT_NEAR(1.84, expectGuideExpansion(run(), AS1566, 273, 473.16, {1e-8, 1e-10, 1e-4, 1e-4}), 1e-4);
  EXPECT_NEAR(1.45, expectGuideExpansion(run(), AS4133L, 273, 363.16, {1e-9, 1e-12, 1e-6, 1e-5}), 1e-4);
  EXPECT_EQ(nullptr, run().find(AS4133HS, P::DL_L, 0, 0));
  EXPECT_EQ(nullptr, run().find(AS4133HS, P::DENSITY, 0, 0));
  EXPECT_TRUE(run().at(AS4133HS, P::DENSITY, 0).isSinglePointData());
}

// AS-1566 HS's one resistivity and AS-4133 HS's two, dry as molded and at
// 50 % RH in phases of their own, stored alike as conductivity.
TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, ResistivityStoredAlikeAsConductivity) {
  expectResistivityPair(run(), AS1566, 1e14);
  expectResistivityPair(run(), AS4133HS, 2e14);
  const BlockOfData &r = run().at(AS4133HS, P::ELECTRICAL_RESISTIVITY, 1),
                    &c = run().at(AS4133HS, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(2e-13, PolyarylamidesTest::valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-19);
  EXPECT_EQ("50% RH", run().phaseLabel(AS4133HS, P::ELECTRICAL_CONDUCTIVITY, 1));
  EXPECT_EQ(nullptr, run().find(AS1566, P::ELECTRICAL_RESISTIVITY, 1));
}

// AS-4133 HS's flexural strength: the curve at phase level in "DAM", the
// 50 % RH value at yield in phase 1; no phase holds both kinds of set.  Its
// conductivity is AS-1133 HS's, the note saying so.
TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, FlexuralPhasesAndTheSharedConductivity) {
  EXPECT_FALSE(run().at(AS4133HS, P::FLEXURAL_STRENGTH, 0).isSinglePointData());
  EXPECT_EQ(nullptr, run().find(AS4133HS, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(AS4133HS, P::FLEXURAL_STRENGTH, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(AS4133HS, P::FLEXURAL_STRENGTH, 1, 0));
  for (int phase = 0; phase < 2; ++phase)
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(AS4133L, P::FLEXURAL_STRENGTH, phase, 0));
  const Polyphthalamides& p05 = classRun(5, 8);
  const BlockOfData &t = run().at(AS4133HS, P::THERMAL_CONDUCTIVITY, 0, 0),
                    &s = p05.at(AS1133, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(s.getEquation(0)), str(t.getEquation(0)));
  EXPECT_EQ(s.getTemperature(1), t.getTemperature(1));
  const std::string note = str(t.note);
  EXPECT_EQ(note.size() - str(s.note).size(), note.rfind(str(s.note)));
  EXPECT_NE(std::string::npos, note.find(p05.byId(AS1133).getFullName().text()));
}

// The melt lines at 330, 340 and 350 C converted at load over each run's
// own shear rates, in the liquid phase only; the stress-strain curves at
// seven temperatures from -40 to 200 C, dry at the sheet's strain rate,
// from zero to the strain at fracture.
TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, MeltAndStressStrainCurvesOfAS4133HS) {
  EXPECT_EQ(nullptr, run().find(AS4133HS, P::APPARENT_VISCOSITY, 0, 0));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(AS4133HS, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(603.15 + 10 * o, d.getRefTemperatureK(), 1e-9) << o;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    EXPECT_LT(d.getTemperature(0), 100.0);
    EXPECT_GT(d.getTemperature(1), 2000.0);
  }
  PolyarylamidesTest::expectTensileConditions(
      run(), AS4133HS, "dry", ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_11403_UNKNOWN_MM_MIN,
      {-40, 23, 80, 100, 120, 150, 200});
  double last = 0;
  for (int o = 0; o < 7; ++o) {
    const double end = run().at(AS4133HS, P::ENG_STRESS_ENG_STRAIN, 0, o).getTemperature(1);
    EXPECT_GT(end, last) << o;
    last = end;
  }
  EXPECT_EQ(0.0668, last);
}

// The dielectric lines at 23 C converted at load: AS-1566 HS dry only, its
// dissipation factor from 1 MHz, constant; AS-4133 HS dry and at 50 % RH
// from 60 Hz, the permittivity constant from 1 MHz.
TEST(PolyphthalamidesP06_AmodelAS1566ToAS4133L, DielectricLines) {
  const struct {
    long uid;
    int p, phase;
    double lo, hi;
  } rows[] = {{AS1566, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 100, 1e9},
              {AS1566, P::DISSIPATION_FACTOR, 0, 1e6, 1e9},
              {AS4133HS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 60, 1e9},
              {AS4133HS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 60, 1e6},
              {AS4133HS, P::DISSIPATION_FACTOR, 0, 60, 1e9},
              {AS4133HS, P::DISSIPATION_FACTOR, 1, 60, 1e6}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.p << " " << r.phase);
    const BlockOfData& d = run().at(r.uid, r.p, r.phase, 0);
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(r.lo, d.getTemperature(0));
    EXPECT_EQ(r.hi, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ(nullptr, run().find(AS1566, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0));
  EXPECT_EQ(run().value(AS1566, P::DISSIPATION_FACTOR, 0, 0, 1e6),
            run().value(AS1566, P::DISSIPATION_FACTOR, 0, 0, 1e9));
  EXPECT_EQ(run().value(AS4133HS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 2e6),
            run().value(AS4133HS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e9));
}

}  // namespace
