// n-Tridecane, n-tetradecane and n-pentadecane, the last three records of
// zDefineOrganicsHydrocarbonsP019: their identity and counts, the single
// density of the chemical database, n-tetradecane's liquid at one
// atmosphere with the expansion its density gives, n-pentadecane's
// conductivity isobars, the ideal gas per gram of each molecular weight,
// the vapour pressures and surface tensions; and the identifiers of the
// class's data sets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::P019;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long TRIDECANE = 17775, TETRADECANE = 17009, PENTADECANE = 17010;

TEST(OrganicsHydrocarbonsP019_HeavyAlkanes, IdentityAndCounts) {
  struct Row {
    long uid;
    const char* name;
    int carbons;
    const char* cas;
    const char* ec;
    const char* other;
    double Tmp, Tbp, mw;
    const char* composition;
    std::map<int, int> perProperty;
    int singles;
  };
  const Row ROWS[] = {
      {TRIDECANE, "CC(C13H28)CC (n-tridecane)", 13, "629-50-5", "211-093-4", "", 268, 508.6, 184.36,
       "84.69 C, 15.31 H (wt %) or 31.71 C, 68.29 H (at %), MW = 184.36 g/mol",
       {{P::THERMAL_CONDUCTIVITY, 1}, {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1}, {P::VAPOR_PRESSURE, 1},
        {P::SURFACE_TENSION, 1}},
       1},
      {TETRADECANE, "CC(C14H30)CC (n-tetradecane)", 14, "629-59-4", "211-096-0", "paraffin wax n-C14H30", 278, 526.7,
       198.391, "84.76 C, 15.24 H (wt %) or 31.82 C, 68.18 H (at %), MW = 198.391 g/mol",
       {{P::DENSITY, 1}, {P::DL_L, 1}, {P::MTE, 1}, {P::CTE, 1}, {P::THERMAL_CONDUCTIVITY, 1},
        {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1}, {P::VISCOSITY, 1}, {P::VAPOR_PRESSURE, 1},
        {P::SURFACE_TENSION, 1}},
       0},
      {PENTADECANE, "CC(C15H32)CC (n-pentadecane)", 15, "629-62-9", "211-098-1", "paraffin wax n-C15H32", 286.5, 543.8,
       212.42, "84.82 C, 15.18 H (wt %) or 31.91 C, 68.09 H (at %), MW = 212.42 g/mol",
       {{P::THERMAL_CONDUCTIVITY, 6}, {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1}, {P::VAPOR_PRESSURE, 1},
        {P::SURFACE_TENSION, 1}},
       0},
  };
  for (int k = 0; k < 3; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(4 + k);
    expectHydrocarbonIdentity(m, r.uid, r.name, r.cas, r.ec, r.other, r.carbons, 2 * r.carbons + 2);
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
    EXPECT_EQ(r.singles, countSets(m).singles);
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const auto it = r.perProperty.find(p);
      EXPECT_EQ(it == r.perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
    }
  }
}

