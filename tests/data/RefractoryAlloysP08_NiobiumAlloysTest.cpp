// The niobium alloys of zDefineRefractoryAlloysP08: the ten records, the
// Nb-Mo resistivity and conductivity pairs, the Nb-Si stress-strain curves
// by strain rate and temperature, FS-82's creep data laid out by test
// temperature and time with creep strength and isochronous creep that
// agree, its mended modulus note, and FS-85's sets of two tested lots.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/FunctionsForDataInput.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return niobiumAlloys(); }

constexpr int Nb = 40, Mo = 41, Zr = 39, Si = 13;
constexpr long NB_SI = 2312, FS82 = 9791, FS85 = 2321;
const char* const B66_COMPO =
    "bal. Nb, (4.5-5.5) Mo, (4.5-5.5) V, (0.85-1.3) Zr, 0.03 O max, 0.02 C max, 0.02 N max (wt %)";
const char* const FS82_COMPO = "bal. Nb, 32 Ta, 1 Zr, 0.03 O max, 0.01 C max, 0.02 N max, 0.002 H max (wt %)";
const char* const FS85_COMPO =
    "bal. Nb, (26-29) Ta, (10-12) W, (0.6-1.1) Zr, 0.01 C max, 0.03 O max, 0.015 N max, 0.001 H max (wt %)";

const std::vector<Row> ROWS = {
    {-1, "", "", Per::AT, {}, 0, 0, 0, 0},
    {2315, "Nb - 5 Mo (at %)", "Nb", Per::AT, {{Nb, 0}, {Mo, 5}}, 2742.15, 2751.15, 2, 1},
    {2316, "Nb - 10 Mo (at %)", "Nb", Per::AT, {{Nb, 0}, {Mo, 10}}, 2745.15, 2761.15, 2, 1},
    {2317, "Nb - 2.48 Mo - 2.36 Zr (at %)", "Nb", Per::AT, {{Nb, 0}, {Mo, 2.48}, {Zr, 2.36}}, 0, 0, 2, 1},
    {3399, "Nb - 5 Mo - 5 V - 1 Zr (wt %)", "Nb", Per::WT, {}, 0, 0, 7, 0, B66_COMPO, "B-66", 2644.3},
    {-1, "", "", Per::AT, {}, 0, 0, 0, 0},
    {NB_SI, "Nb - 0.38 Si (wt %)", "Nb", Per::AT, {{Nb, 0}, {Si, 1.24}}, 2548, 2728, 6, 1},
    {-1, "", "", Per::AT, {}, 0, 0, 0, 0},
    {FS82, "Nb - 32 Ta - 1 Zr (wt %) (FS-82)", "Nb", Per::WT, {}, 0, 0, 38, 0, FS82_COMPO, "fansteel 82", 2794},
    {FS85, "Nb - 28 Ta - 10 W - 1 Zr (wt %) (FS-85)", "Nb", Per::WT, {}, 0, 2864, 13, 0, FS85_COMPO, "fansteel 85"},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// Every set of the class is of the default version.
TEST(RefractoryAlloysP08_NiobiumAlloys, AppendsTenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    DataTest::forEachDataSet(a().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << r.uid << " " << p << " " << q << " " << o;
    });
  }
}

