// The two program-wide unit selections.
//
// __global_unitsIndexClass holds the user's choice: the units dialog writes
// it, the main window keeps it in the settings file, and every display and
// export of values reads it.  __global_unitsIndexClassDatabases holds the
// units a FLOW-3D or ZADAR Classic database requires while it is built.
// Both are constant-initialised with the default units, so they are ready
// before any start-up code runs, and they live until the program ends.
#pragma once

#include "catalog/UnitsIndexClass.h"

extern UnitsIndexClass __global_unitsIndexClass;
extern UnitsIndexClass __global_unitsIndexClassDatabases;
