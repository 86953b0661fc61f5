// Aluminium-lithium alloy 2090, the separator and aluminium-copper alloy
// 2117: the records, 2090's diffusivities and elastic constants from its own
// curves, its tensile properties and stress-strain curves from 4 K, 2117's
// melt, its strengths after holds, and the rivet wire's rupture, creep
// strength, isochronous curves and creep rates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP12_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysP12;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

TEST(AlAlloysP12, TwoAlloysAndTheSeparatorBetween) {
  const AlAlloysTest::Grades& g = records();
  ASSERT_EQ(g.start() + 3, g.end());
  const Material& a = g.record(0);
  const Material& s = g.record(1);
  const Material& b = g.record(2);
  EXPECT_EQ(A2090, a.getUniqueID());
  EXPECT_EQ("Al Li", str(a.getElementFamily()));
  EXPECT_EQ(31, DataTest::countDataSets(a));
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ("-----", str(s.getFullName()));
  EXPECT_EQ("Al", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
  EXPECT_EQ(A2117, b.getUniqueID());
  EXPECT_EQ("A17S L86", str(b.getOtherNames()));
  AlAlloysTest::expectDesignations(b, {{0, "A92117"},
                                       {2, "AlCu2.5Mg / AlCuMg0.5 / AlCu2.5Mg0.5 / AlCuMg1"},
                                       {8, "A-U2G"},
                                       {1, "3.1325"},
                                       {3, "A2017P"}});
  EXPECT_EQ(39, DataTest::countDataSets(b));
  EXPECT_EQ(833.15, a.getTsol());
  EXPECT_EQ(923.15, b.getTliq());
}

// 2090's diffusivities are its conductivity over 4.184 times its specific
// heat curve and its 2.59 g/cm3; its shear and bulk moduli follow from its
// modulus and Poisson's ratio.
TEST(AlAlloysP12, Alloy2090FromItsOwnCurves) {
  using namespace AlAlloysTest;
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = set(A2090, DIF, 0, o);
    EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
    for (int k = 0; k <= 10; ++k) {
      const double T = d.getTemperature(0) + (d.getTemperature(1) - d.getTemperature(0)) * k / 10;
      const double expected = valueAt(set(A2090, K, 0, o), K, T) / (4.184 * 2.59 * valueAt(set(A2090, CP, 0), CP, T));
      EXPECT_NEAR(1.0, valueAt(d, DIF, T) / expected, 0.05) << o << " at " << T;
    }
  }
  for (double T : {0.0, 293.0, 700.0}) {
    const double e = valueAt(set(A2090, E, 0), E, T), nu = valueAt(set(A2090, NU, 0), NU, T);
    EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(set(A2090, G, 0), G, T), 0.005 * e) << T;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(set(A2090, B, 0), B, T), 0.005 * e) << T;
  }
  EXPECT_EQ(str(set(A2090, NU, 0).getEquation(0)), str(set(A2117, NU, 0).getEquation(0)));
  const BlockOfData& k1 = set(A2090, K, 0, 1);
  for (double T = 80; T < 500; T += 40) EXPECT_LT(valueAt(k1, K, T), valueAt(k1, K, T + 40)) << T;
}

// Tensile data from 4 K: the T4 and T81 plates with their strain rate, the
// T8xxx plates without; the stress-strain curves start at the yield strength
// of their temper at their test temperature and keep the strain rate.
TEST(AlAlloysP12, Alloy2090TensileDataFrom4K) {
  const char* phases[] = {"plate, T4 temper", "plate, T8xxx tempers", "plate, T81 temper"};
  for (int p : {UTS, YS, EL})
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(phases[q], str(DataTest::phaseLabel(records().byId(A2090), p, q)));
      const BlockOfData& d = set(A2090, p, q, 0);
      EXPECT_EQ(4.0, d.getTemperature(0));
      EXPECT_EQ(q == 1 ? 1e10 : 0.0008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << p << "|" << q;
    }
  const double temperatures[] = {298.15, 77, 4};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(A2090, SSC, q, o);
      EXPECT_EQ(0.0008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(temperatures[o], d.getRefTemperatureK());
      EXPECT_EQ(0.025, d.getTemperature(1));
      const double yield = valueAt(set(A2090, YS, q == 0 ? 0 : 2, 0), YS, std::fmin(298.16, temperatures[o]));
      EXPECT_NEAR(1.0, valueAt(d, SSC, 0.0) / yield, 0.02) << q << "|" << o;
    }
}

