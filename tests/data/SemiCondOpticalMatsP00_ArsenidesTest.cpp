// The arsenides of zDefineSemiCondOpticalMatsP00: the records, BkAs's
// calculated elastic constants, Cd3As2's heat capacity with its specific
// heat and its resistivity and conductivity twins and thermal
// conductivities for the polycrystal and three orientations, GaAs's
// expansion, indices, moduli and transmission curves, and GeAs's heat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThesis.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& arsenides() {
  static const Mats run(0, 0, 30, 5);
  return run;
}

// 1 J/g-K in cal/g-K.
constexpr double J = 0.2390057361376673;

const long BKAS = 3424, CD3AS2 = 15851, GAAS = 2475, GEAS = 15899, INAS = 2507;

TEST(SemiCondOpticalMatsP00_Arsenides, AppendsTheArsenidesAtTheIndex) {
  // clang-format off
  expectRecords(arsenides(), {
      {{BKAS,   "BkAs",         "", "", "Bk As", Compo::WITH_MW, {{96, 1}, {32, 1}}}, 4, 0},
      {{CD3AS2, "CC(Cd3As2)CC", "", "", "Cd As", Compo::WITH_MW, {{47, 3}, {32, 2}}}, 14, 0},
      {{GAAS,   "GaAs",         "", "", "Ga As", Compo::WITH_MW, {{30, 1}, {32, 1}}, 1511.15}, 48, 0},
      {{GEAS,   "GeAs",         "", "", "Ge As", Compo::WITH_MW, {{31, 1}, {32, 1}}, 1025}, 4, 0},
      {{INAS,   "InAs",         "", "", "In As", Compo::WITH_MW, {{48, 1}, {32, 1}}, 1210}, 57, 0},
  }, 127, 0);
  // clang-format on
}

// The molecular weights are the formulas' from the element records'
// weights: one Bk and one As; three Cd and two As.
TEST(SemiCondOpticalMatsP00_Arsenides, CompositionsGiveTheFormulaWeights) {
  const double* w = ElementTest::atomicWeights();
  EXPECT_NEAR(w[96] + w[32], arsenides().byId(BKAS).getMolecularWeight(), 0.01);
  EXPECT_NEAR(3 * w[47] + 2 * w[32], arsenides().byId(CD3AS2).getMolecularWeight(), 0.01);
  EXPECT_NE(std::string::npos, str(arsenides().byId(CD3AS2).getComposition()).find("60 Cd, 40 As (at %)"));
}

// BkAs's four constants share one note, one reference and the range 0 K to
// 500 K; the moduli hang together as an isotropic solid's, E = 2G(1 + nu)
// and E = 3B(1 - 2nu), within the scatter of averaged bounds.
TEST(SemiCondOpticalMatsP00_Arsenides, BerkeliumArsenideElasticConstantsAgree) {
  const BlockOfData& e = arsenides().at(BKAS, P::ELASTIC_MODULUS, 0);
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    const BlockOfData& d = arsenides().at(BKAS, p, 0);
    EXPECT_EQ(str(e.getNote()), str(d.getNote())) << p;
    EXPECT_EQ(str(e.getReference()), str(d.getReference())) << p;
    EXPECT_EQ(0.0, d.getTemperature(0)) << p;
    EXPECT_EQ(500.0, d.getTemperature(1)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  }
  for (double T : {0.0, 300.0, 500.0}) {
    const double E = valueAt(e, P::ELASTIC_MODULUS, T);
    const double G = valueAt(arsenides().at(BKAS, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    const double nu = valueAt(arsenides().at(BKAS, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T);
    const double B = valueAt(arsenides().at(BKAS, P::BULK_MODULUS, 0), P::BULK_MODULUS, T);
    EXPECT_NEAR(E, 2 * G * (1 + nu), 0.05 * E) << T;
    EXPECT_NEAR(E, 3 * B * (1 - 2 * nu), 0.05 * E) << T;
  }
}

TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideSpecificHeatIsTheHeatCapacityOverTheWeight) {
  expectSpecificHeatFromHeatCapacity(arsenides(), CD3AS2, 0);
  const BlockOfData& hc = arsenides().at(CD3AS2, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(293.0, hc.getTemperature(0));
  EXPECT_EQ(507.0, hc.getTemperature(1));
  EXPECT_EQ("970", str(hc.getAddEditHistoryVersionStr()));
}

TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideConductivitiesAreTheResistivities) {
  expectConductivityTwins(arsenides(), CD3AS2, 0, {0, 1, 2, 3});
}

// The four orientations of the electrical and thermal sets: one label each,
// one reference for all, and the thermal notes the electrical ones with the
// axial flow method in place of the potentiometric one.
TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideOrientationsShareLabelsAndReference) {
  const std::string labels[] = {str(PhaseOrientationNames::POLYCRYSTAL()), "(111)", "(110)", "near (110)"};
  const std::string ref = str(arsenides().at(CD3AS2, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("International Journal of Thermophysics (1986)"));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::THERMAL_CONDUCTIVITY}) {
      EXPECT_EQ(labels[o], arsenides().orientationLabel(CD3AS2, p, 0, o)) << p;
      EXPECT_EQ(ref, str(arsenides().at(CD3AS2, p, 0, o).getReference())) << p;
      EXPECT_EQ("980", str(arsenides().at(CD3AS2, p, 0, o).getAddEditHistoryVersionStr())) << p;
    }
    std::string note = str(arsenides().at(CD3AS2, P::ELECTRICAL_RESISTIVITY, 0, o).getNote());
    const std::string method = "potentiometric method";
    note.replace(note.find(method), method.size(), "steady-state axial flow method");
    EXPECT_EQ(note, str(arsenides().at(CD3AS2, P::THERMAL_CONDUCTIVITY, 0, o).getNote()));
  }
}

