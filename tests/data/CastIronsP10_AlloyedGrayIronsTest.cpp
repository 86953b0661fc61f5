// The alloyed gray irons of zDefineCastIronsP10: the records in load order,
// the expansion, density and coefficients that follow one another, the
// conductivity lines of the alloying study, and the labels, notes and
// ranges the sets carry.
#include <gtest/gtest.h>

#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& alloyedGrayIrons() {
  static const CastIrons c(10, 10, 70, 23);
  return c;
}

const long EXPANDING[] = {331, 332, 336, 337, 338, 339};

}  // namespace

TEST(CastIronsP10, TwentyThreeGrayIronsFrom319To341) {
  const CastIrons& r = alloyedGrayIrons();
  std::vector<long> ids;
  for (long uid = 319; uid <= 341; ++uid) ids.push_back(uid);
  expectRecordsInARow(r, ids);
  const Material& niResist = r.byId(333);
  EXPECT_EQ("GGL-NiCuCr1563", str(niResist.getMaterialStandard(MaterialStandardsEnums::ISO_EN_DIN)));
  EXPECT_EQ("L-NiCuCr 15 6 3", str(niResist.getOtherNames()));
  const struct {
    long uid;
    double density;
  } singles[] = {{319, 7.2}, {330, 7.2}, {333, 7.5}, {334, 7.15}, {335, 7.0}, {340, 7.15}, {341, 7.15}};
  for (const auto& s : singles) {
    const BlockOfData& rho = r.at(s.uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << s.uid;
    EXPECT_EQ(s.density, valueAt(rho, P::DENSITY, 293.15)) << s.uid;
    EXPECT_TRUE(rho.getReference().empty()) << s.uid;
  }
}

// Each iron with expansion data: the density follows its room-temperature
// value and the expansion, the coefficients are the expansion's slope and
// secant from 293.0 K, the only reference temperature but 0.
TEST(CastIronsP10, ExpansionDensityAndCoefficientsFollowOneAnother) {
  const CastIrons& r = alloyedGrayIrons();
  for (long uid : EXPANDING) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    const BlockOfData& mte = r.at(uid, P::MTE, 0);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), nullptr, 0.001);
    expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0), mte, 303, 0.002);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    EXPECT_EQ(0.0, r.at(uid, P::CTE, 0).getRefTemperatureK());
    EXPECT_EQ(293.0, dll.getTemperature(0));
  }
  for (long uid : {337, 338}) EXPECT_TRUE(r.at(uid, P::MTE, 0).getNote().empty()) << uid;
}

// The cylinder-head irons store their conductivity at orientation level by
// hardness; the moduli of the diesel irons run to 873.16 K (336) and
// 823.16 K (339 to 341), 340's without a note.
TEST(CastIronsP10, LabelsNotesAndRanges) {
  const CastIrons& r = alloyedGrayIrons();
  EXPECT_EQ("hardness HB 239", r.orientationLabel(331, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("hardness HB 195", r.orientationLabel(332, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(nullptr, r.find(331, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(873.16, r.at(336, P::ELASTIC_MODULUS, 0).getTemperature(1));
  for (long uid : {339, 340, 341}) EXPECT_EQ(823.16, r.at(uid, P::ELASTIC_MODULUS, 0).getTemperature(1)) << uid;
  EXPECT_TRUE(r.at(340, P::ELASTIC_MODULUS, 0).getNote().empty());
  EXPECT_EQ(
      "hardness HB 239, material for diesel cylinder heads, "
      "calculated from the linear expansion and the room temperature density",
      str(r.at(331, P::DENSITY, 0).getNote()));
}

// The pearlitic irons' lines fall by the quoted 0.5 Cu iron's share from
// 20 C to 400 C; copper lowers the conductivity step by step; the
// austenitic Ni-Resist and Nicrosilal conduct more when hot.
TEST(CastIronsP10, AlloyingConductivityLines) {
  const CastIrons& r = alloyedGrayIrons();
  auto k = [&](long uid, double T) {
    return valueAt(r.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
  };
  const double fall = k(319, 673.16) / k(319, 293);
  for (long uid : {320, 321, 322, 323, 324, 325, 326, 327, 328, 330})
    EXPECT_NEAR(fall, k(uid, 673.16) / k(uid, 293), 1e-4) << uid;
  for (long uid = 319; uid < 323; ++uid) EXPECT_GT(k(uid, 293), k(uid + 1, 293)) << uid;
  for (long uid : {333, 335}) EXPECT_GT(k(uid, 673.16), k(uid, 293)) << uid;
}
