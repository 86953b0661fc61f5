// Orgalloy LT 5050 T6L NAT and R 60 ES NAT (zDefineNylonsPolyamidesP24): two
// records, the resistivity loops and surface values, the shear moduli,
// viscosities and tensile curve where their segments meet, and the creep
// families of the first grade by stress, time and plastic strain.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

// Checks two grades in depth, from record counts and notes to the creep families of uid 2060. The
// tests read from one const Nylons that run() builds on first use and keeps for the rest of the
// program, so they can run in any order. Within a creep property the phase or orientation index
// picks the family member, and the set's extra value must agree with the stress, time or strain
// that the test's own table gives for that index. Reordering the sets in the catalog therefore
// breaks these tests even when the curves stay the same.
const Nylons& run() {
  static const Nylons n(24, 24, 9, 2);
  return n;
}

// Serves the checks that need just a number; where a note, label or extra value is wanted, the
// tests go to run() directly.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP24_OrgalloyCreep, AppendsTwoGrades) {
  // The total is 29 + 5 + 5 + 6 = 45, so it has to be changed along with either row.
  expectRecordCounts(run(), {{2060, 29, 5}, {2061, 5, 6}}, 45);
  const std::string hb = "UL 94: HB, Vicat softening temperature = ";
  const std::string n1 = hb + "$$75C$$, breakdown strength = DS(36 kV/mm)DS",
                    n2 = hb + "$$134C$$, breakdown strength = DS(38 kV/mm)DS";
  const Identity rows[] = {
      {2060, "Orgalloy LT 5050 T6L NAT", "polyamide 6 PA 6", "polyamide 6", {}, 0, 493.15, 0, 30, n1.c_str()},
      {2061, "Orgalloy R 60 ES NAT", "polyamide 6 PA 6", "polyamide 6", {}, 0, 493.15, 0, 30, n2.c_str()},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
    expectResistivityPair(run(), id.uid, 0, 0);
    EXPECT_NEAR(1 / 7.5e11, at(id.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
    EXPECT_EQ("minimum value", str(run().at(id.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    // Orientation -1 addresses a set that is not split by orientation. The comparison is exact,
    // unlike the conductivity above, which comes from a division.
    EXPECT_EQ(1e15, at(id.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  }
  // Pinning the returned 32 as well keeps the label check from passing unnoticed if the number of
  // sets it covers changes.
  EXPECT_EQ(32, expectTestedAtTheirLabelTemperature(run(), {2060, 2061}));
}

// Values the sources' curves give at their ends and where their segments meet.
TEST(NylonsP24_OrgalloyCreep, QuotedCurves) {
  expectJoins(run(), 2060,
              {{P::SHEAR_MODULUS, 0, 0, 0, 265, 0.2648, 1e-4}, {P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.03, 20.72, 0.01}});
  expectJoins(run(), 2061,
              {{P::SHEAR_MODULUS, 0, 0, 0, 333, 0.2992, 1e-4}, {P::APPARENT_VISCOSITY, 1, 0, 0, 278, 415.8, 0.5}});
  // Each row gives uid, property, phase, orientation, x, expected value and tolerance. The
  // tolerances follow the size of the value: 0.01533 is held to 1e-5, while a viscosity of 3794 is
  // held to 1. The tensile curve has to start at zero stress for zero strain.
  expectValuesAt(run(), {{2060, P::SHEAR_MODULUS, 0, 0, 213, 0.6410, 1e-4},
                         {2060, P::SHEAR_MODULUS, 0, 0, 293.15, 0.1747, 1e-4},
                         {2060, P::SHEAR_MODULUS, 0, 0, 473.16, 0.01533, 1e-5},
                         {2061, P::SHEAR_MODULUS, 0, 0, 213, 1.3156, 1e-4},
                         {2061, P::SHEAR_MODULUS, 0, 0, 293.15, 0.7848, 1e-4},
                         {2061, P::SHEAR_MODULUS, 0, 0, 433.16, 0.07068, 1e-5},
                         {2060, P::DISSIPATION_FACTOR, 0, 0, 100, 0.11, 5e-4},
                         {2060, P::DISSIPATION_FACTOR, 0, 0, 1000, 0.095, 5e-4},
                         {2060, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.05, 5e-4},
                         {2061, P::DISSIPATION_FACTOR, 0, 0, 100, 0.062, 5e-4},
                         {2061, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.025, 5e-4},
                         {2060, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4, 4, 1e-12},
                         {2061, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4, 3, 1e-12},
                         {2060, P::APPARENT_VISCOSITY, 1, 0, 30, 3794, 1},
                         {2060, P::APPARENT_VISCOSITY, 1, 0, 2700, 198.4, 0.1},
                         {2061, P::APPARENT_VISCOSITY, 1, 0, 10, 2679, 1},
                         {2061, P::APPARENT_VISCOSITY, 1, 0, 8000, 46.20, 0.01},
                         {2061, P::APPARENT_VISCOSITY, 1, 1, 12, 1380, 1},
                         {2061, P::APPARENT_VISCOSITY, 1, 1, 10500, 20.86, 0.01},
                         {2060, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0, 1e-12},
                         {2060, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.1, 22.94, 0.01},
                         {2060, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.4, 23.72, 0.01}});
  EXPECT_EQ(5, expectTensileCurves(run(), 2060));
}

// The first grade's creep: moduli by stress, isochronous curves by time,
// strengths by plastic strain, each also its set's extra value.
TEST(NylonsP24_OrgalloyCreep, CreepFamilies) {
  // The position in this array is the orientation index, so its order must match the order of the
  // sets. The last step is 1, from 14 to 15, so the stress cannot be computed from the index.
  const double stresses[] = {2, 4, 6, 8, 10, 12, 14, 15};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(2060, P::CREEP_MODULUS_PLASTICS, 0, o);
    EXPECT_EQ(stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    char shown[32];
    // The label carries the stress with four decimals, so 2 is looked for as "2.0000, MPA". The
    // longest text, "15.0000, MPA", takes 13 characters with its terminator and fits the buffer
    // easily.
    std::snprintf(shown, sizeof shown, "%.4f, MPA", stresses[o]);
    EXPECT_NE(std::string::npos, run().orientationLabel(2060, P::CREEP_MODULUS_PLASTICS, 0, o).find(shown)) << o;
  }
  EXPECT_EQ("ISO(899-1)ISO at 50% RH, tested in tension", str(run().at(2060, P::CREEP_MODULUS_PLASTICS, 0, 0).note));
  // The modulus is followed over time under the lowest stress, 2: it falls from 0.302 at 1 hour to
  // 0.093 at 1,000 and 0.063 at 10,000.
  EXPECT_NEAR(0.302035385, at(2060, P::CREEP_MODULUS_PLASTICS, 0, 0, 1), 1e-9);
  EXPECT_NEAR(0.09303, at(2060, P::CREEP_MODULUS_PLASTICS, 0, 0, 1000), 1e-5);
  EXPECT_NEAR(0.06307, at(2060, P::CREEP_MODULUS_PLASTICS, 0, 0, 10000), 1e-5);
  // Labels are written out beside the hours because the longer times carry a thousands separator:
  // 1000 is shown as "1,000 h".
  const struct {
    double hours;
    const char* label;
  } times[] = {{1, "1 h"}, {10, "10 h"}, {100, "100 h"}, {1000, "1,000 h"}, {10000, "10,000 h"}};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(2060, P::ISOCHRONOUS_CREEP, 0, o);
    EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(times[o].label, run().orientationLabel(2060, P::ISOCHRONOUS_CREEP, 0, o));
    // The first literal is made a std::string because two character pointers cannot be joined with
    // +.
    EXPECT_EQ(std::string("ISO(899-1)ISO, data for ") + times[o].label + ", total (plastic + elastic) strain",
              str(d.note));
  }
  EXPECT_NEAR(14.93, at(2060, P::ISOCHRONOUS_CREEP, 0, 0, 0.0563), 0.01);
  // The second number is the first time on the curve. It does not grow steadily with strain: 6 %
  // starts at 1000 hours but 10 % already at 100.
  const struct {
    double strain, from;
  } strengths[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 10}, {6, 1000}, {10, 100}};
  for (int q = 0; q < 7; ++q) {
    const BlockOfData& d = run().at(2060, P::CREEP_STRENGTH, q, 0);
    EXPECT_EQ(strengths[q].strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    // For these curves getTemperature returns the ends of the time range, index 0 the start and
    // index 1 the end.
    EXPECT_EQ(strengths[q].from, d.getTemperature(0)) << q;
    EXPECT_EQ(10000, d.getTemperature(1)) << q;
  }
  EXPECT_EQ("10% plastic strain", run().phaseLabel(2060, P::CREEP_STRENGTH, 6));
  EXPECT_NEAR(2.87771511, at(2060, P::CREEP_STRENGTH, 0, 0, 1), 1e-9);
  EXPECT_NEAR(0.6265, at(2060, P::CREEP_STRENGTH, 0, 0, 10000), 1e-4);
  // Phases 5 and 6 are read at the start of their own ranges, 1000 and 100; an earlier time would
  // lie outside the curve.
  EXPECT_NEAR(6.927, at(2060, P::CREEP_STRENGTH, 5, 0, 1000), 1e-3);
  EXPECT_NEAR(12.39, at(2060, P::CREEP_STRENGTH, 6, 0, 100), 0.01);
}

}  // namespace
