// The air-hardening tool steels of zDefineToolSteelsP00, A2, A6, A8 and the
// modified A8: their four records and sets by property, each steel's
// thermal-expansion group held together by its relations, A2's compressive
// curves at two strain rates, A8's tensile curves after quenching and double
// tempering, the modified A8's room-temperature modulus, and segments that
// meet.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& airHardening() {
  static const ToolSteels s(0, 0, 40, 4);
  return s;
}

constexpr long A2 = 2852, A6 = 2853, A8 = 2854, A8_MOD = 11668;

const std::string SEPARATOR = "|||";

}  // namespace

// The fourth ID is not consecutive with the others; every set is "948".
TEST(ToolSteelsP00, FourRecordsWithTheirSetsByProperty) {
  const ToolSteels& r = airHardening();
  expectRecordsInARow(r, {A2, A6, A8, A8_MOD});
  const std::vector<PropertySets> expansion = {{P::DL_L, 1, 0}, {P::DENSITY, 1, 0}, {P::MTE, 1, 0}, {P::CTE, 1, 0}};
  std::vector<PropertySets> a2 = expansion, a8 = expansion, mod = expansion;
  a2.insert(a2.end(),
            {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELASTIC_MODULUS, 1, 0}, {P::COMP_TRUE_STRESS_STRAIN, 2, 0}});
  a8.insert(a8.end(), {{P::ULTIMATE_TENSILE_STRENGTH, 1, 0}, {P::YIELD_STRENGTH, 1, 0}, {P::PERCENT_ELONGATION, 1, 0}});
  mod.insert(mod.end(), {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELASTIC_MODULUS, 0, 1}});
  expectSetsByProperty(r.byId(A2), a2, 8, {}, "");
  expectSetsByProperty(r.byId(A6), expansion, 4, {}, "");
  expectSetsByProperty(r.byId(A8), a8, 7, {}, "");
  expectSetsByProperty(r.byId(A8_MOD), mod, 6, {}, "");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(r.record(i).getMaterialNote().empty()) << i;
}

