// Water and the propanols (zDefineOrganicHydrocarbonMixesP22, records 7 to
// 18): the water and 1-propanol group (the conductivity of 77 %, thirteen
// viscosity isobars from 283 K of five more compositions) and the opening of
// the water and 2-propanol group (the conductivity of 90 % and 77 %,
// thirteen isobars from 293 K, those up to 68.8 MPa extrapolated from 25 C),
// each behind its separator.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

const Mixtures& run() { return classRun(22, 30, 18); }

struct PropanolRow {
  int position;
  long uid;
  int water;  // mol %
  bool conductivity, isobars;
};

const PropanolRow PROPANOL_1[] = {{7, 17102, 77, true, false},  {8, 17049, 75, false, true},
                                  {9, 17050, 70, false, true},  {10, 17051, 60, false, true},
                                  {11, 17052, 50, false, true}, {12, 17053, 25, false, true}};
const PropanolRow PROPANOL_2[] = {{14, 17054, 90, true, true},
                                  {15, 17103, 77, true, false},
                                  {16, 17055, 75, false, true},
                                  {17, 17056, 60, false, true}};

void expectGroup(int separator, const PropanolRow* rows, int n, const char* alcohol, const FXString& cas,
                 const FXString& ec) {
  SCOPED_TRACE(alcohol);
  expectSeparator(run().record(separator));
  for (int i = 0; i < n; ++i) {
    const PropanolRow& r = rows[i];
    const Material& m = run().record(r.position);
    expectMixtureIdentity(m, {r.uid, waterMixName(r.water, "C3H8O", alcohol), cas, ec, "alcohol", "C H"});
    std::map<int, int> sets;
    if (r.conductivity) sets[P::THERMAL_CONDUCTIVITY] = 1;
    if (r.isobars) sets[P::VISCOSITY] = 13;
    expectSets(m, sets);
  }
}

TEST(OrganicHydrocarbonMixesP22_WaterPropanol, TwoGroupsBehindTheirSeparators) {
  expectGroup(6, PROPANOL_1, 6, "1-propanol", "7732-18-5 / 71-23-8", "231-791-2 / 200-746-9");
  expectGroup(13, PROPANOL_2, 4, "2-propanol", "7732-18-5 / 67-63-0", "231-791-2 / 200-661-7");
}

// The 77 % conductivity is one measurement the authors give for either
// propanol: the two records hold the same set; the 90 % 2-propanol one is
// estimated from its neighbours and set before the isobars.
TEST(OrganicHydrocarbonMixesP22_WaterPropanol, Conductivities) {
  const BlockOfData& one = run().at(17102, P::THERMAL_CONDUCTIVITY, LIQUID);
  const BlockOfData& two = run().at(17103, P::THERMAL_CONDUCTIVITY, LIQUID);
  const std::string note = str(one.getNote());
  const std::string base = str(IJTP::IJTP_V10_P793_1989_BASE_NOTE);
  ASSERT_GT(note.size(), base.size());
  const std::string lead = note.substr(0, note.size() - base.size());
  EXPECT_NE(std::string::npos, lead.find("1-propanol or 2-propanol")) << lead;
  EXPECT_EQ(", ", lead.substr(lead.size() - 2));
  expectConductivity(one, lead, 307.0, 334.16);
  expectConductivity(two, lead, 307.0, 334.16);
  EXPECT_EQ(str(one.getEquation(0)), str(two.getEquation(0)));
  EXPECT_EQ("17102|1|1|-1", str(one.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(3.127e-3, valueAt(one, P::THERMAL_CONDUCTIVITY, 307), 2e-6);
  EXPECT_NEAR(3.280e-3, valueAt(one, P::THERMAL_CONDUCTIVITY, 334.16), 2e-6);

  const BlockOfData& w90 = run().at(17054, P::THERMAL_CONDUCTIVITY, LIQUID);
  expectConductivity(w90, str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) + ", ", 307.0, 334.16);
  EXPECT_NEAR(4.874e-3, valueAt(w90, P::THERMAL_CONDUCTIVITY, 307), 2e-6);
  EXPECT_NEAR(5.129e-3, valueAt(w90, P::THERMAL_CONDUCTIVITY, 334.16), 2e-6);
  int first = -1;
  DataTest::forEachDataSet(run().byId(17054), [&](int p, int, int, const BlockOfData&) {
    if (first < 0) first = p;
  });
  EXPECT_EQ(P::THERMAL_CONDUCTIVITY, first);
}

ViscositySeries seriesOf(long uid, double low, const std::function<std::string(int)>& tail) {
  return {13, low, 323.16, [uid](int k) -> const BlockOfData& { return run().at(uid, P::VISCOSITY, LIQUID, k); },
          [uid](int k) { return run().orientationLabel(uid, P::VISCOSITY, LIQUID, k); }, tail};
}

// 1-propanol: measured from 283 K, no extrapolation; 2-propanol: from 293 K,
// extrapolated from 25 C up to 68.8 MPa and not above.
TEST(OrganicHydrocarbonMixesP22_WaterPropanol, ViscosityIsobars) {
  const std::string base = ", " + str(IJTP::IJTP_V8_P147_1987_BASE_NOTE);
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + base;
  for (const PropanolRow& r : PROPANOL_1) {
    if (!r.isobars) continue;
    SCOPED_TRACE(r.uid);
    expectViscositySeries(seriesOf(r.uid, 283.0, [&](int) { return base; }));
    EXPECT_EQ(nullptr, run().find(r.uid, P::VISCOSITY, LIQUID));
    EXPECT_EQ(nullptr, run().find(r.uid, P::VISCOSITY, LIQUID, 13));
  }
  for (const PropanolRow& r : PROPANOL_2) {
    if (!r.isobars) continue;
    SCOPED_TRACE(r.uid);
    expectViscositySeries(seriesOf(r.uid, 293.0, [&](int k) { return k <= 7 ? extrapolated : base; }));
  }
  EXPECT_EQ(0, countSets(run().byId(17102), P::VISCOSITY).curves);
  EXPECT_EQ(0, countSets(run().byId(17103), P::VISCOSITY).curves);
  EXPECT_EQ("17049|26|1|0", str(run().at(17049, P::VISCOSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17053|26|1|12", str(run().at(17053, P::VISCOSITY, LIQUID, 12).getDatasetUniqueIdentifierStr()));

  // The curve ends, in mPa-s.
  struct End {
    long uid;
    int k;
    double T, mPas;
  };
  const End ENDS[] = {{17049, 0, 283.0, 4.82},   {17049, 0, 323.16, 1.32},  {17049, 12, 283.0, 7.51},
                      {17049, 12, 323.16, 1.94}, {17053, 0, 283.0, 3.42},   {17053, 0, 323.16, 1.18},
                      {17054, 0, 293.0, 2.945},  {17054, 0, 323.16, 1.066}, {17054, 12, 293.0, 3.652},
                      {17054, 12, 323.16, 1.311}, {17056, 12, 293.0, 6.343}, {17056, 12, 323.16, 2.276}};
  for (const End& e : ENDS)
    EXPECT_NEAR(e.mPas, 1e3 * valueAt(run().at(e.uid, P::VISCOSITY, LIQUID, e.k), P::VISCOSITY, e.T), 0.006)
        << e.uid << " " << e.k << " " << e.T;
}

}  // namespace
