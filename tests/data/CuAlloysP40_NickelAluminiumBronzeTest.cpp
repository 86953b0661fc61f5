// The nickel-aluminium bronze C63000 (zDefineCuAlloysP40): its record and
// counts, the annealing study's tensile values against its stress-strain
// curves, the handbook's expansion shared with C62300 and the values
// computed from the record's own, curves that meet at their breakpoints,
// the stress-strain slots, the Larson-Miller master curves against their
// tests and the isochronous curves against the master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C62300 = 788, C63000 = 789;
const Coppers run(38, 40);
const int SS = DP::TRUE_STRESS_TRUE_STRAIN, IC = DP::ISOCHRONOUS_CREEP;

double fToK(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

TEST(CuAlloysP40, AppendsOneRecord) {
  expectAppends({40, 1, 0, C63000}, 201);
  const Material& m = run.byId(C63000);
  expectIdentity(
      m, C63000, "UNS C63000", "Aluminum Bronze CA104 CDA630",
      "bal. Cu, (9-11) Al, (2-4) Fe, (4-5.5) [Ni+Co], 1.5 Mn max, 0.3 Zn max, 0.25 Si max, 0.2 Sn max (wt %)");
  expectDesignations(m, {{0, "C63000"},
                         {1, "2.0966"},
                         {2, "CuAl10Ni / CuAl9Ni6Fe3 / CuAl10Ni5Fe4"},
                         {4, "SB150 / SB171 / B124 / B150 / B171 / B283 / F468"},
                         {7, "4640"}});
  expectMelting(run, {{C63000, 1308.15, 1327.15}});
  expectRecordCounts(run, {{C63000, 118, 32}});
  const std::map<int, int> n = perProperty(m);
  const struct {
    int property, sets;
  } rows[] = {{DP::TRUE_STRESS_TRUE_STRAIN, 19}, {DP::ULTIMATE_TENSILE_STRENGTH, 14}, {DP::STRESS_RUPTURE, 10},
              {DP::CREEP_STRENGTH, 13},          {DP::ISOCHRONOUS_CREEP, 52},         {DP::ELASTIC_MODULUS, 4}};
  for (const auto& r : rows) EXPECT_EQ(r.sets, n.at(r.property)) << r.property;
  EXPECT_EQ(nullptr, run.find(C63000, DP::VISCOSITY, 0));
  EXPECT_LT(0, run.value(C63000, DP::VISCOSITY, 1, -1, 1400));
}

// Each specimen of the annealing study: the yield under the tensile
// strength, its stress-strain curve starting at its yield (within 1%) and
// reaching about its tensile strength as engineering stress at its last
// strain (the source's curves of the specimens annealed at 600 C and 700
// C end 5% and 11% over it), the notes of its three values and its curve
// built on one stem, one batch and source.
TEST(CuAlloysP40, AnnealingStudySpecimens) {
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const double uts = run.rt(C63000, DP::ULTIMATE_TENSILE_STRENGTH, 0, o);
    const double ys = run.rt(C63000, DP::YIELD_STRENGTH, 0, o);
    EXPECT_LT(ys, uts);
    const BlockOfData& curve = run.at(C63000, SS, 2, o);
    EXPECT_NEAR(ys, run.value(C63000, SS, 2, o, 0), 0.01 * ys);
    const double last = curve.getTemperature(curve.getNumOfEqu());
    EXPECT_NEAR(uts, run.value(C63000, SS, 2, o, last) / std::exp(last), 0.12 * uts);
    expectExtras(curve, 0.0005, 1e10, 1.0);
    EXPECT_EQ(293.15, curve.getRefTemperatureK());
    const std::string stem = str(run.at(C63000, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).note);
    EXPECT_EQ(stem + ", " + str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN), str(curve.note));
    EXPECT_EQ(
        "tested at $$20C$$, " + run.orientationLabel(C63000, DP::ULTIMATE_TENSILE_STRENGTH, 0, o) + ", EE(5^-4)EE/s",
        run.orientationLabel(C63000, SS, 2, o));
    const std::string ysNote = o == 8 ? std::string(stem).insert(stem.find(", hardness"), ", quenched") : stem;
    EXPECT_EQ(ysNote, str(run.at(C63000, DP::YIELD_STRENGTH, 0, o).note));
    EXPECT_EQ(ysNote, str(run.at(C63000, DP::PERCENT_ELONGATION, 0, o).note));
    for (const BlockOfData* d : {&curve, &run.at(C63000, DP::PERCENT_ELONGATION, 0, o)}) {
      EXPECT_EQ(str(run.at(C63000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).reference), str(d->reference));
      EXPECT_EQ("bal. Cu, 9.9 Al, 4.5 Fe, 4.3 Ni, 0.1 Mn (wt %)", str(d->getComposition()));
    }
  }
  EXPECT_EQ(nullptr, run.find(C63000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 9));
}

