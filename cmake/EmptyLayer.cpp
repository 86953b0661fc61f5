// Stands in for the sources of a layer that has only headers so far.
