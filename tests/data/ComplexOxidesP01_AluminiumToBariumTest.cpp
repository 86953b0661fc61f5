// The doped mullites, aluminium borate, silicate, titanate and niobate and the
// barium aluminate, ferrite and hollandite (zDefineComplexOxidesP01): the
// record table, the expansion groups per axis, the heat-capacity pairs that
// carry the molecular weight, and the relations between the supplied sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long CR_MULLITE = 488, FE_MULLITE = 489, BORATE = 490, AL2SIO5 = 15677, AL2TIO5 = 491, ALNBO4 = 492,
               BAAL2O4 = 9259, BAFE2O4 = 15829, HOLLANDITE = 494;
const Oxides& run() { return classRun(1, 60, 10); }
double value(long uid, int p, int o, double x) { return run().value(uid, p, 0, o, x); }

std::string borateComposition() {
  int count = 3;
  int elements[] = {12, 4, 7};
  double atoms[] = {18, 4, 33};
  return str(CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(atomicWeights(), &count, elements, atoms,
                                                                "9 CC(Al2O3)CC - 2 CC(B2O3)CC (9A2B)"));
}

TEST(ComplexOxidesP01_AluminiumToBarium, RecordsInOrder) {
  const int separators[] = {6};
  const MaterialRow materials[] = {
      {0, CR_MULLITE, "mullite + 11.5 CC(Cr2O3)CC", "Al Si Cr O", "27.1 Al, 6.4 Si, 5.2 Cr, 61.3 O (wt %)", 12, 0},
      {1, FE_MULLITE, "mullite + 10.3 CC(Fe2O3)CC", "Al Si Fe O", "28.0 Al, 6.2 Si, 4.6 Fe, 61.2 O (wt %)", 12, 0},
      {2, BORATE, "9 CC(Al2O3)CC - 2 CC(B2O3)CC (9A2B)", "Al B O " + str(CompoStr::COMPLEX_OXIDES_FAMILY),
       borateComposition(), 13, 0},
      {3, AL2SIO5, "CC(Al2SiO5)CC", "Al Si O", formula({{12, 2}, {13, 1}, {7, 5}}), 6, 1},
      {4, AL2TIO5, "CC(Al2TiO5)CC", "Al Ti O", formula({{12, 2}, {21, 1}, {7, 5}}), 17, 0},
      {5, ALNBO4, "CC(AlNbO4)CC", "Al Nb O", formula({{12, 1}, {40, 1}, {7, 4}}), 4, 1},
      {7, BAAL2O4, "CC(BaAl2O4)CC", "Ba Al O", formula({{55, 1}, {12, 2}, {7, 4}}), 5, 0},
      {8, BAFE2O4, "CC(BaFe2O4)CC", "Ba Fe O", formula({{55, 1}, {25, 2}, {7, 4}}), 2, 0},
      {9, HOLLANDITE, "CC(BaAl2Ti5O14)CC (Hollandite)", "Ba Al Ti O", formula({{55, 1}, {12, 2}, {21, 5}, {7, 14}}), 4,
       0},
  };
  expectRecords(run(), separators, materials);
  const struct {
    int position;
    const char* otherNames;
  } names[] = {{2, "9A2B"}, {3, "sillimanite andalusite kyanite"}, {5, "NbAlO4"}, {7, "aluminates"}, {0, ""}};
  for (const auto& n : names) EXPECT_EQ(n.otherNames, str(run().record(n.position).getOtherNames()));
}

