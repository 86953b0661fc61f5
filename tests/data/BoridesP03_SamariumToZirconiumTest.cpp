// The samarium to zirconium borides (zDefineBoridesP03): twenty-six records
// in nine groups, the heat-capacity fits with their specific heats, the
// resistivity pairs with their tested samples, the diborides' crystal-axis
// expansion, and YbB6's conductivity with its decimal point mended.
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace BoridesTest;
using P = DefinePropNames;

constexpr long SMB6 = 170, TAB2 = 171, THB6 = 172, TIB = 16063, TIB2 = 173, VB = 16067, VB2 = 174, V2B3 = 16068,
               V3B2 = 16069, V3B4 = 16070, V5B6 = 16071, WB = 176, W2B = 177, W2B5 = 175, YB6 = 178, YBB6 = 179,
               ZRB2 = 180;

// Loaded at an index away from 0.
const Borides& run() {
  static const Borides b(3, 3, 140, 26);
  return b;
}
double value(long uid, int p, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, 0, o), p, x); }
std::string version(long uid, int p, int o = -1) { return str(run().at(uid, p, 0, o).getAddEditHistoryVersionStr()); }

TEST(BoridesP03_SamariumToZirconium, TwentySixRecordsInNineGroups) {
  expectRecords(run(), 26,
                {{1, "B"}, {3, "B"}, {5, "B"}, {7, "B"}, {10, "B V"}, {17, "B"}, {21, "B"}, {23, "B"}, {25, "B"}},
                {{2, SMB6, 4, 3, 61, 1, 6},   {4, TAB2, 13, 0, 72, 1, 2},  {6, THB6, 4, 0, 89, 1, 6},
                 {8, TIB, 2, 0, 21, 1, 1},    {9, TIB2, 24, 3, 21, 1, 2},  {11, VB, 2, 0, 22, 1, 1},
                 {12, VB2, 12, 0, 22, 1, 2},  {13, V2B3, 2, 0, 22, 2, 3},  {14, V3B2, 2, 0, 22, 3, 2},
                 {15, V3B4, 2, 0, 22, 3, 4},  {16, V5B6, 2, 0, 22, 5, 6},  {18, WB, 11, 0, 73, 1, 1},
                 {19, W2B, 2, 1, 73, 2, 1},   {20, W2B5, 2, 1, 73, 2, 5},  {22, YB6, 8, 0, 38, 1, 6},
                 {24, YBB6, 4, 3, 69, 1, 6},  {26, ZRB2, 24, 0, 39, 1, 2}},
                120, 11);
  expectIdentity(run().byId(ZRB2), {ZRB2, "CC(ZrB2)CC", "zirconium diboride", "zirconium boride zirconium diboride",
                                    "Zr B", {{39, 1}, {4, 2}}, 3323});
  expectIdentity(run().byId(W2B), {W2B, "CC(W2B)CC", "ditungsten boride", "tungsten boride", "W B", {{73, 2}, {4, 1}}, 0});
  expectIdentity(run().byId(TIB), {TIB, "TiB", "titanium boride", "titanium boride", "Ti B", {{21, 1}, {4, 1}}, 0});
  // Only ZrB2 has a melting point.
  for (int i = 0; i < 26; ++i)
    if (run().record(i).getUniqueID() != ZRB2) {
      EXPECT_EQ(0.0, run().record(i).getTmp()) << i;
    }
}

TEST(BoridesP03_SamariumToZirconium, HeatCapacityFitsCarryTheMolecularWeight) {
  for (long uid : {TAB2, TIB, TIB2, VB, V2B3, V3B2, V3B4, V5B6, WB}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfFit(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0), run().at(uid, P::SPECIFIC_HEAT, 0));
  }
  EXPECT_EQ("970", version(TIB, P::SPECIFIC_HEAT));
  EXPECT_EQ("948 970", version(WB, P::HEAT_CAPACITY));
  EXPECT_EQ(3193.16, run().at(TIB2, P::HEAT_CAPACITY, 0).getTemperature(1));
  // The explicit pairs: each specific-heat segment is its heat capacity over
  // a fixed formula weight.
  const std::pair<long, double> pairs[] = {{SMB6, 215.26}, {VB2, 72.56}, {W2B, 378.5}, {W2B5, 421.8}, {YB6, 153.77}, {ZRB2, 112.8}};
  for (const auto& pw : pairs) {
    SCOPED_TRACE(pw.first);
    const BlockOfData& hc = run().at(pw.first, P::HEAT_CAPACITY, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, hc.getEquationType());
    for (double x : {hc.getTemperature(0) + 1, hc.getTemperature(1), hc.getTemperature(hc.getNumOfEqu()) - 1})
      EXPECT_NEAR(pw.second, value(pw.first, P::HEAT_CAPACITY, -1, x) / value(pw.first, P::SPECIFIC_HEAT, -1, x),
                  0.002 * pw.second) << x;
  }
}

