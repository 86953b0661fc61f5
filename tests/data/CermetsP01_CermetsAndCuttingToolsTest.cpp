// The last hard metals, the alumina, TiB2 and Ferro-Titanit cermets and two
// cutting-tool grades (zDefineCermetsP01): records, separators and set
// counts, the sets shared with WC - 12 Co, and the relations of the
// derived sets.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/CermetsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CermetsTest;
using P = DefinePropNames;

const Cermets& cermets() {
  static const Cermets c(1, 1, 30, 20);
  return c;
}

// Both classes, for the sets they share.
const Cermets& both() {
  static const Cermets c(0, 1, 30, 29);
  return c;
}

// Samples a derived curve against the values its relation gives.
template <class F>
void expectFollows(const BlockOfData& d, int property, F relation, double tolerance) {
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  for (int i = 0; i <= 20; ++i) {
    const double T = lo + (hi - lo) * (0.01 + 0.98 * i / 20);
    const double expected = relation(T);
    EXPECT_NEAR(expected, valueAt(d, property, T), tolerance * std::fabs(expected)) << T;
  }
}

}  // namespace

TEST(CermetsP01, RecordsSeparatorsAndSetCounts) {
  const Cermets& r = cermets();
  EXPECT_EQ(r.start() + 20, r.end());
  const long ids[] = {456, 457, 16561, 458,  459,  460,  -1,   461, 462,  463,
                      464, -1,  2997,  3001, 2999, 3000, 2998, -1,  3395, 3396};
  const int sets[] = {15, 11, 8, 5, 1, 2, 0, 8, 8, 3, 4, 0, 5, 5, 5, 5, 5, 0, 4, 4};
  int curves = 0, singles = 0;
  std::map<std::string, int> versions;
  for (int i = 0; i < 20; ++i) {
    const Material& m = r.record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], countSets(m).curves + countSets(m).singles) << i;
    EXPECT_EQ(0.0, m.getMolecularWeight());
    curves += countSets(m).curves;
    singles += countSets(m).singles;
    DataTest::forEachDataSet(
        m, [&](int, int, int, const BlockOfData& d) { ++versions[str(d.getAddEditHistoryVersionStr())]; });
  }
  EXPECT_EQ(90, curves);
  EXPECT_EQ(8, singles);
  EXPECT_EQ((std::map<std::string, int>{{"948", 70}, {"978", 27}, {"948 978", 1}}), versions);
  EXPECT_EQ("", str(r.record(6).getElementFamily()));
  EXPECT_EQ("Fe", str(r.record(11).getElementFamily()));
  EXPECT_EQ("Fe", str(r.record(17).getElementFamily()));
  EXPECT_EQ("cutting tool", str(r.byId(3396).getOtherNames()));
}