// n-Tridecane's single density of the database, its handbook conductivity;
// n-tetradecane's liquid of the 1988 series extrapolated from 30 C, the
// expansion its density gives, its conductivity of two citations and its
// viscosity over 303 K to 308.16 K only.
TEST(OrganicsHydrocarbonsP019_HeavyAlkanes, LiquidSets) {
  const BlockOfData& rho = run().at(TRIDECANE, P::DENSITY, LIQUID_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("7.56000000E-01", str(rho.getEquation(0)));
  EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(0u, str(rho.getReference()).find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_GT(str(rho.getReference()).size(), str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP).size());
  const BlockOfData& k13 = run().at(TRIDECANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_TC_LIQUIDS), str(k13.getReference()));
  EXPECT_EQ("990", str(k13.getAddEditHistoryVersionStr()));
  expectBreakpoints(k13, {248, 323.16});

  const std::string x30 = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string derived = x30 + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  auto set = [](int p) -> const BlockOfData& { return run().at(TETRADECANE, p, LIQUID_PHASE); };
  const struct {
    int property;
    std::string note;
    double refT;
    std::vector<double> x;
  } SETS[] = {{P::DENSITY, x30, 0, {293, 308.16}},    {P::DL_L, derived, 293, {293, 308.16}},
              {P::MTE, derived, 293, {293, 308.16}},  {P::CTE, derived, 0, {293, 308.16}},
              {P::VISCOSITY, "", 0, {303, 308.16}}};
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    EXPECT_EQ(s.note, str(set(s.property).getNote()));
    EXPECT_EQ(str(IJTP::IJTP_1988_VISCOSITY_NONELECTROLYTE_MIXTURES_III), str(set(s.property).getReference()));
    EXPECT_EQ("980", str(set(s.property).getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(s.refT, set(s.property).getRefTemperatureK());
    expectBreakpoints(set(s.property), s.x);
  }
  EXPECT_EQ(9, (int)set(P::VISCOSITY).getEquationType());
  expectExpansionOfDensity(set(P::DENSITY), set(P::DL_L), set(P::CTE), set(P::MTE), {298, 303, 308.16}, 1e-4);
  for (double T : {298.0, 308.16})
    EXPECT_NEAR(dLLFromDensity(set(P::DENSITY), 293, T), valueAt(set(P::DL_L), P::DL_L, T), 2e-9) << T;
  EXPECT_NEAR(valueAt(set(P::MTE), P::MTE, 293), valueAt(set(P::CTE), P::CTE, 293), 1e-9);
  const BlockOfData& k14 = set(P::THERMAL_CONDUCTIVITY);
  EXPECT_EQ(Liquids::joined({IJTP::IJTP_1985_TC_N_PARAFFINS, ReferencesGovernment::NIST_CRC_HANDBOOK_2021_TC_LIQUIDS}),
            str(k14.getReference()));
  EXPECT_EQ("980 990", str(k14.getAddEditHistoryVersionStr()));
  expectBreakpoints(k14, {283, 373.16});
}

// n-Pentadecane's conductivity: one atmosphere of the 1985 hot wire from
// 285 K to 363.16 K, the 2019 short hot wire at 2 MPa to 478.16 K and at 5
// to 20 MPa to 558.16 K; rising with pressure.
TEST(OrganicsHydrocarbonsP019_HeavyAlkanes, PentadecaneConductivityIsobars) {
  const double PRESSURES[] = {0.1, 2, 5, 10, 15, 20};
  expectIsobar(PENTADECANE, P::THERMAL_CONDUCTIVITY, 0, "0.1 MPa", ", hot-wire method",
               {str(IJTP::IJTP_1985_TC_N_PARAFFINS), "980", {285, 363.16}});
  const std::string cited = str(isobar(PENTADECANE, P::THERMAL_CONDUCTIVITY, 1).getReference());
  EXPECT_NE(std::string::npos, cited.find("(2019)"));
  for (int o = 1; o < 6; ++o) {
    expectIsobar(PENTADECANE, P::THERMAL_CONDUCTIVITY, o, mpa(PRESSURES[o]), ", transient short hot-wire method",
                 {cited, "982", {318, o == 1 ? 478.16 : 558.16}});
    for (double T : {318.0, 478.16})
      EXPECT_GT(valueAt(isobar(PENTADECANE, P::THERMAL_CONDUCTIVITY, o), P::THERMAL_CONDUCTIVITY, T),
                valueAt(isobar(PENTADECANE, P::THERMAL_CONDUCTIVITY, o - 1), P::THERMAL_CONDUCTIVITY, T));
  }
  EXPECT_EQ(nullptr, run().find(PENTADECANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 6));
  EXPECT_EQ("at SS(5 MPa)SS, transient short hot-wire method",
            str(isobar(PENTADECANE, P::THERMAL_CONDUCTIVITY, 2).getNote()));
  EXPECT_NEAR(1.43246e-3, valueAt(isobar(PENTADECANE, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15),
              1e-8);
}

// The ideal gas per gram of the molecular weight to two decimals, the vapour
// pressure up to each boiling point, the surface tension in a nitrogen
// atmosphere (from 293 K for n-pentadecane).
TEST(OrganicsHydrocarbonsP019_HeavyAlkanes, CaloricVapourPressureAndSurfaceTension) {
  const struct {
    long uid;
    double mw;
    const char* version;
    double vpLow, Tb, stLow;
  } ROWS[] = {{TRIDECANE, 184.36, "990 992", 260, 508.6, 283},
              {TETRADECANE, 198.39, "992", 271, 526.7, 283},
              {PENTADECANE, 212.42, "992", 282, 543.8, 293}};
  for (const auto& r : ROWS) {
    expectIdealGas(r.uid, r.mw, r.version);
    expectVapourPressure(r.uid, r.vpLow, r.Tb, r.version);
    expectSurfaceTension(r.uid, r.stLow, " in CC(N2)CC atmosphere");
  }
}

// Each data set's identifier: the unique ID, property, phase and orientation
// (-1 at phase level) of the set.
TEST(OrganicsHydrocarbonsP019_HeavyAlkanes, DataSetIdentifiers) {
  const struct {
    long uid;
    int property, phase, orientation;
    const char* id;
  } SETS[] = {{18498, P::DENSITY, 1, -1, "18498|24|1|-1"},
              {18498, P::REFRACTIVE_INDEX_VS_T, 0, 0, "18498|46|0|0"},
              {17008, P::VISCOSITY, 1, 13, "17008|26|1|13"},
              {17008, P::DL_L, 1, 3, "17008|0|1|3"},
              {2115, P::THERMAL_CONDUCTIVITY, 1, 8, "2115|1|1|8"},
              {2115, P::VISCOSITY, 1, 21, "2115|26|1|21"},
              {2115, P::HEAT_CAPACITY, 3, -1, "2115|17|3|-1"},
              {TETRADECANE, P::DENSITY, 1, -1, "17009|24|1|-1"},
              {PENTADECANE, P::THERMAL_CONDUCTIVITY, 1, 5, "17010|1|1|5"},
              {TRIDECANE, P::HEAT_CAPACITY, 3, -1, "17775|17|3|-1"}};
  for (const auto& s : SETS) {
    const BlockOfData& d = s.orientation < 0 ? run().at(s.uid, s.property, s.phase)
                                             : run().at(s.uid, s.property, s.phase, s.orientation);
    EXPECT_EQ(s.id, str(d.getDatasetUniqueIdentifierStr()));
  }
}

}  // namespace
