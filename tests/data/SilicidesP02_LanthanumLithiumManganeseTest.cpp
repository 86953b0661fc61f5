// The lanthanum, lithium and manganese silicides (zDefineSilicidesP02):
// records and separators, the manganese silicides' heat-capacity pairs, the
// lithium silicides' separate specific-heat fits and pressed-powder phase,
// and the lanthanum silicides' axis sets.
#include <gtest/gtest.h>

#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/SilicidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& third() {
  static const Silicides s(2, 2, 35, 12);
  return s;
}

}  // namespace

TEST(SilicidesP02, RecordsSeparatorsAndSetCounts) {
  const Silicides& r = third();
  expectRecordsAndSets(r, {2605, 2606, -1, 12452, 12453, 12454, 12455, 12763, -1, 2608, 15958, 15959},
                       {9, 9, 0, 4, 7, 4, 4, 2, 0, 4, 2, 4});
  EXPECT_EQ(0.0, r.byId(2605).getMolecularWeight());
  EXPECT_EQ(1548.0, r.byId(2608).getTmp());
  EXPECT_EQ(1573.0, r.byId(15959).getTmp());
}

TEST(SilicidesP02, ManganeseSilicideHeatCapacities) {
  expectHeatCapacityPairs(third(), {{2608, 2, "970"}, {15958, 1, "970"}, {15959, 2, "970"}});
  // MnSi's melt: 18.8 cal/mol-K over its molar mass at every temperature.
  const BlockOfData& melt = third().at(2608, P::SPECIFIC_HEAT, 1);
  for (double T : {1548.0, 1800.0, 2000.0})
    EXPECT_NEAR(18.8 / third().byId(2608).getMolecularWeight(), valueAt(melt, P::SPECIFIC_HEAT, T), 1e-9);
}

// The lithium silicides' specific heats are fits of their own, within a
// fraction of a per cent of the heat capacity over the molar mass;
// Li13Si4's pressed powder is phase 1 and its density carries 948 974.
TEST(SilicidesP02, LithiumSilicides) {
  const Silicides& r = third();
  for (long uid : {12452, 12453, 12454, 12455, 12763}) {
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& sh = r.at(uid, P::SPECIFIC_HEAT, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, sh.getEquationType());
    const double mw = r.byId(uid).getMolecularWeight();
    for (double T : {100.0, 300.0, 600.0})
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, valueAt(sh, P::SPECIFIC_HEAT, T),
                  0.01 * valueAt(sh, P::SPECIFIC_HEAT, T))
          << uid << " " << T;
  }
  EXPECT_EQ("cold-pressed powder (68% dense)", r.phaseLabel(12453, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ("948 974", str(r.at(12453, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("cubic F43m", r.orientationLabel(12452, P::DENSITY, 0, 0));
  for (long uid : {2605, 2606}) expectAxisSets(r, uid);
  EXPECT_EQ("1.435313018E-05", str(r.at(2605, P::CTE, 0, 2).getEquation(0)));
}
