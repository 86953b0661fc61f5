// The ductile Ni-Resist irons D-2 to D-5B (zDefineCastIronsP03): the
// separator and seven records in a row, the B-H curve stored once per
// magnetic property beside its H-B curve, the rupture lines by molybdenum
// content closed by their master curves, the expansion relations, the later
// edits' versions, and segments that meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& niResist() {
  static const CastIrons c(3, 3, 50, 8);
  return c;
}

constexpr long D2 = 277, D2C = 9657, D2M = 9656, D3 = 278, D4 = 279, D5 = 280, D5B = 9286;

const double F1100 = (1100 - 32) / 1.8 + 273.15, F1300 = (1300 - 32) / 1.8 + 273.15;

// The rupture stress of a line at 1000 h.
double at1000h(const BlockOfData& line) { return valueAt(line, P::STRESS_RUPTURE, 1000); }

}  // namespace

TEST(CastIronsP03, SeparatorThenSevenIronsWithTheirRoomTemperatureDensities) {
  const CastIrons& r = niResist();
  expectRecordsInARow(r, {-1, D2, D2C, D2M, D3, D4, D5, D5B});
  const Material& separator = r.record(0);
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ("Fe", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  // D-2C, D-2M and D-5B carry a single density, its note closed by the
  // single value's "room temperature value"; D-5B's is approximate.
  const struct {
    long uid;
    double value;
    const char* note;
    bool referenced;
  } singles[] = {
      {D2C, 7.4, "room temperature value", true},
      {D2M, 7.4, "room temperature value", true},
      {D5B, 7.6, "approximate value, room temperature value", false},
  };
  for (const auto& s : singles) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = r.at(s.uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(s.value, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(s.note, str(rho.getNote()));
    EXPECT_EQ(s.referenced, !rho.getReference().empty());
  }
  for (long uid : {D2, D3, D4, D5}) EXPECT_FALSE(r.at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
}

// D-2's and D-4's flux density and both permeabilities are one B-H curve
// stored three times at phase level; the permeabilities' notes say they are
// read from it, and the H-B curve beside it gives back the field.
TEST(CastIronsP03, MagnetizationCurveStoredOncePerPropertyBesideItsInverse) {
  const CastIrons& r = niResist();
  for (long uid : {D2, D4}) {
    SCOPED_TRACE(uid);
    const BlockOfData& b = r.at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0);
    const BlockOfData& h = r.at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0);
    const std::string base = str(b.getNote());
    EXPECT_EQ(0u, base.find("annealed, "));
    EXPECT_EQ(base, str(h.getNote()));
    EXPECT_EQ("tested at $$20C$$", r.phaseLabel(uid, P::MAGNETIC_FLUX_DENSITY_B, 0));
    for (int p : {P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY}) {
      const BlockOfData& mu = r.at(uid, p, 0);
      EXPECT_TRUE(FeAlloysTest::sameCurve(b, mu)) << p;
      EXPECT_EQ(base + ", calculated from the B v H curve", str(mu.getNote())) << p;
      EXPECT_EQ(nullptr, r.find(uid, p, 0, 0)) << p;
    }
    for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY,
                  P::MAGNETIC_FIELD_INTENSITY_H}) {
      const BlockOfData& d = r.at(uid, p, 0);
      EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK()) << p;
      EXPECT_EQ(str(b.getReference()), str(d.getReference())) << p;
    }
    // H(B(H)) within 8 % from 133 A/m to the top of the H-B curve (D-4's
    // H-B fit runs 7 % low near 5700 A/m).
    int compared = 0;
    for (double H = 133; H < 6600; H *= 1.6) {
      const double B = valueAt(b, P::MAGNETIC_FLUX_DENSITY_B, H);
      if (B > h.getTemperature(h.getNumOfEqu())) break;
      EXPECT_NEAR(H, valueAt(h, P::MAGNETIC_FIELD_INTENSITY_H, B), 0.08 * H) << H << " A/m";
      ++compared;
    }
    EXPECT_GE(compared, 6);
  }
  EXPECT_EQ(4, r.at(D2, P::MAGNETIC_FIELD_INTENSITY_H, 0).getNumOfEqu());
  EXPECT_EQ(1.04, r.at(D2, P::MAGNETIC_FIELD_INTENSITY_H, 0).getTemperature(4));
  EXPECT_EQ(3, r.at(D4, P::MAGNETIC_FIELD_INTENSITY_H, 0).getNumOfEqu());
}

