// A separator and the basic polycarbonate grade Iupilon S-2000
// (zDefinePolycarbonatesP037): counts, the basic-grade sets of Iupilon
// S-1000, its own melt, thicker than H-3000's, and the dielectric and
// refractive-index curves it shares with Iupilon 7025A.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long IUPILON_7025A = 9972, H3000 = 9414, S2000 = 9416, S1000 = 9418;

// The classes from Iupilon H-3000's to this one.
const Polycarbonates& run() {
  static const Polycarbonates n(30, 37, 8, 23);
  return n;
}

TEST(PolycarbonatesP037_IupilonS2000, AppendsASeparatorAndTheGrade) {
  const Polycarbonates only(37, 37, 8, 2);
  expectRecordCounts(only, {{-1, 0, 0}, {S2000, 98, 6}});
  EXPECT_EQ("C H", str(only.record(0).getElementFamily()));
  const Material& m = only.record(1);
  EXPECT_EQ(30u, propertyCount(m));
  EXPECT_EQ(418.15, m.getTg());
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(std::string::npos, note.find("UL 94")) << note;
}

// Every set of S-2000 is S-1000's, resistivity source included, but for its
// melt and its dielectric and refractive-index curves.
TEST(PolycarbonatesP037_IupilonS2000, HoldsTheBasicGradeSetsOfS1000) {
  expectSetsOfApartFrom(run().byId(S1000), run().byId(S2000),
                        {P::VISCOSITY, P::APPARENT_VISCOSITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                         P::DISSIPATION_FACTOR, P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T});
  expectResistivityPair(run(), S2000, -1, 3e14);
  expectModuliFromEAndV(run(), S2000, valueOf(run(), S2000, P::ELASTIC_MODULUS, 0, -1, 293));
}

// The melt of S-2000, of a melt flow rate of 10 g/10 min, is thicker than
// that of H-3000 (30 g/10 min) at every temperature and shear rate; it thins
// with temperature and shear rate, and the two segments of each apparent
// viscosity meet.
TEST(PolycarbonatesP037_IupilonS2000, MeltViscosities) {
  EXPECT_EQ("908 952", str(run().at(S2000, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  expectMeltBetween(run(), S2000, {2, 2, 2, 2}, 0, H3000);
}

// The dielectric and refractive-index curves are Iupilon 7025A's, with the
// same labels, reference and test temperature, each dielectric note naming
// the other grade.
TEST(PolycarbonatesP037_IupilonS2000, SharesTheDielectricAndIndexCurvesOf7025A) {
  const Polycarbonates twin(24, 24, 8, 3);
  const Material &a = twin.byId(IUPILON_7025A), &b = run().byId(S2000);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR, P::REFRACTIVE_INDEX_VS_WL,
                P::REFRACTIVE_INDEX_VS_T}) {
    SCOPED_TRACE(p);
    const BlockOfData &x = twin.at(IUPILON_7025A, p, 0, 0), &y = run().at(S2000, p, 0, 0);
    FeAlloysTest::expectSameCurve(x, y);
    EXPECT_EQ(x.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              y.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(DataTest::phaseLabel(a, p, 0)), str(DataTest::phaseLabel(b, p, 0)));
    EXPECT_EQ(str(DataTest::orientationLabel(a, p, 0, 0)), str(DataTest::orientationLabel(b, p, 0, 0)));
    std::string note = str(x.getNote());
    const size_t at = note.find("Iupilon S-2000, ");
    if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) {
      ASSERT_NE(std::string::npos, at) << note;
      note.replace(at, 16, "Iupilon 7025A, ");
    }
    EXPECT_EQ(note, str(y.getNote()));
  }
}

// The index falls with wavelength from 340 to 800 nm (normal dispersion),
// its two segments meeting at 490 nm, and falls with temperature; at 23 C
// the temperature curve, of a wavelength not given, reads a value the
// wavelength curve takes in the visible range.  The dielectric curves run through the data at 60 Hz, 1 kHz
// and 1 MHz: the permittivity falls slowly and the dissipation factor rises.
TEST(PolycarbonatesP037_IupilonS2000, RefractiveIndexAndDielectricCurves) {
  const BlockOfData& wl = run().at(S2000, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  expectSegmentsMeet(wl, 1e-6);
  for (double w = 340; w < 800; w += 10)
    EXPECT_GT(valueAt(wl, P::REFRACTIVE_INDEX_VS_WL, w), valueAt(wl, P::REFRACTIVE_INDEX_VS_WL, w + 10)) << w;
  const BlockOfData& t = run().at(S2000, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_LT(valueAt(t, P::REFRACTIVE_INDEX_VS_T, 298.16), valueAt(t, P::REFRACTIVE_INDEX_VS_T, 253));
  const double at23 = valueAt(t, P::REFRACTIVE_INDEX_VS_T, wl.getRefTemperatureK());
  EXPECT_LT(at23, valueAt(wl, P::REFRACTIVE_INDEX_VS_WL, 400));
  EXPECT_GT(at23, valueAt(wl, P::REFRACTIVE_INDEX_VS_WL, 700));
  double dk = 1e9, df = 0;
  for (double f : {60.0, 1e3, 1e6}) {
    const double k = valueOf(run(), S2000, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f);
    const double tan = valueOf(run(), S2000, P::DISSIPATION_FACTOR, 0, 0, f);
    EXPECT_LT(k, dk) << f;
    EXPECT_GT(tan, df) << f;
    dk = k;
    df = tan;
  }
  EXPECT_NEAR(3.1, dk, 0.1);
}

}  // namespace
