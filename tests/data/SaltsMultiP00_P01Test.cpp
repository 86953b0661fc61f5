// zDefineSaltsMultiP01: the first complex fluorides after a separator.
// Its records in order, the family's record checks, the doped calcium
// fluoride crystals (one orientation and one composition per crystal), the
// heat pairs written phase by phase, the sets derived from other sets of
// the same record, and the phases out of the usual.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltsIodidesP02_Support.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p01() {
  static const Complexes r(1, 1, 25, 16);
  return r;
}

constexpr long BASNF4 = 17090, ER = 16362, TM = 16363, CS3ALF6 = 3539, CSBF4 = 3525, K3ALF6 = 3541, KBF4 = 3526,
               KHF2 = 15915, K2TAF7 = 8003, K2TIF6 = 8008, K2ZRF6 = 4649, LI3ALF6 = 3540, LIBF4 = 3527,
               LIBEF3 = 15930, LI2BEF4 = 14674;

}  // namespace

TEST(SaltsMultiP01, AppendsASeparatorThenItsFifteenMaterials) {
  const Complexes& r = p01();
  EXPECT_EQ(r.start() + 16, r.end());
  EXPECT_EQ("-----", str(r.record(0).getFullName()));
  EXPECT_EQ("", str(r.record(0).getElementFamily()));
  const long ids[] = {-1,     BASNF4, ER,     TM,     CS3ALF6, CSBF4, K3ALF6, KBF4,
                      KHF2,   K2TAF7, K2TIF6, K2ZRF6, LI3ALF6, LIBF4, LIBEF3, LI2BEF4};
  const int sets[] = {0, 5, 5, 3, 4, 4, 10, 11, 4, 3, 4, 8, 12, 8, 2, 16};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  expectSaltRecords(r);
  // Each melting point is where the record's solid heat ends and its
  // liquid heat begins.
  for (long uid : {K3ALF6, KBF4, KHF2, LI3ALF6, LIBF4, LI2BEF4}) {
    const double tmp = r.byId(uid).getTmp();
    EXPECT_EQ(tmp, high(r.at(uid, P::HEAT_CAPACITY, SOLID))) << uid;
    EXPECT_EQ(tmp, low(r.at(uid, P::SPECIFIC_HEAT, LIQUID))) << uid;
  }
  EXPECT_EQ(0.0, r.byId(LIBEF3).getTmp());
  EXPECT_EQ(nullptr, r.find(LIBEF3, P::HEAT_CAPACITY, LIQUID));
}

