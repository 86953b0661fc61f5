// The Veradel 3000 series grades (zDefinePolyethersulfonesP05): the
// separator and the records in the sheets' order (3300 PREM before 3300
// PREM MR), the powder grades' expansion and density, the mechanical
// values, resistivity pairs, expansion relations and dielectric lines of
// the others.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long V3100 = 12881, V3100P = 12882, V3200 = 12883, V3200P = 12884, V3300 = 12886, V3300MR = 12885,
               V3400P = 12890, V3500 = 12891;
constexpr long POWDERS[] = {V3100P, V3200P, V3400P};
constexpr long SHEETS[] = {V3200, V3300, V3300MR, V3500};
constexpr int EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(5, 9); }

const double TG220 = TempConversion::convertCtoK(220);

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",                0,      0, 0, 0, 0},
    {V3100,   "Veradel 3100",         498.15, 0, 0, 4, 7},
    {V3100P,  "Veradel 3100P",        TG220,  0, 0, 4, 0},
    {V3200,   "Veradel 3200",         0,      0, 0, 6, 6},
    {V3200P,  "Veradel 3200P",        TG220,  0, 0, 4, 0},
    {V3300,   "Veradel 3300 PREM",    0,      0, 0, 6, 6},
    {V3300MR, "Veradel 3300 PREM MR", 0,      0, 0, 6, 7},
    {V3400P,  "Veradel 3400P",        TG220,  0, 0, 4, 0},
    {V3500,   "Veradel 3500",         0,      0, 0, 6, 6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// 3100's 225 C is stored as its glass transition, not as a melting point;
// the powder grades carry no note; every grade shares the sheets' names.
TEST(PolyethersulfonesP05_Veradel3000Grades, AppendsASeparatorAndEightGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0.0, run().byId(V3100).getTmp());
  EXPECT_EQ(TempConversion::convertCtoK(225), run().byId(V3100).getTg());
  for (int i = 1; i < 9; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(text(run().byId(V3100).getOtherNames()), text(m.getOtherNames()));
    EXPECT_EQ(text(run().byId(V3100).getComposition()), text(m.getComposition()));
    const bool powder = m.getTg() == TG220;
    EXPECT_EQ(powder, text(m.getMaterialNote()).empty());
    if (!powder) {
      EXPECT_NE(std::string::npos, text(m.getMaterialNote()).find(", breakdown strength = DS("));
    }
  }
  EXPECT_EQ(text(run().byId(V3200).getMaterialNote()), text(run().byId(V3300).getMaterialNote()));
  EXPECT_EQ(text(run().byId(V3300MR).getMaterialNote()), text(run().byId(V3500).getMaterialNote()));
}

// Every set cites the data sheet at the default version but 3100's surface
// resistivity ("992").
TEST(PolyethersulfonesP05_Veradel3000Grades, ReferencesAndVersions) {
  int surfaces = 0;
  for (int i = 1; i < 9; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << run().record(i).getUniqueID() << ": " << p << "|" << q << "|" << r);
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      surfaces += surface;
      EXPECT_EQ(surface ? std::string("992") : text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                text(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(text(run().at(V3100, P::DENSITY, 0).getReference()), text(d.getReference()));
    });
  }
  EXPECT_EQ(1, surfaces);
  EXPECT_EQ(1e14, run().value(V3100, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The powder grades hold one and the same expansion and density, nothing
// else.
TEST(PolyethersulfonesP05_Veradel3000Grades, PowderGradesShareTheirExpansion) {
  for (long uid : POWDERS) {
    SCOPED_TRACE(uid);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(text(run().at(V3100P, p, 0, 0).getEquation(0)), text(run().at(uid, p, 0, 0).getEquation(0))) << p;
    }
    EXPECT_EQ(text(run().at(V3100P, P::DENSITY, 0).getEquation(0)), text(run().at(uid, P::DENSITY, 0).getEquation(0)));
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 0));
  }
}

