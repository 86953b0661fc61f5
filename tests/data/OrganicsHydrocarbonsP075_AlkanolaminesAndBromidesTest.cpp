// The alkanolamines, tetryl and the brominated methanes and ethanes
// (zDefineOrganicsHydrocarbonsP075): the records in append order behind
// their three separators, the densities at room temperature, the
// ethanolamines' sets of the 2018 study, tetryl's crystal sets, the
// bromides' ideal gas, vapour pressures, conductivities and surface
// tensions.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::Br;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::H;
using OrganicsHydrocarbonsTest::p074::Identity;
using OrganicsHydrocarbonsTest::p074::IDEAL_GAS;
using OrganicsHydrocarbonsTest::p074::N;
using OrganicsHydrocarbonsTest::p074::O;
using OrganicsHydrocarbonsTest::p074::RECORDS_75;
using OrganicsHydrocarbonsTest::p074::SOLID;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

// Unqualified run() means the P075 class in this file. Helpers of the support header that call
// run() themselves, such as p074::uids(), still read the P074 class, so pass this run explicitly
// to those that take one.
const Fluids& run() { return p074::run75(); }

// The IDs are not in append order, which is why ROWS carries explicit positions.
constexpr long EAE = 18454, IPAE = 18455, DEAE = 18453, TETRYL = 12288, CBR4 = 17887, C2BR6 = 18447, MEBR = 17885,
               ETBR = 17550, EDB = 17593, TBE = 17970;

std::string cameo(int entry) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/" +
         std::to_string(entry);
}

// Joins literals into the stored name, so F("CBr4", "tetrabromomethane") gives "CC(CBr4)CC
// (tetrabromomethane)". It is undefined right after the table, as a one-letter macro would replace
// that name anywhere later.
#define F(formula, name) "CC(" formula ")CC (" name ")"
// Positions 0, 4 and 6 are the separators.
const struct {
  // Counted from the class's first record, separators included: ten compounds and three separators
  // make the 13 of RECORDS_75.
  int position;
  Identity id;
} ROWS[] = {
    {1, {EAE, F("C4H11NO", "2-(ethylamino)ethanol"), "110-73-6", "203-797-5", "alkanolamines", "C H N O", {{C, 4}, {H, 11}, {N, 1}, {O, 1}}, 264.15, 440.15, 89.137, 5}},
    {2, {IPAE, F("C5H13NO", "2-(isopropylamino)ethanol"), "109-56-8", "203-681-4", "N-Isopropylethanolamine alkanolamines", "C H N O", {{C, 5}, {H, 13}, {N, 1}, {O, 1}}, 289.15, 445.15, 103.16, 5}},
    {3, {DEAE, F("C6H15NO", "2-(diethylamino)ethanol"), "100-37-8", "202-845-2",
         "DEAE 2-(Diethylamino)ethan-1-ol Diethylaminoethanol 2-Hydroxytriethylamine alkanolamines", "C H N O", {{C, 6}, {H, 15}, {N, 1}, {O, 1}}, 203, 434, 117.19, 4}},
    {5, {TETRYL, F("C7H5N5O8", "tetryl"), "479-45-8", "207-531-9", "explosive nitramine tetralite tetril Picrylmethylnitramine", "C H N O", {{C, 7}, {H, 5}, {N, 5}, {O, 8}}, 404, 453, 287.15, 4}},
    {7, {CBR4, F("CBr4", "tetrabromomethane"), "558-13-4", "209-189-6", "Carbon tetrabromide", "C Br", {{C, 1}, {Br, 4}}, 363, 463, 331.627, 4}},
    {8, {C2BR6, F("C2Br6", "hexabromoethane"), "594-73-0", "", "1,1,1,2,2,2-hexabromoethane", "C Br", {{C, 2}, {Br, 6}}, 0, 485, 503.446, 2}},
    {9, {MEBR, F("CH3Br", "bromomethane"), "74-83-9", "200-813-2", "methyl bromide Terabol", "C H Br", {{C, 1}, {H, 3}, {Br, 1}}, 180, 277, 94.94, 3}},
    {10, {ETBR, F("C2H5Br", "bromoethane"), "74-96-4", "200-825-8", "Ethyl bromide CH3CH2Br", "C H Br", {{C, 2}, {H, 5}, {Br, 1}}, 154, 312, 108.97, 5}},
    {11, {EDB, F("C2H4Br2", "1,2-dibromoethane"), "106-93-4", "203-444-5", "EDB", "C H Br", {{C, 2}, {H, 4}, {Br, 2}}, 283, 405, 187.86, 5}},
    {12, {TBE, F("C2H3Br3", "1,1,1-tribromoethane"), "2311-14-0", "", "Methyl bromoform", "C H Br", {{C, 2}, {H, 3}, {Br, 3}}, 0, 0, 266.76, 2}},
};
#undef F

