// The titanium-doped (La,Sr)CrO3 interconnects and the gadolinium
// manganite series (zDefineFuelCellBatteryElectroMatsP08): the records,
// the expansion triplet of every phase, the constant-coefficient chromites,
// Gd0.8Ca0.2MnO3 shared by two series, the batches each phase names and
// the coefficient that cannot follow its quoted dL/L's kink.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& perovskites() {
  static const ElectroMats s(8, 8, 100, 11);
  return s;
}

constexpr long GD_CA = 1361, GD_CA_CO = 1370, GD_SR = 1365;

}  // namespace

// Every phase of every material holds dL/L, the expansion coefficient and
// the mean coefficient and nothing else.
TEST(FuelCellBatteryElectroMatsP08, RecordsAndTheExpansionTriplets) {
  const ElectroMats& r = perovskites();
  expectRecordsAndSets(r, {1355, 1356, 1357, 1358, 1359, 1360, -1, 1361, 1370, -1, 1365},
                       {3, 3, 3, 3, 3, 3, 0, 15, 21, 0, 15});
  for (int i : {6, 9}) EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
  const std::pair<long, int> PHASES[] = {{1355, 1}, {1360, 1}, {GD_CA, 5}, {GD_CA_CO, 7}, {GD_SR, 5}};
  for (const auto& m : PHASES) {
    int sets = 0;
    DataTest::forEachDataSet(r.byId(m.first), [&](int p, int ph, int o, const BlockOfData& d) {
      EXPECT_TRUE(p == P::DL_L || p == P::CTE || p == P::MTE) << p;
      EXPECT_EQ(-1, o);
      EXPECT_LT(ph, m.second);
      EXPECT_EQ(ph == 4 && m.first == GD_SR ? 1173.16 : 1273.16, d.getTemperature(d.getNumOfEqu())) << m.first;
      ++sets;
    });
    EXPECT_EQ(3 * m.second, sets) << m.first;
  }
  // The two series named for GdMnO3 weigh as it does; the cobalt series is
  // filed under Gd, Ca, Mn and O only.
  EXPECT_GT(r.byId(GD_CA).getMolecularWeight(), 0.0);
  EXPECT_EQ(r.byId(GD_CA).getMolecularWeight(), r.byId(GD_SR).getMolecularWeight());
  for (long uid : {1355L, 1358L, GD_CA_CO}) EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
  EXPECT_EQ("Gd Ca Mn O", str(r.byId(GD_CA_CO).getElementFamily()));
}

TEST(FuelCellBatteryElectroMatsP08, InterconnectsExpandAtAConstantRate) {
  const ElectroMats& r = perovskites();
  for (const auto& c : {std::make_pair(1355L, 0.99e-5), std::make_pair(1356L, 0.95e-5), std::make_pair(1357L, 1.04e-5),
                        std::make_pair(1358L, 0.97e-5), std::make_pair(1359L, 0.99e-5), std::make_pair(1360L, 0.99e-5)})
    expectConstantExpansion(r, c.first, c.second);
}

// Gd0.8Ca0.2MnO3 is the calcium series' x = 0.2 lot and the cobalt series'
// x = 0 lot: one curve under two labels, on no batch of its own.
TEST(FuelCellBatteryElectroMatsP08, OneLotInTwoSeries) {
  const ElectroMats& r = perovskites();
  EXPECT_EQ("x = 0.2, CC(Gd0.8Ca0.2MnO3)CC", r.phaseLabel(GD_CA, P::DL_L, 1));
  EXPECT_EQ("x = 0, CC(Gd0.8Ca0.2MnO3)CC", r.phaseLabel(GD_CA_CO, P::DL_L, 0));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    const BlockOfData& a = r.at(GD_CA, p, 1);
    const BlockOfData& b = r.at(GD_CA_CO, p, 0);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << p;
    for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << p;
    for (int k = 0; k <= a.getNumOfEqu(); ++k) EXPECT_EQ(a.getTemperature(k), b.getTemperature(k)) << p;
    EXPECT_EQ("", str(a.getComposition())) << p;
    EXPECT_EQ("", str(b.getComposition())) << p;
  }
}

// Each other phase's three sets carry the batch its label names.
TEST(FuelCellBatteryElectroMatsP08, PhasesCarryTheirBatches) {
  const ElectroMats& r = perovskites();
  struct Lot {
    long uid;
    int phase;
    const char* element;
    double x;
  };
  const Lot LOTS[] = {{GD_CA, 0, "Ca", 0.1},   {GD_CA, 2, "Ca", 0.3},    {GD_CA, 3, "Ca", 0.5},
                      {GD_CA, 4, "Ca", 0.7},   {GD_SR, 0, "Sr", 0.1},    {GD_SR, 3, "Sr", 0.5},
                      {GD_SR, 4, "Sr", 0.7},   {GD_CA_CO, 1, "Co", 0.1}, {GD_CA_CO, 3, "Co", 0.3},
                      {GD_CA_CO, 6, "Co", 0.6}};
  for (const Lot& l : LOTS) {
    SCOPED_TRACE(std::to_string(l.uid) + " " + std::to_string(l.phase));
    const std::string batch = str(r.at(l.uid, P::DL_L, l.phase).getComposition());
    EXPECT_NEAR(100 * l.x / 5, atomicPercent(batch, l.element), 0.01) << batch;
    for (int p : {P::CTE, P::MTE}) EXPECT_EQ(batch, str(r.at(l.uid, p, l.phase).getComposition())) << p;
    EXPECT_EQ(0u, r.phaseLabel(l.uid, P::DL_L, l.phase).find("x = "));
  }
}

// The x = 0.2 calcium lot's coefficient follows the derivative of its
// quoted dL/L except across the kink at 373 K, which falls between its own
// breakpoints; its mean coefficient follows the quotient everywhere.
TEST(FuelCellBatteryElectroMatsP08, CoefficientAroundTheQuotedKink) {
  const ElectroMats& r = perovskites();
  const BlockOfData& dll = r.at(GD_CA, P::DL_L, 1);
  const BlockOfData& cte = r.at(GD_CA, P::CTE, 1);
  const BlockOfData& mte = r.at(GD_CA, P::MTE, 1);
  for (double T = 300; T <= 1270; T += 10) {
    const double slope = (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5)) / 1.0;
    if (T < 335 || T > 400) {
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1.5e-7) << T;
    }
    EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 1e-7) << T;
  }
}
