// The thermoelectric records' texts as their sources state them, where the
// data had once held fits of their own: the Seebeck coefficient and the
// resistivity / conductivity pair of ZrNiSn (x = 0, y = 0), Tl2Te's two
// Seebeck segments and TlTe's pair.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineThermoelectricsP50", 16087, Field::EQUATION, P::SEEBECK_COEFF, 0, 0, 0,
     "-1.957074130E-07x3 + 6.666012243E-04x2 - 6.391720825E-01x - 2.877356519E+01"},
    {"zDefineThermoelectricsP50", 16087, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, 0, 0,
     "-5.668595750E-14x3 + 1.605981176E-10x2 - 1.629798351E-07x + 7.097020256E-05"},
    {"zDefineThermoelectricsP50", 16087, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 0,
     "-5.668595750E-14x3 + 1.605981176E-10x2 - 1.629798351E-07x + 7.097020256E-05"},
    {"zDefineThermoelectricsP50", 15660, Field::EQUATION, P::SEEBECK_COEFF, 0, -1, 0,
     "7.086064401E-04x2 - 1.423948166E-01x + 6.649378568E+01"},
    {"zDefineThermoelectricsP50", 15660, Field::EQUATION, P::SEEBECK_COEFF, 0, -1, 1,
     "-1.665786137E-03x2 + 2.039816991E+00x - 4.339078322E+02"},
    {"zDefineThermoelectricsP50", 15531, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 0,
     "8.816365992E-06x2 - 4.728740125E-03x - 1.139117642E+01"},
    {"zDefineThermoelectricsP50", 15531, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 0,
     "8.816365992E-06x2 - 4.728740125E-03x - 1.139117642E+01"},
};
// clang-format on

}  // namespace

TEST(ThermoelectricsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
