// Hytrel 5556 (zDefinePolyestersP05): the record and its counts, the
// versions by source, the reference guide's tensile and yield values, the
// resistivity pair and dielectric lines, the expansion group with its
// density, the thermal diffusivity from conductivity, specific heat and
// density, the elastic constants from E and v, the moduli over
// temperature, the tensile and compressive stress-strain curves by test
// temperature, the creep modulus by temperature and stress, the
// isochronous curves by temperature and load time and the creep strength
// by plastic strain and temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H5556 = 2235;

const Polyesters& run() { return classRun(5, 1); }

const Record RECORDS[] = {{H5556, "Hytrel 5556", -20 + 273.15, 474.15, 0, 129, 10}};

TEST(PolyestersP05_Hytrel5556, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(H5556);
  EXPECT_EQ(TPE_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0u, str(m.getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5", "0.7 mm", 85)) + ", hardness Shore D 51"));
  EXPECT_EQ("2235|39|0|0", str(run().at(H5556, P::ISOCHRONOUS_CREEP, 0, 0).getDatasetUniqueIdentifierStr()));
}

// The surface resistivity carries "992", the product reference guide's
// values "974", every other set the default.
TEST(PolyestersP05_Hytrel5556, VersionsBySource) {
  expectVersions(run(), H5556,
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                  {P::YIELD_STRENGTH, "974"},
                  {P::PERCENT_ELONGATION, "974"}});
}

// Strength 40 MPa and yield 14 MPa, elongation 600 % at break and 34 % at
// yield; the resistivity stored alike as conductivity; the permittivity
// from 5.0 at 100 Hz to 4.5 at 1 MHz, the dissipation factor from 0.010
// to 0.038.
TEST(PolyestersP05_Hytrel5556, ShortTermValues) {
  EXPECT_EQ(40.0, run().value(H5556, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_EQ(14.0, run().value(H5556, P::YIELD_STRENGTH, 0, -1, 293));
  EXPECT_EQ(600.0, run().value(H5556, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(34.0, run().value(H5556, P::PERCENT_ELONGATION, 0, 1, 293));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(H5556, P::PERCENT_ELONGATION, 0, 1));
  expectResistivityPair(run(), H5556, "NC010", 1e11);
  EXPECT_NEAR(1e-11, run().value(H5556, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
  expectDielectricLines(run(), H5556, {5.0, 4.5, 0.010, 0.038});
}

// The expansion group from 233 to 393.16 K with the density 1.19 g/cm3 at
// 293 K along the weighted average (within 3e-5 g/cm3); the conductivity
// 0.0021 W/cm-K from 293 to 373.16 K; the diffusivity, from 293 to 328.16
// K, the conductivity over density times specific heat (in J/g-K) within
// 0.05 %; the specific heat from 233 to 393.16 K.
TEST(PolyestersP05_Hytrel5556, ExpansionDensityAndThermalData) {
  expectHytrelExpansion(run(), H5556, 233, 4e-5, 393.16);
  for (double t = 233; t <= 393.16; t += 2) {
    EXPECT_NEAR(1.19 / std::pow(1 + run().value(H5556, P::DL_L, 0, 2, t), 3), run().value(H5556, P::DENSITY, 0, -1, t),
                3e-5)
        << t;
  }
  EXPECT_NEAR(1.190, run().value(H5556, P::DENSITY, 0, -1, 293), 1e-4);
  const BlockOfData& k = run().at(H5556, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(373.16, k.getTemperature(1));
  const BlockOfData& a = run().at(H5556, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(293.0, a.getTemperature(0));
  EXPECT_EQ(328.16, a.getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.note));
  for (double t = 293; t <= 328.16; t += 5) {
    const double want =
        run().value(H5556, P::THERMAL_CONDUCTIVITY, 0, -1, t) /
        (run().value(H5556, P::DENSITY, 0, -1, t) * run().value(H5556, P::SPECIFIC_HEAT, 0, -1, t) * 4.184);
    EXPECT_NEAR(want, valueAt(a, P::THERMAL_DIFFUSIVITY, t), 5e-4 * want) << t;
  }
  const BlockOfData& cp = run().at(H5556, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(233.0, cp.getTemperature(0));
  EXPECT_EQ(393.16, cp.getTemperature(1));
}

// The shear and bulk moduli from Poisson's ratio and E = 0.1286735 GPa;
// the modulus in tension meeting itself at 273 K (0.1598 GPa), in
// compression to 424 K; the flexural modulus meeting itself at 330 K
// (0.1403 GPa), 0.2158 GPa at 293 K.
TEST(PolyestersP05_Hytrel5556, ElasticConstantsAndModuli) {
  expectElasticConstantsFromE(run(), H5556, 0.45, 0.1286735);
  const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS;
  EXPECT_NEAR(0.1598, valueAt(run().at(H5556, E, 0), E, 273 - 1e-9), 1e-4);
  EXPECT_NEAR(0.1598, valueAt(run().at(H5556, E, 0), E, 273 + 1e-9), 1e-4);
  EXPECT_EQ(424.0, run().at(H5556, E, 1).getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(H5556, E, 1));
  EXPECT_NEAR(0.1403, valueAt(run().at(H5556, FM, 0), FM, 330 - 1e-9), 1e-4);
  EXPECT_NEAR(0.1403, valueAt(run().at(H5556, FM, 0), FM, 330 + 1e-9), 1e-4);
  EXPECT_NEAR(0.2158, run().value(H5556, FM, 0, -1, 293), 1e-4);
}

// The tensile curves at eight temperatures, yielding: at -40 C tested to
// fracture at 78 % strain, the others stopped at 150 %; at 23 C 15.43 MPa
// at the inner breakpoint and 16.24 MPa at the end; each colder curve the
// stiffer.  The compressive curves at eight temperatures, the design
// guide's for Hytrel 5526 and 5556 alike, 26.86 MPa at 25 % strain at 23 C.
TEST(PolyestersP05_Hytrel5556, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H5556,
                               {{-40, 0.079, 0.78, true, true},
                                {-20, 0.31, 1.5, false, true},
                                {0, 0.27, 1.5, false, true},
                                {23, 0.48, 1.5, false, true},
                                {40, 0.32, 1.5, false, true},
                                {60, 0.34, 1.5, false, true},
                                {90, 0.34, 1.5, false, true},
                                {120, 0.29, 1.5, false, true}});
  const int SS = P::ENG_STRESS_ENG_STRAIN, CS = P::COMP_ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(15.43, run().value(H5556, SS, 0, 3, 0.48), 0.01);
  EXPECT_NEAR(16.24, run().value(H5556, SS, 0, 3, 1.5), 0.01);
  for (int o = 0; o < 7; ++o) {
    for (double e : {0.05, 0.2, 0.5, 1.0, 1.5}) {
      if (e < run().at(H5556, SS, 0, o).getTemperature(2)) {
        EXPECT_GT(run().value(H5556, SS, 0, o, e), run().value(H5556, SS, 0, o + 1, e)) << o << ", " << e;
      }
    }
  }
  expectCompressionCurves(run(), H5556, {-40, -20, 0, 23, 65, 100, 120, 150});
  EXPECT_EQ(0u, str(run().at(H5556, CS, 0, 0).note).find("same data given for Hytrel 5526 and 5556, ASTM(D575)ASTM, "));
  EXPECT_NEAR(26.86, run().value(H5556, CS, 0, 3, 0.25), 0.01);
}

// The creep modulus in tension at 23 C (ten stresses to ISO 899 over
// 10,000 h, 11 and 12.4 MPa to ASTM D2990 over 1,000 h), 40 C (over 1,000
// h) and 80 C, the k-th stress of a temperature k times its first;
// 0.1699 GPa at 23 C and 0.95 MPa after 1 h.
TEST(PolyestersP05_Hytrel5556, CreepModulusByTemperatureAndStress) {
  std::vector<CreepSeries> series = {
      {0, 23, 0, {}, 10000}, {0, 23, 10, {11, 12.4}, 1000}, {1, 40, 0, {}, 1000}, {2, 80, 0, {}, 10000}};
  const double first[] = {0.95, 0, 0.81, 0.59};
  for (int i : {0, 2, 3}) {
    for (int k = 1; k <= 10; ++k) series[(size_t)i].stresses.push_back(std::stod(std::to_string(k * first[i])));
  }
  const int CM = P::CREEP_MODULUS_PLASTICS;
  for (int i : {0, 2, 3}) {
    for (int k = 1; k <= 10; ++k) {
      EXPECT_NEAR(k * first[i],
                  run()
                      .at(H5556, CM, series[(size_t)i].phase, k - 1)
                      .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
                  1e-9);
      series[(size_t)i].stresses[(size_t)k - 1] = run()
                                                      .at(H5556, CM, series[(size_t)i].phase, k - 1)
                                                      .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    }
  }
  expectCreepModulusSeries(run(), H5556, series);
  EXPECT_NEAR(0.1699, run().value(H5556, CM, 0, 0, 1), 1e-4);
  for (int o = 0; o < 12; ++o) {
    const std::string note = str(run().at(H5556, CM, 0, o).note);
    EXPECT_EQ((o < 10 ? "ISO(899)ISO" : "ASTM(D2990)ASTM") + std::string(", tested") +
                  str(ConstantsForPlasticsData::CREEP_MOD_IN_TENSION),
              note)
        << o;
  }
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ("tested at $$" + std::to_string(q == 0 ? 23 : q == 1 ? 40 : 80) + "C$$", run().phaseLabel(H5556, CM, q));
  }
}

const double IC_CELSIUS[] = {23, 40, 80};
const double IC_TOP[] = {9.5, 8.1, 5.9};
const double IC_END[3][5] = {
    {0.101, 0.116, 0.132, 0.149, 0.165}, {0.0912, 0.106, 0.119, 0.131, 0.143}, {0.088, 0.101, 0.112, 0.118, 0.126}};
const double LOAD_HOURS[] = {1, 10, 100, 1000, 10000};

// The isochronous curves at 23, 40 and 80 C after 1 to 10,000 h: labels,
// extra value and note from the load time (the 40 C 10,000 h note led by
// its estimate), one segment from zero stress at zero strain, rising to
// its last strain, where it reaches the highest creep-modulus stress of
// its temperature within 1 %; the last strain growing with the load time
// and falling with the temperature; each later and each hotter curve the
// lower.
TEST(PolyestersP05_Hytrel5556, IsochronousCurvesByTemperatureAndTime) {
  const int IC = P::ISOCHRONOUS_CREEP;
  for (int q = 0; q < 3; ++q) {
    const std::string test = "tested at $$" + std::to_string((int)IC_CELSIUS[q]) + "C$$, ";
    EXPECT_EQ(test + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL), run().phaseLabel(H5556, IC, q));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run().at(H5556, IC, q, o);
      const double h = LOAD_HOURS[o];
      const std::string shown =
          h < 1000 ? std::to_string((int)h) : str(FunctionsForDataInput::getValueAsStringWithCommas(h));
      EXPECT_EQ(shown + " h", run().orientationLabel(H5556, IC, q, o));
      const std::string lead = q == 1 && o == 4 ? "data was estimated based on the other times, " : "";
      EXPECT_EQ(lead + "ISO(899)ISO, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(shown.c_str())),
                str(d.note));
      EXPECT_EQ(h, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(IC_CELSIUS[q]), d.getRefTemperatureK());
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(IC_END[q][o], d.getTemperature(1));
      EXPECT_EQ(0.0, valueAt(d, IC, 0));
      EXPECT_NEAR(IC_TOP[q], valueAt(d, IC, IC_END[q][o]), 0.01 * IC_TOP[q]);
      for (double e = 0.002; e < IC_END[q][o]; e += 0.002) {
        EXPECT_LT(valueAt(d, IC, e), valueAt(d, IC, std::min(e + 0.002, IC_END[q][o]))) << e;
      }
      if (o > 0) {
        EXPECT_GT(IC_END[q][o], IC_END[q][o - 1]);
        EXPECT_LT(valueAt(d, IC, 0.05), run().value(H5556, IC, q, o - 1, 0.05));
      }
      if (q > 0) {
        EXPECT_LT(IC_END[q][o], IC_END[q - 1][o]);
        EXPECT_LT(valueAt(d, IC, 0.05), run().value(H5556, IC, q - 1, o, 0.05));
      }
    }
    EXPECT_EQ(nullptr, run().find(H5556, IC, q, 5));
  }
  EXPECT_NEAR(9.51, run().value(H5556, IC, 0, 0, 0.101), 0.01);
}

const double PLASTIC_PCT[] = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12, 14};
// The first hour of each strain's curve at 23, 40 and 80 C, 0 where there
// is none.
const double CS_START[17][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1},  {1, 1, 1},      {1, 1, 1},   {1, 1, 1},
                                {1, 1, 1}, {1, 1, 1}, {1, 1, 1},  {1, 1, 1},      {1, 1, 1},   {1, 1, 1},
                                {1, 1, 1}, {1, 1, 1}, {1, 10, 1}, {100, 1000, 0}, {1000, 0, 0}};

// The creep strength by plastic strain (phases, 0.5 to 14 %) at 23, 40 and
// 80 C (orientations): 17, 16 and 15 curves, each to 10,000 h against the
// logarithm of the time, falling with time, rising with the strain and
// lower at each higher temperature; no master curve.  0.8956 MPa at 0.5 %
// and 23 C after 1 h, 0.6322 MPa after 10,000 h.
TEST(PolyestersP05_Hytrel5556, CreepStrengthByPlasticStrainAndTemperature) {
  const int CS = P::CREEP_STRENGTH;
  int curves = 0;
  for (int q = 0; q < 17; ++q) {
    std::string lit = std::to_string(PLASTIC_PCT[q]);
    lit.erase(lit.find_last_not_of('0') + 1);
    if (lit.back() == '.') lit.pop_back();
    EXPECT_EQ(lit + "% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(H5556, CS, q));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData* d = run().find(H5556, CS, q, o);
      EXPECT_EQ(CS_START[q][o] > 0, d != nullptr);
      if (d == nullptr) {
        continue;
      }
      ++curves;
      EXPECT_EQ("tested at $$" + std::to_string((int)IC_CELSIUS[o]) + "C$$", run().orientationLabel(H5556, CS, q, o));
      EXPECT_EQ(TempConversion::convertCtoK(IC_CELSIUS[o]), d->getRefTemperatureK());
      EXPECT_EQ(PLASTIC_PCT[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d->note));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
      ASSERT_EQ(1, d->getNumOfEqu());
      EXPECT_EQ(CS_START[q][o], d->getTemperature(0));
      EXPECT_EQ(10000.0, d->getTemperature(1));
      for (double h = CS_START[q][o]; h < 10000; h *= 2) {
        EXPECT_GT(valueAt(*d, CS, h), valueAt(*d, CS, std::min(10000.0, 2 * h))) << h;
        if (q > 0 && h >= CS_START[q - 1][o]) {
          EXPECT_GT(valueAt(*d, CS, h), run().value(H5556, CS, q - 1, o, h)) << h;
        }
        if (o > 0 && h >= CS_START[q][o - 1]) {
          EXPECT_LT(valueAt(*d, CS, h), run().value(H5556, CS, q, o - 1, h)) << h;
        }
      }
    }
  }
  EXPECT_EQ(48, curves);
  EXPECT_EQ(nullptr, run().find(H5556, CS, 17, 0));
  EXPECT_NEAR(0.8956, run().value(H5556, CS, 0, 0, 1), 1e-4);
  EXPECT_NEAR(0.6322, run().value(H5556, CS, 0, 0, 10000), 1e-4);
}

}  // namespace
