ProbeScreen { row: 2; popUp: true; opening: 0.3 }
