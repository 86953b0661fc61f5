// The NZP-type and other phosphates and the sulfates of
// zDefineSaltsMultiP12: its records in order with their data sets, the
// family's record checks over each, the sodium NZP phosphates' expansion
// and densities, the strontium tin phosphates' axes, the sodium lutetium
// molybdate phosphate's low-temperature heat capacity, silver sulfate's
// specific heat stored first, the calcium sulfate forms and the singles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsMultiP08_Support.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP12";

const Mixtures& salts() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 59);
  return r;
}

constexpr long NaLu = 18551, RbPO3 = 3504, SrPO3 = 3505, Ag2SO4 = 1275, CaSO4 = 9316;

}  // namespace

TEST(SaltsMultiP12, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {4, 3, 4, 3, 3, 2, 2, 6, 2, 4, 9, 9, 7, -1, 10, 2, 5, 2, 2});
  const long ids[] = {610, 611, 612, 613, 614, 18551, 16004, 3504, 16038, 3505,
                      630, 631, 3506, -1,  1275, 15836, 9316,  15853, 15861};
  for (long i = 0; i < 19; ++i) EXPECT_EQ(ids[i], salts().record(i).getUniqueID()) << i;
}

// Strontium metaphosphate's conductance runs from 1260 K, 23.15 K below
// its melting point (1283.15 K): the compilation's range.
TEST(SaltsMultiP12, EveryRecordPassesTheSaltChecks) {
  for (long i = 0; i < salts().count(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = salts().record(i);
    expectSaltRecord(m, (m.getUniqueID() == SrPO3 ? 23.15 : 0.0) + 1e-9);
    EXPECT_EQ(m.getUniqueID() == SrPO3, m.getTmp() > 0) << m.getUniqueID();
  }
  for (long uid : {610, 611, 613, 614}) EXPECT_EQ(0.0, salts().byId(uid).getMolecularWeight()) << uid;
}

// dL/L 0 at 293 K; where there is one, the coefficient its derivative and
// the density the room-temperature density over (1 + dL/L)^3 within
// 0.01 %; the mean coefficient follows dL/L / (T - 293 K) within 1 % of
// its largest value (the source's own fit for 610, 3.8 % off near 313 K,
// within 5 %).
TEST(SaltsMultiP12, SodiumNzpExpansionAndDensities) {
  const struct {
    long uid;
    double rho293;
    int densityOrientation;
  } nzp[] = {{610, 2.9557, -1}, {611, 2.8998, -1}, {612, 3.0600, 0}, {613, 0, -1}, {614, 0, -1}};
  for (const auto& n : nzp) {
    SCOPED_TRACE(n.uid);
    const Material& m = salts().byId(n.uid);
    const BlockOfData& dll = salts().at(n.uid, DLL, SOLID);
    const BlockOfData& mte = salts().at(n.uid, MTE, SOLID);
    const BlockOfData* cte = DataTest::dataSet(m, CTE, SOLID);
    const BlockOfData* rho = DataTest::dataSet(m, RHO, SOLID, n.densityOrientation);
    EXPECT_EQ(n.uid != 611, cte != nullptr);
    EXPECT_EQ(n.rho293 > 0, rho != nullptr);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 2e-6);
    double largest = 0;
    for (double T = 313; T <= high(dll); T += 20) largest = std::max(largest, std::fabs(valueAt(mte, MTE, T)));
    for (double T = 313; T <= high(dll); T += 20) {
      if (cte) {
        EXPECT_NEAR(valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5), valueAt(*cte, CTE, T), 1e-9) << T;
      }
      EXPECT_NEAR((valueAt(dll, DLL, T) - valueAt(dll, DLL, 293)) / (T - 293), valueAt(mte, MTE, T),
                  (n.uid == 610 ? 0.05 : 0.01) * largest)
          << T;
      if (rho) {
        EXPECT_NEAR(1.0, valueAt(*rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / n.rho293, 1e-4) << T;
      }
    }
  }
}