// The doped crystals: one orientation per composition in rising x under
// phase 0 "single crystal", each set carrying its crystal's composition
// (erbium's orientation 0 the undoped crystal), from 50 K.
TEST(SaltsMultiP01, DopedCrystalsOneOrientationPerComposition) {
  const Complexes& r = p01();
  const struct {
    long uid;
    int dopant;  // element index
    std::vector<double> x;
    double top;
  } series[] = {{ER, 67, {0.0, 0.01, 0.05, 0.075, 0.1}, 300.16}, {TM, 68, {0.02, 0.04, 0.06}, 673.16}};
  for (const auto& s : series) {
    SCOPED_TRACE(s.uid);
    EXPECT_EQ("", str(r.byId(s.uid).getComposition()));
    EXPECT_EQ("single crystal", r.phaseLabel(s.uid, P::THERMAL_CONDUCTIVITY, 0));
    for (size_t o = 0; o < s.x.size(); ++o) {
      const BlockOfData& d = r.at(s.uid, P::THERMAL_CONDUCTIVITY, 0, (int)o);
      std::ostringstream id;
      id << s.uid << "|1|0|" << o;
      EXPECT_EQ(id.str(), str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(50.0, low(d));
      EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr()));
      const std::string label = r.orientationLabel(s.uid, P::THERMAL_CONDUCTIVITY, 0, (int)o);
      std::ostringstream lead;
      lead << "x = " << s.x[o];
      EXPECT_EQ(0u, label.find(lead.str())) << label;
      const std::map<std::string, double> at = SaltMix2Test::listBefore(str(d.getComposition()), " (at %)");
      const double total = 3 + s.x[o];  // Ca 1 - x, dopant x, F 2 + x
      EXPECT_NEAR(100 * (1 - s.x[o]) / total, at.at("Ca"), 0.01);
      EXPECT_NEAR(100 * (2 + s.x[o]) / total, at.at("F"), 0.01);
      const std::string dopant = Elements::ELEMENT_SYMBOLS[s.dopant].text();
      if (s.x[o] > 0) {
        EXPECT_NEAR(100 * s.x[o] / total, at.at(dopant), 0.01);
      } else {
        EXPECT_EQ(0u, at.count(dopant));
      }
    }
    EXPECT_EQ(nullptr, r.orientation(s.uid, P::THERMAL_CONDUCTIVITY, 0, (int)s.x.size()));
  }
  EXPECT_EQ(300.16, high(r.at(ER, P::THERMAL_CONDUCTIVITY, 0, 1)));
  EXPECT_EQ(673.16, high(r.at(ER, P::THERMAL_CONDUCTIVITY, 0, 2)));
  // The undoped crystal conducts best at 50 K and falls as T rises; the
  // heavily doped ones are glass-like and rise.
  const BlockOfData& pure = r.at(ER, P::THERMAL_CONDUCTIVITY, 0, 0);
  const BlockOfData& heavy = r.at(ER, P::THERMAL_CONDUCTIVITY, 0, 4);
  EXPECT_GT(valueAt(pure, P::THERMAL_CONDUCTIVITY, 50), valueAt(pure, P::THERMAL_CONDUCTIVITY, 300));
  EXPECT_LT(valueAt(heavy, P::THERMAL_CONDUCTIVITY, 50), valueAt(heavy, P::THERMAL_CONDUCTIVITY, 673));
  EXPECT_NEAR(0.097, valueAt(pure, P::THERMAL_CONDUCTIVITY, 300), 0.005);
}

