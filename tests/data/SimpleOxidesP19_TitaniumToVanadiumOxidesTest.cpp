// The titanium oxides, thulium sesquioxide and the vanadium oxides
// (zDefineSimpleOxidesP19): records and separators, sets per material,
// versions, phases that mean different things per property, the crystal
// axes against their polycrystal, the rutile conductivities and films, the
// resistivity pair, the heat-capacity form with the molecular weight, and
// the thulia melt referred to its melting point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long TIO2 = 2725, TI2O3 = 2726, TI3O5 = 15757, TM2O3 = 2727, VO = 2728, VO2 = 2729, V2O3 = 2730;
const Oxides& run() { return SimpleOxidesP08::classRun(19, 470, 9); }
double value(long id, int p, int q, int o, double x) { return SimpleOxidesP08::valueIn(run(), id, p, q, o, x); }

TEST(SimpleOxidesP19_TitaniumToVanadiumOxides, RecordsAndSeparators) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{3, "O"}, {5, "O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {0,
       {TIO2,
        "CC(TiO2)CC",
        "titanium dioxide",
        "titanium oxide rutile anatase brookite",
        "Ti O",
        {{21, 1}, {7, 2}},
        2112},
       56,
       0},
      {1, {TI2O3, "CC(Ti2O3)CC", "dititanium trioxide", "titanium oxide", "Ti O", {{21, 2}, {7, 3}}, 0}, 8, 0},
      {2, {TI3O5, "CC(Ti3O5)CC", "trititanium pentoxide", "titanium oxide", "Ti O", {{21, 3}, {7, 5}}, 0}, 2, 0},
      {4, {TM2O3, "CC(Tm2O3)CC", "dithulium trioxide", "thulium oxide", "Tm O", {{68, 2}, {7, 3}}, 2698}, 14, 0},
      {6, {VO, "VO", "vanadium oxide", "vanadium oxide", "V O", {{22, 1}, {7, 1}}, 0}, 10, 0},
      {7, {VO2, "CC(VO2)CC", "vanadium dioxide", "vanadium oxide", "V O", {{22, 1}, {7, 2}}, 0}, 12, 0},
      {8, {V2O3, "CC(V2O3)CC", "divanadium trioxide", "vanadium oxide", "V O", {{22, 2}, {7, 3}}, 0}, 8, 0}};
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  for (int i : {0, 1, 4, 6, 7, 8}) EXPECT_EQ("", str(run().record(i).getMaterialNote())) << i;
  EXPECT_EQ("phase change near $$450K$$", str(run().record(2).getMaterialNote()));
  // Versions: the default but for rutile's conductivities (the polycrystal
  // "948 970", the axes "970"), the films, the thulia melt, the optical sets
  // and Ti3O5's heat capacity.
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int v948970 = 0, v970 = 0, v982 = 0, v958 = 0, v974 = 0, v984 = 0, other = 0;
  for (int i : {0, 1, 2, 4, 6, 7, 8})
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      if (v == def + " 970")
        ++v948970;
      else if (v == "970")
        ++v970;
      else if (v == "982")
        ++v982;
      else if (v == "958")
        ++v958;
      else if (v == "974")
        ++v974;
      else if (v == "984")
        ++v984;
      else if (v != def)
        ++other;
    });
  EXPECT_EQ(1, v948970);
  EXPECT_EQ(4, v970);
  EXPECT_EQ(7, v982);
  EXPECT_EQ(4, v958);
  EXPECT_EQ(1, v974);
  EXPECT_EQ(1, v984);
  EXPECT_EQ(0, other);
}