// The doped mullites' expansion starts at 273 K, referred to 293 K; the
// iron-doped one has one segment per set and expands at a constant rate per
// axis, so its CTE and MTE are one text; both share the c-axis dL/L.
TEST(ComplexOxidesP01_AluminiumToBarium, DopedMulliteAxes) {
  for (long uid : {CR_MULLITE, FE_MULLITE})
    for (int p : {P::DL_L, P::MTE, P::CTE})
      for (int o = 0; o < 4; ++o) {
        const BlockOfData& d = run().at(uid, p, 0, o);
        EXPECT_DOUBLE_EQ(273, d.getTemperature(0)) << uid << " " << p << " " << o;
        EXPECT_DOUBLE_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK()) << uid << " " << p << " " << o;
        if (uid == FE_MULLITE) {
          EXPECT_EQ(1, d.getNumOfEqu()) << p << " " << o;
        }
      }
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ(str(run().at(FE_MULLITE, P::CTE, 0, o).getEquation(0)),
              str(run().at(FE_MULLITE, P::MTE, 0, o).getEquation(0)))
        << o;
  EXPECT_EQ(str(run().at(CR_MULLITE, P::CTE, 0, 3).getEquation(0)),
            str(run().at(CR_MULLITE, P::MTE, 0, 3).getEquation(0)));
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(CR_MULLITE, P::DL_L, 0, 3), run().at(FE_MULLITE, P::DL_L, 0, 3)));
  // The chromia-doped mullite's inner breakpoints per axis and property.
  const struct {
    int p, o;
    double inner;
  } inner[] = {{P::DL_L, 1, 473}, {P::DL_L, 2, 423}, {P::DL_L, 0, 423}, {P::CTE, 1, 523}, {P::CTE, 2, 473},
               {P::CTE, 0, 473},  {P::MTE, 1, 573},  {P::MTE, 2, 585},  {P::MTE, 0, 570}};
  for (const auto& b : inner) EXPECT_DOUBLE_EQ(b.inner, run().at(CR_MULLITE, b.p, 0, b.o).getTemperature(1)) << b.p;
  for (double x = 300; x <= 1173; x += 50) {
    const double mean =
        (value(FE_MULLITE, P::CTE, 1, x) + value(FE_MULLITE, P::CTE, 2, x) + value(FE_MULLITE, P::CTE, 3, x)) / 3;
    EXPECT_NEAR(mean, value(FE_MULLITE, P::CTE, 0, x), 1e-12) << x;
  }
}