// 2117's melt: the source's density and dL/L, the coefficients from that
// dL/L; the strengths after holds: a longer hold weakens the temper above
// 450 K and none changes it below 300 K.
TEST(AlAlloysP12, Alloy2117MeltAndHolds) {
  using namespace AlAlloysTest;
  for (int p : {RHO, DLL, MTE, CTE}) EXPECT_EQ("bal. Al, 4 Cu (wt %)", str(set(A2117, p, 1).getComposition())) << p;
  const BlockOfData& dll = set(A2117, DLL, 1);
  for (double T = 950; T < 1300; T += 50) {
    EXPECT_NEAR(valueAt(set(A2117, CTE, 1), CTE, T), (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5)), 1e-9);
    EXPECT_NEAR(valueAt(set(A2117, MTE, 1), MTE, T), (valueAt(dll, DLL, T) - valueAt(dll, DLL, 922)) / (T - 922), 1e-8);
  }
  const int byLength[] = {0, 1, 2, 3, 4};  // 0.5 h, 10 h, 100 h, 1,000 h, 10,000 h
  const char* labels[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  for (int p : {UTS, YS})
    for (int i = 0; i < 5; ++i) {
      const int o = byLength[i];
      EXPECT_EQ(labels[i], str(DataTest::orientationLabel(records().byId(A2117), p, 0, o)));
      const BlockOfData& d = set(A2117, p, 0, o);
      EXPECT_EQ(20.0, d.getTemperature(0));
      EXPECT_EQ(643.16, d.getTemperature(d.getNumOfEqu()));
      EXPECT_NEAR(valueAt(set(A2117, p, 0, 3), p, 250.0), valueAt(d, p, 250.0), 0.01 * valueAt(d, p, 250.0)) << p;
      if (i + 1 < 5) {
        for (double T : {480.0, 530.0, 600.0}) {
          EXPECT_GT(valueAt(d, p, T), valueAt(set(A2117, p, 0, byLength[i + 1]), p, T)) << p << "|" << o << " at " << T;
        }
      }
    }
  EXPECT_EQ("1.641953117E+02", str(set(A2117, YS, 0, 3).getEquation(1)));
}

// The rivet wire: rupture curves follow their master curve; at 450 F the 1%
// and 1.5% creep strengths lie between the 0.5% curve and the rupture curve;
// the isochronous curves take the creep strengths at their breakpoints; the
// creep-rate lines pass through their points.
TEST(AlAlloysP12, RivetWireCreep) {
  const BlockOfData& master = set(A2117, SR, 0, 3);
  for (int o : {1, 2}) {
    const BlockOfData& d = set(A2117, SR, 0, o);
    for (double t : {d.getTemperature(0), 10.0, 1000.0})
      EXPECT_NEAR(1.0, valueAt(d, SR, t) / valueAt(master, SR, d.getRefTemperatureK() * (20.5 + std::log10(t)) / 1000),
                  0.005)
          << o << " at " << t;
  }
  for (double t : {20.0, 50.0, 100.0}) {
    const double low = valueAt(set(A2117, CS, 0, 0), CS, t), rupture = valueAt(set(A2117, SR, 0, 1), SR, t);
    const double one = valueAt(set(A2117, CS, 1, 0), CS, t), oneHalf = valueAt(set(A2117, CS, 2, 0), CS, t);
    EXPECT_LT(low, one) << t;
    EXPECT_LT(one, oneHalf) << t;
    EXPECT_LT(oneHalf, rupture) << t;
  }
  EXPECT_EQ(nullptr, find(A2117, CS, 4, 0));
  const double hours[] = {1, 3, 10, 30, 100, 300};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* d = find(A2117, IC, q, o);
      EXPECT_EQ(q == 0 || o >= 3 ? o <= (q == 0 ? 5 : 4) : false, d != nullptr) << q << "|" << o;
      if (!d) continue;
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      EXPECT_NE(std::string::npos, str(d->note).find(q == 0 ? "EE(2^-2)EE" : "EE(5^-3)EE"));
      const int levels[2][3] = {{3, 4, -1}, {0, 1, 2}};
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const int cq = levels[q][k - 1];
        const BlockOfData& c = set(A2117, CS, cq, cq == 4 ? 1 : 0);
        EXPECT_NEAR(1.0, valueAt(*d, IC, d->getTemperature(k)) / valueAt(c, CS, hours[o]),
                    o == 0 && q == 0 ? 1e-3 : 1e-6)
            << q << "|" << o << " strain " << d->getTemperature(k);
      }
    }
  const int points[] = {5, 8, 7};
  for (int o = 0; o < 3; ++o) {
    const Orientation* r = DataTest::orientation(records().byId(A2117), CRR, 0, o);
    ASSERT_TRUE(r && r->hasRawData());
    const std::vector<FXString> raw = r->getRawData().getDataPoints();
    ASSERT_EQ(points[o], (int)raw.size());
    double squares = 0;
    for (const FXString& p : raw) {
      const std::string t = str(p);
      const double rate = std::stod(t), stress = std::stod(t.substr(t.find(' ')));
      squares += std::pow(valueAt(set(A2117, CRR, 0, o), CRR, rate) - stress, 2);
    }
    EXPECT_LT(std::sqrt(squares / raw.size()), 12.0) << o;
  }
}
