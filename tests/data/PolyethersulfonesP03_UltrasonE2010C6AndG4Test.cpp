// Ultrason E 2010 C6 and E 2010 G4 (zDefinePolyethersulfonesP03): the
// separator and the records, versions, the conducting carbon fibre grade's
// resistivity pair, its modulus over temperature, isochronous creep curves
// and creep strengths at 23 C, and G4's data-sheet values and dielectric
// lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long C6 = 3203, G4 = 9860;
constexpr int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(3, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1, "-----",              0,     0, 0,  0,  0},
    {C6, "Ultrason E 2010 C6", 498.1, 0, 30, 14, 6},
    {G4, "Ultrason E 2010 G4", 498.1, 0, 20, 2,  8},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// G4's glass transition is its base resin's (the sheet's 460.1 K, 187 C,
// being polysulfone's); its other names keep the sheet's "Polysulfone".
TEST(PolyethersulfonesP03_UltrasonE2010C6AndG4, AppendsASeparatorAndTwoGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(run().byId(C6).getTg(), run().byId(G4).getTg());
  EXPECT_NE(std::string::npos, text(run().byId(G4).getOtherNames()).find("Polysulfone"));
  EXPECT_NE(std::string::npos, text(run().byId(C6).getOtherNames()).find("Polyethersulfone"));
  EXPECT_EQ("", text(run().byId(C6).getMaterialNote()));
  EXPECT_EQ(0u,
            text(run().byId(G4).getMaterialNote())
                .find(text(UserLabels::getULFlammability("V-0", "1.5", "1.5 mm", 180)) + ", breakdown strength = DS("));
  for (long uid : {C6, G4}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(p == SR ? std::string("992") : text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                text(d.getAddEditHistoryVersionStr()))
          << uid << ": " << p << "|" << q << "|" << r;
    });
  }
}

// The carbon fibres make C6 a conductor: 1000 ohm at the surface and
// 0.019 ohm-m dry at orientation 0, the conductivity its reciprocal; G4
// an insulator with its pair at phase level.
TEST(PolyethersulfonesP03_UltrasonE2010C6AndG4, ResistivityOfBothGrades) {
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  EXPECT_EQ(1000.0, run().value(C6, SR, 0, -1, 293.15));
  EXPECT_EQ(1e15, run().value(G4, SR, 0, -1, 293.15));
  // G4's surface value a minimum to its own standard.
  EXPECT_EQ(0u,
            text(run().at(G4, SR, 0).note).find(text(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(R)) + ", "));
  const BlockOfData &r = run().at(C6, R, 0, 0), &c = run().at(C6, C, 0, 0);
  EXPECT_EQ(text(r.getEquation(0)), text(c.getEquation(0)));
  EXPECT_NEAR(1 / 0.019, run().value(C6, C, 0, 0, 293.15), 1e-6);
  EXPECT_EQ(text(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(C, r.note)), text(c.note));
  for (int p : {R, C}) EXPECT_EQ("dry", run().orientationLabel(C6, p, 0, 0)) << p;
  EXPECT_EQ(nullptr, run().find(C6, R, 0));
  const std::string standard = expectLimitResistivityPair(run(), G4, 1e13, true);
  EXPECT_EQ(expectLimitResistivityPair(classRun(1, 5), 3209, 1e13, true), standard);
  EXPECT_EQ(nullptr, run().find(G4, R, 0, 0));
}

