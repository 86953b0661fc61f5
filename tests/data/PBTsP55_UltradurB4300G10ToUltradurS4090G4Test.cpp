// The grades of zDefinePBTsP55, Ultradur B 4300 G10, the PBT + PET blends B
// 4040 G4 to B 4450 G5 HR and the PBT-ASA blends S 4090 G2 and G4: records
// and counts, notes, the product ranges' single values, thermal values and
// resistivities, the blends' strength against temperature and the
// dielectric lines through their two values.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesBASF.h"

namespace {

using namespace PBTsTest;

constexpr long B4300G10 = 9835, B4040G4 = 9836, B4040G6 = 9837, B4040G10 = 9838, B4441G5 = 11802, B4450G5 = 11803,
               B4450G5HR = 11804, S4090G2 = 3197, S4090G4 = 3198;
constexpr long GRADES[] = {B4300G10, B4040G4, B4040G6, B4040G10, B4441G5, B4450G5, B4450G5HR, S4090G2, S4090G4};

const PBTs& run() { return classRun(55, 10); }

const std::string RANGE_2013 = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_2013_PDF),
                  RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                  BROCHURE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PDF);

// clang-format off
const Record RECORDS[] = {
    {B4300G10,  "Ultradur B 4300 G10",   0, 496.15, 50, 2, 11},
    {B4040G4,   "Ultradur B 4040 G4",    0, 496.15, 20, 2, 10},
    {B4040G6,   "Ultradur B 4040 G6",    0, 496.15, 30, 2, 8},
    {B4040G10,  "Ultradur B 4040 G10",   0, 496.15, 50, 2, 10},
    {B4441G5,   "Ultradur B 4441 G5",    0, 496.15, 25, 2, 12},
    {B4450G5,   "Ultradur B 4450 G5",    0, 496.15, 25, 2, 12},
    {B4450G5HR, "Ultradur B 4450 G5 HR", 0, 496.15, 25, 2, 9},
    {-1,        "-----",                 0, 0,      0,  0, 0},
    {S4090G2,   "Ultradur S 4090 G2",    0, 496.15, 10, 3, 11},
    {S4090G4,   "Ultradur S 4090 G4",    0, 496.15, 20, 3, 11},
};
// clang-format on

// Seven B grades, a separator and the two S grades; B 4300 G10 of the first
// PBT type, the PBT + PET blends of the third, the PBT-ASA blends of the
// ASA type; their notes their UL 94 ratings.
TEST(PBTsP55_UltradurB4300G10ToUltradurS4090G4, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  struct Row {
    long uid;
    int type;
    const char *rating, *thickness;
  };
  for (const Row& r :
       {Row{B4300G10, 42, "HB", "0.8-1.6"}, Row{B4040G4, 44, "HB", "0.8-1.6"}, Row{B4040G6, 44, "HB", "0.8-1.6"},
        Row{B4040G10, 44, "HB", "0.8-1.6"}, Row{B4441G5, 44, "V-0", "0.4"}, Row{B4450G5, 44, "V-0/V-2", "1.5/0.4"},
        Row{B4450G5HR, 44, "V-0/V-2", "1.5/0.4"}, Row{S4090G2, ASA_TYPE, "HB", "0.8-1.6"},
        Row{S4090G4, ASA_TYPE, "HB", "0.8-1.6"}}) {
    EXPECT_EQ(r.type, (int)run().byId(r.uid).getGenericPolymerType()) << r.uid;
    EXPECT_EQ(str(UserLabels::getULFlammability(r.rating, r.thickness)), str(run().byId(r.uid).getMaterialNote()))
        << r.uid;
  }
}

