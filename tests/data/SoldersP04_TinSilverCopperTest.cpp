// The tin-silver-copper solders Sn - 4.3 Ag - 0.2 Cu to SAC396
// (zDefineSoldersEtcP04): the six records in load order, the sets each
// holds, the data the near-eutectic grades share with the tested SAC396
// text for text, the aged and as-cast orientations, and the rupture curves
// with their master curve.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "model/Orientation.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Checks a group of six tin-silver-copper records, first against a table of expected values and
// then through relations between the records. Material 2749 serves as the reference: 2747 and 2748
// are compared with it equation by equation, so a change to its shared curves has to be made in
// all three. The tests address data by material id, property, phase and orientation, and the same
// condition can sit at different orientation numbers in different materials. The last tests tie
// timed rupture curves to their master curve and pin range limits and reference temperatures.
const Solders& s() { return tinSilverCopper(); }

constexpr int AG = 46, CU = 28;

TEST(SoldersP04_TinSilverCopper, AppendsSixRecordsInTableOrder) {
  EXPECT_EQ(s().start() + 6, s().end());
  EXPECT_EQ(-1, s().materials()[(FXint)s().end()].getUniqueID());
  // The solidus has no column because all six records are expected to hold 0 for it. Rows follow
  // load order, as row i is compared with record(i).
  const struct {
    long uid;
    const char* name;
    double sn, ag, cu;
    const char* uns;
    const char* otherNames;
    double tliq;
    int curves, singles;
  } rows[] = {
      {2747, "Sn - 4.3 Ag - 0.2 Cu (wt %)", 95.5, 4.3, 0.2, "L13961", "", 0, 20, 0},
      {2748, "Sn - 3.5 Ag - 0.5 Cu (wt %)", 96, 3.5, 0.5, "", "", 495, 22, 0},
      {9520, "Sn - 3.5 Ag - 0.7 Cu (wt %)", 95.8, 3.5, 0.7, "", "", 0, 1, 1},
      {17330, "Sn - 4 Ag - 0.5 Cu (wt %)", 95.5, 4, 0.5, "", "", 499.26, 1, 1},
      {3128, "Sn - 3.5 Ag - 0.9 Cu (wt %)", 95.6, 3.5, 0.9, "", "", 0, 1, 1},
      {2749, "Sn - 3.9 Ag - 0.6 Cu (wt %)", 95.5, 3.9, 0.6, "", "SAC396", 0, 22, 0},
  };
  int curves = 0, singles = 0, phaseLevel = 0;
  for (int i = 0; i < 6; ++i) {
    const auto& r = rows[i];
    SCOPED_TRACE(r.name);
    const Material& m = s().record(i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ("Sn", str(m.getElementFamily()));
    EXPECT_EQ(byWeight({{SN, r.sn}, {AG, r.ag}, {CU, r.cu}}), str(m.getComposition()));
    EXPECT_EQ(r.uns, str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(0.0, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
    DataTest::forEachDataSet(m, [&](int, int, int o, const BlockOfData& d) {
      // An orientation below 0 marks a set stored directly on its phase. Single values are left
      // out, so of the 67 curves 30 sit on a phase and the other 37 on an orientation.
      if (o < 0 && !d.isSinglePointData()) ++phaseLevel;
    });
  }
  EXPECT_EQ(67, curves);
  EXPECT_EQ(3, singles);
  EXPECT_EQ(30, phaseLevel);
}

TEST(SoldersP04_TinSilverCopper, RoomTemperatureDensitiesAreSingleValues) {
  // The last column is the history version stored with the set, compared as text.
  const struct {
    long uid;
    double value;
    const char* version;
  } rows[] = {{9520, 7.39, "958"}, {17330, 7.379, "982"}, {3128, 7.39, "958"}};
  for (const auto& r : rows) {
    const BlockOfData& d = s().at(r.uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData()) << r.uid;
    EXPECT_NEAR(r.value, DataChecker::value(d, P::DENSITY, 293.15), 1e-9) << r.uid;
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr())) << r.uid;
  }
  // These two records share the density 7.39 and also the text of its note, so an edit to one note
  // must be repeated in the other.
  EXPECT_EQ(s().at(9520, P::DENSITY, 0).getNote(), s().at(3128, P::DENSITY, 0).getNote());
}

// The two near-eutectic grades repeat SAC396's solid expansion, melt and
// elastic equations; only the elastic notes and the tested composition of
// the solid sets differ.
TEST(SoldersP04_TinSilverCopper, NearEutecticGradesRepeatTheTestedAlloysData) {
  // These properties are stored per phase without an orientation: phase 0 is the solid and phase 1
  // the melt, and both are compared.
  const int shared[] = {P::DL_L, P::CTE, P::MTE, P::DENSITY};
  for (long uid : {2747L, 2748L}) {
    SCOPED_TRACE(uid);
    for (int p : shared)
      for (int q : {0, 1}) {
        EXPECT_EQ(s().at(2749, p, q).getEquation(0), s().at(uid, p, q).getEquation(0)) << p << "|" << q;
        // The equation alone does not settle a curve, since the same text could be given another
        // range; the upper limit is therefore compared too.
        EXPECT_EQ(s().at(2749, p, q).getTemperature(1), s().at(uid, p, q).getTemperature(1)) << p << "|" << q;
      }
    // The elastic sets sit under phase 0, with orientation 0 as-cast and orientation 1 aged, so
    // they need the four-argument lookup.
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
      for (int o : {0, 1}) {
        EXPECT_EQ(s().at(2749, p, 0, o).getEquation(0), s().at(uid, p, 0, o).getEquation(0)) << p << "|" << o;
        // The notes must differ although the equations are equal; copying a set from 2749 together
        // with its note would fail here.
        EXPECT_NE(s().at(2749, p, 0, o).getNote(), s().at(uid, p, 0, o).getNote()) << p << "|" << o;
      }
    EXPECT_EQ(byWeight({{SN, 95.5}, {AG, 3.9}, {CU, 0.6}}), str(s().at(uid, P::DL_L, 0).getComposition()));
  }
  // The record's own composition is already 95.5 Sn, 3.9 Ag, 0.6 Cu, the same figures that the
  // other two grades name on their sets.
  EXPECT_EQ("", str(s().at(2749, P::DL_L, 0).getComposition()));  // it is the tested alloy
  // The melt density was measured on another alloy, so here 2749 names a tested composition as
  // well.
  for (long uid : {2747L, 2748L, 2749L})
    EXPECT_EQ(byWeight({{SN, 96.24}, {AG, 3.45}, {CU, 0.31}}), str(s().at(uid, P::DENSITY, 1).getComposition())) << uid;
}

TEST(SoldersP04_TinSilverCopper, AgedAndAsCastOrientations) {
  for (long uid : {2747L, 2748L, 2749L}) {
    EXPECT_EQ("aged", s().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 1));
    EXPECT_EQ("as-cast", s().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
  }
  // The numbering is reversed between the two materials: aged is orientation 1 in 2747 but
  // orientation 0 in 2749. Compare them by label, not by number.
  for (int q : {0, 1}) {
    EXPECT_EQ("aged at $$125C$$ 24 h", s().orientationLabel(2747, P::COMP_YIELD_STRENGTH, q, 1));
    EXPECT_EQ("as-cast", s().orientationLabel(2747, P::COMP_YIELD_STRENGTH, q, 0));
    EXPECT_EQ("aged at $$125C$$ 24 h", s().orientationLabel(2749, P::COMP_YIELD_STRENGTH, q, 0));
    EXPECT_EQ("as-cast", s().orientationLabel(2749, P::COMP_YIELD_STRENGTH, q, 1));
  }
  EXPECT_EQ("EE(8.3^-4)EE/s strain rate", s().phaseLabel(2747, P::COMP_YIELD_STRENGTH, 0));
  // The stored rate has to agree with the phase label: 8.3^-4 in the text is 0.00083 here.
  EXPECT_EQ(0.00083, s().at(2747, P::COMP_YIELD_STRENGTH, 0, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(4.2e-5, s().at(2749, P::COMP_YIELD_STRENGTH, 1, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // Both sides are the aged curve at phase 0, which is why the orientation numbers differ.
  EXPECT_EQ(s().at(2747, P::COMP_YIELD_STRENGTH, 0, 1).getEquation(0), s().at(2749, P::COMP_YIELD_STRENGTH, 0, 0).getEquation(0));
}

TEST(SoldersP04_TinSilverCopper, TheConductivityCarriesTheResistivityCurveAndComposition) {
  const BlockOfData& rho = s().at(2749, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = s().at(2749, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(rho.getEquation(0), sigma.getEquation(0));
  EXPECT_EQ(493.16, sigma.getTemperature(1));
  EXPECT_EQ(byWeight({{SN, 95.4}, {AG, 3.7}, {CU, 0.9}}), str(rho.getComposition()));
  // The conductivity is derived from the resistivity, so it must name the same tested alloy, and
  // its note is built from the resistivity's note.
  EXPECT_EQ(rho.getComposition(), sigma.getComposition());
  EXPECT_EQ(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, rho.getNote()), sigma.getNote());
}

// The extruded bar's strength sits at phase 1, its rupture curves at phase
// 0 of the same label; the timed curves follow the master curve.
TEST(SoldersP04_TinSilverCopper, RuptureCurvesAndTheirMasterCurve) {
  EXPECT_EQ("extruded bar", s().phaseLabel(2748, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("extruded bar", s().phaseLabel(2748, P::STRESS_RUPTURE, 0));
  EXPECT_FALSE(s().find(2748, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  // Orientations 0 to 2 are the timed curves, one per temperature; orientation 3 is the master
  // curve, whose axis is the Larson-Miller parameter instead of time.
  const BlockOfData& master = s().at(2748, P::STRESS_RUPTURE, 0, 3);
  EXPECT_EQ(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE.text(), s().orientationLabel(2748, P::STRESS_RUPTURE, 0, 3));
  const Orientation* mo = s().orientation(2748, P::STRESS_RUPTURE, 0, 3);
  ASSERT_TRUE(mo);
  // The formula below repeats this constant as a literal 8, so the two must change together.
  EXPECT_EQ(8.0, mo->getLMP_Constant());
  EXPECT_EQ(EquationTypeEnums::LMP, master.getEquationType());
  const double refs[] = {293.15, 353.15, 383.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s().at(2748, P::STRESS_RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(refs[o], d.getRefTemperatureK()) << o;
    for (double t : {2.0, 30.0, 1000.0}) {
      // Converts a time in hours at the curve's temperature to the master curve's axis: 1000 h at
      // 293.15 K gives 293.15 * (8 + 3) / 1000 = 3.225, and 2 h at 383.15 K gives about 3.181.
      const double lmp = d.getRefTemperatureK() * (8 + std::log10(t)) / 1000;
      // Points outside the master curve's range are passed over, since its equation is not meant
      // to be read there; such a point checks nothing.
      if (lmp < master.getTemperature(0) || lmp > master.getTemperature(1)) continue;
      // The curves are separate fits, so they agree within 6 % of the timed curve's stress rather
      // than exactly.
      EXPECT_NEAR(DataChecker::value(master, P::STRESS_RUPTURE, lmp), DataChecker::value(d, P::STRESS_RUPTURE, t),
                  0.06 * DataChecker::value(d, P::STRESS_RUPTURE, t)) << o << " at " << t << " h";
    }
  }
}

// Limits and reference temperatures are compared exactly, so rounding 433.16 to 433.15 in the data
// would fail. The expansion reference depends on the phase: 293 K for the solid and 523 K for the
// melt.
TEST(SoldersP04_TinSilverCopper, BreakpointsAreStoredAsListed) {
  EXPECT_EQ(433.16, s().at(2747, P::COMP_YIELD_STRENGTH, 0, 1).getTemperature(1));
  EXPECT_EQ(1223.16, s().at(2748, P::DENSITY, 1).getTemperature(1));
  EXPECT_EQ(473.16, s().at(2749, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(523, s().at(2749, P::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(293, s().at(2749, P::MTE, 0).getRefTemperatureK());
}

}  // namespace
