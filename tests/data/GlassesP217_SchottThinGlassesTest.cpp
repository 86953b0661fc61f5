// The Schott glasses of zDefineGlassesP217: the laser glass LG-960, a separator and the thin technical glasses AF 32
// eco, AS 87 eco, B 270 i, B 270 D, D 263 M, D 263 LA eco and D 263 T eco, with the data sheet's room-temperature
// values, the index at the sodium D line, the limited expansion data from 20 to 300 C, the resistivity at 50 Hz with
// its reciprocal and the dielectric constant and loss from 1 to 77 GHz; B 270 i with its melt, index curve and
// internal transmission of 2 and 6 mm; Borofloat 33 with the data of its own data sheet to 600 C, its dielectric
// data to 450 C and its external transmission of five thicknesses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LG_960 = 10627, AF_32 = 10657, AS_87 = 10658, B_270_I = 10654, B_270_D = 10659, D_263_M = 10652,
           D_263_LA = 10656, D_263_T = 10655;
const long BOROFLOAT_33 = 9268;
const long GLASSES[] = {LG_960, AF_32, AS_87, B_270_I, B_270_D, D_263_M, D_263_LA, D_263_T};

const Glasses& classP217() { return oharaClass(217, 10); }

// clang-format off
const CountRow ROWS[] = {
    {LG_960, "Schott LG-960", 5, 7}, {-1, "-----", 0, 0}, {AF_32, "Schott AF 32 eco", 8, 2},
    {AS_87, "Schott AS 87 eco", 6, 2}, {B_270_I, "Schott B 270 i", 12, 5}, {B_270_D, "Schott B 270 D", 8, 2},
    {D_263_M, "Schott D 263 M", 4, 1}, {D_263_LA, "Schott D 263 LA eco", 4, 1}, {D_263_T, "Schott D 263 T eco", 8, 2},
    {BOROFLOAT_33, "Schott Borofloat 33", 39, 4}};
// clang-format on

// The materials' notes built from B 270 i's critical temperatures and D 263 M's dielectric constant at 1 MHz.
TEST(GlassesP217_SchottThinGlasses, AppendsNineGlassesAndASeparator) {
  const Glasses& g = classP217();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(94, total.curves);
  EXPECT_EQ(26, total.singles);
  expectSchottBareSeparator(g.record(1));
  const double TG_C[] = {504, 717, 621, 542, 536, 557, 557, 557};
  for (int i = 0; i < 8; ++i) {
    const Material& m = g.byId(GLASSES[i]);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << GLASSES[i];
    EXPECT_EQ("", str(m.getOtherNames())) << GLASSES[i];
    EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, m.getTg()) << GLASSES[i];
    DataTest::forEachDataSet(m, [&](int property, int phase, int, const BlockOfData& d) {
      EXPECT_EQ(property == P::TRANSMISSION_VS_WL ? "984" : "936", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(trimmedText(property == P::VISCOSITY ? ReferencesGlasses::CORNING_PROD_BROCHURE
                                                     : ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
                str(d.getReference()))
          << property;
      if (property != P::TRANSMISSION_VS_WL) {
        EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << property;
      }
    });
  }
  EXPECT_EQ("strain point = $$507C$$, annealing point = $$353C$$, softening point = $$711C$$",
            str(g.byId(B_270_I).getMaterialNote()));
  for (long uid : {D_263_M, D_263_LA}) EXPECT_EQ("at 1 MHz: Dk = 6.7", str(g.byId(uid).getMaterialNote())) << uid;
  for (long uid : {LG_960, AF_32, AS_87, B_270_D, D_263_T}) EXPECT_EQ("", str(g.byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(str(g.byId(D_263_M).getComposition()), str(g.byId(D_263_LA).getComposition()));
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::REFRACTIVE_INDEX_VS_T})
    EXPECT_EQ(setTexts(g.at(D_263_M, p, 0, p == P::REFRACTIVE_INDEX_VS_T ? 0 : -1)),
              setTexts(g.at(D_263_LA, p, 0, p == P::REFRACTIVE_INDEX_VS_T ? 0 : -1)))
        << p;
}

// The limited expansion group from 293 to 573.16 K: dL/L the mean CTE times (T - 293 K), the CTE its slope, the
// density falling along it; LG-960's moduli worked out from E and v and its specific heat from joules.
TEST(GlassesP217_SchottThinGlasses, TheDataSheetsRelations) {
  const Glasses& g = classP217();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      EXPECT_EQ(293, g.at(uid, p, 0).getTemperature(0)) << p;
      EXPECT_DOUBLE_EQ(573.16, g.at(uid, p, 0).getTemperature(1)) << p;
    }
    for (double T = 303; T <= 573; T += 30) {
      EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 2e-11) << T;
      EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 2e-11) << T;
      EXPECT_LT(at(P::DENSITY, T), at(P::DENSITY, T - 10)) << T;
    }
  }
  const double E = schottValue(g, LG_960, P::ELASTIC_MODULUS, 0, 293.15),
               v = schottValue(g, LG_960, P::POISSONS_RATIO, 0, 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), schottValue(g, LG_960, P::SHEAR_MODULUS, 0, 293.15), 1e-7);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), schottValue(g, LG_960, P::BULK_MODULUS, 0, 293.15), 1e-7);
  EXPECT_NEAR(0.1601338432122371, schottValue(g, LG_960, P::SPECIFIC_HEAT, 0, 293.15), 1e-9);
  EXPECT_NEAR(0.19120458891013384, schottValue(g, B_270_I, P::SPECIFIC_HEAT, 0, 293.15), 1e-9);
  EXPECT_TRUE(startsWith(g.at(B_270_I, P::SPECIFIC_HEAT, 0).getNote(), "mean value between"));
}

