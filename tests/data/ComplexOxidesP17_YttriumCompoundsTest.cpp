// The yttrium garnets, orthoferrite, niobate, silicates and tantalate
// (zDefineComplexOxidesP17): the record table without separators, the heat
// pairs by loop and by fixed molar mass, the iron garnet's Curie peak and
// its crystal moduli, the doped gallium garnets as orientations with their
// samples, the silicates' axes per phase, and the histories.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long YIG = 641, YGAG = 643, YSAG = 644, YFEO3 = 16077, YNBO4 = 647, Y2SIO5 = 637, Y2SI2O7 = 638, Y3TAO7 = 648;
const Oxides& run() { return classRun(17, 1000, 11); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, AL = 12, SI = 13, SC = 20, CR = 23, FE = 25, GA = 30, Y = 38, NB = 40, IN = 48, ND = 59, ER = 67,
              TA = 72;

// Eleven materials and no separator.
TEST(ComplexOxidesP17_YttriumCompounds, RecordsInOrder) {
  const MaterialRow materials[] = {
      {0, YIG, "CC(Y3Fe5O12)CC (YIG)", "Y Fe O", formula({{Y, 3}, {FE, 5}, {O, 12}}), 12, 0},
      {1, 642, "CC(Y3Fe4GaO12)CC", "Y Fe Ga O", formula({{Y, 3}, {FE, 4}, {GA, 1}, {O, 12}}), 3, 0},
      {2, YGAG, "CC(Y3Ga5O12)CC (YGaG)", "Y Ga O", formula({{Y, 3}, {GA, 5}, {O, 12}}), 4, 0},
      {3, YSAG, "CC(Y3Sc2Al3O12)CC (YSAG)", "Y Sc Al O", formula({{Y, 3}, {SC, 2}, {AL, 3}, {O, 12}}), 4, 1},
      {4, 645, "CC(Y3(Y0.5Ga1.5)Ga3O12)CC", "Y Ga O", atomic({{Y, 3.5}, {GA, 4.5}, {O, 12}}), 3, 0},
      {5, 646, "CC(Y3(In0.6Ga1.4)Ga3O12)CC", "Y In Ga O", atomic({{Y, 3}, {IN, 0.6}, {GA, 4.4}, {O, 12}}), 3, 0},
      {6, YFEO3, "CC(YFeO3)CC", "Y Fe O", formula({{Y, 1}, {FE, 1}, {O, 3}}), 2, 1},
      {7, YNBO4, "CC(YNbO4)CC", "Y Nb O", formula({{Y, 1}, {NB, 1}, {O, 4}}), 2, 1},
      {8, Y2SIO5, "CC(Y2SiO5)CC", "Y Si O", formula({{Y, 2}, {SI, 1}, {O, 5}}), 26, 0},
      {9, Y2SI2O7, "CC(Y2Si2O7)CC", "Y Si O", formula({{Y, 2}, {SI, 2}, {O, 7}}), 13, 0},
      {10, Y3TAO7, "CC(Y3TaO7)CC", "Y Ta O", formula({{Y, 3}, {TA, 1}, {O, 7}}), 2, 1},
  };
  expectMaterials(run(), materials);
  EXPECT_EQ(run().start() + 11, run().end());
  EXPECT_EQ(0u, str(run().byId(YIG).getMaterialNote()).find("Debye temperature near $$267C$$, "));
}

// The orthoferrite's pair comes from one loop; the other three divide each
// coefficient by the molar mass the source takes; the iron garnet's heat
// capacity peaks at the Curie point, its inner breakpoint.
TEST(ComplexOxidesP17_YttriumCompounds, HeatPairs) {
  expectLoopedHeatPair(run(), YFEO3, 0, -1);
  const struct {
    long uid;
    double factor;
  } pairs[] = {{YIG, 737.9}, {YNBO4, 245.81}, {Y3TAO7, 559.66}};
  for (const auto& c : pairs) {
    const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, 0);
    for (int i = 0; i <= 30; ++i) {
      const double x = hc.getTemperature(0) + (hc.getTemperature(hc.getNumOfEqu()) - hc.getTemperature(0)) * i / 30;
      EXPECT_NEAR(c.factor, value(c.uid, P::HEAT_CAPACITY, 0, -1, x) / value(c.uid, P::SPECIFIC_HEAT, 0, -1, x),
                  1e-6 * c.factor)
          << c.uid << " at " << x;
    }
  }
  const double peak = value(YIG, P::HEAT_CAPACITY, 0, -1, 560);
  for (double x : {293.0, 500.0, 650.0, 700.0}) EXPECT_LT(value(YIG, P::HEAT_CAPACITY, 0, -1, x), peak) << x;
  EXPECT_DOUBLE_EQ(700, run().at(YIG, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(2));
  EXPECT_DOUBLE_EQ(700.16, run().at(YIG, P::HEAT_CAPACITY, 0).getTemperature(2));
}

// The iron garnet's Poisson ratio and bulk modulus along [100] follow from
// its E and G there: E = 2G (1 + v), B = EG / 3 (3G - E); its moduli dip
// between the inner breakpoints at the Curie point and end below their
// room-temperature values.
TEST(ComplexOxidesP17_YttriumCompounds, IronGarnetModuli) {
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS}) {
    const BlockOfData& d = run().at(YIG, p, 0, 0);
    const double middle = (d.getTemperature(1) + d.getTemperature(2)) / 2;
    EXPECT_LT(value(YIG, p, 0, 0, middle), value(YIG, p, 0, 0, d.getTemperature(1))) << p;
    EXPECT_LT(value(YIG, p, 0, 0, middle), value(YIG, p, 0, 0, d.getTemperature(2))) << p;
    EXPECT_LT(value(YIG, p, 0, 0, d.getTemperature(3)), value(YIG, p, 0, 0, 293)) << p;
  }
  EXPECT_EQ("along the [110] direction", run().orientationLabel(YIG, P::ELASTIC_MODULUS, 0, 1));
  for (double x = 293; x <= 858; x += 15) {
    const double e = value(YIG, P::ELASTIC_MODULUS, 0, 0, x), g = value(YIG, P::SHEAR_MODULUS, 0, 0, x);
    EXPECT_NEAR(1.0, 2 * g * (1 + value(YIG, P::POISSONS_RATIO, 0, 0, x)) / e, 0.01) << x;
    EXPECT_NEAR(1.0, e * g / (3 * (3 * g - e)) / value(YIG, P::BULK_MODULUS, 0, 0, x), 0.02) << x;
  }
}

