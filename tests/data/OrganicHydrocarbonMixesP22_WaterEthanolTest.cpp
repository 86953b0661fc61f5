// Water and ethanol, 72 to 22 mol % water (zDefineOrganicHydrocarbonMixesP22,
// records 1 to 6): the group goes on from the class before without a
// separator; the measured conductivities of 72 % and 46 % alone, the four
// others with an estimated conductivity and seven viscosity isobars from
// 0.1 MPa to 58.9 MPa, extrapolated from 25 C to 20 C.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

constexpr int RECORDS = 18;
const Mixtures& run() { return classRun(22, 30, RECORDS); }

struct EthanolRow {
  long uid;
  int water;  // mol %
  bool measured;
  double tcLow, tcHigh;
};

const EthanolRow ROWS[] = {
    {17100, 72, true, 302.0, 339.16},  {17045, 70, false, 302.0, 332.16}, {17046, 60, false, 302.0, 332.16},
    {17101, 46, true, 301.0, 332.16},  {17047, 40, false, 301.0, 328.16}, {17048, 22, false, 302.0, 332.16},
};

TEST(OrganicHydrocarbonMixesP22_WaterEthanol, RecordsInOrderWithoutASeparator) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  for (int i = 0; i < 6; ++i) {
    const EthanolRow& r = ROWS[i];
    const Material& m = run().record(i);
    expectMixtureIdentity(m, {r.uid, waterMixName(r.water, "C2H6O", "ethanol"),
                              "7732-18-5 / 64-17-5",  // CASNumbers::WATER_H2O / ETHANOL
                              "231-791-2 / 200-578-6", "ethyl alcohol", "C H"});
    if (r.measured)
      expectSets(m, {{P::THERMAL_CONDUCTIVITY, 1}});
    else
      expectSets(m, {{P::THERMAL_CONDUCTIVITY, 1}, {P::VISCOSITY, 7}});
  }
  // The record after the group opens the water and 1-propanol group.
  expectSeparator(run().record(6));
}

// The conductivity of each, at phase level: measured (72 % and 46 %) or
// estimated from the neighbouring compositions.
TEST(OrganicHydrocarbonMixesP22_WaterEthanol, Conductivities) {
  const std::string estimated = str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) + ", ";
  for (const EthanolRow& r : ROWS) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(nullptr, run().orientation(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID));
    const BlockOfData& d = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID);
    expectConductivity(d, r.measured ? "" : estimated, r.tcLow, r.tcHigh);
    EXPECT_EQ(std::to_string(r.uid) + "|1|1|-1", str(d.getDatasetUniqueIdentifierStr()));
  }
  // The 72 % one alone reaches 339 K; the 22 % one falls with temperature.
  const BlockOfData& w72 = run().at(17100, P::THERMAL_CONDUCTIVITY, LIQUID);
  EXPECT_NEAR(3.123e-3, valueAt(w72, P::THERMAL_CONDUCTIVITY, 302), 2e-6);
  EXPECT_NEAR(3.287e-3, valueAt(w72, P::THERMAL_CONDUCTIVITY, 339.16), 2e-6);
  const BlockOfData& w22 = run().at(17048, P::THERMAL_CONDUCTIVITY, LIQUID);
  EXPECT_NEAR(1.947e-3, valueAt(w22, P::THERMAL_CONDUCTIVITY, 302), 2e-6);
  EXPECT_NEAR(1.912e-3, valueAt(w22, P::THERMAL_CONDUCTIVITY, 332.16), 2e-6);
}

// Seven isobars, 293 K to 323.16 K, no 68.8 MPa one; the 78 % ethanol
// notes say that the 50 C points are of an 80 % mixture.
TEST(OrganicHydrocarbonMixesP22_WaterEthanol, ViscosityIsobars) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " +
                                   str(IJTP::IJTP_V8_P147_1987_BASE_NOTE);
  // The 78 % remark, from its first isobar: between the label and the
  // extrapolation, of the 50 C points and an 80 % mixture.
  const std::string first = str(run().at(17048, P::VISCOSITY, LIQUID, 0).getNote());
  const std::string after = first.substr(std::min(first.size(), isobarLabel(0).size()));
  const std::string remark = after.substr(0, after.size() - std::min(after.size(), extrapolated.size() - 2));
  EXPECT_EQ(0u, remark.find(", data at $$50C$$ ")) << remark;
  EXPECT_NE(std::string::npos, remark.find("80% ethanol")) << remark;
  EXPECT_EQ(", ", remark.substr(remark.size() - 2));
  for (const EthanolRow& r : ROWS) {
    const long uid = r.uid;
    if (r.measured) {
      EXPECT_EQ(0, countSets(run().byId(uid), P::VISCOSITY).curves) << uid;
      continue;
    }
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, LIQUID, 7));
    EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, LIQUID));
    expectViscositySeries(
        {7, 293.0, 323.16, [&](int k) -> const BlockOfData& { return run().at(uid, P::VISCOSITY, LIQUID, k); },
         [&](int k) { return run().orientationLabel(uid, P::VISCOSITY, LIQUID, k); },
         [&](int) { return uid == 17048 ? remark + extrapolated.substr(2) : extrapolated; }});
  }
  const auto mPas = [](long uid, int k, double T) {
    return 1e3 * valueAt(run().at(uid, P::VISCOSITY, LIQUID, k), P::VISCOSITY, T);
  };
  EXPECT_NEAR(2.734, mPas(17045, 0, 293), 0.002);
  EXPECT_NEAR(1.108, mPas(17045, 0, 323.16), 0.002);
  EXPECT_NEAR(3.272, mPas(17045, 6, 293), 0.002);
  EXPECT_NEAR(1.617, mPas(17048, 0, 293), 0.002);
  EXPECT_NEAR(0.810, mPas(17048, 0, 323.16), 0.002);
  EXPECT_EQ("17048|26|1|6", str(run().at(17048, P::VISCOSITY, LIQUID, 6).getDatasetUniqueIdentifierStr()));
}

}  // namespace
