// The Ultraform LEV and AQUA grades of zDefineAcetalsP87, each group
// behind a separator: records and counts, identities and the ten data
// sets of each grade from BASF's product-range brochures.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP86_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long N003 = 10094, N0035 = 10095, NU035 = 10096, S003 = 10097, S0035 = 10098, W003 = 10099, W0035 = 10100,
               WU035 = 10101, NAQUA = 10102, SAQUA = 10103;

const Run& run() { return classRun(87, 12); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                       0, 0,      0, 0, 0},
    {N003,  "Ultraform N2320 003 LEV AT",  0, 439.15, 0, 2, 8},
    {N0035, "Ultraform N2320 0035 LEV AT", 0, 439.15, 0, 2, 8},
    {NU035, "Ultraform N2320 U035 LEV AT", 0, 438.15, 0, 2, 8},
    {S003,  "Ultraform S2320 003 LEV AT",  0, 440.15, 0, 2, 8},
    {S0035, "Ultraform S2320 0035 LEV AT", 0, 439.15, 0, 2, 8},
    {W003,  "Ultraform W2320 003 LEV AT",  0, 439.15, 0, 2, 8},
    {W0035, "Ultraform W2320 0035 LEV AT", 0, 438.15, 0, 2, 8},
    {WU035, "Ultraform W2320 U035 LEV AT", 0, 439.15, 0, 2, 8},
    {-1,    "-----",                       0, 0,      0, 0, 0},
    {NAQUA, "Ultraform N2320 AQUA AT",     0, 439.15, 0, 2, 8},
    {SAQUA, "Ultraform S2320 AQUA AT",     0, 440.15, 0, 2, 8},
};

// The brochure's values: surface resistivity, modulus, yield strength,
// elongation at yield and at break, density, volume resistivity, then the
// permittivity and dissipation factor at 100 Hz and at 1 MHz.
const UltraformSheet SHEETS[] = {
    {N003,  1e13, 2.7,  64, 11,   30, 1.41, 1e11, 3.8, 3.8, 0.001, 0.005},
    {N0035, 1e15, 2.7,  63, 11,   28, 1.41, 1e11, 3.9, 3.8, 0.003, 0.006},
    {NU035, 1e13, 2.6,  63, 10.5, 26, 1.41, 1e11, 3.8, 3.8, 0.001, 0.005},
    {S003,  1e13, 2.7,  64, 10,   29, 1.41, 1e11, 3.8, 3.8, 0.001, 0.005},
    {S0035, 1e13, 2.7,  63, 10.5, 28, 1.41, 1e11, 3.8, 3.8, 0.001, 0.005},
    {W003,  1e13, 2.85, 65, 8,    24, 1.41, 1e11, 3.8, 3.8, 0.001, 0.005},
    {W0035, 1e16, 2.7,  64, 9,    25, 1.41, 1e12, 3.8, 3.8, 0.001, 0.006},
    {WU035, 1e15, 2.8,  65, 8.5,  25, 1.41, 1e11, 3.8, 3.8, 0.003, 0.006},
    {NAQUA, 1e14, 2.7,  64, 10.7, 32, 1.41, 1e12, 3.8, 3.8, 0.001, 0.005},
    {SAQUA, 1e14, 2.7,  64, 10,   29, 1.41, 1e12, 3.8, 3.8, 0.001, 0.005},
};
// clang-format on

TEST(AcetalsP87_UltraformLEVAndAQUA, AppendsTenGradesInTwoGroups) {
  expectRecords(run(), RECORDS);
  expectUltraformSeparator(run(), 0);
  expectUltraformSeparator(run(), 9);
  const std::string vicat = ", Vicat softening temperature = $$150C$$";
  const std::string n = "melt flow rate of 8.8 g/10 min at $$190C$$", s = "melt flow rate of 13 g/10 min at $$190C$$",
                    w = "melt flow rate of 29.4 g/10 min at $$190C$$";
  const struct {
    long uid;
    const char* modifier;
    double celsius;
    std::string note;
  } identities[] = {
      {N003, "", 166, n + vicat},
      {N0035, "", 166, n + vicat},
      {NU035, "UV stabilized, ", 165, n + vicat},
      {S003, "UV stabilized, ", 167, s + vicat},
      {S0035, "UV stabilized, ", 166, s + vicat},
      {W003, "UV stabilized, ", 166, w + vicat},
      {W0035, "UV stabilized, ", 165, w},
      {WU035, "UV stabilized, ", 166, w},
      {NAQUA, "", 166, n + vicat},
      {SAQUA, "", 167, s + vicat},
  };
  for (const auto& r : identities) expectUltraformIdentity(run(), r.uid, r.modifier, r.celsius, r.note);
}

TEST(AcetalsP87_UltraformLEVAndAQUA, EveryGradeHoldsTheBrochuresTenDataSets) {
  for (const UltraformSheet& s : SHEETS) expectUltraformSheet(run(), s);
}

// The conductivity reads 1e-11 S/m for N2320 003 LEV (1e11 ohm-m) and
// 1e-12 S/m for W2320 0035 LEV and the AQUA grades (1e12 ohm-m).
TEST(AcetalsP87_UltraformLEVAndAQUA, ConductivityIsTheReciprocalOfTheResistivity) {
  const struct {
    long uid;
    double conductivity;
  } cases[] = {{N003, 1e-11}, {W0035, 1e-12}, {NAQUA, 1e-12}, {SAQUA, 1e-12}};
  for (const auto& c : cases) {
    EXPECT_NEAR(c.conductivity, run().value(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-9 * c.conductivity)
        << c.uid;
  }
}

// N2320 0035 and W2320 U035 share one dissipation-factor line, W2320 U035
// keeping the permittivity of the others.
TEST(AcetalsP87_UltraformLEVAndAQUA, SharedDielectricCurves) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_EQ(str(run().at(N0035, DF, 0, 0).getEquation(0)), str(run().at(WU035, DF, 0, 0).getEquation(0)));
  EXPECT_NE(str(run().at(N0035, DK, 0, 0).getEquation(0)), str(run().at(WU035, DK, 0, 0).getEquation(0)));
  EXPECT_EQ(str(run().at(N003, DK, 0, 0).getEquation(0)), str(run().at(WU035, DK, 0, 0).getEquation(0)));
  for (long uid : {NU035, S003, S0035, W003, NAQUA, SAQUA}) {
    for (int p : {DK, DF}) {
      EXPECT_EQ(str(run().at(N003, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0))) << uid;
    }
  }
}

}  // namespace
