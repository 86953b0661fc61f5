// The YSS grades CENA-V to HI-PM31 of zDefineToolSteelsP27: their records
// and sets, the expansion groups, the two ways the sets carry a hardness,
// HI-PM1's strengths along and across the bar, and the rotating-beam
// fatigue curves of DAC-S and HAP5R.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p27() {
  static const ToolSteels s(27, 27, 40, 12);
  return s;
}

constexpr long CENAV = 12758, DAC3 = 12753, DAC10 = 12752, DAC45 = 12760, DAC55 = 12754, MAGIC = 12755, DACS = 12759,
               DM = 12756, HAP5R = 12738, PM1 = 12741, PM7 = 12742, PM31 = 12744;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
const std::vector<long> AT_HARDNESS = {DAC3, DAC10, DAC45, DAC55, MAGIC, DM};

}  // namespace

// Twelve grades and no separator; DAC-S and HAP5R a fatigue curve each;
// HI-PM31 with its solidus and liquidus; every set of the version 948.
TEST(ToolSteelsP27, TwelveSteelsWithoutASeparator) {
  const ToolSteels& r = p27();
  expectRecordsInARow(r, {CENAV, DAC3, DAC10, DAC45, DAC55, MAGIC, DACS, DM, HAP5R, PM1, PM7, PM31});
  expectRecordSets(r, {
                          {CENAV, {{UTS, 0, 1}, {P::ELASTIC_MODULUS, 0, 1}, {P::CTE, 1, 0}}, 9},
                          {DAC3, {{P::ELASTIC_MODULUS, 1, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 6},
                          {DAC45, {{P::ELASTIC_MODULUS, 0, 0}}, 5},
                          {DACS, {{P::FATIGUE_S_N_CURVE, 1, 0}}, 1},
                          {HAP5R, {{P::FATIGUE_S_N_CURVE, 1, 0}}, 1},
                          {PM1, {{UTS, 0, 2}, {YS, 0, 2}, {EL, 0, 2}}, 11},
                          {PM7, {{UTS, 0, 1}, {P::ELASTIC_MODULUS, 0, 0}}, 8},
                          {PM31, {{UTS, 0, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 5},
                      });
  for (int i = 0; i < 12; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << i << "|" << p << "|" << q << "|" << o;
    });
  EXPECT_DOUBLE_EQ(1728.15, r.byId(PM31).getTsol());
  EXPECT_DOUBLE_EQ(1783.15, r.byId(PM31).getTliq());
}

// The groups hold together: densities follow the linear expansions within
// 0.02 %, coefficients are their slopes and the mean coefficients their
// secants within 0.1 %, at orientation level for the DAC grades and DM.
TEST(ToolSteelsP27, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p27();
  expectExpansionGroups(r, {{CENAV, 473.16, 0.001}, {PM1, 673.16, 0.001}, {PM7, 673.16, 0.001}, {PM31, 673.16, 0.001}},
                        2e-4);
  for (long uid : AT_HARDNESS) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-10);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0, 0), &r.at(uid, P::CTE, 0, 0), 2e-4);
    expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0, 0), r.at(uid, P::MTE, 0, 0), 323, 0.001);
  }
  for (long uid : {DAC45, DM}) {
    EXPECT_EQ(673.0, r.at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1)) << uid;
    expectSegmentsMeet(r.byId(uid), 1e-3);
  }
}

