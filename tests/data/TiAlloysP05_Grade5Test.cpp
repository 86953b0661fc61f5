// Ti - 6 Al - 4 V (Grade 5), zDefineTiAlloysP05: the record, the table of
// counts of its data sets, the resistivity pair, the conversions done at
// load, the metadata, the relations the derived sets were computed by, the
// master curves and the isochronous curves built from them, and the texts
// the record shares with itself and with the Ti - 6 Al - 4 V record.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FunctionsForDataInput.h"
#include "data/TiAlloysTestSupport.h"
#include "model/Orientation.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 8958;
const Titanium& ti() { static const Titanium t(5, 5, 57, 1); return t; }
double F(double f) { return (f - 32) / 1.8 + 273.15; }
double C(double c) { return c + 273.15; }

// The annealing text of the data sheet, as the mean expansion coefficient
// stores it alone.
std::string annealed() { return str(ti().at(UID, P::MTE, 0, 0).note); }

TEST(TiAlloysP05_Grade5, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  const Material& m = ti().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("Ti - 6 Al - 4 V (Grade 5)", str(m.getFullName()));
  EXPECT_EQ("Ti", str(m.getElementFamily()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(1888.15, m.getTsol());
  EXPECT_DOUBLE_EQ(1933.15, m.getTliq());
  for (int s = 0; s < 13; ++s)
    EXPECT_EQ(s == 0 || s == 4 || s == 7, !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty())
        << "designation " << s;
  EXPECT_EQ(74, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(-1, ti().materials()[(FXint)ti().end()].getUniqueID());
}

// Per property and phase: whether it holds a phase-level set and which
// orientation slots hold sets.
TEST(TiAlloysP05_Grade5, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three{0, 1, 2}, five{0, 1, 2, 3, 4};
  const struct {
    int property, phase;
    bool phaseLevel;
    std::vector<int> orientations;
  } rows[] = {
      {P::DL_L, 0, false, first}, {P::MTE, 0, false, first}, {P::DENSITY, 0, false, first}, {P::CTE, 0, false, first},
      {P::DENSITY, 1, true, none}, {P::DL_L, 1, true, none}, {P::CTE, 1, true, none}, {P::MTE, 1, true, none},
      {P::THERMAL_CONDUCTIVITY, 0, false, two}, {P::SPECIFIC_HEAT, 0, true, none}, {P::THERMAL_DIFFUSIVITY, 0, false, two},
      {P::ELASTIC_MODULUS, 0, true, none}, {P::SHEAR_MODULUS, 0, true, none}, {P::POISSONS_RATIO, 0, true, none},
      {P::BULK_MODULUS, 0, true, none}, {P::ELECTRICAL_RESISTIVITY, 0, false, first},
      {P::ELECTRICAL_CONDUCTIVITY, 0, false, first},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, true, none}, {P::YIELD_STRENGTH, 0, true, none},
      {P::PERCENT_ELONGATION, 0, true, none}, {P::ULTIMATE_TENSILE_STRENGTH, 1, true, none},
      {P::YIELD_STRENGTH, 1, true, none}, {P::TRUE_STRESS_TRUE_STRAIN, 0, false, two},
      {P::COMP_TRUE_STRESS_STRAIN, 0, false, five}, {P::COMP_TRUE_STRESS_STRAIN, 1, false, five},
      {P::COMP_TRUE_STRESS_STRAIN, 2, false, five}, {P::STRESS_RUPTURE, 0, false, three},
      {P::FATIGUE_S_N_CURVE, 0, false, five}, {P::FATIGUE_S_N_CURVE, 1, false, first},
      {P::FATIGUE_S_N_CURVE, 2, false, five}, {P::FATIGUE_S_N_CURVE, 3, false, two},
      {P::CREEP_STRENGTH, 0, false, three}, {P::CREEP_STRENGTH, 1, false, three},
      {P::ISOCHRONOUS_CREEP, 0, false, {1, 2, 3, 4}}, {P::ISOCHRONOUS_CREEP, 1, false, {0, 1, 2, 3}},
      {P::ISOCHRONOUS_CREEP, 2, false, three},
  };
  const int total = TiAlloysTest::expectSetSlots(ti(), UID, rows);
  EXPECT_EQ(74, total);
  EXPECT_EQ(74, countSets(ti().byId(UID)).all());
}

// One resistivity curve stored under both properties; the pair's note is
// the data sheet's annealing text, the same text the other annealed sets
// carry.
TEST(TiAlloysP05_Grade5, ResistivityAndConductivityShareTheirCurve) {
  const BlockOfData& rho = ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  FeAlloysTest::expectTwin(rho, sigma, annealed());
  EXPECT_NEAR(1.7188e-6, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293), 0.0001e-6);
  EXPECT_NEAR(5.818e5, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293), 0.001e5);
  EXPECT_EQ("8958|2|0|0", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("8958|10|0|0", str(sigma.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("8958|24|1|-1", str(ti().at(UID, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
}

// Test temperatures given in degrees Celsius or Fahrenheit are kelvin after
// loading; those given in kelvin stay as written; master curves have none.
TEST(TiAlloysP05_Grade5, ReferenceTemperatures) {
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {P::DL_L, 0, 0, 293},                        {P::MTE, 0, 0, 293},
      {P::DENSITY, 0, 0, 0},                       {P::CTE, 0, 0, 0},
      {P::DL_L, 1, -1, 1923},                      {P::MTE, 1, -1, 1923},
      {P::DENSITY, 1, -1, 0},                      {P::TRUE_STRESS_TRUE_STRAIN, 0, 1, C(20)},
      {P::COMP_TRUE_STRESS_STRAIN, 0, 1, 617.15},  {P::COMP_TRUE_STRESS_STRAIN, 1, 4, 1296.15},
      {P::COMP_TRUE_STRESS_STRAIN, 2, 2, 951.15},  {P::STRESS_RUPTURE, 0, 0, F(750)},
      {P::STRESS_RUPTURE, 0, 1, F(850)},           {P::STRESS_RUPTURE, 0, 2, 0},
      {P::FATIGUE_S_N_CURVE, 0, 4, 823.15},        {P::FATIGUE_S_N_CURVE, 1, 0, C(20)},
      {P::FATIGUE_S_N_CURVE, 2, 3, 298.15},        {P::FATIGUE_S_N_CURVE, 3, 1, C(20)},
      {P::CREEP_STRENGTH, 1, 1, F(850)},           {P::CREEP_STRENGTH, 1, 2, 0},
      {P::ISOCHRONOUS_CREEP, 0, 1, 672.0389},      {P::ISOCHRONOUS_CREEP, 1, 0, 699.8167},
      {P::ISOCHRONOUS_CREEP, 2, 2, 727.5944},
  };
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, ti().at(UID, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-4)
        << r.property << "|" << r.phase << "|" << r.orientation;
}

// Strain rates, creep strains, times and the fatigue metadata.
TEST(TiAlloysP05_Grade5, MetadataCarryTheSourcesValues) {
  const struct {
    int property, phase, orientation;
    double extra1, extra2, kt;
  } rows[] = {
      {P::THERMAL_CONDUCTIVITY, 0, 1, 1e10, 1e10, 1.0},       {P::SPECIFIC_HEAT, 0, -1, 1e10, 1e10, 1e10},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0.00278, 1e10, 1.0}, {P::COMP_TRUE_STRESS_STRAIN, 2, 4, 1000, 1e10, 1.0},
      {P::STRESS_RUPTURE, 0, 1, 1e10, 1e10, 1.0},             {P::STRESS_RUPTURE, 0, 2, 1e10, 1e10, 1.0},
      {P::FATIGUE_S_N_CURVE, 0, 3, -1, 1e10, 1.0},            {P::FATIGUE_S_N_CURVE, 1, 0, 0.1, 1e10, 1.0},
      {P::FATIGUE_S_N_CURVE, 2, 0, 1e10, 1e10, 1.0},          {P::FATIGUE_S_N_CURVE, 3, 1, 0.1, 1e10, 1.0},
      {P::CREEP_STRENGTH, 0, 1, 0.1, 1e10, 1.0},              {P::CREEP_STRENGTH, 0, 2, 0.1, 1e10, 1.0},
      {P::CREEP_STRENGTH, 1, 2, 0.5, 1e10, 1.0},              {P::ISOCHRONOUS_CREEP, 0, 4, 300, 1e10, 1.0},
      {P::ISOCHRONOUS_CREEP, 1, 0, 1, 1e10, 1.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    FeAlloysTest::expectExtras(ti().at(UID, r.property, r.phase, r.orientation), r.extra1, r.extra2, r.kt);
  }
  // The tested batches: the compression grid, the solution-treated bar and
  // the implants each name theirs; the data sheet's sets do not.
  EXPECT_FALSE(str(ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, 1, 3).getComposition()).empty());
  EXPECT_FALSE(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 2).getComposition()).empty());
  EXPECT_FALSE(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 2, 4).getComposition()).empty());
  EXPECT_TRUE(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 3, 0).getComposition()).empty());
  EXPECT_TRUE(str(ti().at(UID, P::DENSITY, 0, 0).getComposition()).empty());
}

