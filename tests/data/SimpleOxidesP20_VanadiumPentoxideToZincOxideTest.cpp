// Vanadium pentoxide, tungsten trioxide, yttria, ytterbia and zinc oxide
// (zDefineSimpleOxidesP20): records and separators, sets per material,
// versions, the single value and the heat-capacity form, the melts referred
// to their reference temperatures, the crystal axes, yttria's moduli, and
// the sintered zinc oxides with their resistivity pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long V2O5 = 2731, WO3 = 6665, Y2O3 = 2732, YB2O3 = 2733, ZNO = 2734;
const Oxides& run() { return SimpleOxidesP08::classRun(20, 490, 9); }
double value(long id, int p, int q, int o, double x) { return SimpleOxidesP08::valueIn(run(), id, p, q, o, x); }

TEST(SimpleOxidesP20_VanadiumPentoxideToZincOxide, RecordsAndSeparators) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{1, "O"}, {3, "O"}, {5, "O"}, {7, "O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {0, {V2O5, "CC(V2O5)CC", "divanadium pentoxide", "vanadium oxide", "V O", {{22, 2}, {7, 5}}, 950}, 25, 0},
      {2, {WO3, "CC(WO3)CC", "tungsten trioxide", "tungsten oxide", "W O", {{73, 1}, {7, 3}}, 1747}, 2, 1},
      {4, {Y2O3, "CC(Y2O3)CC", "diyttrium trioxide", "yttrium oxide", "Y O", {{38, 2}, {7, 3}}, 2712}, 19, 0},
      {6, {YB2O3, "CC(Yb2O3)CC", "diytterbium trioxide", "ytterbium oxide", "Yb O", {{69, 2}, {7, 3}}, 2708}, 10, 0},
      {8, {ZNO, "ZnO", "zinc oxide", "zinc oxide", "Zn O", {{29, 1}, {7, 1}}, 2242}, 26, 0}};
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  // Versions: zinc oxide's sintered bodies "968", the tungsten trioxide
  // heats "970", the rare-earth melts' density and expansion and yttria's
  // CTE "958".
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (int i : {0, 2, 4, 6, 8})
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int, const BlockOfData& d) {
      std::string expected = def;
      const long id = run().record(i).getUniqueID();
      if (id == ZNO && q == 0 &&
          (p == P::SEEBECK_COEFF || p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY))
        expected = "968";
      if (id == WO3 && !d.isSinglePointData()) expected = "970";
      const bool melt = p == P::DENSITY || p == P::DL_L || p == P::CTE || p == P::MTE;
      if ((id == Y2O3 || id == YB2O3) && q == 1 && melt) expected = "958";
      if (id == Y2O3 && p == P::CTE && q == 0) expected = "958";
      EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << id << " " << p << " " << q;
    });
}