// Heat pairs of the heat-capacity type share their texts, the specific
// heat's carrying the molecular weight as a fifth number; versions stand
// as lists where given.
TEST(SaltsMultiP01, HeatPairs) {
  const Complexes& r = p01();
  for (long uid : {K3ALF6, KBF4, KHF2, LIBF4, LIBEF3}) {
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, SOLID);
    const BlockOfData& sh = r.at(uid, P::SPECIFIC_HEAT, SOLID);
    for (int k = 0; k < hc.getNumOfEqu(); ++k)
      EXPECT_EQ(str(hc.getEquation(k)) + str(r.byId(uid).getMolecularWeightStr()), str(sh.getEquation(k))) << uid;
  }
  EXPECT_EQ("878 970", str(r.at(K3ALF6, P::SPECIFIC_HEAT, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("transition at $$556K$$", str(r.at(KBF4, P::HEAT_CAPACITY, SOLID).getNote()));
  EXPECT_EQ(556.0, r.at(KBF4, P::SPECIFIC_HEAT, SOLID).getTemperature(1));
  EXPECT_EQ("transition at $$469.8K$$", str(r.at(KHF2, P::SPECIFIC_HEAT, SOLID).getNote()));
  // Li3AlF6's solid heat starts at 0 K, where it is 0; its melt's runs to
  // 3000 K.
  EXPECT_EQ(0.0, low(r.at(LI3ALF6, P::HEAT_CAPACITY, SOLID)));
  EXPECT_NEAR(0.0, valueAt(r.at(LI3ALF6, P::HEAT_CAPACITY, SOLID), P::HEAT_CAPACITY, 0), 1e-12);
  EXPECT_EQ(3000.0, high(r.at(LI3ALF6, P::SPECIFIC_HEAT, LIQUID)));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(r.at(LI2BEF4, P::SPECIFIC_HEAT, LIQUID).getAddEditHistoryVersionStr()));
}

// Li2BeF4: its conductivity is its diffusivity times specific heat and
// density; both of its densities come with their expansion.
TEST(SaltsMultiP01, LithiumTetrafluoroberyllate) {
  const Complexes& r = p01();
  const Material& m = r.byId(LI2BEF4);
  for (int phase : {SOLID, LIQUID}) {
    const BlockOfData& a = r.at(LI2BEF4, P::THERMAL_DIFFUSIVITY, phase);
    const BlockOfData& k = r.at(LI2BEF4, P::THERMAL_CONDUCTIVITY, phase);
    const BlockOfData& cp = r.at(LI2BEF4, P::SPECIFIC_HEAT, phase);
    const BlockOfData& rho = r.at(LI2BEF4, P::DENSITY, phase);
    EXPECT_EQ(low(a), low(k));
    EXPECT_EQ(high(a), high(k));
    for (int i = 0; i <= 10; ++i) {
      const double T = low(a) + (high(a) - low(a)) * i / 10;
      const double expected = valueAt(a, P::THERMAL_DIFFUSIVITY, T) * valueAt(cp, P::SPECIFIC_HEAT, T) *
                              valueAt(rho, P::DENSITY, T) * 4.184;
      EXPECT_NEAR(expected, valueAt(k, P::THERMAL_CONDUCTIVITY, T), 1e-4 * expected) << phase << " " << T;
    }
  }
  EXPECT_EQ(293.0, r.at(LI2BEF4, P::DL_L, SOLID).getRefTemperatureK());
  EXPECT_EQ(745.2, r.at(LI2BEF4, P::MTE, LIQUID).getRefTemperatureK());
  for (int i = 0; i <= 10; ++i) {
    const BlockOfData& rho = r.at(LI2BEF4, P::DENSITY, SOLID);
    const double T = 293 + (745.2 - 293) * i / 10;
    const double e = std::cbrt(valueAt(rho, P::DENSITY, 293) / valueAt(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(e, valueAt(r.at(LI2BEF4, P::DL_L, SOLID), P::DL_L, T), 1e-7) << T;
  }
  EXPECT_NE(std::string::npos, str(m.getComposition()).find("MW ="));
}

// Phases out of the usual: Li3AlF6's vapour pressure sits at phase 0 under
// "liquid"; BaSnF4's conductance is the solid's; the single densities.
TEST(SaltsMultiP01, PhasesAndSingleValues) {
  const Complexes& r = p01();
  EXPECT_EQ("3540|18|0|-1", str(r.at(LI3ALF6, P::VAPOR_PRESSURE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("liquid", r.phaseLabel(LI3ALF6, P::VAPOR_PRESSURE, 0));
  iodides02::expectConductanceLoop(r.byId(K3ALF6), "average of 2 datasets");
  iodides02::expectConductanceLoop(r.byId(LI3ALF6), "classical AC technique");
  for (long uid : {KBF4, K2TAF7, K2TIF6, K2ZRF6}) iodides02::expectConductanceLoop(r.byId(uid), "");
  const BlockOfData& res = r.at(BASNF4, P::ELECTRICAL_RESISTIVITY, SOLID);
  EXPECT_EQ(2, res.getNumOfEqu());
  EXPECT_EQ(str(res.getEquation(1)), str(r.at(BASNF4, P::ELECTRICAL_CONDUCTIVITY, SOLID).getEquation(1)));
  EXPECT_EQ("5.14590000E+00", str(r.at(BASNF4, P::DENSITY, SOLID).getEquation(0)));
  EXPECT_EQ("monoclinic", r.orientationLabel(K2TAF7, P::DENSITY, SOLID, 0));
  EXPECT_EQ("trigonal", r.orientationLabel(K2TIF6, P::DENSITY, SOLID, 0));
  EXPECT_EQ(nullptr, r.find(K2TIF6, P::DENSITY, LIQUID));
}