// The handbook's expansion, shared with C62300, with C63000's density; the
// diffusivity, Poisson's ratio and bulk modulus computed from the record's
// own values at 293 K.
TEST(CuAlloysP40, ExpansionAndComputedConstants) {
  expectExpansionChain(run, C63000, 293, 573.16, 7.58, 1e-3);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C62300, p, 0), run.at(C63000, p, 0), p);
  EXPECT_NEAR(1.2915e-5, run.value(C63000, DP::CTE, 0, -1, 293), 1e-9);
  const double k = run.value(C63000, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double rho = run.value(C63000, DP::DENSITY, 0, -1, 293), cp = run.rt(C63000, DP::SPECIFIC_HEAT, 0);
  EXPECT_NEAR(k / (rho * cp * 4.184), run.rt(C63000, DP::THERMAL_DIFFUSIVITY, 0), 1e-6);
  const double E = run.value(C63000, DP::ELASTIC_MODULUS, 0, 3, 293), G = run.rt(C63000, DP::SHEAR_MODULUS, 0);
  const double nu = run.rt(C63000, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(E / (2 * G) - 1, nu, 1e-6);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), run.rt(C63000, DP::BULK_MODULUS, 0), 1e-4);
  const BlockOfData& res = run.at(C63000, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(res, run.at(C63000, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(res.note));
  EXPECT_NEAR(5.4002e6, run.value(C63000, DP::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.16), 1e2);
}

// Every curve of several segments is continuous at its inner breakpoints.
TEST(CuAlloysP40, SegmentsMeet) { EXPECT_EQ(127, expectSegmentsMeet(run.byId(C63000), 2e-4)); }

// The monograph's slots: sand cast from the coldest test at 3.3e-4/s, as
// cast from the warmest at a rate not given.
TEST(CuAlloysP40, StressStrainSlots) {
  const double cold[] = {4, 20, 76, fToK(-110), 295};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(cold[o], run.at(C63000, SS, 0, o).getRefTemperatureK(), 1e-9);
    EXPECT_NEAR(cold[4 - o], run.at(C63000, SS, 1, o).getRefTemperatureK(), 1e-9);
    expectExtras(run.at(C63000, SS, 0, o), 0.00033, 1e10, 1.0);
    EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE,
              run.at(C63000, SS, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, run.at(C63000, SS, 1, o).getTemperature(0));
  }
  EXPECT_EQ(nullptr, run.find(C63000, SS, 0, 5));
  EXPECT_EQ(nullptr, run.find(C63000, SS, 1, 5));
}

// Each master curve closes its phase: its temperatures the tests' rounded
// outwards, and it gives the tests' values within its spread (a whole
// per cent, one more allowed for its rounding).
TEST(CuAlloysP40, MasterCurvesFollowTheirTests) {
  const struct {
    int property, phase, master, least;
  } rows[] = {{DP::STRESS_RUPTURE, 0, 3, 10}, {DP::STRESS_RUPTURE, 1, 5, 15}, {DP::CREEP_STRENGTH, 0, 2, 6},
              {DP::CREEP_STRENGTH, 1, 2, 6},  {DP::CREEP_STRENGTH, 2, 2, 6},  {DP::CREEP_STRENGTH, 3, 3, 10}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase);
    const BlockOfData& m = run.at(C63000, r.property, r.phase, r.master);
    double lo = 1e9, hi = 0;
    for (int o = 0; o < r.master; ++o) {
      lo = std::fmin(lo, run.at(C63000, r.property, r.phase, o).getRefTemperatureK());
      hi = std::fmax(hi, run.at(C63000, r.property, r.phase, o).getRefTemperatureK());
    }
    EXPECT_EQ(std::floor(lo), m.getLMP_MinT());
    EXPECT_EQ(std::ceil(hi), m.getLMP_MaxT());
    EXPECT_EQ(run.at(C63000, r.property, r.phase, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(nullptr, run.find(C63000, r.property, r.phase, r.master + 1));
    expectMasterFollowsTests(run, C63000, r.property, r.phase, r.master, m.getLMP_Constant(),
                             (m.getLMP_info().getPercentSpread() + 1) / 100.0, r.least);
  }
}

// Every isochronous curve gives at 0.1%, 0.2% and 0.5% plastic strain the
// chill casting's creep strengths to those strains (the master curves of
// creep phases 0 to 2) at its temperature and time, from no stress at no
// strain; each temperature one unbroken run of the list of times.
TEST(CuAlloysP40, IsochronousCurvesFollowTheMasterCurves) {
  const struct { int first, last; } runs[] = {{4, 12}, {2, 12}, {1, 12}, {0, 10}, {0, 8}};
  const double TIMES[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
  const double strains[] = {0.001, 0.002, 0.005};
  int curves = 0;
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(nullptr, run.find(C63000, IC, q, runs[q].first - 1));
    EXPECT_EQ(nullptr, run.find(C63000, IC, q, runs[q].last + 1));
    for (int o = runs[q].first; o <= runs[q].last; ++o, ++curves) {
      const BlockOfData& d = run.at(C63000, IC, q, o);
      const double T = d.getRefTemperatureK(), hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_NEAR(fToK(400 + 50 * q), T, 1e-9);
      EXPECT_EQ(TIMES[o], hours) << o;
      EXPECT_EQ(0, run.value(C63000, IC, q, o, 0));
      for (int s = 0; s < 3; ++s) {
        const BlockOfData& master = run.at(C63000, DP::CREEP_STRENGTH, s, 2);
        const double P = T * (master.getLMP_Constant() + std::log10(hours)) / 1000;
        const double expected = DataChecker::value(master, DP::CREEP_STRENGTH, P);
        EXPECT_NEAR(expected, run.value(C63000, IC, q, o, strains[s]), 1e-3 * expected) << o << " at " << strains[s];
      }
    }
  }
  EXPECT_EQ(52, curves);
  EXPECT_EQ("300 h", run.orientationLabel(C63000, IC, 0, 5));
  EXPECT_EQ("1,000,000 h", run.orientationLabel(C63000, IC, 0, 12));
}
