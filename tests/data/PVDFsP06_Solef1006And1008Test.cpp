// Solef 1006 and 1008 (zDefinePVDFsP06): the records landed so far and
// their counts, the guide's thermal curves given alike for the Solef
// grades, and the melt viscosity at 200 C.
#include <gtest/gtest.h>

#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PVDFsTest;

constexpr long S1006 = 3181;

const PVDFs& run() { return classRun(6, 1); }

const Record RECORDS[] = {
    {S1006, "Solef 1006", 0, 0, 0, 4, 1},
};

// Solef 1006 gives no characteristic temperature and no material note;
// every set cites the guide.
TEST(PVDFsP06_Solef1006And1008, AppendsTheLandedRecords) {
  expectRecords(run(), RECORDS);
  expectPolymerNamed(run(), S1006, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
  EXPECT_EQ("", str(run().byId(S1006).getMaterialNote()));
  DataTest::forEachDataSet(run().byId(S1006), [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V26), str(d.getReference()))
        << p << "|" << q << "|" << r;
  });
}

// The diffusivity is k / (rho cp) of the guide's conductivity and specific
// heat at 1.78 g/cm3 within 4 % (the guide carries the density down with
// temperature); the melt curve at 200 C on the liquid's
// only orientation.
TEST(PVDFsP06_Solef1006And1008, ThermalCurvesAndMeltViscosity) {
  for (double t = 293; t <= 373; t += 10) {
    const double a = run().value(S1006, P::THERMAL_CONDUCTIVITY, 0, -1, t) /
                     (1.78 * run().value(S1006, P::SPECIFIC_HEAT, 0, -1, t) * 4.184);
    EXPECT_NEAR(a, run().value(S1006, P::THERMAL_DIFFUSIVITY, 0, -1, t), 0.04 * a) << t;
  }
  EXPECT_EQ(443.16, run().at(S1006, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(200), run().at(S1006, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  EXPECT_EQ(nullptr, run().find(S1006, P::APPARENT_VISCOSITY, 1, 1));
}

}  // namespace
