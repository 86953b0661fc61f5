// The fluoromethane refrigerants (zDefineOrganicsHydrocarbonsP079): the
// separator and HFC-23, HFC-32 and HFC-41 in append order with their
// identities and data-set counts by property, the phase slots whose labels
// differ by property, HFC-23's 29 gas conductivity isobars, HFC-32's liquid
// isobars with their ranges and joined sources, the expansion sets computed
// from the densities and the specific heats from the heat capacities.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/FormattedEquation.h"
#include "data/OrganicsHydrocarbonsP079_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p079;
using IntermetallicsTest::Compo;

// The separator comes first; the index moves on by 4.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(1, run().separators());
  const Material& separator = run().record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ("", str(separator.getComposition()));
  EXPECT_EQ(0, countSets(separator).all());
  struct Row {
    long uid;
    const char* name;
    const char* cas;
    const char* ec;
    const char* other;
    double hydrogens, fluorines;
    double mw, Tmp, Tbp;
    int curves;
  };
  const Row ROWS[] = {
      {HFC_23, "CC(CHF3)CC (HFC-23)", "75-46-7", "200-872-4", "trifluoromethane R-23 Refrigerant", 1, 3, 70.01, 118,
       191.1, 38},
      {HFC_32, "CC(CH2F2)CC (HFC-32)", "75-10-5", "200-839-4 / 606-795-6",
       "Difluoromethane R-32 Refrigerant freon Carbon fluoride hydride Methylene difluoride Methylene fluoride", 2, 2,
       52.02, 137, 221, 44},
      {HFC_41, "CC(CH3F)CC (HFC-41)", "593-53-3", "209-796-6",
       "Fluoromethane methyl fluoride Freon 41 Halocarbon-41 R-41 Refrigerant freon", 3, 1, 34.03, 135.3, 194.8, 6},
  };
  int position = 1;
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.name);
    const Material& m = run().record(position++);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H F", str(m.getElementFamily()));
    EXPECT_EQ(r.other, str(m.getOtherNames()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(Compo::WITH_MW, {{5, 1}, {0, r.hydrogens}, {8, r.fluorines}}),
              str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
  }
  EXPECT_EQ("", str(run().record(1).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(351.3, 5.785)), str(run().record(2).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(317.28, 5.897)),
            str(run().record(3).getMaterialNote()));
}

// The sets by property: HFC-23 carries its conductivity on 29 isobars,
// HFC-41 no CTE, conductivity, viscosity or surface tension.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, TheSetsByProperty) {
  const std::map<int, std::vector<int>> COUNTS = {
      {P::DL_L, {1, 6, 1}},          {P::THERMAL_CONDUCTIVITY, {29, 8, 0}}, {P::MTE, {1, 6, 1}},
      {P::SPECIFIC_HEAT, {1, 1, 1}}, {P::CTE, {1, 6, 0}},                   {P::HEAT_CAPACITY, {1, 1, 1}},
      {P::VAPOR_PRESSURE, {1, 1, 1}}, {P::DENSITY, {1, 6, 1}},              {P::VISCOSITY, {1, 8, 0}},
      {P::SURFACE_TENSION, {1, 1, 0}},
  };
  int all = 0;
  for (const auto& c : COUNTS) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c.second[i], countSets(run().record(i + 1), c.first).all()) << c.first << " record " << i + 1;
      all += c.second[i];
    }
  }
  EXPECT_EQ(88, all);
}