// The single values and their references: the surface resistivity (a
// minimum for B 4441 G5 and B 4450 G5) and the flexural moduli of the three
// flame-retardant blends "992"; the tensile strength at 5 mm/min but for
// the S grades; the elongation at break at 5 mm/min; the density under no
// note.
TEST(PBTsP55_UltradurB4300G10ToUltradurS4090G4, SingleValues) {
  struct Row {
    long uid;
    double sr, e, uts, el, fm, fs, rho;
  };
  for (const Row& r :
       {Row{B4300G10, 1e13, 16.5, 160, 1.7, 15.0, 0, 1.73}, Row{B4040G4, 1e13, 7.5, 120, 2.8, 7.01, 190, 1.47},
        Row{B4040G6, 1e13, 10.5, 145, 2.6, 0, 0, 1.55}, Row{B4040G10, 1e13, 18.0, 170, 1.6, 17.7, 270, 1.73},
        Row{B4441G5, 1e16, 9.8, 110, 2.3, 10.0, 180, 1.53}, Row{B4450G5, 1e16, 9.5, 105, 2.4, 9.7, 180, 1.6},
        Row{B4450G5HR, 1e15, 8.4, 110, 2.6, 8.7, 210, 1.58}, Row{S4090G2, 1e14, 4.5, 0, 2.9, 4.1, 119, 1.31},
        Row{S4090G4, 1e14, 6.9, 0, 2.4, 6.4, 151, 1.39}}) {
    SCOPED_TRACE(r.uid);
    auto v = [&](int p, int o) { return run().value(r.uid, p, 0, o, 293.15); };
    auto ref = [&](int p, int o) { return str(run().at(r.uid, p, 0, o).getReference()); };
    auto version = [&](int p, int o) { return str(run().at(r.uid, p, 0, o).getAddEditHistoryVersionStr()); };
    const bool min = r.uid == B4441G5 || r.uid == B4450G5, fr = min || r.uid == B4450G5HR;
    EXPECT_NEAR(r.sr, v(P::SURFACE_ELECTRICAL_RESISTIVITY, -1), 1e-9 * r.sr);
    EXPECT_EQ(min ? str(ConstantsForEstimatedFrom::MINIMUM_VALUE) : "IEC(60093)IEC",
              str(run().at(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ("992", version(P::SURFACE_ELECTRICAL_RESISTIVITY, -1));
    EXPECT_NEAR(r.e, v(P::ELASTIC_MODULUS, -1), 1e-12);
    EXPECT_EQ(r.uts > 0, run().find(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0) != nullptr &&
                             run().at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).isSinglePointData());
    if (r.uts > 0) {
      EXPECT_NEAR(r.uts, v(P::ULTIMATE_TENSILE_STRENGTH, 0), 1e-12);
      EXPECT_EQ(RANGE_2013, ref(P::ULTIMATE_TENSILE_STRENGTH, 0));
    }
    EXPECT_NEAR(r.el, v(P::PERCENT_ELONGATION, 0), 1e-12);
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().phaseLabel(r.uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(r.fm > 0, run().find(r.uid, P::FLEXURAL_MODULUS, 0) != nullptr);
    if (r.fm > 0) {
      EXPECT_NEAR(r.fm, v(P::FLEXURAL_MODULUS, -1), 1e-12);
      EXPECT_EQ(RANGE, ref(P::FLEXURAL_MODULUS, -1));
      EXPECT_EQ(fr ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), version(P::FLEXURAL_MODULUS, -1));
    }
    EXPECT_EQ(r.fs > 0, run().find(r.uid, P::FLEXURAL_STRENGTH, 0) != nullptr);
    if (r.fs > 0) { EXPECT_NEAR(r.fs, v(P::FLEXURAL_STRENGTH, -1), 1e-12); }
    EXPECT_NEAR(r.rho, v(P::DENSITY, -1), 1e-12);
    EXPECT_EQ("", str(run().at(r.uid, P::DENSITY, 0).note));
    EXPECT_EQ(RANGE, ref(P::DENSITY, -1));
    EXPECT_NEAR(1e-14, v(P::ELECTRICAL_CONDUCTIVITY, -1), 1e-20);
    EXPECT_EQ(str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
              str(run().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)));
    EXPECT_EQ("", str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(run().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  }
}

// The specific heats from J/g-K in cal/g-K under no note, all but B 4450 G5
// HR's; the conductivities to DIN 52612-1 and the diffusivities k / (rho
// cp) to nine decimals where a conductivity is given.
TEST(PBTsP55_UltradurB4300G10ToUltradurS4090G4, ThermalValues) {
  struct Row {
    long uid;
    double k, cpJ;
  };
  for (const Row& r : {Row{B4300G10, 0.0036, 1.4}, Row{B4040G4, 0, 1.7}, Row{B4040G6, 0, 1.6}, Row{B4040G10, 0, 1.6},
                       Row{B4441G5, 0.0027, 1.1}, Row{B4450G5, 0.0028, 1.0}, Row{B4450G5HR, 0, 0},
                       Row{S4090G2, 0.0027, 1.5}, Row{S4090G4, 0.0028, 1.5}}) {
    SCOPED_TRACE(r.uid);
    auto v = [&](int p) { return run().value(r.uid, p, 0, -1, 293.15); };
    EXPECT_EQ(r.cpJ > 0, run().find(r.uid, P::SPECIFIC_HEAT, 0) != nullptr);
    if (r.cpJ > 0) {
      EXPECT_NEAR(r.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, v(P::SPECIFIC_HEAT), 1e-9);
      EXPECT_EQ("", str(run().at(r.uid, P::SPECIFIC_HEAT, 0).note));
    }
    EXPECT_EQ(r.k > 0, run().find(r.uid, P::THERMAL_CONDUCTIVITY, 0) != nullptr);
    EXPECT_EQ(r.k > 0, run().find(r.uid, P::THERMAL_DIFFUSIVITY, 0) != nullptr);
    if (r.k > 0) {
      EXPECT_NEAR(r.k, v(P::THERMAL_CONDUCTIVITY), 1e-15);
      EXPECT_EQ("DIN(52612-1)DIN", str(run().at(r.uid, P::THERMAL_CONDUCTIVITY, 0).note));
      EXPECT_NEAR(r.k / (v(P::DENSITY) * r.cpJ), v(P::THERMAL_DIFFUSIVITY), 1e-9);
    }
  }
}

// The S grades' strength of injection-moulded samples at 5 mm/min from the
// brochure: 116.2 MPa at 233 K to 18.9 at 423.16 K and 160.4 to 32.0, about
// 78.1 and 112.2 MPa at 23 C, the pieces meeting within 0.005 MPa, falling.
TEST(PBTsP55_UltradurB4300G10ToUltradurS4090G4, StrengthCurves) {
  struct Row {
    long uid;
    int segments;
    double at233, at423, at23C;
  };
  for (const Row& r : {Row{S4090G2, 3, 116.2, 18.9, 78.1}, Row{S4090G4, 4, 160.4, 32.0, 112.2}}) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& d = run().at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
    ASSERT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(423.16, d.getTemperature(r.segments));
    EXPECT_EQ(BROCHURE, str(d.getReference()));
    EXPECT_EQ(0u, str(d.note).find("injection molded sample, "));
    auto v = [&](double T) { return run().value(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T); };
    EXPECT_NEAR(r.at233, v(233), 0.05);
    EXPECT_NEAR(r.at423, v(423.16), 0.05);
    EXPECT_NEAR(r.at23C, v(296.15), 0.05);
    for (int k = 1; k < r.segments; ++k) {
      const double T = d.getTemperature(k);
      EXPECT_NEAR(DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T - 1e-9),
                  DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T + 1e-9), 0.005)
          << T;
    }
  }
}

