// A separator and Amodel AT-1002 HS, AT-1116 HS and AT-5001
// (zDefinePolyphthalamidesP07): their records and counts, the guide's
// straight lines to 100 C and their notes, the elastic constants from E and
// v, the expansion by flow direction with its density, the resistivity
// pairs beside the surface resistivity, the dielectric lines, and the
// conductivity AT-1116 HS shares with A-1115 HS.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long AT1002 = 3028, AT1116 = 3039, AT5001 = 3038, A1115 = 3041;

const Polyphthalamides& run() { return classRun(7, 4); }

const Record RECORDS[] = {{-1, "-----", 0, 0, 0, 0, 0},
                          {AT1002, "Amodel AT-1002 HS", 0, 588.15, 0, 19, 14},
                          {AT1116, "Amodel AT-1116 HS", 396.1, 583.15, 16, 16, 13},
                          {AT5001, "Amodel AT-5001", 362.1, 573.15, 0, 17, 15}};

TEST(PolyphthalamidesP07_AmodelAT1002ToAT5001, AppendsASeparatorAndThreeToughenedGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("C", str(run().record(0).getElementFamily()));
  EXPECT_EQ(0u, str(run().byId(AT1116).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "3.2")) + ", "));
  // The two grades without filler share the tail of their notes.
  const std::string a = str(run().byId(AT1002).getMaterialNote()), b = str(run().byId(AT5001).getMaterialNote());
  EXPECT_EQ(a.substr(a.find(", ")), b.substr(b.find(", ")));
  EXPECT_NE(a, b);
}

