// Ohmaloy 40, the TOPHET alloys 30, A, C and D, the CarTech No. 1 JR alloys
// of types 1, 2 and 4 and the ALCHROME alloys D, DK and 750
// (zDefineResistanceAlloysP01): the twelve records and their separator, the
// eleven resistivity and conductivity twins, the expansion sets read back
// from one another (TOPHET alloy A's melt from 1703 K), the sets the CarTech
// types share and the break points stored as written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ResistanceAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ResistanceAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(1, 1, 25, 12);
  return run;
}

const long OHMALOY_40 = 2394, TOPHET_30 = 2395, TOPHET_A = 2396, TOPHET_C = 2397, TOPHET_D = 2398, TYPE_1 = 8955,
           TYPE_2 = 8956, TYPE_4 = 8957, ALCHROME_D = 2399, ALCHROME_DK = 2400, ALCHROME_750 = 2401;

TEST(ResistanceAlloysP01_TophetAlchrome, AppendsTwelveRecordsAtTheIndex) {
  // The ASTM designation of ALCHROME alloy D is given as "B603_class_IIA";
  // the record stores its underscores as blanks.
  // clang-format off
  expectEntries(alloys(), {
      {OHMALOY_40,   "Ohmaloy 40",                    "Fe", {{0, "K91670"}, {4, "B603"}}, "ferritic", 0, 0, 0, 9, 0},
      {-1,           "-----",                         "Ni"},
      {TOPHET_30,    "TOPHET alloy 30",               "Ni", {{0, "N06008"}, {1, "2.4658"}, {2, "NiCr7030"}}, "Ni70Cr30 Stablohm710 alloy710", 0, 0, 0, 2, 1},
      {TOPHET_A,     "TOPHET alloy A",                "Ni", {{4, "B267 / B344"}}, "", 0, 0, 0, 11, 0},
      {TOPHET_C,     "TOPHET alloy C",                "Ni", {{4, "B267 / B344"}}, "", 0, 0, 0, 6, 0},
      {TOPHET_D,     "TOPHET alloy D",                "Fe", {{4, "B267 / B344"}}, "", 0, 0, 0, 2, 1},
      {TYPE_1,       "CarTech No. 1 JR alloy type 1", "Fe", {}, "", 0, 0, 0, 8, 4},
      {TYPE_2,       "CarTech No. 1 JR alloy type 2", "Fe", {}, "", 0, 0, 0, 8, 4},
      {TYPE_4,       "CarTech No. 1 JR alloy type 4", "Fe", {}, "", 0, 0, 0, 8, 0},
      {ALCHROME_D,   "ALCHROME alloy D",              "Fe", {{4, "B603 class IIA"}}, "", 0, 0, 0, 2, 1},
      {ALCHROME_DK,  "ALCHROME alloy DK",             "Fe", {{4, "B603 / B267"}}, "", 0, 0, 0, 7, 0},
      {ALCHROME_750, "ALCHROME alloy 750",            "Fe", {{4, "B603"}}, "", 0, 0, 0, 2, 1},
  });
  // clang-format on
  // The data sheet's composition of TOPHET alloy C names manganese twice.
  EXPECT_NE(std::string::npos, str(alloys().byId(TOPHET_C).getComposition()).find("2.14 Mn, 0.78 Mn"));
}

