// zDefineThermoelectricsP02: AgTlTe with copper for silver, AgTl3Te2,
// Ag8SiTe6, Ag8Tl2Te5 and Ag9TlTe5 of nine compositions.  What could slip:
// the per-property phases of the two larger records, the specific heat made
// at load, a tested batch not carried on to the last set, the AgTlTe sample
// the previous class holds too, and resistivities off the carriers their
// labels state.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p02() {
  static const Thermoelectrics run(2, 2, 25, 5);
  return run;
}

const Material& cuDoped() { return p02().record(0); }
const Material& ag9TlTe5() { return p02().record(4); }

TEST(ThermoelectricsP02, RecordsAndTheirSets) {
  const long ids[] = {15663, 15664, 15652, 15665, 15653};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i], p02().record(i).getUniqueID());
  for (int i : {1, 3}) {
    EXPECT_EQ(1, FeAlloysTest::countSets(p02().record(i)).curves) << i;
    EXPECT_NE(nullptr, DataTest::dataSet(p02().record(i), K, 0)) << i;
  }
  // AgTlTe (Cu doped): conductivity in three phases, the others in two; six
  // copper contents in phase 1.
  EXPECT_EQ("average of all", str(DataTest::phaseLabel(cuDoped(), K, 2)));
  EXPECT_EQ(nullptr, DataTest::dataSet(cuDoped(), SEEBECK, 2));
  for (int o = 0; o < 6; ++o)
    for (int p : {SEEBECK, K, RES, COND}) EXPECT_NE(nullptr, DataTest::dataSet(cuDoped(), p, 1, o)) << p << " " << o;
  // Ag9TlTe5: conductivity phases 0 to 2 single values, 3 to 9 curves.
  for (int q = 0; q <= 9; ++q) EXPECT_EQ(q <= 2, set(ag9TlTe5(), K, q, 0).isSinglePointData()) << q;
}

// The specific heat of the three measured compositions is 0.23 J/g-K in
// cal/g-K; the last set carries the Te 5.5 batch; the measured compositions'
// single values start their notes with the 2005 preparation, the third
// composition's curves with the hot-pressing text.
TEST(ThermoelectricsP02, Ag9TlTe5ValuesBatchesAndNotes) {
  for (int q = 0; q <= 2; ++q) EXPECT_NEAR(0.23 / 4.184, valueAt(set(ag9TlTe5(), CP, q, 0), CP, 293.15), 1e-7) << q;
  const std::string te55 = str(set(ag9TlTe5(), K, 8, 0).getComposition());
  EXPECT_EQ(te55, str(set(ag9TlTe5(), K, 9, 0).getComposition()));
  EXPECT_NE(te55, str(set(ag9TlTe5(), K, 7, 0).getComposition()));
  const std::string single = str(set(ag9TlTe5(), K, 2, 0).getNote()),
                    curve = str(set(ag9TlTe5(), SEEBECK, 2, 0).getNote());
  EXPECT_EQ(0u, curve.find("elemental powders melted at $$1000C$$"));
  EXPECT_NE(single.substr(0, 20), curve.substr(0, 20));
  EXPECT_EQ("Belward et al., carrier concentration = EE(8.1^17)EE/cm^3, mobility = 9.6 cm^2/(V-s)",
            str(DataTest::orientationLabel(ag9TlTe5(), SEEBECK, 0, 0)));
  // The nominal compositions' Seebeck and resistivity curves start above
  // room temperature, their conductivity at it.
  for (int q = 3; q <= 8; ++q) {
    EXPECT_GT(set(ag9TlTe5(), SEEBECK, q, 0).getTemperature(0), 330) << q;
    EXPECT_GT(set(ag9TlTe5(), RES, q, 0).getTemperature(0), 330) << q;
    EXPECT_EQ(293, set(ag9TlTe5(), K, q, 0).getTemperature(0)) << q;
  }
}

// The undoped AgTlTe of the 2008 study is stored for the AgTlTe record
// (phase 1) and here (phase 0) from one block: the same texts.
TEST(ThermoelectricsP02, TheNominalAgTlTeSampleIsTheOneOfTheAgTlTeRecord) {
  const Thermoelectrics p01(1, 1, 25, 6);
  const Material& agTlTe = p01.record(5);
  ASSERT_EQ(15654, agTlTe.getUniqueID());
  for (int p : {SEEBECK, K, RES, COND}) {
    const BlockOfData &a = set(agTlTe, p, 1), &b = set(cuDoped(), p, 0);
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(str(a.getReference()), str(b.getReference())) << p;
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << p;
    for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << p;
  }
}

// Every Seebeck curve is positive (p-type), and where a label or note
// states the carriers the supplied resistivities give 1 / (n e mu) of them
// at 293 K: the six copper contents and the three measured compositions.
TEST(ThermoelectricsP02, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0, resistivities = 0;
  for (int i = 0; i < p02().count(); ++i) {
    signs += expectRecordCarrierSigns(p02().record(i));
    // The undoped AgTlTe sample is the AgTlTe record's, quoted.
    resistivities +=
        expectStatedCarrierResistivities(p02().record(i), 0.03, [i](int q, int) { return i == 0 && q == 0; });
  }
  EXPECT_EQ(17, signs);
  EXPECT_EQ(9, resistivities);
}

}  // namespace
