// Creep of aluminium alloy 1100: the creep-strength curves with their
// Larson-Miller master curves and the isochronous stress-strain curves that
// follow from them, as the loader stores them: counts by phase, labels and
// extra numbers, and the relations between the two kinds of curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/AlAlloysP01_Support.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy1100;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

namespace {

const Material& alloy() { return records().byId(UID); }

// The master curves: phase = 4 x temper + strain level; orientation after
// the test temperatures.
struct Master {
  int phase, orientation;
  ElementTest::Lmp lmp;
  double first, last;
};
const Master MASTERS[] = {
    {0, 5, {21, 297, 478, 12}, 5.93, 11.47},  {1, 5, {20, 297, 478, 10}, 5.64, 10.99},
    {2, 5, {17, 297, 478, 10}, 4.75, 9.56},   {3, 5, {16, 297, 478, 10}, 4.45, 9.08},
    {4, 3, {17, 297, 478, 10}, 4.75, 9.56},   {5, 3, {20, 297, 478, 15}, 5.93, 10.99},
    {6, 3, {23, 297, 478, 10}, 7.42, 12.42},  {7, 3, {23, 297, 478, 10}, 7.72, 12.42},
    {8, 2, {18, 422, 478, 10}, 7.17, 9.08},   {9, 2, {20, 422, 478, 10}, 8.01, 10.51},
    {10, 2, {20, 422, 478, 10}, 8.01, 10.99}, {11, 2, {18, 422, 478, 10}, 7.17, 10.04},
};

const double STRAIN_PERCENT[] = {0.1, 0.2, 0.5, 1.0};

// Isochronous sets per phase (O 0-5, H12 6-9, H14 10-12) and the first
// creep-strength phase of each phase's temper.
const int ISO_SETS[] = {13, 12, 13, 12, 9, 7, 13, 12, 9, 7, 8, 5, 3};
int temperGroupOf(int isoPhase) { return isoPhase < 6 ? 0 : (isoPhase < 10 ? 4 : 8); }

// The stress of a master curve at a temperature and time.
double masterStress(int phase, double T, double hours) {
  const Master& m = MASTERS[phase];
  return valueAt(set(CS, phase, m.orientation), CS, T * (m.lmp.c + std::log10(hours)) / 1000);
}

}  // namespace

TEST(AlAlloysP01Creep, CreepStrengthSetsAndMasterCurves) {
  int n = 0, masters = 0;
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != CS) return;
    ++n;
    SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
    EXPECT_LT(q, 12);
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(STRAIN_PERCENT[q % 4], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string temper = q < 4 ? "O" : (q < 8 ? "H12" : "H14");
    EXPECT_EQ("total (plastic + elastic) strain, " + temper + " temper", str(d.note));
    if (o == MASTERS[q].orientation) {
      ++masters;
    } else {
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(0.1, d.getTemperature(0));
      const double end = q == 8 && o == 1 ? 10 : (q == 9 && o == 1 ? 100 : 1000);
      EXPECT_EQ(end, d.getTemperature(1));
    }
  });
  EXPECT_EQ(50, n);
  EXPECT_EQ(12, masters);
  for (const Master& m : MASTERS) {
    SCOPED_TRACE(m.phase);
    FeAlloysTest::expectMasterCurve(DataTest::dataSet(alloy(), CS, m.phase, m.orientation),
                                    DataTest::orientation(alloy(), CS, m.phase, m.orientation), m.lmp, m.first,
                                    m.last);
  }
  // the 1% labels carry no decimal; the H12 0.5% and 1% phases have no 75 F curve
  EXPECT_EQ("1% total strain, O temper", str(DataTest::phaseLabel(alloy(), CS, 3)));
  EXPECT_EQ("0.1% total strain, H14 temper", str(DataTest::phaseLabel(alloy(), CS, 8)));
  for (int ph : {6, 7}) {
    EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), CS, ph, 0));
    for (int o = 1; o < 4; ++o) EXPECT_NE(nullptr, DataTest::dataSet(alloy(), CS, ph, o));
  }
}