// One phase index names different phases for different properties.
TEST(SimpleOxidesP19_TitaniumToVanadiumOxides, PhasesBelongToTheirProperty) {
  const struct {
    long id;
    int property, phase;
    std::string label;
  } phases[] = {{TIO2, P::DL_L, 0, "rutile"},
                {TIO2, P::DL_L, 1, "anatase"},
                {TIO2, P::DENSITY, 1, "anatase"},
                {TIO2, P::HEAT_CAPACITY, 1, "anatase"},
                {TIO2, P::THERMAL_CONDUCTIVITY, 1, "thin film"},
                {TIO2, P::MTE, 2, "brookite"},
                {TIO2, P::DENSITY, 2, "brookite"},
                {TIO2, P::HEAT_CAPACITY, 2, str(PhaseOrientationNames::LIQUID_PHASE)},
                {TIO2, P::SPECIFIC_HEAT, 3, str(PhaseOrientationNames::GAS_PHASE)},
                {TIO2, P::TRANSMISSION_VS_WL, 0, "LL(6 mm)LL thick, rutile"},
                {VO, P::HEAT_CAPACITY, 1, str(PhaseOrientationNames::LIQUID_PHASE)},
                {VO, P::HEAT_CAPACITY, 2, str(PhaseOrientationNames::IDEAL_GAS)},
                {VO2, P::HEAT_CAPACITY, 2, str(PhaseOrientationNames::GAS_PHASE)}};
  for (const auto& p : phases)
    EXPECT_EQ(p.label, run().phaseLabel(p.id, p.property, p.phase)) << p.id << " " << p.property;
  EXPECT_EQ(nullptr, run().find(VO2, P::HEAT_CAPACITY, 0));
  EXPECT_EQ(nullptr, run().find(VO2, P::HEAT_CAPACITY, 1));
  EXPECT_EQ(nullptr, run().find(TIO2, P::THERMAL_CONDUCTIVITY, 2));
  // Orientations of the expansion sets: brookite has a b-axis too.
  const struct {
    long id;
    int phase, axes;
  } forms[] = {{TIO2, 0, 3}, {TIO2, 1, 3}, {TIO2, 2, 4}, {VO2, 0, 3}};
  for (const auto& f : forms)
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      for (int k = 0; k < f.axes; ++k)
        EXPECT_NE(nullptr, run().find(f.id, p, f.phase, k)) << f.id << " " << f.phase << " " << k;
      EXPECT_EQ(nullptr, run().find(f.id, p, f.phase, f.axes)) << f.id << " " << f.phase;
      EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(f.id, p, f.phase, 0));
      EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(f.id, p, f.phase, f.axes - 1));
    }
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run().orientationLabel(TIO2, P::DL_L, 2, 2));
}

// The tetragonal polycrystal is (2a + c)/3 of its axes, the orthorhombic
// brookite (a + b + c)/3; rutile's stored CTE and MTE fits stay near the
// exact derivative and quotient.
TEST(SimpleOxidesP19_TitaniumToVanadiumOxides, AxesAverageToThePolycrystal) {
  const struct {
    long id;
    int phase;
    double lo, hi;
  } tetragonal[] = {{TIO2, 0, 73, 2023.16}, {TIO2, 1, 73, 1473.16}, {VO2, 0, 293, 973.16}};
  for (const auto& t : tetragonal)
    for (double x = t.lo; x <= t.hi; x += (t.hi - t.lo) / 20) {
      const double mean = (2 * value(t.id, P::DL_L, t.phase, 1, x) + value(t.id, P::DL_L, t.phase, 2, x)) / 3;
      EXPECT_NEAR(value(t.id, P::DL_L, t.phase, 0, x), mean, 1e-7) << t.id << " phase " << t.phase << " at " << x;
      EXPECT_LT(value(t.id, P::CTE, t.phase, 1, x), value(t.id, P::CTE, t.phase, 2, x)) << x;
    }
  for (double x = 273; x <= 1273.16; x += 50) {
    double mean = 0;
    for (int k = 1; k <= 3; ++k) mean += value(TIO2, P::DL_L, 2, k, x) / 3;
    EXPECT_NEAR(value(TIO2, P::DL_L, 2, 0, x), mean, 1e-7) << x;
  }
  for (int k = 0; k < 3; ++k) {
    const BlockOfData& cte = run().at(TIO2, P::CTE, 0, k);
    EXPECT_DOUBLE_EQ(100, cte.getTemperature(0));
    EXPECT_DOUBLE_EQ(1400, cte.getTemperature(1));
    EXPECT_EQ("rutile, 7% error, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(cte.note));
    for (double x = 100; x <= 1400; x += 50) {
      const double slope = (value(TIO2, P::DL_L, 0, k, x + 0.01) - value(TIO2, P::DL_L, 0, k, x - 0.01)) / 0.02;
      EXPECT_NEAR(1.0, value(TIO2, P::CTE, 0, k, x) / slope, 0.12) << k << " at " << x;
    }
    for (double x = 100; x <= 2000; x += 50) {
      if (std::fabs(x - 293) < 30) continue;
      EXPECT_NEAR(1.0, value(TIO2, P::MTE, 0, k, x) * (x - 293) / value(TIO2, P::DL_L, 0, k, x), 0.04)
          << k << " at " << x;
    }
  }
  // Vanadium dioxide's expansion is a line through 0 at 293 K.
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(0.0, value(VO2, P::DL_L, 0, k, 293), 1e-9);
    const double slope = value(VO2, P::DL_L, 0, k, 973.16) / (973.16 - 293);
    for (int p : {P::CTE, P::MTE}) EXPECT_NEAR(slope, value(VO2, p, 0, k, 500), 1e-12) << k;
  }
}

