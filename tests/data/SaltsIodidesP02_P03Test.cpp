// zDefineSaltsIodidesP03: the iodides of rubidium, antimony, strontium,
// titanium, thallium and zinc, the last of the iodide salts.  Its records
// in order, the family's record checks, the solid expansion of RbI, the titanium iodides' heat pairs, the conductance loops,
// the expansion of each melt from its density (TlI's included), and the
// phases and ranges out of the usual.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltsIodidesP02_Support.h"

using namespace iodides02;

namespace {

const Iodides& p03() {
  static const Iodides r(3, 3, 25, 7);
  return r;
}

constexpr long RBI = 2464, SBI3 = 3481, SRI2 = 5968, TII2 = 15762, TII3 = 15763, TLI = 3482, ZNI2 = 3483;

}  // namespace

TEST(SaltsIodidesP03, AppendsItsSevenRecordsInOrder) {
  const Iodides& r = p03();
  EXPECT_EQ(r.start() + 7, r.end());
  EXPECT_EQ(0, r.separators());
  const long ids[] = {RBI, SBI3, SRI2, TII2, TII3, TLI, ZNI2};
  const int curves[] = {21, 6, 9, 2, 2, 8, 6};
  const int singles[] = {0, 1, 1, 0, 0, 1, 1};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID());
    int c = 0, s = 0;
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? s : c); });
    EXPECT_EQ(curves[i], c) << ids[i];
    EXPECT_EQ(singles[i], s) << ids[i];
  }
  EXPECT_EQ("CC(ZnI2)CC", str(r.record(6).getFullName()));
  expectSaltRecords(r);
  for (long uid : {TII2, TII3}) {
    EXPECT_EQ(0.0, r.byId(uid).getTmp());
    EXPECT_EQ(0.0, r.byId(uid).getTbp());
    EXPECT_EQ("Ti I", str(r.byId(uid).getElementFamily()));
  }
  EXPECT_EQ(913.15, r.byId(RBI).getTmp());
  EXPECT_EQ(2046.0, r.byId(SRI2).getTbp());
}

// The titanium iodides' pairs share their text; the specific heat's fifth
// number is the record's molecular weight, so it is the heat capacity per
// gram.  The two differ only in the first coefficient.
TEST(SaltsIodidesP03, TitaniumIodideHeatPairs) {
  const Iodides& r = p03();
  for (long uid : {TII2, TII3}) {
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, SOLID);
    const BlockOfData& sh = r.at(uid, P::SPECIFIC_HEAT, SOLID);
    EXPECT_EQ(str(hc.getEquation(0)) + str(r.byId(uid).getMolecularWeightStr()), str(sh.getEquation(0)));
    EXPECT_EQ(1200.16, high(sh));
    EXPECT_EQ("970", str(sh.getAddEditHistoryVersionStr()));
  }
  std::istringstream a(str(r.at(TII2, P::HEAT_CAPACITY, SOLID).getEquation(0)));
  std::istringstream b(str(r.at(TII3, P::HEAT_CAPACITY, SOLID).getEquation(0)));
  std::vector<double> x, y;
  for (double v; a >> v;) x.push_back(v);
  for (double v; b >> v;) y.push_back(v);
  ASSERT_EQ(4u, x.size());
  ASSERT_EQ(4u, y.size());
  EXPECT_NE(x[0], y[0]);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(x[i], y[i]);
  EXPECT_NE(r.byId(TII2).getMolecularWeight(), r.byId(TII3).getMolecularWeight());
}

