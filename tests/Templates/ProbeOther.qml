ProbeScreen { row: 1 }
