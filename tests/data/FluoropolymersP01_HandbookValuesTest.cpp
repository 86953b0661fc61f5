// The PCTFE class, zDefineFluoropolymersP01, against well-established
// handbook values of PCTFE: density, permittivity and dissipation factor at
// room temperature and the permittivity at 100 C, and its dielectric
// curves sampled for sign.
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataChecker.h"
#include "data/FluoropolymersTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace FluoropolymersTest::Handbook;

constexpr const char* PCTFE = "PCTFE (polychlorotetrafluoroethylene)";

// PCTFE (plastics handbooks): 2.08-2.2 g/cm3 by crystallinity; permittivity
// about 2.6 at 1 kHz and 2.4-2.5 at 1 MHz, rising towards 2.8 at 1 kHz by
// 100 C; dissipation factor about 0.01-0.02 at 1 MHz.
const Case CASES[] = {
    {14670, PCTFE, RHO, 0, 0, 293.15, 2.135, 0.03}, {14670, PCTFE, RHO, 0, 3, 293.15, 2.135, 0.03},
    {14670, PCTFE, DK, 0, 4, 1e3, 2.6, 0.05},       {14670, PCTFE, DK, 0, 4, 1e6, 2.45, 0.05},
    {14670, PCTFE, DK, 0, 7, 1e3, 2.8, 0.06},       {14670, PCTFE, DF, 0, 4, 1e6, 0.017, 0.5},
};

}  // namespace

TEST(FluoropolymersP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, grades().expectAgreeingUnsourced(CASES));
}

// The study's curves are its own; the permittivity stays within 1.5 to 4
// and the dissipation factor positive over each curve's frequencies.
TEST(FluoropolymersP01_HandbookValues, DielectricCurvesStayInRange) {
  const HandbookCheck::Family& f = grades();
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    if (m.getUniqueID() != 14670) continue;
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      if (p != DK && p != DF) return;
      const double lo = std::log(d.getTemperature(0)), hi = std::log(d.getTemperature(d.getNumOfEqu()));
      for (int k = 0; k <= 200; ++k) {
        const double v = DataChecker::value(d, p, std::exp(lo + (hi - lo) * k / 200));
        if (p == DK) {
          EXPECT_TRUE(v > 1.5 && v < 4) << p << "|" << q << "|" << r << ": " << v;
        } else {
          EXPECT_GT(v, 0.0) << p << "|" << q << "|" << r;
        }
      }
    });
  }
}
