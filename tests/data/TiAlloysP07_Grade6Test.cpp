// The separator and Ti - 5 Al - 2.5 Sn (Grade 6), zDefineTiAlloysP07: the
// two records, the table of counts of the alloy's data sets, the
// resistivity pair, the relations its derived sets were computed by, the
// conversions and metadata set at load, the master curves, the
// isochronous curves read off the creep-strength curves and the measured
// creep-rate points.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FunctionsForDataInput.h"
#include "data/TiAlloysTestSupport.h"
#include "model/Orientation.h"
#include "model/RawData.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 9355;
const Titanium& ti() { static const Titanium t(7, 7, 45, 2); return t; }
double F(double f) { return (f - 32) / 1.8 + 273.15; }
std::vector<int> run(int a, int b) {
  std::vector<int> v;
  for (int o = a; o <= b; ++o) v.push_back(o);
  return v;
}

TEST(TiAlloysP07_Grade6, AppendsTheSeparatorThenTheAlloy) {
  EXPECT_EQ(ti().start() + 2, ti().end());
  const Material& sep = ti().record(0);
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Ti", str(sep.getElementFamily()));
  EXPECT_EQ(0, countSets(sep).all());
  const Material& m = ti().record(1);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("Ti - 5 Al - 2.5 Sn (Grade 6)", str(m.getFullName()));
  EXPECT_EQ("Ti", str(m.getElementFamily()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_DOUBLE_EQ(1950.15, m.getTliq());
  for (int s = 0; s < 13; ++s) {
    const bool given = s == 0 || s == 1 || s == 2 || s == 4 || s == 7 || s == 9;
    EXPECT_EQ(given, !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty()) << s;
  }
  EXPECT_EQ(202, countSets(m).curves);
  EXPECT_EQ(8, countSets(m).singles);
}

// Per property and phase: whether it holds a phase-level set and which
// orientation slots hold sets (time indices and batches may be skipped).
TEST(TiAlloysP07_Grade6, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three{0, 1, 2}, four{0, 1, 2, 3};
  struct Row {
    int property, phase;
    bool phaseLevel;
    std::vector<int> orientations;
  };
  std::vector<Row> rows = {
      {P::DL_L, 0, true, none}, {P::DENSITY, 0, true, none}, {P::MTE, 0, true, none}, {P::CTE, 0, true, none},
      {P::THERMAL_CONDUCTIVITY, 0, true, none}, {P::SPECIFIC_HEAT, 0, true, none}, {P::THERMAL_DIFFUSIVITY, 0, true, none},
      {P::ELASTIC_MODULUS, 0, true, none}, {P::ELASTIC_MODULUS, 1, true, none}, {P::SHEAR_MODULUS, 0, true, none},
      {P::POISSONS_RATIO, 0, true, none}, {P::BULK_MODULUS, 0, true, none}, {P::ELECTRICAL_RESISTIVITY, 0, true, none},
      {P::ELECTRICAL_CONDUCTIVITY, 0, true, none}, {P::SEEBECK_COEFF, 0, false, first},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, false, two},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, false, four}, {P::ULTIMATE_TENSILE_STRENGTH, 1, false, {0, 1, 2, 3, 4, 6, 8}},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, false, run(0, 7)}, {P::PERCENT_ELONGATION, 0, true, none},
      {P::PERCENT_ELONGATION, 1, false, run(0, 4)}, {P::PERCENT_ELONGATION, 2, false, {0, 2, 3, 4, 7}},
      {P::COMP_YIELD_STRENGTH, 0, false, four}, {P::YIELD_STRENGTH, 0, false, four},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, false, four}, {P::TRUE_STRESS_TRUE_STRAIN, 1, false, four},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, false, four}, {P::FATIGUE_S_N_CURVE, 0, false, three},
      {P::FATIGUE_S_N_CURVE, 1, false, three}, {P::FATIGUE_E_N_CURVE, 0, false, three},
      {P::STRESS_RUPTURE, 0, false, three}, {P::STRESS_RUPTURE, 1, false, three},
      {P::ISOCHRONOUS_CREEP, 0, false, run(1, 7)}, {P::ISOCHRONOUS_CREEP, 1, false, run(0, 7)},
      {P::ISOCHRONOUS_CREEP, 2, false, run(2, 5)}, {P::ISOCHRONOUS_CREEP, 3, false, run(2, 6)},
      {P::ISOCHRONOUS_CREEP, 4, false, run(1, 13)}, {P::ISOCHRONOUS_CREEP, 5, false, run(0, 10)},
      {P::ISOCHRONOUS_CREEP, 6, false, run(0, 8)}, {P::ISOCHRONOUS_CREEP, 7, false, run(0, 7)},
      {P::ISOCHRONOUS_CREEP, 8, false, run(0, 5)}, {P::CREEP_RATE, 0, false, four}, {P::CREEP_RATE, 1, false, two},
  };
  for (int ph = 0; ph < 18; ++ph) rows.push_back({P::CREEP_STRENGTH, ph, false, ph == 7 ? two : ph == 12 ? std::vector<int>{1} : three});
  const int total = TiAlloysTest::expectSetSlots(ti(), UID, rows);
  EXPECT_EQ(210, total);
  EXPECT_EQ(210, countSets(ti().byId(UID)).all());
  EXPECT_EQ("9355|39|4|13", str(ti().at(UID, P::ISOCHRONOUS_CREEP, 4, 13).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9355|51|1|1", str(ti().at(UID, P::CREEP_RATE, 1, 1).getDatasetUniqueIdentifierStr()));
}

// One resistivity curve stored under both properties.
TEST(TiAlloysP07_Grade6, ResistivityAndConductivityShareTheirCurve) {
  const BlockOfData& rho = ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectTwin(rho, sigma, str(rho.note));
  EXPECT_EQ(0u, str(rho.note).find("mill annealed & annealed samples, data from"));
  EXPECT_NEAR(1.6343e-6, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293), 0.0001e-6);
  EXPECT_NEAR(6.1188e5, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293), 0.0001e5);
}

