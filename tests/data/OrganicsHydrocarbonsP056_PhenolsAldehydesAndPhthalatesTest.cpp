// The phenols, aldehydes and phthalates (zDefineOrganicsHydrocarbonsP056):
// the records in append order with the four separators, each phenol's
// identity, density and vapour pressure, hexanitrobenzene's ideal gas; the
// later groups' identities, critical points, densities and conductivities;
// diethyl phthalate's solid forms and their specific heats, the
// diffusivities, butanal's and propylene oxide's expansion, phases and
// joined sources; the vapour pressures at the boiling points.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/OrganicsHydrocarbonsP056_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p056::Phenol;
using OrganicsHydrocarbonsTest::p056::run;

// These four IDs name the materials that are looked up by unique ID rather than by append
// position, so their checks do not depend on where the class places them.
constexpr long HEXANITROBENZENE = 18230, DEP = 14673, BUTANAL = 17557, PROPYLENE_OXIDE = 17728;
// The three labels a phenol's vapour pressure may carry at phase 1. The choice also fixes the
// expected note: p056::expectPhenol wants the label repeated as the note for SAT, but an empty
// note for LIQ and ENT. LIQ and SAT serve again for the density phases of butanal and propylene
// oxide.
const std::string LIQ = str(PhaseOrientationNames::LIQUID_PHASE);
const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
const std::string ENT = str(PhaseOrientationNames::ENTIRE_RANGE_VP);

// The CAMEO reference as the records store it: the root name, then the address with the record
// number as its last part, with nothing put between them. The result is compared as a whole
// string, so a changed space or slash fails the tests. cameo(291), for example, ends in the digits
// 291.
std::string cameo(int record) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/" +
         std::to_string(record);
}
// Two references joined as one text, in the order given. The separator is taken from
// NoteAndReference rather than typed here, so the expectation follows it if it changes; swapping a
// and b gives a different string and fails.
std::string both(const std::string& a, const std::string& b) {
  return a + str(NoteAndReference::getReferenceSeparator()) + b;
}

