// Hytrel 4056 (zDefinePolyestersP01), its short-term data so far: the
// record and its counts, the versions by source, the resistivity pair and
// dielectric lines, the expansion group with its density, the elastic
// constants from E and v, the moduli over temperature, the tensile and
// compressive stress-strain curves by test temperature and the creep
// modulus curves by temperature and stress; its long-term data: the
// isochronous stress-strain curves by temperature and load time, the creep
// strength by strain and temperature and its Larson-Miller master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H4056 = 2231;

const Polyesters& run() { return classRun(1, 1); }

const Record RECORDS[] = {{H4056, "Hytrel 4056", 273.15 - 50, 425.15, 0, 135, 8}};

TEST(PolyestersP01_Hytrel4056, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(H4056);
  EXPECT_EQ(TPE_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5", "1.5 mm", 50)) + ", "));
}

// The surface resistivity carries "992", the product reference guide's
// tensile values "974", every other set the default.
TEST(PolyestersP01_Hytrel4056, VersionsBySource) {
  expectVersions(run(), H4056,
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                  {P::PERCENT_ELONGATION, "974"}});
}

// The volume resistivity stored alike as conductivity; the permittivity
// falling from 5.5 at 100 Hz to 4.8 at 1 MHz, the dissipation factor
// rising from 0.015 to 0.05, both at 23 C.
TEST(PolyestersP01_Hytrel4056, ElectricalValues) {
  expectResistivityPair(run(), H4056, "NC010", 1e11);
  expectDielectricLines(run(), H4056, {5.5, 4.8, 0.015, 0.05});
}

// The expansion group from 233 K with the density 1.16 g/cm3 at 293 K
// carried along the weighted average (1.2001 at 233 K); the specific heat
// from 233 to 393.16 K.
TEST(PolyestersP01_Hytrel4056, ExpansionGroupAndDensity) {
  expectHytrelExpansion(run(), H4056, 233, 5e-4);
  EXPECT_NEAR(1.16, run().value(H4056, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(1.2001, run().value(H4056, P::DENSITY, 0, -1, 233), 1e-4);
  const BlockOfData& cp = run().at(H4056, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(233.0, cp.getTemperature(0));
  EXPECT_EQ(393.16, cp.getTemperature(1));
}

// The shear and bulk moduli follow from E = 0.0528397 GPa and Poisson's
// ratio, under the note that says so.
TEST(PolyestersP01_Hytrel4056, ElasticConstantsFromEAndV) {
  const double E = 0.0528397, v = run().value(H4056, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_EQ(0.45, v);
  EXPECT_NEAR(E / (2 * (1 + v)), run().value(H4056, P::SHEAR_MODULUS, 0, -1, 293), 1e-9);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), run().value(H4056, P::BULK_MODULUS, 0, -1, 293), 1e-9);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(H4056, p, 0).note)) << p;
  }
  EXPECT_NEAR(E, run().value(H4056, P::ELASTIC_MODULUS, 0, -1, 293), 1e-3);
}