// The index at the sodium D line (589.26 nm) at orientation 0, the phase named as drawn or as measured in air; B 270
// i's index a curve at 20 C from 435 to 657 nm instead.
TEST(GlassesP217_SchottThinGlasses, TheIndexAtTheSodiumLine) {
  const Glasses& g = classP217();
  for (long uid : GLASSES) {
    if (uid == B_270_I) continue;
    const BlockOfData& d = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(d.isSinglePointData()) << uid;
    EXPECT_DOUBLE_EQ(589.26, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
    EXPECT_EQ("measured at 589.3 nm", g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0)) << uid;
    const bool drawn = uid == AF_32 || uid == AS_87 || uid == B_270_D || uid == D_263_T;
    EXPECT_EQ(drawn, startsWith(g.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0).c_str(), "as-drawn, ")) << uid;
  }
  const BlockOfData& curve = g.at(B_270_I, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(435, curve.getTemperature(0));
  EXPECT_EQ(657, curve.getTemperature(1));
  EXPECT_NEAR(1.5230, DataChecker::value(curve, P::REFRACTIVE_INDEX_VS_WL, 587.6), 1e-3);
  EXPECT_EQ(nullptr, g.find(B_270_I, P::REFRACTIVE_INDEX_VS_T, 0, 0));
}

