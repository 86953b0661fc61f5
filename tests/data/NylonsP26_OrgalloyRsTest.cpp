// Six more Orgalloy RS grades (zDefineNylonsPolyamidesP26): their records
// and set counts, the resistivity loops of four of them, and the quoted
// curves where their segments meet.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

// Verifies six records and their curves, and also that two of them, 2065 and 2068, have no
// conductivity set. A single const Nylons is created on the first call of run() and reused by both
// tests, neither of which changes it. The first test walks the records by uid and leaves the
// resistivity checks early for those two grades; the second evaluates curves by uid, property,
// phase and orientation. Most of the curve checks fall on 2064.
const Nylons& run() {
  static const Nylons n(26, 26, 13, 6);
  return n;
}

TEST(NylonsP26_OrgalloyRs, AppendsSixGrades) {
  // The rows follow the order of the records, not of the uids: 11746 stands between 2066 and 2067.
  // Their sums, 33 + 2 + 22 + 8 + 11 + 2, give the 78.
  expectRecordCounts(run(), {{2064, 27, 6}, {2065, 1, 1}, {2066, 14, 8}, {11746, 2, 6}, {2067, 5, 6}, {2068, 1, 1}},
                     78);
  const std::string hb = "UL 94: HB, Vicat softening temperature = ";
  // Just the four grades with a note get a string here; 2065 and 2068 are expected to have an
  // empty one. The strings must outlive rows, which is filled from their c_str() pointers.
  const std::string n2064 = hb + "$$185C$$, breakdown strength = DS(34 kV/mm)DS",
                    n2066 = hb + "$$170C$$, breakdown strength = DS(36 kV/mm)DS",
                    n11746 = hb + "$$195C$$, breakdown strength = DS(35 kV/mm)DS",
                    n2067 = hb + "$$195C$$, breakdown strength = DS(34 kV/mm)DS";
  const char *pa6 = "polyamide 6 PA 6", *pa66 = "polyamide 66 PA 66";
  const Identity rows[] = {
      {2064, "Orgalloy RS 6030 NAT", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, n2064.c_str()},
      {2065, "Orgalloy RS 60 E10", pa6, "polyamide 6", {}, 0, 0, 0, 30, ""},
      {2066, "Orgalloy RS 6600 Black", pa66, "polyamide 66", {}, 0, 528.15, 0, 36, n2066.c_str()},
      {11746, "Orgalloy RS 6620 NAT", pa66, "polyamide 66", {}, 0, 528.15, 0, 36, n11746.c_str()},
      {2067, "Orgalloy RS 6630 Black", pa66, "polyamide 66", {}, 0, 528.15, 0, 36, n2067.c_str()},
      {2068, "Orgalloy RS 6635A", pa66, "polyamide 66", {}, 0, 0, 0, 36, ""},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
    // The two grades named here have one set of each kind in the counts above and no resistivity
    // data.
    const bool paired = id.uid != 2065 && id.uid != 2068;
    // find gives nullptr for a set that does not exist, so this line tests both cases: the set
    // must be there for the four paired grades and must be absent for the other two.
    EXPECT_EQ(paired, run().find(id.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0) != nullptr);
    // Leaves before the checks below, which read sets that these two grades do not have.
    if (!paired) continue;
    expectResistivityPair(run(), id.uid, 0, 0);
    EXPECT_NEAR(1e-13, valueAt(run().at(id.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
                1e-25);
    EXPECT_EQ("minimum value", str(run().at(id.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  }
  // The unpaired grades are included here too, since this check does not depend on resistivity
  // data.
  EXPECT_EQ(38, expectTestedAtTheirLabelTemperature(run(), {2064, 2065, 2066, 11746, 2067, 2068}));
}

TEST(NylonsP26_OrgalloyRs, QuotedCurves) {
  // Four kinds of curve of the same grade are tested at their joins. Orientation 1 picks the
  // second of its tensile curves, whose segments meet at a strain of 0.0307.
  expectJoins(run(), 2064,
              {{P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 0, 333, 86.11, 0.01},
               {P::SHEAR_MODULUS, 0, 0, 0, 267, 7.282, 1e-3},
               {P::APPARENT_VISCOSITY, 1, 0, 0, 606, 291.86, 0.05},
               {P::ENG_STRESS_ENG_STRAIN, 0, 1, 0, 0.0307, 132.48, 0.01}});
  // Each join above lies between points read here: the strength is 132.51 at 296.15, 86.11 at the
  // join at 333 and 49.93 at 413.16. The dielectric constant of 2064 rises from 3.0 to 4.0 between
  // 100 and 1e6, so both ends are read, while 2066 is read at one frequency with a tolerance of
  // 1e-12.
  expectValuesAt(run(), {{2064, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 243, 211.73, 0.01},
                         {2064, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296.15, 132.51, 0.01},
                         {2064, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 413.16, 49.93, 0.01},
                         {2064, P::SHEAR_MODULUS, 0, 0, 213, 7.567, 1e-3},
                         {2064, P::SHEAR_MODULUS, 0, 0, 296.15, 7.123, 1e-3},
                         {2064, P::SHEAR_MODULUS, 0, 0, 463.16, 4.371, 1e-3},
                         {2066, P::SHEAR_MODULUS, 0, 0, 296.15, 0.8351, 1e-4},
                         {2065, P::SHEAR_MODULUS, 0, 0, 296.15, 0.4822, 1e-4},
                         {2068, P::SHEAR_MODULUS, 0, 0, 296.15, 2.886, 1e-3},
                         {2064, P::APPARENT_VISCOSITY, 1, 0, 29, 1825.6, 0.1},
                         {2064, P::APPARENT_VISCOSITY, 1, 0, 100, 939.37, 0.05},
                         {2064, P::APPARENT_VISCOSITY, 1, 0, 16000, 28.63, 0.01},
                         {2064, P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 5.295555, 1e-6},
                         {2064, P::CREEP_MODULUS_PLASTICS, 0, 0, 10000, 2.940, 1e-3},
                         {2064, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100, 3.0, 1e-4},
                         {2064, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 4.0, 1e-4},
                         {2066, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4, 3.0, 1e-12},
                         {2064, P::DISSIPATION_FACTOR, 0, 0, 100, 0.0640, 1e-4},
                         {2064, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.0230, 1e-4},
                         {2066, P::SPECIFIC_VOLUME, 0, -1, 313, 0.7730, 1e-4},
                         {2066, P::SPECIFIC_VOLUME, 0, -1, 543.16, 0.9405, 1e-4},
                         {2064, P::ISOCHRONOUS_CREEP, 0, 0, 0.0121, 59.78, 0.01},
                         {2064, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.0377, 132.72, 0.01},
                         {2064, P::CREEP_STRENGTH, 0, 0, 1, 25.62, 0.01},
                         {2064, P::CREEP_STRENGTH, 0, 0, 10000, 14.54, 0.01}});
  const double pressures[] = {0.1, 20, 80, 120, 150};
  // The loop index is the phase, so this fixes both the pressures and their order for 2066.
  for (int q = 0; q < 5; ++q)
    EXPECT_EQ(pressures[q], run().at(2066, P::SPECIFIC_VOLUME, q).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