// Each steel's expansion group: density, coefficient and mean coefficient
// follow the linear expansion; the notes say how each set was made, on one
// prefix: the linear expansion and the coefficient calculated from the mean
// coefficient, the density from the expansion and the room-temperature
// density, the mean coefficient the prefix alone (the modified A8's with its
// data-sheet remark after it).
TEST(ToolSteelsP00, ExpansionGroupsHoldTogether) {
  using CEF = ConstantsForEstimatedFrom;
  const struct {
    long uid;
    double top;
  } groups[] = {{A2, 1023.16}, {A6, 973.16}, {A8, 923.16}, {A8_MOD, 1073.16}};
  const ToolSteels& r = airHardening();
  for (const auto& g : groups) {
    SCOPED_TRACE(g.uid);
    expectExpansionGroup(r, g.uid, g.top, 323, 0.002);
    const std::string dll = str(r.at(g.uid, P::DL_L, 0).getNote());
    const std::string fromMean = str(CEF::CALCULATED_FROM_MTE());
    ASSERT_GT(dll.size(), fromMean.size());
    ASSERT_EQ(fromMean, dll.substr(dll.size() - fromMean.size()));
    const std::string prefix = dll.substr(0, dll.size() - fromMean.size());
    EXPECT_EQ(dll, str(r.at(g.uid, P::CTE, 0).getNote()));
    EXPECT_EQ(prefix + str(CEF::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(r.at(g.uid, P::DENSITY, 0).getNote()));
    const std::string mean = str(r.at(g.uid, P::MTE, 0).getNote());
    if (g.uid == A8_MOD) {
      EXPECT_EQ(0u, mean.find(prefix));
      EXPECT_NE(std::string::npos, mean.find("$$200C$$")) << mean;
    } else {
      EXPECT_EQ(prefix, mean + ", ");
    }
  }
  // A2's group cites two sources, the others one.
  EXPECT_NE(std::string::npos, str(r.at(A2, P::DL_L, 0).getReference()).find(SEPARATOR));
  for (long uid : {A6, A8, A8_MOD})
    EXPECT_EQ(std::string::npos, str(r.at(uid, P::DL_L, 0).getReference()).find(SEPARATOR)) << uid;
}

// A2's two compressive curves are phases 0 and 1 of one property, each with
// orientation 0 at 20 C, converted at load to 293.15 K (the expansion stays
// referred to exactly 293 K); the phase names the strain rate that is the
// set's extra number; the split Hopkins bar curve at 2000/s lies above the
// quasi-static one, whose two segments meet at 0.04.
TEST(ToolSteelsP00, A2CompressiveCurvesAtTwoStrainRates) {
  const ToolSteels& r = airHardening();
  const int C = P::COMP_TRUE_STRESS_STRAIN;
  const BlockOfData& fast = r.at(A2, C, 0, 0);
  const BlockOfData& slow = r.at(A2, C, 1, 0);
  for (int q : {0, 1}) {
    const BlockOfData& d = r.at(A2, C, q, 0);
    std::ostringstream rate;
    rate << d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() << "/s";
    EXPECT_EQ(rate.str(), r.phaseLabel(A2, C, q)) << q;
    EXPECT_EQ("tested at $$20C$$", r.orientationLabel(A2, C, q, 0)) << q;
    EXPECT_DOUBLE_EQ(20 + 273.15, d.getRefTemperatureK()) << q;
    EXPECT_EQ(0.0, d.getTemperature(0)) << q;
  }
  EXPECT_EQ(293.0, r.at(A2, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(2000, fast.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.001, slow.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(fast.getReference()), str(slow.getReference()));
  EXPECT_FALSE(fast.getNote().empty());
  EXPECT_TRUE(slow.getNote().empty());
  EXPECT_EQ(1, fast.getNumOfEqu());
  EXPECT_EQ(2, slow.getNumOfEqu());
  EXPECT_EQ(0.04, slow.getTemperature(1));
  for (double e = 0.01; e <= 0.24; e += 0.01) EXPECT_GT(valueAt(fast, C, e), valueAt(slow, C, e)) << e;
  // Hardened A2's conductivity and modulus come from one data sheet on one
  // condition, to 400 C.
  const BlockOfData& k = r.at(A2, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& e = r.at(A2, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(str(k.getNote()), str(e.getNote()));
  EXPECT_EQ(str(k.getReference()), str(e.getReference()));
  for (const BlockOfData* d : {&k, &e}) EXPECT_EQ(673.16, d->getTemperature(1));
}

// A8's tensile curves start at 588 K, not at room temperature, and end at
// 866 K under one condition and one note (the yield strength's adding its
// offset); the elongation breaks at 814 K; they cite the expansion's
// handbook and a second source.
TEST(ToolSteelsP00, A8TensileCurvesAfterDoubleTempering) {
  const ToolSteels& r = airHardening();
  const std::string note = str(r.at(A8, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote());
  const std::string handbook = str(r.at(A8, P::DL_L, 0).getReference());
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = r.at(A8, p, 0);
    EXPECT_EQ("quenched & double tempered", r.phaseLabel(A8, p, 0)) << p;
    EXPECT_EQ(588.0, d.getTemperature(0)) << p;
    EXPECT_EQ(866.0, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
    const std::string ref = str(d.getReference());
    EXPECT_EQ(0u, ref.find(handbook + SEPARATOR)) << ref;
    EXPECT_GT(ref.size(), handbook.size() + SEPARATOR.size()) << p;
  }
  EXPECT_EQ(note + ", 0.2% offset", str(r.at(A8, P::YIELD_STRENGTH, 0).getNote()));
  EXPECT_EQ(note, str(r.at(A8, P::PERCENT_ELONGATION, 0).getNote()));
  EXPECT_EQ(814.0, r.at(A8, P::PERCENT_ELONGATION, 0).getTemperature(1));
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) EXPECT_EQ("solid", r.phaseLabel(A8, p, 0)) << p;
}

// The modified A8: its modulus a room-temperature value of 200 GPa with an
// empty note from the expansion's data sheet; its conductivity an empty note
// and another maker's data sheet.
TEST(ToolSteelsP00, ModifiedA8ModulusAndConductivity) {
  const ToolSteels& r = airHardening();
  const BlockOfData& e = r.at(A8_MOD, P::ELASTIC_MODULUS, 0);
  EXPECT_TRUE(e.isSinglePointData());
  EXPECT_EQ(200.0, valueAt(e, P::ELASTIC_MODULUS, 293.15));
  EXPECT_TRUE(e.note.empty());
  const std::string sheet = str(r.at(A8_MOD, P::DL_L, 0).getReference());
  EXPECT_EQ(sheet, str(e.getReference()));
  const BlockOfData& k = r.at(A8_MOD, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_FALSE(k.isSinglePointData());
  EXPECT_TRUE(k.getNote().empty());
  EXPECT_NE(sheet, str(k.getReference()));
  EXPECT_EQ(673.16, k.getTemperature(1));
}

TEST(ToolSteelsP00, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = airHardening();
  for (int i = 0; i < 4; ++i) expectSegmentsMeet(r.record(i), 1e-3);
}
