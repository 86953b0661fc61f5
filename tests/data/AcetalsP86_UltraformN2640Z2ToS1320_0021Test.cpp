// The Ultraform AT grades of zDefineAcetalsP86, N2640 Z2 to S1320 0021:
// records and counts, identities, the ten data sets of each grade from
// BASF's product-range brochures, and the grades whose electrical values
// are those of a conductive compound.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP86_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long Z2 = 10083, Z4 = 10084, Z6 = 10085, Z9 = 10086, N2310P = 10089, N2320C = 11805, U03 = 10091,
               N2520L = 10092, N2770K = 10090, S1320 = 10093;

const Run& run() { return classRun(86, 11); }

// clang-format off
const Record RECORDS[] = {
    {Z2,     "Ultraform N2640 Z2 AT",   0, 439.15, 0, 2, 8},
    {Z4,     "Ultraform N2640 Z4 AT",   0, 439.15, 0, 2, 8},
    {Z6,     "Ultraform N2640 Z6 AT",   0, 438.15, 0, 2, 8},
    {Z9,     "Ultraform N2644 Z9 AT",   0, 438.15, 0, 2, 8},
    {-1,     "-----",                   0, 0,      0, 0, 0},
    {N2310P, "Ultraform N2310 P AT",    0, 438.15, 0, 2, 8},
    {N2320C, "Ultraform N2320 C AT",    0, 439.15, 0, 2, 8},
    {U03,    "Ultraform N2320 U03 AT",  0, 439.15, 0, 2, 8},
    {N2520L, "Ultraform N2520 L AT",    0, 439.15, 0, 2, 8},
    {N2770K, "Ultraform N2770 K AT",    0, 439.15, 0, 2, 8},
    {S1320,  "Ultraform S1320 0021 AT", 0, 443.15, 0, 2, 8},
};

// The brochure's values: surface resistivity, modulus, yield strength,
// elongation at yield and at break, density, volume resistivity, then the
// permittivity and dissipation factor at the first frequency and at 1 MHz.
const UltraformSheet SHEETS[] = {
    {Z2,     1e14, 2,    51, 11,  40, 1.38, 1e10, 4,   4,   0.01,  0.014},
    {Z4,     1e14, 1.7,  44, 14,  50, 1.36, 1e9,  4.2, 4.2, 0.011, 0.019, 100, false, true},
    {Z6,     1e12, 1.4,  37, 15,  50, 1.33, 1e9,  4.5, 4.3, 0.01,  0.025, 100, false, true},
    {Z9,     1e12, 0.77, 25, 32,  50, 1.28, 1e9,  5.1, 4.9, 0.007, 0.035, 100, false, true},
    {N2310P, 1e13, 2.7,  61, 10,  30, 1.41, 1e11, 3.8, 3.8, 0.001, 0.005},
    {N2320C, 1e12, 3,    69, 7,   10, 1.42, 3e4,  500, 60,  10,    0.4,   500, true},
    {U03,    1e13, 2.6,  64, 10,  27, 1.41, 1e11, 3.9, 3.8, 0.003, 0.005},
    {N2520L, 1e13, 2.3,  50, 6,   7,  1.4,  5,    940, 120, 0.39,  0.53},
    {N2770K, 1e14, 2.7,  61, 9.5, 26, 1.43, 1e12, 3.8, 3.8, 0.001, 0.005},
    {S1320,  1e15, 3,    66, 10,  25, 1.41, 1e10, 3.7, 3.7, 0.002, 0.005},
};
// clang-format on

