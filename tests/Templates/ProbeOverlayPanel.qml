ProbeScreen { row: 7; view: "PanelView"; priority: "Overlay" }