// Plain (phase 0) and with 1 % molybdenum (phase 1), the 1100 F and 1300 F
// lines of D-2, D-3 and D-5B are closed by their master curves; the
// molybdenum raises the 1000 h rupture stress at both temperatures, and the
// 1300 F line lies below the 1100 F one.
TEST(CastIronsP03, RuptureLinesByMolybdenumContentClosedByMasterCurves) {
  const CastIrons& r = niResist();
  const struct {
    long uid;
    ElementTest::Lmp plain, molybdenum;
  } rows[] = {
      {D2, {22, 866, 978, 5}, {22, 866, 978, 5}},
      {D3, {14.5, 866, 978, 5}, {24, 866, 978, 5}},
      {D5B, {20, 866, 978, 5}, {21.5, 866, 978, 5}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.uid);
    expectLotClosedByMasterCurve(r, row.uid, 0, 2, row.plain);
    expectLotClosedByMasterCurve(r, row.uid, 1, 2, row.molybdenum);
    EXPECT_EQ("no molybdenum addition", r.phaseLabel(row.uid, P::STRESS_RUPTURE, 0));
    EXPECT_EQ("1% molybdenum addition", r.phaseLabel(row.uid, P::STRESS_RUPTURE, 1));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& plain = r.at(row.uid, P::STRESS_RUPTURE, 0, o);
      const BlockOfData& molybdenum = r.at(row.uid, P::STRESS_RUPTURE, 1, o);
      EXPECT_NEAR(o == 0 ? F1100 : F1300, plain.getRefTemperatureK(), 1e-9) << o;
      EXPECT_EQ(plain.getRefTemperatureK(), molybdenum.getRefTemperatureK()) << o;
      EXPECT_GT(at1000h(molybdenum), at1000h(plain)) << o;
    }
    for (int q = 0; q < 2; ++q)
      EXPECT_LT(at1000h(r.at(row.uid, P::STRESS_RUPTURE, q, 1)), at1000h(r.at(row.uid, P::STRESS_RUPTURE, q, 0)));
  }
  // D-3's plain 1100 F line stops at 1300 h; D-5B's lines start at 17 h,
  // its plain 1100 F line running on to 1700 h.
  EXPECT_EQ(1300.0, r.at(D3, P::STRESS_RUPTURE, 0, 0).getTemperature(1));
  EXPECT_EQ(1600.0, r.at(D3, P::STRESS_RUPTURE, 0, 1).getTemperature(1));
  EXPECT_EQ(17.0, r.at(D5B, P::STRESS_RUPTURE, 1, 1).getTemperature(0));
  EXPECT_EQ(1700.0, r.at(D5B, P::STRESS_RUPTURE, 0, 0).getTemperature(1));
}

// The density follows the linear expansion, the expansion coefficient is
// its slope and the mean coefficient its secant from 293 K (from 373 K up,
// where the two fits agree to 1.5 %).
TEST(CastIronsP03, DensityAndCoefficientsFollowTheLinearExpansion) {
  const CastIrons& r = niResist();
  for (long uid : {D2, D3, D4, D5}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), nullptr, 0.001);
    expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 373, 0.015);
  }
  // D-2's mean coefficient is constant where its linear expansion is a line.
  const BlockOfData& mte = r.at(D2, P::MTE, 0);
  EXPECT_EQ(483.0, mte.getTemperature(1));
  EXPECT_EQ(valueAt(mte, P::MTE, 500), valueAt(mte, P::MTE, 900));
}

// The expansion of D-4 and D-5 was edited later (version 988), their
// densities not; D-2M's tensile data are for low temperatures only, and
// every piecewise set meets at its inner breakpoints.
TEST(CastIronsP03, LaterEditsLowTemperatureDataAndSegmentsThatMeet) {
  const CastIrons& r = niResist();
  for (long uid : {D4, D5}) {
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ("948 988", str(r.at(uid, p, 0).getAddEditHistoryVersionStr())) << uid << "|" << p;
    EXPECT_EQ("948", str(r.at(uid, P::DENSITY, 0).getAddEditHistoryVersionStr())) << uid;
  }
  EXPECT_EQ("948", str(r.at(D2, P::DL_L, 0).getAddEditHistoryVersionStr()));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    const BlockOfData& d = r.at(D2M, p, 0);
    EXPECT_EQ(77.0, d.getTemperature(0)) << p;
    EXPECT_EQ(293.16, d.getTemperature(d.getNumOfEqu())) << p;
  }
  EXPECT_EQ(nullptr, r.find(D2M, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(nullptr, r.find(D5, P::ULTIMATE_TENSILE_STRENGTH, 0));
  for (int i = 1; i < 8; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}