TEST(SimpleOxidesP19_TitaniumToVanadiumOxides, RutileConductivitiesAndFilms) {
  // ln k in T from 0.1 K; the axes keep the polycrystal's shape.
  for (int k = 0; k < 3; ++k) {
    const BlockOfData& d = run().at(TIO2, P::THERMAL_CONDUCTIVITY, 0, k);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    EXPECT_DOUBLE_EQ(0.1, d.getTemperature(0));
    EXPECT_EQ(4, d.getNumOfEqu());
  }
  for (double x : {0.1, 0.5, 5.0, 15.0, 60.0, 300.0, 1000.0, 1473.0}) {
    const double poly = value(TIO2, P::THERMAL_CONDUCTIVITY, 0, 0, x);
    EXPECT_GT(poly, 0) << x;
    EXPECT_NEAR(1.05, value(TIO2, P::THERMAL_CONDUCTIVITY, 0, 1, x) / poly, 1e-6) << x;
    EXPECT_NEAR(1.50, value(TIO2, P::THERMAL_CONDUCTIVITY, 0, 2, x) / poly, 1e-6) << x;
  }
  // Seven films: free labels, the fourth one segment, the others two; all
  // far below the bulk.
  for (int k = 0; k < 7; ++k) {
    const BlockOfData& d = run().at(TIO2, P::THERMAL_CONDUCTIVITY, 1, k);
    EXPECT_EQ(k == 4 ? 1 : 2, d.getNumOfEqu()) << k;
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    const double v = value(TIO2, P::THERMAL_CONDUCTIVITY, 1, k, 300);
    EXPECT_GT(v, 0.005) << k;
    EXPECT_LT(v, 0.2 * value(TIO2, P::THERMAL_CONDUCTIVITY, 0, 0, 300)) << k;
  }
  EXPECT_EQ(nullptr, run().find(TIO2, P::THERMAL_CONDUCTIVITY, 1, 7));
  EXPECT_EQ("amorphous", run().orientationLabel(TIO2, P::THERMAL_CONDUCTIVITY, 1, 6));
  EXPECT_EQ("80 nm thick, grown at $$30C$$", run().orientationLabel(TIO2, P::THERMAL_CONDUCTIVITY, 1, 3));
  // The resistivity pair: one curve, the conductivity's note extended.
  const BlockOfData& r = run().at(TIO2, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(TIO2, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  const std::string note = "rutile, fired 24 h at $$1450C$$, extrapolated from $$180C$$ to $$20C$$";
  EXPECT_EQ(note, str(r.note));
  EXPECT_EQ(note + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  for (double x = 453; x <= 1653.16; x += 100)
    EXPECT_NEAR(
        1.0, value(TIO2, P::ELECTRICAL_RESISTIVITY, 0, -1, x) * value(TIO2, P::ELECTRICAL_CONDUCTIVITY, 0, -1, x), 1e-9)
        << x;
  // The optical sets run over wavelengths in nm.
  EXPECT_DOUBLE_EQ(296.15, run().at(TIO2, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, run().at(TIO2, P::TRANSMISSION_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(5500, run().at(TIO2, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(5));
}

TEST(SimpleOxidesP19_TitaniumToVanadiumOxides, HeatsAndTheThuliaMelt) {
  // Specific heats per molar mass, the divisor fixed per set.
  const SimpleOxidesP08::MolarHeat heats[] = {
      {TIO2, 0, 79.90, 30},       {TIO2, 0, 79.90, 1000},     {TIO2, 1, 79.867, 200},     {TIO2, 2, 79.8788, 4000},
      {TIO2, 3, 79.8788, 600},    {TIO2, 3, 79.8788, 3000},   {TI2O3, 0, 143.734, 90},    {TI2O3, 0, 143.734, 1000},
      {TI2O3, 1, 143.7582, 3000}, {TM2O3, 0, 385.8685, 1200}, {TM2O3, 0, 385.8685, 1900}, {VO, 0, 66.9415, 1000},
      {VO, 2, 66.9415, 2000},     {VO, 1, 66.9409, 3000},     {VO2, 2, 82.9403, 2500},    {V2O3, 0, 149.883, 900},
      {V2O3, 1, 149.8812, 3000}};
  SimpleOxidesP08::expectHeatsPerMolarMass(run(), heats);
  // Ti2O3 and V2O3 melts share one constant; every melt's heat runs to 5000 K.
  EXPECT_EQ(str(run().at(TI2O3, P::HEAT_CAPACITY, 1).getEquation(0)),
            str(run().at(V2O3, P::HEAT_CAPACITY, 1).getEquation(0)));
  for (long id : {TIO2, TI2O3, VO, V2O3}) {
    const int liquid = id == TIO2 ? 2 : 1;
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData& d = run().at(id, p, liquid);
      EXPECT_EQ(1, d.getNumOfEqu()) << id;
      EXPECT_DOUBLE_EQ(5000, d.getTemperature(1)) << id;
      EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513_LIQUID_BASE_NOTE), str(d.note)) << id;
    }
  }
  EXPECT_NEAR(32.0, value(TM2O3, P::HEAT_CAPACITY, 0, -1, 1900), 1e-9);
  // Ti3O5: a + bT on both sides of its change at 450 K; the specific heat
  // texts carry the record's molecular weight.
  const BlockOfData& hc = run().at(TI3O5, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run().at(TI3O5, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, hc.getEquationType());
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(str(hc.getEquation(k)) + str(run().record(2).getMolecularWeightStr()), str(sh.getEquation(k)));
    const std::string text = str(hc.getEquation(k));
    EXPECT_EQ(3, std::count(text.begin(), text.end(), ' ')) << text;
  }
  EXPECT_NEAR(35.47 + 29.5e-3 * 400, value(TI3O5, P::HEAT_CAPACITY, 0, -1, 400), 1e-9);
  EXPECT_NEAR((41.6 + 8.0e-3 * 1000) / run().record(2).getMolecularWeight(),
              value(TI3O5, P::SPECIFIC_HEAT, 0, -1, 1000), 1e-7);
  // The melt's expansion is referred to the melting point and follows the
  // measured density; the stored MTE stays on the quotient.
  EXPECT_DOUBLE_EQ(2698, run().at(TM2O3, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(2698, run().at(TM2O3, P::MTE, 1).getRefTemperatureK());
  EXPECT_NEAR(0.0, value(TM2O3, P::DL_L, 1, -1, 2698), 1e-9);
  for (double x = 2720; x < 3323; x += 60) {
    const double dll = value(TM2O3, P::DL_L, 1, -1, x);
    EXPECT_NEAR(std::cbrt(value(TM2O3, P::DENSITY, 1, -1, 2698) / value(TM2O3, P::DENSITY, 1, -1, x)) - 1, dll, 1e-6)
        << x;
    EXPECT_NEAR(1.0, value(TM2O3, P::MTE, 1, -1, x) * (x - 2698) / dll, 1e-4) << x;
  }
  for (long id : {TIO2, TI2O3, TM2O3, VO, VO2, V2O3})
    EXPECT_DOUBLE_EQ(293, run().at(id, P::DL_L, 0, id == TIO2 || id == VO2 ? 0 : -1).getRefTemperatureK()) << id;
}

}  // namespace
