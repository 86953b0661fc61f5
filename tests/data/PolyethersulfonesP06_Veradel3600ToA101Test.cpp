// Veradel 3600 to A-101 (zDefinePolyethersulfonesP06): the records with
// their two separators, versions, 3600's values by ASTM and ISO standard
// and their means, the conducting 3300 SL30, the glass fibre grades, the
// resistivity pairs, expansion along the flow, density and the dielectric
// lines the unfilled grades share.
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

constexpr long V3600 = 12892, V3600P = 12893, SL30 = 12887, GF20 = 12888, GF30 = 12889, A101 = 12894;
constexpr int EL = P::PERCENT_ELONGATION, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(6, 8); }

const double TG220 = TempConversion::convertCtoK(220);

// clang-format off
const Record RECORDS[] = {
    {V3600,  "Veradel 3600",      0,     0, 0,  6, 13},
    {V3600P, "Veradel 3600P",     TG220, 0, 0,  4, 0},
    {-1,     "-----",             0,     0, 0,  0, 0},
    {SL30,   "Veradel 3300 SL30", TG220, 0, 0,  4, 12},
    {GF20,   "Veradel 3320GF",    0,     0, 20, 3, 9},
    {GF30,   "Veradel 3330GF",    0,     0, 30, 5, 8},
    {-1,     "-----",             0,     0, 0,  0, 0},
    {A101,   "Veradel A-101",     0,     0, 0,  6, 6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyethersulfonesP06_Veradel3600ToA101, AppendsSixGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", text(run().byId(V3600P).getMaterialNote()));
  EXPECT_EQ(0u,
            text(run().byId(V3600).getMaterialNote()).find(text(UserLabels::getULFlammability("V-0", "1.5")) + ", "));
  EXPECT_EQ(
      text(UserLabels::getULFlammability("V-0", "0.8")),
      text(run().byId(A101).getMaterialNote()).substr(0, text(UserLabels::getULFlammability("V-0", "0.8")).size()));
  for (long uid : {GF20, GF30}) {
    EXPECT_NE(std::string::npos, text(run().byId(uid).getComposition()).find("% glass fiber reinforced")) << uid;
  }
  int surfaces = 0;
  for (int i = 0; i < 8; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << run().record(i).getUniqueID() << ": " << p << "|" << q << "|" << r);
      surfaces += p == SR;
      EXPECT_EQ(p == SR ? std::string("992") : text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                text(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(text(run().at(V3600, P::ELASTIC_MODULUS, 0).getReference()), text(d.getReference()));
    });
  }
  EXPECT_EQ(2, surfaces);
}

