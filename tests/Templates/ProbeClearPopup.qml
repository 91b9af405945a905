ProbeScreen { row: 4; popUp: true; dims: false }