// The strontium tin phosphates: slots 0 polycrystal, 1 a-axis, 2 c-axis;
// the polycrystal (2 a + c) / 3, each mean coefficient dL/L / (T - 293 K),
// each coefficient the derivative.
TEST(SaltsMultiP12, StrontiumTinPhosphateAxes) {
  for (long uid : {630, 631}) {
    SCOPED_TRACE(uid);
    for (int p : {DLL, MTE, CTE})
      for (double T = 300; T <= 1073.16; T += 50) {
        const double a = valueAt(salts().at(uid, p, SOLID, 1), p, T), c = valueAt(salts().at(uid, p, SOLID, 2), p, T);
        EXPECT_NEAR((2 * a + c) / 3, valueAt(salts().at(uid, p, SOLID, 0), p, T), 1e-11) << p << " at " << T;
      }
    for (int r : {0, 1, 2})
      for (double T = 313; T <= 1073.16; T += 40) {
        const BlockOfData& dll = salts().at(uid, DLL, SOLID, r);
        EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(salts().at(uid, MTE, SOLID, r), MTE, T), 1e-11);
        EXPECT_NEAR(valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5),
                    valueAt(salts().at(uid, CTE, SOLID, r), CTE, T), 1e-11);
      }
  }
}

// Six segments from 8 K to 340 K, the specific heat the heat capacity over
// 475.86 g/mol; positive from the lowest breakpoint.
TEST(SaltsMultiP12, SodiumLutetiumMolybdatePhosphateHeatCapacity) {
  const BlockOfData& hc = salts().at(NaLu, HCAP, SOLID);
  const BlockOfData& sh = salts().at(NaLu, SPH, SOLID);
  ASSERT_EQ(6, hc.getNumOfEqu());
  EXPECT_EQ(8, low(hc));
  EXPECT_EQ(340, high(hc));
  for (double T = 8; T <= 340; T += 4) {
    EXPECT_GT(valueAt(hc, HCAP, T), 0) << T;
    EXPECT_NEAR(valueAt(hc, HCAP, T) / 475.86, valueAt(sh, SPH, T), 1e-9 * valueAt(hc, HCAP, T)) << T;
  }
}

// Silver sulfate's heat capacity is its specific heat times 311.799; its
// conductance pair a quadratic of T in ohm-m.
TEST(SaltsMultiP12, SilverSulfate) {
  const BlockOfData& sh = salts().at(Ag2SO4, SPH, SOLID);
  const BlockOfData& hc = salts().at(Ag2SO4, HCAP, SOLID);
  for (double T = 290; T <= 590; T += 30) EXPECT_NEAR(valueAt(sh, SPH, T) * 311.799, valueAt(hc, HCAP, T), 1e-6) << T;
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, salts().at(Ag2SO4, RES, LIQUID).getEquationType());
}

// Calcium sulfate: a phase-level single density; its alpha and beta heat
// capacities at orientations 0 and 1, noted with their form.  The rubidium
// metaphosphate densities at orientations 0 and 1; the conductance of
// 0.014692 ohm-m and 68.07 S/m at 1120 K.
TEST(SaltsMultiP12, SinglesFormsAndConductance) {
  const BlockOfData& rho = salts().at(CaSO4, RHO, SOLID);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("9316|24|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
  for (int p : {HCAP, SPH})
    for (int r : {0, 1}) {
      const BlockOfData& d = salts().at(CaSO4, p, SOLID, r);
      EXPECT_EQ(str(DataTest::orientationLabel(salts().byId(CaSO4), p, SOLID, r)), str(d.getNote()));
    }
  for (int r : {0, 1}) {
    const BlockOfData& d = salts().at(RbPO3, RHO, SOLID, r);
    EXPECT_EQ("3504|24|0|" + std::to_string(r), str(d.getDatasetUniqueIdentifierStr()));
  }
  EXPECT_NEAR(0.014692, valueAt(salts().at(RbPO3, RES, LIQUID), RES, 1120), 2e-6);
  EXPECT_NEAR(68.07, valueAt(salts().at(RbPO3, SIGMA, LIQUID), SIGMA, 1120), 0.01);
}
