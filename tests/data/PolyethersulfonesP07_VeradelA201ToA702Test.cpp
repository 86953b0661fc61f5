// Veradel A-201 to A-702 (zDefinePolyethersulfonesP07): records and counts,
// sources and versions, the design guide's neat resins sharing their data,
// the fatigue line, the viscosity by melt temperature (five curves shifted
// from the guide's one), A-201's tensile creep at 20.7 MPa, A-301's
// stress-strain curve, and the data-sheet grades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long A201 = 3180, A301 = 3094, ULT = 12895, HC = 12899, A304P = 12896, A702 = 12897;
constexpr long SHEETS[] = {ULT, HC, A702};
constexpr int AV = P::APPARENT_VISCOSITY, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              SN = P::FATIGUE_S_N_CURVE, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(7, 6); }

// clang-format off
const Record RECORDS[] = {
    {A201,  "Veradel A-201",     493.1,                            0, 0, 13, 8},
    {A301,  "Veradel A-301",     493.1,                            0, 0, 11, 8},
    {ULT,   "Veradel A-301 ULT", 0,                                0, 0, 6,  6},
    {HC,    "Veradel HC A-301",  0,                                0, 0, 6,  6},
    {A304P, "Veradel A-304P",    TempConversion::convertCtoK(220), 0, 0, 4,  0},
    {A702,  "Veradel A-702",     0,                                0, 0, 6,  6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyethersulfonesP07_VeradelA201ToA702, AppendsSixGradesWithoutASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", text(run().byId(A304P).getMaterialNote()));
  EXPECT_EQ(text(run().byId(HC).getMaterialNote()), text(run().byId(A702).getMaterialNote()));
  EXPECT_EQ(text(run().byId(A201).getComposition()), text(run().byId(A301).getComposition()));
  EXPECT_NE(std::string::npos, text(run().byId(A301).getMaterialNote()).find(text(run().byId(A201).getMaterialNote())));
}

// The guide grades cite the design guide, A-301's viscosity the processing
// guide, the sheet grades the data sheet; all at the default version.
TEST(PolyethersulfonesP07_VeradelA201ToA702, SourcesAndVersions) {
  const std::string guide = text(ReferencesSolvay::SOLVAY_RADEL_VERADEL_ACUDEL_DESIGN_GUIDE),
                    processing = text(ReferencesSolvay::SOLVAY_PPSU_PSU_PESU_PPSU_PROCESSING_GUIDE),
                    sheet = text(ReferencesSolvay::SOLVAY_DATA_SHEET);
  for (int i = 0; i < 6; ++i) {
    const long uid = run().record(i).getUniqueID();
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      const std::string want = uid == A301 && p == AV ? processing : uid == A201 || uid == A301 ? guide : sheet;
      EXPECT_EQ(want, text(d.getReference()));
      EXPECT_EQ(text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), text(d.getAddEditHistoryVersionStr()));
    });
  }
}

// The neat resins share their room-temperature values, specific heat (three
// pieces meeting), flexural modulus, strength, fatigue line and dielectric
// lines; only the resistivity notes and the fatigue note differ.
TEST(PolyethersulfonesP07_VeradelA201ToA702, NeatResinsShareTheGuidesData) {
  struct Key {
    int p, q, r;
  };
  const Key keys[] = {{P::ELASTIC_MODULUS, 0, -1},
                      {P::PERCENT_ELONGATION, 0, 0},
                      {P::FLEXURAL_STRENGTH, 0, -1},
                      {P::THERMAL_CONDUCTIVITY, 0, -1},
                      {P::THERMAL_DIFFUSIVITY, 0, -1},
                      {P::DENSITY, 0, -1},
                      {P::SPECIFIC_HEAT, 0, -1},
                      {P::FLEXURAL_MODULUS, 0, -1},
                      {P::ULTIMATE_TENSILE_STRENGTH, 0, -1},
                      {SN, 0, 0},
                      {DK, 0, 0},
                      {DF, 0, 0},
                      {P::ELECTRICAL_RESISTIVITY, 0, -1}};
  for (const Key& k : keys) {
    SCOPED_TRACE(k.p);
    const BlockOfData &a = run().at(A201, k.p, k.q, k.r), &b = run().at(A301, k.p, k.q, k.r);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    for (int s = 0; s < a.getNumOfEqu(); ++s) EXPECT_EQ(text(a.getEquation(s)), text(b.getEquation(s)));
    EXPECT_EQ(k.p == SN || k.p == P::ELECTRICAL_RESISTIVITY, text(a.note) != text(b.note));
  }
  const int CP = P::SPECIFIC_HEAT;
  for (double x : {467.0, 490.0}) {
    EXPECT_NEAR(run().value(A201, CP, 0, -1, x - 1e-9), run().value(A201, CP, 0, -1, x + 1e-9), 1e-5) << x;
  }
  EXPECT_NEAR(0.24915436, run().value(A201, CP, 0, -1, 293), 1e-7);
  EXPECT_EQ(-1.0, run().at(A201, SN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("30 Hz", run().phaseLabel(A201, SN, 0));
  EXPECT_NE(std::string::npos, text(run().at(A301, SN, 0, 0).note).find("should be similar"));
  PolymerGradesTest::expectResistivityPairOf(run(), A201, 1.7e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), A301, 1.7e13, -1);
}

// The viscosity: A-201 at 345, 365 and 385 C from 100 to 10,000 1/s, A-301
// at 340 to 400 C from 23 to 3500 1/s, each falling with shear rate and
// melt temperature; the shifted curves keep the guide curve's shape, one
// Arrhenius shift of 62 kJ/mol apart.
TEST(PolyethersulfonesP07_VeradelA201ToA702, ViscosityByMeltTemperature) {
  expectViscosityByTemperature(run(), A201, {345, 365, 385});
  expectViscosityByTemperature(run(), A301, {340, 360, 380, 400});
  const double ea = 62000 / 8.314;
  struct Shift {
    long uid;
    int o;
  };
  for (const Shift& s : {Shift{A201, 1}, Shift{A201, 2}, Shift{A301, 1}, Shift{A301, 2}, Shift{A301, 3}}) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.o);
    const double t0 = run().at(s.uid, AV, 1, 0).getRefTemperatureK(),
                 t = run().at(s.uid, AV, 1, s.o).getRefTemperatureK();
    for (double x : {100.0, 1000.0, 3000.0}) {
      EXPECT_NEAR(ea * (1 / t0 - 1 / t), std::log(run().value(s.uid, AV, 1, 0, x) / run().value(s.uid, AV, 1, s.o, x)),
                  1e-4)
          << x;
    }
    EXPECT_EQ(run().at(s.uid, AV, 1, 0).getTemperature(1), run().at(s.uid, AV, 1, s.o).getTemperature(1));
  }
  EXPECT_EQ("", text(run().at(A201, AV, 1, 0).note));
  EXPECT_EQ(23.0, run().at(A301, AV, 1, 0).getTemperature(0));
  EXPECT_EQ(nullptr, run().find(A201, AV, 0, 0));
}

