// Hytrel 4556 (zDefinePolyestersP03): the record and its counts, the
// versions by source, the resistivity pair and dielectric lines, the
// expansion group (its weighted average ending earlier) with the density
// and conductivity, the tensile stress-strain curves by test temperature;
// at 23 C the brochure's creep modulus by stress and isochronous curves by
// load time, and the design guide's creep strength by plastic strain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H4556 = 2233;

const Polyesters& run() { return classRun(3, 1); }

const Record RECORDS[] = {{H4556, "Hytrel 4556", 273.15 - 45, 466.15, 0, 45, 7}};

TEST(PolyestersP03_Hytrel4556, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(H4556);
  EXPECT_EQ(TPE_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5", "0.7 mm", 85)) + ", "));
}

// The surface resistivity carries "992", the product reference guide's
// tensile values "974", every other set the default.
TEST(PolyestersP03_Hytrel4556, VersionsBySource) {
  expectVersions(run(), H4556,
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                  {P::PERCENT_ELONGATION, "974"}});
}

// The volume resistivity stored alike as conductivity (1e-11 S/m read
// back); the permittivity from 5.1 at 100 Hz to 4.8 at 1 MHz, the
// dissipation factor from 0.015 to 0.025, both at 23 C; the moduli under
// their standards.
TEST(PolyestersP03_Hytrel4556, ElectricalValuesAndModuli) {
  expectResistivityPair(run(), H4556, "NC010", 1e11);
  EXPECT_NEAR(1e-11, run().value(H4556, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
  expectDielectricLines(run(), H4556, {5.1, 4.8, 0.015, 0.025});
  EXPECT_EQ(0.085, run().value(H4556, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_EQ(0.087, run().value(H4556, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ("ISO 178", run().phaseLabel(H4556, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(740.0, run().value(H4556, P::PERCENT_ELONGATION, 0, 0, 293));
}

// The expansion group from 233 to 393.16 K, its weighted average to 328.16
// K (carried beyond it by the density, within 1e-4 g/cm3 of 1.14 g/cm3
// along it: 1.1840 at 233 K, 1.1400 at 293 K, 1.0774 at 393.16 K); the
// conductivity from 0.00216 W/cm-K at 293 K
// to 0.0020 at 373.16 K.
TEST(PolyestersP03_Hytrel4556, ExpansionGroupDensityAndConductivity) {
  expectHytrelExpansion(run(), H4556, 233, 1.5e-4, 393.16, 328.16);
  for (double t = 233; t <= 393.16; t += 2) {
    EXPECT_NEAR(1.14 / std::pow(1 + run().value(H4556, P::DL_L, 0, 2, t), 3), run().value(H4556, P::DENSITY, 0, -1, t),
                1e-4)
        << t;
  }
  EXPECT_NEAR(1.1840, run().value(H4556, P::DENSITY, 0, -1, 233), 1e-4);
  EXPECT_NEAR(1.1400, run().value(H4556, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(1.0774, run().value(H4556, P::DENSITY, 0, -1, 393.16), 1e-4);
  const BlockOfData& k = run().at(H4556, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(293.0, k.getTemperature(0));
  EXPECT_EQ(373.16, k.getTemperature(1));
  EXPECT_EQ(0.0, k.getRefTemperatureK());
  EXPECT_NEAR(0.00216, valueAt(k, P::THERMAL_CONDUCTIVITY, 293), 1e-9);
  EXPECT_NEAR(0.0020, valueAt(k, P::THERMAL_CONDUCTIVITY, 373.16), 1e-6);
}

// The tensile curves at eight temperatures, each stopped before fracture
// at 150 %: at 23 C 9.06 MPa at the inner breakpoint and 12.10 MPa at the
// end, each colder curve the stiffer.
TEST(PolyestersP03_Hytrel4556, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H4556,
                               {{-40, 0.25, 1.5},
                                {-20, 0.3, 1.5},
                                {0, 0.3, 1.5},
                                {23, 0.29, 1.5},
                                {40, 0.295, 1.5},
                                {60, 0.27, 1.5},
                                {90, 0.3, 1.5},
                                {120, 0.23, 1.5}});
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(9.06, run().value(H4556, SS, 0, 3, 0.29), 0.01);
  EXPECT_NEAR(12.10, run().value(H4556, SS, 0, 3, 1.5), 0.01);
  for (int o = 0; o < 7; ++o) {
    for (double e : {0.1, 0.5, 1.0, 1.5}) {
      EXPECT_GT(run().value(H4556, SS, 0, o, e), run().value(H4556, SS, 0, o + 1, e)) << o << ", " << e;
    }
  }
}

// The brochure's creep modulus in tension at 23 C under 1 to 4 MPa, in two
// segments meeting at their inner breakpoint, the 4 MPa curve to 1,000 h;
// at 1 MPa 0.0819 GPa after 1 h, 0.0701 after 140 h and 0.0585 after
// 10,000 h.
TEST(PolyestersP03_Hytrel4556, CreepModulusByStress) {
  expectCreepModulusSeries(run(), H4556, {{0, 23, 0, {1, 2, 3}, 10000}, {0, 23, 3, {4}, 1000}});
  const int CM = P::CREEP_MODULUS_PLASTICS;
  EXPECT_EQ("tested at $$23C$$", run().phaseLabel(H4556, CM, 0));
  const double inner[] = {140, 80, 70, 28};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(H4556, CM, 0, o);
    ASSERT_EQ(2, d.getNumOfEqu()) << o;
    EXPECT_EQ(inner[o], d.getTemperature(1)) << o;
    const double left = valueAt(d, CM, inner[o] - 1e-9);
    EXPECT_NEAR(left, run().value(H4556, CM, 0, o, inner[o] + 1e-9), 1e-4 * left) << o;
    EXPECT_EQ(str(ReferencesDupont::DUPONT_DATA_SHEET), str(d.reference)) << o;
    EXPECT_EQ("dry, as molded condition, tested" + str(ConstantsForPlasticsData::CREEP_MOD_IN_TENSION), str(d.note));
  }
  EXPECT_NEAR(0.0819, run().value(H4556, CM, 0, 0, 1), 1e-4);
  EXPECT_NEAR(0.0701, run().value(H4556, CM, 0, 0, 140), 1e-4);
  EXPECT_NEAR(0.0585, run().value(H4556, CM, 0, 0, 10000), 1e-4);
}

struct Isochrone {
  double hours;
  std::vector<double> breaks;
};

const Isochrone ISOCHRONES[] = {
    {1, {0, 0.057, 0.1}}, {10, {0, 0.1}}, {100, {0, 0.1}}, {1000, {0, 0.061, 0.1}}, {10000, {0, 0.062, 0.1}}};

// The brochure's isochronous curves at 23 C after 1 to 10,000 h: labels and
// notes from the load time (with commas from 1,000 h), the plain number
// the extra value; from zero stress at zero strain rising with strain,
// each later curve the lower, each starting along the creep modulus at
// 1 MPa after its time within 3 %; the 1 h curve 3.99 MPa at its inner
// breakpoint and 5.50 MPa at 10 % strain.
TEST(PolyestersP03_Hytrel4556, IsochronousCurvesByLoadTime) {
  const int IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
            run().phaseLabel(H4556, IC, 0));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const Isochrone& c = ISOCHRONES[o];
    const BlockOfData& d = run().at(H4556, IC, 0, o);
    const std::string shown =
        c.hours < 1000 ? std::to_string((int)c.hours) : str(FunctionsForDataInput::getValueAsStringWithCommas(c.hours));
    EXPECT_EQ(shown + " h", run().orientationLabel(H4556, IC, 0, o));
    EXPECT_EQ("ISO(899)ISO, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(shown.c_str())), str(d.note));
    EXPECT_EQ(c.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(str(ReferencesDupont::DUPONT_DATA_SHEET), str(d.reference));
    ASSERT_EQ((int)c.breaks.size() - 1, d.getNumOfEqu());
    for (int i = 0; i <= d.getNumOfEqu(); ++i) {
      EXPECT_EQ(c.breaks[(size_t)i], d.getTemperature(i)) << i;
    }
    EXPECT_EQ(0.0, valueAt(d, IC, 0));
    for (double e = 0.002; e < 0.1; e += 0.002) {
      EXPECT_LT(valueAt(d, IC, e), valueAt(d, IC, e + 0.002)) << e;
      if (o > 0) {
        EXPECT_LT(valueAt(d, IC, e), run().value(H4556, IC, 0, o - 1, e)) << e;
      }
    }
    const double modulus = run().value(H4556, P::CREEP_MODULUS_PLASTICS, 0, 0, c.hours) * 1000;
    EXPECT_NEAR(modulus, valueAt(d, IC, 1e-4) / 1e-4, 0.03 * modulus);
  }
  EXPECT_NEAR(3.99, run().value(H4556, IC, 0, 0, 0.057), 0.01);
  EXPECT_NEAR(5.50, run().value(H4556, IC, 0, 0, 0.1), 0.01);
  EXPECT_EQ(nullptr, run().find(H4556, IC, 0, 5));
}

const double PLASTIC_STRAINS[] = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10};

// The design guide's creep strength at 23 C by plastic strain, one phase
// per strain from 0.5 to 10 %, each on orientation 0 from 1 to 10,000 h
// against the logarithm of the time, falling with time and rising with the
// strain; the 0.5 % curve 0.412 MPa after 1 h and 0.303 after 10,000 h.
// They are the only sets off phase 0.
TEST(PolyestersP03_Hytrel4556, CreepStrengthByPlasticStrain) {
  const int CS = P::CREEP_STRENGTH;
  for (int q = 0; q < 15; ++q) {
    SCOPED_TRACE(q);
    const double pct = PLASTIC_STRAINS[q];
    std::string lit = std::to_string(pct);
    lit.erase(lit.find_last_not_of('0') + 1);
    if (lit.back() == '.') lit.pop_back();
    EXPECT_EQ(lit + "% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(H4556, CS, q));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(H4556, CS, q, 0));
    const BlockOfData& d = run().at(H4556, CS, q, 0);
    EXPECT_EQ(pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF), str(d.reference));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(1.0, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_EQ(nullptr, run().find(H4556, CS, q, 1));
    for (double h = 1; h < 10000; h *= 2) {
      EXPECT_GT(valueAt(d, CS, h), valueAt(d, CS, std::min(10000.0, 2 * h))) << h;
      if (q > 0) {
        EXPECT_GT(valueAt(d, CS, h), run().value(H4556, CS, q - 1, 0, h)) << h;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(H4556, CS, 15, 0));
  EXPECT_NEAR(0.412, run().value(H4556, CS, 0, 0, 1), 1e-3);
  EXPECT_NEAR(0.303, run().value(H4556, CS, 0, 0, 10000), 1e-3);
  DataTest::forEachDataSet(run().byId(H4556), [&](int p, int q, int r, const BlockOfData&) {
    if (q > 0) {
      EXPECT_EQ(CS, p) << q << "|" << r;
      EXPECT_EQ(0, r) << p << "|" << q;
    }
  });
}

}  // namespace
