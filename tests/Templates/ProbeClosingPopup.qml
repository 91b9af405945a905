ProbeScreen { row: 5; popUp: true; closing: 0.5 }
