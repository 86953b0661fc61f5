// Water with 2-propanol and tert-butanol (zDefineOrganicHydrocarbonMixesP23,
// records 1 to 10): the 2-propanol group goes on from the class before
// without a separator (50, 20 and 10 mol % water, thirteen isobars each);
// the tert-butanol group behind its separator, thirteen isobars from 293 K
// to 348.16 K, the 25 % water ones from 88.4 MPa measured from 323 K only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

constexpr int RECORDS = 23;
const Mixtures& run() { return classRun(23, 30, RECORDS); }

const BlockOfData& isobar(long uid, int k) { return run().at(uid, P::VISCOSITY, LIQUID, k); }
std::string label(long uid, int k) { return run().orientationLabel(uid, P::VISCOSITY, LIQUID, k); }

const long PROPANOL_2[] = {17057, 17058, 17059};
const int PROPANOL_2_WATER[] = {50, 20, 10};
const long TERT_BUTANOL[] = {17060, 17061, 17062, 17063, 17064, 17065};
const int TERT_BUTANOL_WATER[] = {90, 75, 70, 60, 50, 25};

TEST(OrganicHydrocarbonMixesP23_WaterButanol, RecordsAndTheirIdentity) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  for (int i = 0; i < 3; ++i) {
    const Material& m = run().record(i);
    expectMixtureIdentity(m, {PROPANOL_2[i], waterMixName(PROPANOL_2_WATER[i], "C3H8O", "2-propanol"),
                              "7732-18-5 / 67-63-0", "231-791-2 / 200-661-7", "alcohol", "C H"});
    expectSets(m, {{P::VISCOSITY, 13}});
  }
  expectSeparator(run().record(3));
  for (int i = 0; i < 6; ++i) {
    const Material& m = run().record(4 + i);
    expectMixtureIdentity(m, {TERT_BUTANOL[i], waterMixName(TERT_BUTANOL_WATER[i], "C4H10O", "tert-butanol"),
                              "7732-18-5 / 75-65-0", "231-791-2 / 200-889-7",
                              "methyl alcohol propanol tert-butanol 2-methylpropane-2-ol", "C H O"});
    expectSets(m, {{P::VISCOSITY, 13}});
  }
  expectSeparator(run().record(10));
}

TEST(OrganicHydrocarbonMixesP23_WaterButanol, ViscosityIsobars) {
  const std::string base = ", " + str(IJTP::IJTP_V8_P147_1987_BASE_NOTE);
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + base;
  for (long uid : PROPANOL_2) {
    SCOPED_TRACE(uid);
    expectViscositySeries({13, 293.0, 323.16, [uid](int k) -> const BlockOfData& { return isobar(uid, k); },
                           [uid](int k) { return label(uid, k); },
                           [&](int k) { return k <= 7 ? extrapolated : base; }});
    EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, LIQUID));
  }
  for (long uid : TERT_BUTANOL) {
    SCOPED_TRACE(uid);
    const int measured = uid == 17065 ? 9 : 13;
    expectViscositySeries({measured, 293.0, 348.16, [uid](int k) -> const BlockOfData& { return isobar(uid, k); },
                           [uid](int k) { return label(uid, k); }, [&](int) { return extrapolated; }});
    if (measured < 13)
      expectViscositySeries({13, 323.0, 348.16, [uid](int k) -> const BlockOfData& { return isobar(uid, k); },
                             [uid](int k) { return label(uid, k); }, [&](int) { return base; }, measured});
  }
  EXPECT_EQ("17057|26|1|0", str(isobar(17057, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17065|26|1|12", str(isobar(17065, 12).getDatasetUniqueIdentifierStr()));

  // The curve ends, in mPa-s.
  struct End {
    long uid;
    int k;
    double T, mPas;
  };
  const End ENDS[] = {{17057, 0, 293.0, 3.134},  {17057, 0, 323.16, 1.216}, {17057, 12, 293.0, 6.237},
                      {17057, 12, 323.16, 2.361}, {17059, 0, 293.0, 2.381},  {17059, 0, 323.16, 1.009},
                      {17059, 12, 293.0, 5.779},  {17059, 12, 323.16, 2.392}, {17060, 0, 293.0, 3.99},
                      {17060, 0, 348.16, 0.70},   {17060, 12, 293.0, 5.49},   {17060, 12, 348.16, 0.86},
                      {17064, 12, 293.0, 19.0},   {17064, 12, 348.16, 2.04},  {17065, 9, 323.0, 4.20},
                      {17065, 9, 348.16, 1.81}};
  for (const End& e : ENDS)
    EXPECT_NEAR(e.mPas, 1e3 * valueAt(isobar(e.uid, e.k), P::VISCOSITY, e.T), 0.006 * std::max(1.0, e.mPas))
        << e.uid << " " << e.k << " " << e.T;
}

}  // namespace