// Append order is checked by position, not by ID: 18201 stands at position 15 between 18211 and
// 18212, so sorting the rows or the definitions by ID would break the match.
TEST(OrganicsHydrocarbonsP056_PhenolsAldehydesAndPhthalates, ThePhenolsInAppendOrder) {
  // After the identity come the density's phase, value and reference, then the vapour pressure's
  // label and breakpoints. Phase 0 expects a solid and 1 a liquid, while -1 skips the density
  // checks, as for 4-sec-butylphenol. Two breakpoints mean one fitted segment and three mean two:
  // {343, 432, 524} changes polynomial at 432 K. Position 22 is left out on purpose.
  const Phenol PHENOLS[] = {
    {0, {18196, "CC(C10H8O)CC (2-naphthol)", "135-19-3", "205-182-7", "2-hydroxynaphthalene naphthalen-2-ol beta-naphthol", 10, 8, 1, 395, 560, 144.17, 2}, 0, 1.28, "https://pubchem.ncbi.nlm.nih.gov/compound/2-naphthol", LIQ, {402, 560}},
    {1, {18197, "CC(C10H14O)CC (4-sec-butylphenol)", "99-71-8", "202-781-5", "p-sec-Butylphenol 4-(1-Methylpropyl)phenol 4-(2-Butyl)phenol 4-butan-2-ylphenol", 10, 14, 1, 326.15, 408.15, 150.22, 1}, -1, 0, "", SAT, {344, 515}},
    {2, {18198, "CC(C10H14O)CC (2-tert-butylphenol)", "88-18-6", "201-807-2", "2-(tert-butyl)phenol 2-t-Butylphenol", 10, 14, 1, 266.15, 496.15, 150.22, 2}, 1, 0.98, "https://pubchem.ncbi.nlm.nih.gov/compound/2-tert-butylphenol", LIQ, {408, 496}},
    {3, {18199, "CC(C10H14O)CC (4-tert-butylphenol)", "98-54-4", "202-679-0", "4-tert-Butylphenol 4-tert-butyl-phenol para-tertiary-butylphenol 4-tert-butyl phenol", 10, 14, 1, 371.15, 512.15, 150.22, 2}, 0, 1.04, "https://pubchem.ncbi.nlm.nih.gov/compound/4-tert-Butylphenol", ENT, {343, 432, 524}},
    {4, {18200, "CC(C10H14O)CC (3,5-diethylphenol)", "1197-34-8", "214-824-5", "", 10, 14, 1, 349.15, 521.15, 150.22, 2}, 0, 0.97, "", LIQ, {388, 512.15}},
    {5, {18202, "CC(C11H16O)CC (2-tert-butyl-4-methylphenol)", "2409-55-4", "", "2-tert-butyl-4-cresol 2-tert-Butyl-p-creso 4-Methyl-2-(2-methyl-2-propanyl)phenol", 11, 16, 1, 325.15, 517.15, 164.25, 2}, 0, 1, "", LIQ, {343, 506}},
    {6, {18203, "CC(C11H16O)CC (4-tert-butyl-3-methylphenol)", "2219-72-9", "215-579-7", "4-tert-Butyl-m-cresol Mono-tert-butyl-m-cresol 4-(1,1-Dimethylethyl)-3-methylphenol", 11, 16, 1, 385.15, 525.15, 164.25, 2}, 0, 0.98, "", ENT, {347, 432, 520.15}},
    {7, {18204, "CC(C12H10O)CC (2-phenylphenol)", "90-43-7", "201-993-5", "2-Hydroxybiphenyl Biphenyl-2-ol o-phenylphenol", 12, 10, 1, 333.15, 559.15, 170.21, 2}, 0, 1.21, "https://pubchem.ncbi.nlm.nih.gov/compound/2-Phenylphenol", LIQ, {373, 459, 548.15}},
    {8, {18205, "CC(C12H10O)CC (4-phenylphenol)", "92-69-3", "202-179-2", "4-Hydroxybiphenyl Biphenyl-4-ol p-phenylphenol [1,1'-Biphenyl]-4-ol", 12, 10, 1, 437.15, 581.15, 170.21, 2}, 0, 1.27, "https://pubchem.ncbi.nlm.nih.gov/compound/4-hydroxybiphenyl", LIQ, {450, 581.15}},
    {9, {18206, "CC(C12H18O)CC (2-tert-Butyl-4-ethylphenol)", "96-70-8", "202-526-8", "2-t-butyl-4-ethylphenol", 12, 18, 1, 296.15, 523.15, 178.27, 2}, 0, 1.5, "", LIQ, {349, 434, 521}},
    {10, {18207, "CC(C12H18O)CC (4-tert-butyl-2,5-xylenol)", "17696-37-6", "", "4-tert-Butyl-2,5-xylenol 2,5-Dimethyl-4-tert-butylphenol", 12, 18, 1, 344.15, 533.15, 178.27, 2}, 0, 0.94, "", LIQ, {361, 448, 533}},
    {11, {18208, "CC(C12H18O)CC (4-tert-butyl-2,6-xylenol)", "879-97-0", "212-910-7", "4-tert-Butyl-2,6-xylenol 2,6-Dimethyl-4-tert-butylphenol", 12, 18, 1, 355.15, 521.15, 178.27, 2}, 0, 0.92, "", ENT, {347, 512}},
    {12, {18209, "CC(C12H18O)CC (6-tert-butyl-2,4-xylenol)", "1879-09-0", "217-533-1", "2-tert-Butyl-4,6-dimethylphenol 2,4-Dimethyl-6-tert-butylphenol 6-tert-Butyl-2,4-xylenol Topanol A", 12, 18, 1, 296.15, 522.15, 178.27, 2}, 0, 1, "", LIQ, {343, 425, 510}},
    {13, {18210, "CC(C12H18O)CC (6-tert-butyl-3,4-xylenol)", "1445-23-4", "215-891-3", "", 12, 18, 1, 319.15, 531.15, 178.27, 2}, 0, 0.95, "", LIQ, {357, 438, 523}},
    {14, {18211, "CC(C12H18O)CC (2,4-diisopropylphenol)", "2934-05-6", "220-906-1", "2,4-di(propan-2-yl)phenol", 12, 18, 1, 0, 370.15, 178.27, 2}, 0, 0.98, "https://commonchemistry.cas.org/detail?cas_rn=2934-05-6&search=2934-05-6", SAT, {395, 528.15}},
    {15, {18201, "CC(C13H20O)CC (4-(1,1,2,2-Tetramethylpropyl)phenol)", "72861-06-4", "", "4-(2,3,3-Trimethyl-2-butanyl)phenol", 13, 20, 1, 0, 549.15, 192.3, 2}, 0, 0.94, "", SAT, {473, 565}},
    {16, {18212, "CC(C14H14O)CC (2-phenylethylphenol)", "7294-84-0", "", "2-(2-phenylethyl)phenol o-Phenethylphenol", 14, 14, 1, 355.15, 448.15, 198.264, 2}, 0, 1.1, "", SAT, {442, 523.5}},
    {17, {18213, "CC(C14H14O)CC (4-phenylethylphenol)", "1988-89-2", "217-864-1", "4-(1-phenylethyl)phenol p-Phenethylphenol", 14, 14, 1, 355.15, 448.15, 198.264, 2}, 0, 1.1, "", SAT, {447, 523.5}},
    {18, {18214, "CC(C6H6O2)CC (1,2-dihydroxybenzene)", "120-80-9", "204-427-5", "Catechol bis(1,2-dihydroxybenzene) Benzene-1,2-diol Pyrocatechol 2-Hydroxyphenol o-Benzenediol o-Dihydroxybenzene", 6, 6, 2, 378, 518.6, 110.11, 2}, 0, 1.3, "https://pubchem.ncbi.nlm.nih.gov/compound/catechol", LIQ, {378, 518.5}},
    {19, {18215, "CC(C6H6O2)CC (1,3-dihydroxybenzene)", "108-46-3", "203-585-2", "benzene-1,3-diol m-Hydroquinone resorcinol", 6, 6, 2, 383, 522, 110.11, 2}, 0, 1.2, "https://pubchem.ncbi.nlm.nih.gov/compound/resorcinol", SAT, {383, 443, 550}},
    {20, {18216, "CC(C6H6O2)CC (1,4-dihydroxybenzene)", "123-31-9", "204-617-8", "benzene-1,4-diol hydroquinone Quinol", 6, 6, 2, 444, 504, 110.11, 2}, 0, 1.33, "https://pubchem.ncbi.nlm.nih.gov/compound/hydroquinone", ENT, {432, 559.15}},
    {21, {18217, "CC(C6H6O3)CC (pyrogallol)", "87-66-1", "201-762-9", "benzene-1,2,3-triol 1,2,3-trihydroxybenzene pyrogallic acid", 6, 6, 3, 407, 583, 126.11, 2}, 0, 1.45, "https://pubchem.ncbi.nlm.nih.gov/compound/pyrogallol", LIQ, {450, 582.15}},
    // hexanitrobenzene: its own checks below
    {23, {18218, "CC(C7H8O2)CC (quaiacol)", "90-05-1", "201-964-7", "o-Methoxyphenol 2-Hydroxyanisole Guaiastil", 7, 8, 2, 301, 478, 124.139, 2}, 0, 1.13, "https://pubchem.ncbi.nlm.nih.gov/compound/guaiacol", LIQ, {355, 478}},
    {24, {18219, "CC(C12H10O2)CC (2,2'-diphenol)", "1806-29-7", "217-303-0", "2,2'-Dihydroxybiphenyl Biphenyl-2,2'-diol", 12, 10, 2, 383, 588, 186.21, 2}, 0, 1.6, "", SAT, {444, 598.15}},

  };
  // No trace is set here because expectPhenol sets its own with the material's name.
  for (const Phenol& r : PHENOLS) p056::expectPhenol(r);
  // Hexanitrobenzene fills the gap at position 22. It cannot be a Phenol row, as it contains
  // nitrogen and has an ideal gas heat capacity instead of a vapour pressure.
  const Material& h = run().record(22);
  EXPECT_EQ(HEXANITROBENZENE, h.getUniqueID());
  EXPECT_EQ("C N O", str(h.getElementFamily()));
  // Each pair is an element and its number of atoms, the element counted from zero and so one
  // below its atomic number: 5 is carbon, 6 nitrogen and 7 oxygen. The pairs read C6N6O12, whose
  // weight of about 348.1 g/mol agrees with the next check.
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {6, 6}, {7, 12}}),
            str(h.getComposition()));
  EXPECT_DOUBLE_EQ(348.099, h.getMolecularWeight());
  EXPECT_DOUBLE_EQ(533, h.getTmp());
  // The three are the density, the heat capacity and the specific heat read below, so a further
  // set on this record fails here even if nothing else looks at it.
  EXPECT_EQ(3, countSets(h).all());
  // find is used where absence is the expected result, since it reports a missing set as a null
  // pointer.
  EXPECT_EQ(nullptr, run().find(HEXANITROBENZENE, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("https://en.wikipedia.org/wiki/Hexanitrobenzene", str(run().at(HEXANITROBENZENE, P::DENSITY, 0).getReference()));
  // Phase 2 holds the ideal gas here. Four breakpoints make three segments, which join at 200 K
  // and 600 K.
  const BlockOfData& hc = run().at(HEXANITROBENZENE, P::HEAT_CAPACITY, 2);
  expectBreakpoints(hc, {50, 200, 600, 1500});
  EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_NON_HYDROCARBONS_SUPPLEMENT_88_2002), str(hc.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(HEXANITROBENZENE, P::HEAT_CAPACITY, 2));
  // The divisor is the record's own molecular weight from above; changing one without the other
  // breaks the tie between the two sets.
  expectSpecificHeatOf(hc, run().at(HEXANITROBENZENE, P::SPECIFIC_HEAT, 2), 348.099, 1e-8);
}