// The derived sets bear out their relations: dL/L is the mean coefficient
// times (T - 293 K), the density 4.47997 g/cm3 at 293 K over
// (1 + dL/L)^3, CTE the derivative of dL/L above 255 K, the diffusivity
// k / (4.184 cp density), the Poisson's ratio and bulk modulus those of E
// and G, the modulus in compression the tensile modulus less 0.657 GPa.
TEST(TiAlloysP07_Grade6, DerivedSetsFollowTheirRelations) {
  const BlockOfData& dll = ti().at(UID, P::DL_L, 0);
  const BlockOfData& mte = ti().at(UID, P::MTE, 0);
  const BlockOfData& cte = ti().at(UID, P::CTE, 0);
  const BlockOfData& rho = ti().at(UID, P::DENSITY, 0);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
  EXPECT_NEAR(4.47997, valueAt(rho, P::DENSITY, 293), 1e-5);
  EXPECT_EQ(255, cte.getTemperature(0));
  for (double T = 22; T <= 1144; T += 11) {
    SCOPED_TRACE(T);
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR((T - 293) * valueAt(mte, P::MTE, T), e, 2.1e-5);
    EXPECT_NEAR(4.47997 / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 3e-5);
    if (T > 255.02) {
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-11);
    }
  }
  const BlockOfData& k = ti().at(UID, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& cp = ti().at(UID, P::SPECIFIC_HEAT, 0);
  const BlockOfData& td = ti().at(UID, P::THERMAL_DIFFUSIVITY, 0);
  for (double T = 22; T <= 1144; T += 11) {
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
    EXPECT_NEAR(expected, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << T;
  }
  EXPECT_EQ(0.0, valueAt(k, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_NEAR(0.0, valueAt(cp, P::SPECIFIC_HEAT, 0), 1e-12);
  const BlockOfData& E = ti().at(UID, P::ELASTIC_MODULUS, 0);
  const BlockOfData& G = ti().at(UID, P::SHEAR_MODULUS, 0);
  for (double T = 293; T <= 1073.16; T += 13) {
    SCOPED_TRACE(T);
    const double e = valueAt(E, P::ELASTIC_MODULUS, T), g = valueAt(G, P::SHEAR_MODULUS, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(ti().at(UID, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 3e-5);
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(ti().at(UID, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 0.07);
  }
  const BlockOfData& Ec = ti().at(UID, P::ELASTIC_MODULUS, 1);
  EXPECT_EQ(811, Ec.getTemperature(1));
  for (double T = 22; T <= 293; T += 9)
    EXPECT_NEAR(valueAt(E, P::ELASTIC_MODULUS, T) - 0.6568854701, valueAt(Ec, P::ELASTIC_MODULUS, T), 1e-6) << T;
}

// Every set with more than one segment is continuous at its inner
// breakpoints (five significant digits).
TEST(TiAlloysP07_Grade6, SegmentsMeetAtTheirBreakpoints) {
  int joins = 0;
  DataTest::forEachDataSet(ti().byId(UID), [&](int p, int q, int r, const BlockOfData& d) {
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      const double below = valueAt(d, p, x * (1 - 1e-12)), above = valueAt(d, p, x * (1 + 1e-12));
      EXPECT_NEAR(below, above, std::fmax(1e-5 * std::fabs(below), 1e-12)) << p << "|" << q << "|" << r << " at " << x;
      ++joins;
    }
  });
  EXPECT_LT(200, joins);
  EXPECT_NEAR(635.23, valueAt(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 60000), 0.01);
  for (double n : {1e5, 6e6})
    EXPECT_NEAR(827.15, valueAt(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 1), P::FATIGUE_S_N_CURVE, n), 0.01) << n;
  const BlockOfData& ss = ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_NEAR(879.57, valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, 0), 0.01);
  EXPECT_NEAR(991.64, valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, 0.06), 0.01);
}

// Test temperatures in degrees Fahrenheit or Celsius are kelvin after
// loading; the -320 F and 20.4 K of the cryogenic data are literals.
TEST(TiAlloysP07_Grade6, ReferenceTemperatures) {
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {P::DL_L, 0, -1, 293},                      {P::MTE, 0, -1, 293},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 293.15}, {P::TRUE_STRESS_TRUE_STRAIN, 1, 1, F(-110)},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, 2, 77.6},   {P::TRUE_STRESS_TRUE_STRAIN, 2, 3, 20.4},
      {P::FATIGUE_S_N_CURVE, 1, 1, 77.6},         {P::FATIGUE_E_N_CURVE, 0, 0, 4},
      {P::FATIGUE_E_N_CURVE, 0, 2, 293.15},       {P::STRESS_RUPTURE, 1, 0, F(800)},
      {P::STRESS_RUPTURE, 1, 2, 0},               {P::CREEP_STRENGTH, 12, 1, F(1000)},
      {P::CREEP_STRENGTH, 17, 2, 0},              {P::ISOCHRONOUS_CREEP, 5, 3, F(850)},
      {P::ISOCHRONOUS_CREEP, 6, 0, F(900)},       {P::ISOCHRONOUS_CREEP, 7, 7, F(950)},
      {P::ISOCHRONOUS_CREEP, 3, 2, F(1000)},      {P::CREEP_RATE, 1, 1, F(1000)},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, 0, 0},
  };
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, ti().at(UID, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.property << "|" << r.phase << "|" << r.orientation;
  EXPECT_NEAR(194.2611, F(-110), 1e-4);
}

