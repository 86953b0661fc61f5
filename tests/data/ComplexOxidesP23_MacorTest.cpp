// The machinable glass-ceramic MACOR (zDefineComplexOxidesP23): the
// separator and the record with its composition, the resistivity twin, and
// the dielectric sets, one orientation per test temperature, with their
// frequency bands, notes and temperatures, rising with temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long MACOR = 686;
const Oxides& run() { return classRun(23, 1600, 2); }

// Test temperature (C) of an orientation of the dielectric phases.
int testCelsius(int phase, int orientation) {
  if (phase == 1) return 310 + 10 * orientation;
  return orientation < 3 ? 20 + 5 * orientation : 10 * (orientation + 1);
}

TEST(ComplexOxidesP23_Macor, RecordsInOrder) {
  const int separators[] = {0};
  const MaterialRow materials[] = {{1, MACOR, "MACOR", "Si Mg Al K O " + str(CompoStr::COMPLEX_OXIDES_FAMILY),
                                    compounds("46 SiO2, 17 MgO, 16 Al2O3, 10 K2O, 7 B2O3, 4 F (wt %)"), 114, 0}};
  expectRecords(run(), separators, materials);
  EXPECT_EQ("measured in bending", run().phaseLabel(MACOR, P::ULTIMATE_TENSILE_STRENGTH, 0));
  FeAlloysTest::expectTwin(run().at(MACOR, P::ELECTRICAL_RESISTIVITY, 0),
                           run().at(MACOR, P::ELECTRICAL_CONDUCTIVITY, 0), "DC volume resistivity");
}

// Each test temperature is one orientation: its label, its reference
// temperature from Celsius, its frequency band and the note listing the
// band's frequencies (the overlap remark on the dielectric constant below
// 150 C only).
TEST(ComplexOxidesP23_Macor, DielectricSetsByTestTemperature) {
  const std::string overlap =
      ", values below $$150C$$ overlap in the plot given in the reference and were difficult to differentiate between "
      "the different frequencies and temperatures";
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ("$$20C$$ to $$300C$$", run().phaseLabel(MACOR, p, 0));
    EXPECT_EQ("$$310C$$ to $$500C$$", run().phaseLabel(MACOR, p, 1));
    EXPECT_EQ(nullptr, run().find(MACOR, p, 0, 30));
    EXPECT_EQ(nullptr, run().find(MACOR, p, 1, 20));
    for (int q = 0; q < 2; ++q)
      for (int o = 0; o < (q == 0 ? 30 : 20); ++o) {
        const int t = testCelsius(q, o);
        const BlockOfData& d = run().at(MACOR, p, q, o);
        EXPECT_EQ("tested at $$" + std::to_string(t) + "C$$", run().orientationLabel(MACOR, p, q, o));
        EXPECT_DOUBLE_EQ(t + 273.15, d.getRefTemperatureK()) << p << " " << t;
        EXPECT_EQ(p == P::DISSIPATION_FACTOR ? 3 : 7, d.getEquationType());
        const char* band = t == 25   ? "200 Hz, 1 kHz, 10 kHz, 100 kHz, and 8.5 GHz"
                           : t < 360 ? "200 Hz, 1 kHz, 10 kHz, and 100 kHz"
                           : t < 450 ? "1 kHz, 10 kHz, and 100 kHz"
                                     : "10 kHz and 100 kHz";
        const double from = t < 360 ? 200 : t < 450 ? 1000 : 10000;
        EXPECT_DOUBLE_EQ(from, d.getTemperature(0)) << p << " " << t;
        EXPECT_DOUBLE_EQ(t == 25 ? 8.5e9 : 1e5, d.getTemperature(d.getNumOfEqu())) << p << " " << t;
        const bool remark = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY && t < 150;
        EXPECT_EQ(str(UserLabels::limitedData(band)) + (remark ? overlap : ""), str(d.note)) << p << " " << t;
      }
  }
}

// At each frequency both the dielectric constant and the dissipation
// factor rise from one test temperature to the next.
TEST(ComplexOxidesP23_Macor, DielectricRisesWithTemperature) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    for (double f : {1e4, 3e4, 1e5}) {
      double last = 0;
      for (int q = 0; q < 2; ++q)
        for (int o = 0; o < (q == 0 ? 30 : 20); ++o) {
          const double v = run().value(MACOR, p, q, o, f);
          EXPECT_GE(v, last * 0.998) << p << " at " << f << " Hz, " << testCelsius(q, o) << " C";
          last = v;
        }
    }
}

}  // namespace
