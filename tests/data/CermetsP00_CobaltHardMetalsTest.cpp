// The cemented tungsten carbides with 3 to 12 wt % cobalt
// (zDefineCermetsP00): their records and set counts, the sets three
// records share, the tested specimens, and the relations of the derived
// sets: moduli from E and v, conductivity from diffusivity, specific heat
// and density, and the compressive curves starting at the yield strength
// of their temperature.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/CermetsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CermetsTest;
using P = DefinePropNames;

const Cermets& hardMetals() {
  static const Cermets c(0, 0, 40, 9);
  return c;
}

constexpr long C3 = 449, C5 = 450, C6 = 451, C7 = 452, C8 = 16580, C9 = 453, C10 = 16560, C11 = 454, C12 = 455;

}  // namespace

TEST(CermetsP00, RecordsInCobaltOrderWithTheirSetCounts) {
  const Cermets& r = hardMetals();
  EXPECT_EQ(r.start() + 9, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const struct {
    long uid;
    int sets;
  } rows[] = {{C3, 10}, {C5, 14}, {C6, 26}, {C7, 9}, {C8, 8}, {C9, 9}, {C10, 21}, {C11, 16}, {C12, 19}};
  std::map<int, int> bySegments;
  int compositions = 0, emptyNotes = 0;
  for (int i = 0; i < 9; ++i) {
    const Material& m = r.record(i);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].sets, countSets(m).curves) << m.getUniqueID();
    EXPECT_EQ(0, countSets(m).singles);
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      EXPECT_EQ(0, d.getEquationType());
      ++bySegments[d.getNumOfEqu()];
      if (!str(d.getComposition()).empty()) ++compositions;
      if (str(d.note).empty()) ++emptyNotes;
    });
  }
  EXPECT_EQ((std::map<int, int>{{1, 87}, {2, 42}, {3, 3}}), bySegments);
  EXPECT_EQ(41, compositions);
  EXPECT_EQ(6, emptyNotes);
}

// The tested specimens of S1-style built texts: W as balance, carbon by
// weight, from the atomic weights handed on.
TEST(CermetsP00, TestedSpecimensAreBuiltFromTheAtomicWeights) {
  const Cermets& r = hardMetals();
  EXPECT_EQ("96.9 W, 3.1 C (wt %) or 67.13 W, 32.87 C (at %)", str(r.at(C3, P::ELASTIC_MODULUS, 0).getComposition()));
  const std::string c2 = str(r.at(C5, P::NORMAL_TOTAL_EMISSIVITY, 0).getComposition());
  EXPECT_EQ(0u, c2.find("96 W, 4 C (wt %)")) << c2;
  EXPECT_EQ("", str(r.at(C3, P::NORMAL_TOTAL_EMISSIVITY, 0).getComposition()));
}

// Sets the sources give for several records are stored in each, alike.
TEST(CermetsP00, SharedSetsAreAlikeInEveryRecord) {
  const Cermets& r = hardMetals();
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::COMP_YIELD_STRENGTH}) {
    EXPECT_TRUE(sameCurve(r.at(C10, p, 0), r.at(C11, p, 0))) << p;
    EXPECT_EQ(str(r.at(C10, p, 0).getComposition()), str(r.at(C11, p, 0).getComposition()));
  }
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& ten = r.at(C10, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    EXPECT_TRUE(sameCurve(ten, r.at(C11, P::COMP_TRUE_STRESS_STRAIN, 1, o))) << o;
    EXPECT_TRUE(sameCurve(ten, r.at(C12, P::COMP_TRUE_STRESS_STRAIN, 0, o))) << o;
    EXPECT_EQ("89.5 WC, 10.5 Co (wt %)", str(ten.getComposition()));
    EXPECT_EQ(0u, str(r.at(C12, P::COMP_TRUE_STRESS_STRAIN, 0, o).getComposition()).find("87.5 WC, 12.5 Co"));
  }
  EXPECT_TRUE(sameCurve(r.at(C5, P::THERMAL_DIFFUSIVITY, 0, 1), r.at(C10, P::THERMAL_DIFFUSIVITY, 0, 4)));
  EXPECT_TRUE(sameCurve(r.at(C3, P::NORMAL_TOTAL_EMISSIVITY, 0), r.at(C5, P::NORMAL_TOTAL_EMISSIVITY, 0)));
  for (long uid : {C3, C5, C6}) EXPECT_EQ("2.000000000E-01", str(r.at(uid, P::POISSONS_RATIO, 0).getEquation(0)));
}