// Lattice-based polycrystals are the mean of their axes; aluminium
// titanate's c-axis contracts.  Each density follows its polycrystal's or
// the phase's expansion.
TEST(ComplexOxidesP01_AluminiumToBarium, LatticeExpansionAndDensities) {
  for (long uid : {BORATE, AL2TIO5})
    for (double x = 300; x <= 1200; x += 50) {
      const double mean = (value(uid, P::DL_L, 1, x) + value(uid, P::DL_L, 2, x) + value(uid, P::DL_L, 3, x)) / 3;
      EXPECT_NEAR(mean, value(uid, P::DL_L, 0, x), 2e-6) << uid << " at " << x;
    }
  EXPECT_LT(value(AL2TIO5, P::DL_L, 3, 1200), 0);
  EXPECT_LT(value(AL2TIO5, P::CTE, 3, 600), 0);
  expectDensityFollowsExpansion(run().at(BORATE, P::DENSITY, 0), run().at(BORATE, P::DL_L, 0, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(AL2TIO5, P::DENSITY, 0), run().at(AL2TIO5, P::DL_L, 0, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(BAAL2O4, P::DENSITY, 0), run().at(BAAL2O4, P::DL_L, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(HOLLANDITE, P::DENSITY, 0), run().at(HOLLANDITE, P::DL_L, 0), 2e-4);
  EXPECT_EQ("", str(run().at(HOLLANDITE, P::DL_L, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(run().at(HOLLANDITE, P::CTE, 0).note));
}

// A heat capacity written twice: the specific-heat pass appends the
// record's molecular-weight text to every segment.
TEST(ComplexOxidesP01_AluminiumToBarium, HeatCapacityPairsCarryTheMolecularWeight) {
  const struct {
    long uid;
    int position, orientation;
    double end;
  } pairs[] = {{AL2SIO5, 3, 0, 1800.16}, {AL2SIO5, 3, 1, 1800.16}, {AL2SIO5, 3, 2, 1600.16}, {BAFE2O4, 8, -1, 1300.16}};
  const char* polymorphs[] = {"sillimanite", "andalusite", "kyanite"};
  for (const auto& c : pairs) {
    const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, 0, c.orientation);
    const BlockOfData& sh = run().at(c.uid, P::SPECIFIC_HEAT, 0, c.orientation);
    const std::string mw = str(run().record(c.position).getMolecularWeightStr());
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k < hc.getNumOfEqu(); ++k)
      EXPECT_EQ(str(hc.getEquation(k)) + mw, str(sh.getEquation(k))) << c.uid << " " << k;
    EXPECT_DOUBLE_EQ(c.end, hc.getTemperature(hc.getNumOfEqu()));
    EXPECT_EQ(4, hc.getEquationType());
    EXPECT_EQ("970", str(hc.getAddEditHistoryVersionStr()));
    if (c.orientation >= 0) {
      EXPECT_EQ(polymorphs[c.orientation], run().orientationLabel(c.uid, P::HEAT_CAPACITY, 0, c.orientation));
    }
  }
  EXPECT_EQ(3, run().at(BAFE2O4, P::SPECIFIC_HEAT, 0).getNumOfEqu());
  EXPECT_TRUE(run().at(AL2SIO5, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ("988", str(run().at(AL2SIO5, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  // The polynomial pairs are the heat capacity per molar mass, the barium
  // aluminate's drop at its phase change included.
  const struct {
    long uid;
    int position;
    double x;
  } molar[] = {{AL2TIO5, 4, 47},  {AL2TIO5, 4, 500}, {AL2TIO5, 4, 1500}, {ALNBO4, 5, 800},
               {BAAL2O4, 7, 599}, {BAAL2O4, 7, 601}, {BAAL2O4, 7, 1500}};
  for (const auto& m : molar)
    EXPECT_NEAR(run().record(m.position).getMolecularWeight(),
                value(m.uid, P::HEAT_CAPACITY, -1, m.x) / value(m.uid, P::SPECIFIC_HEAT, -1, m.x), 0.01)
        << m.uid << " at " << m.x;
  EXPECT_GT(value(BAAL2O4, P::SPECIFIC_HEAT, -1, 599), value(BAAL2O4, P::SPECIFIC_HEAT, -1, 601) * 1.05);
  EXPECT_DOUBLE_EQ(47, run().at(AL2TIO5, P::HEAT_CAPACITY, 0).getTemperature(0));
}

// The hot-pressed titanate and niobate: conductivity from diffusivity,
// specific heat and density, on the orientation "hot-pressed"; the niobate's
// density is a single value of its monoclinic form.
TEST(ComplexOxidesP01_AluminiumToBarium, ConductivityFromDiffusivity) {
  const BlockOfData& density = run().at(ALNBO4, P::DENSITY, 0, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_EQ("monoclinic", run().orientationLabel(ALNBO4, P::DENSITY, 0, 0));
  const struct {
    long uid;
    int diffusivityOrientation;
  } rows[] = {{AL2TIO5, -1}, {ALNBO4, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ("hot-pressed", run().orientationLabel(r.uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TD_SH_DENSITY),
              str(run().at(r.uid, P::THERMAL_CONDUCTIVITY, 0, 0).reference));
    EXPECT_EQ(nullptr, run().find(r.uid, P::THERMAL_CONDUCTIVITY, 0));
    for (double x = 293; x <= 1173.16; x += 40) {
      const double rho = r.uid == ALNBO4 ? 4.31 : value(r.uid, P::DENSITY, -1, std::fmin(x, 1200));
      const double k = 4.184 * value(r.uid, P::THERMAL_DIFFUSIVITY, r.diffusivityOrientation, x) *
                       value(r.uid, P::SPECIFIC_HEAT, -1, x) * rho;
      EXPECT_NEAR(1.0, value(r.uid, P::THERMAL_CONDUCTIVITY, 0, x) / k, 0.03) << r.uid << " at " << x;
    }
  }
  EXPECT_EQ("hot-pressed", run().orientationLabel(ALNBO4, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_NE(nullptr, run().find(AL2TIO5, P::THERMAL_DIFFUSIVITY, 0));
}

}  // namespace