// The surface resistivity from the data sheet alone is release 992; the
// loops beside it keep the default, AT-1002 HS's citing the newer guide,
// AT-5001's the older, written after its flexural sets.
TEST(PolyphthalamidesP07_AmodelAT1002ToAT5001, ResistivityPairsBesideTheSurfaceResistivity) {
  for (int i = 1; i < 4; ++i)
    PolyarylamidesTest::expectVersionsOf(run(), i,
                                         [](int p) { return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948"; });
  expectResistivityPair(run(), AT1002, 1e14);
  expectResistivityPair(run(), AT5001, 4e13);
  EXPECT_NEAR(2.5e-14, run().value(AT5001, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
  EXPECT_EQ(str(ReferencesSolvay::SOLVAY_AMODEL_DESIGN_GUIDE_2014_PDF),
            str(run().at(AT1002, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  EXPECT_EQ(str(ReferencesSolvay::SOLVAY_AMODEL_DESIGN_GUIDE_2002_PDF),
            str(run().at(AT5001, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  for (long uid : {AT1002, AT5001})
    EXPECT_EQ(str(ReferencesSolvay::SOLVAY_DATA_SHEET),
              str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference()))
        << uid;
  EXPECT_EQ(nullptr, run().find(AT1116, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(AT1116, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

// G = E / (2 (1 + v)) and K = E / (3 (1 - 2 v)) with E = 2.8, 6.9 and 2.3
// GPa: the ASTM modulus of the unfilled grades, the ISO line at 293 K of
// AT-1116 HS to one decimal.
TEST(PolyphthalamidesP07_AmodelAT1002ToAT5001, ShearAndBulkModuliFromEAndV) {
  const struct {
    long uid;
    double e;
  } rows[] = {{AT1002, run().value(AT1002, P::ELASTIC_MODULUS, 0, 0, 293.15)},
              {AT1116, std::round(10 * run().value(AT1116, P::ELASTIC_MODULUS, 1, 0, 293)) / 10},
              {AT5001, run().value(AT5001, P::ELASTIC_MODULUS, 0, 0, 293.15)}};
  for (const auto& r : rows) expectModuliFromE(run(), r.uid, r.e);
  EXPECT_NEAR(6.9, rows[1].e, 1e-12);
}

// The guide's lines from 293 to 373.16 K, straight: the ISO ones at phase
// 1, AT-1002 HS's yield strength at phase 0 where AT-5001 has a single
// value; AT-1116 HS's notes end in the limited data, the others' begin
// with it.
TEST(PolyphthalamidesP07_AmodelAT1002ToAT5001, StraightLinesToOneHundredDegrees) {
  const std::string limited = "limited data, ";
  const struct {
    long uid;
    int p, phase;
  } rows[] = {
      {AT1002, P::YIELD_STRENGTH, 0},     {AT1002, P::PERCENT_ELONGATION, 1}, {AT1002, P::ELASTIC_MODULUS, 1},
      {AT1002, P::FLEXURAL_STRENGTH, 1},  {AT1002, P::FLEXURAL_MODULUS, 1},   {AT1116, P::ULTIMATE_TENSILE_STRENGTH, 1},
      {AT1116, P::PERCENT_ELONGATION, 1}, {AT1116, P::ELASTIC_MODULUS, 1},    {AT1116, P::FLEXURAL_STRENGTH, 1},
      {AT1116, P::FLEXURAL_MODULUS, 1},   {AT5001, P::ELASTIC_MODULUS, 1},    {AT5001, P::FLEXURAL_STRENGTH, 1},
      {AT5001, P::FLEXURAL_MODULUS, 1}};
  const std::string tail = str(UserLabels::limitedData("$$23C$$ and $$100C$$"));
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.p);
    const BlockOfData& d = run().at(r.uid, r.p, r.phase, 0);
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(373.16, d.getTemperature(1));
    const double mid = run().value(r.uid, r.p, r.phase, 0, 333.08);
    EXPECT_NEAR((run().value(r.uid, r.p, r.phase, 0, 293) + run().value(r.uid, r.p, r.phase, 0, 373.16)) / 2, mid,
                1e-9 * mid);
    const std::string note = str(d.note);
    if (r.uid == AT1116) {
      EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
    } else {
      EXPECT_EQ(0u, note.find(limited));
    }
  }
  EXPECT_TRUE(run().at(AT5001, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_EQ(run().phaseLabel(AT1002, P::YIELD_STRENGTH, 0), run().phaseLabel(AT5001, P::YIELD_STRENGTH, 0));
  // AT-1002 HS's flexural notes carry the limited data twice and no state.
  const std::string flexural = str(run().at(AT1002, P::FLEXURAL_STRENGTH, 1, 0).note);
  EXPECT_EQ(limited.size(), flexural.find(tail));
  EXPECT_EQ(std::string::npos, flexural.find("DAM"));
  EXPECT_EQ(flexural, str(run().at(AT1002, P::FLEXURAL_MODULUS, 1, 0).note));
}

// The older guide's expansion of all three, 273 to 473.16 K, its six- and
// seven-digit texts agreeing to 2e-9 1/K in the mean coefficient, and the
// densities 1.13, 1.28 and 1.10 g/cm3 carried along it to 2e-4.
TEST(PolyphthalamidesP07_AmodelAT1002ToAT5001, ExpansionByFlowDirectionAndItsDensity) {
  const struct {
    long uid;
    double rho;
  } rows[] = {{AT1002, 1.13}, {AT1116, 1.28}, {AT5001, 1.10}};
  for (const auto& r : rows) {
    for (int o = 0; o < 3; ++o) PolyarylamidesTest::expectExpansionRelations(run(), r.uid, o, 273, 473.16, 2e-9);
    EXPECT_NEAR(r.rho, expectGuideExpansion(run(), r.uid, 273, 473.16, {1e-8, 1e-10, 1e-4, 2e-4}), 2e-4) << r.uid;
    EXPECT_EQ("DAM", run().phaseLabel(r.uid, P::DENSITY, 0));
  }
}

// The dielectric lines at 23 C converted at load, 60 Hz to 1 MHz: the
// permittivity without an x term, the same at both ends; both grades
// store one dry dissipation-factor text.
TEST(PolyphthalamidesP07_AmodelAT1002ToAT5001, DielectricLines) {
  for (long uid : {AT1002, AT5001})
    for (int phase = 0; phase < 2; ++phase) {
      SCOPED_TRACE(testing::Message() << uid << " " << phase);
      const BlockOfData &k = run().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, phase, 0),
                        &f = run().at(uid, P::DISSIPATION_FACTOR, phase, 0);
      EXPECT_NEAR(296.15, k.getRefTemperatureK(), 1e-9);
      EXPECT_NEAR(296.15, f.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, f.getEquationType());
      EXPECT_EQ(run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, phase, 0, 60),
                run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, phase, 0, 1e6));
      EXPECT_EQ(str(k.note), str(f.note));
      EXPECT_EQ(1e6, f.getTemperature(1));
    }
  EXPECT_EQ(str(run().at(AT1002, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)),
            str(run().at(AT5001, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)));
  EXPECT_NE(str(run().at(AT1002, P::DISSIPATION_FACTOR, 1, 0).getEquation(0)),
            str(run().at(AT5001, P::DISSIPATION_FACTOR, 1, 0).getEquation(0)));
}

// AT-1116 HS's conductivity is A-1115 HS's, text and breakpoints, the note
// naming that grade before its own.
TEST(PolyphthalamidesP07_AmodelAT1002ToAT5001, ConductivityOfA1115) {
  const Polyphthalamides& p00 = classRun(0, 7);
  const BlockOfData &t = run().at(AT1116, P::THERMAL_CONDUCTIVITY, 0, 0),
                    &a = p00.at(A1115, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(a.getEquation(0)), str(t.getEquation(0)));
  EXPECT_EQ(a.getTemperature(0), t.getTemperature(0));
  EXPECT_EQ(423.16, t.getTemperature(1));
  const std::string note = str(t.note);
  EXPECT_EQ(note.size() - str(a.note).size(), note.rfind(str(a.note)));
  EXPECT_NE(std::string::npos, note.find(p00.byId(A1115).getFullName().text()));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(AT1116, P::THERMAL_CONDUCTIVITY, 0));
  for (long uid : {AT1002, AT5001}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0, 0)) << uid;
}

}  // namespace