// Breakpoints of the electrical and thermal sets, orientation by orientation.
TEST(SemiCondOpticalMatsP00_Arsenides, CadmiumArsenideSetsCoverTheirRanges) {
  struct Case {
    int property, orientation;
    std::vector<double> x;
  };
  const Case CASES[] = {
      {P::ELECTRICAL_RESISTIVITY, 0, {4.2, 10, 26, 40}}, {P::ELECTRICAL_RESISTIVITY, 1, {4.2, 38}},
      {P::ELECTRICAL_RESISTIVITY, 2, {4.2, 40}},         {P::ELECTRICAL_RESISTIVITY, 3, {4.2, 40}},
      {P::THERMAL_CONDUCTIVITY, 0, {4.2, 9, 18, 36}},    {P::THERMAL_CONDUCTIVITY, 1, {4.2, 6.5, 16, 36}},
      {P::THERMAL_CONDUCTIVITY, 2, {4.2, 8, 17, 36}},    {P::THERMAL_CONDUCTIVITY, 3, {4.2, 8, 21, 36}},
  };
  for (const Case& c : CASES) {
    const BlockOfData& d = arsenides().at(CD3AS2, c.property, 0, c.orientation);
    SCOPED_TRACE(testing::Message() << c.property << " " << c.orientation);
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (size_t i = 0; i < c.x.size(); ++i) EXPECT_EQ(c.x[i], d.getTemperature((int)i)) << i;
  }
}

}  // namespace