// RbI's solid expansion holds together and its density follows it; its heat capacity runs to
// 929 K, past the melting point, where its conductance begins.
TEST(SaltsIodidesP03, RubidiumIodideSolid) {
  const Iodides& r = p03();
  expectSolidExpansion(r.byId(RBI), 293, 0.01);
  EXPECT_NEAR(3.55, valueAt(r.at(RBI, P::DENSITY, SOLID), P::DENSITY, 293), 0.001);
  EXPECT_EQ(12.0, low(r.at(RBI, P::SPECIFIC_HEAT, SOLID)));
  EXPECT_EQ(929.0, high(r.at(RBI, P::HEAT_CAPACITY, SOLID)));
  EXPECT_GT(high(r.at(RBI, P::HEAT_CAPACITY, SOLID)), r.byId(RBI).getTmp());
  EXPECT_EQ(929.0, low(r.at(RBI, P::ELECTRICAL_RESISTIVITY, LIQUID)));
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ(120.0, low(r.at(RBI, p, SOLID))) << p;
    EXPECT_EQ(300.0, high(r.at(RBI, p, SOLID))) << p;
  }
  const BlockOfData& n = r.at(RBI, P::REFRACTIVE_INDEX_VS_WL, SOLID);
  EXPECT_EQ(11, n.getNumOfEqu());
  EXPECT_EQ(240.0, low(n));
  EXPECT_EQ(64000.0, high(n));
  EXPECT_EQ(293.15, n.getRefTemperatureK());
}

// Every melt's expansion follows its density, TlI's too (an older dL/L
// reached only 0.0366 at 1173.16 K against the density's 0.0402); the
// conductance loops note "classical AC technique" for RbI and TlI alone.
TEST(SaltsIodidesP03, MeltsAndConductance) {
  const Iodides& r = p03();
  const std::map<long, double> x0 = {{RBI, 700}, {SBI3, 455}, {SRI2, 789}, {TLI, 733}, {ZNI2, 729}};
  for (const auto& e : x0) EXPECT_EQ(e.second, r.at(e.first, P::MTE, LIQUID).getRefTemperatureK()) << e.first;
  const BlockOfData& rho = r.at(TLI, P::DENSITY, LIQUID);
  const double e = std::cbrt(valueAt(rho, P::DENSITY, 733) / valueAt(rho, P::DENSITY, 1173.16)) - 1;
  EXPECT_NEAR(0.0402, e, 0.0005);
  EXPECT_NEAR(e, valueAt(r.at(TLI, P::DL_L, LIQUID), P::DL_L, 1173.16), 1e-5);
  const std::string ac = "classical AC technique";
  const std::map<long, std::string> extras = {{RBI, ac}, {SBI3, ""}, {SRI2, ""}, {TLI, ac}, {ZNI2, ""}};
  for (const auto& x : extras) {
    expectConductanceLoop(r.byId(x.first), x.second);
    EXPECT_EQ(9, (int)r.at(x.first, P::ELECTRICAL_RESISTIVITY, LIQUID).getEquationType()) << x.first;
  }
  EXPECT_EQ(nullptr, r.find(TII2, P::ELECTRICAL_RESISTIVITY, LIQUID));
}

// TlI's vapour pressure lies in phase 0 under "entire range", the one
// phase-0 set not "solid" besides the refractive index.
TEST(SaltsIodidesP03, PhaseLabels) {
  const Iodides& r = p03();
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), r.phaseLabel(TLI, P::VAPOR_PRESSURE, 0));
  for (int i = 0; i < 7; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData&) {
      EXPECT_EQ(-1, o);
      if (q != SOLID || p == P::REFRACTIVE_INDEX_VS_WL || (p == P::VAPOR_PRESSURE && r.record(i).getUniqueID() == TLI))
        return;
      EXPECT_EQ("solid", str(DataTest::phaseLabel(r.record(i), p, q))) << p;
    });
  EXPECT_EQ(1577.0, high(r.at(RBI, P::VAPOR_PRESSURE, LIQUID)));
  EXPECT_EQ(1333.16, high(r.at(TLI, P::ELECTRICAL_CONDUCTIVITY, LIQUID)));
  EXPECT_EQ(788.16, high(r.at(SRI2, P::SPECIFIC_HEAT, SOLID)));
}