TEST(OrganicsHydrocarbonsP075_AlkanolaminesAndBromides, TheRecordsInAppendOrder) {
  // Pins the total, so a record appended behind the last row is noticed even though no row asks
  // for it.
  EXPECT_EQ(run().start() + RECORDS_75, run().end());
  p074::expectSeparator(run().record(0), "");
  p074::expectSeparator(run().record(4), "");
  // The third separator alone carries a group tag; the two before it have an empty one.
  p074::expectSeparator(run().record(6), "C H");
  int curves = 0, singles = 0;
  for (const auto& r : ROWS) {
    const Material& m = run().record(r.position);
    p074::expectIdentity(m, r.id);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
    // Every set at phase level.
    DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData&) { EXPECT_EQ(-1, o) << r.id.uid << " " << p; });
  }
  // The 32 curves and 7 single points add up to the 39 sets counted in ROWS. A set that changes
  // from a curve to a single point keeps its record's count and is caught only here.
  EXPECT_EQ(32, curves);
  EXPECT_EQ(7, singles);
  // The identifier starts with the unique ID and ends with the phase slot, 1 for LIQUID, and the
  // orientation, -1 for phase level.
  EXPECT_EQ("18454|24|1|-1", str(run().at(EAE, P::DENSITY, LIQUID).getDatasetUniqueIdentifierStr()));
  // A single point is stored as a range of no width, so both of its breakpoints are the same
  // temperature.
  expectBreakpoints(run().at(EAE, P::DENSITY, LIQUID), {293.15, 293.15});
  // This compares the stored text, so the number format counts too: 0.914 written otherwise would
  // fail here while still passing the value check of the next test.
  EXPECT_EQ("9.14000000E-01", str(run().at(EAE, P::DENSITY, LIQUID).getEquation(0)));
}

// The densities at room temperature; 2-(isopropylamino)ethanol's stores
// neither note nor reference.
TEST(OrganicsHydrocarbonsP075_AlkanolaminesAndBromides, RoomTemperatureDensities) {
  // All seven single points of the class, each a density at 293.15 K. The versions differ between
  // the records, so each row names its own.
  const struct {
    long uid;
    int phase;
    double value;
    std::string ref;
    const char* version;
  } SINGLES[] = {
      {EAE, LIQUID, 0.914, "https://sigmaaldrich.com/US/en/product/aldrich/801392", "992"},
      {IPAE, LIQUID, 0.9, "", "992"},
      {DEAE, LIQUID, 0.884, "https://en.wikipedia.org/wiki/Diethylethanolamine", "992"},
      {TETRYL, SOLID, 1.57, cameo(7962), "948"},
      {CBR4, LIQUID, 3.42, cameo(2827), "990"},
      {ETBR, LIQUID, 1.46, cameo(3384), "988"},
      {EDB, LIQUID, 2.18, cameo(3409), "988"},
  };
  for (const auto& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, s.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  }
  // The three compounds without a row above; with the seven in SINGLES they cover all ten, so no
  // density can be added unnoticed.
  for (long uid : {C2BR6, MEBR, TBE}) EXPECT_EQ(0, countSets(run().byId(uid)).singles) << uid;
}

