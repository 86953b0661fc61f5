// The third chloride part (zDefineSaltsChloridesP02): gadolinium to indium
// chloride.  Records and set counts, germanium chloride's liquid density
// and conductivity past its boiling point, mercury(I) chloride's axes, and
// the melts whose ranges start away from their melting points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsChloridesP00_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SaltsChloridesP00;

constexpr long GDCL3 = 3439, GECL4 = 17660, HFCL4 = 9339, HGCL2 = 3440, HG2CL2 = 3441, HOCL3 = 7699, INCL = 4532,
               INCL2 = 4533, INCL3 = 4534;

const Salts& p02() {
  static const Salts s = chlorides(2, 9);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsChloridesP02, RecordsInOrderWithTheirSets) {
  const Salts& r = p02();
  expectRecordsInOrder(r, {{GDCL3, 7, 1, 882, 1850},
                           {GECL4, 1, 1, 224, 360},
                           {HFCL4, 5, 1, 705, 0},
                           {HGCL2, 12, 1, 549, 577},
                           {HG2CL2, 18, 0, 0, 0},
                           {HOCL3, 2, 1, 993, 1770},
                           {INCL, 6, 1, 489, 0},
                           {INCL2, 6, 0, 0, 0},
                           {INCL3, 6, 1, 859, 1070}});
  for (long i = 0; i < r.count(); ++i) {
    const Material& m = r.record(i);
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
  EXPECT_EQ("Cl4Ge", str(r.byId(GECL4).getOtherNames()));
}

// Germanium chloride's density is a liquid value; its conductivity runs on
// past the boiling point, at the saturated vapour pressure.
TEST(SaltsChloridesP02, GermaniumChlorideLiquid) {
  const Salts& r = p02();
  EXPECT_TRUE(r.at(GECL4, P::DENSITY, 1).isSinglePointData());
  EXPECT_EQ(nullptr, r.find(GECL4, P::DENSITY, 0));
  const BlockOfData& k = r.at(GECL4, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_GT(k.getTemperature(1), r.byId(GECL4).getTbp());
  for (const BlockOfData* d : {&k, &r.at(GECL4, P::DENSITY, 1)}) EXPECT_EQ("988", str(d->getAddEditHistoryVersionStr()));
}

// Mercury(I) chloride: orientations 1, 2, 0 of each expansion property, the
// polycrystal the mean of two a and one c, the c axis contracting, each
// mean coefficient its dL/L over (T - 293) and each coefficient its slope;
// the density the crystal's 7.15 g/cm3 at 293 K.
TEST(SaltsChloridesP02, MercuryChlorideAxes) {
  const Salts& r = p02();
  EXPECT_NEAR(7.15, at(r.at(HG2CL2, P::DENSITY, 0, 0), P::DENSITY, 293), 1e-3);
  for (double T = 303; T <= 448; T += 15) {
    SCOPED_TRACE(T);
    double e[3];
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& dll = r.at(HG2CL2, P::DL_L, 0, o);
      e[o] = at(dll, P::DL_L, T);
      EXPECT_NEAR(e[o] / (T - 293), at(r.at(HG2CL2, P::MTE, 0, o), P::MTE, T), 1e-9);
      EXPECT_NEAR(at(dll, P::DL_L, T + 0.5) - at(dll, P::DL_L, T - 0.5), at(r.at(HG2CL2, P::CTE, 0, o), P::CTE, T), 1e-9);
    }
    EXPECT_NEAR((2 * e[1] + e[2]) / 3, e[0], 2e-8);
    EXPECT_LT(at(r.at(HG2CL2, P::CTE, 0, 2), P::CTE, T), 0);
    EXPECT_NEAR(7.15 / std::pow(1 + e[0], 3), at(r.at(HG2CL2, P::DENSITY, 0, 0), P::DENSITY, T), 2e-3);
  }
}

// Indium trichloride conducts less as it heats (the correlations' own
// line); gadolinium chloride's density starts above its melting point.
TEST(SaltsChloridesP02, MeltRangesAndTheIndiumTrichloridePair) {
  const Salts& r = p02();
  const BlockOfData& res = r.at(INCL3, P::ELECTRICAL_RESISTIVITY, 1);
  EXPECT_NEAR(0.0231, at(res, P::ELECTRICAL_RESISTIVITY, 859), 0.0005);
  EXPECT_NEAR(0.0298, at(res, P::ELECTRICAL_RESISTIVITY, 967), 0.0005);
  EXPECT_GT(r.at(GDCL3, P::DENSITY, 1).getTemperature(0), r.byId(GDCL3).getTmp());
  EXPECT_EQ(PhaseOrientationNames::ENTIRE_RANGE_VP.text(), r.phaseLabel(HGCL2, P::VAPOR_PRESSURE, 0));
  EXPECT_EQ(PhaseOrientationNames::LIQUID_PHASE.text(), r.phaseLabel(HFCL4, P::VAPOR_PRESSURE, 1));
}

TEST(SaltsChloridesP02, FamilyRecordChecks) {
  const Salts& r = p02();
  for (int i = 0; i < 9; ++i) SaltsTest::expectSaltRecord(r.record(i));
}