// Strain rates, R ratios, creep strains and times.
TEST(TiAlloysP07_Grade6, MetadataCarryTheSourcesValues) {
  const struct {
    int property, phase, orientation;
    double extra1, kt;
  } rows[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 2, 1e10, 1.0}, {P::TRUE_STRESS_TRUE_STRAIN, 1, 3, 1e10, 1.0},
      {P::FATIGUE_S_N_CURVE, 1, 2, 0.01, 1.0},         {P::FATIGUE_E_N_CURVE, 0, 1, -1, 1.0},
      {P::STRESS_RUPTURE, 0, 1, 1e10, 1.0},            {P::ISOCHRONOUS_CREEP, 4, 13, 300000, 1.0},
      {P::ISOCHRONOUS_CREEP, 1, 0, 0.1, 1.0},          {P::CREEP_RATE, 0, 2, 1e10, 1.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    FeAlloysTest::expectExtras(ti().at(UID, r.property, r.phase, r.orientation), r.extra1, 1e10, r.kt);
  }
  // The interstitial batches: every set of a phase, curve or single value,
  // carries that phase's strain rate, and a batch has one composition.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
    for (int ph = 1; ph <= 2; ++ph)
      for (int o = 0; o < 9; ++o) {
        const BlockOfData* d = ti().find(UID, p, ph, o);
        if (!d) continue;
        EXPECT_EQ(ph == 1 ? 0.02 : 2, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p << "|" << ph << "|" << o;
        EXPECT_FALSE(str(d->getComposition()).empty());
        const BlockOfData* other = ti().find(UID, P::ULTIMATE_TENSILE_STRENGTH, 3 - ph, o);
        if (!other) continue;
        EXPECT_EQ(str(other->getComposition()), str(d->getComposition()));
        EXPECT_EQ(ti().orientationLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 3 - ph, o), ti().orientationLabel(UID, p, ph, o));
      }
  const struct {
    int property, phase, orientation;
    double value;
  } singles[] = {{P::ULTIMATE_TENSILE_STRENGTH, 1, 3, 1165}, {P::ULTIMATE_TENSILE_STRENGTH, 2, 3, 1175.6},
                 {P::PERCENT_ELONGATION, 1, 3, 11.6},        {P::PERCENT_ELONGATION, 2, 3, 12.5},
                 {P::ULTIMATE_TENSILE_STRENGTH, 2, 7, 1224}, {P::PERCENT_ELONGATION, 2, 7, 1},
                 {P::ULTIMATE_TENSILE_STRENGTH, 2, 5, 1186}, {P::ULTIMATE_TENSILE_STRENGTH, 1, 8, 1203}};
  for (const auto& s : singles) {
    const BlockOfData& d = ti().at(UID, s.property, s.phase, s.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(s.value, valueAt(d, s.property, 293.15), 1e-9) << s.property << "|" << s.phase << "|" << s.orientation;
  }
  // Creep strength: the strain of the label is the first extra value.
  for (int ph = 0; ph < 18; ++ph)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = ti().find(UID, P::CREEP_STRENGTH, ph, o);
      if (!d) continue;
      const std::string label = ti().phaseLabel(UID, P::CREEP_STRENGTH, ph);
      EXPECT_EQ(std::stod(label), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << label;
      EXPECT_EQ(label.find("% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL)), label.find('%'));
    }
}

// Design values of the sheet: orientation 3 of the yield and compressive
// yield strength holds orientation 1's texts; compressive yield starts at
// 293 K, the others at 22 K.
TEST(TiAlloysP07_Grade6, SheetDesignValues) {
  for (int p : {P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH})
    EXPECT_TRUE(FeAlloysTest::sameCurve(ti().at(UID, p, 0, 1), ti().at(UID, p, 0, 3))) << p;
  EXPECT_EQ(293, ti().at(UID, P::COMP_YIELD_STRENGTH, 0, 0).getTemperature(0));
  EXPECT_EQ(22, ti().at(UID, P::YIELD_STRENGTH, 0, 0).getTemperature(0));
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(ti().orientationLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, o), ti().orientationLabel(UID, P::YIELD_STRENGTH, 0, o));
    EXPECT_EQ(str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, o).note), str(ti().at(UID, P::COMP_YIELD_STRENGTH, 0, o).note));
  }
}