// 3600 gives modulus and flexural values to ASTM (phase 0) and ISO (1) and
// stores their mean in phase 2; its elongations at break and at yield share
// the ISO 527-2 phase.
TEST(PolyethersulfonesP06_Veradel3600ToA101, AstmIsoValuesAndTheirMean) {
  for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    SCOPED_TRACE(p);
    const double astm = run().value(V3600, p, 0, -1, 293.15), iso = run().value(V3600, p, 1, -1, 293.15);
    EXPECT_NEAR((astm + iso) / 2, run().value(V3600, p, 2, -1, 293.15), 1e-6 * astm);
    EXPECT_EQ(0u, run().phaseLabel(V3600, p, 0).find("ASTM D"));
    EXPECT_EQ(0u, run().phaseLabel(V3600, p, 1).find("ISO "));
    EXPECT_EQ(text(ConstantsForPlasticsData::AVEARGE_OF_ASTM_ISO_TEST_STANDARDS), run().phaseLabel(V3600, p, 2));
    EXPECT_EQ(run().phaseLabel(V3600, p, 2), text(run().at(V3600, p, 2).note));
  }
  EXPECT_EQ("ISO 527-2", run().phaseLabel(V3600, EL, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(V3600, EL, 0, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(V3600, EL, 0, 1));
  EXPECT_GT(run().value(V3600, EL, 0, 0, 293.15), run().value(V3600, EL, 0, 1, 293.15));
}

// 3300 SL30 conducts (620 ohm-m, 20,000 ohm at the surface); its modulus
// in tension (phase 0) and compression (1) nearly one; its diffusivity is
// its conductivity over density and specific heat at 20 C, the specific
// heat a rising line from 20 to 200 C; only it gives a yield strength.
TEST(PolyethersulfonesP06_Veradel3600ToA101, ConductingCarbonGrade) {
  PolymerGradesTest::expectResistivityPairOf(run(), SL30, 620, -1);
  EXPECT_EQ(20000.0, run().value(SL30, SR, 0, -1, 293.15));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(SL30, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(SL30, P::ELASTIC_MODULUS, 1));
  EXPECT_NEAR(run().value(SL30, P::ELASTIC_MODULUS, 0, -1, 293.15),
              run().value(SL30, P::ELASTIC_MODULUS, 1, -1, 293.15), 0.2);
  const int CP = P::SPECIFIC_HEAT;
  const double cp = run().value(SL30, CP, 0, -1, 293), k = run().value(SL30, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               rho = run().value(SL30, P::DENSITY, 0, -1, 293.15);
  EXPECT_NEAR(k / (rho * cp * 4.184), run().value(SL30, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15),
              2e-3 * k / (rho * cp * 4.184));
  EXPECT_LT(cp, run().value(SL30, CP, 0, -1, 473.16));
  EXPECT_EQ(473.16, run().at(SL30, CP, 0).getTemperature(1));
  for (int i = 0; i < 8; ++i) {
    const long uid = run().record(i).getUniqueID();
    if (uid == -1) continue;
    EXPECT_EQ(uid == SL30, run().find(uid, P::YIELD_STRENGTH, 0) != nullptr) << uid;
  }
  EXPECT_EQ(453.16, run().at(SL30, P::DL_L, 0, 0).getTemperature(1));
}

// The resistivity pairs; 3330GF's a maximum as resistivity and a minimum as
// conductivity.
TEST(PolyethersulfonesP06_Veradel3600ToA101, ResistivityPairs) {
  for (long uid : {V3600, A101}) PolymerGradesTest::expectResistivityPairOf(run(), uid, 1.7e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), GF20, 1e14, -1);
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  const BlockOfData &r = run().at(GF30, R, 0), &c = run().at(GF30, C, 0);
  EXPECT_EQ(text(r.getEquation(0)), text(c.getEquation(0)));
  EXPECT_NEAR(1e-15, run().value(GF30, C, 0, -1, 293.15), 1e-21);
  EXPECT_EQ(0u, text(r.note).find(text(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(R)) + ", "));
  EXPECT_EQ(0u, text(c.note).find(text(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(C)) + ", "));
  EXPECT_EQ(nullptr, run().find(V3600P, R, 0));
}

// The expansion along the flow of every grade: dL/L zero at 293 K with the
// coefficient as slope; the glass and carbon lower the coefficient; 3600P
// and A-101 share coefficient and density line; the density the
// room-temperature density over (1 + dL/L) cubed.
TEST(PolyethersulfonesP06_Veradel3600ToA101, ExpansionAndDensity) {
  for (int i = 0; i < 8; ++i) {
    const long uid = run().record(i).getUniqueID();
    if (uid == -1) continue;
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run().at(uid, P::DL_L, 0, 0);
    const double a = run().value(uid, P::CTE, 0, 0, 300), hi = dll.getTemperature(1);
    EXPECT_EQ(a, run().value(uid, P::MTE, 0, 0, 300));
    EXPECT_EQ(273.0, dll.getTemperature(0));
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, 0, 293), 1e-10);
    EXPECT_NEAR(a * (hi - 293), run().value(uid, P::DL_L, 0, 0, hi), 1e-9);
    if (const BlockOfData* rho = run().find(uid, P::DENSITY, 0)) {
      if (!rho->isSinglePointData()) {
        EXPECT_NEAR(1.37 / std::pow(1 + run().value(uid, P::DL_L, 0, 0, 373), 3),
                    run().value(uid, P::DENSITY, 0, -1, 373), 1e-4);
      }
    }
  }
  EXPECT_NEAR(0.00416832, run().value(V3600, P::DL_L, 0, 0, 373.16), 1e-9);
  EXPECT_EQ(text(run().at(V3600P, P::MTE, 0, 0).getEquation(0)), text(run().at(A101, P::MTE, 0, 0).getEquation(0)));
  EXPECT_EQ(text(run().at(V3600P, P::DENSITY, 0).getEquation(0)), text(run().at(A101, P::DENSITY, 0).getEquation(0)));
  EXPECT_LT(run().value(GF20, P::CTE, 0, 0, 300), run().value(V3600, P::CTE, 0, 0, 300) / 2);
  EXPECT_LT(run().value(SL30, P::CTE, 0, 0, 300), run().value(GF20, P::CTE, 0, 0, 300));
  EXPECT_GT(run().value(GF30, P::DENSITY, 0, -1, 293.15), run().value(GF20, P::DENSITY, 0, -1, 293.15));
}

// The dielectric lines: 3600 and A-101 share theirs; 3330GF's glass raises
// the permittivity and the losses at 1 MHz.
TEST(PolyethersulfonesP06_Veradel3600ToA101, DielectricLines) {
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    ASSERT_EQ(run().at(V3600, p, 0, 0).getNumOfEqu(), run().at(A101, p, 0, 0).getNumOfEqu());
    for (int s = 0; s < run().at(V3600, p, 0, 0).getNumOfEqu(); ++s) {
      EXPECT_EQ(text(run().at(V3600, p, 0, 0).getEquation(s)), text(run().at(A101, p, 0, 0).getEquation(s)));
    }
    EXPECT_GT(run().value(GF30, p, 0, 0, 1e6), run().value(V3600, p, 0, 0, 1e6));
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(GF30, p, 0, 0).getRefTemperatureK());
  }
  EXPECT_NEAR(3.51, run().value(V3600, DK, 0, 0, 60), 0.005);
  EXPECT_NEAR(3.50, run().value(V3600, DK, 0, 0, 1000), 0.005);
  EXPECT_NEAR(3.54, run().value(V3600, DK, 0, 0, 1e6), 0.005);
  EXPECT_NEAR(0.0056, run().value(V3600, DF, 0, 0, 1e6), 0.00005);
  EXPECT_NEAR(4.17, run().value(GF30, DK, 0, 0, 1e6), 0.005);
  for (long uid : {V3600P, SL30, GF20}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

}  // namespace