TEST(ResistanceAlloysP01_TophetAlchrome, EveryResistivityHasItsConductivityTwin) {
  int all = 0;
  for (long uid : {OHMALOY_40, TOPHET_30, TOPHET_A, TOPHET_C, TOPHET_D, TYPE_1, TYPE_2, TYPE_4, ALCHROME_D, ALCHROME_DK,
                   ALCHROME_750})
    all += expectConductivityTwins(alloys(), uid);
  EXPECT_EQ(11, all);
  // Ohmaloy 40's pair has no base note; the wire notes of the others differ
  // in their specifications only.
  EXPECT_EQ("", str(alloys().at(OHMALOY_40, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  const std::string wire = str(alloys().at(TOPHET_30, P::ELECTRICAL_RESISTIVITY, 0).getNote());
  for (long uid : {TOPHET_A, TOPHET_C, ALCHROME_DK}) {
    EXPECT_EQ(0u, str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find(wire + ", ASTM specifications"))
        << uid;
  }
  for (long uid : {TOPHET_D, ALCHROME_D, ALCHROME_750}) {
    EXPECT_EQ(wire, str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
  }
  // Constant segments are stored as the bare value.
  EXPECT_EQ("1.223778907E-06", str(alloys().at(TOPHET_C, P::ELECTRICAL_RESISTIVITY, 0).getEquation(2)));
  EXPECT_EQ("1.480446656E-06", str(alloys().at(ALCHROME_D, P::ELECTRICAL_RESISTIVITY, 0).getEquation(1)));
}

TEST(ResistanceAlloysP01_TophetAlchrome, ExpansionSetsFollowTheLinearExpansion) {
  for (long uid : {OHMALOY_40, TOPHET_A, TOPHET_C, ALCHROME_DK}) expectExpansionFromDlL(alloys(), uid, 0.005);
  // TOPHET alloy A's melt expands from 1703 K, its density falling as
  // (1 + dL/L)^-3.
  const BlockOfData& dll = alloys().at(TOPHET_A, P::DL_L, 1);
  const BlockOfData& mte = alloys().at(TOPHET_A, P::MTE, 1);
  const BlockOfData& rho = alloys().at(TOPHET_A, P::DENSITY, 1);
  EXPECT_EQ(1703, dll.getRefTemperatureK());
  EXPECT_EQ(1703, mte.getRefTemperatureK());
  EXPECT_EQ("liquid", alloys().phaseLabel(TOPHET_A, P::DENSITY, 1));
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 1703), 1e-6);
  for (double T : {1740.0, 1790.0, 1833.0}) {
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 1703) / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 1e-4) << T;
    EXPECT_NEAR(e / (T - 1703), valueAt(mte, P::MTE, T), 0.005 * valueAt(mte, P::MTE, T)) << T;
  }
  // The liquid is lighter than the solid at its top.
  EXPECT_LT(valueAt(rho, P::DENSITY, 1703), valueAt(alloys().at(TOPHET_A, P::DENSITY, 0), P::DENSITY, 1273));
}