// The 2018 study's liquid heat capacities (the specific heat over the
// printed molecular weight) and the solid's and liquid's vapour pressures,
// all of version 992.
TEST(OrganicsHydrocarbonsP075_AlkanolaminesAndBromides, EthanolamineSets) {
  // Read from one set and then required of the others, so a changed wording passes as long as all
  // the sets change together and the year stays.
  const std::string study = str(run().at(EAE, P::HEAT_CAPACITY, LIQUID).getReference());
  EXPECT_NE(std::string::npos, study.find("(2018)"));
  // An empty solidVP means that the record has no vapour pressure of the solid. The supercooled
  // note belongs to liquid curves that start below the melting point: 2-(ethylamino)ethanol's
  // starts at 243 K and melting is at 264.15 K, while 2-(diethylamino)ethanol's starts at 273 K,
  // well above its 203 K.
  const struct {
    long uid;
    double mass;
    std::vector<double> solidVP, liquidVP;
    std::string liquidNote;
  } ROWS_E[] = {
      {EAE, 89.137, {238, 263.15}, {243, 308.15}, str(ConstantsForEstimatedFrom::SOME_DATA_FOR_SUPERCOLLED_STATE)},
      {IPAE, 103.16, {258, 288.15}, {248, 343}, str(ConstantsForEstimatedFrom::SOME_DATA_FOR_SUPERCOLLED_STATE)},
      {DEAE, 117.19, {}, {273, 308.15}, ""},
  };
  for (const auto& r : ROWS_E) {
    SCOPED_TRACE(r.uid);
    // The mass is the printed one, as the helper holds the quotient to 1e-6 of it. These pairs
    // have a single segment, so the helper's check at inner breakpoints has nothing to do.
    p074::expectHeatCapacityPair(run(), r.uid, LIQUID, r.mass);
    expectBreakpoints(run().at(r.uid, P::HEAT_CAPACITY, LIQUID), {265, 345});
    DataTest::forEachDataSet(run().byId(r.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr())) << p;
      // The density is left out because it has a source of its own, or none, but it shares version
      // 992 with the rest.
      if (p != P::DENSITY) { EXPECT_EQ(study, str(d.getReference())) << p; }
    });
    const BlockOfData& liquid = run().at(r.uid, P::VAPOR_PRESSURE, LIQUID);
    EXPECT_EQ(r.liquidNote, str(liquid.getNote()));
    expectBreakpoints(liquid, r.liquidVP);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, liquid.getEquationType());
    // The row ends here once the solid's set is shown to be absent; the checks below would read a
    // set that does not exist. This is also why this record counts 4 sets and the other two 5.
    if (r.solidVP.empty()) {
      EXPECT_EQ(nullptr, run().find(r.uid, P::VAPOR_PRESSURE, SOLID));
      continue;
    }
    const BlockOfData& solid = run().at(r.uid, P::VAPOR_PRESSURE, SOLID);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(r.uid, P::VAPOR_PRESSURE, SOLID));
    // The crystal form is named only in the note; the set itself stays at phase level and has no
    // orientation.
    EXPECT_EQ("alpha form", str(solid.getNote()));
    expectBreakpoints(solid, r.solidVP);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, solid.getEquationType());
    // The solid's curve ends below the melting point, within the reach of
    // the supercooled liquid's, and under it there.
    EXPECT_LT(solid.getTemperature(1), run().byId(r.uid).getTmp());
    // Below the melting point the crystal is the stable phase and has the lower vapour pressure.
    // For 2-(ethylamino)ethanol both curves are compared at 263.15 K, 1 K below melting and inside
    // the liquid's 243 to 308.15 K. Moving either range so that they no longer overlap there would
    // make the comparison meaningless.
    EXPECT_LT(valueAt(solid, P::VAPOR_PRESSURE, solid.getTemperature(1)),
              valueAt(liquid, P::VAPOR_PRESSURE, solid.getTemperature(1)));
  }
  // Every heat-capacity coefficient of 2-(ethylamino)ethanol is 89.137 times
  // the specific-heat one.
  EXPECT_NEAR(89.137, 4.183217012274E-04 / 4.693019747440E-06, 1e-6);
}

