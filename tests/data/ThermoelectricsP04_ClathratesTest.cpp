// zDefineThermoelectricsP04: type-I and type-VIII clathrates.  What could
// slip: the per-property names of one phase index, the density held at
// orientation level beside phase-level elastic constants, the note builder
// of each pair, the sample without carriers, and the carriers' signs and
// resistivities.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p04() {
  static const Thermoelectrics run(4, 4, 25, 12);
  return run;
}

TEST(ThermoelectricsP04, RecordsSeparatorsAndLabels) {
  const long ids[] = {-1, 15644, -1, 15546, -1, 15426, 15427, 15454, 15455, -1, 15603, 15581};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ids[i], p04().record(i).getUniqueID()) << i;
  const Material& au = p04().record(1);
  EXPECT_EQ("CC(Ba7.8Au4.6Si41.4)CC", str(DataTest::phaseLabel(au, SEEBECK, 1)));
  EXPECT_EQ("CC(Ba7.6Au4.5Si41.5)CC", str(DataTest::phaseLabel(au, RES, 1)));
  EXPECT_EQ("CC(Ba8Si46)CC", str(DataTest::orientationLabel(au, DefinePropNames::DENSITY, 0, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(au, DefinePropNames::DENSITY, 0));
  EXPECT_EQ("CC(Ba8Si46)CC", str(DataTest::phaseLabel(au, DefinePropNames::ELASTIC_MODULUS, 0)));
  EXPECT_NE(nullptr, DataTest::dataSet(au, DefinePropNames::ELASTIC_MODULUS, 0));
}

// The Ba-Au-Si pairs are given as resistivities, the Ba8Cu4.8Si41.2 ones as
// conductivities; the x = 0.6 crystal states no carriers.
TEST(ThermoelectricsP04, PairNotesAndTheSampleWithoutCarriers) {
  const Material &au = p04().record(1), &cu = p04().record(3), &bgis = p04().record(10);
  EXPECT_EQ(str(set(au, RES, 0).getNote()) + ", calculated as the reciprocal of the resistivity",
            str(set(au, COND, 0).getNote()));
  EXPECT_EQ(
      "elemental powders melted and annealed at $$800C$$ for 10 days, crushed, hot-pressed at $$680C$$ and SS(56 "
      "MPa)SS for 1 h in argon, 77% dense, 60 nm grain size, n-type, calculated as the reciprocal of the conductivity",
      str(set(cu, RES, 0, 0).getNote()));
  const std::string x06 = str(set(bgis, SEEBECK, 1, 4).getNote());
  EXPECT_EQ(x06.size() - 6, x06.rfind("n-type"));
}

// p-type Au-rich samples positive, the n-type samples negative; where the
// notes state carriers the crystals' resistivities give 1 / (n e mu) at
// 293 K.
TEST(ThermoelectricsP04, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0, resistivities = 0;
  for (int i = 0; i < p04().count(); ++i) {
    signs += expectRecordCarrierSigns(p04().record(i));
    resistivities += expectStatedCarrierResistivities(p04().record(i), 0.03);
  }
  EXPECT_EQ(24, signs);
  EXPECT_EQ(5, resistivities);
}

}  // namespace
