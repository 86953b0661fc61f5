// zDefineSemiCondOpticalMatsP03: the phosphides GdP, GeP, InP, MnP, Mn2P,
// Mn3P, Mo3P and SiP, the separator, and CdSnP2, CuGe2P3 and CuGe4P3: the
// records, the heat-capacity pairs, InP's samples and indices, Mo3P's and
// the copper germanium phosphides' twins and their samples' compositions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& phosphides() {
  static const Mats run(3, 3, 40, 12);
  return run;
}

const long GDP = 15898, GEP = 2501, INP = 2509, MNP = 15953, MN2P = 15954, MN3P = 15955, MO3P = 14611, SIP = 2516,
           CDSNP2 = 2579, CUGE2P3 = 15398, CUGE4P3 = 15399;

TEST(SemiCondOpticalMatsP03_Phosphides, AppendsTheRecordsAtTheIndex) {
  using C = Compo;
  // clang-format off
  expectRecords(phosphides(), {
      {{GDP, "GdP", "", "", "Gd P", C::WITH_MW, {{63, 1}, {14, 1}}}, 2, 0},
      {{GEP, "GeP", "", "", "Ge P", C::WITH_MW, {{31, 1}, {14, 1}}}, 2, 1},
      {{INP, "InP", "", "", "In P", C::WITH_MW, {{48, 1}, {14, 1}}, 1335}, 44, 0},
      {{MNP, "MnP", "", "", "Mn P", C::WITH_MW, {{24, 1}, {14, 1}}}, 2, 0},
      {{MN2P, "CC(Mn2P)CC", "", "", "Mn P", C::WITH_MW, {{24, 2}, {14, 1}}}, 2, 0},
      {{MN3P, "CC(Mn3P)CC", "", "", "Mn P", C::WITH_MW, {{24, 3}, {14, 1}}}, 2, 0},
      {{MO3P, "CC(Mo3P)CC", "", "", "Mo P", C::WITH_MW, {{41, 3}, {14, 1}}}, 4, 0},
      {{SIP, "SiP", "", "", "Si P", C::WITH_MW, {{13, 1}, {14, 1}}}, 2, 1},
      {{-1, "-----", "", "", "", C::LITERAL, {}}, 0, 0},
      {{CDSNP2, "CC(CdSnP2)CC", "", "", "Cd Sn P", C::WITH_MW, {{47, 1}, {49, 1}, {14, 2}}}, 10, 0},
      {{CUGE2P3, "CC(CuGe2P3)CC", "", "", "Cu Ge P", C::WITH_MW, {{28, 1}, {31, 2}, {14, 3}}}, 7, 1},
      {{CUGE4P3, "CC(CuGe4P3)CC", "", "", "Cu Ge P", C::WITH_MW, {{28, 1}, {31, 4}, {14, 3}}}, 3, 1},
  }, 80, 4);
  // clang-format on
  EXPECT_EQ("space group I4-2m", str(phosphides().byId(MO3P).getMaterialNote()));
}

