// Amodel AT-6115 HS, ET-1000 HS, ET-1001 L and FR-4133
// (zDefinePolyphthalamidesP08): their records, separators and counts, the
// mechanical sets by test standard and moisture state, the elastic
// constants from E and v, the expansion by flow direction with its density,
// the resistivity pair beside the surface resistivity, the sister grades'
// conductivity and the dielectric lines with their test temperature
// converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long AT6115 = 3040, ET1000 = 3029, ET1001 = 3030, FR4133 = 3032;

const Polyphthalamides& run() { return classRun(8, 6); }

const Record RECORDS[] = {{AT6115, "Amodel AT-6115 HS", 361.1, 580.15, 15, 18, 16},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {ET1000, "Amodel ET-1000 HS", 0, 583.15, 0, 15, 11},
                          {ET1001, "Amodel ET-1001 L", 396.1, 583.15, 0, 15, 11},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {FR4133, "Amodel FR-4133", 373.1, 596.15, 33, 18, 16}};

// The surface resistivities carry release 992 and all of ET-1000 HS's
// expansion and density release 952; every other set 948.
TEST(PolyphthalamidesP08_AmodelAT6115ToFR4133, AppendsSixRecordsWithTheirVersions) {
  expectRecords(run(), RECORDS);
  const std::string ul = str(UserLabels::getULFlammability("HB", "3.2")) + ", ";
  for (long uid : {AT6115, ET1000}) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(ul)) << uid;
  for (int i : {0, 5})
    PolyarylamidesTest::expectVersionsOf(run(), i,
                                         [](int p) { return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948"; });
  PolyarylamidesTest::expectVersionsOf(
      run(), 2, [](int p) { return p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY ? "952" : "948"; });
  PolyarylamidesTest::expectVersionsOf(run(), 3, [](int) { return "948"; });
}

// Phase 0, named after the ASTM method, holds the value dry as molded
// (orientation 0) and at 50 % RH (1); phase 1, the ISO method, the dry
// curve against temperature.  The unfilled grades give a yield strength
// curve in place of the tensile strength, in phase 0 named "ISO 527".
TEST(PolyphthalamidesP08_AmodelAT6115ToFR4133, MechanicalSetsByStandardAndMoistureState) {
  const int props[] = {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS, P::FLEXURAL_STRENGTH,
                       P::FLEXURAL_MODULUS};
  for (long uid : {AT6115, ET1000, ET1001, FR4133})
    for (int p : props) {
      SCOPED_TRACE(testing::Message() << uid << " " << p);
      if (p == P::ULTIMATE_TENSILE_STRENGTH && (uid == ET1000 || uid == ET1001)) {
        EXPECT_EQ(nullptr, run().find(uid, p, 0, 0));
        EXPECT_EQ(nullptr, run().find(uid, p, 1, 0));
        const BlockOfData& y = run().at(uid, P::YIELD_STRENGTH, 0, 0);
        EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::YIELD_STRENGTH, 0));
        EXPECT_EQ(373.16, y.getTemperature(1));
        EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 1, 0));
        continue;
      }
      EXPECT_TRUE(run().at(uid, p, 0, 0).isSinglePointData());
      EXPECT_TRUE(run().at(uid, p, 0, 1).isSinglePointData());
      const BlockOfData& c = run().at(uid, p, 1, 0);
      EXPECT_FALSE(c.isSinglePointData());
      EXPECT_EQ(293.0, c.getTemperature(0));
      EXPECT_EQ(uid == FR4133 ? 449.0 : 373.16, c.getTemperature(c.getNumOfEqu()));
      EXPECT_EQ(0.0, c.getRefTemperatureK());
      EXPECT_EQ(nullptr, run().find(uid, p, 1, 1));
    }
  EXPECT_EQ(nullptr, run().find(AT6115, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(2, run().at(FR4133, P::PERCENT_ELONGATION, 1, 0).getNumOfEqu());
  EXPECT_EQ(423.0, run().at(FR4133, P::PERCENT_ELONGATION, 1, 0).getTemperature(1));
}

// G and K from E (the ISO 527 modulus to one decimal) and v in the unfilled
// grades.  The pairs of the glass-filled grades are the source's own, each
// made from one modulus: FR-4133's from 14.7 GPa, its ISO 527 modulus at
// 293 K to within 1 %, AT-6115 HS's from 13.4 GPa, not this grade's 5.5.
TEST(PolyphthalamidesP08_AmodelAT6115ToFR4133, ShearAndBulkModuliFromEAndV) {
  for (long uid : {ET1000, ET1001}) expectModuliFromEAndV(run(), uid);
  for (long uid : {AT6115, FR4133}) {
    SCOPED_TRACE(uid);
    const double v = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    const double fromG = 2 * (1 + v) * run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15),
                 fromK = 3 * (1 - 2 * v) * run().value(uid, P::BULK_MODULUS, 0, -1, 293.15);
    EXPECT_NEAR(fromG, fromK, 1e-6);
    EXPECT_NEAR(uid == FR4133 ? 14.7 : 13.4, fromG, 1e-6);
  }
  EXPECT_NEAR(14.7, run().value(FR4133, P::ELASTIC_MODULUS, 1, 0, 293), 0.01 * 14.7);
  for (long uid : {AT6115, ET1000, ET1001, FR4133})
    EXPECT_EQ(str(run().at(uid, P::POISSONS_RATIO, 0).getReference()),
              str(run().at(uid, P::SHEAR_MODULUS, 0).getReference()))
        << uid;
}