// The three CarTech types share their annealed bar's expansion, density,
// tensile strength and elongation; types 1 and 2 hold the same four room-
// temperature values, whose diffusivity follows from the others and the
// 293 K density.
TEST(ResistanceAlloysP01_TophetAlchrome, CarTechTypesShareTheirAnnealedBar) {
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& first = alloys().at(TYPE_1, p, 0, 0);
    EXPECT_EQ("annealed", alloys().orientationLabel(TYPE_1, p, 0, 0));
    for (long uid : {TYPE_2, TYPE_4}) {
      const BlockOfData& d = alloys().at(uid, p, 0, 0);
      EXPECT_TRUE(sameCurve(first, d)) << uid << " " << p;
      EXPECT_EQ(str(first.getNote()), str(d.getNote())) << uid << " " << p;
    }
  }
  const std::string anneal = str(alloys().at(TYPE_1, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getNote());
  EXPECT_EQ(anneal, str(alloys().at(TYPE_4, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()));
  EXPECT_EQ(0u, str(alloys().at(TYPE_1, P::MTE, 0, 0).getNote()).find(anneal + ", interpolated between"));
  EXPECT_FALSE(sameCurve(alloys().at(TYPE_1, P::ELECTRICAL_RESISTIVITY, 0, 0),
                         alloys().at(TYPE_4, P::ELECTRICAL_RESISTIVITY, 0, 0)));
  for (long uid : {TYPE_1, TYPE_2}) {
    const double k = valueAt(alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
    const double cp = valueAt(alloys().at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    const double a = valueAt(alloys().at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15);
    const double rho = valueAt(alloys().at(uid, P::DENSITY, 0, 0), P::DENSITY, 293);
    EXPECT_NEAR(a, k / (4.184 * cp * rho), 0.002 * a) << uid;
    EXPECT_NEAR(200, valueAt(alloys().at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15), 1e-9);
  }
  EXPECT_EQ(nullptr, alloys().find(TYPE_4, P::ELASTIC_MODULUS, 0));
}

// Break points are stored as the data sheets give them (no conversion),
// the single densities have neither note nor reference, and the specific
// heat of TOPHET alloy A keeps its own version.
TEST(ResistanceAlloysP01_TophetAlchrome, BreakPointsAndMetadataAreTheSources) {
  struct Ends {
    long uid;
    int property, phase, orientation;
    double first, last;
  };
  const Ends ENDS[] = {{OHMALOY_40, P::ELECTRICAL_RESISTIVITY, 0, -1, 255, 1033.16},
                       {OHMALOY_40, P::THERMAL_CONDUCTIVITY, 0, -1, 293, 923.16},
                       {TOPHET_30, P::ELECTRICAL_RESISTIVITY, 0, -1, 293, 1477},
                       {TOPHET_A, P::SPECIFIC_HEAT, 0, -1, 273, 1173.16},
                       {TOPHET_A, P::DENSITY, 1, -1, 1703, 1833.16},
                       {TOPHET_C, P::DL_L, 0, -1, 293, 1263.16},
                       {TOPHET_C, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 213, 1255.41},
                       {TOPHET_D, P::ELECTRICAL_RESISTIVITY, 0, -1, 293, 1366.51},
                       {TYPE_1, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293, 1033.16},
                       {ALCHROME_DK, P::DENSITY, 0, -1, 293, 1400.16},
                       {ALCHROME_DK, P::HEMI_TOTAL_EMISSIVITY, 0, 0, 1200, 1360}};
  for (const Ends& e : ENDS) {
    const BlockOfData& d = alloys().at(e.uid, e.property, e.phase, e.orientation);
    EXPECT_EQ(e.first, d.getTemperature(0)) << e.uid << " " << e.property;
    EXPECT_EQ(e.last, d.getTemperature(d.getNumOfEqu())) << e.uid << " " << e.property;
  }
  EXPECT_EQ(921.9, alloys().at(TYPE_2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getTemperature(1));
  EXPECT_EQ(810.8, alloys().at(TYPE_2, P::PERCENT_ELONGATION, 0, 0).getTemperature(1));
  struct Density {
    long uid;
    double value;
  };
  const std::string emptyNote = str(alloys().at(TYPE_1, P::ELASTIC_MODULUS, 0).getNote());
  for (const Density& d :
       {Density{TOPHET_30, 8.11}, Density{TOPHET_D, 7.95}, Density{ALCHROME_D, 7.12}, Density{ALCHROME_750, 7.3}}) {
    const BlockOfData& rho = alloys().at(d.uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << d.uid;
    EXPECT_NEAR(d.value, valueAt(rho, P::DENSITY, 293.15), 1e-9) << d.uid;
    EXPECT_EQ(emptyNote, str(rho.getNote())) << d.uid;
    EXPECT_EQ("", str(rho.getReference())) << d.uid;
  }
  EXPECT_EQ("970", str(alloys().at(TOPHET_A, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(alloys().at(TOPHET_A, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("hardness Rb 88", alloys().phaseLabel(OHMALOY_40, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("solid", alloys().phaseLabel(OHMALOY_40, P::DL_L, 0));
  const BlockOfData& emissivity = alloys().at(ALCHROME_DK, P::HEMI_TOTAL_EMISSIVITY, 0, 0);
  EXPECT_NE(str(emissivity.getComposition()), str(alloys().at(ALCHROME_DK, P::DL_L, 0).getComposition()));
  EXPECT_EQ(str(alloys().at(ALCHROME_DK, P::DL_L, 0).getComposition()),
            str(alloys().at(ALCHROME_DK, P::DENSITY, 0).getComposition()));
}

}  // namespace