// The modulus in tension meets itself at 333 K (0.0303 GPa) between 0.155
// GPa at 233 K and 0.0109 GPa at 413.16 K; in compression it covers 233 to
// 424 K, falling, and at 23 C meets the compression curve's initial slope;
// the flexural modulus starts at 223 K, 0.0506 GPa at 23 C.
TEST(PolyestersP01_Hytrel4056, ModuliOverTemperature) {
  const int E = P::ELASTIC_MODULUS;
  const BlockOfData& t = run().at(H4056, E, 0);
  ASSERT_EQ(2, t.getNumOfEqu());
  EXPECT_EQ(333.0, t.getTemperature(1));
  EXPECT_NEAR(0.0303, valueAt(t, E, 333 - 1e-9), 1e-4);
  EXPECT_NEAR(valueAt(t, E, 333 - 1e-9), valueAt(t, E, 333 + 1e-9), 1e-5);
  EXPECT_NEAR(0.155, valueAt(t, E, 233), 1e-3);
  EXPECT_NEAR(0.0109, valueAt(t, E, 413.16), 1e-4);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(H4056, E, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(H4056, E, 1));
  const BlockOfData& c = run().at(H4056, E, 1);
  EXPECT_EQ(233.0, c.getTemperature(0));
  EXPECT_EQ(424.0, c.getTemperature(1));
  for (double T = 233; T < 424; T += 1) {
    EXPECT_GT(valueAt(c, E, T), valueAt(c, E, T + 1)) << T;
    EXPECT_GT(valueAt(c, E, T + 1), 0) << T;
  }
  const double slope = run().value(H4056, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 3, 1e-6) / 1e-6 / 1000;
  EXPECT_NEAR(slope, valueAt(c, E, TempConversion::convertCtoK(23)), 0.01 * slope);
  const BlockOfData& f = run().at(H4056, P::FLEXURAL_MODULUS, 0);
  EXPECT_EQ(223.0, f.getTemperature(0));
  EXPECT_NEAR(0.0506, valueAt(f, P::FLEXURAL_MODULUS, TempConversion::convertCtoK(23)), 1e-4);
}

// The tensile curves at eight temperatures: at -40 C tested to fracture
// at 130 % strain, the others stopped at 150 %; at 23 C 7.60 MPa at the
// inner breakpoint and 9.28 MPa at the end; each colder curve the
// stiffer.  The compressive curves at eight temperatures.
TEST(PolyestersP01_Hytrel4056, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H4056,
                               {{-40, 0.26, 1.3, true},
                                {-20, 0.3, 1.5},
                                {0, 0.4, 1.5},
                                {23, 0.29, 1.5},
                                {40, 0.285, 1.5},
                                {60, 0.294, 1.5},
                                {90, 0.29, 1.5},
                                {120, 0.293, 1.5}});
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(7.60, run().value(H4056, SS, 0, 3, 0.29), 0.01);
  EXPECT_NEAR(9.28, run().value(H4056, SS, 0, 3, 1.5), 0.01);
  for (int o = 0; o < 7; ++o) {
    for (double e : {0.1, 0.5, 1.0, 1.3}) {
      EXPECT_GT(run().value(H4056, SS, 0, o, e), run().value(H4056, SS, 0, o + 1, e)) << o << ", " << e;
    }
  }
  expectCompressionCurves(run(), H4056, {-40, -20, 0, 23, 65, 100, 120, 150});
}

// The creep modulus in tension at 23 C (ten stresses to ISO 899 over
// 10,000 h, four higher ones to ASTM D2990 over 1,000 h), 40 C and 80 C;
// at 23 C and 0.36 MPa 0.0539 GPa after 1 h and 0.0351 GPa after 10,000 h.
TEST(PolyestersP01_Hytrel4056, CreepModulusByTemperatureAndStress) {
  expectCreepModulusSeries(run(), H4056,
                           {{0, 23, 0, {0.36, 0.72, 1.08, 1.44, 1.8, 2.16, 2.52, 2.88, 3.24, 3.6}, 10000},
                            {0, 23, 10, {4.3, 4.8, 5.5, 5.9}, 1000},
                            {1, 40, 0, {0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4, 2.7, 3}, 10000},
                            {2, 80, 0, {0.18, 0.36, 0.54, 0.72, 0.9, 1.08, 1.26, 1.44, 1.62, 1.8}, 10000}});
  const int CM = P::CREEP_MODULUS_PLASTICS;
  EXPECT_NEAR(0.0539, run().value(H4056, CM, 0, 0, 1), 1e-4);
  EXPECT_NEAR(0.0351, run().value(H4056, CM, 0, 0, 10000), 1e-4);
  for (int o = 0; o < 14; ++o) {
    const std::string note = str(run().at(H4056, CM, 0, o).note);
    EXPECT_EQ(o < 10 ? 0u : std::string::npos, note.find("ISO(899)ISO")) << o;
    EXPECT_EQ(o < 10 ? std::string::npos : 0u, note.find("ASTM(D2990)ASTM")) << o;
  }
  // The higher temperatures soften the grade at every stress they share.
  EXPECT_LT(run().value(H4056, CM, 1, 0, 100), run().value(H4056, CM, 0, 0, 100));
  EXPECT_LT(run().value(H4056, CM, 2, 1, 100), run().value(H4056, CM, 1, 0, 100));
}