// The derived sets bear out the relations they were computed by: dL/L is
// the mean coefficient times (T - 293 K), CTE its derivative, the density
// 4.470 g/cm3 over (1 + dL/L)^3; the liquid's expansion follows its
// density from 1923 K; the diffusivity is k / (4.184 cp density).
TEST(TiAlloysP05_Grade5, DerivedSetsFollowTheirRelations) {
  const BlockOfData& dll = ti().at(UID, P::DL_L, 0, 0);
  const BlockOfData& mte = ti().at(UID, P::MTE, 0, 0);
  const BlockOfData& cte = ti().at(UID, P::CTE, 0, 0);
  const BlockOfData& rho = ti().at(UID, P::DENSITY, 0, 0);
  for (double T = 293; T <= 1020; T += 24.25) {
    SCOPED_TRACE(T);
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR((T - 293) * valueAt(mte, P::MTE, T), e, 1e-11);
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02, valueAt(cte, P::CTE, T), 1e-11);
    EXPECT_NEAR(4.470 / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 1e-5);
  }
  const BlockOfData& ld = ti().at(UID, P::DENSITY, 1);
  const BlockOfData& ldll = ti().at(UID, P::DL_L, 1);
  const BlockOfData& lmte = ti().at(UID, P::MTE, 1);
  const BlockOfData& lcte = ti().at(UID, P::CTE, 1);
  EXPECT_NEAR(3.92, valueAt(ld, P::DENSITY, 1923), 1e-9);
  EXPECT_NEAR(0, valueAt(ldll, P::DL_L, 1923), 1e-8);
  for (double T = 1923; T <= 2173.15; T += 25) {
    SCOPED_TRACE(T);
    const double e = valueAt(ldll, P::DL_L, T);
    // The source's cubic agrees with the relation to 1.1e-8.
    EXPECT_NEAR(std::cbrt(3.92 / valueAt(ld, P::DENSITY, T)) - 1, e, 1.2e-8);
    EXPECT_NEAR((T - 1923) * valueAt(lmte, P::MTE, T), e, 1e-11);
    EXPECT_NEAR((valueAt(ldll, P::DL_L, T + 0.01) - valueAt(ldll, P::DL_L, T - 0.01)) / 0.02, valueAt(lcte, P::CTE, T), 1e-11);
  }
  const BlockOfData& cp = ti().at(UID, P::SPECIFIC_HEAT, 0);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& k = ti().at(UID, P::THERMAL_CONDUCTIVITY, 0, o);
    const BlockOfData& td = ti().at(UID, P::THERMAL_DIFFUSIVITY, 0, o);
    EXPECT_EQ(ti().orientationLabel(UID, P::THERMAL_CONDUCTIVITY, 0, o), ti().orientationLabel(UID, P::THERMAL_DIFFUSIVITY, 0, o));
    for (double T = td.getTemperature(0); T <= td.getTemperature(1); T += 20) {
      const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                              (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
      EXPECT_NEAR(expected, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 0.003 * expected) << o << " at " << T;
    }
  }
}