// Each pair stores one resistivity text twice; the conductivity note adds
// the reciprocal remark, and the tested samples travel with both passes.
TEST(BoridesP03_SamariumToZirconium, ResistivityPairsShareTheirTexts) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const std::pair<long, int> slots[] = {{TIB2, 0}, {TIB2, 1}, {TIB2, 2}, {WB, 0}, {ZRB2, 0}, {ZRB2, 1}};
  for (const auto& s : slots) {
    SCOPED_TRACE(s.first * 10 + s.second);
    const BlockOfData& r = run().at(s.first, P::ELECTRICAL_RESISTIVITY, 0, s.second);
    const BlockOfData& c = run().at(s.first, P::ELECTRICAL_CONDUCTIVITY, 0, s.second);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
    EXPECT_EQ(str(r.note) + ", " + reciprocal, str(c.note));
    EXPECT_EQ(str(r.getComposition()), str(c.getComposition()));
    EXPECT_EQ(run().orientationLabel(s.first, P::ELECTRICAL_RESISTIVITY, 0, s.second),
              run().orientationLabel(s.first, P::ELECTRICAL_CONDUCTIVITY, 0, s.second));
    EXPECT_NEAR(1.0, value(s.first, P::ELECTRICAL_RESISTIVITY, s.second, 800) *
                         value(s.first, P::ELECTRICAL_CONDUCTIVITY, s.second, 800), 1e-9);
  }
  EXPECT_EQ("hot-pressed, approximately 98% dense, 10% scatter in data", str(run().at(WB, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("hot-pressed", run().orientationLabel(WB, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  // TiB2's single crystal and dense sample carry their Ti:B ratios, the porous one none.
  const std::pair<int, double> samples[] = {{0, 1.91}, {1, 1.97}};
  for (const auto& s : samples) {
    int count = 2, elements[] = {21, 4};
    double atoms[] = {1, s.second};
    EXPECT_EQ(str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms)),
              str(run().at(TIB2, P::ELECTRICAL_CONDUCTIVITY, 0, s.first).getComposition()));
  }
  EXPECT_EQ("", str(run().at(TIB2, P::ELECTRICAL_CONDUCTIVITY, 0, 2).getComposition()));
  EXPECT_EQ("173|10|0|2", str(run().at(TIB2, P::ELECTRICAL_CONDUCTIVITY, 0, 2).getDatasetUniqueIdentifierStr()));
  // ZrB2's porous sample is made first but sits at orientation 1.
  EXPECT_EQ("90.8% dense", run().orientationLabel(ZRB2, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_EQ("100% dense", run().orientationLabel(ZRB2, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_GT(value(ZRB2, P::ELECTRICAL_RESISTIVITY, 1, 293), value(ZRB2, P::ELECTRICAL_RESISTIVITY, 0, 293));
  // The single-value pairs: 2e-6 ohm-m reads as 500000 S/m.
  for (long uid : {SMB6, YBB6}) {
    EXPECT_TRUE(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).isSinglePointData());
    EXPECT_EQ("", str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(reciprocal, str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ("992", version(uid, P::ELECTRICAL_CONDUCTIVITY));
  }
  EXPECT_NEAR(500000.0, value(SMB6, P::ELECTRICAL_CONDUCTIVITY, -1, 293.15), 1e-3);
}

// The diborides' expansion by crystal axis: a-axis at 1, c-axis at 2 and the
// polycrystal at 0, which is (2 a + c) / 3; each slot's CTE and MTE follow
// from its dL/L.
TEST(BoridesP03_SamariumToZirconium, CrystalAxisExpansion) {
  for (long uid : {TAB2, TIB2, VB2, ZRB2}) {
    SCOPED_TRACE(uid);
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0));
      EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(uid, p, 0, 2));
      EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(uid, p, 0, 0));
    }
    const double hi = run().at(uid, P::DL_L, 0, 0).getTemperature(1);
    for (double x : {500.0, 1000.0, hi}) {
      double a = value(uid, P::DL_L, 1, x), c = value(uid, P::DL_L, 2, x);
      EXPECT_NEAR((2 * a + c) / 3, value(uid, P::DL_L, 0, x), 1e-3 * std::fabs(a)) << x;
    }
    for (int o : {0, 1, 2}) {
      EXPECT_NEAR(0.0, value(uid, P::DL_L, o, 293), 1e-8);
      EXPECT_NEAR(value(uid, P::CTE, o, 293), value(uid, P::MTE, o, 293), 1e-9);
      EXPECT_NEAR(value(uid, P::DL_L, o, 1200) / (1200 - 293), value(uid, P::MTE, o, 1200), 1e-9);
    }
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).getNumOfEqu() == 1);
  }
  EXPECT_EQ("171|0|0|1", str(run().at(TAB2, P::DL_L, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("171|0|0|0", str(run().at(TAB2, P::DL_L, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("171|24|0|-1", str(run().at(TAB2, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(3323.16, run().at(TIB2, P::CTE, 0, 2).getTemperature(1));
  EXPECT_EQ("948 976", version(TIB2, P::MTE, 1));
  EXPECT_EQ("948 976", version(TIB2, P::DENSITY));
  // The hexaborides are cubic: one phase-level set per expansion property.
  for (long uid : {THB6, YB6, YBB6}) {
    EXPECT_EQ(273.0, run().at(uid, P::DL_L, 0).getTemperature(0));
    EXPECT_EQ(293.0, run().at(uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_NEAR(value(uid, P::CTE, -1, 293), value(uid, P::MTE, -1, 293), 1e-9);
  }
  // WB's quoted CTE writes its slope with two digits before the point.
  EXPECT_NEAR(500 * 1.609441e-9, value(WB, P::CTE, -1, 1000) - value(WB, P::CTE, -1, 500), 1e-15);
  EXPECT_EQ("99% pure", str(run().at(WB, P::DL_L, 0).getComposition()));
  EXPECT_EQ("99% pure", str(run().at(WB, P::CTE, 0).getComposition()));
}

TEST(BoridesP03_SamariumToZirconium, SingleValuesLabelsAndVersions) {
  for (long uid : {W2B, W2B5}) {
    const BlockOfData& d = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ("", str(d.getReference()));
  }
  // TiB2's moduli: G and K follow from the quoted Poisson's ratio and the
  // modulus at room temperature.
  const double e = value(TIB2, P::ELASTIC_MODULUS, -1, 293), nu = value(TIB2, P::POISSONS_RATIO, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), value(TIB2, P::SHEAR_MODULUS, -1, 293.15), 0.002 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), value(TIB2, P::BULK_MODULUS, -1, 293.15), 0.002 * e);
  // The two conductivity sources of TiB2 are labelled by kind and year.
  for (int o : {0, 1}) {
    EXPECT_EQ(run().orientationLabel(TIB2, P::THERMAL_CONDUCTIVITY, 0, o),
              run().orientationLabel(TIB2, P::THERMAL_DIFFUSIVITY, 0, o));
    EXPECT_EQ(std::string::npos, run().orientationLabel(TIB2, P::THERMAL_CONDUCTIVITY, 0, o).find("et al."));
  }
  EXPECT_EQ("988", version(TIB2, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ("948", version(TIB2, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(3, run().at(TIB2, P::THERMAL_DIFFUSIVITY, 0, 0).getNumOfEqu());
  // Its conductivity at orientation 0 is the one the quoted diffusivity was
  // calculated from: k = 4.184 cp rho TD.
  for (double x : {400.0, 800.0, 1400.0}) {
    double k = 4.184 * value(TIB2, P::SPECIFIC_HEAT, -1, x) * value(TIB2, P::DENSITY, -1, x) *
               value(TIB2, P::THERMAL_DIFFUSIVITY, 0, x);
    EXPECT_NEAR(k, value(TIB2, P::THERMAL_CONDUCTIVITY, 0, x), 0.03 * k) << x;
  }
  // The first segment of TiB2's normal emissivity has all seven terms.
  const std::string first = str(run().at(TIB2, P::NORMAL_TOTAL_EMISSIVITY, 0).getEquation(0));
  EXPECT_NE(std::string::npos, first.find("x6 "));
  EXPECT_EQ(std::string::npos, first.find("x7"));
  EXPECT_EQ("976", version(TAB2, P::HEMI_TOTAL_EMISSIVITY, 0));
  EXPECT_EQ("LL(0.006 inch)LL plasma-arc sprayed coating", run().orientationLabel(TAB2, P::HEMI_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ("LL(0.003 inch)LL plasma-arc sprayed coating", run().orientationLabel(ZRB2, P::HEMI_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ("4.3% porosity", run().orientationLabel(SMB6, P::THERMAL_DIFFUSIVITY, 0, 0));
  // YbB6's conductivity was given ten times too high for a hexaboride.
  EXPECT_DOUBLE_EQ(0.251, value(YBB6, P::THERMAL_CONDUCTIVITY, -1, 293.15));
}

}  // namespace
