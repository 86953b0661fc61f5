// The nitriles (zDefineOrganicsHydrocarbonsP065): the separator, acetonitrile
// and acrylonitrile in append order with their identity; every set of the
// liquid, counted by property, acetonitrile's density family and viscosity
// at orientation level only; each isobar series with its labels, notes (the
// label, the temperature the measurements were carried down from, the
// derivation or the viscometer), reference, fit, range and version; the
// phase-level sets and acrylonitrile's density as stored.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP062_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p062;
namespace p060 = OrganicsHydrocarbonsTest::p060;
using E = EquationTypeEnums::EquationFitTypes;

constexpr int RECORDS = 3;

/// A nitrile's identity: name, designations, other names, the C H N
/// composition, the two points; no note.
struct Nitrile {
  int position;
  long uid;
  const char* name;
  std::string cas, ec;
  const char* otherNames;
  double carbons, hydrogens, nitrogens;
  double Tmp, Tbp;
  int curves, singles;
};

TEST(OrganicsHydrocarbonsP065_Nitriles, TheRecordsInAppendOrder) {
  EXPECT_EQ(run65().start() + RECORDS, run65().end());
  p060::expectSeparator(run65(), 0, "C H");
  const Nitrile NITRILES[] = {
      {1, ACETONITRILE, "CC(C2H3N)CC (acetonitrile)", str(CASNumbers::ACETONITRILE), str(ECNumbers::ACETONITRILE),
       "CH3CN Cyanomethane Ethyl nitrile Methanecarbonitrile Methyl cyanide MeCN ACN", 2, 3, 1, 229, 355, 96, 0},
      {2, ACRYLONITRILE, "CC(C3H3N)CC (acrylonitrile)", "107-13-1", "203-466-5", "CH2CHCN Prop-2-enenitrile", 3, 3, 1,
       191, 350, 1, 1}};
  EXPECT_EQ("75-05-8", str(CASNumbers::ACETONITRILE));
  EXPECT_EQ("200-835-2", str(ECNumbers::ACETONITRILE));
  for (const Nitrile& n : NITRILES) {
    SCOPED_TRACE(n.name);
    const Material& m = run65().record(n.position);
    EXPECT_EQ(n.uid, m.getUniqueID());
    EXPECT_EQ(n.name, str(m.getFullName()));
    EXPECT_EQ(n.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(n.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(n.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H N", str(m.getElementFamily()));
    const std::string compo = IntermetallicsTest::compositionOf(
        IntermetallicsTest::Compo::WITH_MW, {{5, n.carbons}, {0, n.hydrogens}, {6, n.nitrogens}});
    EXPECT_EQ(compo, str(m.getComposition()));
    // The molecular weight is the number the composition prints.
    const size_t mw = compo.find("MW = ");
    ASSERT_NE(std::string::npos, mw);
    EXPECT_DOUBLE_EQ(std::stod(compo.substr(mw + 5)), m.getMolecularWeight());
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ("", str(m.getChemicalCompoundName()));
    EXPECT_DOUBLE_EQ(n.Tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(n.Tbp, m.getTbp());
    EXPECT_EQ(n.curves, countSets(m).curves);
    EXPECT_EQ(n.singles, countSets(m).singles);
    expectLiquidSetsOnly(run65(), n.position);
  }
  // About 41 and 53 g/mol.
  EXPECT_NEAR(41.05, run65().record(1).getMolecularWeight(), 0.02);
  EXPECT_NEAR(53.06, run65().record(2).getMolecularWeight(), 0.02);
}

// Acetonitrile's density, dL/L, MTE and CTE exist at 16 orientations and
// its viscosity at 30, none at phase level; its only phase-level sets are
// the conductivity and the surface tension.
TEST(OrganicsHydrocarbonsP065_Nitriles, AcetonitrilesSetsByProperty) {
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) expectOrientationsOnly(run65(), ACETONITRILE, p, 16);
  expectOrientationsOnly(run65(), ACETONITRILE, P::VISCOSITY, 30);
  int phaseLevel = 0;
  DataTest::forEachDataSet(run65().record(1), [&](int p, int, int o, const BlockOfData&) {
    if (o >= 0) return;
    ++phaseLevel;
    EXPECT_TRUE(p == P::THERMAL_CONDUCTIVITY || p == P::SURFACE_TENSION) << p;
  });
  EXPECT_EQ(2, phaseLevel);
  EXPECT_EQ(2, countSets(run65().record(1), P::THERMAL_CONDUCTIVITY).all() +
                   countSets(run65().record(2), P::THERMAL_CONDUCTIVITY).all());
}

// Every isobar's label and note: orientation 0 the one-atmosphere label,
// the others "at" and their pressure; the density family's notes carry the
// measurements from 25 C to 20 C up to 300 MPa and from 50 C above, the
// expansion adding its derivation; the viscosity's carry the 25 C phrase and
// the viscometer up to 325 MPa and the viscometer alone above, from 323 K.
TEST(OrganicsHydrocarbonsP065_Nitriles, TheIsobarSeriesAndTheirTexts) {
  const std::string from25 = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C),
                    from50 = ", " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C),
                    density = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                    sinker = ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_1992_VISCO_BASE_NOTE),
                    source = str(ReferencesInternationalJournalOfThermophysics::IJTP_IX_1992);
  const E POLY = EquationTypeEnums::POLYNOMINAL, ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;
  for (int o = 0; o < 16; ++o) {
    const std::string l = label(PD, o), carried = l + (o <= 11 ? from25 : from50);
    expectIsobar(run65(), ACETONITRILE, P::DENSITY, o, l, {carried, source, 0, POLY, "982", 293, 373.16});
    expectIsobar(run65(), ACETONITRILE, P::DL_L, o, l, {carried + density, source, 293, POLY, "982", 293, 373.16});
    expectIsobar(run65(), ACETONITRILE, P::MTE, o, l, {carried + density, source, 293, POLY, "982", 293, 373.16});
    expectIsobar(run65(), ACETONITRILE, P::CTE, o, l, {carried + density, source, 0, POLY, "982", 293, 373.16});
  }
  for (int o = 0; o < 30; ++o) {
    const std::string l = label(PV, o);
    expectIsobar(run65(), ACETONITRILE, P::VISCOSITY, o, l,
                 o <= 22 ? IsobarTexts{l + from25 + sinker, source, 0, ARRHENIUS, "982", 293, 373.16}
                         : IsobarTexts{l + sinker, source, 0, ARRHENIUS, "982", 323, 373.16});
  }
  // The two lists number their pressures differently: 20 MPa and 5 MPa at
  // orientation 1, 500 MPa at 15 and at 29.
  EXPECT_EQ(label(PD, 15), label(PV, 29));
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("20 MPa")), label(PD, 1));
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("5 MPa")), label(PV, 1));
  EXPECT_EQ("17157|26|1|29", str(run65().at(ACETONITRILE, P::VISCOSITY, LIQUID_SLOT, 29).getDatasetUniqueIdentifierStr()));
}

