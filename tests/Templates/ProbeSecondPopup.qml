ProbeScreen { row: 3; popUp: true; opening: 0.3 }