// The load times of the isochronous curves, one orientation each, as
// plain decimals (the extra value reads them as numbers).
const char* const LOAD_TIMES[] = {"0.1",  "1",     "10",    "30",     "100",    "300",    "1000",
                                  "3000", "10000", "30000", "100000", "300000", "1000000"};

// The time as the label and note show it: with commas from 1,000 h on.
std::string shownTime(int o) {
  const double h = std::stod(LOAD_TIMES[o]);
  return h < 1000 ? LOAD_TIMES[o] : str(FunctionsForDataInput::getValueAsStringWithCommas(h));
}

struct Isochrones {
  int phase, celsius, first, last;
};

// The isochronous curves in tension, total strain, at 23 C after 1 h to
// 1,000,000 h (no 0.1 h curve), at 40 C after 0.1 h to 1,000,000 h, at 60 C
// to 300,000 h and at 80 C to 10,000 h: labels, extra value and note from
// the load time, the note naming the curve's second breakpoint; every
// curve from zero stress at zero strain rising with strain, each later
// curve and each hotter one the lower.
TEST(PolyestersP01_Hytrel4056, IsochronousCurvesByTemperatureAndTime) {
  const int IC = P::ISOCHRONOUS_CREEP;
  const Isochrones phases[] = {{0, 23, 1, 12}, {1, 40, 0, 12}, {2, 60, 0, 11}, {3, 80, 0, 8}};
  for (const Isochrones& q : phases) {
    const std::string test = "tested at $$" + std::to_string(q.celsius) + "C$$, ";
    EXPECT_EQ(test + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL), run().phaseLabel(H4056, IC, q.phase));
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = run().find(H4056, IC, q.phase, o);
      EXPECT_EQ(o >= q.first && o <= q.last, d != nullptr) << q.phase << ", " << o;
      if (d == nullptr) {
        continue;
      }
      const std::string time = shownTime(o);
      EXPECT_EQ(time + " h", run().orientationLabel(H4056, IC, q.phase, o));
      EXPECT_EQ(std::stod(LOAD_TIMES[o]), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(q.celsius), d->getRefTemperatureK());
      EXPECT_EQ(
          "ISO(899-1)ISO, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(d->getTemperature(1), time.c_str())),
          str(d->note))
          << q.phase << ", " << o;
      EXPECT_EQ(str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF), str(d->reference));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d->getEquationType());
      EXPECT_EQ(0.0, d->getTemperature(0));
      EXPECT_EQ(0.0, run().value(H4056, IC, q.phase, o, 0));
      const double end = d->getTemperature(d->getNumOfEqu());
      for (double e = end / 50; e < end; e += end / 50) {
        EXPECT_LT(run().value(H4056, IC, q.phase, o, e), run().value(H4056, IC, q.phase, o, e + end / 50))
            << q.phase << ", " << o << ", " << e;
      }
      if (o > q.first) {
        EXPECT_LT(run().value(H4056, IC, q.phase, o, 0.01), run().value(H4056, IC, q.phase, o - 1, 0.01)) << o;
      }
      if (q.phase > 0 && o >= 1 && o <= 8) {
        EXPECT_LT(run().value(H4056, IC, q.phase, o, 0.01), run().value(H4056, IC, q.phase - 1, o, 0.01)) << o;
      }
    }
  }
}