// Tetryl's crystal: specific heat and conductivity of the 2005 study, the
// diffusivity calculated from them with a constant density, no heat
// capacity, all of the default version.
TEST(OrganicsHydrocarbonsP075_AlkanolaminesAndBromides, TetrylCrystal) {
  const std::string study = str(run().at(TETRYL, P::SPECIFIC_HEAT, SOLID).getReference());
  EXPECT_NE(std::string::npos, study.find("(2005)"));
  // The three curves share source and range, and only the calculated diffusivity carries a note.
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(TETRYL, p, SOLID);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(TETRYL, p, SOLID));
    EXPECT_EQ(study, str(d.getReference()));
    EXPECT_EQ(p == P::THERMAL_DIFFUSIVITY ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY) : "",
              str(d.getNote()));
    expectBreakpoints(d, {270, 320});
  }
  DataTest::forEachDataSet(run().byId(TETRYL), [&](int p, int q, int, const BlockOfData& d) {
    EXPECT_EQ(SOLID, q) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  });
  // With the density, the three curves make up the record's 4 sets; the specific heat has no molar
  // partner here, so the pair helper cannot be used on tetryl.
  EXPECT_EQ(nullptr, run().find(TETRYL, P::HEAT_CAPACITY, SOLID));
  // The diffusivity is k / (rho cp) with a constant density near the
  // crystal's: 1.75 g/cm^3 to within 3 % over the range.
  for (double T : {270.0, 295.0, 320.0}) {
    // Solves the diffusivity relation for the density. The factor 4.184 turns the calories of the
    // specific heat into joules, to match the conductivity.
    const double rho = valueAt(run().at(TETRYL, P::THERMAL_CONDUCTIVITY, SOLID), P::THERMAL_CONDUCTIVITY, T) /
                       (4.184 * valueAt(run().at(TETRYL, P::SPECIFIC_HEAT, SOLID), P::SPECIFIC_HEAT, T) *
                        valueAt(run().at(TETRYL, P::THERMAL_DIFFUSIVITY, SOLID), P::THERMAL_DIFFUSIVITY, T));
    // The band runs from 1.6975 to 1.8025. The room temperature density stored in the record,
    // 1.57, lies outside it, so the two numbers cannot stand in for each other.
    EXPECT_NEAR(1.75, rho, 0.03 * 1.75) << T;
  }
}

