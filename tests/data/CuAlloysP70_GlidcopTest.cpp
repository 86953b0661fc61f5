// GLIDCOP AL-25 and GLIDCOP AL-60 (zDefineCuAlloysP70): the records and
// their counts, AL-25's expansion by direction with the weighted average
// of the directions and the density over it, its diffusivity from its own
// conductivity, specific heat and density, its moduli from E and v, its
// strength, and AL-60's density and conductivity.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long AL25 = 813, AL60 = 814;
const Coppers run(70, 70);

}  // namespace

TEST(CuAlloysP70, AppendsTwoGlidcops) {
  expectAppends({70, 2, 0, AL25}, 420);
  expectRecordIds(run, {AL25, AL60});
  expectRecordCounts(run, {{AL25, 19, 0}, {AL60, 1, 1}});
  expectDesignations(run.byId(AL60), {{0, "C15760"}});
  const BlockOfData& d = run.at(AL60, DP::DENSITY, 0);
  EXPECT_EQ("", str(d.note));
  EXPECT_EQ("", str(d.getReference()));
  EXPECT_EQ(8.81, run.rt(AL60, DP::DENSITY, 0));
}

// Each direction's chain from 293 K to 1323 K, the averaged one's density
// 8.86 / (1 + dL/L)^3 within 0.05% (each direction's within 0.02 g/cm3);
// the average (longitudinal + 2 x transverse) / 3; the directions
// expanding alike at 1323 K; the other properties on phase 0 "solid".
TEST(CuAlloysP70, ExpansionByDirection) {
  for (int o = 0; o < 3; ++o)
    expectOrientedExpansion(run, AL25, o, -1, 1323, 50, 8.86, o == 2 ? 5e-4 * 8.86 : 0.02, 1e-11);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) {
    for (double T = 293; T <= 1323; T += 100) {
      const double avg = (run.value(AL25, p, 0, 0, T) + 2 * run.value(AL25, p, 0, 1, T)) / 3;
      EXPECT_NEAR(avg, run.value(AL25, p, 0, 2, T), 1e-3 * std::fabs(avg) + 1e-12) << p << " " << T;
    }
    EXPECT_EQ("extrusions", run.phaseLabel(AL25, p, 0));
  }
  EXPECT_NEAR(run.value(AL25, DP::MTE, 0, 0, 1323.16), run.value(AL25, DP::MTE, 0, 1, 1323.16), 2e-8);
  EXPECT_EQ("solid", run.phaseLabel(AL25, DP::DENSITY, 0));
}

// AL-25's diffusivity k / (4.184 cp rho) within 0.1% from 293 K to 1023 K;
// its moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)) with the constant v =
// 0.3, the shear modulus's note naming E and v; the yield under the
// tensile strength, both falling.
TEST(CuAlloysP70, ThermalElasticAndStrengthCurves) {
  double uts = 1e9;
  for (double T = 293; T <= 1023; T += 30) {
    const double k = run.value(AL25, DP::THERMAL_CONDUCTIVITY, 0, -1, T);
    const double cp = run.value(AL25, DP::SPECIFIC_HEAT, 0, -1, T), rho = run.value(AL25, DP::DENSITY, 0, -1, T);
    const double dif = k / (4.184 * cp * rho);
    EXPECT_NEAR(dif, run.value(AL25, DP::THERMAL_DIFFUSIVITY, 0, -1, T), 1e-3 * dif) << T;
    const double E = run.value(AL25, DP::ELASTIC_MODULUS, 0, -1, T);
    EXPECT_EQ(0.3, run.value(AL25, DP::POISSONS_RATIO, 0, -1, T)) << T;
    EXPECT_NEAR(E / 2.6, run.value(AL25, DP::SHEAR_MODULUS, 0, -1, T), 1e-3 * E) << T;
    EXPECT_NEAR(E / 1.2, run.value(AL25, DP::BULK_MODULUS, 0, -1, T), 1e-3 * E) << T;
    const double u = run.value(AL25, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T);
    EXPECT_LT(run.value(AL25, DP::YIELD_STRENGTH, 0, -1, T), u) << T;
    EXPECT_LT(u, uts) << T;
    uts = u;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run.at(AL25, DP::SHEAR_MODULUS, 0).note));
  EXPECT_EQ(str(run.at(AL25, DP::BULK_MODULUS, 0).getReference()),
            str(run.at(AL25, DP::SHEAR_MODULUS, 0).getReference()));
  EXPECT_EQ(673.16, run.at(AL60, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_LT(run.rt(AL60, DP::THERMAL_CONDUCTIVITY, 0), run.rt(AL25, DP::THERMAL_CONDUCTIVITY, 0));
}