// WC - 13 Co's specimen is the 12.5 wt % cobalt one WC - 12 Co carries:
// the same elastic constants and yield, each record naming the specimen
// its own way; its compressive curves start at that yield.
TEST(CermetsP01, TheTwelveAndAHalfPerCentSpecimenIsSharedWithWcTwelveCo) {
  const Cermets& r = both();
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::COMP_YIELD_STRENGTH}) {
    EXPECT_TRUE(sameCurve(r.at(455, p, 0), r.at(456, p, 0))) << p;
    EXPECT_EQ("87.5 WC, 12.5 Co (wt %)", str(r.at(456, p, 0).getComposition()));
  }
  expectModuliFromEAndNu(r.at(456, P::ELASTIC_MODULUS, 0), r.at(456, P::POISSONS_RATIO, 0),
                         r.at(456, P::SHEAR_MODULUS, 0), r.at(456, P::BULK_MODULUS, 0));
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& c = r.at(456, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    const double yield = valueAt(r.at(456, P::COMP_YIELD_STRENGTH, 0), P::COMP_YIELD_STRENGTH, c.getRefTemperatureK());
    EXPECT_NEAR(yield, valueAt(c, P::COMP_TRUE_STRESS_STRAIN, 0.0), 0.005 * yield) << o;
    EXPECT_EQ(0.005, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

// The hard metals' moduli follow from E and v; the alumina-molybdenum
// cermets' Poisson's ratio and bulk modulus from E and G.
TEST(CermetsP01, ElasticConstantsFollowTheirRelations) {
  const Cermets& r = cermets();
  for (long uid : {457, 16561, 458})
    expectModuliFromEAndNu(r.at(uid, P::ELASTIC_MODULUS, 0), r.at(uid, P::POISSONS_RATIO, 0),
                           r.at(uid, P::SHEAR_MODULUS, 0), r.at(uid, P::BULK_MODULUS, 0));
  for (long uid : {461, 462}) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = r.at(uid, P::ELASTIC_MODULUS, 0);
    const BlockOfData& g = r.at(uid, P::SHEAR_MODULUS, 0);
    const auto E = [&](double T) { return valueAt(e, P::ELASTIC_MODULUS, T); };
    const auto G = [&](double T) { return valueAt(g, P::SHEAR_MODULUS, T); };
    expectFollows(
        r.at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, [&](double T) { return E(T) / (2 * G(T)) - 1; }, 0.02);
    expectFollows(
        r.at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, [&](double T) { return E(T) * G(T) / (3 * (3 * G(T) - E(T))); },
        0.02);
  }
  // TiB2-Fe: E at room temperature is 2G(1 + v) of the stated values, and
  // the stated bulk modulus E G / 3(3G - E).
  const double E = valueAt(r.at(464, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293);
  EXPECT_NEAR(2 * 132 * 1.2, E, 0.1);
  EXPECT_NEAR(176, E * 132 / (3 * (3 * 132 - E)), 0.5);
  EXPECT_EQ("89% dense", cermets().phaseLabel(464, P::BULK_MODULUS, 0));
}

// The Ferro-Titanit sheets give the mean coefficient: dL/L is it times
// (T - 293), the CTE the slope of dL/L; WC - 13 Co's quoted CTE is the
// slope of its quoted dL/L.
TEST(CermetsP01, ExpansionFollowsTheMeanCoefficient) {
  const Cermets& r = cermets();
  for (long uid : {2997, 3001, 2999, 3000, 2998}) {
    SCOPED_TRACE(uid);
    const BlockOfData& mte = r.at(uid, P::MTE, 0);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    expectFollows(
        dll, P::DL_L, [&](double T) { return valueAt(mte, P::MTE, T) * (T - 293); }, 0.003);
    expectFollows(
        r.at(uid, P::CTE, 0), P::CTE,
        [&](double T) { return (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5)); }, 1e-4);
  }
  const BlockOfData& dll = r.at(456, P::DL_L, 0);
  expectFollows(
      r.at(456, P::CTE, 0), P::CTE,
      [&](double T) { return (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5)); }, 1e-6);
}

// The cutting tools' bending fatigue lines: R = -1 at their test
// temperatures; HT7's lines at 20 and 500 C are one.
TEST(CermetsP01, FatigueLinesCarryTheirTestConditions) {
  const Cermets& r = cermets();
  const double celsius[2][4] = {{20, 300, 500, 700}, {20, 500, 700, 900}};
  const long uids[2] = {3395, 3396};
  for (int k = 0; k < 2; ++k)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = r.at(uids[k], P::FATIGUE_S_N_CURVE, 0, o);
      EXPECT_DOUBLE_EQ(celsius[k][o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    }
  const BlockOfData& cold = r.at(3396, P::FATIGUE_S_N_CURVE, 0, 0);
  const BlockOfData& warm = r.at(3396, P::FATIGUE_S_N_CURVE, 0, 1);
  EXPECT_EQ(str(cold.getEquation(0)), str(warm.getEquation(0)));
  EXPECT_EQ(cold.getTemperature(0), warm.getTemperature(0));
  EXPECT_EQ(cold.getTemperature(1), warm.getTemperature(1));
  EXPECT_EQ("tested at $$500C$$, R = -1, stress amplitude", r.orientationLabel(3396, P::FATIGUE_S_N_CURVE, 0, 1));
}