// The source's Poisson's ratio and bulk modulus carry the note that they
// are calculated from E and G but do not follow from this record's moduli;
// they keep their own curves.
TEST(TiAlloysP05_Grade5, ElasticConstantsKeepTheSourcesOwnCurves) {
  const double E = valueAt(ti().at(UID, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293);
  const double G = valueAt(ti().at(UID, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293);
  const double nu = valueAt(ti().at(UID, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293);
  EXPECT_NEAR(0.331, E / (2 * G) - 1, 0.0005);
  EXPECT_NEAR(0.340, nu, 0.0005);
  EXPECT_NEAR(109.7, E / (3 * (1 - 2 * nu)), 0.05);
  EXPECT_NEAR(84.0, valueAt(ti().at(UID, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293), 0.05);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(ti().at(UID, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(ti().at(UID, P::BULK_MODULUS, 0).note));
}

// The combined tensile curves: the second segment is the annealed curve of
// the same property, the first meets it at 405 K (tensile) and 346 K
// (yield).
TEST(TiAlloysP05_Grade5, CombinedTensileCurvesContinueTheAnnealedOnes) {
  const struct {
    int property;
    double meet, value;
  } rows[] = {{P::ULTIMATE_TENSILE_STRENGTH, 405, 853.37}, {P::YIELD_STRENGTH, 346, 838.09}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& annealedSet = ti().at(UID, r.property, 0);
    const BlockOfData& combined = ti().at(UID, r.property, 1);
    ASSERT_EQ(2, combined.getNumOfEqu());
    EXPECT_EQ(20, combined.getTemperature(0));
    EXPECT_EQ(r.meet, combined.getTemperature(1));
    EXPECT_EQ(annealedSet.getTemperature(1), combined.getTemperature(2));
    for (double T = r.meet; T <= 800; T += 15)
      EXPECT_NEAR(valueAt(annealedSet, r.property, T), valueAt(combined, r.property, T), 1e-6 * valueAt(annealedSet, r.property, T))
          << T;
    EXPECT_NEAR(r.value, valueAt(combined, r.property, r.meet - 1e-9), 0.01);
    EXPECT_NEAR(r.value, valueAt(combined, r.property, r.meet + 1e-9), 0.01);
    EXPECT_EQ(str(ti().at(UID, r.property, 1).note), str(ti().at(UID, P::YIELD_STRENGTH, 1).note));
  }
}

struct Master {
  int property, phase;
  ElementTest::Lmp lmp;
  double first, last;
};
const Master MASTERS[] = {
    {P::STRESS_RUPTURE, 0, {11, 672, 728, 5}, 8.69, 10.04},
    {P::CREEP_STRENGTH, 0, {11.5, 672, 728, 10}, 7.75, 9.64},
    {P::CREEP_STRENGTH, 1, {19.5, 672, 728, 5}, 13.11, 16.33},
};

double lmp(double T, double c, double hours) { return T * (c + std::log10(hours)) / 1000; }

// Each master curve (orientation 2) carries its Larson-Miller data, spans
// the parameters of its two test curves' end points, and gives their
// stresses within its spread (two points more: the source's 850 F curve
// for 0.1 % strain ends at 60 h 11.7 % under its master curve).
TEST(TiAlloysP05_Grade5, MasterCurvesFollowTheirTestCurves) {
  for (const Master& m : MASTERS) {
    SCOPED_TRACE(testing::Message() << m.property << "|" << m.phase);
    FeAlloysTest::expectMasterCurve(ti().find(UID, m.property, m.phase, 2), ti().orientation(UID, m.property, m.phase, 2),
                                    m.lmp, m.first, m.last);
    const BlockOfData& master = ti().at(UID, m.property, m.phase, 2);
    double lo = 1e9, hi = 0;
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = ti().at(UID, m.property, m.phase, o);
      const double T = d.getRefTemperatureK();
      lo = std::fmin(lo, lmp(T, m.lmp.c, d.getTemperature(0)));
      hi = std::fmax(hi, lmp(T, m.lmp.c, d.getTemperature(1)));
      for (int k = 0; k <= 10; ++k) {
        const double t = d.getTemperature(0) * std::pow(d.getTemperature(1) / d.getTemperature(0), k / 10.0);
        const double s = valueAt(d, m.property, t);
        EXPECT_NEAR(s, valueAt(master, m.property, lmp(T, m.lmp.c, t)), (m.lmp.spread + 2) / 100.0 * s)
            << o << " at " << t << " h";
      }
    }
    EXPECT_NEAR(lo, m.first, 0.03);
    EXPECT_NEAR(hi, m.last, 0.03);
  }
  // The rupture master curve and the 750 F curve at 85 h.
  EXPECT_NEAR(645.7, valueAt(ti().at(UID, P::STRESS_RUPTURE, 0, 2), P::STRESS_RUPTURE, 8.6891), 0.05);
  EXPECT_NEAR(650.2, valueAt(ti().at(UID, P::STRESS_RUPTURE, 0, 0), P::STRESS_RUPTURE, 85), 0.05);
}

// The isochronous curves: at each temperature and time where both
// creep-strength master curves reach, a set through (0, 0), the 0.1 %
// master stress at 0.001 (from both segments) and the 0.5 % master stress
// at 0.005, peaking at 0.0055; no set elsewhere.
TEST(TiAlloysP05_Grade5, IsochronousCurvesComeFromTheMasterCurves) {
  const BlockOfData& m1 = ti().at(UID, P::CREEP_STRENGTH, 0, 2);
  const BlockOfData& m5 = ti().at(UID, P::CREEP_STRENGTH, 1, 2);
  const double temperatures[] = {F(750), F(800), F(850)};
  const double hours[] = {1, 10, 30, 100, 300};
  int sets = 0;
  for (int ph = 0; ph < 3; ++ph)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      const double T = temperatures[ph], t = hours[o];
      const double p1 = lmp(T, 11.5, t), p5 = lmp(T, 19.5, t);
      const bool inside = p1 >= 7.75 && p1 <= 9.64 && p5 >= 13.11 && p5 <= 16.33;
      const BlockOfData* d = ti().find(UID, P::ISOCHRONOUS_CREEP, ph, o);
      EXPECT_EQ(inside, d != nullptr);
      if (!d) continue;
      ++sets;
      EXPECT_NEAR(T, d->getRefTemperatureK(), 1e-9);
      EXPECT_EQ(t, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      ASSERT_EQ(2, d->getNumOfEqu());
      const double s1 = valueAt(m1, P::CREEP_STRENGTH, p1), s5 = valueAt(m5, P::CREEP_STRENGTH, p5);
      EXPECT_NEAR(0, valueAt(*d, P::ISOCHRONOUS_CREEP, 0), 1e-9);
      EXPECT_NEAR(s1, valueAt(*d, P::ISOCHRONOUS_CREEP, 0.001 - 1e-12), 0.001 * s1);
      EXPECT_NEAR(s1, valueAt(*d, P::ISOCHRONOUS_CREEP, 0.001 + 1e-12), 0.001 * s1);
      EXPECT_NEAR(s5, valueAt(*d, P::ISOCHRONOUS_CREEP, 0.005), 0.001 * s5);
      // The second segment's parabola peaks at 0.0055 strain: its vertex
      // from three of its points.
      const double y0 = valueAt(*d, P::ISOCHRONOUS_CREEP, 0.002), y1 = valueAt(*d, P::ISOCHRONOUS_CREEP, 0.0035),
                   y2 = valueAt(*d, P::ISOCHRONOUS_CREEP, 0.005);
      const double h = 0.0015, curvature = (y2 - 2 * y1 + y0) / (h * h), slope = (y2 - y0) / (2 * h);
      EXPECT_LT(curvature, 0);
      EXPECT_NEAR(0.0055, 0.0035 - slope / curvature, 1e-6);
      EXPECT_EQ(ti().phaseLabel(UID, P::ISOCHRONOUS_CREEP, ph).find("tested at $$"), 0u);
    }
  EXPECT_EQ(11, sets);
  // Data set 64: 750 F, 10 h.
  const BlockOfData& d = ti().at(UID, P::ISOCHRONOUS_CREEP, 0, 1);
  EXPECT_NEAR(432.63, valueAt(d, P::ISOCHRONOUS_CREEP, 0.001), 0.005);
  EXPECT_NEAR(579.93, valueAt(d, P::ISOCHRONOUS_CREEP, 0.005), 0.005);
  EXPECT_NEAR(8.4005, lmp(F(750), 11.5, 10), 1e-4);
  EXPECT_NEAR(13.7768, lmp(F(750), 19.5, 10), 1e-4);
  EXPECT_EQ("10 h", ti().orientationLabel(UID, P::ISOCHRONOUS_CREEP, 0, 1));
  EXPECT_EQ("assumed to be " + annealed() + ", " + str(FunctionsForDataInput::getTotalStrain_IC_Note(d.getTemperature(1), "10")),
            str(d.note));
}

// S-N data set 45: its first two segments meet at 10494 cycles and the
// endurance limit holds from 141756.719 cycles on.
TEST(TiAlloysP05_Grade5, SolutionTreatedBarAtRoomTemperature) {
  const BlockOfData& d = ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(569.91, valueAt(d, P::FATIGUE_S_N_CURVE, 10494 - 1e-6), 0.01);
  EXPECT_NEAR(569.91, valueAt(d, P::FATIGUE_S_N_CURVE, 10494 + 1e-6), 0.01);
  for (double n : {141756.719, 1e6, 1e7}) EXPECT_NEAR(370, valueAt(d, P::FATIGUE_S_N_CURVE, n), 1e-6);
}

// Texts the record shares with itself: one annealing text, one note per
// phase of the compression grid and of the solution-treated bar, the
// assumed annealing of the rupture and creep data, the phase labels of the
// creep strains, and the process text of the laser powder bed fusion sets.
TEST(TiAlloysP05_Grade5, SharedTextsAreIdentical) {
  const std::string a = annealed();
  EXPECT_EQ(a + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(ti().at(UID, P::DL_L, 0, 0).note));
  EXPECT_EQ(str(ti().at(UID, P::DL_L, 0, 0).note), str(ti().at(UID, P::CTE, 0, 0).note));
  EXPECT_EQ("bar, " + a, str(ti().at(UID, P::THERMAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_EQ(a, str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0).note));
  EXPECT_EQ(a, str(ti().at(UID, P::PERCENT_ELONGATION, 0).note));
  for (int o = 0; o < 3; ++o) EXPECT_EQ("assumed to be " + a, str(ti().at(UID, P::STRESS_RUPTURE, 0, o).note));
  for (int ph = 0; ph < 2; ++ph) {
    EXPECT_EQ(std::string(ph ? "0.5% " : "0.1% ") + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", annealed",
              ti().phaseLabel(UID, P::CREEP_STRENGTH, ph));
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", assumed to be " + a,
                str(ti().at(UID, P::CREEP_STRENGTH, ph, o).note));
  }
  const std::string sheet = str(ti().at(UID, P::THERMAL_DIFFUSIVITY, 0, 1).note);
  EXPECT_EQ(0u, str(ti().at(UID, P::THERMAL_CONDUCTIVITY, 0, 1).note).find("interpolated between $$0C$$ and $$475K$$, " +
                                                                           sheet.substr(0, sheet.rfind(", calculated"))));
  const std::string tail = str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED);
  for (int ph = 0; ph < 3; ++ph) {
    const std::string n = str(ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, ph, 0).note);
    EXPECT_EQ(n.size() - tail.size(), n.rfind(tail));
    for (int o = 1; o < 5; ++o) EXPECT_EQ(n, str(ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, ph, o).note)) << ph << "|" << o;
  }
  for (int o = 1; o < 5; ++o)
    EXPECT_EQ(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0).note), str(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, o).note));
  const std::string built = str(ti().at(UID, P::FATIGUE_S_N_CURVE, 3, 0).note);
  const std::string hiped = str(ti().at(UID, P::FATIGUE_S_N_CURVE, 3, 1).note);
  const size_t common = built.find("at room temperature: ");
  ASSERT_NE(std::string::npos, common);
  EXPECT_EQ(built.substr(0, common), hiped.substr(0, common));
  EXPECT_EQ(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 1, 0).getReference()), str(ti().at(UID, P::FATIGUE_S_N_CURVE, 3, 1).getReference()));
}

