// The nickel and titanium aluminides (zDefineIntermetallicsAlloysP01): the
// eight records with the separator and their data sets by number, NiAl's
// fourteen compression curves by strain rate and test temperature, the loop
// pairs from one curve, the Raney nickel melt, and the derived elastic
// constants of Ni3Al and TiAl.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

const Compounds& a() { return nickelAndTitaniumAluminides(); }

constexpr int Al = 12, Ti = 21, Ni = 27, Y = 38, Pr = 58;
constexpr long NIAL = 1558, NI3AL = 1559, RANEY = 1560, PRAL2 = 1561, YAL2 = 1562, TIAL = 1563, TIAL3 = 16062;

const std::vector<Row> ROWS = {
    {{NIAL, "NiAl", "nickel aluminide", "AlNi", "Ni Al", Compo::WITH_MW, {{Ni, 1}, {Al, 1}}, 1931}, 26, 0},
    {{NI3AL, "CC(Ni3Al)CC", "nickel aluminide", "AlNi3", "Ni Al", Compo::WITH_MW, {{Ni, 3}, {Al, 1}}}, 9, 0},
    {{RANEY, "50 Al, 50 Ni (wt %) Raney nickel", "raney nickel", "", "Al Ni", Compo::AT, {{Al, 68.5}, {Ni, 31.5}}}, 8, 0},
    {{PRAL2, "CC(PrAl2)CC", "praseodymium aluminide", "Al2Pr", "Pr Al", Compo::WITH_MW, {{Pr, 1}, {Al, 2}}}, 4, 0},
    {{YAL2, "CC(YAl2)CC", "yttrium aluminide", "Al2Y", "Y Al", Compo::WITH_MW, {{Y, 1}, {Al, 2}}}, 1, 1},
    {{-1, "-----", "", "", "", Compo::LITERAL, {}}, 0, 0},
    {{TIAL, "TiAl", "titanium aluminide", "AlTi", "Ti Al", Compo::WITH_MW, {{Ti, 1}, {Al, 1}}}, 12, 0},
    {{TIAL3, "CC(TiAl3)CC", "titanium aluminide", "Al3Ti", "Ti Al", Compo::WITH_MW, {{Ti, 1}, {Al, 3}}}, 2, 1},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

TEST(IntermetallicsP01_NickelTitaniumAluminides, AppendsEightRecordsWithTheSeparatorSixth) {
  expectRecords(a(), ROWS, 62, 2);
  EXPECT_EQ(1911.15, a().byId(RANEY).getTsol());
  EXPECT_EQ(1911.15, a().byId(RANEY).getTliq());
  for (int i : {0, 1, 3, 4, 6, 7}) EXPECT_EQ(0.0, a().record(i).getTsol()) << i;
}

// Phase = strain-rate slot, orientation = test-temperature slot; 1400 K has
// no curve at 2.2e-7/s.  Every curve starts at zero strain, carries its rate
// and test temperature and the nitrogen-doped lot.
TEST(IntermetallicsP01_NickelTitaniumAluminides, NiAlCompressionCurvesByRateAndTemperature) {
  const char* rates[] = {"EE(2.2^-3)EE/s", "EE(2.2^-4)EE/s", "EE(2.2^-5)EE/s", "EE(1.7^-6)EE/s", "EE(2.2^-7)EE/s"};
  const double rate[] = {2.2e-3, 2.2e-4, 2.2e-5, 1.7e-6, 2.2e-7};
  const double T[] = {1100, 1300, 1400};
  const std::string lot = str(a().at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 2, 2).getComposition());
  EXPECT_NE(std::string::npos, lot.find("49.8 Al")) << lot;
  int curves = 0;
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = a().find(NIAL, P::COMP_TRUE_STRESS_STRAIN, q, o);
      if (q == 4 && o == 2) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      ASSERT_NE(nullptr, d) << q << " " << o;
      ++curves;
      EXPECT_EQ(rates[q], a().phaseLabel(NIAL, P::COMP_TRUE_STRESS_STRAIN, q));
      EXPECT_EQ("tested at $$" + std::to_string((int)T[o]) + "K$$",
                a().orientationLabel(NIAL, P::COMP_TRUE_STRESS_STRAIN, q, o));
      EXPECT_EQ(rate[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(T[o], d->getRefTemperatureK());
      EXPECT_EQ(0.0, d->getTemperature(0));
      EXPECT_EQ(lot, str(d->getComposition()));
    }
  EXPECT_EQ(14, curves);
  EXPECT_NEAR(44.6663, at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 2, 0.04, 2), 1e-4);
  // At one temperature the faster test stands higher, at one rate the
  // colder test.
  for (double e : {0.0, 0.02, 0.05}) {
    EXPECT_LT(at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 1, e, 1), at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 0, e, 1)) << e;
    EXPECT_LT(at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 4, e, 1), at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 3, e, 1)) << e;
    EXPECT_LT(at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 2, e, 2), at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 2, e, 1)) << e;
    EXPECT_LT(at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 2, e, 1), at(NIAL, P::COMP_TRUE_STRESS_STRAIN, 2, e, 0)) << e;
  }
}

