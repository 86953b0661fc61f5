// Hytrel 6356 (zDefinePolyestersP06), its short-term data: the record and
// its counts, the versions by source, the room-temperature values, the
// melt data at the melting point with the melt viscosity by test
// temperature, the resistivity pair and dielectric lines, the expansion
// group with the density, the thermal diffusivities from conductivity,
// specific heat and density, the elastic constants from E and v, the
// moduli over temperature, the tensile and compressive stress-strain
// curves by test temperature and the creep modulus by temperature and
// stress.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H6356 = 2236;

const Polyesters& run() { return classRun(6, 1); }

// Its short-term data and creep modulus so far: 72 curves, 10 single values.
const Record RECORDS[] = {{H6356, "Hytrel 6356", 273.15, 483.15, 0, 72, 10}};

TEST(PolyestersP06_Hytrel6356, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(H6356);
  EXPECT_EQ(TPC_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0u, str(m.getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5", "1.5 mm", 85)) + ", hardness Shore D 57"));
}

// The surface resistivity carries "992", the product reference guide's
// strength and elongation at yield "974", every other set the default,
// the brochure's elongation at break included.
TEST(PolyestersP06_Hytrel6356, VersionsBySource) {
  DataTest::forEachDataSet(run().byId(H6356), [](int p, int q, int r, const BlockOfData& d) {
    const bool guide = p == P::ULTIMATE_TENSILE_STRENGTH || (p == P::PERCENT_ELONGATION && r == 1);
    const std::string want = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : guide ? "974" : "948";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
}

// Strength 43 MPa from the reference guide; the brochure's yield strength
// 20 MPa at 50 % relative humidity and elongation at break 500 % dry as
// molded; the elongation at yield 33 %.
TEST(PolyestersP06_Hytrel6356, RoomTemperatureValues) {
  EXPECT_EQ(43.0, run().value(H6356, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_EQ(20.0, run().value(H6356, P::YIELD_STRENGTH, 0, 0, 293));
  EXPECT_EQ("50% relative humidity", run().orientationLabel(H6356, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(500.0, run().value(H6356, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ("DAM, " + str(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(H6356, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(33.0, run().value(H6356, P::PERCENT_ELONGATION, 0, 1, 293));
  for (int o : {0, 1}) {
    const std::string ref = str(run().at(H6356, P::PERCENT_ELONGATION, 0, o).reference);
    EXPECT_EQ(
        str(o == 0 ? ReferencesDupont::DUPONT_DATA_SHEET : ReferencesDupont::DUPONT_HYTREL_PRODUCT_REFERENCE_GUIDE_PDF),
        ref);
  }
  EXPECT_EQ(str(ReferencesDupont::DUPONT_DATA_SHEET), str(run().at(H6356, P::YIELD_STRENGTH, 0, 0).reference));
}

// The melt's conductivity, specific heat, two diffusivities and density
// span the melting point to 10 K above it; the diffusivity calculated from
// the others is their quotient, 6.5818e-4 cm2/s.
TEST(PolyestersP06_Hytrel6356, MeltData) {
  const double tm = run().byId(H6356).getTmp();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::DENSITY}) {
    const BlockOfData& d = run().at(H6356, p, 1);
    EXPECT_EQ(tm, d.getTemperature(0)) << p;
    EXPECT_EQ(tm + 10, d.getTemperature(1)) << p;
    EXPECT_EQ(str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS), str(d.note)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(H6356, p, 1)) << p;
  }
  for (int o : {0, 1}) {
    EXPECT_EQ(tm + 10, run().at(H6356, P::THERMAL_DIFFUSIVITY, 1, o).getTemperature(1)) << o;
  }
  EXPECT_EQ("effective value", run().orientationLabel(H6356, P::THERMAL_DIFFUSIVITY, 1, 1));
  const double k = run().value(H6356, P::THERMAL_CONDUCTIVITY, 1, -1, tm),
               rho = run().value(H6356, P::DENSITY, 1, -1, tm), cp = run().value(H6356, P::SPECIFIC_HEAT, 1, -1, tm);
  EXPECT_NEAR(k / (rho * cp * 4.184), run().value(H6356, P::THERMAL_DIFFUSIVITY, 1, 0, tm), 1e-4 * 6.5818e-4);
  EXPECT_EQ(1.06, rho);
}

// The melt viscosity at 230, 240 and 250 C from 100 to 10,000 1/s,
// ln-ln, its segments meeting at 910 1/s; at 230 C 700 Pa-s at 100 1/s,
// 286 at 910 and 61 at 10,000; falling with the shear rate and the
// temperature.
TEST(PolyestersP06_Hytrel6356, MeltViscosityByTestTemperature) {
  const int V = P::APPARENT_VISCOSITY;
  const double celsius[] = {230, 240, 250};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(H6356, V, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$", run().orientationLabel(H6356, V, 1, o));
    EXPECT_EQ(3, (int)d.getEquationType());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(910.0, d.getTemperature(1));
    const double left = valueAt(d, V, 910 - 1e-9);
    EXPECT_NEAR(left, valueAt(d, V, 910 + 1e-9), 1e-3 * left);
    for (double r = 100; r < 10000; r *= 1.2) {
      EXPECT_GT(valueAt(d, V, r), valueAt(d, V, std::min(10000.0, 1.2 * r))) << r;
      if (o > 0) {
        EXPECT_LT(valueAt(d, V, r), run().value(H6356, V, 1, o - 1, r)) << r;
      }
    }
  }
  EXPECT_NEAR(700, run().value(H6356, V, 1, 0, 100), 1);
  EXPECT_NEAR(286, run().value(H6356, V, 1, 0, 910), 1);
  EXPECT_NEAR(61, run().value(H6356, V, 1, 0, 10000), 1);
}

// The brochure's resistivity on the solid phase stored alike as
// conductivity; the dielectric lines at 23 C, 4.8 to 4.2 and 0.010 to
// 0.038.
TEST(PolyestersP06_Hytrel6356, ElectricalValues) {
  expectResistivityPair(run(), H6356, str(PhaseOrientationNames::SOLID_PHASE), 8e11);
  EXPECT_EQ(str(ReferencesDupont::DUPONT_DATA_SHEET), str(run().at(H6356, P::ELECTRICAL_CONDUCTIVITY, 0).reference));
  expectDielectricLines(run(), H6356, {4.8, 4.2, 0.010, 0.038});
}

// The expansion group from 233 to 393.16 K, the density within 1e-4 of
// 1.22 g/cm3 / (1 + weighted dL/L)^3; the solid diffusivity within 0.05 %
// of the conductivity over density times specific heat (in J/g-K) from 293
// to 328.16 K.
TEST(PolyestersP06_Hytrel6356, ExpansionDensityAndDiffusivity) {
  expectHytrelExpansion(run(), H6356, 233, 2e-4, 393.16);
  for (double t = 233; t <= 393.16; t += 2) {
    const double want = 1.22 / std::pow(1 + run().value(H6356, P::DL_L, 0, 2, t), 3);
    EXPECT_NEAR(want, run().value(H6356, P::DENSITY, 0, -1, t), 1e-4 * want) << t;
  }
  const BlockOfData& a = run().at(H6356, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(328.16, a.getTemperature(1));
  for (double t = 293; t <= 328.16; t += 5) {
    const double want =
        run().value(H6356, P::THERMAL_CONDUCTIVITY, 0, -1, t) /
        (run().value(H6356, P::DENSITY, 0, -1, t) * run().value(H6356, P::SPECIFIC_HEAT, 0, -1, t) * 4.184);
    EXPECT_NEAR(want, valueAt(a, P::THERMAL_DIFFUSIVITY, t), 5e-4 * want) << t;
  }
}

// The elastic constants from E = 0.2840564 GPa and v; the modulus in
// tension 1.333 GPa at 233 K, meeting itself at 323 K (0.164 GPa), 0.0735
// GPa at 423.16 K; in compression and the flexural modulus from 233 to
// 424 K in one segment.
TEST(PolyestersP06_Hytrel6356, ElasticConstantsAndModuli) {
  expectElasticConstantsFromE(run(), H6356, 0.45, 0.2840564);
  const int E = P::ELASTIC_MODULUS;
  const BlockOfData& t = run().at(H6356, E, 0);
  EXPECT_NEAR(1.333, valueAt(t, E, 233), 1e-3);
  EXPECT_NEAR(0.164, valueAt(t, E, 323 - 1e-9), 1e-3);
  EXPECT_NEAR(valueAt(t, E, 323 - 1e-9), valueAt(t, E, 323 + 1e-9), 1e-6);
  EXPECT_NEAR(0.0735, valueAt(t, E, 423.16), 1e-4);
  for (int p : {E, (int)P::FLEXURAL_MODULUS}) {
    const BlockOfData& d = run().at(H6356, p, p == E ? 1 : 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(424.0, d.getTemperature(1)) << p;
  }
  EXPECT_EQ("ASTM(D790)ASTM", str(run().at(H6356, P::FLEXURAL_MODULUS, 0).note));
}

// The tensile curves at eight temperatures, yielding: at -40 and -20 C
// tested to fracture (the -20 C curve in three segments), the others
// stopped at 150 %; at 23 C 19.24 MPa at the inner breakpoint and 19.36
// MPa at the end; each colder curve the stiffer.  The compressive curves,
// at phase level, at eight temperatures, 43.56 MPa at 25 % strain at
// 23 C.
TEST(PolyestersP06_Hytrel6356, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H6356,
                               {{-40, 0.051, 0.17, true, true},
                                {-20, 0.2, 1.25, true, true, 0.4},
                                {0, 0.27, 1.5, false, true},
                                {23, 0.45, 1.5, false, true},
                                {40, 0.354, 1.5, false, true},
                                {60, 0.32, 1.5, false, true},
                                {90, 0.36, 1.5, false, true},
                                {120, 0.285, 1.5, false, true}});
  const int SS = P::ENG_STRESS_ENG_STRAIN, CS = P::COMP_ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(19.24, run().value(H6356, SS, 0, 3, 0.45), 0.01);
  EXPECT_NEAR(19.36, run().value(H6356, SS, 0, 3, 1.5), 0.01);
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run().at(H6356, SS, 0, o);
    for (double e : {0.02, 0.1, 0.5, 1.0, 1.5}) {
      if (e < d.getTemperature(d.getNumOfEqu())) {
        EXPECT_GT(valueAt(d, SS, e), run().value(H6356, SS, 0, o + 1, e)) << o << ", " << e;
      }
    }
  }
  expectCompressionPhases(run(), H6356, {-40, -20, 0, 23, 65, 100, 120, 150});
  EXPECT_EQ("ASTM(D575)ASTM, " + str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK) + ", " +
                str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
            str(run().at(H6356, CS, 0).note));
  EXPECT_NEAR(43.56, run().value(H6356, CS, 3, -1, 0.25), 0.01);
}

// The creep modulus in tension at 23, 40 and 80 C, ten stresses each, the
// k-th k times the first, to ISO 899 over 10,000 h; at 23 C and 1.3 MPa
// 0.2485 GPa after 1 h and 0.1646 GPa after 10,000 h.
TEST(PolyestersP06_Hytrel6356, CreepModulusByTemperatureAndStress) {
  std::vector<CreepSeries> series = {{0, 23, 0, {}, 10000}, {1, 40, 0, {}, 10000}, {2, 80, 0, {}, 10000}};
  const double first[] = {1.3, 1.09, 0.69};
  const int CM = P::CREEP_MODULUS_PLASTICS;
  for (int i = 0; i < 3; ++i) {
    for (int k = 1; k <= 10; ++k) {
      const double stress = run().at(H6356, CM, i, k - 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_NEAR(k * first[i], stress, 1e-9) << i << ", " << k;
      series[(size_t)i].stresses.push_back(stress);
    }
  }
  expectCreepModulusSeries(run(), H6356, series);
  EXPECT_NEAR(0.2485, run().value(H6356, CM, 0, 0, 1), 1e-4);
  EXPECT_NEAR(0.1646, run().value(H6356, CM, 0, 0, 10000), 1e-4);
  EXPECT_EQ("SS(13.0000, MPA)SS in tension", run().orientationLabel(H6356, CM, 0, 9));
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 10; ++o) {
      EXPECT_EQ("ISO(899)ISO, tested" + str(ConstantsForPlasticsData::CREEP_MOD_IN_TENSION),
                str(run().at(H6356, CM, q, o).note));
    }
  }
}

}  // namespace
