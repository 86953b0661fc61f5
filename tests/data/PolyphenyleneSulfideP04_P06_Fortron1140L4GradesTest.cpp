// The 40 % glass fibre, flame retardant Fortron 1140L4, 1140L4 DW and
// LM1140L4 (zDefinePolyphenyleneSulfideP04 to P06), one grade per class
// sharing one data list: records and counts, the shared list and where the
// grades differ, sources and versions, the elastic constants, strength and
// stress-strain curves by temperature, expansion and the tensile creep
// from 23 to 200 C.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long L4 = 13282, DW = 13283, LM = 13314;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, CM = P::CREEP_MODULUS_PLASTICS,
              IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const Run& runOf(int part) { return classRun(part, 1); }
const Run& run() { return runOf(4); }

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP04_P06_Fortron1140L4Grades, EachClassAppendsOneGrade) {
  const Record rows[][1] = {{{L4, "Fortron 1140L4", 363.15, 553.15, 40, 71, 10}},
                            {{DW, "Fortron 1140L4 DW", 363.15, 553.15, 40, 71, 10}},
                            {{LM, "Fortron LM1140L4", 363.15, 553.15, 40, 71, 10}}};
  for (int part = 4; part <= 6; ++part) {
    SCOPED_TRACE(part);
    expectRecords(runOf(part), rows[part - 4]);
    expectDataSheetSources(runOf(part));
    const Material& m = runOf(part).record(0);
    EXPECT_EQ(text(run().record(0).getOtherNames()), text(m.getOtherNames()));
    EXPECT_EQ(text(run().record(0).getComposition()), text(m.getComposition()));
    // One dielectric text ends every note.
    const std::string note = text(m.getMaterialNote()), tail = "at 1 MHz: Dk = 4.1, Df = 0.002";
    EXPECT_EQ(tail, note.substr(note.size() - std::min(note.size(), tail.size())));
  }
}

