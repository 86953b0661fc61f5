// Hytrel 6356 (zDefinePolyestersP06): the record and
// its counts, the versions by source, the room-temperature values, the
// melt data at the melting point with the melt viscosity by test
// temperature, the resistivity pair and dielectric lines, the expansion
// group with the density, the thermal diffusivities from conductivity,
// specific heat and density, the elastic constants from E and v, the
// moduli over temperature, the tensile and compressive stress-strain
// curves by test temperature and the creep modulus by temperature and
// stress; its long-term data: the isochronous curves by temperature and
// load time, the creep strength by strain and temperature with its
// Larson-Miller master curves, and the specific volume by pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H6356 = 2236;

const Polyesters& run() { return classRun(6, 1); }

const Record RECORDS[] = {{H6356, "Hytrel 6356", 273.15, 483.15, 0, 143, 10}};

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

const char* const LOAD_TIMES[] = {"0.1",  "1",     "10",    "30",     "100",    "300",    "1000",
                                  "3000", "10000", "30000", "100000", "300000", "1000000"};

struct IsochronePhase {
  int celsius, first, last, firstShort;  // the first of the two-segment curves to 5 % strain
};
const IsochronePhase ISOCHRONE_PHASES[] = {{23, 1, 12, 13}, {40, 0, 12, 9}, {60, 0, 12, 4}, {80, 0, 8, 1}};

double larsonMiller(double kelvin, double C, double hours) { return kelvin * (C + std::log10(hours)) / 1000; }

