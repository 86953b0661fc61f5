// Tefzel 210, 280 and HT-2004 (zDefineFluoropolymersP05): records and
// counts, the sets Tefzel 210 and 280 share with each other and with
// Tefzel 200, the melt's specific heat from the melting point, the
// expansion relations, and HT-2004's compression and fatigue.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/FluoropolymersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace FluoropolymersTest;

constexpr long T210 = 9826, T280 = 9827, HT = 9828, T200 = 9825;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, CP = P::SPECIFIC_HEAT;

const Run& run() { return classRun(5, 3); }
const Run& p04() { return classRun(4, 6); }

// clang-format off
const Record RECORDS[] = {
    {T210, "Tefzel 210",     0, 553.15, 0,  8,  7},
    {T280, "Tefzel 280",     0, 553.15, 0,  11, 5},
    {HT,   "Tefzel HT-2004", 0, 0,      25, 7,  1},
};
// clang-format on

std::string eqOf(const Run& r, long uid, int p, int q, int o, int k) { return str(r.at(uid, p, q, o).getEquation(k)); }

TEST(FluoropolymersP05_TefzelGrades, AppendsThreeEtfeGrades) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 1, 2}) {
    const Material& m = run().record(i);
    EXPECT_EQ(13, (int)m.getGenericPolymerType());
    EXPECT_EQ("D3159", str(m.getMaterialStandard(MaterialStandardsEnums::ASTM)));
  }
  EXPECT_EQ("", str(run().record(2).getMaterialNote()));
  EXPECT_EQ(0.0, run().record(2).getTmp());
}

// "992" on the surface resistivities, the default and " 990" on the
// specific heats, the default elsewhere.
TEST(FluoropolymersP05_TefzelGrades, VersionsAndIdentifiers) {
  for (long uid : {T210, T280, HT}) {
    expectIdentifiersAndVersions(run(), uid, [](int p, int, int) {
      return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
             : p == CP                              ? defaultVersion() + " 990"
                                                    : defaultVersion();
    });
  }
}

// Tefzel 210 and 280 share their specific heats and 23 C dielectric
// lines with each other and with Tefzel 200 (their notes say so), and
// their compressive strength, flexural modulus and resistivity pair; the
// melt's specific heat spans the melting point and the constant span.
TEST(FluoropolymersP05_TefzelGrades, SharedSetsOfTheUnfilledGrades) {
  for (long uid : {T210, T280}) {
    SCOPED_TRACE(uid);
    for (auto [p, q, o, n] : {std::tuple{CP, 0, -1, 1}, {CP, 1, -1, 1}, {DK, 0, 0, 2}, {DF, 0, 0, 3}}) {
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(eqOf(p04(), T200, p, q, o, k), eqOf(run(), uid, p, q, o, k)) << p << " " << q << " " << k;
      }
      EXPECT_EQ(str(p04().at(T200, p, q, o).note), str(run().at(uid, p, q, o).note)) << p;
    }
    for (int p : {(int)P::COMPRESSIVE_STRENGTH, (int)P::FLEXURAL_MODULUS, (int)P::ELECTRICAL_RESISTIVITY}) {
      const int o = p == P::COMPRESSIVE_STRENGTH ? 0 : -1;
      EXPECT_EQ(run().value(T210, p, 0, o, 293.15), run().value(uid, p, 0, o, 293.15)) << p;
    }
    EXPECT_NEAR(1e-15, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
    const BlockOfData& melt = run().at(uid, CP, 1);
    EXPECT_EQ(553.15, melt.getTemperature(0));
    EXPECT_EQ(553.15 + ConstantsForData::CONST_VALUE_DT, melt.getTemperature(1));
    EXPECT_NEAR(0.38, run().value(uid, CP, 1, -1, 553.15), 1e-12);
  }
  EXPECT_NE(eqOf(run(), T210, P::DL_L, 0, -1, 0), eqOf(run(), T280, P::DL_L, 0, -1, 0));
  EXPECT_EQ(1e15, run().value(T210, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(1e16, run().value(T280, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2)),
            str(run().at(T210, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// The expansion trio of each unfilled grade: dL/L zero at 293 K, the mean
// coefficient dL/L over (T - 293 K), the coefficient its slope.
TEST(FluoropolymersP05_TefzelGrades, ExpansionRelations) {
  for (long uid : {T210, T280}) {
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, -1, 293), 1e-9) << uid;
    for (double t = 283; t <= 473; t += 30) {
      const double dl = run().value(uid, P::DL_L, 0, -1, t);
      EXPECT_NEAR(dl / (t - 293), run().value(uid, P::MTE, 0, -1, t), 2e-9) << uid << " " << t;
      const double slope = (run().value(uid, P::DL_L, 0, -1, t + 0.5) - run().value(uid, P::DL_L, 0, -1, t - 0.5));
      EXPECT_NEAR(slope, run().value(uid, P::CTE, 0, -1, t), 1e-9) << uid << " " << t;
    }
  }
}

// HT-2004's fatigue at R = -1 falls from about 27.6 MPa at 16,000 cycles
// through 25.5 MPa where its pieces meet to about 23.5 MPa at 3E6; its
// compression and tension at 20 C start from zero at the standards'
// strain rates.
TEST(FluoropolymersP05_TefzelGrades, GlassFilledCompressionAndFatigue) {
  const BlockOfData& f = run().at(HT, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_EQ(TempConversion::convertCtoK(23), f.getRefTemperatureK());
  EXPECT_NEAR(27.6, run().value(HT, P::FATIGUE_S_N_CURVE, 0, 0, 16000), 0.1);
  EXPECT_NEAR(25.5, run().value(HT, P::FATIGUE_S_N_CURVE, 0, 0, 62160), 0.1);
  EXPECT_NEAR(23.5, run().value(HT, P::FATIGUE_S_N_CURVE, 0, 0, 3e6), 0.1);
  for (int p : {(int)P::ENG_STRESS_ENG_STRAIN, (int)P::COMP_ENG_STRESS_ENG_STRAIN}) {
    const BlockOfData& d = run().at(HT, p, 0, 0);
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK()) << p;
    EXPECT_EQ(0.0, run().value(HT, p, 0, 0, 0)) << p;
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), d.getTemperature(1)),
                DataTest::polynomialValue(d.getEquation(1), d.getTemperature(1)), 1e-3)
        << p;
  }
  EXPECT_EQ(0.008,
            run().at(HT, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(
      0.0004,
      run().at(HT, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
