// Ti - 6 Al - 4 V ELI (Grade 23), zDefineTiAlloysP06: the record, the table
// of counts of its data sets, the resistivity pair, the sets it shares with
// the Grade 5 record, the relations its derived sets were computed by, the
// continuity of its segments, and the grid of hot-compression flow curves.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 8960;
constexpr long GRADE5 = 8958;
const Titanium& ti() { static const Titanium t(6, 6, 33, 1); return t; }
// The Grade 5 and Grade 23 classes loaded together.
const Titanium& both() { static const Titanium t(5, 6, 71, 2); return t; }

TEST(TiAlloysP06_Grade23, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  const Material& m = ti().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("Ti - 6 Al - 4 V ELI (Grade 23)", str(m.getFullName()));
  EXPECT_EQ("AWS A5.16-70", str(m.getOtherNames()));
  EXPECT_EQ("Ti", str(m.getElementFamily()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(1888.15, m.getTsol());
  EXPECT_DOUBLE_EQ(1933.15, m.getTliq());
  for (int s = 0; s < 13; ++s)
    EXPECT_EQ(s == 0 || s == 4 || s == 7, !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty())
        << "designation " << s;
  EXPECT_EQ(64, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(-1, ti().materials()[(FXint)ti().end()].getUniqueID());
}

// Per property and phase: whether it holds a phase-level set and which
// orientation slots hold sets.
TEST(TiAlloysP06_Grade23, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, seven{0, 1, 2, 3, 4, 5, 6};
  const struct {
    int property, phase;
    bool phaseLevel;
    std::vector<int> orientations;
  } rows[] = {
      {P::DL_L, 0, true, none},          {P::CTE, 0, true, none},
      {P::MTE, 0, true, none},           {P::DENSITY, 0, true, none},
      {P::THERMAL_CONDUCTIVITY, 0, false, two}, {P::SPECIFIC_HEAT, 0, true, none},
      {P::THERMAL_DIFFUSIVITY, 0, false, two},  {P::ELASTIC_MODULUS, 0, true, none},
      {P::SHEAR_MODULUS, 0, true, none}, {P::POISSONS_RATIO, 0, true, none},
      {P::BULK_MODULUS, 0, true, none},  {P::ELECTRICAL_RESISTIVITY, 0, false, first},
      {P::ELECTRICAL_CONDUCTIVITY, 0, false, first}, {P::HEMI_TOTAL_EMISSIVITY, 0, true, none},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, false, two},   {P::ULTIMATE_TENSILE_STRENGTH, 0, false, two},
      {P::YIELD_STRENGTH, 0, false, first},          {P::PERCENT_ELONGATION, 0, false, first},
      {P::COMP_TRUE_STRESS_STRAIN, 0, false, seven}, {P::COMP_TRUE_STRESS_STRAIN, 1, false, seven},
      {P::COMP_TRUE_STRESS_STRAIN, 2, false, seven}, {P::COMP_TRUE_STRESS_STRAIN, 3, false, seven},
      {P::COMP_TRUE_STRESS_STRAIN, 4, false, seven}, {P::COMP_TRUE_STRESS_STRAIN, 5, false, seven},
  };
  const int total = TiAlloysTest::expectSetSlots(ti(), UID, rows);
  EXPECT_EQ(64, total);
  EXPECT_EQ(64, countSets(ti().byId(UID)).all());
  EXPECT_EQ("polished", ti().orientationLabel(UID, P::NORMAL_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ(2, ti().at(UID, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getNumOfEqu());
  EXPECT_EQ("annealed", ti().phaseLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

// One resistivity curve stored under both properties; only the
// conductivity's note goes on with the reciprocal remark.
TEST(TiAlloysP06_Grade23, ResistivityAndConductivityShareTheirCurve) {
  const BlockOfData& rho = ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  FeAlloysTest::expectTwin(rho, sigma, str(rho.note));
  EXPECT_EQ(str(ti().at(UID, P::THERMAL_CONDUCTIVITY, 0, 0).note), "bar, " + str(rho.note));
  EXPECT_NEAR(1.719e-6, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293), 0.001e-6);
  EXPECT_NEAR(1 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293), valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6);
  EXPECT_EQ(293, rho.getTemperature(0));
  EXPECT_EQ(1240, rho.getTemperature(1));
  EXPECT_EQ("8960|10|0|0", str(sigma.getDatasetUniqueIdentifierStr()));
}

// The nine sets the Grade 5 record carries as well: one curve, one note,
// one reference, one label; the diffusivities share the notes but are
// taken from each record's own density.
TEST(TiAlloysP06_Grade23, SetsSharedWithGrade5AreIdentical) {
  const struct {
    int property, orientation;
  } shared[] = {{P::THERMAL_CONDUCTIVITY, 0}, {P::THERMAL_CONDUCTIVITY, 1}, {P::SPECIFIC_HEAT, -1},
                {P::ELASTIC_MODULUS, -1},     {P::SHEAR_MODULUS, -1},        {P::POISSONS_RATIO, -1},
                {P::BULK_MODULUS, -1},        {P::ELECTRICAL_RESISTIVITY, 0}, {P::ELECTRICAL_CONDUCTIVITY, 0}};
  for (const auto& s : shared) {
    SCOPED_TRACE(testing::Message() << s.property << "|" << s.orientation);
    const BlockOfData& g23 = both().at(UID, s.property, 0, s.orientation);
    const BlockOfData& g5 = both().at(GRADE5, s.property, 0, s.orientation);
    EXPECT_TRUE(FeAlloysTest::sameCurve(g5, g23));
    EXPECT_EQ(str(g5.note), str(g23.note));
    EXPECT_EQ(str(g5.getReference()), str(g23.getReference()));
    EXPECT_EQ(str(g5.getAddEditHistoryVersionStr()), str(g23.getAddEditHistoryVersionStr()));
    EXPECT_EQ(both().phaseLabel(GRADE5, s.property, 0), both().phaseLabel(UID, s.property, 0));
    if (s.orientation >= 0) {
      EXPECT_EQ(both().orientationLabel(GRADE5, s.property, 0, s.orientation),
                both().orientationLabel(UID, s.property, 0, s.orientation));
    }
  }
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& g23 = both().at(UID, P::THERMAL_DIFFUSIVITY, 0, o);
    const BlockOfData& g5 = both().at(GRADE5, P::THERMAL_DIFFUSIVITY, 0, o);
    EXPECT_EQ(str(g5.note), str(g23.note));
    EXPECT_FALSE(FeAlloysTest::sameCurve(g5, g23));
  }
}

// The derived sets bear out the relations they were computed by: dL/L is
// zero at 293 K from both sides and constant below 24 K, CTE the
// derivative of its last segment, the mean coefficient the quotient
// dL/L / (T - 293 K) within 1 % away from 293 K, the density 4.4309 g/cm3
// at 293 K over (1 + dL/L)^3, the diffusivity k / (4.184 cp density).
TEST(TiAlloysP06_Grade23, DerivedSetsFollowTheirRelations) {
  const BlockOfData& dll = ti().at(UID, P::DL_L, 0);
  const BlockOfData& cte = ti().at(UID, P::CTE, 0);
  const BlockOfData& mte = ti().at(UID, P::MTE, 0);
  const BlockOfData& rho = ti().at(UID, P::DENSITY, 0);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293 - 1e-9), 1e-8);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293 + 1e-9), 1e-8);
  EXPECT_DOUBLE_EQ(valueAt(dll, P::DL_L, 10), valueAt(dll, P::DL_L, 20));
  EXPECT_DOUBLE_EQ(valueAt(rho, P::DENSITY, 10), valueAt(rho, P::DENSITY, 20));
  // (dL/L has a kink at 293 K: its segment below gives 8.15e-6/K there.)
  for (double T = 293.02; T <= 1033.16; T += 20) {
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-11) << T;
  }
  for (double T = 4; T <= 1033.16; T += 7) {
    SCOPED_TRACE(T);
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(4.4309 / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 0.0003 * 4.4309);
    if (T < 200 || T > 500) {
      const double q = e / (T - 293);
      EXPECT_NEAR(q, valueAt(mte, P::MTE, T), 0.01 * q);
    }
  }
  const BlockOfData& cp = ti().at(UID, P::SPECIFIC_HEAT, 0);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& k = ti().at(UID, P::THERMAL_CONDUCTIVITY, 0, o);
    const BlockOfData& td = ti().at(UID, P::THERMAL_DIFFUSIVITY, 0, o);
    for (double T = td.getTemperature(0); T <= td.getTemperature(1); T += 20) {
      const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                              (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
      EXPECT_NEAR(expected, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 0.003 * expected) << o << " at " << T;
    }
  }
  // The Poisson's ratio is the source's own (its note notwithstanding).
  const double E = valueAt(ti().at(UID, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293);
  const double G = valueAt(ti().at(UID, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293);
  EXPECT_NEAR(0.331, E / (2 * G) - 1, 0.0005);
  EXPECT_NEAR(0.340, valueAt(ti().at(UID, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293), 0.0005);
}

// Every set with more than one segment is continuous at its inner
// breakpoints; the specific heat's short first segment meets the second
// at 303 K with 0.128771 cal/g-K; the hemispherical emissivity is 0.39.
TEST(TiAlloysP06_Grade23, SegmentsMeetAtTheirBreakpoints) {
  int joins = 0;
  DataTest::forEachDataSet(ti().byId(UID), [&](int p, int q, int r, const BlockOfData& d) {
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      const double below = valueAt(d, p, x * (1 - 1e-12)), above = valueAt(d, p, x * (1 + 1e-12));
      EXPECT_NEAR(below, above, std::fmax(2e-4 * std::fabs(below), 1e-9)) << p << "|" << q << "|" << r << " at " << x;
      ++joins;
    }
  });
  // dL/L, MTE, density, specific heat, modulus, polished emissivity,
  // notched strength, elongation and eight flow curves.
  EXPECT_EQ(2 + 1 + 2 + 1 + 1 + 1 + 1 + 1 + 8, joins);
  const BlockOfData& cp = ti().at(UID, P::SPECIFIC_HEAT, 0);
  EXPECT_NEAR(0.128771, valueAt(cp, P::SPECIFIC_HEAT, 303 - 1e-9), 1e-6);
  EXPECT_NEAR(0.128771, valueAt(cp, P::SPECIFIC_HEAT, 303 + 1e-9), 1e-6);
  const BlockOfData& hemi = ti().at(UID, P::HEMI_TOTAL_EMISSIVITY, 0);
  for (double T : {1700.0, 1800.0, 1900.0}) EXPECT_DOUBLE_EQ(0.39, valueAt(hemi, P::HEMI_TOTAL_EMISSIVITY, T));
}

// The flow-curve grid: the strain rate is the phase (its rate the extra
// value and the head of the label), the test temperature the orientation
// (converted from Celsius at load); one note, reference and tested bar for
// all 42.
TEST(TiAlloysP06_Grade23, FlowCurveGrid) {
  const double rates[] = {0.001, 0.01, 0.1, 1, 5, 25};
  const char* const rateLabels[] = {"0.001", "0.01", "0.1", "1", "5", "25"};
  const int celsius[] = {800, 850, 900, 950, 1000, 1040, 1080};
  const BlockOfData& first = ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
  const std::string note = str(first.note), tail = str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED);
  EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
  EXPECT_FALSE(str(first.getComposition()).empty());
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(std::string(rateLabels[p]) + "/s, hot-rolled & annealed", ti().phaseLabel(UID, P::COMP_TRUE_STRESS_STRAIN, p));
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData& d = ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, p, o);
      EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", ti().orientationLabel(UID, P::COMP_TRUE_STRESS_STRAIN, p, o));
      EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9);
      FeAlloysTest::expectExtras(d, rates[p], 1e10, 1.0);
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    }
  }
  const BlockOfData& last = ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, 5, 6);
  EXPECT_EQ(1, last.getNumOfEqu());
  EXPECT_EQ(0.36, last.getTemperature(1));
  EXPECT_NEAR(80.8458227, valueAt(last, P::COMP_TRUE_STRESS_STRAIN, 0), 1e-7);
  EXPECT_EQ(0.8, ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, 0, 6).getTemperature(1));
}