// A-201's tensile creep at 20.7 MPa: creep modulus and 100 h isochronous
// curve per test temperature; both isochronous curves one text ending at
// different strains, reaching 20.7 MPa near the strain the creep modulus
// at 100 h gives.
TEST(PolyethersulfonesP07_VeradelA201ToA702, TensileCreepOfA201) {
  const int celsius[] = {23, 85};
  for (int phase = 0; phase < 2; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& cm = run().at(A201, CM, phase, 0);
    EXPECT_EQ(20.7, cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius[phase]), cm.getRefTemperatureK());
    EXPECT_EQ(text(UserLabels::getCreepModulusLabel(20.7, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
              run().orientationLabel(A201, CM, phase, 0));
    expectIsochronousAt(run(), A201, phase, 0, "100", 100, celsius[phase]);
    const double strain = 20.7 / (1000 * run().value(A201, CM, phase, 0, 100));
    EXPECT_NEAR(20.7, run().value(A201, IC, phase, 0, strain), 0.1 * 20.7);
  }
  EXPECT_NEAR(2.630057, run().value(A201, CM, 0, 0, 1), 1e-9);
  EXPECT_EQ(text(run().at(A201, IC, 0, 0).getEquation(0)), text(run().at(A201, IC, 1, 0).getEquation(0)));
  EXPECT_EQ(0.015, run().at(A201, IC, 0, 0).getTemperature(1));
  EXPECT_EQ(0.0153, run().at(A201, IC, 1, 0).getTemperature(1));
  EXPECT_NE(std::string::npos, text(run().at(A201, IC, 0, 0).note).find("EE(2.47^-3)EE"));
  for (long uid : {A301, ULT}) EXPECT_EQ(nullptr, run().find(uid, CM, 0, 0)) << uid;
}

// A-301's stress-strain curve at 50 mm/min to yield ends at its strength.
TEST(PolyethersulfonesP07_VeradelA201ToA702, StressStrainOfA301) {
  const int ES = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run().at(A301, ES, 0, 0);
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_50_51_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(A301, ES, 0));
  const double uts = run().value(A301, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, d.getRefTemperatureK());
  EXPECT_NEAR(uts, run().value(A301, ES, 0, 0, 0.065), 0.02 * uts);
  EXPECT_EQ(nullptr, run().find(A201, ES, 0, 0));
}

// The sheet grades hold one set of data; A-304P its expansion and density
// only.
TEST(PolyethersulfonesP07_VeradelA201ToA702, DataSheetGrades) {
  for (long uid : {HC, A702}) {
    DataTest::forEachDataSet(run().byId(ULT), [&](int p, int q, int r, const BlockOfData& d) {
      const BlockOfData& e = run().at(uid, p, q, r);
      for (int s = 0; s < d.getNumOfEqu(); ++s) {
        EXPECT_EQ(text(d.getEquation(s)), text(e.getEquation(s))) << uid << ": " << p << "|" << q << "|" << r;
      }
      EXPECT_EQ(text(d.note), text(e.note)) << uid << ": " << p << "|" << q << "|" << r;
    });
  }
  for (long uid : SHEETS) {
    EXPECT_NEAR(0.00416832, run().value(uid, P::DL_L, 0, 0, 373.16), 1e-9) << uid;
    EXPECT_EQ(6.5, run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15)) << uid;
  }
  EXPECT_EQ(4.9e-5, run().value(A304P, P::CTE, 0, 0, 300));
  EXPECT_EQ(nullptr, run().find(A304P, DK, 0, 0));
  EXPECT_EQ(1.37, run().value(A201, P::DENSITY, 0, -1, 293.15));
  EXPECT_FALSE(run().at(HC, P::DENSITY, 0).isSinglePointData());
}

}  // namespace
