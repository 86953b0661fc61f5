// Lead-free tin solders SAC387 to Sn - 1 Cu and the lead-bismuth eutectic
// (zDefineSoldersEtcP05): the ten records with the separator in ninth
// place, the sets each holds, the SAC387 melt with cobalt additions, the
// compression curves numbered by rate and temperature, and the
// resistivity and conductivity twins.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// The records come from leadFreeAndLeadBismuth(); the const reference lets the tests below read
// them without changing what another test sees.
const Solders& s() { return leadFreeAndLeadBismuth(); }

// Element indices for byWeight and byAtoms, each one less than the atomic number: silver is 47 and
// stands here as 46, copper 29 as 28. An index equal to the atomic number would name the next
// element.
constexpr int AG = 46, CU = 28, BI = 82, CO = 26;

TEST(SoldersP05_LeadFreeAndLeadBismuth, AppendsTenRecordsWithTheSeparatorNinth) {
  // end() is one past the last record, so the slot read next lies outside the ten and must still
  // carry the id -1.
  EXPECT_EQ(s().start() + 10, s().end());
  EXPECT_EQ(-1, s().materials()[(FXint)s().end()].getUniqueID());
  // The last two numbers of a row are its counts of curves and of single values. They add up to
  // the totals checked below: 48 + 1 + 5 + 1 + 6 + 9 + 6 + 11 + 0 + 13 = 100 curves, and five rows
  // with one single value each. A data set added to a record needs both its row and the total
  // changed.
  const std::vector<RecordRow> rows = {
      {2750, "Sn - 3.8 Ag - 0.7 Cu (wt %)", "Sn", byWeight({{SN, 95.5}, {AG, 3.8}, {CU, 0.7}}), nullptr, 0, 0, 48, 0},
      {17328, "Sn - 3 Ag - 0.5 Cu (wt %)", "Sn", byWeight({{SN, 96.5}, {AG, 3}, {CU, 0.5}}), nullptr, 0, 494.09, 1, 1},
      {3280, "Sn - 2.9 Ag - 0.4 Cu - 3 Bi (wt %)", "Sn", byWeight({{SN, 0}, {AG, 2.9}, {CU, 0.4}, {BI, 3.01}}), nullptr,
       0, 0, 5, 0},
      {17327, "Sn - 2.5 Ag - 0.5 Cu (wt %)", "Sn", byWeight({{SN, 97}, {AG, 2.5}, {CU, 0.5}}), nullptr, 0, 493.38, 1,
       1},
      {3132, "Sn - 1.25 Ag - 2 Cu (wt %)", "Sn", byWeight({{SN, 96.75}, {AG, 1.25}, {CU, 2}}), nullptr, 0, 0, 6, 1},
      {2751, "Sn - 1 Ag - 0.5 Cu (wt %)", "Sn", byWeight({{SN, 98.5}, {AG, 1}, {CU, 0.5}}), nullptr, 0, 493.78, 9, 1},
      {3134, "Sn - 3 Cu (wt %)", "Sn", byWeight({{SN, 97}, {CU, 3}}), nullptr, 499.15, 598.15, 6, 1},
      {3131, "Sn - 1 Cu (wt %)", "Sn", byWeight({{SN, 99}, {CU, 1}}), nullptr, 499.15, 511.15, 11, 0},
      {-1, "", "Pb", "", nullptr, 0, 0, 0, 0},
      {9341, "Pb - 56 Bi (at %) (eutectic)", "Pb Bi", byAtoms({{PB, 44}, {BI, 56}}), nullptr, 398.1, 398.1, 13, 0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(100, t.curves);
  EXPECT_EQ(5, t.singles);
  EXPECT_EQ("SAC387", str(s().byId(2750).getOtherNames()));
  EXPECT_EQ("eutectic composition", str(s().byId(9341).getMaterialNote()));
}

TEST(SoldersP05_LeadFreeAndLeadBismuth, SolidDensitiesAreSingleValues) {
  const struct {
    long uid;
    double value;
    const char* version;
  } rows[] = {
      {17328, 7.357, "982"}, {17327, 7.351, "982"}, {3132, 7.36, "958"}, {2751, 7.329, "958"}, {3134, 7.34, "958"}};
  for (const auto& r : rows) {
    // Phase 0 holds the solid's density.
    const BlockOfData& d = s().at(r.uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData()) << r.uid;
    // A single value is stored as a range of no width, with both breakpoints at 293.15 K, so it
    // can be evaluated at that temperature like a curve.
    EXPECT_EQ(293.15, d.getTemperature(0));
    EXPECT_EQ(293.15, d.getTemperature(1));
    EXPECT_NEAR(r.value, DataChecker::value(d, P::DENSITY, 293.15), 1e-9) << r.uid;
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr())) << r.uid;
  }
  // The version belongs to the data set, not to the record: the density of 2751 carries 958 and
  // its specific heat 982.
  EXPECT_EQ("982", str(s().at(2751, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  // The identifier starts with the record's id and ends with phase and orientation; the last part
  // is -1 when the set is looked up without an orientation.
  EXPECT_EQ("17328|24|0|-1", str(s().at(17328, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// Phase 2 of SAC387's melt is the cobalt series: one orientation per
// cobalt content, each with its diluted composition.
TEST(SoldersP05_LeadFreeAndLeadBismuth, TheCobaltSeriesDilutesTheBaseAlloy) {
  const char* const labels[] = {"0 Co (at %)", "0.5 Co (at %)", "1.0 Co (at %)", "1.5 Co (at %)", "2 Co (at %)"};
  // Runs parallel to labels, so index o picks the text, the cobalt content and the orientation
  // number together.
  const double cobalt[] = {0, 0.5, 1.0, 1.5, 2};
  EXPECT_EQ(std::string(PhaseOrientationNames::LIQUID_PHASE.text()) + " + Co", s().phaseLabel(2750, P::VISCOSITY, 2));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(labels[o]);
    const double c = cobalt[o];
    // Base alloy parts are scaled by 100 - c and cobalt by 100, so the parts total 10000. For c =
    // 0.5 that gives 9502.25 Sn, 378.1 Ag, 69.65 Cu and 50 Co. The cobalt-free melt is a separate
    // case because its text must have no cobalt entry at all, not one of zero.
    const std::string want =
        c == 0 ? byAtoms({{SN, 9550}, {AG, 380}, {CU, 70}})
               : byAtoms({{SN, 95.5 * (100 - c)}, {AG, 3.8 * (100 - c)}, {CU, 0.7 * (100 - c)}, {CO, 100 * c}});
    // Viscosity and both electrical properties must number the series alike, so one orientation
    // means the same melt in all three.
    for (int p : {P::VISCOSITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(labels[o], s().orientationLabel(2750, p, 2, o));
      EXPECT_EQ(want, str(s().at(2750, p, 2, o).getComposition())) << p;
      EXPECT_EQ("970", str(s().at(2750, p, 2, o).getAddEditHistoryVersionStr())) << p;
    }
    const BlockOfData& rho = s().at(2750, P::ELECTRICAL_RESISTIVITY, 2, o);
    const BlockOfData& sigma = s().at(2750, P::ELECTRICAL_CONDUCTIVITY, 2, o);
    // Both sets store the same equation; the conductivity is inverted only when it is evaluated,
    // which is why the product of the two values below is 1.
    EXPECT_EQ(rho.getEquation(0), sigma.getEquation(0));
    const double T = rho.getTemperature(0);
    EXPECT_NEAR(1.0,
                DataChecker::value(rho, P::ELECTRICAL_RESISTIVITY, T) *
                    DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, T),
                1e-9);
  }
  EXPECT_EQ(std::string::npos, str(s().at(2750, P::VISCOSITY, 2, 0).getComposition()).find("Co"));
  EXPECT_TRUE(s().find(2750, P::VISCOSITY, 1));  // and the phase-level melt
  EXPECT_EQ("2750|2|2|1", str(s().at(2750, P::ELECTRICAL_RESISTIVITY, 2, 1).getDatasetUniqueIdentifierStr()));
}

// Compression curves: the phase is the strain rate, the orientation the
// test temperature, converted from Celsius.
TEST(SoldersP05_LeadFreeAndLeadBismuth, CompressionCurvesAreNumberedByRateAndTemperature) {
  // These are 25, 75 and 125 C in kelvin, in orientation order.
  const double refs[] = {298.15, 348.15, 398.15};
  int sac387 = 0, sac105 = 0;
  // The loops try all 15 pairs of rate and temperature, but not every pair was stored. A missing
  // one is skipped without failing, so the two counts after the loops are what prove that eight
  // curves per alloy exist.
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 3; ++o) {
      for (long uid : {2750L, 2751L}) {
        const BlockOfData* d = s().find(uid, P::COMP_TRUE_STRESS_STRAIN, q, o);
        if (!d) continue;
        ++(uid == 2750 ? sac387 : sac105);
        EXPECT_DOUBLE_EQ(refs[o], d->getRefTemperatureK());
        // For stress-strain curves the breakpoints are strains, not temperatures: each curve
        // starts at strain 0, and the 0.03 checked further down is a strain too. The test
        // temperature is kept in the reference temperature instead.
        EXPECT_EQ(0, d->getTemperature(0));
        const std::string label = s().phaseLabel(uid, P::COMP_TRUE_STRESS_STRAIN, q);
        // A find result of 0 means the label begins with the exponent markup, not merely that it
        // contains it.
        EXPECT_EQ(0u, label.find("EE(")) << label;
      }
    }
  EXPECT_EQ(8, sac387);
  EXPECT_EQ(8, sac105);
  EXPECT_EQ(
      4.02e-5,
      s().at(2750, P::COMP_TRUE_STRESS_STRAIN, 3, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.03, s().at(2750, P::COMP_TRUE_STRESS_STRAIN, 3, 2).getTemperature(1));
  EXPECT_EQ(1, s().at(2750, P::COMP_TRUE_STRESS_STRAIN, 4, 0).getNumOfEqu());
  // The same strain rate is phase 3 in SAC387 but phase 1 in 2751, so a phase number cannot be
  // carried from one alloy to the other.
  EXPECT_EQ("EE(4.02^-5)EE/s", s().phaseLabel(2750, P::COMP_TRUE_STRESS_STRAIN, 3));
  EXPECT_EQ("EE(4.02^-5)EE/s", s().phaseLabel(2751, P::COMP_TRUE_STRESS_STRAIN, 1));
}

TEST(SoldersP05_LeadFreeAndLeadBismuth, TwinsAndTestedCompositions) {
  for (long uid : {3132L, 3134L, 3131L})
    for (int q : {0, 1}) {
      const BlockOfData& rho = s().at(uid, P::ELECTRICAL_RESISTIVITY, q);
      // Phases 0 and 1 are both compared, since each has its own pair of equations.
      EXPECT_EQ(rho.getEquation(0), s().at(uid, P::ELECTRICAL_CONDUCTIVITY, q).getEquation(0)) << uid << " " << q;
      EXPECT_EQ("", str(rho.getNote()));
    }
  EXPECT_EQ("bal. Sn, 4 Ag, 0.7 Cu (wt %)", str(s().at(3134, P::THERMAL_CONDUCTIVITY, 0).getComposition()));
  EXPECT_EQ("bal. Sn, 1.25 Ag, 2 Cu (wt %)", str(s().at(3134, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  // Expansion and mean coefficient must share a reference temperature, because the mean
  // coefficient is the expansion divided by the distance from it.
  EXPECT_EQ(623, s().at(3280, P::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(623, s().at(3280, P::MTE, 1).getRefTemperatureK());
}

TEST(SoldersP05_LeadFreeAndLeadBismuth, TheLeadBismuthMelt) {
  const BlockOfData& cp = s().at(9341, P::SPECIFIC_HEAT, 1);
  // Two equations have three breakpoints, so index 1 is the inner one where they meet. The
  // assertion stops the test before a different layout makes that index mean the upper end.
  ASSERT_EQ(2, cp.getNumOfEqu());
  EXPECT_EQ(1143, cp.getTemperature(1));
  EXPECT_EQ("9341|9|1|-1", str(cp.getDatasetUniqueIdentifierStr()));
  // The polynomial yields the logarithm of the pressure, so reading it as a plain polynomial would
  // give wrong values.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, s().at(9341, P::VAPOR_PRESSURE, 1).getEquationType());
  EXPECT_EQ(400, s().at(9341, P::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 976",
            str(s().at(9341, P::SURFACE_TENSION, 1).getAddEditHistoryVersionStr()));
}

}  // namespace