// The coating's resistivity pair, the melt's pair and TiAl3's heat-capacity
// pair each come from one curve.
TEST(IntermetallicsP01_NickelTitaniumAluminides, LoopPairsShareOneCurve) {
  expectPair(a().byId(NIAL), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
  expectPair(a().byId(RANEY), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 1, -1, "");
  expectPair(a().byId(TIAL3), P::HEAT_CAPACITY, P::SPECIFIC_HEAT, 0, -1, str(a().byId(TIAL3).getMolecularWeightStr()));
  EXPECT_EQ("21.924 4.759e-3 -1.444e5 0.0", str(a().at(TIAL3, P::HEAT_CAPACITY, 0).getEquation(0)));
  EXPECT_NEAR(1.63406e-7, at(NIAL, P::ELECTRICAL_RESISTIVITY, 0, 300, 0), 1e-12);
  EXPECT_NEAR(6.11972e+06, at(NIAL, P::ELECTRICAL_CONDUCTIVITY, 0, 300, 0), 5.0);
  const std::string coating = str(a().at(NIAL, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote());
  EXPECT_EQ(coating + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(a().at(NIAL, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::HEMI_TOTAL_EMISSIVITY}) {
    EXPECT_EQ(0u, str(a().at(NIAL, p, 0, 0).getNote()).find(coating + ", ")) << p;
    EXPECT_EQ("vacuum plasma sprayed & HIPed", a().orientationLabel(NIAL, p, 0, 0));
  }
}

// NiAl's heat capacity from 20 K, the specific heat the same curve per gram
// (of the formula's mass; the record's is the composition's, to 0.01).
TEST(IntermetallicsP01_NickelTitaniumAluminides, NiAlLowTemperatureHeatCapacity) {
  const double mw = a().byId(NIAL).getMolecularWeight();
  for (double T : {20.0, 60.0, 120.0, 200.0, 300.0})
    EXPECT_NEAR(at(NIAL, P::HEAT_CAPACITY, 0, T) / mw, at(NIAL, P::SPECIFIC_HEAT, 0, T),
                1e-4 * at(NIAL, P::SPECIFIC_HEAT, 0, T)) << T;
  EXPECT_NEAR(0.0, at(NIAL, P::DL_L, 0, 293), 1e-9);
}

// IC-221M's expansion curves end where their sources do, at its own
// orientation whose label is the first curve's note.
TEST(IntermetallicsP01_NickelTitaniumAluminides, Ni3AlExpansionEndsWhereItsSourcesDo) {
  const struct {
    int p;
    double end;
  } curves[] = {{P::DL_L, 1373.16}, {P::DENSITY, 1373.16}, {P::MTE, 1366.51}, {P::CTE, 1348.16}};
  for (const auto& c : curves) {
    EXPECT_EQ(c.end, a().at(NI3AL, c.p, 0, 0).getTemperature(1)) << c.p;
    EXPECT_EQ("IC-221M CC(Ni3Al)CC", a().orientationLabel(NI3AL, c.p, 0, 0));
    EXPECT_EQ(nullptr, a().find(NI3AL, c.p, 0));
  }
  EXPECT_EQ("IC-221M CC(Ni3Al)CC", str(a().at(NI3AL, P::DL_L, 0, 0).getNote()));
}

// Poisson's ratio and the bulk modulus follow from E and G.
TEST(IntermetallicsP01_NickelTitaniumAluminides, ElasticConstantsFollowFromEAndG) {
  for (long uid : {NI3AL, TIAL}) {
    const BlockOfData& e = a().at(uid, P::ELASTIC_MODULUS, 0);
    const double lo = e.getTemperature(0), hi = e.getTemperature(1);
    for (int k = 0; k <= 4; ++k) {
      const double T = lo + (hi - lo) * k / 4;
      const double E = at(uid, P::ELASTIC_MODULUS, 0, T), G = at(uid, P::SHEAR_MODULUS, 0, T);
      EXPECT_NEAR(E / (2 * G) - 1, at(uid, P::POISSONS_RATIO, 0, T), 1e-3) << uid << " " << T;
      EXPECT_NEAR(E * G / (3 * (3 * G - E)), at(uid, P::BULK_MODULUS, 0, T), 0.2) << uid << " " << T;
    }
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(a().at(uid, P::BULK_MODULUS, 0).getNote()));
    EXPECT_EQ(str(a().at(uid, P::ELASTIC_MODULUS, 0).getComposition()),
              str(a().at(uid, P::POISSONS_RATIO, 0).getComposition()));
  }
}

// The Raney melt has only liquid data; the two single densities sit where
// their rows put them; TiAl's heat capacity is its specific heat per mole.
TEST(IntermetallicsP01_NickelTitaniumAluminides, RaneyMeltAndSingleDensities) {
  DataTest::forEachDataSet(a().byId(RANEY), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(1, q) << p;
    EXPECT_EQ(-1, r) << p;
    EXPECT_EQ(p == P::SURFACE_TENSION ? "960" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
    EXPECT_EQ("liquid", a().phaseLabel(RANEY, p, 1));
  });
  EXPECT_EQ(1603.0, a().at(RANEY, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(3.88, DataTest::curveValue(a().at(YAL2, P::DENSITY, 0, 0), 293.15));
  EXPECT_EQ("cubic", a().orientationLabel(YAL2, P::DENSITY, 0, 0));
  EXPECT_DOUBLE_EQ(3.4, DataTest::curveValue(a().at(TIAL3, P::DENSITY, 0), 293.15));
  EXPECT_EQ("988", str(a().at(TIAL3, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(a().at(TIAL3, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  const double mw = a().byId(TIAL).getMolecularWeight();
  EXPECT_NEAR(mw * at(TIAL, P::SPECIFIC_HEAT, 0, 800), at(TIAL, P::HEAT_CAPACITY, 0, 800), 1e-3);
}

}  // namespace