// The isochronous curves in tension to ISO 899, total strain, at 23 C
// after 1 h to 1,000,000 h, at 40 and 60 C after 0.1 h to 1,000,000 h and
// at 80 C to 10,000 h: three segments to 10 % strain, or two to 5 % for
// the later and hotter ones; labels, extra value and note from the load
// time, the note naming 1 % strain; from zero stress at zero strain, rising,
// each later and each hotter curve the lower; at 1 % strain every one on
// the 1 % master curve of the creep strength within 0.5 %.
TEST(PolyestersP06_Hytrel6356, IsochronousCurvesByTemperatureAndTime) {
  const int IC = P::ISOCHRONOUS_CREEP;
  const BlockOfData& master = run().at(H6356, P::CREEP_STRENGTH, 0, 3);
  int curves = 0;
  for (int q = 0; q < 4; ++q) {
    const IsochronePhase& ph = ISOCHRONE_PHASES[q];
    const std::string test = "tested at $$" + std::to_string(ph.celsius) + "C$$, ";
    EXPECT_EQ(test + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL), run().phaseLabel(H6356, IC, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData* d = run().find(H6356, IC, q, o);
      EXPECT_EQ(o >= ph.first && o <= ph.last, d != nullptr);
      if (d == nullptr) {
        continue;
      }
      ++curves;
      const double h = std::stod(LOAD_TIMES[o]);
      const std::string shown = h < 1000 ? LOAD_TIMES[o] : str(FunctionsForDataInput::getValueAsStringWithCommas(h));
      EXPECT_EQ(shown + " h", run().orientationLabel(H6356, IC, q, o));
      EXPECT_EQ(h, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("ISO(899)ISO, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(0.01, shown.c_str())),
                str(d->note));
      EXPECT_EQ(TempConversion::convertCtoK(ph.celsius), d->getRefTemperatureK());
      const bool shortCurve = o >= ph.firstShort;
      ASSERT_EQ(shortCurve ? 2 : 3, d->getNumOfEqu());
      EXPECT_EQ(0.01, d->getTemperature(1));
      const double end = shortCurve ? 0.05 : 0.1;
      EXPECT_EQ(end, d->getTemperature(d->getNumOfEqu()));
      EXPECT_EQ(0.0, valueAt(*d, IC, 0));
      for (double e = end / 50; e < end; e += end / 50) {
        EXPECT_LT(valueAt(*d, IC, e), valueAt(*d, IC, std::min(end, e + end / 50))) << e;
      }
      if (o > ph.first) {
        EXPECT_LT(valueAt(*d, IC, 0.01), run().value(H6356, IC, q, o - 1, 0.01));
      }
      if (q > 0 && run().find(H6356, IC, q - 1, o) != nullptr) {
        EXPECT_LT(valueAt(*d, IC, 0.03), run().value(H6356, IC, q - 1, o, 0.03));
      }
      const double L = larsonMiller(TempConversion::convertCtoK(ph.celsius), 35, h),
                   onMaster = valueAt(master, P::CREEP_STRENGTH, L);
      EXPECT_NEAR(onMaster, valueAt(*d, IC, 0.01), 5e-3 * onMaster);
    }
  }
  EXPECT_EQ(47, curves);
  EXPECT_NEAR(2.4885, run().value(H6356, IC, 0, 1, 0.01 - 1e-12), 1e-4);
  EXPECT_NEAR(2.4885, run().value(H6356, IC, 0, 1, 0.01 + 1e-12), 1e-4);
  EXPECT_NEAR(4.5709, run().value(H6356, IC, 0, 1, 0.02), 1e-4);
  EXPECT_NEAR(13.5167, run().value(H6356, IC, 0, 1, 0.1), 1e-4);
  EXPECT_NEAR(1.1956, run().value(H6356, IC, 3, 8, 0.01), 1e-4);
  EXPECT_NEAR(4.9037, run().value(H6356, IC, 3, 8, 0.05), 1e-4);
}

struct StrainLevel {
  int phase, percent, temperatures;
  double firstHours;
  double C;  // of its master curve, 0 for none
  int spread;
  double lmp0, lmp1;
};
const StrainLevel STRAIN_LEVELS[] = {{0, 1, 3, 1, 35, 12, 10.36, 13.78},  {1, 2, 3, 1, 35, 10, 10.36, 13.78},
                                     {2, 3, 3, 1, 34, 10, 10.06, 13.42},  {3, 5, 3, 1, 33, 10, 9.77, 13.07},
                                     {4, 10, 2, 10, 33, 11, 9.77, 11.59}, {5, 15, 1, 1000, 0, 0, 0, 0}};
const double CS_CELSIUS[] = {23, 40, 80};

// The creep strength, total strain, at 1 to 15 % and 23, 40 and 80 C (10 %
// at 23 and 40 C, 15 % at 23 C) to 10,000 h, ln-ln, falling with time and
// temperature and rising with the strain; each at its strain on the
// isochronous curves of its temperature within 1 % (the design guide's 1 %
// curve at 23 C, which the isochronous curves meet along the 1 % master
// curve, within 10 %); each strain but 15 % closed by its master
// curve at the next orientation, with its constant, temperatures and
// spread, every temperature curve within that spread of it.
TEST(PolyestersP06_Hytrel6356, CreepStrengthAndMasterCurves) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  const std::string note = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " +
                           str(ConstantsForCreepFatigueData::CS_FROM_IC_DATA);
  const int icPhase[] = {0, 1, 3};
  for (const StrainLevel& s : STRAIN_LEVELS) {
    SCOPED_TRACE(s.percent);
    EXPECT_EQ(std::to_string(s.percent) + "% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(H6356, CS, s.phase));
    for (int o = 0; o < s.temperatures; ++o) {
      const BlockOfData& d = run().at(H6356, CS, s.phase, o);
      EXPECT_EQ("tested at $$" + std::to_string((int)CS_CELSIUS[o]) + "C$$",
                run().orientationLabel(H6356, CS, s.phase, o));
      EXPECT_EQ(TempConversion::convertCtoK(CS_CELSIUS[o]), d.getRefTemperatureK());
      EXPECT_EQ((double)s.percent, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(s.firstHours, d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(1));
      for (double h = s.firstHours; h < 10000; h *= 2) {
        EXPECT_GT(valueAt(d, CS, h), valueAt(d, CS, std::min(10000.0, 2 * h))) << h;
        if (o > 0) {
          EXPECT_LT(valueAt(d, CS, h), run().value(H6356, CS, s.phase, o - 1, h)) << h;
        }
        if (s.phase > 0 && run().find(H6356, CS, s.phase - 1, o) != nullptr) {
          EXPECT_GT(valueAt(d, CS, h), run().value(H6356, CS, s.phase - 1, o, h)) << h;
        }
      }
      for (int t = 1; t <= 8; ++t) {
        const double h = std::stod(LOAD_TIMES[t]);
        const BlockOfData* ic = run().find(H6356, IC, icPhase[o], t);
        if (h < s.firstHours || ic == nullptr || ic->getTemperature(ic->getNumOfEqu()) < s.percent / 100.0) {
          continue;
        }
        const double stress = valueAt(*ic, IC, s.percent / 100.0);
        const double tol = s.phase == 0 && o == 0 ? 0.1 : 0.01;
        EXPECT_NEAR(stress, valueAt(d, CS, h), tol * stress) << o << ", " << h;
      }
    }
    if (s.C == 0) {
      EXPECT_EQ(nullptr, run().find(H6356, CS, s.phase, s.temperatures));
      continue;
    }
    const BlockOfData& m = run().at(H6356, CS, s.phase, s.temperatures);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE),
              run().orientationLabel(H6356, CS, s.phase, s.temperatures));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()), str(m.note));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(m.reference));
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::LMP, m.getEquationType());
    EXPECT_EQ(s.C, m.getLMP_Constant());
    EXPECT_EQ(296, m.getLMP_MinT());
    EXPECT_EQ(354, m.getLMP_MaxT());
    EXPECT_EQ(s.spread, m.getLMP_info().percentSpread);
    EXPECT_EQ(s.lmp0, m.getTemperature(0));
    EXPECT_EQ(s.lmp1, m.getTemperature(1));
    EXPECT_EQ(nullptr, run().find(H6356, CS, s.phase, s.temperatures + 1));
    for (int o = 0; o < s.temperatures; ++o) {
      const double kelvin = TempConversion::convertCtoK(CS_CELSIUS[o]);
      for (double h = s.firstHours; h <= 10000; h *= 10) {
        const double stress = run().value(H6356, CS, s.phase, o, h);
        EXPECT_NEAR(stress, valueAt(m, CS, larsonMiller(kelvin, s.C, h)), s.spread / 100.0 * stress) << o << ", " << h;
      }
    }
  }
  EXPECT_NEAR(2.5396, run().value(H6356, CS, 0, 0, 1), 1e-4);
  EXPECT_NEAR(1.8828, run().value(H6356, CS, 0, 0, 1000), 1e-4);
  EXPECT_NEAR(1.7143, run().value(H6356, CS, 0, 0, 10000), 1e-4);
  EXPECT_NEAR(2.4916, run().value(H6356, CS, 0, 3, 10.36), 1e-4);
  EXPECT_NEAR(1.1940, run().value(H6356, CS, 0, 3, 13.78), 1e-4);
  EXPECT_NEAR(13.2907, run().value(H6356, CS, 5, 0, 1000), 1e-4);
}

