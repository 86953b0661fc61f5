// The sulfuric acid and water mixtures (zDefineAcidsP02): one record whose
// orientations are water and 10 to 50 wt % acid, each set carrying its
// liquid's composition, with the resistivity and conductivity loops of 15
// to 45 wt %.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcidsP00_Support.h"
#include "model/Orientation.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace acids00;

constexpr long MIX = 18490;

// Orientation k holds 5k + 5 wt % acid, so k = 1 gives 10, k = 5 gives 30 and k = 9 gives 50;
// water stands apart at k = 0, where the formula would give 5. The text serves both as the
// expected orientation name and as the input from which the expected composition is worked out, so
// its spelling matters to both checks.
std::string label(int k) {
  if (k == 0) return "CC(H2O)CC";
  const int a = 5 * k + 5;
  return std::to_string(a) + " CC(H2SO4)CC, " + std::to_string(100 - a) + " CC(H2O)CC (wt %)";
}

}  // namespace

TEST(AcidsP00_SulfuricAcidMixtures, TheRecord) {
  const Acids& r = sulfuricAcidMixtures();
  // The end index is one past the last record: the class adds exactly one, and the slot after it
  // must still carry the unused ID -1.
  EXPECT_EQ(r.start() + 1, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const Material& m = r.record(0);
  EXPECT_EQ(MIX, m.getUniqueID());
  EXPECT_EQ("CC(H2SO4)CC - CC(H2O)CC " + str(PhaseOrientationNames::MIXTURES) + " (sulfuric acid/water)", str(m.getFullName()));
  FeAlloysTest::expectDesignations(m, {{MaterialStandardsEnums::CAS, "7664-93-9 / 7732-18-5"}, {MaterialStandardsEnums::EC, "231-639-5 / 231-791-2"}});
  EXPECT_EQ("H S O", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTmp());
  // The 34 sets are ten densities, ten viscosities, and seven resistivities and seven
  // conductivities for k = 2 to 8, so a set added or lost anywhere shows up in these totals.
  EXPECT_EQ(24, countSets(m).curves);
  EXPECT_EQ(10, countSets(m).singles);
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData&) { EXPECT_EQ(1, q) << p; });
}

// Each orientation: its label, its liquid's composition on every set, a
// density rising with the acid share; the loops at 15 to 45 wt % only.
TEST(AcidsP00_SulfuricAcidMixtures, OrientationsByComposition) {
  const Acids& r = sulfuricAcidMixtures();
  // Lowest temperature of each viscosity curve in kelvin, indexed by k. It does not fall steadily
  // with the acid share: the minimum, 223, is at k = 6 and 7 (35 and 40 wt %).
  const double lows[] = {265, 273, 273, 263, 253, 243, 223, 223, 233, 243};
  double density = 0;
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(label(k), str(r.orientation(MIX, P::DENSITY, 1, k)->getName()));
    // Water is a single compound, so its text comes from the atom counts, two of element index 0
    // and one of index 7; the mixtures go through the weight-percent label.
    const std::string batch = k == 0 ? SimpleOxidesTest::formulaComposition({{0, 2}, {7, 1}})
                                     : str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), label(k).c_str()));
    DataTest::forEachDataSet(r.record(0), [&](int p, int, int o, const BlockOfData& d) {
      if (o == k) { EXPECT_EQ(batch, str(d.composition.getComposition())) << p; }
    });
    const double rho = valueAt(r.at(MIX, P::DENSITY, 1, k), P::DENSITY, 293.15);
    EXPECT_GT(rho, density);
    density = rho;
    const BlockOfData& mu = r.at(MIX, P::VISCOSITY, 1, k);
    EXPECT_EQ(lows[k], mu.getTemperature(0));
    EXPECT_EQ(k == 0 ? 423.15 : 303.15, mu.getTemperature(1));
    EXPECT_EQ(k == 0 ? "882 952" : "992", str(mu.getAddEditHistoryVersionStr()));
    EXPECT_EQ(k == 0 ? 9 : 8, (int)mu.getEquationType());
    // True for 15 to 45 wt %. Comparing it with the lookup result also requires both sets to be
    // absent at k = 0, 1 and 9.
    const bool loop = k >= 2 && k <= 8;
    EXPECT_EQ(loop, r.find(MIX, P::ELECTRICAL_RESISTIVITY, 1, k) != nullptr);
    EXPECT_EQ(loop, r.find(MIX, P::ELECTRICAL_CONDUCTIVITY, 1, k) != nullptr);
    if (loop) {
      const BlockOfData& rho_e = r.at(MIX, P::ELECTRICAL_RESISTIVITY, 1, k);
      const BlockOfData& sigma = r.at(MIX, P::ELECTRICAL_CONDUCTIVITY, 1, k);
      FeAlloysTest::expectSameCurve(rho_e, sigma);
      EXPECT_EQ("", str(rho_e.note));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
    }
  }
  EXPECT_EQ(str(CommonData::WATER_LIQUID_EQN_VISCO.str()), str(r.at(MIX, P::VISCOSITY, 1, 0).getEquation(0)));
  // 1933 viscosities for 10 and 50 wt %, the 1934 report for the rest.
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(k == 1 || k == 9, str(r.at(MIX, P::VISCOSITY, 1, k).getReference()).find("The viscosity of sulphuric-acid") != std::string::npos) << k;
}

// The solutions conduct best near 30 wt % and thicken with the acid share.
TEST(AcidsP00_SulfuricAcidMixtures, ConductivityPeaksNearThirtyPercent) {
  const Acids& r = sulfuricAcidMixtures();
  double best = 0;
  int at = -1;
  for (int k = 2; k <= 8; ++k) {
    const double s = valueAt(r.at(MIX, P::ELECTRICAL_CONDUCTIVITY, 1, k), P::ELECTRICAL_CONDUCTIVITY, 298);
    // The comma keeps both assignments under the condition, so the peak value and its orientation
    // move together.
    if (s > best) best = s, at = k;
  }
  // k = 5 is 30 wt % and k = 6 is 35, the two steps allowed for the peak.
  EXPECT_TRUE(at == 5 || at == 6) << at;
  // Starts at 2 because each mixture is compared with the one before it, leaving water out; 293 K
  // lies inside all these curves, which begin at 273 K or below and end at 303.15 K.
  for (int k = 2; k <= 9; ++k)
    EXPECT_GT(valueAt(r.at(MIX, P::VISCOSITY, 1, k), P::VISCOSITY, 293), valueAt(r.at(MIX, P::VISCOSITY, 1, k - 1), P::VISCOSITY, 293)) << k;
}
