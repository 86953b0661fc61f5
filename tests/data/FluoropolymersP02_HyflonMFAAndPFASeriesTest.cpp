// The Hyflon MFA grades and PFA series (zDefineFluoropolymersP02): records
// and counts, the data sheets' shared values and resistivity pairs, the
// expansion with the density along it, the dielectric lines, the design
// guide's tensile curves, refractive index and transmission by thickness,
// and the design guide's density, mended.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/FluoropolymersTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace FluoropolymersTest;

constexpr long MFA1041 = 12797, F1520 = 12798, F1540 = 12799, M_SERIES = 3191, P_SERIES = 3190;
const long MFA[] = {MFA1041, F1520, F1540}, PFA[] = {M_SERIES, P_SERIES};
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, RHO = P::DENSITY,
              TR = P::TRANSMISSION_VS_WL;

const Run& run() { return classRun(2, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",               0,      0,      0, 0, 0},
    {MFA1041,  "Hyflon MFA 1041",     358.15, 558.15, 0, 6, 8},
    {F1520,    "Hyflon MFA F1520",    363.15, 543.15, 0, 6, 8},
    {F1540,    "Hyflon MFA F1540",    358.15, 558.15, 0, 6, 8},
    {-1,       "-----",               0,      0,      0, 0, 0},
    {M_SERIES, "Hyflon PFA M series", 0,      0,      0, 7, 5},
    {P_SERIES, "Hyflon PFA P series", 0,      0,      0, 5, 5},
};
// clang-format on

double at(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }
std::string noteOf(long uid, int p, int q, int o = -1) { return str(run().at(uid, p, q, o).note); }

TEST(FluoropolymersP02_HyflonMFAAndPFASeries, AppendsSevenRecords) {
  expectRecords(run(), RECORDS);
  for (int i : {1, 2, 3, 5, 6}) {
    const Material& m = run().record(i);
    EXPECT_EQ(PFA_TYPE, (int)m.getGenericPolymerType()) << i;
    EXPECT_EQ(str(run().record(1).getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(str(run().record(1).getComposition()), str(m.getComposition())) << i;
  }
  EXPECT_EQ(str(run().record(1).getMaterialNote()), str(run().record(2).getMaterialNote()));
  EXPECT_EQ(str(run().record(1).getMaterialNote()), str(run().record(3).getMaterialNote()));
  // The P series' note is the M series' behind its UL rating.
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")) + ", " + str(run().record(5).getMaterialNote()),
            str(run().record(6).getMaterialNote()));
  // The standard is kept without its blanks.
  EXPECT_EQ("D3307-16TypeX", str(run().record(2).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  for (int i : {1, 3, 5, 6}) {
    EXPECT_EQ("", str(run().record(i).getMaterialStandard(MaterialStandardsEnums::ASTM))) << i;
  }
}

// The surface resistivity at its own version, the optical sets at theirs,
// every other set at the default; each set under its identifier.
TEST(FluoropolymersP02_HyflonMFAAndPFASeries, VersionsAndIdentifiers) {
  for (long uid : {MFA1041, F1520, F1540, M_SERIES, P_SERIES}) {
    expectIdentifiersAndVersions(run(), uid, [](int p, int, int) {
      return p == P::SURFACE_ELECTRICAL_RESISTIVITY     ? std::string("992")
             : p == TR || p == P::REFRACTIVE_INDEX_VS_T ? std::string("988")
                                                        : defaultVersion();
    });
  }
  EXPECT_EQ("3191|49|2|0", str(run().at(M_SERIES, TR, 2, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12797|29|0|0", str(run().at(MFA1041, P::PERCENT_ELONGATION, 0, 0).getDatasetUniqueIdentifierStr()));
}

// One literal each for resistivity and conductivity; the surface
// resistivity under the resistivity's minimum note; the sheets' and the
// guide's references.
TEST(FluoropolymersP02_HyflonMFAAndPFASeries, ResistivityPairs) {
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2, "ASTM(D257)ASTM"));
  for (long uid : {MFA1041, F1520, F1540, M_SERIES, P_SERIES}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(1e15, at(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_NEAR(1e-15, at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
    EXPECT_EQ(minimum, str(r.note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  P::ELECTRICAL_CONDUCTIVITY,
                  ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_CONDUCTIVITY, "ASTM(D257)ASTM"))),
              str(c.note));
    EXPECT_EQ(minimum, noteOf(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(1e17, at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    const std::string ref = str(uid == M_SERIES || uid == P_SERIES ? ReferencesSolvay::SOLVAY_HYFLON_PFA_DESIGN_GUIDE
                                                                   : ReferencesSolvay::SOLVAY_DATA_SHEET);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(ref, str(d.getReference())) << p << "|" << q << "|" << r;
    });
  }
}

// The sheets' values: a specific heat of 1 J/g-K stored in cal/g-K, the
// diffusivity the conductivity over it and the 293 K density (2.15 for
// 1041, 2.135 for the F grades) to ten places; dL/L zero at 293 K and the
// mean coefficient times (T - 293 K), the coefficient its slope, the
// density the room-temperature one over (1 + dL/L)^3.
TEST(FluoropolymersP02_HyflonMFAAndPFASeries, MFAThermalValuesHangTogether) {
  const double rho293[] = {2.155, 2.135, 2.135}, sheet[] = {2.15, 2.135, 2.135};
  for (int g = 0; g < 3; ++g) {
    const long uid = MFA[g];
    SCOPED_TRACE(uid);
    EXPECT_NEAR(ConstantsForSinglePointData::JOULES_TO_CALS, at(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-8);
    const double k = at(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15);
    EXPECT_EQ(0.002, k);
    EXPECT_NEAR(k / sheet[g], at(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 5e-11);
    EXPECT_NEAR(rho293[g], at(uid, RHO, 0, -1, 293), 1e-4);
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, 0, 293), 1e-12);
    EXPECT_NEAR(-0.0032, at(uid, P::DL_L, 0, 0, 273), 1e-12);
    EXPECT_NEAR(0.0128256, at(uid, P::DL_L, 0, 0, 373.16), 1e-9);
    for (double t = 273; t <= 373.16; t += 10) {
      EXPECT_NEAR(at(uid, P::MTE, 0, 0, t) * (t - 293), at(uid, P::DL_L, 0, 0, t), 1e-12) << t;
      EXPECT_EQ(at(uid, P::MTE, 0, 0, t), at(uid, P::CTE, 0, 0, t)) << t;
      EXPECT_NEAR(rho293[g] / std::pow(1 + at(uid, P::DL_L, 0, 0, t), 3), at(uid, RHO, 0, -1, t), 2e-3) << t;
    }
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(uid, P::DL_L, 0, 0));
    EXPECT_EQ(noteOf(uid, P::DL_L, 0, 0), noteOf(uid, P::CTE, 0, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), noteOf(uid, RHO, 0));
  }
  EXPECT_EQ(str(run().at(F1520, RHO, 0).getEquation(0)), str(run().at(F1540, RHO, 0).getEquation(0)));
  EXPECT_EQ(0.55, at(MFA1041, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(280.0, at(MFA1041, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(at(F1520, P::ELASTIC_MODULUS, 0, -1, 293.15), at(F1540, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

// 1041 and F1540 share the sheet's lines at 1 MHz to 2.1 GHz, F1520 its own
// at 50 Hz and 100 kHz, its dissipation factor a largest value.
TEST(FluoropolymersP02_HyflonMFAAndPFASeries, MFADielectricLines) {
  for (long uid : MFA)
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << uid;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType()) << uid;
      EXPECT_EQ("ASTM D150", run().phaseLabel(uid, p, 0));
    }
  for (long uid : {MFA1041, F1540}) {
    EXPECT_EQ(noteOf(uid, DK, 0, 0), noteOf(uid, DF, 0, 0));
    EXPECT_EQ(2.0, at(uid, DK, 0, 0, 1e8));
    EXPECT_NEAR(2e-4, at(uid, DF, 0, 0, 1e8), 1e-15);
    EXPECT_NEAR(2e-4, at(uid, DF, 0, 0, 850e6), 1e-6);
    EXPECT_NEAR(9e-4, at(uid, DF, 0, 0, 2.1e9), 1e-6);
  }
  EXPECT_EQ(noteOf(MFA1041, DF, 0, 0), noteOf(F1540, DF, 0, 0));
  EXPECT_EQ("maximum value, " + noteOf(F1520, DK, 0, 0), noteOf(F1520, DF, 0, 0));
  EXPECT_EQ(50.0, run().at(F1520, DF, 0, 0).getTemperature(0));
  EXPECT_EQ(5e-4, at(F1520, DF, 0, 0, 1000));
  EXPECT_EQ(2.0, at(F1520, DK, 0, 0, 1000));
}

// The design guide's density reads 1.145 g/cm3, impossible for a
// perfluoroalkoxy polymer; the handbook's 2.15, the MFA grades' own, is
// stored as a single value with an empty note.
TEST(FluoropolymersP02_HyflonMFAAndPFASeries, PFASeriesDensityIsMended) {
  for (long uid : PFA) {
    const BlockOfData& rho = run().at(uid, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << uid;
    EXPECT_EQ(2.15, at(uid, RHO, 0, -1, 293.15)) << uid;
    EXPECT_NEAR(at(MFA1041, RHO, 0, -1, 293.15), at(uid, RHO, 0, -1, 293.15), 0.01) << uid;
    EXPECT_EQ("", str(rho.note)) << uid;
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::DL_L}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << ", " << p;
    }
  }
}

// The guide's tensile curves at 1 mm/min from 293 to 523.16 K; the
// modulus ln E in two pieces (M: 0.889 GPa at 293 K, 0.0593 at 373 K and
// 0.0131 at 523.16 K; P: 0.781 and 0.0305).
TEST(FluoropolymersP02_HyflonMFAAndPFASeries, PFASeriesTensileCurves) {
  for (long uid : PFA) {
    SCOPED_TRACE(uid);
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(293.0, d.getTemperature(0)) << p;
      EXPECT_EQ(523.16, d.getTemperature(d.getNumOfEqu())) << p;
      EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ(noteOf(uid, P::ELASTIC_MODULUS, 0, 0) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
              noteOf(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ("ASTM D1708, " + run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0),
              run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(uid, P::ELASTIC_MODULUS, 0, 0).getEquationType());
    EXPECT_LT(at(uid, P::YIELD_STRENGTH, 0, 0, 293), at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293));
  }
  EXPECT_NEAR(0.889, at(M_SERIES, P::ELASTIC_MODULUS, 0, 0, 293), 0.001);
  EXPECT_NEAR(0.0593, at(M_SERIES, P::ELASTIC_MODULUS, 0, 0, 373), 0.0001);
  EXPECT_NEAR(0.0131, at(M_SERIES, P::ELASTIC_MODULUS, 0, 0, 523.16), 0.0001);
  EXPECT_NEAR(0.781, at(P_SERIES, P::ELASTIC_MODULUS, 0, 0, 293), 0.001);
  EXPECT_NEAR(0.0305, at(P_SERIES, P::ELASTIC_MODULUS, 0, 0, 523.16), 0.0001);
}

// The refractive index at the sodium D line, its wavelength stored with
// it; the transmission by thickness from 200 to 850 nm at 23 C, each note
// opening with its phase label.
TEST(FluoropolymersP02_HyflonMFAAndPFASeries, OpticalSets) {
  for (long uid : PFA) {
    const BlockOfData& ri = run().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_EQ(1.35, at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0, 293.15));
    EXPECT_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
              ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  const int phases[] = {3, 1};
  for (int g = 0; g < 2; ++g)
    for (int q = 0; q < phases[g]; ++q) {
      SCOPED_TRACE(testing::Message() << PFA[g] << ", " << q);
      const BlockOfData& d = run().at(PFA[g], TR, q, 0);
      const std::string label = run().phaseLabel(PFA[g], TR, q);
      EXPECT_EQ(label + ", ASTM(D1003)ASTM, " + str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION),
                str(d.note));
      EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_23C_ASTM_D1003_TRANSMISSION, d.getRefTemperatureK());
      EXPECT_EQ(200.0, d.getTemperature(0));
      EXPECT_EQ(850.0, d.getTemperature(d.getNumOfEqu()));
    }
  EXPECT_EQ(nullptr, run().find(M_SERIES, TR, 3, 0));
  EXPECT_EQ(nullptr, run().find(P_SERIES, TR, 1, 0));
  EXPECT_NEAR(0.0035, at(M_SERIES, TR, 0, 0, 200), 0.0005);
  EXPECT_NEAR(0.949, at(M_SERIES, TR, 0, 0, 850), 0.001);
}

}  // namespace