// One phase slot carries different labels under different properties; the
// vapour pressures sit at slot 1 as the saturated liquid.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, PhaseLabelsBelongToTheirProperty) {
  struct Row {
    long uid;
    int property, phase;
    const FXString& label;
  };
  const Row ROWS[] = {
      {HFC_23, P::DENSITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {HFC_23, P::VISCOSITY, 2, PhaseOrientationNames::GAS_PHASE},
      {HFC_23, P::THERMAL_CONDUCTIVITY, 2, PhaseOrientationNames::GAS_PHASE},
      {HFC_23, P::HEAT_CAPACITY, 2, PhaseOrientationNames::IDEAL_GAS},
      {HFC_23, P::VAPOR_PRESSURE, 1, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {HFC_32, P::THERMAL_CONDUCTIVITY, 0, PhaseOrientationNames::SOLID_PHASE},
      {HFC_32, P::THERMAL_CONDUCTIVITY, 1, PhaseOrientationNames::LIQUID_PHASE},
      {HFC_32, P::THERMAL_CONDUCTIVITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {HFC_32, P::THERMAL_CONDUCTIVITY, 3, PhaseOrientationNames::IDEAL_GAS},
      {HFC_32, P::VISCOSITY, 1, PhaseOrientationNames::LIQUID_PHASE},
      {HFC_32, P::VISCOSITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {HFC_32, P::VISCOSITY, 3, PhaseOrientationNames::GAS_PHASE},
      {HFC_32, P::HEAT_CAPACITY, 2, PhaseOrientationNames::IDEAL_GAS},
      {HFC_32, P::VAPOR_PRESSURE, 1, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {HFC_41, P::DENSITY, 1, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {HFC_41, P::HEAT_CAPACITY, 2, PhaseOrientationNames::IDEAL_GAS},
  };
  for (const Row& r : ROWS) EXPECT_EQ(str(r.label), run().phaseLabel(r.uid, r.property, r.phase)) << r.uid << " " << r.property;
  EXPECT_EQ("", str(run().at(HFC_23, P::VISCOSITY, 2).getNote()));
  EXPECT_EQ(nullptr, run().find(HFC_41, P::CTE, 1));
}

// HFC-23's gas conductivity: 29 isobars in bar from 1 to 69.6, each label
// also its note, all over 283 K to 373.16 K with the 1981 source.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, Hfc23ConductivityIsobars) {
  const std::vector<std::string> bars = hfc23Isobars();
  ASSERT_EQ(29u, bars.size());
  for (int o = 0; o < 29; ++o) {
    const std::string label = "at SS(" + bars[o] + " bar)SS";
    SCOPED_TRACE(label);
    EXPECT_EQ(label, run().orientationLabel(HFC_23, P::THERMAL_CONDUCTIVITY, 2, o));
    const BlockOfData& k = run().at(HFC_23, P::THERMAL_CONDUCTIVITY, 2, o);
    EXPECT_EQ(label, str(k.getNote()));
    expectBreakpoints(k, {283, 373.16});
    EXPECT_EQ("974", str(k.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P249_1981), str(k.getReference()));
  }
  EXPECT_EQ(nullptr, run().find(HFC_23, P::THERMAL_CONDUCTIVITY, 2, 29));
}

// HFC-32's liquid isobars: each group labels its orientations by pressure in
// its own order, with its range; the 2 MPa density ends at 293.16 K while
// its expansion runs on to 313.16 K.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, Hfc32LiquidIsobars) {
  const std::string cfd = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(HFC_32_DENSITY_ISOBARS[o]);
    const std::string label = at(HFC_32_DENSITY_ISOBARS[o]);
    const BlockOfData& rho = run().at(HFC_32, P::DENSITY, 1, o);
    EXPECT_EQ(label, run().orientationLabel(HFC_32, P::DENSITY, 1, o));
    EXPECT_EQ(label, str(rho.getNote()));
    expectBreakpoints(rho, {253, o == 0 ? 293.16 : 313.16});
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(HFC_32, p, 1, o);
      EXPECT_EQ(label, run().orientationLabel(HFC_32, p, 1, o)) << p;
      EXPECT_EQ(label + cfd, str(d.getNote())) << p;
      expectBreakpoints(d, {253, 313.16});
      EXPECT_DOUBLE_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK()) << p;
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr())) << p;
    }
    EXPECT_EQ(at(HFC_32_CONDUCTIVITY_ISOBARS[o]), run().orientationLabel(HFC_32, P::THERMAL_CONDUCTIVITY, 1, o));
  }
  const double VISCOSITY_LOW[] = {273, 273, 273, 273, 293, 293};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(HFC_32_VISCOSITY_ISOBARS[o]);
    EXPECT_EQ(at(HFC_32_VISCOSITY_ISOBARS[o]), run().orientationLabel(HFC_32, P::VISCOSITY, 1, o));
    const BlockOfData& v = run().at(HFC_32, P::VISCOSITY, 1, o);
    expectBreakpoints(v, {VISCOSITY_LOW[o], o == 0 ? 293.16 : 313.16});
    EXPECT_EQ(9, (int)v.getEquationType());
    EXPECT_EQ(at(HFC_32_VISCOSITY_ISOBARS[o]) + ", " +
                  str(ReferencesInternationalJournalOfThermophysics::IJTP_P591_1994_BASE_NOTE),
              str(v.getNote()));
  }
}