TEST(SimpleOxidesP20_VanadiumPentoxideToZincOxide, TungstenTrioxide) {
  const BlockOfData& rho = run().at(WO3, P::DENSITY, 0, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("cubic", run().orientationLabel(WO3, P::DENSITY, 0, 0));
  EXPECT_EQ("cubic", str(rho.note));
  EXPECT_NEAR(6.68, value(WO3, P::DENSITY, 0, 0, 293.15), 1e-12);
  const BlockOfData& hc = run().at(WO3, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run().at(WO3, P::SPECIFIC_HEAT, 0);
  const std::string text = str(hc.getEquation(0));
  EXPECT_EQ(3, std::count(text.begin(), text.end(), ' ')) << text;
  EXPECT_EQ(text + str(run().record(2).getMolecularWeightStr()), str(sh.getEquation(0)));
  EXPECT_NEAR(19.470, value(WO3, P::HEAT_CAPACITY, 0, -1, 293), 5e-4);
  EXPECT_NEAR(19.470 / run().record(2).getMolecularWeight(), value(WO3, P::SPECIFIC_HEAT, 0, -1, 293), 5e-6);
}

// Each melt's expansion follows its density from its reference temperature;
// the stored MTE stays on the quotient.
TEST(SimpleOxidesP20_VanadiumPentoxideToZincOxide, MeltsAndTheirResistivities) {
  const struct {
    long id;
    double ref, lo, hi;
  } melts[] = {{V2O5, 973, 973, 1250}, {Y2O3, 2712, 2670, 3300.16}, {YB2O3, 2708, 2708, 3323.16}};
  for (const auto& m : melts) {
    SCOPED_TRACE(m.id);
    EXPECT_DOUBLE_EQ(m.ref, run().at(m.id, P::DL_L, 1).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(m.ref, run().at(m.id, P::MTE, 1).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(m.lo, run().at(m.id, P::DL_L, 1).getTemperature(0));
    EXPECT_NEAR(0.0, value(m.id, P::DL_L, 1, -1, m.ref), 1e-7);
    for (double x = m.lo; x <= m.hi; x += (m.hi - m.lo) / 12) {
      const double dll = std::cbrt(value(m.id, P::DENSITY, 1, -1, m.ref) / value(m.id, P::DENSITY, 1, -1, x)) - 1;
      EXPECT_NEAR(dll, value(m.id, P::DL_L, 1, -1, x), 2e-6) << x;
      if (std::fabs(x - m.ref) > 10) {
        EXPECT_NEAR(1.0, value(m.id, P::MTE, 1, -1, x) * (x - m.ref) / dll, 1e-3) << x;
      }
    }
  }
  EXPECT_NEAR(-7.48e-4, value(Y2O3, P::DL_L, 1, -1, 2670), 0.01e-4);
  // Liquid vanadium pentoxide: one text for the resistivity and the
  // conductivity; the viscosity starts below the melting point.
  const BlockOfData& r = run().at(V2O5, P::ELECTRICAL_RESISTIVITY, 1);
  const BlockOfData& c = run().at(V2O5, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  EXPECT_NEAR(0.1136, value(V2O5, P::ELECTRICAL_RESISTIVITY, 1, -1, 1000), 5e-4);
  EXPECT_NEAR(8.80, value(V2O5, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 1000), 0.01);
  EXPECT_NEAR(0.0486, value(V2O5, P::VISCOSITY, 1, -1, 1000), 1e-4);
  EXPECT_LT(run().at(V2O5, P::VISCOSITY, 1).getTemperature(0), run().record(0).getTmp());
  EXPECT_LT(run().at(Y2O3, P::HEAT_CAPACITY, 1).getTemperature(0), run().record(4).getTmp());
  // Specific heats per molar mass.
  const SimpleOxidesP08::MolarHeat heats[] = {
      {V2O5, 0, 181.883, 600},   {V2O5, 1, 181.883, 1200}, {Y2O3, 0, 225.8116, 800}, {Y2O3, 0, 225.8116, 1600},
      {Y2O3, 1, 225.8116, 2000}, {YB2O3, 0, 394.08, 1000}, {ZNO, 0, 81.38, 40},      {ZNO, 0, 81.38, 1500}};
  SimpleOxidesP08::expectHeatsPerMolarMass(run(), heats);
}

// The axes average to the polycrystal: orthorhombic V2O5 (a + b + c)/3,
// wurtzite ZnO (2a + c)/3; zinc oxide's MTEs are fits on breakpoints of
// their own, and it has no CTE.
TEST(SimpleOxidesP20_VanadiumPentoxideToZincOxide, CrystalAxes) {
  for (double x = 73; x <= 873.16; x += 40) {
    double mean = 0;
    for (int k = 1; k <= 3; ++k) mean += value(V2O5, P::DL_L, 0, k, x) / 3;
    EXPECT_NEAR(value(V2O5, P::DL_L, 0, 0, x), mean, 1e-8) << x;
    EXPECT_LT(value(V2O5, P::CTE, 0, 1, x), value(V2O5, P::CTE, 0, 2, x));
    EXPECT_LT(value(V2O5, P::CTE, 0, 2, x), value(V2O5, P::CTE, 0, 3, x));
  }
  for (double x = 4; x <= 2023.16; x += 50) {
    const double mean = (2 * value(ZNO, P::DL_L, 0, 1, x) + value(ZNO, P::DL_L, 0, 2, x)) / 3;
    EXPECT_NEAR(value(ZNO, P::DL_L, 0, 0, x), mean, 1e-7) << x;
  }
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(ZNO, P::DL_L, 0, 2));
  EXPECT_EQ(nullptr, run().find(ZNO, P::DL_L, 0, 3));
  EXPECT_EQ(nullptr, run().find(ZNO, P::CTE, 0, 0));
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(140, run().at(ZNO, P::DL_L, 0, k).getTemperature(1));
    EXPECT_DOUBLE_EQ(243, run().at(ZNO, P::MTE, 0, k).getTemperature(1));
    EXPECT_EQ("estimated 10% error, wurtzite structure, " + run().orientationLabel(ZNO, P::DL_L, 0, k),
              str(run().at(ZNO, P::MTE, 0, k).note));
    for (double x = 4; x <= 2023.16; x += 40) {
      if (std::fabs(x - 293) < 20) continue;
      EXPECT_NEAR(1.0, value(ZNO, P::MTE, 0, k, x) * (x - 293) / value(ZNO, P::DL_L, 0, k, x), 0.03) << k << " " << x;
    }
  }
  EXPECT_DOUBLE_EQ(140, run().at(ZNO, P::DENSITY, 0).getTemperature(1));
  // Yttria's stored straight lines stay on the quotient and the derivative.
  for (double x = 73; x <= 2523.16; x += 100) {
    const double slope = (value(Y2O3, P::DL_L, 0, -1, x + 0.01) - value(Y2O3, P::DL_L, 0, -1, x - 0.01)) / 0.02;
    EXPECT_NEAR(1.0, value(Y2O3, P::CTE, 0, -1, x) / slope, 0.0035) << x;
    if (std::fabs(x - 293) > 20) {
      EXPECT_NEAR(1.0, value(Y2O3, P::MTE, 0, -1, x) * (x - 293) / value(Y2O3, P::DL_L, 0, -1, x), 0.0015) << x;
    }
  }
}

// Yttria's single-crystal moduli are source curves of their own: the
// Poisson's ratio follows from the shear and bulk moduli, and they give
// back the quoted Young's modulus.
TEST(SimpleOxidesP20_VanadiumPentoxideToZincOxide, YttriaModuli) {
  EXPECT_NE(std::string::npos, str(run().at(Y2O3, P::ELASTIC_MODULUS, 0).getReference()).find("|||"));
  for (double x = 273; x <= 1473.16; x += 60) {
    const double g = value(Y2O3, P::SHEAR_MODULUS, 0, -1, x), b = value(Y2O3, P::BULK_MODULUS, 0, -1, x);
    EXPECT_NEAR((3 * b - 2 * g) / (2 * (3 * b + g)), value(Y2O3, P::POISSONS_RATIO, 0, -1, x), 1e-4) << x;
    EXPECT_NEAR(1.0, 9 * b * g / (3 * b + g) / value(Y2O3, P::ELASTIC_MODULUS, 0, -1, x), 0.02) << x;
  }
  EXPECT_EQ("annealed", run().phaseLabel(Y2O3, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

// The sintered zinc oxides: the denser the body, the lower its resistivity
// and the smaller its Seebeck coefficient; resistivity and conductivity
// share their curves, the resistivity takes the derived-value note.
TEST(SimpleOxidesP20_VanadiumPentoxideToZincOxide, SinteredZincOxides) {
  const int segments[] = {3, 3, 3, 1, 1};
  const int types[] = {8, 8, 0, 0, 0};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& s = run().at(ZNO, P::SEEBECK_COEFF, 0, k);
    const BlockOfData& r = run().at(ZNO, P::ELECTRICAL_RESISTIVITY, 0, k);
    const BlockOfData& c = run().at(ZNO, P::ELECTRICAL_CONDUCTIVITY, 0, k);
    EXPECT_EQ(str(PhaseOrientationNames::SPARK_PLASMA_SINTERED()), run().phaseLabel(ZNO, P::SEEBECK_COEFF, 0));
    EXPECT_EQ(run().orientationLabel(ZNO, P::SEEBECK_COEFF, 0, k),
              run().orientationLabel(ZNO, P::ELECTRICAL_RESISTIVITY, 0, k));
    EXPECT_EQ(0u, str(s.note).find("50 nm nano powder, spark plasma sintered at SS(40 MPa)SS and 400 A"));
    EXPECT_EQ(str(s.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(r.note));
    EXPECT_EQ(str(s.note), str(c.note));
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
    EXPECT_EQ(segments[k], r.getNumOfEqu());
    EXPECT_EQ(types[k], (int)r.getEquationType());
    for (double x = 293; x <= 823.16; x += 53) {
      EXPECT_LT(value(ZNO, P::SEEBECK_COEFF, 0, k, x), 0) << x;
      EXPECT_NEAR(1.0, value(ZNO, P::ELECTRICAL_RESISTIVITY, 0, k, x) * value(ZNO, P::ELECTRICAL_CONDUCTIVITY, 0, k, x),
                  1e-9);
    }
    if (k > 0) {
      EXPECT_LT(value(ZNO, P::ELECTRICAL_RESISTIVITY, 0, k, 293), value(ZNO, P::ELECTRICAL_RESISTIVITY, 0, k - 1, 293));
      EXPECT_GT(value(ZNO, P::SEEBECK_COEFF, 0, k, 293), value(ZNO, P::SEEBECK_COEFF, 0, k - 1, 293));
    }
  }
  EXPECT_NEAR(0.0920, value(ZNO, P::ELECTRICAL_RESISTIVITY, 0, 0, 293), 1e-4);
  EXPECT_NEAR(10.87, value(ZNO, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 0.01);
}

}  // namespace
