// Aluminium alloy 2219's creep data of the O and T37 tempers and of the T6
// forgings aged at 375 F: creep strength by strain level and test
// temperature with its master curves, and the isochronous curves through
// it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/AlAlloysP16_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloy2219;

namespace {

constexpr int CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP,
              SR = DefinePropNames::STRESS_RUPTURE;
const double LEVELS[] = {0.1, 0.2, 0.5, 1};

// The creep-strength phases: first phase, levels, test temperatures (the
// master curve's orientation after them, -1 for none), per level.
struct Block {
  int first, levels, temperatures;
  int masters[4];
};
const Block BLOCKS[] = {{0, 3, 1, {-1, -1, -1, -1}}, {3, 4, 2, {2, 2, 2, 2}},  {7, 4, 5, {-1, -1, 5, 5}},
                        {11, 4, 6, {6, 6, 6, 6}},    {15, 4, 7, {7, 7, 7, 7}}, {19, 4, 7, {7, 7, 7, 7}},
                        {23, 4, 8, {8, 8, 8, 8}}};

}  // namespace

TEST(AlAlloysP16Creep, SetsAndKeys) {
  const AlAlloysTest::PropertySets rows[] = {{CS, 328}, {IC, 588}};
  EXPECT_EQ(916, AlAlloysTest::expectSetsPerProperty(alloy(), rows));
  EXPECT_EQ("40|30|0|0", str(set(CS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("40|30|3|2", str(set(CS, 3, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("40|39|0|4", str(set(IC, 0, 4).getDatasetUniqueIdentifierStr()));
  DataTest::forEachDataSet(alloy(), [](int p, int q, int o, const BlockOfData&) {
    if (p == CS || p == IC) {
      EXPECT_GE(o, 0) << p << "|" << q;
    }
  });
  const int orientations[] = {1, 1, 1, 3, 3, 3, 3, 5, 5, 6, 6, 7, 7, 7, 7,  8,  8, 8,
                              8, 8, 8, 8, 8, 9, 9, 9, 9, 8, 8, 8, 8, 9, 10, 10, 10};
  for (int q = 0; q < 35; ++q) EXPECT_EQ(orientations[q], AlAlloysTest::orientations(alloy(), CS, q)) << q;
}

// Creep strength rises with the strain level, stays below the rupture
// strength of its temper, carries its level as extra value; each master
// curve is the last orientation and the curves of its level lie on it.
TEST(AlAlloysP16Creep, CreepStrengthByLevel) {
  for (const Block& b : BLOCKS)
    for (int l = 0; l < b.levels; ++l) {
      const int q = b.first + l;
      const char* level[] = {"0.1% total strain", "0.2% total strain", "0.5% total strain", "1% total strain"};
      EXPECT_EQ(0u, str(DataTest::phaseLabel(alloy(), CS, q)).find(level[l])) << q;
      for (int o = 0; o < b.temperatures; ++o) {
        const BlockOfData& d = set(CS, q, o);
        EXPECT_EQ(LEVELS[l], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
        EXPECT_EQ(0.1, d.getTemperature(0));
        for (double t : {0.1, 1.0, d.getTemperature(d.getNumOfEqu())}) {
          const double v = valueAt(d, CS, t);
          if (l > 0) {
            EXPECT_GT(v, valueAt(set(CS, q - 1, o), CS, t)) << q << "|" << o << " at " << t;
          }
          const BlockOfData* rupture = b.first == 0 ? &set(SR, 0, 0) : b.first == 7 ? &set(SR, 3, o) : nullptr;
          if (rupture) {
            EXPECT_LT(v, valueAt(*rupture, SR, t)) << q << "|" << o << " at " << t;
          }
        }
      }
      const int m = b.masters[l];
      if (m < 0) {
        EXPECT_EQ(nullptr, find(CS, q, b.temperatures)) << q;
        continue;
      }
      const BlockOfData& master = set(CS, q, m);
      EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(alloy(), CS, q, m)));
      EXPECT_EQ("calculated from the creep strength data", str(master.getReference()));
      EXPECT_EQ(6, (int)master.getEquationType());
      EXPECT_EQ(0.0, master.getRefTemperatureK());
      EXPECT_EQ(LEVELS[l], master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (b.first != 7) continue;
      for (int o = 0; o < b.temperatures; ++o) {
        const BlockOfData& d = set(CS, q, o);
        LarsonMillerCheck::expectOnMaster(d, CS, master, d.getRefTemperatureK(), master.getLMP_Constant(),
                                          LarsonMillerCheck::logTimes(d, 8), master.getLMP_info().percentSpread / 100.0,
                                          LarsonMillerCheck::RelativeTo::MASTER, 0);
      }
    }
  EXPECT_EQ(2, set(CS, 8, 4).getNumOfEqu());
  EXPECT_EQ(10.0, set(CS, 8, 4).getTemperature(1));
  EXPECT_EQ(13.0, set(CS, 3, 2).getLMP_Constant());
  EXPECT_EQ("total (plastic + elastic) strain, T37 temper, longitudinal to the rolling direction",
            str(set(CS, 3, 0).note));
  EXPECT_EQ(str(set(CS, 3, 0).note), str(set(CS, 6, 2).note));
  EXPECT_EQ("total (plastic + elastic) strain, T37 temper, sheet, longitudinal to the rolling direction",
            str(set(CS, 6, 0).note));
}

// The isochronous curves start at zero and pass through the creep strengths
// of their time at each strain level (the T37 sheet's through the master
// curves at their temperature); hold times of 1000 h and more are written
// with a separator.
TEST(AlAlloysP16Creep, IsochronousCurvesThroughTheCreepStrength) {
  const double hours[] = {0.1, 1, 10, 100, 1000};
  for (int q = 0; q <= 8; ++q) {
    const int n = AlAlloysTest::orientations(alloy(), IC, q);
    for (int o = 0; o < n; ++o) {
      const BlockOfData& d = set(IC, q, o);
      const double h = hours[o];
      EXPECT_EQ(h, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      EXPECT_NE(std::string::npos, str(d.note).find("EE(1^-3)EE"));
      EXPECT_EQ(q >= 1 && q <= 3, str(d.note).find("Larson-Miller") != std::string::npos) << q;
      EXPECT_EQ(q == 0 && o < 2 ? 3 : 4, d.getNumOfEqu()) << q << "|" << o;
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        EXPECT_EQ(LEVELS[k - 1] / 100, strain);
        double expected = NAN;
        if (q == 0 && k < 4) expected = valueAt(set(CS, k - 1, 0), CS, h);
        if (q >= 4) expected = valueAt(set(CS, 7 + k - 1, q - 4), CS, h);
        if (q >= 1 && q <= 3) {
          const BlockOfData& m = set(CS, 3 + k - 1, 2);
          expected = valueAt(m, CS, LarsonMillerCheck::parameter(d.getRefTemperatureK(), m.getLMP_Constant(), h));
        }
        if (std::isnan(expected)) continue;  // the O temper's 1% point has no creep-strength set
        EXPECT_NEAR(1.0, valueAt(d, IC, strain) / expected, q == 0 && o == 0 ? 0.005 : 1e-6)
            << q << "|" << o << " at " << strain;
      }
    }
  }
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 0, 4)));
  EXPECT_NE(std::string::npos, str(set(IC, 0, 4).note).find("data for 1,000 h"));
  EXPECT_EQ(1000.0, set(IC, 0, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The T6 forgings: four master curves each over 297 K to 645 K, the long
// note on the 400 F curves of the two lowest levels of those aged at 375 F,
// and isochronous curves at twelve temperatures for every hold time inside
// all four master curves, passing through them at their four strains.
struct Forgings {
  int creepPhase, masterOrientation, isochronousPhase;
  double constants[4];
  int spreads[4];
};
const Forgings FORGINGS[] = {{11, 6, 9, {28, 26, 28, 30}, {20, 20, 20, 20}},
                             {15, 7, 21, {28, 26, 29.5, 31.5}, {20, 20, 10, 10}}};

TEST(AlAlloysP16Creep, Forgings) {
  for (const Forgings& f : FORGINGS) {
    for (int l = 0; l < 4; ++l) {
      const int q = f.creepPhase + l;
      const BlockOfData& master = set(CS, q, f.masterOrientation);
      EXPECT_EQ(f.constants[l], master.getLMP_Constant());
      EXPECT_EQ(297, master.getLMP_MinT());
      EXPECT_EQ(645, master.getLMP_MaxT());
      EXPECT_EQ(f.spreads[l], master.getLMP_info().percentSpread);
      for (int o = 0; o < f.masterOrientation; ++o) {
        const BlockOfData& d = set(CS, q, o);
        const bool longNote = f.creepPhase == 11 && o == 2 && l < 2;
        EXPECT_EQ(longNote, str(d.note).find("calculated from the LMP master curve") != std::string::npos) << q;
        LarsonMillerCheck::expectOnMaster(d, CS, master, d.getRefTemperatureK(), f.constants[l],
                                          LarsonMillerCheck::logTimes(d, 8), 0.2);
      }
    }
    const int times[] = {13, 13, 13, 13, 13, 13, 13, 13, 13, 12, 9, 7};
    for (int i = 0; i < 12; ++i) {
      const int q = f.isochronousPhase + i;
      ASSERT_EQ(times[i], AlAlloysTest::orientations(alloy(), IC, q)) << q;
      for (int o = 0; o < times[i]; ++o) {
        const BlockOfData& d = set(IC, q, o);
        const double h = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
        EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
        EXPECT_NE(std::string::npos, str(d.note).find("Larson-Miller parameter"));
        for (int k = 1; k <= 4; ++k) {
          const BlockOfData& m = set(CS, f.creepPhase + k - 1, f.masterOrientation);
          const double lmp = LarsonMillerCheck::parameter(d.getRefTemperatureK(), m.getLMP_Constant(), h);
          EXPECT_NEAR(1.0, valueAt(d, IC, d.getTemperature(k)) / valueAt(m, CS, lmp), 1e-6)
              << q << "|" << o << "|" << k;
        }
      }
    }
    EXPECT_EQ(nullptr, find(IC, f.isochronousPhase + 9, 12));
    EXPECT_EQ(nullptr, find(IC, f.isochronousPhase + 10, 9));
    EXPECT_EQ("1,000,000 h", str(DataTest::orientationLabel(alloy(), IC, f.isochronousPhase, 12)));
    EXPECT_EQ(300.0, set(IC, f.isochronousPhase, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(373.15, set(CS, f.creepPhase, 1).getRefTemperatureK(), 1e-9);
  }
  EXPECT_EQ("-2.13162821E-14x2 - 7.18670509E+00x + 1.15146500E+02", str(set(CS, 12, 3).getEquation(0)));
  EXPECT_EQ("-7.18670509E+00x + 1.15146500E+02", str(set(CS, 16, 4).getEquation(0)));
}

// T62 sheet and plate: the sheet's creep phases say T6, its isochronous ones
// T62; the isochronous curves pass through the creep strengths of their
// temperature and time; the 700 F curves of plate are the sheet's.
TEST(AlAlloysP16Creep, T62SheetAndPlate) {
  EXPECT_EQ("0.1% total strain, T6 temper, sheet", str(DataTest::phaseLabel(alloy(), CS, 19)));
  EXPECT_EQ("tested at $$300F$$, total strain, T62 temper, sheet", str(DataTest::phaseLabel(alloy(), IC, 34)));
  EXPECT_EQ(644, set(CS, 21, 7).getLMP_MaxT());
  const BlockOfData& first = set(IC, 33, 0);
  EXPECT_EQ(1, AlAlloysTest::orientations(alloy(), IC, 33));
  EXPECT_EQ(2, first.getNumOfEqu());
  EXPECT_NE(std::string::npos, str(first.note).find("EE(5^-3)EE"));
  const double hours[] = {0.1, 1, 10, 100, 1000};
  // Isochronous phase, creep-strength phase of 0.1% and the orientation of
  // the same temperature there.
  for (int q = 34; q <= 48; ++q) {
    const bool sheet = q <= 40;
    const int csPhase = sheet ? 19 : 23, o = sheet ? q - 34 : q - 41;
    ASSERT_EQ(5, AlAlloysTest::orientations(alloy(), IC, q)) << q;
    for (int k = 0; k < 5; ++k) {
      const BlockOfData& d = set(IC, q, k);
      EXPECT_EQ(hours[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(std::string::npos, str(d.note).find("Larson-Miller"));
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      for (int l = 0; l < 4; ++l) {
        const BlockOfData& cs = set(CS, csPhase + l, o);
        EXPECT_EQ(d.getRefTemperatureK(), cs.getRefTemperatureK()) << q;
        EXPECT_NEAR(1.0, valueAt(d, IC, LEVELS[l] / 100) / valueAt(cs, CS, hours[k]), q == 34 && k == 0 ? 0.005 : 1e-6)
            << q << "|" << k << "|" << l;
      }
    }
  }
  for (int l = 0; l < 4; ++l) EXPECT_EQ(str(set(CS, 19 + l, 6).getEquation(0)), str(set(CS, 23 + l, 7).getEquation(0)));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(str(set(IC, 40, 4).getEquation(k)), str(set(IC, 48, 4).getEquation(k)));
  EXPECT_EQ("8.47185401E-02x3 - 1.27120536E-13x2 - 1.24270109E+01x + 7.58450000E+01",
            str(set(CS, 19, 3).getEquation(0)));
}

// T81 sheet and T851 plate: the plate's 0.1% level has no master curve; the
// isochronous curves pass through the creep strengths of their temperature
// and time at the strains whose curves reach that time.
TEST(AlAlloysP16Creep, T81SheetAndT851Plate) {
  EXPECT_EQ(nullptr, find(CS, 31, 9));
  const int long10000[][2] = {{33, 5}, {34, 4}, {34, 5}, {34, 6}};
  for (const auto& k : long10000) EXPECT_EQ(10000.0, set(CS, k[0], k[1]).getTemperature(1));
  EXPECT_EQ(10.0, set(CS, 31, 8).getTemperature(1));
  EXPECT_EQ(100.0, set(CS, 32, 8).getTemperature(1));
  EXPECT_EQ(6, AlAlloysTest::orientations(alloy(), IC, 61));
  const double hours[] = {0.1, 1, 10, 100, 1000, 10000};
  for (int q = 49; q <= 64; ++q) {
    const bool sheet = q <= 55;
    const int csPhase = sheet ? 27 : 31, o = sheet ? q - 49 : q - 56;
    for (int k = 0; k < AlAlloysTest::orientations(alloy(), IC, q); ++k) {
      const BlockOfData& d = set(IC, q, k);
      EXPECT_EQ(hours[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      const int n = d.getNumOfEqu();
      EXPECT_EQ(0.01, d.getTemperature(n));
      for (int j = 1; j <= n; ++j) {
        const double strain = d.getTemperature(j);
        const int level = strain == 0.001 ? 0 : strain == 0.002 ? 1 : strain == 0.005 ? 2 : 3;
        const BlockOfData& cs = set(CS, csPhase + level, o);
        EXPECT_GE(cs.getTemperature(1), hours[k]) << q << "|" << k;
        EXPECT_NEAR(1.0, valueAt(d, IC, strain) / valueAt(cs, CS, hours[k]), q == 64 && k == 4 ? 0.005 : 1e-6)
            << q << "|" << k << "|" << strain;
      }
    }
  }
  EXPECT_EQ(2, set(IC, 61, 5).getNumOfEqu());
  EXPECT_EQ(3, set(IC, 64, 3).getNumOfEqu());
  EXPECT_NE(std::string::npos, str(set(IC, 64, 3).note).find("EE(2^-3)EE"));
  EXPECT_EQ("10,000 h", str(DataTest::orientationLabel(alloy(), IC, 61, 5)));
}

// T8511 extrusions and T852 forgings: every creep strength lies well below
// the rupture strength of its temper and on its level's master curve inside
// that curve's range; the isochronous curves pass through the creep
// strengths of their temperature and time (at 450 F through the master
// curves), the quoted 1,000 h curve of the extrusions at 400 F through those
// of 1,000 h.
struct T8Block {
  int creepPhase, rupturePhase, isochronousPhase, times[3];
};
const T8Block T8_BLOCKS[] = {{35, 9, 65, {7, 4, 2}}, {39, 10, 68, {7, 5, 4}}};

TEST(AlAlloysP16Creep, T8511ExtrusionsAndT852Forgings) {
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000};
  for (const T8Block& b : T8_BLOCKS) {
    for (int l = 0; l < 4; ++l) {
      const BlockOfData& master = set(CS, b.creepPhase + l, 2);
      EXPECT_EQ(0.0, master.getRefTemperatureK());
      EXPECT_EQ(LEVELS[l], master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      for (int o = 0; o < 2; ++o) {
        const BlockOfData& d = set(CS, b.creepPhase + l, o);
        EXPECT_EQ(1000.0, d.getTemperature(1));
        for (double t : hours) {
          const double v = valueAt(d, CS, t);
          EXPECT_LT(v * 1.1, valueAt(set(SR, b.rupturePhase, o), SR, t)) << b.creepPhase + l << "|" << o << " at " << t;
          if (l > 0) {
            EXPECT_GT(v, 1.03 * valueAt(set(CS, b.creepPhase + l - 1, o), CS, t)) << b.creepPhase + l << "|" << o;
          }
          const double lmp = LarsonMillerCheck::parameter(d.getRefTemperatureK(), master.getLMP_Constant(), t);
          if (lmp <= master.getTemperature(1)) {
            const double tolerance = b.creepPhase == 35 && l == 0 && o == 0 ? 0.02 : 0.006;  // the quoted curve
            EXPECT_NEAR(1.0, v / valueAt(master, CS, lmp), tolerance) << b.creepPhase + l << "|" << o << " at " << t;
          }
        }
      }
    }
    for (int i = 0; i < 3; ++i) {
      const int q = b.isochronousPhase + i;
      ASSERT_EQ(b.times[i], AlAlloysTest::orientations(alloy(), IC, q)) << q;
      for (int k = 0; k < b.times[i]; ++k) {
        const BlockOfData& d = set(IC, q, k);
        EXPECT_EQ(hours[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
        EXPECT_NE(std::string::npos, str(d.note).find("Larson-Miller")) << q;
        for (int l = 0; l < 4; ++l) {
          const BlockOfData& m = set(CS, b.creepPhase + l, 2);
          const double expected =
              i == 1
                  ? valueAt(m, CS, LarsonMillerCheck::parameter(d.getRefTemperatureK(), m.getLMP_Constant(), hours[k]))
                  : valueAt(set(CS, b.creepPhase + l, i / 2), CS, hours[k]);
          EXPECT_NEAR(1.0, valueAt(d, IC, LEVELS[l] / 100) / expected, q == 65 && k == 6 ? 0.005 : 1e-6)
              << q << "|" << k << "|" << l;
        }
      }
    }
  }
  EXPECT_EQ("40|30|35|2", str(set(CS, 35, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("40|39|65|6", str(set(IC, 65, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 65, 6)));
  EXPECT_EQ("T852 temper, forgings, ", str(set(IC, 70, 3).note).substr(0, 23));
}

// The minimum creep rates of T6 rod and sheet: the measured points as given,
// in their order (not always of rising rate) and inside the curve's range;
// the notes carry the batch's room-temperature strengths.
TEST(AlAlloysP16Creep, MinimumCreepRates) {
  constexpr int CR = DefinePropNames::CREEP_RATE;
  const int points[2][3] = {{2, 2, 8}, {5, 6, 7}};
  const double kelvin[] = {477.5944, 533.15, 588.7056};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(CR, q, o);
      EXPECT_NEAR(kelvin[o], d.getRefTemperatureK(), 1e-4);
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
      const Orientation* r = DataTest::orientation(alloy(), CR, q, o);
      ASSERT_TRUE(r && r->hasRawData());
      const std::vector<FXString> raw = r->getRawData().getDataPoints();
      ASSERT_EQ(points[q][o], (int)raw.size()) << q << "|" << o;
      for (const FXString& p : raw) {
        const double rate = std::stod(str(p));
        EXPECT_GE(rate, d.getTemperature(0) * 0.999) << q << "|" << o;
        EXPECT_LE(rate, d.getTemperature(1) * 1.001) << q << "|" << o;
      }
    }
  EXPECT_EQ("1.708333E-10 56.5", str(DataTest::orientation(alloy(), CR, 0, 2)->getRawData().getDataPoints()[3]));
  EXPECT_EQ("40|51|1|2", str(set(CR, 1, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_NE(
      std::string::npos,
      str(set(CR, 0, 0).note).find("UTS = SS(58.00 ksi)SS, YS = SS(35.00 ksi)SS, 13% elongation, minimum creep rate"));
  EXPECT_EQ(0u,
            str(set(CR, 1, 1).note).find("T6 temper, LL(0.064 inch, 24 inch, 48 inch)LL sheet, at room temperature: "));
}

// T87 sheet and plate: the isochronous curves pass through the creep
// strengths of their temperature and time, but the plate's 700 F, 100 h
// curve, which is the sheet's, as is its 0.1% creep strength at 700 F; the
// last isochronous phase a property can hold is the plate's 700 F one.
TEST(AlAlloysP16Creep, T87SheetAndPlate) {
  for (int q = 43; q <= 50; ++q) EXPECT_EQ(q < 47 ? 8 : 9, AlAlloysTest::orientations(alloy(), CS, q)) << q;
  const double hours[] = {0.1, 1, 10, 100, 1000};
  for (int q = 71; q <= 85; ++q) {
    const bool sheet = q <= 77;
    const int csPhase = sheet ? 43 : 47, o = sheet ? q - 71 : q - 78;
    ASSERT_EQ(5, AlAlloysTest::orientations(alloy(), IC, q)) << q;
    for (int k = 0; k < 5; ++k) {
      const BlockOfData& d = set(IC, q, k);
      EXPECT_EQ(hours[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      if (q == 85 && k == 3) continue;  // the sheet's, below
      for (int l = 0; l < 4; ++l) {
        const BlockOfData& cs = set(CS, csPhase + l, o);
        EXPECT_EQ(d.getRefTemperatureK(), cs.getRefTemperatureK()) << q;
        EXPECT_NEAR(1.0, valueAt(d, IC, LEVELS[l] / 100) / valueAt(cs, CS, hours[k]), q == 71 && k == 0 ? 0.005 : 1e-6)
            << q << "|" << k << "|" << l;
      }
    }
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(str(set(IC, 77, 3).getEquation(k)), str(set(IC, 85, 3).getEquation(k)));
  EXPECT_EQ(str(set(CS, 43, 6).getEquation(0)), str(set(CS, 47, 7).getEquation(0)));
  EXPECT_NE(str(set(CS, 44, 6).getEquation(0)), str(set(CS, 48, 7).getEquation(0)));
  EXPECT_EQ("40|39|85|4", str(set(IC, 85, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(set(CS, 49, 8).getLMP_Constant(), set(CS, 50, 8).getLMP_Constant());
  EXPECT_NE(str(set(CS, 49, 8).getEquation(0)), str(set(CS, 50, 8).getEquation(0)));
}

// Every temper's rupture strength lies at or above each of its creep
// strengths at the same temperature and time (the T37 sheet's at 300 F and
// 400 F through its master curve, where that reaches); only the source's
// quoted 300 F rupture curve of T81 sheet lies below the sheet's 1% creep
// strength at 300 F.
TEST(AlAlloysP16Creep, RuptureStrengthAtOrAboveCreepStrength) {
  const AlAlloysTest::CreepAndRupture tempers[] = {{0, 2, 0},    {3, 6, 2},    {7, 10, 3},  {11, 14, 4}, {15, 18, 5},
                                                   {19, 22, 6},  {23, 26, 7},  {27, 30, 1}, {31, 34, 8}, {35, 38, 9},
                                                   {39, 42, 10}, {43, 46, 11}, {47, 50, 12}};
  EXPECT_EQ(277, AlAlloysTest::expectRuptureAboveCreep(alloy(), tempers, {{30, 0}}));
}
