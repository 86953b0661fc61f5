// Keatite, samarium sesquioxide, the tin oxides, strontium oxide and
// tantalum pentoxide (zDefineSimpleOxidesP17): records and separators, sets
// per material, versions, the resistivity pair, the tested lot, the labels
// of the crystal forms and the relations of the derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long KEATITE = 2714, SM2O3 = 2715, SNO = 2716, SNO2 = 2717, SRO = 2718, TA2O5 = 2719;
const Oxides& run() { static const Oxides o(17, 17, 430, 10); return o; }
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP17_KeatiteToTantalumOxides, RecordsAndSeparators) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{1, "O"}, {3, "O"}, {6, "O"}, {8, "O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {0, {KEATITE, "CC(SiO2)CC (keatite)", "", "silicon dioxide", "Si O", {{13, 1}, {7, 2}}, 0}, 16, 0},
      {2, {SM2O3, "CC(Sm2O3)CC", "disamarium trioxide", "samarium oxide", "Sm O", {{61, 2}, {7, 3}}, 2623.15}, 12, 0},
      {4, {SNO, "SnO", "tin oxide", "tin oxide", "Sn O", {{49, 1}, {7, 1}}, 1250}, 12, 0},
      {5, {SNO2, "CC(SnO2)CC", "tin dioxide", "tin oxide", "Sn O", {{49, 1}, {7, 2}}, 1905}, 14, 0},
      {7, {SRO, "SrO", "strontium oxide", "strontium oxide", "Sr O", {{37, 1}, {7, 1}}, 0}, 15, 0},
      {9, {TA2O5, "CC(Ta2O5)CC", "ditantalum pentoxide", "tantalum oxide", "Ta O", {{72, 2}, {7, 5}}, 0}, 10, 0}};
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  // Versions: the default everywhere but keatite's vapour conductivity and
  // the tin dioxide's conductivity.
  for (int i : {0, 2, 4, 5, 7, 9})
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      std::string expected = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
      if (i == 0 && p == P::THERMAL_CONDUCTIVITY) expected = "898";
      if (i == 5 && p == P::THERMAL_CONDUCTIVITY) expected += " 970";
      EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << i << " " << p << " " << q << " " << r;
    });
}