// The specific volume at 0.1, 40, 120 and 200 MPa, phase level under the
// data sheet's reference and no note, rising with temperature and falling
// with pressure; at 0.1 MPa 0.8036 cm3/g at 293 K, 0.8763 at 413 K from
// both segments and 0.9554 at 532 K, the others to 533.16 K; at 120 MPa
// 0.7800 at 293 K.
TEST(PolyestersP06_Hytrel6356, SpecificVolumeByPressure) {
  const int SV = P::SPECIFIC_VOLUME;
  const double pressures[] = {0.1, 40, 120, 200};
  const int segments[] = {2, 2, 1, 1};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(H6356, SV, q);
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[q])), run().phaseLabel(H6356, SV, q));
    EXPECT_EQ(pressures[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ(str(run().at(H6356, SV, 0).reference), str(d.reference));
    EXPECT_EQ("2236|40|" + std::to_string(q) + "|-1", str(d.getDatasetUniqueIdentifierStr()));
    ASSERT_EQ(segments[q], d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(q == 0 ? 532.0 : 533.16, d.getTemperature(segments[q]));
    for (double t = 293; t < 532; t += 4) {
      EXPECT_LT(valueAt(d, SV, t), valueAt(d, SV, t + 4)) << t;
      if (q > 0) {
        EXPECT_LT(valueAt(d, SV, t), run().value(H6356, SV, q - 1, -1, t)) << t;
      }
    }
  }
  EXPECT_NEAR(0.8036, run().value(H6356, SV, 0, -1, 293), 1e-4);
  EXPECT_NEAR(0.8763, run().value(H6356, SV, 0, -1, 413 - 1e-9), 1e-4);
  EXPECT_NEAR(0.8763, run().value(H6356, SV, 0, -1, 413 + 1e-9), 1e-4);
  EXPECT_NEAR(0.9554, run().value(H6356, SV, 0, -1, 532), 1e-4);
  EXPECT_NEAR(0.7800, run().value(H6356, SV, 2, -1, 293), 1e-4);
}

}  // namespace