// The design guide's 1,000 h curve at 23 C on its six segments, meeting
// itself at 1 % strain; the 1 h curve there; the notes naming 2 % and 3 %
// where the curve's second breakpoint is there.
TEST(PolyestersP01_Hytrel4056, IsochronousEdgeCases) {
  const int IC = P::ISOCHRONOUS_CREEP;
  const BlockOfData& d = run().at(H4056, IC, 0, 6);
  EXPECT_EQ(1000.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  ASSERT_EQ(6, d.getNumOfEqu());
  const double x[] = {0, 0.01, 0.02, 0.03, 0.05, 0.1, 0.15};
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(x[i], d.getTemperature(i)) << i;
  }
  EXPECT_NEAR(0.4028, run().value(H4056, IC, 0, 6, 0.01 - 1e-12), 1e-4);
  EXPECT_NEAR(0.4028, run().value(H4056, IC, 0, 6, 0.01 + 1e-12), 1e-4);
  EXPECT_NEAR(0.5546, run().value(H4056, IC, 0, 1, 0.01), 1e-4);
  EXPECT_EQ(0.02, run().at(H4056, IC, 1, 0).getTemperature(1));
  EXPECT_EQ(0.03, run().at(H4056, IC, 2, 11).getTemperature(1));
  EXPECT_NE(std::string::npos, str(run().at(H4056, IC, 1, 0).note).find("EE(2^-2)EE"));
  EXPECT_NE(std::string::npos, str(run().at(H4056, IC, 2, 11).note).find("EE(3^-2)EE"));
  EXPECT_NE(std::string::npos, str(run().at(H4056, IC, 1, 12).note).find("data for 1,000,000 h"));
  EXPECT_EQ("2231|39|0|1", str(run().at(H4056, IC, 0, 1).getDatasetUniqueIdentifierStr()));
}

struct StrainLevel {
  int phase, percent;
  double C;
  int maxT;
  std::vector<double> firstHours;  // per test temperature, 23, 40 and 80 C
};

const double CS_CELSIUS[] = {23, 40, 80};
// The isochronous phase of each creep-strength test temperature.
const int IC_PHASE[] = {0, 1, 3};

const StrainLevel STRAIN_LEVELS[] = {{0, 1, 15.4, 354, {1, 1, 1}},      {1, 2, 18.7, 354, {1, 1, 1}},
                                     {2, 3, 23.2, 354, {1, 1, 1}},      {3, 5, 31, 354, {1, 1, 1}},
                                     {4, 10, 32.7, 354, {10, 1, 1000}}, {5, 15, 34, 314, {1000, 1000}}};

double larsonMiller(double kelvin, double C, double hours) { return kelvin * (C + std::log10(hours)) / 1000; }