struct Master {
  int property, phase;
  double c;
  int spread;
};

// Each master curve carries its Larson-Miller data, spans (within 0.2)
// the parameters of its test curves' end points and gives their stresses
// within 8 % at the logarithmic middle of each curve's times.
TEST(TiAlloysP07_Grade6, MasterCurvesFollowTheirTestCurves) {
  std::vector<Master> masters = {{P::STRESS_RUPTURE, 0, 18.5, 5}, {P::STRESS_RUPTURE, 1, 22, 2}};
  const double cs[][2] = {{15.5, 15}, {14, 15}, {17, 9}, {19.5, 6}, {21, 6}, {22, 4}, {21.5, 3}, {0, 0}, {15, 6},
                          {15.5, 6},  {20, 5},  {22, 4}, {0, 0},    {23, 7},  {24, 3}, {23, 4},  {24, 2}, {25.5, 3}};
  for (int ph = 0; ph < 18; ++ph)
    if (cs[ph][0] > 0) masters.push_back({P::CREEP_STRENGTH, ph, cs[ph][0], (int)cs[ph][1]});
  EXPECT_EQ(18u, masters.size());
  for (const Master& m : masters) {
    SCOPED_TRACE(testing::Message() << m.property << "|" << m.phase);
    ElementTest::expectLmp(ti().find(UID, m.property, m.phase, 2), ti().orientation(UID, m.property, m.phase, 2),
                           {m.c, 699, 811, m.spread});
    const BlockOfData& master = ti().at(UID, m.property, m.phase, 2);
    double lo = 1e9, hi = 0;
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = ti().at(UID, m.property, m.phase, o);
      const double T = d.getRefTemperatureK(), t0 = d.getTemperature(0), t1 = d.getTemperature(1);
      lo = std::fmin(lo, T * (m.c + std::log10(t0)) / 1000);
      hi = std::fmax(hi, T * (m.c + std::log10(t1)) / 1000);
      const double t = std::sqrt(t0 * t1), s = valueAt(d, m.property, t);
      EXPECT_NEAR(s, valueAt(master, m.property, T * (m.c + std::log10(t)) / 1000), 0.08 * s) << o;
    }
    EXPECT_NEAR(lo, master.getTemperature(0), 0.2);
    EXPECT_NEAR(hi, master.getTemperature(1), 0.2);
  }
  EXPECT_NEAR(485.6, valueAt(ti().at(UID, P::STRESS_RUPTURE, 0, 2), P::STRESS_RUPTURE, 14.3462), 0.05);
  EXPECT_NEAR(485.8, valueAt(ti().at(UID, P::STRESS_RUPTURE, 0, 0), P::STRESS_RUPTURE, 100), 0.05);
}

