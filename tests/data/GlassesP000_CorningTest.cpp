// The Corning glasses 0080 to 1724 (zDefineGlassesP000): the eleven records
// and their data sets by number, the separator, the notes and compositions
// the builders make, and the sets whose texts must come from one place.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() { return p000(); }

struct Row {
  long uid;
  const char* name;
  const char* family;
  const char* otherNames;
  int curves, singles;
};
// Order in the class, with the sets each record holds.
const Row ROWS[] = {
    {1407, "Corning 0080", "Si GLASSES", "soda lime", 9, 5},
    {1408, "Corning 0120", "Si GLASSES", "potash soda lead", 5, 0},
    {10613, "Corning 0211", "Si GLASSES", "", 7, 5},
    {16302, "Corning 0311", "Si GLASSES", "Chemcor chemically strengthened", 8, 0},
    {1409, "Corning 0317", "Si GLASSES", "", 5, 0},
    {-1, "-----", "Si GLASSES", "", 0, 0},
    {14958, "Corning 1415", "Si GLASSES", "barium borosilicate", 5, 0},
    {14959, "Corning 1416", "Si GLASSES", "lead aluminosilicate", 5, 0},
    {14960, "Corning 1417", "Si GLASSES", "lead aluminosilicate", 5, 0},
    {1410, "Corning 1723", "Si Al GLASSES", "", 13, 3},
    {1411, "Corning 1724", "Si Al GLASSES", "aluminosilicate", 5, 0},
};