// The S-N stress kinds in the labels and notes: maximum stress for the
// solution-treated bar, stress amplitude elsewhere.
TEST(TiAlloysP05_Grade5, FatigueKindsInLabelsAndNotes) {
  const std::string maximum = str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0)));
  const std::string amplitude = str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(1)));
  const struct {
    int phase, orientation;
    const std::string& kind;
  } rows[] = {{0, 0, maximum}, {0, 4, maximum}, {1, 0, amplitude}, {2, 0, amplitude}, {2, 3, amplitude}, {3, 1, amplitude}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.phase << "|" << r.orientation);
    const std::string label = ti().orientationLabel(UID, P::FATIGUE_S_N_CURVE, r.phase, r.orientation);
    const std::string note = str(ti().at(UID, P::FATIGUE_S_N_CURVE, r.phase, r.orientation).note);
    EXPECT_EQ(label.size() - r.kind.size(), label.rfind(", " + r.kind) + 2);
    EXPECT_EQ(note.size() - r.kind.size(), note.rfind(r.kind));
  }
}

// The texts the Grade 5 record repeats from the Ti - 6 Al - 4 V record come
// from one place: the elastic-modulus and specific-heat notes with their
// references and the note of the combined data sheets.
TEST(TiAlloysP05_Grade5, TextsSharedWithTheTi6Al4VRecord) {
  static const Titanium both(4, 5, 140, 3);
  constexpr long TI64 = 2836;
  const struct {
    int property, phase5, phase4;
  } rows[] = {{P::ELASTIC_MODULUS, 0, 0}, {P::SPECIFIC_HEAT, 0, 0}, {P::YIELD_STRENGTH, 1, 5}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& g5 = both.at(UID, r.property, r.phase5);
    const BlockOfData& ti64 = both.at(TI64, r.property, r.phase4);
    EXPECT_FALSE(str(g5.note).empty());
    EXPECT_EQ(str(ti64.note), str(g5.note));
    if (r.property != P::YIELD_STRENGTH) {
      EXPECT_EQ(str(ti64.getReference()), str(g5.getReference()));
    }
  }
  EXPECT_EQ(both.phaseLabel(TI64, P::YIELD_STRENGTH, 5), both.phaseLabel(UID, P::YIELD_STRENGTH, 1));
}

}  // namespace