// The phase-level sets: the conductivities of the 2021 handbook (version
// 988), the surface tension of the 1972 review (990), acrylonitrile's
// density 0.81 of the chemical-hazard database's page, with empty notes.
TEST(OrganicsHydrocarbonsP065_Nitriles, ThePhaseLevelSets) {
  for (long uid : {ACETONITRILE, ACRYLONITRILE}) {
    SCOPED_TRACE(uid);
    const BlockOfData& k = run65().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID_SLOT);
    expectBreakpoints(k, {248, 323.16});
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ("", str(k.getNote()));
    EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& st = run65().at(ACETONITRILE, P::SURFACE_TENSION, LIQUID_SLOT);
  expectBreakpoints(st, {273, 333.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ("", str(st.getNote()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
  const BlockOfData& rho = run65().at(ACRYLONITRILE, P::DENSITY, LIQUID_SLOT);
  EXPECT_TRUE(rho.isSinglePointData());
  expectBreakpoints(rho, {293.15, 293.15});
  EXPECT_EQ("8.10000000E-01", str(rho.getEquation(0)));
  EXPECT_EQ(p060::databasePage("4849"), str(rho.getReference()));
  EXPECT_EQ("", str(rho.note));  // as stored; shown with the room-temperature remark
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ("1735|24|1|-1", str(rho.getDatasetUniqueIdentifierStr()));
}

}  // namespace