// The three grades hold the same 81 sets over 20 properties with the same
// texts; only the surface resistivity, the resistivity pair and the head of
// the strength and elongation notes differ (1140L4 DW and LM1140L4 alike).
TEST(PolyphenyleneSulfideP04_P06_Fortron1140L4Grades, OneSharedDataList) {
  std::set<int> properties;
  int sets = 0;
  const std::set<int> differing = {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                   P::ELECTRICAL_CONDUCTIVITY, UTS, EL};
  DataTest::forEachDataSet(run().record(0), [&](int p, int q, int r, const BlockOfData& d) {
    properties.insert(p);
    ++sets;
    for (int part : {5, 6}) {
      SCOPED_TRACE(testing::Message() << part << ": " << p << "|" << q << "|" << r);
      const BlockOfData& e = runOf(part).at(part == 5 ? DW : LM, p, q, r);
      EXPECT_EQ(d.getNumOfEqu(), e.getNumOfEqu());
      for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(d.getTemperature(k), e.getTemperature(k));
      if (p != P::SURFACE_ELECTRICAL_RESISTIVITY && p != P::ELECTRICAL_RESISTIVITY && p != P::ELECTRICAL_CONDUCTIVITY) {
        EXPECT_EQ(text(d.getEquation(0)), text(e.getEquation(0)));
      }
      EXPECT_EQ(differing.count(p) == 0 || p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY,
                text(d.note) == text(e.note));
      EXPECT_EQ(text(runOf(5).at(DW, p, q, r).note), text(runOf(6).at(LM, p, q, r).note));
    }
  });
  EXPECT_EQ(81, sets);
  EXPECT_EQ((std::set<int>{0, 2, 3, 5, 8, 9, 10, 11, 16, 19, 24, 27, 29, 30, 32, 33, 35, 37, 39, 50}), properties);
  const long uids[] = {L4, DW, LM};
  const double surface[] = {1e17, 6.6e11, 6.6e11}, volume[] = {1e15, 1e13, 1e13};
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(uids[g]);
    const PolyphenyleneSulfideTest::Run& r = runOf(4 + g);
    EXPECT_EQ(surface[g], r.value(uids[g], P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_NEAR(volume[g], r.value(uids[g], P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15), 1e-6 * volume[g]);
    EXPECT_NEAR(1 / volume[g], r.value(uids[g], P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-6 / volume[g]);
  }
  // 1140L4's surface resistivity is a lower bound to the standard the others name.
  const std::string standard = text(runOf(5).at(DW, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note);
  EXPECT_EQ(text(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, standard.c_str())),
            text(run().at(L4, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// The elastic constants: 14.7 GPa in tension, 15 in compression, the shear
// and bulk moduli from E and v; the melt's specific heat; the expansion
// group and the density 1.65 g/cm3 at 293 K.
TEST(PolyphenyleneSulfideP04_P06_Fortron1140L4Grades, ElasticConstantsMeltAndExpansion) {
  const double e = run().value(L4, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = run().value(L4, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(14.7, e);
  EXPECT_EQ(15.0, run().value(L4, P::ELASTIC_MODULUS, 1, -1, 293.15));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(L4, P::ELASTIC_MODULUS, 1));
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(L4, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(L4, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  expectMeltConstant(run(), L4, P::SPECIFIC_HEAT, 0.3585086);
  // The melt note is the shared note then the average-for-melts text.
  expectFlowExpansion(run(), L4, 2.6e-5, 4.2e-5, 1.65);
  EXPECT_NEAR(1.650012629224, run().value(L4, P::DENSITY, 0, -1, 293), 1e-9);
}

// Strength over temperature, 220.97 MPa at 233 K, its segments meeting at
// 393 K; the stress-strain curves at -40 to 250 C against it, 192.78 MPa
// at 1.75 % at 23 C.
TEST(PolyphenyleneSulfideP04_P06_Fortron1140L4Grades, StrengthAndStressStrainCurves) {
  EXPECT_NEAR(220.97, run().value(L4, UTS, 0, 0, 233), 0.005);
  const BlockOfData& u = run().at(L4, UTS, 0, 0);
  EXPECT_NEAR(84.995, DataTest::polynomialValue(u.getEquation(0), 393), 0.0005);
  EXPECT_NEAR(84.995, DataTest::polynomialValue(u.getEquation(1), 393), 0.0005);
  EXPECT_EQ(523.16, u.getTemperature(2));
  EXPECT_EQ(473.16, run().at(L4, EL, 0, 0).getTemperature(2));
  expectStressStrainByTemperature(
      run(), L4, {-40, -30, 23, 70, 85, 110, 125, 150, 170, 200, 225, 250},
      [](int, double k) { return run().value(L4, UTS, 0, 0, std::max(233.0, std::min(523.16, k))); });
  EXPECT_NEAR(192.78, run().value(L4, P::ENG_STRESS_ENG_STRAIN, 0, 2, 0.0175), 0.005);
}

// The tensile creep: creep moduli by temperature (phase) and stress, the
// 200 C ones in one segment; isochronous curves by temperature and load
// duration, the stress falling with time at every strain; creep strengths
// by total strain and temperature, falling with time, rising with strain,
// falling with temperature to 150 C.
TEST(PolyphenyleneSulfideP04_P06_Fortron1140L4Grades, TensileCreepFrom23To200C) {
  const int celsius[] = {23, 120, 150, 200};
  const std::vector<std::vector<double>> stresses = {
      {10, 20, 30, 40, 50, 60}, {10, 15, 20}, {5, 10, 15, 20}, {5, 10, 15, 20}};
  const char* shown[] = {"1", "10", "100", "1,000", "10,000"};
  const double hours[] = {1, 10, 100, 1000, 10000};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(celsius[j]);
    const std::string test = "tested at $$" + std::to_string(celsius[j]) + "C$$";
    for (std::size_t k = 0; k < stresses[j].size(); ++k) {
      SCOPED_TRACE(stresses[j][k]);
      const BlockOfData& d = run().at(L4, CM, j, (int)k);
      EXPECT_EQ(test, run().phaseLabel(L4, CM, j));
      EXPECT_EQ(text(UserLabels::getCreepModulusLabel(stresses[j][k],
                                                      ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run().orientationLabel(L4, CM, j, (int)k));
      EXPECT_EQ(stresses[j][k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(celsius[j]), d.getRefTemperatureK());
      EXPECT_EQ(j == 3 ? 1 : 2, d.getNumOfEqu());
      if (d.getNumOfEqu() == 2) {
        const double lnT = std::log(d.getTemperature(1));
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), lnT), DataTest::polynomialValue(d.getEquation(1), lnT),
                    1e-6);
      }
      EXPECT_GT(run().value(L4, CM, j, (int)k, 1), run().value(L4, CM, j, (int)k, 10000));
    }
    EXPECT_EQ(nullptr, run().find(L4, CM, j, (int)stresses[j].size()));
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(shown[k]);
      const BlockOfData& d = run().at(L4, IC, j, k);
      EXPECT_EQ(std::string(shown[k]) + " h", run().orientationLabel(L4, IC, j, k));
      EXPECT_NE(std::string::npos, text(d.note).find("data for " + std::string(shown[k]) + " h, "));
      EXPECT_EQ(hours[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(celsius[j]), d.getRefTemperatureK());
      EXPECT_EQ(test + ", " + text(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
                run().phaseLabel(L4, IC, j));
      EXPECT_NEAR(0.0, run().value(L4, IC, j, k, 0.0), 1e-12);
      if (k > 0) {
        const double end = std::min(d.getTemperature(d.getNumOfEqu()), run().at(L4, IC, j, k - 1).getTemperature(1));
        for (int i = 1; i <= 10; ++i) {
          EXPECT_LT(run().value(L4, IC, j, k, end * i / 10), run().value(L4, IC, j, k - 1, end * i / 10)) << i;
        }
      }
    }
  }
  EXPECT_NEAR(17.7363795, run().value(L4, CM, 0, 0, 1), 1e-7);
  EXPECT_NEAR(17.7099, run().value(L4, CM, 0, 0, 75), 5e-5);
  EXPECT_NEAR(59.91, run().value(L4, IC, 0, 0, 0.00354), 0.005);
  // Creep strength: (strain, temperature) as called.
  const int keys[][2] = {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}};
  const double pct[] = {0.2, 0.4, 0.6};
  for (const auto& key : keys) {
    SCOPED_TRACE(testing::Message() << key[0] << "|" << key[1]);
    const BlockOfData& d = run().at(L4, CS, key[0], key[1]);
    EXPECT_EQ(pct[key[0]], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius[key[1]]), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string(celsius[key[1]]) + "C$$", run().orientationLabel(L4, CS, key[0], key[1]));
    EXPECT_GT(run().value(L4, CS, key[0], key[1], d.getTemperature(0)), run().value(L4, CS, key[0], key[1], 10000));
    if (key[0] > 0) {
      EXPECT_GT(run().value(L4, CS, key[0], key[1], 10000), run().value(L4, CS, key[0] - 1, key[1], 10000));
    }
  }
  EXPECT_NEAR(35.398248, run().value(L4, CS, 0, 0, 1), 1e-6);
  EXPECT_NEAR(31.650, run().value(L4, CS, 0, 0, 10000), 0.0005);
  EXPECT_GT(run().value(L4, CS, 0, 0, 100), run().value(L4, CS, 0, 1, 100));
  EXPECT_GT(run().value(L4, CS, 0, 1, 100), run().value(L4, CS, 0, 2, 100));
}

}  // namespace