TEST(OrganicsHydrocarbonsP056_PhenolsAldehydesAndPhthalates, SeparatorsAndCounts) {
  // The class must append exactly 41 records, which makes positions 0 to 40 the whole range that
  // the tests may address.
  EXPECT_EQ(run().start() + p056::RECORDS, run().end());
  // Totals over all records, separators included, which add nothing. A set added or lost anywhere
  // in the class changes one of them, so they must be updated along with the data; a curve
  // replaced by a single value moves both.
  int curves = 0, singles = 0;
  for (int i = 0; i < p056::RECORDS; ++i) {
    curves += countSets(run().record(i)).curves;
    singles += countSets(run().record(i)).singles;
  }
  EXPECT_EQ(76, curves);
  EXPECT_EQ(34, singles);
  // The separators split the class into groups at positions 0 to 24 (the phenols), 26 to 28, 30 to
  // 32, 34 to 37 and 39 to 40. Inserting a material shifts the later positions here and in the
  // tables.
  for (int position : {25, 29, 33, 38}) {
    const Material& s = run().record(position);
    // A separator is an ordinary Material record marked by the ID -1 and the break string as its
    // name. It has a family but no data sets.
    EXPECT_EQ(-1, s.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
    EXPECT_EQ("C H", str(s.getElementFamily()));
    EXPECT_EQ(0, countSets(s).all());
  }
  // The last position holds 2-ethoxyethanol, which ties the record count to a known material.
  EXPECT_EQ(17628, run().record(40).getUniqueID());
}

// The later groups: identity, the liquid density as one value and the
// conductivity of the 2021 handbook (glycidyl butyrate a vapour pressure).
TEST(OrganicsHydrocarbonsP056_PhenolsAldehydesAndPhthalates, AldehydesPhthalatesAndEthers) {
  // The version string is expected on both the density and the conductivity of the row, so the two
  // sets must carry the same history.
  struct Row {
    int position;
    Identity id;
    double density;
    int cameoRecord;  // 0: no reference
    const char* version;
  };
  // Positions 31, 34 and 39 have no row: diethyl phthalate, butanal and propylene oxide fill them
  // and have tests of their own below.
  const Row ROWS[] = {
      {26, {17742, "CC(C6H12O3)CC (paraldehyde)", "123-63-7", "204-639-8", "PCHO elaldehyde paral", 6, 12, 3, 285, 401, 132.159, 2}, 0.994, 1278, "990"},
      {27, {1727, "CC(C7H6O)CC (benzaldehyde)", "100-52-7", "231-959-5", "C6H5CHO", 7, 6, 1, 247, 452, 106.12, 2}, 1.046, 216, "988"},
      {28, {18448, "CC(C7H12O3)CC (glycidyl butyrate)", "65031-96-1", "", "", 7, 12, 3, 0, 471.5, 144.17, 2}, 1.02, 0, "988"},
      {30, {17620, "CC(C10H10O4)CC (dimethyl phthalate)", "131-11-3", "205-011-6", "", 10, 10, 4, 273, 557, 194.19, 2}, 1.19, 4960, "988"},
      {32, {17596, "CC(C16H22O4)CC (dibutyl phthalate)", "84-74-2", "201-557-4", "DBP", 16, 22, 4, 238, 613, 278.35, 2}, 1.05, 5717, "988"},
      {35, {17744, "CC(C5H10O)CC (pentanal)", "110-62-3", "203-784-4", "amyl aldehyde valeral valeraldehyde", 5, 10, 1, 182, 375, 86.13, 2}, 0.811, 4752, "990"},
      {36, {17661, "CC(C7H14O)CC (heptanal)", "111-71-7", "203-898-4", "N-heptaldehyde", 7, 14, 1, 230, 426, 114.187, 2}, 0.85, 11981, "988"},
      {37, {17590, "CC(C10H20O)CC (decanal)", "112-31-2", "203-957-4", "", 10, 20, 1, 290, 480, 156.27, 2}, 0.83, 8495, "988"},
      {40, {17628, "CC(C4H10O2)CC (2-ethoxyethanol)", "110-80-5", "203-804-1", "Ethyl cellosolve", 4, 10, 2, 203, 408, 90.12, 3}, 0.931, 3413, "988"},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.id.name);
    expectIdentity(run().record(r.position), r.id);
    const BlockOfData& rho = run().at(r.id.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 293.15));
    // A record number of 0 expects an empty reference, not a CAMEO reference ending in 0; glycidyl
    // butyrate is the one row that uses it.
    EXPECT_EQ(r.cameoRecord ? cameo(r.cameoRecord) : "", str(rho.getReference()));
    EXPECT_EQ(r.version, str(rho.getAddEditHistoryVersionStr()));
    // Looked up with find because one of the rows has no conductivity, and that absence is itself
    // checked.
    const BlockOfData* k = run().find(r.id.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    // Glycidyl butyrate must leave the loop before the assertion below, which would otherwise end
    // the test at this row.
    if (r.id.uid == 18448) {
      EXPECT_EQ(nullptr, k);
      continue;
    }
    // A fatal assertion, because k is dereferenced next. When it fails, the remaining rows and the
    // note checks after the loop do not run.
    ASSERT_NE(nullptr, k);
    EXPECT_EQ(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021), str(k->getReference()));
    EXPECT_EQ(r.version, str(k->getAddEditHistoryVersionStr()));
  }
  // Paraldehyde's conductivity also has to state that it was extrapolated from 25 C to 20 C.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), str(run().at(17742, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getNote()));
  // The label takes the critical temperature in kelvin, then the critical pressure in MPa: 666.5 K
  // and 3.214 MPa for glycidyl butyrate. Dimethyl phthalate, at position 30, is expected to have
  // no such note.
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(666.5, 3.214)), str(run().record(28).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(524.2, 4.1)), str(run().record(34).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(482.3, 4.92)), str(run().record(39).getMaterialNote()));
  EXPECT_EQ("", str(run().record(30).getMaterialNote()));
  // Glycidyl butyrate's curve is a polynomial in Arrhenius form, unlike the phenols' fits of ln p.
  // At 471.5 K, the temperature in its row, it gives 761.3 mm Hg, within 0.2 % of one atmosphere;
  // the tolerance of 0.1 pins the fit itself, not merely the boiling point.
  const BlockOfData& gb = run().at(18448, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, gb.getEquationType());
  EXPECT_EQ("992", str(gb.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(761.3, valueAt(gb, P::VAPOR_PRESSURE, 471.5), 0.1);
}

// The three solid forms of diethyl phthalate as orientations whose label is
// the note, one citation from one place on all eight caloric sets, each
// specific heat the heat capacity over 222.2 g/mol, and the diffusivity of
// the constant density.
TEST(OrganicsHydrocarbonsP056_PhenolsAldehydesAndPhthalates, DiethylPhthalateSolidFormsAndDiffusivity) {
  // The liquid's reference is the yardstick for the other caloric sets. The title is checked
  // first, as otherwise eight equally blank references would pass.
  const std::string citation = str(run().at(DEP, P::HEAT_CAPACITY, LIQUID_PHASE).getReference());
  EXPECT_NE(std::string::npos, citation.find("Diethyl Phthalate Crystal, Glass, and Liquid to 360 K"));
  // The order is that of the orientation indices 0, 1 and 2, so reordering the forms in the record
  // breaks the labels.
  const char* forms[] = {"crystalline", "quenched glass", "annealed glass"};
  // Two properties times three solid forms give six sets, and the liquid of each property, checked
  // at the end of the loop, brings them to eight.
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(forms[o]);
      const BlockOfData& d = run().at(DEP, p, 0, o);
      EXPECT_EQ(forms[o], run().orientationLabel(DEP, p, 0, o));
      EXPECT_EQ(forms[o], str(d.getNote()));
      EXPECT_EQ(citation, str(d.getReference()));
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    }
    // Without an orientation the lookup asks for data on the solid phase itself. There must be
    // none, because the solid is described only through its three forms.
    EXPECT_EQ(nullptr, run().find(DEP, p, 0));
    EXPECT_EQ(citation, str(run().at(DEP, p, LIQUID_PHASE).getReference()));
  }
  for (int o = 0; o < 3; ++o)
    expectSpecificHeatOf(run().at(DEP, P::HEAT_CAPACITY, 0, o), run().at(DEP, P::SPECIFIC_HEAT, 0, o), 222.2, 1e-8);
  expectSpecificHeatOf(run().at(DEP, P::HEAT_CAPACITY, LIQUID_PHASE), run().at(DEP, P::SPECIFIC_HEAT, LIQUID_PHASE), 222.2, 1e-8);
  // The note and the reference must both say that the diffusivity was calculated, and with a
  // constant density.
  const BlockOfData& td = run().at(DEP, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(td.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(td.getReference()));
  // The diffusivity is k / (density x specific heat). The conductivity is in W/(cm-K), the density
  // is 1.12 g/cm^3, and 4.184 turns cal/(g-K) into J/(g-K), which leaves cm^2/s. The density is
  // written out, not read from the record, to match the constant that the note declares. The
  // tolerance is 0.1 % of the value.
  for (double T : {273.0, 300.0, 360.0}) {
    const double a = valueAt(run().at(DEP, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), P::THERMAL_CONDUCTIVITY, T) /
                     (1.12 * valueAt(run().at(DEP, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(a, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 1e-3 * a) << T;
  }
}

// Butanal and propylene oxide: the density phases with their labels, the
// expansion of the liquid density, the specific heats, the diffusivity of
// the record's own sets and the joined sources.
TEST(OrganicsHydrocarbonsP056_PhenolsAldehydesAndPhthalates, ButanalAndPropyleneOxide) {
  // Phase numbers do not mean the same in both materials: phase 2 is the saturated vapour for
  // butanal but the saturated liquid for propylene oxide, whose vapour is at 4 and whose phases 1
  // and 3 stay empty. The label, not the number, tells what a density is.
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(BUTANAL, P::DENSITY, 2));
  EXPECT_EQ(LIQ, run().phaseLabel(BUTANAL, P::DENSITY, 1));
  EXPECT_EQ(SAT, run().phaseLabel(PROPYLENE_OXIDE, P::DENSITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(PROPYLENE_OXIDE, P::DENSITY, 4));
  EXPECT_EQ(nullptr, run().find(PROPYLENE_OXIDE, P::DENSITY, 1));
  EXPECT_EQ(nullptr, run().find(PROPYLENE_OXIDE, P::DENSITY, 3));
  // Each material is paired with the phase of its liquid density, since the expansion sets must
  // sit at the same phase as the density they come from. The first pair spells out its type
  // because the element type of the list is deduced from it.
  for (auto [uid, phase] : {std::pair<long, int>{BUTANAL, 1}, {PROPYLENE_OXIDE, 2}}) {
    SCOPED_TRACE(uid);
    expectExpansion(run().at(uid, P::DENSITY, phase), run().at(uid, P::DL_L, phase), run().at(uid, P::CTE, phase),
                    run().at(uid, P::MTE, phase), 2e-5, 2e-3, 1e-6);
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(run().at(uid, p, phase).getNote()));
  }
  // The divisors differ by source: 72.1066 g/mol for phases 0 and 1, 72.107 for the ideal gas. The
  // gap is about 5.5 parts in a million, which moves a specific heat of 0.343 cal/(g-K) by some
  // 2e-6, far more than the tolerance of 1e-8, so one shared weight would fail.
  expectSpecificHeatOf(run().at(BUTANAL, P::HEAT_CAPACITY, 0), run().at(BUTANAL, P::SPECIFIC_HEAT, 0), 72.1066, 1e-8);
  expectSpecificHeatOf(run().at(BUTANAL, P::HEAT_CAPACITY, 1), run().at(BUTANAL, P::SPECIFIC_HEAT, 1), 72.1066, 1e-8);
  expectSpecificHeatOf(run().at(BUTANAL, P::HEAT_CAPACITY, 2), run().at(BUTANAL, P::SPECIFIC_HEAT, 2), 72.107, 1e-8);
  // Here it is the liquid that uses the rounded weight, 58.08 g/mol, while the solid and the ideal
  // gas use 58.0798.
  expectSpecificHeatOf(run().at(PROPYLENE_OXIDE, P::HEAT_CAPACITY, 0), run().at(PROPYLENE_OXIDE, P::SPECIFIC_HEAT, 0), 58.0798, 1e-8);
  expectSpecificHeatOf(run().at(PROPYLENE_OXIDE, P::HEAT_CAPACITY, 1), run().at(PROPYLENE_OXIDE, P::SPECIFIC_HEAT, 1), 58.08, 1e-8);
  // The ideal gas lies under orientation 0, not at phase level, because its values belong to the
  // DL form; the specific heat's note must open with that label.
  expectSpecificHeatOf(run().at(PROPYLENE_OXIDE, P::HEAT_CAPACITY, 2, 0), run().at(PROPYLENE_OXIDE, P::SPECIFIC_HEAT, 2, 0), 58.0798, 1e-8);
  EXPECT_EQ("DL form", run().orientationLabel(PROPYLENE_OXIDE, P::HEAT_CAPACITY, 2, 0));
  EXPECT_EQ("DL form, " + str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE),
            str(run().at(PROPYLENE_OXIDE, P::SPECIFIC_HEAT, 2, 0).getNote()));
  expectDiffusivityOf(run().at(BUTANAL, P::THERMAL_DIFFUSIVITY, 1), run().at(BUTANAL, P::THERMAL_CONDUCTIVITY, 1),
                      run().at(BUTANAL, P::DENSITY, 1), run().at(BUTANAL, P::SPECIFIC_HEAT, 1), 3e-3);
  // The density comes from phase 2 while the other sets are at phase 1, as propylene oxide has no
  // density at phase 1.
  expectDiffusivityOf(run().at(PROPYLENE_OXIDE, P::THERMAL_DIFFUSIVITY, 1), run().at(PROPYLENE_OXIDE, P::THERMAL_CONDUCTIVITY, 1),
                      run().at(PROPYLENE_OXIDE, P::DENSITY, 2), run().at(PROPYLENE_OXIDE, P::SPECIFIC_HEAT, 1), 1e-3);
  // Butanal's conductivity combines two sources: the handbook comes first in the reference and
  // CAMEO second, and the history lists both versions with a space between them.
  const BlockOfData& k = run().at(BUTANAL, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(both(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021), cameo(291)), str(k.getReference()));
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
  EXPECT_EQ("988 990", str(k.getAddEditHistoryVersionStr()));
  const BlockOfData& cl = run().at(PROPYLENE_OXIDE, P::HEAT_CAPACITY, 1);
  EXPECT_EQ(both(str(ReferencesThermo::OXYGEN_COMPOUNDS_CONDENSED_PHYS_CHEM_REF_DATA_Cp_1985), cameo(5159)), str(cl.getReference()));
  // The specific heat is derived from the heat capacity, so it has to cite the same joined
  // sources.
  EXPECT_EQ(str(cl.getReference()), str(run().at(PROPYLENE_OXIDE, P::SPECIFIC_HEAT, 1).getReference()));
  // The viscosity is in Pa-s, so this is 0.419 mPa-s, held to 0.001 mPa-s.
  EXPECT_NEAR(4.19e-4, valueAt(run().at(BUTANAL, P::VISCOSITY, 1), P::VISCOSITY, 293.15), 0.01e-4);
}

// One atmosphere at the boiling point where a curve reaches it; the
// curves of two segments meet.
TEST(OrganicsHydrocarbonsP056_PhenolsAldehydesAndPhthalates, VapourPressuresAtTheBoilingPoint) {
  // lo and hi bound the vapour pressure in mm Hg at T, both ends included.
  struct Bp {
    long uid;
    double T, lo, hi;
  };
  // The bands are set curve by curve around 760 mm Hg, most of them 10 or 20 wide. That of
  // 2-naphthol, 755 to 758, lies wholly below 760 because its curve runs slightly under one
  // atmosphere at 560 K.
  const Bp BPS[] = {{18196, 560, 755, 758}, {18198, 496.15, 750, 770}, {18205, 581.15, 755, 765},
                    {18207, 533.15, 750, 770}, {18211, 528.15, 755, 765}, {18214, 518.6, 750, 770},
                    {18217, 582.15, 755, 765}, {18218, 478, 750, 770}, {BUTANAL, 348, 750, 770},
                    {PROPYLENE_OXIDE, 307.35, 755, 765}};
  for (const Bp& b : BPS) {
    SCOPED_TRACE(b.uid);
    const double p = valueAt(run().at(b.uid, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, b.T);
    EXPECT_GE(p, b.lo);
    EXPECT_LE(p, b.hi);
  }
  // These are the eight phenols with three breakpoints in the table of the first test. A phenol
  // that gains a second segment belongs in this list too, or its join goes unchecked.
  for (long uid : {18199L, 18203L, 18204L, 18206L, 18207L, 18209L, 18210L, 18215L}) {
    const BlockOfData& d = run().at(uid, P::VAPOR_PRESSURE, 1);
    // Index 1 is the inner breakpoint, where the segments join: 432 K for 4-tert-butylphenol.
    const double x = d.getTemperature(1);
    // Stepping 1e-7 K to either side makes the two calls use different segments, while the curve's
    // own slope adds next to nothing over that distance. What remains is the jump at the join,
    // allowed up to 0.2 % of the pressure there.
    EXPECT_NEAR(valueAt(d, P::VAPOR_PRESSURE, x - 1e-7), valueAt(d, P::VAPOR_PRESSURE, x + 1e-7),
                2e-3 * valueAt(d, P::VAPOR_PRESSURE, x)) << uid;
  }
}

}  // namespace
