// The circuit-board texts as their sources state them, where the data had
// once mended them: the MEGTRON M laminate's core type 2 sample of 72 %
// resin is noted with the cloth style 1067 x 1 its label does not name, and
// the 0.003 inch RO1200 laminate keeps its table's design permittivity.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineCircuitBoardsSubstratesP37", 10476, Field::NOTE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 0,
     "core type 2, LL(0.002 inch)LL, cloth style 1067 x 1, 72% resin, data given at 1 MHz, 100 MHz, and 1 GHz and was interpolated between these values, IPC650(2.5.5.9)IPC650"},
    {"zDefineCircuitBoardsSubstratesP37", 10476, Field::NOTE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 16, 0, 0,
     "core type 2, LL(0.002 inch)LL, cloth style 1067 x 1, 72% resin, IPC650(2.5.5.5)IPC650"},
    {"zDefineCircuitBoardsSubstratesP37", 10476, Field::NOTE, P::DISSIPATION_FACTOR, 0, 0, 0,
     "core type 2, LL(0.002 inch)LL, cloth style 1067 x 1, 72% resin, data given at 1 MHz, 100 MHz, and 1 GHz and was interpolated between these values, IPC650(2.5.5.9)IPC650"},
    {"zDefineCircuitBoardsSubstratesP37", 10476, Field::NOTE, P::DISSIPATION_FACTOR, 16, 0, 0,
     "core type 2, LL(0.002 inch)LL, cloth style 1067 x 1, 72% resin, IPC650(2.5.5.5)IPC650"},
    {"zDefineCircuitBoardsSubstratesP68", 10534, Field::EQUATION, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 0,
     "1.05010642E-08x2 - 1.88864211E-04x + 2.15443566E+00"},
};
// clang-format on

}  // namespace

TEST(CircuitBoardsSubstratesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
