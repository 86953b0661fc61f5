// Arsenical copper C14200 (zDefineCuAlloysP08): the separator and record it
// appends, its table of counts, the resistivity pair, the creep-strength
// grids whose strains are one curve moved along ln t, the isochronous
// curves read from them with their empty orientation slots, and the
// creep-rate curve with its measured points.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "data/FunctionsForDataInput.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C14200 = 9751;

const Coppers& coppers() {
  static const Coppers c(8, 8);
  return c;
}

const BlockOfData& set(int property, int phase, int orientation = -1) {
  return coppers().at(C14200, property, phase, orientation);
}

double at(int property, int phase, int orientation, double x) {
  return valueAt(set(property, phase, orientation), property, x);
}

const double STRAINS[] = {0.5, 1, 1.5, 2, 3, 4, 5};

}  // namespace

TEST(CuAlloysP08, AppendsASeparatorAndTheRecord) {
  expectAppends({8, 2, 1, -1}, 40);
  ASSERT_EQ(2, coppers().end());
  const Material& gap = coppers().record(0);
  EXPECT_EQ(Material::BREAK_STRING.text(), str(gap.getFullName()));
  EXPECT_EQ("Cu", str(gap.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(gap));
  const Material& m = coppers().record(1);
  expectIdentity(m, C14200, "UNS C14200", "phosphorus Deoxidized arsenical Cu-DPA",
                 "bal. Cu, (0.15-0.5) As, (0.015-0.04) P (wt %)");
  expectDesignations(m, {{0, "C14200"}, {2, "CuAs(P)"}});
  EXPECT_EQ(1354.15, m.getTliq());
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ("", str(m.getMaterialNote()));
}

// 82 sets: 4 single values and 78 curves; 948 on 79, 948 978 on two, 994 on
// the creep-rate curve, the only one with measured points or a tested batch.
TEST(CuAlloysP08, TableOfCounts) {
  const Material& m = coppers().byId(C14200);
  std::map<int, int> perProperty;
  std::map<std::string, int> versions;
  int raw = 0, batches = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    ++perProperty[p];
    ++versions[str(d.getAddEditHistoryVersionStr())];
    if (str(d.getComposition()) != "") ++batches;
    const Orientation* r = o < 0 ? nullptr : coppers().orientation(C14200, p, q, o);
    if (r && r->hasRawData()) ++raw;
  });
  const std::map<int, int> expected = {
      {DP::ELASTIC_MODULUS, 1},  {DP::SHEAR_MODULUS, 1},
      {DP::POISSONS_RATIO, 1},   {DP::BULK_MODULUS, 1},
      {DP::DL_L, 1},             {DP::MTE, 1},
      {DP::CTE, 1},              {DP::DENSITY, 1},
      {DP::SPECIFIC_HEAT, 1},    {DP::THERMAL_CONDUCTIVITY, 1},
      {DP::THERMAL_DIFFUSIVITY, 1}, {DP::ELECTRICAL_RESISTIVITY, 1},
      {DP::ELECTRICAL_CONDUCTIVITY, 1}, {DP::ULTIMATE_TENSILE_STRENGTH, 5},
      {DP::YIELD_STRENGTH, 5},   {DP::PERCENT_ELONGATION, 5},
      {DP::CREEP_STRENGTH, 35},  {DP::ISOCHRONOUS_CREEP, 18},
      {DP::CREEP_RATE, 1}};
  EXPECT_EQ(expected, perProperty);
  EXPECT_EQ(82, DataTest::countDataSets(m));
  EXPECT_EQ(4, countSets(m).singles);
  EXPECT_EQ((std::map<std::string, int>{{"948", 79}, {"948 978", 2}, {"994", 1}}), versions);
  EXPECT_EQ(1, raw);
  EXPECT_EQ(1, batches);
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::PERCENT_ELONGATION})
    EXPECT_EQ("948 978", str(set(p, 0, 0).getAddEditHistoryVersionStr())) << p;
}

