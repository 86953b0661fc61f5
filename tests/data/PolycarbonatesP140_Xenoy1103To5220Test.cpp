// SABIC's XENOY polycarbonate/polyester blends after a separator: XENOY
// 1103, 1731, 1760E, 1760T and 5220 (zDefinePolycarbonatesP140): counts,
// identities, the data sheet's tensile, flexural, expansion and density sets,
// XENOY 1760T's thermal, electrical and dielectric sets, and XENOY 5220's
// fatigue, melt, isochronous and creep curves of the brochure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/FunctionsForDataInput.h"
#include "data/PolycarbonatesP119_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long X1103 = 12093, X1731 = 12094, X1760E = 12095, X1760T = 12096, X5220 = 12092;

const Polycarbonates& only() {
  static const Polycarbonates n(140, 140, 3, 6);
  return n;
}

// Whether `text` ends in `tail`.
bool endsIn(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The separator first, then five grades, XENOY 5220 with the lowest ID
// last; names, blends, glass content and the notes' ratings and Vicat
// temperatures.
TEST(PolycarbonatesP140_Xenoy1103To5220, AppendsASeparatorAndFiveGrades) {
  expectRecordCounts(only(),
                     {{-1, 0, 0}, {X1103, 10, 5}, {X1731, 10, 5}, {X1760E, 10, 6}, {X1760T, 12, 8}, {X5220, 20, 1}});
  EXPECT_EQ("C", str(only().record(0).getElementFamily()));
  EXPECT_EQ(0u, propertyCount(only().record(0)));
  expectGradeIdentities(
      only(), {{X1103, "XENOY 1103", "PC PBT polycarbonate", "PC/PBT blend", 43},
               {X1731, "XENOY 1731", "PC PBT polycarbonate", "PC blend", 43},
               {X1760E, "XENOY 1760E", "PC PET PBT polycarbonate", "11% glass reinforced PC/PBT blend", 43, 11},
               {X1760T, "XENOY 1760T", "PC PET PBT polycarbonate", "11% glass reinforced PC/PBT blend", 43, 11},
               {X5220, "XENOY 5220", "PC PBT polycarbonate", "PC/PBT blend", 43}});
  // XENOY 1731 and 5220 rate 1103's note, at 1.5 and 1.58 mm, both with the
  // index of 75 C at 1.5 mm; 1760E and 1760T soften at 121 and 135 C.
  const std::string vicat = str(only().byId(X1103).getMaterialNote());
  EXPECT_EQ("Vicat softening temperature (B, 50 N) = $$125C$$", vicat);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5", "1.5 mm", 75)) + ", " + vicat,
            str(only().byId(X1731).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.58", "1.5 mm", 75)) + ", " + vicat,
            str(only().byId(X5220).getMaterialNote()));
  std::string e = vicat, t = vicat;
  e.replace(e.find("125"), 3, "121");
  t.replace(t.find("125"), 3, "135");
  EXPECT_EQ(e, str(only().byId(X1760E).getMaterialNote()));
  EXPECT_EQ(0u, str(only().byId(X1760T).getMaterialNote()).find(t + ", breakdown strength (in oil, LL(3.2 mm)LL)"));
}

// The ASTM values of XENOY 1103, 1731 and 1760E: worded alike where their
// cross-head speeds agree, 1760E's tensile strength its yield strength
// again; every set of the four data-sheet grades cites the data sheet.
TEST(PolycarbonatesP140_Xenoy1103To5220, ASTMSheets) {
  const Material &x1103 = only().byId(X1103), &x1731 = only().byId(X1731), &x1760e = only().byId(X1760E);
  expectWordedAs(x1103, x1731, {{P::ELASTIC_MODULUS, 0}, {P::MTE, 2}});
  expectWordedAs(x1731, x1760e,
                 {{P::YIELD_STRENGTH, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}});
  EXPECT_NE(str(x1103.getProperty(P::ELASTIC_MODULUS)->getPhase(0)->getOrientation(0)->getName()),
            str(x1731.getProperty(P::ELASTIC_MODULUS)->getPhase(0)->getOrientation(0)->getName()));
  const BlockOfData &ys = only().at(X1760E, P::YIELD_STRENGTH, 0, 0),
                    &uts = only().at(X1760E, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  FeAlloysTest::expectSameCurve(ys, uts);
  EXPECT_EQ(str(ys.getNote()), str(uts.getNote()));
  EXPECT_EQ(str(x1760e.getProperty(P::YIELD_STRENGTH)->getPhase(0)->getName()),
            str(x1760e.getProperty(P::ULTIMATE_TENSILE_STRENGTH)->getPhase(0)->getName()));
  expectSingleValues(only(), {{X1103, P::YIELD_STRENGTH, 0, 51},
                              {X1103, P::PERCENT_ELONGATION, 0, 150},
                              {X1103, P::ELASTIC_MODULUS, 0, 1.89},
                              {X1103, P::FLEXURAL_STRENGTH, 0, 77},
                              {X1103, P::FLEXURAL_MODULUS, 0, 1.93},
                              {X1731, P::YIELD_STRENGTH, 0, 61},
                              {X1731, P::PERCENT_ELONGATION, 0, 100},
                              {X1731, P::ELASTIC_MODULUS, 0, 2.37},
                              {X1731, P::FLEXURAL_STRENGTH, 0, 93},
                              {X1731, P::FLEXURAL_MODULUS, 0, 2.34},
                              {X1760E, P::YIELD_STRENGTH, 0, 84},
                              {X1760E, P::ULTIMATE_TENSILE_STRENGTH, 0, 84},
                              {X1760E, P::PERCENT_ELONGATION, 0, 3},
                              {X1760E, P::ELASTIC_MODULUS, 0, 5.31},
                              {X1760E, P::FLEXURAL_STRENGTH, 0, 131},
                              {X1760E, P::FLEXURAL_MODULUS, 0, 3.91}});
  for (double t : {250.0, 350.0}) EXPECT_NEAR(77, valueOf(only(), X1103, P::FLEXURAL_STRENGTH, 0, 0, t), 1e-12) << t;
  const std::string sheet = referenceOf(only(), X1103, P::YIELD_STRENGTH, 0);
  for (long uid : {X1103, X1731, X1760E, X1760T}) {
    DataTest::forEachDataSet(only().byId(uid), [&](int p, int, int r, const BlockOfData& d) {
      EXPECT_EQ(sheet, str(d.getReference())) << uid << " property " << p << ", orientation " << r;
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
  }
}

// The expansion of the four data-sheet grades: the weighted mean (a + 2 b)
// / 3 of the flow directions' coefficients, the coefficients of thermal
// expansion the same, dL/L = MTE (T - 293) and the density line of the
// room-temperature density over the weighted average; the notes worded the
// same way in every grade but for 1103's weighted mean.
TEST(PolycarbonatesP140_Xenoy1103To5220, ExpansionAndDensity) {
  const struct {
    long uid;
    double a, b, lo, hi, density;
    const char* standard;
  } grades[] = {{X1103, 1.71e-4, 2.0e-4, 233, 313.16, 1.20, ", ASTM(E831)ASTM"},
                {X1731, 7.75e-5, 7.57e-5, 233, 313.16, 1.22, ", ASTM(E831)ASTM"},
                {X1760E, 3.9e-5, 7.6e-5, 233, 313.16, 1.30, ", ASTM(E831)ASTM"},
                {X1760T, 4.0e-5, 1.1e-4, 293, 353.16, 1.30, ", ISO(11359-2)ISO"}};
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const double a[] = {g.a, g.b, (g.a + 2 * g.b) / 3};
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& mte = only().at(g.uid, P::MTE, 0, o);
      EXPECT_EQ(g.lo, mte.getTemperature(0));
      EXPECT_EQ(g.hi, mte.getTemperature(1));
      EXPECT_EQ(293, mte.getRefTemperatureK());
      EXPECT_EQ(0, only().at(g.uid, P::CTE, 0, o).getRefTemperatureK());
      for (double t : {g.lo, 293.0, g.hi}) {
        EXPECT_NEAR(a[o], valueAt(mte, P::MTE, t), 1e-12) << o;
        EXPECT_NEAR(a[o], valueOf(only(), g.uid, P::CTE, 0, o, t), 1e-12) << o;
        // The weighted line's constant is 293 times the unrounded mean.
        EXPECT_NEAR(a[o] * (t - 293), valueOf(only(), g.uid, P::DL_L, 0, o, t), 5e-10) << o;
      }
      const std::string mteNote = str(mte.getNote()), cte = str(only().at(g.uid, P::CTE, 0, o).getNote()),
                        dl = str(only().at(g.uid, P::DL_L, 0, o).getNote());
      EXPECT_EQ(o < 2 || g.uid == X1103, endsIn(mteNote, g.standard)) << mteNote;
      EXPECT_EQ(o == 1, endsIn(cte, fromMte)) << cte;
      EXPECT_EQ(o < 2, endsIn(dl, fromMte)) << dl;
      for (const std::string& note : {mteNote, cte, dl}) EXPECT_EQ(0u, note.find("limited data, ")) << note;
    }
    for (double t : {g.lo, 293.0, 310.0, g.hi}) {
      const double dl = valueOf(only(), g.uid, P::DL_L, 0, 2, t), rho = g.density / ((1 + dl) * (1 + dl) * (1 + dl));
      EXPECT_NEAR(rho, valueOf(only(), g.uid, P::DENSITY, 0, -1, t), 2e-6) << t;
    }
    EXPECT_EQ(std::to_string(g.uid) + "|24|0|-1",
              str(only().at(g.uid, P::DENSITY, 0, -1).getDatasetUniqueIdentifierStr()));
  }
  EXPECT_NEAR(2.4064e-3, valueOf(only(), X1760T, P::DL_L, 0, 0, 353.16), 1e-10);
  EXPECT_EQ("12093|8|0|2", str(only().at(X1103, P::MTE, 0, 2).getDatasetUniqueIdentifierStr()));
}

// XENOY 1760T of the ISO data sheet: no yield strength, its flexural
// strength labelled as its modulus, not tested to yield; the thermal
// conductivity, the resistivity pair and the dielectric lines, straight in
// ln f between 50 Hz and 1 MHz.
TEST(PolycarbonatesP140_Xenoy1103To5220, X1760TOfTheISOSheet) {
  const Material& m = only().byId(X1760T);
  expectNoSets(m, {P::YIELD_STRENGTH});
  // It alone holds a thermal conductivity, a resistivity pair and dielectric
  // lines.
  for (long uid : {X1103, X1731, X1760E, X5220}) {
    expectNoSets(only().byId(uid), {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                                    P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  }
  expectSingleValues(only(), {{X1760T, P::ULTIMATE_TENSILE_STRENGTH, 0, 90},
                              {X1760T, P::PERCENT_ELONGATION, 0, 3},
                              {X1760T, P::ELASTIC_MODULUS, 0, 4.5},
                              {X1760T, P::FLEXURAL_STRENGTH, 0, 140},
                              {X1760T, P::FLEXURAL_MODULUS, 0, 4},
                              {X1760T, P::THERMAL_CONDUCTIVITY, -1, 0.0019}});
  auto labels = [&](int p) {
    const auto* phase = m.getProperty(p)->getPhase(0);
    return str(phase->getName()) + " / " + str(phase->getOrientation(0)->getName());
  };
  EXPECT_EQ(labels(P::FLEXURAL_MODULUS), labels(P::FLEXURAL_STRENGTH));
  EXPECT_EQ(str(only().at(X1760T, P::FLEXURAL_MODULUS, 0, 0).getNote()),
            str(only().at(X1760T, P::FLEXURAL_STRENGTH, 0, 0).getNote()));
  EXPECT_NE(labels(P::FLEXURAL_STRENGTH), [&] {
    const auto* phase = only().byId(X1103).getProperty(P::FLEXURAL_STRENGTH)->getPhase(0);
    return str(phase->getName()) + " / " + str(phase->getOrientation(0)->getName());
  }());
  EXPECT_EQ(0u, str(only().at(X1760T, P::THERMAL_CONDUCTIVITY, 0).getNote()).find("ISO(8302)ISO"));
  expectResistivityPair(only(), X1760T, -1, 1e12);
  EXPECT_EQ("12096|2|0|-1", str(only().at(X1760T, P::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12096|10|0|-1", str(only().at(X1760T, P::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
  const std::string resistivity = str(only().at(X1760T, P::ELECTRICAL_RESISTIVITY, 0).getNote()),
                    conductivity = str(only().at(X1760T, P::ELECTRICAL_CONDUCTIVITY, 0).getNote());
  EXPECT_EQ(0u, resistivity.find(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2, "IEC(60093)IEC"))));
  EXPECT_EQ(0u, conductivity.find(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                    10, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(10, "IEC(60093)IEC")))));
  const BlockOfData &dk = only().at(X1760T, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &df = only().at(X1760T, P::DISSIPATION_FACTOR, 0, 0);
  for (const BlockOfData* d : {&dk, &df}) {
    EXPECT_EQ(50, d->getTemperature(0));
    EXPECT_EQ(1e6, d->getTemperature(1));
    EXPECT_NEAR(296.15, d->getRefTemperatureK(), 1e-9);
    EXPECT_EQ(str(dk.getNote()), str(d->getNote()));
  }
  EXPECT_NEAR(3.3, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 50), 1e-8);
  EXPECT_NEAR(3.1, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6), 1e-8);
  EXPECT_NEAR(0.002, valueAt(df, P::DISSIPATION_FACTOR, 50), 1e-9);
  EXPECT_NEAR(0.02, valueAt(df, P::DISSIPATION_FACTOR, 1e6), 1e-9);
}

// XENOY 5220: only its flexural modulus as a single value and no expansion,
// density or tensile sets; its 21 sets cite the one brochure, not the data
// sheet; the S-N curve's zones meet at 118,000 cycles.
TEST(PolycarbonatesP140_Xenoy1103To5220, X5220OfTheBrochure) {
  const Material& m = only().byId(X5220);
  expectNoSets(m, {P::DL_L, P::ELASTIC_MODULUS, P::MTE, P::CTE, P::DENSITY});
  expectSingleValues(only(), {{X5220, P::FLEXURAL_MODULUS, -1, 2}});
  const std::string brochure = referenceOf(only(), X5220, P::FLEXURAL_MODULUS);
  EXPECT_NE(referenceOf(only(), X1103, P::YIELD_STRENGTH, 0), brochure);
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ(brochure, str(d.getReference())) << p;
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ(21, sets);
  EXPECT_EQ("12092|32|0|-1", str(only().at(X5220, P::FLEXURAL_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  const BlockOfData& sn = only().at(X5220, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, sn.getKtForFatigue());
  EXPECT_NEAR(296.15, sn.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(39.64, valueAt(sn, P::FATIGUE_S_N_CURVE, 18000), 0.005);
  EXPECT_NEAR(25.10, valueAt(sn, P::FATIGUE_S_N_CURVE, 2e6), 0.005);
  for (double n : {118000 * (1 - 1e-9), 118000.0, 118000 * (1 + 1e-9)}) {
    EXPECT_NEAR(30.59, valueAt(sn, P::FATIGUE_S_N_CURVE, n), 0.005) << n;
  }
}

// Its melts at 250 to 280 C thin with shear rate, each below the cooler
// one; its isochronous curves start at the origin, reach 28.9-30.3 MPa at
// their growing last strains and soften with time; its creep strengths fall
// with time, each above the one of the smaller strain.
TEST(PolycarbonatesP140_Xenoy1103To5220, X5220Curves) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = only().at(X5220, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(523.15 + 10 * o, d.getRefTemperatureK(), 1e-9);
    EXPECT_TRUE(str(d.getNote()).empty());
    for (double r = 100; r < 10000; r *= 1.1) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, r);
      EXPECT_GT(v, valueAt(d, P::APPARENT_VISCOSITY, std::min(r * 1.1, 10000.0))) << r;
      if (o > 0) {
        EXPECT_LT(v, valueOf(only(), X5220, P::APPARENT_VISCOSITY, 1, o - 1, r)) << r;
      }
    }
  }
  EXPECT_EQ("12092|34|1|3", str(only().at(X5220, P::APPARENT_VISCOSITY, 1, 3).getDatasetUniqueIdentifierStr()));
  const struct {
    const char* time;
    double hours, strain;
  } times[] = {{"0.1", 0.1, 0.0021}, {"0.3", 0.3, 0.0021}, {"1", 1, 0.0022},     {"3", 3, 0.0022},  {"10", 10, 0.0023},
               {"30", 30, 0.0025},   {"100", 100, 0.0027}, {"300", 300, 0.0029}, {"", 1000, 0.0033}};
  const Material& m = only().byId(X5220);
  auto orientationOf = [&](int o) {
    return str(m.getProperty(P::ISOCHRONOUS_CREEP)->getPhase(0)->getOrientation(o)->getName());
  };
  double lastEnd = 0, lastSlope = 1e9;
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = only().at(X5220, P::ISOCHRONOUS_CREEP, 0, o);
    const std::string time = o < 8 ? times[o].time : str(FunctionsForDataInput::getValueAsStringWithCommas(1000));
    EXPECT_EQ(time + " h", orientationOf(o));
    EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(times[o].strain, time.c_str())),
              str(d.getNote()));
    EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(0, d.getTemperature(0));
    const double end = d.getTemperature(1), top = valueAt(d, P::ISOCHRONOUS_CREEP, end),
                 slope = valueAt(d, P::ISOCHRONOUS_CREEP, 1e-6) / 1e-6;
    EXPECT_EQ(0, valueAt(d, P::ISOCHRONOUS_CREEP, 0));
    EXPECT_GE(end, lastEnd);
    EXPECT_LE(slope, lastSlope + 10);
    EXPECT_GE(top, 28.9);
    EXPECT_LE(top, 30.3);
    lastEnd = end;
    lastSlope = slope;
  }
  EXPECT_EQ("1,000 h", orientationOf(8));
  EXPECT_EQ("12092|39|0|8", str(only().at(X5220, P::ISOCHRONOUS_CREEP, 0, 8).getDatasetUniqueIdentifierStr()));
  const double pct[] = {0.5, 1, 1.5, 2, 2.5, 3}, from[] = {0.1, 0.1, 0.1, 10, 100, 300};
  for (int q = 0; q < 6; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = only().at(X5220, P::CREEP_STRENGTH, q, 0);
    EXPECT_EQ(pct[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(from[q], d.getTemperature(0));
    EXPECT_EQ(1000, d.getTemperature(1));
    for (double t = from[q]; t < 1000; t *= 1.5) {
      EXPECT_GT(valueAt(d, P::CREEP_STRENGTH, t), valueAt(d, P::CREEP_STRENGTH, std::min(t * 1.5, 1000.0))) << t;
    }
    if (q > 0) {
      EXPECT_GT(valueAt(d, P::CREEP_STRENGTH, 1000), valueOf(only(), X5220, P::CREEP_STRENGTH, q - 1, 0, 1000));
    }
  }
  EXPECT_EQ("12092|30|5|0", str(only().at(X5220, P::CREEP_STRENGTH, 5, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