// The quoted 1% O-temper master curve: at 297.04 K and 0.1 h the parameter
// is 4.456 and the stress 76.15 MPa; the quoted 75 F 0.1% curve reads 55.26,
// 47.871 and 34.57 MPa at 0.1, 1 and 1000 h.
TEST(AlAlloysP01Creep, QuotedCreepCurvesGiveTheirValues) {
  EXPECT_NEAR(76.15, masterStress(3, TempConversion::convertFtoK(75), 0.1), 0.01);
  const BlockOfData& d = set(CS, 0, 0);
  EXPECT_NEAR(55.26, valueAt(d, CS, 0.1), 0.01);
  EXPECT_NEAR(47.871, valueAt(d, CS, 1), 0.001);
  EXPECT_NEAR(34.57, valueAt(d, CS, 1000), 0.01);
  EXPECT_NEAR(75.80, valueAt(set(CS, 3, 0), CS, 0.1), 0.01);
}

// A curve at one test temperature is its phase's master curve at that
// temperature written in ln t, within 2 % (the quoted curves are the
// source's own and lie up to 13 % off, about the spread of their master).
TEST(AlAlloysP01Creep, TestTemperatureCurvesFollowTheirMasterCurve) {
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != CS || o == MASTERS[q].orientation) return;
    const bool quoted = (q == 0 && o == 0) || (q == 3 && o == 0) || (q == 8 && o == 1);
    const double tolerance = quoted ? 0.13 : 0.02;
    for (double t = 0.1; t <= d.getTemperature(1) * 1.0001; t *= std::sqrt(10.0)) {
      // the H12 0.2% master starts at 0.9 h at 75 F
      if (q == 5 && o == 0 && t < 1) continue;
      EXPECT_NEAR(1.0, valueAt(d, CS, t) / masterStress(q, d.getRefTemperatureK(), t), tolerance)
          << "phase " << q << ", orientation " << o << " at " << t << " h";
    }
  });
}

TEST(AlAlloysP01Creep, IsochronousSetsByPhase) {
  int total = 0;
  for (int ph = 0; ph < 13; ++ph) {
    SCOPED_TRACE(ph);
    const BlockOfData& first = set(IC, ph, 0);
    int n = 0;
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = DataTest::dataSet(alloy(), IC, ph, o);
      if (!d) continue;
      ++n;
      EXPECT_LT(o, ISO_SETS[ph]);  // a run from orientation 0 without gaps
      EXPECT_EQ(first.getNumOfEqu(), d->getNumOfEqu());
      for (int k = 0; k <= d->getNumOfEqu(); ++k) EXPECT_EQ(first.getTemperature(k), d->getTemperature(k));
      EXPECT_EQ(first.getRefTemperatureK(), d->getRefTemperatureK());
      EXPECT_EQ("948", str(d->getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, d->getEquationType());
    }
    EXPECT_EQ(ISO_SETS[ph], n);
    total += n;
    // five segments with both 0.0035 and 0.005 in phase 0, 0.0035 in the
    // other O phases, 0.005 in the H tempers
    const int segments = ph == 0 ? 5 : 4;
    EXPECT_EQ(segments, first.getNumOfEqu());
    EXPECT_EQ(0.01, first.getTemperature(segments));
    bool has35 = false, has5 = false;
    for (int k = 0; k <= segments; ++k) {
      has35 = has35 || first.getTemperature(k) == 0.0035;
      has5 = has5 || first.getTemperature(k) == 0.005;
    }
    EXPECT_EQ(ph < 6, has35);
    EXPECT_EQ(ph == 0 || ph >= 6, has5);
  }
  EXPECT_EQ(123, total);
  EXPECT_NEAR(394.2611, set(IC, 2, 0).getRefTemperatureK(), 1e-4);
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(100), set(IC, 6, 0).getRefTemperatureK());
}