// The pair starts at 273 K, the conduction sets at 293 K, all end at 373.16 K.
TEST(CuAlloysP08, ResistivityAndConductivityPair) {
  const BlockOfData& rho = set(DP::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = set(DP::ELECTRICAL_CONDUCTIVITY, 0, 0);
  const std::string note = str(rho.note);
  EXPECT_EQ(0u, note.find("annealed or cold worked"));
  expectTwin(rho, sigma, note);
  EXPECT_EQ("annealed or cold worked", coppers().orientationLabel(C14200, DP::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_NEAR(4.41e-8, valueAt(rho, DP::ELECTRICAL_RESISTIVITY, 293), 0.01e-8);
  EXPECT_EQ(273, rho.getTemperature(0));
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(293, set(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(373.16, set(p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(373.16, rho.getTemperature(1));
}

// The expansion is the mean coefficient times (T - 293 K), zero at 293 K.
TEST(CuAlloysP08, ExpansionAndTempers) {
  EXPECT_EQ(293, set(DP::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(0, set(DP::CTE, 0).getRefTemperatureK());
  for (double T = 293; T <= 573; T += 20) {
    EXPECT_NEAR(at(DP::MTE, 0, -1, T) * (T - 293), at(DP::DL_L, 0, -1, T), 1e-9) << T;
    EXPECT_NEAR(at(DP::CTE, 0, -1, T), at(DP::DL_L, 0, -1, T + 0.5) - at(DP::DL_L, 0, -1, T - 0.5), 1e-10) << T;
  }
  EXPECT_NEAR(8.94, at(DP::DENSITY, 0, -1, 293), 1e-4);
  // the hard plate's elongation is 9% from 394 K on
  const BlockOfData& el = set(DP::PERCENT_ELONGATION, 0, 3);
  EXPECT_EQ(394, el.getTemperature(1));
  for (double T = 394; T <= 477.6; T += 12) EXPECT_NEAR(9, valueAt(el, DP::PERCENT_ELONGATION, T), 1e-9);
  EXPECT_NEAR(9, valueAt(el, DP::PERCENT_ELONGATION, 393.99), 0.01);
  EXPECT_EQ("plate", coppers().phaseLabel(C14200, DP::YIELD_STRENGTH, 0));
  EXPECT_EQ("sheet", coppers().phaseLabel(C14200, DP::YIELD_STRENGTH, 1));
  EXPECT_EQ(str(set(DP::ULTIMATE_TENSILE_STRENGTH, 1, 0).note) + ", 0.2% offset", str(set(DP::YIELD_STRENGTH, 1, 0).note));
  // tempers in order at every temperature of the plate's range
  for (double T = 293; T <= 477.6; T += 15)
    for (int o = 1; o < 4; ++o) {
      EXPECT_GT(at(DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T), at(DP::YIELD_STRENGTH, 0, o, T)) << o;
      if (o > 1) {
        EXPECT_GT(at(DP::YIELD_STRENGTH, 0, o, T), at(DP::YIELD_STRENGTH, 0, o - 1, T)) << o;
      }
    }
}

// Creep strength by strain and temperature: the phase is the strain, the
// extra value names it; at one temperature each strain's curve is the 0.5%
// curve moved along ln t by ln(strain / 0.5).
TEST(CuAlloysP08, CreepGridsAreOneCurveMovedAlongTime) {
  const double tempF[] = {300, 400, 500};
  for (int q = 0; q < 14; ++q) {
    const bool annealed = q < 7;
    const double s = STRAINS[q % 7];
    const int temperatures = annealed ? 3 : 2;
    EXPECT_EQ(nullptr, coppers().find(C14200, DP::CREEP_STRENGTH, q, temperatures)) << q;
    for (int o = 0; o < temperatures; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << " orientation " << o);
      const BlockOfData& d = set(DP::CREEP_STRENGTH, q, o);
      const BlockOfData& base = set(DP::CREEP_STRENGTH, annealed ? 0 : 7, o);
      expectExtras(d, s, 1e10, 1.0);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(tempF[o]), d.getRefTemperatureK());
      EXPECT_EQ(annealed ? 1 : 2, d.getNumOfEqu());
      EXPECT_EQ(annealed ? 3 : 7, (int)d.getEquationType());
      // the break points are the source's, rounded
      EXPECT_NEAR(d.getTemperature(0), base.getTemperature(0) * s / 0.5, 0.06 * d.getTemperature(0));
      for (int k = 0; k < d.getNumOfEqu(); ++k) {
        // the middle of each segment, in ln t
        const double t = std::sqrt(d.getTemperature(k) * d.getTemperature(k + 1));
        const double v = valueAt(d, DP::CREEP_STRENGTH, t);
        EXPECT_NEAR(valueAt(base, DP::CREEP_STRENGTH, t * 0.5 / s), v, 1e-4 * v) << t;
        EXPECT_GT(v, valueAt(d, DP::CREEP_STRENGTH, t * 1.2)) << t;
      }
      if (o > 0) {
        const BlockOfData& colder = set(DP::CREEP_STRENGTH, q, o - 1);
        const double t = std::fmax(d.getTemperature(0), colder.getTemperature(0));
        EXPECT_LT(valueAt(d, DP::CREEP_STRENGTH, t), valueAt(colder, DP::CREEP_STRENGTH, t));
      }
    }
  }
  EXPECT_EQ(str(set(DP::CREEP_STRENGTH, 0, 0).note), str(set(DP::CREEP_STRENGTH, 6, 2).note));
  EXPECT_EQ(str(set(DP::CREEP_STRENGTH, 7, 0).note), str(set(DP::CREEP_STRENGTH, 13, 1).note));
  EXPECT_NE(str(set(DP::CREEP_STRENGTH, 0, 0).note), str(set(DP::CREEP_STRENGTH, 7, 0).note));
}

// Isochronous curves: the slots each phase holds, the time in label and
// extra value, the note naming the interpolated first segment, the origin,
// and the stresses of the creep-strength curves at their strains.
TEST(CuAlloysP08, IsochronousCurvesFromTheGrids) {
  const struct {
    int phase;
    std::set<int> orientations;
    double tempF;
    bool annealed;
  } phases[] = {{0, {2, 3}, 300, true},
                {1, {2, 3}, 400, true},
                {2, {0, 1, 2}, 500, true},
                {3, {1, 2, 3, 4, 5}, 300, false},
                {4, {0, 1, 2, 3, 4, 5}, 400, false}};
  int curves = 0;
  for (const auto& p : phases)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p.phase << " orientation " << o);
      const BlockOfData* d = coppers().find(C14200, DP::ISOCHRONOUS_CREEP, p.phase, o);
      EXPECT_EQ(p.orientations.count(o) == 1, d != nullptr);
      if (!d) continue;
      ++curves;
      const double hours = d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      const std::string time = str(FunctionsForDataInput::getValueAsStringWithCommas(hours));
      EXPECT_EQ(time + " h", coppers().orientationLabel(C14200, DP::ISOCHRONOUS_CREEP, p.phase, o));
      // the note: the temper and product, then the interpolated first segment
      const std::string tail = str(FunctionsForDataInput::getCreepRateStrain_IC_Note_no_LMP(d->getTemperature(1), FXString(time.c_str())));
      const std::string note = str(d->note);
      ASSERT_GT(note.size(), tail.size());
      EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
      EXPECT_EQ(0u, note.find(p.annealed ? "annealed, " : "cold worked 84%, "));
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(p.tempF), d->getRefTemperatureK());
      EXPECT_EQ(0, d->getTemperature(0));
      EXPECT_NEAR(0, valueAt(*d, DP::ISOCHRONOUS_CREEP, 0), 1e-9);
      // the stress of each strain the curve spans beyond its first segment
      const int first = p.annealed ? 0 : 7;
      const int o2 = p.tempF == 300 ? 0 : p.tempF == 400 ? 1 : 2;
      for (int k = 0; k < 7; ++k) {
        const double e = STRAINS[k] / 100;
        const BlockOfData& grid = set(DP::CREEP_STRENGTH, first + k, o2);
        if (e < d->getTemperature(1) || e > d->getTemperature(d->getNumOfEqu())) continue;
        if (hours < grid.getTemperature(0) || hours > grid.getTemperature(grid.getNumOfEqu())) continue;
        const double sigma = valueAt(grid, DP::CREEP_STRENGTH, hours);
        EXPECT_NEAR(sigma, valueAt(*d, DP::ISOCHRONOUS_CREEP, e), 0.01 * sigma) << e;
      }
    }
  EXPECT_EQ(18, curves);
  // three annealed curves begin with a segment to 0.01
  EXPECT_EQ(0.01, set(DP::ISOCHRONOUS_CREEP, 0, 3).getTemperature(1));
  EXPECT_EQ(0.01, set(DP::ISOCHRONOUS_CREEP, 1, 3).getTemperature(1));
  EXPECT_EQ(0.01, set(DP::ISOCHRONOUS_CREEP, 2, 2).getTemperature(1));
  EXPECT_EQ(0.005, set(DP::ISOCHRONOUS_CREEP, 4, 0).getTemperature(1));
  EXPECT_EQ("10,000 h", coppers().orientationLabel(C14200, DP::ISOCHRONOUS_CREEP, 2, 0));
  EXPECT_EQ("3,000 h", coppers().orientationLabel(C14200, DP::ISOCHRONOUS_CREEP, 4, 0));
}

// The drawn bar's creep rate: a power law through its four measured points,
// which the set keeps, with the batch that was tested.
TEST(CuAlloysP08, CreepRateWithMeasuredPoints) {
  const BlockOfData& d = set(DP::CREEP_RATE, 0, 0);
  EXPECT_EQ("drawn 84%", coppers().phaseLabel(C14200, DP::CREEP_RATE, 0));
  EXPECT_EQ("tested at $$500F$$", coppers().orientationLabel(C14200, DP::CREEP_RATE, 0, 0));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(500), d.getRefTemperatureK());
  EXPECT_NEAR(533.15, d.getRefTemperatureK(), 1e-9);
  EXPECT_EQ("bal. Cu, 0.32 As, 0.02 P, 0.02 Fe, 0.01 Zn, 0.01 Ni (wt %)", str(d.getComposition()));
  const Orientation* o = coppers().orientation(C14200, DP::CREEP_RATE, 0, 0);
  ASSERT_NE(nullptr, o);
  ASSERT_TRUE(o->hasRawData());
  const std::vector<FXString> points = o->getRawData().getDataPoints();
  ASSERT_EQ(4u, points.size());
  double last = 0;
  for (const auto& line : points) {
    double rate = 0, stress = 0;
    ASSERT_EQ(2, std::sscanf(str(line).c_str(), "%lf %lf", &rate, &stress)) << str(line);
    EXPECT_GE(rate, d.getTemperature(0));
    EXPECT_LE(rate, d.getTemperature(1));
    EXPECT_GT(stress, last);
    last = stress;
    // the source's power law passes within 11% of its points
    EXPECT_NEAR(stress, valueAt(d, DP::CREEP_RATE, rate), 0.12 * stress) << rate;
  }
}