// The resistivity pairs: one text of fit 8 from 523 to 623.16 K, the conductivity noted as its reciprocal; the
// microwave sets at orientation 0 of one phase, from 1 GHz, falling in dielectric constant and rising in loss.
TEST(GlassesP217_SchottThinGlasses, ResistivityAndMicrowaveData) {
  const Glasses& g = classP217();
  for (long uid : {AF_32, B_270_I, B_270_D, D_263_T}) {
    const BlockOfData &r = g.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(setTexts(r), setTexts(c)) << uid;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType()) << uid;
    EXPECT_EQ("measured at 50 Hz", str(r.getNote())) << uid;
    EXPECT_EQ("measured at 50 Hz, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(c.getNote()))
        << uid;
    EXPECT_NEAR(
        1,
        DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 573) * DataChecker::value(c, P::ELECTRICAL_CONDUCTIVITY, 573),
        1e-9)
        << uid;
  }
  for (long uid : {AS_87, D_263_M, D_263_LA}) expectSchottLeavesOut(g, uid, {P::ELECTRICAL_RESISTIVITY});
  for (long uid : {AF_32, AS_87, B_270_I, B_270_D, D_263_T}) {
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = g.at(uid, p, 0, 0);
      EXPECT_EQ("tested at $$20C$$", g.orientationLabel(uid, p, 0, 0)) << uid;
      EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK()) << uid;
      EXPECT_EQ(1e9, d.getTemperature(0)) << uid;
      expectZonesMeet(d, p, 1e-6);
      const double lo = DataChecker::value(d, p, 1e9), hi = DataChecker::value(d, p, d.getTemperature(d.getNumOfEqu()));
      EXPECT_TRUE(p == P::DISSIPATION_FACTOR ? hi > lo : hi <= lo) << uid << ", " << p;
    }
  }
  for (long uid : {D_263_M, D_263_LA, LG_960})
    expectSchottLeavesOut(g, uid, {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// B 270 i: its melt from the other maker's brochure, the internal transmission of 2 mm (nine zones from 286 nm) and
// 6 mm (twelve zones from 300 nm) to 3200 nm, within 0 to 1, the thicker below the thinner.
TEST(GlassesP217_SchottThinGlasses, TheMeltAndTransmissionOfB270i) {
  const Glasses& g = classP217();
  const BlockOfData& melt = g.at(B_270_I, P::VISCOSITY, 1);
  EXPECT_EQ(780, melt.getTemperature(0));
  EXPECT_DOUBLE_EQ(984.16, melt.getTemperature(1));
  EXPECT_GT(DataChecker::value(melt, P::VISCOSITY, 780), DataChecker::value(melt, P::VISCOSITY, 984));
  const BlockOfData &t2 = g.at(B_270_I, P::TRANSMISSION_VS_WL, 0, 0), &t6 = g.at(B_270_I, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(9, t2.getNumOfEqu());
  EXPECT_EQ(12, t6.getNumOfEqu());
  EXPECT_EQ(286, t2.getTemperature(0));
  EXPECT_EQ(300, t6.getTemperature(0));
  EXPECT_EQ(3200, t2.getTemperature(9));
  EXPECT_EQ(3200, t6.getTemperature(12));
  for (const BlockOfData* t : {&t2, &t6}) {
    expectZonesMeet(*t, P::TRANSMISSION_VS_WL, 2.5e-6);
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t->getRefTemperatureK());
  }
  for (double wl = 300; wl <= 3200; wl += 10) {
    const double a = DataChecker::value(t6, P::TRANSMISSION_VS_WL, wl),
                 b = DataChecker::value(t2, P::TRANSMISSION_VS_WL, wl);
    EXPECT_GE(a, 0) << wl;
    EXPECT_LE(b, 1) << wl;
    EXPECT_LE(a, b + 0.02) << wl;
  }
}

// Borofloat 33: its composition worked out from its oxides, the annealed glass's critical temperatures in its note;
// dL/L from 93 K in two zones (the CTE the first zone's slope, the mean CTE its quotient by (T - 293 K)), the density
// 2.23 g/cm^3 carried along it; the specific heat in calories and the diffusivity k / (rho c); the melt of two
// version codes.
TEST(GlassesP217_SchottThinGlasses, BorofloatsDataSheet) {
  const Glasses& g = classP217();
  const Material& m = g.byId(BOROFLOAT_33);
  EXPECT_EQ("3585 1748 borosilicate ISO 3585", str(m.getOtherNames()));
  EXPECT_NEAR(62.19, m.getMolecularWeight(), 1e-9);
  EXPECT_EQ(
      "annealed glass, strain point = $$518C$$, annealing point = $$560C$$, softening point = $$820C$$, "
      "working point = $$1270C$$",
      str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(798.1, m.getTg());
  auto at = [&](int p, double T) { return schottValue(g, BOROFLOAT_33, p, 0, T); };
  const BlockOfData &dll = g.at(BOROFLOAT_33, P::DL_L, 0), &cte = g.at(BOROFLOAT_33, P::CTE, 0);
  EXPECT_EQ(2, dll.getNumOfEqu());
  EXPECT_EQ(1, cte.getNumOfEqu());
  EXPECT_EQ(756, cte.getTemperature(1));
  for (int p : {P::DL_L, P::MTE, P::DENSITY}) expectZonesMeet(g.at(BOROFLOAT_33, p, 0), p, 1e-8);
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-12);
  for (double T = 103; T <= 746; T += 20) {
    EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 1e-11) << T;
    EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 1e-10) << T;
  }
  for (double T = 93; T <= 896; T += 20)
    EXPECT_NEAR(2.23 / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 1e-4) << T;
  EXPECT_GT(at(P::DL_L, 896) - at(P::DL_L, 826), at(P::DL_L, 756) - at(P::DL_L, 686));
  EXPECT_NEAR(0.83,
              (at(P::SPECIFIC_HEAT, 293) + at(P::SPECIFIC_HEAT, 373)) / 2 / ConstantsForSinglePointData::JOULES_TO_CALS,
              0.03);
  for (double T = 293; T <= 427; T += 20)
    EXPECT_NEAR(at(P::THERMAL_CONDUCTIVITY, T) /
                    (at(P::DENSITY, T) * at(P::SPECIFIC_HEAT, T) / ConstantsForSinglePointData::JOULES_TO_CALS),
                at(P::THERMAL_DIFFUSIVITY, T), 2e-6)
        << T;
  const BlockOfData& melt = g.at(BOROFLOAT_33, P::VISCOSITY, 1);
  EXPECT_EQ("936 952", str(melt.getAddEditHistoryVersionStr()));
  EXPECT_EQ("annealed glass", str(melt.getNote()));
  for (double T = 803; T <= 1827; T += 10)
    EXPECT_LT(DataChecker::value(melt, P::VISCOSITY, T), DataChecker::value(melt, P::VISCOSITY, T - 10)) << T;
  const BlockOfData &r = g.at(BOROFLOAT_33, P::ELECTRICAL_RESISTIVITY, 0),
                    &c = g.at(BOROFLOAT_33, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(setTexts(r), setTexts(c));
  EXPECT_EQ("annealed glass", str(r.getNote()));
  EXPECT_EQ("annealed glass, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(c.getNote()));
  EXPECT_NEAR(1.4714,
              DataChecker::value(g.at(BOROFLOAT_33, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 587.6),
              2e-4);
}

// Borofloat 33's dielectric data at phase level, one phase per test temperature (the constant to 450 C, the loss to
// 300 C), the reference temperature converted at load; the sets above 20 C of version 9.92; the constant at 200 and
// 250 C one pair of texts.
TEST(GlassesP217_SchottThinGlasses, BorofloatsDielectricData) {
  const Glasses& g = classP217();
  const int C41[] = {20, 150, 200, 250, 300, 350, 400, 450}, C42[] = {20, 25, 50, 100, 150, 200, 250, 300};
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    for (int phase = 0; phase < 8; ++phase) {
      const int tC = p == P::DISSIPATION_FACTOR ? C42[phase] : C41[phase];
      const BlockOfData& d = g.at(BOROFLOAT_33, p, phase);
      EXPECT_EQ("tested at $$" + std::to_string(tC) + "C$$", g.phaseLabel(BOROFLOAT_33, p, phase))
          << p << ", " << phase;
      EXPECT_EQ(TempConversion::convertCtoK(tC), d.getRefTemperatureK()) << p << ", " << phase;
      EXPECT_EQ(phase == 0 ? "936" : "992", str(d.getAddEditHistoryVersionStr())) << p << ", " << phase;
      EXPECT_EQ(phase == 0                                 ? 1e9
                : p == P::DISSIPATION_FACTOR && phase >= 5 ? 1000
                                                           : 100,
                d.getTemperature(0))
          << p << ", " << phase;
      expectZonesMeet(d, p, 1e-6);
    }
  }
  EXPECT_EQ(setTexts(g.at(BOROFLOAT_33, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2)),
            setTexts(g.at(BOROFLOAT_33, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 3)));
}

// Borofloat 33's external transmission: up to 400 nm of 0.7, 1.1, 3.3, 5 and 11 mm at 20 C and of 5 mm at 300 and
// 600 C (ending at 403 and 433 nm, their reference temperatures in kelvin), from 1000 to 2800 nm of 0.7 to 11 mm (the
// thickest to 2720 nm); within 0 to 1, the thicker below the thinner.
TEST(GlassesP217_SchottThinGlasses, BorofloatsTransmission) {
  const Glasses& g = classP217();
  const int UV_ZONES[] = {4, 4, 4, 4, 3, 4, 4}, IR_ZONES[] = {7, 8, 10, 11, 13};
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& t = g.at(BOROFLOAT_33, P::TRANSMISSION_VS_WL, 0, o);
    EXPECT_EQ(UV_ZONES[o], t.getNumOfEqu()) << o;
    EXPECT_EQ(o == 4 ? 403 : o == 5 ? 433 : 400, t.getTemperature(t.getNumOfEqu())) << o;
    EXPECT_DOUBLE_EQ(o == 4 ? 573.15 : o == 5 ? 873.15 : 293.15, t.getRefTemperatureK()) << o;
    EXPECT_EQ("992", str(t.getAddEditHistoryVersionStr())) << o;
  }
  EXPECT_EQ("LL(5 mm)LL thick, tested at $$300C$$, external transmission",
            g.orientationLabel(BOROFLOAT_33, P::TRANSMISSION_VS_WL, 0, 4));
  EXPECT_EQ("LL(0.7 mm)LL thick, tested at $$20C$$, external transmission",
            g.orientationLabel(BOROFLOAT_33, P::TRANSMISSION_VS_WL, 0, 0));
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& t = g.at(BOROFLOAT_33, P::TRANSMISSION_VS_WL, 1, o);
    EXPECT_EQ(IR_ZONES[o], t.getNumOfEqu()) << o;
    EXPECT_EQ(1000, t.getTemperature(0)) << o;
    EXPECT_EQ(o == 4 ? 2720 : 2800, t.getTemperature(t.getNumOfEqu())) << o;
  }
  for (int q : {0, 1}) {
    for (int o = 0; o < (q == 0 ? 7 : 5); ++o) {
      const BlockOfData& t = g.at(BOROFLOAT_33, P::TRANSMISSION_VS_WL, q, o);
      expectZonesMeet(t, P::TRANSMISSION_VS_WL, 2.5e-6);
      for (double wl = t.getTemperature(0); wl <= t.getTemperature(t.getNumOfEqu()); wl += 5) {
        EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 0) << q << ", " << o << ", " << wl;
        EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 1) << q << ", " << o << ", " << wl;
      }
    }
  }
  auto tr = [&](int q, int o, double wl) {
    return DataChecker::value(g.at(BOROFLOAT_33, P::TRANSMISSION_VS_WL, q, o), P::TRANSMISSION_VS_WL, wl);
  };
  EXPECT_LT(tr(0, 6, 330), tr(0, 0, 330));
  EXPECT_LT(tr(1, 4, 2700), tr(1, 0, 2700));
}

}  // namespace
