// The iron-alloy texts as their sources state them: HY-80's and
// HY-100's shared resistivity polynomial, which reads the steel's ohm-cm as
// ohm-m, the 800H weldment plate's creep-rate note, 403Nb's notes led by
// "save data as for 403", the 416 fatigue notes A kept apart from notes B
// and TRIP 700's hot-rolled note joined as given.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineFeAlloysP039", 8976, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, 0, 0,
     "3.91025641E-19x5 - 1.06958916E-15x4 + 1.17443682E-12x3 - 5.75558159E-10x2 + 1.83859589E-07x + 1.51420693E-07"},
    {"zDefineFeAlloysP039", 1191, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 0,
     "3.91025641E-19x5 - 1.06958916E-15x4 + 1.17443682E-12x3 - 5.75558159E-10x2 + 1.83859589E-07x + 1.51420693E-07"},
    {"zDefineFeAlloysP134", 1073, Field::NOTE, P::CREEP_RATE, 0, 0, 0,
     "LL(0.5 inch)LL plate, ASTM B409-73 specification, minimum creep rate"},
    // 403Nb's notes led by "save data as for 403"; the 416 fatigue notes A kept apart
    // from notes B; TRIP 700's hot-rolled note joined as given
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::DL_L, 0, -1, 0,
     "save data as for 403, calculated from the mean coefficient of thermal expansion"},
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::CTE, 0, -1, 0,
     "save data as for 403, calculated from the mean coefficient of thermal expansion"},
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::MTE, 0, -1, 0,
     "save data as for 403"},
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::THERMAL_CONDUCTIVITY, 0, -1, 0,
     "save data as for 403, data interpolated between $$20C$$ and $$100C$$"},
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::ELASTIC_MODULUS, 0, -1, 0,
     "save data as for 403"},
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::BULK_MODULUS, 0, -1, 0,
     "save data as for 403, limited data, calculated from E and G, errors may be large"},
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::ELECTRICAL_RESISTIVITY, 0, -1, 0,
     "save data as for 403, limited data"},
    {"zDefineFeAlloysP094", 10218, Field::NOTE, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 0,
     "save data as for 403, limited data, calculated as the reciprocal of the resistivity"},
    {"zDefineFeAlloysP096", 1002, Field::NOTE, P::FATIGUE_E_N_CURVE, 0, 0, 0,
     "commercial cold-rolled material, optimized for electromagnetic properties, axial fatigue, tested in air failure defined as a drop of 10% in the tensile stress, ferritic grains with an average size of 63 to 88 microns in the longitudinal direction and an aspect ratio of 1.5:1, at $$20C$$: E = SS(176 GPa)SS, at room temperature: UTS = SS(438.00 MPa)SS, YS = SS(432.00 MPa)SS, 37% elongation, total strain amplitude"},
    {"zDefineFeAlloysP096", 1002, Field::NOTE, P::FATIGUE_E_N_CURVE, 1, 0, 0,
     "commercial cold-rolled material, optimized for electromagnetic properties, axial fatigue, tested in SS(1 MPa)SS CC(H2)CC, precharged to 0.75 wppm H, failure defined as a drop of 10% in the tensile stress, ferritic grains with an average size of 63 to 88 microns in the longitudinal direction and an aspect ratio of 1.5:1, at $$20C$$: SS(177 GPa)SS, at room temperature: UTS = SS(440.00 MPa)SS, YS = SS(433.00 MPa)SS, 32% elongation, total strain amplitude"},
    {"zDefineFeAlloysP156", 1131, Field::NOTE, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0,
     "hot-rolled LL(1.8 mm)LL sheet, 11.8% by volume retained austenite, longitudinal direction, ferrite grain size of 3.6 microns, retained austenite grain size of 1 micron, at room temperature: UTS = SS(707.00 MPa)SS, YS = SS(606.00 MPa)SSY, steel A in reference"},
};
// clang-format on

}  // namespace

TEST(FeAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