// Tensile values: C6's at phase level to ISO 527, G4's at 5 mm/min; the
// carbon fibre grade the stronger and stiffer, the glass fibre grade the
// more ductile.
TEST(PolyethersulfonesP03_UltrasonE2010C6AndG4, TensileValues) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string ab = text(ConstantsForPlasticsData::AT_BREAK), c5 = text(UserLabels::getCrossHeadSpeedLabel(5));
  EXPECT_EQ("ISO 527", run().phaseLabel(C6, UTS, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(C6, EL, 0));
  EXPECT_EQ(c5, run().orientationLabel(G4, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + c5, run().phaseLabel(G4, EL, 0));
  for (long uid : {C6, G4}) EXPECT_EQ(ab, run().orientationLabel(uid, EL, 0, 0)) << uid;
  EXPECT_GT(run().value(C6, UTS, 0, -1, 293.15), run().value(G4, UTS, 0, 0, 293.15));
  EXPECT_LT(run().value(C6, EL, 0, 0, 293.15), run().value(G4, EL, 0, 0, 293.15));
  EXPECT_GT(run().value(C6, P::ELASTIC_MODULUS, 0, -1, 293), 2 * run().value(G4, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("", text(run().at(G4, P::ELASTIC_MODULUS, 0).note));
}

// C6's modulus: three pieces meeting at 456 and 464 K, falling steeply
// towards 473 K.
TEST(PolyethersulfonesP03_UltrasonE2010C6AndG4, CarbonFibreModulusOverTemperature) {
  const int E = P::ELASTIC_MODULUS;
  const BlockOfData& d = run().at(C6, E, 0);
  ASSERT_EQ(3, d.getNumOfEqu());
  for (int i = 1; i < 3; ++i) {
    const double x = d.getTemperature(i);
    EXPECT_NEAR(run().value(C6, E, 0, -1, x - 1e-9), run().value(C6, E, 0, -1, x + 1e-9), 0.02) << x;
  }
  EXPECT_GT(run().value(C6, E, 0, -1, 456), 1.4 * run().value(C6, E, 0, -1, 473.16));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
}

// The isochronous curves at 23 C hold their loading time in label, note
// and extra value, 0.1 to 10,000 h; the 10 and 30 h curves share one text
// and end at different strains; at 0.7 % strain the stress falls with the
// loading time but for that pair.
TEST(PolyethersulfonesP03_UltrasonE2010C6AndG4, IsochronousCreepAt23C) {
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000};
  const char* const times[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300"};
  for (int o = 0; o < 11; ++o) {
    const std::string time = o < 8 ? times[o] : text(FunctionsForDataInput::getValueAsStringWithCommas(hours[o]));
    expectIsochronousAt(run(), C6, 0, o, time, hours[o], 23);
    if (o > 0 && o != 5) {
      EXPECT_LT(run().value(C6, IC, 0, o, 0.007), run().value(C6, IC, 0, o - 1, 0.007)) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(C6, IC, 0, 11));
  const BlockOfData &a = run().at(C6, IC, 0, 4), &b = run().at(C6, IC, 0, 5);
  EXPECT_EQ(text(a.getEquation(0)), text(b.getEquation(0)));
  EXPECT_LT(a.getTemperature(1), b.getTemperature(1));
  EXPECT_EQ("10,000 h", run().orientationLabel(C6, IC, 0, 10));
}

// The creep strengths at 0.5 and 1 % plastic strain at 23 C, falling with
// time, the larger strain taking the larger stress at 5000 h.
TEST(PolyethersulfonesP03_UltrasonE2010C6AndG4, CreepStrengthsAt23C) {
  const double levels[] = {0.5, 1};
  for (int phase = 0; phase < 2; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& d = run().at(C6, CS, phase, 0);
    EXPECT_EQ(levels[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), text(d.note));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_GT(run().value(C6, CS, phase, 0, d.getTemperature(0)), run().value(C6, CS, phase, 0, 10000));
  }
  EXPECT_EQ(0.1, run().at(C6, CS, 0, 0).getTemperature(0));
  EXPECT_EQ(3000.0, run().at(C6, CS, 1, 0).getTemperature(0));
  EXPECT_GT(run().value(C6, CS, 1, 0, 5000), run().value(C6, CS, 0, 0, 5000));
  EXPECT_EQ(nullptr, run().find(C6, CS, 2, 0));
}

// G4's permittivity is one constant from 100 Hz to 1 MHz, above the
// unfilled E 2010's; its dissipation factor rises with frequency.
TEST(PolyethersulfonesP03_UltrasonE2010C6AndG4, GlassFibreDielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const PolyethersulfonesTest::Run& p01 = classRun(1, 5);
  EXPECT_EQ(run().value(G4, DK, 0, 0, 100), run().value(G4, DK, 0, 0, 1e6));
  EXPECT_GT(run().value(G4, DK, 0, 0, 1e6), p01.value(3209, DK, 0, 0, 1e6));
  EXPECT_LT(run().value(G4, DF, 0, 0, 100), run().value(G4, DF, 0, 0, 1e6));
  EXPECT_EQ(text(p01.at(3209, DK, 0, 0).note), text(run().at(G4, DK, 0, 0).note));
  for (int p : {DK, DF}) EXPECT_EQ(nullptr, run().find(C6, p, 0, 0)) << p;
}

}  // namespace
