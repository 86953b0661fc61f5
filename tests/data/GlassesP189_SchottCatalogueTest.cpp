// The Schott optical glasses of zDefineGlassesP189: the boron crowns N-BK7HT, N-BK7HTi and N-BK10, the flint N-F2
// and the fluorine crown N-FK5, each named by its glass code, with the data sheet's room-temperature values,
// expansion, density, conductivity and melt, the index at four temperatures and three wavelengths and the internal
// transmission of 25 and 10 mm; the high-transmission grades of N-BK7 (zDefineGlassesP188) with its rows but for the
// 20 C index's first zone and the transmission; N-FK5 without an element family.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_BK7HT = 10669, N_BK7HTI = 10670, N_BK10 = 10671, N_F2 = 10720, N_FK5 = 10662, N_BK7 = 1430;
const long GLASSES[] = {N_BK7HT, N_BK7HTI, N_BK10, N_F2, N_FK5};

const Glasses& classP189() { return oharaClass(189, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_BK7HT, "Schott N-BK7HT", 14, 4}, {N_BK7HTI, "Schott N-BK7HTi", 14, 4}, {N_BK10, "Schott N-BK10", 13, 4},
    {N_F2, "Schott N-F2", 15, 6}, {N_FK5, "Schott N-FK5", 15, 6}};
// clang-format on

TEST(GlassesP189_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP189();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(71, total.curves);
  EXPECT_EQ(24, total.singles);
  for (long uid : {N_BK7HT, N_BK7HTI, N_BK10, N_F2}) expectSchottCodedGlass(g, uid);
  // N-FK5: a coded glass without an element family.
  const Material& fk5 = g.byId(N_FK5);
  EXPECT_TRUE(str(fk5.getElementFamily()).empty());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(str(fk5.getOtherNames()).substr(0, 10).c_str())),
            str(fk5.getMaterialNote()));
  EXPECT_EQ(str(fk5.getOtherNames()).substr(11), str(fk5.getComposition()));
  expectSchottSets(g, N_FK5);
  for (long uid : {N_BK7HT, N_BK7HTI, N_BK10}) {
    for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
      EXPECT_EQ(nullptr, g.find(uid, p, 0)) << uid << ", " << p;
  }
  EXPECT_EQ(nullptr, g.find(N_BK10, P::VISCOSITY, 1));
}

TEST(GlassesP189_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP189();
  for (long uid : GLASSES) expectSchottCatalogueRecord(g, {uid});
  // N-FK5's two thicknesses start at 260 and 250 nm.
  EXPECT_EQ(260, g.at(N_FK5, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(250, g.at(N_FK5, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
}

// N-BK7HT and N-BK7HTi repeat N-BK7 in its code, Tg, expansion, density, melt and index but the 20 C curve, whose
// second and third zones they keep and whose first zone they shift by a constant, running it to 615 nm; they differ
// from each other only in the transmission, which keeps its first and third zones on breakpoints of its own.
TEST(GlassesP189_SchottCatalogue, TheHighTransmissionGradesOfNBk7) {
  const Glasses &g = classP189(), &p188 = oharaClass(188, 5);
  const Material& bk7 = p188.byId(N_BK7);
  for (long uid : {N_BK7HT, N_BK7HTI}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(bk7.getOtherNames()), str(g.byId(uid).getOtherNames()));
    EXPECT_EQ(bk7.getTg(), g.byId(uid).getTg());
    DataTest::forEachDataSet(bk7, [&](int property, int phase, int o, const BlockOfData& d) {
      const bool own = property == P::TRANSMISSION_VS_WL || (property == P::REFRACTIVE_INDEX_VS_WL && o == 1) ||
                       property == P::THERMAL_CONDUCTIVITY || property == P::SPECIFIC_HEAT ||
                       property == P::THERMAL_DIFFUSIVITY || property == P::ELASTIC_MODULUS;
      if (!own) {
        EXPECT_EQ(setTexts(d), setTexts(g.at(uid, property, phase, o))) << property << ", " << o;
      }
    });
    expectSchottShiftedFirstZone(p188.at(N_BK7, P::REFRACTIVE_INDEX_VS_WL, 0, 1),
                                 g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1), 610, 615);
  }
  DataTest::forEachDataSet(g.byId(N_BK7HT), [&](int property, int phase, int o, const BlockOfData& d) {
    EXPECT_EQ(property != P::TRANSMISSION_VS_WL, setTexts(d) == setTexts(g.at(N_BK7HTI, property, phase, o)))
        << property;
  });
  for (int q : {0, 1}) {
    const BlockOfData &ht = g.at(N_BK7HT, P::TRANSMISSION_VS_WL, q, 0),
                      &hti = g.at(N_BK7HTI, P::TRANSMISSION_VS_WL, q, 0);
    for (int k : {0, 2}) EXPECT_EQ(str(ht.getEquation(k)), str(hti.getEquation(k))) << q << ", " << k;
    EXPECT_NE(ht.getTemperature(1), hti.getTemperature(1)) << q;
    EXPECT_NE(ht.getTemperature(3), hti.getTemperature(3)) << q;
  }
  // The 10 mm set of N-BK7HT a constant from 700 to 1060 nm.
  EXPECT_EQ(std::string::npos, str(g.at(N_BK7HT, P::TRANSMISSION_VS_WL, 1, 0).getEquation(4)).find('x'));
}

// The 20 C index of N-BK10 names the data sheet, that of the others the overview file; the other index curves and the
// transmission name the overview file, every other set the data sheet.
TEST(GlassesP189_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP189(), {std::begin(GLASSES), std::end(GLASSES)}, {N_BK10});
}

}  // namespace