// The Bureau of Mines pairs of GdP and the manganese phosphides; GdP's heat
// capacity at 298.15 K.
TEST(SemiCondOpticalMatsP03_Phosphides, HeatCapacityPairsShareTheirCoefficients) {
  for (long uid : {GDP, MNP, MN2P, MN3P}) {
    expectSpecificHeatFromHeatCapacity(phosphides(), uid, 0);
    EXPECT_EQ("970", str(phosphides().at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ(uid == GDP ? 2400.16 : 1300.16, phosphides().at(uid, P::HEAT_CAPACITY, 0).getTemperature(1)) << uid;
  }
  EXPECT_NEAR(11.6116, valueAt(phosphides().at(GDP, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 298.15), 1e-4);
  // The polynomial heat capacities of GeP, SiP and InP agree with their
  // specific heats through the molecular weight.
  for (long uid : {GEP, SIP, INP}) {
    const double mw = phosphides().byId(uid).getMolecularWeight();
    for (double T : {30.0, 150.0, 300.0})
      EXPECT_NEAR(mw,
                  valueAt(phosphides().at(uid, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, T) /
                      valueAt(phosphides().at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T),
                  0.01 * mw)
          << uid << " at " << T;
  }
}

// InP's three samples: the phase label and note of each name its carrier
// concentration, each orientation its test temperature; every curve is a
// fit in ln T and ends at 1200 nm.
TEST(SemiCondOpticalMatsP03_Phosphides, IndiumPhosphideTransmissionSamples) {
  const struct {
    const char* label;
    std::vector<int> kelvin;
  } SAMPLES[] = {
      {"LL(1 mm)LL thick, ", {78, 100, 125, 150, 200, 265, 300, 350, 400, 450}},
      {"LL(1 mm)LL thick, ", {83, 100, 150, 200, 250, 300, 350, 400, 450, 477}},
      {"LL(0.96 mm)LL thick, ", {293, 325, 350, 375, 400, 425, 450, 500}},
  };
  const std::string external = str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION);
  for (int phase = 0; phase < 3; ++phase) {
    const std::string label = phosphides().phaseLabel(INP, P::TRANSMISSION_VS_WL, phase);
    EXPECT_EQ(0u, label.find(SAMPLES[phase].label));
    const std::string carrier = label.substr(std::string(SAMPLES[phase].label).size());
    EXPECT_EQ(0u, carrier.find("carrier concentration = "));
    for (size_t o = 0; o < SAMPLES[phase].kelvin.size(); ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const int T = SAMPLES[phase].kelvin[o];
      const BlockOfData& d = phosphides().at(INP, P::TRANSMISSION_VS_WL, phase, (int)o);
      EXPECT_EQ("tested at $$" + std::to_string(T) + "K$$, " + external,
                phosphides().orientationLabel(INP, P::TRANSMISSION_VS_WL, phase, (int)o));
      EXPECT_EQ((double)T, d.getRefTemperatureK());
      const std::string note = str(d.getNote());
      EXPECT_EQ(note.size() - carrier.size() - external.size() - 2, note.find(carrier + ", " + external));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
      EXPECT_EQ(1200.0, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ(nullptr, phosphides().find(INP, P::TRANSMISSION_VS_WL, phase, (int)SAMPLES[phase].kelvin.size()));
  }
  const BlockOfData& cold = phosphides().at(INP, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(0.5118, valueAt(cold, P::TRANSMISSION_VS_WL, 1200), 1e-4);
  EXPECT_NEAR(-0.84226, std::log(valueAt(cold, P::TRANSMISSION_VS_WL, 913)), 1e-4);
}

// InP's lines against temperature carry their wavelength; the 1550 nm line
// gives 3.1652 at 293.15 K.
TEST(SemiCondOpticalMatsP03_Phosphides, IndiumPhosphideIndicesCarryTheirWavelength) {
  const double nm[] = {1550, 3390, 4640, 10600};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = phosphides().at(INP, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(nm[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(nm[o])),
              phosphides().orientationLabel(INP, P::REFRACTIVE_INDEX_VS_T, 0, o));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote())) << o;
    EXPECT_EQ(o < 2 ? 95.0 : 100.0, d.getTemperature(0)) << o;
  }
  EXPECT_NEAR(3.1652, valueAt(phosphides().at(INP, P::REFRACTIVE_INDEX_VS_T, 0, 0), P::REFRACTIVE_INDEX_VS_T, 293.15),
              1e-4);
  // The elastic constants: one orientation, the calculated zinc blende.
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ("zinc blende, calculated value", phosphides().orientationLabel(INP, p, 0, 0)) << p;
    EXPECT_EQ("994", str(phosphides().at(INP, p, 0, 0).getAddEditHistoryVersionStr())) << p;
  }
}

// Mo3P's and the copper germanium phosphides' conductivities are their
// resistivity curves; Mo3P's a-b plane resistivity at 300.16 K.
TEST(SemiCondOpticalMatsP03_Phosphides, ResistivityAndConductivityTwins) {
  expectConductivityTwins(phosphides(), MO3P, 0, {0, 1});
  EXPECT_EQ("a-b plane", phosphides().orientationLabel(MO3P, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), phosphides().orientationLabel(MO3P, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_NEAR(1.6587e-6,
              valueAt(phosphides().at(MO3P, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 300.16),
              1e-10);
  for (long uid : {CUGE2P3, CUGE4P3}) expectConductivityTwins(phosphides(), uid, 0, {0});
}

// The axes of CdSnP2: the polycrystal the average of its axes, dL/L zero
// at 293 K, the density 4.630 g/cm3 there.
TEST(SemiCondOpticalMatsP03_Phosphides, CadmiumTinPhosphideAxes) {
  expectPolycrystalAveragesAxes(phosphides(), CDSNP2, {300.0, 550.0, 800.0});
  const BlockOfData& rho = phosphides().at(CDSNP2, P::DENSITY, 0, 0);
  EXPECT_EQ("tetragonal", phosphides().orientationLabel(CDSNP2, P::DENSITY, 0, 0));
  EXPECT_NEAR(4.630, valueAt(rho, P::DENSITY, 293), 5e-4);
  EXPECT_NE(std::string::npos, str(rho.getReference()).find("mp-5213"));
}

// The copper germanium phosphides: CuGe2P3's stoichiometric sets on
// orientation 0, its measured sample's density on orientation 1 and
// CuGe4P3's at phase level; every measured set holds the sample's
// composition, made from its amounts, while the record keeps the formula's.
TEST(SemiCondOpticalMatsP03_Phosphides, CopperGermaniumPhosphideSamples) {
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::STOICHIOMETRIC), phosphides().orientationLabel(CUGE2P3, p, 0, 0)) << p;
    EXPECT_EQ("978", str(phosphides().at(CUGE2P3, p, 0, 0).getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_TRUE(phosphides().at(CUGE2P3, P::DENSITY, 0, 1).isSinglePointData());
  EXPECT_TRUE(phosphides().at(CUGE4P3, P::DENSITY, 0).isSinglePointData());
  const struct {
    long uid;
    std::vector<HighEntropyAlloysTest::Amount> amounts;
  } SAMPLES[] = {{CUGE2P3, {{28, 0.89}, {31, 2.722}, {14, 2.392}}}, {CUGE4P3, {{28, 0.95}, {31, 4.481}, {14, 2.571}}}};
  const std::string ref = str(ReferencesThermoelectrics::CU_SI_GE_PHOSPHIDES_DT_2010);
  for (const auto& s : SAMPLES) {
    SCOPED_TRACE(s.uid);
    const std::string compo = HighEntropyAlloysTest::compositionOf(s.amounts);
    const BlockOfData& single =
        s.uid == CUGE2P3 ? phosphides().at(s.uid, P::DENSITY, 0, 1) : phosphides().at(s.uid, P::DENSITY, 0);
    EXPECT_EQ(compo, str(single.getComposition()));
    const std::string label = phosphides().orientationLabel(s.uid, P::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(0u, label.find(str(PhaseOrientationNames::NON_STOICHIOMETRIC) + ", CC(Cu0."));
    for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const BlockOfData& d = phosphides().at(s.uid, p, 0, 0);
      EXPECT_EQ(compo, str(d.getComposition())) << p;
      EXPECT_EQ(ref, str(d.getReference())) << p;
      EXPECT_EQ("960", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(label, phosphides().orientationLabel(s.uid, p, 0, 0)) << p;
    }
    EXPECT_NE(compo, str(phosphides().byId(s.uid).getComposition()));
  }
}

}  // namespace