const double TIMES[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000};

// The isochronous curves: zero stress at no strain, rising with strain,
// falling with time at a given strain within a phase; the sheet curves
// give at their breakpoints the stresses of the creep-strength curves of
// the same strain, temperature and loading wherever those cover the time,
// the bar curves at 0.5 % to 4 % the stresses of the bar's master curves.
TEST(TiAlloysP07_Grade6, IsochronousCurvesFollowTheCreepStrengthCurves) {
  const double sheetStrain[] = {0.001, 0.002, 0.003, 0.005, 0.01, 0.02, 0.05};
  const double barStrain[] = {0.005, 0.01, 0.02, 0.03, 0.04};
  const double barC[] = {23, 24, 23, 24, 25.5};
  int sheetPoints = 0, barPoints = 0;
  for (int ph = 0; ph < 9; ++ph) {
    const BlockOfData* earlier = nullptr;
    for (int o = 0; o < 14; ++o) {
      const BlockOfData* d = ti().find(UID, P::ISOCHRONOUS_CREEP, ph, o);
      if (!d) continue;
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      const double t = TIMES[o], last = d->getTemperature(d->getNumOfEqu());
      EXPECT_EQ(t, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(0, valueAt(*d, P::ISOCHRONOUS_CREEP, 0), 1e-9);
      double before = 0;
      for (int k = 1; k <= 100; ++k) {
        const double v = valueAt(*d, P::ISOCHRONOUS_CREEP, last * k / 100);
        EXPECT_GT(v, before) << last * k / 100;
        before = v;
      }
      if (earlier) {
        const double x = std::fmin(last, earlier->getTemperature(earlier->getNumOfEqu())) / 2;
        EXPECT_LT(valueAt(*d, P::ISOCHRONOUS_CREEP, x), valueAt(*earlier, P::ISOCHRONOUS_CREEP, x));
      }
      earlier = d;
      if (ph < 4) {
        const int temperature = ph % 2, firstPhase = ph < 2 ? 0 : 7;
        for (int k = 1; k <= d->getNumOfEqu(); ++k)
          for (int s = 0; s < 7; ++s) {
            if (std::fabs(d->getTemperature(k) - sheetStrain[s]) > 1e-12 || firstPhase + s > 12) continue;
            const BlockOfData* c = ti().find(UID, P::CREEP_STRENGTH, firstPhase + s, temperature);
            if (!c || t < c->getTemperature(0) || t > c->getTemperature(1)) continue;
            const double expected = valueAt(*c, P::CREEP_STRENGTH, t);
            EXPECT_NEAR(expected, valueAt(*d, P::ISOCHRONOUS_CREEP, d->getTemperature(k)), 0.002 * expected) << sheetStrain[s];
            ++sheetPoints;
          }
      } else {
        for (int s = 0; s < 5; ++s) {
          if (barStrain[s] > last + 1e-12) continue;
          const BlockOfData& master = ti().at(UID, P::CREEP_STRENGTH, 13 + s, 2);
          const double lmp = d->getRefTemperatureK() * (barC[s] + std::log10(t)) / 1000;
          const double expected = valueAt(master, P::CREEP_STRENGTH, lmp);
          EXPECT_NEAR(expected, valueAt(*d, P::ISOCHRONOUS_CREEP, barStrain[s]), 0.001 * expected) << barStrain[s];
          ++barPoints;
        }
      }
    }
  }
  EXPECT_EQ(86, sheetPoints);
  EXPECT_LT(200, barPoints);
  // The first sheet curve and the first bar curve on the five-segment grid.
  const BlockOfData& first = ti().at(UID, P::ISOCHRONOUS_CREEP, 0, 1);
  EXPECT_NEAR(438.3, valueAt(first, P::ISOCHRONOUS_CREEP, 0.001), 0.05);
  EXPECT_NEAR(505.8, valueAt(first, P::ISOCHRONOUS_CREEP, 0.002), 0.05);
  const BlockOfData& bar = ti().at(UID, P::ISOCHRONOUS_CREEP, 4, 3);
  const double strains[] = {0.005, 0.0075, 0.01, 0.02, 0.04}, stresses[] = {445.9, 464.0, 476.1, 510.4, 541.7};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(stresses[k], valueAt(bar, P::ISOCHRONOUS_CREEP, strains[k]), 0.05) << strains[k];
}

// The notes of the isochronous curves: the creep report's sheet or bar
// note, then the strain up to which the curve is interpolated (its second
// breakpoint, 0.005 for the one-segment curve and for the bar) and the
// time with thousands separators; the orientation label is that time.
TEST(TiAlloysP07_Grade6, IsochronousNotesAndLabels) {
  const std::string sheet = str(ti().at(UID, P::STRESS_RUPTURE, 0, 0).note);
  const std::string bar = str(ti().at(UID, P::STRESS_RUPTURE, 1, 0).note);
  int checked = 0;
  for (int ph = 0; ph < 9; ++ph)
    for (int o = 0; o < 14; ++o) {
      const BlockOfData* d = ti().find(UID, P::ISOCHRONOUS_CREEP, ph, o);
      if (!d) continue;
      ++checked;
      const std::string time = o < 8 ? ti().orientationLabel(UID, P::ISOCHRONOUS_CREEP, ph, o).substr(
                                           0, ti().orientationLabel(UID, P::ISOCHRONOUS_CREEP, ph, o).size() - 2)
                                     : str(FunctionsForDataInput::getValueAsStringWithCommas(TIMES[o]));
      EXPECT_EQ(time + " h", ti().orientationLabel(UID, P::ISOCHRONOUS_CREEP, ph, o));
      const bool single = ph == 1 && o == 7;
      const double strain = ph >= 4 || single ? 0.005 : d->getTemperature(1);
      const std::string expected =
          ph < 4 ? std::string(ph >= 2 ? "in compression, " : "") + sheet + ", " +
                       str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(strain, time.c_str()))
                 : bar + ", " + str(FunctionsForDataInput::getPlasticStrain_IC_Note(strain, time.c_str()));
      EXPECT_EQ(expected, str(d->note)) << ph << "|" << o;
    }
  EXPECT_EQ(71, checked);
  EXPECT_EQ("300,000 h", ti().orientationLabel(UID, P::ISOCHRONOUS_CREEP, 4, 13));
  EXPECT_EQ(0.01, ti().at(UID, P::ISOCHRONOUS_CREEP, 1, 7).getTemperature(1));
}