TEST(AlAlloysP01Creep, IsochronousLabelsNotesAndTimes) {
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
  const char* labels[] = {"0.1", "1", "10", "30", "100", "300", "1,000", "3,000", "10,000", "30,000", "100,000",
                          "300,000", "1,000,000"};
  for (int ph = 0; ph < 13; ++ph) {
    const std::string temper = ph < 6 ? "O" : (ph < 10 ? "H12" : "H14");
    const std::string phaseLabel = str(DataTest::phaseLabel(alloy(), IC, ph));
    EXPECT_EQ(0u, phaseLabel.find("tested at $$")) << phaseLabel;
    EXPECT_NE(std::string::npos, phaseLabel.find(", total strain, " + temper + " temper")) << phaseLabel;
    for (int o = 0; o < ISO_SETS[ph]; ++o) {
      const BlockOfData& d = set(IC, ph, o);
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(std::string(labels[o]) + " h", str(DataTest::orientationLabel(alloy(), IC, ph, o)));
      const std::string note = str(d.note);
      EXPECT_EQ(0u, note.find(temper + " temper, calculated from the creep strength Larson-Miller parameter, "));
      const std::string tail = std::string("data for ") + labels[o] + " h, total (plastic + elastic) strain";
      EXPECT_EQ(tail, note.substr(note.size() - tail.size())) << note;
      EXPECT_EQ(str(d.getReference()), str(set(IC, 0, 0).getReference()));
    }
  }
  EXPECT_NE(nullptr, DataTest::dataSet(alloy(), IC, 0, 12));
  EXPECT_NE(nullptr, DataTest::dataSet(alloy(), IC, 6, 12));
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), IC, 1, 12));
}

// At 0.1 %, 0.2 %, 0.5 % and 1 % strain an isochronous curve gives the
// stress of its temper's master curves at its temperature and time, to two
// parts in a million; each parameter lies inside its master curve.
TEST(AlAlloysP01Creep, IsochronousCurvesMeetTheMasterCurves) {
  const double strains[] = {0.001, 0.002, 0.005, 0.01};
  for (int ph = 0; ph < 13; ++ph) {
    for (int o = 0; o < ISO_SETS[ph]; ++o) {
      const BlockOfData& d = set(IC, ph, o);
      const double T = d.getRefTemperatureK(), t = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      for (int s = 0; s < 4; ++s) {
        const int master = temperGroupOf(ph) + s;
        const Master& m = MASTERS[master];
        const double x = T * (m.lmp.c + std::log10(t)) / 1000;
        EXPECT_GE(x, m.first) << ph << " " << o << " " << s;
        EXPECT_LE(x, m.last) << ph << " " << o << " " << s;
        const double want = masterStress(master, T, t);
        EXPECT_NEAR(1.0, valueAt(d, IC, strains[s]) / want, 2e-6)
            << "phase " << ph << ", orientation " << o << ", strain " << strains[s];
      }
    }
  }
  // the quoted first curve: 54.22, 66.58, 71.87 and 76.15 MPa
  const BlockOfData& q = set(IC, 0, 0);
  EXPECT_NEAR(54.22, valueAt(q, IC, 0.001), 0.005);
  EXPECT_NEAR(76.15, valueAt(q, IC, 0.01), 0.005);
  EXPECT_NEAR(89.10, valueAt(set(IC, 6, 0), IC, 0.01), 0.005);
}

// Every curve starts at 0, rises over its range without a jump at a
// breakpoint, and a later time never gives more stress from 0.1 % on.
TEST(AlAlloysP01Creep, IsochronousCurvesRiseAndFallWithTime) {
  for (int ph = 0; ph < 13; ++ph) {
    for (int o = 0; o < ISO_SETS[ph]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << ph << ", orientation " << o);
      const BlockOfData& d = set(IC, ph, o);
      EXPECT_NEAR(0.0, valueAt(d, IC, 0), 1e-9);
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                    1e-6 * valueAt(d, IC, x));
      }
      double last = 0;
      for (int i = 1; i <= 200; ++i) {
        const double e = 0.01 * i / 200, v = valueAt(d, IC, e);
        EXPECT_GT(v, last) << "at strain " << e;
        last = v;
        if (o > 0 && e >= 0.001) {
          EXPECT_LE(v, valueAt(set(IC, ph, o - 1), IC, e) * (1 + 1e-9)) << "at strain " << e;
        }
        if (v <= 0) break;
      }
    }
  }
}