TEST(GlassesP000_Corning, AppendsElevenRecordsAtTheIndex) {
  EXPECT_EQ(g().start() + 11, g().end());
  EXPECT_EQ(-1, g().materials()[(FXint)g().end()].getUniqueID());  // nothing written past them
  int curves = 0, singles = 0;
  for (int i = 0; i < 11; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.name);
    const Material& m = g().record(i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  EXPECT_EQ(67, curves);
  EXPECT_EQ(13, singles);
}

TEST(GlassesP000_Corning, TheSeparatorHoldsOnlyItsNameAndFamily) {
  const Material& m = g().record(5);
  EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

// The fixed points and the dielectric values are numbers of the class; the
// note is the label builders' text of them.
TEST(GlassesP000_Corning, MaterialNotesCarryTheFixedPoints) {
  using UL = UserLabels;
  const struct {
    long uid;
    FXString note;
  } rows[] = {
      {1407, UL::getGlassCriticalTempsC(473, 514, 696, 1005) + ", " + UL::DC_DF_single_value("1 MHz", "7.2", "0.065")},
      {1408, UL::getGlassCriticalTempsC(395, 435, 630) + ", " + UL::DC_DF_single_value("1 MHz", "6.7", "0.0012")},
      {10613, UL::getGlassCriticalTempsC(508, 550, 720, 1008) + ", " + UL::DC_DF_single_value("1 MHz", "6.7", "0.0046")},
      {16302, ""},
      {1409, UL::getGlassCriticalTempsC(508, 550, 992)},
      {14958, UL::getGlassCriticalTempsC(620, 654, 776)},
      {14959, UL::getGlassCriticalTempsC(364, 389, 463)},
      {14960, UL::getGlassCriticalTempsC(336, 356, 427)},
      {1411, UL::getGlassCriticalTempsC(674, 726, 926)},
  };
  for (const auto& r : rows) EXPECT_EQ(str(r.note), str(g().byId(r.uid).getMaterialNote())) << r.uid;
  // Corning 1723 names one fixed point, in Fahrenheit, and nothing else.
  const std::string n1723 = str(g().byId(1410).getMaterialNote());
  EXPECT_NE(std::string::npos, n1723.find("F$$"));
  EXPECT_EQ(std::string::npos, n1723.find(","));
}

// The oxide lists go through the composition builder with the atomic
// weights: weight and mole per cent and the mean molar mass; the three
// sealing glasses keep their plain words, the same as their other names;
// Corning 0311 has none.
TEST(GlassesP000_Corning, CompositionsComeFromTheBuilderWithTheWeights) {
  for (long uid : {1407L, 1408L, 10613L, 1409L, 1410L, 1411L}) {
    SCOPED_TRACE(uid);
    const std::string c = str(g().byId(uid).getComposition());
    EXPECT_NE(std::string::npos, c.find(" (wt %) or ")) << c;
    EXPECT_NE(std::string::npos, c.find(" (mol %), MW = ")) << c;
    EXPECT_EQ(std::string::npos, c.find(CompoStr::COMPO_ERROR.text())) << c;
  }
  // 0080's list names Al2O3 twice; both entries stay.
  const std::string c0080 = str(g().byId(1407).getComposition());
  EXPECT_NE(c0080.find("CC(Al2O3)CC"), c0080.rfind("CC(Al2O3)CC", c0080.find(" or ")));
  for (long uid : {14958L, 14959L, 14960L})
    EXPECT_EQ(str(g().byId(uid).getOtherNames()), str(g().byId(uid).getComposition())) << uid;
  EXPECT_EQ("", str(g().byId(16302).getComposition()));
  EXPECT_EQ("", str(g().byId(16302).getMaterialNote()));
}

// Corning 0311 holds only orientation sets: strengthened (0) and annealed
// (1) for each of its four elastic constants.
TEST(GlassesP000_Corning, Corning0311HasTwoStatesOfEachElasticConstant) {
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(nullptr, g().find(16302, p, 0));
    EXPECT_EQ("chemically strengthened", g().orientationLabel(16302, p, 0, 0));
    EXPECT_EQ("annealed", g().orientationLabel(16302, p, 0, 1));
    EXPECT_EQ(2, g().at(16302, p, 0, 0).getNumOfEqu());
    EXPECT_EQ(2, g().at(16302, p, 0, 1).getNumOfEqu());
    EXPECT_EQ(nullptr, g().find(16302, p, 0, 2));
  }
  // Poisson's ratio and the bulk modulus follow the two moduli.
  for (int o : {0, 1})
    for (double T : {293.0, 500.0, 800.0}) {
      double E = DataChecker::value(g().at(16302, P::ELASTIC_MODULUS, 0, o), P::ELASTIC_MODULUS, T);
      double G = DataChecker::value(g().at(16302, P::SHEAR_MODULUS, 0, o), P::SHEAR_MODULUS, T);
      double v = DataChecker::value(g().at(16302, P::POISSONS_RATIO, 0, o), P::POISSONS_RATIO, T);
      double B = DataChecker::value(g().at(16302, P::BULK_MODULUS, 0, o), P::BULK_MODULUS, T);
      EXPECT_NEAR(E / (2 * G) - 1, v, 0.01) << o << " " << T;
      EXPECT_NEAR(E / (3 * (1 - 2 * v)), B, 0.02 * B) << o << " " << T;
    }
}

// One equation text stored twice: the conductivity set is the resistivity
// curve, with the reciprocal note after the pair's own note.
TEST(GlassesP000_Corning, ElectricalPairsShareTheirText) {
  const FXString reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY;
  for (long uid : {1407L, 10613L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = g().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = g().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(r.getTemperature(0), c.getTemperature(0));
    EXPECT_EQ(r.getTemperature(1), c.getTemperature(1));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    const FXString own = r.getNote();
    EXPECT_EQ(str(own.empty() ? reciprocal : own + ", " + reciprocal), str(c.getNote()));
  }
  EXPECT_EQ("", str(g().at(1407, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(str(UserLabels::limitedData("$$250C$$ and $$350C$$") + ", " +
                UserLabels::DC_DF_single_value("1 kHz", "6.7", "0.0046")),
            str(g().at(10613, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  // The quoted resistivity of 0080: about 3.8E+10 ohm-m at 293 K, 2.5E+04 at
  // 523 K and 1.25E+03 at 623 K; the conductivity its reciprocal.
  const BlockOfData& r = g().at(1407, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_NEAR(std::log10(3.8e10), std::log10(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 293)), 0.05);
  EXPECT_NEAR(std::log10(2.5e4), std::log10(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 523)), 0.05);
  EXPECT_NEAR(std::log10(1.25e3), std::log10(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 623.16)), 0.05);
  EXPECT_NEAR(1 / 1.25e3,
              DataChecker::value(g().at(1407, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 623.16),
              0.1 / 1.25e3);
}

// Where the source states one mean coefficient, the mean and the
// instantaneous coefficient are that one text.
TEST(GlassesP000_Corning, MeanCoefficientGlassesShareOneText) {
  for (long uid : {1407L, 10613L, 14958L, 14959L, 14960L, 1410L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& mte = g().at(uid, P::MTE, 0);
    const BlockOfData& cte = g().at(uid, P::CTE, 0);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(str(g().at(uid, P::DL_L, 0).getNote()), str(cte.getNote()));
  }
}

// Every dL/L set is zero at 293 K, its reference temperature.
TEST(GlassesP000_Corning, ExpansionIsZeroAt293K) {
  for (int i = 0; i < 11; ++i) {
    const BlockOfData* d = DataTest::dataSet(g().record(i), P::DL_L, 0);
    if (!d) continue;
    EXPECT_EQ(293, d->getRefTemperatureK()) << ROWS[i].name;
    EXPECT_NEAR(0, DataChecker::value(*d, P::DL_L, 293), 2e-6) << ROWS[i].name;
  }
  EXPECT_NEAR(2.6195e-3, DataChecker::value(g().at(1407, P::DL_L, 0), P::DL_L, 573.16), 1e-6);
}

// The melt's viscosity sits at phase 1 and runs from about 10^13.5 Pa-s at
// the strain point to 10^3 at a working point or 10^6.6 at a softening point.
TEST(GlassesP000_Corning, ViscosityRunsFromTheStrainPoint) {
  const struct {
    long uid;
    double top;  // log10 of the viscosity at the upper end
  } rows[] = {{1407, 3.0},   {1408, 6.6},  {10613, 3.0}, {1409, 6.6},
              {14958, 6.6},  {14959, 6.6}, {14960, 6.6}, {1411, 6.6}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(nullptr, g().find(r.uid, P::VISCOSITY, 0));
    const BlockOfData& d = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(str(FXString(PhaseOrientationNames::LIQUID_PHASE)), g().phaseLabel(r.uid, P::VISCOSITY, 1));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    EXPECT_NEAR(13.5, std::log10(DataChecker::value(d, P::VISCOSITY, d.getTemperature(0))), 0.05);
    EXPECT_NEAR(r.top, std::log10(DataChecker::value(d, P::VISCOSITY, d.getTemperature(1))), 0.05);
  }
  EXPECT_EQ(nullptr, g().find(1410, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, g().find(16302, P::VISCOSITY, 1));
}

TEST(GlassesP000_Corning, RefractiveIndexIsAtTheSodiumLine) {
  for (long uid : {1407L, 10613L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = g().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(FXString(ConstantsForRefractiveIndexData::MEASURED_IN_AIR)), g().phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0));
    EXPECT_EQ("measured at 589.3 nm", g().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(589.26, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(nullptr, g().find(uid, P::REFRACTIVE_INDEX_VS_T, 0));
  }
}

// Corning 1723: dielectric sets over frequency at the test temperature of
// 23 C converted at load, the emissivity of three thicknesses stored in the
// order 2, 1, 0, and a constant specific heat.
TEST(GlassesP000_Corning, Corning1723SetsOverFrequencyAndThickness) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = g().at(1410, p, 0, 0);
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(2e9, d.getTemperature(0));
    EXPECT_EQ(8.3e9, d.getTemperature(1));
  }
  const BlockOfData& dk = g().at(1410, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  const BlockOfData& df = g().at(1410, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_NEAR(6.183, DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2e9), 0.001);
  EXPECT_NEAR(6.155, DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 8.3e9), 0.001);
  EXPECT_NEAR(0.00300, DataChecker::value(df, P::DISSIPATION_FACTOR, 2e9), 0.00001);
  EXPECT_NEAR(0.00469, DataChecker::value(df, P::DISSIPATION_FACTOR, 8.3e9), 0.00001);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& e = g().at(1410, P::NORMAL_TOTAL_EMISSIVITY, 0, o);
    EXPECT_EQ(2, e.getNumOfEqu());
    EXPECT_EQ(88, e.getTemperature(0));
    EXPECT_NE(std::string::npos, g().orientationLabel(1410, P::NORMAL_TOTAL_EMISSIVITY, 0, o).find(" thick"));
  }
  EXPECT_EQ(nullptr, g().find(1410, P::NORMAL_TOTAL_EMISSIVITY, 0));
  const BlockOfData& cp = g().at(1410, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(144, cp.getTemperature(0));
  EXPECT_EQ(923.16, cp.getTemperature(1));
  EXPECT_DOUBLE_EQ(DataChecker::value(cp, P::SPECIFIC_HEAT, 150), DataChecker::value(cp, P::SPECIFIC_HEAT, 900));
}

// The last number of a version list is the version a set was last edited in.
TEST(GlassesP000_Corning, VersionListsEndInTheLastEdit) {
  EXPECT_EQ(952, g().at(1407, P::VISCOSITY, 1).getLastAddEditHistoryVersion());
  EXPECT_EQ(958, g().at(14958, P::DL_L, 0).getLastAddEditHistoryVersion());
  EXPECT_EQ(952, g().at(14958, P::VISCOSITY, 1).getLastAddEditHistoryVersion());
  EXPECT_EQ(960, g().at(1411, P::DL_L, 0).getLastAddEditHistoryVersion());
  EXPECT_EQ(976, g().at(16302, P::BULK_MODULUS, 0, 1).getLastAddEditHistoryVersion());
}

}  // namespace