namespace {

// GeAs's heat capacity and specific heat change from the solid to the
// liquid at its melting point and end at 1100.16 K.
TEST(SemiCondOpticalMatsP00_Arsenides, GermaniumArsenideHeatChangesPhaseAtTheMeltingPoint) {
  for (int phase : {0, 1}) expectSpecificHeatFromHeatCapacity(arsenides(), GEAS, phase);
  const double melt = arsenides().byId(GEAS).getTmp();
  EXPECT_EQ(melt, arsenides().at(GEAS, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(melt, arsenides().at(GEAS, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(1100.16, arsenides().at(GEAS, P::SPECIFIC_HEAT, 1).getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), arsenides().phaseLabel(GEAS, P::HEAT_CAPACITY, 1));
}

// The four expansion sets of GaAs cite one joined reference; the linear
// expansion is zero at 293 K and constant below 6 K, the coefficient zero
// below 5 K.
TEST(SemiCondOpticalMatsP00_Arsenides, GalliumArsenideExpansionSetsShareTheirCitations) {
  const std::string ref = str(arsenides().at(GAAS, P::DL_L, 0).getReference());
  EXPECT_EQ(3, (int)std::count(ref.begin(), ref.end(), '|') / 3);
  for (int p : {P::CTE, P::MTE, P::DENSITY}) EXPECT_EQ(ref, str(arsenides().at(GAAS, p, 0).getReference())) << p;
  EXPECT_NEAR(0.0, valueAt(arsenides().at(GAAS, P::DL_L, 0), P::DL_L, 293), 2e-7);
  EXPECT_EQ(293.0, arsenides().at(GAAS, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, arsenides().at(GAAS, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, valueAt(arsenides().at(GAAS, P::CTE, 0), P::CTE, 3));
  EXPECT_EQ(valueAt(arsenides().at(GAAS, P::DL_L, 0), P::DL_L, 0),
            valueAt(arsenides().at(GAAS, P::DL_L, 0), P::DL_L, 5));
}

// The index against wavelength is at 23 C, converted at load; the indices
// against temperature carry their wavelength as the extra value and in
// their label.
TEST(SemiCondOpticalMatsP00_Arsenides, GalliumArsenideIndicesCarryTheirTemperatureAndWavelengths) {
  const BlockOfData& n = arsenides().at(GAAS, P::REFRACTIVE_INDEX_VS_WL, 0);
  EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
  EXPECT_EQ("974", str(n.getAddEditHistoryVersionStr()));
  EXPECT_EQ(780.0, n.getTemperature(0));
  EXPECT_EQ(valueAt(n, P::REFRACTIVE_INDEX_VS_WL, 780), valueAt(n, P::REFRACTIVE_INDEX_VS_WL, 7999));
  const double nm[] = {4600, 10600};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = arsenides().at(GAAS, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(nm[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(nm[o])),
              arsenides().orientationLabel(GAAS, P::REFRACTIVE_INDEX_VS_T, 0, o));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
              arsenides().phaseLabel(GAAS, P::REFRACTIVE_INDEX_VS_T, 0));
  }
}

// One transmission sample: its phase, its test temperatures by orientation
// and how many of them, from the first, carry the scatter note.
struct Sample {
  int phase;
  std::vector<double> kelvin;
  int scatterUpTo;
  bool polynomial = false;  // a plain polynomial, not one in ln T
};

// Expects the samples' transmission curves: labelled with their test
// temperature (20 C for the room-temperature wafers, whose label says so)
// and carrying it as the reference temperature, the scatter note where the
// sample's rows say, the external-transmission note and the thesis version.
void expectTransmissionSamples(long uid, const std::vector<Sample>& samples, int total) {
  const std::string scatter = str(ReferencesThesis::MELT_GROWN_INGAAS_INASP_THESIS_2011_TRANSMISSION_SCATTER_NOTE);
  const std::string external = str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION);
  int curves = 0;
  for (const Sample& s : samples) {
    for (size_t o = 0; o < s.kelvin.size(); ++o, ++curves) {
      SCOPED_TRACE(testing::Message() << uid << " " << s.phase << " " << o);
      const BlockOfData& d = arsenides().at(uid, P::TRANSMISSION_VS_WL, s.phase, (int)o);
      const std::string label = s.kelvin[o] == ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION
                                    ? str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION) + external
                                    : "tested at $$" + std::to_string((int)s.kelvin[o]) + "K$$, " + external;
      EXPECT_EQ(label, arsenides().orientationLabel(uid, P::TRANSMISSION_VS_WL, s.phase, (int)o));
      EXPECT_EQ(s.kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ((int)o < s.scatterUpTo, str(d.getNote()).find(scatter) != std::string::npos);
      EXPECT_NE(std::string::npos, str(d.getNote()).find(external));
      EXPECT_EQ(s.polynomial ? EquationTypeEnums::POLYNOMINAL : EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
                d.getEquationType());
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ(nullptr, arsenides().find(uid, P::TRANSMISSION_VS_WL, s.phase, (int)s.kelvin.size()));
  }
  EXPECT_EQ(total, curves);
}

// GaAs: the 0.31 mm sample's curves at 800 K and 850 K lack the scatter
// note; the 0.617 mm single crystal's curve is a plain polynomial.
TEST(SemiCondOpticalMatsP00_Arsenides, GalliumArsenideTransmissionCurvesFollowTheirSamples) {
  expectTransmissionSamples(GAAS,
                            {
                                {0, {300, 350, 400, 450, 500, 600, 700, 800, 850}, 7},
                                {1, {78, 120, 150, 200, 250, 300}, 6},
                                {2, {78, 100, 125, 150, 175, 200, 225, 250, 300, 325, 353, 375, 400, 425, 450}, 15},
                                {3, {295}, 0, true},
                            },
                            31);
}

// InAs: five wafers at 20 C, then five samples over temperature; the 1 mm
// Wafer Tech samples lack the scatter note at their highest temperatures,
// the rippled single crystal's curve is a plain polynomial.
TEST(SemiCondOpticalMatsP00_Arsenides, IndiumArsenideTransmissionCurvesFollowTheirSamples) {
  const double rt = ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION;
  expectTransmissionSamples(INAS,
                            {
                                {0, {rt}, 1},
                                {1, {rt}, 1},
                                {2, {rt}, 1},
                                {3, {rt}, 1},
                                {4, {rt}, 1},
                                {5, {83, 100, 125, 150, 200, 250, 295, 325, 350, 400}, 9},
                                {6, {78, 100, 150, 211, 240, 294, 350, 400}, 6},
                                {7, {81, 111, 150, 200, 250, 295}, 6},
                                {8, {295}, 0, true},
                                {9, {81, 100, 150, 200, 250, 297, 320, 340, 373, 400}, 10},
                            },
                            40);
  EXPECT_EQ("93 microns thick", arsenides().phaseLabel(INAS, P::TRANSMISSION_VS_WL, 4));
}

// InAs's two polycrystals: conductivity and diffusivity labelled by their
// carrier concentration, the diffusivity the conductivity over density and
// specific heat; the index at 3390 nm is defined up to 150.15 K only.
TEST(SemiCondOpticalMatsP00_Arsenides, IndiumArsenidePolycrystalsAndIndices) {
  const char* labels[] = {"n = EE(5^16)EE", "n = EE(1^18)EE"};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(labels[o], arsenides().orientationLabel(INAS, P::THERMAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ(labels[o], arsenides().orientationLabel(INAS, P::THERMAL_DIFFUSIVITY, 0, o));
    for (double T : {300.0, 500.0, 750.0}) {
      const double k = valueAt(arsenides().at(INAS, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T);
      const double rho = valueAt(arsenides().at(INAS, P::DENSITY, 0), P::DENSITY, T);
      const double cp = valueAt(arsenides().at(INAS, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) / J;
      EXPECT_NEAR(k / (rho * cp),
                  valueAt(arsenides().at(INAS, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T),
                  0.03 * k / (rho * cp))
          << T;
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 992",
            str(arsenides().at(INAS, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(150.15, arsenides().at(INAS, P::REFRACTIVE_INDEX_VS_T, 0, 0).getTemperature(1));
  EXPECT_EQ(3390.0, arsenides()
                        .at(INAS, P::REFRACTIVE_INDEX_VS_T, 0, 0)
                        .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(10600.0, arsenides()
                         .at(INAS, P::REFRACTIVE_INDEX_VS_T, 0, 2)
                         .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The moduli of GaAs and InAs along the three axes; the shear modulus along
// <100> only.
TEST(SemiCondOpticalMatsP00_Arsenides, ModuliFollowTheAxes) {
  const char* axes[] = {"<100> axis", "<110> axis", "<111> axis"};
  for (long uid : {GAAS, INAS}) {
    SCOPED_TRACE(uid);
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(axes[o], arsenides().orientationLabel(uid, P::ELASTIC_MODULUS, 0, o));
      EXPECT_EQ(std::string(axes[o]) + ", measured by vibration technique",
                str(arsenides().at(uid, P::ELASTIC_MODULUS, 0, o).getNote()));
    }
    EXPECT_NE(nullptr, arsenides().find(uid, P::SHEAR_MODULUS, 0, 0));
    EXPECT_EQ(nullptr, arsenides().find(uid, P::SHEAR_MODULUS, 0, 1));
    EXPECT_LT(valueAt(arsenides().at(uid, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, 300),
              valueAt(arsenides().at(uid, P::ELASTIC_MODULUS, 0, 2), P::ELASTIC_MODULUS, 300));
  }
}

}  // namespace
