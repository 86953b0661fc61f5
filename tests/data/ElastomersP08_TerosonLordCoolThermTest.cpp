// The TEROSON MS 5590 sealant and the LORD CoolTherm gels, adhesive and
// encapsulants of zDefineElastomersP08: the records behind their three
// separators, the gels' storage moduli, the resistivity pairs and their
// notes, the psi values converted as they are written, and the expansion
// sets of the data sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 14;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY;

const Elastomers& run() { return classRun(8, 23, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {11090, -1, 11623, 11624, 11625, 11626, -1, 11627, -1, 11613, 11611, 11614, 11612, 11615};

// Every record is tagged "C"; TEROSON MS 5590 alone is a modified silane
// polymer with other names; the glass transitions are the Celsius values
// plus 273.15 as computed in doubles.
TEST(ElastomersP08_TerosonLordCoolTherm, AppendsFourteenRecordsInOrder) {
  expectRecords(run(), IDS, [](const Material& m) {
    const bool ms = m.getUniqueID() == 11090;
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(ms ? 24 : 91, (int)m.getGenericPolymerType());
    EXPECT_EQ(ms, !str(m.getOtherNames()).empty());
    EXPECT_EQ(m.getUniqueID() == 11626 || ms ? 0 : 1, expectConductivityMirrorsResistivity(m));
  });
  expectFillerAndTg(run(), IDS, {},
                    {{11090, -80 + 273.15},
                     {11623, -121 + 273.15},
                     {11624, -121 + 273.15},
                     {11625, -121 + 273.15},
                     {11626, -110 + 273.15}});
  EXPECT_EQ(-80 + 273.15, run().byId(11090).getTg());
}

// The gels give a storage modulus; MG-120 and MG-122 differ in nothing else.
TEST(ElastomersP08_TerosonLordCoolTherm, GelStorageModuli) {
  for (long uid : {11623L, 11624L, 11625L, 11626L}) {
    EXPECT_EQ("storage modulus", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_EQ("storage modulus", givenNote(run().at(uid, P::ELASTIC_MODULUS, 0))) << uid;
    EXPECT_LT(valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 296), 1e-4) << uid;
  }
  EXPECT_EQ(nullptr, run().find(11627, P::ELASTIC_MODULUS, 0));
  int sets = 0;
  DataTest::forEachDataSet(run().byId(11623), [&](int p, int q, int o, const BlockOfData& d) {
    ++sets;
    const BlockOfData* twin = DataTest::dataSet(run().byId(11625), p, q, o);
    ASSERT_NE(nullptr, twin) << p;
    EXPECT_EQ(p != P::ELASTIC_MODULUS, sameCurve(d, *twin)) << p;
  });
  EXPECT_EQ(9, sets);
}

// The notes of the resistivity pairs: none, the test standard, or a
// minimum that the conductivity restates as a maximum.
TEST(ElastomersP08_TerosonLordCoolTherm, ResistivityNotes) {
  EXPECT_EQ("", givenNote(run().at(11611, RES, 0)));
  EXPECT_EQ(RECIPROCAL, givenNote(run().at(11611, COND, 0)));
  for (long uid : {11613L, 11614L, 11612L}) EXPECT_EQ("ASTM(D257)ASTM", givenNote(run().at(uid, RES, 0))) << uid;
  EXPECT_EQ("minimum value, ASTM(D257)ASTM", givenNote(run().at(11615, RES, 0)));
  EXPECT_EQ(std::string("maximum value, ASTM(D257)ASTM, ") + RECIPROCAL, givenNote(run().at(11615, COND, 0)));
}

// Tensile strengths given in psi, stored in MPa; SC-309 gives no elongation.
TEST(ElastomersP08_TerosonLordCoolTherm, PsiValuesAreConverted) {
  const StoredValue converted[] = {
      {11611, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 170 * 0.006895},
      {11612, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 50 * 0.006895},
      {11615, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 313 * 0.006895},
  };
  expectStoredValues(run(), converted);
  EXPECT_EQ("ASTM D412", run().phaseLabel(11612, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(nullptr, run().find(11612, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO 37", run().phaseLabel(11090, P::PERCENT_ELONGATION, 0));
}

// Each material's cured density and expansion on 273 to 373.16 K (393.16 K
// for the sealant), the density lines the data sheets' own (within 5e-5
// g/cm3 of rho0 / (1 + dL/L)^3), the uncured density at phase 1.
TEST(ElastomersP08_TerosonLordCoolTherm, ExpansionSetsFollowTheStatedCoefficient) {
  const Expansion sets[] = {
      {11090, 1.39e-4, 1.41, 273, 393.16, 5e-5},     {11623, 2.32e-4, 2.577708, 273, 373.16, 5e-5},
      {11624, 2.32e-4, 2.567678, 273, 373.16, 5e-5}, {11626, 1.78e-4, 2.908699, 273, 373.16, 5e-5},
      {11627, 1.6e-4, 2.808399, 273, 373.16, 5e-5},  {11613, 1.6e-4, 2.106299, 273, 373.16, 5e-5},
      {11611, 2.0e-4, 2.156449, 273, 373.16, 5e-5},  {11614, 2.0e-4, 1.504499, 273, 373.16, 5e-5},
      {11612, 1.9e-4, 1.664979, 273, 373.16, 5e-5},  {11615, 1.1e-4, 3.1093, 273, 373.16, 5e-5},
  };
  expectExpansions(run(), sets);
  for (const Expansion& e : sets) {
    EXPECT_EQ("uncured material", givenNote(run().at(e.uid, P::DENSITY, 1))) << e.uid;
    EXPECT_EQ("liquid", run().phaseLabel(e.uid, P::DENSITY, 1)) << e.uid;
  }
  EXPECT_EQ("limited data, cured 1 h at $$125C$$ with CoolTherm SC-320 hardener",
            givenNote(run().at(11615, P::MTE, 0)));
}

}  // namespace
