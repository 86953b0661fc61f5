// The TACONIC EZ-IO-F laminate and the HB-300F, HB-350F and HB-360 bonding
// films (zDefineCircuitBoardsSubstratesP00): records and identities,
// sources and versions, the room temperature values with their units
// converted at load, the resistivity stored twice, the diffusivities, the
// laminate's density and the expansion triplets by direction, and the
// films' permittivity and dissipation factor against frequency.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace cb00;

constexpr long EZ = 10379, HB300 = 10384, HB350 = 10383, HB360 = 10382;
constexpr long FILMS[] = {HB300, HB350, HB360};

const Run& run() { return classRun(0, 5); }

// clang-format off
const Record RECORDS[] = {
    {EZ,    "TACONIC EZ-IO-F",         0, 0, 10, 10, 11},
    {-1,    "-----",                   0, 0, 0,  0,  0},
    {HB300, "TACONIC HB-300F Bondply", 0, 0, 0,  8,  9},
    {HB350, "TACONIC HB-350F Bondply", 0, 0, 0,  8,  9},
    {HB360, "TACONIC HB-360 Bondply",  0, 0, 0,  8,  9},
};
// clang-format on

std::set<int> propertiesOf(long uid) {
  std::set<int> ids;
  DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  return ids;
}

// The laminate opens the class, a separator parts it from the three films
// (the last unique IDs falling); the laminate's note holds its breakdown
// strength and 10 GHz values, the first two films' their UL rating.
TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, AppendsTheLaminateASeparatorAndThreeFilms) {
  expectRecords(run(), RECORDS);
  EXPECT_NE(std::string::npos, str(run().byId(EZ).getComposition()).find("PTFE"));
  EXPECT_EQ("breakdown strength = DS(24.7 kV/mm)DS, " +
                str(UserLabels::DC_DF_single_value("10 GHz", "2.825", "0.00145")),
            str(run().byId(EZ).getMaterialNote()));
  for (long uid : FILMS) {
    EXPECT_EQ("ceramic-filled", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(uid == HB360 ? std::string() : str(UserLabels::getULFlammability("V-0")),
              str(run().byId(uid).getMaterialNote()))
        << uid;
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
}

TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, SourcesAndVersions) {
  // The films' densities name no source.
  EXPECT_EQ(21 + 3 * 17, expectSources(run(), {{HB300, P::DENSITY, 0, -1},
                                               {HB350, P::DENSITY, 0, -1},
                                               {HB360, P::DENSITY, 0, -1}}));
  for (long uid : FILMS) EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
}

TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, WhichPropertiesEachRecordHolds) {
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 8, 9, 10, 16, 24, 25, 50}), propertiesOf(EZ));
  for (long uid : FILMS)
    EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 41, 42, 50}), propertiesOf(uid)) << uid;
  // The laminate's electrical values sit in two conditioning phases and
  // nowhere else; its conductivity by method in the unclad phase only.
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY}) {
    EXPECT_NE(nullptr, run().find(EZ, p, 1)) << p;
    EXPECT_EQ(nullptr, run().find(EZ, p, 2)) << p;
    EXPECT_EQ(nullptr, run().find(EZ, p, 0, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(EZ, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(EZ, P::THERMAL_CONDUCTIVITY, 0, 2));
}

// The laminate's values: the surface resistivity after the two
// conditionings (the humidity one noted "humidity" alone), the volume
// resistivities stored twice, the modulus in compression from 507 ksi and
// the specific heat from 1.18 J/(g-K) as the loader multiplies them.
TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, LaminateValues) {
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ("after elevated temperature", run().phaseLabel(EZ, SR, 0));
  EXPECT_EQ("after elevated temperature", str(run().at(EZ, SR, 0).note));
  EXPECT_EQ("after elevated humidity", run().phaseLabel(EZ, SR, 1));
  EXPECT_EQ("humidity", str(run().at(EZ, SR, 1).note));
  EXPECT_EQ(1.7e12, run().value(EZ, SR, 0, -1, 293.15));
  EXPECT_EQ(2.3e10, run().value(EZ, SR, 1, -1, 293.15));
  expectResistivityPair(run(), EZ, 0, "elevated temperature", 3.58e11, "elevated temperature, IPC650(2.5.17.1A)IPC650");
  expectResistivityPair(run(), EZ, 1, "humidity", 3.94e14, "humidity, IPC650(2.5.17.1A)IPC650");
  EXPECT_NEAR(2.793e-12, run().value(EZ, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15);

  const BlockOfData& e = run().at(EZ, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(EZ, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION) + ", ASTM(D695-15)ASTM", str(e.note));
  EXPECT_NEAR(3.495765, run().value(EZ, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-9);

  EXPECT_EQ("unclad", run().phaseLabel(EZ, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("ASTM E1530-11", run().orientationLabel(EZ, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("ASTM E1461", run().orientationLabel(EZ, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ("unclad, ASTM(E1530-11)ASTM", str(run().at(EZ, P::THERMAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_EQ("unclad, ASTM(E1461)ASTM", str(run().at(EZ, P::THERMAL_CONDUCTIVITY, 0, 1).note));
  EXPECT_NEAR(0.0049, run().value(EZ, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15), 1e-12);
  EXPECT_NEAR(0.0053, run().value(EZ, P::THERMAL_CONDUCTIVITY, 0, 1, 293.15), 1e-12);

  const BlockOfData& cp = run().at(EZ, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ("", str(cp.note));
  EXPECT_NEAR(1.18 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(EZ, P::SPECIFIC_HEAT, 0, -1, 293.15),
              1e-9);
}

// The diffusivities are the conductivity over specific heat and density:
// the laminate's from the mean of its two conductivities and its 2.12
// g/cm3 (the sheet's 0.002038722 cm2/s lies 1.3e-5 of it above the
// quotient), the films' from their conductivity and 1.8 g/cm3.
TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, DiffusivitiesFromConductivitySpecificHeatAndDensity) {
  expectDiffusivity(run(), EZ, -1, (0.0049 + 0.0053) / 2, run().value(EZ, P::SPECIFIC_HEAT, 0, -1, 293.15), 2.12,
                    3e-8);
  for (long uid : FILMS) {
    const double cp = run().value(uid, P::SPECIFIC_HEAT, 0, -1, 293.15),
                 k = run().value(uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15),
                 rho = run().value(uid, P::DENSITY, 0, -1, 293.15);
    EXPECT_EQ(1.8, rho) << uid;
    expectDiffusivity(run(), uid, 0, k, cp, rho, 5e-8);
    EXPECT_EQ("unclad", run().orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_DIFFUSIVITY, 0));
  }
}

// The laminate's density from 293 to 398.16 K: 2.12 g/cm3 at 293 K,
// following 2.12 over the volume growth its three mean coefficients give
// (the data sheet's quadratic lies 0.06 % above it at 398.16 K).
TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, LaminateDensityFollowsItsExpansion) {
  const BlockOfData& d = run().at(EZ, P::DENSITY, 0);
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ(293.0, d.getTemperature(0));
  EXPECT_EQ(398.16, d.getTemperature(1));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  EXPECT_EQ("LL(0.005 inch)LL thick samples, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(d.note));
  EXPECT_NEAR(2.12, run().value(EZ, P::DENSITY, 0, -1, 293), 5e-7);
  EXPECT_NEAR(2.1007, run().value(EZ, P::DENSITY, 0, -1, 398.16), 5e-5);
  for (double t : {320.0, 350.0, 398.16}) {
    double grown = 1;
    for (int o = 0; o < 3; ++o) grown *= 1 + run().value(EZ, P::DL_L, 0, o, t);
    EXPECT_NEAR(2.12 / grown, run().value(EZ, P::DENSITY, 0, -1, t), 1.5e-3) << t;
  }
}

// The expansion triplets: the laminate's three directions of 0.005 inch
// samples extrapolated from 35 C, the films' X and Y from 50 C with their
// spread, the HB-350F's the lowest and the widest spread.
TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, ExpansionTripletsByDirection) {
  expectExpansion(run(), EZ, {1.9e-5, 2.5e-5, 4.9e-5}, 398.16);
  for (int o = 0; o < 3; ++o) {
    const std::string note = str(run().at(EZ, P::MTE, 0, o).note),
                      tail = str(ConstantsForEstimatedFrom::EXTRAP_35C_TO_20C);
    EXPECT_NE(std::string::npos, note.find("LL(0.005 inch)LL")) << note;
    EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << note;
  }
  const struct {
    long uid;
    double a;
    const char* spread;
  } films[] = {{HB300, 1.75e-5, "15"}, {HB350, 4.5e-6, "20"}, {HB360, 1.75e-5, "15"}};
  for (const auto& f : films) {
    expectExpansion(run(), f.uid, {f.a, f.a}, 423.16);
    for (int o = 0; o < 2; ++o)
      EXPECT_EQ("limited data, " + boardDirection(o) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C) +
                    ", +/- " + f.spread + "% spread in the data",
                str(run().at(f.uid, P::MTE, 0, o).note))
          << f.uid;
  }
  EXPECT_EQ(str(run().at(HB300, P::DL_L, 0, 0).getEquation(0)), str(run().at(HB360, P::DL_L, 0, 1).getEquation(0)));
}

// The films' values: surface resistivity, tensile strengths from ksi as
// the loader multiplies them (10 ksi is 68.94999999999999 MPa), unclad
// conductivity, specific heats (0.8 J/(g-K) converted, the HB-360's 0.215
// cal/(g-K) as given) and resistivities stored twice.
TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, FilmValues) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  const struct {
    long uid;
    double sr, md, cd, k, cp, res;
  } films[] = {
      {HB300, 2.6e15, 14, 10, 0.004, 0.8 * ConstantsForSinglePointData::JOULES_TO_CALS, 1.3e13},
      {HB350, 2.7e15, 12, 9.5, 0.005, 0.8 * ConstantsForSinglePointData::JOULES_TO_CALS, 5.8e13},
      {HB360, 1e13, 9.4, 7, 0.006, 0.215, 6e12},
  };
  for (const auto& f : films) {
    SCOPED_TRACE(f.uid);
    EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(f.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(f.sr, run().value(f.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ("IPC-TM-650 2.4.18.3", run().phaseLabel(f.uid, UTS, 0));
    EXPECT_EQ("machine direction (MD)", run().orientationLabel(f.uid, UTS, 0, 0));
    EXPECT_EQ("cross-machine direction (CD)", run().orientationLabel(f.uid, UTS, 0, 1));
    EXPECT_EQ("machine direction, IPC650(2.4.18.3)IPC650", str(run().at(f.uid, UTS, 0, 0).note));
    EXPECT_EQ("cross-machine direction, IPC650(2.4.18.3)IPC650", str(run().at(f.uid, UTS, 0, 1).note));
    EXPECT_NEAR(f.md * 6.895, run().value(f.uid, UTS, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(f.cd * 6.895, run().value(f.uid, UTS, 0, 1, 293.15), 1e-9);
    EXPECT_GT(run().value(f.uid, UTS, 0, 0, 293.15), run().value(f.uid, UTS, 0, 1, 293.15));
    EXPECT_EQ("unclad", str(run().at(f.uid, P::THERMAL_CONDUCTIVITY, 0, 0).note));
    EXPECT_EQ(f.k, run().value(f.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
    EXPECT_NEAR(f.cp, run().value(f.uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
    expectResistivityPair(run(), f.uid, 0, str(PhaseOrientationNames::SOLID_PHASE), f.res, "");
  }
}

// The films' permittivity and dissipation factor after pressing, lines in
// ln f between the sheets' values at 1.9 and 10 GHz: one slope for the
// three permittivities, the HB-350F's dissipation factor the HB-300F's.
TEST(CircuitBoardsSubstratesP00_EzIoFAndBondingFilms, FilmPermittivityAndDissipationFactor) {
  const std::string note =
      "after pressing, " + str(UserLabels::limitedData("1.9 GHz and 10 GHz")) + ", IPC650(2.5.5.5.1 mod.)IPC650";
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const struct {
    long uid;
    double dk19, dk10, df19, df10;
  } films[] = {{HB300, 3.02, 3.00, 0.0029, 0.0032}, {HB350, 3.52, 3.50, 0.0029, 0.0032}, {HB360, 3.67, 3.65, 0.0027, 0.0032}};
  for (const auto& f : films) {
    SCOPED_TRACE(f.uid);
    for (int p : {DK, DF}) {
      expectDielectricCurve(run(), f.uid, p, 0, 0, 23, 7, {1.9e9, 1e10});
      EXPECT_EQ("IPC-650 2.5.5.5.1 mod.", run().phaseLabel(f.uid, p, 0));
      EXPECT_EQ(note, str(run().at(f.uid, p, 0, 0).note));
      EXPECT_EQ(nullptr, run().find(f.uid, p, 0));
      EXPECT_EQ(nullptr, run().find(f.uid, p, 0, 1));
      EXPECT_EQ(nullptr, run().find(f.uid, p, 1, 0));
    }
    EXPECT_NEAR(f.dk19, run().value(f.uid, DK, 0, 0, 1.9e9), 5e-5);
    EXPECT_NEAR(f.dk10, run().value(f.uid, DK, 0, 0, 1e10), 5e-5);
    EXPECT_NEAR(f.df19, run().value(f.uid, DF, 0, 0, 1.9e9), 5e-7);
    EXPECT_NEAR(f.df10, run().value(f.uid, DF, 0, 0, 1e10), 5e-7);
    EXPECT_NEAR(run().value(f.uid, DK, 0, 0, 1e10) - run().value(HB300, DK, 0, 0, 1e10),
                run().value(f.uid, DK, 0, 0, 1.9e9) - run().value(HB300, DK, 0, 0, 1.9e9), 1e-12);
  }
  EXPECT_EQ(str(run().at(HB300, DF, 0, 0).getEquation(0)), str(run().at(HB350, DF, 0, 0).getEquation(0)));
}

}  // namespace