// Along, across and weighted over the flow, 273 to 473.16 K, with the
// density carried along the weighted dL/L.  The weighted sets of
// AT-6115 HS and ET-1001 L are (parallel + 2 transverse) / 3; those of
// ET-1000 HS and FR-4133 are fits of their own, and across the flow
// ET-1000 HS splits at 323 K, its second segments fitted apart.
TEST(PolyphthalamidesP08_AmodelAT6115ToFR4133, ExpansionByFlowDirectionAndItsDensity) {
  EXPECT_NEAR(1.22, expectFlowExpansion(run(), AT6115, {1e-8, 1e-10, 1e-4, 1e-3}), 0.01);
  EXPECT_NEAR(1.15, expectFlowExpansion(run(), ET1001, {1e-8, 1e-10, 1e-4, 1e-3}), 0.01);
  for (long uid : {ET1000, FR4133})
    for (int o = 0; o < 3; ++o) {
      if (uid == ET1000 && o == 1) continue;
      PolyarylamidesTest::expectExpansionRelations(run(), uid, o, 273, 473.16, 1e-8);
    }
  const BlockOfData& across = run().at(ET1000, P::DL_L, 0, 1);
  ASSERT_EQ(2, across.getNumOfEqu());
  EXPECT_EQ(323.0, across.getTemperature(1));
  EXPECT_EQ(str(run().at(ET1000, P::MTE, 0, 1).getEquation(0)), str(run().at(ET1000, P::CTE, 0, 1).getEquation(0)));
  EXPECT_NEAR(0.0, run().value(ET1000, P::DL_L, 0, 1, 293), 1e-7);
  for (long uid : {AT6115, ET1000, ET1001, FR4133}) {
    EXPECT_EQ(0.0, run().at(uid, P::DENSITY, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(293.0, run().at(uid, P::MTE, 0, 2).getRefTemperatureK()) << uid;
  }
}

// The glass-filled grades: a surface resistivity from the data sheet, and
// the guide's volume resistivity stored alike as conductivity.
TEST(PolyphthalamidesP08_AmodelAT6115ToFR4133, ResistivityPairBesideTheSurfaceResistivity) {
  for (long uid : {AT6115, FR4133}) {
    expectResistivityPair(run(), uid, 1e14);
    const BlockOfData &s = run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0),
                      &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(1e15, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(str(s.note), str(r.note));
    EXPECT_NE(str(s.getReference()), str(r.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  }
  for (long uid : {ET1000, ET1001}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
}

// The conductivity of a glass-filled grade is its sister grade's, the note
// naming it ahead of the family's one text for the guide's conductivity.
TEST(PolyphthalamidesP08_AmodelAT6115ToFR4133, ConductivityOfTheSisterGrades) {
  const std::string a = str(run().at(AT6115, P::THERMAL_CONDUCTIVITY, 0, 0).note),
                    f = str(run().at(FR4133, P::THERMAL_CONDUCTIVITY, 0, 0).note);
  const std::string tail = "dry as molded (DAM), ASTM(F433)ASTM";
  EXPECT_EQ(a.size() - tail.size(), a.rfind(tail));
  EXPECT_EQ(f.size() - tail.size(), f.rfind(tail));
  EXPECT_NE(std::string::npos, a.find("A-1115 HS"));
  EXPECT_NE(std::string::npos, f.find("AS-1133 HS"));
  for (long uid : {AT6115, FR4133}) {
    EXPECT_EQ(423.16, run().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1)) << uid;
    EXPECT_EQ("DAM", run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
  }
  EXPECT_EQ(nullptr, run().find(ET1000, P::THERMAL_CONDUCTIVITY, 0, 0));
}

// AT-6115 HS: permittivity against ln(frequency) to 1 GHz and the
// dissipation factor ln-ln from 1 MHz, in phase "DAM" with notes of their
// own; FR-4133: both against ln(frequency) split at 1 MHz in phase
// "ASTM D150", one note, the segments meeting.
TEST(PolyphthalamidesP08_AmodelAT6115ToFR4133, DielectricLines) {
  for (long uid : {AT6115, FR4133})
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9) << uid << " " << p;
      EXPECT_EQ(1e9, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(uid == AT6115 ? "DAM" : "ASTM D150", run().phaseLabel(uid, p, 0));
    }
  const BlockOfData &dk = run().at(AT6115, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &df = run().at(AT6115, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_NE(str(dk.note), str(df.note));
  EXPECT_NE((int)dk.getEquationType(), (int)df.getEquationType());
  EXPECT_EQ(1e6, df.getTemperature(0));
  EXPECT_EQ(str(run().at(FR4133, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).note),
            str(run().at(FR4133, P::DISSIPATION_FACTOR, 0, 0).note));
  EXPECT_NEAR(3.5, run().value(FR4133, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.014, run().value(FR4133, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-5);
  EXPECT_NEAR(4.8, run().value(FR4133, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-6);
  EXPECT_NEAR(0.008, run().value(FR4133, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-6);
  EXPECT_EQ(nullptr, run().find(ET1001, P::DISSIPATION_FACTOR, 0, 0));
}

}  // namespace