// At a given strain the flow stress falls with the test temperature and
// rises with the strain rate all over the grid (a sign or digit slipped in
// transcription breaks the order).
TEST(TiAlloysP06_Grade23, FlowStressFallsWithTemperatureAndRisesWithRate) {
  for (double strain : {0.05, 0.2})
    for (int p = 0; p < 6; ++p)
      for (int o = 0; o < 7; ++o) {
        SCOPED_TRACE(testing::Message() << p << "|" << o << " at " << strain);
        const double s = valueAt(ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, p, o), P::COMP_TRUE_STRESS_STRAIN, strain);
        EXPECT_GT(s, 0);
        if (o > 0) {
          EXPECT_LT(s, valueAt(ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, p, o - 1), P::COMP_TRUE_STRESS_STRAIN, strain));
        }
        if (p > 0) {
          EXPECT_GT(s, valueAt(ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, p - 1, o), P::COMP_TRUE_STRESS_STRAIN, strain));
        }
      }
}

// The low-temperature tensile notes: the notched set's note is its label
// before the un-notched set's note.
TEST(TiAlloysP06_Grade23, NotchedAndUnNotchedTensileNotes) {
  const std::string plain = str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note);
  EXPECT_EQ(ti().orientationLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 1) + ", " + plain,
            str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).note));
  EXPECT_EQ(plain, str(ti().at(UID, P::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ(plain, str(ti().at(UID, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_LT(valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 1), P::ULTIMATE_TENSILE_STRENGTH, 22),
            valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, 22));
}

}  // namespace
