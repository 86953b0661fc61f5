// The Schott glasses of zDefineGlassesP218: the photo-sensitive glass FOTURAN II (as drawn and ceramized at 560 and
// 810 C), the borosilicate MEMpax, a separator, ILLAX amber (its composition worked out from its oxides) and the
// Solar glass 0787, a separator, and DURAN (its composition worked out too), DURATAN, DUROBAX clear and DUROBAX
// amber: the data sheet's room-temperature values and limited expansion data, the resistivity with its reciprocal,
// the melt, the dielectric data at 1 to 77 GHz, ILLAX amber's transmission and DURAN's specific heat from 1.2 K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP208_Support.h"
#include "notes/References.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long FOTURAN_II = 10660, MEMPAX = 10650, ILLAX_AMBER = 10651, SOLAR_0787 = 10653, DURAN = 10635, DURATAN = 10636,
           DUROBAX_CLEAR = 10637, DUROBAX_AMBER = 10638;
const long GLASSES[] = {FOTURAN_II, MEMPAX, ILLAX_AMBER, SOLAR_0787, DURAN, DURATAN, DUROBAX_CLEAR, DUROBAX_AMBER};

const Glasses& classP218() { return oharaClass(218, 10); }

// clang-format off
const CountRow ROWS[] = {
    {FOTURAN_II, "Schott FOTURAN II", 16, 2}, {MEMPAX, "Schott MEMpax", 8, 2}, {-1, "-----", 0, 0},
    {ILLAX_AMBER, "Schott ILLAX amber", 6, 0}, {SOLAR_0787, "Schott Solar glass 0787", 4, 7}, {-1, "-----", 0, 0},
    {DURAN, "Schott DURAN", 8, 7}, {DURATAN, "Schott DURATAN", 7, 6}, {DUROBAX_CLEAR, "Schott DUROBAX clear", 7, 6},
    {DUROBAX_AMBER, "Schott DUROBAX amber", 7, 6}};
// clang-format on