TEST(SimpleOxidesP17_KeatiteToTantalumOxides, PairsLotsAndLabels) {
  const BlockOfData& r = run().at(SRO, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(SRO, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("2718|10|0|-1", str(c.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("measured in vacuum", str(r.note));
  EXPECT_EQ("measured in vacuum, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  for (double x = 554; x <= 1173.16; x += 30.9)
    EXPECT_NEAR(1.0, value(SRO, P::ELECTRICAL_RESISTIVITY, 0, -1, x) * value(SRO, P::ELECTRICAL_CONDUCTIVITY, 0, -1, x), 1e-9) << x;
  const BlockOfData& k = run().at(SNO2, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ("2717|1|0|0", str(k.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("(99-97) CC(SnO2)CC, (1-3) impurities (wt %)", str(k.getComposition()));
  EXPECT_EQ("", str(run().at(SNO2, P::THERMAL_DIFFUSIVITY, 0, 0).getComposition()));
  EXPECT_EQ("alpha", run().orientationLabel(TA2O5, P::DL_L, 0, 0));
  EXPECT_EQ("beta", run().orientationLabel(TA2O5, P::DL_L, 0, 1));
  EXPECT_EQ("beta", run().orientationLabel(TA2O5, P::HEAT_CAPACITY, 0, 0));
  EXPECT_EQ("beta", run().orientationLabel(TA2O5, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ("cubic", run().phaseLabel(SM2O3, P::HEAT_CAPACITY, 0));
  EXPECT_EQ("monoclinic", run().phaseLabel(SM2O3, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(SM2O3, P::DL_L, 0));
  // Constant heat capacities.
  EXPECT_NEAR(20.48644, value(KEATITE, P::HEAT_CAPACITY, 1, -1, 3000), 1e-9);
  EXPECT_NEAR(36.9, value(SM2O3, P::HEAT_CAPACITY, 1, -1, 1500), 1e-9);
  EXPECT_NEAR(15.98963, value(SRO, P::HEAT_CAPACITY, 1, -1, 4000), 1e-9);
  // Keatite's melt and vapour are those of the other silica forms' block.
  EXPECT_EQ("898", str(run().at(KEATITE, P::THERMAL_CONDUCTIVITY, 2).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(0.3075, value(KEATITE, P::SURFACE_TENSION, 1, -1, 2073.16), 1e-4);
}

TEST(SimpleOxidesP17_KeatiteToTantalumOxides, DerivedSetsKeepTheirRelations) {
  const struct {
    long id;
    int orientations;
    double lo, hi;
  } expansions[] = {{KEATITE, 3, 73, 1273.16}, {SM2O3, 0, 73, 1273.16}, {SNO, 3, 73, 673.16}, {SNO2, 3, 273, 1773.16}, {SRO, 0, 73, 2523.16}};
  for (const auto& e : expansions)
    for (int o = e.orientations ? 0 : -1; o < std::max(e.orientations, 0); ++o) {
      EXPECT_NEAR(0.0, value(e.id, P::DL_L, 0, o, 293), 2e-11) << e.id << " " << o;
      for (double x = e.lo + 1; x < e.hi; x += (e.hi - e.lo) / 13) {
        const double slope = (value(e.id, P::DL_L, 0, o, x + 0.01) - value(e.id, P::DL_L, 0, o, x - 0.01)) / 0.02;
        EXPECT_NEAR(slope, value(e.id, P::CTE, 0, o, x), 1e-11) << e.id << " " << o << " at " << x;
        if (std::fabs(x - 293) > 5) {
          EXPECT_NEAR(value(e.id, P::DL_L, 0, o, x) / (x - 293), value(e.id, P::MTE, 0, o, x), 1e-11) << e.id << " " << o << " at " << x;
        }
      }
      if (o == -1) break;
    }
  // Tantalum pentoxide: the beta CTE is the slope of its dL/L; the quoted
  // alpha and beta mean coefficients are near, not on, the quotient.
  for (double x = 320; x < 1200; x += 80) {
    const double slope = (value(TA2O5, P::DL_L, 0, 1, x + 0.01) - value(TA2O5, P::DL_L, 0, 1, x - 0.01)) / 0.02;
    EXPECT_NEAR(slope, value(TA2O5, P::CTE, 0, 1, x), 1e-11) << x;
    for (int o = 0; o < 2; ++o) EXPECT_NEAR(1.0, value(TA2O5, P::MTE, 0, o, x) * (x - 293) / value(TA2O5, P::DL_L, 0, o, x), 0.2) << o << " at " << x;
  }
  // The specific heats per molar mass, the divisor fixed per set.
  const struct {
    long id;
    int phase, orientation;
    double divisor, x;
  } heats[] = {{KEATITE, 1, -1, 60.08429, 2000}, {SM2O3, 0, -1, 348.72, 500}, {SM2O3, 1, -1, 348.72, 1000}, {SNO, 0, -1, 134.71, 400},
               {SNO2, 0, -1, 150.71, 700}, {SRO, 1, -1, 103.62, 3000}, {SRO, 2, -1, 103.6194, 2000}, {SRO, 0, -1, 103.62, 200}, {TA2O5, 0, 0, 441.9, 800}};
  for (const auto& h : heats)
    EXPECT_NEAR(h.divisor, value(h.id, P::HEAT_CAPACITY, h.phase, h.orientation, h.x) / value(h.id, P::SPECIFIC_HEAT, h.phase, h.orientation, h.x), 2e-3 * h.divisor / 60)
        << h.id << " " << h.phase;
  // Strontium oxide's solid specific heat: its last segment meets the third
  // at 1041 K; the heat capacity is continuous at 900 K.
  EXPECT_NEAR(value(SRO, P::SPECIFIC_HEAT, 0, -1, 1041 - 1e-6), value(SRO, P::SPECIFIC_HEAT, 0, -1, 1041 + 1e-6), 1e-5);
  EXPECT_NEAR(value(SRO, P::HEAT_CAPACITY, 0, -1, 900 - 1e-6), value(SRO, P::HEAT_CAPACITY, 0, -1, 900 + 1e-6), 1e-6);
  // Samarium sesquioxide's Poisson's ratio and bulk modulus from E and G.
  for (double x = 300; x < 1670; x += 110) {
    const double E = value(SM2O3, P::ELASTIC_MODULUS, 0, -1, x), G = value(SM2O3, P::SHEAR_MODULUS, 0, -1, x);
    EXPECT_NEAR(E / (2 * G) - 1, value(SM2O3, P::POISSONS_RATIO, 0, -1, x), 1e-3) << x;
    EXPECT_NEAR(1.0, value(SM2O3, P::BULK_MODULUS, 0, -1, x) * 3 * (3 * G - E) / (E * G), 5e-3) << x;
  }
}

}  // namespace