// The DAC grades and DM carry their hardness as orientation 0 under
// "solid", every set at orientation level, the derived sets' notes after
// the hardness and the others' the hardness alone.  CENA-V and HI-PM7
// carry it as the phase label of their stated strengths, their other sets
// at phase level under "solid".
TEST(ToolSteelsP27, HardnessCarriedTwoWays) {
  const ToolSteels& r = p27();
  for (long uid : AT_HARDNESS)
    DataTest::forEachDataSet(r.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p);
      EXPECT_EQ(0, q);
      EXPECT_EQ(0, o);
      EXPECT_EQ("solid", r.phaseLabel(uid, p, 0));
      const std::string hardness = r.orientationLabel(uid, p, 0, 0), note = str(d.note);
      EXPECT_EQ(0u, hardness.find("hardness HRC "));
      if (p == P::DL_L || p == P::CTE || p == P::DENSITY)
        EXPECT_EQ(0u, note.find(hardness + ", calculated from "));
      else
        EXPECT_EQ(hardness, note);
    });
  for (long uid : {CENAV, PM7}) {
    SCOPED_TRACE(uid);
    const std::string hardness = r.phaseLabel(uid, UTS, 0);
    EXPECT_EQ(0u, hardness.find("hardness "));
    for (int p : {UTS, YS, EL}) EXPECT_EQ(hardness, r.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(hardness + ", 0.2% offset", str(r.at(uid, YS, 0).note));
    EXPECT_GT(firstValue(r.at(uid, UTS, 0), UTS), firstValue(r.at(uid, YS, 0), YS));
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY})
      EXPECT_EQ("solid", r.phaseLabel(uid, p, 0)) << p;
  }
  EXPECT_EQ("solid", r.phaseLabel(CENAV, P::ELASTIC_MODULUS, 0));
}

// HI-PM1 gives each strength along (orientation 0) and across (1) the bar
// under its hardness, the notes naming both, the yield strengths' adding
// the offset; the tensile strength above the yield strength either way.
TEST(ToolSteelsP27, HiPm1StrengthsAlongAndAcross) {
  const ToolSteels& r = p27();
  const std::string hardness = r.phaseLabel(PM1, UTS, 0);
  for (int o : {0, 1}) {
    const std::string direction = r.orientationLabel(PM1, UTS, 0, o);
    for (int p : {UTS, YS, EL}) {
      EXPECT_EQ(nullptr, r.find(PM1, p, 0)) << p;
      EXPECT_EQ(direction, r.orientationLabel(PM1, p, 0, o)) << p;
      EXPECT_EQ(hardness + ", " + direction + (p == YS ? ", 0.2% offset" : ""), str(r.at(PM1, p, 0, o).note)) << p;
    }
    EXPECT_GT(firstValue(r.at(PM1, UTS, 0, o), UTS), firstValue(r.at(PM1, YS, 0, o), YS)) << o;
  }
  EXPECT_EQ("longitudinal", r.orientationLabel(PM1, UTS, 0, 0));
  EXPECT_GT(firstValue(r.at(PM1, EL, 0, 0), EL), firstValue(r.at(PM1, EL, 0, 1), EL));
}

// The rotating-beam curves at 20 C, R = -1 (rate not given, smooth Kt),
// fall with the number of cycles over ln N and their segments meet: DAC-S
// from about 1178 MPa at 8000 cycles to 679 at 1e7, HAP5R from 1321 at
// 37000 to 950 at 9.5e6.
TEST(ToolSteelsP27, RotatingBeamFatigueCurves) {
  const ToolSteels& r = p27();
  const int SN = P::FATIGUE_S_N_CURVE;
  const struct {
    long uid;
    double first, last;
  } curves[] = {{DACS, 1177.6, 678.8}, {HAP5R, 1321.0, 949.8}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& d = r.at(c.uid, SN, 0, 0);
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_EQ(0u, str(d.note).find("rotating beam fatigue, " + r.phaseLabel(c.uid, SN, 0) + ", "));
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(c.first, valueAt(d, SN, lo), 0.5);
    EXPECT_NEAR(c.last, valueAt(d, SN, hi), 0.5);
    for (int k = 1; k <= 40; ++k) {
      const double n = lo * std::pow(hi / lo, k / 40.0), before = lo * std::pow(hi / lo, (k - 1) / 40.0);
      EXPECT_LT(valueAt(d, SN, n), valueAt(d, SN, before)) << n;
    }
  }
  for (long uid : {DACS, HAP5R}) expectSegmentsMeet(r.byId(uid), 1e-3);
}

// DAC55 and DAC-MAGIC carry one modulus text, on 293 K to 673.16 K and to
// 873.16 K.
TEST(ToolSteelsP27, OneModulusTextOnTwoRanges) {
  const ToolSteels& r = p27();
  const BlockOfData &a = r.at(DAC55, P::ELASTIC_MODULUS, 0, 0), &b = r.at(MAGIC, P::ELASTIC_MODULUS, 0, 0);
  EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
  EXPECT_EQ(673.16, a.getTemperature(1));
  EXPECT_EQ(873.16, b.getTemperature(1));
}