// Each Nb-Mo alloy's resistivity and conductivity come from one curve; the
// solutes raise niobium's resistivity in the order of their amounts.
TEST(RefractoryAlloysP08_NiobiumAlloys, NiobiumMolybdenumPairs) {
  for (long uid : {2315L, 2316L, 2317L}) {
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    EXPECT_EQ("1% error", str(a().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
    EXPECT_EQ("1% error, " + str(CEF::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(a().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
    EXPECT_EQ(1600.0, a().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
  }
  for (double T : {293.0, 1000.0, 1600.0}) {
    EXPECT_LT(at(2315, P::ELECTRICAL_RESISTIVITY, 0, T), at(2317, P::ELECTRICAL_RESISTIVITY, 0, T));
    EXPECT_LT(at(2317, P::ELECTRICAL_RESISTIVITY, 0, T), at(2316, P::ELECTRICAL_RESISTIVITY, 0, T));
  }
}

// The Nb-Si curves at 20 C (converted) harden more the faster they are
// strained, and the one at 77 K lies above them all; none gives a necking
// strain.
TEST(RefractoryAlloysP08_NiobiumAlloys, NiobiumSiliconStressStrainByRate) {
  const int BY_RATE[] = {0, 4, 1, 2, 3};  // 2.56e-5, 3e-4, 0.14, 0.55 and 1.1 per s
  const double RATE[] = {2.56e-05, 0.14, 0.55, 1.1, 3e-04, 3e-04};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = a().at(NB_SI, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_EQ(o < 5 ? TempConversion::convertCtoK(20) : 77.0, d.getRefTemperatureK()) << o;
    EXPECT_EQ(RATE[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate()) << o;
  }
  for (double e : {0.0, 0.06, 0.12}) {
    for (int k = 0; k + 1 < 5; ++k)
      EXPECT_LT(at(NB_SI, P::TRUE_STRESS_TRUE_STRAIN, 0, e, BY_RATE[k]),
                at(NB_SI, P::TRUE_STRESS_TRUE_STRAIN, 0, e, BY_RATE[k + 1]))
          << e << " " << k;
    EXPECT_LT(at(NB_SI, P::TRUE_STRESS_TRUE_STRAIN, 0, e, 3), at(NB_SI, P::TRUE_STRESS_TRUE_STRAIN, 0, e, 5));
  }
}

// FS-82's creep data sit at fixed places: test temperature 1800, 2000 and
// 2200 F as orientations 0 to 2 and the master curve as 3 of a strain's
// phase; the hours 0.3, 1, 3 and 10 as orientations 0 to 3 of a test
// temperature's isochronous phase.  A missing curve leaves its place empty.
TEST(RefractoryAlloysP08_NiobiumAlloys, Fs82CreepLayout) {
  EXPECT_EQ(nullptr, a().find(FS82, P::CREEP_STRENGTH, 0, 2));
  for (int phase : {1, 2}) EXPECT_NE(nullptr, a().find(FS82, P::CREEP_STRENGTH, phase, 2));
  expectMasterCurve(a().at(FS82, P::STRESS_RUPTURE, 0, 5), 20, 1144, 1645, 99999);
  expectMasterCurve(a().at(FS82, P::CREEP_STRENGTH, 0, 3), 21, 1255, 1367, 5);
  expectMasterCurve(a().at(FS82, P::CREEP_STRENGTH, 1, 3), 19, 1255, 1478, 10);
  expectMasterCurve(a().at(FS82, P::CREEP_STRENGTH, 2, 3), 18.5, 1255, 1478, 5);
  for (int phase : {0, 2}) EXPECT_EQ(nullptr, a().find(FS82, P::ISOCHRONOUS_CREEP, phase, 0));
  const char* HOURS[] = {"0.3", "1", "3", "10"};
  for (int phase = 0; phase < 3; ++phase) {
    for (int o = phase == 1 ? 0 : 1; o < 4; ++o) {
      const BlockOfData& d = a().at(FS82, P::ISOCHRONOUS_CREEP, phase, o);
      const std::string t = HOURS[o];
      EXPECT_EQ(t + " h", a().orientationLabel(FS82, P::ISOCHRONOUS_CREEP, phase, o));
      EXPECT_EQ(std::stod(t), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(phase == 2 ? 0.02 : 0.01, d.getTemperature(1));
      EXPECT_EQ("LL(0.04 inch)LL sheet, stress-relieved for 1 h at $$1900F$$, " +
                    str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(d.getTemperature(1), t.c_str())),
                str(d.getNote()));
      EXPECT_EQ(a().at(FS82, P::ISOCHRONOUS_CREEP, phase, 1).getRefTemperatureK(), d.getRefTemperatureK());
      EXPECT_NEAR(0.0, at(FS82, P::ISOCHRONOUS_CREEP, phase, 0.0, o), 1e-9);
    }
  }
  EXPECT_EQ(2, a().at(FS82, P::ISOCHRONOUS_CREEP, 1, 0).getNumOfEqu());
  EXPECT_EQ(0.02, a().at(FS82, P::ISOCHRONOUS_CREEP, 1, 0).getTemperature(2));
}

// Creep strength and isochronous creep describe one sheet: the stress for a
// 1, 2 or 5 % plastic strain after 1, 3 or 10 h at a test temperature is
// the same in both, within 3 %, and each strength curve follows its master
// curve at T (C + log10 t) / 1000.
TEST(RefractoryAlloysP08_NiobiumAlloys, Fs82CreepStrengthMatchesIsochronousCreep) {
  const double STRAIN[] = {1, 2, 5}, C[] = {21, 19, 18.5};
  int compared = 0;
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& master = a().at(FS82, P::CREEP_STRENGTH, phase, 3);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = a().find(FS82, P::CREEP_STRENGTH, phase, o);
      if (!d) continue;
      const double T = d->getRefTemperatureK();
      EXPECT_EQ(STRAIN[phase], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      expectOnMasterCurve(*d, master, P::CREEP_STRENGTH, C[phase], 0.03);
      const double HOURS[] = {0.3, 1, 3, 10};
      for (int h = 0; h < 4; ++h) {
        const BlockOfData* ic = a().find(FS82, P::ISOCHRONOUS_CREEP, o, h);
        const double strain = STRAIN[phase] / 100;
        if (!ic || HOURS[h] < d->getTemperature(0) || HOURS[h] > d->getTemperature(1) ||
            strain > ic->getTemperature(ic->getNumOfEqu()))
          continue;
        EXPECT_DOUBLE_EQ(T, ic->getRefTemperatureK());
        EXPECT_NEAR(
            1.0,
            DataChecker::value(*d, P::CREEP_STRENGTH, HOURS[h]) / DataChecker::value(*ic, P::ISOCHRONOUS_CREEP, strain),
            0.03)
            << phase << " " << o << " " << HOURS[h];
        ++compared;
      }
    }
  }
  EXPECT_EQ(26, compared);
}

// FS-82's modulus is not calculated from its expansion: its note is the
// sheet's alone, where the expansion coefficients add the derivation.
TEST(RefractoryAlloysP08_NiobiumAlloys, Fs82ModulusNoteMended) {
  const std::string sheet = str(a().at(FS82, P::DL_L, 0, 0).getNote());
  EXPECT_EQ(sheet, str(a().at(FS82, P::ELASTIC_MODULUS, 0, 0).getNote()));
  EXPECT_EQ(sheet + ", " + str(CEF::CALCULATED_FROM_DL_L), str(a().at(FS82, P::CTE, 0, 0).getNote()));
}

// FS-85's thermal sets are of one tested lot and its recrystallized
// tensile sets of another; the stress-relieved sheet's sets name neither
// and give no strain rate.
TEST(RefractoryAlloysP08_NiobiumAlloys, Fs85TestedLots) {
  const std::string thermal = str(a().at(FS85, P::DL_L, 0).getComposition());
  const std::string tensile = str(a().at(FS85, P::ULTIMATE_TENSILE_STRENGTH, 0).getComposition());
  EXPECT_EQ(0u, thermal.find("bal. Nb, 27.84 Ta"));
  EXPECT_EQ(0u, tensile.find("bal. Nb, 27.92 Ta"));
  for (int p : {P::CTE, P::MTE, P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(thermal, str(a().at(FS85, p, 0).getComposition())) << p;
  EXPECT_EQ("", str(a().at(FS85, P::ELASTIC_MODULUS, 0).getComposition()));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ(tensile, str(a().at(FS85, p, 0).getComposition())) << p;
    EXPECT_DOUBLE_EQ(0.02 / 60, a().at(FS85, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    const BlockOfData& d = a().at(FS85, p, 1);
    EXPECT_EQ("", str(d.getComposition())) << p;
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ(1922.0, d.getTemperature(0));
    EXPECT_EQ(2460.0, d.getTemperature(1));
  }
}

}  // namespace