// The dielectric lines at 23 C through their values at 100 Hz and 1 MHz;
// the flame-retardant blends' dissipation factor a line in ln f, the
// others' in ln-ln.
TEST(PBTsP55_UltradurB4300G10ToUltradurS4090G4, Dielectric) {
  struct Row {
    long uid;
    double dk100, dk1M, df100, df1M;
  };
  for (const Row& r : {Row{B4300G10, 4.0, 4.0, 0.0012, 0.015}, Row{B4040G4, 3.7, 3.5, 0.0014, 0.018},
                       Row{B4040G6, 4.0, 3.8, 0.0016, 0.017}, Row{B4040G10, 4.7, 4.5, 0.002, 0.016},
                       Row{B4441G5, 3.7, 3.6, 0.0035, 0.0137}, Row{B4450G5, 4.0, 3.8, 0.004, 0.014},
                       Row{B4450G5HR, 4.1, 3.9, 0.009, 0.015}, Row{S4090G2, 3.6, 3.4, 0.0031, 0.0205},
                       Row{S4090G4, 3.7, 3.6, 0.003, 0.019}}) {
    expectDielectricAt23C(run(), r.uid, r.dk100, r.dk1M, r.df100, r.df1M);
    const bool linear = r.uid == B4441G5 || r.uid == B4450G5 || r.uid == B4450G5HR;
    EXPECT_EQ(linear ? 7 : 3, (int)run().at(r.uid, P::DISSIPATION_FACTOR, 0, 0).getEquationType()) << r.uid;
  }
}

}  // namespace
