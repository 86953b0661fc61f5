// Alcohol and alkane mixtures (zDefineOrganicHydrocarbonMixesP23, records
// 11 to 23): methanol and n-hexane, butanol and n-decane, methanol and
// tert-butanol, ethanol and n-hexane, each group behind its separator; the
// conductivities at one atmosphere as orientation 0 of the liquid, the
// methanol and tert-butanol viscosity isobars of 0.1 MPa to 20 MPa; all of
// version 982.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

const Mixtures& run() { return classRun(23, 30, 23); }

struct AlkaneRow {
  int position;
  long uid;
  std::string name;
  FXString cas, ec;
  const char* otherNames;
  double high;  // K, the conductivity's upper breakpoint
  bool hotWire1991;
};

std::string wtName(int first, const char* a, int second, const char* b, const char* names) {
  return std::to_string(first) + " CC(" + a + ")CC - " + std::to_string(second) + " CC(" + b + ")CC (wt %) (" +
         names + ")";
}

const AlkaneRow& row(int i) {
  static const AlkaneRow ROWS[] = {
      {11, 17133, wtName(75, "CH4O", 25, "C6H14", "methanol/n-hexane"), "67-56-1 / 110-54-3",
       "200-659-6 / 203-777-6", "methyl alcohol n-C6H14", 323.16, false},
      {13, 17165, wtName(30, "C4H9OH", 70, "C10H22", "butanol/n-decane"), "71-36-3 / 124-18-5",
       "200-751-6 / 204-686-4", "", 343.16, true},
      {14, 17166, wtName(70, "C4H9OH", 30, "C10H22", "butanol/n-decane"), "71-36-3 / 124-18-5",
       "200-751-6 / 204-686-4", "", 328.16, true},
      {20, 17134, wtName(25, "C2H6O", 75, "C6H14", "ethanol/n-hexane"), "64-17-5 / 110-54-3",
       "200-578-6 / 203-777-6", "ethyl alcohol n-C6H14", 328.16, false},
      {21, 17135, wtName(50, "C2H6O", 50, "C6H14", "ethanol/n-hexane"), "64-17-5 / 110-54-3",
       "200-578-6 / 203-777-6", "ethyl alcohol n-C6H14", 328.16, false},
      {22, 17136, wtName(75, "C2H6O", 25, "C6H14", "ethanol/n-hexane"), "64-17-5 / 110-54-3",
       "200-578-6 / 203-777-6", "ethyl alcohol n-C6H14", 328.16, false},
  };
  return ROWS[i];
}

const long METHANOL_TBA[] = {17161, 17162, 17163};

TEST(OrganicHydrocarbonMixesP23_AlcoholAlkane, GroupsBehindTheirSeparators) {
  for (int s : {10, 12, 15, 19}) expectSeparator(run().record(s));
  for (int i = 0; i < 6; ++i) {
    const AlkaneRow& r = row(i);
    const Material& m = run().record(r.position);
    expectMixtureIdentity(m, {r.uid, r.name, r.cas, r.ec, r.otherNames, "C H"});
    expectSets(m, {{P::THERMAL_CONDUCTIVITY, 1}}, "982");
  }
  for (int i = 0; i < 3; ++i) {
    const Material& m = run().record(16 + i);
    const int methanol = 25 * (i + 1);
    expectMixtureIdentity(m, {METHANOL_TBA[i],
                              std::to_string(methanol) + " CC(CH4O)CC - " + std::to_string(100 - methanol) +
                                  " CC(C4H10O)CC (mol %) (methanol/tert-butanol)",
                              "67-56-1 / 75-65-0", "200-659-6 / 200-889-7",
                              "methyl alcohol 2-methylpropane-2-ol 2-Methyl-2-propanol 2M2P", "C H O"});
    expectSets(m, {{P::VISCOSITY, 5}}, "982");
  }
  // The molecular weights the compositions print.
  EXPECT_DOUBLE_EQ(38.01, run().byId(17133).getMolecularWeight());
  EXPECT_DOUBLE_EQ(111.52, run().byId(17165).getMolecularWeight());
  EXPECT_DOUBLE_EQ(63.6, run().byId(17161).getMolecularWeight());
  EXPECT_DOUBLE_EQ(52.13, run().byId(17136).getMolecularWeight());
}

