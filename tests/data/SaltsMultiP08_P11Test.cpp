// The phosphates of zDefineSaltsMultiP11: its records in order with their
// data sets, the family's record checks over each, the calcium zirconium
// phosphate ceramic's conductivity from its diffusivity, the sodium NZP
// phosphates' densities from their expansion, the sodium metaphosphate
// viscosity in two segments and the conductance notes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsMultiP08_Support.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP11";

const Mixtures& phosphates() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 53);
  return r;
}

constexpr long CZP = 513, MgPO3 = 3502, NaPO3 = 3503, Na4P2O7 = 5534, NaTi2 = 608;

}  // namespace

TEST(SaltsMultiP11, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {5, 7, 4, 9, 8, 2, 9, 2, 2, 4, 8, 8, 4, 4, 4});
  const long ids[] = {513, 3497, 3498, 3499, 3500, 15921, 3501, 15933, 3502, 15941, 3503, 5534, 607, 608, 609};
  for (long i = 0; i < 15; ++i) EXPECT_EQ(ids[i], phosphates().record(i).getUniqueID()) << i;
}

// The compilations' density of molten potassium metaphosphate runs from
// 1020 K, 70.15 K below its melting point (1090.15 K), the undercooled
// melt: the sources' own range.
TEST(SaltsMultiP11, EveryRecordPassesTheSaltChecks) {
  for (long i = 0; i < phosphates().count(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = phosphates().record(i);
    expectSaltRecord(m, (m.getUniqueID() == 3500 ? 70.15 : 0.0) + 1e-9);
  }
}

// The hot-pressed ceramic's conductivity and diffusivity at orientation 0,
// its heat capacities at phase level, its density a single value without
// note or reference; the conductivity within 5 % of diffusivity x specific
// heat x 4.184 x 3.17 g/cm3.
TEST(SaltsMultiP11, CalciumZirconiumPhosphateCeramic) {
  const Material& m = phosphates().byId(CZP);
  const BlockOfData* rho = DataTest::dataSet(m, RHO, SOLID);
  ASSERT_NE(nullptr, rho);
  EXPECT_TRUE(rho->isSinglePointData());
  EXPECT_EQ("", str(rho->note));
  EXPECT_EQ("", str(rho->getReference()));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, TC, SOLID));
  const BlockOfData& k = phosphates().at(CZP, TC, SOLID, 0);
  const BlockOfData& a = phosphates().at(CZP, DIFFUSIVITY, SOLID, 0);
  const BlockOfData& cp = phosphates().at(CZP, SPH, SOLID);
  EXPECT_EQ(str(DataTest::orientationLabel(m, TC, SOLID, 0)), str(DataTest::orientationLabel(m, DIFFUSIVITY, SOLID, 0)));
  for (double T = 293; T <= 873.16; T += 29) {
    const double fromDiffusivity = valueAt(a, DIFFUSIVITY, T) * valueAt(cp, SPH, T) * 4.184 * 3.17;
    EXPECT_NEAR(1.0, valueAt(k, TC, T) / fromDiffusivity, 0.05) << T << " K";
  }
}

// Magnesium metaphosphate's density is a single value at orientation 0 of
// the solid; sodium titanium phosphate's density a curve at orientation 0
// while its expansion stands at phase level.
TEST(SaltsMultiP11, OrientationLevelDensities) {
  const BlockOfData* mg = DataTest::dataSet(phosphates().byId(MgPO3), RHO, SOLID, 0);
  ASSERT_NE(nullptr, mg);
  EXPECT_TRUE(mg->isSinglePointData());
  EXPECT_EQ(str(DataTest::orientationLabel(phosphates().byId(MgPO3), RHO, SOLID, 0)), str(mg->note));
  EXPECT_NE(nullptr, DataTest::dataSet(phosphates().byId(NaTi2), RHO, SOLID, 0));
  EXPECT_EQ(nullptr, DataTest::dataSet(phosphates().byId(NaTi2), RHO, SOLID));
  EXPECT_NE(nullptr, DataTest::dataSet(phosphates().byId(NaTi2), DLL, SOLID));
}

// The sodium NZP phosphates: dL/L 0 at 293 K, the coefficient its
// derivative, the mean coefficient dL/L / (T - 293 K), the density the
// room-temperature density over (1 + dL/L)^3.
TEST(SaltsMultiP11, SodiumNzpDensitiesFollowTheirExpansion) {
  const struct {
    long uid;
    double rho293;
  } nzp[] = {{607, 2.850}, {608, 2.840}, {609, 3.001}};
  for (const auto& n : nzp) {
    SCOPED_TRACE(n.uid);
    const Material& m = phosphates().byId(n.uid);
    const BlockOfData& dll = phosphates().at(n.uid, DLL, SOLID);
    const BlockOfData& cte = phosphates().at(n.uid, CTE, SOLID);
    const BlockOfData& mte = phosphates().at(n.uid, MTE, SOLID);
    const BlockOfData* rho = DataTest::dataSet(m, RHO, SOLID, n.uid == NaTi2 ? 0 : -1);
    ASSERT_NE(nullptr, rho);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9);
    for (double T = 300; T <= high(dll); T += 20) {
      const double slope = (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5));
      EXPECT_NEAR(slope, valueAt(cte, CTE, T), 1e-9) << T << " K";
      EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(mte, MTE, T), 1e-10) << T << " K";
      EXPECT_NEAR(1.0, valueAt(*rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / n.rho293, 5e-5) << T << " K";
    }
  }
}

// The two viscosity segments of molten sodium metaphosphate meet at 975 K
// (the source's two fits); the pyrophosphate's
// conductance carries no method note.
TEST(SaltsMultiP11, SodiumPhosphateMelts) {
  const BlockOfData& v = phosphates().at(NaPO3, VIS, LIQUID);
  ASSERT_EQ(2, v.getNumOfEqu());
  EXPECT_EQ(975, v.getTemperature(1));
  const double below = std::exp(DataTest::polynomialValue(v.getEquation(0), 1.0 / 975));
  const double above = std::exp(DataTest::polynomialValue(v.getEquation(1), 1.0 / 975));
  EXPECT_NEAR(1.0, below / above, 1e-6);
  EXPECT_EQ("", str(phosphates().at(Na4P2O7, SIGMA, LIQUID).getNote()));
}