// Two separators; ILLAX amber's and DURAN's compositions worked out with their molecular weights; the notes of the
// critical temperatures and the dielectric values at 1 kHz.
TEST(GlassesP218_SchottTechnical, AppendsEightGlassesAndTwoSeparators) {
  const Glasses& g = classP218();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(36, total.singles);
  expectSchottBareSeparator(g.record(2));
  expectSchottBareSeparator(g.record(5));
  const double TG_C[] = {455, 532, 535, 568, 525, 525, 565, 550};
  for (int i = 0; i < 8; ++i) {
    const Material& m = g.byId(GLASSES[i]);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << GLASSES[i];
    EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, m.getTg()) << GLASSES[i];
    DataTest::forEachDataSet(m, [&](int property, int, int, const BlockOfData& d) {
      EXPECT_EQ(property == P::TRANSMISSION_VS_WL ? "984" : "936", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(
          trimmedText(GLASSES[i] == DURAN && property == P::SPECIFIC_HEAT ? References::CRYO_V39_P271_1999
                                                                          : ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
          str(d.getReference()))
          << GLASSES[i] << ", " << property;
    });
  }
  EXPECT_NEAR(64.80, g.byId(ILLAX_AMBER).getMolecularWeight(), 1e-9);
  EXPECT_NEAR(62.19, g.byId(DURAN).getMolecularWeight(), 1e-9);
  for (long uid : {FOTURAN_II, MEMPAX, SOLAR_0787, DURATAN, DUROBAX_CLEAR})
    EXPECT_EQ(0, g.byId(uid).getMolecularWeight());
  EXPECT_EQ("annealing point = $$540C$$, softening point = $$720C$$, working point = $$1050C$$",
            str(g.byId(ILLAX_AMBER).getMaterialNote()));
  EXPECT_EQ(
      "annealing point = $$560C$$, softening point = $$825C$$, working point = $$1260C$$, at 1 kHz: Dk = 4.6, Df = "
      "0.0037",
      str(g.byId(DURAN).getMaterialNote()));
  EXPECT_EQ(str(g.byId(DURAN).getMaterialNote()), str(g.byId(DURATAN).getMaterialNote()));
  EXPECT_EQ(
      "annealing point = $$560C$$, softening point = $$770C$$, working point = $$1165C$$, at 1 kHz: Dk = 6.3, Df = "
      "0.0107",
      str(g.byId(DUROBAX_AMBER).getMaterialNote()));
}

// The limited expansion group from 293 to 573.16 K of one mean CTE (the Solar glass's a line, noted as the
// catalogue's), the densities at 293 K; the resistivity pairs one text (the Solar glass one bound), the melts from
// 10^12 Pa-s to about 10^3 Pa-s.
TEST(GlassesP218_SchottTechnical, TheDataSheetsRelations) {
  const Glasses& g = classP218();
  const double RHO[] = {2.37, 2.22, 2.50, 2.51, 2.23, 2.23, 2.34, 2.42};
  for (int i = 0; i < 8; ++i) {
    const long uid = GLASSES[i];
    SCOPED_TRACE(uid);
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    EXPECT_NEAR(RHO[i], at(P::DENSITY, 293), 5e-3);
    EXPECT_NEAR(0, at(P::DL_L, 293), 1e-11);
    for (double T = 303; T <= 573; T += 30) {
      EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 2e-11) << T;
      EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 2e-11) << T;
    }
    if (g.find(uid, P::VISCOSITY, 1) != nullptr) {
      const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
      EXPECT_NEAR(12, std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(0))), 2e-4);
      EXPECT_NEAR(3, std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(1))), 0.01);
    }
  }
  for (long uid : {MEMPAX, DURAN, DURATAN, DUROBAX_CLEAR, DUROBAX_AMBER}) {
    const BlockOfData &r = g.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(setTexts(r), setTexts(c)) << uid;
    EXPECT_EQ(str(r.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(c.getNote()))
        << uid;
  }
  EXPECT_NEAR(1e6, DataChecker::value(g.at(DURAN, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 523), 1e4);
  EXPECT_NEAR(1e-11,
              DataChecker::value(g.at(SOLAR_0787, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1e-15);
  EXPECT_TRUE(startsWith(g.at(SOLAR_0787, P::ELECTRICAL_RESISTIVITY, 0).getNote(), "minimum value"));
  EXPECT_TRUE(startsWith(g.at(SOLAR_0787, P::ELECTRICAL_CONDUCTIVITY, 0).getNote(), "maximum value"));
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::VISCOSITY, P::ELECTRICAL_RESISTIVITY})
    EXPECT_EQ(setTexts(g.at(DURAN, p, p == P::VISCOSITY ? 1 : 0)),
              setTexts(g.at(DURATAN, p, p == P::VISCOSITY ? 1 : 0)))
        << p;
  expectSchottLeavesOut(g, DURATAN, {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY});
  expectSchottLeavesOut(g, ILLAX_AMBER, {P::ELASTIC_MODULUS, P::REFRACTIVE_INDEX_VS_T});
}

// FOTURAN II's three states: orientations of the solid for the resistivity, phases for the dielectric data; the
// dielectric constant 6.4, 6.4 and 6.3 at 1, 2 and 5 GHz as drawn, 5.8 to 5.6 and 5.4 to 5.3 ceramized; MEMpax's
// 4.4 to 4.5.
TEST(GlassesP218_SchottTechnical, TheStatesOfFoturan) {
  const Glasses& g = classP218();
  const char* STATES[] = {"glass", "ceramized at $$560C$$", "ceramized at $$810C$$"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(STATES[o], g.orientationLabel(FOTURAN_II, P::ELECTRICAL_RESISTIVITY, 0, o));
    EXPECT_EQ(std::string(STATES[o]) + ", measured at 50 Hz",
              str(g.at(FOTURAN_II, P::ELECTRICAL_RESISTIVITY, 0, o).getNote()));
    EXPECT_EQ(setTexts(g.at(FOTURAN_II, P::ELECTRICAL_RESISTIVITY, 0, o)),
              setTexts(g.at(FOTURAN_II, P::ELECTRICAL_CONDUCTIVITY, 0, o)));
    EXPECT_EQ(STATES[o], g.phaseLabel(FOTURAN_II, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, o));
  }
  struct Dk {
    long uid;
    int phase;
    double f, dk;
  };
  const Dk CASES[] = {{FOTURAN_II, 0, 1e9, 6.4}, {FOTURAN_II, 0, 2e9, 6.4},  {FOTURAN_II, 0, 5e9, 6.3},
                      {FOTURAN_II, 1, 1e9, 5.8}, {FOTURAN_II, 1, 24e9, 5.9}, {FOTURAN_II, 1, 77e9, 5.6},
                      {FOTURAN_II, 2, 1e9, 5.4}, {FOTURAN_II, 2, 77e9, 5.3}, {MEMPAX, 0, 1e9, 4.4},
                      {MEMPAX, 0, 77e9, 4.5}};
  for (const Dk& c : CASES) {
    const BlockOfData& d = g.at(c.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, c.phase, 0);
    EXPECT_NEAR(c.dk, DataChecker::value(d, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, c.f), 0.05)
        << c.uid << ", " << c.f;
    expectZonesMeet(d, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e-6);
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
  }
  const BlockOfData& df = g.at(FOTURAN_II, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_NEAR(0.0084, DataChecker::value(df, P::DISSIPATION_FACTOR, 1e9), 1e-4);
  EXPECT_NEAR(0.0109, DataChecker::value(df, P::DISSIPATION_FACTOR, 5e9), 1e-4);
}

// ILLAX amber's transmission of 1 mm in twelve zones from 367 to 5000 nm; DURAN's specific heat from 1.2 K, in zones
// meeting at 2.6, 9 and 37 K, 0.1905 cal/(g-K) at 300 K; the index at 589.26 nm as drawn or at 587.6 nm in air.
TEST(GlassesP218_SchottTechnical, TransmissionHeatAndIndex) {
  const Glasses& g = classP218();
  const BlockOfData& t = g.at(ILLAX_AMBER, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(12, t.getNumOfEqu());
  EXPECT_NEAR(0.043, DataChecker::value(t, P::TRANSMISSION_VS_WL, 367), 2e-3);
  EXPECT_NEAR(0.762, DataChecker::value(t, P::TRANSMISSION_VS_WL, 569), 2e-3);
  EXPECT_NEAR(0.848, DataChecker::value(t, P::TRANSMISSION_VS_WL, 1837), 2e-3);
  EXPECT_EQ("LL(1 mm)LL thick", g.phaseLabel(ILLAX_AMBER, P::TRANSMISSION_VS_WL, 0));
  const BlockOfData& cp = g.at(DURAN, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(4, cp.getNumOfEqu());
  EXPECT_DOUBLE_EQ(1.2, cp.getTemperature(0));
  expectZonesMeet(cp, P::SPECIFIC_HEAT, 1e-6);
  EXPECT_NEAR(0.1905, DataChecker::value(cp, P::SPECIFIC_HEAT, 300), 5e-4);
  for (long uid : GLASSES) {
    if (uid == ILLAX_AMBER) continue;
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    const bool drawn = uid == FOTURAN_II || uid == MEMPAX || uid == SOLAR_0787;
    EXPECT_DOUBLE_EQ(drawn ? 589.26 : 587.6, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
    EXPECT_EQ(drawn, startsWith(g.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0).c_str(), "as-drawn, ")) << uid;
  }
}

}  // namespace