// The solid's conductivity ends at 135 K where the 1.48 MPa liquid's begins
// at 136 K with two joined sources and the default code followed by 982;
// the saturated liquid's viscosity joins two sources too.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, Hfc32JoinedSourcesAndVersions) {
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  const BlockOfData& solid = run().at(HFC_32, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& liquid = run().at(HFC_32, P::THERMAL_CONDUCTIVITY, 1, 0);
  EXPECT_DOUBLE_EQ(135, solid.getTemperature(1));
  EXPECT_DOUBLE_EQ(136, liquid.getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982", str(liquid.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P415_1998) + sep +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_P851_1995),
            str(liquid.getReference()));
  const BlockOfData& saturated = run().at(HFC_32, P::VISCOSITY, 2);
  EXPECT_EQ("908 952 982", str(saturated.getAddEditHistoryVersionStr()));
  EXPECT_EQ(0u, str(saturated.getReference()).find(str(ReferencesInternationalJournalOfThermophysics::IJTP_P591_1994) + sep));
  for (int o = 1; o < 5; ++o) {
    EXPECT_EQ(at(HFC_32_CONDUCTIVITY_ISOBARS[o]) + ", " +
                  str(ReferencesInternationalJournalOfThermophysics::IJTP_P851_1995_TC_BASE_NOTE),
              str(run().at(HFC_32, P::THERMAL_CONDUCTIVITY, 1, o).getNote()));
  }
  // The 1998 source is one text in all five sets that cite it.
  const std::string lit1998 = str(run().at(HFC_32, P::DENSITY, 2).getReference());
  for (int p : {P::DL_L, P::CTE, P::MTE, P::VAPOR_PRESSURE}) {
    EXPECT_EQ(lit1998, str(run().at(HFC_32, p, p == P::VAPOR_PRESSURE ? 1 : 2).getReference())) << p;
  }
}

