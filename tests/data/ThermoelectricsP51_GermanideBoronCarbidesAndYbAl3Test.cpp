// zDefineThermoelectricsP51 after its thallium tellurides: separators
// without a tag, the chimney-ladder compound V17Ge31, two n-type yttrium
// boron carbides with their relative density as the orientation, and YbAl3
// with excess aluminium; and the class's counts.  What could slip: the
// untagged separators, which records take a molecular weight, the measured
// conductivities' reciprocals, V17Ge31's resistivity against its stated
// carriers, the texts of eight decimals, the signs and the versions.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p51() { return classRun(51, 25); }
const Material& record(int i) { return p51().record(i); }

constexpr int RHO = DefinePropNames::DENSITY, E = DefinePropNames::ELASTIC_MODULUS;
const int V = 22, GE = 31, Y = 38, B = 4, C = 5, YB = 69, AL = 12;
const int VGE = 16, BORIDES = 18, YBAL3 = 21;

TEST(ThermoelectricsP51, UntaggedSeparatorsAndTheirGroups) {
  for (int i : {15, 17, 20}) {
    const Material& s = record(i);
    EXPECT_EQ(-1, s.getUniqueID()) << i;
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName())) << i;
    EXPECT_EQ("", str(s.getElementFamily())) << i;
    EXPECT_EQ("", str(s.getComposition())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(s)) << i;
  }
  const struct {
    int record;
    long id;
    std::vector<std::pair<int, double>> amounts;
    bool weighed;
    int sets;
  } cases[] = {
      {VGE, 15534, {{V, 17}, {GE, 31}}, true, 5},
      {BORIDES, 1366, {{Y, 1}, {B, 38.5}, {C, 5.15}}, false, 1},
      {BORIDES + 1, 1367, {{Y, 1}, {B, 38.5}, {C, 5.5}}, false, 1},
      {YBAL3, 15429, {{YB, 1}, {AL, 3}}, true, 5},
      {YBAL3 + 1, 15430, {{YB, 1}, {AL, 3.1}}, false, 5},
      {YBAL3 + 2, 15431, {{YB, 1}, {AL, 3.2}}, false, 5},
      {YBAL3 + 3, 15432, {{YB, 1}, {AL, 3.3}}, false, 5},
  };
  for (const auto& c : cases) {
    const Material& m = record(c.record);
    EXPECT_EQ(c.id, m.getUniqueID());
    EXPECT_EQ(c.sets, DataTest::countDataSets(m)) << c.id;
    const std::string compo = compositionOf(c.amounts);
    EXPECT_EQ(0u, str(m.getComposition()).find(compo)) << c.id;
    double mw = 0;
    for (const auto& a : c.amounts) mw += a.second * atomicWeights()[a.first];
    EXPECT_NEAR(c.weighed ? mw : 0, m.getMolecularWeight(), 0.01) << c.id;
    EXPECT_EQ(0u, str(m.getOtherNames()).find("thermoelectric")) << c.id;
    EXPECT_EQ(c.record == YBAL3, !str(m.getMaterialNote()).empty()) << c.id;
  }
}

// Each class's total: 99 sets, 86 curves and 13 single values.
TEST(ThermoelectricsP51, TheClassCounts) {
  int curves = 0, singles = 0, density = 0, modulus = 0;
  int byProperty[4] = {0, 0, 0, 0};  // Seebeck, conductivity, resistivity, electrical conductivity
  for (int i = 0; i < 25; ++i) {
    DataTest::forEachDataSet(record(i), [&](int p, int, int, const BlockOfData& d) {
      (d.isSinglePointData() ? singles : curves) += 1;
      density += p == RHO;
      modulus += p == E;
      byProperty[0] += p == SEEBECK;
      byProperty[1] += p == K;
      byProperty[2] += p == RES;
      byProperty[3] += p == COND;
    });
  }
  EXPECT_EQ(86, curves);
  EXPECT_EQ(13, singles);
  EXPECT_EQ(12, density);
  EXPECT_EQ(1, modulus);
  EXPECT_EQ(22, byProperty[0]);
  EXPECT_EQ(24, byProperty[1]);
  EXPECT_EQ(20, byProperty[2]);
  EXPECT_EQ(20, byProperty[3]);
}

// V17Ge31 and the aluminides: measured conductivities, so the resistivity
// notes name the reciprocal; p-type V17Ge31, n-type borides and aluminides.
TEST(ThermoelectricsP51, PairsSignsAndVersions) {
  for (int i : {VGE, YBAL3, YBAL3 + 1, YBAL3 + 2, YBAL3 + 3}) {
    const Material& m = record(i);
    EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; })) << i;
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << i;
    // The density's note, without the remark the model shows after it, begins the curves' notes.
    const std::string density = str(set(m, RHO, 0).getNote());
    const std::string own = density.substr(0, density.rfind(", room temperature value"));
    EXPECT_EQ(0u, str(set(m, K, 0).getNote()).find(own)) << i;
    DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
      EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << i << " " << p;
      EXPECT_EQ(-1, o);
    });
  }
  EXPECT_EQ(1, expectStatedCarrierResistivities(record(VGE), 0.02));
  for (int i : {BORIDES, BORIDES + 1}) {
    const Material& m = record(i);
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << i;
    const BlockOfData& s = set(m, SEEBECK, 0, 0);
    EXPECT_EQ(968, s.getLastAddEditHistoryVersion());
    EXPECT_EQ("sintered", str(DataTest::phaseLabel(m, SEEBECK, 0)));
    EXPECT_EQ(std::string(i == BORIDES ? "68" : "55") + "% dense", str(DataTest::orientationLabel(m, SEEBECK, 0, 0)));
    EXPECT_EQ(0u, str(s.getNote()).find(str(DataTest::orientationLabel(m, SEEBECK, 0, 0))));
  }
  EXPECT_EQ(str(set(record(BORIDES), SEEBECK, 0, 0).getReference()),
            str(set(record(BORIDES + 1), SEEBECK, 0, 0).getReference()));
}

// The number of decimals of every coefficient of a text.
int decimalsOf(const std::string& text) {
  int decimals = -1;
  for (size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    const int n = static_cast<int>(end - at - 1);
    if (decimals >= 0 && n != decimals) return -1;
    decimals = n;
  }
  return decimals;
}

// V17Ge31's and the aluminides' curves carry eight decimals, the tellurides'
// nine; the single values lie at phase 0 labelled solid.
TEST(ThermoelectricsP51, DecimalsOfTheTexts) {
  for (int i = 0; i < 25; ++i) {
    DataTest::forEachDataSet(record(i), [&](int p, int q, int, const BlockOfData& d) {
      if (d.isSinglePointData()) {
        EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(record(i), p, q))) << i;
        return;
      }
      for (int k = 0; k < d.getNumOfEqu(); ++k)
        EXPECT_EQ(i == VGE || i >= YBAL3 ? 8 : 9, decimalsOf(str(d.getEquation(k)))) << i << " " << p << " " << k;
    });
  }
}

}  // namespace
