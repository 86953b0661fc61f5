// Orgalloy RS 6000 NAT and RS 6010 NAT (zDefineNylonsPolyamidesP25): two
// records, the resistivity loops with their min/max notes, the surface
// values, and the quoted curves where their segments meet.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

// Compares two grades with expected identities, notes, curve values and the extra values that tell
// related sets apart. One const Nylons, built when run() is first called, serves the three tests,
// which leave it unchanged and do not depend on each other. Numbers go through at(), while notes,
// labels and extra values are read from the set or the record directly. Because sets are found by
// phase and orientation index, the tables in the last test also fix the order in which the sets
// are stored.
const Nylons& run() {
  static const Nylons n(25, 25, 11, 2);
  return n;
}

// Finds the set, then evaluates its curve at x; the caller must give x in the property's own
// variable, such as kelvin for a modulus or hours for creep.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP25_OrgalloyRs, AppendsTwoGrades) {
  // The two rows add up to the total: 29 + 8 + 17 + 8 = 62.
  expectRecordCounts(run(), {{2062, 29, 8}, {2063, 17, 8}}, 62);
  const std::string n1 = "UL 94: HB, breakdown strength = DS(38 kV/mm)DS",
                    n2 = "UL 94: HB, Vicat softening temperature = $$170C$$, breakdown strength = DS(36 kV/mm)DS";
  const Identity rows[] = {
      {2062, "Orgalloy RS 6000 NAT", "polyamide 6 PA 6", "polyamide 6", {}, 0, 493.15, 0, 30, n1.c_str()},
      {2063, "Orgalloy RS 6010 NAT", "polyamide 6 PA 6", "polyamide 6", {}, 0, 493.15, 0, 30, n2.c_str()},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
    expectResistivityPair(run(), id.uid, 0, 0);
    // With an expected value of 1e-13, the tolerance of 1e-25 still demands agreement to about one
    // part in 1e12.
    EXPECT_NEAR(1e-13, at(id.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-25);
  }
  EXPECT_EQ("minimum value, conditioned", str(run().at(2062, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  // Taking the reciprocal turns the bound round: if the resistivity is at least r, the
  // conductivity is at most 1/r. The resistivity's "minimum" must therefore become "maximum" here.
  EXPECT_EQ("maximum value, conditioned, calculated as the reciprocal of the resistivity",
            str(run().at(2062, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_EQ("minimum value", str(run().at(2062, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("minimum value, 50% RH, IEC(60093)IEC", str(run().at(2063, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(32, expectTestedAtTheirLabelTemperature(run(), {2062, 2063}));
}

TEST(NylonsP25_OrgalloyRs, QuotedCurves) {
  expectJoins(run(), 2062, {{P::SHEAR_MODULUS, 0, 0, 0, 276, 0.9078, 1e-4}});
  expectJoins(run(), 2063, {{P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 0, 333, 49.19, 0.01}});
  // The shear modulus of 2062 is read at 213, below its join at 276, and at 296.15 and 433.16
  // above it, so both segments are tested away from the point where they meet.
  expectValuesAt(run(), {{2062, P::SHEAR_MODULUS, 0, 0, 213, 1.3280, 1e-4},
                         {2062, P::SHEAR_MODULUS, 0, 0, 296.15, 0.7463, 1e-4},
                         {2062, P::SHEAR_MODULUS, 0, 0, 433.16, 0.05958, 1e-5},
                         {2063, P::SHEAR_MODULUS, 0, 0, 296.15, 1.1024, 1e-4},
                         {2062, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3, 3, 1e-12},
                         {2063, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e5, 3, 1e-12},
                         {2062, P::DISSIPATION_FACTOR, 0, 0, 100, 0.0620, 1e-4},
                         {2062, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.0250, 1e-4},
                         {2062, P::APPARENT_VISCOSITY, 1, 0, 10, 1324.9, 0.1},
                         {2062, P::APPARENT_VISCOSITY, 1, 0, 20000, 16.48, 0.01},
                         {2063, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 243, 136.06, 0.01},
                         {2063, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296.15, 84.46, 0.01},
                         {2062, P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 1.57146046, 1e-9},
                         {2062, P::SPECIFIC_VOLUME, 0, -1, 313, 0.95739, 1e-5},
                         {2062, P::ISOCHRONOUS_CREEP, 0, 0, 0.0156, 19.89, 0.01}});
}

// RS 6000 NAT's creep strength by plastic strain: each strain in its phase
// label and as the extra value; the source's "01%" is shown as 1 %.
TEST(NylonsP25_OrgalloyRs, CreepStrengthByPlasticStrain) {
  // The array position is the phase index, and the strain rises by 0.5 from one phase to the next,
  // so phase q holds 0.5 * (q + 1) percent. Whole numbers appear in the labels without decimals,
  // "1%" and not "1.0%".
  const struct {
    double strain;
    const char* label;
  } strains[] = {{0.5, "0.5% plastic strain"}, {1, "1% plastic strain"}, {1.5, "1.5% plastic strain"},
                 {2, "2% plastic strain"},     {2.5, "2.5% plastic strain"}};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(strains[q].label, run().phaseLabel(2062, P::CREEP_STRENGTH, q));
    EXPECT_EQ(strains[q].strain,
              run().at(2062, P::CREEP_STRENGTH, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // The specific volumes are likewise stored one phase per pressure, in rising order. The
  // comparison is exact, so 0.1 must be stored as that very value and not as the result of a
  // conversion that rounds differently.
  const double pressures[] = {0.1, 20, 80, 120, 150};
  for (int q = 0; q < 5; ++q)
    EXPECT_EQ(pressures[q], run().at(2062, P::SPECIFIC_VOLUME, q).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