TEST(AcetalsP86_UltraformN2640Z2ToS1320_0021, AppendsTenGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  expectUltraformSeparator(run(), 4);
  const struct {
    long uid;
    const char* modifier;
    double celsius;
    const char* note;
  } identities[] = {
      {Z2, "impact modified, ", 166,
       "melt flow rate of 8.1 g/10 min at $$190C$$, Vicat softening temperature = $$140C$$"},
      {Z4, "impact modified, ", 166,
       "melt flow rate of 6.4 g/10 min at $$190C$$, Vicat softening temperature = $$130C$$"},
      {Z6, "impact modified, ", 165,
       "melt flow rate of 5.2 g/10 min at $$190C$$, Vicat softening temperature = $$110C$$"},
      {Z9, "impact modified, ", 165, "melt flow rate of 13.6 g/10 min at $$190C$$"},
      {N2310P, "lubricated, ", 165, "melt flow rate of 9 g/10 min at $$190C$$"},
      {N2320C, "UV stabilized, ", 166, ""},
      {U03, "UV stabilized, ", 166, "melt flow rate of 8.8 g/10 min at $$190C$$"},
      {N2520L, "reduced electrical surface resistance, ", 166, "melt flow rate of 8.2 g/10 min at $$190C$$"},
      {N2770K, "", 166, "melt flow rate of 9 g/10 min at $$190C$$"},
      {S1320, "", 170, "melt flow rate of 12.9 g/10 min at $$190C$$"},
  };
  for (const auto& r : identities) expectUltraformIdentity(run(), r.uid, r.modifier, r.celsius, r.note);
}

TEST(AcetalsP86_UltraformN2640Z2ToS1320_0021, EveryGradeHoldsTheBrochuresTenDataSets) {
  for (const UltraformSheet& s : SHEETS) expectUltraformSheet(run(), s);
}

// The note of the elongation at break of Z4, Z6 and Z9 (a lower bound)
// is that of the others with the minimum-value words after "at break".
TEST(AcetalsP86_UltraformN2640Z2ToS1320_0021, TheLowerBoundsAtBreakAreNotedSo) {
  const std::string plain = str(run().at(Z2, P::PERCENT_ELONGATION, 0, 0).note),
                    at = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {Z4, Z6, Z9}) {
    EXPECT_EQ(at + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + plain.substr(at.size()),
              str(run().at(uid, P::PERCENT_ELONGATION, 0, 0).note))
        << uid;
  }
  EXPECT_EQ(plain, str(run().at(N2310P, P::PERCENT_ELONGATION, 0, 0).note));
}

// The conductivity reads the reciprocal of the stored resistivity: 1e-10
// S/m for N2640 Z2, 0.2 S/m for N2520 L (5 ohm-m) and about 3.3e-5 S/m for
// N2320 C (3e4 ohm-m); of the pair only the conductivity has a note.
TEST(AcetalsP86_UltraformN2640Z2ToS1320_0021, ConductivityIsTheReciprocalOfTheResistivity) {
  const struct {
    long uid;
    double conductivity;
  } cases[] = {{Z2, 1e-10}, {N2520L, 0.2}, {N2320C, 1 / 3e4}};
  for (const auto& c : cases) {
    EXPECT_NEAR(c.conductivity, run().value(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-9 * c.conductivity)
        << c.uid;
    EXPECT_EQ("", str(run().at(c.uid, P::ELECTRICAL_RESISTIVITY, 0).note)) << c.uid;
    EXPECT_NE("", str(run().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0).note)) << c.uid;
  }
  EXPECT_NEAR(3.3e-5, run().value(N2320C, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 0.05e-5);
}

// Most unmodified grades share one dielectric pair; N2320 C's curves start
// at 500 Hz and both are lines in ln f.
TEST(AcetalsP86_UltraformN2640Z2ToS1320_0021, SharedAndOwnDielectricCurves) {
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(str(run().at(N2310P, p, 0, 0).getEquation(0)), str(run().at(N2770K, p, 0, 0).getEquation(0))) << p;
    EXPECT_NE(str(run().at(N2310P, p, 0, 0).getEquation(0)), str(run().at(S1320, p, 0, 0).getEquation(0))) << p;
    EXPECT_EQ(str(run().at(N2320C, p, 0, 0).note), str(run().at(N2320C, P::DISSIPATION_FACTOR, 0, 0).note));
  }
  EXPECT_NE(str(run().at(N2320C, P::DISSIPATION_FACTOR, 0, 0).note),
            str(run().at(Z2, P::DISSIPATION_FACTOR, 0, 0).note));
}

}  // namespace