// The creep strength, total strain, at 1 to 15 % strain and 23, 40 and
// 80 C (15 % at 23 and 40 C only) to 10,000 h, falling with time and with
// temperature; each the stress at its strain on the isochronous curves of
// its temperature, to 1 % (the merged segments of those curves), the design
// guide's own 1 % curve at 23 C to 5 %; the notes in the two wordings, the one without "the" in phases 1
// and 2 and the later curves of phase 0.  Each strain closed by its master
// curve at the next orientation: its parameter's range from the start of
// the 23 C curve to 10,000 h at the highest temperature, the curve within
// its 10 % of every temperature curve.
TEST(PolyestersP01_Hytrel4056, CreepStrengthAndMasterCurves) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  const std::string named = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " +
                            str(ConstantsForCreepFatigueData::CS_FROM_IC_DATA);
  std::string bare = named;
  bare.erase(bare.find("the isochronous"), 4);
  for (const StrainLevel& s : STRAIN_LEVELS) {
    const int n = (int)s.firstHours.size();
    EXPECT_EQ(std::to_string(s.percent) + "% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(H4056, CS, s.phase));
    EXPECT_EQ(nullptr, run().find(H4056, CS, s.phase, n + 1));
    for (int o = 0; o < n; ++o) {
      const BlockOfData& d = run().at(H4056, CS, s.phase, o);
      const double c = CS_CELSIUS[o];
      EXPECT_EQ("tested at $$" + std::to_string((int)c) + "C$$", run().orientationLabel(H4056, CS, s.phase, o));
      EXPECT_EQ(TempConversion::convertCtoK(c), d.getRefTemperatureK());
      EXPECT_EQ((double)s.percent, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
      EXPECT_EQ(str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF), str(d.reference));
      EXPECT_EQ((s.phase == 0 && o == 0) || s.phase >= 3 ? named : bare, str(d.note)) << s.phase << ", " << o;
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(s.firstHours[(size_t)o], d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(1));
      for (double h = s.firstHours[(size_t)o]; h < 10000; h *= 1.5) {
        EXPECT_GT(run().value(H4056, CS, s.phase, o, h),
                  run().value(H4056, CS, s.phase, o, std::min(10000.0, h * 1.5)));
        if (o > 0 && h >= s.firstHours[(size_t)o - 1]) {
          EXPECT_LT(run().value(H4056, CS, s.phase, o, h), run().value(H4056, CS, s.phase, o - 1, h)) << h;
        }
      }
      // The isochronous curves at the same temperature and load time.
      for (int t = 1; t <= 8; ++t) {
        const double h = std::stod(LOAD_TIMES[t]);
        const BlockOfData* ic = run().find(H4056, IC, IC_PHASE[o], t);
        if (h < s.firstHours[(size_t)o] || ic == nullptr || ic->getTemperature(ic->getNumOfEqu()) < s.percent / 100.0) {
          continue;
        }
        const double stress = run().value(H4056, IC, IC_PHASE[o], t, s.percent / 100.0);
        const double tol = s.phase == 0 && o == 0 ? 0.05 : 0.01;
        EXPECT_NEAR(stress, run().value(H4056, CS, s.phase, o, h), tol * stress) << s.phase << ", " << o << ", " << h;
      }
    }
    // The master curve.
    const BlockOfData& m = run().at(H4056, CS, s.phase, n);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run().orientationLabel(H4056, CS, s.phase, n));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()), str(m.note));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(m.reference));
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ((double)s.percent, m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(EquationTypeEnums::LMP, m.getEquationType());
    EXPECT_EQ(s.C, m.getLMP_Constant());
    EXPECT_EQ(296, m.getLMP_MinT());
    EXPECT_EQ(s.maxT, m.getLMP_MaxT());
    EXPECT_EQ(10, m.getLMP_info().percentSpread);
    const double hottest = TempConversion::convertCtoK(CS_CELSIUS[n - 1]);
    EXPECT_NEAR(larsonMiller(TempConversion::convertCtoK(23), s.C, s.firstHours[0]), m.getTemperature(0), 6e-4);
    EXPECT_NEAR(larsonMiller(hottest, s.C, 10000), m.getTemperature(1), 6e-4);
    for (int o = 0; o < n; ++o) {
      const double kelvin = TempConversion::convertCtoK(CS_CELSIUS[o]);
      for (double h = s.firstHours[(size_t)o]; h <= 10000; h *= 10) {
        const double stress = run().value(H4056, CS, s.phase, o, h);
        EXPECT_NEAR(stress, run().value(H4056, CS, s.phase, n, larsonMiller(kelvin, s.C, h)), 0.1 * stress)
            << s.phase << ", " << o << ", " << h;
      }
    }
  }
}

// The design guide's 1 % curve at 23 C and its master curve; the data sets
// of the long-term data from 2231|39|0|1 to 2231|30|5|2, none a single
// value.
TEST(PolyestersP01_Hytrel4056, CreepStrengthEdgeCases) {
  const int CS = P::CREEP_STRENGTH;
  EXPECT_NEAR(0.5451, run().value(H4056, CS, 0, 0, 1), 1e-4);
  EXPECT_NEAR(0.4123, run().value(H4056, CS, 0, 0, 1000), 1e-4);
  EXPECT_NEAR(0.5595, run().value(H4056, CS, 0, 3, 4.561), 1e-4);
  EXPECT_EQ("2231|30|5|2", str(run().at(H4056, CS, 5, 2).getDatasetUniqueIdentifierStr()));
  for (int q = 0; q < 6; ++q) {
    for (int o = 0; run().find(H4056, CS, q, o) != nullptr; ++o) {
      EXPECT_FALSE(run().at(H4056, CS, q, o).isSinglePointData()) << q << ", " << o;
    }
  }
}

}  // namespace