// The notes the creep report's data share: the strain note before the
// sheet or bar note, the loading after it; batch A for the sheet, the
// rupture bar and the creep rates, batch B for the bar's creep curves.
TEST(TiAlloysP07_Grade6, CreepReportTextsAreShared) {
  const std::string sheet = str(ti().at(UID, P::STRESS_RUPTURE, 0, 0).note);
  const std::string bar = str(ti().at(UID, P::STRESS_RUPTURE, 1, 0).note);
  const std::string plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE);
  const std::string minimum = str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE);
  EXPECT_EQ(sheet, str(ti().at(UID, P::STRESS_RUPTURE, 0, 2).note));
  EXPECT_EQ(plastic + ", " + sheet, str(ti().at(UID, P::CREEP_STRENGTH, 3, 1).note));
  EXPECT_EQ(plastic + ", in compression, " + sheet, str(ti().at(UID, P::CREEP_STRENGTH, 12, 1).note));
  EXPECT_EQ(plastic + ", " + bar, str(ti().at(UID, P::CREEP_STRENGTH, 17, 2).note));
  EXPECT_EQ(sheet + ", in tension, " + minimum, str(ti().at(UID, P::CREEP_RATE, 0, 1).note));
  EXPECT_EQ(sheet + ", in compression, " + minimum, str(ti().at(UID, P::CREEP_RATE, 0, 3).note));
  EXPECT_EQ(bar + ", " + minimum, str(ti().at(UID, P::CREEP_RATE, 1, 0).note));
  const std::string a = str(ti().at(UID, P::STRESS_RUPTURE, 0, 0).getComposition());
  const std::string b = str(ti().at(UID, P::CREEP_STRENGTH, 13, 0).getComposition());
  EXPECT_NE(a, b);
  EXPECT_EQ(a, str(ti().at(UID, P::STRESS_RUPTURE, 1, 1).getComposition()));
  EXPECT_EQ(a, str(ti().at(UID, P::CREEP_RATE, 1, 1).getComposition()));
  EXPECT_EQ(a, str(ti().at(UID, P::ISOCHRONOUS_CREEP, 3, 6).getComposition()));
  EXPECT_EQ(b, str(ti().at(UID, P::ISOCHRONOUS_CREEP, 8, 5).getComposition()));
  EXPECT_EQ(a, str(ti().at(UID, P::CREEP_STRENGTH, 12, 1).getComposition()));
}

