// Ethanol and iso-octane, 25, 50 and 75 mol % ethanol
// (zDefineOrganicHydrocarbonMixesP24): a separator and three records of 44
// sets each, the density on eleven isobars of 0.1 MPa to 50 MPa from 270 K
// to 470 K and the dL/L, CTE and MTE calculated from each isobar, version
// 990.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

const Mixtures& run() { return classRun(24, 30, 4); }

const long MIXTURES[] = {17870, 17871, 17872};
const int SERIES[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE};
const char* const PRESSURES[] = {"0.1", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};

const BlockOfData& isobar(long uid, int p, int k) { return run().at(uid, p, LIQUID, k); }

TEST(OrganicHydrocarbonMixesP24_EthanolIsoOctane, RecordsAndTheirIdentity) {
  EXPECT_EQ(run().start() + 4, run().end());
  expectSeparator(run().record(0));
  for (int i = 0; i < 3; ++i) {
    const Material& m = run().record(1 + i);
    const int ethanol = 25 * (i + 1);
    expectMixtureIdentity(m, {MIXTURES[i],
                              std::to_string(ethanol) + " CC(C2H6O)CC - " + std::to_string(100 - ethanol) +
                                  " CC(C8H18)CC (mol %) (ethanol/iso-octane)",
                              "64-17-5 / 540-84-1", "200-578-6 / 208-759-1 / 247-861-0 / 921-678-2 / 695-043-0",
                              "ethyl alcohol i-C8H18", "C H O"});
    int sets = 0;
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      ++sets;
      EXPECT_EQ(LIQUID, phase);
      EXPECT_GE(o, 0) << p;
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    });
    EXPECT_EQ(44, sets);
    for (int p : SERIES) EXPECT_EQ(11, countSets(m, p).curves) << p;
  }
  EXPECT_EQ("17870|24|1|0", str(isobar(17870, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17872|8|1|10", str(isobar(17872, P::MTE, 10).getDatasetUniqueIdentifierStr()));
}

// The labels and notes: one atmosphere by its label, the pressures by the
// pressure alone (labels) or at the pressure (notes); the expansion at one
// atmosphere says it is calculated from the density.
TEST(OrganicHydrocarbonMixesP24_EthanolIsoOctane, IsobarLabelsNotesAndRanges) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  for (long uid : MIXTURES)
    for (int p : SERIES)
      for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(testing::Message() << uid << " " << p << " " << k);
        const BlockOfData& d = isobar(uid, p, k);
        const std::string pressure = std::string(PRESSURES[k]) + " MPa";
        EXPECT_EQ(k == 0 ? atm : "SS(" + pressure + ")SS", run().orientationLabel(uid, p, LIQUID, k));
        const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
        const std::string note = k == 0 ? atm + (p == P::DENSITY ? "" : derived)
                                        : str(UserLabels::getPressureMeasuredAtLabel(pressure.c_str()));
        EXPECT_EQ(note, str(d.getNote()));
        EXPECT_EQ(str(References::JML_V173_P91_2012), str(d.getReference()));
        EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
        EXPECT_EQ(0, (int)d.getEquationType());
        expectRange(d, 270.0, 470.0);
      }
}

// Each isobar's expansion is the one its density gives; the liquid is
// denser under pressure and thins as it warms.
TEST(OrganicHydrocarbonMixesP24_EthanolIsoOctane, ExpansionOfEachDensityAndCompression) {
  for (long uid : MIXTURES)
    for (int k = 0; k < 11; ++k) {
      SCOPED_TRACE(testing::Message() << uid << " at " << PRESSURES[k] << " MPa");
      expectExpansionOfDensity(isobar(uid, P::DENSITY, k), isobar(uid, P::DL_L, k), isobar(uid, P::CTE, k),
                               isobar(uid, P::MTE, k));
      for (int i = 0; i <= 20; ++i) {
        const double T = 270 + 10 * i;
        const double rho = valueAt(isobar(uid, P::DENSITY, k), P::DENSITY, T);
        if (i > 0) EXPECT_LT(rho, valueAt(isobar(uid, P::DENSITY, k), P::DENSITY, T - 10)) << T;
        if (k > 0) EXPECT_GT(rho, valueAt(isobar(uid, P::DENSITY, k - 1), P::DENSITY, T)) << T;
      }
    }
  const auto rho = [](int k, double T) { return valueAt(isobar(17870, P::DENSITY, k), P::DENSITY, T); };
  EXPECT_NEAR(0.7206, rho(0, 270), 1e-4);
  EXPECT_NEAR(0.4853, rho(0, 470), 1e-4);
  EXPECT_NEAR(0.7027, rho(0, 293), 1e-4);
  EXPECT_NEAR(0.7553, rho(10, 270), 1e-4);
  EXPECT_NEAR(0.6285, rho(10, 470), 1e-4);
  EXPECT_NEAR(0.1313, valueAt(isobar(17870, P::DL_L, 0), P::DL_L, 470), 1e-4);
}

}  // namespace