// The mechanical values: 3100's elongation at break (a minimum), the
// others' at yield; only 3300 PREM MR gives a tensile strength; the four
// grades of one sheet share their values.
TEST(PolyethersulfonesP05_Veradel3000Grades, MechanicalValues) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(V3100, EL, 0, 0));
  EXPECT_EQ(0u, text(run().at(V3100, EL, 0, 0).note).find(text(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
  for (long uid : SHEETS) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, EL, 0));
    for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      EXPECT_EQ(run().value(V3200, p, 0, -1, 293.15), run().value(uid, p, 0, -1, 293.15)) << p;
    }
    EXPECT_EQ(run().value(V3200, EL, 0, 0, 293.15), run().value(uid, EL, 0, 0, 293.15));
    EXPECT_EQ(uid == V3300MR, run().find(uid, UTS, 0) != nullptr);
  }
  EXPECT_EQ("ASTM D790", run().phaseLabel(V3100, P::FLEXURAL_MODULUS, 0));
  // The flexural modulus near the tensile one, the strength above the
  // tensile strength.
  EXPECT_NEAR(run().value(V3300MR, P::ELASTIC_MODULUS, 0, -1, 293.15),
              run().value(V3300MR, P::FLEXURAL_MODULUS, 0, -1, 293.15), 0.1);
  EXPECT_GT(run().value(V3300MR, P::FLEXURAL_STRENGTH, 0, -1, 293.15), run().value(V3300MR, UTS, 0, -1, 293.15));
}

// The resistivity pairs: 1e14 ohm-m for 3100, 1.7e13 for the others of the
// sheets, the conductivity reading the reciprocal.
TEST(PolyethersulfonesP05_Veradel3000Grades, ResistivityPairs) {
  PolymerGradesTest::expectResistivityPairOf(run(), V3100, 1e14, -1);
  for (long uid : SHEETS) PolymerGradesTest::expectResistivityPairOf(run(), uid, 1.7e13, -1);
  for (long uid : POWDERS) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// The expansion along the flow, 0 to 100 C: dL/L zero at 293 K with the
// constant coefficient as slope; the density the room-temperature density
// over (1 + dL/L) cubed; 3500's mean coefficient keeps its sheet's note.
TEST(PolyethersulfonesP05_Veradel3000Grades, ExpansionAndDensity) {
  for (int i = 1; i < 9; ++i) {
    const long uid = run().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    const double a = run().value(uid, P::CTE, 0, 0, 300);
    EXPECT_EQ(a, run().value(uid, P::MTE, 0, 0, 350));
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, 0, 293), 1e-10);
    EXPECT_NEAR(a * 80, run().value(uid, P::DL_L, 0, 0, 373), 1e-9);
    EXPECT_EQ(273.0, run().at(uid, P::DENSITY, 0).getTemperature(0));
    const double rho = run().value(uid, P::DENSITY, 0, -1, 293);
    EXPECT_NEAR(1.37, rho, 1e-4);
    for (double T : {273.0, 323.0, 373.0}) {
      EXPECT_NEAR(rho / std::pow(1 + run().value(uid, P::DL_L, 0, 0, T), 3), run().value(uid, P::DENSITY, 0, -1, T),
                  1e-4)
          << T;
    }
    EXPECT_EQ(text(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(uid, P::MTE, 0, 0));
    const std::string mte = text(run().at(uid, P::MTE, 0, 0).note);
    EXPECT_EQ(uid == V3500, mte != text(run().at(V3200, P::MTE, 0, 0).note));
  }
  EXPECT_GT(run().value(V3100, P::CTE, 0, 0, 300), run().value(V3200, P::CTE, 0, 0, 300));
  EXPECT_GT(run().value(V3200, P::CTE, 0, 0, 300), run().value(V3100P, P::CTE, 0, 0, 300));
}

// The dielectric lines of the four grades of one sheet: the permittivity's
// two lines meet at 1 kHz; 3100 has none.
TEST(PolyethersulfonesP05_Veradel3000Grades, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (long uid : SHEETS) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(run().value(uid, DK, 0, 0, 999.999), run().value(uid, DK, 0, 0, 1000.001), 1e-5);
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(uid, DF, 0, 0).getRefTemperatureK());
    EXPECT_LT(run().value(uid, DF, 0, 0, 60), run().value(uid, DF, 0, 0, 1e6));
  }
  EXPECT_EQ(nullptr, run().find(V3100, DK, 0, 0));
}

}  // namespace