// The expansion sets follow their densities: HFC-23's saturated liquid from
// 293 K, HFC-32's liquid isobars from 293 K (the 2 MPa one within its
// density's range), HFC-41's saturated liquid from 131 K on two segments.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, ExpansionFollowsTheDensity) {
  {
    SCOPED_TRACE("HFC-23");
    const Fluids& r = run();
    expectExpansionFollows(r.at(HFC_23, P::DENSITY, 2), r.at(HFC_23, P::DL_L, 2), &r.at(HFC_23, P::CTE, 2),
                           r.at(HFC_23, P::MTE, 2), 233, 293.16, 0.01, 0.01);
  }
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(HFC_32_DENSITY_ISOBARS[o]);
    const Fluids& r = run();
    expectExpansionFollows(r.at(HFC_32, P::DENSITY, 1, o), r.at(HFC_32, P::DL_L, 1, o), &r.at(HFC_32, P::CTE, 1, o),
                           r.at(HFC_32, P::MTE, 1, o), 253, o == 0 ? 293.16 : 313.16, 0.002, 0.002);
  }
  {
    SCOPED_TRACE("HFC-41");
    const Fluids& r = run();
    expectExpansionFollows(r.at(HFC_41, P::DENSITY, 1), r.at(HFC_41, P::DL_L, 1), nullptr, r.at(HFC_41, P::MTE, 1),
                           131, 309, 0.005, 0.005);
    expectBreakpoints(r.at(HFC_41, P::DL_L, 1), {131, 276, 309});
    expectBreakpoints(r.at(HFC_41, P::MTE, 1), {131, 276, 309});
  }
  // HFC-32's saturated-liquid MTE is the mean of its dL/L from 180 K.
  const BlockOfData& dll = run().at(HFC_32, P::DL_L, 2);
  const BlockOfData& mte = run().at(HFC_32, P::MTE, 2);
  EXPECT_DOUBLE_EQ(180, mte.getRefTemperatureK());
  for (double T = 210; T <= 351; T += 5) {
    const double mean = valueAt(dll, P::DL_L, T) / (T - 180);
    EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), 0.01 * mean) << T << " K";
  }
}

// Each specific heat is its record's ideal-gas heat capacity over the
// molecular weight.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, SpecificHeatsAreTheHeatCapacitiesPerGram) {
  expectSpecificHeatPair(HFC_23, 2, 70.0141);
  expectSpecificHeatPair(HFC_32, 2, 52.0236);
  expectSpecificHeatPair(HFC_41, 2, 34.0331);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P109_Cp_1974),
            str(run().at(HFC_41, P::HEAT_CAPACITY, 2).getReference()));
}

// The stated points of the sources' curves: HFC-23's vapour pressure meets
// at 189 K with 671.24 mm Hg from either segment, its ideal gas 8.101
// cal/(mol-K) at 100 K; HFC-32's saturated liquid has expanded by 0.381 at
// 351 K from 180 K, its 2.5 MPa liquid's viscosity 1.599e-4 Pa-s at 273 K.
TEST(OrganicsHydrocarbonsP079_Fluoromethanes, TheSourcesStatedPoints) {
  const BlockOfData& vp = run().at(HFC_23, P::VAPOR_PRESSURE, 1);
  FormattedEquation left, right;
  left.setEquation(1.0, P::VAPOR_PRESSURE, 0, vp.getEquationType(), vp.getEquation(0), false, 1.0);
  right.setEquation(1.0, P::VAPOR_PRESSURE, 0, vp.getEquationType(), vp.getEquation(1), false, 1.0);
  EXPECT_NEAR(671.24, left.value(189), 0.01);
  EXPECT_NEAR(671.24, right.value(189), 0.01);
  EXPECT_NEAR(759.2, valueAt(vp, P::VAPOR_PRESSURE, 191.1), 0.05);
  EXPECT_NEAR(8.101, valueAt(run().at(HFC_23, P::HEAT_CAPACITY, 2), P::HEAT_CAPACITY, 100), 5e-4);
  EXPECT_NEAR(0.11571, valueAt(run().at(HFC_23, P::SPECIFIC_HEAT, 2), P::SPECIFIC_HEAT, 100), 5e-6);
  EXPECT_NEAR(0.381, valueAt(run().at(HFC_32, P::DL_L, 2), P::DL_L, 351), 5e-4);
  EXPECT_NEAR(0, valueAt(run().at(HFC_32, P::DL_L, 2), P::DL_L, 180), 1e-6);
  EXPECT_NEAR(1.599e-4, valueAt(run().at(HFC_32, P::VISCOSITY, 1, 0), P::VISCOSITY, 273), 5e-8);
  EXPECT_NEAR(1.273e-4, valueAt(run().at(HFC_32, P::VISCOSITY, 1, 0), P::VISCOSITY, 293.16), 5e-8);
}

}  // namespace