// One atmosphere, as the liquid's orientation 0: the 1990 measurements
// extrapolated from 25 C, or the 1991 hot-wire ones.
TEST(OrganicHydrocarbonMixesP23_AlcoholAlkane, Conductivities) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  for (int i = 0; i < 6; ++i) {
    const AlkaneRow& r = row(i);
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(nullptr, run().find(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID));
    EXPECT_EQ(atm, run().orientationLabel(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID, 0));
    const BlockOfData& d = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID, 0);
    if (r.hotWire1991) {
      EXPECT_EQ(atm + ", transient hot-wire method", str(d.getNote()));
      EXPECT_EQ(str(IJTP::IJTP_V12_P491_1991), str(d.getReference()));
    } else {
      EXPECT_EQ(atm + ", " + str(IJTP::IJTP_V11_P1001_1990_BASE_NOTE), str(d.getNote()));
      EXPECT_EQ(str(IJTP::IJTP_V11_P1001_1990), str(d.getReference()));
    }
    EXPECT_EQ(0, (int)d.getEquationType());
    expectRange(d, 293.0, r.high);
    // All fall with temperature.
    EXPECT_LT(valueAt(d, P::THERMAL_CONDUCTIVITY, r.high), valueAt(d, P::THERMAL_CONDUCTIVITY, 293.0));
  }
  EXPECT_EQ("17133|1|1|0", str(run().at(17133, P::THERMAL_CONDUCTIVITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  const auto k = [](long uid, double T) {
    return valueAt(run().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID, 0), P::THERMAL_CONDUCTIVITY, T);
  };
  EXPECT_NEAR(1.672e-3, k(17133, 293), 1e-6);
  EXPECT_NEAR(1.625e-3, k(17133, 323.16), 1e-6);
  EXPECT_NEAR(1.347e-3, k(17165, 293), 1e-6);
  EXPECT_NEAR(1.270e-3, k(17165, 343.16), 1e-6);
}

TEST(OrganicHydrocarbonMixesP23_AlcoholAlkane, MethanolTertButanolIsobars) {
  const std::string tail = ", " + str(IJTP::IJTP_V12_P459_1991_BASE_NOTE);
  for (long uid : METHANOL_TBA) {
    SCOPED_TRACE(uid);
    ViscositySeries s{5, 293.0, 323.16,
                      [uid](int k) -> const BlockOfData& { return run().at(uid, P::VISCOSITY, LIQUID, k); },
                      [uid](int k) { return run().orientationLabel(uid, P::VISCOSITY, LIQUID, k); },
                      [&](int) { return tail; }};
    s.pressureTexts = {"", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
    s.reference = IJTP::IJTP_V12_P459_1991;
    expectViscositySeries(s);
    EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, LIQUID, 5));
  }
  const auto mPas = [](long uid, int k, double T) {
    return 1e3 * valueAt(run().at(uid, P::VISCOSITY, LIQUID, k), P::VISCOSITY, T);
  };
  EXPECT_NEAR(3.935, mPas(17161, 0, 293), 0.002);
  EXPECT_NEAR(1.306, mPas(17161, 0, 323.16), 0.002);
  EXPECT_NEAR(5.423, mPas(17161, 4, 293), 0.003);
  EXPECT_NEAR(1.650, mPas(17161, 4, 323.16), 0.002);
  EXPECT_NEAR(1.185, mPas(17163, 0, 293), 0.002);
  EXPECT_NEAR(0.663, mPas(17163, 0, 323.16), 0.002);
  EXPECT_EQ("17161|26|1|4", str(run().at(17161, P::VISCOSITY, LIQUID, 4).getDatasetUniqueIdentifierStr()));
}

}  // namespace