// The bromides' ideal gas: the reviews, notes and versions, the segments
// meeting, the specific heat over the printed molecular weight for the
// perbromides and over the unrounded mass sum for the others.
TEST(OrganicsHydrocarbonsP075_AlkanolaminesAndBromides, BromideIdealGas) {
  const std::string bar = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  const std::string methanes = str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P457_1975);
  const std::string ethanes = str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P519_1979);
  // The mass has to be the one the specific heat was divided by. For bromomethane the printed
  // 94.94 differs from 94.9387 by about 1.4e-5 of its value, more than the 1e-6 the helper allows;
  // the perbromides use the printed value itself.
  const struct {
    long uid;
    std::vector<double> x;
    std::string ref;
    const char* version;
    double mass;
  } ROWS_G[] = {
      {CBR4, {100, 298, 700, 1500}, methanes, "992", 331.627},
      {C2BR6, {100, 273, 600, 1500}, ethanes, "992", 503.446},
      {MEBR, {100, 310, 1500}, methanes, "992", 94.9387},
      {ETBR, {100, 500, 1500}, ethanes, "990", 108.9655},
      {EDB, {100, 500, 1500}, ethanes, "990", 187.8616},
      {TBE, {100, 500, 1500}, ethanes, "990", 266.7577},
  };
  for (const auto& g : ROWS_G) {
    SCOPED_TRACE(g.uid);
    // The helper ties the specific heat to the heat capacity in note, reference, version and
    // breakpoints, so the checks below read only the heat capacity and still hold for both.
    p074::expectHeatCapacityPair(run(), g.uid, IDEAL_GAS, g.mass);
    const BlockOfData& hc = run().at(g.uid, P::HEAT_CAPACITY, IDEAL_GAS);
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(g.uid, P::HEAT_CAPACITY, IDEAL_GAS));
    EXPECT_EQ(bar, str(hc.getNote()));
    EXPECT_EQ(g.ref, str(hc.getReference()));
    EXPECT_EQ(g.version, str(hc.getAddEditHistoryVersionStr()));
    expectBreakpoints(hc, g.x);
  }
  // Two constants carry the same text, so the note check above holds whichever of them a record
  // was built with.
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P519_1979_BASE_NOTE), bar);
  const BlockOfData& cbr4 = run().at(CBR4, P::HEAT_CAPACITY, IDEAL_GAS);
  // The helper shows only that the segments meet; this pins the level at which they do. The first
  // line reads the segment from 100 to 298 K, the second the one from 298 to 700 K.
  EXPECT_NEAR(21.78, valueAt(cbr4, P::HEAT_CAPACITY, 298 - 1e-9), 0.01);
  EXPECT_NEAR(21.78, valueAt(cbr4, P::HEAT_CAPACITY, 298 + 1e-9), 0.01);
}

// The halomethanes' vapour pressures to the boiling point, the handbook's
// conductivities and the 1972 surface tensions with their methods.
TEST(OrganicsHydrocarbonsP075_AlkanolaminesAndBromides, BromideLiquids) {
  for (long uid : {CBR4, MEBR}) {
    SCOPED_TRACE(uid);
    const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, LIQUID);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, P::VAPOR_PRESSURE, LIQUID));
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979), str(vp.getReference()));
    EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    // The curve's upper end is exactly the record's boiling point, 463 K for tetrabromomethane and
    // 277 K for bromomethane, so the two have to be changed together.
    EXPECT_DOUBLE_EQ(run().byId(uid).getTbp(), vp.getTemperature(1));
    // At the normal boiling point the pressure is one atmosphere, 760 mmHg. The boiling points are
    // stored in whole kelvins, so the curve only comes near it: 1.5 % allows 748.6 to 771.4.
    EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, vp.getTemperature(1)), 0.015 * 760);
  }
  // The two ranges of a row differ, as conductivity and surface tension come from different
  // sources: bromoethane's run from 248 to 298.16 K and from 283 to 303.16 K.
  const struct {
    long uid;
    std::vector<double> k, st;
    std::string stNote;
  } ROWS_L[] = {
      {ETBR, {248, 298.16}, {283, 303.16}, str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD)},
      {EDB, {293, 373.16}, {293, 358.16}, str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD) + " in CC(N2)CC"},
  };
  for (const auto& l : ROWS_L) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& k = run().at(l.uid, P::THERMAL_CONDUCTIVITY, LIQUID);
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    // Versions belong to the set and not to the record: the conductivity has 988, like the density
    // of these two liquids, while surface tension and ideal gas have 990.
    EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
    expectBreakpoints(k, l.k);
    const BlockOfData& st = run().at(l.uid, P::SURFACE_TENSION, LIQUID);
    // The note names the measuring method, which differs between the two liquids; for
    // 1,2-dibromoethane the record adds text behind the shared constant, so the constant alone
    // would not match.
    EXPECT_EQ(l.stNote, str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, l.st);
  }
}

}  // namespace