// Shear and bulk moduli follow from E and v in every record and series.
TEST(CermetsP00, ShearAndBulkModuliFollowFromEAndPoissonsRatio) {
  const Cermets& r = hardMetals();
  for (long uid : {C3, C5, C7, C9, C10, C11, C12}) {
    SCOPED_TRACE(uid);
    expectModuliFromEAndNu(r.at(uid, P::ELASTIC_MODULUS, 0), r.at(uid, P::POISSONS_RATIO, 0),
                           r.at(uid, P::SHEAR_MODULUS, 0), r.at(uid, P::BULK_MODULUS, 0));
  }
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    expectModuliFromEAndNu(r.at(C6, P::ELASTIC_MODULUS, 0, o), r.at(C6, P::POISSONS_RATIO, 0),
                           r.at(C6, P::SHEAR_MODULUS, 0, o), r.at(C6, P::BULK_MODULUS, 0, o));
  }
  expectModuliFromEAndNu(r.at(C8, P::ELASTIC_MODULUS, 0, 0), r.at(C8, P::POISSONS_RATIO, 0),
                         r.at(C8, P::SHEAR_MODULUS, 0, 0), r.at(C8, P::BULK_MODULUS, 0, 0));
  // The "average" series lies halfway between the two measured ones.
  for (double T : {293.0, 700.0, 973.0, 1273.0})
    EXPECT_NEAR((valueAt(r.at(C6, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, T) +
                 valueAt(r.at(C6, P::ELASTIC_MODULUS, 0, 1), P::ELASTIC_MODULUS, T)) /
                    2,
                valueAt(r.at(C6, P::ELASTIC_MODULUS, 0, 2), P::ELASTIC_MODULUS, T), 1e-6)
        << T;
}

// WC - 5 Co's conductivities are 4.184 D cp rho of its own sets.
TEST(CermetsP00, ConductivityFollowsFromDiffusivitySpecificHeatAndDensity) {
  const Cermets& r = hardMetals();
  const BlockOfData& cp = r.at(C5, P::SPECIFIC_HEAT, 0);
  const BlockOfData& rho = r.at(C5, P::DENSITY, 0);
  for (int o = 0; o < 2; ++o)
    for (double T : {293.0, 450.0, 600.0, 673.0}) {
      const double expected = 4.184 * valueAt(r.at(C5, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T) *
                              valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T);
      EXPECT_NEAR(expected, valueAt(r.at(C5, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T),
                  0.015 * expected)
          << o << " " << T;
    }
}

// The 2016 study's compressive curves start at the 0.2% offset yield of
// the same specimen at the test temperature, which is also their stored
// test temperature (Celsius converted), at 0.005/s.
TEST(CermetsP00, CompressiveCurvesStartAtTheYieldOfTheirTemperature) {
  const Cermets& r = hardMetals();
  const struct {
    long uid;
    int phase;
    int yieldOrientation;
  } series[] = {{C6, 1, 1}, {C10, 0, -1}};
  const double celsius[] = {20, 200, 400, 600, 800, 900};
  for (const auto& s : series)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& c = r.at(s.uid, P::COMP_TRUE_STRESS_STRAIN, s.phase, o);
      EXPECT_DOUBLE_EQ(celsius[o] + 273.15, c.getRefTemperatureK());
      EXPECT_EQ(0.005, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double yield = valueAt(r.at(s.uid, P::COMP_YIELD_STRENGTH, 0, s.yieldOrientation), P::COMP_YIELD_STRENGTH,
                                   c.getRefTemperatureK());
      EXPECT_NEAR(yield, valueAt(c, P::COMP_TRUE_STRESS_STRAIN, 0.0), 0.005 * yield) << s.uid << " " << o;
    }
}
