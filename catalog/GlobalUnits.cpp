/*
 * Defines the two unit selections, each built by its default constructor.
 */
#include "catalog/GlobalUnits.h"

UnitsIndexClass __global_unitsIndexClass;
UnitsIndexClass __global_unitsIndexClassDatabases;