// The measured creep-rate points are stored in the listed order (not
// sorted), within the set's own breakpoints' neighbourhood, and the
// set's curve gives their stresses within the rounding of whole ksi.
TEST(TiAlloysP07_Grade6, CreepRatePointsAreStoredAsMeasured) {
  const struct {
    int phase, orientation, points;
  } sets[] = {{0, 0, 5}, {0, 1, 7}, {0, 2, 4}, {0, 3, 5}, {1, 0, 5}, {1, 1, 6}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.phase << "|" << s.orientation);
    const Orientation* slot = ti().orientation(UID, P::CREEP_RATE, s.phase, s.orientation);
    ASSERT_TRUE(slot);
    FXArray<double> x, y;
    RawData::getData(slot->getRawData().getDataPoints(), &x, &y);
    ASSERT_EQ(s.points, x.no());
    const BlockOfData& d = ti().at(UID, P::CREEP_RATE, s.phase, s.orientation);
    EXPECT_NEAR(d.getTemperature(0), x[0], 0.05 * x[0]);
    for (int i = 0; i < x.no(); ++i) EXPECT_NEAR(y[i], valueAt(d, P::CREEP_RATE, x[i]), 0.12 * y[i]) << x[i];
  }
  FXArray<double> x, y;
  RawData::getData(ti().orientation(UID, P::CREEP_RATE, 0, 2)->getRawData().getDataPoints(), &x, &y);
  EXPECT_GT(x[1], x[2]);
  EXPECT_NEAR(378.6, valueAt(ti().at(UID, P::CREEP_RATE, 0, 0), P::CREEP_RATE, 2.888889E-09), 0.1);
}

// Strain-life fatigue: R = -1, the strain kind in label and note.
TEST(TiAlloysP07_Grade6, StrainLifeFatigue) {
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_eN_Types(2)));
  for (int o = 0; o < 3; ++o) {
    const std::string label = ti().orientationLabel(UID, P::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind));
  }
  EXPECT_EQ("tested at $$4K$$, R = -1, axial, " + kind, ti().orientationLabel(UID, P::FATIGUE_E_N_CURVE, 0, 0));
  EXPECT_NEAR(0.0284, valueAt(ti().at(UID, P::FATIGUE_E_N_CURVE, 0, 0), P::FATIGUE_E_N_CURVE, 1000), 0.00005);
  EXPECT_NEAR(0.0113, valueAt(ti().at(UID, P::FATIGUE_E_N_CURVE, 0, 2), P::FATIGUE_E_N_CURVE, 10000), 0.00005);
}

}  // namespace