// The doped gallium garnets are orientations 1 to 3 of the conductivity,
// each with its formula as the label and its sample; at 20 K the
// erbium-rich crystal conducts least.
TEST(ComplexOxidesP17_YttriumCompounds, DopedGalliumGarnets) {
  const struct {
    int orientation;
    const char* label;
    std::vector<SimpleOxidesTest::Atoms> atoms;
  } crystals[] = {{1, "CC(Y2.93Sc1.45Ga3.62O12)CC", {{Y, 2.93}, {SC, 1.45}, {GA, 3.62}, {O, 12}}},
                  {2,
                   "CC(Y2.95Nd0.05Sc1.72Cr0.03Ga3.25O12)CC",
                   {{Y, 2.95}, {ND, 0.05}, {SC, 1.72}, {CR, 0.03}, {GA, 3.25}, {O, 12}}},
                  {3,
                   "CC(Y2.07Er0.93Sc1.45Cr0.03Ga3.52O12)CC",
                   {{Y, 2.07}, {ER, 0.93}, {SC, 1.45}, {CR, 0.03}, {GA, 3.52}, {O, 12}}}};
  for (const auto& c : crystals) {
    const BlockOfData& k = run().at(YSAG, P::THERMAL_CONDUCTIVITY, 0, c.orientation);
    EXPECT_EQ(c.label, run().orientationLabel(YSAG, P::THERMAL_CONDUCTIVITY, 0, c.orientation));
    EXPECT_EQ(atomic(c.atoms), str(k.composition.getComposition()));
    EXPECT_EQ(3, k.getEquationType());
    EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
  }
  EXPECT_LT(value(YSAG, P::THERMAL_CONDUCTIVITY, 0, 3, 20), value(YSAG, P::THERMAL_CONDUCTIVITY, 0, 2, 20));
  EXPECT_LT(value(YSAG, P::THERMAL_CONDUCTIVITY, 0, 2, 20), value(YSAG, P::THERMAL_CONDUCTIVITY, 0, 1, 20));
  const BlockOfData& rho = run().at(YSAG, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// Each silicate phase's polycrystal expands as the mean of its axes, and
// its density follows that expansion; the forms are phases "X1", "X2" and
// "delta".
TEST(ComplexOxidesP17_YttriumCompounds, SilicateAxes) {
  const struct {
    long uid;
    int phase;
    const char* label;
  } phases[] = {{Y2SIO5, 0, "X1"}, {Y2SIO5, 1, "X2"}, {Y2SI2O7, 0, "delta"}};
  for (const auto& s : phases) {
    EXPECT_EQ(s.label, run().phaseLabel(s.uid, P::DL_L, s.phase));
    for (double x = 293; x <= 1473; x += 100) {
      double mean = 0;
      for (int o = 1; o <= 3; ++o) mean += value(s.uid, P::DL_L, s.phase, o, x) / 3;
      EXPECT_NEAR(mean, value(s.uid, P::DL_L, s.phase, 0, x), 1e-9) << s.label << " at " << x;
    }
    SCOPED_TRACE(s.label);
    expectDensityFollowsExpansion(run().at(s.uid, P::DENSITY, s.phase), run().at(s.uid, P::DL_L, s.phase, 0), 3e-4);
  }
  expectDensityFollowsExpansion(run().at(YGAG, P::DENSITY, 0), run().at(YGAG, P::DL_L, 0), 3e-4);
  expectDensityFollowsExpansion(run().at(YIG, P::DENSITY, 0), run().at(YIG, P::DL_L, 0), 1e-3);
  EXPECT_EQ("monoclinic", run().orientationLabel(YNBO4, P::DENSITY, 0, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(Y3TAO7, P::DENSITY, 0, 0));
}

// The iron garnet's heat pair and diffusivity carry "948 970" and its moduli
// "978", the doped gallium garnets "988", the orthoferrite's density "988"
// and its heat pair "970"; the rest the default.
TEST(ComplexOxidesP17_YttriumCompounds, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 11, [&](long uid, int p, int, int o) {
    const bool heat = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
    if (uid == YIG && (heat || p == P::THERMAL_DIFFUSIVITY)) return byDefault + " 970";
    if (uid == YIG && p != P::THERMAL_CONDUCTIVITY && p != P::DL_L && p != P::DENSITY && p != P::MTE)
      return std::string("978");
    if (uid == YSAG && o > 0) return std::string("988");
    if (uid == YFEO3) return std::string(heat ? "970" : "988");
    return byDefault;
  });
}

}  // namespace
